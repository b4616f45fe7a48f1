// The one-dimensional chapter's values: the analysis conditions, the pulled-
// back wave's settings, the head of the ratio table (the largest ratio by the
// correction flag, none without rows) and the places of the scaled waves (a
// place without its ratio row: no height, no ratio; the analysis base only
// with segments and ratio rows).
#include "OneDimChapter.h"

#include "NoValue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OneDimChapter, ConditionsAndAnalysisWave)
{
    clsKoResData data;
    data.m_ResWave.m_TimeStep = 0.005;
    ResponseAnalysisSetting s;
    s.m_maxFrequency = 15.04;
    s.m_meshWidth = 1.2346;
    s.m_nodeElevations = {10, 5, 0};
    s.m_equivalentLinear = true;
    s.m_maxIterations = 12;
    s.m_strainRatio = 65;
    s.m_tolerance = 0.96;
    OneDimConditionTexts c = MakeOneDimConditions(data, s);
    EXPECT_EQ(QStringList({c.maxFrequency, c.timeStep, c.meshWidth, c.nodeCount, c.method, c.maxIterations,
                           c.strainRatio, c.tolerance}),
              (QStringList{"15.0", "0.00500", "1.235", "3", u"等価線形化解析"_s, "12", "65.0", "1.0"}));
    EXPECT_TRUE(c.equivalentLinear);
    s.m_equivalentLinear = false;
    c = MakeOneDimConditions(data, s);
    EXPECT_EQ(c.method, u"複素応答解析"_s);
    EXPECT_FALSE(c.equivalentLinear);

    s.m_observationY = -2.5;
    s.m_outcrop = true;
    EXPECT_EQ(MakeAnalysisWave(s).observationY, "-2.500");
    EXPECT_EQ(MakeAnalysisWave(s).outcrop, u"露頭基盤とする"_s);
    s.m_outcrop = false;
    EXPECT_EQ(MakeAnalysisWave(s).outcrop, u"露頭基盤としない"_s);
    s.m_observationY = NO_VALUE;
    EXPECT_EQ(MakeAnalysisWave(s).observationY, "");
}

// The largest ratio is of the corrected ratios with the height correction,
// else of the ratios; the wave's largest magnitude over 100 (gal to m/s2).
TEST(OneDimChapter, RatioHeadByTheCorrection)
{
    clsKoResData data;
    clsKoResWave& w = data.m_ResWave;
    w.m_CrestY = 12.5;
    w.m_BaseY = 2.25;
    w.m_Wave = {120, -351, 200};
    w.m_Fmed = 2.5;
    w.m_Ratios = {clsKoRatio(1.8, 12.5, 1.2), clsKoRatio(1.2, 5, 2.4), clsKoRatio(1, 2.25, 1)};
    ResponseAnalysisSetting s;
    s.m_widthFactor = 2.5;
    s.m_heightCorrection = true;
    OneDimRatioHeadTexts h = RefreshOneDimRatioHead(data, s);
    EXPECT_EQ(h.height, "10.250");
    EXPECT_EQ(h.widthFactor, "2.5");
    EXPECT_EQ(h.fmed, "2.500");
    EXPECT_EQ(h.alphaIni, "4");  // 3.51 with no decimals
    EXPECT_EQ(h.largestRatio, "2.400");
    EXPECT_EQ(h.correction, u"行う"_s);
    s.m_heightCorrection = false;
    h = RefreshOneDimRatioHead(data, s);
    EXPECT_EQ(h.largestRatio, "1.800");
    EXPECT_EQ(h.correction, u"行わない"_s);
    w.m_Ratios.clear();
    EXPECT_EQ(RefreshOneDimRatioHead(data, s).largestRatio, "");
}

// Crest 10 m and base 0 m, both found to 0.001 m; the analysis base is the
// bottom of the last segment with the last row's corrected ratio.
TEST(OneDimChapter, ScaledWavePlaces)
{
    clsKoResData data;
    clsKoResWave& w = data.m_ResWave;
    w.m_CrestY = 10.0004;
    w.m_BaseY = 0;
    w.m_Ratios = {clsKoRatio(1.8, 9.9996, 1.75), clsKoRatio(1.2, 5, 1.1), clsKoRatio(1, -0.0004, 0.95),
                  clsKoRatio(1, -3, 0.5)};
    ResponseAnalysisSetting s;
    s.m_useStartTime = 1;
    s.m_useEndTime = 20.5;
    SoilColumnSegment segment;
    segment.m_Bottom = -12.25;
    s.m_segments = {segment};
    ScaledWaveTexts t = MakeScaledWaves(data, s);
    EXPECT_EQ(t.startTime, "1.000");
    EXPECT_EQ(t.endTime, "20.500");
    EXPECT_TRUE(t.crest.found);
    EXPECT_EQ(t.crest.height, "10.000");
    EXPECT_EQ(t.crest.ratio, 1.75);
    EXPECT_EQ(t.crest.ratioText, "1.750");
    EXPECT_TRUE(t.base.found);
    EXPECT_EQ(t.base.height, "-0.000");
    EXPECT_EQ(t.base.ratio, 0.95);
    EXPECT_TRUE(t.hasAnalysisBase);
    EXPECT_EQ(t.analysisBase.height, "-12.250");
    EXPECT_EQ(t.analysisBase.ratio, 0.5);

    // No row at the crest nor at or below the base: no height, no ratio; the
    // nominal heights are the crest and base to 0.001 m.
    w.m_CrestY = 10.0006;
    w.m_BaseY = -3.0006;
    t = MakeScaledWaves(data, s);
    EXPECT_FALSE(t.crest.found);
    EXPECT_EQ(t.crest.height, "");
    EXPECT_TRUE(IsNoValue(t.crest.ratio));
    EXPECT_EQ(t.crest.ratioText, "");
    EXPECT_EQ(t.crest.nominalHeight, "10.001");
    EXPECT_FALSE(t.base.found);
    EXPECT_EQ(t.base.nominalHeight, "-3.001");

    s.m_segments.clear();
    EXPECT_FALSE(MakeScaledWaves(data, s).hasAnalysisBase);
    s.m_segments = {segment};
    w.m_Ratios.clear();
    EXPECT_FALSE(MakeScaledWaves(data, s).hasAnalysisBase);
}
