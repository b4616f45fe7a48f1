// The chapter of the one-dimensional method: soil data and column model with
// the damping details, analysis conditions, analysis waves, the ratio table
// and the scaled waves, built into the recording layout; and the bundled
// sample with a one-dimensional analysis of our own built into the real
// layout library and drawn to <build>/screenshots/report/one-dim-chapter.*.
// Line counts by hand from the block heights the builders assume.
#include "ReportFixture.h"
#include "ReportRender.h"

#include "NoValue.h"
#include "ReportForms.h"
#include "TextFile.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QDir>
#include <boost/make_shared.hpp>

#include <cmath>
#include <initializer_list>
#include <map>

namespace {

MaterialPtr Elastic(const QString& name, double gammaT, double gammaSat, double nu, double vs, double g0 = NO_VALUE)
{
    auto m = boost::make_shared<CZelkIsoElasticVisoType>();
    m->SetAllUnset();
    m->SetName(name);
    m->SetUnitWeight(gammaT);
    m->SetSaturatedUnitWeight(gammaSat);
    m->SetPoissonRatio(nu);
    m->SetShearWaveVelocity(vs);
    m->SetG0(g0);
    m->SetInitialDamping(2);
    return m;
}

std::vector<LabPoint> LabPoints(int count)
{
    std::vector<LabPoint> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(1e-6 * (i + 1), 1.0 - 0.001 * i, 0.5 + 0.1 * i);
    return points;
}

MaterialPtr LabData(const QString& name, int points)
{
    auto m = boost::make_shared<CZelkLaboDataModel>();
    m->SetName(name);
    m->SetLabPoints(LabPoints(points));
    return m;
}

class OneDimChapterTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        m_report.m_PrintSwitches.m_switches.assign(82, false);
        Data().m_WaveMethod = 1;
    }
    void On(std::initializer_list<int> items)
    {
        for (int item : items)
            m_report.m_PrintSwitches.m_switches[size_t(item)] = true;
    }
    clsKoResData& Data() { return m_report.m_Project.m_ResData; }
    clsKoResWave& Wave() { return m_report.m_Project.m_ResData.m_ResWave; }
    ResponseAnalysisSetting& Settings() { return m_report.m_ResponseSettings; }
    void AddSoil(const QString& name, double vs)
    {
        clsKoSoil soil;
        soil.m_Name = name;
        soil.m_Vs = vs;
        Data().m_Soils.Add(soil);
    }
    // n ratio rows from the crest (5 m) down to the base (0 m).
    void Rows(int n)
    {
        Wave().m_CrestY = 5;
        Wave().m_BaseY = 0;
        Wave().m_Ratios.clear();
        for (int i = 0; i < n; ++i)
            Wave().m_Ratios.emplace_back(1.0 + i, 5.0 - 5.0 * i / (n - 1), 2.0 + i);
    }

    const QString D = ReportForms::SoilData();
    const QString R = ReportForms::RatioTable();
    const QString A = ReportForms::AnalysisWave();
    const QString S = ReportForms::SeismicWave();
    const QString K = ReportForms::ScaledWave();
    const QString common = ReportForms::Common();
    const QString gyokan = ReportForms::Gyokan();
};

TEST_F(OneDimChapterTest, ColumnModelSkipsASegmentThatNamesNoSoil)
{
    // Segment 2 names layer 7, which has no soil, so it has no material: the
    // rows are segment 1, segment 3 and the analysis base, each with its own
    // material. G0 from the soil's Vs (method 1) or the material's (base):
    // 18 / 9.80655 * 150^2 / 1000 = 41.299, 20 / 9.80655 * 300^2 / 1000 =
    // 183.551 (below water: gamma sat), 20 / 9.80655 * 400^2 / 1000 = 326.313.
    AddSoil(QStringLiteral(u"盛土"), 150);
    AddSoil(QStringLiteral(u"基礎地盤"), 300);
    std::vector<SoilColumnSegment>& segments = Settings().m_segments;
    segments = {SoilColumnSegment(1, 5, 0), SoilColumnSegment(7, 0, -2), SoilColumnSegment(2, -2, -10)};
    segments[2].m_UnderWater = true;
    Settings().m_materials = {Elastic(QStringLiteral(u"盛土"), 18, 19, 0.3, 999),
                              Elastic(QStringLiteral(u"基礎地盤"), 19, 20, 0.35, 280),
                              Elastic(QStringLiteral(u"解析基盤"), 19, 20, 0.4, 400)};
    Settings().m_g0InputMethod = 1;
    On({68, 70});
    m_report.BuildSoilDataPages();
    const auto rows = m_layout.Of(D, "5");
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::map<int, QString>> expected = {
        {{1, "1"}, {2, QStringLiteral(u"盛土")}, {3, "5.000"}, {4, ""}, {5, "19.00"}, {6, "18.00"}, {7, "0.300"},
         {8, "41.30"}, {9, "150.000"}, {10, QStringLiteral(u"線形粘弾性体")}, {11, "2.00"}},
        {{1, "2"}, {2, QStringLiteral(u"基礎地盤")}, {3, "-2.000"}, {4, QStringLiteral(u"○")}, {7, "0.350"},
         {8, "183.55"}, {9, "300.000"}},
        {{1, QStringLiteral(u"－")}, {2, QStringLiteral(u"解析基盤")}, {3, "-10.000"}, {4, QStringLiteral(u"○")},
         {7, ""}, {8, "326.31"}, {9, "400.000"}, {10, ""}},
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const auto& [f, text] : expected[r])
            EXPECT_EQ(rows[r].Field(f), text) << "row " << r << " field " << f;
    }
    // Only linear materials: no damping details.
    EXPECT_TRUE(m_layout.Of(D, "7").empty());
    EXPECT_TRUE(m_layout.Of(common, "3").empty());
}

TEST_F(OneDimChapterTest, ColumnModelShearModulusByInputMethod)
{
    // Method 2: Vs of the material; method 0: G0 of the material in kN/m2,
    // 40000 kN/m2 = 40 MN/m2, Vs = sqrt(1000 * 40 / (18 / 9.80655)) = 147.622;
    // an unset G0 gives empty G0 and Vs.
    AddSoil(QStringLiteral(u"盛土"), 150);
    Settings().m_segments = {SoilColumnSegment(1, 5, 0)};
    struct Case {
        int method;
        double g0;
        QString field8, field9;
    };
    for (const Case& c : {Case{2, NO_VALUE, "41.30", "150.000"}, Case{0, 40000, "40.00", "147.622"},
                          Case{0, NO_VALUE, "", ""}}) {
        SCOPED_TRACE(c.method);
        RecordingLayout layout;
        Attach(layout);
        Settings().m_materials = {Elastic("a", 18, 19, 0.3, 150, c.g0), Elastic("b", 19, 20, 0.4, 400)};
        Settings().m_g0InputMethod = c.method;
        On({70});
        m_report.BuildSoilDataPages();
        const RecordedBlock row = layout.Of(D, "5").at(0);
        EXPECT_EQ(row.Field(8), c.field8);
        EXPECT_EQ(row.Field(9), c.field9);
    }
}

TEST_F(OneDimChapterTest, DampingDetailsOfAnHdModel)
{
    auto hd = boost::make_shared<CZelkGHEModel>();
    hd->SetName("HD");
    hd->SetHDModel();
    hd->SetFrictionAngle(30);
    hd->SetCohesion(5);
    hd->SetStrengthAdjust(1.5);
    hd->SetHmax(20);
    hd->SetBetaH(1.25);
    hd->SetLabPoints(LabPoints(3));
    Settings().m_materials = {hd, Elastic("b", 19, 20, 0.4, 400)};
    On({70});
    m_report.BuildSoilDataPages();
    EXPECT_EQ(m_layout.Of(common, "3").at(0).Field(103), QStringLiteral(u"減衰特性の詳細"));
    const RecordedBlock head = m_layout.Of(D, "7").at(0);
    EXPECT_EQ(head.Field(50), "1");
    EXPECT_EQ(head.Field(51), "HD");
    EXPECT_EQ(head.Field(52), QStringLiteral(u"HDモデル"));
    const RecordedBlock values = m_layout.Of(D, "14").at(0);
    EXPECT_EQ(values.Field(60), "30.00");
    EXPECT_EQ(values.Field(61), "5.00");
    EXPECT_EQ(values.Field(62), "1.50000");
    for (int f = 63; f <= 68; ++f)
        EXPECT_EQ(values.Field(f), QStringLiteral(u"－  ")) << f;
    EXPECT_EQ(values.Field(69), "20.00000");
    EXPECT_EQ(values.Field(70), "1.25000");
    // The points: 1e-6 * (i + 1), G/G0 1 - 0.001 i, h 0.5 + 0.1 i.
    // Two columns of two rows on lines 48 and 49: points 1 and 3, then 2.
    std::vector<RecordedBlock> points;
    for (const RecordedBlock& b : m_layout.blocks) {
        if (b.form == D && (b.key == "10" || b.key == "12"))
            points.push_back(b);
    }
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].key, "12");
    EXPECT_EQ(points[0].Field(1), "1");
    EXPECT_EQ(points[0].Field(2), "1.0000E-6");
    EXPECT_EQ(points[0].Field(3), "1.00000");
    EXPECT_EQ(points[0].Field(4), "0.50");
    EXPECT_EQ(points[0].Field(5), "3");
    EXPECT_EQ(points[0].Field(8), "0.70");
    EXPECT_EQ(points[1].key, "10");
    EXPECT_EQ(points[1].Field(1), "2");
    EXPECT_EQ(m_report.m_PictureCounter, 1);
}

TEST_F(OneDimChapterTest, LaboratoryTablePlacesEveryPointOnce)
{
    // No segments: the model rows are the base alone (line 38). Details head
    // 41; material 1 (no points) 44, its picture on a new page (2 + 13 = 15);
    // material 2: spacer, head 18, the table head 22, one column below 28
    // points (18 + m + 4 < 50), else two columns of 28 rows; a continuation
    // page holds two columns of 45 when more than 50 points are left.
    struct Case {
        int points;
        QString header;
        std::vector<int> firstLeft;   // the first point of each page's table
        std::vector<int> firstRight;  // the first right-column point of each page (0: none)
    };
    for (const Case& c : {Case{27, "9", {1}, {0}}, Case{28, "11", {1}, {0}}, Case{56, "11", {1}, {29}},
                          Case{57, "11", {1, 57}, {29, 0}}, Case{150, "11", {1, 57, 147}, {29, 102, 0}}}) {
        SCOPED_TRACE(c.points);
        RecordingLayout layout;
        Attach(layout);
        Settings().m_segments.clear();
        Settings().m_materials = {LabData("L1", 0), LabData("L2", c.points), Elastic("b", 19, 20, 0.4, 400)};
        On({70});
        m_report.BuildSoilDataPages();
        EXPECT_EQ(layout.Of(D, "8").size(), 1u);  // only the material with points
        EXPECT_EQ(layout.Of(D, c.header).at(0).page, 2);
        std::map<int, int> seen;
        std::map<int, std::pair<int, int>> firstOfPage;  // page -> first left, first right
        for (const RecordedBlock& b : layout.blocks) {
            if (b.form != D || (b.key != "10" && b.key != "12"))
                continue;
            ++seen[b.Field(1).toInt()];
            if (!firstOfPage.count(b.page))
                firstOfPage[b.page] = {b.Field(1).toInt(), 0};
            if (b.key == "12") {
                ++seen[b.Field(5).toInt()];
                if (firstOfPage[b.page].second == 0)
                    firstOfPage[b.page].second = b.Field(5).toInt();
            }
        }
        ASSERT_EQ(int(seen.size()), c.points);
        for (const auto& [point, times] : seen)
            EXPECT_EQ(times, 1) << point;
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, c.points);
        ASSERT_EQ(firstOfPage.size(), c.firstLeft.size());
        size_t k = 0;
        for (const auto& [page, first] : firstOfPage) {
            EXPECT_EQ(first.first, c.firstLeft[k]) << page;
            EXPECT_EQ(first.second, c.firstRight[k]) << page;
            ++k;
        }
        // Both materials get their picture.
        EXPECT_EQ(m_report.m_PictureCounter, 2);
        m_report.m_PictureCounter = 0;
    }
}

TEST_F(OneDimChapterTest, RatioTableRightColumnContinuesTheLeft)
{
    // After the picture page: line 2, head 3 (4 with the correction); the
    // left column holds 46 rows (45) on the first table page, 46 on a later
    // one; two columns when the rows do not fit one, and on a later page when
    // more than 50 are left.
    struct Case {
        bool corrected;
        int rows;
        std::vector<int> firstLeft;   // 1-based rows, per table page
        std::vector<int> firstRight;  // 0: one column
    };
    for (const Case& c : {Case{false, 46, {1}, {0}}, Case{false, 47, {1}, {47}}, Case{false, 92, {1}, {47}},
                          Case{false, 200, {1, 93, 185}, {47, 139, 0}}, Case{true, 45, {1}, {0}},
                          Case{true, 90, {1}, {46}}, Case{true, 140, {1, 91, 137}, {46, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.corrected << " " << c.rows);
        RecordingLayout layout;
        Attach(layout);
        Rows(c.rows);
        Settings().m_heightCorrection = c.corrected;
        Settings().m_segments = {SoilColumnSegment(1, 5, -10)};
        m_report.BuildOneDimRatioPage();
        const QString row1 = c.corrected ? "9" : "2";
        const QString row2 = c.corrected ? "12" : "5";
        std::map<int, int> seen;
        std::map<int, QString> labels;
        std::map<int, std::pair<int, int>> firstOfPage;
        for (const RecordedBlock& b : layout.blocks) {
            if (b.form != R || (b.key != row1 && b.key != row2))
                continue;
            // Row i (from 0) has the ratio 1 + i: its 1-based number.
            const int left = int(std::lround(b.Field(3).toDouble()));
            ++seen[left];
            labels[left] = b.Field(1);
            if (!firstOfPage.count(b.page))
                firstOfPage[b.page] = {left, 0};
            if (b.key == row2) {
                const int r = int(std::lround(b.Field(7).toDouble()));
                ++seen[r];
                labels[r] = b.Field(5);
                if (firstOfPage[b.page].second == 0)
                    firstOfPage[b.page].second = r;
            }
        }
        ASSERT_EQ(int(seen.size()), c.rows);
        for (const auto& [row, times] : seen)
            EXPECT_EQ(times, 1) << row;
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, c.rows);
        EXPECT_EQ(labels[1], QStringLiteral(u"天端"));
        EXPECT_EQ(labels[c.rows], QStringLiteral(u"底面"));
        EXPECT_EQ(labels[2], "");
        ASSERT_EQ(firstOfPage.size(), c.firstLeft.size());
        size_t k = 0;
        for (const auto& [page, first] : firstOfPage) {
            EXPECT_EQ(first.first, c.firstLeft[k]) << page;
            EXPECT_EQ(first.second, c.firstRight[k]) << page;
            ++k;
        }
        // The picture page and one page a table page.
        EXPECT_EQ(layout.calls.count("SetReturn"), qsizetype(c.firstLeft.size()));
    }
}

TEST_F(OneDimChapterTest, RatioPageValues)
{
    Rows(3);
    Wave().m_Wave = {0, 250, -320, 10};
    Settings().m_widthFactor = 1.3;
    Settings().m_heightCorrection = true;
    m_report.BuildOneDimRatioPage();
    const RecordedBlock values = m_layout.Of(A, "5").at(0);
    EXPECT_EQ(values.Field(28), "5.000");
    EXPECT_EQ(values.Field(90), "1.3");
    EXPECT_EQ(values.Field(93), "3");    // 320 / 100, no decimals
    EXPECT_EQ(values.Field(95), "4.000");  // the largest corrected ratio (2 + 2)
    EXPECT_EQ(values.Field(96), QStringLiteral(u"行う"));
    // Without the correction the largest plain ratio, and no rows none.
    RecordingLayout plain;
    Attach(plain);
    Settings().m_heightCorrection = false;
    m_report.BuildOneDimRatioPage();
    EXPECT_EQ(plain.Of(A, "5").at(0).Field(95), "3.000");
    EXPECT_EQ(plain.Of(A, "5").at(0).Field(96), QStringLiteral(u"行わない"));
    RecordingLayout empty;
    Attach(empty);
    Wave().m_Ratios.clear();
    m_report.BuildOneDimRatioPage();
    EXPECT_EQ(empty.Of(A, "5").at(0).Field(95), "");
    EXPECT_EQ(empty.Of(R, "1").size(), 1u);
    EXPECT_EQ(empty.Of(R, "2").size(), 0u);
}

TEST_F(OneDimChapterTest, ScaledWavesUseTheRatioOfTheirSection)
{
    // Crest row (5 m) corrected ratio 1.8, base row (0 m) 1.1, last row 0.95:
    // the wave 0, 100, -50 scaled by each.
    Wave().m_CrestY = 5;
    Wave().m_BaseY = 0;
    Wave().m_TimeStep = 0.02;
    Wave().m_Wave = {0, 100, -50};
    Wave().m_Ratios = {clsKoRatio(1.5, 5, 1.8), clsKoRatio(1.2, 2.5, 1.3), clsKoRatio(1.0, 0, 1.1),
                       clsKoRatio(0.9, -10, 0.95)};
    Settings().m_segments = {SoilColumnSegment(1, 5, 0), SoilColumnSegment(2, 0, -10)};
    Settings().m_useStartTime = 0.5;
    Settings().m_useEndTime = 12;
    On({78, 79, 80, 81});
    m_report.BuildScaledWavePages();
    EXPECT_EQ(m_layout.Of(K, "0").at(0).Field(120), "0.500");
    EXPECT_EQ(m_layout.Of(K, "0").at(0).Field(121), "12.000");
    const auto sections = m_layout.Of(K, "1");
    ASSERT_EQ(sections.size(), 3u);
    const QStringList heights = {"5.000", "0.000", "-10.000"};
    const QStringList ratios = {"1.800", "1.100", "0.950"};
    const QStringList maxima = {"180.000", "110.000", "95.000"};
    const QStringList minima = {"-90.000", "-55.000", "-47.500"};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(sections[size_t(s)].Field(122), heights[s]);
        EXPECT_EQ(sections[size_t(s)].Field(123), ratios[s]);
        EXPECT_EQ(sections[size_t(s)].Field(124), maxima[s]);
        EXPECT_EQ(sections[size_t(s)].Field(125), "0.020");
        EXPECT_EQ(sections[size_t(s)].Field(126), minima[s]);
        EXPECT_EQ(sections[size_t(s)].Field(127), "0.040");
    }
    const std::vector<double>& baseWave = m_report.m_ResWaves[CPrintReport::kBaseWave].m_Wave;
    ASSERT_EQ(baseWave.size(), 3u);
    EXPECT_DOUBLE_EQ(baseWave[1], 110.0);
    EXPECT_DOUBLE_EQ(baseWave[2], -55.0);
    EXPECT_DOUBLE_EQ(m_report.m_ResWaves[CPrintReport::kAnalysisBaseWave].m_Wave[1], 95.0);
    EXPECT_EQ(m_report.m_ResWaves[CPrintReport::kCrestWave].m_TimeStep, 0.02);
    // The analysis base starts a page when crest and base are both shown.
    EXPECT_EQ(sections[2].page, 2);
    EXPECT_EQ(sections[1].page, 1);
    EXPECT_EQ(m_report.m_PictureCounter, 3);

    // No crest row: the crest wave is empty and its ratio unset.
    RecordingLayout noCrest;
    Attach(noCrest);
    Wave().m_Ratios.erase(Wave().m_Ratios.begin());
    m_report.BuildScaledWavePages();
    const RecordedBlock crest = noCrest.Of(K, "1").at(0);
    EXPECT_EQ(crest.Field(123), "");
    EXPECT_EQ(crest.Field(124), "0.000");
    EXPECT_TRUE(m_report.m_ResWaves[CPrintReport::kCrestWave].m_Wave.empty());
}

TEST_F(OneDimChapterTest, PulledBackInputWaveReadsTheInputWaveFile)
{
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + "project"));
    Data().m_ProjectFolder = ProgramFolder() + "project/";
    Wave().m_TimeStep = 0.01;
    Wave().m_Wave = {1, 2};
    Settings().m_pullBack = true;
    On({71, 72});
    struct Case {
        QString file;  // null: no file
        std::vector<double> values;
    };
    for (const Case& c : {Case{"3\n10\n-20\n5\n", {10, -20, 5}}, Case{QString(), {0}},
                          Case{"x\n1\n", {0}}, Case{"4\n7\n8\nbad\n9\n", {7, 8}}}) {
        SCOPED_TRACE(c.file.toStdString());
        QFile::remove(Data().GetInputWavePath());
        if (!c.file.isNull()) {
            CTextFile f;
            ASSERT_TRUE(f.Open(Data().GetInputWavePath(), CTextFile::modeWrite));
            f.WriteString(c.file);
            ASSERT_TRUE(f.Close());
        }
        RecordingLayout layout;
        Attach(layout);
        m_report.BuildAnalysisConditionPages();
        EXPECT_EQ(m_report.m_ResWaves[CPrintReport::kInputWave].m_Wave, c.values);
        EXPECT_EQ(layout.Of(A, "2").at(0).Field(1), QString::number(c.values.size()));
        EXPECT_EQ(layout.Of(A, "3").size(), 3u);
    }
    // The file's record: largest 10 at 0.01 s, smallest -20 at 0.02 s.
    RecordingLayout layout;
    Attach(layout);
    CTextFile f;
    ASSERT_TRUE(f.Open(Data().GetInputWavePath(), CTextFile::modeWrite));
    f.WriteString("3\n-1\n10\n-20\n");
    ASSERT_TRUE(f.Close());
    m_report.BuildAnalysisConditionPages();
    const RecordedBlock summary = layout.Of(A, "2").at(0);
    EXPECT_EQ(summary.Field(2), "0.01000");
    EXPECT_EQ(summary.Field(3), "10.000");
    EXPECT_EQ(summary.Field(4), "0.010");
    EXPECT_EQ(summary.Field(5), "-20.000");
    EXPECT_EQ(summary.Field(6), "0.020");
}

TEST_F(OneDimChapterTest, AnalysisConditionsByMethod)
{
    Settings().m_maxFrequency = 25;
    Settings().m_meshWidth = 0.5;
    Settings().m_nodeElevations = {5, 4.5, 4, 3.5};
    Settings().m_maxIterations = 12;
    Settings().m_strainRatio = 65;
    Settings().m_tolerance = 2.5;
    On({71, 73});
    for (bool linear : {true, false}) {
        SCOPED_TRACE(linear);
        RecordingLayout layout;
        Attach(layout);
        Settings().m_equivalentLinear = linear;
        m_report.BuildAnalysisConditionPages();
        const RecordedBlock head = layout.Of(S, "13").at(0);
        EXPECT_EQ(head.Field(70), "25.0");
        EXPECT_EQ(head.Field(72), "0.500");
        EXPECT_EQ(head.Field(73), "4");
        EXPECT_EQ(head.Field(74), linear ? QStringLiteral(u"等価線形化解析") : QStringLiteral(u"複素応答解析"));
        EXPECT_EQ(layout.Of(S, "14").size(), linear ? 1u : 0u);
        if (linear) {
            EXPECT_EQ(layout.Of(S, "14").at(0).Field(75), "12");
            EXPECT_EQ(layout.Of(S, "14").at(0).Field(76), "65.0");
            EXPECT_EQ(layout.Of(S, "14").at(0).Field(77), "2.5");
        }
        EXPECT_EQ(layout.Of(S, "15").size(), 1u);
        EXPECT_EQ(layout.calls.count("SetReturn"), 1);
    }
}

TEST_F(OneDimChapterTest, AnalysisWavePagesWithAndWithoutPullBack)
{
    Wave().m_TimeStep = 0.01;
    Wave().m_Wave = {1, 2, 3};
    Settings().m_pulledBackWave = {4, -8, 2, 1};
    Settings().m_observationY = 2.5;
    Settings().m_outcrop = true;
    On({74, 75, 76});
    Settings().m_pullBack = false;
    m_report.BuildAnalysisWavePages();
    EXPECT_EQ(m_layout.Keys(), (QStringList{gyokan + " 0", common + " 1", common + " 2", A + " 1"}));

    RecordingLayout pulled;
    Attach(pulled);
    Settings().m_pullBack = true;
    m_report.BuildAnalysisWavePages();
    EXPECT_EQ(pulled.Of(A, "0").at(0).Field(80), "2.500");
    EXPECT_EQ(pulled.Of(A, "0").at(0).Field(81), QStringLiteral(u"露頭基盤とする"));
    const RecordedBlock summary = pulled.Of(A, "2").at(0);
    EXPECT_EQ(summary.Field(1), "4");
    EXPECT_EQ(summary.Field(3), "4.000");
    EXPECT_EQ(summary.Field(5), "-8.000");
    EXPECT_EQ(summary.Field(6), "0.010");
    EXPECT_EQ(m_report.m_ResWaves[CPrintReport::kPulledBackWave].m_Wave, Settings().m_pulledBackWave);
    EXPECT_EQ(pulled.calls.count("SetReturn"), 1);
}

// ---- the bundled sample with a one-dimensional analysis ----

TEST_F(OneDimChapterTest, TheSampleOneDimensionalChapterIsDrawn)
{
    // examples/print with the one-dimensional method: the column at x = 15
    // through the embankment soil (5 m to 0 m) and the foundation (0 m to
    // -10 m). Our own analysis on top: the first layer HD with six laboratory
    // points, the second laboratory data, the pull-back with a pulled-back
    // wave and an input wave file of 256 values, and ratio rows at the crest,
    // the base and the bottom.
    UseExample("print", "1");
    ASSERT_TRUE(m_report.ReadPrintData());
    clsKoProject& project = m_report.m_Project;
    project.m_Print.m_switches.assign(82, false);
    for (int item = 66; item <= 81; ++item)
        project.m_Print.m_switches[size_t(item)] = true;
    ResponseAnalysisSetting& settings = m_report.m_ResponseSettings;
    ASSERT_EQ(settings.m_segments.size(), 2u);
    // The mesh of the new materials: 150 / (6 * 25 Hz) = 1 m, nodes 5 to -10 m.
    ASSERT_NO_FATAL_FAILURE(UseOneDimColumn(LabPoints(6), NO_VALUE, LabPoints(8), 0, 5.1));

    CInsAll3 layout;
    ASSERT_NO_FATAL_FAILURE(AttachPrinterLayout(layout));
    ASSERT_TRUE(m_report.BuildAnalysisReport());

    // The first text of a field in the layout.
    const auto first = [&layout](int f) {
        for (int page = 1; page <= layout.pageCount; ++page) {
            const QStringList t = FieldTexts(layout.GetPage(page), f);
            if (!t.isEmpty())
                return t.front();
        }
        return QString();
    };
    // Position and section from the sample's "[ResWave]".
    QStringList position;
    for (int f : {20, 21, 22, 23, 24, 25, 26, 28, 29, 30})
        position << first(f);
    EXPECT_EQ(position, (QStringList{"15.000", "5.000", "10.000", "20.000", "0.000", "0.000", "30.000", "5.000",
                                     "10.000", "30.000"}));
    EXPECT_EQ(first(72), "1.000");
    EXPECT_EQ(first(73), "16");
    // Every page's texts, and the frames in placing order.
    QStringList all;
    std::vector<QString> frames;
    for (int page = 1; page <= layout.pageCount; ++page) {
        for (const CInsItem& item : layout.GetPage(page)->items) {
            if (item.type == INS_ITEM_FIELD)
                all << item.text;
        }
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames())
            frames.push_back(f.name);
    }
    // The soils, the column rows (layers 1 and 2, the base at -10 m).
    for (const QString& text : {QStringLiteral(u"盛土"), QStringLiteral(u"基礎地盤"), QStringLiteral(u"解析基盤"),
                                QStringLiteral(u"HDモデル"), QStringLiteral(u"実験データ"), QString("-10.000"),
                                QString("150.000"), QString("300.000"), QString("400.000")})
        EXPECT_TRUE(all.contains(text)) << text.toStdString();
    // The input wave of the file: 256 values, largest 300 at 2.76 s, smallest
    // -250 at 1.42 s (python3: max/min of the sample's "元波形" and index * 0.02).
    for (const QString& text : {QString("256"), QString("300.000"), QString("2.760"), QString("-250.000"),
                                QString("1.420"), QString("240.000"), QString("-200.000")})
        EXPECT_TRUE(all.contains(text)) << text.toStdString();
    const std::vector<QString> expectedFrames = {
        QStringLiteral(u"堤体計算位置"),
        QStringLiteral(u"減衰特性の詳細_HDGHE_0"),
        QStringLiteral(u"減衰特性の詳細_実験データ_1"),
        QStringLiteral(u"地震波形_時間加速度(元)"),
        QStringLiteral(u"地震波形_加速度応答スペクトル(元)"),
        QStringLiteral(u"地震波形_フーリエスペクトル(元)"),
        QStringLiteral(u"観測位置"),
        QStringLiteral(u"地震波形_時間加速度(引き戻し)"),
        QStringLiteral(u"地震波形_加速度応答スペクトル(引き戻し)"),
        QStringLiteral(u"地震波形_フーリエスペクトル(引き戻し)"),
        QStringLiteral(u"応答倍率_1次元"),
        QStringLiteral(u"地震波形_天端"),
        QStringLiteral(u"地震波形_底面"),
        QStringLiteral(u"地震波形_解析基盤"),
    };
    EXPECT_EQ(frames, expectedFrames);

    // The graphs of the pulled-back wave and of the scaled waves have their series.
    for (int c = 0; c < CPrintReport::kWaveSeriesCount; ++c)
        m_report.BuildWaveSeries(c);
    for (int c = 0; c < CPrintReport::kWaveSeriesCount; ++c)
        EXPECT_NE(m_report.m_WaveSeries[size_t(c)], nullptr) << c;
    EXPECT_EQ(m_report.m_WaveSeries[9]->points.size(), 256u);
    EXPECT_DOUBLE_EQ(m_report.m_WaveSeries[9]->yRange.Hi(), 0.8 * 300 * 1.6);
    Render(layout, "one-dim-chapter", WaveFramePainter(m_report));
    m_report.FreeWaveSeries();
    m_report.AttachPrinter(nullptr);
}

} // namespace
