// The analysis-details chapter: heading rules by report item, the two circle
// tables read from the host's result files, the sliding displacement table
// and the slice pictures, each against the recorded calls.
#include "WordWriterFixture.h"

namespace {

const QString kRet = QStringLiteral(u"ＳｅｔＲｅｔｕｒｎ");

// Nine header lines, as the host writes them above its rows.
QString Header()
{
    QString text;
    for (int i = 0; i < 9; ++i)
        text += QStringLiteral("header line %1 with 1 2 3 4 5 6 7 8 9 10 11 12\n").arg(i);
    return text;
}

// A row of the initial circle search: Kh, grid, xc, yc, rc, Md, Mr, Fs, 1/Fs, Khy.
QString InitialRow(int grid) { return QStringLiteral("0.150 %1 15.000 12.000 13.000 905.2004 1278.1456 1.412 0.708 0.228\n").arg(grid); }

struct ItemsCase {
    std::initializer_list<int> items;
    bool pageUsed;
    QStringList emits;
};

} // namespace

// Which blocks each choice of items 56 to 60 emits (no result file opens, no
// series values and no slice pictures, so only the headings and the empty
// tables show).
TEST_F(WordWriterTest, DetailsHeadingsFollowTheItems)
{
    const QString c4 = QStringLiteral(u"ＯＲＶＡＤ＿４");
    const QString c41 = QStringLiteral(u"ＯＲＶＡＤ＿４＿１");
    const QString c42 = QStringLiteral(u"ＯＲＶＡＤ＿４＿２");
    const QString c421 = QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１");
    const QString c422 = QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿２");
    const QString c4221 = QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿２＿１");
    const QString c423 = QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿３");
    const ItemsCase cases[] = {
        {{55, 58}, false, {}},
        {{55, 58}, true, {}},
        {{55, 57}, false, {c4}},
        {{55, 57}, true, {kRet, c4}},
        {{55, 56, 58}, false, {c4, c41, c42, c421}},
        {{55, 56, 57}, false, {c4, c41, kRet}},
        {{55, 59, 60}, false, {c4, c42, c422, c4221, kRet, c423}},
        {{55, 58, 59, 60}, false, {c4, c42, c421, kRet, c422, c4221, kRet, c423}},
        {{55, 60}, false, {c4, c42, c423}},
    };
    for (const ItemsCase& c : cases) {
        CPrintReport report;
        CReportWord word(report);
        auto recording = std::make_unique<RecordingWordOutput>();
        RecordingWordOutput* out = recording.get();
        word.SetChapterOutput(std::move(recording));
        report.m_PrintSwitches.m_switches.assign(84, false);
        for (int k : c.items)
            report.m_PrintSwitches.m_switches[size_t(k)] = true;
        word.m_PageUsed = c.pageUsed;
        word.WriteAnalysisDetailsToWord();
        QStringList emits;
        for (const QString& call : out->calls)
            if (call.startsWith("Emit "))
                emits << call.mid(5);
        EXPECT_EQ(emits, c.emits) << "items " << QStringList(out->calls).join(", ").toStdString();
        // The chapter marks its page only when it writes something.
        EXPECT_EQ(word.m_PageUsed, c.pageUsed || !c.emits.isEmpty());
        // The section heading is set once, right before its block.
        const qsizetype headings = out->calls.filter(QStringLiteral(u"SetText 見出し=")).size();
        EXPECT_EQ(headings, c.emits.count(c42));
    }
}

TEST_F(WordWriterTest, DetailsSectionHeadingBySearchAndCircleKind)
{
    struct Case {
        int searchKind, resultKind, reportCircle;
        QString heading;
    };
    const Case cases[] = {
        {0, 3, 1, QStringLiteral(u"指定円弧すべり")},
        {1, 3, 1, QStringLiteral(u"臨界円弧すべり (最小安全率円弧)")},
        {1, 2, 3, QStringLiteral(u"計算円弧すべり (最大変位円弧)")},
        {1, 0, 1, QStringLiteral(u"最大変位量の円弧すべり")},
    };
    Select({55, 59});
    for (const Case& c : cases) {
        m_out->calls.clear();
        m_report.m_Project.m_Surface.m_SearchKind = c.searchKind;
        m_report.m_Project.m_ResultInt2 = c.resultKind;
        m_report.m_Project.m_SlipCol.m_ReportCircle = c.reportCircle;
        m_word.WriteAnalysisDetailsToWord();
        EXPECT_EQ(CallsOf(QStringLiteral(u"SetText 見出し")), QStringList{QStringLiteral(u"SetText 見出し=") + c.heading});
    }
}

// 43 rows: 42 on the first page (lines 7 to 48), then the table block, a
// cleared table, a page break and the 43rd row as row 0. Header lines, short
// lines and the lines after the end marker never reach the table.
TEST_F(WordWriterTest, InitialCircleTableSplitsAfter42Rows)
{
    QString text = Header();
    for (int i = 1; i <= 43; ++i) {
        text += InitialRow(i);
        if (i == 5)
            text += QStringLiteral("too few fields 1 2 3\n");
    }
    text += QStringLiteral("(Fs MINIMUM)\n") + InitialRow(99);
    m_report.m_Project.m_ResultTexts[0] = WriteFile("init.txt", text);
    m_word.WriteInitialCircleTableToWord();

    const QString block = QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿１＿１");
    EXPECT_EQ(Calls().first(), QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿１"));
    EXPECT_EQ(CallsOf(QStringLiteral(u"SetCell Ｎｏ")).size(), 43);
    const QStringList row0 = {
        QStringLiteral(u"SetCell Ｎｏ[0]=1"),       QStringLiteral(u"SetCell ｘｃ[0]=15.000"),
        QStringLiteral(u"SetCell ｙｃ[0]=12.000"),  QStringLiteral(u"SetCell 半径[0]=13.000"),
        QStringLiteral(u"SetCell 起動[0]=905.200"), QStringLiteral(u"SetCell 抵抗[0]=1278.146"),
        QStringLiteral(u"SetCell Ｋｈ[0]=0.150"),   QStringLiteral(u"SetCell Ｆｓ[0]=1.412"),
        QStringLiteral(u"SetCell 照査値[0]=0.708"), QStringLiteral(u"SetCell Ｋｈｙ[0]=0.228"),
    };
    EXPECT_EQ(Calls().mid(1, 10), row0);
    const qsizetype last = Calls().indexOf(QStringLiteral(u"SetCell Ｎｏ[41]=42"));
    ASSERT_GE(last, 0);
    EXPECT_EQ(Calls().mid(last + 10, 4), (QStringList{block, "SetCell all[-1]=", "Emit " + kRet,
                                                        QStringLiteral(u"SetCell Ｎｏ[0]=43")}));
    EXPECT_EQ(Calls().mid(Calls().size() - 2), (QStringList{block, "SetCell all[-1]="}));
}

TEST_F(WordWriterTest, InitialCircleTableOfNoRowAndOfAMissingFile)
{
    m_report.m_Project.m_ResultTexts[0] = WriteFile("init.txt", Header() + "(Fs MINIMUM)\n" + InitialRow(1));
    m_word.WriteInitialCircleTableToWord();
    EXPECT_EQ(Emits(), (QStringList{QStringLiteral(u"ＯＲＶＡＤ＿４＿１"), QStringLiteral(u"ＯＲＶＡＤ＿４＿１＿１")}));
    EXPECT_TRUE(CallsOf("SetCell Ｎｏ").isEmpty());

    m_out->calls.clear();
    m_report.m_Project.m_ResultTexts[0] = m_dir.filePath("missing.txt");
    m_word.WriteInitialCircleTableToWord();
    EXPECT_EQ(Calls(), QStringList{QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿１")});
}

// The slip time: "-   " when the final displacement rounds to 0 at three
// decimals, else field 12 (empty when the row has none); the page holds 41
// rows from line 8.
TEST_F(WordWriterTest, SearchDetailTableSlipTimeAndSplit)
{
    QString text = Header();
    const char* finals[] = {"0", "0.000", "0.0004", "0.0006"};
    for (const char* d : finals)
        text += QStringLiteral("1 15.000 12.000 13.000 905.2004 1278.14 1.412 0.708 182.4 0.228 0.121 %1 2.36\n").arg(d);
    text += QStringLiteral("2 15.000 12.000 13.000 905.20 1278.14 1.412 0.708 182.4 0.228 0.121 41.25\n");
    for (int i = 6; i <= 42; ++i)
        text += QStringLiteral("%1 1 2 3 4 5 6 7 8 9 10 11 12\n").arg(i);
    text += QStringLiteral(u"(δ MAXIMUM OR Khy.final MINIMUM)\n");
    m_report.m_Project.m_ResultTexts[1] = WriteFile("critical.txt", text);
    m_report.m_Project.m_SlipCol.GetAt(8).Kh = 0.2346;
    m_report.m_Project.m_Surface.m_SearchKind = 0;
    m_word.WriteSearchDetailTableToWord();

    const QStringList slip = CallsOf(QStringLiteral(u"SetCell ｔｓｌｉｐ"));
    ASSERT_EQ(slip.size(), 42);
    EXPECT_EQ(slip.mid(0, 5), (QStringList{QStringLiteral(u"SetCell ｔｓｌｉｐ[0]=-   "), QStringLiteral(u"SetCell ｔｓｌｉｐ[1]=-   "),
                                           QStringLiteral(u"SetCell ｔｓｌｉｐ[2]=-   "), QStringLiteral(u"SetCell ｔｓｌｉｐ[3]=2.36"),
                                           QStringLiteral(u"SetCell ｔｓｌｉｐ[4]=")}));
    EXPECT_EQ(slip[41], QStringLiteral(u"SetCell ｔｓｌｉｐ[0]=12"));
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 起動[0]=905.200")));
    EXPECT_EQ(Emits(), (QStringList{QStringLiteral(u"ＯＲＶＡＤ＿４＿２"), QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１"),
                                    QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１＿１"), kRet, QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１＿１"),
                                    QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１＿２")}));
    EXPECT_EQ(Calls().mid(Calls().size() - 2),
              (QStringList{QStringLiteral(u"SetText 水平震度=0.235"), QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿２＿１＿２")}));
}

// Time from 0 in steps of (x1 - x0) / (n - 1); companion series shorter than
// the displacement give empty cells; 43 rows on the first page (lines 6 to 48).
TEST_F(WordWriterTest, DisplacementTableTimesCompanionsAndSplit)
{
    auto& graphs = m_report.m_Project.m_Graphs;
    graphs[2].m_XStart = 1.0;
    graphs[2].m_XEnd = 3.0;
    graphs[2].m_Values = {0.0, 1.234, 2.5};
    graphs[3].m_Values = {0.1, 0.2};
    graphs[6].m_Values = {1, 2, 3};
    m_word.WriteDisplacementHistoryToWord();
    const QStringList expected = {
        QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿２＿２"),
        QStringLiteral(u"SetCell 時刻[0]=0.00000"), QStringLiteral(u"SetCell すべり変位[0]=0.00"),
        QStringLiteral(u"SetCell 回転速度[0]=0.100"), QStringLiteral(u"SetCell 回転加速度[0]="),
        QStringLiteral(u"SetCell 平均加速度[0]="), QStringLiteral(u"SetCell 降伏加速度[0]=1.000"),
        QStringLiteral(u"SetCell 時刻[1]=1.00000"), QStringLiteral(u"SetCell すべり変位[1]=1.23"),
        QStringLiteral(u"SetCell 回転速度[1]=0.200"), QStringLiteral(u"SetCell 回転加速度[1]="),
        QStringLiteral(u"SetCell 平均加速度[1]="), QStringLiteral(u"SetCell 降伏加速度[1]=2.000"),
        QStringLiteral(u"SetCell 時刻[2]=2.00000"), QStringLiteral(u"SetCell すべり変位[2]=2.50"),
        QStringLiteral(u"SetCell 回転速度[2]="), QStringLiteral(u"SetCell 回転加速度[2]="),
        QStringLiteral(u"SetCell 平均加速度[2]="), QStringLiteral(u"SetCell 降伏加速度[2]=3.000"),
        QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿２＿２＿１"), "SetCell all[-1]=",
    };
    EXPECT_EQ(Calls(), expected);

    m_out->calls.clear();
    graphs[2].m_Values = {7.0};
    m_word.WriteDisplacementHistoryToWord();
    EXPECT_TRUE(Calls().contains(QStringLiteral(u"SetCell 時刻[0]=0.00000")));

    m_out->calls.clear();
    graphs[2].m_Values.assign(44, 0.5);
    m_word.WriteDisplacementHistoryToWord();
    const QStringList times = CallsOf(QStringLiteral(u"SetCell 時刻"));
    ASSERT_EQ(times.size(), 44);
    EXPECT_TRUE(times[42].startsWith(QStringLiteral(u"SetCell 時刻[42]=")));
    EXPECT_TRUE(times[43].startsWith(QStringLiteral(u"SetCell 時刻[0]=")));
    EXPECT_EQ(Emits().count(kRet), 1);
}

// Per slice: its number, the heading block, the five pictures it has and its
// block; page breaks before the third slice on. Slice 3 has no shear picture.
TEST_F(WordWriterTest, SlicePicturesPerSlice)
{
    for (int i = 0; i < 3; ++i) {
        for (const char* kind : {"SliceDamage_", "SliceDA_", "SliceAngle_", "SliceVertical_"})
            m_word.StoreWordPicture(QLatin1String(kind) + QString::number(i), Picture(930, 288));
    }
    m_word.StoreWordPicture("SliceShear_0", Picture(930, 288));
    m_word.StoreWordPicture("SliceShear_1", Picture(930, 288));
    m_word.WriteSliceQuantitiesToWord();
    QStringList expected = {QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿２＿３")};
    const QString digits[3] = {QStringLiteral(u"１"), QStringLiteral(u"２"), QStringLiteral(u"３")};
    for (int i = 1; i <= 3; ++i) {
        if (i == 3)
            expected << "Emit " + kRet;
        expected << QStringLiteral(u"SetText 番号=%1").arg(i) << QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿２＿３＿０");
        for (const char* name : {"Damage", "DA", "Angle", "Vertical", "Shear"}) {
            if (i == 3 && QLatin1String(name) == QLatin1String("Shear"))
                continue;
            expected << QStringLiteral("SetPicture %1%2 930x288").arg(QLatin1String(name)).arg(i);
        }
        expected << QStringLiteral(u"Emit スライス＿") + digits[i - 1];
    }
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(m_word.m_WordPageCounter, 1);
    EXPECT_TRUE(m_word.m_Pictures.empty());

    m_out->calls.clear();
    m_word.WriteSliceQuantitiesToWord();
    EXPECT_EQ(Calls(), QStringList{QStringLiteral(u"Emit ＯＲＶＡＤ＿４＿２＿３")});
}
