// The layer and material tables of the one-dimensional analysis without
// widgets. Expected values by hand or by the Python line given beside them.
#include "AnalysisTestHost.h"
#include "LayerMaterialTable.h"
#include "MaterialList.h"
#include "ResponseAnalysisSetting.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

namespace {

// python3: r=lambda x,s: math.floor((x*(10/s)+5)/10)*s; g=9.80655
TEST(LayerConversions, ModulusAndVelocityOfARow)
{
    struct Case {
        double gamma, g0, vs;
    } const fromG0[] = {
        {18, 50, 165.047},   // r(sqrt(50*1000/(18/g)), 0.001)
        {20, 50, 156.577},   // the saturated weight of a row below water
        {0, 50, NO_VALUE},   // no density
        {NO_VALUE, 50, NO_VALUE},
        {18, NO_VALUE, NO_VALUE},
    };
    for (const Case& c : fromG0)
        EXPECT_DOUBLE_EQ(LayerVsFromG0(c.gamma, c.g0), c.vs) << c.gamma << " " << c.g0;
    EXPECT_DOUBLE_EQ(LayerG0FromVs(18, 200), 73.42);   // r(200**2*18/g/1000, 0.01)
    EXPECT_DOUBLE_EQ(LayerG0FromVs(19, 300), 174.37);  // r(300**2*19/g/1000, 0.01)
    EXPECT_DOUBLE_EQ(LayerG0FromVs(NO_VALUE, 300), NO_VALUE);
    EXPECT_DOUBLE_EQ(LayerG0FromVs(19, NO_VALUE), NO_VALUE);

    // A row uses its saturated weight below the water level only.
    LayerMaterialRow row;
    row.gammaT = 18;
    row.gammaSat = 20;
    row.g0 = 50;
    DeriveLayerRow(row, 0);
    EXPECT_DOUBLE_EQ(row.vs, 165.047);
    row.underWater = true;
    DeriveLayerRow(row, 0);
    EXPECT_DOUBLE_EQ(row.vs, 156.577);
    // Vs typed: G0 follows; Vs of the layer: only the base row's G0 follows.
    row.vs = 200;
    row.underWater = false;
    DeriveLayerRow(row, 2);
    EXPECT_DOUBLE_EQ(row.g0, 73.42);
    row.g0 = 1;
    DeriveLayerRow(row, 1);
    EXPECT_DOUBLE_EQ(row.g0, 1);
    row.base = true;
    DeriveLayerRow(row, 1);
    EXPECT_DOUBLE_EQ(row.g0, 73.42);
}

TEST(LayerConversions, AverageNAndVelocityOfASoil)
{
    EXPECT_DOUBLE_EQ(VsFromAverageN(8, 1), 159.889);  // r(80*8**0.333, 0.001)
    EXPECT_DOUBLE_EQ(VsFromAverageN(5, 2), 170.906);  // r(100*5**0.333, 0.001)
    EXPECT_DOUBLE_EQ(AverageNFromVs(200, 2), 8.0);    // (200/100)^3
    EXPECT_DOUBLE_EQ(AverageNFromVs(160, 1), 8.0);    // (160/80)^3
    EXPECT_DOUBLE_EQ(VsFromAverageN(8, 0), 0);
    EXPECT_DOUBLE_EQ(AverageNFromVs(200, 3), 0);
    EXPECT_DOUBLE_EQ(VsFromAverageN(NO_VALUE, 1), 0);
    EXPECT_DOUBLE_EQ(AverageNFromVs(NO_VALUE, 2), 0);
    EXPECT_DOUBLE_EQ(VsFromAverageN(-1, 1), 0);
}

TEST(LayerConversions, SoilListsDifferInFlagOrVelocityOnly)
{
    clsKoSoilCol a;
    clsKoSoil s;
    s.m_Vs = 150;
    a.Add(s);
    clsKoSoilCol b = a;
    EXPECT_FALSE(SoilListsDiffer(a, b));
    b.GetAt(0).m_AverageN = 12;  // N reaches the analysis only through Vs
    EXPECT_FALSE(SoilListsDiffer(a, b));
    b.GetAt(0).m_Embankment = true;
    EXPECT_TRUE(SoilListsDiffer(a, b));
    b = a;
    b.GetAt(0).m_Vs = 150.0001;
    EXPECT_TRUE(SoilListsDiffer(a, b));
    b = a;
    b.Add(s);
    EXPECT_TRUE(SoilListsDiffer(a, b));
}

LayerMaterialRow Row(int model, const QString& name = QStringLiteral("粘土"))
{
    LayerMaterialRow r;
    r.name = name;
    r.gammaT = 18;
    r.gammaSat = 19;
    r.nu = 0.45;
    r.g0 = 50;
    r.vs = 165.047;
    r.h0 = 2;
    r.model = model;
    return r;
}

boost::shared_ptr<CZelkGHEModel> FittedGhe()
{
    auto ghe = boost::make_shared<CZelkGHEModel>();
    ghe->SetC1Zero(0.9);
    ghe->SetC1Inf(0.2);
    ghe->SetC2Zero(1.5);
    ghe->SetC2Inf(0.7);
    ghe->SetAlpha(2.5);
    ghe->SetBeta(3.5);
    ghe->SetHmax(22);
    ghe->SetFrictionAngle(31);
    ghe->SetCohesion(12);
    return ghe;
}

TEST(LayerMaterials, SwitchingGheToLinearAndBackKeepsOnlyFrictionAndCohesion)
{
    const MaterialList before{FittedGhe()};
    const MaterialList linear = RebuildLayerMaterials({Row(kModelLinear)}, before);
    ASSERT_EQ(linear.size(), 1u);
    EXPECT_EQ(linear[0]->GetTypeCode(), CZelkIsoElasticVisoType::kTypeCode);
    EXPECT_DOUBLE_EQ(linear[0]->GetFrictionAngle(), 31);
    EXPECT_DOUBLE_EQ(linear[0]->GetCohesion(), 12);

    const MaterialList back = RebuildLayerMaterials({Row(kModelGHE)}, linear);
    ASSERT_EQ(back.size(), 1u);
    auto* ghe = dynamic_cast<CZelkGHEModel*>(back[0].get());
    ASSERT_NE(ghe, nullptr);
    EXPECT_DOUBLE_EQ(ghe->GetFrictionAngle(), 31);
    EXPECT_DOUBLE_EQ(ghe->GetCohesion(), 12);
    EXPECT_DOUBLE_EQ(ghe->GetC1Zero(), 0);  // the fitted curve is gone
    EXPECT_DOUBLE_EQ(ghe->GetHmax(), 0);
    EXPECT_EQ(LayerModelOf(*back[0]), kModelGHE);

    // The same kind keeps the whole fitted model and takes the row's constants.
    const MaterialList kept = RebuildLayerMaterials({Row(kModelGHE)}, before);
    auto* same = dynamic_cast<CZelkGHEModel*>(kept[0].get());
    ASSERT_NE(same, nullptr);
    EXPECT_NE(same, before[0].get());  // a new object: copies taken earlier keep the old one
    EXPECT_DOUBLE_EQ(same->GetBeta(), 3.5);
    EXPECT_DOUBLE_EQ(same->GetHmax(), 22);
    EXPECT_DOUBLE_EQ(same->GetG0(), 50000);
    EXPECT_DOUBLE_EQ(same->GetPoissonRatio(), 0.45);

    // An HD/GHE material read from the list file with code 2 keeps its curve too.
    auto coded2 = FittedGhe();
    coded2->SetTypeCode(2);
    const MaterialList fromFile = RebuildLayerMaterials({Row(kModelGHE)}, {coded2});
    auto* kept2 = dynamic_cast<CZelkGHEModel*>(fromFile[0].get());
    ASSERT_NE(kept2, nullptr);
    EXPECT_DOUBLE_EQ(kept2->GetBeta(), 3.5);
    EXPECT_EQ(kept2->GetTypeCode(), 2);
}

TEST(LayerMaterials, SixParametersOfOneShowAsHd)
{
    auto ghe = FittedGhe();
    EXPECT_EQ(LayerModelOf(*ghe), kModelGHE);
    ghe->SetC1Zero(1);
    ghe->SetC1Inf(1);
    ghe->SetC2Zero(1);
    ghe->SetC2Inf(1);
    ghe->SetAlpha(1);
    EXPECT_EQ(LayerModelOf(*ghe), kModelGHE);  // beta still 3.5
    ghe->SetBeta(1);
    EXPECT_EQ(LayerModelOf(*ghe), kModelHD);

    // Choosing HD sets the six parameters; choosing GHE on that material keeps
    // them, so the row reads HD again.
    const MaterialList hd = RebuildLayerMaterials({Row(kModelHD)}, {FittedGhe()});
    EXPECT_EQ(LayerModelOf(*hd[0]), kModelHD);
    EXPECT_DOUBLE_EQ(static_cast<CZelkGHEModel&>(*hd[0]).GetHmax(), 22);
    const MaterialList chosenGhe = RebuildLayerMaterials({Row(kModelGHE)}, hd);
    EXPECT_EQ(LayerModelOf(*chosenGhe[0]), kModelHD);
    EXPECT_EQ(LayerModelOf(CZelkLaboDataModel()), kModelLaboratory);
    EXPECT_EQ(LayerModelOf(CZelkIsoElasticVisoType()), kModelLinear);
}

TEST(LayerMaterials, RowValuesAreRoundedExceptForLaboratoryData)
{
    LayerMaterialRow r = Row(kModelLinear);
    r.gammaT = 18.126;
    r.gammaSat = 19.004;
    r.nu = 0.33333;
    r.vs = 165.04749;
    r.g0 = 50.123456;
    r.h0 = 2.345;
    MaterialPtr m = MakeLayerMaterial(r, nullptr);
    EXPECT_DOUBLE_EQ(m->GetUnitWeight(), 18.13);
    EXPECT_DOUBLE_EQ(m->GetSaturatedUnitWeight(), 19.0);
    EXPECT_DOUBLE_EQ(m->GetPoissonRatio(), 0.333);
    EXPECT_DOUBLE_EQ(m->GetShearWaveVelocity(), 165.047);
    EXPECT_DOUBLE_EQ(m->GetG0(), 50123.46);
    EXPECT_DOUBLE_EQ(m->GetInitialDamping(), 2.35);
    EXPECT_EQ(m->GetName(), QStringLiteral("粘土"));

    r.model = kModelLaboratory;
    m = MakeLayerMaterial(r, nullptr);
    EXPECT_EQ(m->GetTypeCode(), CZelkLaboDataModel::kTypeCode);
    EXPECT_DOUBLE_EQ(m->GetG0(), 50123.456);
    EXPECT_DOUBLE_EQ(m->GetPoissonRatio(), 0.33333);
    EXPECT_DOUBLE_EQ(m->GetInitialDamping(), 2.345);
    EXPECT_DOUBLE_EQ(m->GetUnitWeight(), 18.13);

    // Blank cells give unset values, not -9e35.
    LayerMaterialRow blank;
    blank.model = kModelLinear;
    m = MakeLayerMaterial(blank, nullptr);
    EXPECT_DOUBLE_EQ(m->GetG0(), NO_VALUE);
    EXPECT_DOUBLE_EQ(m->GetUnitWeight(), NO_VALUE);
    EXPECT_DOUBLE_EQ(m->GetInitialDamping(), NO_VALUE);
}

TEST(LayerMaterials, ARowWithoutModelGivesNoMaterial)
{
    LayerMaterialRow none = Row(kModelNone, QStringLiteral("砂"));
    const MaterialList list = RebuildLayerMaterials({Row(kModelLinear), none, Row(kModelLinear, QStringLiteral("解析基盤"))}, {});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->GetName(), QStringLiteral("解析基盤"));
}

TEST(LayerMaterials, StatusOfConstantsAndDamping)
{
    LayerMaterialRow base = Row(kModelLinear, QStringLiteral("解析基盤"));
    base.base = true;
    base.nu = NO_VALUE;  // the base needs no Poisson's ratio
    std::vector<LayerMaterialRow> rows{Row(kModelLinear), base};
    EXPECT_TRUE(LayerConstantsComplete(rows));
    const MaterialList list = RebuildLayerMaterials(rows, {});
    EXPECT_TRUE(LayerDampingComplete(rows, list));

    rows[0].nu = NO_VALUE;
    EXPECT_FALSE(LayerConstantsComplete(rows));
    rows[0].nu = 0.4;
    rows[1].vs = NO_VALUE;
    EXPECT_FALSE(LayerConstantsComplete(rows));

    rows = {Row(kModelNone), base};
    EXPECT_FALSE(LayerDampingComplete(rows, list));
    rows = {Row(kModelLinear), base};
    rows[1].h0 = NO_VALUE;
    EXPECT_FALSE(LayerDampingComplete(rows, list));
    // A GHE model without its fitted parameters is not set.
    rows = {Row(kModelGHE), base};
    EXPECT_FALSE(LayerDampingComplete(rows, RebuildLayerMaterials(rows, {})));
}

// Two layers 5 -> 2 and 2 -> -3, water at 1 on the whole section.
class LayerRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeLayeredHost(m_host,
                        {{5, 2, 17, 18, 30, 5, QStringLiteral("盛土")}, {2, -3, 19, 20, 35, 0, QStringLiteral("基礎")}},
                        2);
        m_host.m_Water.Add(NodePoint(-10, 1));
        m_host.m_Water.Add(NodePoint(40, 1));
        m_host.m_Soils.GetAt(0).m_Vs = 150;
        m_host.m_Soils.GetAt(1).m_Vs = 250;
        m_host.m_LayerColors.Add(0x0000FF);
        m_host.m_LayerColors.Add(0x00FF00);
        m_settings.m_hostData = &m_host;
    }
    clsKoResData m_host;
    ResponseAnalysisSetting m_settings;
};

TEST_F(LayerRows, AnEmptyListIsRebuiltAndEveryRowShowsItsSegment)
{
    bool rebuilt = false;
    const std::vector<LayerMaterialRow> rows = FillLayerMaterialRows(m_host, m_settings, &rebuilt);
    EXPECT_TRUE(rebuilt);
    ASSERT_EQ(m_settings.m_materials.size(), 3u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].layer, 1);
    EXPECT_EQ(rows[0].name, QStringLiteral("盛土"));
    EXPECT_DOUBLE_EQ(rows[0].top, 5);
    EXPECT_FALSE(rows[0].underWater);
    EXPECT_EQ(rows[0].colour, 0x0000FFu);
    EXPECT_TRUE(rows[1].underWater);  // its middle, -0.5, lies below the water at 1
    EXPECT_TRUE(rows[2].base);
    EXPECT_EQ(rows[2].name, QStringLiteral("解析基盤"));
    EXPECT_DOUBLE_EQ(rows[2].top, -3);
    EXPECT_EQ(rows[2].colour, 0x808080u);
    // The column builder's materials: unit weights of the soils, h0 5 %, the
    // base with the lowest layer's weights and no Poisson's ratio shown.
    EXPECT_DOUBLE_EQ(rows[1].gammaT, 19);
    EXPECT_DOUBLE_EQ(rows[1].gammaSat, 20);
    EXPECT_DOUBLE_EQ(rows[2].gammaSat, 20);
    EXPECT_DOUBLE_EQ(rows[2].nu, NO_VALUE);
    EXPECT_DOUBLE_EQ(rows[0].h0, 5);
    for (const LayerMaterialRow& r : rows)
        EXPECT_EQ(r.model, kModelLinear);
    // G0 method 1 (the default): the layers' Vs, G0 from it.
    EXPECT_DOUBLE_EQ(rows[0].vs, 150);
    EXPECT_DOUBLE_EQ(rows[0].g0, 39.0);    // r(150**2*17/g/1000, 0.01)
    EXPECT_DOUBLE_EQ(rows[1].g0, 127.47);  // r(250**2*20/g/1000, 0.01): below water
    EXPECT_DOUBLE_EQ(rows[2].vs, NO_VALUE);  // the base's Vs is typed
}

TEST_F(LayerRows, TheG0MethodChoosesWhatIsShownAndWhatIsDerived)
{
    FillLayerMaterialRows(m_host, m_settings);
    CMaterialForZelk& top = *m_settings.m_materials[0];
    top.SetG0(50000);
    top.SetShearWaveVelocity(200);

    m_settings.m_g0InputMethod = 0;
    std::vector<LayerMaterialRow> rows = FillLayerMaterialRows(m_host, m_settings);
    EXPECT_DOUBLE_EQ(rows[0].g0, 50);
    EXPECT_DOUBLE_EQ(rows[0].vs, 169.832);  // r(sqrt(50000/(17/g)), 0.001)
    EXPECT_DOUBLE_EQ(rows[1].g0, NO_VALUE);
    EXPECT_DOUBLE_EQ(rows[1].vs, NO_VALUE);

    m_settings.m_g0InputMethod = 2;
    rows = FillLayerMaterialRows(m_host, m_settings);
    EXPECT_DOUBLE_EQ(rows[0].vs, 200);
    EXPECT_DOUBLE_EQ(rows[0].g0, 69.34);  // r(200**2*17/g/1000, 0.01)

    m_settings.m_g0InputMethod = 1;
    m_settings.m_materials[2]->SetShearWaveVelocity(400);
    rows = FillLayerMaterialRows(m_host, m_settings);
    EXPECT_DOUBLE_EQ(rows[0].vs, 150);
    EXPECT_DOUBLE_EQ(rows[2].vs, 400);
    EXPECT_DOUBLE_EQ(rows[2].g0, 326.31);  // r(400**2*20/g/1000, 0.01)
}

TEST_F(LayerRows, AListAsLongAsTheColumnIsKeptAndShownAsItStands)
{
    m_settings.m_materials = {FittedGhe(), boost::make_shared<CZelkLaboDataModel>()};
    bool rebuilt = true;
    const std::vector<LayerMaterialRow> rows = FillLayerMaterialRows(m_host, m_settings, &rebuilt);
    EXPECT_FALSE(rebuilt);
    ASSERT_EQ(m_settings.m_materials.size(), 2u);
    EXPECT_EQ(rows[0].model, kModelGHE);
    EXPECT_EQ(rows[1].model, kModelLaboratory);
    EXPECT_DOUBLE_EQ(rows[1].nu, NO_VALUE);  // the last material of the list
    EXPECT_EQ(rows[2].model, kModelLinear);  // the base row without a material
    EXPECT_DOUBLE_EQ(rows[2].gammaT, NO_VALUE);
}

} // namespace
