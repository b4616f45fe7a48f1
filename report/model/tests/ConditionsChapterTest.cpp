// The analysis conditions' texts: the search kind by its host codes (0 and 1
// and any other), the ground-surface node numbers, and the search conditions
// of a specified circle and of an automatic search with their decimals.
#include "ConditionsChapter.h"

#include <climits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ConditionsChapter, SearchKindTextsByCode)
{
    // code -> drainage, reservoir, FEM stress; search kind 0 specified, other
    // automatic; slip direction 0 left, other right.
    const struct {
        int code;
        const char16_t *drainage, *reservoir, *femStress, *search, *direction;
    } cases[] = {
        {0, u"非排水", u"貯水を考慮しない", u"考慮しない", u"指定円弧", u"左すべり"},
        {1, u"排水", u"水平方向の静水圧を考慮する", u"FEMの応力で直応力を計算", u"自動探索", u"右すべり"},
        {2, u"排水/非排水", u"貯水池内と堤体内の水をバランスする", u"FEMの応力でスライス内力を計算", u"自動探索", u"右すべり"},
        {-1, u"排水/非排水", u"貯水池内と堤体内の水をバランスする", u"FEMの応力でスライス内力を計算", u"自動探索", u"右すべり"},
    };
    for (const auto& c : cases) {
        clsKoSurface s;
        s.m_Drainage = s.m_ReservoirWater = s.m_FemStressOption = s.m_SearchKind = s.m_SlipDirection = c.code;
        s.m_CountSetting = 40;
        const ConditionsChapter chapter = MakeConditionsChapter(s);
        EXPECT_EQ(chapter.drainage, QString::fromUtf16(c.drainage)) << c.code;
        EXPECT_EQ(chapter.reservoir, QString::fromUtf16(c.reservoir)) << c.code;
        EXPECT_EQ(chapter.femStress, QString::fromUtf16(c.femStress)) << c.code;
        EXPECT_EQ(chapter.search, QString::fromUtf16(c.search)) << c.code;
        EXPECT_EQ(chapter.slipDirection, QString::fromUtf16(c.direction)) << c.code;
        EXPECT_EQ(chapter.specifiedCircle, c.code == 0) << c.code;
        EXPECT_EQ(chapter.sliceCount, "40");
    }
}

TEST(ConditionsChapter, SurfaceNodesAndSearchConditions)
{
    clsKoSurface s;
    for (int n : {3, 12, 105})
        s.AddNodeNo(n);
    s.m_SearchA = {12.26, -3.04, 7.126, 0.2506};
    s.m_SearchB = {1.26, 2.96};
    s.m_GridColumns = 11;
    s.m_GridRows = 6;
    s.m_GridDx = 0.5;
    s.m_GridDy = 1.126;
    s.m_SearchD = {2.04, 30.96, 0.25};
    s.m_SearchE = {0.1506, 0, 0, 0};
    const ConditionsChapter c = MakeConditionsChapter(s);
    EXPECT_EQ(c.surfaceNodes, (QStringList{"3", "12", "105"}));
    // The specified circle: x and y with 1 decimal, the radius 2, Khy 3.
    EXPECT_EQ(c.centreX, "12.3");
    EXPECT_EQ(c.centreY, "-3.0");
    EXPECT_EQ(c.radius, "7.13");
    EXPECT_EQ(c.yieldCoefficient, "0.251");
    // The automatic search: the grid counts are one less than its points.
    EXPECT_EQ(c.gridX, "1.3");
    EXPECT_EQ(c.gridY, "3.0");
    EXPECT_EQ(c.gridColumns, "10");
    EXPECT_EQ(c.gridRows, "5");
    EXPECT_EQ(c.gridDx, "0.50");
    EXPECT_EQ(c.gridDy, "1.13");
    EXPECT_EQ(c.consideredMinimum, "2.0");
    EXPECT_EQ(c.consideredMaximum, "31.0");
    EXPECT_EQ(c.radiusPitch, "0.25");
    EXPECT_EQ(c.kh, "0.151");

    // A grid row count the host left unset has no count; one point is no interval.
    s.m_GridRows = INT_MIN;
    s.m_GridColumns = 1;
    const ConditionsChapter unset = MakeConditionsChapter(s);
    EXPECT_EQ(unset.gridRows, QString());
    EXPECT_EQ(unset.gridColumns, "0");
}
