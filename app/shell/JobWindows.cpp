#include "JobWindows.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "UiLocale.h"
#include "VantrelApp.h"

int JobNotAvailable()
{
    AfxMessageBox(LoadResString(IDS_JOB_NOT_AVAILABLE), MB_OK | MB_ICONEXCLAMATION);
    return IDCANCEL;
}

int RunSrnFormJob(const QString&, int) { return JobNotAvailable(); }
int RunStrainFormJob(const QString&, int, int) { return JobNotAvailable(); }
int RunResWaveJob() { return JobNotAvailable(); }
int RunPrintJob(CVantrelApp&, int) { return JobNotAvailable(); }
