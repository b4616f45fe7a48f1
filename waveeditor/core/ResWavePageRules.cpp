/*
 * Converts between N value and velocity, filters typed ratio rows, and decides what is recomputed
 * after a position change and how far the drawing may zoom. ReadRatioRows only reads and marks;
 * its accepted rows reach the data through StoreRatioRows. Both position functions choose the
 * recompute by m_WaveMethod, and NotifyPositionChanged also renews the caller's snapshot.
 */
#include "ResWavePageRules.h"
#include "NoValue.h"
#include "ResponseAnalysisSetting.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The factor a of the soil class; 0 for a class that has none.
double ClassFactor(int soilClass)
{
    switch (soilClass) {
    case 1: return 80.0;
    case 2: return 100.0;
    default: return 0.0;
    }
}

// An elevation at the grid's 3 decimals.
double AtGridStep(double y) { return std::round(y * 1000.0) / 1000.0; }

} // namespace

double VsFromN(double n, int soilClass)
{
    const double a = ClassFactor(soilClass);
    if (a == 0)
        return 0;
    if (IsNoValue(n) || n < 0)
        return NO_VALUE;
    // N = 8 in class 1 gives about 159.889; NFromVs turns that into about 7.983, not 8, because 3
    // x 0.333 is 0.999.
    return a * std::pow(n, 0.333);
}

double NFromVs(double vs, int soilClass)
{
    const double a = ClassFactor(soilClass);
    if (a == 0)
        return 0;
    if (IsNoValue(vs) || vs < 0)
        return NO_VALUE;
    const double q = vs / a;
    return q * q * q;
}

RatioRowsRead ReadRatioRows(int model, const std::vector<RatioGridRow>& grid, double crestY, double baseY)
{
    RatioRowsRead out;
    out.marks.resize(grid.size());
    if (grid.empty())
        return out;
    if (model == 0) {
        const double r = grid.front().ratio;
        if (IsNoValue(r))
            out.marks.front().ratioBad = true;
        else
            out.rows.emplace_back(r, crestY, 0.0);
        return out;
    }
    const double crest = AtGridStep(crestY);
    const double base = AtGridStep(baseY);
    double lastAccepted = DBL_MAX;
    for (size_t i = 0; i < grid.size(); ++i) {
        const bool last = i + 1 == grid.size();
        const double h = grid[i].elevation;
        const bool empty = IsNoValue(h);
        const double hs = empty ? 0 : AtGridStep(h);
        RatioCellMarks& m = out.marks[i];
        // With crest 10 and base 0, elevations 10, 12, 8, 8, 0 lose the 12 and the second 8; the 0
        // passes because it is the last row.
        m.elevationBad = empty || (!last && hs == base) || !(hs < lastAccepted) || hs > crest || hs < base;
        m.ratioBad = IsNoValue(grid[i].ratio);
        if (m.elevationBad || m.ratioBad)
            continue;
        // The row keeps the elevation as typed; the rounded one serves only for comparing. A
        // rejected row does not get this far and so does not lower the limit for the next.
        out.rows.emplace_back(grid[i].ratio, h, grid[i].ratio);
        lastAccepted = hs;
    }
    return out;
}

void StoreRatioRows(clsKoResData& data, int model, const std::vector<clsKoRatio>& rows)
{
    data.m_ResWave.m_Ratios = rows;
    data.m_ResWave.SetRatioModel(model);
    data.Recalculate(4);
}

bool ComputedRatiosInUse(const clsKoResData& data)
{
    return data.m_ResWave.m_FromWave && data.m_CrestRatio >= 0 && data.m_BaseRatio >= 0;
}

int RatioInsertRow(int rowCount, int activeRow)
{
    if (rowCount < 2)
        return rowCount + 1;
    // With 5 rows, active row 1 gives 2 and active row 5 gives 5, so the first and last rows keep
    // their places. The return above also keeps the lower bound of clamp from exceeding its upper
    // one.
    return std::clamp(activeRow + 1, 2, rowCount);
}

bool RatioDeleteAllowed(int rowCount, int activeRow)
{
    return rowCount >= 3 && activeRow > 1 && activeRow < rowCount;
}

bool NotifyPositionChanged(clsKoResData& data, ResponseAnalysisSetting* settings, clsKoResWave& snapshot)
{
    bool ran = false;
    if (data.m_WaveMethod == WAVE_METHOD_SIMPLE) {
        data.Recalculate(2);
        ran = true;
    } else if (settings && !settings->IsUnchanged(*settings, static_cast<unsigned>(RecomputeKind::Position), &snapshot)) {
        settings->Recompute(RecomputeKind::Position);
        ran = true;
    }
    // Renewed even when nothing ran, so the next call compares with this state.
    snapshot = data.m_ResWave;
    return ran;
}

void AutoSetPosition(clsKoResData& data, ResponseAnalysisSetting* settings)
{
    clsKoResWave& w = data.m_ResWave;
    w.m_Position = 0;
    w.m_CrestY = 0;
    w.m_BaseY = 0;
    if (data.m_WaveMethod == WAVE_METHOD_SIMPLE)
        data.Recalculate(2);
    else if (settings)
        settings->Recompute(RecomputeKind::Position);
}

void SectionView::ZoomIn() { zoom = std::min(zoom * limits.zoomIn, limits.maxZoom); }

void SectionView::ZoomOut() { zoom = std::max(zoom * limits.zoomOut, limits.minZoom); }

void SectionView::Reset()
{
    zoom = 1.0;
    panX = 0;
    panY = 0;
}

void SectionView::Pan(int dx, int dy)
{
    panX += dx;
    panY += dy;
}
