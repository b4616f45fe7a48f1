// The result-figures chapter against the recording: which blocks, captions
// and pictures in which order and where the pages break, by the items, the
// search mode and the result circle kind. Expected sequences are worked out
// by hand from the chapter's placing rules.
#include "WordChapterFixture.h"

namespace {

// One row of the placing table: the inputs set on the project before the chapter runs, and the
// blocks and circle captions it must then produce. An empty emits list also means that the page
// must stay unused.
struct FigureCase {
    const char* name;
    std::vector<int> items;
    int searchMode;
    int resultKind;
    int reportKind;
    int variant;
    QStringList emits;     // folded, "|" for a page break
    QStringList captions;  // the "円弧名" texts in order
};

// Store keys of circle pictures are this prefix plus a kind name, a colon and the figure's index,
// as in "EnumPCSfsmin:0".
const QString kCircle = QStringLiteral("最大変位量の円弧すべり_");

} // namespace

// Runs the chapter once per row on the same report and writer, so each row has to set every input
// it depends on.
TEST_F(WordChapterTest, ResultFiguresFollowTheirPlacingRules)
{
    // These captions come from the class itself, so the table checks which kind is chosen, not how
    // its name is worded.
    const auto kind = [](int c) { return clsKoSlipCol::GetKindName(c); };
    // Kind 3 matches the reportKind of all rows. A row with another report kind needs its own
    // short caption, expected last in its captions.
    const QString shortCaption = clsKoSlipCol().GetShortKindCaption(3);
    // Breaks depend on the item as well as on what precedes it. Item 39 or 43 follows its heading
    // directly, while item 40 breaks even as the first figure. Contours go by the number written,
    // two to a page: 50 to 53 break before 52, but 50, 52, 53 break before 53. Item 48 breaks
    // after the heading of item 37 even when no circle figure was written. Variant 4 expects
    // displacement block ５ where variant 0 expects ４.
    const FigureCase cases[] = {
        {"only the sub-items that take no part in the test", {36, 39, 40, 42, 43, 44, 45, 46}, 1, 3, 3, 0, {}, {}},
        {"item 38 without 37: heading and the short caption only", {36, 38, 50}, 1, 3, 3, 0, {"ＯＲＶＡＤ＿３"}, {shortCaption}},
        {"items 37, 38, 40: a page break, then the first picture",
         {36, 37, 38, 40},
         1, 3, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿１", "ＯＲＶＡＤ＿３＿１＿１", "|", "ＯＲＶＡＤ＿３＿０", "円弧＿１"},
         {kind(3), shortCaption}},
        {"all circle figures, critical circle",
         {36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47},
         1, 3, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿１", "ＯＲＶＡＤ＿３＿１＿１", "ＯＲＶＡＤ＿３＿０", "円弧＿１", "|", "ＯＲＶＡＤ＿３＿０",
          "円弧＿２", "|", "ＯＲＶＡＤ＿３＿０", "円弧＿３", "|", "ＯＲＶＡＤ＿３＿１＿２", "ＯＲＶＡＤ＿３＿０", "円弧＿４", "|",
          "ＯＲＶＡＤ＿３＿０", "円弧＿５", "|", "ＯＲＶＡＤ＿３＿０", "円弧＿６", "|", "ＯＲＶＡＤ＿３＿０", "円弧＿７", "|",
          "ＯＲＶＡＤ＿３＿０", "円弧＿８"},
         {kind(2), kind(3), "探索結果(初期)", kind(7), kind(8), kind(9), kind(10), "探索結果(再探索後)", shortCaption}},
        {"designated circle: the t=0 and t=tslip captions whatever the result kind",
         {36, 37, 42, 43, 44},
         0, 3, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿１", "ＯＲＶＡＤ＿３＿１＿２", "ＯＲＶＡＤ＿３＿０", "円弧＿１", "|", "ＯＲＶＡＤ＿３＿０",
          "円弧＿２"},
         {"指定円弧(t=0)", "指定円弧(t=tslip)", shortCaption}},
        {"calculated circle of report kind 3: its name with the time",
         {36, 37, 42, 43, 44},
         1, 2, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿１", "ＯＲＶＡＤ＿３＿１＿２", "ＯＲＶＡＤ＿３＿０", "円弧＿１", "|", "ＯＲＶＡＤ＿３＿０",
          "円弧＿２"},
         {"最大変位円弧(t=0)", "最大変位円弧(t=tslip)", shortCaption}},
        {"neither critical nor calculated: no caption for items 43 and 44",
         {36, 37, 42, 43, 44},
         1, 0, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿１", "ＯＲＶＡＤ＿３＿１＿２", "ＯＲＶＡＤ＿３＿０", "円弧＿１", "|", "ＯＲＶＡＤ＿３＿０",
          "円弧＿２"},
         {shortCaption}},
        {"acceleration after circle figures starts a page",
         {36, 37, 48},
         1, 3, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿１", "|", "ＯＲＶＡＤ＿３＿２", "ＯＲＶＡＤ＿３＿０＿１", "ＯＲＶＡＤ＿３＿２＿１"},
         {shortCaption}},
        {"all four contours: a page break before the third only",
         {36, 49, 50, 51, 52, 53},
         1, 3, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿３", "ＯＲＶＡＤ＿３＿０＿１", "ＯＲＶＡＤ＿３＿３＿０", "ＯＲＶＡＤ＿３＿３＿１",
          "ＯＲＶＡＤ＿３＿３＿０", "ＯＲＶＡＤ＿３＿３＿２", "|", "ＯＲＶＡＤ＿３＿３＿０", "ＯＲＶＡＤ＿３＿３＿３", "ＯＲＶＡＤ＿３＿３＿０",
          "ＯＲＶＡＤ＿３＿３＿４"},
         {shortCaption}},
        {"contours 50, 52, 53: two share the first page, the break comes before 53",
         {36, 49, 50, 52, 53},
         1, 3, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿３", "ＯＲＶＡＤ＿３＿０＿１", "ＯＲＶＡＤ＿３＿３＿０", "ＯＲＶＡＤ＿３＿３＿１",
          "ＯＲＶＡＤ＿３＿３＿０", "ＯＲＶＡＤ＿３＿３＿３", "|", "ＯＲＶＡＤ＿３＿３＿０", "ＯＲＶＡＤ＿３＿３＿４"},
         {shortCaption}},
        {"displacement figures alone, variant 4",
         {36, 54},
         1, 3, 3, 4,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿４", "ＯＲＶＡＤ＿３＿０＿１", "ＯＲＶＡＤ＿３＿４＿０＿１", "ＯＲＶＡＤ＿３＿４＿０＿２",
          "ＯＲＶＡＤ＿３＿４＿０＿３", "ＯＲＶＡＤ＿３＿４＿０＿５", "ＯＲＶＡＤ＿３＿４＿０＿６"},
         {shortCaption}},
        {"contours then displacement, variant 0",
         {36, 49, 54},
         1, 3, 3, 0,
         {"ＯＲＶＡＤ＿３", "ＯＲＶＡＤ＿３＿３", "ＯＲＶＡＤ＿３＿０＿１", "|", "ＯＲＶＡＤ＿３＿４", "ＯＲＶＡＤ＿３＿０＿１",
          "ＯＲＶＡＤ＿３＿４＿０＿１", "ＯＲＶＡＤ＿３＿４＿０＿２", "ＯＲＶＡＤ＿３＿４＿０＿３", "ＯＲＶＡＤ＿３＿４＿０＿４",
          "ＯＲＶＡＤ＿３＿４＿０＿６"},
         {shortCaption}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recording keeps growing across chapter runs; without this a row would also see the
        // blocks of the rows before it.
        ClearCalls();
        Select(c.items);
        clsKoProject& p = m_report.m_Project;
        // Search kind 0 gives the designated captions even with result kind 3. With 1 the result
        // kind decides: 3 critical, 2 calculated, 0 no caption for items 43 and 44.
        p.m_Surface.m_SearchKind = c.searchMode;
        p.m_ResultInt2 = c.resultKind;
        p.m_SlipCol.m_ReportCircle = c.reportKind;
        p.m_ResultInt1 = c.variant;
        // A row that wrote something leaves the flag set, and the next chapter would then open
        // with a page break missing from its emits.
        m_word.m_PageUsed = false;
        m_word.WriteResultFiguresToWord();
        EXPECT_EQ(Emits(), c.emits);
        QStringList captions;
        // Takes everything after the first "=", since captions can hold one themselves:
        // "円弧名=指定円弧(t=0)" must give "指定円弧(t=0)", not "指定円弧(t".
        for (const QString& call : CallsOf(QStringLiteral("SetText 円弧名=")))
            captions << call.section(QLatin1Char('='), 1);
        EXPECT_EQ(captions, c.captions);
        // Writing any block marks the page as used; the row without blocks must leave the flag
        // false.
        EXPECT_EQ(m_word.m_PageUsed, !c.emits.isEmpty());
    }
}

// The counterpart of the table's empty row, started with the flag set: a chapter with nothing to
// write must neither clear the flag nor spend a page break on it.
TEST_F(WordChapterTest, ResultFiguresEmitNothingAndKeepTheFlagWithoutTheirItems)
{
    // Items 39 and 43 are figures and 42 a heading, but without item 37 none of them is written.
    Select({36, 39, 42, 43});
    m_word.m_PageUsed = true;
    m_word.WriteResultFiguresToWord();
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(m_word.m_PageUsed);
    EXPECT_EQ(m_word.m_WordPageCounter, 0);
}

TEST_F(WordChapterTest, CircleFiguresHandOverTheirPicturesInOrder)
{
    // Items 39, 41 and 44: pictures 0, 1, 2 of the circle list under the
    // picture names 円弧1 to 円弧3; the figure of item 41 has no picture in
    // the store and is written without one. The chapter starts on a new
    // page (the flag was set).
    clsKoProject& p = m_report.m_Project;
    p.m_Surface.m_SearchKind = 1;
    p.m_ResultInt2 = 3;
    // Both images have the same size, so only the target names below tell them apart. The index in
    // the key counts selected figures: item 39 is 0, item 41 is 1, item 44 is 2.
    m_word.StoreWordPicture(kCircle + "EnumPCSfsmin:0", QImage(978, 1338, QImage::Format_RGB32));
    m_word.StoreWordPicture(kCircle + "EnumPCSdmax:2", QImage(978, 1338, QImage::Format_RGB32));
    Select({36, 37, 38, 39, 41, 42, 44});
    m_word.m_PageUsed = true;
    m_word.WriteResultFiguresToWord();
    // The figure without a picture still uses up its number, so item 44 goes to 円弧3 and not to
    // 円弧2.
    EXPECT_EQ(CallsOf(QStringLiteral("SetPicture")),
              (QStringList{"SetPicture 円弧1 978x1338", "SetPicture 円弧3 978x1338"}));
    // Caption, block and figure block follow one another with no SetPicture between them: a
    // missing picture is skipped, not handed over as null.
    EXPECT_EQ(SliceFrom(QStringLiteral("SetText 円弧名=探索結果(初期)"), 3),
              (QStringList{"SetText 円弧名=探索結果(初期)", "Emit ＯＲＶＡＤ＿３＿０", "Emit 円弧＿２"}));
    EXPECT_EQ(Calls().first(), QStringLiteral("Emit ＳｅｔＲｅｔｕｒｎ"));
    EXPECT_EQ(m_word.m_WordPageCounter, 4);  // chapter start, item 41, the critical heading, item 44
    // Handing a picture over takes it out of the store, so a second run would not find it.
    EXPECT_FALSE(m_word.HasWordPicture(kCircle + "EnumPCSfsmin:0"));
}

// Unlike circle pictures, which are numbered by selection, these have fixed numbers: stored index
// i goes to template name i + 1 whatever else is selected.
TEST_F(WordChapterTest, FixedFigurePicturesGoUnderTheirTemplateNames)
{
    m_word.StoreWordPicture("Acc_0", QImage(486, 1338, QImage::Format_RGB32));
    m_word.StoreWordPicture("Acc_1", QImage(486, 1338, QImage::Format_RGB32));
    for (int i = 0; i < 4; ++i) {
        m_word.StoreWordPicture(QStringLiteral("コンター_%1").arg(i), QImage(954, 648, QImage::Format_RGB32));
        // The width grows by one per picture, so a swapped pair would show up in the sizes as well
        // as in the names.
        m_word.StoreWordPicture(QStringLiteral("変位量_%1").arg(i), QImage(852 + i, 324, QImage::Format_RGB32));
    }
    Select({36, 48, 49, 51, 53, 54});
    m_word.WriteResultFiguresToWord();
    // Contours 1 and 3 are stored but not selected, so they must not appear; item 54 alone brings
    // all four displacement pictures.
    EXPECT_EQ(CallsOf(QStringLiteral("SetPicture")),
              (QStringList{"SetPicture 縦1 486x1338", "SetPicture 縦2 486x1338", "SetPicture コンター2 954x648",
                           "SetPicture コンター4 954x648", "SetPicture 変位量1 852x324", "SetPicture 変位量2 853x324",
                           "SetPicture 変位量3 854x324", "SetPicture 変位量4 855x324"}));
    // The order matters: the caption is set before the caption block is emitted, and the picture
    // before the block that follows it.
    EXPECT_EQ(SliceFrom(QStringLiteral("SetText コンター種類=両振幅ひずみコンター"), 4),
              (QStringList{"SetText コンター種類=両振幅ひずみコンター", "Emit ＯＲＶＡＤ＿３＿３＿０", "SetPicture コンター2 954x648",
                           "Emit ＯＲＶＡＤ＿３＿３＿２"}));
    // Item 53 is the second contour written here, so it shares a page with item 51 and adds no
    // break to the count below.
    EXPECT_EQ(SliceFrom(QStringLiteral("SetText コンター種類=抵抗せん断強度コンター"), 4),
              (QStringList{"SetText コンター種類=抵抗せん断強度コンター", "Emit ＯＲＶＡＤ＿３＿３＿０", "SetPicture コンター4 954x648",
                           "Emit ＯＲＶＡＤ＿３＿３＿４"}));
    // Page breaks: before the contours (after 48) and before the displacement figures.
    EXPECT_EQ(m_word.m_WordPageCounter, 2);
}
