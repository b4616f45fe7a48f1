#pragma once
// The SR-N optimisation page: start values and bounds of a, b, c for every
// data set, the random-restart options, Start, the fitted parameters with their
// residuals and the choice of the data set handed back to the host, and the
// chart of the data with the fitted curves. The logic is SrnOptimizer's.
#include "SpreadCellTable.h"
#include "SrnChartPage.h"
#include "SrnOptimizer.h"

#include <memory>

class CExpEdit;
class CSpread7;
class GraphColorSet;
class GraphCurveSet;
class QCheckBox;
class QLabel;
class QPushButton;

class CSrnOptimizeDlg : public SrnFitPage {
    Q_OBJECT
public:
    static constexpr int IDD = 132;

    // The fitter is the fitting library in the program folder unless given.
    explicit CSrnOptimizeDlg(QWidget* parent = nullptr, CurveFitter* fitter = nullptr);
    ~CSrnOptimizeDlg() override;
    void SetSource(SrnJobData* data, GraphColorSet* colors, GraphCurveSet* dataAxes);

    void FillFromData();
    // Empties the window's equations and the page's fitted curves.
    void ClearResults();
    // The page's fitted curves: built from the equations when the page fills,
    // paints or fits (while there are equations), dropped by ClearResults. The
    // window opens the liquefaction page only when there are some.
    bool HasFittedCurves() const { return m_fittedCurves > 0; }
    void UpdateStartButton();
    void CheckInitialGrid();
    SrnChartInput ChartInput() const override;
    GraphCurveSet* ChartAxes() const override { return m_axes; }

    void OnStartOptimization();
    void OnKillFocusMaxTrials();
    void OnKillFocusTolerance();

    CSpread7* InitialGrid() const { return m_initialGrid; }
    CSpread7* ResultGrid() const { return m_resultGrid; }
    QPushButton* StartButton() const { return m_row.start; }
    QCheckBox* RandomBox() const { return m_row.random; }
    CExpEdit* MaxTrialsEdit() const { return m_row.maxTrials; }
    CExpEdit* ToleranceEdit() const { return m_row.tolerance; }

private:
    void OnResultButtonClicked(int col, int row, int state);
    void OnInitialChange(int col, int row);
    void OnInitialKeyDown(int* key, int shift);
    TrialLoopOptions FieldOptions() const;

    SrnJobData* m_data = nullptr;
    GraphColorSet* m_colors = nullptr;
    GraphCurveSet* m_axes = nullptr;
    std::unique_ptr<SrnOptimizer> m_optimizer;
    TrialOptionsRow m_row{};
    bool m_filling = true;
    mutable size_t m_fittedCurves = 0;
};
