// The response-waveform values: the wave summary, the labels of the two ratio
// tables (the simple method's first and last rows; the one-dimensional
// method's base and crest rows at their 0.001 m boundaries and with the
// column's top below the crest), the calculation position with an unset
// corner, the crest and base ratios and the soil table.
#include "ResponseWaveChapter.h"

#include "NoValue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

clsKoResWave Ratios(std::initializer_list<double> elevations, int model = 1)
{
    clsKoResWave w;
    w.m_Model = model;
    w.m_CrestY = 10;
    w.m_BaseY = 0;
    double ratio = 1.5;
    for (double y : elevations) {
        w.m_Ratios.emplace_back(ratio, y, ratio * 2);
        ratio -= 0.25;
    }
    return w;
}

QStringList Labels(const std::vector<RatioRowTexts>& rows)
{
    QStringList labels;
    for (const RatioRowTexts& r : rows)
        labels << r.label;
    return labels;
}

ResponseAnalysisSetting ColumnTop(double top)
{
    ResponseAnalysisSetting s;
    SoilColumnSegment segment;
    segment.m_Top = top;
    segment.m_Bottom = 0;
    s.m_segments.push_back(segment);
    return s;
}

} // namespace

TEST(ResponseWaveChapter, WaveSummary)
{
    clsKoResData data;
    data.m_ResWave.m_Wave = {1, -2, 3};
    data.m_ResWave.m_TimeStep = 0.01;
    data.m_ResWave.m_MaxFourier = 12.3456;
    data.m_ResWave.m_LowerFrequency = 5;
    data.m_ResWave.m_UpperFrequency = 2.5;
    data.m_ResWave.m_Fmed = 3.1;
    data.m_Max = 300.0004;
    data.m_TimeOfMax = 1.25;
    data.m_Min = -200;
    data.m_TimeOfMin = 0.5;
    const WaveSummaryTexts w = MakeWaveSummary(data);
    const QStringList texts{w.count, w.timeStep, w.max, w.timeOfMax, w.min, w.timeOfMin, w.maxFourier, w.fourierBand, w.fmed};
    // The band is |upper - lower| however the two are ordered.
    EXPECT_EQ(texts, (QStringList{"3", "0.01000", "300.000", "1.250", "-200.000", "0.500", "12.346", "2.500", "3.100"}));
}

TEST(ResponseWaveChapter, SimpleRatioLabels)
{
    const struct {
        std::initializer_list<double> elevations;
        int model;
        QStringList labels;
    } cases[] = {
        {{10}, 0, {u"－"_s}},  // a constant model: one row, neither crest nor base
        {{10}, 1, {u"天端"_s}},  // a single row keeps the first label
        {{10, 0}, 1, {u"天端"_s, u"底面"_s}},
        {{10, 5, 2, 0}, 3, {u"天端"_s, "", "", u"底面"_s}},
        {{}, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Labels(SimpleRatioRows(Ratios(c.elevations, c.model))), c.labels) << c.elevations.size();
    const std::vector<RatioRowTexts> rows = SimpleRatioRows(Ratios({10.0004, 0}));
    EXPECT_EQ(rows[0].elevation, "10.000");
    EXPECT_EQ(rows[0].ratio, "1.500");
    EXPECT_EQ(rows[1].ratio, "1.250");
    EXPECT_EQ(rows[1].corrected, "2.500");
}

// Crest 10 m, base 0 m. "底面" goes to the first row at or below the base
// (0.0004 rounds to it, 0.0006 does not), "天端" to the first other row at
// the crest (9.9996 rounds to it), or to the first other row at all when the
// column's top is below the crest at 0.001 m (9.9994, not 9.9996).
TEST(ResponseWaveChapter, OneDimRatioLabels)
{
    const QString crest = u"天端"_s, base = u"底面"_s;
    const struct {
        std::initializer_list<double> elevations;
        double top;
        QStringList labels;
    } cases[] = {
        {{9.9996, 5, 0.0004, -1}, 10, {crest, "", base, ""}},
        {{10.0006, 5, 0.0006}, 10, {"", "", ""}},
        {{10, 10, 0, 0}, 10, {crest, "", base, ""}},
        {{0, 10}, 10, {base, crest}},
        {{8, 5, 0}, 9.9994, {crest, "", base}},
        {{8, 5, 0}, 9.9996, {"", "", base}},
        {{0, 8}, 9.9994, {base, crest}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Labels(OneDimRatioRows(Ratios(c.elevations), ColumnTop(c.top))), c.labels) << c.top;
    // A column without segments has no top below the crest.
    EXPECT_EQ(Labels(OneDimRatioRows(Ratios({8, 0}), ResponseAnalysisSetting{})), (QStringList{"", base}));
}

TEST(ResponseWaveChapter, CalcPositionWidthsNeedBothCorners)
{
    clsKoResWave w;
    w.m_Position = 1.5;
    w.m_CrestY = 20;
    w.m_BaseY = 2.5;
    w.m_CrestLeft = 2.25;
    w.m_CrestRight = 12.5;
    w.m_ToeLeft = NO_VALUE;
    w.m_ToeRight = 40;
    w.m_WaterLevel = 15.0004;
    CalcPositionTexts p = MakeCalcPosition(w);
    EXPECT_EQ(p.height, "17.500");
    EXPECT_TRUE(p.hasCrestWidth);
    EXPECT_EQ(p.crestWidth, "10.250");
    EXPECT_FALSE(p.hasBaseWidth);
    EXPECT_EQ(p.baseWidth, "");
    EXPECT_EQ(p.toeLeft, "");
    EXPECT_EQ(p.toeRight, "40.000");
    EXPECT_EQ(p.waterLevel, "15.000");
    w.m_ToeLeft = -4;
    w.m_CrestRight = NO_VALUE;
    p = MakeCalcPosition(w);
    EXPECT_FALSE(p.hasCrestWidth);
    EXPECT_TRUE(p.hasBaseWidth);
    EXPECT_EQ(p.baseWidth, "44.000");
}

TEST(ResponseWaveChapter, CrestBaseRatiosAndSoils)
{
    clsKoResData data;
    data.m_F0 = 2.0004;
    data.m_GammaMax = 0.25;
    data.m_Vs0 = 182.46;
    data.m_CrestRatio = 2.5;
    data.m_BaseRatio = 1;
    CrestBaseTexts r = MakeCrestBaseRatio(data);
    EXPECT_EQ(r.inputMethod, u"平均N値入力"_s);
    EXPECT_EQ(QStringList({r.f0, r.gammaMax, r.vs0, r.crestRatio, r.baseRatio}),
              (QStringList{"2.000", "0.250", "182.5", "2.500", "1.000"}));
    data.m_ResWave.m_ShearInput = 2;
    EXPECT_EQ(MakeCrestBaseRatio(data).inputMethod, u"せん断波速度Vs入力"_s);

    for (int kind : {1, 2, 3}) {
        clsKoSoil soil;
        soil.m_Name = QStringLiteral("soil %1").arg(kind);
        soil.m_Embankment = kind == 2;
        soil.m_AverageN = 7.25 * kind;
        soil.m_SoilType = kind;
        soil.m_Vs = 150.5 * kind;
        data.m_Soils.Add(soil);
    }
    const std::vector<ResponseSoilRow> rows = ResponseSoilRows(data);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(QStringList({rows[1].number, rows[1].name, rows[1].embankment, rows[1].averageN, rows[1].kind, rows[1].vs}),
              (QStringList{"2", "soil 2", u"○"_s, "14.5", u"粘性土"_s, "301.000"}));
    EXPECT_EQ(rows[0].kind, u"砂質土"_s);
    EXPECT_EQ(rows[0].embankment, "");
    EXPECT_EQ(rows[2].kind, "");
    // No layer outline: no area inside the embankment.
    EXPECT_EQ(rows[0].area, "0.000");
    EXPECT_EQ(rows[0].areaMagnitude, "0.000");
}
