#include "StringSplit.h"

const QString& CStringSplit::StandardDelimiters()
{
    static const QString d = QStringLiteral(" ,:\t");
    return d;
}

const QStringList& CStringSplit::Split(const QString& text, const QChar* delimiters, int count)
{
    m_tokens.clear();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < n) {
        for (int i = 0; i < count && pos < n; ++i) {
            if (text[pos] != delimiters[i] || pos == start)
                continue;
            const qsizetype len = pos - start;
            const QString candidate = text.mid(start, len);
            // A token that is nothing but this delimiter repeated is dropped.
            if (candidate != QString(len, delimiters[i]))
                m_tokens.append(candidate.trimmed());
            start = pos + 1;
            pos = pos + 1;
        }
        ++pos;
    }
    if (start > 0 && start < n)
        m_tokens.append(text.mid(start));
    if (m_tokens.isEmpty() && n > 0)
        m_tokens.append(text);
    return m_tokens;
}
