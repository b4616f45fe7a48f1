// The cover and the chapter "入力データ": the fields of each block, the line
// counting and page breaks of the soil, node, layer and water tables.
#include "ReportFixture.h"

#include "ReportForms.h"

namespace {

// The tests call the section builders directly instead of a whole report build, so Start has to
// put the report in the state a build would begin with. Runs reads the fixture's own m_layout;
// tests that attach a local layout for each case query that one instead.
class InputDataTest : public ReportTest {
protected:
    // As at the start of a build: these items on, page counter 0.
    void Start(std::initializer_list<int> items)
    {
        m_report.m_PrintSwitches.m_switches.assign(82, false);
        for (int i : items)
            m_report.m_PrintSwitches.m_switches[size_t(i)] = true;
        // The whole settings object is replaced here, not just its switches, so the tests fill
        // m_texts after Start. Report and project then hold the same switches.
        m_report.m_Project.m_Print = m_report.m_PrintSwitches;
        m_report.m_PageCounter = 0;
        m_report.m_PageUsed = false;
    }

    void AddNodes(int n)
    {
        // Point n of the tables, counted from 1, has x = (n - 1) × 1.5 and y = -(n - 1) × 0.25, so
        // a row's coordinates tell which node it shows.
        for (int i = 0; i < n; ++i)
            m_report.m_Project.m_Nodes.Add(NodePoint(i * 1.5, -i * 0.25));
    }

    // The keys placed of one form, in order, with runs of one key written "key*n".
    QStringList Runs(const QString& form) const
    {
        QStringList out;
        QString last;
        int n = 0;
        const auto flush = [&] {
            if (n > 0)
                out << (n == 1 ? last : QStringLiteral("%1*%2").arg(last).arg(n));
        };
        for (const RecordedBlock& b : m_layout.blocks) {
            // Blocks of other forms give an empty key and are skipped without ending a run, so key
            // 1, a block of another form and key 1 again read as 1*2. Gyokan blocks are kept as
            // "spacer" and do end a run.
            const QString key = b.form == form ? b.key : b.form == ReportForms::Gyokan() ? "spacer" : QString();
            if (key.isEmpty())
                continue;
            if (key != last) {
                flush();
                last = key;
                n = 0;
            }
            ++n;
        }
        // The last run has no key change after it and would be lost without this.
        flush();
        return out;
    }

    const QString kindModel = ReportForms::KindModel();
    const QString soilWater = ReportForms::SoilWater();
};

TEST_F(InputDataTest, TheCoverShowsItsEightTextsAndRecordsNoContents)
{
    Start({0, 2, 3});
    for (int t = 0; t < 8; ++t)
        m_report.m_Project.m_Print.m_texts[size_t(t)] = QStringLiteral("text %1").arg(t);
    m_report.BuildCover();
    ASSERT_EQ(m_layout.blocks.size(), 1u);
    const RecordedBlock& cover = m_layout.blocks[0];
    EXPECT_EQ(cover.form, ReportForms::Cover());
    EXPECT_EQ(cover.key, "0");
    // Entry f - 1 is the text shown in field f: field 4 takes text 7, which pushes texts 3 to 6 on
    // to fields 5 to 8.
    const int textOfField[] = {0, 1, 2, 7, 3, 4, 5, 6};
    for (int f = 1; f <= 8; ++f)
        EXPECT_EQ(cover.Field(f), QStringLiteral("text %1").arg(textOfField[f - 1])) << f;
    EXPECT_TRUE(m_report.m_Contents.empty());
    EXPECT_TRUE(m_report.m_PageUsed);
    EXPECT_FALSE(m_layout.calls.contains("SetReturn"));

    // The next section starts a new page, which is body page 1.
    m_report.BuildInputData();
    // The break belongs to the section that follows and not to the cover: call 0 placed the cover,
    // call 1 leaves its page.
    EXPECT_EQ(m_layout.calls[1], "SetReturn");
    ASSERT_FALSE(m_report.m_Contents.empty());
    EXPECT_EQ(m_report.m_Contents[0].item, 2);
    EXPECT_EQ(m_report.m_Contents[0].page, 1);
}

// Stability 0 names the Fellenius method, and the other values tried, 1 and 5, the Bishop one.
// Displacement 0 and 1 have names of their own; 2, 3 and 7 share the D method, and field 12 tells
// them apart: FEM for 2, 応答倍率 for 3, --- for 7.
TEST_F(InputDataTest, AnalysisKindNamesTheMethods)
{
    const struct {
        int stability;
        int displacement;
        const char16_t* f2;
        const char16_t* f3;
        const char16_t* f12;
    } cases[] = {
        {0, 0, u"修正フェレニウス法", u"ニューマーク法", u"---"},
        {1, 1, u"簡易ビショップ法", u"ニューマークS法", u"---"},
        {0, 2, u"修正フェレニウス法", u"ニューマークD法", u"FEM"},
        {5, 3, u"簡易ビショップ法", u"ニューマークD法", u"応答倍率"},
        {0, 7, u"修正フェレニウス法", u"ニューマークD法", u"---"},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        Start({2, 3});
        m_report.m_Project.m_Setting.m_ProjectText = "site";
        m_report.m_Project.m_Setting.m_StabilityMethod = c.stability;
        m_report.m_Project.m_Setting.m_DisplacementMethod = c.displacement;
        m_report.m_Project.m_Print.m_texts[8] = "Orvad";
        for (int t = 10; t < 18; ++t)
            m_report.m_Project.m_Print.m_texts[size_t(t)] = QStringLiteral("comment %1").arg(t - 9);
        m_report.BuildInputData();
        const auto kind = layout.Of(kindModel, "3");
        ASSERT_EQ(kind.size(), 1u);
        const RecordedBlock& b = kind[0];
        SCOPED_TRACE(testing::Message() << c.stability << "/" << c.displacement);
        EXPECT_EQ(b.Field(1), "site");
        EXPECT_EQ(b.Field(2), QString::fromUtf16(c.f2));
        EXPECT_EQ(b.Field(3), QString::fromUtf16(c.f3));
        EXPECT_EQ(b.Field(12), QString::fromUtf16(c.f12));
        EXPECT_TRUE(b.Field(800).startsWith("Orvad ("));
        EXPECT_TRUE(b.Field(800).endsWith(")"));
        for (int f = 4; f <= 11; ++f)
            EXPECT_EQ(b.Field(f), QStringLiteral("comment %1").arg(f - 3));
        // Item 4 is off: nothing follows the analysis kind.
        EXPECT_EQ(layout.Keys().size(), 3);
    }
}

TEST_F(InputDataTest, WithoutTheTerrainModelOnlyTheChapterHeadingIsPlaced)
{
    Start({2, 5, 6, 7, 8, 9});
    AddNodes(3);
    m_report.BuildInputData();
    EXPECT_EQ(m_layout.Keys(), QStringList{ReportForms::Common() + " 0"});
    EXPECT_EQ(m_layout.blocks[0].Field(100), QStringLiteral(u"入力データ"));
    ASSERT_EQ(m_report.m_Contents.size(), 1u);

    RecordingLayout none;
    Attach(none);
    // Item 2 alone places not even the chapter heading, whereas above the heading came although
    // none of the items 5 to 9 placed anything without item 4.
    Start({2});
    m_report.BuildInputData();
    EXPECT_TRUE(none.calls.isEmpty());
}

TEST_F(InputDataTest, FortySixSoilsAfterTheFigureBreakAfterRowFortyThree)
{
    Start({2, 4, 5, 6});
    for (int i = 0; i < 46; ++i) {
        clsKoSoil soil;
        soil.m_Name = QStringLiteral("soil %1").arg(i + 1);
        soil.SetValue(0, 18.0 + i * 0.25);
        soil.SetValue(1, 19.5);
        soil.SetValue(3, 30.0);
        // NO_VALUE marks an unset constant, which has to print as an empty cell and not as a
        // number. Value indexes and fields do not run in step: value 1 is in field 53, but value 3
        // is in field 54.
        soil.SetValue(4, NO_VALUE);
        soil.m_Softening = i % 2 == 0;
        m_report.m_Project.m_Soils.Add(soil);
    }
    m_report.BuildInputData();
    EXPECT_EQ(m_report.m_PictureCounter, 1);
    // The figure ends its page: a spacer starts the next one.
    EXPECT_EQ(Runs(soilWater), (QStringList{"spacer", "0", "1*43", "2", "spacer", "0", "1*3", "2"}));
    const auto rows = m_layout.Of(soilWater, "1");
    ASSERT_EQ(rows.size(), 46u);
    EXPECT_EQ(rows[42].Field(50), "43");
    EXPECT_EQ(rows[43].Field(50), "44");
    EXPECT_EQ(rows[43].page, rows[42].page + 1);
    EXPECT_EQ(rows[1].Field(999), "soil 2");
    EXPECT_EQ(rows[1].Field(52), "18.25");
    EXPECT_EQ(rows[1].Field(53), "19.50");
    EXPECT_EQ(rows[1].Field(54), "30.00");
    EXPECT_EQ(rows[1].Field(55), "");        // unset
    EXPECT_EQ(rows[0].Field(56), QStringLiteral(u"○"));
    EXPECT_EQ(rows[1].Field(56), "");
    // Model figure, soil constants on the next page, and the soils' second page.
    EXPECT_EQ(m_report.m_PageCounter, 3);
    ASSERT_EQ(m_report.m_Contents.size(), 4u);
    EXPECT_EQ(m_report.m_Contents[3].item, 6);
    // An entry records the page where its section starts: page 2, although the table ends on page
    // 3.
    EXPECT_EQ(m_report.m_Contents[3].page, 2);
}

// Drainage 2 marks the soils of the list, 1 marks all of them without a list, and 0 and 3 mark
// none even when the list has entries. Number 9 has no soil among the six and changes nothing.
TEST_F(InputDataTest, DrainedSoilsFollowTheSearchDrainageAndTheSoilNumberList)
{
    const struct {
        int drainage;
        std::vector<int> list;
        const char* marks;  // one character a soil: o drained, - not
    } cases[] = {
        {2, {2, 5}, "-o--o-"},
        {2, {5, 2}, "----o-"},  // the list is taken in ascending order: 5 first passes soil 2 by
        {2, {2, 5, 9}, "-o--o-"},
        {1, {}, "oooooo"},
        {0, {2, 5}, "------"},
        {3, {2}, "------"},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        Start({2, 4, 6});
        // The project is shared by the cases, so the soils and soil numbers added by the case
        // before have to go first.
        m_report.m_Project.m_Soils.Reset();
        for (int i = 0; i < 6; ++i)
            m_report.m_Project.m_Soils.Add(clsKoSoil());
        m_report.m_Project.m_Surface.Reset();
        m_report.m_Project.m_Surface.m_Drainage = c.drainage;
        for (int n : c.list)
            m_report.m_Project.m_Surface.AddSoilNo(n);
        m_report.BuildInputData();
        const auto rows = layout.Of(soilWater, "1");
        ASSERT_EQ(rows.size(), 6u);
        QString marks;
        for (const RecordedBlock& r : rows)
            marks += r.Field(998) == QStringLiteral(u"○") ? 'o' : r.Field(998) == "-" ? '-' : '?';
        EXPECT_EQ(marks, QString::fromLatin1(c.marks)) << "drainage " << c.drainage;
    }
}

TEST_F(InputDataTest, SixtyNodesFromLineTenFillTwoColumnsOfOnePage)
{
    // After the figure page: soil heading and head (line 6, no soils), spacer
    // (8), node heading (10). 60 > 50 - 10 points: two columns, 38 rows left
    // on the page after the head, so the left column holds points 1 to 37.
    Start({2, 4, 5, 6, 7});
    AddNodes(60);
    m_report.BuildInputData();
    // 60 - 37 = 23 points go to the right column, so 23 rows of key 9 hold a pair, such as 1 and
    // 38. The left column's remaining 37 - 23 = 14 points, 24 to 37, follow in single rows of key
    // 6.
    EXPECT_EQ(Runs(kindModel), (QStringList{"4", "spacer*2", "8", "9*23", "10", "6*14", "7"}));
    const auto two = m_layout.Of(kindModel, "9");
    EXPECT_EQ(two[0].Field(10), "1");
    EXPECT_EQ(two[0].Field(13), "38");
    EXPECT_EQ(two[22].Field(10), "23");
    EXPECT_EQ(two[22].Field(13), "60");
    EXPECT_EQ(two[22].Field(14), "88.500");   // x of point 60: 59 × 1.5
    EXPECT_EQ(two[22].Field(15), "-14.750");  // y: -59 × 0.25
    const auto one = m_layout.Of(kindModel, "6");
    EXPECT_EQ(one.front().Field(10), "24");
    EXPECT_EQ(one.back().Field(10), "37");
    EXPECT_EQ(one.back().Field(11), "54.000");
    // No page after the figure's own break.
    EXPECT_EQ(m_layout.calls.count("SetReturn"), 1);
}

TEST_F(InputDataTest, ALongNodeTablePagesWithTwoColumnsOnEachPage)
{
    // Page 1 from line 12 after the head: rows 1 to 37 left, 38 to 74 right.
    // Page 2: 49 rows; 76 points are left, so two columns again: left 75 to
    // 101 beside right 124 to 150, then the left column alone 102 to 123.
    Start({2, 4, 5, 6, 7});
    AddNodes(150);
    m_report.BuildInputData();
    // On page 1 both columns are full, so no single rows come between 10 and 7. Page 2 takes the
    // other 76 points as 27 pairs and 22 singles: 27 × 2 + 22 = 76.
    EXPECT_EQ(Runs(kindModel), (QStringList{"4", "spacer*2", "8", "9*37", "10", "7", "spacer", "8", "9*27",
                                            "10", "6*22", "7"}));
    const auto two = m_layout.Of(kindModel, "9");
    EXPECT_EQ(two[36].Field(10), "37");
    EXPECT_EQ(two[36].Field(13), "74");
    EXPECT_EQ(two[37].Field(10), "75");
    EXPECT_EQ(two[37].Field(13), "124");
    EXPECT_EQ(two.back().Field(10), "101");
    EXPECT_EQ(two.back().Field(13), "150");
    EXPECT_EQ(two.back().page, two.front().page + 1);
    const auto one = m_layout.Of(kindModel, "6");
    EXPECT_EQ(one.front().Field(10), "102");
    EXPECT_EQ(one.back().Field(10), "123");
    EXPECT_EQ(m_report.m_PageCounter, 3);
}

TEST_F(InputDataTest, LayerNodeNumbersWrapAtEightyCharacters)
{
    Start({2, 4, 8});
    clsKoLayer wide;
    for (int n = 100; n < 130; ++n)
        wide.AddNodeNo(n);
    clsKoLayer small;
    small.AddNodeNo(7);
    small.AddNodeNo(8);
    m_report.m_Project.m_Layers.Add(wide);
    m_report.m_Project.m_Layers.Add(small);
    m_report.BuildInputData();
    // Block 14 closes each layer, whether it took one row or two, and 13 ends the table.
    EXPECT_EQ(Runs(kindModel), (QStringList{"spacer", "11", "12*2", "14", "12", "14", "13"}));
    const auto rows = m_layout.Of(kindModel, "12");
    QStringList first, second;
    for (int n = 100; n < 120; ++n)
        first << QString::number(n);
    for (int n = 120; n < 130; ++n)
        second << QString::number(n);
    EXPECT_EQ(rows[0].Field(16), "1");
    // Twenty three-digit numbers with their commas are exactly 80 characters, so the row is full
    // after 119 and keeps its trailing comma. The last row of a layer has none.
    EXPECT_EQ(rows[0].Field(17), first.join(',') + ",");
    EXPECT_EQ(rows[1].Field(16), "");
    EXPECT_EQ(rows[1].Field(17), second.join(','));
    EXPECT_EQ(rows[2].Field(16), "2");
    EXPECT_EQ(rows[2].Field(17), "7,8");
}

TEST_F(InputDataTest, WaterLevelShowsItsValueAndPoints)
{
    Start({2, 4, 9});
    m_report.m_Project.m_Water.m_Value = -2.5;
    m_report.m_Project.m_Water.Add(NodePoint(-10.0, -2.0));
    m_report.m_Project.m_Water.Add(NodePoint(15.0, 1.0));
    m_report.BuildInputData();
    // Line 4 after the level-2 heading: a spacer before the water heading.
    EXPECT_EQ(Runs(soilWater), (QStringList{"spacer", "4", "5", "6*2", "7"}));
    // The water value is printed with five decimals, the point coordinates with three. It is set
    // separately and not taken from the points.
    EXPECT_EQ(m_layout.Of(soilWater, "4")[0].Field(26), "-2.50000");
    const auto rows = m_layout.Of(soilWater, "6");
    EXPECT_EQ(rows[1].Field(30), "2");
    EXPECT_EQ(rows[1].Field(31), "15.000");
    EXPECT_EQ(rows[1].Field(32), "1.000");
}

} // namespace
