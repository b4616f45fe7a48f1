// The slope-stability figures of the analysis report: the model cross-section,
// the maps of searched circles, one circle kind with its result box, the
// acceleration histories, the contours, the circle-motion histories and the
// slice-quantity histories, on the printer, in the preview and into the Word
// pictures. The windows and rectangles come from SlopeFigureWindows.h; the
// drawing itself from the figures library.
//
// Page frames and Word pictures are named apart:
//   page                                  Word picture
//   "地形モデル" (whole name)              "モデル図" (whole name)
//   "...最大変位量の円弧すべり...探索結果..." (both targets, + ":" k in Word)
//   "最大変位量の円弧すべり_EnumPCS..."    (both targets, + ":" k in Word)
//   "入力加速度", "平均応答加速度"          "Acc_0", "Acc_1"
//   "コンター_" 50..53                    "コンター_" 0..3
//   "変位量_" 0..3                        (the same)
//   "スライス_" q "_" n                    "SliceDamage_" n and its four siblings
//
// A page figure sets the transparent background mode and (most of them) a clip
// to its frame, and gives both back; a Word picture has had its white ground,
// black border, background mode and clip made by the picture's drawer, and the
// history figures draw over the border with a white pen first. A figure whose
// data are missing leaves its frame empty.
#include "ReportFigures.h"
#include "SlopeFigureWindows.h"

#include "ContourFigure.h"
#include "CrossSectionFigure.h"
#include "GraphContext.h"
#include "HistoryFigure.h"
#include "KoSliceQuant.h"
#include "PrintReport.h"
#include "ReportPainter.h"
#include "SlipCircleFigure.h"

#include <climits>

using namespace Qt::StringLiterals;

namespace {

CRect ToCRect(const FrameBox& b) { return CRect(b.left, b.top, b.right, b.bottom); }
FrameBox ToBox(const CRect& r) { return {r.left, r.top, r.right, r.bottom}; }

bool OnPage(ReportTarget target) { return target != ReportTarget::WordPicture; }

// What a page figure sets up on its DC and gives back on every way out.
class FigureScope {
public:
    FigureScope(GraphContext& ctx, ReportTarget target) : ctx_(ctx), page_(OnPage(target))
    {
        if (page_)
            oldBkMode_ = ctx_.dc->SetBkMode(TRANSPARENT);
    }
    ~FigureScope()
    {
        if (clipped_)
            ctx_.ClearClip();
        if (page_)
            ctx_.dc->SetBkMode(oldBkMode_);
    }
    FigureScope(const FigureScope&) = delete;
    FigureScope& operator=(const FigureScope&) = delete;

    // Clips to the frame (page targets only; a Word picture is clipped already).
    void ClipToFrame(const CRect& frame)
    {
        if (!page_)
            return;
        CRect device = frame;
        ctx_.dc->LPtoDP(&device);
        ctx_.ClipToRect(region_, device);
        clipped_ = true;
    }

private:
    GraphContext& ctx_;
    bool page_;
    int oldBkMode_ = OPAQUE;
    bool clipped_ = false;
    CRgn region_;
};

// The frame's outline in the DC's pen, nothing filled.
void DrawBorder(CDC* dc, const CRect& r)
{
    CGdiObject* old = dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Rectangle(r.left, r.top, r.right, r.bottom);
    dc->SelectObject(old);
}

// Word pictures of the histories: the black border of the picture redrawn white.
void WhiteOutBorder(CDC* dc, const CRect& r)
{
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&white);
    DrawBorder(dc, r);
    dc->SelectObject(oldPen);
}

void SetWindow(GraphContext& ctx, const FigureWindow& w) { ctx.SetWorldRange(w.x0, w.y0, w.x1, w.y1); }

void SetFrame(GraphContext& ctx, const CRect& r)
{
    ctx.frameRect = r;
    ctx.outerRect = r;
}

void PaintModelFigure(GraphContext& ctx, ReportTarget target, const CRect& frame, const clsKoProject& project)
{
    FigureScope scope(ctx, target);
    SetFrame(ctx, frame);
    if (OnPage(target)) {
        ctx.dc->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
        scope.ClipToFrame(frame);
    }
    const clsKoNodeCol& nodes = project.m_Nodes;
    ctx.SetWorldRange(nodes.GetMinX(), nodes.GetMinY(), nodes.GetMaxX(), nodes.GetMaxY());
    ctx.ApplyMargin();
    ctx.FitAspect();
    DrawTerrainModel(ctx, project, 0);
    DrawWaterLevel(ctx, project, 0);
}

void PaintSearchResultFigure(GraphContext& ctx, ReportTarget target, const CRect& frame, const QString& name,
    const CPrintReport& report)
{
    const clsKoProject& project = report.m_Project;
    FigureScope scope(ctx, target);
    scope.ClipToFrame(frame);
    SetFrame(ctx, ToCRect(TurnFrameRect(ToBox(frame))));
    const std::vector<SlipCircleGroup>* circles = nullptr;
    int critical = 0;
    if (name.contains(u"初期"_s))
        circles = &report.m_SlipResults.m_Initial;
    if (name.contains(u"臨界"_s)) {
        circles = &report.m_SlipResults.m_Critical;
        critical = 1;
    }
    if (project.m_FixedCentre)
        return;
    static const std::vector<SlipCircleGroup> none;
    SetWindow(ctx, SearchResultWindow(project.m_Surface, circles ? *circles : none));
    ctx.ApplyMargin();
    ctx.FitAspect();
    DrawSlipCircleMap(ctx, project, report.m_SlipResults, critical, 90);
    DrawWaterLevel(ctx, project, 90);
    DrawBorder(ctx.dc, frame);
}

void PaintCircleKindFigure(GraphContext& ctx, ReportTarget target, const CRect& frame, const QString& name,
    const clsKoProject& project)
{
    const std::optional<CircleChoice> choice =
        SelectCircleKind(name, project.m_Surface.m_SearchKind, project.m_ResultInt2, project.m_SlipCol.m_ReportCircle);
    if (!choice)
        return;
    FigureScope scope(ctx, target);
    scope.ClipToFrame(frame);
    SetFrame(ctx, ToCRect(TurnFrameRect(ToBox(frame))));
    const clsKoSlip& circle = project.m_SlipCol.GetAt(choice->kind);
    SetWindow(ctx, CircleKindWindow(project.m_Surface, circle, project.m_FixedCentre));
    ctx.plotRect = ToCRect(CircleKindPlotRect(ToBox(ctx.outerRect), ctx.marginRatio));
    ctx.FitAspect();
    DrawSlipCircleResult(ctx, project, choice->kind, 90, choice->captionKind);
    DrawWaterLevel(ctx, project, 90);
    DrawBorder(ctx.dc, frame);
}

void PaintAccelerationFigure(GraphContext& ctx, ReportTarget target, const CRect& frame,
    const clsKoGraphData& series)
{
    FigureScope scope(ctx, target);
    if (!OnPage(target))
        WhiteOutBorder(ctx.dc, frame);
    SetFrame(ctx, ToCRect(TurnFrameRect(ToBox(frame))));
    const double oldMargin = ctx.marginRatio;
    ctx.marginRatio = 0.05;
    // A series without values draws nothing and sets no window.
    if (const std::optional<FigureWindow> w = AccelerationWindow(series)) {
        SetWindow(ctx, *w);
        ctx.ApplyMargin();
        ctx.plotRect.top -= OnPage(target) ? 200 : 10;
        ctx.FitAspect();
        DrawGraphDataHistory(ctx, series, 90);
    }
    ctx.marginRatio = oldMargin;
}

void PaintContourFigure(GraphContext& ctx, ReportTarget target, const CRect& frame, const QString& name,
    const clsKoProject& project)
{
    // Report pages name the contours by their report items 50 to 53, Word
    // pictures by the contour 0 to 3.
    int item = NumberAfterLast(name, u'_');
    if (OnPage(target))
        item -= 50;
    if (item < 0 || item > 3)
        return;
    FigureScope scope(ctx, target);
    SetFrame(ctx, frame);
    scope.ClipToFrame(frame);
    const clsKoConterCol& mesh = project.m_Conter;
    ctx.SetWorldRange(mesh.GetMinX(), mesh.GetMinY(), mesh.GetMaxX(), mesh.GetMaxY());
    ctx.ApplyMargin();
    ctx.FitAspect();
    DrawSliceContour(ctx, project, 0, item);
    DrawBorder(ctx.dc, frame);
}

void PaintDisplacementFigure(GraphContext& ctx, ReportTarget target, const CRect& frame, const QString& name,
    const clsKoProject& project)
{
    const int k = NumberAfterLast(name, u'_');
    FigureScope scope(ctx, target);
    if (!OnPage(target))
        WhiteOutBorder(ctx.dc, frame);
    if (target == ReportTarget::Printer)
        scope.ClipToFrame(frame);
    SetFrame(ctx, frame);
    const double oldMargin = ctx.marginRatio;
    ctx.marginRatio = 0.05;
    if (const std::optional<FigureWindow> w = DisplacementWindow(project, k)) {
        SetWindow(ctx, *w);
        ctx.ApplyMargin();
        ctx.FitAspect();
        if (k < 3) {
            DrawDisplacementHistory(ctx, project.m_Graphs[size_t(2 + k)], 0, RGB(0, 0, 0));
        } else {
            DrawDisplacementHistory(ctx, project.m_Graphs[5], 0, RGB(0, 0, 0));
            // An empty yield series draws nothing.
            if (!project.m_Graphs[6].m_Values.empty())
                DrawDisplacementHistory(ctx, project.m_Graphs[6], 0, RGB(0, 0, 255));
        }
    }
    ctx.marginRatio = oldMargin;
}

// Reads slice n (0-based) of the project's slice-quantity file into reader;
// false when the file does not open or lacks the slice. The file is closed
// again whenever it was opened.
bool ReadSliceSeries(const clsKoProject& project, int n, clsKoSliceQuant& reader)
{
    const bool ok = reader.Open(project.m_ResultTexts[6]) && n >= 0 && n < INT_MAX && reader.ReadSlice(n + 1);
    reader.Close();
    return ok;
}

void PaintSliceFigure(GraphContext& ctx, ReportTarget target, const CRect& frame, const QString& name,
    ReportPagePainter& painter)
{
    const clsKoProject& project = painter.Report().m_Project;
    const SliceFrame slice = OnPage(target) ? ParseSlicePageName(name) : ParseSlicePictureName(name);
    FigureScope scope(ctx, target);
    if (!OnPage(target))
        WhiteOutBorder(ctx.dc, frame);
    scope.ClipToFrame(frame);
    SetFrame(ctx, frame);

    // The page targets keep the last slice read, so that the five frames of a
    // slice share one reading of the file; a Word picture reads afresh.
    clsKoSliceQuant fresh;
    const clsKoSliceQuant* reader = &fresh;
    if (OnPage(target)) {
        if (painter.m_SliceCache != slice.slice) {
            // Read beside the cache, so that a failed read leaves it whole.
            if (!ReadSliceSeries(project, slice.slice, fresh))
                return;
            painter.m_SliceReader = fresh;
            painter.m_SliceCache = slice.slice;
        }
        reader = &painter.m_SliceReader;
    } else if (!ReadSliceSeries(project, slice.slice, fresh)) {
        return;
    }
    if (slice.quantity < 0 || slice.quantity >= clsKoSliceQuant::kSeriesCount)
        return;
    const clsKoGraphData& series = reader->GetSeries(slice.quantity);
    const std::optional<FigureWindow> w = SliceWindow(series, slice.quantity);
    if (!w)
        return;
    SetWindow(ctx, *w);
    ctx.ApplyMargin();
    // The value-axis caption stands above the plot and the time numbers under
    // it: where the frame's margins are too low for them, the plot's top and
    // bottom move in so that they stay whole inside the frame.
    const HistoryTextRoom room = SliceHistoryTextRoom(ctx, slice.quantity);
    ctx.plotRect = ToCRect(
        KeepRoomInFrame(ToBox(ctx.plotRect), ToBox(frame), room.above + room.above / 8, room.below + room.below / 8));
    ctx.FitAspect();
    if (slice.quantity <= 2)
        DrawSliceQuantityHistory(ctx, series, 0);
    else
        DrawSliceStressHistory(ctx, series, 0);
}

} // namespace

bool DrawSlopeStabilityFrame(ReportPagePainter& painter, const FrameRequest& request)
{
    if (!request.frame || !request.dc)
        return false;
    const QString& name = request.frame->name;
    const CRect frame = request.frame->rect;
    const ReportTarget target = request.target;
    const CPrintReport& report = painter.Report();
    const clsKoProject& project = report.m_Project;

    GraphContext ctx;
    ctx.dc = request.dc;
    switch (target) {
    case ReportTarget::Printer: ctx.SetPrinterMode(); break;
    case ReportTarget::Preview: ctx.printScale = true; break;
    case ReportTarget::WordPicture: ctx.SetWordPictureMode(); break;
    }
    const bool page = OnPage(target);

    if (name == (page ? u"地形モデル"_s : u"モデル図"_s)) {
        PaintModelFigure(ctx, target, frame, project);
    } else if (name.contains(u"最大変位量の円弧すべり"_s) && name.contains(u"探索結果"_s)) {
        PaintSearchResultFigure(ctx, target, frame, name, report);
    } else if (name.contains(u"最大変位量の円弧すべり_"_s)) {
        PaintCircleKindFigure(ctx, target, frame, name, project);
    } else if (page && name.contains(u"入力加速度"_s)) {
        PaintAccelerationFigure(ctx, target, frame, project.m_Graphs[0]);
    } else if (page && name.contains(u"平均応答加速度"_s)) {
        PaintAccelerationFigure(ctx, target, frame, project.m_Graphs[1]);
    } else if (!page && name.contains(u"Acc_"_s)) {
        PaintAccelerationFigure(ctx, target, frame, project.m_Graphs[IsInputAccelerationPicture(name) ? 0 : 1]);
    } else if (name.contains(u"コンター_"_s)) {
        PaintContourFigure(ctx, target, frame, name, project);
    } else if (name.contains(u"変位量_"_s)) {
        PaintDisplacementFigure(ctx, target, frame, name, project);
    } else if (name.contains(page ? u"スライス_"_s : u"Slice"_s)) {
        PaintSliceFigure(ctx, target, frame, name, painter);
    } else {
        return false;
    }
    return true;
}
