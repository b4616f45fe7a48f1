// The damage-dependent softening's values: only the soils flagged for
// softening are listed (records beyond the soil list name none), the trimmed
// decimals of the tables, the function kind shown from 1, and per soil the
// strain points with both values set, the fitted flag at the 1e8 boundary,
// the curve of the models 3 and 5 and the sets a soil lacks.
#include "SofteningChapter.h"

#include "NoValue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

clsKoProject Project()
{
    clsKoProject p;
    for (int i = 0; i < 3; ++i) {
        clsKoSoil soil;
        soil.m_Name = QStringLiteral("soil %1").arg(i + 1);
        soil.m_Softening = i != 1;  // the second soil is not softened
        p.m_Soils.Add(soil);
    }
    return p;
}

} // namespace

TEST(SofteningChapter, TablesListTheSofteningSoils)
{
    clsKoProject p = Project();
    for (int i = 0; i < 4; ++i) {  // the fourth record names no soil
        clsKoDamageB b;
        b.m_values = {0.123456, 1, 2.5, 3, 4, 5};
        b.m_ModelIndex = i == 0 ? 7 : 9;
        p.m_DamageB.Add(b);
        clsKoDamageA a;
        a.m_values = {0.25, 1.1234567};  // C missing
        a.m_Table.SetColumns(8);
        a.m_Table.AppendRow({1, 2, 3, 4, 5, 6, 7, 8});
        a.m_Table.AppendRow({0.5, 0, 0, 0, 0, 0, 0, 0});
        a.m_Choices = {0, 3, 2};
        p.m_DamageA.Add(a);
    }
    const SofteningTables t = MakeSofteningTables(p);
    ASSERT_EQ(t.strengthReduction.size(), 2u);
    EXPECT_EQ(t.strengthReduction[0].number, "1");
    EXPECT_EQ(t.strengthReduction[1].number, "3");
    EXPECT_EQ(t.strengthReduction[1].name, "soil 3");
    EXPECT_EQ(t.strengthReduction[0].values, (std::array<QString, 6>{"0.12346", "1.0", "2.5", "3.0", "4.0", "5.0"}));
    EXPECT_EQ(t.strengthReduction[0].argument, u"KVT砂"_s);
    EXPECT_EQ(t.strengthReduction[1].argument, "");  // model 9 has none

    ASSERT_EQ(t.liquefaction.size(), 2u);
    EXPECT_EQ(t.liquefaction[1].soil, 2);
    EXPECT_EQ(t.liquefaction[0].values, (std::array<QString, 3>{"0.25", "1.123457", ""}));
    for (const auto& curve : t.curves)
        ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(t.curves[0][0].coefficients, (std::array<QString, 8>{"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0"}));
    EXPECT_EQ(t.curves[1][0].coefficients[0], "0.5");
    EXPECT_EQ(t.curves[2][0].coefficients, (std::array<QString, 8>{}));  // the table has no third row
    EXPECT_EQ(t.curves[0][0].function, "1");  // kinds from 0, shown from 1
    EXPECT_EQ(t.curves[1][0].function, "4");
    EXPECT_EQ(t.curves[2][0].function, "3");
}

TEST(SofteningChapter, FittingSoils)
{
    clsKoProject p = Project();
    // Soil 1: three points, one without its y; residual just below 1e8; model 3.
    clsKoSdParameter strain;
    strain.m_DataPoints.SetColumns(2);
    strain.m_DataPoints.AppendRow({0.1, 0.5});
    strain.m_DataPoints.AppendRow({0.2, NO_VALUE});
    strain.m_DataPoints.AppendRow({0, 0});
    strain.m_Results.SetColumns(1);
    for (double v : {1.5, 0.123456, 3.0, 4.0, 5.0, 6.0})
        strain.m_Results.AppendRow({v});
    strain.m_Residual = 99999999.99;
    strain.m_ModelIndex = 3;
    p.m_DamageB.m_SdParams.Add(strain);
    // Soils 2 and 3: residual exactly 1e8, not fitted.
    strain.m_Residual = 1e8;
    strain.m_ModelIndex = 4;
    p.m_DamageB.m_SdParams.Add(strain);
    p.m_DamageB.m_SdParams.Add(strain);

    clsKoSrnParameter srn;
    clsKoSrnData set;
    set.m_SetNumber = NO_VALUE_INT;  // an unset DA level shows none
    set.m_Parameters = {1, 2, 3};
    set.m_Residual = 0.5;
    srn.Add(set);
    clsKoDsParameter ds;
    ds.m_Results.SetColumns(9);
    ds.m_Results.AppendRow({0.25, 1, 2, 3, 4, 5, 6, 7, 8});
    p.m_DamageA.m_SrnParams.Add(srn, ds);  // soil 1 only

    const std::vector<FittingSoilTexts> soils = MakeFittingSoils(p);
    ASSERT_EQ(soils.size(), 2u);  // soils 1 and 3
    const FittingSoilTexts& a = soils[0];
    EXPECT_EQ(a.soil, 0);
    EXPECT_TRUE(a.hasStrainSet);
    EXPECT_EQ(a.strainPoints, 2);  // both values set, 0 included
    EXPECT_TRUE(a.strainFitted);
    EXPECT_EQ(a.curve, (std::array<QString, 6>{"1.5", "0.12346", "3.0", "4.0", "5.0", "6.0"}));
    EXPECT_TRUE(a.curveA1T1Only);
    EXPECT_EQ(a.curveResidual, "1.000000E+8");
    ASSERT_EQ(a.srnSets.size(), 1u);
    EXPECT_EQ(a.srnSets[0].level, "DA ");
    EXPECT_TRUE(a.hasDsSet);
    EXPECT_EQ(a.alphaResidual, 0.25);
    EXPECT_EQ(a.constants[0].coefficients[7], "8.0");
    EXPECT_EQ(a.constants[1].residual, "");

    const FittingSoilTexts& c = soils[1];
    EXPECT_EQ(c.soil, 2);
    EXPECT_EQ(c.name, "soil 3");
    EXPECT_FALSE(c.strainFitted);  // 1e8 is not fitted
    EXPECT_FALSE(c.curveA1T1Only);
    EXPECT_TRUE(c.srnSets.empty());
    EXPECT_FALSE(c.hasDsSet);
    EXPECT_TRUE(IsNoValue(c.alphaResidual));
}

// The α(DA) rule of the Word chapter and its pictures: a residual below 1e8
// is fitted, 1e8 itself is not, a blank residual counts as fitted (a host
// equation without a residual), a set without rows is not.
TEST(SofteningChapter, AlphaCurveFittedAtTheResidualBoundary)
{
    const struct {
        int rows;
        double residual;
        bool fitted;
    } cases[] = {
        {0, 0.0, false},
        {3, 0.5, true},
        {3, 99999999.99999999, true},  // the double just below 1e8
        {3, 1e8, false},
        {3, 2e8, false},
        {3, NO_VALUE, true},
    };
    for (const auto& c : cases) {
        clsKoDsParameter set;
        set.m_Results.SetSize(9, c.rows);
        if (c.rows > 0)
            set.m_Results.SetValue(0, 0, c.residual);
        EXPECT_EQ(AlphaCurveFitted(set), c.fitted) << c.rows << " " << c.residual;
    }
}
