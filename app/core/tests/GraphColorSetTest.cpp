#include "AppFolder.h"
#include "GraphColorSet.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Google Test builds a new fixture for each test, so dir starts empty. TearDown runs before dir is
// destroyed, so the application folder is switched away while the directory still exists.
class ColorFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { SetAppFolderForTesting(dir.path()); }
    void TearDown() override { SetAppFolderForTesting(QString()); }

    // A failed ASSERT_TRUE leaves only Write, not the calling test. The file is closed when f goes
    // out of scope, so the bytes are complete before a set reads them.
    void Write(const QByteArray& bytes)
    {
        QFile f(dir.filePath(QStringLiteral("color.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray Read() const
    {
        QFile f(dir.filePath(QStringLiteral("color.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static bool AllDefaults(const GraphColorSet& s)
    {
        for (int i = 0; i < GraphColorSet::Count; ++i)
            if (s.Color(i) != GraphColorSet::DefaultColor(i))
                return false;
        return true;
    }
};

// The defaults as the file stores them, with custom values in lines 12 to 15.
const QByteArray kValidBody = "7895160\r\n16435200\r\n3328150\r\n3289855\r\n10000384\r\n"
                              "6737151\r\n204\r\n8464964\r\n32506\r\n11184628\r\n";

} // namespace

TEST_F(ColorFile, DefaultsAreWrittenInTheFileFormat)
{
    GraphColorSet set;  // no file: defaults
    ASSERT_TRUE(AllDefaults(set));
    EXPECT_EQ(set.Color(12), 0xFF0000u);
    ASSERT_TRUE(set.WriteFile());
    EXPECT_EQ(Read(), QByteArray("[ColorData]\r\n") + kValidBody +
                          "13107400,0,16711680\r\n12490460\r\n5066239,47872,16744448\r\n10000384,6566600");

    // And read back the same.
    GraphColorSet again;
    EXPECT_TRUE(again.ReadFile());
    EXPECT_TRUE(again.Equals(set));
    again.SetColor(5, 1);
    EXPECT_FALSE(again.Equals(set));
    set.CopyFrom(again);
    EXPECT_TRUE(set.Equals(again));
}

TEST_F(ColorFile, ReaderAcceptsAnyDelimiterAndHeaderWithText)
{
    Write("junk ColorData junk\r\n" + kValidBody + "1 2 3\r\n4\r\n5:6:7\r\n8\t9\r\nignored\r\n");
    GraphColorSet set;
    EXPECT_EQ(set.Color(0), 7895160u);
    EXPECT_EQ(set.Color(10), 1u);
    EXPECT_EQ(set.Color(12), 3u);
    EXPECT_EQ(set.Color(13), 4u);
    EXPECT_EQ(set.Color(16), 7u);
    EXPECT_EQ(set.Color(18), 9u);
}

TEST_F(ColorFile, MalformedFilesFallBackToAllDefaults)
{
    // One bad line rejects the whole file, even after valid colours: a surplus value counts as bad
    // just as a missing one does.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"no header", "[Colors]\r\n" + kValidBody + "1,2,3\r\n4\r\n5,6,7\r\n8,9"},
        {"empty colour line", "[ColorData]\r\n1\r\n\r\n" + kValidBody},
        {"two tokens on line 12", "[ColorData]\r\n" + kValidBody + "1,2\r\n4\r\n5,6,7\r\n8,9"},
        {"three tokens on the last line", "[ColorData]\r\n" + kValidBody + "1,2,3\r\n4\r\n5,6,7\r\n8,9,10"},
        {"file ends early", "[ColorData]\r\n" + kValidBody + "1,2,3\r\n4\r\n"},
        {"line 13 empty", "[ColorData]\r\n" + kValidBody + "1,2,3\r\n\r\n5,6,7\r\n8,9"},
    };
    for (const auto& c : cases) {
        Write(c.bytes);
        GraphColorSet set;
        EXPECT_TRUE(AllDefaults(set)) << c.name;
        EXPECT_FALSE(set.ReadFile()) << c.name;
    }
}

TEST_F(ColorFile, AValueThatIsNoNumberKeepsItsDefaultAndSurvivesTheNextWrite)
{
    // Here the count of values is right and only their text is bad, so x costs colour 11 alone and
    // abc colour 13 alone.
    Write("[ColorData]\r\n" + kValidBody + "1,x,3\r\nabc\r\n5,6,7\r\n8,9");
    GraphColorSet set;
    EXPECT_EQ(set.Color(10), 1u);
    EXPECT_EQ(set.Color(11), GraphColorSet::DefaultColor(11));
    EXPECT_EQ(set.Color(13), GraphColorSet::DefaultColor(13));
    EXPECT_EQ(set.Color(18), 9u);
    ASSERT_TRUE(set.WriteFile());
    GraphColorSet next;
    EXPECT_TRUE(next.ReadFile());
    EXPECT_EQ(next.Color(10), 1u);
    EXPECT_EQ(next.Color(18), 9u);
}

TEST_F(ColorFile, SeriesColorsFoldToTheLastDigit)
{
    GraphColorSet set;
    for (int i = 0; i < 10; ++i)
        set.SetColor(i, static_cast<COLORREF>(100 + i));
    // From 0 to 59 the last digit picks the colour: 23 gives colour 3, which is 103. Index 61
    // gives 100, where its last digit would give 101.
    const struct { int index; COLORREF color; } cases[] = {
        {0, 100}, {9, 109}, {10, 100}, {23, 103}, {59, 109}, {60, 100}, {-1, 100},
        // Beyond 59 every index is colour 0, not its last digit.
        {61, 100}, {67, 100}, {99, 100}, {123, 100}, {-3, 100}, {-13, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set.SeriesColor(c.index), c.color) << c.index;
}
