#pragma once
// Line equations and segments of the Q geometry. Every operation also works on
// the unbounded cutting lines whose ends are at +-DBL_MAX: the vertical and
// horizontal cases are decided before any general formula.
#include "Pos.h"
#include "ValueRect.h"

class LineEquation {
public:
    double a = 0;
    double b = 0;
    double c = 0;

    LineEquation() = default;
    LineEquation(double pa, double pb, double pc) : a(pa), b(pb), c(pc) {}
    static LineEquation FromPoints(const Q::Pos<double>& p1, const Q::Pos<double>& p2);
    double DistanceTo(const Q::Pos<double>& p) const;
};

class Segment {
public:
    Q::Pos<double> start;
    Q::Pos<double> end;

    Segment() = default;
    Segment(double x1, double y1, double x2, double y2) : start(x1, y1), end(x2, y2) {}
    Segment(const Q::Pos<double>& s, const Q::Pos<double>& e) : start(s), end(e) {}

    ValueRect Bounds() const { return ValueRect(start.x, start.y, end.x, end.y); }
    double Length() const { return start.DistanceTo(end); }
    double AbsDx() const { return Abs(end.x - start.x); }
    double AbsDy() const { return Abs(end.y - start.y); }
    bool IsSteep() const { return AbsDy() >= AbsDx(); }

    double DistanceToLine(const Q::Pos<double>& p) const;
    // On the segment within tol; the end point itself is not.
    bool IsPointOn(const Q::Pos<double>& p, double tol) const;
    bool ContainsSegment(const Segment& s, double tol) const;
    // A proper crossing only: touching ends, collinear overlap and parallels are none.
    bool Intersect(const Segment& other, Q::Pos<double>& out) const;
    Q::Pos<double> PointBeyondEnd(double d) const;
};
