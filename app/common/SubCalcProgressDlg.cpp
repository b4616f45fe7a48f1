/*
 * Shows a progress bar, the average error and a Cancel button, and turns a cancel request into a
 * flag that the caller polls. The constructor builds and shows the window; SetRange comes before
 * SetPos, which clamps to the range in force. The button and the close box both end in OnCancel,
 * which neither stops the work nor closes the window.
 */
#include "SubCalcProgressDlg.h"
#include "NoValue.h"
#include "NumberText.h"
#include "WinTypes.h"
#include "WindowHelpers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

// The parent argument is not used: the window is top-level and no parent deletes it, so its
// creator must.
CSubCalcProgressDlg::CSubCalcProgressDlg(QWidget*) : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("計算中"));
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    SetDlgCtrlID(m_progress, IDC_PROGRESS);
    auto* label = new QLabel(QStringLiteral("平均誤差："), this);
    m_errorText = new QLabel(QStringLiteral("%"), this);
    m_errorText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetDlgCtrlID(m_errorText, IDC_AVERAGE_ERROR);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    SetDlgCtrlID(m_cancel, IDCANCEL);
    connect(m_cancel, &QPushButton::clicked, this, &CSubCalcProgressDlg::OnCancel);

    setFixedSize(MapDialogRect(this, QRect(0, 0, 213, 55)).size());
    m_progress->setGeometry(MapDialogRect(this, QRect(7, 7, 200, 14)));
    label->setGeometry(MapDialogRect(this, QRect(7, 25, 42, 12)));
    m_errorText->setGeometry(MapDialogRect(this, QRect(50, 25, 40, 12)));
    m_cancel->setGeometry(MapDialogRect(this, QRect(156, 34, 50, 14)));
    show();
}

// A negative count becomes 0, which also keeps the bounds of SetPos's clamp in order. With the
// range 0 to 0 Qt shows a busy indicator.
void CSubCalcProgressDlg::SetRange(int n) { m_progress->setRange(0, std::max(0, n)); }

// A progress control keeps a position inside its range.
void CSubCalcProgressDlg::SetPos(int pos) { m_progress->setValue(std::clamp(pos, 0, m_progress->maximum())); }

void CSubCalcProgressDlg::SetAverageError(double percent)
{
    if (HasValue(percent) && percent >= 0.001)
        m_errorText->setText(FormatFixed(percent, 3) + QStringLiteral(" %"));
    else
        m_errorText->clear();
}

void CSubCalcProgressDlg::OnCancel()
{
    m_cancelled = true;
    m_cancel->setEnabled(false);
    m_errorText->setText(QStringLiteral("中断中"));
}

// Escape neither cancels nor closes the window.
void CSubCalcProgressDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler would turn Escape into reject(), which here means cancel, so the key
    // is consumed first.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The base reject() is not called, since it would hide the window.
void CSubCalcProgressDlg::reject() { OnCancel(); }
