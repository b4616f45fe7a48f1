#include "SrnChartDrawing.h"
#include "DC.h"
#include "GraphColorSet.h"

void DrawSrnChart(CDC& dc, const QRect& rect, const SrnChartInput& input, const GraphColorSet& colors,
                  double zoom, const QPoint& pan)
{
    (void)dc; (void)rect; (void)input; (void)colors; (void)zoom; (void)pan;
}

SrnChartInput SrnDataChart(const SrnJobData& data, bool japanese)
{
    SrnChartInput in;
    in.kind = 1;
    for (const SrnDataSet& s : data.dataSets)
        in.pointSets.push_back({s.name, s.points});
    in.hasRange = SrnAutoRange(data.dataSets, in.range);
    if (in.hasRange)
        in.series = SrnFittedCurves(data, in.range.xMin, in.range.xMax, japanese);
    return in;
}
