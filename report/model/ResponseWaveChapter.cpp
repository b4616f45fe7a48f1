// The response-waveform values.
#include "ResponseWaveChapter.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ReportTexts.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Formats stored response data as texts for the wave summary, ratio tables, calculation position
// and soil table. Every function takes its inputs as const and returns new values, so results such
// as f0, Vs0 and the crest and base ratios must already be computed in the data. The two ratio
// tables print the same columns from the same list and differ in how they label rows.
QString Fx(double x, int n) { return FormatFixed(x, n); }
QString Ix(int k) { return FormatInt(k, INT_MIN); }

} // namespace

WaveSummaryTexts MakeWaveSummary(const clsKoResData& data)
{
    const clsKoResWave& w = data.m_ResWave;
    // The values are matched to the struct's fields by position, so both must keep the same order.
    // The absolute difference makes the band independent of which frequency is larger.
    return {Ix(int(w.m_Wave.size())),
            Fx(w.m_TimeStep, 5),
            Fx(data.m_Max, 3),
            Fx(data.m_TimeOfMax, 3),
            Fx(data.m_Min, 3),
            Fx(data.m_TimeOfMin, 3),
            Fx(w.m_MaxFourier, 3),
            Fx(std::fabs(w.m_UpperFrequency - w.m_LowerFrequency), 3),
            Fx(w.m_Fmed, 3)};
}

std::vector<RatioRowTexts> SimpleRatioRows(const clsKoResWave& wave)
{
    const QString first = FirstRatioRowLabel(wave.m_Model);
    const int n = wave.GetRatioCount();
    std::vector<RatioRowTexts> rows;
    for (int i = 0; i < n; ++i) {
        const clsKoRatio& r = wave.m_Ratios[size_t(i)];
        // The first-row test comes before the last-row test, which decides the label when one row
        // is both. Three rows get the first label, an empty one and "底面".
        rows.push_back({i == 0 ? first : i == n - 1 ? QStringLiteral(u"底面") : QString(), Fx(r.m_Elevation, 3),
                        Fx(r.m_Ratio, 3), Fx(r.m_Ratio2, 3)});
    }
    return rows;
}

std::vector<RatioRowTexts> OneDimRatioRows(const clsKoResWave& wave, const ResponseAnalysisSetting& settings)
{
    const double base = RoundToStep(wave.m_BaseY, 0.001);
    const double crest = RoundToStep(wave.m_CrestY, 0.001);
    // Without segments the top counts as infinitely high, so the column is not taken to end below
    // the crest and only an equal height earns the crest label.
    const double top = settings.m_segments.empty() ? DBL_MAX : settings.m_segments.front().m_Top;
    const bool topBelowCrest = RoundToStep(top, 0.001) < crest;
    // Each flag limits its label to one row, even when several rows share a height.
    bool baseGiven = false;
    bool crestGiven = false;
    std::vector<RatioRowTexts> rows;
    for (const clsKoRatio& r : wave.m_Ratios) {
        const double h = RoundToStep(r.m_Elevation, 0.001);
        QString label;
        // The base test goes first, so a row that meets both conditions becomes the base. With
        // base 0, crest 10 and a column top of 8, rows 8, 4, 0 get "天端", empty, "底面". This relies
        // on rows running from top to bottom: in the order 0, 4, 8 the crest label would land on
        // 4.
        if (h <= base && !baseGiven) {
            label = QStringLiteral(u"底面");
            baseGiven = true;
        } else if ((h == crest || topBelowCrest) && !crestGiven) {
            label = QStringLiteral(u"天端");
            crestGiven = true;
        }
        rows.push_back({label, Fx(r.m_Elevation, 3), Fx(r.m_Ratio, 3), Fx(r.m_Ratio2, 3)});
    }
    return rows;
}

CalcPositionTexts MakeCalcPosition(const clsKoResWave& w)
{
    CalcPositionTexts p;
    p.position = Fx(w.m_Position, 3);
    p.crestY = Fx(w.m_CrestY, 3);
    p.crestLeft = Fx(w.m_CrestLeft, 3);
    p.crestRight = Fx(w.m_CrestRight, 3);
    p.baseY = Fx(w.m_BaseY, 3);
    p.toeLeft = Fx(w.m_ToeLeft, 3);
    p.toeRight = Fx(w.m_ToeRight, 3);
    p.height = Fx(w.m_CrestY - w.m_BaseY, 3);
    // The widths are subtracted only when both corners are set, since the no-value marker would
    // otherwise enter the arithmetic. Corners -3 and 3 give "6.000"; an unset corner leaves the
    // text empty.
    p.hasCrestWidth = HasValue(w.m_CrestLeft) && HasValue(w.m_CrestRight);
    if (p.hasCrestWidth)
        p.crestWidth = Fx(w.m_CrestRight - w.m_CrestLeft, 3);
    p.hasBaseWidth = HasValue(w.m_ToeLeft) && HasValue(w.m_ToeRight);
    if (p.hasBaseWidth)
        p.baseWidth = Fx(w.m_ToeRight - w.m_ToeLeft, 3);
    p.waterLevel = Fx(w.m_WaterLevel, 3);
    return p;
}

CrestBaseTexts MakeCrestBaseRatio(const clsKoResData& data)
{
    // Every input code other than 0 is shown as Vs input.
    return {data.m_ResWave.m_ShearInput == 0 ? QStringLiteral(u"平均N値入力") : QStringLiteral(u"せん断波速度Vs入力"),
            Fx(data.m_F0, 3),
            Fx(data.m_GammaMax, 3),
            Fx(data.m_Vs0, 1),
            Fx(data.m_CrestRatio, 3),
            Fx(data.m_BaseRatio, 3)};
}

std::vector<ResponseSoilRow> ResponseSoilRows(const clsKoResData& data)
{
    const clsKoSoilCol& soils = data.m_Soils;
    std::vector<ResponseSoilRow> rows;
    for (int i = 0; i < soils.GetCount(); ++i) {
        const clsKoSoil& soil = soils.GetAt(i);
        // The soil's index also serves as its layer index in the area query, so both must follow
        // the same order.
        double area = data.GetLayerAreaInBody(i);
        // Clears tiny remainders such as -1e-7, which could otherwise print as a zero with a minus
        // sign.
        if (std::fabs(area) < 1e-6)
            area = 0;
        // An area of -12.5 is stored as "-12.500" and as the magnitude "12.500", so a writer can
        // choose either.
        rows.push_back({Ix(i + 1), soil.m_Name, soil.m_Embankment ? QStringLiteral(u"○") : QString(),
                        Fx(soil.m_AverageN, 1), SoilKindName(soil.m_SoilType), Fx(soil.m_Vs, 3), Fx(area, 3),
                        Fx(std::fabs(area), 3)});
    }
    return rows;
}
