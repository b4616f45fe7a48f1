// The chapters "結果図" and "解析詳細": which figure blocks are placed, their
// captions and the frame names the painter receives (on the real forms), the
// search rows read from the host's result files, the displacement history and
// the slice pictures.
#include "ReportFixture.h"

#include "ReportForms.h"

namespace {

class FiguresDetailsTest : public ReportTest {
protected:
    // The frames of a build of the given items into the real layout, page by page.
    QStringList RealFrames(std::initializer_list<int> items)
    {
        StartBuild(items);
        CInsAll3 real;
        EXPECT_TRUE(real.BeginPrinting());
        m_report.AttachPrinter(&real);
        EXPECT_TRUE(m_report.BuildAnalysisReport());
        QStringList frames;
        for (int page = 1; page <= real.pageCount; ++page) {
            for (const CInsGraphFrame& f : real.GetPage(page)->GraphFrames())
                frames << QStringLiteral("%1:%2").arg(page).arg(f.name);
        }
        m_report.AttachPrinter(nullptr);
        Attach(m_layout);
        return frames;
    }

    const QString common = ReportForms::Common();
    const QString figures = ReportForms::Figures();
    const QString details = ReportForms::Details();
};

TEST_F(FiguresDetailsTest, FigureItemsWithoutTheirGroupPlaceNothing)
{
    StartBuild({36, 39, 40, 42, 43, 44, 45, 46});
    m_report.BuildFigurePages();
    EXPECT_TRUE(m_layout.calls.isEmpty());
    EXPECT_TRUE(m_report.m_Contents.empty());
}

TEST_F(FiguresDetailsTest, ContoursShareAPageTwoByTwo)
{
    StartBuild({36, 49, 50, 52, 53});
    m_report.BuildFigurePages();
    // 50 and 52 under the heading; 53 finds two on the page.
    EXPECT_EQ(m_layout.Sequence(figures), (QStringList{"9", "2*2", "|", "_", "2"}));
    EXPECT_EQ(m_report.m_PictureCounter, 3);

    EXPECT_EQ(RealFrames({36, 49, 50, 51, 52, 53}),
              (QStringList{u"1:コンター_50"_qs, u"1:コンター_51"_qs, u"2:コンター_52"_qs, u"2:コンター_53"_qs}));
}

TEST_F(FiguresDetailsTest, TheFourthDisplacementFigureFollowsTheFigureVariant)
{
    for (int variant : {1, 4, 0, 2}) {
        m_report.m_Project.m_ResultInt1 = variant;
        RecordingLayout layout;
        Attach(layout);
        StartBuild({36, 54});
        m_report.BuildFigurePages();
        const QString fourth = variant == 1 || variant == 4 ? "7" : "6";
        EXPECT_EQ(layout.Sequence(figures), (QStringList{"9", "3", "4", "5", fourth})) << variant;
    }
    Attach(m_layout);
    m_report.m_Project.m_ResultInt1 = 4;
    EXPECT_EQ(RealFrames({36, 54}), (QStringList{u"1:変位量_0"_qs, u"1:変位量_1"_qs, u"1:変位量_2"_qs, u"1:変位量_3"_qs}));
}

TEST_F(FiguresDetailsTest, CircleFiguresAreCaptionedByTheKindOfSearch)
{
    clsKoSlipCol& slips = m_report.m_Project.m_SlipCol;
    for (int slot = 0; slot < clsKoSlipCol::kKindCount; ++slot) {
        slips.GetAt(slot).count = 1;
        slips.GetAt(slot).xc = slot;
    }
    slips.GetAt(9).xc = 7;  // the shortest-slip circle at t = 0 is the largest-displacement one
    const struct {
        int search, displacement, kind;
        const char16_t *group, *at0, *atSlip;
    } cases[] = {
        {0, 3, 1, u"指定円弧すべり", u"指定円弧(t=0)", u"指定円弧(t=tslip)"},
        {1, 2, 1, u"計算円弧すべり", u"最小安全率円弧(t=0)", u"最小安全率円弧(t=tslip)"},
        {1, 3, 1, u"臨界円弧すべり", u"最大変位円弧(初期状態) = 最短すべり瞬間円弧(初期状態)", u"最大変位円弧(すべり瞬間)"},
        {1, 1, 1, u"臨界円弧すべり", u"最大変位円弧(初期状態) = 最短すべり瞬間円弧(初期状態)", u"最大変位円弧(すべり瞬間)"},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        m_report.m_Project.m_Surface.m_SearchKind = c.search;
        m_report.m_Project.m_ResultInt2 = c.displacement;
        slips.m_ReportCircle = c.kind;
        StartBuild({36, 37, 42, 43, 44, 46});
        m_report.BuildFigurePages();
        SCOPED_TRACE(testing::Message() << c.search << "/" << c.displacement);
        EXPECT_EQ(layout.Sequence(figures), (QStringList{"10", "0", "|", "_", "10", "0", "|", "_", "10", "0"}));
        const auto captions = layout.Of(figures, "10");
        EXPECT_EQ(captions[0].Field(102), QString::fromUtf16(c.group));
        EXPECT_EQ(captions[0].Field(201), QString::fromUtf16(c.at0));
        EXPECT_EQ(captions[1].Field(201), QString::fromUtf16(c.atSlip));
        EXPECT_EQ(captions[2].Field(201), QStringLiteral(u"最短すべり瞬間円弧(すべり瞬間)"));
        EXPECT_EQ(m_report.m_Fields[200], QStringLiteral(u"最小安全率円弧"));
    }
    Attach(m_layout);
}

TEST_F(FiguresDetailsTest, ItemFortyAloneStartsItsOwnPageAndTheSearchMapsReadTheirRows)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    StartBuild({36, 37, 38, 40});
    m_report.BuildFigurePages();
    EXPECT_EQ(m_layout.Sequence(figures), (QStringList{"|", "_", "10", "0"}));
    EXPECT_EQ(m_layout.Of(figures, "10").at(0).Field(201), QStringLiteral(u"最小降伏震度円弧 = 最小安全率円弧"));
    EXPECT_TRUE(m_report.m_SlipResults.m_Initial.empty());  // no search map asked for

    // Item 47 alone of the maps: the rows of both files are read.
    StartBuild({36, 37, 42, 47});
    m_report.BuildFigurePages();
    EXPECT_EQ(m_report.m_SlipResults.m_InitialCount, 6);
    EXPECT_EQ(m_report.m_SlipResults.m_CriticalCount, 6);
    // Page 4 holds only the heading of item 42: item 47 starts a page of its own.
    const QStringList frames = RealFrames({36, 37, 38, 40, 41, 42, 47});
    EXPECT_EQ(frames, (QStringList{u"2:最大変位量の円弧すべり_EnumPCSkhmin"_qs, u"3:最大変位量の円弧すべり_初期_探索結果"_qs,
                                   u"5:最大変位量の円弧すべり_臨界_探索結果"_qs}));
}

TEST_F(FiguresDetailsTest, SearchDetailsFollowTheInitialCirclesAndShowNoSlipTimeWithoutDisplacement)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    clsKoProject& p = m_report.m_Project;
    p.m_ResultTexts[1] = WriteResultFile(
        "critical.txt", "title\nrp\n0.5 8-12 14-22\n"
                        "1 15.0 12.0 13.0 905.2004 1278.14 182.4 1.412 0.708 0.228 0.121 41.250 2.36\n"
                        "2 12.5 12.0 13.0 880.6 1281.27 175.0 1.455 0.687 0.241 0.185 0.000 0.00\n"
                        "3 17.5 14.0 15.0 1150.7 1577.61 188.7 1.371 0.729 0.215 0.102 61.900\n"
                        "4 17.5 14.0 15.0 1150.7 1577.61 188.7 1.371 0.729 0.215 0.102\n"  // 11 tokens
                        "(δ MAXIMUM OR Khy.final MINIMUM)\n"
                        "9 9 9 9 9 9 9 9 9 9 9 9 9\n");
    StartBuild({55, 56, 58});
    m_report.BuildAnalysisDetails();
    // The six initial circles of the sample, then the search rows, no break.
    EXPECT_EQ(m_layout.Sequence(details), (QStringList{"0", "1", "2*6", "3", "5", "6*3", "7", "8"}));
    EXPECT_FALSE(m_layout.calls.contains("SetReturn"));
    const auto initial = m_layout.Of(details, "2");
    EXPECT_EQ(initial[1].Field(11), "1");
    EXPECT_EQ(initial[1].Field(14), "14.000");
    EXPECT_EQ(initial[1].Field(15), "1000.000");
    EXPECT_EQ(initial[1].Field(17), "0.150");
    EXPECT_EQ(initial[1].Field(20), "0.210");
    const auto rows = m_layout.Of(details, "6");
    EXPECT_EQ(rows[0].Field(15), "905.200");
    EXPECT_EQ(rows[0].Field(17), "182.4");
    EXPECT_EQ(rows[0].Field(22), "41.250");
    EXPECT_EQ(rows[0].Field(23), "2.36");
    EXPECT_EQ(rows[1].Field(23), "-   ");
    EXPECT_EQ(rows[2].Field(23), "");  // no slip-time token
    // Item 57's heading comes with the search details: circle search, kind 3.
    EXPECT_EQ(rows[0].Field(101), QStringLiteral(u"臨界円弧すべり (最小安全率円弧)"));
    // The Kh of the maximum-displacement circle at the slip (slot 8).
    EXPECT_EQ(m_layout.Of(details, "8").at(0).Field(50), "0.150");

    // Files that do not open leave their table heads without rows or ends.
    RecordingLayout missing;
    Attach(missing);
    p.m_ResultTexts[0] = ProgramFolder() + "missing.txt";
    p.m_ResultTexts[1] = ProgramFolder() + "missing.txt";
    StartBuild({55, 56, 58});
    m_report.BuildAnalysisDetails();
    EXPECT_EQ(missing.Sequence(details), (QStringList{"0", "1", "5"}));
    Attach(m_layout);
}

TEST_F(FiguresDetailsTest, TheDisplacementHistoryLeavesCellsOfShorterSeriesEmpty)
{
    auto& graphs = m_report.m_Project.m_Graphs;
    graphs[2].m_XStart = 0;
    graphs[2].m_XEnd = 5.9;
    graphs[2].m_Values.clear();
    for (int i = 0; i < 60; ++i)
        graphs[2].m_Values.push_back(i * 0.125);
    graphs[3].m_Values = {1.0, -2.5};
    for (int s = 4; s <= 6; ++s)
        graphs[size_t(s)].m_Values.assign(60, 0.0625);
    StartBuild({55, 59});
    m_report.BuildAnalysisDetails();
    // Rows from line 6 to 48 (43), then from 1 after the break (17).
    EXPECT_EQ(m_layout.Sequence(details), (QStringList{"9", "10*43", "11", "|", "_", "9", "10*17", "11"}));
    const auto rows = m_layout.Of(details, "10");
    EXPECT_EQ(rows[1].Field(30), "0.10000");
    EXPECT_EQ(rows[59].Field(30), "5.90000");
    EXPECT_EQ(rows[3].Field(31), "0.38");  // 0.375 rounds half to even in binary: 0.375 is exact
    EXPECT_EQ(rows[1].Field(32), "-2.500");
    EXPECT_EQ(rows[2].Field(32), "");
    EXPECT_EQ(rows[2].Field(35), "0.062");
    EXPECT_EQ(rows[0].Field(101), QStringLiteral(u"最大変位量の円弧すべり"));
}

TEST_F(FiguresDetailsTest, SlicePicturesAreNamedByQuantityAndSlice)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    StartBuild({55, 60});
    m_report.BuildAnalysisDetails();
    // The heading of item 57 comes from the chapter; the first slice's fifth
    // picture starts a page; every later slice starts one with a spacer.
    EXPECT_EQ(m_layout.Sequence(ReportForms::Slices()),
              (QStringList{"0", "1", "2", "3", "|", "_", "4", "|", "_", "0", "1", "2", "3", "4", "|", "_", "0", "1", "2",
                           "3", "4"}));
    EXPECT_EQ(m_report.m_PictureCounter, 15);
    std::vector<int> items;
    for (const ReportContentsEntry& e : m_report.m_Contents)
        items.push_back(e.item);
    EXPECT_EQ(items, (std::vector<int>{55, 57, 60}));
    EXPECT_EQ(m_layout.Of(details, "13").at(2).Field(105), "3");

    const QStringList frames = RealFrames({55, 59, 60});
    ASSERT_EQ(frames.size(), 15);
    // Pages 1 to 3: the 100 steps of the sample's displacement history.
    EXPECT_EQ(frames[0], u"4:スライス_0_0"_qs);
    EXPECT_EQ(frames[4], u"4:スライス_4_0"_qs);  // item 59 on: no break before it
    EXPECT_EQ(frames[14], u"6:スライス_4_2"_qs);
}

} // namespace
