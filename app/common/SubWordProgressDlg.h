#pragma once
// The modeless progress window of the Word export, stepped once for each
// graph drawn into a Word picture. The export runs on the UI thread.
#include <QDialog>

class QProgressBar;
class QPushButton;

class CSubWordProgressDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 174;
    static constexpr int IDC_PROGRESS = 1104;

    // Creates and shows the window.
    explicit CSubWordProgressDlg(QWidget* parent = nullptr);

    // Range 0 to n, kept in 16 bits as the progress control's range message keeps it.
    void SetRange(int n);
    void SetPos(int pos);
    // One step forward; past the end it starts again from the beginning.
    void StepIt();
    void DisableCancel();
    // Escape or the close box: the window hides; the export goes on.
    void OnCancel();

    QProgressBar* ProgressBar() const { return m_progress; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override;

private:
    QProgressBar* m_progress;
    QPushButton* m_cancel;
};
