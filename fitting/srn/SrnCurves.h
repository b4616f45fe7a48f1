#pragma once
// The curves the SR-N charts draw, as plain data: sampled fitted curves, the
// automatic axis range of the data sets, and the interpolated SR-N curves of
// the liquefaction page. The window turns them into chart curves.
#include "EqBase.h"
#include "SrnJobData.h"
#include "XYPoint.h"

#include <QString>
#include <functional>
#include <vector>

// 20 points a decade from xlo, the decades counted from xlo, up to at most one
// step beyond xhi (xlo 10, xhi 1000: 42 points, the last 1450).
std::vector<XYPoint> SampleLogCurve(const std::function<double(double)>& f, double xlo, double xhi);

// The automatic range of the data sets' points: x from the smallest N to
// 10^(trunc(log10(largest N)) + 1), y from 0 to the largest SR. False without
// points.
struct AutoRange {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
bool SrnAutoRange(const std::vector<SrnDataSet>& sets, AutoRange& range);

// A curve to draw: name, colour (an index of the graph colours, or with
// seriesColor the series index whose colour it takes), legend flag, points.
struct ChartSeries {
    QString name;
    int colorIndex = 0;
    bool seriesColor = false;
    bool legend = false;
    std::vector<XYPoint> points;
};

// The fitted SR-N curve of each equation over [xlo, xhi].
std::vector<ChartSeries> SrnFittedCurves(const SrnJobData& data, double xlo, double xhi, bool japanese);
// The liquefaction constants' fitted curves, x from 0 by 0.01 up to xMax + 1.
std::vector<ChartSeries> ConstantFittedCurves(const SrnJobData& data, double xMax, bool japanese);
// The SR-N curves interpolated from alpha, beta and C at the strain levels
// 0.5, 2, ..., 20 (steps of 1.5), 40, 60, 80, 100 %; estimateLabel is the
// "(estimated)" text. Empty with fewer than three liquefaction equations.
std::vector<ChartSeries> InterpolatedSrnCurves(const SrnJobData& data, double xlo, double xhi,
                                                  const QString& estimateLabel);
