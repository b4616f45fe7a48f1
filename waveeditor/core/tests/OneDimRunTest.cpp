// The checks, job fills and result handling of the one-dimensional runs of
// the waveform editor, with real runs of the engine on small columns.
#include "AnalysisTestHost.h"
#include "CalcThread.h"
#include "MaterialForZelk.h"
#include "MaterialList.h"
#include "OneDimRun.h"
#include "ResponseAnalysisSetting.h"
#include "UiLocale.h"
#include "ZelkGHEModel.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <cfloat>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kG = 9.80655;

// Two layers over the base: 5..2 m and 2..-6 m, crest 5, base 0; every
// material elastic and complete, the mesh 1 m (14 nodes), a record of 64
// samples.
class OneDimRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUiLocale(LOCALE_JAPANESE);
        ASSERT_TRUE(m_dir.isValid());
        MakeLayeredHost(m_host,
                        {{5, 2, 18, 19, 30, 10, QStringLiteral("a")}, {2, -6, 17, 18.5, 0, 25, QStringLiteral("b")}},
                        0);
        m_host.m_ProjectFolder = m_dir.path() + QLatin1Char('/');
        m_host.m_ResWave.m_TimeStep = 0.01;
        m_host.m_ResWave.m_Wave.clear();
        for (int i = 0; i < 64; ++i)
            m_host.m_ResWave.m_Wave.push_back(100 * std::sin(2 * M_PI * 2 * i * 0.01));
        s.m_hostData = &m_host;
        s.BuildColumnMaterials();
        Complete(s, 200);
        s.m_autoMeshWidth = false;
        s.m_meshWidth = 1;
        s.BuildMesh();
    }

    static void Complete(ResponseAnalysisSetting& t, double vs)
    {
        for (const MaterialPtr& m : t.m_materials) {
            m->SetShearWaveVelocity(vs);
            m->SetG0(m->GetUnitWeight() / kG * vs * vs);
            m->SetPoissonRatio(0.45);
            m->SetInitialDamping(2);
        }
    }

    std::string Folder() const { return EqFemWorkFolder(m_host); }
    // Runs the response-ratio job while the engine prints its progress.
    bool RunRatioJob(EqFemJob& job) const
    {
        testing::internal::CaptureStdout();
        const bool ran = job.RunResponseRatio(nullptr, nullptr, nullptr, Folder());
        testing::internal::GetCapturedStdout();
        return ran;
    }

    QTemporaryDir m_dir;
    clsKoResData m_host;
    ResponseAnalysisSetting s;
};

TEST_F(OneDimRunTest, ChecksRefuseInTheirOrder)
{
    ASSERT_EQ(s.GetNodeCount(), 12);
    ASSERT_TRUE(CheckRatioRun(s).Passed());
    // Case k spoils its own condition and every later one: the refusal must
    // still be the k-th.
    using R = OneDimRunRefusal;
    const std::vector<std::function<void(ResponseAnalysisSetting&)>> spoil = {
        [](ResponseAnalysisSetting& t) { t.m_materials.clear(); },
        [](ResponseAnalysisSetting& t) { t.m_segments.clear(); },
        [](ResponseAnalysisSetting& t) { t.m_hostData->m_ResWave.m_Wave.clear(); },
        [](ResponseAnalysisSetting& t) {
            // A new entry, so that the spoiling does not reach the shared ones.
            MaterialPtr m = CreateMaterialForCode(0);
            m->SetShearWaveVelocity(NO_VALUE);
            if (!t.m_materials.empty())
                t.m_materials.front() = m;
        },
        [](ResponseAnalysisSetting& t) { t.m_nodeElevations.clear(); },
        [](ResponseAnalysisSetting& t) {
            t.m_pullBack = true;
            t.m_pulledBackWave.clear();
        },
    };
    const struct {
        R refusal;
        const char16_t* message;
    } expected[] = {
        {R::NoMaterials, u"材料が登録されていません"},
        {R::NoSegments, u"地層が登録されていません"},
        {R::NoRecord, u"地震波形が登録されていません"},
        {R::MaterialValuesMissing, u"物質定数に値が未設定の項目があります"},
        {R::NoNodes, u"節点が登録されていません"},
        {R::PullBackNotDone, u"引き戻しが完了していません"},
    };
    for (size_t k = 0; k < spoil.size(); ++k) {
        clsKoResData host = m_host;
        ResponseAnalysisSetting t;
        t.CopyFrom(s);
        t.m_hostData = &host;
        t.m_segments = s.m_segments;
        t.m_nodeElevations = s.m_nodeElevations;
        for (size_t j = k; j < spoil.size(); ++j)
            spoil[j](t);
        const OneDimRunCheck c = CheckRatioRun(t);
        EXPECT_EQ(c.refusal, expected[k].refusal) << k;
        EXPECT_EQ(c.message, QString::fromUtf16(expected[k].message)) << k;
        // The pull-back run has the first five checks only.
        EXPECT_EQ(CheckPullBackRun(t).refusal, k < 5 ? expected[k].refusal : R::None) << k;
    }
}

TEST_F(OneDimRunTest, ASegmentWithoutSoilIsRefusedByName)
{
    // The lower layer names a third soil that the host does not have: the
    // rebuilt list has no entry for it, so position 1 would be the base.
    const clsKoSoil first = m_host.m_Soils.GetAt(0);
    m_host.m_Soils.Reset();
    m_host.m_Soils.Add(first);
    s.m_materials.clear();
    s.BuildColumnMaterials();
    Complete(s, 200);
    s.BuildMesh();
    ASSERT_EQ(s.m_materials.size(), 2u);  // the upper layer and the base
    ASSERT_TRUE(CheckRatioRun(s).Passed());
    EqFemJob job;
    job.m_inputNode = 77;
    const OneDimRunCheck c = PrepareRatioRun(s, job);
    EXPECT_EQ(c.refusal, OneDimRunRefusal::ColumnMismatch);
    EXPECT_EQ(c.fill.status, EqFemJobCheck::Status::SegmentWithoutSoil);
    EXPECT_EQ(c.message, QStringLiteral(u"地層の 2 番目（層番号 2）に対応する土質がありません。"));
    EXPECT_EQ(job.m_inputNode, 77) << "the job is untouched";
    EXPECT_FALSE(PreparePullBackRun(s, 3, job).Passed());

    // A list that lost entries with every soil present names the first
    // segment left without its own material.
    ResponseAnalysisSetting t;
    t.m_hostData = &m_host;
    clsKoSoil soil;
    soil.m_Name = QStringLiteral("b");
    m_host.m_Soils.Add(soil);
    t.BuildColumnMaterials();
    t.m_materials.erase(t.m_materials.begin() + 1);
    const OneDimRunCheck d = PrepareRatioRun(t, job);
    EXPECT_EQ(d.fill.status, EqFemJobCheck::Status::MaterialListTooShort);
    EXPECT_EQ(d.message, QStringLiteral(u"地層の 2 番目に対応する材料がありません（材料 2 個）。"));
}

TEST(NearestNodeIndex, TheNearerNodeAndOnATieTheUpperOne)
{
    const std::vector<double> nodes = {5, 4, 3, 2.5, 0};
    const struct {
        double y;
        int index;
    } cases[] = {
        {4.4, 1}, {4.6, 0}, {4.5, 0},   // the tie 0.5 / 0.5 takes the upper node
        {2.75, 2},                      // 0.25 / 0.25 again the upper
        {3, 2},   {9, 0},   {-4, 4},    // on a node, above the top, below the bottom
        {1.3, 3}, {1.2, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestNodeIndex(nodes, c.y), c.index) << c.y;
    EXPECT_EQ(NearestNodeIndex(nodes, NO_VALUE), -1);
    EXPECT_EQ(NearestNodeIndex({}, 1.0), -1);
}

TEST(RatioRowsFromPeaks, RatiosAreNodePeaksOverTheInputPeakInMetres)
{
    // Input peak |-250| gal = 2.5 m/s2.
    const std::vector<double> wave = {100, -250, 30};
    const std::vector<clsKoRatio> rows = RatioRowsFromPeaks(wave, {5, 2.5, 3.75}, {5, 4, 3});
    ASSERT_EQ(rows.size(), 3u);
    const double ratios[] = {2, 1, 1.5};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(rows[k].m_Ratio, ratios[k]);
        EXPECT_EQ(rows[k].m_Elevation, 5.0 - k);
        EXPECT_EQ(rows[k].m_Ratio2, 0.0);
    }
    // A zero wave divides by the smallest normal double / 100, never by 0.
    for (const clsKoRatio& r : RatioRowsFromPeaks({0, 0, -0.0}, {0, 0}, {1, 0})) {
        EXPECT_EQ(r.m_Ratio, 0.0);
        EXPECT_FALSE(std::signbit(r.m_Ratio));
    }
    EXPECT_EQ(RatioRowsFromPeaks(wave, {1, 2, 3}, {1, 0}).size(), 2u);  // no node, no row
}

TEST_F(OneDimRunTest, ARunGivesOneRowANodeAndTheHeightCorrection)
{
    m_host.m_ResWave.m_Ratios.assign(3, clsKoRatio(9, 9, 9));
    s.m_heightCorrection = false;
    EqFemJob job;
    ASSERT_TRUE(PrepareRatioRun(s, job).Passed());
    EXPECT_EQ(s.m_analysisInputWave, m_host.m_ResWave.m_Wave);
    ASSERT_TRUE(RunRatioJob(job));
    StoreRatioRun(s, job);
    const std::vector<clsKoRatio>& rows = m_host.m_ResWave.m_Ratios;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front().m_Elevation, 5.0);
    EXPECT_EQ(rows.back().m_Elevation, -6.0);
    for (const clsKoRatio& r : rows) {
        EXPECT_GT(r.m_Ratio, 0.0);
        EXPECT_EQ(r.m_Ratio2, r.m_Ratio) << "without the correction the ratio is kept";
    }
}

TEST_F(OneDimRunTest, AStiffLightColumnMovesWithItsInput)
{
    // Vs 3000 m/s over 11 m: the first mode at Vs / 4H = 68 Hz against a
    // smooth 2 Hz record (Hann window, nothing above a few Hz), so the column
    // moves as one: the transfer 1 / cos(2 pi f H / Vs) is 1.001 at 2 Hz.
    std::vector<double>& w = m_host.m_ResWave.m_Wave;
    w.assign(256, 0.0);
    for (int i = 0; i < 256; ++i)
        w[i] = 100 * std::sin(2 * M_PI * 2 * i * 0.01) * std::pow(std::sin(M_PI * i / 256), 2);
    Complete(s, 3000);
    s.BuildMesh();
    EqFemJob job;
    ASSERT_TRUE(PrepareRatioRun(s, job).Passed());
    ASSERT_TRUE(RunRatioJob(job));
    StoreRatioRun(s, job);
    ASSERT_EQ(m_host.m_ResWave.m_Ratios.size(), 12u);
    for (const clsKoRatio& r : m_host.m_ResWave.m_Ratios)
        EXPECT_NEAR(r.m_Ratio, 1.0, 0.01) << r.m_Elevation;
}

TEST_F(OneDimRunTest, AZeroRecordGivesRatiosOfZero)
{
    std::fill(m_host.m_ResWave.m_Wave.begin(), m_host.m_ResWave.m_Wave.end(), 0.0);
    EqFemJob job;
    ASSERT_TRUE(PrepareRatioRun(s, job).Passed());
    ASSERT_TRUE(RunRatioJob(job));
    StoreRatioRun(s, job);
    ASSERT_EQ(m_host.m_ResWave.m_Ratios.size(), 12u);
    for (const clsKoRatio& r : m_host.m_ResWave.m_Ratios)
        EXPECT_EQ(r.m_Ratio, 0.0);
}

TEST_F(OneDimRunTest, APullBackJobEntersAtTheObservedNode)
{
    s.m_pullBack = true;
    s.m_outcrop = true;
    s.m_observationY = 2.4;
    s.m_analysisInputWave = {7};
    EqFemJob job;
    // Nodes 5, 4, 3, 2, 1, ...: 2.4 is nearest to 2 (index 3).
    ASSERT_TRUE(PreparePullBackRun(s, 2.4, job).Passed());
    EXPECT_EQ(job.m_inputNode, 3);
    EXPECT_EQ(s.m_inputNode, 3);
    EXPECT_EQ(job.m_record, m_host.m_ResWave.m_Wave) << "the record, not the analysis input wave";
    EXPECT_TRUE(job.m_pullBackAnalysis);
    EXPECT_TRUE(job.m_outcrop);
    // An empty edit takes the settings' height.
    ASSERT_TRUE(PreparePullBackRun(s, NO_VALUE, job).Passed());
    EXPECT_EQ(job.m_inputNode, 3);
}

TEST(FirstAbnormalValue, NaNInfinitiesAndDenormalsAreAbnormal)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        bool abnormal;
    } cases[] = {
        {nan, true}, {inf, true}, {-inf, true}, {DBL_MIN / 2, true}, {-4.9e-324, true},
        {0.0, false}, {-0.0, false}, {DBL_MIN, false}, {1e300, false}, {-DBL_MAX, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstAbnormalValue({1.0, c.v, 2.0}), c.abnormal ? 1 : -1) << c.v;
    }
    EXPECT_EQ(FirstAbnormalValue({}), -1);
}

TEST_F(OneDimRunTest, APulledBackWaveIsKeptOnlyWhenAllItsValuesAreNormal)
{
    EqFemJob job;
    job.m_pulledBackWave = {1.0, std::numeric_limits<double>::quiet_NaN(), 3.0};
    EXPECT_FALSE(StorePullBackRun(s, job));
    EXPECT_TRUE(s.m_pulledBackWave.empty());
    EXPECT_TRUE(IsNoValue(s.m_pulledBackFmed));

    // Large but finite values are kept; the use window becomes 0 .. the last sample.
    job.m_record = m_host.m_ResWave.m_Wave;
    job.m_pulledBackWave.assign(64, 0.0);
    for (int i = 0; i < 64; ++i)
        job.m_pulledBackWave[i] = 1e250 * std::sin(2 * M_PI * 4 * i * 0.01);
    s.m_useStartTime = 0.2;
    s.m_useEndTime = 0.3;
    s.m_pullBack = true;
    EXPECT_TRUE(StorePullBackRun(s, job));
    EXPECT_EQ(s.m_pulledBackWave, job.m_pulledBackWave);
    EXPECT_EQ(s.m_useStartTime, 0.0);
    EXPECT_DOUBLE_EQ(s.m_useEndTime, 0.63);
    EXPECT_TRUE(HasValue(s.m_pulledBackFmed));
}

// The run hands back its zero-extended length: a record of 40 samples comes
// back as 64. The wave kept has the record's 40 samples, so a peak in the
// wrap-around tail (here 9 at sample 50) is not the wave's; its peak is the
// largest of the first 40 (4 at sample 10, its least -3 at sample 20), and the
// use window ends at the record's last time 39 x 0.01 s.
TEST_F(OneDimRunTest, ThePulledBackWaveKeepsTheRecordsOwnSamples)
{
    EqFemJob job;
    job.m_record.assign(40, 1.0);
    job.m_pulledBackWave.assign(64, 0.5);
    job.m_pulledBackWave[10] = 4.0;
    job.m_pulledBackWave[20] = -3.0;
    job.m_pulledBackWave[39] = 2.0;  // the record's last sample stays
    job.m_pulledBackWave[40] = -8.0;
    job.m_pulledBackWave[50] = 9.0;
    s.m_pullBack = true;
    ASSERT_TRUE(StorePullBackRun(s, job));
    ASSERT_EQ(s.m_pulledBackWave.size(), 40u);
    EXPECT_EQ(s.m_pulledBackWave.back(), 2.0);
    const std::vector<double>& kept = s.m_pulledBackWave;
    EXPECT_EQ(std::max_element(kept.begin(), kept.end()) - kept.begin(), 10);
    EXPECT_EQ(std::min_element(kept.begin(), kept.end()) - kept.begin(), 20);
    EXPECT_EQ(s.m_useStartTime, 0.0);
    EXPECT_DOUBLE_EQ(s.m_useEndTime, 0.39);

    // A result no longer than the record is kept whole.
    job.m_record.assign(64, 1.0);
    ASSERT_TRUE(StorePullBackRun(s, job));
    EXPECT_EQ(s.m_pulledBackWave, job.m_pulledBackWave);
}

// A real pull-back of a small linear column whose record starts strongly:
// the input motion that produces it begins before time 0, and the run's
// zero-extended length carries that part as a wrap-around tail, larger than
// anything inside the record's span. The wave kept has the record's 40
// samples (not the run's 64) and the peak inside them. From
//   python3 waveeditor/core/tests/scripts/pullback_reference.py
// nf 26
// peak over n: index 0 value 45.167077902626751
// peak over N: index 62 value 64.035066674638315
// last of n: 0.22020022243552773
TEST_F(OneDimRunTest, ThePulledBackWaveHasTheRecordsSamplesAndItsPeak)
{
    std::vector<double> record;
    for (int j = 0; j < 40; ++j)
        record.push_back(100.0 * std::cos(2 * M_PI * 3 * j * 0.02) * std::exp(-j / 10.0));
    m_host.m_ResWave.m_TimeStep = 0.02;
    m_host.m_ResWave.m_Wave = record;
    EqFemJob job;
    job.m_record = record;
    job.m_timeStep = 0.02;
    job.m_maxFrequency = 20;
    job.m_nodeElevations = {6, 3, 0};
    for (double vs : {80.0, 120.0}) {
        auto* m = new CZelkIsoElasticVisoType();
        m->SetUnitWeight(18);
        m->SetSaturatedUnitWeight(18);
        m->SetShearWaveVelocity(vs);
        m->SetG0(18 / kG * vs * vs);
        m->SetPoissonRatio(0.45);
        m->SetInitialDamping(2);
        job.m_materials.push_back(MaterialPtr(m));
    }
    job.m_waterUnitWeight = 9.81;
    job.m_equivalentLinear = false;
    job.m_tolerance = 0.05;
    job.m_strainRatio = 0.65;
    job.m_maxIterations = 5;
    job.m_pullBackAnalysis = true;
    job.m_inputNode = 0;
    job.m_baseUnitWeight = 20.0 / 1000;
    job.m_baseVs = 400;
    job.m_baseDamping = 0.02;
    testing::internal::CaptureStdout();
    const bool ran = job.RunPullBack(nullptr, nullptr, nullptr, (m_dir.path() + QLatin1Char('/')).toStdString());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ran);
    ASSERT_EQ(job.GetPulledBackWave().size(), 64u);  // the run's own length stays
    EXPECT_NEAR(job.GetPulledBackWave()[62], 64.035066674638315, 1e-9 * 64.04);

    s.m_pullBack = true;
    ASSERT_TRUE(StorePullBackRun(s, job));
    ASSERT_EQ(s.m_pulledBackWave.size(), 40u);
    const std::vector<double>& kept = s.m_pulledBackWave;
    const auto largest = std::max_element(kept.begin(), kept.end(),
                                          [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_EQ(largest - kept.begin(), 0);
    EXPECT_NEAR(*largest, 45.167077902626751, 1e-9 * 45.17);
    EXPECT_NEAR(s.m_pulledBackWave.back(), 0.22020022243552773, 1e-9);
    EXPECT_DOUBLE_EQ(s.m_useEndTime, 39 * 0.02);
}

TEST(RatioRowLabels, BaseFirstThenTheCrest)
{
    using L = RatioRowLabel;
    auto rows = [](std::vector<double> heights) {
        std::vector<clsKoRatio> r;
        for (double h : heights)
            r.emplace_back(1, h, 1);
        return r;
    };
    const struct {
        const char* name;
        std::vector<double> heights;
        double crest, base, top;
        std::vector<L> labels;
    } cases[] = {
        {"crest at the top row, base in between", {5, 2.5, 0.0004, -1}, 5, 0, 5, {L::Crest, L::None, L::Base, L::None}},
        {"crest above the column top: the first row", {4, 2, 0}, 5, 0, 4, {L::Crest, L::None, L::Base}},
        {"a row at the base and the crest is the base", {0, -1}, 0, 0, 5, {L::Base, L::None}},
        {"the base takes the first row, the crest above the top the next", {0, -1}, 5, 0, 0, {L::Base, L::Crest}},
        {"no row at the crest", {4.2, 3}, 5, -3, 5, {L::None, L::None}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RatioRowLabels(rows(c.heights), c.crest, c.base, c.top), c.labels) << c.name;
}

TEST_F(OneDimRunTest, PullBackTablesShowTheWaveChosen)
{
    m_host.m_ResWave.m_Wave = {10, -30.5, 20};
    m_host.m_ResWave.m_Fmed = 2.5;
    m_host.m_ResWave.m_LowerFrequency = 1.25;
    m_host.m_ResWave.m_UpperFrequency = 4;
    m_host.m_ResWave.m_MaxFourier = 12.3456;
    PullBackTableTexts t = MakePullBackTables(m_host.m_ResWave, s, false);
    EXPECT_EQ(t.corner, QStringLiteral(u"入力波形"));
    EXPECT_EQ(t.peaks[0][0], QStringLiteral("20.000"));
    EXPECT_EQ(t.peaks[0][1], QStringLiteral("0.020"));
    EXPECT_EQ(t.peaks[1][0], QStringLiteral("-30.500"));
    EXPECT_EQ(t.peaks[1][1], QStringLiteral("0.010"));
    EXPECT_EQ(t.fourier[0], QStringLiteral("12.346"));
    EXPECT_EQ(t.fourier[1], QStringLiteral("2.750"));
    EXPECT_EQ(t.fourier[2], QStringLiteral("2.500"));

    // The pulled-back side before a run: dashes.
    t = MakePullBackTables(m_host.m_ResWave, s, true);
    EXPECT_EQ(t.corner, QStringLiteral(u"引き戻し波形"));
    EXPECT_EQ(t.peaks[0][0], QStringLiteral(u"－"));
    EXPECT_EQ(t.peaks[1][1], QStringLiteral(u"－"));
    EXPECT_EQ(t.fourier[2], QStringLiteral(u"－"));

    // A record of one sample: the padded dash everywhere.
    m_host.m_ResWave.m_Wave = {5};
    t = MakePullBackTables(m_host.m_ResWave, s, false);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(t.peaks[c][r], QStringLiteral(u"－      "));
    for (const QString& cell : t.fourier)
        EXPECT_EQ(cell, QStringLiteral(u"－      "));
    EXPECT_EQ(FmedText(NO_VALUE), QStringLiteral("---"));
    EXPECT_EQ(FmedText(1.23456), QStringLiteral("1.235"));
}

TEST_F(OneDimRunTest, ThePulledBackWaveIsSavedAsWaveCsv)
{
    s.m_pulledBackWave = {1.5, -2.25};
    const QString path = m_dir.path() + QStringLiteral("/back.csv");
    ASSERT_TRUE(SavePulledBackWaveFile(path, s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // "地震波形" in CP932, CR LF line ends.
    EXPECT_EQ(f.readAll(), QByteArray("\x92\x6e\x90\x6b\x94\x67\x8c\x60, 0.01000, 1\r\n"
                                      "0.00000, 1.50000\r\n"
                                      "0.01000, -2.25000\r\n"));
    EXPECT_FALSE(SavePulledBackWaveFile(m_dir.path() + QStringLiteral("/no/such/folder/x.csv"), s));
}

TEST(SectionZoom, TheSidewaysPanStaysWithinTheZoomedDrawing)
{
    // A drawing 400 px wide: at zoom z it is trunc(400 z) wide, and may move
    // sideways by half of what it exceeds the frame by.
    const struct {
        double zoom;
        int pan;
        int limited;
    } cases[] = {
        {1.0, 30, 0}, {1.0, -30, 0}, {2.0, 500, 200}, {2.0, -500, -200}, {2.0, 150, 150}, {1.25, 80, 50},
    };
    for (const auto& c : cases) {
        SectionZoom z;
        z.zoom = c.zoom;
        z.panX = c.pan;
        EXPECT_EQ(z.LimitedPanX(400), c.limited) << c.zoom << " " << c.pan;
    }
}

} // namespace
