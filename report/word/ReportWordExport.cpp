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
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u' ')
            out += QChar(u'\u3000');
        else if (c >= 0x21 && c <= 0x7E)
            out += QChar(char16_t(c - 0x21 + 0xFF01));
        else
            out += ch;
    }
    return out;
}
