// What the response-wave and fitting figures read from frame and picture
// names, and the world windows of the section figures (headless). Expected values from
// the naming rules of the page builders and the Word export, by hand.
#include "FigureRules.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// One table row: the name, and what the two lookups must give for it, first the channel and then
// that channel's record and graph.
struct ChannelCase {
    const char16_t* name;
    int channel;
    int record;  // -1 the response data's wave
    WaveGraphKind graph;
};

// Follows the path the figures depend on, from name to channel number to record and graph.
// Channels 0 to 8 run in threes, time history, response spectrum and Fourier spectrum, for records
// -1, 0 and 1; channels 9 to 11 are time histories of records 2 to 4.
TEST(WaveChannelTable, EachNameDrawsItsChannelFromItsRecordAndGraph)
{
    using K = WaveGraphKind;
    // Names overlap, so the more specific part has to win: 時間加速度(天端) holds 時間加速度 and still means
    // channel 9, not 0. A change to the matching order shows up in these rows.
    const ChannelCase cases[] = {
        // Page frames: "地震波形_" and the name part.
        {u"地震波形_時間加速度", 0, -1, K::TimeHistory},
        {u"地震波形_加速度応答スペクトル", 1, -1, K::ResponseSpectrum},
        {u"地震波形_フーリエスペクトル", 2, -1, K::FourierSpectrum},
        {u"地震波形_時間加速度(元)", 3, 0, K::TimeHistory},  // not 0, although it holds 時間加速度
        {u"地震波形_加速度応答スペクトル(元)", 4, 0, K::ResponseSpectrum},
        {u"地震波形_フーリエスペクトル(元)", 5, 0, K::FourierSpectrum},
        {u"地震波形_時間加速度(引き戻し)", 6, 1, K::TimeHistory},
        {u"地震波形_加速度応答スペクトル(引き戻し)", 7, 1, K::ResponseSpectrum},
        {u"地震波形_フーリエスペクトル(引き戻し)", 8, 1, K::FourierSpectrum},
        {u"地震波形_天端", 9, 2, K::TimeHistory},
        {u"地震波形_底面", 10, 3, K::TimeHistory},
        {u"地震波形_解析基盤", 11, 4, K::TimeHistory},
        // Word pictures: the picture number after the last "_" changes nothing.
        {u"地震波形_時間加速度_0", 0, -1, K::TimeHistory},
        {u"地震波形_フーリエスペクトル_1", 2, -1, K::FourierSpectrum},
        {u"地震波形_加速度応答スペクトル(元)_1", 4, 0, K::ResponseSpectrum},
        {u"地震波形_フーリエスペクトル(引き戻し)_2", 8, 1, K::FourierSpectrum},
        {u"地震波形_時間加速度(天端)_3", 9, 2, K::TimeHistory},
        {u"地震波形_時間加速度(底面)_4", 10, 3, K::TimeHistory},
        {u"地震波形_時間加速度(解析基盤)_5", 11, 4, K::TimeHistory},
    };
    for (const ChannelCase& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const int channel = WaveChannelOfName(name);
        EXPECT_EQ(channel, c.channel);
        // Looked up with the channel just parsed, not the expected one, so the two functions are
        // checked as a chain.
        const WaveChannel info = WaveChannelInfo(channel);
        EXPECT_EQ(info.channel, c.channel);
        EXPECT_EQ(info.record, c.record);
        EXPECT_EQ(info.graph, c.graph);
    }
    // The prefix alone, an unknown part and an empty name give -1, not channel 0, which is a real
    // channel.
    for (const QString& none : {u"地震波形_"_s, u"地震波形_速度"_s, QString()})
        EXPECT_EQ(WaveChannelOfName(none), -1) << none.toStdString();
    // 12 is one past the last channel. An index outside 0 to 11 comes back marked by channel -1,
    // which callers can test.
    EXPECT_EQ(WaveChannelInfo(12).channel, -1);
    EXPECT_EQ(WaveChannelInfo(-1).channel, -1);
}

// The two readers fail differently: after the mark, a missing number reads as 0, while after the
// colon anything but a whole number gives INT_MIN.
TEST(FigureNameNumbers, LeadingDigitsAfterTheLastMarkAndWholeIndicesAfterTheColon)
{
    EXPECT_EQ(NumberAfterLast(u"SR-N図_2"_s, u'_'), 2);
    EXPECT_EQ(NumberAfterLast(u"SR-N図_"_s, u'_'), 0);
    EXPECT_EQ(NumberAfterLast(u"減衰特性の詳細_実験データ_12x"_s, u'_'), 12);
    // Only the text after the last mark counts: "b" has no digits, so the 1 before it is not
    // picked up.
    EXPECT_EQ(NumberAfterLast(u"a_1_b"_s, u'_'), 0);
    EXPECT_EQ(NumberAfterLast(u"観測位置"_s, u'_'), 0);

    // Blanks around the number are accepted.
    EXPECT_EQ(IndexAfterLastColon(u"FIT_DA_1: 3 "_s), 3);
    // A negative number is still a number here; turning it down as an index is left to the name
    // parsers, as the ":-1" rows below show.
    EXPECT_EQ(IndexAfterLastColon(u"FIT_DA_1:-2"_s), -2);
    EXPECT_EQ(IndexAfterLastColon(u"FIT_DA_1:x"_s), INT_MIN);
    // Trailing text spoils the index, unlike "12x" above, which reads as 12.
    EXPECT_EQ(IndexAfterLastColon(u"FIT_DA_1:2x"_s), INT_MIN);
    EXPECT_EQ(IndexAfterLastColon(u"FIT_DA_1:"_s), INT_MIN);
    EXPECT_EQ(IndexAfterLastColon(u"7"_s), 7);  // no colon: the whole name
}

// In rows with valid false, material and laboratory are fillers that the test does not compare.
struct DampingCase {
    const char16_t* name;
    bool word;
    bool valid;
    int material;
    bool laboratory;
};

// A page name carries the material after its last "_", a picture name after its last ":", so
// "_0:1" means material 1. An empty number is material 0 on a page but invalid in a picture.
TEST(DampingFigureNames, MaterialAndKindFromPageAndPictureNames)
{
    const bool P = false;  // page frames, printer and preview alike
    const bool V = false;
    const bool W = true;   // Word pictures
    const DampingCase cases[] = {
        {u"減衰特性の詳細_実験データ_2", P, true, 2, true},
        {u"減衰特性の詳細_HDGHE_0", V, true, 0, false},
        {u"減衰特性の詳細_HDGHE_", P, true, 0, false},
        {u"減衰特性の詳細_HDGHE_-1", P, false, 0, false},
        {u"(実験データ)減衰特性の詳細_1:2", W, true, 2, true},
        {u"減衰特性の詳細_0:1", W, true, 1, false},
        {u"減衰特性の詳細_", W, false, 0, false},
        {u"減衰特性の詳細_0:-1", W, false, 0, false},
        {u"減衰特性の詳細_0:", W, false, 0, false},
        {u"減衰特性の詳細_3", W, false, 0, false},  // no ":": the whole name is no number
    };
    for (const DampingCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        const DampingFigureName n = ParseDampingFigureName(QString::fromUtf16(c.name), c.word);
        EXPECT_EQ(n.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(n.material, c.material);
            EXPECT_EQ(n.laboratory, c.laboratory);
        }
    }
}

// The report kind and the word flag together decide where the data index is read from, so both
// belong to the input.
struct FittingCase {
    const char16_t* name;
    int kind;
    bool word;
    bool valid;
    FittingGraph graph;
    int index;
};

// Analysis names need an index, after "_" on pages and after ":" in pictures. The material sheet
// ignores any number, so "_3" there still gives data set 0.
TEST(FittingFigureNames, GraphAndDataSetFromPageAndPictureNames)
{
    const bool P = false;
    const bool W = true;
    constexpr int kAnalysis = 0;  // report kinds
    constexpr int kMaterial = 1;
    using G = FittingGraph;
    // The last row uses a kind that is neither of the two above: a name without an index is then
    // refused, so only the material sheet may omit it.
    const FittingCase cases[] = {
        {u"両振幅ひずみグラフ_1", kAnalysis, P, true, G::Strain, 1},
        {u"SR-N関係グラフ_0", kAnalysis, P, true, G::SrnRelation, 0},
        {u"DA-αβC_3", kAnalysis, P, true, G::Constants, 3},
        {u"SR-N図_2", kAnalysis, P, true, G::SrnDiagram, 2},
        {u"SR-N図_", kAnalysis, P, true, G::SrnDiagram, 0},
        {u"SR-N図_-2", kAnalysis, P, false, G::SrnDiagram, 0},
        {u"FIT_Strain_0:3", kAnalysis, W, true, G::Strain, 3},
        {u"FIT_SR-NRelationship_1:1", kAnalysis, W, true, G::SrnRelation, 1},
        {u"FIT_DA_0:0", kAnalysis, W, true, G::Constants, 0},
        {u"FIT_SRNDiagram_0:1", kAnalysis, W, true, G::SrnDiagram, 1},
        {u"FIT_Strain_", kAnalysis, W, false, G::Strain, 0},
        {u"FIT_DA_1:x", kAnalysis, W, false, G::Constants, 0},
        {u"FIT_DA_1:-1", kAnalysis, W, false, G::Constants, 0},
        // The material sheet: one material, data set 0.
        {u"両振幅ひずみグラフ", kMaterial, P, true, G::Strain, 0},
        {u"両振幅ひずみグラフ_3", kMaterial, P, true, G::Strain, 0},
        {u"SR-N図", kMaterial, P, true, G::SrnDiagram, 0},
        {u"FIT_SR-NRelationship", kMaterial, W, true, G::SrnRelation, 0},
        {u"FIT_SRNDiagram", kMaterial, W, true, G::SrnDiagram, 0},
        // Names of no fitting graph.
        {u"観測位置", kAnalysis, P, false, G::Strain, 0},
        {u"両振幅ひずみグラフ", kAnalysis, P, false, G::Strain, 0},
        {u"FIT_DA", 2, W, false, G::Constants, 0},
    };
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        const FittingFigureName n = ParseFittingFigureName(QString::fromUtf16(c.name), c.kind, c.word);
        EXPECT_EQ(n.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(n.graph, c.graph);
            EXPECT_EQ(n.dataIndex, c.index);
        }
    }
}

// The inputs of one ratio window and its expected corners; position becomes the left edge x0.
struct WindowCase {
    double base, crest, position;
    std::vector<double> ratioHeights;
    bool simple;
    double x0, y0, x1, y1;
};

// First row: the height is 12 - 4 = 8, the width 2.8 x 8 = 22.4, so x runs from 3 to 25.4. With
// ratio rows down to -20 the height is 30 and the width 84.
TEST(SectionFigureWindows, RatioAndObservationWindowsCoverTheHeightAndKeepAWidth)
{
    // 2.8 times the height wide; below 0.01 the width is 1.0.
    const WindowCase cases[] = {
        {4.0, 12.0, 3.0, {}, true, 3.0, 4.0, 25.4, 12.0},
        {4.0, 4.001, 3.0, {}, true, 3.0, 4.0, 4.0, 4.001},
        {0.0, 10.0, 0.0, {10.0, 0.0, -20.0}, false, 0.0, -20.0, 84.0, 10.0},
        {0.0, 10.0, 0.0, {10.0, 0.0, -20.0}, true, 0.0, 0.0, 28.0, 10.0},  // the simple method ignores the rows
        {2.0, 10.0, 1.0, {}, false, 1.0, 2.0, 1.0 + 22.4, 10.0},           // no rows: down to the base
        {5.0, 5.0, 1.0, {}, false, 1.0, 5.0, 2.0, 5.0},                    // no height: 1.0 wide
    };
    for (const WindowCase& c : cases) {
        clsKoResWave wave;
        wave.m_BaseY = c.base;
        wave.m_CrestY = c.crest;
        wave.m_Position = c.position;
        // Only the height, the second argument, varies between the rows; the lowest one sets the
        // window's bottom.
        for (double h : c.ratioHeights)
            wave.m_Ratios.emplace_back(1.0, h, 1.0);
        const ValueRect w = ResponseRatioWindow(wave, c.simple);
        SCOPED_TRACE(c.crest);
        // Compared with a tolerance because the width comes from a product with 2.8, which has no
        // exact binary form.
        EXPECT_NEAR(w.xRange.Lo(), c.x0, 1e-9);
        EXPECT_NEAR(w.yRange.Lo(), c.y0, 1e-9);
        EXPECT_NEAR(w.xRange.Hi(), c.x1, 1e-9);
        EXPECT_NEAR(w.yRange.Hi(), c.y1, 1e-9);
    }

    // This embankment is 5 high. With segments given, their own extent replaces it, and the width
    // is 1.1 times the height: 40 gives 44.0, and 5 gives 5.5 in the case without segments.
    clsKoResWave wave;
    wave.m_BaseY = 0;
    wave.m_CrestY = 5;
    // Segments from 10.0 down to -30.0: x 0 to 44.0, y -30.0 to 10.0.
    const ValueRect column = ObservationWindow({{1, 10.0, 0.0}, {2, 0.0, -30.0}}, wave);
    EXPECT_NEAR(column.xRange.Hi(), 44.0, 1e-9);
    EXPECT_DOUBLE_EQ(column.yRange.Lo(), -30.0);
    EXPECT_DOUBLE_EQ(column.yRange.Hi(), 10.0);
    // No segments: the embankment, 5.5 wide.
    const ValueRect body = ObservationWindow({}, wave);
    EXPECT_NEAR(body.xRange.Hi(), 5.5, 1e-9);
    EXPECT_DOUBLE_EQ(body.yRange.Lo(), 0.0);
    EXPECT_DOUBLE_EQ(body.yRange.Hi(), 5.0);
}

} // namespace
