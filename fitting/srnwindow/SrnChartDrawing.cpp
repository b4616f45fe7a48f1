#include "SrnChartDrawing.h"
#include "DC.h"
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "LiquefactionGraph.h"

#include <memory>

void DrawSrnChart(CDC& dc, const QRect& rect, const SrnChartInput& input, const GraphColorSet& colors,
                  double zoom, const QPoint& pan)
{
    GraphCurveSet sets;
    for (const SrnChartInput::PointSet& s : input.pointSets) {
        auto curve = std::make_unique<GraphCurve>();
        curve->name = s.name;
        for (const XYPoint& p : s.points)
            curve->AddPoint(p.x, p.y);
        sets.AddOwned(std::move(curve));
    }
    if (input.hasRange) {
        sets.SetAutoRangeX(input.range.xMin, input.range.xMax);
        sets.SetAutoRangeY(input.range.yMin, input.range.yMax);
    }
    std::vector<std::unique_ptr<GraphCurve>> series;
    std::vector<GraphCurve*> pointers;
    for (const ChartCurveSpec& spec : input.series) {
        auto curve = std::make_unique<GraphCurve>();
        curve->name = spec.name;
        curve->showLegend = spec.legend;
        curve->color = spec.seriesColor ? colors.SeriesColor(spec.colorIndex) : colors.Color(spec.colorIndex);
        for (const XYPoint& p : spec.points)
            curve->AddPoint(p.x, p.y);
        pointers.push_back(curve.get());
        series.push_back(std::move(curve));
    }
    LiquefactionGraph graph;
    graph.SetData(pointers, &sets, const_cast<GraphColorSet*>(&colors), input.kind);
    graph.zoom = zoom;
    graph.pan = CPoint(pan.x(), pan.y());
    graph.Draw(dc, CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1), LiquefactionGraph::modeFrame);
}

SrnChartInput SrnDataChart(const SrnJobData& data, bool japanese)
{
    SrnChartInput in;
    in.kind = LiquefactionGraph::kindSrn;
    for (const SrnDataSet& s : data.dataSets)
        in.pointSets.push_back({s.name, s.points});
    in.hasRange = SrnAutoRange(data.dataSets, in.range);
    if (in.hasRange)
        in.series = SrnFittedCurves(data, in.range.xMin, in.range.xMax, japanese);
    return in;
}
