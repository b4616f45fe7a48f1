// The soil column, the mesh, the recompute cascade, the comparisons and the
// height correction of the one-dimensional analysis settings.
#include "AnalysisTestHost.h"
#include "MaterialList.h"
#include "ResponseAnalysisSetting.h"
#include "ZelkGHEModel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

MaterialPtr Elastic(double vs)
{
    auto* m = new CZelkIsoElasticVisoType();
    m->SetShearWaveVelocity(vs);
    return MaterialPtr(m);
}

TEST(ColumnMesh, NodeElevations)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> layers;  // top, bottom
        double width;
        std::vector<double> nodes;
    };
    const Case cases[] = {
        {"one layer", {{10, 0}}, 3, {10, 7, 4, 1, 0}},
        {"a bottom between grid points", {{10, 4.5}, {4.5, 0}}, 3, {10, 7, 4.5, 4, 1, 0}},
        // The grid point 4 lies within 1e-5 of the bottom and gives way to it.
        {"a bottom next to a grid point", {{10, 4.000001}, {4.000001, 0}}, 3, {10, 7, 4.000001, 1, 0}},
        // The grid does not restart at a bottom; two bottoms in one step.
        {"two bottoms in one step", {{10, 8.5}, {8.5, 8}, {8, 0}}, 3, {10, 8.5, 8, 7, 4, 1, 0}},
        {"a width of the whole column", {{10, 0}}, 10, {10, 0}},
        // No usable width: no nodes (and no endless loop).
        {"width 0", {{10, 0}}, 0, {}},
        {"negative width", {{10, 0}}, -1, {}},
        {"unset width", {{10, 0}}, NO_VALUE, {}},
    };
    for (const Case& c : cases) {
        ResponseAnalysisSetting s;
        for (const auto& [top, bottom] : c.layers)
            s.m_segments.emplace_back(1, top, bottom);
        s.m_materials = {Elastic(100), Elastic(300)};
        s.m_meshWidth = c.width;
        s.m_nodeElevations = {99};
        s.BuildNodeElevations();
        EXPECT_EQ(s.m_nodeElevations, c.nodes) << c.name;
        EXPECT_EQ(s.GetNodeCount(), static_cast<int>(c.nodes.size())) << c.name;
    }

    // Without materials or segments the old nodes stay.
    ResponseAnalysisSetting s;
    s.m_segments.emplace_back(1, 10, 0);
    s.m_meshWidth = 3;
    s.m_nodeElevations = {99};
    s.BuildNodeElevations();
    EXPECT_EQ(s.m_nodeElevations, std::vector<double>{99});
}

TEST(ColumnMesh, AutomaticWidth)
{
    struct Case {
        std::vector<double> vs;
        double fmax;
        double width;
    };
    const Case cases[] = {
        {{150, 400}, 25, 1.0},        // 150 / 150 = 1.0
        {{30, 400}, 25, 0.1},         // 0.2 rounds to 0: 0.1
        {{400, 225}, 25, 1.5},        // 225 / 150 = 1.5
        {{190, NO_VALUE}, 25, 1.5},   // 1.2667 to a step of 0.5; unset Vs ignored
        {{220}, 25, 1.5},             // 1.4667 -> 1.5
        {{NO_VALUE, NO_VALUE}, 25, NO_VALUE},
        {{150}, NO_VALUE, NO_VALUE},
    };
    for (const Case& c : cases) {
        ResponseAnalysisSetting s;
        for (double v : c.vs)
            s.m_materials.push_back(Elastic(v));
        s.m_maxFrequency = c.fmax;
        EXPECT_EQ(s.AutoMeshWidth(), c.width) << c.vs.front() << " " << c.fmax;
    }
    ResponseAnalysisSetting empty;
    EXPECT_EQ(empty.GetMinVs(), NO_VALUE);
}

TEST(ColumnMesh, DefaultMaxFrequencyIsHalfTheSampleRate)
{
    // 1 / (2 dt) by hand; a time step that is not positive gives no default.
    const struct { double dt, fmax; } cases[] = {
        {0.01, 50}, {0.02, 25}, {0.005, 100}, {0.5, 1},
        {0, NO_VALUE}, {-0.01, NO_VALUE}, {NO_VALUE, NO_VALUE}, {std::nan(""), NO_VALUE},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DefaultMaxFrequency(c.dt), c.fmax) << c.dt;
}

class ColumnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeLayeredHost(host,
                        {{5, 2, 18, 19, 30, 10, QStringLiteral(u"盛土")},
                         {2, -6, 17, 18.5, 0, 25, QStringLiteral("clay")}},
                        0);
        s.m_hostData = &host;
    }
    clsKoResData host;
    ResponseAnalysisSetting s;
};

TEST_F(ColumnTest, FirstBuildTakesTheSoils)
{
    s.BuildColumnMaterials();
    ASSERT_EQ(s.m_segments.size(), 2u);
    ASSERT_EQ(s.m_materials.size(), 3u);
    const CMaterialForZelk& top = *s.m_materials[0];
    EXPECT_EQ(top.GetName(), QStringLiteral(u"盛土"));
    EXPECT_EQ(top.GetTypeCode(), 0);
    EXPECT_EQ(top.GetUnitWeight(), 18);
    EXPECT_EQ(top.GetSaturatedUnitWeight(), 19);
    EXPECT_EQ(top.GetFrictionAngle(), 30);
    EXPECT_EQ(top.GetCohesion(), 10);
    EXPECT_EQ(top.GetShearWaveVelocity(), NO_VALUE);
    EXPECT_EQ(top.GetInitialDamping(), 5.0);
    const CMaterialForZelk& base = *s.m_materials[2];
    EXPECT_EQ(base.GetName(), QStringLiteral(u"解析基盤"));
    EXPECT_EQ(base.GetUnitWeight(), 17);  // from the lowest layer
    EXPECT_EQ(base.GetSaturatedUnitWeight(), 18.5);
    EXPECT_EQ(base.GetFrictionAngle(), NO_VALUE);
}

TEST_F(ColumnTest, RebuildKeepsTheUsersMaterialsAndRepairsTheBase)
{
    s.BuildColumnMaterials();
    auto* ghe = new CZelkGHEModel();
    ghe->SetShearWaveVelocity(140);
    ghe->SetUnitWeight(NO_VALUE);
    ghe->SetSaturatedUnitWeight(20);
    ghe->SetCohesion(0);  // 0 counts as not given
    ghe->SetFrictionAngle(33);
    const MaterialPtr user(ghe);
    s.m_materials[0] = user;
    s.m_materials[2] = MaterialPtr(new CZelkGHEModel());  // the base must be elastic
    ResponseAnalysisSetting copy;
    copy.CopyFrom(s);

    s.BuildColumnMaterials();
    ASSERT_EQ(s.m_materials.size(), 3u);
    const auto* top = dynamic_cast<const CZelkGHEModel*>(s.m_materials[0].get());
    ASSERT_NE(top, nullptr);
    EXPECT_NE(s.m_materials[0], user);  // a new object, so earlier copies keep theirs
    EXPECT_EQ(copy.m_materials[0], user);
    EXPECT_EQ(top->GetName(), QStringLiteral(u"盛土"));
    EXPECT_EQ(top->GetShearWaveVelocity(), 140);
    EXPECT_EQ(top->GetUnitWeight(), 18);            // unset: from the soil
    EXPECT_EQ(top->GetSaturatedUnitWeight(), 20);   // the user's value stays
    EXPECT_EQ(top->GetCohesion(), 10);              // 0: from the soil
    EXPECT_EQ(top->GetFrictionAngle(), 33);
    EXPECT_EQ(user->GetUnitWeight(), 18);           // the fill changed the old object itself

    const CMaterialForZelk& base = *s.m_materials[2];
    EXPECT_EQ(base.GetTypeCode(), 0);
    EXPECT_NE(dynamic_cast<const CZelkIsoElasticVisoType*>(&base), nullptr);
    EXPECT_EQ(base.GetName(), QStringLiteral(u"解析基盤"));
    EXPECT_EQ(base.GetUnitWeight(), 17);
    EXPECT_EQ(base.GetSaturatedUnitWeight(), 18.5);
}

TEST_F(ColumnTest, ALayerWithoutSoilGetsNoMaterial)
{
    MakeLayeredHost(host, {{5, 2, 18, 19, 30, 10, QStringLiteral("a")}, {2, -6, 17, 18.5, 0, 25, QStringLiteral("b")},
                           {-6, -9, 19, 20, 35, 0, QStringLiteral("c")}},
                    0);
    clsKoSoilCol soils;
    soils.Add(host.m_Soils.GetAt(0));
    soils.Add(host.m_Soils.GetAt(1));
    host.m_Soils = soils;  // layer 3 names no soil
    s.BuildColumnMaterials();
    ASSERT_EQ(s.m_segments.size(), 3u);
    ASSERT_EQ(s.m_materials.size(), 3u);
    EXPECT_EQ(s.m_materials[2]->GetName(), QStringLiteral(u"解析基盤"));
    EXPECT_EQ(s.m_materials[2]->GetUnitWeight(), 17);
}

// Which steps each kind runs, seen from what they leave.
TEST_F(ColumnTest, RecomputeKinds)
{
    struct Expect {
        unsigned kind;
        bool result;
        bool clearsResults;    // pulled-back wave and ratio rows gone
        bool rebuildsMaterials;
        bool rebuildsMesh;
        bool resetsObservation;  // an observation height above the crest reset
        bool recomputesUseEnd;   // a set use end time recomputed
    };
    const Expect table[] = {
        {0, false, false, true, true, true, false},
        {1, false, true, true, true, false, true},
        {2, false, true, true, true, true, false},
        {3, true, true, false, true, false, false},
        {4, true, true, false, true, false, false},
        {5, true, true, false, false, true, false},
        {6, true, false, false, false, false, false},
        {7, false, false, true, true, true, false},
        {8, false, false, false, false, false, false},
    };
    for (const Expect& e : table) {
        clsKoResData h;
        MakeLayeredHost(h, {{5, 2, 18, 19, 30, 10, QStringLiteral("a")}, {2, -6, 17, 18.5, 0, 25, QStringLiteral("b")}},
                        0);
        h.m_ResWave.m_Wave = {0, 100, -50, 25};
        h.m_ResWave.m_TimeStep = 0.01;
        h.m_ResWave.m_Model = 1;
        h.m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.5), clsKoRatio(1.0, 0, 1.0)};
        ResponseAnalysisSetting t;
        t.m_hostData = &h;
        t.BuildColumnMaterials();
        for (const MaterialPtr& m : t.m_materials)
            m->SetShearWaveVelocity(200);
        const MaterialPtr first = t.m_materials[0];
        t.m_pulledBackWave = {1, 2};
        t.m_nodeElevations = {99};
        t.m_autoMeshWidth = false;
        t.m_meshWidth = 4;
        t.m_observationY = 100;
        t.m_useEndTime = 3;

        EXPECT_EQ(t.Recompute(e.kind), e.result) << e.kind;
        EXPECT_EQ(t.m_pulledBackWave.empty(), e.clearsResults) << e.kind;
        EXPECT_EQ(h.m_ResWave.m_Ratios.empty(), e.clearsResults) << e.kind;
        if (e.clearsResults) {
            EXPECT_EQ(h.m_ResWave.m_Model, 3) << e.kind;
        }
        EXPECT_EQ(t.m_materials[0] != first, e.rebuildsMaterials) << e.kind;
        const std::vector<double> nodes = e.rebuildsMesh ? std::vector<double>{5, 2, 1, -3, -6} : std::vector<double>{99};
        EXPECT_EQ(t.m_nodeElevations, nodes) << e.kind;
        EXPECT_EQ(t.m_observationY, e.resetsObservation ? 5.0 : 100.0) << e.kind;
        EXPECT_DOUBLE_EQ(t.m_useEndTime, e.recomputesUseEnd ? 0.03 : 3.0) << e.kind;
    }

    ResponseAnalysisSetting unbound;
    EXPECT_FALSE(unbound.Recompute(RecomputeKind::Conditions));
}

TEST_F(ColumnTest, MethodChangeDropsOnlyThePlaceholderRow)
{
    host.m_WaveMethod = 1;
    host.m_ResWave.m_Ratios = {clsKoRatio(1, -10001, 1)};
    s.m_inputNode = 4;
    s.m_widthFactor = 2;
    s.ResetAnalysisValues();
    EXPECT_TRUE(host.m_ResWave.m_Ratios.empty());
    EXPECT_EQ(s.m_inputNode, NO_VALUE_INT);
    EXPECT_EQ(s.m_widthFactor, NO_VALUE);

    host.m_ResWave.m_Ratios = {clsKoRatio(1, -10000, 1)};
    s.ResetAnalysisValues();
    EXPECT_EQ(host.m_ResWave.m_Ratios.size(), 1u);
}

TEST_F(ColumnTest, IsUnchangedAndCopyFrom)
{
    s.BuildColumnMaterials();
    s.m_pulledBackWave = {1};
    s.m_nodeElevations = {5, 0};
    s.m_maxFrequency = 25;
    ResponseAnalysisSetting copy;
    copy.CopyFrom(s);
    EXPECT_EQ(copy.m_hostData, &host);
    EXPECT_EQ(copy.m_maxFrequency, 25);
    EXPECT_TRUE(copy.m_pulledBackWave.empty());  // not copied
    EXPECT_TRUE(copy.m_nodeElevations.empty());
    EXPECT_EQ(copy.m_materials[0], s.m_materials[0]);  // shared

    for (unsigned kind : {0u, 1u, 3u, 4u, 5u, 6u})
        EXPECT_TRUE(s.IsUnchanged(copy, kind)) << kind;
    EXPECT_FALSE(s.IsUnchanged(copy, 7));
    EXPECT_FALSE(s.IsUnchanged(copy, 8));

    // An in-place edit of a shared material is invisible to kind 3.
    s.m_materials[0]->SetShearWaveVelocity(321);
    EXPECT_TRUE(s.IsUnchanged(copy, 3));
    copy.m_materials[0] = Elastic(123);
    EXPECT_FALSE(s.IsUnchanged(copy, 3));

    copy.m_strainRatio = 64.9;
    EXPECT_FALSE(s.IsUnchanged(copy, 0));
    EXPECT_FALSE(s.IsUnchanged(copy, 4));
    EXPECT_TRUE(s.IsUnchanged(copy, 5));
    copy.m_outcrop = true;
    EXPECT_FALSE(s.IsUnchanged(copy, 5));

    // Kind 2 compares the host's record with the copy given.
    clsKoResWave wave = host.m_ResWave;
    EXPECT_TRUE(s.IsUnchanged(copy, 2, &wave));
    wave.m_WaterLevel += 0.5;
    EXPECT_FALSE(s.IsUnchanged(copy, 2, &wave));
    EXPECT_FALSE(s.IsUnchanged(copy, 2));
    ResponseAnalysisSetting unbound;
    EXPECT_FALSE(unbound.IsUnchanged(copy, 2, &wave));
}

TEST(HeightCorrection, FactorTable)
{
    // b = 1 - exp(-x / 2.29209); at x = 2.29209, b = 1 - 1/e. Values by hand
    // (python3: 0.8285*(1-exp(-1))+1.33695 and the like).
    struct Case {
        double widthFactor;
        double x;
        double factor;
    };
    const Case cases[] = {
        {3.5, 0.999, 1.63},  {3.5, 6.001, 2.105}, {3.5, 2.29209, 1.8606618829894601},
        {3.3, 0.5, 1.384},   {3.3, 7, 1.86},      {3.3, 2.29209, 1.6148145180791755},
        {NO_VALUE, 0.5, 1.384},
        {3.4, 0.5, 1.507},   {3.4, 7, 1.9825},    {3.4, 2.29209, 1.7377382005343178},
        {3.5, 1, 0.8285 * (1 - std::exp(-1 / 2.29209)) + 1.33695},  // the ends belong to the formula
    };
    for (const Case& c : cases) {
        ResponseAnalysisSetting s;
        s.m_widthFactor = c.widthFactor;
        EXPECT_NEAR(s.HeightCorrectionFactor(c.x), c.factor, 1e-12) << c.widthFactor << " " << c.x;
    }
}

TEST_F(ColumnTest, HeightCorrectionByHand)
{
    clsKoResWave& w = host.m_ResWave;
    host.m_Vs0 = 150;
    w.m_Fmed = 2.0;
    w.m_Wave = {0, 300, -120};
    w.m_Ratios = {clsKoRatio(1.5, 5, 0), clsKoRatio(1.2, 2.5, 0), clsKoRatio(1.0, 0, 0)};
    ASSERT_TRUE(s.UpdateCorrection());
    // 300 / (1.25336 x 150 x 2) = 0.797855; 0.15903 exp(..)^1.47865 - 0.28 =
    // 0.237413 -> 0.237 %; Vs = sqrt(1 / (0.237/0.02 + 1)) x 150 = 41.8;
    // B/B0 = sqrt(30 / 10) = 1.73 -> 1.7; x = 4 pi x 5 / 41.8 = 1.503154;
    // c = 0.83045 (1 - exp(-x / 2.29209)) + 1.08987 = 1.489295.
    EXPECT_NEAR(s.m_circularFrequency, 4 * M_PI, 1e-12);
    EXPECT_EQ(s.m_peakInputAcceleration, 300);
    EXPECT_NEAR(s.m_effectiveStrain, 0.237, 1e-12);
    EXPECT_NEAR(s.m_equivalentVs, 41.8, 1e-12);
    EXPECT_NEAR(s.m_widthFactor, 1.7, 1e-12);
    // Corrected ratio r + r0 (c - 1) y / H above the base.
    EXPECT_NEAR(w.m_Ratios[0].m_Ratio2, 2.233941942280424, 1e-9);
    EXPECT_NEAR(w.m_Ratios[1].m_Ratio2, 1.566970971140212, 1e-9);
    EXPECT_EQ(w.m_Ratios[2].m_Ratio2, 1.0);

    // Switched off: every corrected ratio is its ratio again.
    s.m_heightCorrection = false;
    EXPECT_TRUE(s.Recompute(RecomputeKind::Ratios));
    EXPECT_EQ(w.m_Ratios[0].m_Ratio2, 1.5);
    EXPECT_EQ(w.m_Ratios[1].m_Ratio2, 1.2);

    // Steps that fail leave what they computed before and the rows alone.
    s.m_heightCorrection = true;
    w.m_Ratios[0].m_Ratio2 = 7;
    host.m_Vs0 = -1;
    EXPECT_FALSE(s.UpdateCorrection());
    EXPECT_EQ(w.m_Ratios[0].m_Ratio2, 7);
    EXPECT_NEAR(s.m_equivalentVs, 41.8, 1e-12);
    host.m_Vs0 = 150;
    w.m_CrestLeft = NO_VALUE;
    EXPECT_FALSE(s.UpdateCorrection());
    w.m_CrestLeft = 10;
    s.m_pullBack = true;  // the pulled-back fmed is unset
    EXPECT_FALSE(s.UpdateCorrection());

    // No rows: kind 6 answers true and changes nothing.
    w.m_Ratios.clear();
    EXPECT_FALSE(s.ApplyHeightCorrection());
    EXPECT_TRUE(s.Recompute(RecomputeKind::Ratios));
}

TEST_F(ColumnTest, PulledBackSpectrumAndUseTimes)
{
    s.BuildColumnMaterials();
    clsKoResWave& w = host.m_ResWave;
    w.m_TimeStep = 0.02;
    w.m_Wave.assign(10, 1.0);
    // A cosine on bin 40 of 256 samples: fmed and band at 40 / (256 x 0.02).
    for (int n = 0; n < 256; ++n)
        s.m_pulledBackWave.push_back(100 * std::cos(2 * M_PI * 40 * n / 256));
    s.m_observationY = -7;  // below the column
    s.UpdatePulledBackSpectrum();
    EXPECT_EQ(s.m_observationY, 5);
    EXPECT_NEAR(s.m_pulledBackFmed, 7.8125, 1e-9);
    EXPECT_NEAR(s.m_pulledBackLowerFrequency, 7.8125, 1e-9);
    EXPECT_NEAR(s.m_pulledBackUpperFrequency, 7.8125, 1e-9);
    // The peak amplitude (N dt / 2)|X[40]|, the forward transform scaled by
    // 1/N, so |X[40]| = 100 / 2: 2.56 x 50 = 128.
    EXPECT_NEAR(s.m_pulledBackMaxFourier, 128, 1e-9);
    s.m_observationY = 3;
    s.UpdatePulledBackSpectrum();
    EXPECT_EQ(s.m_observationY, 3);

    s.m_useStartTime = -1;
    s.m_pullBack = true;
    s.ClampUseTimes();
    EXPECT_EQ(s.m_useStartTime, 0);
    EXPECT_DOUBLE_EQ(s.m_useEndTime, 255 * 0.02);
    s.m_useEndTime = NO_VALUE;
    s.m_pullBack = false;
    s.ClampUseTimes();
    EXPECT_DOUBLE_EQ(s.m_useEndTime, 9 * 0.02);
}

} // namespace
