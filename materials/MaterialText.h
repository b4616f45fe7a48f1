#pragma once
// The text form of the materials and their settings blocks: one value a line,
// reals in general notation with six significant digits ("%g": 1e+08,
// -9e+32), integers and colours in decimal. The reader takes the text as
// whitespace-delimited tokens, the way the material-list file is read, and
// the material's name as a whole line.
//
// Both work on QString; the bytes on disk (code page 932, CR LF) are the
// business of CTextFile: write Text() with CTextFile::WriteString, and build
// the reader from the lines CTextFile::ReadString gives.
#include "WinTypes.h"

#include <QString>
#include <QStringList>

class MaterialTextWriter {
public:
    // Each writes one value and its line end.
    void Line(const QString& text);
    void Real(double value);
    void Int(int value);
    void Color(COLORREF value);

    // Everything written, each line ended by "\n".
    const QString& Text() const { return m_text; }
    // The lines written, without their line ends.
    QStringList Lines() const;

private:
    QString m_text;
};

class MaterialTextReader {
public:
    // The text with "\n" or "\r\n" line ends.
    explicit MaterialTextReader(const QString& text);
    explicit MaterialTextReader(const QStringList& lines);

    // The next token, parsed whole. On failure the value is left as it was,
    // and the reader stays failed: every later read fails too, as a stream
    // does after a failed extraction. Non-finite reals are refused.
    bool Real(double& value);
    bool Int(int& value);
    bool Color(COLORREF& value);
    // The rest of the current line, or, when the reader stands right at the
    // end of a line it has read from, the whole next line. At the start of a
    // line (nothing of it read yet) that line is taken, so an empty first
    // line reads as an empty name. False at the end of the text.
    bool LineText(QString& text);
    // The next token as it stands (a label of the list file).
    bool Word(QString& token) { return Token(token); }

    bool Failed() const { return m_failed; }
    // True when only white space is left.
    bool AtEnd() const;

private:
    bool Token(QString& token);

    QString m_text;
    qsizetype m_pos = 0;
    bool m_failed = false;
};
