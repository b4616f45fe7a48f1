// The bundled samples built into the real layout library with the real page
// forms: the analysis report of examples/print and the material sheet of
// examples/printmat, their fields checked against the sample data by hand, and
// every page drawn to <build>/screenshots/report/ (PDF and PNG) to be looked
// at, with the picture frames outlined.
#include "ReportFixture.h"
#include "ReportRender.h"

#include "KoSliceQuant.h"
#include "ReportForms.h"
#include "SlipCircleResults.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

using SampleReportTest = ReportTest;

// The response-magnification chapters (items 61 to 81) off: their pages have
// tests of their own (ResponseWaveTest.cpp, OneDimChapterTest.cpp).
void WithoutRatioChapters(clsKoProject& project)
{
    for (int item = 61; item <= 81; ++item)
        project.m_Print.m_switches[size_t(item)] = false;
}

TEST_F(SampleReportTest, TheSampleResultFilesReadAsTheHostWritesThem)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    const clsKoProject& project = m_report.m_Project;
    for (const QString& path : project.m_ResultTexts)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();

    // Six trial circles around three centres, each meeting the ground surface
    // twice; the critical file's note limits the initial Khy to 0.25, which all
    // six keep, and the largest displacement is that of the second circle.
    SlipCircleResults slips;
    slips.Read(project);
    ASSERT_EQ(slips.m_Initial.size(), 3u);
    EXPECT_EQ(slips.m_Initial[0].m_Rows.size(), 3u);
    EXPECT_EQ(slips.m_Initial[1].m_Rows.size(), 2u);
    EXPECT_EQ(slips.m_InitialCount, 6);
    EXPECT_EQ(slips.m_CriticalCount, 6);
    EXPECT_DOUBLE_EQ(slips.m_Khy0Limit, 0.25);
    EXPECT_DOUBLE_EQ(slips.m_MaxDisplacement, 68.42);
    EXPECT_DOUBLE_EQ(slips.m_Initial[0].GetMinSafetyFactor(), 1.35);

    // Three slices of 20 steps of 0.05 s.
    clsKoSliceQuant slices;
    ASSERT_TRUE(slices.Open(project.m_ResultTexts[6]));
    EXPECT_EQ(slices.GetSliceCount(), 3);
    ASSERT_TRUE(slices.ReadSlice(3));
    EXPECT_DOUBLE_EQ(slices.GetSeries(0).m_XEnd, 1.0);
    ASSERT_TRUE(slices.ReadSlice(1));
    slices.Close();
}

TEST_F(SampleReportTest, TheSampleAnalysisReportLaysOutItsFieldsFromTheProject)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    WithoutRatioChapters(m_report.m_Project);
    ASSERT_TRUE(m_report.BuildAnalysisReport());
    const QString common = ReportForms::Common();
    const QString kindModel = ReportForms::KindModel();
    const QString soilWater = ReportForms::SoilWater();

    const RecordedBlock cover = m_layout.Of(ReportForms::Cover(), "0").at(0);
    const QStringList coverTexts = {QStringLiteral(u"盛土の耐震性能照査"), QStringLiteral(u"サンプル堤防"),
                                    QStringLiteral(u"サンプル地区"), QStringLiteral(u"2024年4月1日"),
                                    QStringLiteral(u"株式会社サンプル"), QStringLiteral(u"表紙の追記"),
                                    "03-0000-0000", "03-0000-0001"};
    for (int f = 1; f <= 8; ++f)
        EXPECT_EQ(cover.Field(f), coverTexts[f - 1]) << f;

    // "[ProjectSetting]": modified Fellenius (0), displacement method 3.
    const RecordedBlock kind = m_layout.Of(kindModel, "3").at(0);
    EXPECT_EQ(kind.Field(1), QStringLiteral(u"サンプル堤防 No.1"));
    EXPECT_EQ(kind.Field(2), QStringLiteral(u"修正フェレニウス法"));
    EXPECT_EQ(kind.Field(3), QStringLiteral(u"ニューマークD法"));
    EXPECT_EQ(kind.Field(12), QStringLiteral(u"応答倍率"));
    EXPECT_TRUE(kind.Field(800).startsWith("Orvad ("));
    EXPECT_EQ(kind.Field(4), QStringLiteral(u"コメント1"));
    EXPECT_EQ(kind.Field(11), QStringLiteral(u"コメント8"));

    // The model figure ends its page: the soils start body page 2.
    EXPECT_EQ(m_layout.Of(kindModel, "4").size(), 1u);

    // Two soils; drainage 2 with the drained soils 1 and 2.
    const auto soils = m_layout.Of(soilWater, "1");
    ASSERT_EQ(soils.size(), 2u);
    const QStringList soil1 = {"1", "", "18.00", "19.00", "30.00", "10.00", QStringLiteral(u"○")};
    const int soilFields[] = {50, 51, 52, 53, 54, 55, 56};
    for (int k = 0; k < 7; ++k) {
        if (soilFields[k] != 51) {
            EXPECT_EQ(soils[0].Field(soilFields[k]), soil1[k]) << soilFields[k];
        }
    }
    EXPECT_EQ(soils[0].Field(999), QStringLiteral(u"盛土"));
    EXPECT_EQ(soils[1].Field(999), QStringLiteral(u"基礎地盤"));
    EXPECT_EQ(soils[1].Field(54), "35.00");
    EXPECT_EQ(soils[1].Field(56), "");
    EXPECT_EQ(soils[0].Field(998), QStringLiteral(u"○"));
    EXPECT_EQ(soils[1].Field(998), QStringLiteral(u"○"));

    // Eight nodes in one column from line 12.
    const auto nodes = m_layout.Of(kindModel, "6");
    ASSERT_EQ(nodes.size(), 8u);
    EXPECT_EQ(nodes[6].Field(10), "7");
    EXPECT_EQ(nodes[6].Field(11), "10.000");
    EXPECT_EQ(nodes[6].Field(12), "5.000");

    // The layers and the water level follow on the same page.
    const auto layers = m_layout.Of(kindModel, "12");
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].Field(17), "5,7,8,4");
    EXPECT_EQ(layers[1].Field(16), "2");
    EXPECT_EQ(layers[1].Field(17), "6,5,4,3,2,1");
    EXPECT_EQ(layers[0].page, nodes[0].page);
    EXPECT_EQ(nodes[0].page, soils[0].page);

    EXPECT_EQ(m_layout.Of(soilWater, "4").at(0).Field(26), "-2.50000");
    const auto water = m_layout.Of(soilWater, "6");
    ASSERT_EQ(water.size(), 3u);
    EXPECT_EQ(water[1].Field(31), "15.000");
    EXPECT_EQ(water[1].Field(32), "1.000");

    // The contents, every section on: the input data on body pages 1 and 2,
    // the conditions on 3, the damage tables on 4 and 5 (table (5) does not
    // fit under (4)), the fitted curves of the one flagged soil on 6 and 7, the
    // calculation settings on 8 with the input wave and the simple ratios
    // (items 19 to 21), whose table opens page 9 for the rest of the settings;
    // the results from 10 (a page for each slice table), the figures from 16
    // (a page a circle figure, two contours a page) and the details from 27:
    // the 100 steps of the displacement history take pages 29 to 31 (43, 48
    // and 9 rows), the slices 32 to 34.
    const std::vector<std::pair<int, int>> contents = {
        {2, 1},   {3, 1},   {4, 1},   {5, 1},   {6, 2},   {7, 2},   {8, 2},   {9, 2},   {10, 3},  {11, 3},  {12, 3},
        {13, 3},  {14, 4},  {17, 8},  {19, 8},  {20, 8},  {21, 8},  {18, 9},  {22, 9},  {23, 9},  {24, 10}, {25, 10},
        {26, 10}, {28, 11}, {29, 12}, {30, 13}, {31, 13}, {33, 14}, {34, 15}, {36, 16}, {37, 16}, {38, 16}, {42, 18},
        {48, 23}, {49, 24}, {50, 24}, {51, 24}, {52, 25}, {53, 25}, {54, 26}, {55, 27}, {56, 27}, {57, 28}, {58, 28},
        {59, 29}, {60, 32}};
    ASSERT_EQ(m_report.m_Contents.size(), contents.size());
    for (size_t i = 0; i < contents.size(); ++i) {
        EXPECT_EQ(m_report.m_Contents[i].item, contents[i].first) << i;
        EXPECT_EQ(m_report.m_Contents[i].page, contents[i].second) << i;
    }
    // The model figure, the four fitted-curve graphs, the input wave and the
    // simple ratios, 16 result figures and five graphs of each of the three slices.
    EXPECT_EQ(m_report.m_PictureCounter, 38);
    const auto lines = m_layout.Of(common, "9");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[4].Field(102).startsWith(QStringLiteral(u"水位線    ･")));
    EXPECT_EQ(lines[4].Field(482), "2");
    // 46 entries: 30 on the first contents page, 16 on the second; both are
    // moved behind the cover of the 37 pages.
    EXPECT_EQ(m_report.m_ContentsPageCount, 2);
    EXPECT_EQ(m_layout.calls.mid(m_layout.calls.size() - 2), (QStringList{"Move 36 1", "Move 36 1"}));
}

TEST_F(SampleReportTest, TheSampleReportIsDrawnWithItsContentsBehindTheCover)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    WithoutRatioChapters(m_report.m_Project);
    CInsAll3 layout;
    ASSERT_NO_FATAL_FAILURE(AttachPrinterLayout(layout));
    ASSERT_TRUE(m_report.BuildAnalysisReport());
    // The cover, two contents pages and 34 body pages.
    ASSERT_EQ(layout.pageCount, 37);
    EXPECT_EQ(layout.GetPage(1)->blocks.at(0).form, ReportForms::Cover());
    EXPECT_EQ(layout.GetPage(2)->blocks.at(0).form, ReportForms::Common());
    EXPECT_EQ(layout.GetPage(2)->blocks.at(0).key, "6");
    EXPECT_EQ(layout.GetPage(3)->blocks.at(0).form, ReportForms::Gyokan());
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 1), QStringList{QStringLiteral(u"盛土の耐震性能照査")});
    EXPECT_EQ(FieldTexts(layout.GetPage(4), 100), QStringList{QStringLiteral(u"入力データ")});
    EXPECT_EQ(FieldTexts(layout.GetPage(4), 102), QStringList{QStringLiteral(u"モデル図")});
    EXPECT_EQ(FieldTexts(layout.GetPage(5), 102).size(), 4);  // soils, nodes, layers, water level
    ASSERT_EQ(layout.GetPage(4)->GraphFrames().size(), 1u);
    EXPECT_EQ(layout.GetPage(4)->GraphFrames()[0].name, QStringLiteral(u"地形モデル"));
    // The frames the painter fills, by their full names, page by page.
    QStringList frames;
    for (int page = 1; page <= layout.pageCount; ++page) {
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames())
            frames << QStringLiteral("%1:%2").arg(page).arg(f.name);
    }
    const QStringList expectedFrames = {
        u"4:地形モデル"_s, u"9:両振幅ひずみグラフ_0"_s, u"9:SR-N関係グラフ_0"_s, u"10:DA-αβC_0"_s, u"10:SR-N図_0"_s,
        u"11:地震波形_時間加速度"_s, u"11:応答倍率_簡易"_s,
        u"19:最大変位量の円弧すべり_EnumPCSfsmin"_s, u"20:最大変位量の円弧すべり_初期_探索結果"_s,
        u"21:最大変位量の円弧すべり_EnumPCSdmaxinit"_s, u"22:最大変位量の円弧すべり_EnumPCSdmax"_s,
        u"23:最大変位量の円弧すべり_EnumPCStmininit"_s, u"24:最大変位量の円弧すべり_EnumPCStmin"_s,
        u"25:最大変位量の円弧すべり_臨界_探索結果"_s, u"26:入力加速度"_s, u"26:平均応答加速度"_s, u"27:コンター_50"_s,
        u"27:コンター_51"_s, u"28:コンター_52"_s, u"28:コンター_53"_s, u"29:変位量_0"_s, u"29:変位量_1"_s, u"29:変位量_2"_s,
        u"29:変位量_3"_s, u"35:スライス_0_0"_s, u"35:スライス_1_0"_s, u"35:スライス_2_0"_s, u"35:スライス_3_0"_s,
        u"35:スライス_4_0"_s, u"36:スライス_0_1"_s, u"36:スライス_1_1"_s, u"36:スライス_2_1"_s, u"36:スライス_3_1"_s,
        u"36:スライス_4_1"_s, u"37:スライス_0_2"_s, u"37:スライス_1_2"_s, u"37:スライス_2_2"_s, u"37:スライス_3_2"_s,
        u"37:スライス_4_2"_s};
    EXPECT_EQ(frames, expectedFrames);
    Render(layout, "analysis-report", WaveFramePainter(m_report));
    m_report.AttachPrinter(nullptr);
}

TEST_F(SampleReportTest, TheSampleMaterialSheetIsDrawnOnThreePages)
{
    UseExample("printmat");
    ASSERT_TRUE(m_report.ReadMaterialData());
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    m_report.AttachPrinter(&layout);
    ASSERT_TRUE(m_report.BuildMaterialSheet());
    ASSERT_EQ(layout.pageCount, 3);
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 20), QStringList{QStringLiteral(u"砂礫土C")});
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 1), (QStringList{"DA 2", "DA 5", "DA 10"}));
    std::vector<QString> frames;
    for (int page = 1; page <= 3; ++page) {
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames())
            frames.push_back(f.name);
    }
    EXPECT_EQ(frames, (std::vector<QString>{QStringLiteral(u"両振幅ひずみグラフ"), QStringLiteral(u"SR-N関係グラフ"),
                                            QStringLiteral(u"DA-αβC"), QStringLiteral(u"SR-N図")}));
    Render(layout, "material-sheet");
    m_report.AttachPrinter(nullptr);
}

TEST_F(SampleReportTest, LongTablesPageAsTheyAreCountedAndAreDrawn)
{
    // 46 soils, 150 nodes and a layer of 30 node numbers, on the real forms.
    // Page 1: the chapter and terrain headings (line 4), the soil heading and
    // head (10), soils 1 to 39 (a row needs line + 1 below 50). Page 2: soils
    // 40 to 46 (line 11), a spacer and the node heading (15), the two-column
    // head (17), 32 rows: nodes 1 to 32 beside 33 to 64. Page 3: 49 rows, 65 to
    // 113 on the left beside 114 to 150 in the first 37. Page 4: the layers.
    clsKoProject& project = m_report.m_Project;
    project.m_Print.m_switches.assign(82, false);
    for (int item : {2, 4, 6, 7, 8})
        project.m_Print.m_switches[size_t(item)] = true;
    for (int i = 0; i < 46; ++i) {
        clsKoSoil soil;
        soil.m_Name = QStringLiteral(u"土層%1").arg(i + 1);
        soil.SetValue(0, 18.0);
        soil.SetValue(1, 19.0);
        soil.SetValue(3, 30.0 + i * 0.1);
        soil.SetValue(4, 5.0);
        project.m_Soils.Add(soil);
    }
    for (int i = 0; i < 150; ++i)
        project.m_Nodes.Add(NodePoint(i * 0.5, (i % 7) * 0.25));
    clsKoLayer layer;
    for (int n = 100; n < 130; ++n)
        layer.AddNodeNo(n);
    project.m_Layers.Add(layer);

    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    m_report.AttachPrinter(&layout);
    ASSERT_TRUE(m_report.BuildAnalysisReport());
    ASSERT_EQ(layout.pageCount, 4);
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 50).size(), 39);
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 50).size(), 7);
    const QStringList left2 = FieldTexts(layout.GetPage(2), 10);
    const QStringList right2 = FieldTexts(layout.GetPage(2), 13);
    ASSERT_EQ(left2.size(), 32);
    EXPECT_EQ(left2.back(), "32");
    EXPECT_EQ(right2.front(), "33");
    EXPECT_EQ(right2.back(), "64");
    const QStringList left3 = FieldTexts(layout.GetPage(3), 10);
    const QStringList right3 = FieldTexts(layout.GetPage(3), 13);
    ASSERT_EQ(left3.size(), 49);
    EXPECT_EQ(left3.front(), "65");
    EXPECT_EQ(left3.back(), "113");
    ASSERT_EQ(right3.size(), 37);
    EXPECT_EQ(right3.front(), "114");
    EXPECT_EQ(right3.back(), "150");
    EXPECT_EQ(FieldTexts(layout.GetPage(4), 17).size(), 2);
    Render(layout, "long-tables");
    m_report.AttachPrinter(nullptr);
}

} // namespace
