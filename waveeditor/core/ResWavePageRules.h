#pragma once
// The rules of three waveform-editor pages without widgets: the simple
// response-ratio page (N value and shear-wave velocity), the ratio edit page
// (which typed rows become "[Ratio]" rows) and the calculation-position page
// (the cascade after a position change and the zoom of its drawing).
//
// - N and Vs: Vs = a N^0.333 and N = (Vs / a)^3 with a = 80 for sandy soil
//   (class 1) and 100 for clayey soil (class 2); the exponent 0.333 and the
//   integer cube are the host's rule, so the two are not exact inverses. Any
//   other class gives 0; an unset (-9e32) or negative input gives unset.
// - Ratio rows: the grid's rows from the crest down, each an elevation and a
//   ratio (NO_VALUE for an empty cell). The constant model takes the first
//   row's ratio; the other models take every row whose elevation lies within
//   the base and the crest, strictly below the row accepted before it, not on
//   the base unless it is the last row, and that has a ratio. Rejected rows
//   are left out and marked (their cells painted pink by the page); the rows
//   after them are still examined. The crest and base are compared at the
//   grid's 3 decimals, so the base row shown as "0.000" for a base of 0.0004
//   is not below the base.
// - Position: after an edit, method 0 recalculates the host data from the
//   position defaults (stage 2: a crest at or below the base is raised to
//   base + 0.001, corners and axis kept in order); method 1 runs the settings'
//   position recompute only when the position differs from the snapshot taken
//   at the last notification. The automatic setting clears the axis x, crest
//   and base so that they are derived from the cross-section again.
// - Zoom: steps of x1.25 in and x0.8 out, held within SectionViewLimits.
#include "KoResData.h"
#include "KoResWave.h"

#include <vector>

class ResponseAnalysisSetting;

// ---- N value and shear-wave velocity ----
double VsFromN(double n, int soilClass);
double NFromVs(double vs, int soilClass);

// ---- ratio rows ----
struct RatioGridRow {
    double elevation = 0;  // NO_VALUE when empty
    double ratio = 0;      // NO_VALUE when empty
};
struct RatioCellMarks {
    bool elevationBad = false;
    bool ratioBad = false;
};
struct RatioRowsRead {
    std::vector<clsKoRatio> rows;       // the accepted rows, crest first
    std::vector<RatioCellMarks> marks;  // one a grid row
};
// The rows of model (0 to 3) from the grid; crestY and baseY from the record.
RatioRowsRead ReadRatioRows(int model, const std::vector<RatioGridRow>& grid, double crestY, double baseY);
// Stores the read rows: reshaped for the model (clsKoResWave::SetRatioModel,
// the default rows of ratio 1 when none was accepted), then the computed
// crest and base ratios applied (host stage 4).
void StoreRatioRows(clsKoResData& data, int model, const std::vector<clsKoRatio>& rows);
// Whether the crest and base ratios are the computed ones (locked on the page).
bool ComputedRatiosInUse(const clsKoResData& data);

// The rows of the arbitrary model where Insert puts a blank row (1-based,
// before which row it goes) with n rows and active row a; Delete is allowed
// on rows other than the first and the last when at least 3 rows are left.
int RatioInsertRow(int rowCount, int activeRow);
bool RatioDeleteAllowed(int rowCount, int activeRow);

// ---- calculation position ----
// The derived data after a position edit (see above); snapshot becomes the
// record's settings afterwards. True when a recompute ran.
bool NotifyPositionChanged(clsKoResData& data, ResponseAnalysisSetting* settings, clsKoResWave& snapshot);
// The automatic setting: axis x, crest and base cleared, then the same
// cascade without the snapshot test.
void AutoSetPosition(clsKoResData& data, ResponseAnalysisSetting* settings);

// ---- zoom and pan of the section drawing ----
struct SectionViewLimits {
    double minZoom = 1.0;
    double maxZoom = 64.0;
    double zoomIn = 1.25;
    double zoomOut = 0.8;
};
struct SectionView {
    double zoom = 1.0;
    int panX = 0;
    int panY = 0;
    SectionViewLimits limits;

    void ZoomIn();
    void ZoomOut();
    void Reset();
    void Pan(int dx, int dy);
};
