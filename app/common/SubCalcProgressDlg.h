#pragma once
// The modeless progress window of the one-dimensional response analysis. The
// analysis runs on a worker thread; the page's polling loop (on the UI
// thread) feeds this window and asks it whether the user has cancelled.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class CSubCalcProgressDlg : public QDialog {
    Q_OBJECT
public:
    // Control ids of the template.
    static constexpr int IDD = 199;
    static constexpr int IDC_PROGRESS = 1104;
    static constexpr int IDC_AVERAGE_ERROR = 1202;

    // Creates and shows the window; the cancel flag starts cleared.
    explicit CSubCalcProgressDlg(QWidget* parent = nullptr);

    void SetRange(int n);
    void SetPos(int pos);
    bool IsCancelled() const { return m_cancelled; }
    // The analysis's average error in percent: "12.346 %", or empty for the
    // no-value and for values below 0.001.
    void SetAverageError(double percent);

    // The Cancel button (and the window's close box): the flag is set, the
    // button disabled and "中断中" shown; the window stays open.
    void OnCancel();

    QProgressBar* ProgressBar() const { return m_progress; }
    QLabel* AverageErrorText() const { return m_errorText; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QProgressBar* m_progress;
    QLabel* m_errorText;
    QPushButton* m_cancel;
    bool m_cancelled = false;
};
