// The material sheet's values: the strain model's class choosing the block
// (0 to 5 soil values, 6 to 8 KVT, others none) and the model text (0 and 1
// standard), the curve of the classes 3 and 5, KVT values not given (-9999 or
// past the list), the liquefaction part by the material type, the SR-N sets
// and the constants with their function kinds.
#include "MaterialSheetChapter.h"

#include <climits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

clsKoMaterial Material(int strainClass)
{
    clsKoMaterial m;
    m.m_Name = u"盛土A"_s;
    m.m_Comment = u"comment"_s;
    m.m_SdParameter.m_ModelIndex = strainClass;
    m.m_SdParameter.m_Results.SetColumns(1);
    for (double v : {0.5, 1.2345678, 2.0, 3.25, -4.0000004, 5.1})
        m.m_SdParameter.m_Results.AppendRow({v});
    m.m_SdParameter.m_Residual = 0.00012345;
    return m;
}

} // namespace

TEST(MaterialSheetChapter, StrainClassChoosesModelTextAndBlock)
{
    const struct {
        int c;
        const char16_t* model;
        const char16_t* classText;
        bool soilValues, kvt, dashes;
    } cases[] = {
        {-1, u"文献", u"", false, false, false},
        {0, u"標準", u"γDA", true, false, false},
        {1, u"標準", u"D", true, false, false},
        {2, u"文献", u"礫質土①", true, false, false},
        {3, u"文献", u"砂質土", true, false, true},
        {4, u"文献", u"粘性土①", true, false, false},
        {5, u"文献", u"粘性土②", true, false, true},
        {6, u"KVT", u"礫質土", false, true, false},
        {8, u"KVT", u"粘性土", false, true, false},
        {9, u"文献", u"", false, false, false},
    };
    for (const auto& k : cases) {
        const MaterialSheetChapter c = MakeMaterialSheetChapter(Material(k.c));
        EXPECT_EQ(c.strain.model, QString::fromUtf16(k.model)) << k.c;
        EXPECT_EQ(c.strain.soilClass, QString::fromUtf16(k.classText)) << k.c;
        EXPECT_EQ(c.strainSoilValues, k.soilValues) << k.c;
        EXPECT_EQ(c.strainKvt, k.kvt) << k.c;
        // The six values with 6 decimals, trailing zeros trimmed to one; d1,
        // A2, t2, d2 unused by the classes 3 and 5.
        EXPECT_EQ(c.curve, (std::array<QString, 6>{"0.5", "1.234568", "2.0", "3.25", "-4.0", "5.1"})) << k.c;
        EXPECT_EQ(c.curveA1T1Only, k.dashes) << k.c;
        EXPECT_EQ(c.curveResidual, "1.234500E-4");
        EXPECT_EQ(c.name, u"盛土A"_s);
        EXPECT_EQ(c.comment, "comment");
    }
}

TEST(MaterialSheetChapter, TheUnusedCurveValueText)
{
    EXPECT_EQ(kCurveValueUnused, u"\uFF0D    "_s);  // a full-width minus and four blanks
}

TEST(MaterialSheetChapter, PropertyValuesAndKvtValuesNotGiven)
{
    clsKoMaterial m = Material(7);
    m.m_Varuga[0].m_values = {18.5, 35, 2.65, 20.004, 1.9, 1.5, 12.3456, 0.12345};
    m.m_Varuga[0].m_AutoChoice = false;
    m.m_Varuga[1].m_AutoChoice = true;
    // Dc not given, then cu .. Ip, t1 and no d1 (the list ends).
    m.m_Kvt[0].m_values = {clsKoKvtmodel::kNotGiven, 50, 30.0004, 10, 1.5, 20, 0.2, 15, 0.5};
    m.m_Kvt[1].m_values = {1, 2, 3, 4, 5, 6, 7, 8, clsKoKvtmodel::kNotGiven, 0.1236};
    m.m_Kvt[1].m_ModelNo = 8;
    m.m_Varuga[1].m_ModelNo = 4;

    m.m_Type = 3;
    MaterialSheetChapter c = MakeMaterialSheetChapter(m);
    EXPECT_EQ(c.strain.choice, u"指定"_s);
    const std::array<QString, 8> soil{"18.500", "35.000", "2.650", "20.004", "1.900", "1.500", "12.346", "0.1235"};
    EXPECT_EQ(c.strain.soilValues, soil);
    const std::array<QString, 10> kvt{"", "50.000", "30.000", "10.000", "1.500", "20.000", "0.200", "15.000", "0.500", ""};
    EXPECT_EQ(c.strain.kvtValues, kvt);
    const std::array<bool, 10> given{false, true, true, true, true, true, true, true, true, false};
    EXPECT_EQ(c.strain.kvtGiven, given);
    // The liquefaction part of a KVT material: its class from the second KVT
    // block, its choice from the second soil-parameter block; SR20 not given.
    EXPECT_TRUE(c.kvtMaterial);
    EXPECT_EQ(c.liquefaction.model, "KVT");
    EXPECT_EQ(c.liquefaction.soilClass, u"粘性土"_s);
    EXPECT_EQ(c.liquefaction.choice, u"自動"_s);
    EXPECT_EQ(c.liquefaction.kvtValues[8], "");
    EXPECT_FALSE(c.liquefaction.kvtGiven[8]);
    EXPECT_EQ(c.liquefaction.kvtValues[9], "0.124");

    // Other types take the class of the second soil-parameter block.
    const struct {
        int type;
        const char16_t* model;
    } types[] = {{0, u""}, {1, u"標準"}, {2, u"文献"}, {4, u""}};
    for (const auto& t : types) {
        m.m_Type = t.type;
        c = MakeMaterialSheetChapter(m);
        EXPECT_FALSE(c.kvtMaterial) << t.type;
        EXPECT_EQ(c.liquefaction.model, QString::fromUtf16(t.model)) << t.type;
        EXPECT_EQ(c.liquefaction.soilClass, u"粘性土①"_s) << t.type;
    }
}

TEST(MaterialSheetChapter, SrnSetsAndConstants)
{
    clsKoMaterial m = Material(0);
    clsKoSrnData set;
    set.m_SetNumber = 10;
    set.m_Parameters = {0.25, 1.1234567};  // C missing
    set.m_Residual = 0.5;
    set.m_Selected = true;
    m.m_SrnParameter.Add(set);
    set.m_SetNumber = 5;
    set.m_Selected = false;
    m.m_SrnParameter.Add(set);

    clsKoDsParameter& ds = m.m_DsParameter;
    ds.m_Results.SetColumns(9);
    ds.m_Results.AppendRow({0.001, 1, 2, 3, 4, 5, 6, 7, 8.5});
    ds.m_Results.AppendRow({0.002, 0, 0, 0, 0, 0, 0, 0, 0});
    ds.m_Choices = {3, 4};  // the third row has none

    const MaterialSheetChapter c = MakeMaterialSheetChapter(m);
    ASSERT_EQ(c.srnSets.size(), 2u);
    EXPECT_EQ(c.srnSets[0].level, "DA 10");
    EXPECT_EQ(c.srnSets[0].parameters, (std::array<QString, 3>{"0.25", "1.123457", ""}));
    EXPECT_EQ(c.srnSets[0].residual, "5.000000E-1");
    EXPECT_EQ(c.srnSets[0].used, u"○"_s);
    EXPECT_EQ(c.srnSets[1].level, "DA 5");
    EXPECT_EQ(c.srnSets[1].used, "");

    EXPECT_EQ(c.constants[0].name, u"α(DA)"_s);
    EXPECT_EQ(c.constants[1].name, u"β(DA)"_s);
    EXPECT_EQ(c.constants[2].name, u"C(DA)"_s);
    EXPECT_EQ(c.constants[0].coefficients, (std::array<QString, 8>{"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.5"}));
    EXPECT_EQ(c.constants[0].residual, "1.000000E-3");
    EXPECT_EQ(c.constants[0].function, u"指数べき乗"_s);
    EXPECT_EQ(c.constants[1].function, "");  // kind 4 shows nothing
    // A row the table lacks has empty cells and no function.
    EXPECT_EQ(c.constants[2].coefficients, (std::array<QString, 8>{}));
    EXPECT_EQ(c.constants[2].residual, "");
    EXPECT_EQ(c.constants[2].function, "");
}

// A DA level the host left unset (an unreadable set name) shows no number.
TEST(MaterialSheetChapter, AnUnsetDaLevelShowsNone)
{
    clsKoSrnData set;
    set.m_SetNumber = INT_MIN;
    EXPECT_EQ(SrnSetTextsOf(set).level, "DA ");
    set.m_SetNumber = -1;
    EXPECT_EQ(SrnSetTextsOf(set).level, "DA -1");
}
