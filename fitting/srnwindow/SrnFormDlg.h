#pragma once
// The window of the "ToSrnForm" job: it reads the host's sections from
// "temp.txt", shows one of its three pages (data input, SR-N optimisation,
// liquefaction constants) in its page frame, and on OK writes "ToOrvad", "OK"
// and the fitted sections back into "temp.txt", the graph colours into
// "color.txt", and the marker "writed". It can also save the sections into a
// .fit2 file. The window owns the data; the pages work on it.
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "SrnJobData.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class CExpButton;
class CLiquidOptimizeDlg;
class CSrnInputDataDlg;
class CSrnOptimizeDlg;
class CurveFitter;
class QLabel;
class CElidedLabel;
class QPushButton;
class QStackedWidget;

class CSrnFormDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 129;

    // fitter: the fitting library in the program folder unless given (tests).
    explicit CSrnFormDlg(QWidget* parent = nullptr, CurveFitter* fitter = nullptr);
    ~CSrnFormDlg() override;

    // Line 2 (stratum number and name) and line 4 (mode) of the command file.
    void SetHostInput(const QString& hostText, int hostMode);
    // The lines of the command file as the start-up read them, so that the
    // file (and a label of any length on its line 2) is read once; without
    // them InitWindow reads the file itself.
    void SetCommandLines(const QStringList& lines) { m_commandLines = lines; }
    // Reads the host sections and builds the pages; false (after the message)
    // when the sections cannot be read.
    bool InitWindow();
    // InitWindow, then the modal loop; IDOK or IDCANCEL (a failed read cancels).
    int DoModal();

    void OnInputDataPage();
    void OnSrnPage();
    void OnLiquefactionPage();
    void OnOK();
    void OnCancel();
    void OnSaveFit2();
    void OnDrawingSettings();
    void OnEnlargeChart();
    // The OK checks (forFile: the .fit2 save's).
    bool CheckBeforeWrite(bool forFile);
    int CurrentPage() const { return m_currentPage; }

    SrnJobData& Data() { return m_data; }
    CSrnInputDataDlg* InputPage() const { return m_inputPage; }
    CSrnOptimizeDlg* SrnPage() const { return m_srnPage; }
    CLiquidOptimizeDlg* LiquefactionPage() const { return m_liquidPage; }
    QWidget* PageWidget(int page) const;
    // Where the save dialog is bypassed (tests): the next path it returns.
    static void SetNextFit2PathForTesting(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPage();
    void RefreshPage(int page);
    void ApplyDataChange();
    void SetControlTexts();
    void PressPageButton(int page);
    void EnableZoomIn(bool on);
    class SrnChartPage* CurrentChartPage() const;

    SrnJobData m_data;
    GraphColorSet m_colors;
    GraphCurveSet m_dataAxes;      // the data sets' chart axes
    GraphCurveSet m_constantAxes;  // the axes of the constants chart
    CurveFitter* m_fitter;
    QString m_hostText;
    std::optional<QStringList> m_commandLines;
    int m_hostMode = 0;
    bool m_readFailed = false;
    int m_currentPage = 0;

    QLabel* m_stratumLabel;
    CElidedLabel* m_stratumNumber;
    CElidedLabel* m_stratumName;  // the host's label, elided to its place
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    QPushButton* m_copyChart;
    QPushButton* m_drawingSettings;
    QPushButton* m_enlarge;
    CExpButton* m_pageButtons[3];
    class QGroupBox* m_srnGroup;
    class QGroupBox* m_liquefactionGroup;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_saveFit2;
    QStackedWidget* m_pages;
    QWidget* m_panel;
    CSrnInputDataDlg* m_inputPage = nullptr;
    CSrnOptimizeDlg* m_srnPage = nullptr;
    CLiquidOptimizeDlg* m_liquidPage = nullptr;
};

// The job: the window for the host's command; IDOK or IDCANCEL for the shell.
// commandLines: the command file as read at start-up (see SetCommandLines).
int RunSrnForm(const QString& hostText, int hostMode, const std::optional<QStringList>& commandLines = std::nullopt);
