/*
 * Surrounds an analysis run with its checks, the filling of its job and the storing of its result,
 * while the run itself is left to the caller. Control goes from a check to a prepare function,
 * then through the job to a store function. The settings carry state between the steps:
 * PrepareRatioRun leaves the input wave that StoreRatioRun divides by, and StorePullBackRun leaves
 * the wave that a later ratio run may take as input. Refusals travel as OneDimRunCheck values,
 * whose default state means passed. The rest prepares table texts and keeps the zoom of the
 * section figure.
 */
#include "OneDimRun.h"

#include "KoResData.h"
#include "MaterialList.h"
#include "NoValue.h"
#include "NumberText.h"
#include "OneDimRunIds.h"
#include "ResponseAnalysisSetting.h"
#include "TextFile.h"
#include "UiLocale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The id is resolved to text here, so the caller gets a finished message; fill keeps its default.
OneDimRunCheck Refuse(OneDimRunRefusal refusal, unsigned id)
{
    OneDimRunCheck c;
    c.refusal = refusal;
    c.message = LoadResString(id);
    return c;
}

// The checks both runs share, in their order.
OneDimRunCheck CheckCommon(const ResponseAnalysisSetting& s)
{
    if (s.m_materials.empty())
        return Refuse(OneDimRunRefusal::NoMaterials, IDS_ONEDIM_NO_MATERIALS);
    if (s.m_segments.empty())
        return Refuse(OneDimRunRefusal::NoSegments, IDS_ONEDIM_NO_SEGMENTS);
    // The null test comes first, so missing host data counts as no record. PreparePullBackRun
    // relies on this check when it reads the record.
    if (!s.m_hostData || s.m_hostData->m_ResWave.m_Wave.empty())
        return Refuse(OneDimRunRefusal::NoRecord, IDS_ONEDIM_NO_RECORD);
    if (!MaterialListIsComplete(s.m_materials))
        return Refuse(OneDimRunRefusal::MaterialValuesMissing, IDS_ONEDIM_MATERIAL_VALUES);
    if (s.GetNodeCount() == 0)
        return Refuse(OneDimRunRefusal::NoNodes, IDS_ONEDIM_NO_NODES);
    return {};
}

// A column mismatch shows up only while the job is filled, so Passed() must be tested again after
// preparation, even when the earlier check succeeded.
OneDimRunCheck Fill(const ResponseAnalysisSetting& s, EqFemJob& job)
{
    OneDimRunCheck c;
    c.fill = FillEqFemJob(s, job);
    if (!c.fill.Ok()) {
        c.refusal = OneDimRunRefusal::ColumnMismatch;
        c.message = EqFemJobCheckMessage(c.fill);
    }
    return c;
}

// Makes heights comparable with ==: 12.3004 and 12.2996 both become 12.3.
double Round3(double v) { return RoundToStep(v, 0.001); }

} // namespace

OneDimRunCheck CheckRatioRun(const ResponseAnalysisSetting& s)
{
    OneDimRunCheck c = CheckCommon(s);
    // The pull-back is looked at only after the common checks have passed, so an earlier refusal
    // is the one reported.
    if (c.Passed() && s.m_pullBack && s.m_pulledBackWave.empty())
        return Refuse(OneDimRunRefusal::PullBackNotDone, IDS_ONEDIM_PULLBACK_NOT_DONE);
    return c;
}

OneDimRunCheck CheckPullBackRun(const ResponseAnalysisSetting& s) { return CheckCommon(s); }

OneDimRunCheck PrepareRatioRun(ResponseAnalysisSetting& s, EqFemJob& job)
{
    // The chosen wave is stored before Fill builds the job from the settings, and it stays there
    // for StoreRatioRun.
    if (s.m_pullBack)
        s.m_analysisInputWave = s.m_pulledBackWave;
    else if (s.m_hostData)
        s.m_analysisInputWave = s.m_hostData->m_ResWave.m_Wave;
    return Fill(s, job);
}

OneDimRunCheck PreparePullBackRun(ResponseAnalysisSetting& s, double observationY, EqFemJob& job)
{
    // The work goes into a local job, so a refusal leaves both the caller's job and the stored
    // input node as they were.
    EqFemJob filled;
    OneDimRunCheck c = Fill(s, filled);
    if (!c.Passed())
        return c;
    filled.m_record = s.m_hostData->m_ResWave.m_Wave;
    filled.m_pullBackAnalysis = s.m_pullBack;
    filled.m_outcrop = s.m_outcrop;
    const double y = IsNoValue(observationY) ? s.m_observationY : observationY;
    // The index refers to m_nodeElevations, and it is -1 when there are no elevations or neither
    // height is set.
    filled.m_inputNode = NearestNodeIndex(s.m_nodeElevations, y);
    s.m_inputNode = filled.m_inputNode;
    job = std::move(filled);
    return c;
}

int NearestNodeIndex(const std::vector<double>& elevations, double y)
{
    // NaN needs its own test: node 0 would be taken first, and no later distance would compare as
    // smaller.
    if (IsNoValue(y) || std::isnan(y))
        return -1;
    int best = -1;
    double bestDistance = 0;
    for (size_t i = 0; i < elevations.size(); ++i) {
        const double d = std::fabs(elevations[i] - y);
        // The strict comparison keeps the earlier node on a tie: elevations 10 and 8 with y 9 give
        // index 0.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

std::vector<clsKoRatio> RatioRowsFromPeaks(const std::vector<double>& inputWave, const std::vector<double>& peaks,
                                           const std::vector<double>& elevations)
{
    double peak = DBL_MIN;  // never 0, so a zero wave gives ratios of 0
    for (double a : inputWave)
        peak = std::max(peak, std::fabs(a));
    // A largest input of 200 gal becomes 2 m/s2, so a response peak of 3 m/s2 gives a ratio of
    // 1.5.
    peak /= 100;  // gal to m/s2
    std::vector<clsKoRatio> rows;
    const size_t n = std::min(peaks.size(), elevations.size());
    rows.reserve(n);
    for (size_t k = 0; k < n; ++k)
        rows.emplace_back(peaks[k] / peak, elevations[k], 0.0);
    return rows;
}

void StoreRatioRun(ResponseAnalysisSetting& s, const EqFemJob& job)
{
    if (!s.m_hostData)
        return;
    // The divisor comes from the wave kept by PrepareRatioRun, so that wave must not be replaced
    // between preparation and this call.
    s.m_hostData->m_ResWave.m_Ratios =
        RatioRowsFromPeaks(s.m_analysisInputWave, job.GetResponsePeaks(), s.m_nodeElevations);
    s.Recompute(RecomputeKind::Ratios);
}

int FirstAbnormalValue(const std::vector<double>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (!IsNormalValue(values[i]))
            return static_cast<int>(i);
    }
    return -1;
}

bool StorePullBackRun(ResponseAnalysisSetting& s, const EqFemJob& job)
{
    const std::vector<double>& result = job.GetPulledBackWave();
    // Index 0 is a hit too, hence >= 0. The whole result is scanned, including the tail dropped
    // below, before the settings are touched.
    if (FirstAbnormalValue(result) >= 0)
        return false;
    // The run hands back the whole zero-extended length; past the record's own
    // samples it holds only the transform's wrap-around, which is no part of
    // any record. The wave kept (shown, saved and handed to the host) has the
    // record's sample count and so its time span.
    const size_t samples = std::min(result.size(), job.m_record.size());
    // For a record of 1500 samples and a result of 2048, the first 1500 are kept.
    s.m_pulledBackWave.assign(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(samples));
    // Follows the assignment because the spectrum has to describe the shortened wave.
    s.UpdatePulledBackSpectrum();
    // Both times are unset before clamping so that limits chosen for an earlier wave do not
    // survive.
    s.m_useStartTime = NO_VALUE;
    s.m_useEndTime = NO_VALUE;
    s.ClampUseTimes();
    return true;
}

std::vector<RatioRowLabel> RatioRowLabels(const std::vector<clsKoRatio>& rows, double crestY, double baseY,
                                          double columnTop)
{
    const double yb = Round3(baseY);
    const double yc = Round3(crestY);
    const double top = Round3(columnTop);
    std::vector<RatioRowLabel> labels(rows.size(), RatioRowLabel::None);
    bool baseGiven = false, crestGiven = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const double h = Round3(rows[i].m_Elevation);
        // The base is tested first, so a row that fits both labels becomes the base and the crest
        // stays open for a later row. With base 0, crest 12, column top 10 and rows at 10, 5 and
        // 0, the first row is the crest and the last the base.
        if (!baseGiven && h <= yb) {
            labels[i] = RatioRowLabel::Base;
            baseGiven = true;
        } else if (!crestGiven && (h == yc || yc > top)) {
            labels[i] = RatioRowLabel::Crest;
            crestGiven = true;
        }
    }
    return labels;
}

QString FmedText(double fmed)
{
    // Written as a negated >= so that NaN gives dashes as well; fmed < 0 would let it through.
    if (!(fmed >= 0))
        return QStringLiteral("---");
    return FormatFixed(fmed, 3);
}

PullBackTableTexts MakePullBackTables(const clsKoResWave& record, const ResponseAnalysisSetting& s,
                                      bool showPulledBack)
{
    static const QString dash = QStringLiteral(u"－");
    static const QString dashBlanks = QStringLiteral(u"－      ");
    PullBackTableTexts t;
    t.corner = LoadResString(showPulledBack ? IDS_ONEDIM_CORNER_PULLED_BACK : IDS_ONEDIM_CORNER_INPUT);
    const std::vector<double>& wave = showPulledBack ? s.m_pulledBackWave : record.m_Wave;
    const double dt = record.m_TimeStep;
    int minIndex = -1, maxIndex = -1;
    double min = 0, max = 0;
    FindMinMax(wave, minIndex, min, maxIndex, max);
    // An index still at -1 gives a negative time for a positive step, which the tests below turn
    // into a dash; index 150 at step 0.01 gives 1.500.
    const double maxTime = maxIndex * dt;
    const double minTime = minIndex * dt;
    t.peaks[0][0] = maxIndex < 0 ? dash : FormatFixed(max, 3);
    t.peaks[1][0] = minIndex < 0 ? dash : FormatFixed(min, 3);
    t.peaks[0][1] = maxTime < 0 ? dash : FormatFixed(maxTime, 3);
    t.peaks[1][1] = minTime < 0 ? dash : FormatFixed(minTime, 3);
    const bool shortRecord = record.m_Wave.size() < 2;
    // A record of fewer than two samples blanks the peaks only when the record itself is shown,
    // whereas the Fourier cells below are blanked in both views.
    if (!showPulledBack && shortRecord) {
        for (auto& column : t.peaks)
            column[0] = column[1] = dashBlanks;
    }
    double fmed, lower, upper, peak;
    if (showPulledBack) {
        fmed = s.m_pulledBackFmed;
        lower = s.m_pulledBackLowerFrequency;
        upper = s.m_pulledBackUpperFrequency;
        peak = s.m_pulledBackMaxFourier;
    } else {
        fmed = record.m_Fmed;
        lower = record.m_LowerFrequency;
        upper = record.m_UpperFrequency;
        peak = record.m_MaxFourier;
    }
    t.fourier[0] = peak < 0 ? dash : FormatFixed(peak, 3);
    // The absolute value makes the band width independent of which limit is larger.
    t.fourier[1] = FormatFixed(std::fabs(upper - lower), 3);
    t.fourier[2] = fmed < 0 ? dash : FormatFixed(fmed, 3);
    if (shortRecord) {
        for (QString& cell : t.fourier)
            cell = dashBlanks;
    }
    return t;
}

bool SavePulledBackWaveFile(const QString& path, const ResponseAnalysisSetting& s)
{
    CTextFile file;
    if (!file.Open(path, CTextFile::modeWrite))
        return false;
    const bool written = s.SavePulledBackWave(file);
    // Close() stands first so that it runs even after a failed write; its own failure also makes
    // the save fail.
    return file.Close() && written;
}

void SectionZoom::ZoomIn()
{
    // From 1, nine steps reach about 7.45 and the tenth, which would be 9.31, is cut to 8.
    if (zoom < kMax)
        zoom = std::min(zoom * 1.25, kMax);
}

void SectionZoom::ZoomOut()
{
    // 0.8 is the inverse of 1.25, so a step out undoes a step in unless a limit was hit: from 8 it
    // goes to 6.4, not back to 7.45.
    if (zoom > 1)
        zoom = std::max(zoom * 0.8, 1.0);
}

void SectionZoom::Wheel(bool up)
{
    if (up)
        ZoomIn();
    else
        ZoomOut();
}

void SectionZoom::Fit()
{
    zoom = 1.0;
    panX = 0;
    panY = 0;
}

// The stored panX is left unchanged, so an offset cut at a low zoom returns in full at a higher
// one. A width of 400 at zoom 2 gives a limit of 400 - 200 = 200, so a pan of 250 yields 200.
int SectionZoom::LimitedPanX(int drawingWidth) const
{
    // The wider drawing at this zoom, less the frame's own width, halved.
    const int limit = static_cast<int>(std::trunc(std::abs(drawingWidth) * zoom)) / 2
                      - std::abs(drawingWidth) / 2;
    // std::clamp needs a lower bound no greater than the upper one, which holds as long as zoom is
    // at least 1.
    return std::clamp(panX, -limit, limit);
}
