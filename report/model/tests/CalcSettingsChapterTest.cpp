// The calculation settings' texts: the analysed time by the analysis method,
// the mode texts at their last named codes, and the zero-cross rows with
// their fit methods, bounds and filter frequency.
#include "CalcSettingsChapter.h"
#include "HostDataTestUtil.h"
#include "NoValue.h"

#include <climits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CalcSettingsChapter, FemDataAndTheAnalysedTimeByMethod)
{
    // method -> "時間": 2 the FEM steps times their step (2001 x 0.005 =
    // 10.005), 3 the response wave's values times its step (3 x 0.125 =
    // 0.375), any other none.
    const struct {
        int method;
        const char* duration;
    } cases[] = {{0, "---"}, {1, "---"}, {2, "10.005"}, {3, "0.375"}, {4, "---"}, {-1, "---"}};
    for (const auto& c : cases) {
        clsKoProject p;
        p.m_Setting.m_DisplacementMethod = c.method;
        p.m_Dynpath.m_TimeStep = 0.005;
        p.m_Dynpath.m_StepCount = 2001;
        p.m_ResData.m_ResWave.m_Wave = {0.1, 0.2, 0.3};
        p.m_ResData.m_ResWave.m_TimeStep = 0.125;
        EXPECT_EQ(MakeCalcSettingsChapter(p).duration, c.duration) << c.method;
    }

    clsKoProject p;
    p.m_Dynpath.m_TimeStep = 0.0125;
    p.m_Dynpath.m_StepCount = INT_MIN;  // unset: an empty text, never a number
    p.m_Dynpath.m_Settings = {120, 98, 3, 1, INT_MIN};
    p.m_ComputeValues = {0.5, NO_VALUE, 1.25, 30};
    p.m_Surface.m_LastValue = 0.1234567;
    const CalcSettingsChapter c = MakeCalcSettingsChapter(p);
    EXPECT_EQ(c.timeStep, "0.013");
    EXPECT_EQ(c.stepCount, "");
    EXPECT_EQ(c.femSettings, (std::array<QString, 5>{"120", "98", "3", "1", ""}));
    // 6 and 4 decimals with trailing zeros cut to one.
    EXPECT_EQ(c.areaRatio, "0.123457");
    EXPECT_EQ(c.maximum, "0.5");
    EXPECT_EQ(c.minimum, "");
    EXPECT_EQ(c.start, "1.25");
    EXPECT_EQ(c.end, "30.0");
}

TEST(CalcSettingsChapter, ModeTextsAtTheirLastCodes)
{
    const struct {
        int code;
        const char16_t *reversal, *acceleration;
    } cases[] = {
        {0, u"入力応答加速度を反転しない", u"土塊すべり内平均"},
        {1, u"入力応答加速度を反転する", u"すべり底面の平均応答加速度"},
        {2, u"入力応答加速度を反転する/しない両方を考慮", u"エラー"},
        {3, u"エラー", u"エラー"},
        {-1, u"エラー", u"エラー"},
    };
    for (const auto& c : cases) {
        clsKoProject p;
        p.m_ComputeInts = {c.code, c.code};
        const CalcSettingsChapter chapter = MakeCalcSettingsChapter(p);
        EXPECT_EQ(chapter.inputReversal, QString::fromUtf16(c.reversal)) << c.code;
        EXPECT_EQ(chapter.responseAcceleration, QString::fromUtf16(c.acceleration)) << c.code;
    }
}

namespace {

// A "[ZeroCross]" record of the host with the given last-entry index and
// entries (each "#\n#\n<rows>\n<row lines><name>\n").
clsKoZerocross ReadZeroCross(const QString& entries, int last)
{
    clsKoZerocross zero;
    EXPECT_TRUE(ReadFromText(zero, QStringLiteral("[ZeroCross]\n#\nTrue\n#\n100.0\n#\n0.00055\n#\n3\n#\n0.0001\n#\n120\n#\n0\n#\n1\n#\n%1\n%2")
                                       .arg(last)
                                       .arg(entries)));
    return zero;
}

} // namespace

TEST(CalcSettingsChapter, ZeroCrossRowsByFitMethod)
{
    // Methods 0 and 1 by name, 2 and any other the FFT filter with its value
    // and the frequency 1 / (points x time step): 1 / (512 x 0.01) = 0.1953.
    // An entry without a fit row shows its name only.
    const QString entries = QStringLiteral("#\n#\n1\n1 0 0.0 16\nE0\n#\n#\n1\n1 1 0.0 8\nE1\n#\n#\n1\n1 2 0.25 512\nE2\n"
                                           "#\n#\n1\n1 7 0.5 512\nE3\n#\n#\n0\nE4\n");
    clsKoProject p;
    p.m_Dynpath.m_TimeStep = 0.01;
    p.m_ZeroCross = ReadZeroCross(entries, 4);
    const CalcSettingsChapter c = MakeCalcSettingsChapter(p);
    const struct {
        const char* name;
        bool hasFit, fft;
        const char16_t* method;
        const char *value, *cutoff, *points;
    } expected[] = {
        {"E0", true, false, u"直線補間", "-", "-", "16"},
        {"E1", true, false, u"隣接平均法", "-", "-", "8"},
        {"E2", true, true, u"FFTフィルタ法", "0.25", "0.195", "512"},
        {"E3", true, true, u"FFTフィルタ法", "0.5", "0.195", "512"},
        {"E4", false, false, u"", "", "", ""},
    };
    ASSERT_EQ(c.zeroCrossRows.size(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k) {
        const ZeroCrossRowTexts& row = c.zeroCrossRows[k];
        const auto& e = expected[k];
        EXPECT_EQ(row.name, e.name);
        EXPECT_EQ(row.hasFit, e.hasFit) << e.name;
        EXPECT_EQ(row.fft, e.fft) << e.name;
        EXPECT_EQ(row.method, QString::fromUtf16(e.method)) << e.name;
        EXPECT_EQ(row.fftValue, e.value) << e.name;
        EXPECT_EQ(row.cutoff, e.cutoff) << e.name;
        EXPECT_EQ(row.points, e.points) << e.name;
    }
    EXPECT_TRUE(c.anyFft);
    // The closing values: 4 decimals trimmed, the iteration limit and interval.
    EXPECT_EQ(c.strainUpper, "100.0");
    EXPECT_EQ(c.strainLower, "0.0006");
    EXPECT_EQ(c.damageLower, "0.0001");
    EXPECT_EQ(c.iterationLimit, "120");
    EXPECT_EQ(c.calculationInterval, "3");

    // Only the first two entries: no FFT filter, the plain closing block.
    p.m_ZeroCross.m_LastGroup = 1;
    EXPECT_FALSE(MakeCalcSettingsChapter(p).anyFft);
}

TEST(CalcSettingsChapter, ZeroCrossRowsStayWithinTheRecordAndTheFrequencyNeedsAPositiveSpan)
{
    const QString entries = QStringLiteral("#\n#\n1\n1 2 0.25 0\nA\n#\n#\n1\n1 2 0.25 -4\nB\n#\n#\n1\n1 2 0.25 4\nC\n");
    clsKoProject p;
    p.m_Dynpath.m_TimeStep = 0.5;
    p.m_ZeroCross = ReadZeroCross(entries, 2);
    // Rows 0 to the last-entry index, never past the entries the record holds.
    for (const auto& [last, rows] : {std::pair{2, 3u}, {1, 2u}, {0, 1u}, {9, 3u}, {-1, 0u}}) {
        p.m_ZeroCross.m_LastGroup = last;
        EXPECT_EQ(MakeCalcSettingsChapter(p).zeroCrossRows.size(), rows) << last;
    }
    p.m_ZeroCross.m_LastGroup = 2;
    // No points, negative points: no frequency; 1 / (4 x 0.5) = 0.5.
    const auto cutoffs = [&] {
        QStringList texts;
        for (const ZeroCrossRowTexts& row : MakeCalcSettingsChapter(p).zeroCrossRows)
            texts << row.cutoff;
        return texts;
    };
    EXPECT_EQ(cutoffs(), (QStringList{"", "", "0.5"}));
    // An unset or negative time step gives no frequency either.
    for (double step : {NO_VALUE, -0.5, 0.0}) {
        p.m_Dynpath.m_TimeStep = step;
        EXPECT_EQ(cutoffs(), (QStringList{"", "", ""})) << step;
    }
}
