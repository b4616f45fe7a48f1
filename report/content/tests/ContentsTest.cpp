// The table of contents (32 lines a page), the titles of the report items, the
// renaming of picture frames, and the assembly of the analysis report around
// the contents.
#include "ReportFixture.h"

#include "ReportForms.h"

#include <QRegularExpression>

namespace {

using ContentsTest = ReportTest;

// The leader is four spaces and n halfwidth middle dots (U+FF65). The expected n goes with the
// level or with a particular title, not with the title's length: 解析種別 and the much longer
// 最大変位量の円弧すべり both take 82.
QString Dots(int n) { return QStringLiteral("    ") + QString(n, QChar(0xFF65)); }

// Replaces the whole switch table, so a call clears what an earlier one set; the loop over the
// cover cases below relies on that. Items are used directly as indexes and have to lie in 0 to 81.
void SwitchOn(CPrintReport& report, std::initializer_list<int> items)
{
    report.m_Project.m_Print.m_switches.assign(82, false);
    for (int i : items)
        report.m_Project.m_Print.m_switches[size_t(i)] = true;
}

TEST_F(ContentsTest, PagesHoldThirtyEntriesThenThirtyOneAfterSomethingPlacedBefore)
{
    // entries, page used before, contents pages, entries on each page
    const struct {
        int entries;
        bool used;
        int pages;
    } cases[] = {
        {30, true, 1}, {31, true, 2}, {61, true, 2}, {62, true, 3},
        // Nothing before: the heading shares no page, the count starts at 2,
        // so 28 entries fit below it.
        {28, false, 1}, {29, false, 2}, {0, false, 1},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        m_report.m_Contents.clear();
        for (int i = 0; i < c.entries; ++i)
            m_report.m_Contents.push_back({2, 1});
        m_report.m_PageUsed = c.used;
        m_report.BuildContents();
        SCOPED_TRACE(testing::Message() << c.entries << " entries, used " << c.used);
        EXPECT_EQ(m_report.m_ContentsPageCount, c.pages);
        // One return between contents pages, plus one to leave a page already used. 61 entries
        // with the page used fill two pages and give two returns; 29 on a fresh page also fill two
        // pages but give one.
        EXPECT_EQ(layout.calls.count("SetReturn"), c.pages - 1 + (c.used ? 1 : 0));
        EXPECT_EQ(layout.calls.value(0), c.used ? "SetReturn" : "SetPage " + ReportForms::Common() + " 6");
        EXPECT_EQ(layout.ContentsCounters(), (std::array<int, 4>{0, 0, 0, 0}));
        const auto lines = layout.Of(ReportForms::Common(), "7");
        ASSERT_EQ(int(lines.size()), c.entries);
        const int first = c.used ? 30 : 28;
        for (int i = 0; i < c.entries; ++i) {
            // For 62 entries after a used page, indexes 0 to 29 are on page 1, 30 to 60 on page 2,
            // and index 61 gives 2 + 31 / 31 = 3.
            const int page = i < first ? 1 : 2 + (i - first) / 31;
            ASSERT_EQ(lines[size_t(i)].page, page) << i;
        }
        EXPECT_EQ(int(layout.Of(ReportForms::Gyokan(), "0").size()), c.pages - 1);
        EXPECT_TRUE(m_report.m_PageUsed);
    }
    // The contents break no body page.
    EXPECT_EQ(m_report.m_PageCounter, 1);
}

TEST_F(ContentsTest, EachLevelHasItsFieldsBlockAndLeader)
{
    // Each pair is an item and its page. The six entries give a heading and five lines, since item
    // 39 places no block, so b[5] belongs to item 62.
    m_report.m_Contents = {{2, 1}, {3, 1}, {5, 2}, {20, 4}, {39, 5}, {62, 9}};
    m_report.BuildContents();
    const QString common = ReportForms::Common();
    EXPECT_EQ(m_layout.Keys(), (QStringList{common + " 6", common + " 7", common + " 8", common + " 9", common + " 10",
                                            common + " 8"}));
    const auto& b = m_layout.blocks;
    // Title and page number go to paired fields: 100 with 480, 101 with 481, 102 with 482. The
    // fourth level breaks the sequence.
    EXPECT_EQ(b[1].Field(100), QStringLiteral(u"入力データ") + Dots(85));
    EXPECT_EQ(b[1].Field(480), "1");
    EXPECT_EQ(b[2].Field(101), QStringLiteral(u"解析種別") + Dots(82));
    EXPECT_EQ(b[3].Field(102), QStringLiteral(u"モデル図") + Dots(81));
    EXPECT_EQ(b[3].Field(482), "2");
    // Level 4 uses fields 104 and 484.
    EXPECT_EQ(b[4].Field(104), QStringLiteral(u"入力波形") + Dots(81));
    EXPECT_EQ(b[4].Field(484), "4");
    // Item 39 has no level: it places nothing.
    EXPECT_EQ(b[5].Field(101), QStringLiteral(u"地震波形") + Dots(82));
    EXPECT_EQ(b[5].Field(481), "9");
}

TEST_F(ContentsTest, AnItemWithoutALevelStillTakesALine)
{
    // 27 lines of items 39 (no level) and two of item 2, nothing placed before:
    // lines 3 to 29 hold the unlisted items, 30 the first item 2; the second
    // finds line 31 and starts a new page.
    for (int i = 0; i < 27; ++i)
        m_report.m_Contents.push_back({39, 1});
    m_report.m_Contents.push_back({2, 1});
    m_report.m_Contents.push_back({2, 1});
    m_report.BuildContents();
    const auto lines = m_layout.Of(ReportForms::Common(), "7");
    // Only the two entries of item 2 show up under key 7. If the 27 unlisted entries took no line,
    // both would sit on page 1.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].page, 1);
    EXPECT_EQ(lines[1].page, 2);
}

// Search and displacement kinds together choose the title. For item 57, search 0 gives 指定円弧すべり,
// while search 1 gives 計算円弧すべり with displacement 2 and 臨界円弧すべり with 3. Of the cases for item 30,
// just search 1 with displacement 3 gives the 臨界 title; the others read 変位量計算.
TEST_F(ContentsTest, TitlesOfTheSearchAndDisplacementKinds)
{
    const QString dots81 = Dots(81);
    const struct {
        int searchKind;
        int displacementKind;
        bool sameMinima;
        int item;
        const char16_t* title;  // followed by the 81-dot leader unless noted
    } cases[] = {
        {0, 3, false, 57, u"指定円弧すべり"},
        {0, 3, false, 30, u"変位量計算"},
        {1, 2, false, 30, u"変位量計算"},
        {1, 3, false, 30, u"臨界円弧すべり"},
        {1, 3, false, 57, u"臨界円弧すべり"},
        {1, 2, false, 57, u"計算円弧すべり"},
        {1, 2, false, 42, u"計算円弧すべり"},
        {0, 1, false, 42, u"指定円弧すべり"},
        {0, 1, false, 25, u"指定円弧すべり"},
        {0, 1, false, 13, u"指定円弧すべり探索条件"},
        {0, 1, true, 28, u"詳細結果"},
        {1, 2, false, 34, u"詳細結果(すべり瞬間)"},
        {0, 1, false, 34, u"詳細結果(すべり瞬間)"},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        m_report.m_Project.m_Surface.m_SearchKind = c.searchKind;
        m_report.m_Project.m_ResultInt2 = c.displacementKind;
        m_report.m_Contents = {{c.item, 3}};
        m_report.BuildContents();
        ASSERT_EQ(layout.blocks.size(), 2u);
        // Items 25, 30 and 57 are second-level titles in field 101, yet here they carry 81 dots.
        // When 30 and 57 keep their unchanged title they have the level's 82, as the next test
        // expects.
        const int level = c.item == 25 || c.item == 30 || c.item == 57 ? 101 : 102;
        EXPECT_EQ(layout.blocks[1].Field(level), QString::fromUtf16(c.title) + dots81)
            << c.item << " search " << c.searchKind << " displacement " << c.displacementKind;
    }
}

TEST_F(ContentsTest, UnchangedTitlesKeepTheirLevelLeaderAndCoincidingMinimaGetTheShortLeader)
{
    m_report.m_Project.m_Surface.m_SearchKind = 1;
    // With search 1 and displacement 1, items 57 and 30 keep their titles and item 34 gets no
    // すべり瞬間 suffix, although displacement 1 with search 0 adds it in the test above.
    m_report.m_Project.m_ResultInt2 = 1;
    // Slots 2 and 3 (minimum safety factor, minimum yield coefficient) hold the
    // same circle.
    for (int slot : {2, 3}) {
        clsKoSlip& s = m_report.m_Project.m_SlipCol.GetAt(slot);
        s.count = 1;
        s.xc = 15.0;
        s.yc = 12.0;
        s.rc = 14.0;
    }
    ASSERT_TRUE(m_report.m_Project.m_SlipCol.IsMinFsSameAsMinKhy());
    m_report.m_Contents = {{28, 1}, {57, 1}, {30, 1}, {34, 1}};
    m_report.BuildContents();
    const auto& b = m_layout.blocks;
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[1].Field(102), QStringLiteral(u"詳細結果(最小安全率円弧=最小降伏震度円弧)") + Dots(67));
    EXPECT_EQ(b[2].Field(101), QStringLiteral(u"最大変位量の円弧すべり") + Dots(82));
    EXPECT_EQ(b[3].Field(101), QStringLiteral(u"最大変位量の円弧すべり") + Dots(82));
    EXPECT_EQ(b[4].Field(102), QStringLiteral(u"詳細結果") + Dots(81));
}

// Titles inside the table may be empty too, so an empty result does not tell an item without a
// title (15, 82) from a number outside the table (84, -1). Item 42 shows the table's own 臨界円弧すべり,
// before any search kind replaces it.
TEST(ContentsTitle, TheTableRunsFromItemZeroToEightyThree)
{
    const std::pair<int, const char16_t*> cases[] = {
        {0, u""}, {1, u""}, {2, u"入力データ"}, {14, u"損傷依存軟化"}, {15, u""}, {16, u""},
        {17, u"計算設定"}, {42, u"臨界円弧すべり"}, {47, u"探索結果(再探索後)"}, {61, u"応答倍率詳細"},
        {70, u"提体軸上の一次元地層構成モデル"}, {81, u"解析基盤"}, {82, u""}, {83, u""}, {84, u""}, {-1, u""},
    };
    for (const auto& [item, title] : cases)
        EXPECT_EQ(CPrintReport::ContentsTitle(item), QString::fromUtf16(title)) << item;
}

// The suffix is appended to the name, so a renamed frame no longer matches. Repeated calls
// therefore work from the last frame g_ back to the first: index 2 becomes g_1, then index 0
// becomes g_2. Items of other types with the same text are passed over.
TEST(SetPictureSuffix, RenamesTheLastFrameOfThatNameOnly)
{
    CInsPage page;
    const auto add = [&](int type, const char* text) {
        CInsItem item;
        item.type = type;
        item.text = QString::fromUtf8(text);
        page.items.push_back(item);
    };
    add(INS_ITEM_PICTURE, "g_");
    add(INS_ITEM_TEXT, "g_");
    add(INS_ITEM_PICTURE, "g_");
    add(INS_ITEM_PICTURE, "other");
    add(INS_ITEM_FIELD, "g_");
    SetPictureSuffix(&page, "g_", "1");
    EXPECT_EQ(page.items[2].text, "g_1");
    EXPECT_EQ(page.items[0].text, "g_");
    SetPictureSuffix(&page, "g_", "2");
    EXPECT_EQ(page.items[0].text, "g_2");
    EXPECT_EQ(page.items[1].text, "g_");
    EXPECT_EQ(page.items[4].text, "g_");
    SetPictureSuffix(&page, "g_", "3");  // none left
    EXPECT_EQ(page.items[2].text, "g_1");
    SetPictureSuffix(static_cast<CInsPage*>(nullptr), "g_", "4");
}

using AssemblyTest = ReportTest;

TEST_F(AssemblyTest, AllItemsOffStartAndEndOnly)
{
    SwitchOn(m_report, {});
    EXPECT_TRUE(m_report.BuildAnalysisReport());
    EXPECT_EQ(m_layout.calls, (QStringList{"SetStart", "SetEnd"}));
    EXPECT_EQ(m_layout.folder, ProgramFolder() + "PrnFiles/");
    EXPECT_EQ(m_report.m_PageCounter, 0);
}

TEST_F(AssemblyTest, ContentsAloneHoldTheirHeadingAndStayWhereTheyAre)
{
    SwitchOn(m_report, {1});
    m_report.BuildAnalysisReport();
    // Move comes after SetEnd and is called even when source and target are the same page:
    // contents without entries are page 0 and stay there.
    EXPECT_EQ(m_layout.calls,
              (QStringList{"SetStart", "SetPage " + ReportForms::Common() + " 6", "SetEnd", "Move 0 0"}));
    EXPECT_EQ(m_report.m_ContentsPageCount, 1);
}

TEST_F(AssemblyTest, ContentsPagesMoveBehindTheCoverOrToTheFront)
{
    // The cover, the input data (items 2, 3, 4, 6 of an empty project) on one
    // body page, and the contents.
    for (bool cover : {true, false}) {
        RecordingLayout layout;
        Attach(layout);
        SwitchOn(m_report, cover ? std::initializer_list<int>{0, 1, 2, 3, 4, 6} : std::initializer_list<int>{1, 2, 3, 4, 6});
        m_report.BuildAnalysisReport();
        // cover page (when on), one body page, one contents page
        const int pages = cover ? 3 : 2;
        EXPECT_EQ(layout.PageCount(), pages);
        // Move takes zero-based positions, source then target. The contents are built last, so
        // with a cover they go from 2 to 1, and without one from 1 to 0.
        EXPECT_EQ(layout.calls.last(), QStringLiteral("Move %1 %2").arg(pages - 1).arg(cover ? 1 : 0));
        EXPECT_EQ(layout.calls.filter(QRegularExpression("^Move")).size(), 1);
        ASSERT_EQ(m_report.m_Contents.size(), 4u);
        // The body starts on page 1 after the cover.
        for (const ReportContentsEntry& e : m_report.m_Contents)
            EXPECT_EQ(e.page, 1) << e.item;
    }
}

TEST_F(AssemblyTest, SectionsRunOnlyAsTheirSwitchesSay)
{
    // The input data with item 2 off place nothing, whatever their own switches.
    SwitchOn(m_report, {3, 4, 5, 6, 7, 8, 9});
    m_report.BuildAnalysisReport();
    EXPECT_EQ(m_layout.calls, (QStringList{"SetStart", "SetEnd"}));
}

} // namespace
