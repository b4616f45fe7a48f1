#include "OneDimJobRunner.h"

#include "SubCalcProgressDlg.h"
#include "SubCalcProgressView.h"

#include <QPointer>
#include <QWidget>

namespace {

template <class Worker>
CalcRunOutcome RunOn(EqFemJob& job, const std::string& folder)
{
    CSubCalcProgressDlg dialog;
    // Shown again as modal: beside a modal editor window a window without a
    // parent would not take input.
    dialog.hide();
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    SubCalcProgressView view(dialog);
    Worker worker;
    worker.SetJob(&job, folder);
    return RunCalcWorker(worker, view);
}

} // namespace

CalcRunOutcome RunOneDimJob(QWidget* owner, EqFemJob& job, const std::string& workFolder, bool pullBack)
{
    QPointer<QWidget> guard(owner);
    if (owner)
        owner->setEnabled(false);
    const CalcRunOutcome outcome = pullBack ? RunOn<CalcThread>(job, workFolder) : RunOn<CalcThreadB>(job, workFolder);
    if (guard)
        guard->setEnabled(true);
    return outcome;
}
