/*
 * Turns a page's chart description into curves and draws them. Build moves the marker points into
 * the caller's curve set, keeps the sampled curves in m_series and gives the graph component
 * access to both. It must run before Draw, with axes and colours that live as long as the graph
 * uses them.
 */
#include "SrnChartDrawing.h"
#include "DC.h"
#include "GraphColorSet.h"
#include "GraphCurve.h"

void SrnChart::Build(const SrnChartInput& input, GraphCurveSet& axes, GraphColorSet& colors, double zoom,
                     const QPoint& pan)
{
    // Build runs again for each paint, so without this the point sets would pile up.
    axes.RemoveAll();
    for (const SrnChartInput::PointSet& s : input.pointSets) {
        auto curve = std::make_unique<GraphCurve>();
        curve->name = s.name;
        for (const XYPoint& p : s.points)
            curve->AddPoint(p.x, p.y);
        axes.AddOwned(std::move(curve));
    }
    if (input.hasRange) {
        axes.SetAutoRangeX(input.range.xMin, input.range.xMax);
        axes.SetAutoRangeY(input.range.yMin, input.range.yMax);
    }
    // Frees the curves of the previous Build; SetData below replaces the pointers to them.
    m_series.clear();
    std::vector<GraphCurve*> pointers;
    for (const ChartSeries& spec : input.series) {
        auto curve = std::make_unique<GraphCurve>();
        curve->name = spec.name;
        curve->showLegend = spec.legend;
        curve->color = spec.seriesColor ? colors.SeriesColor(spec.colorIndex) : colors.Color(spec.colorIndex);
        for (const XYPoint& p : spec.points)
            curve->AddPoint(p.x, p.y);
        // The curve lives on the heap, so this pointer stays valid after the move and when
        // m_series grows.
        pointers.push_back(curve.get());
        m_series.push_back(std::move(curve));
    }
    m_graph.Init();
    m_graph.SetData(pointers, &axes, &colors, input.kind);
    m_graph.zoom = zoom;
    m_graph.pan = CPoint(pan.x(), pan.y());
}

void SrnChart::Draw(CDC& dc, const QRect& rect)
{
    // QRect's right and bottom are inclusive, CRect's exclusive: a width of 760 from 0 has right()
    // = 759 and needs 760 here.
    m_graph.Draw(dc, CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1),
                 LiquefactionGraph::modeFrame);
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
