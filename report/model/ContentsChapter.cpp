// The table of contents' titles, levels and leaders.
#include "ContentsChapter.h"
#include "ReportItems.h"

#include <array>

namespace {

// Keeps a fixed table of titles and levels, in which an entry's position is its item number, and
// derives the contents lines from it. MakeContentsLine asks for the level first, to learn whether
// the item has a line at all, then builds the default title with its leader, and last replaces it
// for the few items whose wording depends on the project. The table is built on first use and does
// not change afterwards.
struct ItemTitle {
    const char16_t* title;
    int level;  // 1 to 4; 0 for an item without a contents line
};

// Items 0 to 83 of the report's print switches.
const std::array<ItemTitle, 84>& Titles()
{
    // Adding or dropping an entry renumbers the ones after it, so items without a line keep a
    // placeholder. Some entries have a title but level 0: ContentsItemTitle returns their text,
    // yet MakeContentsLine leaves their line empty.
    static const std::array<ItemTitle, 84> titles = {{
        {u"", 0}, {u"", 0},
        {u"入力データ", 1}, {u"解析種別", 2}, {u"地形モデル", 2}, {u"モデル図", 3}, {u"土質定数", 3},
        {u"モデル節点", 3}, {u"地層形状", 3}, {u"水位線", 3},
        {u"解析条件", 2}, {u"探索種類", 3}, {u"地形(地表)構成点", 3}, {u"円弧すべり探索条件", 3},
        {u"損傷依存軟化", 3}, {u"", 0}, {u"", 0},
        {u"計算設定", 2}, {u"FEMデータ", 3}, {u"応答倍率", 3}, {u"入力波形", 4}, {u"応答倍率", 4},
        {u"詳細設定", 3}, {u"ゼロクロス設定", 3},
        {u"解析結果", 1}, {u"初期円弧すべり", 2}, {u"探索結果", 3}, {u"安定計算結果", 3},
        {u"詳細結果(最小安全率円弧)", 3}, {u"詳細結果(最小降伏震度円弧)", 3},
        {u"最大変位量の円弧すべり", 2}, {u"探索結果", 3}, {u"計算結果", 3}, {u"詳細結果(初期時)", 3},
        {u"詳細結果", 3}, {u"スライス諸量", 3},
        {u"結果図", 1}, {u"円弧すべり", 2}, {u"初期円弧すべり", 3},
        {u"最小安全率円弧", 0}, {u"最小降伏震度円弧", 0}, {u"探索結果(初期探索)", 0},
        {u"臨界円弧すべり", 3},
        {u"最大変位円弧(t=0)", 0}, {u"最大変位円弧(t=tslip)", 0}, {u"最短すべり瞬間円弧(t=0)", 0},
        {u"最短すべり瞬間円弧(t=tslip)", 0}, {u"探索結果(再探索後)", 0},
        {u"土塊すべりの平均応答加速度", 2}, {u"コンター図", 2}, {u"損傷度コンター", 3},
        {u"両振幅ひずみコンター", 3}, {u"見掛け摩擦角コンター", 3}, {u"抵抗せん断強度コンター", 3},
        {u"変位量", 2},
        {u"解析詳細", 1}, {u"初期円弧すべり", 2}, {u"最大変位量の円弧すべり", 2}, {u"探索明細", 3},
        {u"変位量時刻歴", 3}, {u"スライス諸量の時刻歴", 3},
        {u"応答倍率詳細", 1}, {u"地震波形", 2}, {u"計算位置と断面", 2}, {u"天端･底面応答倍率", 2},
        {u"応答倍率", 2},
        {u"応答倍率詳細", 1}, {u"計算位置と断面", 2}, {u"土質データ", 2}, {u"地層構成(二次元)", 3},
        {u"提体軸上の一次元地層構成モデル", 3}, {u"解析条件", 2}, {u"地震波形", 3}, {u"解析条件", 3},
        {u"解析波形", 2}, {u"解析波形の設定", 3}, {u"引き戻し波形", 3}, {u"応答倍率", 2},
        {u"入力波に応答倍率をかけた加速度波形", 2}, {u"天端", 3}, {u"底面", 3}, {u"解析基盤", 3},
        {u"", 0}, {u"", 0},
    }};
    return titles;
}

// Four blanks and a run of dots, the leader between a title and its page.
QString Leader(int dots) { return QStringLiteral("    ") + QString(dots, QChar(0xFF65)); }

// The dots of each level's leader.
constexpr std::array<int, 4> kLeaderDots = {85, 82, 81, 81};

} // namespace

QString ContentsItemTitle(int item)
{
    // Numbers outside the table are answered with an empty title, and with level 0 by the function
    // below, so callers may pass any int.
    if (item < 0 || item >= int(Titles().size()))
        return QString();
    return QString::fromUtf16(Titles()[size_t(item)].title);
}

int ContentsItemLevel(int item) { return item >= 0 && item < int(Titles().size()) ? Titles()[size_t(item)].level : 0; }

ContentsLine MakeContentsLine(int item, const clsKoProject& project)
{
    ContentsLine line;
    line.level = ContentsItemLevel(item);
    // This return also covers numbers outside the table, and it protects the leader lookup below,
    // where level 0 would index in front of the array.
    if (line.level == 0)
        return line;
    const int searchKind = project.m_Surface.m_SearchKind;
    const int displacementKind = project.m_ResultInt2;
    // Level 1 takes the first entry, 85 dots, and level 2 the second, 82.
    line.title = ContentsItemTitle(item) + Leader(kLeaderDots[size_t(line.level - 1)]);
    // Titles that depend on the kind of search and of displacement
    // calculation; of the rows of one item, the last that applies wins.
    const auto alt = [&](const char16_t* text) { line.title = QString::fromUtf16(text) + Leader(81); };
    // A replacement made through alt has 81 dots whatever the item's level, and the level itself
    // stays as the table gives it.
    switch (item) {
    case kItemInitialCircle:
        if (searchKind == 0)
            alt(u"指定円弧すべり");
        break;
    case kItemDisplacementCircle:
        // A specified circle is tested first here, so displacement kind 3 changes the title for an
        // automatic search only.
        if (searchKind == 0 || displacementKind == 2)
            alt(u"変位量計算");
        else if (displacementKind == 3)
            alt(u"臨界円弧すべり");
        break;
    case kItemDisplacementCircleDetails:
    case kItemCriticalCircleFigures:
        // These are separate tests, not a chain: with displacement kind 3 and search kind 0 the
        // first replacement is made and then overwritten by the third.
        if (displacementKind == 3)
            alt(u"臨界円弧すべり");
        if (displacementKind == 2)
            alt(u"計算円弧すべり");
        if (searchKind == 0)
            alt(u"指定円弧すべり");
        break;
    case kItemSearchConditions:
        if (searchKind == 0)
            alt(u"指定円弧すべり探索条件");
        break;
    case kItemInitialMinFs:
        // The longer title takes a shorter leader of 67 dots, so it is set directly instead of
        // through alt. Search kind 0 still overrides it, leader included.
        if (project.m_SlipCol.IsMinFsSameAsMinKhy())
            line.title = QStringLiteral(u"詳細結果(最小安全率円弧=最小降伏震度円弧)") + Leader(67);
        if (searchKind == 0)
            alt(u"詳細結果");
        break;
    case kItemDisplacementDetail:
        if (displacementKind == 2 || displacementKind == 3 || searchKind == 0)
            alt(u"詳細結果(すべり瞬間)");
        break;
    default:
        break;
    }
    return line;
}
