// The cover and input-data texts: which print text goes where, the method
// texts by their codes, the soil table with both readings of the drained-soil
// list, and the numbered point tables; the never-slip rows of the conditions.
#include "ConditionsChapter.h"
#include "InputDataChapter.h"
#include "NoValue.h"

#include <climits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(InputDataChapter, CoverAndAnalysisKindTakeTheirPrintTexts)
{
    // The host's print texts 0 to 17: 0 title, 1 subtitle, 2 site, 3 company,
    // 4 a further text, 5 telephone, 6 fax, 7 date, 8 software, 10 to 17
    // comments 1 to 8.
    clsKoProject p;
    for (int k = 0; k < 18; ++k)
        p.m_Print.m_texts[size_t(k)] = QStringLiteral("t%1").arg(k);
    p.m_Setting.m_ProjectText = u"堤防"_s;
    const InputDataChapter c = MakeInputDataChapter(p);
    EXPECT_EQ(c.cover.title, "t0");
    EXPECT_EQ(c.cover.subtitle, "t1");
    EXPECT_EQ(c.cover.site, "t2");
    EXPECT_EQ(c.cover.company, "t3");
    EXPECT_EQ(c.cover.further, "t4");
    EXPECT_EQ(c.cover.telephone, "t5");
    EXPECT_EQ(c.cover.fax, "t6");
    EXPECT_EQ(c.cover.date, "t7");
    EXPECT_EQ(c.software, u"t8 (ORVAD研究会)"_s);
    EXPECT_EQ(c.projectText, u"堤防"_s);
    EXPECT_EQ(c.comments, (std::array<QString, 8>{"t10", "t11", "t12", "t13", "t14", "t15", "t16", "t17"}));
}

TEST(InputDataChapter, MethodTextsByCode)
{
    // stability 0 modified Fellenius, other simplified Bishop; displacement 0
    // Newmark, 1 Newmark S, other Newmark D; its response 2 FEM, 3 response
    // magnification, other none.
    const struct {
        int code;
        const char16_t *stability, *displacement, *response;
    } cases[] = {
        {0, u"修正フェレニウス法", u"ニューマーク法", u"---"},
        {1, u"簡易ビショップ法", u"ニューマークS法", u"---"},
        {2, u"簡易ビショップ法", u"ニューマークD法", u"FEM"},
        {3, u"簡易ビショップ法", u"ニューマークD法", u"応答倍率"},
        {4, u"簡易ビショップ法", u"ニューマークD法", u"---"},
        {-1, u"簡易ビショップ法", u"ニューマークD法", u"---"},
    };
    for (const auto& c : cases) {
        clsKoProject p;
        p.m_Setting.m_StabilityMethod = p.m_Setting.m_DisplacementMethod = c.code;
        const InputDataChapter chapter = MakeInputDataChapter(p);
        EXPECT_EQ(chapter.stabilityMethod, QString::fromUtf16(c.stability)) << c.code;
        EXPECT_EQ(chapter.displacementMethod, QString::fromUtf16(c.displacement)) << c.code;
        EXPECT_EQ(chapter.responseWave, QString::fromUtf16(c.response)) << c.code;
    }
}

TEST(InputDataChapter, DrainedSoilsFoundAnywhereOrWalkedInListOrder)
{
    // Six soils. Drainage 1: all; 2: the listed soils; other: none. Walking
    // the list in its order, an entry below its predecessor passes its soil
    // by ({5, 2}: soil 2 is met while the walk waits for 5).
    const struct {
        int drainage;
        std::vector<int> list;
        const char *anywhere, *walked;  // one character a soil: o drained, - not
    } cases[] = {
        {2, {2, 5}, "-o--o-", "-o--o-"},
        {2, {5, 2}, "-o--o-", "----o-"},
        {2, {2, 5, 9}, "-o--o-", "-o--o-"},
        {2, {1, 1, 6}, "o----o", "o-----"},
        {2, {}, "------", "------"},
        {1, {}, "oooooo", "oooooo"},
        {0, {2, 5}, "------", "------"},
        {3, {2}, "------", "------"},
    };
    for (const auto& c : cases) {
        clsKoProject p;
        for (int i = 0; i < 6; ++i)
            p.m_Soils.Add(clsKoSoil());
        p.m_Surface.m_Drainage = c.drainage;
        for (int n : c.list)
            p.m_Surface.AddSoilNo(n);
        const InputDataChapter chapter = MakeInputDataChapter(p);
        QString anywhere, walked;
        for (const SoilRowTexts& s : chapter.soils) {
            anywhere += s.drained == u"○"_s ? 'o' : s.drained == "-" ? '-' : '?';
            walked += s.drainedInListOrder == u"○"_s ? 'o' : s.drainedInListOrder == "-" ? '-' : '?';
        }
        EXPECT_EQ(anywhere, c.anywhere) << c.drainage << " " << c.list.size();
        EXPECT_EQ(walked, c.walked) << c.drainage << " " << c.list.size();
    }
}

TEST(InputDataChapter, SoilRowsPointsLayersAndWater)
{
    clsKoProject p;
    clsKoSoil soil;
    soil.m_Name = u"盛土"_s;
    soil.SetValue(0, 18.006);
    soil.SetValue(1, 19.994);
    soil.SetValue(2, 123);  // not shown
    soil.SetValue(3, NO_VALUE);
    soil.SetValue(4, -2.5);
    soil.m_Softening = false;
    p.m_Soils.Add(soil);
    soil.m_Softening = true;
    p.m_Soils.Add(soil);
    p.m_Nodes.Add(NodePoint(1.0006, -2.25));
    p.m_Nodes.Add(NodePoint(NO_VALUE, 3));
    clsKoLayer layer;
    for (int n : {12, 7, 305})
        layer.AddNodeNo(n);
    p.m_Layers.Add(layer);
    p.m_Layers.Add(clsKoLayer());
    p.m_Water.m_Value = 9.81;
    p.m_Water.Add(NodePoint(0, 4.5));

    const InputDataChapter c = MakeInputDataChapter(p);
    ASSERT_EQ(c.soils.size(), 2u);
    const SoilRowTexts& s = c.soils[0];
    EXPECT_EQ(s.number, "1");
    EXPECT_EQ(s.name, u"盛土"_s);
    EXPECT_EQ(s.unitWeight, "18.01");
    EXPECT_EQ(s.saturatedWeight, "19.99");
    EXPECT_EQ(s.frictionAngle, "");  // unset stays blank
    EXPECT_EQ(s.cohesion, "-2.50");
    EXPECT_EQ(s.softening, "");
    EXPECT_EQ(c.soils[1].number, "2");
    EXPECT_EQ(c.soils[1].softening, u"○"_s);

    ASSERT_EQ(c.nodes.size(), 2u);
    EXPECT_EQ(c.nodes[0].label, "1");
    EXPECT_EQ(c.nodes[0].x, "1.001");
    EXPECT_EQ(c.nodes[0].y, "-2.250");
    EXPECT_EQ(c.nodes[1].label, "2");
    EXPECT_EQ(c.nodes[1].x, "");
    EXPECT_EQ(c.nodes[1].y, "3.000");
    ASSERT_EQ(c.layerNodes.size(), 2u);
    EXPECT_EQ(c.layerNodes[0], (QStringList{"12", "7", "305"}));
    EXPECT_TRUE(c.layerNodes[1].isEmpty());
    EXPECT_EQ(c.waterLevel, "9.81000");
    ASSERT_EQ(c.waterPoints.size(), 1u);
    EXPECT_EQ(c.waterPoints[0].label, "1");
    EXPECT_EQ(c.waterPoints[0].y, "4.500");
}

TEST(ConditionsChapter, NeverSlipRowsLabelEachLinesFirstPointWithItsCount)
{
    clsKoNever never;
    clsKoNodeCol line;
    line.Add(NodePoint(1, 2));
    line.Add(NodePoint(3.25, 4));
    line.Add(NodePoint(5, -6.5));
    never.Add(line);
    never.Add(clsKoNodeCol());  // a line without points has no row
    clsKoNodeCol single;
    single.Add(NodePoint(7, 8));
    never.Add(single);
    const std::vector<PointRowTexts> rows = NeverSlipRows(never);
    ASSERT_EQ(rows.size(), 4u);
    const char* expected[4][3] = {{"3", "1.000", "2.000"}, {"", "3.250", "4.000"}, {"", "5.000", "-6.500"}, {"1", "7.000", "8.000"}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k].label, expected[k][0]) << k;
        EXPECT_EQ(rows[k].x, expected[k][1]) << k;
        EXPECT_EQ(rows[k].y, expected[k][2]) << k;
    }
}
