/*
 * Checks how ReadTempFile turns the bytes of "temp.txt" into the mode, data path, language and
 * host values of a CVantrelApp. The tests with a command write it as raw bytes, so line ends and
 * CP932 text reach the reader unchanged, then let a fresh app read it. A result of 0 means the
 * header was accepted, 1 that it was refused with one message box.
 */
#include "ShellFixture.h"
#include "VantrelApp.h"

namespace {

class ReadTempFileTest : public ShellFixture {};

// For a refused header only the result and the box are compared; the remaining columns are
// fillers.
struct HeaderCase {
    const char* name;
    QByteArray bytes;
    int result;
    int mode;
    QString dataPath;
    int language;
    int hostOption;
    int hostFlag;
};

TEST_F(ReadTempFileTest, HeaderTable)
{
    // INT_MIN marks a number that is absent, unreadable ("x") or not used by that keyword. Blanks
    // around a number are dropped, but one at the end of the path stays. In the broken path, C3 is
    // a half-width kana, while 83 lacks its second byte and is kept as 0xDC00 + 0x83 = 0xDC83.
    const HeaderCase cases[] = {
        {"print only keyword", "ToPrint", 0, 2, "", INT_MIN, INT_MIN, 1},
        {"srn full", "ToSrnForm\r\nC:\\data\\p.orv \r\n0\r\n2\r\n9\r\n", 0, 0, "C:\\data\\p.orv ", 0, 2, 1},
        {"strain no line 5", "ToStrainForm\r\nd\r\n1\r\n3\r\n", 0, 1, "d", 1, 3, INT_MIN},
        {"strain full LF", "ToStrainForm\nd\n 0 \n3\n0\n", 0, 1, "d", 0, 3, 0},
        {"reswave ignores 4 and 5", "ToResWave\r\nd\r\nx\r\n5\r\n5\r\n", 0, 3, "d", INT_MIN, INT_MIN, 1},
        {"printmat, broken CP932 path", "ToPrintMat\r\n\xC3\x83\r\n0\r\n", 0, 4, QStringLiteral(u"\uFF83") + QChar(0xDC83), 0, INT_MIN, 1},
        {"trailing blank", "ToPrint \r\n", 1, -1, "", 0, 0, 0},
        {"letter case", "toprint\r\n", 1, -1, "", 0, 0, 0},
        {"other word", "ToOrvad\r\nOK\r\n", 1, -1, "", 0, 0, 0},
        {"empty file", "", 1, -1, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw("temp.txt", c.bytes);
        CVantrelApp app;
        // 0 is a valid mode, so starting from -1 shows that the read itself set it.
        app.m_nMode = -1;
        ClearRecordedBoxes();
        EXPECT_EQ(app.ReadTempFile(), c.result);
        if (c.result == 0) {
            EXPECT_TRUE(RecordedBoxes().empty());
            EXPECT_EQ(app.m_nMode, c.mode);
            EXPECT_EQ(app.m_strDataPath, c.dataPath);
            EXPECT_EQ(app.m_nLanguage, c.language);
            EXPECT_EQ(app.m_nHostOption, c.hostOption);
            EXPECT_EQ(app.m_nHostFlag, c.hostFlag);
        } else {
            ASSERT_EQ(RecordedBoxes().size(), 1u);
            EXPECT_TRUE(RecordedBoxes()[0].text.startsWith(QStringLiteral("SR-N関連パラメータ")));
        }
    }
}

TEST_F(ReadTempFileTest, DataPathIsDecodedFromCp932)
{
    // The pairs 83 66, 81 5B and 83 5E are three characters, though 66, 5B and 5E alone would be
    // ASCII.
    WriteRaw("temp.txt", QByteArray("ToPrint\r\nC:\\\x83\x66\x81\x5B\x83\x5E\r\n0\r\n"));
    CVantrelApp app;
    ASSERT_EQ(app.ReadTempFile(), 0);
    EXPECT_EQ(app.m_strDataPath, QStringLiteral("C:\\データ"));
}

TEST_F(ReadTempFileTest, MissingFileFails)
{
    CVantrelApp app;
    EXPECT_EQ(app.ReadTempFile(), 1);
    EXPECT_EQ(RecordedBoxes().size(), 1u);
}

} // namespace
