#pragma once
// The window of the "ToResWave" job: it reads the host's response data from
// "temp.txt" and the analysis settings from the project folder, leads the user
// through its step buttons (one page a step, shown in the page frame), checks
// the limits at OK and writes the answer back (ResWaveCore.h). The window owns
// the data and the settings by value; the pages keep pointers to them.
//
// Slots: 0 setting method, 1 seismic wave, 2 calculation position, 3 simple
// ratio, 4 ratio edit, 5 waveform check, 6 layers and materials, 7 analysis
// conditions, 8 pull-back, 9 one-dimensional ratio (in method 1 in place of
// slot 4). Slots without a page of this build show an empty page.
//
// Escape never closes the window; Enter moves to the next control except on
// OK and inside grids.
#include "KoResData.h"
#include "ResWaveCore.h"
#include "ResponseAnalysisSetting.h"

#include <QDialog>
#include <array>

class CExpButton;
class CResWaveInputWaveDlg;
class CResWaveSetSelDlg;
class CResWaveWaveDlg;
class QLabel;
class QPushButton;
class ResWavePage;

class ResWaveDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 175;
    static constexpr int kSlotCount = 10;
    static constexpr int kStepCount = 9;

    explicit ResWaveDlg(QWidget* parent = nullptr);
    ~ResWaveDlg() override;

    // Reads the host data and builds the pages; false (after the message) when
    // the data cannot be read.
    bool InitWindow();
    // InitWindow, then the modal loop: IDOK or IDCANCEL.
    int DoModal();

    // The step button of slot s (0..8) was pressed.
    void OnStep(int slot);
    // The method switch (0 simple, 1 one-dimensional).
    void OnMethodChanged(int method);
    void OnClickedOk();

    int CurrentSlot() const { return m_current; }
    clsKoResData& Data() { return m_data; }
    ResponseAnalysisSetting& Settings() { return m_settings; }
    ResWavePage* Page(int slot) const { return m_pages[slot]; }
    CExpButton* StepButton(int slot) const { return m_steps[slot]; }
    QLabel* MethodLabel() const { return m_methodLabel; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    CResWaveSetSelDlg* MethodPage() const;
    CResWaveInputWaveDlg* WavePage() const;
    CResWaveWaveDlg* CheckPage() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // On false, detail (when given) names the file and line where reading stopped.
    bool LoadHostData(QString* detail = nullptr);
    void ApplyMethod(int method);
    int PageSlot(int slot) const;  // 4 means 9 in method 1
    void LeavePage(int slot);
    void EnterPage(int slot);
    void ShowCurrentPage();
    void LayoutPages();

    clsKoResData m_data;
    ResponseAnalysisSetting m_settings;
    ResWaveLimits m_limits;
    std::array<ResWavePage*, kSlotCount> m_pages{};
    std::array<CExpButton*, kStepCount> m_steps{};
    QLabel* m_methodLabel = nullptr;
    QWidget* m_flowHeading = nullptr;
    QWidget* m_flowPanel = nullptr;
    QWidget* m_frame = nullptr;
    QWidget* m_strip = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    int m_current = 0;
    bool m_pagesMissing = false;
};

// The job: the window on the program folder's "temp.txt"; IDOK or IDCANCEL.
int RunResWave();
