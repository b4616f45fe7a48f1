// The chart's data: copies, owned points and curves, and the automatic and
// manual axis ranges with the outward rounding and step of the fitting charts.
#include "GraphCurve.h"
#include "NoValue.h"
#include "ValueRange.h"

#include <gtest/gtest.h>

TEST(GraphCurve, DefaultsResetAndDeepCopy)
{
    GraphCurve c;
    EXPECT_EQ(c.startValues[0], NO_VALUE);
    EXPECT_EQ(c.minima[2], 0.0);
    EXPECT_EQ(c.maxima[1], 1.0);
    EXPECT_EQ(c.tolerance, 1e-6);
    EXPECT_FALSE(c.showLegend);

    c.name = QStringLiteral("2.0");
    c.AddPoint(10, 0.3);
    c.AddPoint(100, 0.25);
    c.startValues[1] = 0.4;
    c.color = 0x123456;
    c.showLegend = true;

    GraphCurve copy;
    copy.AddPoint(1, 1);
    copy.CopyFrom(c, false);
    EXPECT_EQ(copy.GetPointCount(), 1) << "without points the copy keeps its own";
    EXPECT_EQ(copy.name, c.name);
    EXPECT_EQ(copy.startValues[1], 0.4);
    EXPECT_EQ(copy.color, 0x123456u);

    copy.CopyFrom(c, true);
    ASSERT_EQ(copy.GetPointCount(), 2);
    c.GetPoint(0).y = 9;
    EXPECT_EQ(copy.GetPoint(0).y, 0.3) << "the copy owns its own points";
    EXPECT_EQ(copy.GetPoint(1).x, 100.0);

    c.Reset();
    EXPECT_EQ(c.GetPointCount(), 0);
    EXPECT_EQ(c.name, QStringLiteral("2.0")) << "Reset keeps the name";
    EXPECT_EQ(c.startValues[1], NO_VALUE);
    EXPECT_EQ(c.color, 0u);
}

TEST(GraphCurveSet, CopyKeepsFlagsAndCopiesCurvesDeeply)
{
    GraphCurveSet a;
    auto& c = a.AddOwned(std::make_unique<GraphCurve>());
    c.AddPoint(5, 0.2);
    a.AddOwned(std::make_unique<GraphCurve>()).name = QStringLiteral("second");
    a.autoRange = false;
    a.SetRangeX(1, 1000, 0);
    a.SetRangeY(0.1, 0.6, 0.1);

    GraphCurveSet b;
    b.rebuildCurves = false;
    b.recomputeRange = false;
    b.CopyFrom(a, true);
    EXPECT_FALSE(b.rebuildCurves) << "the flags are not copied";
    EXPECT_FALSE(b.recomputeRange);
    EXPECT_FALSE(b.autoRange);
    EXPECT_EQ(b.xMax, 1000.0);
    EXPECT_EQ(b.yStep, 0.1);
    ASSERT_EQ(b.GetCurveCount(), 2);
    a.GetCurve(0).GetPoint(0).x = 7;
    EXPECT_EQ(b.GetCurve(0).GetPoint(0).x, 5.0);
    EXPECT_EQ(b.GetCurve(1).name, QStringLiteral("second"));

    b.RemoveAt(0);
    b.RemoveAt(5);
    ASSERT_EQ(b.GetCurveCount(), 1);
    EXPECT_EQ(b.GetCurve(0).name, QStringLiteral("second"));

    b.Reset();
    EXPECT_EQ(b.GetCurveCount(), 0);
    EXPECT_TRUE(b.autoRange);
    EXPECT_TRUE(b.rebuildCurves);
    EXPECT_EQ(b.xStep, 25.0);
    EXPECT_EQ(b.yMin, 0.3);
}

// Steps from the table 0.01, 0.02, 0.05 ... 5000: a tenth of the first entry
// strictly above the range.
TEST(GraphCurveSet, AxisStepTable)
{
    const struct {
        double range, step;
    } cases[] = {{0, 0.001}, {0.005, 0.001}, {0.99, 0.1}, {1, 0.2}, {25, 5}, {100, 20}, {4999, 500},
        {5000, 1000}, {1e6, 1000}, {-3, 0.001}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AxisStep(c.range), c.step) << c.range;
}

TEST(GraphCurveSet, AutomaticRanges)
{
    // (min, max) with the default step 0.05 in force: rounded outward to it,
    // then to the new step AxisStep(max - min), by hand. Where the step found
    // rounds the range found onto itself, repaints (calls again with the same
    // data) keep the range.
    const struct {
        double min, max, stepBefore;
        double yMin, yMax, yStep;
        int calls;
    } cases[] = {
        {0.12, 0.437, 0.05, 0.1, 0.45, 0.05, 3},  // width 0.35: step 0.05
        {0, 0.437, 0.05, 0, 0.45, 0.05, 3},       // 0 stays 0
        {0, 2.3, 0.05, 0, 2.5, 0.5, 3},           // 2.3 stays on 0.05, step 0.5: up to 2.5
        {0, 0.0123, 0.05, 0, 0.05, 0.01, 1},      // up to 0.05, width 0.05: step 0.01
        {0.2, 0.3, 0, 0, 1, 0.2, 1},              // step 0 counts as 1: 0..1, then step 0.2
        // 0.55 is 11 steps of 0.05 (in doubles 11.000000000000002): it stays,
        // then step 0.1 takes it up to 0.6 (in doubles 0.6000000000000001, 6
        // steps of 0.1 within a unit in the last place), not to 0.7.
        {0, 0.55, 0.05, 0, 0.6, 0.1, 3},
        {0, 0.6000001, 0.1, 0, 0.7, 0.1, 3},      // truly above 6 steps: up to 7
        {-0.6000001, 0, 0.1, -0.7, 0, 0.1, 3},    // and below -6 steps: down to -7
    };
    for (const auto& c : cases) {
        GraphCurveSet set;
        set.yStep = c.stepBefore;
        SCOPED_TRACE(c.max);
        for (int call = 1; call <= c.calls; ++call) {
            set.SetAutoRangeY(c.min, c.max);
            SCOPED_TRACE(call);
            EXPECT_NEAR(set.yMin, c.yMin, 1e-12);
            EXPECT_NEAR(set.yMax, c.yMax, 1e-12);
            EXPECT_NEAR(set.yStep, c.yStep, 1e-12);
        }
    }

    GraphCurveSet set;
    set.SetAutoRangeX(3, 1000);
    EXPECT_EQ(set.xMin, 3.0) << "no rounding on x";
    EXPECT_EQ(set.xMax, 1000.0);
    EXPECT_DOUBLE_EQ(set.xStep, 100.0) << "AxisStep(997)";
    set.SetRangeX(1, 10, 2);
    set.SetRangeY(0, 1, 0.5);
    EXPECT_EQ(set.xMax, 1000.0) << "manual setters ignored while automatic";
    EXPECT_NEAR(set.yMax, 0.5, 1e-12);

    set.autoRange = false;
    set.SetAutoRangeX(0, 5);
    set.SetAutoRangeY(0.12, 0.437);
    EXPECT_EQ(set.xMin, 3.0) << "automatic setters ignored while manual";
    EXPECT_NEAR(set.yMin, 0.3, 1e-12);
    set.SetRangeY(0.2, 0.7, 0.1);
    EXPECT_EQ(set.yMax, 0.7);
    EXPECT_EQ(set.yStep, 0.1);
}

TEST(GraphCurveSet, LogBounds)
{
    GraphCurveSet set;
    set.xMin = 0;
    set.xMax = -1000;
    EXPECT_EQ(set.LogXMin(), 0.0);
    EXPECT_DOUBLE_EQ(set.LogXMax(), 3.0) << "of the absolute value";
    set.xMin = 0.01;
    EXPECT_DOUBLE_EQ(set.LogXMin(), -2.0);
}
