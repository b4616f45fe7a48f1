#pragma once
// Circles and their crossings with lines, segments and point lists (QLB side:
// 1e-15 for zero tests, 1e-6 for a point within a segment's box).
#include "Segment.h"
#include "Vect.h"

class VectSegment {
public:
    QLB::Vect<double> start;
    QLB::Vect<double> end;

    VectSegment() = default;
    VectSegment(const QLB::Vect<double>& s, const QLB::Vect<double>& e) : start(s), end(e) {}

    ValueRect Bounds() const
    {
        ValueRect r;
        r.SetSorted(start, end);
        return r;
    }
    // A x + B y + C = 0 with (A, B) the unit normal.
    LineEquation UnitLine() const;
};

// At most two crossings; a new pair has both slots (0, 0) and count 0.
class VectPair {
public:
    // A third point has no slot and is not kept.
    void Push(const QLB::Vect<double>& v)
    {
        if (count_ < 2)
            slots_[count_++] = v;
    }
    void RemoveAt(int i)
    {
        if (i < 0 || i >= count_)
            return;
        for (int k = i; k + 1 < count_; ++k)
            slots_[k] = slots_[k + 1];
        --count_;
    }
    const QLB::Vect<double>& At(int i) const { return slots_[i]; }
    int Count() const { return count_; }

private:
    QLB::Vect<double> slots_[2];
    int count_ = 0;
};

class Circle {
public:
    QLB::Vect<double> centre;
    double radius = 0;

    Circle() = default;
    Circle(double x, double y, double r) : centre(x, y), radius(r) {}

    ValueRect Bounds() const
    {
        ValueRect r;
        r.SetSorted(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
        return r;
    }
    // Crossings with the segment's infinite line, in the direction start to end.
    VectPair IntersectLine(const VectSegment& segment) const;
    // Those crossings that lie on the segment.
    VectPair IntersectSegment(const VectSegment& segment) const;
};
