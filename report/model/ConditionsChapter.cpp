// The analysis conditions of the input data as texts.
#include "ConditionsChapter.h"
#include "NumberText.h"
#include "ReportValues.h"

#include <climits>

namespace {

// Converts the surface record to strings in one pass. The fields of both search kinds are filled
// whichever applies, and specifiedCircle tells the writer which set to show. The range, pitch and
// seismic values are taken from shared helpers, and the never-slip lines are flattened by
// NeverSlipRows, which also works on its own.
QString I(int n) { return FormatInt(n, INT_MIN); }
QString F(double x, int decimals) { return FormatFixed(x, decimals); }

} // namespace

ConditionsChapter MakeConditionsChapter(const clsKoSurface& surface)
{
    ConditionsChapter c;
    c.drainage = SurfaceDrainageText(surface.m_Drainage);
    // A kind other than 0 counts as automatic, the same test that sets specifiedCircle below.
    c.search = surface.m_SearchKind == 0 ? QStringLiteral(u"指定円弧") : QStringLiteral(u"自動探索");
    c.reservoir = SurfaceReservoirText(surface.m_ReservoirWater);
    c.femStress = SurfaceFemStressText(surface.m_FemStressOption);
    c.slipDirection = surface.m_SlipDirection == 0 ? QStringLiteral(u"左すべり") : QStringLiteral(u"右すべり");
    c.sliceCount = I(surface.m_CountSetting);
    for (int j = 0; j < surface.GetNodeCount(); ++j)
        c.surfaceNodes << I(surface.GetNodeNo(j));

    c.specifiedCircle = surface.m_SearchKind == 0;
    c.centreX = F(surface.m_SearchA[0], 1);
    c.centreY = F(surface.m_SearchA[1], 1);
    c.radius = F(surface.m_SearchA[2], 2);
    c.yieldCoefficient = F(surface.m_SearchA[3], 3);
    c.gridX = F(surface.m_SearchB[0], 1);
    c.gridY = F(surface.m_SearchB[1], 1);
    // The counts of grid intervals, one less than the grid's points; the
    // host's unset row count (the smallest int) has no count below it.
    c.gridColumns = F(surface.m_GridColumns - 1.0, 0);
    // 11 rows give 10. The test has to come before the subtraction because INT_MIN - 1 overflows
    // an int; the column count needs no such test, as it is subtracted as a double.
    c.gridRows = surface.m_GridRows == INT_MIN ? QString() : I(surface.m_GridRows - 1);
    c.gridDx = F(surface.m_GridDx, 2);
    c.gridDy = F(surface.m_GridDy, 2);
    c.consideredMinimum = F(SurfaceConsideredMinimum(surface), 1);
    c.consideredMaximum = F(SurfaceConsideredMaximum(surface), 1);
    c.radiusPitch = F(SurfaceRadiusPitch(surface), 2);
    c.kh = F(SurfaceKh(surface), 3);
    c.neverSlipRows = NeverSlipRows(surface.m_Never);
    return c;
}

// Lines of two and three points give five rows labelled 2, blank, 3, blank, blank. A line without
// points adds no row.
std::vector<PointRowTexts> NeverSlipRows(const clsKoNever& never)
{
    std::vector<PointRowTexts> rows;
    for (int l = 0; l < never.GetCount(); ++l) {
        const clsKoNodeCol& line = never.GetAt(l);
        for (int p = 0; p < line.GetCount(); ++p)
            rows.push_back({p == 0 ? I(line.GetCount()) : QString(), F(line.GetAt(p).x, 3), F(line.GetAt(p).y, 3)});
    }
    return rows;
}
