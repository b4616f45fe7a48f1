/*
 * Shows a progress bar that the caller sets directly or moves on step by step. The constructor
 * shows the window, SetRange sets the end, and SetPos and StepIt then stay within it. Closing the
 * window merely hides it and records no cancel request.
 */
#include "SubWordProgressDlg.h"
#include "WinTypes.h"
#include "WindowHelpers.h"

#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cstdint>

CSubWordProgressDlg::CSubWordProgressDlg(QWidget*) : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Word出力中"));
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    SetDlgCtrlID(m_progress, IDC_PROGRESS);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    SetDlgCtrlID(m_cancel, IDCANCEL);
    // Hidden from the start; its rectangle lies over the right end of the bar.
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &CSubWordProgressDlg::OnCancel);

    setFixedSize(MapDialogRect(this, QRect(0, 0, 213, 29)).size());
    m_progress->setGeometry(MapDialogRect(this, QRect(7, 7, 200, 14)));
    m_cancel->setGeometry(MapDialogRect(this, QRect(156, 7, 50, 14)));
    show();
}

// The cast keeps the low 16 bits: 65535 stays, 65536 becomes 0 and 70000 becomes 4464.
void CSubWordProgressDlg::SetRange(int n) { m_progress->setRange(0, static_cast<std::uint16_t>(n)); }

// A progress control keeps a position inside its range.
void CSubWordProgressDlg::SetPos(int pos) { m_progress->setValue(std::clamp(pos, 0, m_progress->maximum())); }

void CSubWordProgressDlg::StepIt()
{
    const int next = m_progress->value() + 1;
    // QProgressBar ignores a value outside its range, so without the wrap the bar would stay at
    // its end. With the range 0 to 10, the step after 10 gives 0.
    m_progress->setValue(next > m_progress->maximum() ? m_progress->minimum() : next);
}

void CSubWordProgressDlg::DisableCancel() { m_cancel->setEnabled(false); }

void CSubWordProgressDlg::OnCancel() { hide(); }

void CSubWordProgressDlg::reject() { OnCancel(); }
