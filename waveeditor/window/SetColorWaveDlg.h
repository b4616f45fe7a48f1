#pragma once
// The drawing settings of one waveform graph ("描画設定"): automatic range of
// both axes, a logarithmic x axis (not for the time history) and, when not
// automatic, minimum, maximum and pitch of each axis. Edits go straight into
// the target; Cancel puts back the copy taken when the dialog opened.
#include "KoResWave.h"

#include <QDialog>

class CSpread7;
class QCheckBox;
class QPushButton;

class CSetColorWaveDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 184;

    explicit CSetColorWaveDlg(QWidget* parent = nullptr);
    // kind: 0 time - acceleration, 1 response spectrum, 2 Fourier spectrum.
    void SetTarget(WaveGraphSetting* target, int kind);
    int DoModal();

    // The handlers (also driven by the tests).
    void OnAutoToggled(bool on);
    void OnLogToggled(bool on);
    void OnValueChanged(int row);
    void OnReset();
    void OnCancel();

    CSpread7* Grid() const { return m_grid; }
    QCheckBox* AutoBox() const { return m_auto; }
    QCheckBox* LogBox() const { return m_log; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { OnCancel(); }

private:
    void Open();
    void Display();
    void Lock();

    WaveGraphSetting* m_target = nullptr;
    WaveGraphSetting m_backup;
    int m_kind = 0;
    bool m_updating = false;
    QCheckBox* m_auto;
    QCheckBox* m_log;
    CSpread7* m_grid;
    QPushButton* m_reset;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
