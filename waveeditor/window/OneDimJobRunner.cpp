/*
 * Runs a filled analysis job to its end behind a progress window and tells the user when it did
 * not work. RunOneDimPageJob uses the runner it is given or falls back to RunOneDimJob, which
 * blocks the owner window, chooses the worker type and hands over to RunOn. The outcome travels
 * back the same way, and only success turns into true.
 */
#include "OneDimJobRunner.h"

#include "MessageBox.h"
#include "OneDimRunIds.h"
#include "SubCalcProgressDlg.h"
#include "SubCalcProgressView.h"
#include "UiLocale.h"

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
    // Qt applies a changed modality only when the window is next shown, hence hide, set, show.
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
    // The owner may be destroyed while the run keeps the event loop going; the guard then becomes
    // null and re-enabling is skipped.
    QPointer<QWidget> guard(owner);
    if (owner)
        owner->setEnabled(false);
    const CalcRunOutcome outcome = pullBack ? RunOn<CalcThread>(job, workFolder) : RunOn<CalcThreadB>(job, workFolder);
    if (guard)
        guard->setEnabled(true);
    return outcome;
}

bool RunOneDimPageJob(QWidget* page, const OneDimJobRunner& runner, EqFemJob& job, const std::string& workFolder,
                      bool pullBack, unsigned failedText)
{
    const CalcRunOutcome outcome =
        runner ? runner(job, workFolder, pullBack) : RunOneDimJob(page->window(), job, workFolder, pullBack);
    switch (outcome) {
    case CalcRunOutcome::StartFailed:
        AfxMessageBox(LoadResString(IDS_ONEDIM_START_FAILED), MB_OK);
        break;
    case CalcRunOutcome::Cancelled:
        break;
    case CalcRunOutcome::Failed:
        AfxMessageBox(LoadResString(failedText), MB_OK);
        break;
    case CalcRunOutcome::Succeeded:
        return true;
    }
    return false;
}
