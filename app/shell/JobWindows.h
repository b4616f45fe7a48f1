#pragma once
// The one modal window of each job. Each returns the window's DoModal result
// (IDOK or IDCANCEL).
#include <QString>
#include <QStringList>

class CVantrelApp;

// commandLines: the whole command file as the start-up read it, handed on
// so that the fitting windows do not read it again.
int RunSrnFormJob(const QString& dataPath, int hostOption, const QStringList& commandLines);
int RunStrainFormJob(const QString& dataPath, int hostOption, int hostFlag, const QStringList& commandLines);
int RunResWaveJob();
// Print jobs: read the host's data, show the preview and, on IDOK, print or
// export as the preview's choice says. mode is MODE_PRINT or MODE_PRINT_MAT.
int RunPrintJob(CVantrelApp& app, int mode);
