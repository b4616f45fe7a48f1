#include "StringSplit.h"


#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first position at or after from that holds any of the delimiters, n
// when there is none: one pass over the text however many delimiters there
// are, eight characters a step where the processor allows.
qsizetype FindAnyOf(const QChar* data, qsizetype from, qsizetype n, const QChar* delimiters, int count)
{
    const auto isDelimiter = [&](QChar c) {
        for (int i = 0; i < count; ++i)
            if (c == delimiters[i])
                return true;
        return false;
    };
    qsizetype pos = from;
#if defined(__SSE2__)
    constexpr int kLanes = 8;  // UTF-16 units in a 128-bit register
    if (count > 0 && count <= 8) {
        __m128i wanted[8];
        for (int i = 0; i < count; ++i)
            wanted[i] = _mm_set1_epi16(static_cast<short>(delimiters[i].unicode()));
        for (; pos + kLanes <= n; pos += kLanes) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
            __m128i hit = _mm_cmpeq_epi16(units, wanted[0]);
            for (int i = 1; i < count; ++i)
                hit = _mm_or_si128(hit, _mm_cmpeq_epi16(units, wanted[i]));
            const int mask = _mm_movemask_epi8(hit);
            if (mask != 0)
                return pos + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
        }
    }
#endif
    for (; pos < n; ++pos)
        if (isDelimiter(data[pos]))
            return pos;
    return n;
}

} // namespace

const QString& CStringSplit::StandardDelimiters()
{
    static const QString d = QStringLiteral(" ,:\t");
    return d;
}

const QList<QStringView>& CStringSplit::SplitViews(QStringView text, const QChar* delimiters, int count,
                                                   qsizetype maxTokens)
{
    m_views.clear();
    if (maxTokens == 0)
        return m_views;
    const QChar* data = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        // A delimiter ends the token begun at start; the character at start
        // itself never does, so a delimiter there belongs to the token.
        const qsizetype pos = FindAnyOf(data, start + 1, n, delimiters, count);
        if (pos >= n)
            break;
        // A token that is nothing but this delimiter repeated is dropped.
        bool onlyDelimiter = true;
        for (qsizetype k = start; k < pos && onlyDelimiter; ++k)
            onlyDelimiter = data[k] == data[pos];
        if (!onlyDelimiter)
            m_views.append(text.sliced(start, pos - start).trimmed());
        start = pos + 1;
        // Tokens come in order and the tail only after the last delimiter:
        // the first maxTokens are final once found.
        if (maxTokens >= 0 && m_views.size() >= maxTokens)
            return m_views;
    }
    // The tail after the last delimiter is kept as it stands, untrimmed.
    if (start > 0 && start < n)
        m_views.append(text.sliced(start));
    if (m_views.isEmpty() && n > 0)
        m_views.append(text);
    return m_views;
}

const QStringList& CStringSplit::Split(const QString& text, const QChar* delimiters, int count, qsizetype maxTokens)
{
    m_tokens.clear();
    for (QStringView view : SplitViews(text, delimiters, count, maxTokens))
        // A token that is the whole text shares it rather than copying it.
        m_tokens.append(view.size() == text.size() ? text : view.toString());
    m_views.clear();
    return m_tokens;
}
