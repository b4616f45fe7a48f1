#pragma once
// The one modal window of each job. Each returns the window's DoModal result
// (IDOK or IDCANCEL).
#include <QString>

class CVantrelApp;

int RunSrnFormJob(const QString& dataPath, int hostOption);
int RunStrainFormJob(const QString& dataPath, int hostOption, int hostFlag);
int RunResWaveJob();
// Print jobs: read the host's data, show the preview and, on IDOK, print or
// export as the preview's choice says. mode is MODE_PRINT or MODE_PRINT_MAT.
int RunPrintJob(CVantrelApp& app, int mode);
