// The one-dimensional response-ratio details as values.
#include "OneDimChapter.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ReportValues.h"

#include <algorithm>
#include <climits>

namespace {

// Turns response data and analysis settings into display texts for one chapter. The functions can
// be called independently, and all but one only read their inputs. RefreshOneDimRatioHead takes
// the data by non-const reference because it recalculates stored values before formatting them.
// Scaled-wave places go from a ratio-row search through Place, except the analysis base, which is
// assembled directly.
QString Fx(double x, int n) { return FormatFixed(x, n); }
QString Ix(int k) { return FormatInt(k, INT_MIN); }

// A failed search arrives as a default row whose numbers are the no-value marker, so height and
// ratio come out empty while the nominal height is still filled in.
ScaledWavePlace Place(const RatioRowAt& row, double nominal)
{
    return {row.found, Fx(row.elevation, 3), Fx(RoundToStep(nominal, 0.001), 3), row.ratio, Fx(row.ratio, 3)};
}

} // namespace

OneDimConditionTexts MakeOneDimConditions(const clsKoResData& data, const ResponseAnalysisSetting& s)
{
    OneDimConditionTexts c;
    c.maxFrequency = Fx(s.m_maxFrequency, 1);
    c.timeStep = Fx(data.m_ResWave.m_TimeStep, 5);
    c.meshWidth = Fx(s.m_meshWidth, 3);
    c.nodeCount = Ix(s.GetNodeCount());
    c.equivalentLinear = s.m_equivalentLinear;
    c.method = s.m_equivalentLinear ? QStringLiteral(u"等価線形化解析") : QStringLiteral(u"複素応答解析");
    c.maxIterations = Ix(int(s.m_maxIterations));
    c.strainRatio = Fx(s.m_strainRatio, 1);
    c.tolerance = Fx(s.m_tolerance, 1);
    return c;
}

AnalysisWaveTexts MakeAnalysisWave(const ResponseAnalysisSetting& s)
{
    return {Fx(s.m_observationY, 3), s.m_outcrop ? QStringLiteral(u"露頭基盤とする") : QStringLiteral(u"露頭基盤としない")};
}

OneDimRatioHeadTexts RefreshOneDimRatioHead(clsKoResData& data, const ResponseAnalysisSetting& settings)
{
    OneDimRatioHeadTexts h;
    const bool corrected = settings.m_heightCorrection;
    h.height = Fx(data.m_ResWave.m_CrestY - data.m_ResWave.m_BaseY, 3);
    h.widthFactor = Fx(settings.m_widthFactor, 1);
    double baseRatio = 0, crestRatio = 0;
    // Must run before γmax and Vs0 are formatted below, or the head would show their previous
    // values.
    data.CalcSimpleResponseRatios(baseRatio, crestRatio);
    h.gammaMax = Fx(data.m_GammaMax, 3);
    h.fmed = Fx(data.m_ResWave.m_Fmed, 3);
    // A wave with extremes 640 and -812 gives 812 / 100 = 8.12, shown as "8".
    h.alphaIni = Fx(MaxAbs(data.m_ResWave.m_Wave) / 100, 0);
    h.vs0 = Fx(data.m_Vs0, 1);
    // Starting from the no-value marker lets the first ratio replace it. Without rows it survives
    // and formats as empty.
    double largest = NO_VALUE;
    for (const clsKoRatio& r : data.m_ResWave.m_Ratios)
        largest = std::max(largest, corrected ? r.m_Ratio2 : r.m_Ratio);
    h.largestRatio = Fx(largest, 3);
    h.correction = corrected ? QStringLiteral(u"行う") : QStringLiteral(u"行わない");
    return h;
}

ScaledWaveTexts MakeScaledWaves(const clsKoResData& data, const ResponseAnalysisSetting& settings)
{
    const clsKoResWave& wave = data.m_ResWave;
    ScaledWaveTexts t;
    t.startTime = Fx(settings.m_useStartTime, 3);
    t.endTime = Fx(settings.m_useEndTime, 3);
    // Rounding makes near heights match: a crest of 12.3004 and a row at 12.2998 both become
    // 12.300.
    t.crest = Place(CrestRatioRow(wave), wave.m_CrestY);
    t.base = Place(BaseRatioRow(wave), wave.m_BaseY);
    // Both lists are checked because back() on an empty vector is undefined.
    t.hasAnalysisBase = !settings.m_segments.empty() && !wave.m_Ratios.empty();
    if (t.hasAnalysisBase) {
        // The last row is taken by position, without comparing heights, and its corrected ratio is
        // used whatever the height-correction setting says.
        const double ratio = wave.m_Ratios.back().m_Ratio2;
        const QString bottom = Fx(settings.m_segments.back().m_Bottom, 3);
        t.analysisBase = {true, bottom, QString(), ratio, Fx(ratio, 3)};
    }
    return t;
}
