#include "Polygon.h"

#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

using P = Q::Pos<double>;
using Poly = Q::Polygon<double>;
using PolyList = Q::Vector<Poly>;

namespace {

Poly Make(std::initializer_list<std::pair<double, double>> pts, bool close = true)
{
    Poly p;
    for (const auto& xy : pts)
        p.Add(P(xy.first, xy.second));
    if (close)
        p.Close();
    return p;
}

std::vector<std::pair<double, double>> Points(const Poly& p)
{
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < p.GetCount(); ++i)
        v.emplace_back(p.At(i).x, p.At(i).y);
    return v;
}

using Pts = std::vector<std::pair<double, double>>;

const Poly kSquare10 = Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
// A U open at the top: arms x 0..3 and 7..10 rising to 10 over a base 0..3.
const Poly kU = Make({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});

} // namespace

TEST(Polygon, SignedArea)
{
    const struct { Poly p; double area; } cases[] = {
        {Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1},
        {Make({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -1},
        {Make({{0, 0}, {2, 0}, {1, 2}}), 2},
        {Make({{0, 0}, {2, 0}, {1, 2}}, false), 1},
        {Make({{0, 0}, {2, 0}}, false), 0},
        {kU, 72},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.p.Area(), c.area) << c.p.GetCount();
}

TEST(Polygon, ContainmentRule)
{
    const Poly unit = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const struct { P p; bool inside; } cases[] = {
        {P(0.5, 0.5), true}, {P(0.5, 0), true}, {P(0, 0.5), true},
        {P(0.5, 1), false}, {P(1, 0.5), false}, {P(1.5, 0.5), false}, {P(-0.5, 0.5), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unit.Contains(c.p), c.inside) << c.p.ToString();
    // Without the closing point the left edge is missing: a point left of the
    // square then sees one edge.
    const Poly open = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false);
    EXPECT_FALSE(unit.Contains(P(-0.5, 0.5)));
    EXPECT_TRUE(open.Contains(P(-0.5, 0.5)));
    EXPECT_TRUE(kU.Contains(P(1, 8)));
    EXPECT_FALSE(kU.Contains(P(5, 8)));
}

TEST(Polygon, CrossPointsAndChords)
{
    Q::PosAry<double> out;
    const Segment cut(5, LowestDouble(), 5, HighestDouble());
    EXPECT_TRUE(kSquare10.CrossPoints(out, cut));
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_TRUE(out.At(0).Equals(P(5, 0), 1e-12));
    EXPECT_TRUE(out.At(1).Equals(P(5, 10), 1e-12));

    // A cut along an edge: the edge's vertices, but no chord inside.
    Q::PosAry<double> along;
    const Segment edge(0, LowestDouble(), 0, HighestDouble());
    EXPECT_TRUE(kSquare10.CrossPoints(along, edge));
    EXPECT_EQ(along.GetCount(), 2);
    Q::PosAry<double> chords;
    EXPECT_FALSE(kSquare10.ChordPoints(chords, along, edge));

    Q::PosAry<double> none;
    EXPECT_FALSE(kSquare10.CrossPoints(none, Segment(20, -1, 20, 1)));
    EXPECT_EQ(none.GetCount(), 0);

    // The U cut at y 5: four crossings, two chords, the far one first.
    Q::PosAry<double> u;
    const Segment h(LowestDouble(), 5, HighestDouble(), 5);
    ASSERT_TRUE(kU.CrossPoints(u, h));
    EXPECT_EQ(u.GetCount(), 4);
    Q::PosAry<double> uChords;
    ASSERT_TRUE(kU.ChordPoints(uChords, u, h));
    ASSERT_EQ(uChords.GetCount(), 4);
    EXPECT_TRUE(uChords.At(0).Equals(P(10, 5), 1e-12));
    EXPECT_TRUE(uChords.At(1).Equals(P(7, 5), 1e-12));
    EXPECT_TRUE(uChords.At(2).Equals(P(3, 5), 1e-12));
    EXPECT_TRUE(uChords.At(3).Equals(P(0, 5), 1e-12));
}

TEST(Polygon, KeepSides)
{
    PolyList right;
    kSquare10.KeepRightOf(right, 2);
    ASSERT_EQ(right.GetCount(), 1);
    EXPECT_EQ(Points(right.At(0)), (Pts{{2, 0}, {10, 0}, {10, 10}, {2, 10}, {2, 0}}));

    PolyList left;
    kSquare10.KeepLeftOf(left, 2);
    ASSERT_EQ(left.GetCount(), 1);
    EXPECT_EQ(Points(left.At(0)), (Pts{{2, 10}, {0, 10}, {0, 0}, {2, 0}, {2, 10}}));

    PolyList above;
    kSquare10.KeepAbove(above, 4);
    ASSERT_EQ(above.GetCount(), 1);
    EXPECT_DOUBLE_EQ(above.At(0).Area(), 60);
    EXPECT_EQ(above.At(0).Bounds().YMin(), 4);

    // A line that only touches the polygon keeps nothing on the outer side.
    PolyList touching;
    kSquare10.KeepRightOf(touching, 10);
    EXPECT_EQ(touching.GetCount(), 0);
    kSquare10.KeepRightOf(touching, -1);
    ASSERT_EQ(touching.GetCount(), 1);
    EXPECT_EQ(Points(touching.At(0)), Points(kSquare10));
}

TEST(Polygon, UShapedSplit)
{
    PolyList pieces;
    ASSERT_TRUE(kU.SplitBySegment(pieces, Segment(LowestDouble(), 5, HighestDouble(), 5)));
    ASSERT_EQ(pieces.GetCount(), 3);
    double total = 0;
    std::vector<std::pair<double, double>> spans; // (xmin, ymin) of each piece
    for (int i = 0; i < pieces.GetCount(); ++i) {
        total += pieces.At(i).Area();
        EXPECT_TRUE(pieces.At(i).IsClosed());
        spans.emplace_back(pieces.At(i).Bounds().XMin(), pieces.At(i).Bounds().YMin());
    }
    EXPECT_DOUBLE_EQ(total, 72);
    // Depth first, the second piece of each cut first: the far chord cuts off the
    // right arm, the rest is cut again into the left arm and the base.
    EXPECT_EQ(spans, (Pts{{0, 0}, {0, 5}, {7, 5}}));
    EXPECT_DOUBLE_EQ(pieces.At(0).Area(), 42);

    PolyList tops;
    kU.KeepAbove(tops, 5);
    ASSERT_EQ(tops.GetCount(), 2);
    EXPECT_DOUBLE_EQ(tops.At(0).Area() + tops.At(1).Area(), 30);
}

// A corner far below the rest, cut at half its depth: the probes beside the
// chord once rounded onto the line, so every piece was cut again into itself
// without end. The line crosses two edges: one cut, two pieces, the corner's
// triangle (base 5 at half depth, height half the depth) and the rest.
TEST(Polygon, SplitOfAFarCornerTerminates)
{
    for (const double depth : {-1e10, -1e12, -1e15}) {
        const Poly spike = Make({{0, 0}, {10, depth}, {10, 10}, {0, 10}});
        PolyList pieces;
        ASSERT_TRUE(spike.SplitBySegment(pieces, Segment(LowestDouble(), depth / 2, HighestDouble(), depth / 2)))
            << depth;
        ASSERT_EQ(pieces.GetCount(), 2) << depth;
        const double corner = 5 * -depth / 4;
        EXPECT_NEAR(std::fabs(pieces.At(0).Area()), corner, corner * 1e-9) << depth;
        EXPECT_NEAR(std::fabs(pieces.At(1).Area()), std::fabs(spike.Area()) - corner, corner * 1e-9) << depth;
    }
    // Beyond any measure: the cut may fail, but it ends.
    PolyList pieces;
    Make({{0, 0}, {10, -1e300}, {10, 10}, {0, 10}}).SplitBySegment(pieces, Segment(LowestDouble(), -5e299, HighestDouble(), -5e299));
    EXPECT_LE(pieces.GetCount(), 6);
}

TEST(Polygon, ClipToRectIsThreeSided)
{
    const struct {
        ValueRect rect;
        int pieces;
        double area;
    } cases[] = {
        {ValueRect(2, 3, 8, 5), 1, 42},   // the top at 5 is not applied
        {ValueRect(8, 5, 2, 3), 1, 42},   // ranges read order-free
        {ValueRect(20, 3, 30, 5), 0, 0},
        {ValueRect(-5, -5, 15, 15), 1, 100},
        {ValueRect(2, 12, 8, 15), 0, 0},  // bottom above the polygon
    };
    for (const auto& c : cases) {
        PolyList out;
        kSquare10.ClipToRect(out, c.rect);
        ASSERT_EQ(out.GetCount(), c.pieces) << c.rect.XMin();
        if (c.pieces == 1) {
            EXPECT_DOUBLE_EQ(out.At(0).Area(), c.area);
        }
    }
    PolyList whole;
    kSquare10.ClipToRect(whole, ValueRect(-5, -5, 15, 15));
    EXPECT_EQ(Points(whole.At(0)), Points(kSquare10));

    PolyList clipped;
    kSquare10.ClipToRect(clipped, ValueRect(2, 3, 8, 5));
    const ValueRect b = clipped.At(0).Bounds();
    EXPECT_EQ(b.XMin(), 2);
    EXPECT_EQ(b.XMax(), 8);
    EXPECT_EQ(b.YMin(), 3);
    EXPECT_EQ(b.YMax(), 10);

    PolyList band;
    kSquare10.ClipToXRange(band, ValueRect(2, 3, 8, 5));
    ASSERT_EQ(band.GetCount(), 1);
    EXPECT_DOUBLE_EQ(band.At(0).Area(), 60);

    // The U clipped below its notch: both arms survive, cut at x 1..9.
    PolyList u;
    kU.ClipToRect(u, ValueRect(1, 6, 9, 8));
    ASSERT_EQ(u.GetCount(), 2);
    EXPECT_DOUBLE_EQ(u.At(0).Area() + u.At(1).Area(), 2 * 2 * 4);

    // An open ring, or one too short, gives nothing; out is appended to.
    PolyList kept;
    kept.Add(kSquare10);
    Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false).ClipToRect(kept, ValueRect(2, 3, 8, 5));
    Make({{0, 0}, {10, 0}}).ClipToRect(kept, ValueRect(-5, -5, 15, 15));
    EXPECT_EQ(kept.GetCount(), 1);
}

TEST(PolygonAry, ClipBoundsAndSearch)
{
    Q::PolygonAry<double> layers;
    layers.Add(Make({{0, 0}, {10, 0}, {10, 5}, {0, 5}}));
    layers.Add(Make({{0, 5}, {10, 5}, {10, 10}, {0, 10}}));
    layers.Add(Make({{20, 0}, {30, 0}, {30, 5}}));

    // A point on the shared edge belongs to the layer whose bottom it lies on.
    EXPECT_EQ(layers.FindContaining(P(5, 5)), 1);
    EXPECT_EQ(layers.FindContaining(P(5, 2)), 0);
    EXPECT_EQ(layers.FindContaining(P(15, 2)), -1);
    EXPECT_DOUBLE_EQ(layers.Area(), 50 + 50 + 25);

    Q::Vector<Q::PolygonAry<double>> list;
    layers.ClipToRect(list, ValueRect(2, 3, 8, 4));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.At(0).GetCount(), 1);
    EXPECT_DOUBLE_EQ(list.At(0).Area(), 6 * 2);
    EXPECT_EQ(list.At(1).GetCount(), 1);
    EXPECT_DOUBLE_EQ(list.At(1).Area(), 6 * 5);
    EXPECT_EQ(list.At(2).GetCount(), 0);
    layers.ClipToXRange(list, ValueRect(2, 3, 8, 4));
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_DOUBLE_EQ(list.At(3).Area(), 30);

    Q::PosAry<double> cross;
    EXPECT_TRUE(layers.CrossPoints(cross, Segment(5, LowestDouble(), 5, HighestDouble())));
    EXPECT_EQ(cross.GetCount(), 3); // 0, 5 (shared) and 10

    Q::PolygonAry<double> one;
    one.Add(Make({{5, 2}, {8, 2}, {8, 4}, {5, 4}}));
    const ValueRect b = one.GetBounds();
    EXPECT_EQ(b.XMin(), 0);
    EXPECT_EQ(b.XMax(), 8);
    EXPECT_EQ(b.YMin(), 0);
    EXPECT_EQ(b.YMax(), 4);

    const Q::PolygonAry<double> empty;
    Q::Vector<Q::PolygonAry<double>> none;
    empty.ClipToRect(none, ValueRect(0, 0, 1, 1));
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(empty.Area(), 0);
    EXPECT_EQ(empty.FindContaining(P(0, 0)), -1);
    EXPECT_EQ(empty.GetBounds().XMax(), 0);
    EXPECT_EQ(empty.GetBounds().YMin(), 0);
}
