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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u' ') {
            out += QChar(u'\u3000');
        } else if (c >= 0x21 && c <= 0x7E) {
            out += QChar(char16_t(c - 0x21 + 0xFF01));
        } else if (c >= 0xFF61 && c <= 0xFF9D) {
            // Half-width katakana and punctuation; a following voiced or
            // semi-voiced mark joins the kana where a composed form exists.
            QString kana = QChar(c).decomposition();
            if (i + 1 < text.size() && (text.at(i + 1) == u'\uFF9E' || text.at(i + 1) == u'\uFF9F')) {
                const QString joined =
                    (kana + QChar(text.at(i + 1) == u'\uFF9E' ? u'\u3099' : u'\u309A'))
                        .normalized(QString::NormalizationForm_C);
                if (joined.size() == 1) {
                    kana = joined;
                    ++i;
                }
            }
            out += kana;
        } else if (c == 0xFF9E) {
            out += QChar(u'\u309B');
        } else if (c == 0xFF9F) {
            out += QChar(u'\u309C');
        } else {
            switch (c) {
            case 0xA2: out += QChar(u'\uFFE0'); break;
            case 0xA3: out += QChar(u'\uFFE1'); break;
            case 0xA5: out += QChar(u'\uFFE5'); break;
            case 0xA6: out += QChar(u'\uFFE4'); break;
            case 0xAC: out += QChar(u'\uFFE2'); break;
            case 0xAF: out += QChar(u'\uFFE3'); break;
            default: out += QChar(c); break;
            }
        }
    }
    return out;
}
