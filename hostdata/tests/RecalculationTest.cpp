// The recalculation of the response-data record: wave statistics, position
// defaults, the simple response magnification with its hand-computed values,
// the ratio rows, layer areas, water level and the soil column.
//
// The fixture (tests/data/resdata.txt) is a 5 m embankment on a foundation:
//   lower embankment layer (0,0) (5,2.5) (25,2.5) (30,0), clockwise, area 62.5,
//     Vs 180, embankment soil;
//   upper embankment layer (5,2.5) (25,2.5) (20,5) (10,5), counter-clockwise,
//     area 37.5, Vs 100, embankment soil;
//   foundation (-10,0)..(40,-10), Vs 300, not embankment;
//   water line (-10,-2) (15,1) (40,-2); base 0, crest 5, toes 0 and 30,
//   crest corners 10 and 20, position 15, distribution model 2;
//   wave 1500 cos(2 pi 40 n / 256), n = 0..255, dt 0.02.
#include "HostDataTestUtil.h"
#include "KoResData.h"

#include <cmath>

namespace {

class RecalculationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString text = DecodeCp932(ReadBytes(FixturePath(QStringLiteral("resdata.txt"))));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ASSERT_TRUE(ReadFromText(r, text));
    }
    clsKoResData r;
};

TEST_F(RecalculationTest, SimpleResponseMagnificationByHand)
{
    r.Recalculate(1);
    const clsKoResWave& w = r.m_ResWave;

    // Stage 1. The wave is a cosine on bin 40 of 256 samples: its spectrum
    // has the one peak at 40 / (256 x 0.02) = 7.8125 Hz, so the band and fmed
    // are that frequency. The largest value is 1500 at n = 0.
    EXPECT_NEAR(w.m_Fmed, 7.8125, 1e-9);
    EXPECT_NEAR(w.m_LowerFrequency, 7.8125, 1e-9);
    EXPECT_NEAR(w.m_UpperFrequency, 7.8125, 1e-9);
    EXPECT_EQ(r.m_Max, 1500.0);
    EXPECT_EQ(r.m_TimeOfMax, 0.0);
    // The smallest, -1500, first at n = 16 (40 x 16 / 256 = 2.5 periods): 0.32 s.
    EXPECT_EQ(r.m_Min, -1500.0);
    EXPECT_DOUBLE_EQ(r.m_TimeOfMin, 0.32);
    EXPECT_GT(w.m_MaxFourier, 0.0);

    // Stage 3.
    // Vs0 = (180 x 62.5 + 100 x 37.5) / (62.5 + 37.5) = 150 (the upper layer
    //   counts with its area although its outline runs counter-clockwise; the
    //   foundation is no embankment soil).
    EXPECT_DOUBLE_EQ(r.m_Vs0, 150.0);
    // P = 1500 / 100 = 15; d = Vs0 x f x 1.25636 = 150 x 7.8125 x 1.25636 = 1472.296875
    // 100 P / d = 1500 / 1472.296875 = 1.0188163; its power 1.47865 = 1.0279476
    // e = exp(1.0279476) x 0.15903 - 0.28 = 2.7953227 x 0.15903 - 0.28 = 0.1645402,
    //   inside 0.05 .. 2.5, so γmax = 0.1645402.
    EXPECT_NEAR(r.m_GammaMax, 0.16454016687263773, 1e-9);
    // L = Vs0 / 4 / H x (1 / (e / 0.02 + 1))^0.5 = 150 / 4 / 5 x (1 / 9.2270083)^0.5
    //   = 7.5 x 0.3292074 = 2.4690552, to 0.001: 2.469; f0 = 1.55 L = 3.82695 -> 3.827.
    EXPECT_DOUBLE_EQ(r.m_F0, 3.827);
    // r = L / f = 2.469 / 7.8125 = 0.316032, between 0.1 and 0.52:
    // base = 0.57473 r + 0.61761 = 0.7992431 -> 0.80 (to 0.01);
    // crest = 2.58098 r + 0.60163 = 1.4173023.
    EXPECT_DOUBLE_EQ(r.m_BaseRatio, 0.8);
    EXPECT_NEAR(r.m_CrestRatio, 1.41730227136, 1e-9);

    // Stage 4, model 2: crest row, the third point 0.8 + (1.4173023 - 0.8) / 3
    // = 1.0057674 -> 1.006 at y = 5/3, base row.
    ASSERT_EQ(w.GetRatioCount(), 3);
    EXPECT_NEAR(w.m_Ratios[0].m_Ratio, 1.41730227136, 1e-9);
    EXPECT_EQ(w.m_Ratios[0].m_Elevation, 5.0);
    EXPECT_DOUBLE_EQ(w.m_Ratios[1].m_Ratio, 1.006);
    EXPECT_DOUBLE_EQ(w.m_Ratios[1].m_Ratio2, 1.006);
    EXPECT_DOUBLE_EQ(w.m_Ratios[1].m_Elevation, 5.0 / 3);
    EXPECT_DOUBLE_EQ(w.m_Ratios[2].m_Ratio, 0.8);
    EXPECT_EQ(w.m_Ratios[2].m_Elevation, 0.0);
}

TEST_F(RecalculationTest, RatioBranchesAtTheEnds)
{
    double base = 0, crest = 0;
    // f = 1: d = 188.454, 1500 / d = 7.9595, e far above 2.5 -> 2.5;
    // L = 7.5 x (1 / 126)^0.5 = 0.668, r = 0.668 > 0.52: base 0.9, crest 1.82.
    r.m_ResWave.m_Fmed = 1.0;
    ASSERT_TRUE(r.CalcSimpleResponseRatios(base, crest));
    EXPECT_EQ(r.m_GammaMax, 2.5);
    EXPECT_DOUBLE_EQ(r.m_F0, 1.035);
    EXPECT_DOUBLE_EQ(base, 0.9);
    EXPECT_DOUBLE_EQ(crest, 1.82);
    // f = 100: 1500 / 18845.4 = 0.0796, e = -0.117 -> 0.05; L = 7.5 x (1 / 3.5)^0.5
    // = 4.009, r = 0.04009 < 0.1: base 0.62, crest 0.77.
    r.m_ResWave.m_Fmed = 100.0;
    ASSERT_TRUE(r.CalcSimpleResponseRatios(base, crest));
    EXPECT_EQ(r.m_GammaMax, 0.05);
    EXPECT_DOUBLE_EQ(base, 0.62);
    EXPECT_DOUBLE_EQ(crest, 0.77);
}

TEST_F(RecalculationTest, NothingToComputeGivesMinusOne)
{
    double base = 0, crest = 0;
    // A body without height: no division by zero, no ratios.
    r.m_ResWave.m_Fmed = 7.8125;
    r.m_ResWave.m_CrestY = 0;
    EXPECT_FALSE(r.CalcSimpleResponseRatios(base, crest));
    EXPECT_EQ(base, -1.0);
    EXPECT_EQ(crest, -1.0);
    EXPECT_TRUE(std::isfinite(r.m_GammaMax));
    EXPECT_EQ(r.m_F0, NO_VALUE);
    r.m_ResWave.m_CrestY = 5;

    // No fmed.
    r.m_ResWave.m_Fmed = 0;
    EXPECT_FALSE(r.CalcSimpleResponseRatios(base, crest));
    EXPECT_EQ(r.m_Vs0, -1.0);

    // No embankment soils: stage 4 sets only the elevations and the third point.
    r.m_Soils.GetAt(0).m_Embankment = false;
    r.m_Soils.GetAt(1).m_Embankment = false;
    r.Recalculate(0);
    EXPECT_EQ(r.m_BaseRatio, -1.0);
    EXPECT_EQ(r.m_CrestRatio, -1.0);
    EXPECT_EQ(r.m_Vs0, -1.0);
    ASSERT_EQ(r.m_ResWave.GetRatioCount(), 3);
    EXPECT_EQ(r.m_ResWave.m_Ratios[0].m_Ratio, 1.5);
    // The third point of the crest row 1.5 and the base row 1.0: 1.0 + 0.5 / 3 -> 1.167.
    EXPECT_DOUBLE_EQ(r.m_ResWave.m_Ratios[1].m_Ratio, 1.167);
    EXPECT_EQ(r.m_ResWave.m_Ratios[2].m_Ratio, 1.0);
}

TEST_F(RecalculationTest, ShortWavesAndZeroTimeStep)
{
    r.m_ResWave.m_Wave = {3.0};
    r.Recalculate(1);
    EXPECT_EQ(r.m_Max, 0.0);
    EXPECT_EQ(r.m_TimeOfMax, 0.0);
    EXPECT_EQ(r.m_ResWave.m_Fmed, 0.0);
    EXPECT_EQ(r.m_BaseRatio, -1.0);  // stage 3 computes nothing
    // Stage 1 leaves the one row (1.0, base, 1.0); stage 4 of model 2 then
    // sets only the rows there are.
    ASSERT_EQ(r.m_ResWave.GetRatioCount(), 1);
    EXPECT_EQ(r.m_ResWave.m_Ratios[0].m_Ratio, 1.0);

    clsKoResData z = r;
    z.m_ResWave.m_Wave = {1.0, -2.0, 3.0};
    z.m_ResWave.m_TimeStep = 0;
    z.Recalculate(0);
    EXPECT_EQ(z.m_Max, 3.0);
    EXPECT_EQ(z.m_TimeOfMax, 0.0);
    EXPECT_EQ(z.m_ResWave.m_Fmed, 0.0);
    EXPECT_EQ(z.m_BaseRatio, -1.0);
}

TEST_F(RecalculationTest, StageFourAloneKeepsTheDerivedValues)
{
    r.Recalculate(1);
    const double crest = r.m_CrestRatio;
    r.m_BaseRatio = 0.5;
    r.Recalculate(4);
    EXPECT_EQ(r.m_CrestRatio, crest);
    EXPECT_EQ(r.m_ResWave.m_Ratios[2].m_Ratio, 0.5);
    r.Recalculate(5);  // not a stage: nothing happens
    EXPECT_EQ(r.m_BaseRatio, 0.5);
}

TEST_F(RecalculationTest, RatioRowsOfTheOtherDistributionModels)
{
    // Stage 4 alone with base 0.6 and crest 1.5 on the fixture's crest 5 and base 0.
    r.m_BaseRatio = 0.6;
    r.m_CrestRatio = 1.5;
    struct Row {
        double ratio, elevation;
    };
    const struct {
        int model;
        std::vector<Row> before, after;
    } cases[] = {
        // The average of crest and base, at the base.
        {0, {{9, 9}}, {{1.05, 0}}},
        {1, {{9, 9}, {9, 9}}, {{1.5, 5}, {0.6, 0}}},
        // Free rows: the first and the last are set, the rows between keep theirs.
        {3, {{9, 9}, {2, 3}, {3, 1}, {9, 9}}, {{1.5, 5}, {2, 3}, {3, 1}, {0.6, 0}}},
    };
    for (const auto& c : cases) {
        clsKoResWave& w = r.m_ResWave;
        w.m_Model = c.model;
        w.m_Ratios.clear();
        for (const Row& row : c.before)
            w.m_Ratios.emplace_back(row.ratio, row.elevation, row.ratio);
        r.Recalculate(4);
        ASSERT_EQ(w.GetRatioCount(), static_cast<int>(c.after.size())) << c.model;
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_DOUBLE_EQ(w.m_Ratios[i].m_Ratio, c.after[i].ratio) << c.model << " row " << i;
            EXPECT_DOUBLE_EQ(w.m_Ratios[i].m_Ratio2, c.after[i].ratio) << c.model << " row " << i;
            EXPECT_DOUBLE_EQ(w.m_Ratios[i].m_Elevation, c.after[i].elevation) << c.model << " row " << i;
        }
    }
}

TEST_F(RecalculationTest, PositionDefaultsFromTheCrossSection)
{
    clsKoResWave& w = r.m_ResWave;
    w.m_BaseY = w.m_CrestY = w.m_Position = 0;
    w.m_CrestLeft = w.m_CrestRight = w.m_ToeLeft = w.m_ToeRight = 0;
    w.m_WaterLevel = 99;
    r.UpdatePositionDefaults();
    // The surface nodes span x -10 .. 40 (mid 15), the top is 5, the outer
    // surface nodes lie at y 0.
    EXPECT_EQ(w.m_Position, 15.0);
    EXPECT_EQ(w.m_CrestY, 5.0);
    EXPECT_EQ(w.m_BaseY, 0.0);
    // The section at 4.995 runs from 9.99 to 20.01, at 0.005 from 0.01 to 29.99.
    EXPECT_DOUBLE_EQ(w.m_CrestLeft, 9.99);
    EXPECT_DOUBLE_EQ(w.m_CrestRight, 20.01);
    EXPECT_DOUBLE_EQ(w.m_ToeLeft, 0.01);
    EXPECT_DOUBLE_EQ(w.m_ToeRight, 29.99);
    EXPECT_EQ(w.m_WaterLevel, 1.0);  // always replaced

    w.m_CrestLeft = w.m_CrestRight = 12;
    w.m_ToeLeft = w.m_ToeRight = 3;
    w.m_Position = 40;
    r.UpdatePositionDefaults();
    EXPECT_DOUBLE_EQ(w.m_CrestRight, 12.001);
    EXPECT_DOUBLE_EQ(w.m_Position, 12.001);  // pulled onto the crest
    EXPECT_DOUBLE_EQ(w.m_ToeLeft, 3.0);
    EXPECT_DOUBLE_EQ(w.m_ToeRight, 12.001);  // 3.01, then out to the crest corner

    // Crest corners on the toes: the toe gets its own 0.01, which the crest
    // corner 3.001 does not reach.
    w.m_CrestLeft = w.m_CrestRight = 3;
    w.m_ToeLeft = w.m_ToeRight = 3;
    r.UpdatePositionDefaults();
    EXPECT_DOUBLE_EQ(w.m_CrestRight, 3.001);
    EXPECT_DOUBLE_EQ(w.m_Position, 3.001);
    EXPECT_DOUBLE_EQ(w.m_ToeLeft, 3.0);
    EXPECT_DOUBLE_EQ(w.m_ToeRight, 3.01);
}

TEST_F(RecalculationTest, SurfaceTopToesAndCrestMiddle)
{
    // Surface nodes (-10,0) (0,0) (5,2.5) (10,5) (20,5) (25,2.5) (30,0) (40,0).
    EXPECT_EQ(r.GetSurfaceTopY(), 5.0);
    EXPECT_EQ(r.GetSurfaceToeY(), 0.0);
    // The nodes at or above the crest: at 5 the two crest corners count.
    r.m_ResWave.m_CrestY = 5;
    EXPECT_EQ(r.GetCrestMidX(), 15.0);
    r.m_ResWave.m_CrestY = 5.5;
    EXPECT_EQ(r.GetCrestMidX(), 0.0);
    // Moved 20 m down and 100 m right, the asymmetric crest (110,-15) (120,-14):
    // the top never goes below 0, the toes follow the outer nodes.
    clsKoNodeCol moved;
    for (int i = 0; i < r.m_Nodes.GetCount(); ++i) {
        const NodePoint& p = r.m_Nodes.GetAt(i);
        moved.Add({p.x + 100, p.y - 20 + (p.x == 20 && p.y == 5 ? 1 : 0)});
    }
    r.m_Nodes = moved;
    EXPECT_EQ(r.GetSurfaceTopY(), 0.0);
    EXPECT_EQ(r.GetSurfaceToeY(), -20.0);
    r.m_ResWave.m_CrestY = -15;
    EXPECT_EQ(r.GetCrestMidX(), 115.0);
    r.m_ResWave.m_CrestY = -14;
    EXPECT_EQ(r.GetCrestMidX(), 120.0);
}

TEST_F(RecalculationTest, LayerAreasWaterLevelAndSoilColumn)
{
    EXPECT_DOUBLE_EQ(r.GetLayerAreaInBody(0), 62.5);
    EXPECT_DOUBLE_EQ(r.GetLayerAreaInBody(1), 37.5);  // counter-clockwise outline, same area
    EXPECT_EQ(r.GetLayerAreaInBody(2), 0.0);          // below the base
    EXPECT_EQ(r.GetLayerAreaInBody(3), 0.0);
    EXPECT_EQ(r.GetLayerAreaInBody(-1), 0.0);
    r.m_ResWave.m_ToeLeft = 31;
    r.m_ResWave.m_ToeRight = 39;
    EXPECT_EQ(r.GetLayerAreaInBody(0), 0.0);  // wholly outside the toe verticals
    r.m_ResWave.m_ToeLeft = 0;
    r.m_ResWave.m_ToeRight = 30;

    std::vector<SoilColumnSegment> column;
    r.BuildSoilColumn(column);
    // The vertical at 15 crosses y 5, 2.5, 0 and -10; water stands at 1.
    ASSERT_EQ(column.size(), 3u);
    EXPECT_EQ(column[0].m_Layer, 2);
    EXPECT_EQ(column[0].m_Top, 5.0);
    EXPECT_EQ(column[0].m_Bottom, 2.5);
    EXPECT_TRUE(column[0].m_InBody);
    EXPECT_FALSE(column[0].m_UnderWater);
    EXPECT_DOUBLE_EQ(column[0].m_AreaShare, 37.5);  // the layer's whole area on its one segment
    EXPECT_EQ(column[1].m_Layer, 1);
    EXPECT_FALSE(column[1].m_UnderWater);
    EXPECT_DOUBLE_EQ(column[1].m_AreaShare, 62.5);
    EXPECT_EQ(column[2].m_Layer, 3);
    EXPECT_EQ(column[2].m_Bottom, -10.0);
    EXPECT_FALSE(column[2].m_InBody);
    EXPECT_TRUE(column[2].m_UnderWater);
    EXPECT_EQ(column[2].m_AreaShare, 0.0);
    EXPECT_DOUBLE_EQ(column[2].GetThickness(), 10.0);

    EXPECT_DOUBLE_EQ(r.GetWaterLevelAtPosition(), 1.0);
    r.m_ResWave.m_Position = 27.5;
    EXPECT_DOUBLE_EQ(r.GetWaterLevelAtPosition(), -0.5);
    r.m_Water.Reset();
    EXPECT_EQ(r.GetWaterLevelAtPosition(), -10.0);  // the lowest y of the layers

    r.m_ResWave.m_Position = 35;  // outside the toe range
    r.BuildSoilColumn(column);
    EXPECT_TRUE(column.empty());
}

TEST_F(RecalculationTest, ListHelpers)
{
    int iMin = 0, iMax = 0;
    double lo = 0, hi = 0;
    FindMinMax({2, -1, 5, -1, 5}, iMin, lo, iMax, hi);
    EXPECT_EQ(iMin, 1);
    EXPECT_EQ(lo, -1.0);
    EXPECT_EQ(iMax, 2);
    EXPECT_EQ(hi, 5.0);
    FindMinMax({}, iMin, lo, iMax, hi);
    EXPECT_EQ(iMin, -1);
    EXPECT_EQ(lo, 1.7976931348623157e308);
    EXPECT_EQ(hi, -1.7976931348623157e308);
    EXPECT_EQ(MaxAbs({1, -4, 3}), 4.0);
    EXPECT_EQ(MaxAbs({}), 0.0);
    std::vector<double> out{9, 9, 9, 9};
    ScaleValues({1, -2}, out, 1.5);
    EXPECT_EQ(out, (std::vector<double>{1.5, -3.0}));
}

} // namespace
