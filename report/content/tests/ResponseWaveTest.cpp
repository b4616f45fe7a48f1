// The response-waveform pages of the analysis report (the response-
// magnification sub-pages of the calculation settings, the chapter of the
// simple method) and the waveform series cache of the report graphs, built
// into the recording layout. Line counts by hand from the block heights the
// builders assume (a page holds 50 lines).
#include "ReportFixture.h"
#include "ReportRender.h"

#include "NoValue.h"
#include "ReportForms.h"

#include <initializer_list>

namespace {

class ResponseWaveTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        m_report.m_PrintSwitches.m_switches.assign(82, false);
    }
    void On(std::initializer_list<int> items)
    {
        for (int item : items)
            m_report.m_PrintSwitches.m_switches[size_t(item)] = true;
    }
    clsKoResData& Data() { return m_report.m_Project.m_ResData; }
    clsKoResWave& Wave() { return m_report.m_Project.m_ResData.m_ResWave; }
    // n rows from 5 m down to 0 m, ratio 2 at the top to 1 at the base.
    void Rows(int n)
    {
        Wave().m_Ratios.clear();
        for (int i = 0; i < n; ++i) {
            const double t = n > 1 ? double(i) / (n - 1) : 0;
            Wave().m_Ratios.emplace_back(2 - t, 5 - 5 * t, 3 - t);
        }
    }
    int Returns() const { return int(m_layout.calls.count("SetReturn")); }

    const QString W = ReportForms::CalculationWave();
    const QString S = ReportForms::SeismicWave();
    const QString C = ReportForms::CrestBase();
    const QString common = ReportForms::Common();
    const QString gyokan = ReportForms::Gyokan();
};

TEST(WaveConversions, ShearWaveVelocityAndModulus)
{
    // rho = gamma / 9.80655; Vs = sqrt(1000 G0 / rho); G0 = rho Vs^2 / 1000.
    // 19.6131 / 9.80655 = 2 exactly: G0FromVs(19.6131, 100) = 2 * 1e4 / 1e3 = 20.
    EXPECT_EQ(VsFromG0(18, 0), 0.0);
    EXPECT_DOUBLE_EQ(G0FromVs(19.6131, 100), 20.0);
    EXPECT_DOUBLE_EQ(VsFromG0(19.6131, 20), 100.0);
    struct Unset {
        double gamma, value;
    };
    for (const Unset& c : {Unset{0, 50}, Unset{NO_VALUE, 50}, Unset{18, NO_VALUE}})
        EXPECT_EQ(VsFromG0(c.gamma, c.value), NO_VALUE) << c.gamma << " " << c.value;
    EXPECT_EQ(G0FromVs(NO_VALUE, 100), NO_VALUE);
    EXPECT_EQ(G0FromVs(18, NO_VALUE), NO_VALUE);
}

TEST_F(ResponseWaveTest, SettingsPagesWithOnlyTheHeadingItem)
{
    On({19});
    Rows(3);
    m_report.BuildResponseWaveSettingPages();
    EXPECT_EQ(m_layout.Keys(), QStringList{common + " 2"});
    EXPECT_EQ(m_layout.blocks[0].Field(102), QStringLiteral(u"応答倍率"));
    ASSERT_EQ(m_report.m_Contents.size(), 1u);
    EXPECT_EQ(m_report.m_Contents[0].item, 19);
}

TEST_F(ResponseWaveTest, SettingsPagesShowTheInputWaveSummary)
{
    On({19, 20});
    Wave().m_Wave = {0, 100, -50, 25};
    Wave().m_TimeStep = 0.01;
    Data().UpdateWaveStatistics();
    m_report.SetField(7, "earlier");
    m_report.BuildResponseWaveSettingPages();
    const QStringList keys = {common + " 2", common + " 4", W + " 0", W + " 1", gyokan + " 0"};
    EXPECT_EQ(m_layout.Keys(), keys);
    const RecordedBlock& summary = m_layout.blocks[2];
    const QStringList expected = {"4", "0.01000", "100.000", "0.010", "-50.000", "0.020"};
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(summary.Field(f), expected[f - 1]) << f;
    EXPECT_EQ(summary.Field(7), "earlier");  // the page shows six of the nine
    EXPECT_EQ(m_report.m_PictureCounter, 1);
}

TEST_F(ResponseWaveTest, SimpleRatioTableLabelsAndPageBreaks)
{
    // After the picture page: line 2, header 3; row i on line 3 + i. A row on
    // line 49 breaks the page unless it is the last: 47 rows fit, the 48th row
    // moves to the next page.
    struct Case {
        int rows;
        int model;
        int returns;  // the picture page's break and the table's
        QString first;
        QString model10;
    };
    for (const Case& c : {Case{1, 0, 1, QStringLiteral(u"－"), QStringLiteral(u"定数")},
                          Case{47, 3, 1, QStringLiteral(u"天端"), QStringLiteral(u"任意入力")},
                          Case{48, 3, 2, QStringLiteral(u"天端"), QStringLiteral(u"任意入力")}}) {
        SCOPED_TRACE(c.rows);
        RecordingLayout layout;
        Attach(layout);
        On({19, 21});
        Data().m_WaveMethod = 0;
        Wave().m_Model = c.model;
        Rows(c.rows);
        m_report.BuildResponseWaveSettingPages();
        EXPECT_EQ(layout.calls.count("SetReturn"), c.returns);
        const auto rows = layout.Of(W, "5");
        ASSERT_EQ(int(rows.size()), c.rows);
        EXPECT_EQ(layout.Of(W, "2").at(0).Field(10), c.model10);
        EXPECT_EQ(rows.front().Field(1), c.first);
        EXPECT_EQ(rows.front().Field(2), "5.000");
        EXPECT_EQ(rows.front().Field(3), "2.000");
        if (c.rows > 1) {
            EXPECT_EQ(rows.back().Field(1), QStringLiteral(u"底面"));
            EXPECT_EQ(rows.back().Field(2), "0.000");
            EXPECT_EQ(rows.back().Field(3), "1.000");
            EXPECT_EQ(rows[1].Field(1), "");
        }
        EXPECT_EQ(rows.back().page, c.returns + 1);
        if (c.rows == 48) {
            EXPECT_EQ(rows[46].page, 3);
            EXPECT_EQ(rows[45].page, 2);
            // Table end, new page, spacer and header again before row 47.
            const QStringList keys = layout.Keys();
            const int at = int(keys.indexOf(W + " 6"));
            EXPECT_EQ(keys.mid(at, 3), (QStringList{W + " 6", gyokan + " 0", W + " 4"}));
        }
    }
}

TEST_F(ResponseWaveTest, OneDimensionalSettingsTableLabelsCrestAndBaseOnce)
{
    // Base 0, crest 5. Column top above the crest: the row at 5 is the crest;
    // top below the crest: the first row not taken as the base. The base label
    // goes to the first row at or below 0 only.
    struct Case {
        double top;  // no segments when NO_VALUE
        std::vector<double> heights;
        QStringList labels;
    };
    const QString crest = QStringLiteral(u"天端");
    const QString base = QStringLiteral(u"底面");
    const std::vector<Case> cases = {
        {6.0, {6.0, 5.0, 2.5, 0.0, -3.0}, {"", crest, "", base, ""}},
        {4.0, {4.0, 2.0, 0.0, -2.0}, {crest, "", base, ""}},
        {6.0, {0.0, -1.0}, {base, ""}},
        {NO_VALUE, {5.0004, 0.0}, {crest, base}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        RecordingLayout layout;
        Attach(layout);
        On({19, 21});
        Data().m_WaveMethod = 1;
        Wave().m_BaseY = 0;
        Wave().m_CrestY = 5;
        Wave().m_Ratios.clear();
        for (double h : c.heights)
            Wave().m_Ratios.emplace_back(1.5, h, 1.75);
        m_report.m_ResponseSettings.m_segments.clear();
        if (c.top != NO_VALUE)
            m_report.m_ResponseSettings.m_segments.emplace_back(1, c.top, -10);
        m_report.m_ResponseSettings.m_heightCorrection = true;
        m_report.BuildResponseWaveSettingPages();
        const auto rows = layout.Of(W, "8");
        ASSERT_EQ(rows.size(), c.heights.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Field(1), c.labels[qsizetype(i)]) << i;
            EXPECT_EQ(rows[i].Field(3), "1.500");
            EXPECT_EQ(rows[i].Field(4), "1.750");
        }
        EXPECT_EQ(layout.Of(W, "7").size(), 1u);
        EXPECT_EQ(layout.Of(W, "9").size(), 1u);
        EXPECT_TRUE(layout.Of(W, "2").empty());
    }
    // Without the height correction the plain table keys.
    m_report.m_ResponseSettings.m_heightCorrection = false;
    m_layout.blocks.clear();
    Attach(m_layout);
    m_report.BuildResponseWaveSettingPages();
    EXPECT_EQ(m_layout.Of(W, "5").size(), 2u);
    EXPECT_EQ(m_layout.Of(W, "4").size(), 1u);
    EXPECT_EQ(m_layout.Of(W, "6").size(), 1u);
}

TEST_F(ResponseWaveTest, SimpleChapterBreaksPagesBetweenItsPages)
{
    Data().m_WaveMethod = 0;
    Wave().m_FromWave = true;
    Wave().m_Wave = {0, 100, -50, 25};
    Data().UpdateWaveStatistics();
    Rows(2);
    // Only the seismic-wave page: no page break after it.
    On({61, 62});
    m_report.BuildSimpleRatioDetailChapter();
    EXPECT_EQ(Returns(), 0);
    EXPECT_EQ(m_layout.Keys(), (QStringList{common + " 0", common + " 1", S + " 0", S + " 1", S + " 1", S + " 1"}));
    EXPECT_EQ(m_report.m_PictureCounter, 3);
    EXPECT_TRUE(m_report.m_PageUsed);

    // All four: a break before the position page and before the ratio page,
    // none before the crest/base page; a used page breaks first.
    RecordingLayout all;
    Attach(all);
    On({63, 64, 65});
    m_report.m_Contents.clear();
    m_report.BuildSimpleRatioDetailChapter();
    QStringList order;
    for (const QString& call : all.calls) {
        if (call == "SetReturn" || call.startsWith("SetPage " + common))
            order << call;
    }
    EXPECT_EQ(order, (QStringList{"SetReturn", "SetPage " + common + " 0", "SetPage " + common + " 1", "SetReturn",
                                  "SetPage " + common + " 1", "SetPage " + common + " 1", "SetReturn",
                                  "SetPage " + common + " 1"}));
    std::vector<int> items;
    for (const ReportContentsEntry& e : m_report.m_Contents)
        items.push_back(e.item);
    EXPECT_EQ(items, (std::vector<int>{61, 62, 63, 64, 65}));

    // Without any sub-item nothing at all.
    RecordingLayout none;
    Attach(none);
    m_report.m_PrintSwitches.m_switches.assign(82, false);
    On({61});
    m_report.BuildSimpleRatioDetailChapter();
    EXPECT_TRUE(none.calls.isEmpty());
}

TEST_F(ResponseWaveTest, CrestBasePageOnlyForRatiosFromTheWave)
{
    Data().m_WaveMethod = 0;
    Wave().m_FromWave = false;
    On({61, 64});
    m_report.BuildSimpleRatioDetailChapter();
    EXPECT_TRUE(m_layout.Of(C).empty());
    // The one-dimensional method shows only the ratio heading on the ratio page.
    RecordingLayout layout;
    Attach(layout);
    Data().m_WaveMethod = 1;
    Rows(3);
    m_report.BuildSimpleRatioPage();
    EXPECT_EQ(layout.Keys(), QStringList{common + " 1"});
    EXPECT_EQ(layout.blocks[0].Field(101), QStringLiteral(u"応答倍率"));
}

TEST_F(ResponseWaveTest, PositionPageKeepsWidthsOfUnsetCorners)
{
    clsKoResWave& w = Wave();
    w.m_Position = 15;
    w.m_CrestY = 5;
    w.m_BaseY = 0.5;
    w.m_CrestLeft = 10;
    w.m_CrestRight = 20.25;
    w.m_ToeLeft = NO_VALUE;
    w.m_ToeRight = 30;
    w.m_WaterLevel = 1.25;
    Data().m_WaveMethod = 1;
    m_report.SetField(30, "earlier");
    m_report.BuildPositionSectionPage();
    EXPECT_EQ(m_report.m_Contents.at(0).item, 67);
    const RecordedBlock table = m_layout.Of(S, "10").at(0);
    const std::vector<std::pair<int, QString>> fields = {
        {20, "15.000"}, {21, "5.000"},  {22, "10.000"}, {23, "20.250"}, {24, "0.500"},   {25, ""},
        {26, "30.000"}, {27, "1.250"},  {28, "4.500"},  {29, "10.250"}, {30, "earlier"},
    };
    for (const auto& [f, text] : fields)
        EXPECT_EQ(table.Field(f), text) << f;
    EXPECT_EQ(m_layout.Of(S, "11").size(), 1u);
    EXPECT_EQ(m_report.m_PictureCounter, 1);

    // The simple method: item 63 and the table without the water level.
    RecordingLayout simple;
    Attach(simple);
    Data().m_WaveMethod = 0;
    m_report.m_Contents.clear();
    m_report.BuildPositionSectionPage();
    EXPECT_EQ(m_report.m_Contents.at(0).item, 63);
    EXPECT_EQ(simple.Of(S, "9").size(), 1u);
    EXPECT_TRUE(simple.Of(S, "10").empty());
}

TEST_F(ResponseWaveTest, CrestBaseSoilTableBreaksBeforeASoilThatIsNotTheLast)
{
    // Line 28, spacer, heading 30, values 42, table head 44: soils 1 to 6 on
    // lines 44 to 49; soil 7 on line 50 stays when it is the last, else a new
    // page starts with the head again.
    for (int count : {7, 8}) {
        SCOPED_TRACE(count);
        RecordingLayout layout;
        Attach(layout);
        Data().m_Soils.Reset();
        for (int i = 0; i < count; ++i) {
            clsKoSoil soil;
            soil.m_Name = QStringLiteral(u"土%1").arg(i + 1);
            soil.m_AverageN = 8 + i;
            soil.m_Vs = 150.5;
            soil.m_SoilType = i % 3;
            soil.m_Embankment = i == 0;
            Data().m_Soils.Add(soil);
        }
        Wave().m_ShearInput = 1;
        Data().m_Vs0 = 152.34;
        m_report.BuildCrestBaseRatioPage();
        const auto rows = layout.Of(C, "2");
        ASSERT_EQ(int(rows.size()), count);
        EXPECT_EQ(layout.calls.count("SetReturn"), count == 7 ? 0 : 1);
        EXPECT_EQ(layout.Of(C, "1").size(), count == 7 ? 1u : 2u);
        EXPECT_EQ(rows[6].page, count == 7 ? 1 : 2);
        EXPECT_EQ(layout.Of(C, "0").at(0).Field(40), QStringLiteral(u"せん断波速度Vs入力"));
        EXPECT_EQ(layout.Of(C, "0").at(0).Field(41), "152.3");
        const QStringList first = {"1", QStringLiteral(u"土1"), QStringLiteral(u"○"), "8.0", "", "150.500", "0.000"};
        for (int f = 1; f <= 7; ++f)
            EXPECT_EQ(rows[0].Field(f), first[f - 1]) << f;
        EXPECT_EQ(rows[1].Field(3), "");
        EXPECT_EQ(rows[1].Field(5), QStringLiteral(u"砂質土"));
        EXPECT_EQ(rows[2].Field(5), QStringLiteral(u"粘性土"));
    }
}

TEST_F(ResponseWaveTest, TheSampleSimpleChapterIsDrawn)
{
    // examples/print (simple method, ratios from the wave) with only the
    // chapter of the simple method: seismic wave, position, crest/base ratio
    // and ratio pages. The wave's 256 values: largest 300 at 2.76 s, smallest
    // -250 at 1.42 s (python3: max/min of the sample's "元波形", index * 0.02).
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    clsKoProject& project = m_report.m_Project;
    project.m_Print.m_switches.assign(82, false);
    for (int item = 61; item <= 65; ++item)
        project.m_Print.m_switches[size_t(item)] = true;
    CInsAll3 layout;
    ASSERT_NO_FATAL_FAILURE(AttachPrinterLayout(layout));
    ASSERT_TRUE(m_report.BuildAnalysisReport());
    // Seismic wave; position (new page) and crest/base; ratios (new page).
    ASSERT_EQ(layout.pageCount, 3);
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 100), QStringList{QStringLiteral(u"応答倍率詳細")});
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 1), QStringList{"256"});
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 2), QStringList{"0.02000"});
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 3), QStringList{"300.000"});
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 4), QStringList{"2.760"});
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 5), QStringList{"-250.000"});
    EXPECT_EQ(FieldTexts(layout.GetPage(1), 6), QStringList{"1.420"});
    // "[ResWave]": position 15, crest 5 from 10 to 20, base 0 from 0 to 30.
    const std::vector<std::pair<int, QString>> position = {{20, "15.000"}, {21, "5.000"},  {22, "10.000"},
                                                           {23, "20.000"}, {24, "0.000"},  {25, "0.000"},
                                                           {26, "30.000"}, {28, "5.000"},  {29, "10.000"},
                                                           {30, "30.000"}};
    for (const auto& [f, text] : position)
        EXPECT_EQ(FieldTexts(layout.GetPage(2), f).value(0), text) << f;
    // The soils of "[SoilCol]": 盛土 N 8, sandy, Vs 150, in the average; 基礎地盤 N 20, clayey, Vs 300.
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 2), (QStringList{QStringLiteral(u"盛土"), QStringLiteral(u"基礎地盤")}));
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 3), (QStringList{QStringLiteral(u"○"), ""}));
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 4), (QStringList{"8.0", "20.0"}));
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 5), (QStringList{QStringLiteral(u"砂質土"), QStringLiteral(u"粘性土")}));
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 6), (QStringList{"150.000", "300.000"}));
    EXPECT_EQ(FieldTexts(layout.GetPage(2), 40), QStringList{QStringLiteral(u"せん断波速度Vs入力")});
    // Bilinear model: crest, third point (5 / 3) and base.
    EXPECT_EQ(FieldTexts(layout.GetPage(3), 10), QStringList{QStringLiteral(u"バイリニア")});
    EXPECT_EQ(FieldTexts(layout.GetPage(3), 1), (QStringList{QStringLiteral(u"天端"), "", QStringLiteral(u"底面")}));
    EXPECT_EQ(FieldTexts(layout.GetPage(3), 2), (QStringList{"5.000", "1.667", "0.000"}));
    std::vector<QString> frames;
    for (int page = 1; page <= layout.pageCount; ++page) {
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames())
            frames.push_back(f.name);
    }
    EXPECT_EQ(frames, (std::vector<QString>{QStringLiteral(u"地震波形_時間加速度"),
                                            QStringLiteral(u"地震波形_加速度応答スペクトル"),
                                            QStringLiteral(u"地震波形_フーリエスペクトル"),
                                            QStringLiteral(u"堤体計算位置"), QStringLiteral(u"応答倍率_簡易")}));
    EXPECT_EQ(m_report.m_PictureCounter, 5);
    Render(layout, "simple-ratio-chapter", WaveFramePainter(m_report));
    m_report.AttachPrinter(nullptr);
}

// ---- the waveform series cache ----

TEST_F(ResponseWaveTest, WaveSeriesOfTheResponseWave)
{
    // 1000 samples of a ramp from -200 to 300 (dt 0.01): a time history of
    // 1000 points; both spectra over 1024 padded samples, frequencies
    // k / (1024 * 0.01) for k = 1 .. 512, the largest 50 Hz.
    std::vector<double>& a = Wave().m_Wave;
    a.resize(1000);
    for (int i = 0; i < 1000; ++i)
        a[size_t(i)] = -200 + 500.0 * i / 999;
    Wave().m_TimeStep = 0.01;
    for (int c = 0; c < 3; ++c)
        m_report.BuildWaveSeries(c);
    const WaveSeries* history = m_report.m_WaveSeries[0].get();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->points.size(), 1000u);
    EXPECT_DOUBLE_EQ(history->points[999].x, 9.99);
    // Automatic Y: the range -200..300 widened by 1.1 about its centre 50.
    const WaveGraphSetting& g0 = Wave().m_Graphs[0];
    EXPECT_DOUBLE_EQ(g0.m_Y.m_Range.Lo(), -225.0);
    EXPECT_DOUBLE_EQ(g0.m_Y.m_Range.Hi(), 325.0);
    EXPECT_DOUBLE_EQ(g0.m_X.m_Range.Hi(), 9.99);
    EXPECT_FALSE(g0.m_Y.m_Ticks.empty());
    for (int c : {1, 2}) {
        const WaveSeries* s = m_report.m_WaveSeries[size_t(c)].get();
        ASSERT_NE(s, nullptr) << c;
        ASSERT_EQ(s->points.size(), 512u) << c;
        EXPECT_NEAR(s->points.front().x, 1 / 10.24, 1e-12);
        EXPECT_NEAR(s->points.back().x, 50.0, 1e-9);
        // Spectra from 0 to the largest frequency, Y from 0 to 1.1 x the peak.
        const WaveGraphSetting& g = Wave().m_Graphs[size_t(c)];
        EXPECT_EQ(g.m_X.m_Range.Lo(), 0.0);
        EXPECT_NEAR(g.m_X.m_Range.Hi(), 50.0, 1e-9);
        EXPECT_EQ(g.m_Y.m_Range.Lo(), 0.0);
        EXPECT_DOUBLE_EQ(g.m_Y.m_Range.Hi(), 1.1 * s->yRange.Hi());
    }

    // A second request keeps the series; after the free all are null and a
    // request builds a new one.
    const WaveSeries* before = m_report.m_WaveSeries[1].get();
    a[0] = 10000;
    m_report.BuildWaveSeries(1);
    EXPECT_EQ(m_report.m_WaveSeries[1].get(), before);
    m_report.FreeWaveSeries();
    for (const auto& s : m_report.m_WaveSeries)
        EXPECT_EQ(s, nullptr);
    m_report.BuildWaveSeries(0);
    ASSERT_NE(m_report.m_WaveSeries[0], nullptr);
    EXPECT_EQ(m_report.m_WaveSeries[0]->points[0].y, 10000.0);
}

TEST_F(ResponseWaveTest, WaveSeriesOfTheDetailRecordsOnlyInTheOneDimensionalMethod)
{
    Wave().m_Wave = {0, 10, -5, 3};
    for (clsKoResWave& r : m_report.m_ResWaves) {
        r.m_Wave = {1, 2, 3, 4, 5, 6};
        r.m_TimeStep = 0.5;
    }
    Data().m_WaveMethod = 0;
    for (int c = 0; c < CPrintReport::kWaveSeriesCount; ++c)
        m_report.BuildWaveSeries(c);
    for (int c = 3; c < 12; ++c)
        EXPECT_EQ(m_report.m_WaveSeries[size_t(c)], nullptr) << c;
    ASSERT_NE(m_report.m_WaveSeries[0], nullptr);

    Data().m_WaveMethod = 1;
    m_report.m_ResWaves[CPrintReport::kBaseWave].m_Wave.clear();
    m_report.BuildWaveSeries(-1);
    m_report.BuildWaveSeries(12);
    for (int c = 3; c < 12; ++c)
        m_report.BuildWaveSeries(c);
    // Channels 3-5 input wave, 6-8 pulled back, 9 crest, 10 base (empty), 11 analysis base.
    for (int c : {3, 6, 9, 11}) {
        ASSERT_NE(m_report.m_WaveSeries[size_t(c)], nullptr) << c;
        EXPECT_EQ(m_report.m_WaveSeries[size_t(c)]->points.size(), 6u) << c;
        EXPECT_DOUBLE_EQ(m_report.m_WaveSeries[size_t(c)]->points[5].x, 2.5) << c;
    }
    for (int c : {4, 5, 7, 8})
        EXPECT_EQ(m_report.m_WaveSeries[size_t(c)]->points.size(), 4u) << c;  // 8 padded samples
    EXPECT_EQ(m_report.m_WaveSeries[10], nullptr);

    // Without a response wave nothing is built.
    m_report.FreeWaveSeries();
    Wave().m_Wave.clear();
    for (int c = 0; c < 12; ++c)
        m_report.BuildWaveSeries(c);
    for (const auto& s : m_report.m_WaveSeries)
        EXPECT_EQ(s, nullptr);
}

} // namespace
