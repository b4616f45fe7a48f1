#include "GraphCurve.h"

#include "NoValue.h"
#include "ValueRange.h"

#include <cfloat>
#include <cmath>

namespace {

// The number of steps in a, rounded up (or down) to a whole number; a quotient
// within a few units in the last place of a whole number is that number, so
// that a value already rounded to the step stays where it is (0.6 / 0.1 is
// 6.000000000000001, not 7 steps).
double WholeSteps(double a, double step, bool up)
{
    const double q = a * (1 / step);
    const double nearest = std::nearbyint(q);
    if (std::fabs(q - nearest) <= 4 * DBL_EPSILON * std::fmax(1.0, std::fabs(q)))
        return nearest;
    return up ? std::ceil(q) : std::floor(q);
}

double RoundToAxisStep(double a, double step, bool up)
{
    if (a == 0 || IsNoValue(a))
        return a;
    if (step <= 0)
        step = 1;
    return WholeSteps(a, step, up) * step;
}

} // namespace

void GraphCurve::Reset()
{
    points.clear();
    for (int i = 0; i < 3; ++i) {
        startValues[i] = NO_VALUE;
        minima[i] = 0;
        maxima[i] = 1.0;
    }
    tolerance = 1e-6;
    showLegend = false;
    color = 0;
}

void GraphCurve::AddPoint(double x, double y)
{
    points.push_back(std::make_unique<CDPoint>(x, y));
}

void GraphCurve::CopyFrom(const GraphCurve& other, bool withPoints)
{
    if (this == &other)
        return;
    name = other.name;
    for (int i = 0; i < 3; ++i) {
        startValues[i] = other.startValues[i];
        minima[i] = other.minima[i];
        maxima[i] = other.maxima[i];
    }
    tolerance = other.tolerance;
    showLegend = other.showLegend;
    color = other.color;
    if (withPoints) {
        CDPointArray copy;
        copy.reserve(other.points.size());
        for (const auto& p : other.points)
            copy.push_back(std::make_unique<CDPoint>(*p));
        points = std::move(copy);
    }
}

void GraphCurveSet::Reset()
{
    curves.clear();
    rebuildCurves = true;
    recomputeRange = true;
    autoRange = true;
    xMin = 0;
    xMax = 100;
    xStep = 25;
    yMin = 0.3;
    yMax = 0.5;
    yStep = 0.05;
}

void GraphCurveSet::RemoveAt(int index)
{
    if (index < 0 || index >= GetCurveCount())
        return;
    curves.erase(curves.begin() + index);
}

GraphCurve& GraphCurveSet::AddOwned(std::unique_ptr<GraphCurve> curve)
{
    if (!curve)
        curve = std::make_unique<GraphCurve>();
    curves.push_back(std::move(curve));
    return *curves.back();
}

void GraphCurveSet::CopyFrom(const GraphCurveSet& source, bool withCurves)
{
    if (this == &source)
        return;
    autoRange = source.autoRange;
    xMin = source.xMin;
    xMax = source.xMax;
    xStep = source.xStep;
    yMin = source.yMin;
    yMax = source.yMax;
    yStep = source.yStep;
    if (withCurves) {
        std::vector<std::unique_ptr<GraphCurve>> copy;
        copy.reserve(source.curves.size());
        for (const auto& c : source.curves)
            copy.push_back(std::make_unique<GraphCurve>(*c));
        curves = std::move(copy);
    }
}

void GraphCurveSet::SetAutoRangeX(double min, double max)
{
    if (!autoRange)
        return;
    xMin = min;
    xMax = max;
    xStep = AxisStep(max - min);
}

void GraphCurveSet::SetAutoRangeY(double min, double max)
{
    if (!autoRange)
        return;
    // Outward to the step in force, then again to the step of the new span;
    // the same data give the same range however often this runs.
    yMin = RoundToAxisStep(min, yStep, false);
    yMax = RoundToAxisStep(max, yStep, true);
    yStep = AxisStep(yMax - yMin);
    yMin = RoundToAxisStep(yMin, yStep, false);
    yMax = RoundToAxisStep(yMax, yStep, true);
}

void GraphCurveSet::SetRangeX(double min, double max, double step)
{
    if (autoRange)
        return;
    xMin = min;
    xMax = max;
    xStep = step;
}

void GraphCurveSet::SetRangeY(double min, double max, double step)
{
    if (autoRange)
        return;
    yMin = min;
    yMax = max;
    yStep = step;
}

double GraphCurveSet::LogXMin() const
{
    return xMin == 0 ? 0.0 : std::log10(std::fabs(xMin));
}

double GraphCurveSet::LogXMax() const
{
    return xMax == 0 ? 0.0 : std::log10(std::fabs(xMax));
}
