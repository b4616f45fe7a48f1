// The analysis details' values: the section heading by the search kind, the
// displacement kind and the report circle's kind; the rows of the two circle
// searches read from result files (the header lines the writer names, rows
// with too few tokens left out, the end marker, the moments to 3 decimals,
// the slip time at its 0.001 boundary); the displacement rows' times and the
// shorter companion series.
#include "DetailsChapter.h"

#include "HostDataTestUtil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DetailsChapterTest : public ::testing::Test {
protected:
    // Writes text (CP932, as the host writes its result files); its path.
    QString Write(const QString& name, const QString& text) { return m_files.Write(name, text); }
    ScratchFiles m_files;
    clsKoProject m_project;
};

// A row of the initial circle search: Kh, number, xc, yc, r, Md, Mr, Fs, 1/Fs, Khy.
QString InitialRow(int number, const char* driving = "905.2004")
{
    return QStringLiteral("0.150 %1 15.000 12.000 13.000 %2 1278.1456 1.412 0.708 0.228\n").arg(number).arg(driving);
}

} // namespace

TEST(DetailsChapter, SectionHeadingBySearchAndCircleKind)
{
    const struct {
        int searchKind, displacementKind, reportCircle;
        const char16_t* heading;
    } cases[] = {
        {0, 3, 1, u"指定円弧すべり"},  // a specified circle whatever the kinds
        {1, 3, 1, u"臨界円弧すべり (最小安全率円弧)"},
        {1, 2, 4, u"計算円弧すべり (最短すべり瞬間円弧)"},
        {1, 3, 7, u"臨界円弧すべり (エラー)"},
        {1, 1, 1, u"最大変位量の円弧すべり"},
        {1, 4, 1, u"最大変位量の円弧すべり"},
    };
    for (const auto& c : cases) {
        clsKoProject p;
        p.m_Surface.m_SearchKind = c.searchKind;
        p.m_ResultInt2 = c.displacementKind;
        p.m_SlipCol.m_ReportCircle = c.reportCircle;
        EXPECT_EQ(DetailsSectionHeading(p), QString::fromUtf16(c.heading)) << c.searchKind << c.displacementKind;
    }
}

// Lines 0 to 2 are header lines for both writers; lines 3 to 8 only for one
// that skips 9: a row there is read after 3 header lines and not after 9, and
// the end marker there ends the table after 3 and is passed over after 9.
TEST_F(DetailsChapterTest, InitialCirclesFromTheHeaderLinesOn)
{
    QString text = u"head 0\nhead 1\nhead 2\n"_s + InitialRow(1) + u"too few 1 2 3 4 5 6 7\n"_s;
    text += u"(Fs MINIMUM)\nhead 6\nhead 7\nhead 8\n"_s + InitialRow(2, "12.3456") + InitialRow(3, "abc");
    text += u"(Fs MINIMUM)\n"_s + InitialRow(4);
    m_project.m_ResultTexts[0] = Write(u"initial.txt"_s, text);

    const InitialCircleTable three = ReadInitialCircleTable(m_project, 3);
    EXPECT_TRUE(three.opened);
    ASSERT_EQ(three.rows.size(), 1u);
    const InitialCircleRow& r = three.rows[0];
    const QStringList cells{r.number, r.centreX, r.centreY, r.radius, r.driving,  r.resisting,
                            r.kh,     r.fs,      r.checkValue, r.yieldKh};
    EXPECT_EQ(cells, (QStringList{"1", "15.000", "12.000", "13.000", "905.200", "1278.146", "0.150", "1.412", "0.708", "0.228"}));

    const InitialCircleTable nine = ReadInitialCircleTable(m_project, 9);
    ASSERT_EQ(nine.rows.size(), 2u);
    EXPECT_EQ(nine.rows[0].number, "2");
    EXPECT_EQ(nine.rows[0].driving, "12.346");
    EXPECT_EQ(nine.rows[1].number, "3");
    EXPECT_EQ(nine.rows[1].driving, "");  // not a number: empty

    m_project.m_ResultTexts[0] = m_files.Path(u"missing.txt"_s);
    const InitialCircleTable missing = ReadInitialCircleTable(m_project, 3);
    EXPECT_FALSE(missing.opened);
    EXPECT_TRUE(missing.rows.empty());
    m_project.m_ResultTexts[0].clear();
    EXPECT_FALSE(ReadInitialCircleTable(m_project, 3).opened);
}

// The slip time is "-   " when the final displacement at 3 decimals is 0
// (0.0004 rounds to it, 0.0005 does not), else token 12, empty without one;
// a row of 11 tokens is left out; reading ends at the marker; Kh of circle 8.
TEST_F(DetailsChapterTest, SearchRowsAndTheSlipTime)
{
    QString text = u"h\nh\nh\n"_s;
    const struct {
        const char* final;
        const char* slipTime;
        const char16_t* expected;
    } cases[] = {
        {"0", "2.36", u"-   "},      {"0.000", "2.36", u"-   "}, {"0.0004", "2.36", u"-   "},
        {"-0.0004", "2.36", u"-   "}, {"0.0005", "2.36", u"2.36"}, {"0.0006", "2.36", u"2.36"},
        {"41.25", "", u""},
    };
    for (const auto& c : cases)
        text += QStringLiteral("7 15.000 12.000 13.000 905.2004 -1278.1454 182.4 1.412 0.708 0.228 0.121 %1 %2\n")
                    .arg(QLatin1String(c.final), QLatin1String(c.slipTime));
    text += u"8 1 2 3 4 5 6 7 8 9 10\n"_s;  // 11 tokens
    text += u"(δ MAXIMUM OR Khy.final MINIMUM)\n"_s;
    text += u"9 1 2 3 4 5 6 7 8 9 10 11 12\n"_s;
    m_project.m_ResultTexts[1] = Write(u"critical.txt"_s, text);
    m_project.m_SlipCol.GetAt(8).Kh = 0.2346;

    const SearchDetailTable t = ReadSearchDetailTable(m_project, 3);
    EXPECT_TRUE(t.opened);
    ASSERT_EQ(t.rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(t.rows[i].slipTime, QString::fromUtf16(cases[i].expected)) << cases[i].final;
        EXPECT_EQ(t.rows[i].cells[11], QLatin1String(cases[i].final));
    }
    const std::array<QString, 12> first{"7",       "15.000", "12.000", "13.000", "905.200", "-1278.145",
                                        "182.4",   "1.412",  "0.708",  "0.228",  "0.121",   "0"};
    EXPECT_EQ(t.rows[0].cells, first);
    EXPECT_EQ(t.slipKh, "0.235");
}

// Times from 0 in steps of the x range over n - 1 (the series starts at 2 s,
// the time still at 0), 5 decimals; companions shorter than the series leave
// their cells empty from their end on.
TEST(DetailsChapter, DisplacementRowsStepOverTheRange)
{
    clsKoProject p;
    clsKoGraphData& d = p.m_Graphs[2];
    d.m_XStart = 2;
    d.m_XEnd = 3;
    d.m_Values = {0.004, 1.005, 2.5};
    p.m_Graphs[3].m_Values = {0.1234, 0.5};
    p.m_Graphs[4].m_Values = {1, 2, 3};
    const std::vector<DisplacementRow> rows = MakeDisplacementRows(p);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].time, "0.00000");
    EXPECT_EQ(rows[1].time, "0.50000");
    EXPECT_EQ(rows[2].time, "1.00000");
    EXPECT_EQ(rows[0].displacement, "0.00");
    EXPECT_EQ(rows[2].displacement, "2.50");
    EXPECT_EQ(rows[0].companions, (std::array<QString, 4>{"0.123", "1.000", "", ""}));
    EXPECT_EQ(rows[2].companions, (std::array<QString, 4>{"", "3.000", "", ""}));

    // One sample has no step; none gives no row.
    d.m_Values = {7};
    ASSERT_EQ(MakeDisplacementRows(p).size(), 1u);
    EXPECT_EQ(MakeDisplacementRows(p)[0].time, "0.00000");
    d.m_Values.clear();
    EXPECT_TRUE(MakeDisplacementRows(p).empty());
}
