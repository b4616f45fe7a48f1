// The chapter "解析結果": the fields read from the host's result files at the
// token positions of their rows (small files written here), the total row
// with five and six tokens, the slice-table page breaks, missing and short
// files (their fields empty, never left from an earlier page), and the circle
// of the displacement calculation.
#include "ReportFixture.h"

#include "ReportForms.h"

namespace {

// Adds to ReportTest a writer for slice-detail files and the names of the two forms looked up in
// the recording. A test puts the path from SliceFile into m_ResultTexts, switches items on with
// StartBuild, runs BuildResultPages and then reads the recorded fields.
class ResultPagesTest : public ReportTest {
protected:
    // A slice-detail file: its head, n slice rows, the given total line and
    // the force summary.
    QString SliceFile(const QString& name, const QString& drainage, const QString& direction, int n,
                      const QString& total)
    {
        // Fields 1 to 8 of the circle block come from these rows in order: drainage, X, Y, R,
        // direction, arc width, slice count and slice width.
        QString text = "DRAINAGE CONDITION " + drainage + "\n" + "SLIP CIRCLE\n" +
                       "CIRCLE CENTRE X = 15.000 Y = 12.000 RADIUS R = 14.000\n" + "SLIP DIRECTION " + direction +
                       "\n" + "HORIZONTAL WIDTH OF THE ARC   20.400\n" + "NUMBER OF SLICES 10\n" + "SLICE WIDTH 2.040\n" +
                       "No. Mrw Mrk Mrc Mdw Mdk Wtot Weff Wwater phiU cu\n" + "(kN*m/m) (kN*m/m)\n";
        // Eleven tokens for fields 10 to 20. The second to the sixth are expected with three
        // decimals (44.1324 as 44.132, 30.8 as 30.800), the last five as they stand here.
        for (int i = 1; i <= n; ++i)
            text += QStringLiteral("%1 44.1324 -0.326 30.8 -49.8936 8.014 54.35 54.35 0.00 30.0 10.0\n").arg(i);
        // One token short of a slice row, it must add no block, and it must not end the table
        // either, as the total line comes after it.
        text += "1 2 3 4 5 6 7 8 9 10\n";  // ten tokens: passed over
        text += total + "\n";
        text += "HYDROSTATIC PRESSURE MOMENT 12.4064\nMOMENTS (kN*m/m)\nRESISTING MOMENT Mr 1350\n"
                "DRIVING MOMENT Md 999.9996\nSEISMIC COEFFICIENT\nKh = 0.15\n";
        return WriteResultFile(name, text);
    }

    const QString common = ReportForms::Common();
    const QString results = ReportForms::Results();
};

TEST_F(ResultPagesTest, NothingWithoutItemsTwentyFiveTwentySevenThirtyThirtyOneOrThirtyFour)
{
    // Item 24 is on with five others, but none of those that the test name lists, so not even a
    // heading or a contents entry may appear.
    StartBuild({24, 26, 28, 29, 32, 33});
    m_report.BuildResultPages();
    EXPECT_TRUE(m_layout.calls.isEmpty());
    EXPECT_TRUE(m_report.m_Contents.empty());
}

TEST_F(ResultPagesTest, SliceTablesReadTheirRowsAndTheTotalWithFiveOrSixTokens)
{
    // Six tokens fill fields 10 to 15, five leave field 15 empty, and four place no total row. The
    // dashes of fields 16 to 20 are compared with their trailing blanks, four in the first three
    // and three in the last two.
    const struct {
        QString total;
        QStringList totalRow;  // fields 10 to 20 of the total row; empty: no total row
    } cases[] = {
        {"total 1494.7012 -11.045 308 -0.25 282.493",
         {QStringLiteral(u"合計"), "1494.701", "-11.045", "308.000", "-0.250", "282.493", "-    ", "-    ", "-    ",
          "-   ", "-   "}},
        {"total 1494.7012 -11.045 308 -0.25",
         {QStringLiteral(u"合計"), "1494.701", "-11.045", "308.000", "-0.250", "", "-    ", "-    ", "-    ", "-   ",
          "-   "}},
        {"total 1 2 3", {}},  // ends the table without a row
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        m_report.m_Project.m_Surface.m_SearchKind = 0;
        m_report.m_Project.m_ResultTexts[2] = SliceFile("detail.txt", "undrained", "0", 2, c.total);
        StartBuild({24, 25, 28});
        m_report.BuildResultPages();
        SCOPED_TRACE(c.total.toStdString());
        const int rows = c.totalRow.isEmpty() ? 2 : 3;
        // A run of equal blocks is written as key*count, and the total row is a block 6 like the
        // slices: two slices and a total give 6*3. The ten-token row would show here as one more.
        EXPECT_EQ(layout.Sequence(results), (QStringList{"4", "5", QStringLiteral("6*%1").arg(rows), "7", "8"}));
        const RecordedBlock circle = layout.Of(results, "4").at(0);
        EXPECT_EQ(circle.Field(102), QStringLiteral(u"詳細結果"));
        const QStringList head = {QStringLiteral(u"非排水"), "15.000", "12.000", "14.000", QStringLiteral(u"左"),
                                  "20.400", "10", "2.040"};
        for (int f = 1; f <= 8; ++f)
            EXPECT_EQ(circle.Field(f), head[f - 1]) << f;
        const auto slices = layout.Of(results, "6");
        const QStringList row = {"2", "44.132", "-0.326", "30.800", "-49.894", "8.014", "54.35", "54.35", "0.00",
                                 "30.0", "10.0"};
        for (int f = 10; f <= 20; ++f)
            EXPECT_EQ(slices[1].Field(f), row[f - 10]) << f;
        if (!c.totalRow.isEmpty()) {
            for (int f = 10; f <= 20; ++f)
                EXPECT_EQ(slices[2].Field(f), c.totalRow[f - 10]) << f;
        }
        const RecordedBlock forces = layout.Of(results, "8").at(0);
        EXPECT_EQ(forces.Field(21), "12.406");
        EXPECT_EQ(forces.Field(22), "1350.000");
        EXPECT_EQ(forces.Field(23), "1000.000");
        EXPECT_EQ(forces.Field(24), "0.150");
    }
    // The recorders of the loop are gone by now, so the report is given back the fixture's own.
    Attach(m_layout);
}

TEST_F(ResultPagesTest, DrainageAndDirectionWordsOfTheSliceHead)
{
    // The word undrained also holds drained, so a plain search for the shorter word would mix up
    // the first two cases.
    const struct {
        const char* drainage;
        const char* direction;
        const char16_t* f1;
        const char16_t* f5;
    } cases[] = {
        {"undrained", "1", u"非排水", u"右"},
        {"drained", "10", u"排水", u"左"},  // "10" holds a "0"
        {"both", "0", u"排水/非排水", u"左"},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        m_report.m_Project.m_Surface.m_SearchKind = 0;
        m_report.m_Project.m_ResultTexts[2] = SliceFile("detail.txt", c.drainage, c.direction, 1, "total 1 2 3 4 5");
        StartBuild({24, 25, 28});
        m_report.BuildResultPages();
        const RecordedBlock circle = layout.Of(results, "4").at(0);
        EXPECT_EQ(circle.Field(1), QString::fromUtf16(c.f1)) << c.drainage;
        EXPECT_EQ(circle.Field(5), QString::fromUtf16(c.f5)) << c.direction;
    }
    Attach(m_layout);
}

TEST_F(ResultPagesTest, ASliceTableOnAFreshPageHoldsThirtyFourRowsThenFortyFiveAPage)
{
    // Items 27 and 28: the table of item 28 starts a page under its heading
    // (line 1); circle block and header bring it to 15, so rows fill lines 15
    // to 48. Every later page starts at 4 after its spacer and header.
    m_report.m_Project.m_Surface.m_SearchKind = 0;
    // Ninety slices and the total line, which has seven tokens here, make 91 rows: 34 on the first
    // page of the table, 45 on the second and the remaining 12 on the third.
    m_report.m_Project.m_ResultTexts[2] = SliceFile("detail.txt", "both", "1", 90, "total 1 2 3 4 5 6");
    StartBuild({24, 25, 27, 28});
    m_report.BuildResultPages();
    // A "|" marks a new page. The circle block 4 stands only on the first page of the table, the
    // header 5 and the closing block 7 on each of its pages, and the force summary 8 once at the
    // end.
    EXPECT_EQ(m_layout.Sequence(results), (QStringList{"10", "|", "_", "4", "5", "6*34", "7", "|", "_", "5", "6*45", "7",
                                                        "|", "_", "5", "6*12", "7", "8"}));
    const auto rows = m_layout.Of(results, "6");
    EXPECT_EQ(rows[33].Field(10), "34");
    EXPECT_EQ(rows[34].Field(10), "35");
    EXPECT_EQ(rows[34].page, rows[33].page + 1);
    EXPECT_EQ(m_report.m_PageCounter, 4);
}

TEST_F(ResultPagesTest, TheSampleSearchSummaryIsReadAtItsTokenPositions)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    StartBuild({24, 25, 26});
    m_report.BuildResultPages();
    const RecordedBlock summary = m_layout.Of(results, "0").at(0);
    // slip_initial.txt: its third, fifth and "(Fs MINIMUM)" rows; the case
    // counts are the last tokens as split, with the blank after the colon.
    const std::vector<std::pair<int, QString>> expected = {
        {1, "0.0"},       {2, "20.0"},      {3, "8"},         {4, "5"},          {5, "40"},
        {6, "2.5"},       {7, "2.0"},       {8, "0.5"},       {9, "8.0-12.0"},   {10, "14.0-22.0"},
        {11, "1"},        {12, "15.000"},   {13, "12.000"},   {14, "14.000"},    {15, "1000.000"},
        {16, "1350.000"}, {17, "0.150"},    {18, "1.350"},    {19, "0.741"},     {20, "0.210"},
        {21, "1"},        {30, "0.210"},    {31, " 6"},       {32, " 6"},        {51, "22.0"},
        {52, "8.0"},      {53, QStringLiteral(u"排水/非排水")}, {54, QStringLiteral(u"反転する/しない両方を考慮")}};
    for (const auto& [field, text] : expected)
        EXPECT_EQ(summary.Field(field), text) << field;
}

TEST_F(ResultPagesTest, TheDisplacementSearchNamesItsCirclesByTheirDisplacement)
{
    // From the mesh row, field 5 takes the first token, 40, and field 1 the sixth, 0.0. A range
    // such as 8-12 is one token and is shown as 8.0-12.0.
    const QString head = "ORVAD SLIDING DISPLACEMENT SEARCH\nrp r-min r-max (m)\n0.5 8-12 14-22\n"
                         "npmesh nx ny xp yp Xmin Ymax\n40 8 5 2.5 2.0 0.0 20.0\n\n";
    // One result row of thirteen tokens. They go to fields 11 to 24 in order, except field 17,
    // which has no token here and takes its 0.15 from m_SearchE[0]. The second circle uses the
    // same numbers plus 20, such as 31 for 11 and 44 for 24.
    const auto circle = [](const QString& displacement) {
        return "grid xc yc rc\n----\n7 15.5 12.25 14 1000.0004 1350.0006 1.35 0.7414 190.1 0.21 0.098 " +
               displacement + " 2.12\n";
    };
    // With a displacement of 68.42 the circles are named by the largest displacement and the
    // shortest slip moment; with 0.000 both names turn to the smallest yield seismic coefficient,
    // in its final and its initial state.
    const struct {
        QString displacement;
        const char16_t* first;
        const char16_t* second;
    } cases[] = {
        {"68.42", u"最大変位円弧", u"最短すべり瞬間円弧"},
        {"0.000", u"最小降伏震度(最終状態)円弧", u"最小降伏震度(初期状態)円弧"},
    };
    m_report.m_Project.m_Surface.m_SearchKind = 1;
    m_report.m_Project.m_Surface.m_SearchE[0] = 0.15;
    m_report.m_Project.m_ResultInt2 = 1;
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        // The two bracketed title rows introduce the first and the second circle. The three blanks
        // before the 5 must not reach field 55, and the moments in the last two rows come out with
        // one decimal, 1152.36 as 1152.4.
        m_report.m_Project.m_ResultTexts[1] = WriteResultFile(
            "critical.txt", head + "(δ MAXIMUM OR Khy.final MINIMUM)\n" + circle(c.displacement) +
                                "(tslip MINIMUM OR Khy.initial MINIMUM)\n" + circle(c.displacement) +
                                "Note: slips for which Khy0> 0.25\nTotal cases: 6\nEffective cases:   5\n"
                                "Mrslip: 1152.36\nMdslip: 1143.81\n");
        StartBuild({24, 30, 31});
        m_report.BuildResultPages();
        const RecordedBlock page = layout.Of(results, "2").at(0);
        EXPECT_EQ(page.Field(101), QStringLiteral(u"最大変位量の円弧すべり"));
        EXPECT_EQ(page.Field(60), QString::fromUtf16(c.first));
        EXPECT_EQ(page.Field(61), QString::fromUtf16(c.second));
        const std::vector<std::pair<int, QString>> expected = {
            {8, "0.5"},       {9, "8.0-12.0"},  {10, "14.0-22.0"}, {1, "0.0"},      {5, "40"},     {11, "7"},
            {12, "15.5"},     {13, "12.25"},    {14, "14"},        {15, "1000.000"}, {16, "1350.001"},
            {17, "0.15"},     {18, "1.35"},     {19, "0.741"},     {20, "190.1"},   {21, "0.21"},  {22, "0.098"},
            {23, c.displacement}, {24, "2.12"}, {31, "7"},         {37, "0.15"},    {44, "2.12"},  {53, "0.25"},
            {54, "6"},        {55, "5"},        {56, "1152.4"},    {57, "1143.8"}};
        for (const auto& [field, text] : expected)
            EXPECT_EQ(page.Field(field), text) << field;
    }
    Attach(m_layout);
}

TEST_F(ResultPagesTest, MissingAndShortResultFilesShowEmptyFieldsNotThoseOfAnEarlierPage)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    clsKoProject& p = m_report.m_Project;
    p.m_ResultInt2 = 1;  // a search for the maximum-displacement circle
    p.m_ResultTexts[1] = ProgramFolder() + "missing.txt";
    StartBuild({24, 25, 26, 30, 31});
    m_report.BuildResultPages();
    // File 1 fills the stability summary; file 2 is missing, yet its page is
    // placed with the search settings only.
    EXPECT_EQ(m_layout.Of(results, "0").at(0).Field(1), "0.0");
    const RecordedBlock missing = m_layout.Of(results, "2").at(0);
    // The summary page fills fields of the same numbers, such as 1, 5, 8, 11, 17 and 20, so a
    // value left over from it would show up here.
    for (int f : {1, 5, 8, 11, 17, 20, 24, 31, 37, 44, 53, 54, 57, 60, 61})
        EXPECT_EQ(missing.Field(f), "") << f;
    EXPECT_EQ(missing.Field(51), "22.0");
    EXPECT_EQ(missing.Field(58), QStringLiteral(u"排水/非排水"));

    // A file 2 that ends after its fifth row: the head fields only.
    RecordingLayout shortFile;
    Attach(shortFile);
    // The file stops after the mesh row, before any circle row. Field 8 (third row) and field 1
    // (fifth row) can be filled, while the fields checked for the circles and the notes after them
    // have to be empty.
    p.m_ResultTexts[1] = WriteResultFile("short.txt", "title\nrp\n0.5 8-12 14-22\nnpmesh\n40 8 5 2.5 2.0 0.0 20.0\n");
    StartBuild({24, 25, 26, 30, 31});
    m_report.BuildResultPages();
    const RecordedBlock partial = shortFile.Of(results, "2").at(0);
    EXPECT_EQ(partial.Field(8), "0.5");
    EXPECT_EQ(partial.Field(1), "0.0");
    for (int f : {11, 14, 20, 23, 53, 54, 60})
        EXPECT_EQ(partial.Field(f), "") << f;

    // File 1 missing: no summary page at all; its heading and entry stay.
    RecordingLayout noSummary;
    Attach(noSummary);
    // Slot 0 is the file of the summary. When it does not open, block 0 is dropped, unlike slot 1,
    // whose block 2 is placed all the same.
    p.m_ResultTexts[0] = ProgramFolder() + "missing.txt";
    StartBuild({24, 25, 26});
    m_report.BuildResultPages();
    EXPECT_TRUE(noSummary.Of(results, "0").empty());
    EXPECT_EQ(noSummary.Of(common, "2").at(0).Field(102), QStringLiteral(u"探索結果"));

    // A slice file that does not open after one that did: its heading only,
    // and the next table's circle block shows no stale head.
    RecordingLayout slices;
    Attach(slices);
    p.m_ResultTexts[2] = ProgramFolder() + "missing.txt";
    p.m_ResultTexts[3] = SliceFile("short-slices.txt", "both", "1", 1, "total");
    StartBuild({24, 25, 28, 29});
    m_report.BuildResultPages();
    // The single 4 shows that item 28 placed no circle block; the table is that of item 29. Its
    // total line has one token and adds no row, which leaves the one slice as a lone 6.
    EXPECT_EQ(slices.Sequence(results), (QStringList{"|", "_", "4", "5", "6", "7", "8"}));
    Attach(m_layout);
}

TEST_F(ResultPagesTest, TheCalculationResultShowsTheCircleOfTheReportKind)
{
    clsKoProject& p = m_report.m_Project;
    // The centre of each slot is 10 plus its number, so field 12 tells which slot was read: 18
    // means slot 8.
    for (int slot = 0; slot < clsKoSlipCol::kKindCount; ++slot) {
        clsKoSlip& c = p.m_SlipCol.GetAt(slot);
        c.count = 1;
        c.xc = 10 + slot;
        c.yc = 12.5;
        c.rc = 14.126;
        c.Md = 1000;
        c.Mr = 1350;
        c.Kh = 0.15;
        // Field 19 is the reciprocal of Fs: 1 / 1.25 = 0.800. Md over Mr would give 0.741 with
        // these values, so the two cannot be confused. Slot 10 has Fs 0 and thus no reciprocal,
        // which leaves the field empty.
        c.Fs = slot == 10 ? 0 : 1.25;
        c.tslip = 2.12;
    }
    // With search 1 the kinds 1, 2, 3 and 4 lead to slots 5, 6, 8 and 10; kind 6 has none and
    // gives the error name with an empty centre. With search 0 the specified circle in slot 1 is
    // shown whether the kind is 2 or 0. Displacement 3 goes with block 11, displacement 2 with
    // block 12.
    const struct {
        int search, displacement, kind, reversal;
        const char* key;
        const char16_t* name;
        const char* xc;   // field 12: the slot's centre, 10 + slot
        const char* check;  // field 19
        const char16_t* heading;
    } cases[] = {
        {0, 3, 2, 0, "11", u"指定円弧", "11", "0.800", u"変位量計算"},
        {1, 2, 1, 1, "12", u"最小安全率円弧", "15", "0.800", u"変位量計算"},
        {1, 2, 2, 2, "12", u"最小降伏震度円弧", "16", "0.800", u"変位量計算"},
        {1, 2, 3, 3, "12", u"最大変位円弧", "18", "0.800", u"変位量計算"},
        {1, 2, 4, 0, "12", u"最短すべり瞬間円弧", "20", "", u"変位量計算"},  // Fs 0: no check value
        {1, 2, 6, 0, "12", u"エラー", "", "", u"変位量計算"},                 // a kind without a slot
        {0, 2, 0, 0, "12", u"指定円弧", "11", "0.800", u"変位量計算"},
    };
    // Indexed by m_ComputeInts[0]: 0 to 2 are the known choices, and 3 is a value outside them.
    const char16_t* const reversal[] = {u"平均応答加速度を反転しない", u"平均応答加速度を反転する",
                                        u"平均応答加速度を反転する/しない両方を考慮", u"エラー"};
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        p.m_Surface.m_SearchKind = c.search;
        p.m_ResultInt2 = c.displacement;
        p.m_SlipCol.m_ReportCircle = c.kind;
        p.m_ComputeInts[0] = c.reversal;
        StartBuild({24, 30, 32, 34});
        m_report.BuildResultPages();
        SCOPED_TRACE(testing::Message() << c.search << "/" << c.displacement << "/" << c.kind);
        const auto blocks = layout.Of(results, c.key);
        ASSERT_EQ(blocks.size(), 1u);
        const RecordedBlock& b = blocks[0];
        EXPECT_EQ(b.Field(101), QString::fromUtf16(c.heading));
        EXPECT_EQ(b.Field(10), QString::fromUtf16(c.name));
        EXPECT_EQ(b.Field(11), QString::fromUtf16(reversal[c.reversal]));
        EXPECT_EQ(b.Field(12), c.xc);
        EXPECT_EQ(b.Field(19), c.check);
        if (*c.xc) {
            EXPECT_EQ(b.Field(13), "12.5");
            EXPECT_EQ(b.Field(14), "14.13");
            EXPECT_EQ(b.Field(17), "0.150");
            EXPECT_EQ(b.Field(24), "2.120");
        }
        // The slip-moment table: its own heading, a circle-kind line in a search.
        EXPECT_EQ(layout.Of(common, "2").back().Field(102), QStringLiteral(u"詳細結果(すべり瞬間)"));
        EXPECT_EQ(layout.Of(results, "15").size(), c.search == 0 ? 0u : 1u);
    }
    Attach(m_layout);
}

} // namespace
