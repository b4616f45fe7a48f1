#pragma once
// The liquefaction-curve page: alpha, beta and C (the constants a, b, c of the
// SR-N relations) against the strain level, each fitted with one of four
// functions and random restarts; the chart shows the constants with their
// fitted curves, or the SR-N curves interpolated from them. The logic is
// LiquefactionOptimizer's.
#include "LiquefactionOptimizer.h"
#include "SpreadCellTable.h"
#include "SrnChartPage.h"

#include <memory>

class CExpEdit;
class CSpread7;
class GraphColorSet;
class GraphCurveSet;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CLiquidOptimizeDlg : public SrnFitPage {
    Q_OBJECT
public:
    static constexpr int IDD = 133;

    explicit CLiquidOptimizeDlg(QWidget* parent = nullptr, CurveFitter* fitter = nullptr);
    ~CLiquidOptimizeDlg() override;
    void SetSource(int hostMode, SrnJobData* data, GraphColorSet* colors, GraphCurveSet* dataAxes,
                   GraphCurveSet* constantAxes);

    // Refresh when the window shows the page.
    void BuildConstantPoints();
    void ShowSettings();
    void CheckInitialGrid();
    void ClearResults();
    bool IsSrnChartShown() const;
    void SelectChart(int chart);
    SrnChartInput ChartInput() const override;
    GraphCurveSet* ChartAxes() const override { return IsSrnChartShown() ? m_dataAxes : m_constantAxes; }

    void OnStartOptimization();
    void OnKillFocusMaxTrials();
    void OnKillFocusTolerance();

    CSpread7* InitialGrid() const { return m_initialGrid; }
    CSpread7* ResultGrid() const { return m_resultGrid; }
    QPushButton* StartButton() const { return m_row.start; }
    QCheckBox* RandomBox() const { return m_row.random; }
    CExpEdit* ToleranceEdit() const { return m_row.tolerance; }

private:
    void FillFromData();
    void UpdateControls();
    void OnFunctionChange(int col, int row);
    void OnInitialChange(int col, int row);
    void OnInitialKeyDown(int* key, int shift);
    void StoreToData();
    void SetFunctionLists();

    int m_hostMode = 0;
    SrnJobData* m_data = nullptr;
    GraphColorSet* m_colors = nullptr;
    GraphCurveSet* m_dataAxes = nullptr;
    GraphCurveSet* m_constantAxes = nullptr;
    std::unique_ptr<LiquefactionOptimizer> m_optimizer;
    TrialOptionsRow m_row{};
    QRadioButton* m_constantsChart;
    QRadioButton* m_srnChart;
    int m_pageMaxTrials = 5;
    double m_pageTolerance = 1e-6;
    bool m_failed = true;
};
