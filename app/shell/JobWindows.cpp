#include "JobWindows.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "SrnFormDlg.h"
#include "UiLocale.h"
#include "VantrelApp.h"

int JobNotAvailable()
{
    AfxMessageBox(LoadResString(IDS_JOB_NOT_AVAILABLE), MB_OK | MB_ICONEXCLAMATION);
    return IDCANCEL;
}

int RunSrnFormJob(const QString& dataPath, int hostOption) { return RunSrnForm(dataPath, hostOption); }
int RunStrainFormJob(const QString&, int, int) { return JobNotAvailable(); }
int RunResWaveJob() { return JobNotAvailable(); }
int RunPrintJob(CVantrelApp&, int) { return JobNotAvailable(); }
