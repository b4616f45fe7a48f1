#pragma once
// The progress window of the analysis runs (CSubCalcProgressDlg) as the view
// of the polling loop: the bar shows the progress, the average-error text the
// average change in per cent, and its Cancel button cancels.
#include "CalcThread.h"

class CSubCalcProgressDlg;

class SubCalcProgressView : public CalcProgressView {
public:
    // The dialog's range is set to 0..100.
    explicit SubCalcProgressView(CSubCalcProgressDlg& dialog);
    bool IsCancelled() const override;
    void Show(int progress, double averageChangePercent) override;

private:
    CSubCalcProgressDlg& m_dialog;
};
