// The shared line syntax of the host's sections: tag seek, the count and
// version headers, one-value lines, comma rows, blank rows and "[Table]".
#include "HostDataTestUtil.h"
#include "KoTable.h"
#include "NoValue.h"
#include "OrvadData.h"

#include <vector>

namespace {

// Opens the protected line operations of the base for the tests.
class Probe : public clsOrvadData {
public:
    explicit Probe(QString tag) : m_tag(std::move(tag)) {}
    QString GetTag() const override { return m_tag; }

    using clsOrvadData::ReadBlankRow;
    using clsOrvadData::ReadBoolLine;
    using clsOrvadData::ReadCountHeader;
    using clsOrvadData::ReadDoubleLine;
    using clsOrvadData::ReadIntLine;
    using clsOrvadData::ReadVersionHeader;
    using clsOrvadData::SeekTag;

private:
    QString m_tag;
};

class LineReaderTest : public ::testing::Test {
protected:
    CTextFile& Open(const QString& text)
    {
        const QString path = m_scratch.Write(QStringLiteral("lines.txt"), text);
        m_file.Open(path, CTextFile::modeRead);
        return m_file;
    }

    ScratchFiles m_scratch;
    CTextFile m_file;
};

TEST_F(LineReaderTest, SeekFindsTheTagInsideAnyLineAndNeverGoesBack)
{
    Probe soil(QStringLiteral("[Soil]"));
    CTextFile& f = Open(QStringLiteral("junk\n# see [Soil]2 below\n[Soil]3\n"));
    QString line;
    ASSERT_TRUE(soil.SeekTag(f, line));
    EXPECT_EQ(line, QStringLiteral("# see [Soil]2 below"));
    ASSERT_TRUE(soil.SeekTag(f, line));
    EXPECT_EQ(line, QStringLiteral("[Soil]3"));
    EXPECT_FALSE(soil.SeekTag(f, line));  // nothing further ahead

    // Tags are compared case and all.
    CTextFile& g = Open(QStringLiteral("[soil]2\n"));
    EXPECT_FALSE(soil.SeekTag(g, line));
}

TEST(SectionHeaderTest, CountHeader)
{
    struct Case {
        const char* line;
        bool ok;
        int count;
    } cases[] = {
        {"[NodeCol] 12", true, 12},
        {"[NodeCol]", false, 0},
        {"[NodeCol] x", true, NO_VALUE_INT},  // reads as an empty list
        {"[NodeCol] 3 extra", true, 3},
    };
    for (const Case& c : cases) {
        int count = 0;
        EXPECT_EQ(Probe::ReadCountHeader(QString::fromUtf8(c.line), count), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(count, c.count) << c.line;
        }
    }
}

TEST(SectionHeaderTest, VersionHeader)
{
    struct Case {
        const char* tag;
        const char* line;
        bool ok;
        int version;
    } cases[] = {
        {"[Soil]", "[Soil]", false, 0},
        {"[Soil]", "[Soil]2", true, 2},
        {"[Soil]", "[Soil]12", true, 12},
        {"[Soil]", "[Soil]x", true, NO_VALUE_INT},
        {"[Print]", "[Print]1 82", true, 1},
        {"[Print]", "[Print]1,82", true, NO_VALUE_INT},  // a comma spoils the version
    };
    for (const Case& c : cases) {
        Probe p(QString::fromUtf8(c.tag));
        int version = 0;
        EXPECT_EQ(p.ReadVersionHeader(QString::fromUtf8(c.line), version), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(version, c.version) << c.line;
        }
    }
}

TEST_F(LineReaderTest, OneValueLines)
{
    CTextFile& f = Open(QStringLiteral("12\nabc\n\n2.5 m\nxyz\n\nTrue\nFalse\nTrue \ntrue\n"));
    int i = 0;
    double d = 0;
    bool b = false;
    ASSERT_TRUE(Probe::ReadIntLine(f, i));
    EXPECT_EQ(i, 12);
    ASSERT_TRUE(Probe::ReadIntLine(f, i));  // letters are no failure
    EXPECT_EQ(i, NO_VALUE_INT);
    ASSERT_TRUE(Probe::ReadIntLine(f, i));
    EXPECT_EQ(i, NO_VALUE_INT);
    ASSERT_TRUE(Probe::ReadDoubleLine(f, d));  // the leading number
    EXPECT_EQ(d, 2.5);
    ASSERT_TRUE(Probe::ReadDoubleLine(f, d));  // no leading number
    EXPECT_EQ(d, 0.0);
    ASSERT_TRUE(Probe::ReadDoubleLine(f, d));  // empty: no value
    EXPECT_EQ(d, NO_VALUE);
    ASSERT_TRUE(Probe::ReadBoolLine(f, b));
    EXPECT_TRUE(b);
    ASSERT_TRUE(Probe::ReadBoolLine(f, b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(Probe::ReadBoolLine(f, b));  // trailing blank
    EXPECT_FALSE(Probe::ReadBoolLine(f, b));  // case
    EXPECT_FALSE(Probe::ReadIntLine(f, i));   // end of file
    EXPECT_FALSE(Probe::ReadDoubleLine(f, d));
}

TEST_F(LineReaderTest, CommaRows)
{
    struct Case {
        const char* line;
        size_t size;
        bool ok;
        std::vector<double> values;
    } cases[] = {
        {"1.5, ,3", 3, true, {1.5, NO_VALUE, 3.0}},
        {"1.5,,3", 3, false, {}},  // ",," is one delimiter: two tokens
        {"1.5,3", 3, false, {}},
        {" ,2,3", 3, true, {NO_VALUE, 2.0, 3.0}},
        // A blank last field is no value as well, so rows that end on an
        // unset value read back.
        {"1,2, ", 3, true, {1.0, 2.0, NO_VALUE}},
        {" , , ", 3, true, {NO_VALUE, NO_VALUE, NO_VALUE}},
        {"1.234567E-3,2", 2, true, {0.001234567, 2.0}},
        {"2.5 other text", 1, true, {2.5}},  // one element: the whole line
        {"", 1, true, {NO_VALUE}},
    };
    for (const Case& c : cases) {
        CTextFile& f = Open(QString::fromUtf8(c.line) + QLatin1Char('\n'));
        std::vector<double> list(c.size, 7.0);
        EXPECT_EQ(ReadCommaRow(f, list), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(list, c.values) << c.line;
        }
    }
    CTextFile& f = Open(QString());
    std::vector<double> list(2);
    EXPECT_FALSE(ReadCommaRow(f, list));
}

TEST_F(LineReaderTest, BlankRowsSkipNonNumbersAndKeepUnfilledPlaces)
{
    CTextFile& f = Open(QStringLiteral("1 x 2 3 4 5\n8 9\n1.23456789\n"));
    double v[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(Probe::ReadBlankRow(f, v, 4));
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{1, 2, 3, 4}));
    ASSERT_TRUE(Probe::ReadBlankRow(f, v, 4));
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{8, 9, 3, 4}));
    ASSERT_TRUE(Probe::ReadBlankRow(f, v, 1));
    EXPECT_DOUBLE_EQ(v[0], 1.234568);  // 6 decimals
    EXPECT_FALSE(Probe::ReadBlankRow(f, v, 4));
}

TEST_F(LineReaderTest, TableReadsItsRowsWithTheOwnersColumnCount)
{
    clsKoTable t;
    t.SetSize(2, 5);
    CTextFile& f = Open(QStringLiteral("before\n[Table] 3\n0.001,1.0\n0.01,0.8\n0.1,0.5\n"));
    ASSERT_TRUE(t.Read(f));
    EXPECT_EQ(t.GetColumnCount(), 2);
    EXPECT_EQ(t.GetDeclaredRowCount(), 0);
    ASSERT_EQ(t.GetRowCount(), 3);
    EXPECT_EQ(t.GetValue(1, 2), 0.5);
    EXPECT_EQ(t.GetRow(0), (clsKoTable::Row{0.001, 1.0}));

    // One column: the whole line is the number.
    clsKoTable one;
    one.SetColumns(1);
    CTextFile& g = Open(QStringLiteral("[Table] 2\n2.5 and text\n\n"));
    ASSERT_TRUE(one.Read(g));
    EXPECT_EQ(one.GetValue(0, 0), 2.5);
    EXPECT_EQ(one.GetValue(0, 1), NO_VALUE);

    // A short row fails and keeps the rows before it.
    CTextFile& h = Open(QStringLiteral("[Table] 3\n1,2\n3\n5,6\n"));
    EXPECT_FALSE(t.Read(h));
    EXPECT_EQ(t.GetRowCount(), 1);

    // A count that is no number reads as an empty table.
    CTextFile& k = Open(QStringLiteral("[Table] many\n1,2\n"));
    ASSERT_TRUE(t.Read(k));
    EXPECT_EQ(t.GetRowCount(), 0);
}

TEST(TableTest, SetSizeAssignAndSelfAssign)
{
    clsKoTable t;
    t.SetSize(3, 2);
    t.SetValue(2, 1, 9.0);
    EXPECT_EQ(t.GetRowCount(), 2);
    clsKoTable u;
    u = t;
    EXPECT_EQ(u.GetColumnCount(), 3);
    EXPECT_EQ(u.GetDeclaredRowCount(), 2);
    EXPECT_EQ(u.GetValue(2, 1), 9.0);
    t.SetValue(2, 1, 1.0);
    EXPECT_EQ(u.GetValue(2, 1), 9.0);  // deep copy
    u = *&u;
    EXPECT_EQ(u.GetRowCount(), 2);
    t.SetSize(4, -3);
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_EQ(t.GetColumnCount(), 4);
}

TEST(RowWritingTest, UnsetFieldsAreWrittenAsOneBlank)
{
    EXPECT_EQ(FormatFixedRow({1.0, NO_VALUE, 3.0}, 6), QStringLiteral("1.000000, ,3.000000"));
    EXPECT_EQ(FormatFixedRow({NO_VALUE, NO_VALUE}, 2), QStringLiteral(" , "));
    EXPECT_EQ(FormatFixedRow({NO_VALUE}, 2), QString());  // a one-value line stays empty
}

} // namespace
