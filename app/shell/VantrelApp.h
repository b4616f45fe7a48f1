#pragma once
// The application object: one job per process for the host program Orvad.
#include "CommandFile.h"
#include "PrintReport.h"
#include "WinTypes.h"
#include <QString>
#include <QStringList>
#include <climits>
#include <functional>

// The job of "temp.txt"'s first line; the values index JOB_KEYWORDS.
enum VantrelMode {
    MODE_SRN_FORM = 0,     // "ToSrnForm"
    MODE_STRAIN_FORM = 1,  // "ToStrainForm"
    MODE_PRINT = 2,        // "ToPrint"
    MODE_RES_WAVE = 3,     // "ToResWave"
    MODE_PRINT_MAT = 4,    // "ToPrintMat"
};

class CVantrelApp {
public:
    CVantrelApp() = default;
    virtual ~CVantrelApp() = default;

    // Runs the whole job; always FALSE, so no message loop follows.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Reads the command header of "temp.txt": 0 when read, 1 on failure (the
    // message has been shown).
    int ReadTempFile();

    QString m_strDataPath;
    // The fitting jobs: every line of "temp.txt", read once at start-up.
    QStringList m_commandLines;
    int m_nMode = 0;
    int m_nLanguage = INT_MIN;
    int m_nHostOption = INT_MIN;
    int m_nHostFlag = 1;
    // The report object of the print jobs, for the whole run.
    CPrintReport m_PrintReport;

private:
    int RunJob();
    bool WriteResultHeader(const QString& text);
    void CreateWritedMarker();
};

extern CVantrelApp theApp;

// Runs a job and returns its result. Whatever the job throws is shown as the
// job-failed message with the exception's text (a VantrelError's UTF-8 text as
// it stands), and the job counts as cancelled: IDCANCEL.
int RunJobCatching(const std::function<int()>& job);

// Writes the whole answer text into "temp.txt"; on failure shows the
// write-back message (the read-only one for a folder that cannot be written)
// and returns false.
bool WriteAnswerOrSay(const QString& text);
