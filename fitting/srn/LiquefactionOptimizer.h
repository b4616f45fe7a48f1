#pragma once
// The logic of the liquefaction-curve page over its two tables:
//   initial (9 columns, 9 rows): rows 3c+1, 3c+2, 3c+3 hold the start values,
//     minima and maxima of parameters p0..p7 (columns 1-8) of curve c (alpha,
//     beta, C); column 9 of row 3c+1 is the combo box of the curve's function;
//   result (9 columns, 3 rows): p0..p7 and the residual norm of each curve.
// Start fits each curve (equation codes 2 to 5) in the trial loop, one pass a
// curve. A result is taken only when its residual is strictly smaller than the
// one shown (1e8 at the start of a run); an answer without a residual is a
// failed fit. A pass ends when the shown residual is strictly below the
// tolerance.
#include "CellTable.h"
#include "SrnJobData.h"
#include "TrialLoop.h"

#include <functional>

inline constexpr double LIQUEFACTION_NO_FIT = 1e8;  // the residual shown before a fit

class LiquefactionOptimizer {
public:
    LiquefactionOptimizer(SrnJobData& data, CellTable& initial, CellTable& result, CurveFitter& fitter)
        : m_data(data), m_initial(initial), m_result(result), m_fitter(fitter) {}

    // The points (strain level, a), (strain level, b), (strain level, c) of the
    // fitted SR-N equations. Returns the names of the data sets left out
    // because their name is not a number; sets without a fit are left out too.
    QStringList BuildConstantPoints();
    // The tables from the settings (unset: 1.0, 0.01, 5.0) and the equations.
    void FillFromData();
    // The value rules on every parameter cell; true when one cleared the
    // unchanged flag (a correction to 100 or -100).
    bool CheckInitialGrid();
    // The rules of one edited cell.
    void ApplyCellRule(int col, int row);
    // All 72 parameter cells set.
    bool StartEnabled() const;
    int FunctionOf(int curve) const;

    struct RunResult {
        int trials = 0;
        bool failed = false;  // some curve accepted no fit
    };
    RunResult Run(const TrialLoopOptions& options, const std::function<void()>& progress = {});
    void FitConstantCurve(int curve);
    void RandomizeStartValues(int curve, double u);
    // The tables into the settings; the fields' values given.
    void StoreToData(bool randomOn, int maxTrials, double tolerance);
    void ColorResiduals(double tolerance);

    int fitCalls = 0;

private:
    double ShownResidual(int curve) const;

    SrnJobData& m_data;
    CellTable& m_initial;
    CellTable& m_result;
    CurveFitter& m_fitter;
};
