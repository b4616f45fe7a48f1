#include "JobWindows.h"
#include "MessageBox.h"
#include "PrintPreviewDlg.h"
#include "ResWaveDlg.h"
#include "ResourceIds.h"
#include "SrnFormDlg.h"
#include "StrainFormDlg.h"
#include "UiLocale.h"
#include "VantrelView.h"
#include "VantrelApp.h"

int RunSrnFormJob(const QString& dataPath, int hostOption, const QStringList& commandLines)
{
    return RunSrnForm(dataPath, hostOption, commandLines);
}
int RunStrainFormJob(const QString& dataPath, int hostOption, int hostFlag, const QStringList& commandLines)
{
    return RunStrainForm(dataPath, hostOption, hostFlag, commandLines);
}
int RunResWaveJob() { return RunResWave(); }
int RunPrintJob(CVantrelApp& app, int mode)
{
    // The host's data first: data that cannot be read end the job here, through
    // the job handler's message.
    CPrintReport& report = app.m_PrintReport;
    report.SetMessageHandler([](const QString& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); });
    if (mode == MODE_PRINT)
        report.ReadPrintData();
    else
        report.ReadMaterialData();
    const int kind = mode == MODE_PRINT ? REPORT_ANALYSIS : REPORT_MATERIAL;
    int result = IDCANCEL;
    int choice = 0;
    {
        CPrintPreviewDlg preview;
        preview.SetReport(&report, kind);
        // The answer is "OK" whatever the printer or the Word export then do;
        // it goes back before the window closes, so a failed write-back keeps
        // the preview open to try again or to close it.
        preview.m_beforeOutput = [](int) { return WriteAnswerOrSay(QString::fromLatin1(RESULT_OK)); };
        result = preview.DoModal();
        choice = preview.m_nOutputChoice;
    }
    if (result != IDOK)
        return result;
    if (choice == 0) {
        CVantrelView view(report);
        view.m_nReportKind = kind;
        view.PrintReport();
    } else {
        CVantrelView view(report);
        view.m_nReportKind = kind;
        if (kind == REPORT_ANALYSIS)
            view.WordExportAnalysisReport();
        else
            view.WordExportMaterialSheet();
    }
    return IDOK;
}
