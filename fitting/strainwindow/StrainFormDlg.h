#pragma once
// The window of the "ToStrainForm" job: the laboratory points of one stratum,
// the start values and bounds of the strength-reduction curve, the fitted
// parameters and the chart of points and curve. The user edits points and
// bounds, chooses the soil model, runs the fit, and closes with OK, which
// rewrites "temp.txt" with "ToOrvad", "OK" and the [SdParameter] section and
// writes "color.txt" (the shell creates "writed"), or with Cancel. OK with
// nothing changed since the host's section was read acts as Cancel. The
// section can also be saved into a .fit1 file. Thin glue over strainfit.
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "SrnChartPage.h"
#include "SpreadCellTable.h"
#include "StrainFitData.h"
#include "StrainOptimizer.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <memory>

class CExpEdit;
class CSpread7;
class CurveFitter;
class QCheckBox;
class QComboBox;
class QLabel;
class CElidedLabel;
class QPushButton;
class StrainChartPane;

class CStrainFormDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 134;
    enum {
        IDC_MODEL = 1097, IDC_EXPERIMENT = 1019, IDC_INITIAL = 1020, IDC_RESULT = 1023, IDC_RANDOM = 1013,
        IDC_MAX_TRIALS = 1014, IDC_TOLERANCE = 1015, IDC_START = 1010, IDC_COPY_DATA = 1040,
        IDC_ZOOM_IN = 1078, IDC_ZOOM_RESET = 1090, IDC_COPY_CHART = 1076, IDC_DRAWING = 1048,
        IDC_FORMULA = 1047, IDC_ENLARGE = 1077, IDC_SAVE_FIT1 = 1106,
    };

    // fitter: the fitting library in the program folder unless given (tests).
    explicit CStrainFormDlg(QWidget* parent = nullptr, CurveFitter* fitter = nullptr);
    ~CStrainFormDlg() override;

    // Line 2 (stratum number and name), line 4 (mode; 3 = KVT) and line 5
    // (0 disables the soil-model list) of the command file.
    void SetHostInput(const QString& stratumLabel, int hostMode, int listFlag);
    // The lines of the command file as the start-up read them, so that the
    // file (and a label of any length on its line 2) is read once; without
    // them InitWindow reads the file itself.
    void SetCommandLines(const QStringList& lines) { m_commandLines = lines; }
    // Reads the host's section and fills the window; false (after the
    // message) when it cannot be read.
    bool InitWindow();
    // InitWindow, then the modal loop; IDOK or IDCANCEL.
    int DoModal();

    void OnStartOptimization();
    void OnSelChangeModel(int selection);
    void OnRandomClicked();
    void OnKillFocusTrials();
    void OnKillFocusTolerance();
    void OnCopyExperimentData();
    void OnShowFormula();
    void OnDrawingSettings();
    void OnEnlargeChart();
    void OnZoomIn();
    void OnZoomReset();
    void OnSaveFit1();
    void OnOK();
    void OnCancel();

    void DataToControls();
    void ControlsToData();
    void UpdateControlStates();

    StrainFitData& Data() { return m_data; }
    bool IsKvt() const { return m_hostMode == STRAIN_KVT_MODE; }
    CSpread7* ExperimentGrid() const { return m_experimentGrid; }
    CSpread7* InitialGrid() const { return m_initialGrid; }
    CSpread7* ResultGrid() const { return m_resultGrid; }
    QComboBox* ModelList() const { return m_model; }
    QPushButton* StartButton() const { return m_start; }
    CExpEdit* ToleranceEdit() const { return m_tolerance; }
    CExpEdit* MaxTrialsEdit() const { return m_maxTrials; }
    QCheckBox* RandomBox() const { return m_random; }
    int ChartKind() const;
    double Zoom() const;
    // The chart as the frame shows it.
    QImage ChartImage() const;
    // The fitted curve's points as the chart draws them.
    std::vector<XYPoint> FittedCurvePoints() const;
    // Where the save dialog is bypassed (tests): the next path it returns.
    static void SetNextFit1PathForTesting(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class StrainChartPane;
    void SetControlTexts();
    void SetExperimentHeading();
    void FitParameterGrids();
    void RebuildChartData();
    void ColorResidual();
    void OnExperimentChange(int col, int row);
    void OnInitialChange(int col, int row);
    void OnResultChange(int col, int row);
    void OnExperimentKeyDown(int* key, int shift);
    void OnInitialKeyDown(int* key, int shift);
    bool WriteBack();
    TrialLoopOptions FieldOptions() const;
    // The tolerance the fits use: the field's, the default while it is unset.
    double ToleranceInForce() const;

    StrainFitData m_data;
    GraphColorSet m_colors;
    GraphCurveSet m_curves;  // the experiment curve and the chart's axes
    std::unique_ptr<CurveFitter> m_ownFitter;
    CurveFitter* m_fitter;
    QString m_stratumText;
    std::optional<QStringList> m_commandLines;
    int m_hostMode = 0;
    int m_listFlag = 1;

    QLabel* m_stratumLabel;
    CElidedLabel* m_stratumNumber;
    CElidedLabel* m_stratumName;  // the host's label, elided to its place
    QLabel* m_modelLabel;
    QComboBox* m_model;
    QLabel* m_experimentTitle;
    QLabel* m_initialTitle;
    QLabel* m_resultTitle;
    CSpread7* m_experimentGrid;
    CSpread7* m_initialGrid;
    CSpread7* m_resultGrid;
    SpreadCellTable m_experimentCells;
    SpreadCellTable m_initialCells;
    SpreadCellTable m_resultCells;
    std::unique_ptr<StrainOptimizer> m_optimizer;
    QCheckBox* m_random;
    QLabel* m_maxTrialsLabel;
    CExpEdit* m_maxTrials;
    QLabel* m_toleranceLabel;
    CExpEdit* m_tolerance;
    QPushButton* m_start;
    QPushButton* m_copyData;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomReset;
    QPushButton* m_copyChart;
    QPushButton* m_drawing;
    QPushButton* m_formula;
    QPushButton* m_enlarge;
    QPushButton* m_saveFit1;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    StrainChartPane* m_chart;
    QWidget* m_topBand;
    QWidget* m_bottomBand;
};

// The job: the window for the host's command; IDOK or IDCANCEL for the shell.
// commandLines: the command file as read at start-up (see SetCommandLines).
int RunStrainForm(const QString& stratumLabel, int hostMode, int listFlag,
                  const std::optional<QStringList>& commandLines = std::nullopt);
