#pragma once
// The SR-N window's charts on the chart component. A page hands over the point
// sets (drawn as markers), the sampled curves and the automatic axis range;
// the axes (automatic or the user's ranges from the drawing settings) live in
// the window's curve set, which the chart fills with the point sets.
#include "GraphCurve.h"
#include "LiquefactionGraph.h"
#include "SrnCurves.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class CDC;
class GraphColorSet;

struct SrnChartInput {
    int kind = LiquefactionGraph::kindSrn;
    struct PointSet {
        QString name;
        std::vector<XYPoint> points;
    };
    std::vector<PointSet> pointSets;
    std::vector<ChartSeries> series;
    bool hasRange = false;
    AutoRange range;
};

// The input of the SR-N charts of the input and optimisation pages.
SrnChartInput SrnDataChart(const SrnJobData& data, bool japanese);

// One page's chart: the series it owns and the chart component over them.
class SrnChart {
public:
    // The curve set gets the point sets as its curves and, while its automatic
    // range is on, the input's range.
    void Build(const SrnChartInput& input, GraphCurveSet& axes, GraphColorSet& colors, double zoom,
               const QPoint& pan);
    void Draw(CDC& dc, const QRect& rect);
    // The built chart, for the enlarged-graph dialog (valid until the next Build).
    const LiquefactionGraph& Graph() const { return m_graph; }

private:
    std::vector<std::unique_ptr<GraphCurve>> m_series;
    LiquefactionGraph m_graph;
};
