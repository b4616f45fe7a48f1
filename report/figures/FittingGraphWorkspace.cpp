/*
 * Computes the fitted curves of the fitting graphs and adjusts the axes to the data. The caller
 * first sets the owner, the data curves with their axes, and the equations; one of the three Build
 * functions then replaces m_FitCurves, and TakeFitCurves hands the result over. SR-N curves are
 * sampled in steps that grow with each decade, the others in equal steps, and both samplers limit
 * the number of points. Since the builders also change the ranges of m_DataCurves, the moment at
 * which they read an axis limit matters.
 */
#include "FittingGraphWorkspace.h"

#include "GraphColorSet.h"
#include "NumberText.h"
#include "ResourceIds.h"
#include "UiLocale.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStepsPerDecade = 20;

// Values that are not finite or are larger than kLargestValue are dropped, so a curve can have
// fewer points than it had samples.
void AddSample(GraphCurve& curve, double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y) && std::fabs(y) <= FittingGraphWorkspace::kLargestValue)
        curve.AddPoint(x, y);
}

// The decade sampling with `steps` equal steps per decade; false when it
// would pass `limit` points (the curve is then left with what it got).
bool SampleDecades(double x0, double x1, int steps, const std::function<double(double)>& f, GraphCurve& curve,
                   int limit)
{
    const double s = x0 == 0 ? 1e-100 : std::fabs(x0);
    double p = std::log10(s) + 1;
    double step = (std::pow(10.0, p) - x0) / steps;
    double x = x0;
    int count = 0;
    // Runs up to one step beyond x1 so that the curve reaches the right edge of the graph.
    while (x <= x1 + step) {
        if (++count > limit)
            return false;
        AddSample(curve, x, f(x));
        if (x + step > std::pow(10.0, p)) {
            p += 1;
            step = (std::pow(10.0, p) - std::pow(10.0, p - 1)) / steps;
        }
        const double next = x + step;
        if (!(next > x))  // a step lost in rounding or not a number: nothing further to sample
            break;
        x = next;
    }
    return true;
}

// Without points the result is the lowest double, so callers must look at any before using it.
double LargestY(const GraphCurveSet& set, bool& any)
{
    double largest = -std::numeric_limits<double>::max();
    any = false;
    for (const auto& c : set.curves) {
        for (const auto& p : c->points) {
            largest = std::max(largest, p->y);
            any = true;
        }
    }
    return largest;
}

} // namespace

void SampleByDecades(double x0, double x1, const std::function<double(double)>& f, GraphCurve& curve, int maxPoints)
{
    if (!std::isfinite(x0) || std::isnan(x1))
        return;
    if (SampleDecades(x0, x1, kStepsPerDecade, f, curve, maxPoints))
        return;
    // Too many decades for 20 steps each: fewer steps per decade, evenly.
    curve.RemoveAllPoints();
    const double s = x0 == 0 ? 1e-100 : std::fabs(x0);
    const double top = std::isfinite(x1) ? std::fabs(x1) : std::numeric_limits<double>::max();
    const double decades = std::max(1.0, std::log10(std::max(top, s)) - std::log10(s) + 2);
    // A decade switch can add a point of its own: one step fewer.
    const int steps = std::max(1, int(std::floor((maxPoints - 2) / (decades + 1))) - 1);
    if (!SampleDecades(x0, x1, steps, f, curve, maxPoints))
        curve.points.resize(size_t(maxPoints));
}

void SampleLinear(double end, double step, const std::function<double(double)>& f, GraphCurve& curve, int maxPoints)
{
    // Written as !(step > 0) so that a step that is not a number is refused too. Two points are
    // the least that keep the division below from dividing by zero.
    if (!std::isfinite(end) || end < 0 || !(step > 0) || maxPoints < 2)
        return;
    // Widens the step rather than cutting the range: an end of 100 with a step of 0.01 needs 10001
    // points, and if only 1001 are allowed the step becomes 0.1.
    if (end / step + 1 > maxPoints)
        step = end / (maxPoints - 1);
    // x from the index, so that the points do not drift over a long run.
    const double last = end * (1 + 1e-12) + 1e-12;
    for (int i = 0; i < maxPoints; ++i) {
        const double x = i * step;
        if (x > last)
            break;
        AddSample(curve, x, f(x));
    }
}

// The colours are not copied, so they must live as long as the workspace uses them. With a null
// pointer the default colours apply.
void FittingGraphWorkspace::SetOwner(const GraphColorSet* colors, unsigned language)
{
    m_colors = colors;
    m_language = language;
}

COLORREF FittingGraphWorkspace::Color(int index) const
{
    return m_colors ? m_colors->Color(index) : GraphColorSet::DefaultColor(index);
}

COLORREF FittingGraphWorkspace::SeriesColor(int index) const
{
    if (m_colors)
        return m_colors->SeriesColor(index);
    // The defaults folded as GraphColorSet::SeriesColor folds them.
    return index >= 0 && index < 60 ? GraphColorSet::DefaultColor(index % 10) : GraphColorSet::DefaultColor(0);
}

void FittingGraphWorkspace::KeepNearAxes(GraphCurve& curve, double yMin, double yMax)
{
    if (!std::isfinite(yMin) || !std::isfinite(yMax))
        return;
    // The lower limit keeps a band open when both axis ends are equal. Points outside the band are
    // moved to its edge, not removed, so the curve keeps its course in x.
    const double span = std::max(std::fabs(yMax - yMin), 1e-9);
    const double lo = std::min(yMin, yMax) - kAxisBand * span;
    const double hi = std::max(yMin, yMax) + kAxisBand * span;
    for (auto& p : curve.points)
        p->y = std::clamp(p->y, lo, hi);
}

// Swapping leaves the member empty, so a second call without a new build returns no curves.
std::vector<std::unique_ptr<GraphCurve>> FittingGraphWorkspace::TakeFitCurves()
{
    std::vector<std::unique_ptr<GraphCurve>> out;
    out.swap(m_FitCurves);
    return out;
}

void FittingGraphWorkspace::BuildSrnFitCurves(int mode)
{
    m_FitCurves.clear();
    if (m_SrnEquations.empty())
        return;
    // Read before the ranges are renewed at the end, so all curves here are sampled over the axis
    // as the caller set it.
    const double x0 = m_DataCurves.xMin;
    const double x1 = m_DataCurves.xMax;
    const auto sampled = [&](const CEqBase& eq, GraphCurve& curve) {
        SampleByDecades(x0, x1, [&eq](double x) { return eq.Evaluate(x); }, curve);
    };

    for (size_t i = 0; i < m_SrnEquations.size(); ++i) {
        const CEq1Param& eq = *m_SrnEquations[i];
        auto curve = std::make_unique<GraphCurve>();
        curve->name = Japanese() ? eq.name + u"%近似曲線"_s : u"fitting curve of the "_s + eq.name + u"%"_s;
        curve->showLegend = true;
        curve->color = SeriesColor(int(i));
        sampled(eq, *curve);
        m_FitCurves.push_back(std::move(curve));
    }

    // Relies on the order α, β, C. For each DA the three equations give the parameters of one SR-N
    // curve.
    if (mode == 3 && m_ConstantEquations.size() >= 3) {
        const CEqBase& alpha = *m_ConstantEquations[0];
        const CEqBase& beta = *m_ConstantEquations[1];
        const CEqBase& c = *m_ConstantEquations[2];
        const auto estimated = [&](double da, const QString& name, bool legend, int colour) {
            CEq1Param eq;
            eq.SetParams({alpha.Evaluate(da), beta.Evaluate(da), c.Evaluate(da)});
            auto curve = std::make_unique<GraphCurve>();
            curve->name = name;
            curve->showLegend = legend;
            curve->color = Color(colour);
            sampled(eq, *curve);
            m_FitCurves.push_back(std::move(curve));
        };
        bool bandNamed = false;
        for (int k = 0;; ++k) {
            // k from 0 to 13 gives 0.5, 2, 3.5 and so on to 20. The two ends get legends of their
            // own, while the twelve values from 2 to 18.5 share the single entry of the first.
            const double da = 0.5 + 1.5 * k;
            if (da > 20 + 1e-9)
                break;
            const QString estimation = LoadResString(IDS_CHART_ESTIMATION, m_language);
            if (std::fabs(da - 0.5) < 1e-5 || std::fabs(da - 20) < 1e-5) {
                estimated(da, DoubleToText(da) + u"%"_s + estimation, true, da < 10 ? 10 : 12);
            } else if (!bandNamed) {
                bandNamed = true;
                estimated(da, DoubleToText(da) + u"～"_s + DoubleToText(18.5) + u"%"_s + estimation, true, 11);
            } else {
                estimated(da, DoubleToText(da) + u"%"_s + estimation, false, 11);
            }
        }
        const QString estimation = LoadResString(IDS_CHART_ESTIMATION, m_language);
        // Four curves for 40, 60, 80 and 100, with one legend entry on the first.
        for (int da = 40; da <= 100; da += 20)
            estimated(da, da == 40 ? u"40,60,80,100%"_s + estimation : estimation, da == 40, 13);
    }

    // The axes from the data.
    bool any = false;
    double minX = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    const double maxY = LargestY(m_DataCurves, any);
    for (const auto& curve : m_DataCurves.curves) {
        for (const auto& p : curve->points) {
            minX = std::min(minX, p->x);
            maxX = std::max(maxX, p->x);
        }
    }
    if (any) {
        // The upper end does not fall below x1, up to which the curves were sampled.
        m_DataCurves.SetAutoRangeX(minX, std::max(maxX, x1));
        if (m_DataCurves.autoRange)
            m_DataCurves.SetAutoRangeY(0, maxY);
    }
}

void FittingGraphWorkspace::BuildLiquefactionFitCurves()
{
    m_FitCurves.clear();
    if (m_DataCurves.curves.empty())
        return;
    const double x1 = m_DataCurves.xMax;
    bool any = false;
    const double maxY = LargestY(m_DataCurves, any);
    if (any && m_DataCurves.autoRange)
        m_DataCurves.SetAutoRangeX(0, 100);
    for (size_t i = 0; i < m_ConstantEquations.size(); ++i) {
        const CEqBase& eq = *m_ConstantEquations[i];
        auto curve = std::make_unique<GraphCurve>();
        curve->name = Japanese() ? eq.name + u"近似曲線"_s : u"fitting curve of the "_s + eq.name;
        // The first three equations take colours 14, 15 and 16; any further one shares 16.
        curve->color = Color(14 + int(std::min<size_t>(i, 2)));
        SampleLinear(x1 + 1, 0.01, [&eq](double x) { return eq.Evaluate(x); }, *curve);
        m_FitCurves.push_back(std::move(curve));
    }
    if (m_DataCurves.autoRange)
        m_DataCurves.SetAutoRangeY(0, any ? maxY : 0.1);
}

void FittingGraphWorkspace::BuildStrainFitCurve(int model)
{
    double maxY = -std::numeric_limits<double>::max();
    bool anyY = false;
    for (const auto& curve : m_DataCurves.curves) {
        for (const auto& p : curve->points) {
            // A missing value must not count as data, or it could set the top of the Y axis.
            if (p->y != NO_VALUE) {
                maxY = std::max(maxY, p->y);
                anyY = true;
            }
        }
    }
    if (m_DataCurves.autoRange) {
        // Without a data value the Y range stays as the graph set it.
        if (anyY)
            m_DataCurves.SetAutoRangeY(0, maxY);
        m_DataCurves.SetAutoRangeX(0, 100);
    }
    m_FitCurves.clear();
    // Read after the range update, so that the curve covers the new X axis and not the starting
    // one.
    const double x1 = m_DataCurves.xMax;
    auto curve = std::make_unique<GraphCurve>();
    curve->name = Japanese() ? u"近似曲線"_s : u"fitting curve"_s;
    curve->color = Color(17);
    const StrengthReductionFit& fit = m_StrengthFit;
    // Models 3 and 5 use the linear form of the same fit parameters.
    const bool linear = model == 3 || model == 5;
    SampleLinear(x1 + 0.01, 0.01,
                 [&fit, linear](double x) { return linear ? fit.EvaluateLinear(x) : fit.Evaluate(x); }, *curve);
    m_FitCurves.push_back(std::move(curve));
}
