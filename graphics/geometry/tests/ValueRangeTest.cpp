/*
 * Checks the numbers behind a chart axis: value ranges, powers of ten, round steps, tick lists and
 * the ranges of a data series. The parts build on each other: a range and a wanted count give a
 * round step, a round value inside the range gives the origin, and ticks are laid out from there.
 * The tick tests also fix what happens to a list that already holds values, which differs between
 * the functions.
 */
#include "ValueRange.h"
#include "WaveSeries.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {
std::vector<double> ToStd(const QLB::Vector<double>& v)
{
    std::vector<double> out;
    for (int i = 0; i < v.GetCount(); ++i)
        out.push_back(v.At(i));
    return out;
}

// The tolerance is relative for values above 1 and a plain 1e-12 below that. A size mismatch
// leaves this helper but not the calling test, which goes on to its next check.
void ExpectNear(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-12 * std::max(1.0, std::fabs(want[i]))) << i;
}
} // namespace

TEST(ValueRange, StoreContainScaleUnion)
{
    // The constructor sorts its ends, while SetRaw further down stores them as given.
    const ValueRange r(5, 1);
    EXPECT_EQ(r.Lo(), 1);
    EXPECT_EQ(r.Hi(), 5);
    ValueRange s;
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.second, 0);
    s.Set(2, 2);
    EXPECT_EQ(s.Lo(), 2);
    EXPECT_TRUE(s.IsZeroWidth());

    EXPECT_TRUE(r.Contains(1));
    EXPECT_TRUE(r.Contains(5));
    EXPECT_FALSE(r.Contains(5 + 1e-12));
    ValueRange reversed;
    reversed.SetRaw(5, 1);
    // Contains compares with the ends as stored, and no value is both at least 5 and at most 1.
    // The width is then -4, and a width of zero or less counts as zero width.
    EXPECT_FALSE(reversed.Contains(3));
    EXPECT_TRUE(reversed.IsZeroWidth());
    EXPECT_EQ(reversed.Width(), -4);

    // Scaling works about the centre: 5 plus or minus 5 * 1.1 gives -0.5 to 10.5. A negative
    // factor would swap the ends, yet the lower one must still be -0.5.
    const ValueRange wide = ValueRange(0, 10).Scaled(1.1);
    EXPECT_DOUBLE_EQ(wide.Lo(), -0.5);
    EXPECT_DOUBLE_EQ(wide.Hi(), 10.5);
    const ValueRange flipped = ValueRange(0, 10).Scaled(-1.1);
    EXPECT_DOUBLE_EQ(flipped.Lo(), -0.5);

    ValueRange u(1, 3);
    u.Union(ValueRange(2, 5));
    EXPECT_EQ(u.Lo(), 1);
    EXPECT_EQ(u.Hi(), 5);
}

TEST(AxisNumbers, MagnitudesAndGrid)
{
    // The order is the exponent of the leading digit, ignoring the sign. Exact powers such as 1000
    // and 0.01 are the delicate rows, since a logarithm slightly too low would drop them by one.
    // Zero has no logarithm and gives -16.
    const struct { double x; int order; } orders[] = {
        {1, 0}, {999, 2}, {1000, 3}, {0.1, -1}, {0.5, -1}, {0.05, -2}, {0.01, -2},
        {-250, 2}, {0, -16}, {1e300, 300},
    };
    for (const auto& c : orders)
        EXPECT_EQ(OrderOfMagnitude(c.x), c.order) << c.x;

    EXPECT_EQ(Pow10(0), 1);
    EXPECT_EQ(Pow10(3), 1000);
    EXPECT_DOUBLE_EQ(Pow10(-2), 0.01);
    // Exponents outside the range of a double end at 0 or infinity.
    EXPECT_EQ(Pow10(-400), 0);
    EXPECT_TRUE(std::isinf(Pow10(400)));
    EXPECT_EQ(ScalePow10(2.5, 2), 250);
    EXPECT_EQ(Pow10Floor(-720), 100);
    EXPECT_TRUE(IsZero(1e-15));
    EXPECT_FALSE(IsZero(2e-15));

    // Rounding goes towards minus infinity, not towards zero: -57 on a grid of 10 becomes -60. A
    // value already on the grid must stay, so -0.05 on a grid of 0.01 must not slip to -0.06.
    const struct { double x; int k; double r; } floors[] = {
        {-57, 1, -60}, {-50, 1, -50}, {57, 1, 50}, {0, 3, 0}, {0.57, -1, 0.5}, {-0.05, -2, -0.05},
    };
    for (const auto& c : floors)
        EXPECT_DOUBLE_EQ(FloorToPow10Step(c.x, c.k), c.r) << c.x << " " << c.k;
    // Beyond the 32-bit quotient the grid saturates instead of overflowing.
    EXPECT_TRUE(std::isfinite(FloorToPow10Step(-1e30, 0)));

    // A range that spans zero yields 0. Otherwise these rows give the first grid value at or above
    // the lower end: 12 goes up to 20, -57 up to -50, and 0.5 stays.
    const struct { double lo, hi, nice; } nice[] = {
        {-3, 7, 0}, {12, 57, 20}, {-57, -12, -50}, {0.5, 0.9, 0.5}, {-1, 1, 0},
    };
    for (const auto& c : nice)
        EXPECT_DOUBLE_EQ(ValueRange(c.lo, c.hi).NiceValue(), c.nice) << c.lo << " " << c.hi;
}

TEST(AxisNumbers, NiceSteps)
{
    // The step is the quotient moved to a round number, up or down: 350 / 8 = 43.75 becomes 50,
    // while 45 / 6 = 7.5 becomes 5. The count is therefore a wish, not a promise.
    const struct { double width, count, step; } cases[] = {
        {10, 5, 2}, {7, 6, 1}, {4, 3, 1}, {45, 6, 5}, {10, 4, 2.5}, {0.3, 6, 0.05}, {350, 8, 50},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NiceStep(c.width, c.count), c.step) << c.width << " / " << c.count;
}

TEST(AxisNumbers, TickLists)
{
    std::vector<double> ticks{42};
    double step = -1;
    // A range without width leaves both outputs as they were, so the preset 42 and -1 must
    // survive.
    ValueRange(3, 3).MakeTicks(5, ticks, step);
    EXPECT_EQ(ticks, std::vector<double>{42});
    EXPECT_EQ(step, -1);

    ValueRange(0, 10).MakeTicks(5, ticks, step);
    ExpectNear(ticks, {0, 2, 4, 6, 8, 10});
    EXPECT_EQ(step, 2);
    // Not sorted: the origin and above, then below in descending order.
    ValueRange(-3, 7).MakeTicks(5, ticks, step);
    ExpectNear(ticks, {0, 2, 4, 6, -2});
    // 45 / 5 = 9 becomes a step of 5. Ticks start at -50, climb to -15, and -55 follows at the
    // end.
    ValueRange(-57, -12).MakeTicks(5, ticks, step);
    ExpectNear(ticks, {-50, -45, -40, -35, -30, -25, -20, -15, -55});
    EXPECT_EQ(step, 5);

    QLB::Vector<double> lin;
    // The last argument is a value the ticks are aligned to, and the sign of the step does not
    // matter: from 1 in steps of 3 come 1, 4, 7 and 10. It may lie outside the range, as 30 does
    // below, where 30 - 6 * 4 = 6 is the first tick.
    MakeLinearTicks(lin, 0, 10, -3, 1);
    ExpectNear(ToStd(lin), {1, 4, 7, 10});
    QLB::Vector<double> lin2;
    MakeLinearTicks(lin2, 5, 20, 4, 0);
    ExpectNear(ToStd(lin2), {8, 12, 16, 20});
    QLB::Vector<double> lin3;
    MakeLinearTicks(lin3, 20, 5, 4, 30);
    ExpectNear(ToStd(lin3), {6, 10, 14, 18});
    // A zero step adds nothing and keeps the four ticks. So does a grid that misses the range: 7 -
    // 5 = 2 is above 1, and the next value down is -3.
    MakeLinearTicks(lin3, 0, 10, 0, 0);
    EXPECT_EQ(lin3.GetCount(), 4);
    MakeLinearTicks(lin3, 0, 1, 5, 7);
    EXPECT_EQ(lin3.GetCount(), 4);
    // A step below the resolution of the values ends instead of repeating.
    QLB::Vector<double> tiny;
    // Neighbouring doubles near 1e17 are 16 apart, so adding 1 gives the same number again.
    MakeLinearTicks(tiny, 1e17, 1e17 + 64, 1, 1e17);
    EXPECT_GE(tiny.GetCount(), 1);
    // 10000 steps of 1 from 0 are 10001 ticks; one step more is more than an
    // axis shows, and 1e600 steps would never end: no ticks.
    QLB::Vector<double> many;
    MakeLinearTicks(many, 0, 10000, 1, 0);
    EXPECT_EQ(many.GetCount(), 10001);
    QLB::Vector<double> tooMany;
    MakeLinearTicks(tooMany, 0, 10001, 1, 0);
    MakeLinearTicks(tooMany, 0, 1e300, 1e-300, 0);
    EXPECT_EQ(tooMany.GetCount(), 0);
    // Asked for 2^31 - 1 ticks over 0 .. 1: the step 5e-10 leaves 2e9 steps.
    std::vector<double> autoTicks{42};
    ValueRange(0, 1).MakeTicks(2147483647, autoTicks, step);
    // Unlike a range without width, too many steps still empty the list, so the old 42 is gone.
    EXPECT_TRUE(autoTicks.empty());

    std::vector<double> log;
    MakeLogTicks(log, 0.05, 1);
    std::vector<double> want;
    // The ticks begin with the whole decade that holds 0.05, so 0.01 to 0.04 are included although
    // they lie below the range.
    for (double decade : {0.01, 0.1})
        for (int i = 1; i <= 9; ++i)
            want.push_back(i * decade);
    want.push_back(1);
    ExpectNear(log, want);
    MakeLogTicks(log, 0.05, 1);
    // Log ticks are appended, so a second call doubles the list; MakeTicks replaces its list
    // instead.
    EXPECT_EQ(log.size(), 2 * want.size());

    std::vector<double> none;
    MakeLogTicks(none, 0.001, 0.005);
    EXPECT_TRUE(none.empty());

    std::vector<double> wide;
    // A lower bound of 0 has no decade, and the ticks start at 0.01. Four full decades of nine, up
    // to 90, are followed by 100, 200 and 300.
    MakeLogTicks(wide, 0, 350);
    ASSERT_EQ(wide.size(), 9u * 4 + 3);
    EXPECT_DOUBLE_EQ(wide.front(), 0.01);
    EXPECT_DOUBLE_EQ(wide.back(), 300);
}

TEST(WaveSeries, Ranges)
{
    WaveSeries s;
    s.UpdateRanges();
    EXPECT_EQ(s.xRange.Lo(), 0);
    EXPECT_EQ(s.yRange.Hi(), 0);
    s.AddPoint(2, -3);
    EXPECT_EQ(s.xRange.Hi(), 0); // not kept up to date by appending
    s.UpdateRanges();
    EXPECT_EQ(s.xRange.Lo(), 2);
    EXPECT_EQ(s.xRange.Hi(), 2);
    EXPECT_EQ(s.yRange.Lo(), -3);
    EXPECT_EQ(s.yRange.Hi(), -3);
    // The coordinates are judged separately: the NaN x is skipped while the 4 beside it still
    // raises the y range.
    s.AddPoint(XYPoint(NAN, 4));
    s.AddPoint(-1, NAN);
    s.UpdateRanges();
    EXPECT_EQ(s.xRange.Lo(), -1);
    EXPECT_EQ(s.xRange.Hi(), 2);
    EXPECT_EQ(s.yRange.Hi(), 4);
    s.ResetRanges();
    EXPECT_EQ(s.yRange.Lo(), 0);
}
