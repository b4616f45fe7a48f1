/*
 * Checks plane geometry against hand-computed results: segment crossings, distances, polyline
 * edges, range and rectangle tests, and circle crossings. Much of it concerns who owns a boundary:
 * a touch is not a segment crossing, a segment owns its start but not its end, and a tangent line
 * meets a circle once. Tables of cases run through one loop per test, and values in a row that its
 * flag or count makes irrelevant are filler. The point list test comes last, since it joins the
 * crossings of consecutive segments into one list.
 */
#include "Circle.h"
#include "Polyline.h"

#include <cmath>
#include <gtest/gtest.h>

using P = Q::Pos<double>;
using V = QLB::Vect<double>;

namespace {
// These are the largest finite doubles with either sign. The difference kHigh - kLow overflows to
// infinity, so a formula that uses the length of such a segment directly would not give the finite
// results expected below.
constexpr double kLow = -1.7976931348623157e308;
constexpr double kHigh = 1.7976931348623157e308;
} // namespace

TEST(Segment, ProperCrossings)
{
    // A crossing counts when each segment passes through the inside of the other. Swapped pairs
    // are listed because the result must not depend on which segment makes the call. For the cut
    // at x = 2, the segment from (0, 0) to (4, 2) is halfway along, which gives y = 1.
    const struct {
        Segment a, b;
        bool crosses;
        double x, y;
    } cases[] = {
        {{0, 0, 2, 2}, {0, 2, 2, 0}, true, 1, 1},
        {{0, 0, 1, 1}, {1, 1, 2, 0}, false, 0, 0},  // touching at an end
        {{0, 0, 2, 0}, {1, 0, 3, 0}, false, 0, 0},  // collinear overlap
        {{0, 0, 2, 0}, {0, 1, 2, 1}, false, 0, 0},  // parallel
        {{0, 0, 1, 1}, {1, 0, 2, -1}, false, 0, 0}, // boxes apart
        {{1, -5, 1, 5}, {0, 0, 3, 0}, true, 1, 0},
        {{0, 0, 3, 0}, {1, -5, 1, 5}, true, 1, 0},
        {{1, 1, 1, 1}, {0, 0, 2, 2}, false, 0, 0},  // zero length
        // T-shaped touches: an end of one on the inside of the other, in both roles
        // and at both ends (one side product is 0).
        {{0, 0, 2, 0}, {1, 0, 1, 2}, false, 0, 0},
        {{0, 0, 2, 0}, {1, 2, 1, 0}, false, 0, 0},
        {{1, 0, 1, 2}, {0, 0, 2, 0}, false, 0, 0},
        {{1, 2, 1, 0}, {0, 0, 2, 0}, false, 0, 0},
        {{0, 0, 2, 2}, {1, 1, 3, 0}, false, 0, 0},
        {{1, 1, 3, 0}, {0, 0, 2, 2}, false, 0, 0},
        // Unbounded cutting lines, in both roles.
        {{2, kLow, 2, kHigh}, {0, 0, 4, 2}, true, 2, 1},
        {{0, 0, 4, 2}, {2, kLow, 2, kHigh}, true, 2, 1},
        {{kLow, 1, kHigh, 1}, {0, 0, 4, 2}, true, 2, 1},
        {{0, 0, 4, 2}, {kLow, 1, kHigh, 1}, true, 2, 1},
        {{kLow, 1, kHigh, 1}, {3, -1, 3, 5}, true, 3, 1},
        {{2, kLow, 2, kHigh}, {5, 0, 9, 2}, false, 0, 0},
        {{2, kLow, 2, kHigh}, {0, 7, 4, 7}, true, 2, 7},
    };
    for (const auto& c : cases) {
        P out(-99, -99);
        const bool crosses = c.a.Intersect(c.b, out);
        EXPECT_EQ(crosses, c.crosses) << c.a.start.ToString() << c.b.start.ToString();
        // The point is compared only if a crossing was both expected and found; otherwise the
        // failed flag above is the whole report.
        if (crosses && c.crosses) {
            EXPECT_NEAR(out.x, c.x, 1e-12);
            EXPECT_NEAR(out.y, c.y, 1e-12);
        }
    }
    P exact;
    // An upright segment crossing a level one must give exact coordinates, with no rounding error
    // left from an interpolation.
    ASSERT_TRUE(Segment(1, -5, 1, 5).Intersect(Segment(0, 0, 3, 0), exact));
    EXPECT_EQ(exact.x, 1);
    EXPECT_EQ(exact.y, 0);
}

TEST(Segment, PointsOnDistancesAndBeyond)
{
    const Segment s(0, 0, 1, 0);
    // The start belongs to the segment and the exact end does not, so two segments in a chain do
    // not both claim their common vertex. The tolerance works sideways and lengthwise: 0.00009 off
    // the line and 0.00005 past the end are accepted, 0.0002 is not.
    const struct { P p; bool on; } cases[] = {
        {P(0, 0), true}, {P(1, 0), false}, {P(0.5, 0.00009), true},
        {P(0.5, 0.0002), false}, {P(1.00005, 0), true}, {P(-0.0002, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.IsPointOn(c.p, 1e-4), c.on) << c.p.ToString();
    EXPECT_TRUE(s.ContainsSegment(Segment(0.2, 0, 0.8, 0), 1e-4));
    // The inner segment ends exactly on the end of s, which is not part of s, so it is not
    // contained.
    EXPECT_FALSE(s.ContainsSegment(Segment(0.2, 0, 1, 0), 1e-4));

    // The distance is to the endless line through the segment: y = 100 lies far beyond its end,
    // yet the result is 3. A segment of zero length has no line, so the distance to its point is
    // used, here the 3-4-5 triangle from (1, 1) to (4, 5).
    EXPECT_DOUBLE_EQ(Segment(0, 0, 0, 5).DistanceToLine(P(3, 100)), 3);
    EXPECT_DOUBLE_EQ(Segment(0, 2, 5, 2).DistanceToLine(P(-7, -1)), 3);
    EXPECT_DOUBLE_EQ(Segment(1, 1, 1, 1).DistanceToLine(P(4, 5)), 5);
    EXPECT_DOUBLE_EQ(Segment(0, 0, 4, 4).DistanceToLine(P(0, 2)), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(Segment(2, kLow, 2, kHigh).DistanceToLine(P(5, 1)), 3);
    EXPECT_TRUE(Segment(2, kLow, 2, kHigh).IsPointOn(P(2, 1e300), 1e-4));

    // The direction of (3, 4) is (0.6, 0.8), so moving 1e-10 past the end adds 6e-11 and 8e-11.
    // Without a direction the end point comes back unchanged.
    const P beyond = Segment(0, 0, 3, 4).PointBeyondEnd(1e-10);
    EXPECT_DOUBLE_EQ(beyond.x, 3 + 6e-11);
    EXPECT_DOUBLE_EQ(beyond.y, 4 + 8e-11);
    const P same = Segment(2, 2, 2, 2).PointBeyondEnd(5);
    EXPECT_TRUE(same.Equals(P(2, 2), 0));

    const LineEquation l = LineEquation::FromPoints(P(1, 2), P(4, 6));
    // Both defining points must satisfy a * x + b * y + c = 0.
    EXPECT_DOUBLE_EQ(l.a * 1 + l.b * 2 + l.c, 0);
    EXPECT_DOUBLE_EQ(l.a * 4 + l.b * 6 + l.c, 0);
    EXPECT_DOUBLE_EQ(l.DistanceTo(P(1, 2)), 0);
}

TEST(Polyline, BoundsAndEdgeIndex)
{
    Q::Polyline<double> line;
    EXPECT_EQ(line.SegmentCount(), 0);
    line.Add(P(3, 1));
    // One point makes no segment, and an empty list gives 0 as well, not -1.
    EXPECT_EQ(line.SegmentCount(), 0);
    line.Add(P(-1, 4));
    line.Add(P(2, -2));
    const ValueRect b = line.Bounds();
    EXPECT_EQ(b.XMin(), -1);
    EXPECT_EQ(b.XMax(), 3);
    EXPECT_EQ(b.YMin(), -2);
    EXPECT_EQ(b.YMax(), 4);
    EXPECT_EQ(line.SegmentCount(), 2);
    // A shared vertex belongs to the segment that starts at it.
    EXPECT_EQ(line.EdgeIndexOf(P(-1, 4), 1e-4), 1);
    EXPECT_EQ(line.EdgeIndexOf(P(3, 1), 1e-4), 0);
    // No segment starts at the last vertex, so it has no edge index, just like a point away from
    // the line.
    EXPECT_EQ(line.EdgeIndexOf(P(2, -2), 1e-4), -1);
    EXPECT_EQ(line.EdgeIndexOf(P(10, 10), 1e-4), -1);
}

TEST(ValueRangeGeometry, OrderFreeOperations)
{
    ValueRange r;
    // SetRaw keeps the given order, so first stays 5; Min, Max and the closed and tolerant tests
    // work on the sorted ends.
    r.SetRaw(5, 1);
    EXPECT_EQ(r.first, 5);
    EXPECT_EQ(r.Min(), 1);
    EXPECT_EQ(r.Max(), 5);
    EXPECT_TRUE(r.ContainsClosed(1));
    EXPECT_TRUE(r.ContainsTol(5.5, 0.5));
    EXPECT_FALSE(r.ContainsTol(5.6, 0.5));

    ValueRange a;
    a.SetRaw(5, 1);
    ValueRange other;
    other.SetRaw(0, 3);
    // The union spans 0 to 5 in both cases, and the receiver decides the direction: a runs
    // downwards and stays (5, 0), while b runs upwards and becomes (0, 5).
    a.UnionKeepOrder(other);
    EXPECT_EQ(a.first, 5);
    EXPECT_EQ(a.second, 0);
    ValueRange b(1, 5);
    b.UnionKeepOrder(other);
    EXPECT_EQ(b.first, 0);
    EXPECT_EQ(b.second, 5);

    ValueRange wide(0, 10), inner(2, 3), apart(11, 12);
    // Containment is tried from both sides, because asking only whether an end of the argument
    // lies inside the receiver would miss inner against wide.
    EXPECT_TRUE(wide.Overlaps(inner));
    EXPECT_TRUE(inner.Overlaps(wide));
    EXPECT_FALSE(wide.Overlaps(apart));
    EXPECT_TRUE(wide.Intersects(inner));
    EXPECT_TRUE(inner.Intersects(wide));
    EXPECT_FALSE(wide.Intersects(apart));
    EXPECT_TRUE(wide.ContainsRange(inner));
    EXPECT_FALSE(inner.ContainsRange(wide));
    // The built-in slack accepts 1e-7 beyond the end and refuses 2e-6.
    EXPECT_TRUE(wide.ContainsLoose(10 + 1e-7));
    EXPECT_FALSE(wide.ContainsLoose(10 + 2e-6));

    // The corners come in reverse order and still give x from 1 to 3 and y from 2 to 4.
    ValueRect rect(3, 4, 1, 2);
    EXPECT_EQ(rect.XMin(), 1);
    EXPECT_EQ(rect.YMax(), 4);
    EXPECT_TRUE(rect.ContainsTol(P(0.99995, 3), 1e-4));
    EXPECT_TRUE(rect.Overlaps(ValueRect(2, 3, 9, 9)));
    EXPECT_FALSE(rect.Overlaps(ValueRect(2, 5, 9, 9)));
}

TEST(Circle, CrossingsWithLinesAndSegments)
{
    const Circle unit(0, 0, 1);
    // Crossings are ordered along the direction of travel, so reversing the segment swaps them.
    // From (0, 0) to (2, 0), the full line meets the circle at x = -1 and x = 1, but the segment
    // reaches only x = 1.
    const struct {
        VectSegment s;
        bool line; // IntersectLine, else IntersectSegment
        int count;
        V p0, p1;
    } cases[] = {
        {{V(-2, 0), V(2, 0)}, true, 2, V(-1, 0), V(1, 0)},
        {{V(2, 0), V(-2, 0)}, true, 2, V(1, 0), V(-1, 0)},
        {{V(-2, 1), V(2, 1)}, true, 1, V(0, 1), V()},
        {{V(-2, 1.5), V(2, 1.5)}, true, 0, V(), V()},
        {{V(0, 0), V(2, 0)}, false, 1, V(1, 0), V()},
        {{V(0, 0), V(2, 0)}, true, 2, V(-1, 0), V(1, 0)},
        {{V(-0.5, 0), V(0.5, 0)}, false, 0, V(), V()},
        {{V(3, 3), V(4, 4)}, false, 0, V(), V()},
        {{V(0.3, 0.3), V(0.3, 0.3)}, false, 0, V(), V()}, // zero length
        {{V(0.3, 0.3), V(0.3, 0.3)}, true, 0, V(), V()},
        {{V(0, -3), V(0, 3)}, false, 2, V(0, -1), V(0, 1)},
    };
    for (const auto& c : cases) {
        const VectPair r = c.line ? unit.IntersectLine(c.s) : unit.IntersectSegment(c.s);
        ASSERT_EQ(r.Count(), c.count) << c.s.start.x << "," << c.s.start.y;
        if (c.count > 0) {
            EXPECT_NEAR(r.At(0).x, c.p0.x, 1e-15);
            EXPECT_NEAR(r.At(0).y, c.p0.y, 1e-15);
        }
        if (c.count > 1) {
            EXPECT_NEAR(r.At(1).x, c.p1.x, 1e-15);
            EXPECT_NEAR(r.At(1).y, c.p1.y, 1e-15);
        }
    }
}

TEST(Circle, NearTangency)
{
    const Circle unit(0, 0, 1);
    // Just inside: two crossings close together.
    VectPair r = unit.IntersectLine(VectSegment(V(-2, 1 - 1e-9), V(2, 1 - 1e-9)));
    ASSERT_EQ(r.Count(), 2);
    EXPECT_NEAR(r.At(0).x, -std::sqrt(2e-9), 1e-12);
    EXPECT_NEAR(r.At(1).x, std::sqrt(2e-9), 1e-12);
    // Just outside beyond the tolerance: none.
    EXPECT_EQ(unit.IntersectLine(VectSegment(V(-2, 1 + 1e-9), V(2, 1 + 1e-9))).Count(), 0);
    // Within 1e-15 of tangency either way: the single foot point.
    const double below = std::nextafter(1.0, 0.0);
    // Without the tolerance, this distance of about 1 - 1.1e-16 would give two points some 1.5e-8
    // either side of the middle.
    r = unit.IntersectLine(VectSegment(V(-2, below), V(2, below)));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_NEAR(r.At(0).x, 0, 1e-15);
    EXPECT_NEAR(r.At(0).y, below, 1e-15);
    const double above = std::nextafter(1.0, 2.0);
    EXPECT_EQ(unit.IntersectLine(VectSegment(V(-2, above), V(2, above))).Count(), 1);
    // A tangent segment whose box only reaches the circle's box.
    EXPECT_EQ(unit.IntersectSegment(VectSegment(V(0, 1), V(3, 1))).Count(), 1);
}

TEST(Circle, CrossingsWithPointList)
{
    QLB::Poses ground;
    ground.Add(V(-3, 0.5));
    ground.Add(V(0, 0.5));
    ground.Add(V(3, 0.5));
    const Circle c(0, 0, 1);
    // At height 0.5 the circle is sqrt(1 - 0.25) wide on each side, and the two segments
    // contribute one crossing each, in list order.
    const QLB::Poses x = ground.CrossPointsWithCircle(c);
    ASSERT_EQ(x.GetCount(), 2);
    EXPECT_NEAR(x.At(0).x, -std::sqrt(0.75), 1e-15);
    EXPECT_NEAR(x.At(1).x, std::sqrt(0.75), 1e-15);

    // A crossing at a shared vertex is kept once.
    QLB::Poses corner;
    corner.Add(V(0, 0));
    corner.Add(V(1, 0));
    corner.Add(V(1, 3));
    // The first segment ends at (1, 0) and the second, tangent to the circle, starts there, so
    // both meet the circle at that one point.
    const QLB::Poses once = corner.CrossPointsWithCircle(Circle(0, 0, 1));
    ASSERT_EQ(once.GetCount(), 1);
    EXPECT_NEAR(once.At(0).x, 1, 1e-15);

    EXPECT_EQ(QLB::Poses().CrossPointsWithCircle(c).GetCount(), 0);
}
