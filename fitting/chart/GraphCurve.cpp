#include "GraphCurve.h"

#include "NoValue.h"
#include "ValueRange.h"

#include <cmath>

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
    yMin = RoundDownToStep(min, yStep);
    yMax = RoundUpToStep(max, yStep);
    yStep = AxisStep(yMax - yMin);
    yMin = RoundDownToStep(yMin, yStep);
    yMax = RoundUpToStep(yMax, yStep);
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
