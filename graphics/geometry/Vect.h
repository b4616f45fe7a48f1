#pragma once
// The plain 2-D vector of the QLB geometry and its point list.
#include "GeomVector.h"

#include <cmath>

class Circle;
class VectSegment;

namespace QLB {

template <class T>
class Vect {
public:
    T x = 0;
    T y = 0;

    Vect() = default;
    Vect(T px, T py) : x(px), y(py) {}

    Vect operator-(const Vect& v) const { return Vect(x - v.x, y - v.y); }
    Vect& operator-=(const Vect& v) { x -= v.x; y -= v.y; return *this; }
    T Length() const { return std::sqrt(x * x + y * y); }
    T DistanceTo(const Vect& v) const { return (*this - v).Length(); }
    bool Equals(const Vect& v) const
    {
        return std::fabs(x - v.x) <= 1e-15 && std::fabs(y - v.y) <= 1e-15;
    }
};

class Poses : public Vector<Vect<double>> {
public:
    Poses() = default;
    explicit Poses(const Vector<Vect<double>>& v) : Vector<Vect<double>>(v) {}
    Poses(const Poses&) = default;
    Poses& operator=(const Poses&) = default;
    ~Poses() override = default;

    VectSegment GetSegment(int i) const;

    // The crossings of the circle with the points taken as a polyline, in segment
    // order; a crossing found again within 1e-15 is kept once.
    Poses CrossPointsWithCircle(const Circle& circle) const;
};

} // namespace QLB
