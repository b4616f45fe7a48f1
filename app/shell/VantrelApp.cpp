#include "VantrelApp.h"
#include "AppFolder.h"
#include "HostAnswer.h"
#include "InstanceLock.h"
#include "JobWindows.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "ResourceIds.h"
#include "TextFile.h"
#include "QtTranslations.h"
#include "UiLocale.h"
#include "VantrelError.h"

#include <QDir>
#include <exception>

CVantrelApp theApp;

namespace {

const char* const STARTUP_REFUSED =
    "SR-N関連パラメータ及びひずみ逆算定数ヴァントレルは\n単独では起動できません。";

QString ReadLineOrEmpty(CTextFile& file)
{
    QString line;
    if (!file.ReadString(line))
        line.clear();
    return line;
}

} // namespace

int CVantrelApp::ReadTempFile()
{
    m_strDataPath.clear();
    m_commandLines.clear();
    const QString path = GetAppFolder() + QLatin1String(COMMAND_FILE_NAME);
    bool ok = false;
    CTextFile file;
    if (FileExists(path) && file.Open(path, CTextFile::modeRead)) {
        const QString keyword = ReadLineOrEmpty(file);
        for (int mode = 0; mode < JOB_KEYWORD_COUNT; ++mode) {
            if (keyword == QLatin1String(JOB_KEYWORDS[mode])) {
                m_nMode = mode;
                ok = true;
                break;
            }
        }
        if (ok && (m_nMode == MODE_SRN_FORM || m_nMode == MODE_STRAIN_FORM)) {
            // The fitting windows read their sections from the same lines:
            // the whole file is read here once (a line past the end reads
            // as empty, as it does one by one).
            m_commandLines << keyword;
            QString line;
            while (file.ReadString(line))
                m_commandLines << line;
            const auto lineAt = [this](qsizetype i) { return i < m_commandLines.size() ? m_commandLines[i] : QString(); };
            m_strDataPath = lineAt(1);
            m_nLanguage = ParseInt(lineAt(2), INT_MIN);
            m_nHostOption = ParseInt(lineAt(3), INT_MIN);
            m_nHostFlag = m_nMode == MODE_STRAIN_FORM ? ParseInt(lineAt(4), INT_MIN) : 1;
        } else if (ok) {
            m_strDataPath = ReadLineOrEmpty(file);
            m_nLanguage = ParseInt(ReadLineOrEmpty(file), INT_MIN);
            m_nHostFlag = 1;
        }
        file.Close();
    }
    if (ok)
        return 0;
    AfxMessageBox(QString::fromUtf8(STARTUP_REFUSED), MB_OK);
    return 1;
}

int RunJobCatching(const std::function<int()>& job)
{
    try {
        return job();
    } catch (const VantrelError& e) {
        AfxMessageBox(LoadResString(IDS_JOB_FAILED).arg(QString::fromUtf8(e.what())), MB_OK | MB_ICONSTOP);
    } catch (const std::exception& e) {
        AfxMessageBox(LoadResString(IDS_JOB_FAILED).arg(QString::fromLocal8Bit(e.what())), MB_OK | MB_ICONSTOP);
    } catch (...) {
        AfxMessageBox(LoadResString(IDS_JOB_FAILED).arg(QString()), MB_OK | MB_ICONSTOP);
    }
    return IDCANCEL;
}

BOOL CVantrelApp::InitInstance()
{
    if (ReadTempFile() != 0)
        return FALSE;

    SetUiLocale(m_nLanguage == 0 ? LOCALE_JAPANESE : LOCALE_ENGLISH);
    InstallQtTranslations(GetUiLocale());  // without the catalogue Qt's own texts stay English

    // Every job exchanges the same files in the program folder: a second
    // instance there is refused before it touches any of them. A folder where
    // the lock file cannot be made is read-only; the job runs and its
    // write-back says why nothing can be answered.
    ProgramFolderLock lock;
    if (lock.Acquire(GetAppFolder()) == ProgramFolderLock::Status::HeldElsewhere) {
        AfxMessageBox(LoadResString(IDS_ALREADY_RUNNING).arg(QDir::toNativeSeparators(GetAppFolder())),
                      MB_OK | MB_ICONSTOP);
        return FALSE;
    }

    const int result = RunJobCatching([this] { return RunJob(); });

    // IDOK: the job's window (or the print preview before it closed) has
    // written the answer. "writed" only follows an answer in place: while
    // "temp.txt" holds the command the host must keep waiting.
    bool answered = result == IDOK;
    if (result == IDCANCEL)
        answered = WriteResultHeader(QString::fromLatin1(RESULT_CANCEL));

    if (answered)
        CreateWritedMarker();
    return FALSE;
}

int CVantrelApp::RunJob()
{
    switch (m_nMode) {
    case MODE_SRN_FORM: return RunSrnFormJob(m_strDataPath, m_nHostOption, m_commandLines);
    case MODE_STRAIN_FORM: return RunStrainFormJob(m_strDataPath, m_nHostOption, m_nHostFlag, m_commandLines);
    case MODE_PRINT:
    case MODE_PRINT_MAT: return RunPrintJob(*this, m_nMode);
    case MODE_RES_WAVE: return RunResWaveJob();
    default: return 0;
    }
}

int CVantrelApp::ExitInstance()
{
    return 0;
}

bool CVantrelApp::WriteResultHeader(const QString& text)
{
    return WriteAnswerOrSay(text);
}

void CVantrelApp::CreateWritedMarker()
{
    ::CreateWritedMarker(GetAppFolder());
}

bool WriteAnswerOrSay(const QString& text)
{
    // Replaced through a sibling file, so the host never reads a half-written answer.
    const QString folder = GetAppFolder();
    if (WriteHostAnswer(folder, text))
        return true;
    AfxMessageBox(WriteBackFailedMessage(folder), MB_OK | MB_ICONSTOP);
    return false;
}
