#pragma once
// Small helpers of the host-data tests: fixture paths, scratch files written
// through the CP932 text-file class, and byte reads for exact comparisons.
#include "TextFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline QString FixturePath(const QString& name)
{
    return QStringLiteral(HOSTDATA_TEST_DATA "/") + name;
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    // A fresh file each time: ext4 flushes a file truncated and written again
    // on close, which made the damaged-file loops wait on the disk.
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// A scratch folder for one test; files are written as the host writes them
// (CP932, CR LF).
class ScratchFiles {
public:
    QString Path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    QString Write(const QString& name, const QString& text) const
    {
        const QString path = Path(name);
        CTextFile f;
        EXPECT_TRUE(f.Open(path, CTextFile::modeWrite));
        f.WriteString(text);
        EXPECT_TRUE(f.Close());
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// One line a string, each ended by "\n".
inline QString Lines(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* l : lines)
        text += QString::fromUtf8(l) + QLatin1Char('\n');
    return text;
}

// Opens path for reading; the test fails when it does not open.
inline void OpenForRead(CTextFile& file, const QString& path)
{
    ASSERT_TRUE(file.Open(path, CTextFile::modeRead)) << path.toStdString();
}

// Reads one object of type T from the text with its Read.
template <class T>
bool ReadFromText(T& object, const QString& text)
{
    ScratchFiles scratch;
    const QString path = scratch.Write(QStringLiteral("section.txt"), text);
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return false;
    return object.Read(file);
}

// The bytes that write puts into a fresh file.
template <class Writer>
QByteArray BytesWrittenBy(Writer write)
{
    ScratchFiles scratch;
    const QString path = scratch.Path(QStringLiteral("out.txt"));
    CTextFile f;
    EXPECT_TRUE(f.Open(path, CTextFile::modeWrite));
    EXPECT_TRUE(write(f));
    EXPECT_TRUE(f.Close());
    return ReadBytes(path);
}

// The bytes of object's Write.
template <class T>
QByteArray WrittenBytes(const T& object)
{
    return BytesWrittenBy([&object](CTextFile& f) { return object.Write(f); });
}

// The bytes of a wave exported as a CSV record.
template <class T>
QByteArray WrittenBytesOf(const T& wave)
{
    return BytesWrittenBy([&wave](CTextFile& f) { return wave.ExportCsvWave(f); });
}

// Writes object, reads the file back into a fresh T.
template <class T>
T RoundTrip(const T& object)
{
    ScratchFiles scratch;
    const QString path = scratch.Path(QStringLiteral("rt.txt"));
    CTextFile out;
    EXPECT_TRUE(out.Open(path, CTextFile::modeWrite));
    object.Write(out);
    EXPECT_TRUE(out.Close());
    T back;
    CTextFile in;
    EXPECT_TRUE(in.Open(path, CTextFile::modeRead));
    EXPECT_TRUE(back.Read(in));
    return back;
}

// The bytes a writer produces for text: CP932 with CR LF.
inline QByteArray Crlf(const QString& text)
{
    QByteArray b = EncodeCp932(text);
    b.replace("\n", "\r\n");
    return b;
}
