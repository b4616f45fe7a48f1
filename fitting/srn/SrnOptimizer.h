#pragma once
// The logic of the SR-N optimisation page over its two tables:
//   initial (9 columns, one row per data set): start value, minimum, maximum
//     of a (columns 1-3), b (4-6) and c (7-9);
//   result (5 columns, one row per data set): a, b, c, residual norm, and the
//     check box of the one data set handed back to the host.
// Start fits every data set (equation code 0) in three passes (parameters a,
// b, c) of the trial loop. Each data set keeps the best result of all trials
// of a run: a later fit replaces the shown one only when its residual is
// strictly smaller than the shown residual. A pass ends when every data set's
// shown residual is strictly below the tolerance.
#include "CellTable.h"
#include "SrnJobData.h"
#include "TrialLoop.h"

#include <functional>

inline constexpr COLORREF RESIDUAL_OVER_TOLERANCE = 0x0000FF;  // RGB(255, 0, 0)

class SrnOptimizer {
public:
    SrnOptimizer(SrnJobData& data, CellTable& initial, CellTable& result, CurveFitter& fitter)
        : m_data(data), m_initial(initial), m_result(result), m_fitter(fitter) {}

    // Both tables from the data: start values (unset: 0.5), minima, maxima,
    // the equations' parameters, residuals and choice.
    void FillFromData();
    // The value rules on every cell of the initial table: above 100 becomes
    // 100; at most 0.0001 (a, b) or 0 (c) becomes that limit; a blank cell too.
    // True when a value was corrected (the unchanged flag is then cleared).
    bool CheckInitialGrid();
    // The rule of one edited cell (strictly below the limits).
    void ApplyCellRule(int col, int row);
    // At least one data set, each with a point, and all nine start cells set.
    bool StartEnabled() const;

    // Start: the trial loop; progress is called after an unconverged trial.
    // Returns the number of FitAll runs.
    int Run(const TrialLoopOptions& options, const std::function<void()>& progress = {});
    // One fit of every data set; keepBest compares with what is shown. False
    // when "data.txt" could not be created: the later sets were not fitted.
    bool FitAll(bool keepBest);
    void RandomizeStartValues(int parameter, double u);

    // Ticking a row's box unticks the others; the equations take the boxes.
    void SelectUseRow(int row);
    // The tables back into the data; randomOn, maxTrials and tolerance are the
    // page's fields. A row without a result stays an unfitted equation.
    void StoreToData(bool randomOn, int maxTrials, double tolerance);
    // Residuals rewritten, red above the tolerance.
    void ColorResiduals(double tolerance);

    int fitCalls = 0;  // library calls of the last Run

private:
    bool Converged(double tolerance) const;
    double ShownResidual(int row) const;

    SrnJobData& m_data;
    CellTable& m_initial;
    CellTable& m_result;
    CurveFitter& m_fitter;
};
