// The calculation settings of the input data as texts.
#include "CalcSettingsChapter.h"
#include "NumberText.h"
#include "ReportValues.h"

#include <algorithm>
#include <climits>

namespace {

// Fills one structure of ready-to-print strings from a project in a single pass, without any
// layout decision. The dynamic path is read first, then the compute values, then the zero-cross
// record, whose groups become table rows. No state is kept between calls, so the result depends on
// the project alone.
QString I(int n) { return FormatInt(n, INT_MIN); }
QString T(double x, int decimals) { return TrimTrailingZeros(FormatFixed(x, decimals)); }

} // namespace

CalcSettingsChapter MakeCalcSettingsChapter(const clsKoProject& project)
{
    CalcSettingsChapter c;
    const clsKoDynpath& dyn = project.m_Dynpath;
    c.timeStep = FormatFixed(dyn.m_TimeStep, 3);
    c.stepCount = I(dyn.m_StepCount);
    // The bound is the number of target texts, five, so m_Settings has to supply at least that
    // many values.
    for (size_t s = 0; s < c.femSettings.size(); ++s)
        c.femSettings[s] = I(dyn.m_Settings[s]);

    c.inputReversal = InputReversalModeText(project.m_ComputeInts[0]);
    c.responseAcceleration = ResponseAccelerationModeText(project.m_ComputeInts[1]);
    c.areaRatio = T(SurfaceAreaRatio(project.m_Surface), 6);
    c.maximum = T(project.m_ComputeValues[0], 6);
    c.minimum = T(project.m_ComputeValues[1], 6);
    const int method = project.m_Setting.m_DisplacementMethod;
    const clsKoResWave& wave = project.m_ResData.m_ResWave;
    // The method picks the source of the time: 2 uses the dynamic path, so 2000 steps of 0.01 give
    // 20, while 3 uses the response wave's own sample count and step.
    c.duration = method == 2   ? T(dyn.m_StepCount * dyn.m_TimeStep, 4)
                 : method == 3 ? T(double(wave.m_Wave.size()) * wave.m_TimeStep, 4)
                               : QStringLiteral("---");
    c.start = T(project.m_ComputeValues[2], 4);
    c.end = T(project.m_ComputeValues[3], 4);

    const clsKoZerocross& zero = project.m_ZeroCross;
    // The stored index is inclusive and is capped by the groups present: 9 with four groups ends
    // at 3. Without groups the result is at most -1 and the loop does not run.
    const int last = std::min(zero.m_LastGroup, zero.GetGroupCount() - 1);
    for (int e = 0; e <= last; ++e) {
        const clsKoZerocross::Group& group = zero.GetGroup(e);
        ZeroCrossRowTexts row;
        row.name = group.text;
        // Just the first row of a group is shown; an empty group still adds its name.
        if (!group.rows.empty()) {
            const clsKoZerocross::Row& fit = group.rows.front();
            row.hasFit = true;
            row.points = I(fit.points);
            if (fit.method == 0 || fit.method == 1) {
                row.method = fit.method == 0 ? QStringLiteral(u"直線補間") : QStringLiteral(u"隣接平均法");
                row.fftValue = row.cutoff = QStringLiteral("-");
            } else {
                // Methods other than 0 and 1 land here, and one such row sets anyFft for the whole
                // chapter. With 50 points at a step of 0.01 the span is 0.5 and the cutoff 2.
                row.fft = c.anyFft = true;
                row.method = QStringLiteral(u"FFTフィルタ法");
                row.fftValue = T(fit.value, 3);
                // The filter frequency; none without points or a time step.
                const double span = double(fit.points) * dyn.m_TimeStep;
                row.cutoff = fit.points > 0 && span > 0 ? T(1.0 / span, 3) : QString();
            }
        }
        c.zeroCrossRows.push_back(row);
    }
    c.strainUpper = T(zero.m_Value1, 4);
    c.strainLower = T(zero.m_Value2, 4);
    c.damageLower = T(zero.m_Value3, 4);
    c.iterationLimit = I(zero.m_Setting2);
    c.calculationInterval = I(zero.m_Setting1);
    return c;
}
