// The cover, input-data, conditions and calculation-settings writers against
// the recording: which blocks, fields and cells in which order, where the
// pages break and how the tables split. Expected texts and line counts are
// worked out by hand from the chapter rules (line counts noted beside them).
#include "WordChapterFixture.h"

#include <climits>
#include <functional>

namespace {

using Writer = void (CReportWord::*)();

// One row of the table: the selected items, the page state and the project data go in, then the
// writer runs, and its calls and the page state it leaves are compared. A null setup means the
// defaults are kept.
struct FrontCase {
    const char* name;
    std::vector<int> items;
    bool pageUsedBefore;
    std::function<void(clsKoProject&, CReportWord&)> setup;
    Writer writer;
    QStringList expected;  // the whole call sequence
    bool pageUsedAfter;
};

} // namespace

// The cases cover the choice of blocks, the wording of coded settings, number formats and the
// opening of a chapter, which is either its heading, a page break or nothing.
TEST_F(WordChapterTest, FrontChaptersWriteTheirBlocksAndFields)
{
    const FrontCase cases[] = {
        {"cover: texts 1, 2, 3, 8, 4, 6, 7; texts 5 and 10 not written",
         {0},
         true,
         [](clsKoProject& p, CReportWord&) {
             // The report counts its texts from 1 and the vector from 0, so text 8 sits at index
             // 7. Each text names its own number, which makes a swapped field visible in the
             // expected calls.
             for (int t = 1; t <= 18; ++t)
                 p.m_Print.m_texts[size_t(t - 1)] = QStringLiteral("t%1").arg(t);
         },
         &CReportWord::WriteCoverToWord,
         {"SetText タイトル=t1", "SetText サブタイトル=t2", "SetText 現場名=t3", "SetText 日付情報=t8",
          "SetText 会社名日本語=t4", "SetText 電話番号=t6", "SetText ファックス番号=t7", "Emit ＯＲＶＡＤ＿Ｔｉｔｌｅ"},
         false},
        {"input data with none of items 3 to 9: nothing", {2, 10}, true, nullptr, &CReportWord::WriteInputDataToWord, {}, true},
        {"analysis kind: software text, methods, eight comments",
         {2, 3},
         false,
         [](clsKoProject& p, CReportWord&) {
             for (int t = 1; t <= 18; ++t)
                 p.m_Print.m_texts[size_t(t - 1)] = QStringLiteral("t%1").arg(t);
             // Index 8 is text 9, the one shown as the software, with the fixed suffix added after
             // a blank. Texts 11 to 18 become the eight comments.
             p.m_Print.m_texts[8] = QStringLiteral("ORVAD Ver.5");
             p.m_Setting.m_ProjectText = QStringLiteral("○○川堤防");
             // Method 1 gives the simplified Bishop name and displacement method 3 the Newmark D
             // name. With method 3 the response wave is named, where method 0 in the next case
             // shows dashes.
             p.m_Setting.m_StabilityMethod = 1;
             p.m_Setting.m_DisplacementMethod = 3;
         },
         &CReportWord::WriteInputDataToWord,
         {"Emit ＯＲＶＡＤ＿１", "SetText 使用ソフト=ORVAD Ver.5 (ORVAD研究会)", "SetText 現場名=○○川堤防",
          "SetText 計算方法=簡易ビショップ法", "SetText 解析方法=ニューマークD法", "SetText コメント１=t11",
          "SetText コメント２=t12", "SetText コメント３=t13", "SetText コメント４=t14", "SetText コメント５=t15",
          "SetText コメント６=t16", "SetText コメント７=t17", "SetText コメント８=t18", "SetText 応答波形=応答倍率",
          "Emit ＯＲＶＡＤ＿１＿１"},
         true},
        {"analysis kind, methods 0: Fellenius, Newmark, no response wave",
         {2, 3},
         false,
         [](clsKoProject& p, CReportWord&) {
             // With nothing else set, the empty texts are still written as empty fields, so the
             // template's fields are filled in any case; the software field then holds just a
             // blank and the suffix.
             p.m_Setting.m_StabilityMethod = 0;
             p.m_Setting.m_DisplacementMethod = 0;
         },
         &CReportWord::WriteInputDataToWord,
         {"Emit ＯＲＶＡＤ＿１", "SetText 使用ソフト= (ORVAD研究会)", "SetText 現場名=",
          "SetText 計算方法=修正フェレニウス法", "SetText 解析方法=ニューマーク法", "SetText コメント１=",
          "SetText コメント２=", "SetText コメント３=", "SetText コメント４=", "SetText コメント５=",
          "SetText コメント６=", "SetText コメント７=", "SetText コメント８=", "SetText 応答波形=---",
          "Emit ＯＲＶＡＤ＿１＿１"},
         true},
        {"model figure after a used page: its picture, then the page ends",
         {2, 4, 5},
         true,
         [](clsKoProject&, CReportWord& w) { w.StoreWordPicture(QStringLiteral("モデル図"), QImage(942, 420, QImage::Format_RGB32)); },
         &CReportWord::WriteInputDataToWord,
         {"Emit ＳｅｔＲｅｔｕｒｎ", "Emit ＯＲＶＡＤ＿１", "Emit ＯＲＶＡＤ＿１＿２", "SetPicture モデル図 942x420",
          "Emit ＯＲＶＡＤ＿１＿２＿０", "Emit ＳｅｔＲｅｔｕｒｎ"},
         false},
        {"items 5 to 9 need item 4", {2, 5, 6, 7, 8, 9}, false, nullptr, &CReportWord::WriteInputDataToWord, {"Emit ＯＲＶＡＤ＿１"}, false},
        {"conditions alone: the chapter heading, then search kind",
         {2, 10, 11},
         true,
         [](clsKoProject& p, CReportWord&) {
             // Each code here differs from the one in the case after next to it where another
             // wording exists, so both wordings are covered: drainage 2 and 0, search 1 and 0,
             // water 1 and 0, stress 2 and 1, direction 1 and 0.
             clsKoSurface& s = p.m_Surface;
             s.m_Drainage = 2;
             s.m_SearchKind = 1;
             s.m_ReservoirWater = 1;
             s.m_FemStressOption = 2;
             s.m_SlipDirection = 1;
             s.m_CountSetting = 40;
         },
         &CReportWord::WriteConditionsToWord,
         {"Emit ＯＲＶＡＤ＿１", "Emit ＯＲＶＡＤ＿１＿３", "SetText 排水状態=排水/非排水", "SetText 探索=自動探索",
          "SetText 貯水影響=水平方向の静水圧を考慮する", "SetText ＦＥＭ応力=FEMの応力でスライス内力を計算",
          "SetText すべり方向=右すべり", "SetText スライス総数=40", "Emit ＯＲＶＡＤ＿１＿３＿１"},
         true},
        {"conditions after input data on a used page: a page break in place of the heading",
         {2, 3, 10, 11},
         true,
         [](clsKoProject& p, CReportWord&) {
             // Item 3 is selected, so the chapter heading already stands on the used page. The
             // writer therefore opens with a page break, where the case above, without items 3 to
             // 9, writes the heading.
             clsKoSurface& s = p.m_Surface;
             s.m_Drainage = 0;
             s.m_SearchKind = 0;
             s.m_ReservoirWater = 0;
             s.m_FemStressOption = 1;
             s.m_SlipDirection = 0;
             s.m_CountSetting = 30;
         },
         &CReportWord::WriteConditionsToWord,
         {"Emit ＳｅｔＲｅｔｕｒｎ", "Emit ＯＲＶＡＤ＿１＿３", "SetText 排水状態=非排水", "SetText 探索=指定円弧",
          "SetText 貯水影響=貯水を考慮しない", "SetText ＦＥＭ応力=FEMの応力で直応力を計算", "SetText すべり方向=左すべり",
          "SetText スライス総数=30", "Emit ＯＲＶＡＤ＿１＿３＿１"},
         true},
        {"conditions after a model figure (page fresh): the chapter heading again",
         {2, 4, 5, 10, 12},
         false,
         [](clsKoProject& p, CReportWord&) {
             // The numbers are added out of order on purpose: the field must keep the order of the
             // surface, 3,1,2, and not sort them.
             for (int n : {3, 1, 2})
                 p.m_Surface.AddNodeNo(n);
         },
         &CReportWord::WriteConditionsToWord,
         {"Emit ＯＲＶＡＤ＿１", "Emit ＯＲＶＡＤ＿１＿３", "SetText 構成点=3,1,2", "Emit ＯＲＶＡＤ＿１＿３＿２"},
         true},
        {"designated circle",
         {2, 10, 13},
         false,
         [](clsKoProject& p, CReportWord&) {
             // Search kind 0 leads to the block of the designated circle, kind 1 to the block of
             // the search grid, although both belong to item 13.
             p.m_Surface.m_SearchKind = 0;
             // The decimals differ by field: one for X and Y (12.34 to 12.3, 56.78 to 56.8), two
             // for the radius (20.126 to 20.13), three for the yield coefficient (0.1234 to
             // 0.123).
             p.m_Surface.m_SearchA = {12.34, 56.78, 20.126, 0.1234};
         },
         &CReportWord::WriteConditionsToWord,
         {"Emit ＯＲＶＡＤ＿１", "Emit ＯＲＶＡＤ＿１＿３", "SetText Ｘ=12.3", "SetText Ｙ=56.8", "SetText 半径=20.13",
          "SetText 降伏震度=0.123", "Emit ＯＲＶＡＤ＿１＿３＿３＿０"},
         true},
        {"circle search with the host's unset Y count: an empty count",
         {2, 10, 13},
         false,
         [](clsKoProject& p, CReportWord&) {
             clsKoSurface& s = p.m_Surface;
             s.m_SearchKind = 1;
             s.m_SearchB = {1.26, 2.74};
             // The field shows one less than the stored count, so 11 becomes 10.
             s.m_GridColumns = 11;
             // INT_MIN marks a count that was not set. It must be caught before one is subtracted,
             // since that would overflow an int; the field stays empty.
             s.m_GridRows = INT_MIN;
             s.m_GridDx = 2.5;
             s.m_GridDy = 1.0;
             s.m_SearchD = {5.0, 25.0, 0.5};
             s.m_SearchE = {0.15, 0, 0, 0};
         },
         &CReportWord::WriteConditionsToWord,
         {"Emit ＯＲＶＡＤ＿１", "Emit ＯＲＶＡＤ＿１＿３", "SetText Ｘ=1.3", "SetText Ｙ=2.7", "SetText 格子数Ｘ=10",
          "SetText 格子数Ｙ=", "SetText Ｘ方向ｍ=2.50", "SetText Ｙ方向ｍ=1.00", "SetText 最小=5.0", "SetText 最大=25.0",
          "SetText 半径ピッチ=0.50", "SetText 水平震度=0.150", "Emit ＯＲＶＡＤ＿１＿３＿３＿１"},
         true},
        {"calculation settings alone: heading, FEM data",
         {2, 17, 18},
         false,
         [](clsKoProject& p, CReportWord&) {
             // Three decimals turn 0.0125 into 0.013, because the nearest double lies slightly
             // above the half.
             p.m_Dynpath.m_TimeStep = 0.0125;
             p.m_Dynpath.m_StepCount = 2000;
             p.m_Dynpath.m_Settings = {512, 480, 3, 1, 7};
         },
         &CReportWord::WriteCalcSettingsToWord,
         {"Emit ＯＲＶＡＤ＿１", "Emit ＯＲＶＡＤ＿１＿４", "SetText ステップ=0.013", "SetText ステップ数=2000",
          "SetText 節点数=512", "SetText 要素数=480", "SetText 境界=3", "SetText 開始節点=1", "SetText 開始要素=7",
          "Emit ＯＲＶＡＤ＿１＿４＿１"},
         true},
        {"response acceleration, FEM method: time = steps x step",
         {2, 3, 17, 22},
         true,
         [](clsKoProject& p, CReportWord&) {
             // The two codes choose the wordings for reversing the input and for the averaged
             // response acceleration. A code outside the known ones is shown as an error text, as
             // the next case has it.
             p.m_ComputeInts = {2, 1};
             // These values keep the digits they need, with at least one decimal: 0.0001 stays
             // whole and 12.25 is not rounded, while 0 and 30 in the next case become 0.0 and
             // 30.0.
             p.m_ComputeValues = {0.25, 0.0001, 1.5, 12.25};
             p.m_Surface.m_LastValue = 0.3;
             p.m_Setting.m_DisplacementMethod = 2;
             // 1000 steps of 0.01 give the 10.0 in the time field. The field depends on the
             // displacement method: 2 shows the product, 1 shows dashes.
             p.m_Dynpath.m_TimeStep = 0.01;
             p.m_Dynpath.m_StepCount = 1000;
         },
         &CReportWord::WriteCalcSettingsToWord,
         {"Emit ＳｅｔＲｅｔｕｒｎ", "Emit ＯＲＶＡＤ＿１＿４", "SetText 入力加速度反転=入力応答加速度を反転する/しない両方を考慮",
          "SetText 応答加速度=すべり底面の平均応答加速度", "SetText 面積率=0.3", "SetText 最大=0.25", "SetText 最低=0.0001",
          "SetText 時間=10.0", "SetText 開始=1.5", "SetText 終了=12.25", "Emit ＯＲＶＡＤ＿１＿４＿２"},
         true},
        {"response acceleration, methods 0 and 1 show no time",
         {2, 17, 22},
         false,
         [](clsKoProject& p, CReportWord&) {
             p.m_ComputeInts = {7, 5};
             p.m_ComputeValues = {0, 0, 0, 0};
             p.m_Surface.m_LastValue = 30;
             p.m_Setting.m_DisplacementMethod = 1;
         },
         &CReportWord::WriteCalcSettingsToWord,
         {"Emit ＯＲＶＡＤ＿１", "Emit ＯＲＶＡＤ＿１＿４", "SetText 入力加速度反転=エラー", "SetText 応答加速度=エラー",
          "SetText 面積率=30.0", "SetText 最大=0.0", "SetText 最低=0.0", "SetText 時間=---", "SetText 開始=0.0",
          "SetText 終了=0.0", "Emit ＯＲＶＡＤ＿１＿４＿２"},
         true},
    };
    // Every case gets its own report and writer, so neither the page flag nor the counter can
    // carry over from the case before.
    for (const FrontCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPrintReport report;
        CReportWord word(report);
        auto out = std::make_unique<RecordingWordOutput>();
        // The writer owns the recorder after the move. This plain pointer keeps the recorded calls
        // within reach and is valid as long as the writer holds that output.
        RecordingWordOutput* rec = out.get();
        word.SetChapterOutput(std::move(out));
        auto& switches = report.m_Project.m_Print.m_switches;
        // All 82 switches start off, so an item that a case does not list is not selected.
        switches.assign(82, false);
        for (int item : c.items)
            switches[size_t(item)] = true;
        if (c.setup)
            c.setup(report.m_Project, word);
        // Set after the setup and directly before the call, so that the case alone decides whether
        // the page counts as used.
        word.m_PageUsed = c.pageUsedBefore;
        (word.*c.writer)();
        // The whole list is compared, so an extra, missing or misplaced call fails the case just
        // as a wrong text does.
        EXPECT_EQ(rec->calls, c.expected);
        EXPECT_EQ(word.m_PageUsed, c.pageUsedAfter);
        // The counter must agree with the page-break blocks in the expected calls. A case without
        // one, such as the cover, has to leave it at 0.
        EXPECT_EQ(word.m_WordPageCounter, int(c.expected.count(QStringLiteral("Emit ＳｅｔＲｅｔｕｒｎ"))));
    }
}

// Only drainage mode 2 reads the list. Mode 1 marks all soils as drained whatever is listed, and
// modes 0 and 3 mark none.
TEST_F(WordChapterTest, DrainedSoilsAreFoundWhateverTheListOrder)
{
    struct Case {
        int mode;
        std::vector<int> listed;
        QStringList drained;  // soils 1 to 5
    };
    // The pair {2, 4} and {4, 2} must give the same marks, and {5, 1, 5} shows that neither a
    // descending list nor a number listed twice disturbs the search.
    const Case cases[] = {
        {0, {2, 4}, {"-", "-", "-", "-", "-"}},
        {1, {}, {"○", "○", "○", "○", "○"}},
        {2, {2, 4}, {"-", "○", "-", "○", "-"}},
        {2, {4, 2}, {"-", "○", "-", "○", "-"}},
        {2, {5, 1, 5}, {"○", "-", "-", "-", "○"}},
        {3, {1}, {"-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ClearCalls();
        // Soil numbers are added to the surface, so a fresh one is needed for each case; otherwise
        // the numbers of earlier cases would still be listed.
        m_report.m_Project.m_Surface = clsKoSurface();
        m_report.m_Project.m_Surface.m_Drainage = c.mode;
        for (int n : c.listed)
            m_report.m_Project.m_Surface.AddSoilNo(n);
        // The soils are emptied as well, which keeps the table at five rows and the recorded marks
        // at five.
        m_report.m_Project.m_Soils.Reset();
        for (int j = 0; j < 5; ++j)
            m_report.m_Project.m_Soils.Add(clsKoSoil());
        Select({2, 4, 6});
        m_word.WriteInputDataToWord();
        QStringList drained;
        // A recorded call reads like "SetCell 排水[1]=○". The part after the equals sign is the
        // mark, and the calls come in row order, so the list can be compared by position.
        for (const QString& call : CallsOf(QStringLiteral("SetCell 排水[")))
            drained << call.section(QLatin1Char('='), 1);
        EXPECT_EQ(drained, c.drained);
    }
}

TEST_F(WordChapterTest, SoilTableGoesOnAfterAPageBreakFromRowZero)
{
    // Lines: heading 2, terrain model 2, soil header 6 = 10; a row before
    // which the count + 1 reaches 52 starts a page: 41 rows (10 + 41 = 51)
    // fit the first page, soils 42 to 45 follow in rows 0 to 3.
    clsKoProject& p = m_report.m_Project;
    for (int j = 0; j < 45; ++j) {
        clsKoSoil soil;
        soil.m_Name = QStringLiteral("S%1").arg(j + 1);
        // 30.125 is exactly halfway in binary and comes out as 30.12, not 30.13. The zeros at the
        // unused places would show up if a column read the wrong index.
        soil.m_values = {18.5, 19.25, 0, 30.125, 4, 0, 0, 0};
        // Only soil 42 softens, the first one after the page break. Its circle in row 0 shows that
        // the row restarts while the soil index goes on.
        soil.m_Softening = j == 41;
        p.m_Soils.Add(soil);
    }
    Select({2, 4, 6});
    m_word.WriteInputDataToWord();
    // Emits() gives the page break as a bar, and in later tests a block repeated in a row as its
    // name with a count, such as *13.
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿２", "ＯＲＶＡＤ＿１＿２＿１",
                                    "ＯＲＶＡＤ＿１＿２＿１＿１", "|", "ＯＲＶＡＤ＿１＿２＿１＿１"}));
    EXPECT_EQ(SliceFrom(QStringLiteral("SetCell 番号[40]=41"), 1).size(), 1);
    // The order at a break is fixed: the full table block goes out first, then the page break,
    // then the call for row -1, and only then the cells of the new row 0.
    EXPECT_EQ(SliceFrom(QStringLiteral("Emit ＯＲＶＡＤ＿１＿２＿１＿１"), 12),
              (QStringList{"Emit ＯＲＶＡＤ＿１＿２＿１＿１", "Emit ＳｅｔＲｅｔｕｒｎ", "SetCell all[-1]=", "SetCell 番号[0]=42",
                           "SetCell 地層名[0]=S42", "SetCell γｔ[0]=18.50", "SetCell γｓａｔ[0]=19.25",
                           "SetCell φ[0]=30.12", "SetCell ｃ[0]=4.00", "SetCell 強度低下する[0]=○", "SetCell 排水[0]=-",
                           "SetCell 番号[1]=43"}));
    // The last, partly filled table is emitted in the same way, again followed by the call for row
    // -1 but without a page break.
    EXPECT_EQ(Calls().mid(Calls().size() - 2),
              (QStringList{"Emit ＯＲＶＡＤ＿１＿２＿１＿１", "SetCell all[-1]="}));
    EXPECT_EQ(CallsOf(QStringLiteral("SetCell 番号[")).last(), QStringLiteral("SetCell 番号[3]=45"));
}

namespace {

void AddNodes(clsKoProject& p, int n)
{
    // Node i lies at (1.5 i, -i), so its coordinates tell its number: node 48 must read 72.000 and
    // -48.000.
    for (int i = 1; i <= n; ++i)
        p.m_Nodes.Add(NodePoint(1.5 * i, -i));
}

// The label texts of a coordinate column ("番号１" or "番号２") in order.
QStringList Labels(const QStringList& calls, const QString& column)
{
    QStringList labels;
    for (const QString& call : calls) {
        // The equals sign belongs to the prefix, and the name must follow "SetText " directly.
        // This keeps out the header fields such as 何の番号１.
        if (call.startsWith(QStringLiteral("SetText ") + column + QLatin1Char('=')))
            labels << call.section(QLatin1Char('='), 1);
    }
    return labels;
}

QStringList Numbers(int from, int to)
{
    // Both ends are included, so Numbers(48, 60) holds 13 labels.
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

TEST_F(WordChapterTest, SixtyNodesAfterTheModelFigureFillOneTwoColumnPage)
{
    // After the figure the count is 0; nodes header 2, table header 2: 60 >
    // 52 - 2 rows, so two columns with 52 - 4 = 48 lines: 47 rows, rows i and
    // i + 47 side by side while i + 47 < 60 (nodes 1-13 with 48-60), then
    // single rows 14 to 47; the next row would start a page, but every node
    // has been shown.
    AddNodes(m_report.m_Project, 60);
    Select({2, 4, 5, 7});
    m_word.WriteInputDataToWord();
    // The blocks add up to all nodes: 13 rows of two and 34 single rows make 26 + 34 = 60. The
    // only page break is the one after the figure.
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿２", "ＯＲＶＡＤ＿１＿２＿０", "|",
                                    "ＯＲＶＡＤ＿１＿２＿２", "座標の表＿２", "座標の表＿２＿１*13",
                                    "座標の表＿１＿１*34"}));
    EXPECT_EQ(Labels(Calls(), QStringLiteral("番号１")), Numbers(1, 47));
    EXPECT_EQ(Labels(Calls(), QStringLiteral("番号２")), Numbers(48, 60));
    // The first row pairs node 1 with node 48, and both halves are set before the row block is
    // emitted.
    EXPECT_EQ(SliceFrom(QStringLiteral("SetText 何の番号１=モデル"), 11),
              (QStringList{"SetText 何の番号１=モデル", "SetText 何の番号１＿２=節点番号", "SetText 何の座標=節点の座標",
                           "Emit 座標の表＿２", "SetText 番号１=1", "SetText Ｘ１=1.500", "SetText Ｙ１=-1.000",
                           "SetText 番号２=48", "SetText Ｘ２=72.000", "SetText Ｙ２=-48.000", "Emit 座標の表＿２＿１"}));
    EXPECT_TRUE(m_word.m_PageUsed);
}

TEST_F(WordChapterTest, LongCoordinateTableGoesOnAfterTheSecondColumnRows)
{
    // Count 2 + 2 (terrain) + 2 (nodes header) = 6; 120 > 52 - 6: two
    // columns; header 2 gives 8, limit 52 - 8 = 44: 43 rows, nodes 1-43 beside
    // 44-86. The next page (47 lines) starts at node 87: 34 rows, 34 < 46 so
    // one column; the count ends at 2 + 34 = 36 and 36 + 6 < 47 adds the spacer.
    AddNodes(m_report.m_Project, 120);
    Select({2, 4, 7});
    m_word.WriteInputDataToWord();
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿２", "ＯＲＶＡＤ＿１＿２＿２", "座標の表＿２",
                                    "座標の表＿２＿１*43", "|", "座標の表＿１", "座標の表＿１＿１*34", "Ｇｙｏｋａｎ＿１"}));
    // Nodes 87 to 120 return to the first column after the break. With 44 to 86 in the second
    // column, 43 + 43 + 34 gives 120, so no node is lost or shown twice.
    EXPECT_EQ(Labels(Calls(), QStringLiteral("番号１")), Numbers(1, 43) + Numbers(87, 120));
    EXPECT_EQ(Labels(Calls(), QStringLiteral("番号２")), Numbers(44, 86));
}

TEST_F(WordChapterTest, LayerRowsOfSeveralLinesStillBreakThePage)
{
    // Each layer lists nodes 100 to 129: the running width passes 70 once
    // (at the 19th number, 4 x 18 + 2 = 74), so a row takes 2 lines. Count:
    // 2 + 2 (terrain) + 3 (outline header) = 7; row r starts at 7 + 2r. Row
    // 19 starts at 45 (45 + 1 < 47), row 20 at 47, past the limit minus one:
    // the page breaks there, though the count never equals 46.
    clsKoProject& p = m_report.m_Project;
    QString list;
    for (int l = 0; l < 25; ++l) {
        clsKoLayer layer;
        for (int n = 100; n < 130; ++n)
            layer.AddNodeNo(n);
        p.m_Layers.Add(layer);
    }
    // The expected cell text is one unbroken list. The wrapping counts only towards the lines of
    // the page and puts nothing into the text.
    for (int n = 100; n < 130; ++n)
        list += (n > 100 ? QStringLiteral(",") : QString()) + QString::number(n);
    Select({2, 4, 8});
    m_word.WriteInputDataToWord();
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿２", "ＯＲＶＡＤ＿１＿２＿３",
                                    "ＯＲＶＡＤ＿１＿２＿３＿１", "|", "ＯＲＶＡＤ＿１＿２＿３＿１"}));
    // Row 19 holds the 20th layer, the last one on the page. Layer 21 then starts at row 0, and
    // the five layers left over need no further break.
    EXPECT_EQ(SliceFrom(QStringLiteral("SetCell 番号[19]=20"), 7),
              (QStringList{"SetCell 番号[19]=20", "SetCell 地層の節点番号[19]=" + list, "Emit ＯＲＶＡＤ＿１＿２＿３＿１",
                           "Emit ＳｅｔＲｅｔｕｒｎ", "SetCell all[-1]=", "SetCell 番号[0]=21",
                           "SetCell 地層の節点番号[0]=" + list}));
}

TEST_F(WordChapterTest, WaterTableFollowsTheLimitTheNodesLeft)
{
    // Nodes: count 6, a 3-row table (3 <= 52 - 6) under header 2: 8, limit
    // 52 - 8 = 44, rows to 11; 11 + 6 < 44 adds the spacer (12). Water: 12 + 7
    // < 44, block +3 = 15; 4 points <= 44 - 15: one column, labels 1 to 4.
    clsKoProject& p = m_report.m_Project;
    AddNodes(p, 3);
    // The water value is shown with six significant digits, 1.23457, unlike the coordinates with
    // their three decimals.
    p.m_Water.m_Value = 1.234567;
    for (int i = 0; i < 4; ++i)
        p.m_Water.Add(NodePoint(i, 10 + 0.0005 * i));
    Select({2, 4, 7, 9});
    m_word.WriteInputDataToWord();
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿２", "ＯＲＶＡＤ＿１＿２＿２", "座標の表＿１",
                                    "座標の表＿１＿１*3", "Ｇｙｏｋａｎ＿１", "ＯＲＶＡＤ＿１＿２＿４", "座標の表＿１",
                                    "座標の表＿１＿１*4"}));
    EXPECT_EQ(SliceFrom(QStringLiteral("SetText 水=1.23457"), 9),
              (QStringList{"SetText 水=1.23457", "Emit ＯＲＶＡＤ＿１＿２＿４", "SetText 何の番号１=水位",
                           "SetText 何の番号１＿２=節点番号", "SetText 何の座標=水位線の構成点座標", "Emit 座標の表＿１",
                           "SetText 番号１=1", "SetText Ｘ１=0.000", "SetText Ｙ１=10.000"}));
    // Both tables use the same label field, so the list holds the three nodes first and then the
    // water points, whose numbers start again at 1.
    EXPECT_EQ(Labels(Calls(), QStringLiteral("番号１")), Numbers(1, 3) + Numbers(1, 4));
}

TEST_F(WordChapterTest, NeverSlipRegionsLabelEachRegionsFirstPoint)
{
    clsKoProject& p = m_report.m_Project;
    // Search kind 1 brings the grid block, and the table of the never-slip regions follows it.
    p.m_Surface.m_SearchKind = 1;
    // As with the columns, one less is shown: 6 rows give the 5 expected below.
    p.m_Surface.m_GridRows = 6;
    clsKoNodeCol a;
    for (int i = 0; i < 3; ++i)
        a.Add(NodePoint(i, i));
    clsKoNodeCol b;
    for (int i = 0; i < 2; ++i)
        b.Add(NodePoint(10 + i, 5));
    p.m_Surface.m_Never.Add(a);
    p.m_Surface.m_Never.Add(b);
    Select({2, 10, 13});
    m_word.WriteConditionsToWord();
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿３", "ＯＲＶＡＤ＿１＿３＿３＿１",
                                    "ＯＲＶＡＤ＿１＿３＿３＿２", "座標の表＿１", "座標の表＿１＿１*5"}));
    EXPECT_EQ(CallsOf(QStringLiteral("SetText 格子数Ｙ=")), QStringList{"SetText 格子数Ｙ=5"});
    // The label beside a region's first point is its number of points, 3 and then 2. The other
    // points get an empty label, which also clears the one set before.
    EXPECT_EQ(Labels(Calls(), QStringLiteral("番号１")), (QStringList{"3", "", "", "2", ""}));
    EXPECT_EQ(CallsOf(QStringLiteral("SetText 何の")),
              (QStringList{"SetText 何の番号１=構成", "SetText 何の番号１＿２=節点数", "SetText 何の座標=不通過線の構成点座標"}));
}

TEST_F(WordChapterTest, SurfaceNumberListCountsTheLinesItWraps)
{
    // 40 two-digit numbers (10 to 49), one wrap past width 90 at the 31st:
    // the text still holds every number, comma-separated, without blanks.
    clsKoProject& p = m_report.m_Project;
    QStringList numbers;
    // The numbers rise by one from 10, so a number dropped or doubled at the wrap would show in
    // the joined text.
    for (int n = 10; n < 50; ++n) {
        p.m_Surface.AddNodeNo(n);
        numbers << QString::number(n);
    }
    Select({2, 10, 12});
    m_word.WriteConditionsToWord();
    EXPECT_EQ(CallsOf(QStringLiteral("SetText 構成点=")), QStringList{"SetText 構成点=" + numbers.join(',')});
}

TEST_F(WordChapterTest, ZeroCrossRowsWithTheirFitMethods)
{
    // Entries 0 to 3: linear, averaging, FFT with 512 points (1 / (512 x
    // 0.01) = 0.1953 -> "0.195"), FFT without points (no cut-off). A FFT
    // entry closes with the FFT block.
    clsKoProject& p = m_report.m_Project;
    p.m_Dynpath.m_TimeStep = 0.01;
    // The last number before the entries is the index of the last entry, so 3 stands for four
    // entries. In an entry's line the second number is the fit method, the third the FFT value and
    // the fourth the number of points.
    const QString path = WriteFile(QStringLiteral("zc.txt"),
                                   QStringLiteral("[ZeroCross]\n#\nTrue\n#\n100.0\n#\n0.00055\n#\n3\n#\n0.0001\n#\n120\n#\n0\n#\n1\n#\n3\n"
                                                  "#\n#\n1\n1 0 0.0 16\nE0\n#\n#\n1\n1 1 0.0 8\nE1\n"
                                                  "#\n#\n1\n1 2 0.25 512\nE2\n#\n#\n1\n1 2 0.5 0\nE3\n"));
    CTextFile file;
    ASSERT_TRUE(file.Open(path, CTextFile::modeRead));
    ASSERT_TRUE(p.m_ZeroCross.Read(file));
    file.Close();
    Select({2, 17, 23});
    m_word.WriteCalcSettingsToWord();
    // Entries of the methods 0 and 1 show dashes for the FFT value and the cut-off. Entry E3 has
    // no points to divide by, so its cut-off is empty, while its FFT value and its 0 points are
    // still shown.
    EXPECT_EQ(SliceFrom(QStringLiteral("Emit ＯＲＶＡＤ＿１＿４＿３"), 30),
              (QStringList{"Emit ＯＲＶＡＤ＿１＿４＿３", "SetCell 番号[0]=E0", "SetCell フィット方法[0]=直線補間",
                           "SetCell ＦＦＴ[0]=-", "SetCell Ｃｕｔｏｆｆ[0]=-", "SetCell ポイント数[0]=16",
                           "SetCell 番号[1]=E1", "SetCell フィット方法[1]=隣接平均法", "SetCell ＦＦＴ[1]=-",
                           "SetCell Ｃｕｔｏｆｆ[1]=-", "SetCell ポイント数[1]=8", "SetCell 番号[2]=E2",
                           "SetCell フィット方法[2]=FFTフィルタ法", "SetCell ＦＦＴ[2]=0.25", "SetCell Ｃｕｔｏｆｆ[2]=0.195",
                           "SetCell ポイント数[2]=512", "SetCell 番号[3]=E3", "SetCell フィット方法[3]=FFTフィルタ法",
                           "SetCell ＦＦＴ[3]=0.5", "SetCell Ｃｕｔｏｆｆ[3]=", "SetCell ポイント数[3]=0",
                           "Emit ＯＲＶＡＤ＿１＿４＿３＿０", "SetCell all[-1]=", "SetText ひずみ上=100.0",
                           "SetText ひずみ下=0.0006", "SetText 損傷度下=0.0001", "SetText 繰り返し上限=120",
                           "SetText 計算間隔=3", "Emit ＯＲＶＡＤ＿１＿４＿３＿２"}));
}

TEST_F(WordChapterTest, ZeroCrossWithoutFftClosesWithThePlainBlock)
{
    // Last-entry index 2 with three entries: three rows; no FFT entry.
    clsKoProject& p = m_report.m_Project;
    // The methods are 0, 1 and 0. Without an entry of method 2 the chapter must end with another
    // closing block than in the test above.
    const QString path = WriteFile(QStringLiteral("zc.txt"),
                                   QStringLiteral("[ZeroCross]\n#\nTrue\n#\n100.0\n#\n0.0005\n#\n1\n#\n0.0001\n#\n100\n#\n0\n#\n1\n#\n2\n"
                                                  "#\n#\n1\n1 0 0.0 1\nA\n#\n#\n1\n1 1 0.0 2\nB\n#\n#\n1\n1 0 0.0 3\nC\n"));
    CTextFile file;
    ASSERT_TRUE(file.Open(path, CTextFile::modeRead));
    ASSERT_TRUE(p.m_ZeroCross.Read(file));
    file.Close();
    Select({2, 17, 23});
    m_word.WriteCalcSettingsToWord();
    // An index of 2 has to give three rows; taking it for a count would lose entry C.
    EXPECT_EQ(CallsOf(QStringLiteral("SetCell 番号[")),
              (QStringList{"SetCell 番号[0]=A", "SetCell 番号[1]=B", "SetCell 番号[2]=C"}));
    EXPECT_EQ(Emits().last(), QStringLiteral("ＯＲＶＡＤ＿１＿４＿３＿１"));
}

TEST_F(WordChapterTest, CoordinateTableBelowAFullPageStartsOnTheNextPage)
{
    // A surface list of 500 three-digit numbers wraps about 28 times, so the
    // never-slip table starts past the page's 47 lines and its narrowed limit
    // is below zero. Its rows start on the next page instead (47 lines: 46
    // rows, 0-13 beside 46-59, then 14-45 alone); the second column never
    // shows a row before the first column's.
    clsKoProject& p = m_report.m_Project;
    for (int n = 100; n < 600; ++n)
        p.m_Surface.AddNodeNo(n);
    p.m_Surface.m_SearchKind = 1;
    clsKoNodeCol region;
    // X equals the point's index and Y is 0. A single region labels just its first point, so this
    // test follows the rows by their X texts.
    for (int i = 0; i < 60; ++i)
        region.Add(NodePoint(i, 0));
    p.m_Surface.m_Never.Add(region);
    Select({2, 10, 12, 13});
    m_word.WriteConditionsToWord();
    // The table header goes out before the lack of room is noticed, so it appears again after the
    // break. The rows add up: 14 pairs and 32 single ones make 28 + 32 = 60 points.
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿３", "ＯＲＶＡＤ＿１＿３＿２", "ＯＲＶＡＤ＿１＿３＿３＿１",
                                    "ＯＲＶＡＤ＿１＿３＿３＿２", "座標の表＿２", "|", "座標の表＿２", "座標の表＿２＿１*14",
                                    "座標の表＿１＿１*32"}));
    QStringList left, right;
    for (int i = 0; i < 46; ++i)
        left << QStringLiteral("SetText Ｘ１=%1.000").arg(i);
    for (int i = 46; i < 60; ++i)
        right << QStringLiteral("SetText Ｘ２=%1.000").arg(i);
    // The left column must run from 0 to 45 and the right one from 46 to 59. A row filled on the
    // overfull page would shift where the two columns begin.
    EXPECT_EQ(CallsOf(QStringLiteral("SetText Ｘ１=")), left);
    EXPECT_EQ(CallsOf(QStringLiteral("SetText Ｘ２=")), right);
}
