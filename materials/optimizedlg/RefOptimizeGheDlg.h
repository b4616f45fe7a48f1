#pragma once
// The HD/GHE parameter determination dialog ("HD/GHEのパラメータ決定"). It
// edits the caller's working copy of an HD or GHE material and writes every
// change into it at once: the laboratory points (typed, pasted or taken from
// a reference curve), start values and bounds of the eleven curve parameters,
// the optimisation settings, the fitted parameters and best residuals, and
// sigma'm with the reference strain gamma_r. "最適化開始" runs the G/G0 fit and
// then the damping fit (GheOptimizeRun). The material's graph with the
// laboratory points is drawn beside the grids; it zooms, pans, copies and
// takes other ranges and colours (CRefColorGheDlg). The HD material is the
// GHE one with C1(0), C1(inf), C2(0), C2(inf), alpha and beta held at 1: those
// columns are locked and grey. OK asks for no blank cell among the first rows
// of the laboratory grid; the grid grows to hold every point of the material.
// The texts are Japanese in both interface languages.
#include "GheOptimizeRun.h"
#include "LabPoint.h"
#include "MaterialDlgParts.h"
#include "NumberText.h"
#include "SpreadCellTable.h"

#include <QDialog>
#include <memory>
#include <vector>

class CExpButton;
class CExpEdit;
class CSpread7;
class CZelkGHEModel;
class QCheckBox;
class QLabel;
class QPushButton;

class CRefOptimizeGheDlg : public MaterialGraphDialog, private GheRunControls {
    Q_OBJECT
public:
    static constexpr int IDD = 195;
    static constexpr int IDC_LAB_GRID = 1175;
    static constexpr int IDC_REFERENCE_GRID = 1176;
    static constexpr int IDC_RANGE_GRID = 1172;
    static constexpr int IDC_ADOPTED_GRID = 1012;
    static constexpr int IDC_RESIDUAL_GRID = 1143;
    static constexpr int IDC_RANDOM = 1170;
    static constexpr int IDC_TRIALS = 1014;
    static constexpr int IDC_TOLERANCE = 1079;
    static constexpr int IDC_START = 1010;
    static constexpr int IDC_REFERENCE_VALUES = 1166;
    static constexpr int kLabRows = 100;

    // The fitting library in the program folder unless a fitter is given;
    // the clock seeds every Start.
    explicit CRefOptimizeGheDlg(QWidget* parent = nullptr, CurveFitter* fitter = nullptr,
                                SeedClock clock = CurrentTimeSeed);
    ~CRefOptimizeGheDlg() override;

    // The material (not owned), the layer number (INT_MIN: blank) and the
    // kind (1 HD, anything else GHE).
    void SetTarget(CZelkGHEModel* model, int layer, int kind);

    CSpread7* LabGrid() const { return m_labGrid; }
    CSpread7* ReferenceGrid() const { return m_referenceGrid; }
    CSpread7* RangeGrid() const { return m_rangeGrid; }
    CSpread7* AdoptedGrid() const { return m_adoptedGrid; }
    CSpread7* ResidualGrid() const { return m_residualGrid; }
    QCheckBox* RandomBox() const { return m_random; }
    CExpEdit* TrialsEdit() const { return m_trials; }
    CExpEdit* ToleranceEdit() const { return m_tolerance; }
    QPushButton* StartButton() const { return m_start; }
    bool IsHD() const { return m_kind == 1; }
    const std::vector<LabPoint>& WorkingList() const { return m_working; }

    void OnInitDialog() override;
    void FillParameterRanges();
    void LoadFromModel();
    void StoreToModel() override;
    // The laboratory grid into the point lists and the working list; also
    // into the model unless told otherwise.
    void ReadLabGrid(bool storeInModel = true);
    double CalcReferenceStrain() const;
    void OnStartOptimize();
    void OnParamGridChange(int col, int row);
    void OnRandomCheck();
    void OnToleranceKillFocus();
    void OnReferenceValues();
    void OnDrawSettings() override;
    void OnOK() override;
    void OnCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    bool RandomRestarts() const override;
    int MaxTrials() const override;
    double Tolerance() const override;
    void Invalidate() override;

    void BuildControls();
    void SetUpGrids();
    void UpdateTrialControls();
    void ShowResidual(int col, double value, double tolerance);

    std::unique_ptr<CurveFitter> m_ownFitter;
    CurveFitter* m_fitter;
    SeedClock m_clock;
    CZelkGHEModel* m_model = nullptr;
    int m_layer = INT_MIN;
    int m_kind = 2;
    bool m_initialised = false;
    double m_sigmaM = 100.0;
    std::vector<CDPoint> m_gg0Points;
    std::vector<CDPoint> m_hPoints;
    std::vector<LabPoint> m_working;

    CSpread7* m_referenceGrid;
    CSpread7* m_rangeGrid;
    CSpread7* m_adoptedGrid;
    CSpread7* m_residualGrid;
    QCheckBox* m_random;
    QLabel* m_trialsLabel;
    CExpEdit* m_trials;
    CExpEdit* m_tolerance;
    QPushButton* m_start;
    QPushButton* m_referenceButton;
    SpreadCellTable m_rangeCells;
    SpreadCellTable m_adoptedCells;
    SpreadCellTable m_residualCells;
    SpreadCellTable m_referenceCells;
};
