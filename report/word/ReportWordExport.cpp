#include "ReportWord.h"

#include "PrintReport.h"

CReportWord::CReportWord(CPrintReport& report) : m_report(report), m_makeOutput(MakeMivWordOutput) {}

CReportWord::~CReportWord() = default;

void CReportWord::WordPageBreak()
{
    if (m_word)
        m_word->Emit(QStringLiteral("ＳｅｔＲｅｔｕｒｎ"));
    ++m_WordPageCounter;
    if (m_progressStep)
        m_progressStep();
}

QString ToFullWidth(const QString& text)
{
    return text; // filled by the export driver's work
}
