/*
 * Turns the names of report frames and Word pictures into drawing choices, and response data into
 * world rectangles. The name parsers look for fixed text fragments and then read an index from the
 * end of the name. A negative index, which includes the INT_MIN of text that is no number, becomes
 * valid = false rather than an error. The two window functions take the absolute height, so
 * swapped elevations do not give a negative width. Nothing is kept between calls, so the functions
 * can be called in any order.
 */
#include "FigureRules.h"

#include "NumberText.h"

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct ChannelName {
    const char16_t* part;
    int channel;
};

// Test order: the variants first, since the plain names are part of them.
constexpr ChannelName kChannelNames[] = {
    {u"時間加速度(元)", 3},
    {u"加速度応答スペクトル(元)", 4},
    {u"フーリエスペクトル(元)", 5},
    {u"時間加速度(引き戻し)", 6},
    {u"加速度応答スペクトル(引き戻し)", 7},
    {u"フーリエスペクトル(引き戻し)", 8},
    {u"天端", 9},
    {u"底面", 10},
    {u"解析基盤", 11},
    {u"時間加速度", 0},
    {u"加速度応答スペクトル", 1},
    {u"フーリエスペクトル", 2},
};

// The report kinds of the print jobs.
constexpr int kAnalysisReport = 0;
constexpr int kMaterialSheet = 1;

} // namespace

int WaveChannelOfName(const QString& name)
{
    for (const ChannelName& c : kChannelNames) {
        if (name.contains(QString::fromUtf16(c.part)))
            return c.channel;
    }
    return -1;
}

WaveChannel WaveChannelInfo(int channel)
{
    WaveChannel out;
    if (channel < 0 || channel > 11)
        return out;
    out.channel = channel;
    // Channels below 9 run in threes, in the order of the WaveGraphKind values, so renumbering
    // that enum would change what is drawn. Channel 7 gives record 7 / 3 - 1 = 1 and graph 7 % 3 =
    // 1, the response spectrum.
    if (channel < 3) {
        out.record = -1;
        out.graph = WaveGraphKind(channel);
    } else if (channel < 9) {
        out.record = channel / 3 - 1;
        out.graph = WaveGraphKind(channel % 3);
    } else {
        // 9, 10 and 11 become records 2, 3 and 4.
        out.record = channel - 7;
        out.graph = WaveGraphKind::TimeHistory;
    }
    return out;
}

int IndexAfterLastColon(const QString& name)
{
    const qsizetype at = name.lastIndexOf(u':');
    return ParseInt(at < 0 ? name : name.mid(at + 1), INT_MIN);
}

DampingFigureName ParseDampingFigureName(const QString& name, bool wordPicture)
{
    DampingFigureName out;
    out.laboratory = name.contains(u"実験データ"_s);
    if (wordPicture) {
        if (name == u"減衰特性の詳細_"_s)
            return out;
        out.material = IndexAfterLastColon(name);
        out.valid = out.material >= 0;
        return out;
    }
    out.material = NumberAfterLast(name, u'_');
    out.valid = out.material >= 0;
    return out;
}

FittingFigureName ParseFittingFigureName(const QString& name, int reportKind, bool wordPicture)
{
    FittingFigureName out;
    const bool word = wordPicture;
    // Page fragments of the analysis report end in "_", the material sheet's do not.
    struct Fragment {
        const char16_t* page;
        const char16_t* word;
        FittingGraph graph;
    };
    static constexpr Fragment kFragments[] = {
        {u"両振幅ひずみグラフ", u"FIT_Strain", FittingGraph::Strain},
        {u"SR-N関係グラフ", u"FIT_SR-NRelationship", FittingGraph::SrnRelation},
        {u"DA-αβC", u"FIT_DA", FittingGraph::Constants},
        {u"SR-N図", u"FIT_SRNDiagram", FittingGraph::SrnDiagram},
    };
    const bool analysis = reportKind == kAnalysisReport;
    for (const Fragment& f : kFragments) {
        QString fragment = QString::fromUtf16(word ? f.word : f.page);
        // Word fragments get the mark too: FIT_DA is searched for as FIT_DA_ in the analysis
        // report.
        if (analysis)
            fragment += u'_';
        if (!name.contains(fragment))
            continue;
        // Set before the index is checked, so a result with valid = false can still carry a graph.
        out.graph = f.graph;
        if (!analysis) {
            out.valid = reportKind == kMaterialSheet;
            out.dataIndex = 0;
        } else if (word) {
            out.dataIndex = name == fragment ? INT_MIN : IndexAfterLastColon(name);
            out.valid = out.dataIndex >= 0;
        } else {
            out.dataIndex = NumberAfterLast(name, u'_');
            out.valid = out.dataIndex >= 0;
        }
        return out;
    }
    return out;
}

ValueRect ResponseRatioWindow(const clsKoResWave& wave, bool simpleMethod)
{
    // Down to the lowest ratio row (one-dimensional method), else to the base.
    // A window of no width cannot be drawn: 1.0 wide whatever the method.
    const double low = simpleMethod || wave.m_Ratios.empty() ? wave.m_BaseY : wave.m_Ratios.back().m_Elevation;
    // A crest at 30 above a low of 10 gives a width of 20 * 2.8 = 56.
    double width = std::fabs(wave.m_CrestY - low) * 2.8;
    if (width < 0.01)
        width = 1.0;
    return ValueRect(wave.m_Position, low, wave.m_Position + width, wave.m_CrestY);
}

ValueRect ObservationWindow(const std::vector<SoilColumnSegment>& segments, const clsKoResWave& wave)
{
    if (!segments.empty()) {
        // Relies on the segments running from top to bottom, since only the first top and the last
        // bottom are read.
        const double top = segments.front().m_Top;
        const double bottom = segments.back().m_Bottom;
        return ValueRect(0, bottom, std::fabs(top - bottom) * 1.1, top);
    }
    return ValueRect(0, wave.m_BaseY, std::fabs(wave.m_CrestY - wave.m_BaseY) * 1.1, wave.m_CrestY);
}
