/*
 * Answers distance, membership and crossing questions about segments. IsPointOn filters by
 * bounding box and then measures against the line through both ends; ContainsSegment is two such
 * calls. Intersect filters by box, then by two side tests, and computes the point only when
 * neither has rejected the pair.
 */
#include "Segment.h"

#include <cmath>

LineEquation LineEquation::FromPoints(const Q::Pos<double>& p1, const Q::Pos<double>& p2)
{
    return LineEquation(p2.y - p1.y, p1.x - p2.x, (p2.x - p1.x) * p1.y - (p2.y - p1.y) * p1.x);
}

double LineEquation::DistanceTo(const Q::Pos<double>& p) const
{
    return std::fabs(a * p.x + b * p.y + c) / std::sqrt(a * a + b * b);
}

// Measures to the endless line, not to the segment: for (0, 0)-(10, 0) the point (20, 3) is 3
// away. IsPointOn therefore needs its box test as well.
double Segment::DistanceToLine(const Q::Pos<double>& p) const
{
    if (Abs(start.x - end.x) <= GeomEpsilon()) {
        if (Abs(start.y - end.y) <= GeomEpsilon())
            return p.DistanceTo(start);
        return Abs(p.x - start.x);
    }
    if (Abs(start.y - end.y) <= GeomEpsilon())
        return Abs(p.y - start.y);
    return LineEquation::FromPoints(start, end).DistanceTo(p);
}

bool Segment::IsPointOn(const Q::Pos<double>& p, double tol) const
{
    if (!Bounds().ContainsTol(p, tol))
        return false;
    // The end is recognised by GeomEpsilon(), not by tol, which may be much wider.
    if (p.Equals(end, GeomEpsilon()))
        return false;
    return DistanceToLine(p) <= tol;
}

bool Segment::ContainsSegment(const Segment& s, double tol) const
{
    return IsPointOn(s.start, tol) && IsPointOn(s.end, tol);
}

bool Segment::Intersect(const Segment& other, Q::Pos<double>& out) const
{
    if (!Bounds().Overlaps(other.Bounds()))
        return false;
    const double x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
    const Q::Pos<double>& q1 = other.start;
    const Q::Pos<double>& q2 = other.end;
    const double dx = x1 - x2, dy = y1 - y2;
    const double ex = q1.x - q2.x, ey = q1.y - q2.y;

    // Plain ordered comparisons: a product that is not a number passes.
    const double s1 = ((q1.y - y1) * dx + (x1 - q1.x) * dy) * ((q2.y - y1) * dx + (x1 - q2.x) * dy);
    // The factors tell on which side of this line the other's ends lie; only opposite signs go on.
    // For (0, 0)-(4, 4) and (0, 4)-(4, 0) they are -16 and 16, and the crossing is (2, 2).
    if (s1 >= 0)
        return false;
    const double s2 = ((y1 - q1.y) * ex + (q1.x - x1) * ey) * ((y2 - q1.y) * ex + (q1.x - x2) * ey);
    if (s2 >= 0)
        return false;

    if (Abs(dx) <= GeomEpsilon())
        out.x = x1;
    else if (Abs(ex) <= GeomEpsilon())
        out.x = q1.x;
    else
        out.x = (q1.y - y1 - q1.x * ey / ex + x1 * dy / dx) / (dy / dx - ey / ex);

    if (Abs(dy) <= GeomEpsilon())
        out.y = y1;
    else if (Abs(ey) <= GeomEpsilon())
        out.y = q1.y;
    else
        out.y = (q1.x - x1 - q1.y * ex / ey + y1 * dx / dy) / (dx / dy - ex / ey);
    return true;
}

// A negative d moves back towards the start. For (0, 0)-(3, 4), d = 5 gives (6, 8).
Q::Pos<double> Segment::PointBeyondEnd(double d) const
{
    const double len = Length();
    if (len <= GeomEpsilon())
        return end;
    return end + (end - start) * d / len;
}
