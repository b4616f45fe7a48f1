// The page forms of both reports, checked against what the report builders
// place: every form, block key, field number and frame name they use, the
// lines they count for each block, and the blocks they put on one page.
#include "PageForm.h"

#include <QDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// The folder comes from a macro set by the build, so the tests do not depend on the directory they
// are started in. The closing slash lets a form's name be appended directly.
const QString kFolder = QString::fromUtf8(VANTREL_PRNFILES_DIR) + "/";

// Short names of the forms.
const char* const kCover = "0_表紙.gfm";
const char* const kConditions = "1_解析条件.gfm";
const char* const kKindModel = "1_解析種別_地形モデル.gfm";
const char* const kFitting = "1_解析条件_フィッティングパラメータ.gfm";
const char* const kCalc = "1_解析条件_計算設定.gfm";
const char* const kDamage = "1_解析条件_損傷依存軟化.gfm";
const char* const kSoilWater = "1_地形モデル_土質水位.gfm";
const char* const kResults = "2_解析結果.gfm";
const char* const kFigures = "3_結果図.gfm";
const char* const kDetails = "4_解析詳細.gfm";
const char* const kCalcWave = "1_解析条件_計算設定_応答波形.gfm";
const char* const kSoilData = "5_応答倍率詳細_土質データ.gfm";
const char* const kRatioTable = "5_応答波形詳細_応答倍率表.gfm";
const char* const kAnalysisWave = "5_応答波形詳細_解析波形.gfm";
const char* const kSeismic = "5_応答波形詳細_地震波形.gfm";
const char* const kCrestBase = "5_応答倍率詳細_天端底面応答倍率.gfm";
const char* const kScaled = "5_応答波形詳細_加速度波形.gfm";
const char* const kGyokan = "Gyokan.gfm";
const char* const kCommon = "共通.gfm";
const char* const kSlices = "4_解析詳細_スライス諸量.gfm";
const char* const kMaterial = "材料パラメータ.gfm";
const char* const kKvt = "KVT材料パラメータ.gfm";

// The forms the analysis report checks before it builds, and the others.
const char* const kAllForms[] = {
    kCover, kConditions, kKindModel, kFitting, kCalc, kDamage, kSoilWater, kResults, kFigures,
    kDetails, kCalcWave, kSoilData, kRatioTable, kAnalysisWave, kSeismic, kCrestBase, kScaled,
    kGyokan, kCommon, kSlices, kMaterial, kKvt,
};

// Both ends are included, so Range(1, 8) gives eight numbers; a start above the end gives an empty
// list.
std::vector<int> Range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// The first list is taken by value and extended, so the caller's list is untouched. Order and
// duplicates are kept, which does no harm because field numbers are only looked up one at a time.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One block with what it must contain. The two lists are held to different rules: fields must all
// be present but the block may have more, while frames must match exactly, in number and in order.
struct BlockUse {
    const char* form;
    const char* key;
    std::vector<int> fields;
    std::vector<const char*> frames;
};

// Every block a builder places, with the fields it fills for it and the frame
// names it renames or the painter looks for.
const std::vector<BlockUse>& Uses()
{
    // An entry with two empty lists still demands something: the block must exist and must have no
    // frame at all. Nested joins read from the inside out, so block "2" of kResults needs 1 to 24,
    // 31 to 44 and 51 to 61. A block added to a form needs an entry here as well, or the test for
    // unused blocks fails.
    static const std::vector<BlockUse> uses = {
        {kGyokan, "0", {}, {}}, {kGyokan, "1", {}, {}},
        {kCommon, "0", {100}, {}}, {kCommon, "1", {101}, {}}, {kCommon, "2", {102}, {}},
        {kCommon, "3", {103}, {}}, {kCommon, "4", {104}, {}}, {kCommon, "6", {}, {}},
        {kCommon, "7", {100, 480}, {}}, {kCommon, "8", {101, 481}, {}},
        {kCommon, "9", {102, 482}, {}}, {kCommon, "10", {104, 484}, {}},
        {kCover, "0", Range(1, 8), {}},
        {kKindModel, "0", {}, {}}, {kKindModel, "3", Join(Range(1, 12), {800}), {}},
        {kKindModel, "4", {}, {"地形モデル"}},
        {kKindModel, "5", {}, {}}, {kKindModel, "8", {}, {}},
        {kKindModel, "6", {10, 11, 12}, {}}, {kKindModel, "9", Range(10, 15), {}},
        {kKindModel, "10", {}, {}}, {kKindModel, "7", {}, {}},
        {kKindModel, "11", {}, {}}, {kKindModel, "12", {16, 17}, {}},
        {kKindModel, "14", {}, {}}, {kKindModel, "13", {}, {}},
        {kSoilWater, "0", {}, {}}, {kSoilWater, "1", {50, 999, 52, 53, 54, 55, 56, 998}, {}},
        {kSoilWater, "2", {}, {}}, {kSoilWater, "4", {26}, {}},
        {kSoilWater, "5", {}, {}}, {kSoilWater, "8", {}, {}},
        {kSoilWater, "6", {30, 31, 32}, {}}, {kSoilWater, "9", Range(30, 35), {}},
        {kSoilWater, "10", {}, {}}, {kSoilWater, "7", {}, {}},
        {kConditions, "0", Range(1, 6), {}}, {kConditions, "1", {}, {}},
        {kConditions, "2", {9}, {}}, {kConditions, "3", {}, {}},
        {kConditions, "12", Range(10, 13), {}}, {kConditions, "4", Range(10, 19), {}},
        {kConditions, "14", {}, {}}, {kConditions, "5", {}, {}}, {kConditions, "8", {}, {}},
        {kConditions, "6", {20, 21, 22}, {}}, {kConditions, "9", Range(20, 25), {}},
        {kConditions, "10", {}, {}}, {kConditions, "7", {}, {}},
        {kDamage, "0", {}, {}}, {kDamage, "1", Join({50, 999}, Range(52, 58)), {}},
        {kDamage, "2", {}, {}}, {kDamage, "3", {}, {}}, {kDamage, "4", {}, {}},
        {kDamage, "5", {}, {}}, {kDamage, "6", {60, 999, 61, 62, 63}, {}}, {kDamage, "7", {}, {}},
        {kDamage, "9", {}, {}}, {kDamage, "10", Join({70, 999}, Range(71, 79)), {}},
        {kDamage, "11", {}, {}}, {kDamage, "12", {}, {}}, {kDamage, "13", {}, {}},
        {kFitting, "0", {999}, {}}, {kFitting, "1", Range(1, 7), {}},
        {kFitting, "6", {}, {"両振幅ひずみグラフ_"}},
        {kFitting, "2", {}, {}}, {kFitting, "3", Range(1, 6), {}}, {kFitting, "4", {}, {}},
        {kFitting, "7", {}, {"SR-N関係グラフ_"}},
        {kFitting, "9", Range(0, 9), {}}, {kFitting, "10", Range(0, 9), {}}, {kFitting, "11", {}, {}},
        {kFitting, "12", {}, {"DA-αβC_"}}, {kFitting, "13", {}, {"SR-N図_"}},
        {kCalc, "0", Range(1, 7), {}}, {kCalc, "1", Join(Range(10, 14), {20, 21, 22}), {}},
        {kCalc, "2", {}, {}}, {kCalc, "3", Range(21, 25), {}}, {kCalc, "4", {}, {}},
        {kCalc, "5", Range(15, 19), {}}, {kCalc, "6", Range(15, 19), {}},
        {kCalcWave, "0", Range(1, 6), {}}, {kCalcWave, "1", {}, {"地震波形_"}},
        {kCalcWave, "2", {10}, {}}, {kCalcWave, "3", {}, {"応答倍率_"}},
        {kCalcWave, "4", {}, {}}, {kCalcWave, "5", {1, 2, 3}, {}}, {kCalcWave, "6", {}, {}},
        {kCalcWave, "7", {}, {}}, {kCalcWave, "8", {1, 2, 3, 4}, {}}, {kCalcWave, "9", {}, {}},
        {kResults, "0", Join(Range(1, 32), Range(51, 54)), {}},
        {kResults, "2", Join(Join(Range(1, 24), Range(31, 44)), Range(51, 61)), {}},
        {kResults, "4", Range(1, 8), {}}, {kResults, "5", {}, {}},
        {kResults, "6", Range(10, 20), {}}, {kResults, "7", {}, {}},
        {kResults, "8", Range(21, 24), {}}, {kResults, "10", Join({10}, Range(12, 20)), {}},
        {kResults, "11", Join(Range(10, 19), {24}), {}}, {kResults, "12", Join(Range(10, 19), {24}), {}},
        {kResults, "15", {9}, {}},
        {kFigures, "10", {201}, {}}, {kFigures, "0", {}, {"最大変位量の円弧すべり"}},
        // Field 200, the short caption of the circle kind, is shown under the
        // section headings that follow the circle figures.
        {kFigures, "9", {200}, {}},
        {kFigures, "1", {}, {"入力加速度", "平均応答加速度"}},
        {kFigures, "2", {}, {"コンター_"}},
        {kFigures, "3", {}, {"変位量_"}}, {kFigures, "4", {}, {"変位量_"}},
        {kFigures, "5", {}, {"変位量_"}}, {kFigures, "6", {}, {"変位量_"}},
        {kFigures, "7", {}, {"変位量_"}},
        {kDetails, "0", {}, {}}, {kDetails, "1", {}, {}}, {kDetails, "2", Range(11, 20), {}},
        {kDetails, "3", {}, {}}, {kDetails, "5", {}, {}}, {kDetails, "6", Range(11, 23), {}},
        {kDetails, "7", {}, {}}, {kDetails, "8", {50}, {}}, {kDetails, "9", {}, {}},
        {kDetails, "10", Range(30, 35), {}}, {kDetails, "11", {}, {}}, {kDetails, "13", {105}, {}},
        {kSlices, "0", {}, {"スライス_"}}, {kSlices, "1", {}, {"スライス_"}},
        {kSlices, "2", {}, {"スライス_"}}, {kSlices, "3", {}, {"スライス_"}},
        {kSlices, "4", {}, {"スライス_"}},
        {kSeismic, "0", Range(1, 9), {}}, {kSeismic, "1", {}, {"地震波形_"}},
        {kSeismic, "2", {10}, {}}, {kSeismic, "3", {}, {"応答倍率_"}},
        {kSeismic, "4", {}, {}}, {kSeismic, "5", {1, 2, 3}, {}},
        {kSeismic, "9", Join(Range(20, 26), {28, 29, 30}), {}}, {kSeismic, "10", Range(20, 30), {}},
        {kSeismic, "11", {}, {"堤体計算位置"}},
        {kSeismic, "13", {70, 72, 73, 74}, {}}, {kSeismic, "14", {75, 76, 77}, {}},
        {kSeismic, "15", {}, {}},
        {kCrestBase, "0", Range(40, 45), {}}, {kCrestBase, "1", {}, {}},
        {kCrestBase, "2", Range(1, 7), {}},
        {kSoilData, "0", {40}, {}}, {kSoilData, "1", {}, {}}, {kSoilData, "2", Range(1, 7), {}},
        {kSoilData, "4", {}, {}}, {kSoilData, "5", Range(1, 11), {}},
        {kSoilData, "7", {50, 51, 52}, {}}, {kSoilData, "8", {}, {}},
        {kSoilData, "9", {}, {}}, {kSoilData, "10", Range(1, 4), {}},
        {kSoilData, "11", {}, {}}, {kSoilData, "12", Range(1, 8), {}},
        {kSoilData, "14", Range(60, 70), {}}, {kSoilData, "15", {}, {"減衰特性の詳細_"}},
        // The observation figure stands with the pull-back settings.
        {kAnalysisWave, "0", {80, 81}, {"観測位置"}}, {kAnalysisWave, "1", {}, {}},
        {kAnalysisWave, "2", Range(1, 9), {}}, {kAnalysisWave, "3", {}, {"地震波形_"}},
        {kAnalysisWave, "5", Join({28}, Range(90, 96)), {}},
        {kAnalysisWave, "6", {}, {"応答倍率_"}},
        {kRatioTable, "1", {}, {}}, {kRatioTable, "2", {1, 2, 3}, {}}, {kRatioTable, "3", {}, {}},
        {kRatioTable, "4", {}, {}}, {kRatioTable, "5", {1, 2, 3, 5, 6, 7}, {}},
        {kRatioTable, "6", {}, {}},
        {kRatioTable, "8", {}, {}}, {kRatioTable, "9", Range(1, 4), {}}, {kRatioTable, "10", {}, {}},
        {kRatioTable, "11", {}, {}}, {kRatioTable, "12", Range(1, 8), {}}, {kRatioTable, "13", {}, {}},
        {kScaled, "0", {120, 121}, {}}, {kScaled, "1", Range(122, 127), {}},
        {kScaled, "2", {}, {"地震波形_"}},
        {kMaterial, "0", {20, 21}, {}}, {kMaterial, "2", Range(30, 40), {}},
        {kMaterial, "3", Range(41, 47), {"両振幅ひずみグラフ"}},
        {kMaterial, "4", {}, {}}, {kMaterial, "5", Range(1, 6), {}}, {kMaterial, "6", {}, {}},
        {kMaterial, "7", {}, {"SR-N関係グラフ"}},
        {kMaterial, "9", Range(0, 9), {}}, {kMaterial, "10", Range(0, 9), {}},
        // The function kinds of the three rows (fields 10 to 12) stand under the table.
        {kMaterial, "11", {10, 11, 12}, {}}, {kMaterial, "12", {}, {}},
        {kMaterial, "13", {}, {"DA-αβC"}}, {kMaterial, "14", {}, {"SR-N図"}},
        {kKvt, "1", Join(Range(30, 40), {50, 51}), {}}, {kKvt, "2", Join(Range(30, 40), {50, 51}), {}},
        {kKvt, "3", Range(41, 47), {"両振幅ひずみグラフ"}},
    };
    return uses;
}

// The lines a builder adds to its count for one block or a run of blocks.
// Where a builder counts a block two ways (a table head counted once with its
// heading and again alone after a page break), the smaller count is the one
// kept, so that the builder's page never holds more than it thinks.
struct LineCount {
    // Form and key of each block in the run. A block may stand more than once and is then counted
    // each time, as block "10" of kFitting is in its run of four.
    std::vector<std::pair<const char*, const char*>> blocks;
    // The sum of the blocks' line numbers, not twips, so a block's own pitch plays no part in it.
    // Zero is a real demand: such a block must take no height, or each use would push the page
    // down by lines nobody counted.
    int lines;
};

const std::vector<LineCount>& Counts()
{
    // An entry of one block fixes that block's lines, while a run fixes only the sum. Where a
    // member also stands alone, the rest follows: blocks "0" and "1" of kDetails make 3 and "1"
    // makes 2, which leaves 1 for "0". In the same way kCalc "0" must have 8 lines, being 12 less
    // 2 for the heading and 2 for the spacer. Blocks that stand nowhere in this table, such as the
    // cover's, are not held to a count.
    static const std::vector<LineCount> counts = {
        // spacing blocks between tables; headings
        {{{kGyokan, "0"}}, 2}, {{{kGyokan, "1"}}, 2},
        {{{kCommon, "0"}}, 2}, {{{kCommon, "1"}}, 2}, {{{kCommon, "2"}}, 2}, {{{kCommon, "3"}}, 2},
        // contents: one line of 32 a page each
        {{{kCommon, "6"}}, 1}, {{{kCommon, "7"}}, 1}, {{{kCommon, "8"}}, 1},
        {{{kCommon, "9"}}, 1}, {{{kCommon, "10"}}, 1},
        // input data
        {{{kKindModel, "0"}}, 2}, {{{kKindModel, "3"}}, 19}, {{{kKindModel, "4"}}, 15},
        {{{kKindModel, "5"}}, 2}, {{{kKindModel, "8"}}, 2}, {{{kKindModel, "6"}}, 1},
        {{{kKindModel, "9"}}, 1}, {{{kKindModel, "10"}}, 0}, {{{kKindModel, "7"}}, 0},
        {{{kKindModel, "11"}}, 1}, {{{kKindModel, "12"}}, 1}, {{{kKindModel, "14"}}, 0},
        {{{kKindModel, "13"}}, 0},
        {{{kSoilWater, "0"}}, 4}, {{{kSoilWater, "1"}}, 1}, {{{kSoilWater, "2"}}, 0},
        {{{kCommon, "2"}, {kSoilWater, "4"}}, 4},
        {{{kSoilWater, "5"}}, 2}, {{{kSoilWater, "8"}}, 2}, {{{kSoilWater, "6"}}, 1},
        {{{kSoilWater, "9"}}, 1}, {{{kSoilWater, "10"}}, 0}, {{{kSoilWater, "7"}}, 0},
        // analysis conditions
        {{{kCommon, "2"}, {kConditions, "0"}}, 8}, {{{kConditions, "2"}}, 1},
        {{{kConditions, "2"}, {kConditions, "3"}}, 2},
        {{{kConditions, "4"}}, 14}, {{{kConditions, "14"}}, 2},
        {{{kConditions, "5"}}, 3}, {{{kConditions, "8"}}, 3}, {{{kConditions, "6"}}, 1},
        {{{kConditions, "9"}}, 1}, {{{kConditions, "10"}}, 0}, {{{kConditions, "7"}}, 0},
        {{{kDamage, "0"}}, 2}, {{{kDamage, "1"}}, 1}, {{{kDamage, "2"}}, 0},
        {{{kDamage, "3"}}, 19}, {{{kDamage, "4"}}, 19},
        {{{kDamage, "5"}}, 2}, {{{kDamage, "6"}}, 1}, {{{kDamage, "7"}}, 0},
        {{{kDamage, "9"}}, 2}, {{{kDamage, "10"}}, 1}, {{{kDamage, "11"}}, 0},
        {{{kDamage, "12"}}, 14}, {{{kDamage, "13"}}, 14},
        // fitting parameters
        {{{kFitting, "0"}}, 2}, {{{kFitting, "1"}, {kGyokan, "1"}}, 5},
        {{{kFitting, "6"}, {kGyokan, "1"}}, 16}, {{{kFitting, "2"}}, 2}, {{{kFitting, "3"}}, 1},
        {{{kFitting, "7"}, {kGyokan, "1"}}, 16},
        {{{kFitting, "9"}, {kFitting, "10"}, {kFitting, "10"}, {kFitting, "11"}}, 5},
        {{{kGyokan, "1"}, {kFitting, "12"}}, 18}, {{{kGyokan, "1"}, {kFitting, "13"}}, 18},
        // calculation settings
        {{{kCommon, "2"}, {kCalc, "0"}, {kGyokan, "0"}}, 12},
        {{{kCommon, "2"}, {kCalc, "1"}, {kGyokan, "0"}}, 11},
        {{{kCommon, "2"}, {kCalc, "2"}}, 3}, {{{kCalc, "3"}}, 1}, {{{kCalc, "4"}}, 0},
        {{{kCalc, "5"}}, 14}, {{{kCalc, "6"}}, 14},
        {{{kCalcWave, "0"}}, 8}, {{{kCalcWave, "1"}}, 17}, {{{kCalcWave, "2"}}, 4},
        {{{kCalcWave, "3"}}, 17}, {{{kCalcWave, "4"}}, 1}, {{{kCalcWave, "5"}}, 1},
        {{{kCalcWave, "6"}}, 0}, {{{kCalcWave, "7"}}, 1}, {{{kCalcWave, "8"}}, 1},
        {{{kCalcWave, "9"}}, 0},
        // analysis results: circle block, slice table, force summary, circle-kind line
        {{{kResults, "4"}}, 10}, {{{kResults, "5"}}, 4}, {{{kResults, "6"}}, 1},
        {{{kResults, "7"}}, 0}, {{{kResults, "8"}}, 5}, {{{kResults, "15"}}, 1},
        // analysis details
        {{{kDetails, "0"}, {kDetails, "1"}}, 3}, {{{kDetails, "1"}}, 2}, {{{kDetails, "2"}}, 1},
        {{{kDetails, "3"}}, 0}, {{{kDetails, "5"}}, 4}, {{{kDetails, "6"}}, 1},
        {{{kDetails, "7"}}, 0}, {{{kDetails, "9"}}, 1}, {{{kDetails, "10"}}, 1},
        {{{kDetails, "11"}}, 0},
        // response-wave details
        {{{kSeismic, "0"}}, 12}, {{{kSeismic, "2"}}, 4}, {{{kSeismic, "3"}}, 17},
        {{{kSeismic, "4"}}, 1}, {{{kSeismic, "5"}}, 1}, {{{kSeismic, "9"}}, 10},
        {{{kSeismic, "10"}}, 12}, {{{kSeismic, "11"}}, 14},
        {{{kCrestBase, "0"}}, 12}, {{{kCrestBase, "1"}}, 2}, {{{kCrestBase, "2"}}, 1},
        {{{kSoilData, "0"}}, 4}, {{{kSoilData, "1"}}, 2}, {{{kSoilData, "2"}}, 1},
        {{{kSoilData, "4"}}, 3}, {{{kSoilData, "5"}}, 1}, {{{kSoilData, "7"}}, 3},
        {{{kSoilData, "8"}, {kSoilData, "9"}}, 4}, {{{kSoilData, "8"}, {kSoilData, "11"}}, 4},
        {{{kSoilData, "9"}}, 3}, {{{kSoilData, "11"}}, 3},
        {{{kSoilData, "10"}}, 1}, {{{kSoilData, "12"}}, 1},
        {{{kSoilData, "14"}}, 4}, {{{kSoilData, "15"}}, 13},
        {{{kAnalysisWave, "2"}}, 12}, {{{kAnalysisWave, "5"}, {kAnalysisWave, "6"}}, 17},
        {{{kRatioTable, "1"}}, 1}, {{{kRatioTable, "4"}}, 1}, {{{kRatioTable, "8"}}, 1},
        {{{kRatioTable, "11"}}, 1}, {{{kRatioTable, "2"}}, 1}, {{{kRatioTable, "5"}}, 1},
        {{{kRatioTable, "9"}}, 1}, {{{kRatioTable, "12"}}, 1},
        {{{kRatioTable, "3"}}, 0}, {{{kRatioTable, "6"}}, 0}, {{{kRatioTable, "10"}}, 0},
        {{{kRatioTable, "13"}}, 0},
        // The scaled-wave pages count 2 + 8 + 17 lines a section but decide no break
        // with them, and put the crest and base sections on one page: 60 lines by
        // those counts. Their forms are sized to that page below instead.
        // material sheet
        {{{kMaterial, "2"}}, 14}, {{{kKvt, "2"}}, 16}, {{{kCommon, "1"}, {kMaterial, "4"}}, 4},
        {{{kMaterial, "4"}}, 2}, {{{kMaterial, "5"}}, 1}, {{{kMaterial, "6"}}, 0},
        {{{kMaterial, "7"}}, 17},
    };
    return counts;
}

// Runs of blocks that the builders put on one page.
struct PageStack {
    // Names the page in the failure message, since the height alone would not tell which run is
    // too tall.
    const char* what;
    // Every block on the page from the top, repeated ones included. Only the sum of the heights is
    // tested, so the order serves the reader.
    std::vector<std::pair<const char*, const char*>> blocks;
};

// Stands for n table rows in a stack. The round brackets matter: they choose the vector
// constructor that takes a count and a value. The count is cast to an unsigned size, so n must not
// be negative.
std::vector<std::pair<const char*, const char*>> Repeat(const char* form, const char* key, int n)
{
    return std::vector<std::pair<const char*, const char*>>(size_t(n), {form, key});
}

// Appends b to its own copy of a and returns it, so calls can be nested to put fixed blocks before
// and after a run of repeated rows.
std::vector<std::pair<const char*, const char*>> Then(std::vector<std::pair<const char*, const char*>> a,
    const std::vector<std::pair<const char*, const char*>>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<PageStack>& Stacks()
{
    // The row numbers are the most a builder puts on such a page, so they must follow the builders
    // when a page limit changes. By the counts above, the slice table page takes 2 + 2 + 10 + 4
    // lines before its rows and 34 for them, 52 in all. The soil table takes 2 + 4 + 46, also 52.
    // Some stacks hold blocks that have no line count, such as the figures and the scaled waves,
    // and for those this is the only check of their height.
    static const std::vector<PageStack> stacks = {
        {"soil table continued: spacer, head, rows up to line 50",
            Then({{kGyokan, "0"}, {kSoilWater, "0"}}, Repeat(kSoilWater, "1", 46))},
        {"damage table (1) on its first page: 53 lines",
            Then({{kGyokan, "0"}, {kCommon, "2"}, {kCommon, "3"}, {kDamage, "0"}}, Repeat(kDamage, "1", 47))},
        {"slice table on a fresh page: 34 rows",
            Then({{kGyokan, "0"}, {kCommon, "2"}, {kResults, "4"}, {kResults, "5"}}, Repeat(kResults, "6", 34))},
        {"calculation settings with input wave and response ratios",
            {{kCommon, "0"}, {kCommon, "1"}, {kCommon, "2"}, {kCommon, "4"}, {kCalcWave, "0"},
                {kCalcWave, "1"}, {kGyokan, "0"}, {kCommon, "4"}, {kCalcWave, "2"}, {kCalcWave, "3"}}},
        {"scaled waves at crest and base",
            {{kGyokan, "0"}, {kCommon, "1"}, {kScaled, "0"}, {kGyokan, "1"}, {kCommon, "2"},
                {kScaled, "1"}, {kScaled, "2"}, {kGyokan, "1"}, {kCommon, "2"}, {kScaled, "1"}, {kScaled, "2"}}},
        {"contents page after the first: spacer and 31 entries",
            Then({{kGyokan, "0"}}, Repeat(kCommon, "8", 31))},
        {"a slice's five quantities", Then({{kGyokan, "0"}, {kCommon, "2"}, {kDetails, "13"}},
            {{kSlices, "0"}, {kSlices, "1"}, {kSlices, "2"}, {kSlices, "3"}, {kSlices, "4"}})},
        {"four displacement figures",
            {{kCommon, "0"}, {kCommon, "1"}, {kFigures, "9"}, {kFigures, "3"}, {kFigures, "4"},
                {kFigures, "5"}, {kFigures, "7"}}},
        {"two contour figures",
            {{kCommon, "0"}, {kCommon, "1"}, {kFigures, "9"}, {kCommon, "2"}, {kFigures, "2"},
                {kCommon, "2"}, {kFigures, "2"}}},
        {"a circle figure", {{kCommon, "0"}, {kCommon, "1"}, {kCommon, "2"}, {kFigures, "10"}, {kFigures, "0"}}},
        {"acceleration figures", {{kCommon, "0"}, {kCommon, "1"}, {kFigures, "9"}, {kFigures, "1"}}},
        {"seismic wave with its chapter heading",
            {{kCommon, "0"}, {kCommon, "1"}, {kSeismic, "0"}, {kSeismic, "1"}, {kSeismic, "1"}, {kSeismic, "1"}}},
        {"analysis wave of the one-dimensional chapter",
            {{kCommon, "0"}, {kCommon, "1"}, {kCommon, "2"}, {kAnalysisWave, "2"}, {kAnalysisWave, "3"},
                {kAnalysisWave, "3"}, {kAnalysisWave, "3"}}},
        {"position page and crest-base ratios",
            Then({{kGyokan, "0"}, {kCommon, "1"}, {kSeismic, "10"}, {kSeismic, "11"}, {kGyokan, "0"},
                     {kCommon, "1"}, {kCrestBase, "0"}, {kCrestBase, "1"}},
                Repeat(kCrestBase, "2", 4))},
        {"a fitted soil: strain and SR-N blocks",
            Then({{kGyokan, "0"}, {kFitting, "0"}, {kFitting, "1"}, {kGyokan, "1"}, {kFitting, "6"},
                     {kGyokan, "1"}, {kFitting, "2"}},
                Then(Repeat(kFitting, "3", 7), {{kFitting, "4"}, {kGyokan, "1"}, {kFitting, "7"}, {kGyokan, "1"}}))},
        {"analysis conditions, then the wave settings with the pull-back",
            {{kGyokan, "0"}, {kCommon, "2"}, {kSeismic, "13"}, {kSeismic, "14"}, {kSeismic, "15"},
                {kGyokan, "0"}, {kCommon, "1"}, {kCommon, "2"}, {kAnalysisWave, "0"}}},
        {"material sheet, first page (KVT)",
            {{kMaterial, "0"}, {kCommon, "0"}, {kCommon, "1"}, {kKvt, "1"}, {kCommon, "1"}, {kKvt, "3"}}},
        {"material sheet, constants page",
            {{kGyokan, "0"}, {kCommon, "1"}, {kMaterial, "9"}, {kMaterial, "10"}, {kMaterial, "10"},
                {kMaterial, "11"}, {kMaterial, "12"}, {kMaterial, "13"}, {kMaterial, "14"}}},
    };
    return stacks;
}

// Gives the tests read access to the forms by name. Both helpers are static and keep nothing in
// the fixture object, which the framework makes anew for each test.
class PrnFiles : public ::testing::Test {
protected:
    // Reads a form on first request and hands out the same object afterwards. A null result means
    // that the file could not be read; the reason is not kept here, so the first test reads the
    // files itself to report it.
    static std::shared_ptr<const PageForm> Form(const char* name)
    {
        // Lives until the program ends, so the forms are shared by all tests of the run. A failed
        // read is stored as null too and is not tried again. There is no lock, so the helpers are
        // meant for one thread.
        static std::map<QString, std::shared_ptr<const PageForm>> cache;
        // The literal's bytes are taken as UTF-8, so the Japanese names match the files only if
        // this source is stored and compiled in that encoding.
        const QString key = QString::fromUtf8(name);
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.emplace(key, ReadPageForm(kFolder + key)).first;
        return it->second;
    }
    // Null means either an unreadable form or a key the form does not have; callers assert on it
    // before use.
    static const FormBlock* Block(const char* form, const char* key)
    {
        // The pointer returned below points into the form. It stays valid after this local owner
        // is gone because the cache holds another one.
        const auto f = Form(form);
        return f ? f->Block(QString::fromUtf8(key)) : nullptr;
    }
};

// The other tests build on this one: they take the paper size from a single form and use 1134 as
// the margin for all of them.
TEST_F(PrnFiles, EveryFormReadsAndSharesOnePaperAndMargins)
{
    for (const char* name : kAllForms) {
        QString error;
        // Read afresh and not through the cache, because only a direct call yields the error text
        // for the message. The assertion ends the test at the first form that fails, so later
        // forms are then not reported.
        const auto form = ReadPageForm(kFolder + QString::fromUtf8(name), &error);
        ASSERT_TRUE(form) << name << ": " << error.toStdString();
        // Blocks of different forms stack on one page: they must line up.
        EXPECT_EQ(form->paper, QPageSize::A4) << name;
        EXPECT_EQ(form->orientation, QPageLayout::Portrait) << name;
        EXPECT_EQ(form->left, 1134) << name;
        EXPECT_EQ(form->top, 1134) << name;
        // This is the form's default only. A block may still set its own pitch, as the contents
        // entries do with 450.
        EXPECT_EQ(form->pitch, 250) << name;
    }
    // No stray form files that no builder uses.
    const QStringList present = QDir(kFolder).entryList({"*.gfm"}, QDir::Files);
    // Comparing numbers is enough here: every listed form has been read by now, so an equal count
    // leaves no room for an extra file. This needs the names in the list to be distinct.
    EXPECT_EQ(present.size(), qsizetype(std::size(kAllForms)));
}

// Goes from the builders to the forms: whatever a builder fills or looks up must be there. The
// next test goes the other way.
TEST_F(PrnFiles, EveryBlockFieldAndFrameTheBuildersUseExists)
{
    for (const BlockUse& use : Uses()) {
        const FormBlock* block = Block(use.form, use.key);
        ASSERT_TRUE(block) << use.form << " \"" << use.key << "\"";
        // A set, because a block may show the same field in several places and only its presence
        // matters. Fields that the table does not list are accepted.
        std::set<int> fields;
        // A vector, because order and repetition count for frames: a second frame of the same
        // name, or two frames swapped, makes the comparison below fail.
        std::vector<QString> frames;
        for (const FormElement& e : block->elements) {
            if (e.kind == FormElementKind::Field)
                fields.insert(e.field);
            if (e.kind == FormElementKind::Frame)
                frames.push_back(e.text);
        }
        for (int f : use.fields)
            EXPECT_TRUE(fields.count(f)) << use.form << " \"" << use.key << "\" lacks field " << f;
        // Frames carry exactly the names the builders and the painter expect.
        std::vector<QString> expected;
        // Converted to the type the form holds, so that the two lists can be compared whole and a
        // failure prints both.
        for (const char* name : use.frames)
            expected.push_back(QString::fromUtf8(name));
        EXPECT_EQ(frames, expected) << use.form << " \"" << use.key << "\"";
    }
}

// Catches a block left in a form after its builder stopped placing it, or one whose key was
// mistyped. Only the keys are compared here; contents are the matter of the test before.
TEST_F(PrnFiles, EveryBlockOfAFormIsOneTheBuildersUse)
{
    // The pairs hold strings and not the tables' character pointers, which a set would order and
    // compare by address instead of by text.
    std::set<std::pair<std::string, std::string>> used;
    for (const BlockUse& use : Uses())
        used.insert({use.form, use.key});
    for (const char* name : kAllForms)
        for (const FormBlock& b : Form(name)->blocks)
            EXPECT_TRUE(used.count({name, b.key.toStdString()})) << name << " \"" << b.key.toStdString() << "\"";
}

// A builder decides its page breaks by counting lines, while the painter moves down by the height
// in the form. If the two drift apart, a page is filled too far or broken too early.
TEST_F(PrnFiles, BlockHeightsMatchTheLinesTheBuildersCount)
{
    for (const LineCount& count : Counts()) {
        int lines = 0;
        // Gathers the form and key of every block in the run, so that a wrong sum can be traced to
        // the blocks behind it.
        std::string what;
        for (const auto& [form, key] : count.blocks) {
            const FormBlock* block = Block(form, key);
            ASSERT_TRUE(block) << form << " \"" << key << "\"";
            // The block's own line number is added, not its height, because the builders count
            // lines whatever the pitch.
            lines += block->lines;
            what += std::string(form) + " \"" + key + "\" ";
        }
        EXPECT_EQ(lines, count.lines) << what;
    }
    // The contents run 32 lines to a page of their own pitch.
    for (const char* key : {"6", "7", "8", "9", "10"})
        EXPECT_EQ(Block(kCommon, key)->pitch, 450) << key;
}

// Complements the line counts: it adds real heights in twips, so blocks of different pitch can be
// mixed on a page.
TEST_F(PrnFiles, WhatTheBuildersPutOnOnePageFitsAboveTheFooter)
{
    // The footer's page number stands 400 twips above the paper's bottom edge;
    // blocks end at least 600 twips above it.
    const int room = Form(kGyokan)->PaperSize().cy - 1134 - 1000;
    // The 1134 taken off above is the top margin, and the 1000 is the 400 and 600 twips of the
    // footer rule. A4 is 16838 twips high, which leaves 14704, or 58 whole lines of 250.
    for (const PageStack& stack : Stacks()) {
        int height = 0;
        for (const auto& [form, key] : stack.blocks) {
            const FormBlock* block = Block(form, key);
            ASSERT_TRUE(block) << form << " \"" << key << "\"";
            // The height includes the block's own pitch, which matters for the contents page: 31
            // entries of 450 make 13950, and a two-line spacer at 250 adds 500. The sum of 14450
            // fits, while one more entry would make 14900 and fail.
            height += block->Height();
        }
        // A stack that fills the room exactly still passes.
        EXPECT_LE(height, room) << stack.what;
    }
}

// Blocks are stacked by height alone, so an element that reached past its block would be drawn
// over the neighbour or into the margin.
TEST_F(PrnFiles, EverythingOfABlockStaysInsideIt)
{
    // The width between equal margins left and right. One form's paper serves for all, since the
    // first test holds every form to the same paper and left margin.
    const int width = Form(kGyokan)->PaperSize().cx - 2 * 1134;
    for (const char* name : kAllForms)
        for (const FormBlock& b : Form(name)->blocks)
            for (const FormElement& e : b.elements) {
                // An element's extent may be negative, as for a line drawn leftwards or upwards,
                // so the ends are sorted first: x 500 with w -200 covers 300 to 500.
                const int x0 = std::min(e.x, e.x + e.w), x1 = std::max(e.x, e.x + e.w);
                const int y0 = std::min(e.y, e.y + e.h), y1 = std::max(e.y, e.y + e.h);
                // Touching the edge is allowed, which the tables need: the rule below a one-line
                // row of pitch 250 lies at y 250, exactly the block's height. In a block of no
                // lines, only elements at y 0 with no height can pass. The pen width is left out,
                // so half a thick rule may stand over the edge.
                EXPECT_TRUE(x0 >= 0 && x1 <= width && y0 >= 0 && y1 <= b.Height())
                    << name << " \"" << b.key.toStdString() << "\" element at (" << e.x << ", " << e.y << ")";
            }
}

} // namespace
