#pragma once
// The logic of the strain fitting window over its three tables, as the user
// sees them:
//   experiment (2 columns, one point a row): x, apparent friction angle;
//   initial (7 columns, rows 1-3 initial value, minimum, maximum):
//     phi-peak, A1, t1, d1, A2, t2, d2 (phi-peak and A2 have no bounds);
//   result (7 columns, row 1): A1, t1, d1, A2, t2, d2, residual norm.
// The window's fields (StrainFitData) are refreshed from the tables by
// TablesToData: after every trial, at a change of soil model, and before
// anything is written.
//
// A run (Run) makes up to maxTrials fits through the trial loop, the first
// from the start values as they stand, later ones (random restarts on) from
// start values drawn with one fraction u for every column. The residual shown
// is the run's record (a blank cell counts as 1e8): a fit replaces the shown
// result only when its residual is usable (set, not negative) and strictly
// smaller; a fit without a residual is a failed fit. The run ends when the
// shown residual is below the tolerance.
#include "CellTable.h"
#include "StrainFitData.h"
#include "TrialLoop.h"

#include <functional>

inline constexpr COLORREF STRAIN_RESIDUAL_RED = 0x0000FF;  // RGB(255, 0, 0)

// Columns of the initial and result tables.
enum StrainColumn { colPhiPeak = 1, colA1 = 2, colT1 = 3, colD1 = 4, colA2 = 5, colT2 = 6, colD2 = 7 };
inline constexpr int STRAIN_RESIDUAL_COLUMN = 7;  // of the result table
// The initial-table columns of the five free parameters A1, t1, d1, t2, d2.
inline constexpr int STRAIN_FREE_COLUMNS[5] = {colA1, colT1, colD1, colT2, colD2};

// How a cell of the initial table is shown.
struct StrainCellState {
    enum Look {
        normal,     // unlocked, white back, black text
        highlight,  // unlocked, back RGB(255, 255, 207) (cell A2 of row 1)
        grey,       // locked, back and text LOCKED_CELL_GREY (CellTable.h): not shown
        fixed,      // locked for good (bounds of phi-peak and A2), grid's lock colour
    };
    Look look = normal;
    bool locked() const { return look == grey || look == fixed; }
};

// The X range of the fitted curve's samples and the chart's extents.
struct StrainChartExtents {
    double xMin = 0, xMax = 100, yMin = 0, yMax = 20;
};

class StrainOptimizer {
public:
    StrainOptimizer(StrainFitData& data, bool kvt, CellTable& experiment, CellTable& initial, CellTable& result,
                    CurveFitter& fitter)
        : m_data(data), m_kvt(kvt), m_experiment(experiment), m_initial(initial), m_result(result),
          m_fitter(fitter) {}

    StrainFitKind Kind() const { return StrainFitKindOf(m_kvt, m_data.modelIndex); }

    // The three tables from the fields (the straight-line kind shows phi-peak as
    // A1 and zeros for d1, A2, t2, d2). An unset residual shows as 1e8.
    void DataToTables();
    // The tables back into the fields. A blank cell stays unset, and so does
    // the residual while it shows NoFitResidualText (no fit made yet).
    void TablesToData();
    // The text of an unset residual in the result table: 1e8 in exponent form.
    static QString NoFitResidualText();
    // The laboratory points: every row whose two cells both hold a text.
    std::vector<XYPoint> ExperimentPoints() const;

    // Start is possible: two complete points and every start value and bound
    // the kind fits (the straight-line kind: A1's start, t1's three).
    bool StartEnabled() const;
    StrainCellState InitialCellState(int col, int row) const;

    // The corrections of an edited cell, made in place. The initial table's
    // text must already be aligned to six decimals. False when nothing counts
    // as a change (the result table's A1 and A2 columns, a value left alone).
    void ApplyExperimentCellRule(int col, int row);
    void ApplyInitialCellRule(int col, int row);
    bool ApplyResultCellRule(int col, int row);

    // A new soil model: the tables into the fields, the new kind's view of them
    // back into the tables. The two-term values that the straight-line kind
    // hides (A1's start and bounds, d1, t2, d2) are kept while it is shown and
    // given back on the way back, so a later curve fit never starts from t2 = 0.
    void ChangeModel(int newIndex, int newSelection);
    // To be called once after the host's section is read (the straight-line
    // kind would otherwise hide the host's two-term values for good).
    void KeepTwoTermValues();

    // Start. progress is called after each unconverged trial. A maximum of 0
    // or less runs no trial. Returns the number of fits tried.
    int Run(const TrialLoopOptions& options, const std::function<void()>& progress = {});
    enum class TrialStatus { noPoints, dataNotWritten, noAnswer, notBetter, adopted };
    TrialStatus FitOnce();
    void SetRandomInitialValues(double u);
    // The residual cell rewritten in exponent form, red above the tolerance.
    void ColorResidual(double tolerance);
    // The residual as the result table shows it; blank: blankValue.
    double ShownResidual(double blankValue) const;

    // The chart's extents from the experiment table, and the fitted curve
    // sampled at steps of 0.01 from 0 to xMax + 0.01 (no points while every
    // parameter is 0 or unset; values that are not finite are left out).
    StrainChartExtents ChartExtents() const;
    std::vector<XYPoint> FittedCurvePoints(double xMax) const;

private:
    double Number(const CellTable& t, int col, int row, double blank) const;
    void StoreTwoTermValues();
    void RestoreTwoTermValues();

    StrainFitData& m_data;
    bool m_kvt;
    CellTable& m_experiment;
    CellTable& m_initial;
    CellTable& m_result;
    CurveFitter& m_fitter;
    struct TwoTerm {
        bool kept = false;
        double initial[5], minima[5], maxima[5];
    } m_twoTerm;
};
