// The stability-results chapter against the recording, over small result
// files of the host's layout written by the tests: which blocks by search
// mode and result circle kind, the fields picked by token position, the slice
// table with its split and total row. Expected texts are worked out by hand
// from the token positions and formats.
#include "WordChapterFixture.h"

#include "NoValue.h"

namespace {

// A slice-detail file with `rows` slice rows, then the total line and the
// closing values.
QString SliceFile(int rows, const QString& total = QStringLiteral("total 30.5 7.5 9.0 13.5 15.75"))
{
    // The filler words in the circle line show that fields are taken by token position, not by
    // label: counting from 0, tokens 4, 7 and 10 are 12.500, 30.250 and 18.000, which come out as
    // Ｘ, Ｙ and Ｒ. Moving or dropping one filler word shifts the values behind it. The drainage
    // text and the direction are translated instead: "undrained" becomes 非排水 and 10 becomes 左.
    QString text = QStringLiteral("Drainage condition: undrained\n"
                                  "Circle\n"
                                  "C x0 y0 z0 12.500 a b 30.250 c d 18.000\n"
                                  "Direction: 10\n"
                                  "Width: 24.5\n"
                                  "Slices: 3\n"
                                  "Slice width: 8.17\n"
                                  "No Mrw Mrk\n"
                                  "-----------\n");
    // A row has eleven tokens, the slice number and ten values. Several values carry more or fewer
    // than three decimals on purpose, so that the expected cells tell a formatted column from a
    // copied one.
    for (int r = 1; r <= rows; ++r)
        text += QStringLiteral("%1 10.1234 2.5 3.0004 4.5 5.25 100.0 80.0 20.0 0.0 15.0\n").arg(r);
    // The dashed line ends the slice rows, and the total line comes straight after it. The default
    // total has six tokens, its label and five numbers; a caller passes another line to test a
    // shorter one.
    text += QStringLiteral("---\n") + total + QStringLiteral("\n");
    // The blank lines belong to the layout. The horizontal seismic value is the third token of its
    // line, so "kh = 0.150 x" gives 0.150 and the trailing word is ignored.
    text += QStringLiteral("Water pressure: 12.3456\n"
                           "\n"
                           "Resisting: 100.0\n"
                           "Driving: 80.5\n"
                           "\n"
                           "kh = 0.150 x\n");
    return text;
}

// The calls of a slice-details part with three rows and the total, after its
// heading block (hand-derived from the token positions).
const QStringList kThreeRowSlices = [] {
    // The header values are expected exactly as the file spells them, such as 12.500 and 24.5,
    // without reformatting.
    QStringList calls = {"SetText 排水状態=非排水", "SetText Ｘ=12.500", "SetText Ｙ=30.250", "SetText Ｒ=18.000",
                         "SetText 方向=左", "SetText 円弧水平幅=24.5", "SetText 総数=3", "SetText スライス幅=8.17",
                         "Emit ＯＲＶＡＤ＿２＿１＿２＿１"};
    // The three slices alike, then the total row.
    const QStringList cells = {"Ｍｒｗ", "Ｍｒｋ", "Ｍｒｃ", "Ｍｄｗ", "Ｍｄｋ", "Ｗｔｏｔ", "Ｗｅｆｆ", "Ｗｗａｔｅｒ", "φＵ", "ｃｕ"};
    // Traced from the file row: 10.1234 becomes 10.123, 3.0004 becomes 3.000 and 5.25 becomes
    // 5.250, while the second column and the last five are copied as they stand. This list, the
    // total list and the cell names are read with one index, so all three must keep ten entries in
    // the same order.
    const QStringList slice = {"10.123", "2.5", "3.000", "4.500", "5.250", "100.0", "80.0", "20.0", "0.0", "15.0"};
    // The total line has numbers for the first five columns only; the other five show a dash
    // padded with blanks. The format per column is that of the slices: 30.5 becomes 30.500, but
    // 7.5 stays 7.5.
    const QStringList total = {"30.500", "7.5", "9.000", "13.500", "15.750", "-    ", "-    ", "-    ", "-    ", "-    "};
    // Rows 0 to 2 are the slices, numbered from 1, and row 3 is the total, which has 合計 in the
    // number cell.
    for (int row = 0; row < 4; ++row) {
        calls << QStringLiteral(u"SetCell 番号[%1]=").arg(row) + (row < 3 ? QString::number(row + 1) : QStringLiteral(u"合計"));
        for (int c = 0; c < cells.size(); ++c)
            calls << QStringLiteral("SetCell %1[%2]=%3").arg(cells[c]).arg(row).arg(row < 3 ? slice[c] : total[c]);
    }
    // The closing values follow the table block and are set to three decimals, so 12.3456 becomes
    // 12.346 and 80.5 becomes 80.500.
    return calls + QStringList{"Emit ＯＲＶＡＤ＿２＿１＿２＿２", "SetCell all[-1]=", "SetText 静水圧=12.346", "SetText 抵抗=100.000",
                               "SetText 起動=80.500", "SetText 水平震度=0.150", "Emit ＯＲＶＡＤ＿２＿１＿２＿３"};
}();

} // namespace

// Puts test input where the chapter writer looks for it: result files in the project's text slots
// and circles in its slip collection. File numbers count from 1, circle indexes from 0.
class WordStabilityTest : public WordChapterTest {
protected:
    // File n goes to slot n - 1, so file 3 is m_ResultTexts[2]. The number must be at least 1,
    // because 0 would wrap to a huge index in the cast. Tests that need an absent file set the
    // slot directly, with the index from 0.
    void UseFile(int number, const QString& text)
    {
        m_report.m_Project.m_ResultTexts[size_t(number - 1)] = WriteFile(QStringLiteral("result%1.txt").arg(number), text);
    }
    // Position, radius and safety factor vary by test; the rest is fixed, with more than three
    // decimals where rounding is to be seen: 1234.5678 prints as 1234.568, 0.2104 as 0.210 and
    // 3.14159 as 3.142.
    void SetCircle(int index, double xc, double yc, double rc, double fs)
    {
        clsKoSlip& c = m_report.m_Project.m_SlipCol.GetAt(index);
        c.count = 1;
        c.xc = xc;
        c.yc = yc;
        c.rc = rc;
        c.Md = 1234.5678;
        c.Mr = 2345.6789;
        c.Kh = 0.15;
        c.Fs = fs;
        c.Khy = 0.2104;
        c.tslip = 3.14159;
    }
};

// Item 24 brings the chapter heading, 25 opens the stability half, 27 adds the designated circle's
// result and 28 its slice details, read here from file 3. The whole call list is compared, so an
// extra, missing or reordered call fails. The check value is the reciprocal of the safety factor:
// 1 / 1.25 = 0.800.
TEST_F(WordStabilityTest, DesignatedCircleResultThenItsSliceDetails)
{
    clsKoProject& p = m_report.m_Project;
    p.m_Surface.m_SearchKind = 0;
    SetCircle(0, 10.5, 20.25, 15.125, 1.25);
    UseFile(3, SliceFile(3));
    Select({24, 25, 27, 28});
    // With the page marked as used, the chapter must open with a page break; this is the first
    // ＳｅｔＲｅｔｕｒｎ expected below.
    m_word.m_PageUsed = true;
    m_word.WriteStabilityResultsToWord();
    QStringList expected = {"Emit ＳｅｔＲｅｔｕｒｎ", "Emit ＯＲＶＡＤ＿２", "SetText 円弧すべり=指定円弧すべり", "Emit ＯＲＶＡＤ＿２＿１",
                            "SetText 見出し=安定計算結果", "Emit ＯＲＶＡＤ＿２＿１＿１", "SetText 円弧名=指定円弧",
                            "SetText ｘｃ=10.5", "SetText ｙｃ=20.25", "SetText ｒｃ=15.125", "SetText Ｍｄ=1234.568",
                            "SetText Ｍｒ=2345.679", "SetText Ｋｈ=0.150", "SetText Ｆｓｍｉｎ=1.250", "SetText 照査値=0.800",
                            "SetText Ｋｈｙ=0.210", "Emit ＯＲＶＡＤ＿２＿１＿指定円弧＿１", "Emit ＳｅｔＲｅｔｕｒｎ",
                            "SetText 見出し=詳細結果", "Emit ＯＲＶＡＤ＿２＿１＿１"};
    expected += kThreeRowSlices;
    EXPECT_EQ(Calls(), expected);
    EXPECT_TRUE(m_word.m_PageUsed);
}

TEST_F(WordStabilityTest, CheckValueIsEmptyWithoutASafetyFactor)
{
    // 1/Fs of 0 would print "inf" and of the unset value "-0.000".
    struct Case {
        double fs;
        QString check;
    };
    // A negative factor still gives a value, 1 / -4.0 = -0.250; just zero and the unset value
    // leave the text empty.
    const Case cases[] = {{0.0, ""}, {NO_VALUE, ""}, {2.0, "0.500"}, {-4.0, "-0.250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fs);
        // The same writer and recording serve every case, so calls of the previous round must go
        // first or they would be counted again.
        ClearCalls();
        clsKoProject& p = m_report.m_Project;
        p.m_Surface.m_SearchKind = 0;
        p.m_ResultInt2 = 2;
        SetCircle(0, 1, 2, 3, c.fs);
        SetCircle(1, 1, 2, 3, c.fs);
        Select({24, 25, 27, 30, 32});
        m_word.WriteStabilityResultsToWord();
        // One entry comes from the stability result and one from the displacement result, so both
        // places must treat the factor alike. An empty check value is still written, as a call
        // with empty text.
        EXPECT_EQ(CallsOf(QStringLiteral("SetText 照査値=")),
                  (QStringList{"SetText 照査値=" + c.check, "SetText 照査値=" + c.check}));
    }
}

// Items 27, 31 and 34 have no effect unless their group item is selected too, 25 for the stability
// half or 30 for the displacement half. Without item 24 the chapter writes nothing, not even its
// heading.
TEST_F(WordStabilityTest, ChapterHeadingAloneWithoutTheGroupItems)
{
    for (const std::vector<int>& items : {std::vector<int>{24, 31}, std::vector<int>{24, 27}, std::vector<int>{24, 34}}) {
        ClearCalls();
        Select(items);
        // Reset for each round, since a page left marked as used would put a page break before the
        // heading.
        m_word.m_PageUsed = false;
        m_word.WriteStabilityResultsToWord();
        EXPECT_EQ(Calls(), QStringList{"Emit ＯＲＶＡＤ＿２"});
    }
    ClearCalls();
    Select({24, 26, 28, 32, 33});
    m_word.WriteStabilityResultsToWord();
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(WordStabilityTest, InitialSearchSummaryFromResultFileOne)
{
    clsKoProject& p = m_report.m_Project;
    p.m_Surface.m_SearchKind = 1;
    p.m_Surface.m_Drainage = 1;
    p.m_Surface.m_SearchD = {5.0, 25.25, 0.5};
    // The first entry picks the wording for the mean response acceleration: 1 gives 反転する here, and
    // other tests expect 0 to give 反転しない and 2 to give both.
    p.m_ComputeInts = {1, 0};
    // Each result row stands three lines below its MINIMUM marker, whatever the two lines between
    // hold. The range "1-2" is rewritten as 1.0-2.0. In the rows the seismic coefficient comes
    // first and the grid number second; 0.15 is copied, while 1234.5678 and 0.52632 are rounded to
    // 1234.568 and 0.526.
    UseFile(1, QStringLiteral("Search result\n"
                              "\n"
                              "r range 0 2.5 1-2 10-20\n"
                              "\n"
                              "121 11 11 1.0 2.0 -10.0 40.0\n"
                              "... (Fs MINIMUM) ...\n"
                              "Kh No xc yc r Md Mr Fs 1/Fs Khy\n"
                              "--\n"
                              "0.15 57 12.0 34.0 20.0 1234.5678 2345.6789 1.900 0.52632 0.210\n"
                              "(Khy MINIMUM)\n"
                              "\n"
                              "\n"
                              "0.15 58 13.0 35.0 21.0 1000 2000 2.000 0.5 0.250\n"
                              "Total cases: 121\n"
                              "Effective cases: 99\n"));
    Select({24, 25, 26});
    m_word.WriteStabilityResultsToWord();
    const QStringList expected = {
        "Emit ＯＲＶＡＤ＿２", "SetText 円弧すべり=初期円弧すべり", "Emit ＯＲＶＡＤ＿２＿１", "SetText 見出し=探索結果",
        "Emit ＯＲＶＡＤ＿２＿１＿１", "SetText 最小考え=5.0", "SetText 最大考え=25.25", "SetText 探索状態=排水",
        "SetText 平均応答加速度=反転する", "SetText ｒｐ=2.5", "SetText ｒｍｉｎｒａｎｇｅ=1.0-2.0",
        "SetText ｒｍａｘｒａｎｇｅ=10.0-20.0", "SetText ｎｐｍｅｓｈ=121", "SetText ｎｘ=11", "SetText ｎｙ=11",
        "SetText ｘｐ=1.0", "SetText ｙｐ=2.0", "SetText Ｘｍｉｎ=-10.0", "SetText Ｙｍａｘ=40.0", "SetText 格子番号=57",
        "SetText ｘｃ=12.0", "SetText ｙｃ=34.0", "SetText ｒｃ=20.0", "SetText Ｍｄ=1234.568", "SetText Ｍｒ=2345.679",
        "SetText Ｋｈ=0.15", "SetText Ｆｓｍｉｎ=1.900", "SetText 照査値=0.526", "SetText Ｋｈｙ=0.210",
        "SetText 格子番号２=58", "SetText ｘｃ２=13.0", "SetText ｙｃ２=35.0", "SetText Ｒｃ２=21.0",
        "SetText Ｍｄ２=1000.000", "SetText Ｍｒ２=2000.000", "SetText Ｋｈ２=0.15", "SetText Ｆｓｍｉｎ２=2.000",
        "SetText 照査値２=0.500", "SetText Ｋｈｙ２=0.250", "SetText 総ケース数=121", "SetText 検討ケース数=99",
        "Emit ＯＲＶＡＤ＿２＿１＿１＿１"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(WordStabilityTest, DisplacementSummaryNamesItsCirclesAndClosesWithoutItsFile)
{
    clsKoProject& p = m_report.m_Project;
    p.m_Surface.m_SearchKind = 1;
    // The first entry is the seismic coefficient shown for both circles. It comes from the project
    // and not from the result file, so it is still expected when that file is absent.
    p.m_Surface.m_SearchE = {0.2, 0, 0, 0};
    p.m_Surface.m_SearchD = {1.5, 30, 0};
    p.m_ResultInt2 = 3;
    // Here too the rows stand three lines below their markers, but they begin with the grid number
    // and have thirteen tokens, one for each of the thirteen calls compared below.
    UseFile(2, QStringLiteral("x\n"
                              "x\n"
                              "3.0 1-2 4-5\n"
                              "x\n"
                              "121 11 11 1.0 2.0 -10.0 40.0\n"
                              "(δ MAXIMUM OR Khy.final MINIMUM)\n"
                              "\n"
                              "\n"
                              "7 1.5 2.5 3.5 10.0004 20.0006 1.2 0.8333 150 0.12 0.05 0.000 4.25\n"
                              "(tslip MINIMUM OR Khy.initial MINIMUM)\n"
                              "\n"
                              "\n"
                              "8 1.6 2.6 3.6 11 21 1.3 0.7692 160 0.13 0.06 0.35 5.5\n"
                              "Note: remark\n"
                              "Total cases: 50\n"
                              "Effective cases: 40\n"
                              "Mrslip: 123.45\n"
                              "Mdslip: 67.891\n"));
    Select({24, 30, 31});
    m_word.WriteStabilityResultsToWord();
    EXPECT_EQ(CallsOf(QStringLiteral("SetText 円弧")),
              (QStringList{"SetText 円弧すべり=臨界円弧すべり", "SetText 円弧１=最小降伏震度(最終状態)円弧",
                           "SetText 円弧２=最短すべり瞬間円弧"}));
    // Only the moments and the check value are reformatted: 10.0004 becomes 10.000, 20.0006
    // becomes 20.001 and 0.8333 becomes 0.833. The other tokens are copied, so 1.2 stays 1.2.
    EXPECT_EQ(SliceFrom(QStringLiteral("SetText 格子番号=7"), 13),
              (QStringList{"SetText 格子番号=7", "SetText ｘｃ=1.5", "SetText ｙｃ=2.5", "SetText ｒｃ=3.5", "SetText Ｍｄ=10.000",
                           "SetText Ｍｒ=20.001", "SetText Ｆｓ=1.2", "SetText 照査値=0.833", "SetText 加速度=150",
                           "SetText 初期降伏震度=0.12", "SetText Ｋｈｙｓｌｉｐ=0.05", "SetText 累積変位=0.000",
                           "SetText ｔｓｌｉｐ=4.25"}));
    // The remark loses its label, and the two slip moments are given one decimal: 123.45 becomes
    // 123.5 and 67.891 becomes 67.9.
    EXPECT_EQ(Calls().mid(Calls().size() - 6),
              (QStringList{"SetText 備考１=remark", "SetText 総ケース数=50", "SetText 検討ケース数=40",
                           "SetText すべり瞬間抵抗=123.5", "SetText すべり瞬間起動=67.9", "Emit ＯＲＶＡＤ＿２＿２＿１＿１"}));
    EXPECT_EQ(CallsOf(QStringLiteral("SetText Ｋｈ=")) + CallsOf(QStringLiteral("SetText Ｋｈ２=")),
              (QStringList{"SetText Ｋｈ=0.2", "SetText Ｋｈ２=0.2"}));

    // Without its file: the fields of the frame, then the closing block.
    ClearCalls();
    // This path names a file that was not written. The displacement summary must then skip the
    // fields read from it and still emit its closing block, unlike the initial-circle summary,
    // which leaves that block out.
    p.m_ResultTexts[1] = m_dir.filePath("missing.txt");
    p.m_ComputeInts = {2, 0};
    p.m_Surface.m_Drainage = 0;
    m_word.m_PageUsed = false;
    m_word.WriteStabilityResultsToWord();
    EXPECT_EQ(Calls(), (QStringList{"Emit ＯＲＶＡＤ＿２", "SetText 円弧すべり=臨界円弧すべり", "Emit ＯＲＶＡＤ＿２＿１",
                                    "SetText 見出し=探索結果", "Emit ＯＲＶＡＤ＿２＿１＿１", "SetText 最小考え=1.5",
                                    "SetText 最大考え=30.0", "SetText Ｋｈ=0.2", "SetText Ｋｈ２=0.2", "SetText 探索状態=非排水",
                                    "SetText 平均応答加速度=反転する/しない両方を考慮", "Emit ＯＲＶＡＤ＿２＿２＿１＿１"}));
}

// Checks which circle, circle name and option block the displacement result takes for a given
// search mode, result kind and report kind, and that the details heading repeats the name for a
// calculated circle.
TEST_F(WordStabilityTest, DisplacementPartsByResultCircleKind)
{
    struct Case {
        const char* name;
        int searchMode;
        int resultKind;
        int reportKind;
        QStringList expected;  // from the displacement half's heading on
    };
    const Case cases[] = {
        {"calculated circle, report kind 3: circle 8, option block 2", 1, 2, 3,
         {"SetText 円弧すべり=変位量計算", "Emit ＯＲＶＡＤ＿２＿１", "SetText 見出し=計算結果", "Emit ＯＲＶＡＤ＿２＿１＿１",
          "SetText 計算オプション=平均応答加速度を反転しない", "SetText 円弧名=最大変位円弧", "SetText ｘｃ=8.5",
          "SetText ｙｃ=1", "SetText ｒｃ=2.00", "SetText Ｍｄ=1234.568", "SetText Ｍｒ=2345.679", "SetText Ｋｈ=0.150",
          "SetText Ｆｓ=1.600", "SetText 照査値=0.625", "SetText ｔｓｌｉｐ=3.142", "Emit ＯＲＶＡＤ＿２＿２＿１＿計算オプション２",
          "Emit ＳｅｔＲｅｔｕｒｎ", "SetText 見出し=詳細結果(すべり瞬間)", "Emit ＯＲＶＡＤ＿２＿１＿１",
          "SetText 円弧種類=最大変位円弧", "Emit 円弧の種類"}},
        {"designated circle: circle 1, option block 1, no circle-kind line", 0, 0, 1,
         {"SetText 円弧すべり=変位量計算", "Emit ＯＲＶＡＤ＿２＿１", "SetText 見出し=計算結果", "Emit ＯＲＶＡＤ＿２＿１＿１",
          "SetText 計算オプション=平均応答加速度を反転しない", "SetText 円弧名=指定円弧", "SetText ｘｃ=1.5", "SetText ｙｃ=1",
          "SetText ｒｃ=2.00", "SetText Ｍｄ=1234.568", "SetText Ｍｒ=2345.679", "SetText Ｋｈ=0.150", "SetText Ｆｓ=1.600",
          "SetText 照査値=0.625", "SetText ｔｓｌｉｐ=3.142", "Emit ＯＲＶＡＤ＿２＿２＿１＿計算オプション１", "Emit ＳｅｔＲｅｔｕｒｎ",
          "SetText 見出し=詳細結果(すべり瞬間)", "Emit ＯＲＶＡＤ＿２＿１＿１"}},
        {"calculated circle, report kind 4: circle 10", 1, 2, 4,
         {"SetText 円弧すべり=変位量計算", "Emit ＯＲＶＡＤ＿２＿１", "SetText 見出し=計算結果", "Emit ＯＲＶＡＤ＿２＿１＿１",
          "SetText 計算オプション=平均応答加速度を反転しない", "SetText 円弧名=最短すべり瞬間円弧", "SetText ｘｃ=10.5",
          "SetText ｙｃ=1", "SetText ｒｃ=2.00", "SetText Ｍｄ=1234.568", "SetText Ｍｒ=2345.679", "SetText Ｋｈ=0.150",
          "SetText Ｆｓ=1.600", "SetText 照査値=0.625", "SetText ｔｓｌｉｐ=3.142", "Emit ＯＲＶＡＤ＿２＿２＿１＿計算オプション２",
          "Emit ＳｅｔＲｅｔｕｒｎ", "SetText 見出し=詳細結果(すべり瞬間)", "Emit ＯＲＶＡＤ＿２＿１＿１",
          "SetText 円弧種類=最短すべり瞬間円弧", "Emit 円弧の種類"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearCalls();
        clsKoProject& p = m_report.m_Project;
        p.m_Surface.m_SearchKind = c.searchMode;
        p.m_ResultInt2 = c.resultKind;
        p.m_SlipCol.m_ReportCircle = c.reportKind;
        p.m_ComputeInts = {0, 0};
        // The x coordinate is the index plus 0.5, so the expected text tells which circle was
        // read: 8.5 means index 8 and 10.5 means index 10. All share the factor 1.6, hence the
        // check value 1 / 1.6 = 0.625.
        for (int i = 0; i < 12; ++i)
            SetCircle(i, i + 0.5, 1, 2, 1.6);
        // Slot 5 holds the slice file of item 34. With it missing, the details part stops after
        // its heading and circle-kind lines, which keeps the expected lists short.
        p.m_ResultTexts[5] = m_dir.filePath("missing.txt");
        Select({24, 30, 32, 34});
        m_word.m_PageUsed = false;
        m_word.WriteStabilityResultsToWord();
        QStringList expected = {"Emit ＯＲＶＡＤ＿２"};
        expected += c.expected;
        EXPECT_EQ(Calls(), expected);
    }
}

TEST_F(WordStabilityTest, InitialTimeDetailsOfTheCriticalCircle)
{
    // Automatic search, result kind 3, items 30, 31, 33, 34: the summary,
    // then item 33 with the circle-kind line "最大変位円弧" after a break, then
    // item 34 under "詳細結果(すべり瞬間)" with the same line.
    clsKoProject& p = m_report.m_Project;
    p.m_Surface.m_SearchKind = 1;
    p.m_ResultInt2 = 3;
    // File 5 feeds item 33, and its slice part must match the one item 28 writes from file 3. Item
    // 34 reads slot 5, which is missing, so its part ends at the circle-kind line.
    UseFile(5, SliceFile(3));
    p.m_ResultTexts[1] = m_dir.filePath("missing.txt");
    p.m_ResultTexts[5] = m_dir.filePath("missing.txt");
    Select({24, 30, 31, 33, 34});
    m_word.WriteStabilityResultsToWord();
    QStringList expected = {"Emit ＳｅｔＲｅｔｕｒｎ", "SetText 見出し=詳細結果(初期時)", "Emit ＯＲＶＡＤ＿２＿１＿１",
                            "SetText 円弧種類=最大変位円弧", "Emit 円弧の種類"};
    expected += kThreeRowSlices;
    expected += QStringList{"Emit ＳｅｔＲｅｔｕｒｎ", "SetText 見出し=詳細結果(すべり瞬間)", "Emit ＯＲＶＡＤ＿２＿１＿１",
                            "SetText 円弧種類=最大変位円弧", "Emit 円弧の種類"};
    // The summary's closing block is emitted even without file 2, so it serves as the anchor for
    // what follows. Were it absent, the index would be -1 + 1 = 0 and the comparison would fail on
    // the whole call list.
    const qsizetype from = Calls().indexOf(QStringLiteral("Emit ＯＲＶＡＤ＿２＿２＿１＿１")) + 1;
    EXPECT_EQ(Calls().mid(from), expected);
}

TEST_F(WordStabilityTest, InitialCircleDetailsHeadingsAndPageBreaks)
{
    // Automatic search, items 26, 28, 29 with file 1 missing: the summary
    // frame without its closing block, then each details part on a new page.
    clsKoProject& p = m_report.m_Project;
    p.m_Surface.m_SearchKind = 1;
    p.m_ResultTexts[0] = m_dir.filePath("missing.txt");
    // Circles 2 and 3 get identical values, which is what makes the first details heading name
    // both minima in one line. The second details part still follows under its own heading.
    SetCircle(2, 1, 2, 3, 1.5);
    SetCircle(3, 1, 2, 3, 1.5);  // the minimum-Fs circle is the minimum-Khy circle
    Select({24, 25, 26, 28, 29});
    m_word.WriteStabilityResultsToWord();
    // In this list "|" stands for a page break, the ＳｅｔＲｅｔｕｒｎ call of the full recording.
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿２", "ＯＲＶＡＤ＿２＿１", "ＯＲＶＡＤ＿２＿１＿１", "|", "ＯＲＶＡＤ＿２＿１＿１", "|",
                                    "ＯＲＶＡＤ＿２＿１＿１"}));
    EXPECT_EQ(CallsOf(QStringLiteral("SetText 見出し=")),
              (QStringList{"SetText 見出し=探索結果", "SetText 見出し=詳細結果(最小安全率円弧=最小降伏震度円弧)",
                           "SetText 見出し=詳細結果(最小降伏震度円弧)"}));
}

TEST_F(WordStabilityTest, SliceTableSplitsAndTheTotalNeedsSixTokens)
{
    // Designated circle, item 28 alone: count 2, heading +1 = 3, header +10,
    // +4 = 17; a row before which the count + 1 reaches 50 starts a page: 32
    // rows (17 + 32 = 49) on the first, rows 33 to 40 from row 0 at count 4.
    clsKoProject& p = m_report.m_Project;
    p.m_Surface.m_SearchKind = 0;
    // The total line has five tokens here, one fewer than a total row needs, so the table must end
    // with slice 40. The closing block still follows.
    UseFile(3, SliceFile(40, QStringLiteral("total 1 2 3 4")));
    Select({24, 25, 28});
    m_word.WriteStabilityResultsToWord();
    EXPECT_EQ(Emits(), (QStringList{"ＯＲＶＡＤ＿２", "ＯＲＶＡＤ＿２＿１", "ＯＲＶＡＤ＿２＿１＿１", "ＯＲＶＡＤ＿２＿１＿２＿１",
                                    "ＯＲＶＡＤ＿２＿１＿２＿２", "|", "ＯＲＶＡＤ＿２＿１＿２＿２", "ＯＲＶＡＤ＿２＿１＿２＿３"}));
    // At the split the filled block is emitted first, then the page break, and the row index
    // starts again at 0 while the slice number runs on to 33.
    EXPECT_EQ(SliceFrom(QStringLiteral("Emit ＯＲＶＡＤ＿２＿１＿２＿２"), 4),
              (QStringList{"Emit ＯＲＶＡＤ＿２＿１＿２＿２", "SetCell all[-1]=", "Emit ＳｅｔＲｅｔｕｒｎ", "SetCell 番号[0]=33"}));
    // Slices 33 to 40 fill rows 0 to 7 of the second page. A total row would have made row 8 the
    // last number cell.
    EXPECT_EQ(CallsOf(QStringLiteral("SetCell 番号[")).last(), QStringLiteral("SetCell 番号[7]=40"));
    EXPECT_FALSE(CallsOf(QStringLiteral("SetCell 番号[")).join(' ').contains(QStringLiteral("合計")));  // five tokens: no total
}
