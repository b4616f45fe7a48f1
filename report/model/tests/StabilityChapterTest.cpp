// The results chapter's values: its headings by search and displacement
// kind, the slot of the circle at the slip, and the host's result files read
// by token position (hand-made files; every expected text read off the file
// by the rules of each line).
#include "HostDataTestUtil.h"
#include "StabilityChapter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Host result files (CP932) in a scratch folder.
class ResultFiles : public ::testing::Test {
protected:
    QString Write(const QString& name, const QString& text) const { return m_files.Write(name, text); }
    ScratchFiles m_files;
};

} // namespace

TEST(StabilityChapter, HeadingsBySearchAndDisplacementKind)
{
    // search kind (0 specified), displacement kind, minimum circles alike ->
    // the headings and the circle-kind lines above the slice details.
    const struct {
        int search, kind;
        bool same;
        const char16_t *initial, *minFs, *displacement;
        bool calculation;
        const char16_t *detail, *initialKind, *detailKind;  // nullptr: no line
    } cases[] = {
        {0, 1, true, u"指定円弧すべり", u"詳細結果", u"変位量計算", true, u"詳細結果(すべり瞬間)", nullptr, nullptr},
        {1, 1, false, u"初期円弧すべり", u"詳細結果(最小安全率円弧)", u"最大変位量の円弧すべり", false, u"詳細結果",
         nullptr, u"最小安全率円弧"},
        {1, 1, true, u"初期円弧すべり", u"詳細結果(最小安全率円弧=最小降伏震度円弧)", u"最大変位量の円弧すべり", false,
         u"詳細結果", nullptr, u"最小安全率円弧"},
        {1, 2, false, u"初期円弧すべり", u"詳細結果(最小安全率円弧)", u"変位量計算", true, u"詳細結果(すべり瞬間)",
         nullptr, u"最小安全率円弧"},
        {1, 3, false, u"初期円弧すべり", u"詳細結果(最小安全率円弧)", u"臨界円弧すべり", false, u"詳細結果(すべり瞬間)",
         u"最大変位円弧", u"最大変位円弧"},
        {0, 3, false, u"指定円弧すべり", u"詳細結果", u"変位量計算", true, u"詳細結果(すべり瞬間)", u"最大変位円弧",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "search " << c.search << " kind " << c.kind << " same " << c.same);
        clsKoProject p;
        p.m_Surface.m_SearchKind = c.search;
        p.m_ResultInt2 = c.kind;
        p.m_SlipCol.m_ReportCircle = 1;
        // Slots 2 and 3 hold the minimum-Fs and minimum-Khy circles of the search.
        p.m_SlipCol.GetAt(2).count = p.m_SlipCol.GetAt(3).count = 1;
        if (!c.same)
            p.m_SlipCol.GetAt(3).xc = 5;
        const StabilityChapter s = MakeStabilityChapter(p);
        EXPECT_EQ(s.initialCircle, QString::fromUtf16(c.initial));
        EXPECT_EQ(s.minFsDetail, QString::fromUtf16(c.minFs));
        EXPECT_EQ(s.displacementCircle, QString::fromUtf16(c.displacement));
        EXPECT_EQ(s.displacementCalculation, c.calculation);
        EXPECT_EQ(s.displacementDetail, QString::fromUtf16(c.detail));
        EXPECT_EQ(s.initialDetailKind, c.initialKind ? OptionalText(QString::fromUtf16(c.initialKind)) : std::nullopt);
        EXPECT_EQ(s.detailKind, c.detailKind ? OptionalText(QString::fromUtf16(c.detailKind)) : std::nullopt);
    }
}

TEST(StabilityChapter, SlipCircleSlotByReportCircleKind)
{
    // A specified circle: slot 1 whatever the kind; a search: kinds 1 to 4
    // slots 5, 6, 8, 10, any other none.
    for (int kind : {-1, 0, 1, 2, 3, 4, 5})
        EXPECT_EQ(SlipCircleSlot(kind, true), 1) << kind;
    const int expectedSlot[] = {-1, -1, 5, 6, 8, 10, -1};
    for (int kind = -1; kind <= 5; ++kind)
        EXPECT_EQ(SlipCircleSlot(kind, false), expectedSlot[kind + 1]) << kind;
}

TEST(StabilityChapter, CircleTextsInTheirForms)
{
    clsKoSlip c;
    c.xc = 15.5;
    c.yc = 12.25;
    c.rc = 14.126;
    c.Md = 1000.0004;
    c.Mr = 1350.0006;
    c.Kh = 0.15;
    c.Fs = 1.25;
    c.Khy = 0.2106;
    c.tslip = 2.5;
    const CircleTexts t = MakeCircleTexts(c);
    EXPECT_EQ(t.xc, "15.5");
    EXPECT_EQ(t.yc, "12.25");
    EXPECT_EQ(t.rc2, "14.13");
    EXPECT_EQ(t.md, "1000.000");
    EXPECT_EQ(t.mr, "1350.001");
    EXPECT_EQ(t.khShort, "0.15");
    EXPECT_EQ(t.kh3, "0.150");
    EXPECT_EQ(t.fs, "1.250");
    EXPECT_EQ(t.check, "0.800");  // 1 / 1.25
    EXPECT_EQ(t.khy, "0.211");
    EXPECT_EQ(t.tslip, "2.500");
    c.Fs = 0;  // no check value for a safety factor of 0
    EXPECT_EQ(MakeCircleTexts(c).check, "");
}

TEST_F(ResultFiles, SliceDetailsKeepEveryLineAndTheTotalsTokens)
{
    const QString head = "Drainage condition: undrained\n-\nA B C D 12.5 F G -3.25 I J 8.75\nDirection: 10\n"
                         "Width: 20.5\nCount: 2\nSlice width: 1.7\nhead 1\nhead 2\n"
                         "1 10.0004 2 3.0006 4 5 6 7 8 9 10\n"
                         "a short line\n"
                         "2 1 2 3 4 5 6 7 8 9 10\n";
    const QString forces = "Hydrostatic: 1.2346\n-\nResisting: 100\nDriving: 50.5\n-\nKh = 0.15 x\n";
    // A total line of 5 tokens: no Mdk; of 6: Mdk.
    for (const auto& [total, tokens, mdk] : {std::tuple{"total 20.5 4 6.25 8.125\n", 5, ""},
                                             {"total 20.5 4 6.25 8.125 1.5\n", 6, "1.500"}}) {
        const SliceDetails d = ReadSliceDetails(Write("slice.txt", head + total + forces));
        ASSERT_TRUE(d.opened);
        EXPECT_EQ(d.drainage, u"非排水"_s);
        EXPECT_EQ(d.x, "12.5");
        EXPECT_EQ(d.y, "-3.25");
        EXPECT_EQ(d.radius, "8.75");
        EXPECT_EQ(d.direction, u"左"_s);  // the last token holds a "0"
        EXPECT_EQ(d.arcWidth, "20.5");
        EXPECT_EQ(d.sliceCount, "2");
        EXPECT_EQ(d.sliceWidth, "1.7");
        // Three lines in the table: a row, a line without one, a row.
        ASSERT_EQ(d.lines.size(), 3u);
        ASSERT_TRUE(d.lines[0]);
        EXPECT_FALSE(d.lines[1]);
        ASSERT_TRUE(d.lines[2]);
        const SliceRowTexts& r = *d.lines[0];
        EXPECT_EQ(r.number, "1");
        EXPECT_EQ(r.mrw, "10.000");
        EXPECT_EQ(r.mrk, "2");
        EXPECT_EQ(r.mrc, "3.001");
        EXPECT_EQ(r.mdw, "4.000");
        EXPECT_EQ(r.mdk, "5.000");
        EXPECT_EQ((QStringList{r.wtot, r.weff, r.wwater, r.phiU, r.cu}), (QStringList{"6", "7", "8", "9", "10"}));
        EXPECT_TRUE(d.totalLine);
        EXPECT_EQ(d.totalTokens, tokens);
        EXPECT_EQ(d.total.number, u"合計"_s);
        EXPECT_EQ(d.total.mrw, "20.500");
        EXPECT_EQ(d.total.mrk, "4");
        EXPECT_EQ(d.total.mrc, "6.250");
        EXPECT_EQ(d.total.mdw, "8.125");
        EXPECT_EQ(d.total.mdk, mdk);
        EXPECT_EQ(d.hydrostatic, "1.235");
        EXPECT_EQ(d.resisting, "100.000");
        EXPECT_EQ(d.driving, "50.500");
        EXPECT_EQ(d.kh, "0.150");
    }

    // Drainage by the first line's last token ("undrained" holds "drained");
    // a direction without "0" is right.
    for (const auto& [first, drainage] :
         {std::pair{"Drainage: drained", u"排水"}, {"Drainage: both", u"排水/非排水"}, {"Drainage: undrained", u"非排水"}}) {
        const SliceDetails d = ReadSliceDetails(Write("s.txt", QString(first) + "\n-\nshort\nDirection: 1\n"));
        EXPECT_EQ(d.drainage, QString::fromUtf16(drainage));
        EXPECT_EQ(d.x, std::nullopt);  // a line of too few tokens sets nothing
        EXPECT_EQ(d.direction, u"右"_s);
        EXPECT_EQ(d.arcWidth, std::nullopt);
        EXPECT_TRUE(d.lines.empty());
        EXPECT_FALSE(d.totalLine);  // the file ended without a total
        EXPECT_EQ(d.hydrostatic, std::nullopt);
    }
    EXPECT_FALSE(ReadSliceDetails(m_files.Path("none.txt")).opened);
    EXPECT_FALSE(ReadSliceDetails(QString()).opened);
}

TEST_F(ResultFiles, DisplacementSummaryNamesACircleByItsDisplacement)
{
    const QString head = "-\n-\nrp 1-2 3-4\n-\n10 11 12 13 14 15 16\n";
    const auto circle = [](const QString& displacement) {
        return "-\n-\n7 1.5 2.5 3.5 4.0004 5 1.25 0.8 0.3 0.2 0.1 " + displacement + " 4.5\n";
    };
    const QString tail = "Note: ok\nTotal cases: 120\nEffective cases: 100\nMrslip: 12.34\nMdslip: 5.66\n";
    // displacement -> the name by its leading number (pages), by the whole token (Word).
    const struct {
        const char* displacement;
        const char16_t *leading, *whole;
    } cases[] = {
        {"68.42", u"最大変位円弧", u"最大変位円弧"},
        {"0.000", u"最小降伏震度(最終状態)円弧", u"最小降伏震度(最終状態)円弧"},
        {"-1", u"最小降伏震度(最終状態)円弧", u"最小降伏震度(最終状態)円弧"},
        {"abc", u"最小降伏震度(最終状態)円弧", u"最小降伏震度(最終状態)円弧"},
        {"1.5abc", u"最大変位円弧", u"最小降伏震度(最終状態)円弧"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displacement);
        const DisplacementSearchSummary s = ReadDisplacementSearchSummary(
            Write("d.txt", head + u"(δ MAXIMUM OR Khy.final MINIMUM)\n"_s + circle(c.displacement) +
                               "(tslip MINIMUM OR Khy.initial MINIMUM)\n" + circle("2") + tail));
        ASSERT_TRUE(s.opened);
        EXPECT_EQ(s.head.radiusName, "rp");
        EXPECT_EQ(s.head.rangeMinimum, "1-2");
        EXPECT_EQ(s.head.rangeMaximum, "3-4");
        ASSERT_TRUE(s.head.cases);
        EXPECT_EQ((*s.head.cases)[0], "10");
        EXPECT_EQ((*s.head.cases)[6], "16");
        ASSERT_TRUE(s.circles[0]);
        const DisplacementSearchSummary::Circle& first = *s.circles[0];
        EXPECT_EQ(first.grid, "7");
        EXPECT_EQ(first.rc, "3.5");
        EXPECT_EQ(first.md, "4.000");
        EXPECT_EQ(first.mr, "5.000");
        EXPECT_EQ(first.fs, "1.25");
        EXPECT_EQ(first.check, "0.800");
        EXPECT_EQ(first.acceleration, "0.3");
        EXPECT_EQ(first.initialKhy, "0.2");
        EXPECT_EQ(first.khySlip, "0.1");
        EXPECT_EQ(first.displacement, c.displacement);
        EXPECT_EQ(first.tslip, "4.5");
        EXPECT_EQ(first.nameByLeadingNumber, QString::fromUtf16(c.leading));
        EXPECT_EQ(first.nameByNumber, QString::fromUtf16(c.whole));
        ASSERT_TRUE(s.circles[1]);
        EXPECT_EQ(s.circles[1]->nameByNumber, u"最短すべり瞬間円弧"_s);
        // The last token after ": " keeps its leading blank, as the line gives it.
        EXPECT_EQ(s.note, " ok");
        EXPECT_EQ(s.totalCases, " 120");
        EXPECT_EQ(s.effectiveCases, " 100");
        EXPECT_EQ(s.mrSlip, "12.3");
        EXPECT_EQ(s.mdSlip, "5.7");
    }
    // A circle line of 12 tokens (one short) is not read.
    const DisplacementSearchSummary s = ReadDisplacementSearchSummary(
        Write("d.txt", head + u"(δ MAXIMUM OR Khy.final MINIMUM)\n-\n-\n7 1.5 2.5 3.5 4 5 1.25 0.8 0.3 0.2 0.1 0\n"_s));
    EXPECT_FALSE(s.circles[0]);
    EXPECT_FALSE(s.circles[1]);
    EXPECT_EQ(s.note, std::nullopt);
}

TEST_F(ResultFiles, StabilitySummaryReadsBothMinimumCircles)
{
    // The range line's name is token 3 of the initial summary.
    const QString text = "-\n-\nx y z rp 1-2 3\n-\n10 11 12 13 14 15 16\n"
                         "(Fs MINIMUM)\n-\n-\n0.15 7 1.5 2.5 3.5 4.0004 5 1.25 0.8004 0.2\n"
                         "(Khy MINIMUM)\n-\n-\n0.15 8 1.5 2.5 3.5 4 5 1.25 0.8\n"
                         "Total cases: 120\nEffective cases: 100\n";
    const StabilitySearchSummary s = ReadStabilitySearchSummary(Write("s.txt", text));
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.head.radiusName, "rp");
    EXPECT_EQ(s.head.rangeMinimum, "1-2");
    EXPECT_EQ(s.head.rangeMaximum, "3");
    ASSERT_TRUE(s.circles[0]);
    const StabilitySearchSummary::Circle& c = *s.circles[0];
    EXPECT_EQ((QStringList{c.kh, c.grid, c.xc, c.yc, c.rc, c.fs, c.khy}),
              (QStringList{"0.15", "7", "1.5", "2.5", "3.5", "1.25", "0.2"}));
    EXPECT_EQ((QStringList{c.md, c.mr, c.check}), (QStringList{"4.000", "5.000", "0.800"}));
    EXPECT_FALSE(s.circles[1]);  // 9 tokens: one short
    EXPECT_EQ(s.totalCases, " 120");
    EXPECT_EQ(s.effectiveCases, " 100");
    EXPECT_FALSE(ReadStabilitySearchSummary(m_files.Path("none.txt")).opened);
}
