/*
 * Pins the growable containers and the point types to exact values: capacities after growth,
 * tolerances tried on both sides of their edge, and the order a sort leaves behind. Growth,
 * copying and clearing come first, then the arithmetic of a single point, then the point lists
 * that need both. The tests share no state, so they can run in any order; Ys turns a sorted list
 * into plain numbers that one comparison can check.
 */
#include "GeomVector.h"
#include "PosAry.h"
#include "VantrelError.h"
#include "Vect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using P = Q::Pos<double>;

namespace {
// In the tests that call this, the points share one x and differ in y, so the y values alone show
// the order.
std::vector<double> Ys(const Q::PosAry<double>& a)
{
    std::vector<double> ys;
    for (int i = 0; i < a.GetCount(); ++i)
        ys.push_back(a.At(i).y);
    return ys;
}
} // namespace

TEST(GrowableVector, GrowsByAQuarterPlusOne)
{
    Q::Vector<int> v(Q::Vector<int>::DefaultCapacity());
    QLB::Vector<double> w;
    std::vector<int> capacities{v.GetCapacity()};
    // A full container of capacity c grows to c + c / 4 + 1 in integer arithmetic: 8 + 2 + 1 = 11,
    // 11 + 2 + 1 = 14, up to 29 + 7 + 1 = 37. The 37 values fill the last capacity exactly, so one
    // more Add would lengthen the expected list.
    for (int i = 0; i < 37; ++i) {
        v.Add(i);
        w.Add(i);
        if (v.GetCapacity() != capacities.back())
            capacities.push_back(v.GetCapacity());
        ASSERT_EQ(v.GetCapacity(), w.GetCapacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{8, 11, 14, 18, 23, 29, 37}));
    for (int i = 0; i < 37; ++i)
        ASSERT_EQ(v.At(i), i);

    Q::Vector<int> nine;
    for (int i = 0; i < 9; ++i)
        nine.Add(i);
    EXPECT_EQ(nine.GetCapacity(), 11);
}

TEST(GrowableVector, ResizeAssignAndDeepCopies)
{
    Q::Vector<int> v;
    for (int i = 0; i < 5; ++i)
        v.Add(i * 10);
    // Resizing below the count drops the tail and shrinks the storage as well, so the capacity is
    // 3 afterwards. Clear, further down, empties the container but keeps that capacity.
    v.Resize(3);
    EXPECT_EQ(v.GetCount(), 3);
    EXPECT_EQ(v.GetCapacity(), 3);
    EXPECT_EQ(v.At(2), 20);

    Q::Vector<int> big(20);
    for (int i = 0; i < 3; ++i)
        big.Add(i);
    Q::Vector<int> copy;
    // Assignment takes over the capacity of 20, not just the three elements, yet the storage stays
    // separate: writing 99 into big must not show up in copy. Self-assignment must not release the
    // elements before reading them.
    copy = big;
    EXPECT_EQ(copy.GetCapacity(), 20);
    EXPECT_EQ(copy.GetCount(), 3);
    big.At(0) = 99;
    EXPECT_EQ(copy.At(0), 0);
    copy = copy;
    EXPECT_EQ(copy.GetCount(), 3);

    v.Clear();
    EXPECT_EQ(v.GetCount(), 0);
    EXPECT_EQ(v.GetCapacity(), 3);
}

TEST(GrowableVector, AddingAnOwnElementWhileGrowing)
{
    // Close() appends the array's own first point; the growth must not lose it.
    Q::PosAry<double> ring;
    // Eight points fill the default capacity exactly, so the append inside Close has to grow the
    // storage.
    for (int i = 0; i < 8; ++i)
        ring.Add(P(i, i + 1));
    ring.Close();
    ASSERT_EQ(ring.GetCount(), 9);
    EXPECT_EQ(ring.GetCapacity(), 11);
    EXPECT_TRUE(ring.At(8).Equals(P(0, 1), 0));
}

TEST(Pos, DivisionArithmeticAndText)
{
    P p(3, -6);
    // A divisor of magnitude up to 1e-14 counts as zero, while 2e-14 below still divides, giving 3
    // / 2e-14 = 1.5e14. The check has to come before either coordinate is written, because p must
    // still be (3, -6) after the throw.
    for (double zero : {0.0, 1e-15, -1e-14}) {
        try {
            p /= zero;
            ADD_FAILURE() << "no throw for " << zero;
        } catch (const VantrelError& e) {
            EXPECT_STREQ(e.what(), "Pos.operator/= : Zero Div");
        }
        EXPECT_EQ(p.x, 3);
        EXPECT_EQ(p.y, -6);
    }
    EXPECT_THROW(p / 0.0, VantrelError);
    const P q = p / 2e-14;
    EXPECT_DOUBLE_EQ(q.x, 1.5e14);

    EXPECT_EQ(P(1.5, -2).ToString(), L"Pos(1.500000,-2.000000)");
    EXPECT_EQ(P(1.5, -2).ToString(L"%.1f"), L"Pos(1.5,-2.0)");
    EXPECT_DOUBLE_EQ(P(3, 4).Length(), 5);
    EXPECT_DOUBLE_EQ(P(1, 1).DistanceTo(P(4, 5)), 5);
    const P sum = (P(1, 2) + P(3, 4)) * 2 - P(1, 1);
    EXPECT_TRUE(sum.Equals(P(7, 11), 0));
}

TEST(Pos, NormalizeRotateAndCompare)
{
    // A zero vector has no direction, so it normalizes to the unit x vector instead of dividing by
    // zero.
    EXPECT_TRUE(P(0, 0).Normalized().Equals(P(1, 0), 0));
    EXPECT_TRUE(P(1e-15, 0).Normalized().Equals(P(1, 0), 0));
    EXPECT_TRUE(P(0, -2).Normalized().Equals(P(0, -1), 0));

    const double pi = 3.141592653589793;
    // Positive angles turn from +x towards +y, so a negative quarter turn ends on -y. The cosine
    // of the rounded pi / 2 is not exactly 0, hence the tolerance.
    EXPECT_TRUE(P(1, 0).Rotated(-pi / 2).Equals(P(0, -1), 1e-15));
    const P a = P(2, 1).Rotated(0.3);
    const P b = P(2, 1).Rotated(2 * pi + 0.3);
    EXPECT_TRUE(a.Equals(b, 1e-14));

    // Each coordinate is compared by itself: both differ by 0.5 here, although the straight
    // distance is about 0.71.
    EXPECT_TRUE(P(1, 1).Equals(P(1.5, 0.5), 0.5)); // inclusive
    EXPECT_FALSE(P(1, 1).Equals(P(1.5, 0.4), 0.5));
}

TEST(PosAry, UniqueAppendCloseAndPop)
{
    Q::PosAry<double> a;
    a.Add(P(1, 2));
    // The offset of 0.00005 is within the tolerance, so the point is dropped; 0.0002 below is
    // outside it and is appended.
    a.AddUnique(P(1.00005, 2), 1e-4);
    EXPECT_EQ(a.GetCount(), 1);
    a.AddUnique(P(1.0002, 2), 1e-4);
    EXPECT_EQ(a.GetCount(), 2);

    Q::PosAry<double> empty;
    empty.Close();
    EXPECT_EQ(empty.GetCount(), 0);

    Q::PosAry<double> single;
    single.Add(P(4, 4));
    EXPECT_FALSE(single.IsClosed());
    // A lone point does not count as closed, so closing it appends a copy of itself.
    single.Close();
    EXPECT_EQ(single.GetCount(), 2);
    EXPECT_TRUE(single.IsClosed());

    Q::PosAry<double> nearly;
    nearly.Add(P(0, 0));
    nearly.Add(P(1, 0));
    // This end differs from the start by 5e-15 per axis, which already counts as closed, so Close
    // adds nothing.
    nearly.Add(P(5e-15, -5e-15));
    nearly.Close();
    EXPECT_EQ(nearly.GetCount(), 3);

    Q::PosAry<double> tri;
    tri.Add(P(0, 0));
    tri.Add(P(1, 0));
    tri.Add(P(1, 1));
    tri.Close();
    ASSERT_EQ(tri.GetCount(), 4);
    EXPECT_TRUE(tri.At(3).Equals(P(0, 0), 0));
    const P last = tri.Pop();
    EXPECT_TRUE(last.Equals(P(0, 0), 0));
    EXPECT_EQ(tri.GetCount(), 3);
}

TEST(PosAry, MergeSortKeysAndTieOrder)
{
    Q::PosAry<double> line;
    for (double y : {3.0, -7.0, 12.0, 0.0, 5.0})
        line.Add(P(2, y));
    // Seen from far up the y axis, a larger y is nearer, so ascending distance means descending y.
    line.SortByDistance(P(0, 10000));
    EXPECT_EQ(Ys(line), (std::vector<double>{12, 5, 3, 0, -7}));
    line.SortByY();
    EXPECT_EQ(Ys(line), (std::vector<double>{-7, 0, 3, 5, 12}));

    // Equal keys: the right half is merged from its far end, so the sort is not
    // stable. Four equal keys a, b, c, d come out as a, b, d, c.
    Q::PosAry<double> ties;
    // The halves are (1, 2) and (3, 4). After 1 and 2 are taken, the right half is read from its
    // end, 4 before 3.
    for (double tag : {1.0, 2.0, 3.0, 4.0})
        ties.Add(P(0, tag));
    ties.SortByX();
    EXPECT_EQ(Ys(ties), (std::vector<double>{1, 2, 4, 3}));

    Q::PosAry<double> mixed;
    const double xs[] = {1, 0, 1, 0, 2, 0};
    for (int i = 0; i < 6; ++i)
        mixed.Add(P(xs[i], i));
    mixed.SortByX();
    std::vector<double> xsOut;
    // Just the keys are compared, because the order among equal keys is not the input order.
    for (int i = 0; i < mixed.GetCount(); ++i)
        xsOut.push_back(mixed.At(i).x);
    EXPECT_EQ(xsOut, (std::vector<double>{0, 0, 0, 1, 1, 2}));

    Q::PosAry<double> one;
    one.Add(P(1, 1));
    one.SortByX();
    EXPECT_EQ(one.GetCount(), 1);
}

TEST(QlbVect, EqualityAndUniqueAppend)
{
    QLB::Poses poses;
    poses.AddUnique(QLB::Vect<double>(1, 1));
    // 1 + 1e-16 rounds to 1 in a double, so this is the very same point. 1 + 1e-14 is a different
    // number and is kept, so the match here is far tighter than the 1e-4 used with PosAry above.
    poses.AddUnique(QLB::Vect<double>(1 + 1e-16, 1));
    EXPECT_EQ(poses.GetCount(), 1);
    poses.AddUnique(QLB::Vect<double>(1 + 1e-14, 1));
    EXPECT_EQ(poses.GetCount(), 2);

    const QLB::Vect<double> zero;
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    EXPECT_DOUBLE_EQ(QLB::Vect<double>(4, 6).DistanceTo(QLB::Vect<double>(1, 2)), 5);

    QLB::Vector<QLB::Vect<double>> v;
    for (int i = 0; i < 12; ++i)
        v.Add(QLB::Vect<double>(i, 0));
    const QLB::Poses copy(v);
    EXPECT_EQ(copy.GetCount(), 12);
    EXPECT_EQ(copy.GetCapacity(), v.GetCapacity());
}
