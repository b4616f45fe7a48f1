// The soil data chapter's values: the layer table of the one-dimensional
// column (one row a material, the segments that name no soil skipped, the
// analysis base last), G0 and Vs by the input method, and the damping texts of
// the nonlinear materials. Unit weights are multiples of g = 9.80655, so that
// the density is a whole number and every G0 and Vs is exact by hand.
#include "SoilDataChapter.h"

#include "NoValue.h"
#include "ZelkGHEModel.h"
#include "MaterialForZelk.h"
#include "ZelkLaboDataModel.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double g = 9.80655;

MaterialPtr Linear(double gammaT, double gammaSat, double vs, double g0 = NO_VALUE)
{
    auto m = boost::make_shared<CZelkIsoElasticVisoType>();
    m->SetAllUnset();
    m->SetTypeCode(0);
    m->SetName(QStringLiteral("linear"));
    m->SetUnitWeight(gammaT);
    m->SetSaturatedUnitWeight(gammaSat);
    m->SetPoissonRatio(0.45);
    m->SetInitialDamping(2);
    m->SetShearWaveVelocity(vs);
    m->SetG0(g0);
    return m;
}

struct Fixture {
    clsKoResData data;
    ResponseAnalysisSetting settings;

    void AddSoil(const QString& name, double vs)
    {
        clsKoSoil soil;
        soil.m_Name = name;
        soil.m_Vs = vs;
        data.m_Soils.Add(soil);
    }
};

} // namespace

TEST(SoilDataChapter, ShearModulusAndVelocityByInputMethod)
{
    // One soil (Vs 100) above water over the base. γt = g (density 1), γsat =
    // 2g (density 2); the material's Vs 150, its G0 40000 kN/m2 = 40 MN/m2.
    // Method 1: Vs of the soil, G0 = 1 * 100^2 / 1000 = 10; the base (below
    // water) the material's Vs, G0 = 2 * 150^2 / 1000 = 45.
    // Method 2: the material's Vs on both: 1 * 150^2 / 1000 = 22.5, and 45.
    // Other: G0 40, Vs = sqrt(1000 * 40 / 1) = 200 and sqrt(1000 * 40 / 2) = 141.421.
    const struct {
        int method;
        const char *g0Soil, *vsSoil, *g0Base, *vsBase;
    } cases[] = {
        {1, "10.00", "100.000", "45.00", "150.000"},
        {2, "22.50", "150.000", "45.00", "150.000"},
        {0, "40.00", "200.000", "40.00", "141.421"},
        {3, "40.00", "200.000", "40.00", "141.421"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.AddSoil(QStringLiteral(u"盛土"), 100);
        f.settings.m_segments = {SoilColumnSegment(1, 5, -3)};
        f.settings.m_materials = {Linear(g, 2 * g, 150, 40000), Linear(g, 2 * g, 150, 40000)};
        f.settings.m_g0InputMethod = c.method;
        const SoilDataChapter chapter = MakeSoilDataChapter(f.data, f.settings);
        ASSERT_EQ(chapter.rows.size(), 2u);
        EXPECT_EQ(chapter.rows[0].g0, c.g0Soil) << c.method;
        EXPECT_EQ(chapter.rows[0].vs, c.vsSoil) << c.method;
        EXPECT_EQ(chapter.rows[1].g0, c.g0Base) << c.method;
        EXPECT_EQ(chapter.rows[1].vs, c.vsBase) << c.method;
        EXPECT_EQ(chapter.g0InputMethod, c.method);
    }

    // G0 unset with the G0 method: empty G0 and Vs.
    Fixture f;
    f.AddSoil(QStringLiteral(u"盛土"), 100);
    f.settings.m_segments = {SoilColumnSegment(1, 5, -3)};
    f.settings.m_materials = {Linear(g, 2 * g, 150), Linear(g, 2 * g, 150)};
    f.settings.m_g0InputMethod = 0;
    const SoilDataChapter chapter = MakeSoilDataChapter(f.data, f.settings);
    EXPECT_EQ(chapter.rows[0].g0, QString());
    EXPECT_EQ(chapter.rows[0].vs, QString());
}

TEST(SoilDataChapter, OneRowAMaterialAndTheBaseLast)
{
    // name: segments (layer, top, bottom), soils, materials -> the rows'
    // numbers and tops; a segment naming no soil (layer 9, layer 0) has no row.
    const struct {
        const char* name;
        std::vector<SoilColumnSegment> segments;
        int materials;
        std::vector<QString> numbers, tops;
        int segmentCount;
    } cases[] = {
        {"two soils", {SoilColumnSegment(1, 10, 6), SoilColumnSegment(2, 6, -4)}, 3,
         {"1", "2", u"－"_s}, {"10.000", "6.000", "-4.000"}, 2},
        {"a segment naming no soil", {SoilColumnSegment(1, 10, 6), SoilColumnSegment(9, 6, 4), SoilColumnSegment(0, 4, 2),
                                      SoilColumnSegment(2, 2, 0)}, 3,
         {"1", "2", u"－"_s}, {"10.000", "2.000", "0.000"}, 4},
        // One segment: the base row shows that segment's bottom.
        {"one segment", {SoilColumnSegment(2, 3, -1)}, 2, {"2", u"－"_s}, {"3.000", "-1.000"}, 1},
        // No segment: every material is the analysis base, without a top.
        {"no segment", {}, 1, {u"－"_s}, {""}, 0},
        // More materials than soil segments: the ones left over are the base.
        {"materials left over", {SoilColumnSegment(1, 4, 0)}, 3, {"1", u"－"_s, u"－"_s}, {"4.000", "0.000", "0.000"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.AddSoil(QStringLiteral("A"), 100);
        f.AddSoil(QStringLiteral("B"), 200);
        f.settings.m_segments = c.segments;
        for (int k = 0; k < c.materials; ++k)
            f.settings.m_materials.push_back(Linear(18, 19, 150));
        const SoilDataChapter chapter = MakeSoilDataChapter(f.data, f.settings);
        ASSERT_EQ(chapter.rows.size(), c.numbers.size());
        for (size_t r = 0; r < c.numbers.size(); ++r) {
            EXPECT_EQ(chapter.rows[r].number, c.numbers[r]) << r;
            EXPECT_EQ(chapter.rows[r].top, c.tops[r]) << r;
            const bool base = c.numbers[r] == u"－"_s;
            EXPECT_EQ(chapter.rows[r].base, base) << r;
            EXPECT_EQ(chapter.rows[r].name, base ? u"解析基盤"_s : QString(c.numbers[r] == "1" ? "A" : "B")) << r;
        }
        EXPECT_EQ(chapter.segmentCount, c.segmentCount);
        // The last material as the analysis base, below the last segment.
        ASSERT_TRUE(chapter.hasBaseRow);
        EXPECT_TRUE(chapter.baseRow.base);
        EXPECT_EQ(chapter.baseRow.number, u"－"_s);
        EXPECT_EQ(chapter.baseRow.top, c.tops.back());
    }

    // Fewer materials than soil segments: every material has a segment, and
    // the last one still gives the base row below the last segment.
    {
        Fixture f;
        f.AddSoil(QStringLiteral("A"), 100);
        f.AddSoil(QStringLiteral("B"), 200);
        f.settings.m_segments = {SoilColumnSegment(1, 10, 6), SoilColumnSegment(2, 6, -4)};
        f.settings.m_materials = {Linear(18, 19, 150), Linear(18, 19, 150)};
        const SoilDataChapter chapter = MakeSoilDataChapter(f.data, f.settings);
        ASSERT_EQ(chapter.rows.size(), 2u);
        EXPECT_FALSE(chapter.rows[1].base);
        EXPECT_EQ(chapter.rows[1].number, "2");
        EXPECT_EQ(chapter.baseRow.top, "-4.000");
    }

    // No material: no row, no base row.
    Fixture f;
    f.settings.m_segments = {SoilColumnSegment(1, 4, 0)};
    const SoilDataChapter chapter = MakeSoilDataChapter(f.data, f.settings);
    EXPECT_TRUE(chapter.rows.empty());
    EXPECT_FALSE(chapter.hasBaseRow);
}

TEST(SoilDataChapter, RowTextsBelowAndAboveWater)
{
    // Below water γsat, above γt: method 1, soil Vs 100, γt = g, γsat = 2g:
    // G0 = 10 above water, 20 below. The base counts as below water.
    Fixture f;
    f.AddSoil(QStringLiteral("A"), 100);
    SoilColumnSegment above(1, 4, 2), below(1, 2, 0);
    below.m_UnderWater = true;
    f.settings.m_segments = {above, below};
    f.settings.m_materials = {Linear(g, 2 * g, 150), Linear(g, 2 * g, 150), Linear(g, 2 * g, 100)};
    f.settings.m_g0InputMethod = 1;
    const SoilDataChapter chapter = MakeSoilDataChapter(f.data, f.settings);
    ASSERT_EQ(chapter.rows.size(), 3u);
    const struct {
        const char16_t *underWater;
        const char *g0;
    } expect[] = {{u"", "10.00"}, {u"○", "20.00"}, {u"○", "20.00"}};
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(chapter.rows[r].underWater, QString::fromUtf16(expect[r].underWater)) << r;
        EXPECT_EQ(chapter.rows[r].g0, expect[r].g0) << r;
        EXPECT_EQ(chapter.rows[r].saturatedWeight, "19.61") << r;  // 2 * 9.80655 = 19.6131
        EXPECT_EQ(chapter.rows[r].unitWeight, "9.81") << r;
        EXPECT_EQ(chapter.rows[r].poisson, "0.450") << r;
        EXPECT_EQ(chapter.rows[r].damping, "2.00") << r;
        EXPECT_EQ(chapter.rows[r].materialType, u"線形粘弾性体"_s) << r;
    }
    EXPECT_FALSE(chapter.anyNonlinear);
}

TEST(SoilDataChapter, DampingTextsOfTheNonlinearMaterials)
{
    Fixture f;
    f.AddSoil(QStringLiteral("A"), 100);
    f.settings.m_segments = {SoilColumnSegment(1, 4, 2), SoilColumnSegment(1, 2, 0), SoilColumnSegment(1, 0, -2)};
    auto hd = boost::make_shared<CZelkGHEModel>();
    hd->SetTypeCode(1);
    hd->SetName(QStringLiteral("hd"));
    hd->SetHDModel();
    hd->SetFrictionAngle(35);
    hd->SetCohesion(1.5);
    hd->SetStrengthAdjust(0.5);
    hd->SetHmax(0.25);
    hd->SetBetaH(1);
    auto ghe = boost::make_shared<CZelkGHEModel>();
    ghe->SetTypeCode(1);
    ghe->SetName(QStringLiteral("ghe"));
    ghe->SetAlpha(2);
    ghe->SetBeta(0.5);
    ghe->SetC1Zero(1);
    ghe->SetC1Inf(0.25);
    ghe->SetC2Zero(1);
    ghe->SetC2Inf(0.125);
    auto lab = boost::make_shared<CZelkLaboDataModel>();
    lab->SetTypeCode(3);
    lab->SetName(QStringLiteral("lab"));
    lab->SetLabPoints({LabPoint(0.00012, 0.98765, 1.5), LabPoint(0.0025, 0.5, 12.25)});
    f.settings.m_materials = {Linear(18, 19, 150), hd, ghe, lab};
    const SoilDataChapter chapter = MakeSoilDataChapter(f.data, f.settings);
    EXPECT_TRUE(chapter.anyNonlinear);
    ASSERT_EQ(chapter.materials.size(), 4u);

    // Every material has its entry and its number; the linear one no details.
    const struct {
        const char* number;
        bool nonlinear;
        const char16_t* typeName;
    } entries[] = {{"1", false, u""}, {"2", true, u"HDモデル"}, {"3", true, u"GHEモデル"}, {"4", true, u"実験データ"}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(chapter.materials[k].index, int(k));
        EXPECT_EQ(chapter.materials[k].number, entries[k].number);
        EXPECT_EQ(chapter.materials[k].nonlinear, entries[k].nonlinear) << k;
        EXPECT_EQ(chapter.materials[k].typeName, QString::fromUtf16(entries[k].typeName)) << k;
    }

    // The HD model shows "－  " for its six curve parameters.
    const MaterialDampingTexts& h = chapter.materials[1];
    for (const QString& t : h.curve)
        EXPECT_EQ(t, u"－  "_s);
    EXPECT_EQ(h.frictionAngle, "35.00");
    EXPECT_EQ(h.cohesion, "1.50");
    EXPECT_EQ(h.strengthAdjust, "0.50000");
    EXPECT_EQ(h.hmax, "0.25000");
    EXPECT_EQ(h.betaH, "1.00000");
    const std::array<QString, 6> curve = {"2.00000", "0.50000", "1.00000", "0.25000", "1.00000", "0.12500"};
    EXPECT_EQ(chapter.materials[2].curve, curve);

    // Laboratory points: number from 1, strain in exponent form with 4
    // decimals, G/G0 with 5, h with 2; no parameters block for type 3.
    const MaterialDampingTexts& l = chapter.materials[3];
    ASSERT_EQ(l.points.size(), 2u);
    EXPECT_EQ(l.points[0].number, "1");
    EXPECT_EQ(l.points[0].strain, "1.2000E-4");
    EXPECT_EQ(l.points[0].ratio, "0.98765");
    EXPECT_EQ(l.points[0].damping, "1.50");
    EXPECT_EQ(l.points[1].number, "2");
    EXPECT_EQ(l.points[1].strain, "2.5000E-3");
    EXPECT_EQ(l.points[1].damping, "12.25");
    EXPECT_EQ(l.frictionAngle, QString());
    EXPECT_EQ(l.curve[0], QString());
}
