/*
 * Finds where a circle crosses a line, a segment or a chain of points. The chain method queries
 * each pair of neighbouring points as a segment, and the segment method filters the infinite
 * line's crossings by the segment's box. Crossings keep the start-to-end direction.
 */
#include "Circle.h"

#include <cmath>

LineEquation VectSegment::UnitLine() const
{
    // Divides by the length, so the caller must rule out coinciding ends first.
    const double len = start.DistanceTo(end);
    return LineEquation(-(end.y - start.y) / len, (end.x - start.x) / len,
        (start.x * end.y - end.x * start.y) / len);
}

VectPair Circle::IntersectLine(const VectSegment& segment) const
{
    VectPair result;
    // A segment of zero length has no line.
    if (!(segment.start.DistanceTo(segment.end) > 0))
        return result;
    const LineEquation u = segment.UnitLine();
    const double d = 1 / (u.a * u.a + u.b * u.b);
    const double e = std::sqrt(d);
    const double f = u.b * e;
    const double g = -u.a * e;
    const double h = f * f + g * g;
    if (!(h >= 1e-15))
        return result;
    // Foot of the perpendicular from the origin; (f, g) is the line's unit direction.
    const double p0x = -u.a * u.c * d;
    const double p0y = -u.b * u.c * d;
    const double cx = centre.x, cy = centre.y;
    const double t = f * (cy - p0y) - g * (cx - p0x);
    // t is the centre's signed distance from the line: radius 5 about the origin and y = 3 give
    // disc 16, so x = -4 and 4.
    const double disc = radius * radius * h - t * t;
    if (disc < -1e-15)
        return result;
    const double l = f * (cx - p0x) + g * (cy - p0y);
    if (disc < 1e-15) {
        result.Push(QLB::Vect<double>(p0x + f * (l / h), p0y + g * (l / h)));
        return result;
    }
    const double w = std::sqrt(disc);
    result.Push(QLB::Vect<double>(p0x + f * ((l - w) / h), p0y + g * ((l - w) / h)));
    result.Push(QLB::Vect<double>(p0x + f * ((l + w) / h), p0y + g * ((l + w) / h)));
    return result;
}

VectPair Circle::IntersectSegment(const VectSegment& segment) const
{
    const ValueRect box = segment.Bounds();
    if (!Bounds().Intersects(box))
        return VectPair();
    VectPair result = IntersectLine(segment);
    // Runs backwards because RemoveAt shifts later crossings down.
    for (int i = result.Count() - 1; i >= 0; --i)
        if (!box.ContainsLoose(result.At(i)))
            result.RemoveAt(i);
    return result;
}

namespace QLB {

VectSegment Poses::GetSegment(int i) const
{
    return VectSegment(At(i), At(i + 1));
}

Poses Poses::CrossPointsWithCircle(const Circle& circle) const
{
    Poses result;
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const VectPair pair = circle.IntersectSegment(VectSegment(At(i), At(i + 1)));
        // Equal crossings from adjoining segments are kept once.
        for (int k = 0; k < pair.Count(); ++k)
            result.AddUnique(pair.At(k));
    }
    return result;
}

} // namespace QLB
