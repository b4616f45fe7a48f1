// The response-waveform figures of the report pages: the waveform graphs of
// the twelve channels, the response-ratio distributions, the calculation
// position, the damping curves of one material and the observation column.
// They draw in the printer's mode on paper and in the preview alike.
#include "ReportFigures.h"

#include "FigureFrame.h"
#include "FigureRules.h"
#include "GraphScale.h"
#include "MaterialGraph.h"
#include "MaterialList.h"
#include "PrintReport.h"
#include "ReportPainter.h"
#include "SectionFigure.h"
#include "WaveformGraph.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The graph context of a frame: in printer mode on paper and in the preview.
GraphContext WaveFrameContext(const FrameRequest& r)
{
    GraphContext ctx = FrameContext(r.dc, r.target, r.frame->rect);
    // A Word picture keeps the mode FrameContext gave it for its target.
    if (r.target != ReportTarget::WordPicture)
        ctx.SetPrinterMode();
    return ctx;
}

// A negative record number stands for the project's own wave; any other indexes m_ResWaves
// directly and so must lie inside it. The result refers into the report and is valid only as long
// as the report's data stays.
const clsKoResWave& ChannelRecord(const CPrintReport& report, const WaveChannel& c)
{
    return c.record < 0 ? report.m_Project.m_ResData.m_ResWave : report.m_ResWaves[size_t(c.record)];
}

// False (an empty frame) for a name of no channel.
bool PaintWaveformFigure(CPrintReport& report, const FrameRequest& r)
{
    const WaveChannel c = WaveChannelInfo(WaveChannelOfName(r.frame->name));
    // Leaving here, before the DC state is touched, keeps the frame as it was.
    if (c.channel < 0)
        return false;
    const CRect rect = r.frame->rect;
    GraphContext ctx = WaveFrameContext(r);
    FrameDcState state(*r.dc, r.target, rect, true, true);
    if (r.target == ReportTarget::WordPicture) {
        // A white line over the picture's black border: waveform pictures have none.
        CPen white(PS_SOLID, 1, RGB(255, 255, 255));
        // The old pen must be back in the DC before the white one is destroyed at the end of this
        // block, since GDI does not allow deleting a pen that is still selected.
        CPen* old = r.dc->SelectObject(&white);
        r.dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
        r.dc->SelectObject(old);
    }
    // The build has to come before the slot is read. The report keeps ownership of the series; the
    // pointer is borrowed for this one drawing.
    report.BuildWaveSeries(c.channel);
    const WaveSeries* series = report.m_WaveSeries[size_t(c.channel)].get();
    const clsKoResWave& record = ChannelRecord(report, c);
    const WaveGraphSetting& setting = record.m_Graphs[size_t(c.graph)];
    // Channels 0 to 2 and 3 to 5 run through the same three graphs (acceleration, response
    // spectrum, Fourier spectrum). From 6 on the pair functions draw, and they get the one series
    // for both of their series arguments.
    switch (c.channel) {
    case 0:
    case 3:
        DrawAccelerationGraph(ctx, setting, series);
        break;
    case 1:
    case 4:
        DrawResponseSpectrumGraph(ctx, setting, series);
        break;
    case 2:
    case 5:
        DrawFourierSpectrumGraph(ctx, setting, series, record);
        break;
    case 6:
        DrawAccelerationPair(ctx, setting, series, series, false, true, 1);
        break;
    case 7:
        DrawResponseSpectrumPair(ctx, setting, series, series, false, true, 1);
        break;
    case 8:
        DrawFourierSpectrumPair(ctx, setting, series, series, record, true, false, true, 1);
        break;
    default:  // 9, 10, 11: the scaled waves with the time window of the analysis
        DrawAccelerationPair(ctx, setting, series, series, false, true, 0);
        // Drawn after the waves so that the window's marks lie on top of them.
        DrawTimeWindow(ctx, report.m_ResponseSettings.m_useStartTime, report.m_ResponseSettings.m_useEndTime);
        break;
    }
    return true;
}

// Passes the low corner and then the high corner, the order SetWorldRange takes: x low, y low, x
// high, y high.
void SetWorld(GraphContext& ctx, const ValueRect& w)
{
    ctx.SetWorldRange(w.xRange.Lo(), w.yRange.Lo(), w.xRange.Hi(), w.yRange.Hi());
}

// The frame's name picks the method: with "簡易" the simple distribution, otherwise the
// one-dimensional one. Both branches keep the same order: world range, margin and aspect first,
// because everything drawn afterwards is placed through that mapping, then layers, labels, water
// level, ratios and embankment marks, later ones over earlier ones.
void PaintResponseRatioFigure(CPrintReport& report, const FrameRequest& r)
{
    const CRect rect = r.frame->rect;
    const bool word = r.target == ReportTarget::WordPicture;
    GraphContext ctx = WaveFrameContext(r);
    FrameDcState state(*r.dc, r.target, rect, true, true);
    const clsKoResData& data = report.m_Project.m_ResData;
    const clsKoResWave& wave = data.m_ResWave;
    const COLORREF labels = r.target == ReportTarget::Printer ? RGB(100, 100, 255) : RGB(120, 120, 255);
    if (r.frame->name.contains(u"簡易"_s)) {
        SetWorld(ctx, ResponseRatioWindow(wave, true));
        ctx.ApplyMargin();
        ctx.FitAspectHeight();
        DrawSectionLayers(ctx, data, report.m_LayerColors, RGB(120, 120, 120));
        DrawSectionYLabels(ctx, 0, 0, 0, labels);
        DrawSectionWaterLevel(ctx, data);
        DrawSimpleRatioDistribution(ctx, data, -1);
        DrawEmbankmentMarks(ctx, data, 0, 0, true);
    } else {
        // This window can reach below the embankment base, down to the lowest ratio row, so the
        // ratios under the base stay visible.
        SetWorld(ctx, ResponseRatioWindow(wave, false));
        ctx.ApplyMargin();
        ctx.FitAspectHeight();
        DrawSectionLayers(ctx, data, report.m_LayerColors, RGB(210, 210, 210));
        DrawSectionYLabels(ctx, 0, 0, 0, RGB(120, 120, 255));
        DrawSectionWaterLevel(ctx, data);
        DrawOneDimRatioDistribution(ctx, data, -1, report.m_ResponseSettings.m_heightCorrection);
        DrawEmbankmentMarks(ctx, data, 0, 0, true);
    }
    // A Word picture already comes with its black border.
    if (!word)
        DrawFrameRectangle(*r.dc, rect, r.target);
}

// Shows the whole section with the part used in the calculation picked out by colour. The layers
// are painted twice: first everywhere in the result data's colours, then the embankment part again
// in the project's colours.
void PaintCalcPositionFigure(CPrintReport& report, const FrameRequest& r)
{
    const CRect rect = r.frame->rect;
    GraphContext ctx = WaveFrameContext(r);
    FrameDcState state(*r.dc, r.target, rect, true, true);
    const clsKoResData& data = report.m_Project.m_ResData;
    const clsKoResWave& wave = data.m_ResWave;
    // The extent of all nodes is the world range, so the complete section fits the frame, not just
    // the embankment.
    ctx.SetWorldRange(data.m_Nodes.GetMinX(), data.m_Nodes.GetMinY(), data.m_Nodes.GetMaxX(), data.m_Nodes.GetMaxY());
    ctx.ApplyMargin();
    ctx.FitAspect();
    // The grid goes first so that the layers painted next lie over it.
    DrawSectionXGrid(ctx, 0, 0, 0);
    DrawSectionYGrid(ctx, 0, 0, 0);
    DrawSectionLayers(ctx, data, data.m_LayerColors, RGB(100, 100, 100));
    // The embankment body in the project's colours over the layers: between
    // the toes, and above the base unless the one-dimensional method also
    // takes the ground below it.
    Q::PolygonAry<double> polygons;
    data.BuildLayerPolygons(polygons);
    // Spans toe to toe in x and crest to base in y; the x-only clip below uses just the toes.
    const ValueRect body(wave.m_ToeLeft, wave.m_CrestY, wave.m_ToeRight, wave.m_BaseY);
    Q::Vector<Q::PolygonAry<double>> pieces;
    if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM)
        polygons.ClipToXRange(pieces, body);
    else
        polygons.ClipToRect(pieces, body);
    DrawSectionPolygons(ctx, pieces, report.m_Project.m_LayerColors, RGB(100, 100, 100));
    // Water level and marks follow the second painting of the layers, which would otherwise cover
    // them inside the body.
    DrawSectionWaterLevel(ctx, data);
    DrawEmbankmentMarks(ctx, data, 0, 0, false);
    DrawSectionXLabels(ctx, 0, 0, 0, RGB(120, 120, 255));
    DrawSectionYLabels(ctx, 0, 0, 0, RGB(120, 120, 255));
    DrawFrameRectangle(*r.dc, rect, r.target);
}

// False (an empty frame) when the name's material is missing or of the other kind.
bool PaintDampingDetailFigure(CPrintReport& report, const FrameRequest& r)
{
    // Page frames and Word pictures are parsed under different settings, so the target has to be
    // passed along with the name.
    const DampingFigureName name = ParseDampingFigureName(r.frame->name, r.target == ReportTarget::WordPicture);
    if (!name.valid)
        return false;
    CMaterialForZelk* material = GetMaterialAt(report.m_ResponseSettings.m_materials, name.material);
    // A dynamic_cast of a null pointer gives null, so a material that was not found ends in the
    // same check as one of the wrong kind.
    auto* laboratory = dynamic_cast<CZelkLaboDataModel*>(material);
    auto* ghe = dynamic_cast<CZelkGHEModel*>(material);
    // A name asking for a laboratory material while the index holds a GHE model leaves laboratory
    // null and returns false. Past this point the pointer the name asked for is set, and nothing
    // has been drawn before it.
    if (name.laboratory ? !laboratory : !ghe)
        return false;

    const CRect rect = r.frame->rect;
    const bool word = r.target == ReportTarget::WordPicture;
    // The material graph clips itself to the outer rectangle.
    FrameDcState state(*r.dc, r.target, rect, true, false);
    GraphScale scale;
    scale.dc = r.dc;
    if (word)
        scale.SetWordPictureMode();
    else
        scale.SetPrinterMode();
    // Size and margins are filled in before FitToWindow, which works on the scale as set so far.
    scale.width = rect.Width();
    scale.height = rect.Height();
    scale.scaleLocked = false;
    scale.marginX = 50;
    scale.marginY = 50;
    scale.FitToWindow();
    // The signs differ because y runs down in the pixels of a picture and up on a page. A picture
    // (0, 0, 600, 400) gets the plot (60, 16, 420, 352); a page frame (0, 0, 10000, -5000) gets
    // (600, -160, 8200, -4520). Swapping the signs would push the plot out of its frame.
    const CRect plot = word ? CRect(rect.left + 60, rect.top + 16, rect.right - 180, rect.bottom - 48)
                            : CRect(rect.left + 600, rect.top - 160, rect.right - 1800, rect.bottom + 480);
    if (laboratory)
        DrawGraph(*laboratory, scale, rect, plot);
    else
        DrawGraph(*ghe, scale, rect, plot);
    DrawFrameRectangle(*r.dc, rect, r.target);
    return true;
}

// The window and the column are taken from the same segments, so the column fits the frame it is
// drawn in.
void PaintObservationFigure(CPrintReport& report, const FrameRequest& r)
{
    const CRect rect = r.frame->rect;
    GraphContext ctx = WaveFrameContext(r);
    FrameDcState state(*r.dc, r.target, rect, true, true);
    const ResponseAnalysisSetting& settings = report.m_ResponseSettings;
    const clsKoResData& data = report.m_Project.m_ResData;
    SetWorld(ctx, ObservationWindow(settings.m_segments, data.m_ResWave));
    ctx.ApplyMargin();
    ctx.FitAspectHeight();
    DrawSectionYLabels(ctx, 0, 0, 0, RGB(120, 120, 255));
    // Gathers the column's settings in one record; layers and water data still come from the
    // project's result data.
    ObservationColumnInput column;
    column.m_Column = settings.m_segments;
    column.m_NodeElevations = settings.m_nodeElevations;
    column.m_PullBack = settings.m_pullBack;
    column.m_ObservationY = settings.m_observationY;
    DrawObservationColumn(ctx, data, column, 0, 0, report.m_Project.m_LayerColors, 0);
    DrawFrameRectangle(*r.dc, rect, r.target);
}

} // namespace

// Tries the name parts in turn and the first match decides. The waveform and damping figures can
// still return false for a name they cannot resolve; the other three return true once their name
// part is found, whatever follows it.
bool DrawResponseWaveFrame(ReportPagePainter& painter, const FrameRequest& request)
{
    // Both pointers are dereferenced by the figures without another check.
    if (!request.frame || !request.dc)
        return false;
    CPrintReport& report = painter.Report();
    const QString& name = request.frame->name;
    if (name.contains(u"地震波形_"_s))
        return PaintWaveformFigure(report, request);
    if (name.contains(u"応答倍率_"_s)) {
        PaintResponseRatioFigure(report, request);
        return true;
    }
    if (name.contains(u"堤体計算位置"_s)) {
        PaintCalcPositionFigure(report, request);
        return true;
    }
    if (name.contains(u"減衰特性の詳細_"_s))
        return PaintDampingDetailFigure(report, request);
    if (name.contains(u"観測位置"_s)) {
        PaintObservationFigure(report, request);
        return true;
    }
    return false;
}
