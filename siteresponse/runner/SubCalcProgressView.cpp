/*
 * Hands the polling loop's values unchanged, NO_VALUE included, to a dialog held by reference,
 * which must therefore outlive the view.
 */
#include "SubCalcProgressView.h"

#include "SubCalcProgressDlg.h"

SubCalcProgressView::SubCalcProgressView(CSubCalcProgressDlg& dialog) : m_dialog(dialog)
{
    m_dialog.SetRange(100);
}

bool SubCalcProgressView::IsCancelled() const
{
    return m_dialog.IsCancelled();
}

void SubCalcProgressView::Show(int progress, double averageChangePercent)
{
    m_dialog.SetPos(progress);
    m_dialog.SetAverageError(averageChangePercent);
}
