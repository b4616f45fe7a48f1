#include "StringSplit.h"

#include <QStringView>
#include <QVarLengthArray>

const QString& CStringSplit::StandardDelimiters()
{
    static const QString d = QStringLiteral(" ,:\t");
    return d;
}

const QStringList& CStringSplit::Split(const QString& text, const QChar* delimiters, int count, qsizetype maxTokens)
{
    m_tokens.clear();
    if (maxTokens == 0)
        return m_tokens;
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    // The next place of each delimiter at or after the search point, found
    // by QStringView::indexOf and kept until the walk passes it (-1: none
    // further), so every character is searched once per delimiter.
    QVarLengthArray<qsizetype, 8> next(count, -2);
    const auto nextDelimiter = [&](qsizetype from) {
        qsizetype nearest = n;
        for (int i = 0; i < count; ++i) {
            if (next[i] != -1 && next[i] < from)
                next[i] = QStringView(text).indexOf(delimiters[i], from);
            if (next[i] >= 0 && next[i] < nearest)
                nearest = next[i];
        }
        return nearest;
    };
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < n) {
        // A character that is no delimiter ends nothing: go straight to the
        // next one that is.
        pos = nextDelimiter(pos);
        if (pos >= n)
            break;
        for (int i = 0; i < count && pos < n; ++i) {
            if (data[pos] != delimiters[i] || pos == start)
                continue;
            // A token that is nothing but this delimiter repeated is dropped.
            bool onlyDelimiter = true;
            for (qsizetype k = start; k < pos && onlyDelimiter; ++k)
                onlyDelimiter = data[k] == delimiters[i];
            if (!onlyDelimiter)
                m_tokens.append(QStringView(data + start, pos - start).trimmed().toString());
            start = pos + 1;
            pos = pos + 1;
            // Tokens come in order and the tail only after the last
            // delimiter: the first maxTokens are final once found.
            if (maxTokens >= 0 && m_tokens.size() >= maxTokens)
                return m_tokens;
        }
        ++pos;
    }
    if (start > 0 && start < n)
        m_tokens.append(text.mid(start));
    if (m_tokens.isEmpty() && n > 0)
        m_tokens.append(text);
    return m_tokens;
}
