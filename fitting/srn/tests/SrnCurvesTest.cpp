#include "SrnCurves.h"
#include "NoValue.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(SrnCurves, TwentyPointsADecadeFromTheSmallestN)
{
    // 10 to 100 in steps of 4.5, 145 to 1000 in steps of 45, then 1450.
    const auto pts = SampleLogCurve([](double x) { return 2 * x; }, 10, 1000);
    ASSERT_EQ(pts.size(), 42u);
    EXPECT_DOUBLE_EQ(pts[1].x, 14.5);
    EXPECT_NEAR(pts[20].x, 100, 1e-9);
    EXPECT_NEAR(pts[21].x, 145, 1e-9);
    EXPECT_NEAR(pts[41].x, 1450, 1e-9);
    EXPECT_NEAR(pts[41].y, 2900, 1e-9);
}

TEST(SrnCurves, AutoRangeUpToTheNextDecade)
{
    SrnDataSet a, b;
    a.points = {{5, 0.3}, {50, 0.2}};
    b.points = {{500, 0.25}};
    AutoRange r;
    ASSERT_TRUE(SrnAutoRange({a, b}, r));
    EXPECT_DOUBLE_EQ(r.xMin, 5);
    EXPECT_DOUBLE_EQ(r.xMax, 1000);
    EXPECT_DOUBLE_EQ(r.yMax, 0.3);
    b.points = {{1000, 0.25}};
    ASSERT_TRUE(SrnAutoRange({a, b}, r));
    EXPECT_DOUBLE_EQ(r.xMax, 10000);
    EXPECT_FALSE(SrnAutoRange({SrnDataSet{}}, r));
}

// A point without a value (no-value marker, or non-finite) takes no part in
// the axes: the range is that of the other points; only such points give none.
TEST(SrnCurves, AutoRangeLeavesOutPointsWithoutAValue)
{
    const double bad[] = {NO_VALUE, std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (double v : bad) {
        SrnDataSet a;
        a.points = {{5, 0.3}, {v, 0.9}, {50, v}, {500, 0.25}};
        AutoRange r;
        ASSERT_TRUE(SrnAutoRange({a}, r)) << v;
        EXPECT_DOUBLE_EQ(r.xMin, 5) << v;
        EXPECT_DOUBLE_EQ(r.xMax, 1000) << v;
        EXPECT_DOUBLE_EQ(r.yMax, 0.3) << v;
        a.points = {{v, 0.3}};
        EXPECT_FALSE(SrnAutoRange({a}, r)) << v;
    }
}

TEST(SrnCurves, InterpolatedCurvesAndTheirLegend)
{
    SrnJobData data;
    EXPECT_TRUE(InterpolatedSrnCurves(data, 1, 100, QStringLiteral("(推定)")).empty());
    // alpha = 0.2 + 0.01 DA (polynomial), beta and C constant.
    for (const auto& p : {std::vector<double>{0.2, 0.01}, std::vector<double>{0.1}, std::vector<double>{0.05}}) {
        auto eq = std::make_unique<CEq3Param>();
        eq->SetParams(p);
        data.liquefactionEquations.push_back(std::move(eq));
    }
    const auto curves = InterpolatedSrnCurves(data, 1, 100, QStringLiteral("(推定)"));
    ASSERT_EQ(curves.size(), 18u);
    QStringList legend;
    for (const auto& c : curves)
        if (c.legend)
            legend << c.name;
    EXPECT_EQ(legend, (QStringList{QStringLiteral("0.5%(推定)"), QStringLiteral("2.0～18.5%(推定)"),
                                   QStringLiteral("20.0%(推定)"), QStringLiteral("40,60,80,100%(推定)")}));
    EXPECT_EQ(curves[3].name, QStringLiteral("5.0%(推定)"));
    EXPECT_EQ(curves[3].colorIndex, 11);
    EXPECT_EQ(curves[15].name, QStringLiteral("(推定)"));
    // At DA = 20: SR = 0.4 N^-0.1 + 0.05, so 0.45 at N = 1.
    EXPECT_NEAR(curves[13].points[0].y, 0.45, 1e-12);
    EXPECT_EQ(curves[13].colorIndex, 12);
}

} // namespace
