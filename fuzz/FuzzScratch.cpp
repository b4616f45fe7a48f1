/*
 * Gives the harnesses one temporary folder per process, writes input bytes into it and cuts one
 * input into several files. A name used again overwrites the file of the previous input. A folder
 * or write failure aborts the process, since going on would test stale or missing data.
 */
#include "FuzzScratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

QString FuzzScratchFolder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantrel-fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "fuzz: no scratch folder\n");
        std::abort();
    }
    return dir.path() + QLatin1Char('/');
}

QString WriteFuzzFile(const QString& name, const QByteArray& bytes)
{
    const QString path = FuzzScratchFolder() + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

QString WriteFuzzFile(const QString& name, const uint8_t* data, size_t size)
{
    return WriteFuzzFile(name, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

// Cuts at each separator line; the line end before it stays with the part. With count 3,
// "a\n@@@@\nb" gives "a\n", "b" and an empty part.
std::vector<QByteArray> SplitFuzzParts(const uint8_t* data, size_t size, int count)
{
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<QByteArray> parts;
    qsizetype from = 0;
    while (static_cast<int>(parts.size()) + 1 < count) {
        // A separator line: "@@@@" between line ends (or at the very start).
        qsizetype at = from;
        qsizetype found = -1;
        qsizetype next = 0;
        while ((at = all.indexOf("@@@@", at)) >= 0) {
            const bool lineStart = at == 0 || all[at - 1] == '\n';
            qsizetype end = at + 4;
            if (end < all.size() && all[end] == '\r')
                ++end;
            const bool lineEnd = end == all.size() || all[end] == '\n';
            if (lineStart && lineEnd) {
                found = at;
                next = end < all.size() ? end + 1 : end;
                break;
            }
            // Stepping over the whole match misses nothing: a separator has to follow a line end,
            // so none can begin inside these four characters.
            at += 4;
        }
        if (found < 0)
            break;
        parts.push_back(all.mid(from, found - from));
        from = next;
    }
    parts.push_back(all.mid(from));
    while (static_cast<int>(parts.size()) < count)
        parts.emplace_back();
    return parts;
}
