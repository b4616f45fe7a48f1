#pragma once
// The SR-N window's charts drawn by the chart component: the pages hand over
// the point sets (drawn as markers), the sampled curves and the axis range.
#include "SrnCurves.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class CDC;
class GraphColorSet;

struct SrnChartInput {
    int kind = 1;  // 0 constants against DA, 1 and 3 SR against N (logarithmic)
    struct PointSet {
        QString name;
        std::vector<XYPoint> points;
    };
    std::vector<PointSet> pointSets;
    std::vector<ChartCurveSpec> series;
    bool hasRange = false;
    AutoRange range;
};

void DrawSrnChart(CDC& dc, const QRect& rect, const SrnChartInput& input, const GraphColorSet& colors,
                  double zoom, const QPoint& pan);

// The input of the SR-N charts of the input and optimisation pages.
SrnChartInput SrnDataChart(const SrnJobData& data, bool japanese);
