// The material classes: defaults, the GHE formulas, copies, and the text
// written by Save and read back by Load.
#include "MaterialList.h"
#include "MaterialText.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList Lines(const CMaterialForZelk& m)
{
    MaterialTextWriter out;
    m.Save(out);
    return out.Lines();
}

void FillCommon(CMaterialForZelk& m, const QString& name)
{
    m.SetName(name);
    m.SetUnitWeight(17.5);
    m.SetSaturatedUnitWeight(18.25);
    m.SetPoissonRatio(0.45);
    m.SetG0(52345.678);
    m.SetShearWaveVelocity(168.3);
    m.SetInitialDamping(2.5);
    m.SetFrictionAngle(32.1);
    m.SetCohesion(0);
}

MaterialPtr SampleGhe(const QString& name)
{
    auto m = boost::shared_ptr<CZelkGHEModel>(new CZelkGHEModel);
    FillCommon(*m, name);
    m->SetC1Zero(1.2);
    m->SetC1Inf(0.17);
    m->SetC2Zero(0.9);
    m->SetC2Inf(2.5);
    m->SetAlpha(3.3);
    m->SetBeta(0.0123456789);  // six significant digits on the way out
    m->SetHmax(21.5);
    m->SetBetaH(1.1);
    m->SetSigmaM(85);
    m->SetBestResidualGG0(1.25e-7);
    m->SetReferenceStrain(1.1547e-3);
    m->AddLabPoint(1e-5, 0.98, 1.5);
    m->AddLabPoint(1e-4, 0.8, 4.25);
    m->AddLabPoint(1e-3, 0.4, 12);
    m->SetGG0CurveColor(RGB(0, 128, 255));
    m->GraphSettings().hStep = 25;
    m->FitSetting().dataSeries.resize(1);
    m->FitSetting().dataSeries[0].points = {XYPoint(0.1, 0.2)};
    return m;
}

MaterialPtr SampleLabo(const QString& name)
{
    auto m = boost::shared_ptr<CZelkLaboDataModel>(new CZelkLaboDataModel);
    FillCommon(*m, name);
    m->AddLabPoint(2e-6, 1.0, 0.7);
    m->AddLabPoint(1e-3, 0.491, 11.9);
    m->SetLabHColor(RGB(10, 20, 30));
    m->GraphSettings().strainMin = 1e-7;
    return m;
}

MaterialPtr SampleVisco(const QString& name)
{
    auto m = boost::shared_ptr<CZelkIsoElasticVisoType>(new CZelkIsoElasticVisoType);
    FillCommon(*m, name);
    m->SetAllUnset();
    m->SetG0(1.5e5);
    return m;
}

} // namespace

TEST(MaterialModels, NewMaterialsHoldTheirDefaults)
{
    CZelkIsoElasticVisoType visco;
    CZelkGHEModel ghe;
    CZelkLaboDataModel labo;
    const CMaterialForZelk* all[] = {&visco, &ghe, &labo};
    const int codes[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        const CMaterialForZelk& m = *all[i];
        EXPECT_EQ(m.GetTypeCode(), codes[i]);
        EXPECT_TRUE(m.GetName().isEmpty());
        EXPECT_EQ(m.GetInitialDamping(), 5.0);
        for (double v : {m.GetSaturatedUnitWeight(), m.GetUnitWeight(), m.GetPoissonRatio(), m.GetG0(),
                 m.GetShearWaveVelocity(), m.GetFrictionAngle(), m.GetCohesion(), m.GetReservedValue()})
            EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(ghe.GetStrengthAdjust(), 1.0);
    EXPECT_EQ(ghe.GetSigmaM(), 100.0);
    EXPECT_EQ(ghe.GetBestResidualH(), 1e8);
    EXPECT_EQ(ghe.GetReferenceStrain(), 1.0);
    EXPECT_EQ(ghe.GetHCurveColor(), RGB(255, 0, 0));
    EXPECT_EQ(labo.GraphSettings().hMax, 100);

    visco.SetAllUnset();
    EXPECT_EQ(visco.GetG0(), NO_VALUE);
    EXPECT_EQ(visco.GetReservedValue(), NO_VALUE);
    EXPECT_EQ(visco.GetInitialDamping(), 5.0);

    // Reset keeps the name, the type code and the settings block.
    ghe.SetName("sand");
    ghe.SetTypeCode(2);
    ghe.SetG0(10);
    ghe.AddLabPoint(1, 1, 1);
    ghe.FitSetting().maxTrials = 9;
    ghe.Reset();
    EXPECT_EQ(ghe.GetName(), QStringLiteral("sand"));
    EXPECT_EQ(ghe.GetTypeCode(), 2);
    EXPECT_EQ(ghe.GetG0(), 0.0);
    EXPECT_EQ(ghe.GetLabPointCount(), 0);
    EXPECT_EQ(ghe.FitSetting().maxTrials, 9);
}

// phi = 30 degrees, c = 0, sigma'm = 100 kPa, G0 = 50 000 kN/m2:
// gamma_r = 100 tan 30 / 50 000; at gamma_r an HD model has G/G0 = 1/2 and,
// with hmax = 20 and betah = 1, h = 20 (1 - 1/2) = 10 %.
TEST(MaterialModels, HdModelAtItsReferenceStrain)
{
    CZelkGHEModel m;
    m.SetFrictionAngle(30);
    m.SetCohesion(0);
    m.SetSigmaM(100);
    m.SetG0(50000);
    m.SetHDModel();
    m.SetHmax(20);
    m.SetBetaH(1);
    ASSERT_TRUE(m.IsHDModel());
    const double gammaR = 100 * std::tan(M_PI / 6) / 50000;  // 1.1547e-3
    EXPECT_NEAR(gammaR, 1.1547e-3, 1e-7);
    EXPECT_NEAR(m.GetShearModulusRatio(gammaR), 0.5, 1e-12);
    EXPECT_NEAR(m.GetDamping(gammaR), 10.0, 1e-10);
    // 1 / (1 + x) at x = 3: G/G0 = 0.25, h = 15 %.
    EXPECT_NEAR(m.GetShearModulusRatio(3 * gammaR), 0.25, 1e-12);
    EXPECT_NEAR(m.GetDamping(3 * gammaR), 15.0, 1e-10);

    // One of the six constants at 0.999 is no longer HD.
    using Setter = void (CZelkGHEModel::*)(double);
    for (Setter set : {&CZelkGHEModel::SetC1Zero, &CZelkGHEModel::SetC1Inf, &CZelkGHEModel::SetC2Zero,
             &CZelkGHEModel::SetC2Inf, &CZelkGHEModel::SetAlpha, &CZelkGHEModel::SetBeta}) {
        CZelkGHEModel g;
        g.SetHDModel();
        (g.*set)(0.999);
        EXPECT_FALSE(g.IsHDModel());
    }
}

// C1 at x = alpha and C2 at x = beta sit half-way between their limits
// (cos(pi/2) = 0); C1(0) and C2(0) are the small-strain limits.
TEST(MaterialModels, GheInterpolationFunctions)
{
    CZelkGHEModel m;
    m.SetC1Zero(1.0);
    m.SetC1Inf(0.2);
    m.SetC2Zero(0.6);
    m.SetC2Inf(3.0);
    m.SetAlpha(2.0);
    m.SetBeta(5.0);
    EXPECT_DOUBLE_EQ(m.C1(0), 1.0);
    EXPECT_NEAR(m.C1(2.0), 0.6, 1e-15);
    EXPECT_NEAR(m.C2(5.0), 1.8, 1e-15);
    EXPECT_NEAR(m.C1(1e12), 0.2, 1e-9);
    // G/G0 = 1 / (1/C1 + x/C2) at x = alpha = 2 with C2(2) = 1.8 - 1.2 cos(2 pi / 7).
    m.SetFrictionAngle(45);  // tan 45 = 1: gamma_r = sigma'm / G0 = 100 / 1e5
    m.SetG0(1e5);
    const double c2 = 1.8 - 1.2 * std::cos(2 * M_PI / 7);
    EXPECT_NEAR(m.GetShearModulusRatio(2e-3), 1 / (1 / 0.6 + 2 / c2), 1e-12);
}

TEST(MaterialModels, LabPointsAndCopies)
{
    CZelkLaboDataModel labo;
    labo.AddLabPoint(1e-4, 0.8, 5);
    EXPECT_EQ(labo.GetLabPoint(0).damping, 5.0);
    for (int i : {-1, 1}) {
        const LabPoint p = labo.GetLabPoint(i);
        EXPECT_EQ(p.strain, NO_VALUE);
        EXPECT_EQ(p.shearModulusRatio, NO_VALUE);
        EXPECT_EQ(p.damping, NO_VALUE);
    }
    CZelkGHEModel ghe = *boost::static_pointer_cast<CZelkGHEModel>(SampleGhe("a"));
    ghe.BuildCurves();
    ghe.SetLastPlotRect(PlotRect{1, 2, 3, 4});
    const CZelkGHEModel copy(ghe);
    EXPECT_EQ(Lines(copy), Lines(ghe));
    EXPECT_EQ(copy.ShearModulusCurve().size(), ghe.ShearModulusCurve().size());
    EXPECT_EQ(copy.GetLastPlotRect().bottom, 4);
}

// 0.1 decade from 1e-6 to 1: 61 samples, x running -6 ... 0.
TEST(MaterialModels, CurvesAreSampledAtATenthOfADecade)
{
    CZelkGHEModel m = *boost::static_pointer_cast<CZelkGHEModel>(SampleGhe("a"));
    m.BuildCurves();
    ASSERT_EQ(m.ShearModulusCurve().size(), 61u);
    ASSERT_EQ(m.DampingCurve().size(), 61u);
    EXPECT_DOUBLE_EQ(m.ShearModulusCurve().front()->x, -6.0);
    EXPECT_NEAR(m.ShearModulusCurve().back()->x, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.DampingCurve()[30]->y, m.GetDamping(std::pow(10.0, m.DampingCurve()[30]->x)));
    m.BuildCurves();  // rebuilt, not appended
    EXPECT_EQ(m.DampingCurve().size(), 61u);
}

// The line counts of each kind before the settings block: 12 common lines;
// the GHE model 16 more, 1 + 3n for its points, 4 colours, 5 + 3 axis lines.
TEST(MaterialText, LineLayoutOfEachKind)
{
    EXPECT_EQ(Lines(*SampleVisco("v")).size(), 12 + 68);
    EXPECT_EQ(Lines(*SampleGhe("g")).size(), 28 + 1 + 9 + 4 + 5 + 3 + 68 + 6);  // + a data series of one point
    EXPECT_EQ(Lines(*SampleLabo("l")).size(), 12 + 1 + 6 + 4 + 5 + 3 + 68);

    const QStringList g = Lines(*SampleGhe("no name"));
    EXPECT_EQ(g.mid(0, 12), (QStringList{"no name", "1", "18.25", "17.5", "0.45", "52345.7", "168.3", "0", "0",
                                "2.5", "32.1", "0"}));
    EXPECT_EQ(g.mid(12, 16), (QStringList{"1.2", "0.17", "0.9", "2.5", "3.3", "0.0123457", "21.5", "1.1", "1", "1",
                                 "5", "1e-06", "85", "1.25e-07", "1e+08", "0.0011547"}));
    EXPECT_EQ(g.mid(28, 4), (QStringList{"3", "1e-05", "0.98", "1.5"}));
    // G/G0 curve RGB(0,128,255) = 128*256 + 255*65536; then the default red and black ones.
    EXPECT_EQ(g.mid(38, 12), (QStringList{"16744448", "255", "0", "255", "1e-06", "1", "0", "1.5", "0.5", "0",
                                 "100", "25"}));
    EXPECT_EQ(SampleVisco("v")->GetTypeCode(), 0);
    EXPECT_EQ(Lines(*SampleVisco("v"))[2], QStringLiteral("-9e+32"));
}

// Each kind, with a name holding blanks, an empty name and a Japanese one,
// goes through the list file and back unchanged, byte for byte.
TEST(MaterialText, SaveLoadSaveIsIdentical)
{
    MaterialList list;
    for (const QString& name : {QStringLiteral("no name"), QString(), QStringLiteral("  粘土 層 ")}) {
        list.push_back(SampleVisco(name));
        list.push_back(SampleGhe(name));
        list.push_back(SampleLabo(name));
    }
    MaterialTextWriter first;
    SaveMaterialList(first, list);

    MaterialList back;
    MaterialTextReader in(first.Text());
    ASSERT_TRUE(LoadMaterialList(in, back).Ok());
    ASSERT_EQ(back.size(), list.size());
    EXPECT_EQ(back[4]->GetName(), QString());
    EXPECT_EQ(back[8]->GetName(), QStringLiteral("  粘土 層 "));
    EXPECT_TRUE(dynamic_cast<CZelkLaboDataModel*>(back[2].get()));
    MaterialTextWriter second;
    SaveMaterialList(second, back);
    EXPECT_EQ(second.Text(), first.Text());

    // A material's own text read from its start, empty name included.
    for (const MaterialPtr& m : list) {
        MaterialPtr fresh = CreateMaterialForCode(m->GetTypeCode());
        MaterialTextReader own(Lines(*m));
        ASSERT_TRUE(fresh->Load(own));
        EXPECT_EQ(Lines(*fresh), Lines(*m));
    }
}

// A line break in a name would shift every later value of the list file.
TEST(MaterialText, ANameStaysOneLine)
{
    MaterialList list = {SampleLabo(QStringLiteral("two\nlines\r")), SampleVisco("next")};
    MaterialTextWriter out;
    SaveMaterialList(out, list);
    MaterialList back;
    MaterialTextReader in(out.Text());
    ASSERT_TRUE(LoadMaterialList(in, back).Ok());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->GetName(), QStringLiteral("two lines "));
    EXPECT_EQ(back[1]->GetName(), QStringLiteral("next"));
    EXPECT_EQ(back[1]->GetG0(), 1.5e5);
}

TEST(MaterialText, LoadSetsStoredColoursAndKeepsTheReadCode)
{
    CZelkGHEModel source;
    source.SetLabGG0Color(RGB(1, 2, 3));
    source.SetTypeCode(2);
    CZelkGHEModel m;
    MaterialTextReader in(Lines(source));
    ASSERT_TRUE(m.Load(in));
    EXPECT_EQ(m.GetTypeCode(), 2);
    m.ResetColors();
    EXPECT_EQ(m.GetLabGG0Color(), RGB(1, 2, 3));
}

TEST(MaterialText, AShortTextStopsWhereItEnds)
{
    QStringList lines = Lines(*SampleGhe("g"));
    // Cut inside the third lab point: two whole points are appended.
    lines = lines.mid(0, 28 + 1 + 6 + 2);
    CZelkGHEModel m;
    m.AddLabPoint(9, 9, 9);
    m.SetLabHColor(RGB(7, 7, 7));
    MaterialTextReader in(lines);
    EXPECT_FALSE(m.Load(in));
    EXPECT_EQ(m.GetName(), QStringLiteral("g"));
    EXPECT_EQ(m.GetHmax(), 21.5);
    ASSERT_EQ(m.GetLabPointCount(), 2);
    EXPECT_EQ(m.GetLabPoint(1).damping, 4.25);
    EXPECT_EQ(m.GetLabHColor(), RGB(7, 7, 7));  // after the cut: kept

    // A negative count appends nothing.
    QStringList negative = Lines(CZelkLaboDataModel());
    negative[12] = "-3";
    CZelkLaboDataModel labo;
    labo.AddLabPoint(1, 1, 1);
    MaterialTextReader neg(negative);
    EXPECT_TRUE(labo.Load(neg));
    EXPECT_EQ(labo.GetLabPointCount(), 0);
}
