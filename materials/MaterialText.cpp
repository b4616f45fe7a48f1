/*
 * Turns material values into text and back. The writer appends to one growing string; the reader
 * walks a cursor forward through its own copy and never steps back. The first read that fails sets
 * a flag, and from then on the token and line reads refuse, so callers can chain reads and test
 * the final result. Numbers are read through Token, which stops on the white space after a token,
 * and LineText relies on that resting place.
 */
#include "MaterialText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void MaterialTextWriter::Line(const QString& text)
{
    m_text += text;
    m_text += QLatin1Char('\n');
}

void MaterialTextWriter::Real(double value)
{
    // Six significant digits remain, so 1234567 is written as 1.23457e+06 and reads back as
    // 1234570.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%g", value);
    Line(QString::fromLatin1(buf));
}

void MaterialTextWriter::Int(int value) { Line(QString::number(value)); }

void MaterialTextWriter::Color(COLORREF value) { Line(QString::number(value)); }

QStringList MaterialTextWriter::Lines() const
{
    // The text ends in a line end, so the split yields one empty string too many: "a\n\n" splits
    // into three parts and keeps "a" and the empty line after it.
    QStringList lines = m_text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

MaterialTextReader::MaterialTextReader(const QString& text) : m_text(text)
{
    m_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

MaterialTextReader::MaterialTextReader(const QStringList& lines)
{
    for (const QString& line : lines) {
        m_text += line;
        m_text += QLatin1Char('\n');
    }
}

namespace {
bool IsSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}
} // namespace

bool MaterialTextReader::AtEnd() const
{
    for (qsizetype i = m_pos; i < m_text.size(); ++i)
        if (!IsSpace(m_text[i]))
            return false;
    return true;
}

bool MaterialTextReader::Token(QString& token)
{
    if (m_failed)
        return false;
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
        ++m_pos;
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]))
        ++m_pos;
    // No characters were left after the white space, so running out of text counts as a failed
    // read.
    if (m_pos == start) {
        m_failed = true;
        return false;
    }
    token = m_text.mid(start, m_pos - start);
    return true;
}

bool MaterialTextReader::Real(double& value)
{
    QString token;
    if (!Token(token))
        return false;
    // Decimal numbers only, as a stream reads them: no hexadecimal, no inf or nan.
    for (QChar ch : token)
        if (!ch.isDigit() && ch != QLatin1Char('+') && ch != QLatin1Char('-') && ch != QLatin1Char('.')
            && ch != QLatin1Char('e') && ch != QLatin1Char('E')) {
            m_failed = true;
            return false;
        }
    const QByteArray bytes = token.toLatin1();
    char* end = nullptr;
    const double v = std::strtod(bytes.constData(), &end);
    // The whole token must be consumed: strtod stops after 1.2 in "1.2.3", which is refused. An
    // overflowing 1e999 becomes infinite and is refused as well.
    if (end != bytes.constData() + bytes.size() || !std::isfinite(v)) {
        m_failed = true;
        return false;
    }
    value = v;
    return true;
}

bool MaterialTextReader::Int(int& value)
{
    QString token;
    if (!Token(token))
        return false;
    bool ok = false;
    const int v = token.toInt(&ok, 10);
    if (!ok) {
        m_failed = true;
        return false;
    }
    value = v;
    return true;
}

bool MaterialTextReader::Color(COLORREF& value)
{
    QString token;
    if (!Token(token))
        return false;
    bool ok = false;
    // Parsed wider than a COLORREF so that the range can be tested before narrowing: 4294967295
    // passes, 4294967296 fails.
    const qulonglong v = token.toULongLong(&ok, 10);
    if (!ok || v > 0xFFFFFFFFull) {
        m_failed = true;
        return false;
    }
    value = static_cast<COLORREF>(v);
    return true;
}

bool MaterialTextReader::LineText(QString& text)
{
    if (m_failed)
        return false;
    if (m_pos >= m_text.size()) {
        m_failed = true;
        return false;
    }
    // Standing at the line end of a line partly read (after the type code of
    // the list file): that line end belongs to the line before.
    if (m_text[m_pos] == QLatin1Char('\n') && m_pos > 0 && m_text[m_pos - 1] != QLatin1Char('\n')) {
        // With "3\nSand\n", reading 3 leaves the cursor on the first line end; stepping over it
        // makes "Sand" the result instead of an empty string.
        ++m_pos;
        if (m_pos >= m_text.size()) {
            m_failed = true;
            return false;
        }
    }
    qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_pos);
    if (end < 0)
        end = m_text.size();
    text = m_text.mid(m_pos, end - m_pos);
    // The cursor goes past the line end, so a following LineText starts on a fresh line.
    m_pos = end < m_text.size() ? end + 1 : end;
    return true;
}
