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
    QString kana;  // a run of half-width katakana, composed as a whole
    const auto flushKana = [&] {
        out += kana.normalized(QString::NormalizationForm_KC);
        kana.clear();
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF61 && u <= 0xFF9F) {
            kana += c;
            continue;
        }
        flushKana();
        if (u == 0x20)
            out += QChar(0x3000);
        else if (u > 0x20 && u < 0x7F)
            out += QChar(char16_t(u + 0xFEE0));
        else
            out += c;
    }
    flushKana();
    return out;
}
