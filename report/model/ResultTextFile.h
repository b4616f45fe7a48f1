#pragma once
// One of the host's result text files, read once from the start the way the
// report pages read them: a line read past the end is empty, a seek for a
// marker that never comes ends at the end of the file, and rows split at
// blanks, ",", ":" and tabs.
#include "StringSplit.h"
#include "TextFile.h"

#include <QString>
#include <QStringList>

class ResultTextFile {
public:
    bool Open(const QString& path) { return !path.isEmpty() && m_file.Open(path, CTextFile::modeRead); }
    void Close() { m_file.Close(); }

    // The next line; false (and an empty line) at the end of the file.
    bool Next(QString& line)
    {
        line.clear();
        if (m_end || !m_file.ReadString(line)) {
            m_end = true;
            line.clear();
            return false;
        }
        return true;
    }
    QString Next()
    {
        QString line;
        Next(line);
        return line;
    }
    void Skip(int n)
    {
        for (int i = 0; i < n; ++i)
            Next();
    }
    // Reads lines up to and including the first that contains marker; that
    // line, or an empty one at the end of the file.
    QString Seek(const QString& marker)
    {
        QString line;
        while (Next(line)) {
            if (line.contains(marker))
                return line;
        }
        return QString();
    }

    // The tokens of a row; every token but the last is trimmed.
    static QStringList Tokens(const QString& line)
    {
        CStringSplit split;
        return split.Split(line, CStringSplit::StandardDelimiters());
    }

private:
    CTextFile m_file;
    bool m_end = false;
};
