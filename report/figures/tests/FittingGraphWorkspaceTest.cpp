// The fitted curves of the fitting graphs: the two samplings, the curves of
// the three builders with their names, legend flags and colours, the axis
// ranges they set, and the bound on the points of a curve. Expected values by
// hand from the sampling rules and the curve formulas (numbers checked with
// python3 where noted).
#include "FittingGraphWorkspace.h"

#include "GraphColorSet.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Colour i is RGB(i + 1, 0, 0), so every index can be told from the others.
GraphColorSet DistinctColours()
{
    GraphColorSet colours;
    for (int i = 0; i < GraphColorSet::Count; ++i)
        colours.SetColor(i, RGB(i + 1, 0, 0));
    return colours;
}

std::shared_ptr<CEq1Param> Srn(const QString& name, double a, double b, double c)
{
    auto eq = std::make_shared<CEq1Param>();
    eq->name = name;
    eq->SetParams({a, b, c});
    return eq;
}

// A polynomial constant p0 + p1 DA.
std::shared_ptr<CEqBase> Constant(const QString& name, double p0, double p1)
{
    auto eq = std::make_shared<CEq3Param>();
    eq->name = name;
    eq->SetParams({p0, p1});
    return eq;
}

void AddData(GraphCurveSet& set, std::initializer_list<std::pair<double, double>> points)
{
    auto curve = std::make_unique<GraphCurve>();
    for (auto [x, y] : points)
        curve->AddPoint(x, y);
    set.AddOwned(std::move(curve));
}

TEST(DecadeSampling, TwentyEqualStepsPerDecadeFromTheMinimum)
{
    GraphCurve curve;
    SampleByDecades(1, 1e4, [](double x) { return x; }, curve);
    // 1, 1.45, ..., 9.55; 10, 14.5, ...; 100 ...; 1000 ...; then 10000 and
    // one step of the next decade (14500) at most.
    ASSERT_GE(curve.GetPointCount(), 81);
    ASSERT_LE(curve.GetPointCount(), 82);
    EXPECT_DOUBLE_EQ(curve.GetPoint(0).x, 1.0);
    EXPECT_NEAR(curve.GetPoint(1).x, 1.45, 1e-12);
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(curve.GetPoint(20 * k).x, std::pow(10.0, k), 1e-9 * std::pow(10.0, k)) << k;
    EXPECT_NEAR(curve.GetPoint(41).x - curve.GetPoint(40).x, 45.0, 1e-9);
    EXPECT_GE(curve.GetPoint(curve.GetPointCount() - 1).x, 1e4 - 1e-6);
    EXPECT_LE(curve.GetPoint(curve.GetPointCount() - 1).x, 1e4 + 4500 + 1e-6);

    // From 0: 20 steps to 1e-99, then 20 a decade up to 100: 20 + 101 x 20
    // and the last one or two, less a point where rounding ends a decade a
    // step early.
    GraphCurve fromZero;
    SampleByDecades(0, 100, [](double) { return 1.0; }, fromZero);
    EXPECT_DOUBLE_EQ(fromZero.GetPoint(0).x, 0.0);
    EXPECT_DOUBLE_EQ(fromZero.GetPoint(1).x, 5e-101);
    EXPECT_GE(fromZero.GetPointCount(), 2000);
    EXPECT_LE(fromZero.GetPointCount(), 2042);
    EXPECT_GE(fromZero.GetPoint(fromZero.GetPointCount() - 1).x, 100 - 1e-9);
}

TEST(CurveSampling, AVeryLargeAxisIsSampledWithAtMostTenThousandPointsOverTheWholeSpan)
{
    const auto f = [](double x) { return std::sqrt(x); };
    // 0.01 steps to 50: 5001 points, exactly on the hundredths.
    GraphCurve fine;
    SampleLinear(50, 0.01, f, fine);
    ASSERT_EQ(fine.GetPointCount(), 5001);
    EXPECT_NEAR(fine.GetPoint(1234).x, 12.34, 1e-12);
    EXPECT_NEAR(fine.GetPoint(5000).x, 50.0, 1e-12);

    // A host X maximum of 1e6 would give 1e8 points: 10 000 over the same
    // span, evenly, each on the curve.
    GraphCurve wide;
    SampleLinear(1e6 + 1, 0.01, f, wide);
    ASSERT_EQ(wide.GetPointCount(), FittingGraphWorkspace::kMaxCurvePoints);
    EXPECT_DOUBLE_EQ(wide.GetPoint(0).x, 0.0);
    EXPECT_NEAR(wide.GetPoint(9999).x, 1e6 + 1, 1e-3);
    const double step = (1e6 + 1) / 9999;
    for (int i : {1, 5000, 9998})
        EXPECT_NEAR(wide.GetPoint(i).x - wide.GetPoint(i - 1).x, step, 1e-6) << i;
    EXPECT_DOUBLE_EQ(wide.GetPoint(5000).y, std::sqrt(wide.GetPoint(5000).x));

    // The decade sampling of a huge range stays bounded too and still ends at it.
    GraphCurve decades;
    SampleByDecades(1, 1e300, [](double) { return 0.3; }, decades, 1000);
    EXPECT_LE(decades.GetPointCount(), 1000);
    EXPECT_GE(decades.GetPoint(decades.GetPointCount() - 1).x, 1e299);

    // Values that are not finite or at the no-value are left out.
    GraphCurve holes;
    SampleLinear(1, 0.5, [](double x) { return x == 0.5 ? NO_VALUE : 1 / x; }, holes);
    ASSERT_EQ(holes.GetPointCount(), 1);  // 1/0 and the no-value dropped
    EXPECT_DOUBLE_EQ(holes.GetPoint(0).x, 1.0);
}

TEST(CurveSampling, PointsFarOffTheYAxisAreHeldNearItAndTheRestStays)
{
    // A polynomial α = 0.1 + 0.2 DA + 0.3 DA² + 0.4 DA³ reaches 404 030.1 at
    // DA 100 on an axis 0 to 0.5: held at 0.5 + 10 x 0.5.
    GraphCurve alpha;
    for (double x : {0.0, 0.5, 1.0, 100.0})
        alpha.AddPoint(x, 0.1 + 0.2 * x + 0.3 * x * x + 0.4 * x * x * x);
    alpha.AddPoint(101, -1e9);
    FittingGraphWorkspace::KeepNearAxes(alpha, 0, 0.5);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(0).y, 0.1);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(1).y, 0.325);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(2).y, 1.0);   // off the plot but within the band
    EXPECT_DOUBLE_EQ(alpha.GetPoint(3).y, 5.5);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(4).y, -5.0);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(3).x, 100.0);
}

TEST(SrnFitCurves, TheEstimatedModeNamesAndColoursEveryCurveOfTheFamilies)
{
    const GraphColorSet colours = DistinctColours();
    FittingGraphWorkspace ws;
    ws.SetOwner(&colours, 1041);
    ws.m_DataCurves.autoRange = false;
    ws.m_DataCurves.xMin = 1;
    ws.m_DataCurves.xMax = 1000;
    AddData(ws.m_DataCurves, {{10, 0.3}, {100, 0.2}});
    ws.m_SrnEquations = {Srn(u"2"_s, 0.3, 0.1, 0.05), Srn(u"5"_s, 0.35, 0.1, 0.06)};
    ws.m_ConstantEquations = {Constant(u"α"_s, 0.2, 0.01), Constant(u"β"_s, 0.1, 0), Constant(u"C"_s, 0.05, 0)};
    ws.BuildSrnFitCurves(3);

    struct Expected {
        QString name;
        bool legend;
        int colour;  // -1 - i: series colour i
    };
    std::vector<Expected> expected = {{u"2%近似曲線"_s, true, -1}, {u"5%近似曲線"_s, true, -2},
                                      {u"0.5%(推定)"_s, true, 10}, {u"2.0～18.5%(推定)"_s, true, 11}};
    for (const char* da : {"3.5", "5.0", "6.5", "8.0", "9.5", "11.0", "12.5", "14.0", "15.5", "17.0", "18.5"})
        expected.push_back({QString::fromLatin1(da) + u"%(推定)"_s, false, 11});
    expected.push_back({u"20.0%(推定)"_s, true, 12});
    expected.push_back({u"40,60,80,100%(推定)"_s, true, 13});
    for (int k = 0; k < 3; ++k)
        expected.push_back({u"(推定)"_s, false, 13});

    ASSERT_EQ(ws.m_FitCurves.size(), 20u);  // 2 + 14 + 4
    int legends = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const GraphCurve& c = *ws.m_FitCurves[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.name, expected[i].name);
        EXPECT_EQ(c.showLegend, expected[i].legend);
        const int colour = expected[i].colour;
        EXPECT_EQ(c.color, colour < 0 ? colours.SeriesColor(-1 - colour) : colours.Color(colour));
        legends += c.showLegend ? 1 : 0;
    }
    EXPECT_EQ(legends, 6);

    // At N = 1 an SR-N curve is a + c; the estimated ones take a = α(DA),
    // c = C(DA): 0.2 + 0.01 DA + 0.05.
    EXPECT_DOUBLE_EQ(ws.m_FitCurves[0]->GetPoint(0).y, 0.35);
    EXPECT_NEAR(ws.m_FitCurves[2]->GetPoint(0).y, 0.255, 1e-12);   // DA 0.5
    EXPECT_NEAR(ws.m_FitCurves[15]->GetPoint(0).y, 0.45, 1e-12);   // DA 20
    EXPECT_NEAR(ws.m_FitCurves[19]->GetPoint(0).y, 1.25, 1e-12);   // DA 100
    // At N = 10: 0.3 x 10^-0.1 + 0.05 (python3: 0.3*10**-0.1+0.05).
    EXPECT_NEAR(ws.m_FitCurves[0]->GetPoint(20).y, 0.28829847041728446, 1e-9);
    // Fixed ranges stay: the curves span them, the axes are untouched.
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMin, 1);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 1000);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMin, 0.3);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMax, 0.5);

    // A second build starts from an empty list; mode 1 builds no estimate.
    ws.BuildSrnFitCurves(1);
    EXPECT_EQ(ws.m_FitCurves.size(), 2u);
    // The curves are handed over whole.
    const auto taken = ws.TakeFitCurves();
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_TRUE(ws.m_FitCurves.empty());
}

TEST(SrnFitCurves, EnglishNamesTwoConstantsAndTheAutomaticAxes)
{
    const GraphColorSet colours = DistinctColours();
    FittingGraphWorkspace ws;
    ws.SetOwner(&colours, 1033);
    ws.m_SrnEquations = {Srn(u"10"_s, 0.3, 0.1, 0.05)};
    ws.m_ConstantEquations = {Constant(u"α"_s, 0.2, 0.01), Constant(u"β"_s, 0.1, 0), Constant(u"C"_s, 0.05, 0)};
    // No data points: the ranges of the reset stay (X 0 to 100, Y 0.3 to 0.5).
    ws.BuildSrnFitCurves(3);
    ASSERT_EQ(ws.m_FitCurves.size(), 19u);
    EXPECT_EQ(ws.m_FitCurves[0]->name, u"fitting curve of the 10%"_s);
    EXPECT_EQ(ws.m_FitCurves[1]->name, u"0.5%(Estimation)"_s);
    EXPECT_EQ(ws.m_FitCurves[18]->name, u"(Estimation)"_s);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 100);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMax, 0.5);

    // Two constants only: the fitted curve alone.
    ws.m_ConstantEquations.pop_back();
    ws.BuildSrnFitCurves(3);
    EXPECT_EQ(ws.m_FitCurves.size(), 1u);

    // With data, automatic: X from the smallest N to the larger of the largest
    // N and the old maximum; Y from 0 up past the largest SR.
    AddData(ws.m_DataCurves, {{10, 0.3}, {2000, 0.42}});
    ws.BuildSrnFitCurves(1);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMin, 10);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 2000);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMin, 0);
    EXPECT_GE(ws.m_DataCurves.yMax, 0.42);
    EXPECT_LE(ws.m_DataCurves.yMax, 0.5);

    // No equation: nothing built, nothing changed.
    ws.m_SrnEquations.clear();
    ws.m_DataCurves.xMax = 777;
    ws.BuildSrnFitCurves(3);
    EXPECT_TRUE(ws.m_FitCurves.empty());
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 777);
}

TEST(LiquefactionFitCurves, OneCurvePerConstantOverTheStrainAxis)
{
    const GraphColorSet colours = DistinctColours();
    FittingGraphWorkspace ws;
    ws.SetOwner(&colours, 1041);
    ws.m_ConstantEquations = {Constant(u"α"_s, 0.2, 0.01), Constant(u"β"_s, 0.1, 0), Constant(u"C"_s, 0.05, 0),
                              Constant(u"D"_s, 1, 0)};
    // No data curve: nothing.
    ws.BuildLiquefactionFitCurves();
    EXPECT_TRUE(ws.m_FitCurves.empty());

    // One curve without points: Y 0 to 0.1; the curves run from 0 to the old
    // X maximum (50) plus 1 in steps of 0.01.
    ws.m_DataCurves.xMax = 50;
    AddData(ws.m_DataCurves, {});
    ws.BuildLiquefactionFitCurves();
    ASSERT_EQ(ws.m_FitCurves.size(), 4u);
    const QString names[] = {u"α近似曲線"_s, u"β近似曲線"_s, u"C近似曲線"_s, u"D近似曲線"_s};
    const int colourOf[] = {14, 15, 16, 16};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ws.m_FitCurves[size_t(i)]->name, names[i]);
        EXPECT_EQ(ws.m_FitCurves[size_t(i)]->color, colours.Color(colourOf[i]));
        EXPECT_FALSE(ws.m_FitCurves[size_t(i)]->showLegend);
    }
    const GraphCurve& alpha = *ws.m_FitCurves[0];
    ASSERT_EQ(alpha.GetPointCount(), 5101);
    EXPECT_NEAR(alpha.GetPoint(5100).x, 51.0, 1e-9);
    EXPECT_NEAR(alpha.GetPoint(2000).y, 0.2 + 0.01 * 20, 1e-12);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMin, 0);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMax, 0.1);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 50);  // no point: the X range stays

    // With points: X 0 to 100. An X maximum of 1e6 keeps every curve bounded.
    ws.m_DataCurves.GetCurve(0).AddPoint(2, 0.3);
    ws.m_DataCurves.xMax = 1e6;
    ws.BuildLiquefactionFitCurves();
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMin, 0);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 100);
    EXPECT_EQ(ws.m_FitCurves[0]->GetPointCount(), FittingGraphWorkspace::kMaxCurvePoints);
    EXPECT_GE(ws.m_FitCurves[0]->GetPoint(9999).x, 1e6);

    // Automatic range off: neither axis moves.
    ws.m_DataCurves.autoRange = false;
    ws.m_DataCurves.xMax = 30;
    ws.m_DataCurves.yMax = 9;
    ws.BuildLiquefactionFitCurves();
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 30);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMax, 9);
    EXPECT_EQ(ws.m_FitCurves[0]->GetPointCount(), 3101);
}

TEST(StrainFitCurve, StraightForModelsThreeAndFiveTwoTermsOtherwise)
{
    const GraphColorSet colours = DistinctColours();
    FittingGraphWorkspace ws;
    ws.SetOwner(&colours, 1041);
    StrengthReductionFit& fit = ws.m_StrengthFit;
    fit.p1 = 20, fit.p2 = 10, fit.p3 = 1, fit.p4 = 10, fit.p5 = 50, fit.p6 = 1;
    AddData(ws.m_DataCurves, {{NO_VALUE, 40}, {5, 32}, {10, NO_VALUE}});

    struct Case {
        int model;
        double atTen;  // the curve at DA 10
    };
    // Two terms: 20 e^-1 + 10 e^-0.2 (python3: 20*math.exp(-1)+10*math.exp(-0.2));
    // straight: 20 + 10 x 10.
    // A fixed X axis to 50: the curve runs to 50.01 in steps of 0.01.
    ws.m_DataCurves.autoRange = false;
    ws.m_DataCurves.xMax = 50;
    for (const Case c : {Case{1, 15.544896354208666}, Case{6, 15.544896354208666}, Case{8, 15.544896354208666},
                         Case{3, 120.0}, Case{5, 120.0}}) {
        SCOPED_TRACE(c.model);
        ws.BuildStrainFitCurve(c.model);
        ASSERT_EQ(ws.m_FitCurves.size(), 1u);
        const GraphCurve& curve = *ws.m_FitCurves[0];
        EXPECT_EQ(curve.name, u"近似曲線"_s);
        EXPECT_EQ(curve.color, colours.Color(17));
        ASSERT_EQ(curve.GetPointCount(), 5002);
        EXPECT_NEAR(curve.GetPoint(1000).y, c.atTen, 1e-9);
    }
    // Automatic: X becomes 0 to 100 with the step 20, the curve runs to
    // 100.01 in 10 000 points; Y reaches past the largest y, 40, the no-value
    // left out.
    ws.m_DataCurves.autoRange = true;
    ws.BuildStrainFitCurve(1);
    EXPECT_EQ(ws.m_FitCurves[0]->GetPointCount(), FittingGraphWorkspace::kMaxCurvePoints);
    EXPECT_NEAR(ws.m_FitCurves[0]->GetPoint(9999).x, 100.01, 1e-9);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMin, 0);
    EXPECT_GE(ws.m_DataCurves.yMax, 40);
    EXPECT_LE(ws.m_DataCurves.yMax, 50);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 100);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xStep, 20);

    ws.SetOwner(&colours, 1033);
    ws.m_DataCurves.autoRange = false;
    ws.m_DataCurves.xMax = 0.5;
    ws.m_DataCurves.yMax = 7;
    ws.BuildStrainFitCurve(3);
    EXPECT_EQ(ws.m_FitCurves[0]->name, u"fitting curve"_s);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 0.5);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMax, 7);
    EXPECT_EQ(ws.m_FitCurves[0]->GetPointCount(), 52);  // 0 to 0.51

    // No y value at all: the Y range stays finite, as it was set.
    FittingGraphWorkspace empty;
    empty.SetOwner(&colours, 1041);
    AddData(empty.m_DataCurves, {{1, NO_VALUE}});
    empty.m_DataCurves.yMax = 50;
    empty.BuildStrainFitCurve(1);
    EXPECT_DOUBLE_EQ(empty.m_DataCurves.yMax, 50);
}

} // namespace
