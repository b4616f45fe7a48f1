// The contents lines: each level's leader, and the titles replaced by search
// kind, displacement kind and coinciding minimum circles, where of the rows of
// one item the last that applies wins.
#include "ContentsChapter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Four blanks and n "･".
QString Leader(int n) { return u"    "_s + QString(n, QChar(0xFF65)); }

} // namespace

TEST(ContentsChapter, EachLevelHasItsLeaderAndItemsWithoutALevelNone)
{
    const struct {
        int item, level;
        const char16_t* title;
        int dots;
    } cases[] = {
        {2, 1, u"入力データ", 85}, {3, 2, u"解析種別", 82}, {5, 3, u"モデル図", 81}, {20, 4, u"入力波形", 81},
        {39, 0, nullptr, 0},       {43, 0, nullptr, 0},     {0, 0, nullptr, 0},     {84, 0, nullptr, 0},
        {-1, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        clsKoProject project;
        project.m_Surface.m_SearchKind = 1;
        const ContentsLine line = MakeContentsLine(c.item, project);
        EXPECT_EQ(line.level, c.level) << c.item;
        EXPECT_EQ(line.title, c.title ? QString::fromUtf16(c.title) + Leader(c.dots) : QString()) << c.item;
    }
    EXPECT_EQ(ContentsItemTitle(39), u"最小安全率円弧"_s);  // a title without a contents line
    EXPECT_EQ(ContentsItemTitle(83), QString());
}

TEST(ContentsChapter, TitlesBySearchAndDisplacementKind)
{
    // item, search kind, displacement kind, minimum circles alike -> title
    // (each followed by four blanks and 81 dots; the coinciding minima's 67).
    const struct {
        int item, search, kind;
        bool same;
        const char16_t* title;
        int dots;
    } cases[] = {
        {25, 0, 1, false, u"指定円弧すべり", 81},
        {25, 1, 1, false, u"初期円弧すべり", 82},
        {30, 0, 3, false, u"変位量計算", 81},
        {30, 1, 2, false, u"変位量計算", 81},
        {30, 1, 3, false, u"臨界円弧すべり", 81},
        {30, 1, 1, false, u"最大変位量の円弧すべり", 82},
        {57, 1, 3, false, u"臨界円弧すべり", 81},
        {57, 1, 2, false, u"計算円弧すべり", 81},
        {57, 0, 3, false, u"指定円弧すべり", 81},
        {57, 1, 1, false, u"最大変位量の円弧すべり", 82},
        {42, 0, 2, false, u"指定円弧すべり", 81},
        {42, 1, 3, false, u"臨界円弧すべり", 81},
        {42, 1, 2, false, u"計算円弧すべり", 81},
        {13, 0, 1, false, u"指定円弧すべり探索条件", 81},
        {13, 1, 1, false, u"円弧すべり探索条件", 81},
        {28, 1, 1, true, u"詳細結果(最小安全率円弧=最小降伏震度円弧)", 67},
        {28, 0, 1, true, u"詳細結果", 81},
        {28, 1, 1, false, u"詳細結果(最小安全率円弧)", 81},
        {34, 1, 2, false, u"詳細結果(すべり瞬間)", 81},
        {34, 1, 3, false, u"詳細結果(すべり瞬間)", 81},
        {34, 0, 1, false, u"詳細結果(すべり瞬間)", 81},
        {34, 1, 1, false, u"詳細結果", 81},
    };
    for (const auto& c : cases) {
        clsKoProject p;
        p.m_Surface.m_SearchKind = c.search;
        p.m_ResultInt2 = c.kind;
        p.m_SlipCol.GetAt(2).count = p.m_SlipCol.GetAt(3).count = 1;
        if (!c.same)
            p.m_SlipCol.GetAt(3).xc = 5;
        EXPECT_EQ(MakeContentsLine(c.item, p).title, QString::fromUtf16(c.title) + Leader(c.dots))
            << c.item << " search " << c.search << " kind " << c.kind;
    }
}
