#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class TextFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(TextFileTest, Cp932RoundTripsTheWindowsOnlyCharacters)
{
    // These three differ between plain Shift_JIS and the Windows code page.
    const QString text = QStringLiteral("～①－∥￢ 粘性土 ｶﾅ abc");
    const QByteArray bytes = EncodeCp932(text);
    EXPECT_EQ(bytes.left(2), QByteArray("\x81\x60", 2));  // "～"
    EXPECT_EQ(bytes.mid(2, 2), QByteArray("\x87\x40", 2));  // "①"
    EXPECT_EQ(bytes.mid(4, 2), QByteArray("\x81\x7C", 2));  // "－"
    EXPECT_EQ(DecodeCp932(bytes), text);
}

TEST_F(TextFileTest, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeCp932(QStringLiteral("a\u00E9b")), QByteArray("a?b"));
    EXPECT_EQ(EncodeCp932(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    // Unpaired surrogates other than the escapes of bytes 0x80 to 0xFF are
    // characters CP932 cannot hold either.
    EXPECT_EQ(EncodeCp932(QString(QChar(0xDC41)) + QChar(0xD800) + QChar(u'z')), QByteArray("??z"));
}

TEST_F(TextFileTest, UndecodableBytesComeBackExactly)
{
    // Each byte that does not decode is kept as U+DC00 + byte and written back
    // as that byte. 0x85 0x40 and 0xFC 0xFC are no CP932 characters (rows 0x85
    // and 0x86 are unassigned, 0xFC takes trail bytes 0x40 to 0x4B only), so
    // 0x85 and both 0xFC escape and 0x40 reads as '@'; a lead byte at the end
    // of the line has no trail byte. The same as
    //   python3 -c "print(bytes.fromhex('8540fcfc').decode('cp932', 'surrogateescape'))"
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"unassigned row, bad trail", QByteArray("\x85\x40\xFC\xFC", 4),
         QString(QChar(0xDC85)) + QChar(u'@') + QChar(0xDCFC) + QChar(0xDCFC)},
        {"lead byte at the end", QByteArray("a\x81", 2), QStringLiteral("a") + QChar(0xDC81)},
        {"beside real characters", QByteArray("\x93\x79\x85\x40\x89\x40", 6),
         QStringLiteral("土") + QChar(0xDC85) + QStringLiteral("@院")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeCp932(c.bytes), c.text) << c.what;
        EXPECT_EQ(EncodeCp932(DecodeCp932(c.bytes)), c.bytes) << c.what;
    }
    // Through the file, as a host's line read and written again.
    WriteBytes(Path("in.txt"), QByteArray("\x85\x40\xFC\xFC\r\n", 6));
    CTextFile in;
    ASSERT_TRUE(in.Open(Path("in.txt"), CTextFile::modeRead));
    QString line;
    ASSERT_TRUE(in.ReadString(line));
    in.Close();
    CTextFile out;
    ASSERT_TRUE(out.Open(Path("out.txt"), CTextFile::modeReplace));
    out.WriteString(line + QLatin1Char('\n'));
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(ReadBytes(Path("out.txt")), QByteArray("\x85\x40\xFC\xFC\r\n", 6));
}

// A stratum label of megabytes mixing ASCII, double-byte characters,
// half-width katakana and undecodable bytes reads as the pieces decode one by
// one (the codes as in the tests above: "土" 93 79, "①" 87 40, "ｶ" B6; 85 and
// FC FC undecodable) and is written back byte for byte. A single non-ASCII
// byte ("ｱ" B1) after ASCII runs of every length around the blocks the ASCII
// test takes is found wherever it stands.
TEST_F(TextFileTest, AHugeMixedLabelReadsAndWritesBackExactly)
{
    const struct {
        QByteArray bytes;
        QString text;
    } pieces[] = {
        {"3 ", QStringLiteral("3 ")},
        {QByteArray("\x93\x79", 2), QStringLiteral("土")},
        {QByteArray("\x85\x40", 2), QString(QChar(0xDC85)) + QChar(u'@')},
        {QByteArray("abc"), QStringLiteral("abc")},
        {QByteArray("\x87\x40\xB6", 3), QStringLiteral("①ｶ")},
        {QByteArray("\xFC\xFC", 2), QString(QChar(0xDCFC)) + QChar(0xDCFC)},
    };
    QByteArray bytes;
    QString text;
    for (int i = 0; bytes.size() < (3 << 20); ++i) {
        const auto& p = pieces[i % std::size(pieces)];
        bytes += p.bytes;
        text += p.text;
    }
    QList<QPair<QByteArray, QString>> lines{{bytes, text}};
    for (int ascii : {0, 1, 255, 256, 257, 511, 512, 519, 4096 + 300})
        lines.append({QByteArray(ascii, 'a') + "\xB1", QString(ascii, QLatin1Char('a')) + QChar(0xFF71)});  // "ｱ"
    QByteArray file;
    for (const auto& l : lines)
        file += l.first + "\r\n";
    WriteBytes(Path("label.txt"), file);

    CTextFile in;
    ASSERT_TRUE(in.Open(Path("label.txt"), CTextFile::modeRead));
    CTextFile out;
    ASSERT_TRUE(out.Open(Path("back.txt"), CTextFile::modeReplace));
    QString line;
    for (const auto& l : lines) {
        ASSERT_TRUE(in.ReadString(line));
        EXPECT_EQ(line.size(), l.second.size());
        EXPECT_TRUE(line == l.second) << "line " << in.LinesRead();
        out.WriteString(line + QLatin1Char('\n'));
    }
    EXPECT_FALSE(in.ReadString(line));
    ASSERT_TRUE(out.Close());
    EXPECT_TRUE(ReadBytes(Path("back.txt")) == file);
}

TEST_F(TextFileTest, WritesCrLfAndReadsEitherLineEnd)
{
    CTextFile out;
    ASSERT_TRUE(out.Open(Path("a.txt"), CTextFile::modeWrite));
    out.WriteString(QStringLiteral("ToOrvad\n"));
    out.WriteString(QStringLiteral("土\nCANCEL"));
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(ReadBytes(Path("a.txt")), QByteArray("ToOrvad\r\n\x93\x79\r\nCANCEL"));

    WriteBytes(Path("b.txt"), QByteArray("one\r\ntwo\nthree\r\n\r\nlast\rcr"));
    CTextFile in;
    ASSERT_TRUE(in.Open(Path("b.txt"), CTextFile::modeRead));
    QString line;
    QStringList lines;
    while (in.ReadString(line))
        lines << line;
    // A lone CR is no line end in text mode.
    EXPECT_EQ(lines, (QStringList{"one", "two", "three", "", "last\rcr"}));
    EXPECT_FALSE(in.ReadString(line));
    EXPECT_TRUE(line.isEmpty());
}

// A line of megabytes comes back whole, its last character decoded from
// CP932; a NUL byte is part of its line.
TEST_F(TextFileTest, LongLinesAndNulBytesAreRead)
{
    QByteArray bytes(8 << 20, 'x');
    bytes += "\x82\xa0\r\nA";
    bytes += '\0';
    bytes += "B\r\n";
    WriteBytes(Path("long.txt"), bytes);
    CTextFile in;
    ASSERT_TRUE(in.Open(Path("long.txt"), CTextFile::modeRead));
    QString line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line.size(), (8 << 20) + 1);
    EXPECT_EQ(line.back(), QChar(0x3042));  // "あ"
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, QString(QStringLiteral("A") + QChar(0) + QStringLiteral("B")));
    EXPECT_FALSE(in.ReadString(line));
}

TEST_F(TextFileTest, ReplaceLeavesTargetUntouchedUntilClose)
{
    WriteBytes(Path("temp.txt"), "old");
    {
        CTextFile f;
        ASSERT_TRUE(f.Open(Path("temp.txt"), CTextFile::modeReplace));
        f.WriteString(QStringLiteral("new\n"));
        EXPECT_EQ(ReadBytes(Path("temp.txt")), QByteArray("old"));
        // Destroyed without Close: the half-written content is dropped.
    }
    EXPECT_EQ(ReadBytes(Path("temp.txt")), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"temp.txt"});

    CTextFile f;
    ASSERT_TRUE(f.Open(Path("temp.txt"), CTextFile::modeReplace));
    f.WriteString(QStringLiteral("new\n"));
    ASSERT_TRUE(f.Close());
    EXPECT_EQ(ReadBytes(Path("temp.txt")), QByteArray("new\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"temp.txt"});
}

TEST_F(TextFileTest, RecreateWritesANewFileInPlaceOfTheOld)
{
    // A second name of the old file keeps the old bytes: the file was replaced,
    // not truncated and rewritten.
    WriteBytes(Path("data.txt"), "old and longer");
    ASSERT_EQ(::link(QFile::encodeName(Path("data.txt")).constData(), QFile::encodeName(Path("keep.txt")).constData()), 0);
    CTextFile f;
    ASSERT_TRUE(f.Open(Path("data.txt"), CTextFile::modeRecreate));
    f.WriteString(QStringLiteral("new\n"));
    ASSERT_TRUE(f.Close());
    EXPECT_EQ(ReadBytes(Path("data.txt")), QByteArray("new\r\n"));
    EXPECT_EQ(ReadBytes(Path("keep.txt")), QByteArray("old and longer"));

    // No old file: created.
    ASSERT_TRUE(f.Open(Path("fresh.txt"), CTextFile::modeRecreate));
    ASSERT_TRUE(f.Close());
    EXPECT_EQ(ReadBytes(Path("fresh.txt")), QByteArray());

    // A folder is neither removed nor opened.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    EXPECT_FALSE(f.Open(Path("sub"), CTextFile::modeRecreate));
    EXPECT_TRUE(QFileInfo(Path("sub")).isDir());
}

TEST_F(TextFileTest, FailuresAreReported)
{
    CTextFile f;
    EXPECT_FALSE(f.Open(Path("no/such/dir/x.txt"), CTextFile::modeWrite));
    EXPECT_FALSE(f.Open(Path("missing.txt"), CTextFile::modeRead));
    EXPECT_FALSE(f.Open(dir.path(), CTextFile::modeReplace));  // a folder is no file
    EXPECT_FALSE(f.Close());
}

} // namespace
