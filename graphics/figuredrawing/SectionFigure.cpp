/*
 * Draws the parts of a cross-section figure through the context's device context: grid, scales,
 * layers, water level, embankment marks, ratio distributions and the soil column with its
 * observation point. Each public routine stands alone: it returns at once without a device
 * context, maps world values with WorldToDevice and leaves the restoring of pens, fonts and text
 * settings to guards. Grid, scale and column routines turn their points about the centre of the
 * panned frame, so they need the same pan and angle to fit together; layers, polygons, water level
 * and distributions take neither. Filled polygons cover what was drawn before them, so the order
 * of calls decides what stays visible.
 */
#include "SectionFigure.h"

#include "FigureSupport.h"
#include "NoValue.h"
#include "NumberText.h"
#include "Pos.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace figures;

namespace {

// A forced print scale counts as paper here, which settles the direction of y and the larger marks
// and radii. The grid, label and outline pens ask IsPrinter() alone and so stay 1 wide under a
// forced scale.
bool PrinterScale(const GraphContext& ctx) { return ctx.IsPrinter() || ctx.IsPrintScaleForced(); }

// +1 on paper, -1 where logical y runs down (screen, Word pictures): s x d
// moves a point d units up in every mode.
int UpSign(const GraphContext& ctx) { return PrinterScale(ctx) ? 1 : -1; }

// The frame in the coordinates the figure is drawn in: a frame from 100 to 500 with panX 30
// becomes 70 to 470. Grid range and turning centre are both taken from it.
CRect VisibleFrame(const GraphContext& ctx, int panX, int panY)
{
    CRect r = ctx.frameRect;
    r.OffsetRect(-panX, -panY);
    return r;
}

// The pivot moves with the pan, so routines given the same pan and angle turn about one point and
// their lines meet.
FigureTurn SectionTurn(const GraphContext& ctx, int panX, int panY, double angle)
{
    return FigureTurn::AboutCentreOf(VisibleFrame(ctx, panX, panY), angle);
}

// The grid of the section: one step for both directions over the visible frame.
struct SectionGrid {
    // Stays 0, like both origins, when a bound of the visible frame is not finite; the constructor
    // then returns before it makes ticks.
    double step = 0;
    ValueRange x, y;
    double xOrigin = 0, yOrigin = 0;

    SectionGrid(const GraphContext& ctx, int panX, int panY)
    {
        const CRect vf = VisibleFrame(ctx, panX, panY);
        x = ValueRange(ctx.DeviceToWorld(vf.left, 0).x, ctx.DeviceToWorld(vf.right, 0).x);
        // The frame's bottom gives the lower bound and its top the upper one, whichever way
        // logical y runs, because the conversion to world values comes first.
        y = ValueRange(ctx.DeviceToWorld(0, vf.bottom).y, ctx.DeviceToWorld(0, vf.top).y);
        if (!std::isfinite(x.Lo()) || !std::isfinite(x.Hi()) || !std::isfinite(y.Lo()) || !std::isfinite(y.Hi()))
            return;
        std::vector<double> ticks;
        // The step is derived from the x range alone and then used for y as well, which keeps the
        // grid cells square in world units. The tick list itself is not used, just the step.
        x.MakeTicks(6, ticks, step);
        xOrigin = x.NiceValue();
        yOrigin = y.NiceValue();
    }
    template <class F>
    void ForEachX(const F& f) const { Each(xOrigin, x, f); }
    template <class F>
    void ForEachY(const F& f) const { Each(yOrigin, y, f); }

private:
    // Passes on the grid values inside the range. The margin of 1e-9 keeps a line that lies on a
    // bound but misses it by rounding: with an upper bound of 10, a value of 10.0000000005 is
    // still drawn.
    template <class F>
    void Each(double origin, const ValueRange& r, const F& f) const
    {
        ForEachGridValue(origin, step, r.Lo(), r.Hi(), [&](double v) {
            if (r.Lo() - 1e-9 < v && v < r.Hi() + 1e-9)
                f(v);
        });
    }
};

void CreateScaleFont(CFont& font, const GraphContext& ctx, double angle)
{
    // Sizes follow the font factor, so lettering scales with the figure. The escapement depends on
    // whether the angle is upright, as the text must turn along with its turned anchor point.
    const double u = GetFontFactor(ctx);
    CreateGraphFont(font, Trunc(2 * u), Trunc(1.7 * u), GraphFontEscapement(ctx, IsUpright(angle)));
}


// Keeps the background mode, text alignment and text colour for a routine.
class TextStateGuard {
public:
    // Reads the current state at construction, so it has to be created before the routine changes
    // mode, alignment or colour. With keepColour false, the text colour set meanwhile stays in the
    // device context.
    explicit TextStateGuard(CDC* dc, bool keepColour = true)
        : dc_(dc), bk_(dc->GetBkMode()), align_(dc->GetTextAlign()), colour_(dc->GetTextColor()),
          keepColour_(keepColour)
    {
    }
    ~TextStateGuard()
    {
        dc_->SetBkMode(bk_);
        dc_->SetTextAlign(align_);
        if (keepColour_)
            dc_->SetTextColor(colour_);
    }
    // Not copyable: a copy would put the old state back a second time, at the end of its own life.
    TextStateGuard(const TextStateGuard&) = delete;
    TextStateGuard& operator=(const TextStateGuard&) = delete;

private:
    CDC* dc_;
    int bk_;
    UINT align_;
    COLORREF colour_;
    bool keepColour_;
};

// What a scale of the section is drawn with: its pen (selected), a font, the
// selection guard, the turn and the grid over the visible frame.
struct SectionScale {
    // The guard is built before the pen is selected, so it sees the caller's objects. Derived
    // types select their font later under the same guard.
    SectionScale(GraphContext& ctx, int panX, int panY, double angle, int penStyle, int penWidth, COLORREF colour)
        : dc(ctx.dc), pen(penStyle, penWidth, colour), guard(dc), rot(SectionTurn(ctx, panX, panY, angle)),
          grid(ctx, panX, panY)
    {
        dc->SelectObject(&pen);
    }

    // A line from a to b, both turned.
    void Line(double xa, double ya, double xb, double yb) const
    {
        dc->MoveTo(rot(xa, ya));
        dc->LineTo(rot(xb, yb));
    }
    // A text at the turned point.
    void Text(double x, double y, const QString& text) const
    {
        const CPoint p = rot(x, y);
        dc->TextOut(p.x, p.y, text);
    }

    // The order of these members matters. dc comes first because the guard is built from it, and
    // the guard comes after pen and font so that it is destroyed before them: the caller's objects
    // are back in the device context when the pen and font are deleted.
    CDC* dc;
    CPen pen;
    CFont font;
    SelectionGuard guard;
    const FigureTurn rot;
    const SectionGrid grid;
};

// The dotted grid lines of the section.
struct SectionGridLines : SectionScale {
    SectionGridLines(GraphContext& ctx, int panX, int panY, double angle)
        : SectionScale(ctx, panX, panY, angle, PS_DOT, ctx.IsPrinter() ? 5 : 1, RGB(200, 220, 255))
    {
    }
};

// The labels of a section scale: the scale font and the colour selected over a
// transparent background, the text state kept for the routine, and the "0" of
// the font measured.
struct SectionScaleLabels : SectionScale {
    // The state is kept without the colour, so the label colour remains set after the routine.
    // Mode and alignment are put back.
    SectionScaleLabels(GraphContext& ctx, int panX, int panY, double angle, COLORREF colour)
        : SectionScale(ctx, panX, panY, angle, PS_SOLID, ctx.IsPrinter() ? 10 : 1, colour), state(dc, false),
          s(UpSign(ctx))
    {
        CreateScaleFont(font, ctx, angle);
        dc->SelectObject(&font);
        dc->SetTextColor(colour);
        dc->SetBkMode(TRANSPARENT);
        // Measured after the font is selected, since the extent belongs to the font in the device
        // context; all label offsets are built from this "0".
        const CSize zero = dc->GetTextExtent(QStringLiteral("0"));
        w0 = zero.cx;
        h0 = zero.cy;
    }

    TextStateGuard state;
    int s;
    int w0 = 0, h0 = 0;
};

bool Blank(double v) { return !IsDrawable(v); }

void Marker(CDC* dc, const CPoint& p, int r) { dc->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r); }

} // namespace

void DrawSectionXGrid(GraphContext& ctx, int panX, int panY, double angle)
{
    if (!ctx.dc)
        return;
    const SectionGridLines scale(ctx, panX, panY, angle);
    scale.grid.ForEachX([&](double v) {
        // The line is laid out upright, over the full height of the panned frame, and turned
        // afterwards in Line.
        const int X = ctx.WorldToDevice(v, 0).x;
        scale.Line(X, ctx.frameRect.top - panY, X, ctx.frameRect.bottom - panY);
    });
}

void DrawSectionYGrid(GraphContext& ctx, int panX, int panY, double angle)
{
    if (!ctx.dc)
        return;
    const SectionGridLines scale(ctx, panX, panY, angle);
    scale.grid.ForEachY([&](double v) {
        const int Y = ctx.WorldToDevice(0, v).y;
        scale.Line(ctx.frameRect.left - panX, Y, ctx.frameRect.right - panX, Y);
    });
}

void DrawSectionXLabels(GraphContext& ctx, int panX, int panY, double angle, COLORREF colour)
{
    if (!ctx.dc)
        return;
    const SectionScaleLabels scale(ctx, panX, panY, angle, colour);
    const int w0 = scale.w0, h0 = scale.h0, s = scale.s;
    const int t = ctx.IsPrinter() ? 10 : 1;
    const int B = ctx.frameRect.bottom;
    // The axis line, above the frame's bottom edge in either direction of y. On screen with h0 =
    // 16, t = 1 and no pan it lies at B - 42; label tops are at B - 32 and ticks run from B - 34
    // to B - 42.
    const int far = Trunc(B + (2.5 * h0 + panY + 2 * t) * s);
    scale.grid.ForEachX([&](double v) {
        const int X = ctx.WorldToDevice(v, 0).x;
        const QString text = DoubleToShortText(v);
        const int n = static_cast<int>(text.size());
        // Centres the label by taking each character as wide as a "0": "12.5" with w0 = 8 starts
        // 16 units left of its grid line.
        scale.Text(X - (w0 * n) / 2, B + (panY + 2 * h0) * s, text);
        scale.Line(X, B + (panY + 2 * h0 + 2 * t) * s, X, far);
    });
    scale.Line(ctx.frameRect.left - panX, far, ctx.frameRect.right - panX, far);
}

void DrawSectionYLabels(GraphContext& ctx, int panX, int panY, double angle, COLORREF colour)
{
    if (!ctx.dc)
        return;
    const SectionScaleLabels scale(ctx, panX, panY, angle, colour);
    const int w0 = scale.w0, h0 = scale.h0, s = scale.s;
    scale.dc->SetTextAlign(TA_RIGHT | TA_TOP);
    const int left = ctx.frameRect.left;
    int Q = 0;
    // A first pass finds the longest label, because all labels share one right edge and the axis
    // stands beyond it. Q is that length plus one character of margin, and stays 0 if no grid
    // value is visible.
    scale.grid.ForEachY([&](double v) { Q = std::max(Q, 1 + static_cast<int>(DoubleToShortText(v).size())); });
    scale.grid.ForEachY([&](double v) {
        const int Y = ctx.WorldToDevice(0, v).y;
        // Raised by half a text height: with top alignment this puts the middle of the number on
        // its grid line.
        scale.Text(left - panX + Q * w0, Y + (s * h0) / 2, DoubleToShortText(v));
        // With "100" as the longest label, Q is 4; at w0 = 8 the numbers end 32 units from the
        // frame's left edge, the ticks run from 40 back to 36 and the axis stands at 40.
        scale.Line(left + (Q + 1) * w0 - panX, Y, left + Trunc((Q + 0.5) * w0) - panX, Y);
    });
    const int ax = left + (Q + 1) * w0 - panX;
    scale.Line(ax, ctx.frameRect.top - panY, ax, ctx.frameRect.bottom - panY);
}

// Draws the base line, the crest line and the vertical axis right across the frame, each with its
// caption, then short ticks at the toes and shoulders. The figure is not turned here, so the font
// has no escapement.
void DrawEmbankmentMarks(GraphContext& ctx, const clsKoResData& data, int panX, int panY, bool withoutToeMarks)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    CPen pen(PS_DOT, ctx.IsPrinter() ? 5 : 1, kRed);
    CFont font;
    SelectionGuard guard(dc);
    TextStateGuard state(dc);
    dc->SelectObject(&pen);
    const double u = GetFontFactor(ctx);
    CreateGraphFont(font, Trunc(3 * u), Trunc(1.5 * u), 0);
    dc->SelectObject(&font);
    dc->SetTextColor(kRed);
    dc->SetBkMode(TRANSPARENT);
    const CSize zero = dc->GetTextExtent(QStringLiteral("0"));
    const int w0 = zero.cx, h0 = zero.cy;
    const int s = UpSign(ctx);
    const int t = PrinterScale(ctx) ? 10 : 1;
    const clsKoResWave& w = data.m_ResWave;
    const int L = ctx.frameRect.left - panX, R = ctx.frameRect.right - panX;

    const int Yb = ctx.WorldToDevice(0, w.m_BaseY).y;
    dc->MoveTo(L, Yb);
    dc->LineTo(R, Yb);
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    // The base caption hangs 4t under its line, by top alignment, while the crest caption stands
    // 2t over its own, by bottom alignment; neither is struck through by its line.
    dc->TextOut(R - w0, Yb - 4 * s * t, U(u"底面"));

    const CPoint P = ctx.WorldToDevice(w.m_Position, w.m_CrestY);
    dc->MoveTo(L, P.y);
    dc->LineTo(R, P.y);
    dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc->TextOut(R - w0, P.y + 2 * s * t, U(u"天端"));

    dc->MoveTo(P.x, ctx.frameRect.top + panY * s);
    dc->LineTo(P.x, ctx.frameRect.bottom + panY * s);
    // Just under the frame's top edge, clear of the height label at the crest
    // below it when the crest lies a margin under the top.
    // Centred on the axis, but never past the frame's left or right edge.
    const int half = dc->GetTextExtent(U(u"堤体軸")).cx / 2;
    // With L = 0, R = 500 and half = 20, an axis at 495 gets its caption at 480. In a frame
    // narrower than the caption the left edge wins, since max is applied last.
    const int axisX = std::max(std::min(P.x, R - half), L + half);
    dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    // The anchor is the bottom of the text: with h0 = 20 it lies 22 units under the top edge, so
    // the text fills the room from 2 to 22.
    dc->TextOut(axisX, ctx.frameRect.top + (panY - h0 - h0 / 10) * s, U(u"堤体軸"));

    if (withoutToeMarks)
        return;
    struct Mark {
        double x, y;
        const char16_t* text;
        bool left;
    };
    // Captions of the left marks end at their tick and those of the right marks begin at it, so
    // they point away from the embankment's body.
    const Mark marks[] = {{w.m_ToeLeft, w.m_BaseY, u"法尻", true}, {w.m_CrestLeft, w.m_CrestY, u"法肩", true},
        {w.m_ToeRight, w.m_BaseY, u"法尻", false}, {w.m_CrestRight, w.m_CrestY, u"法肩", false}};
    for (const Mark& m : marks) {
        // A mark without a usable position is passed over and the others are still drawn.
        if (!IsDrawable(m.x) || !IsDrawable(m.y))
            continue;
        const CPoint p = ctx.WorldToDevice(m.x, m.y);
        dc->MoveTo(p.x, p.y + h0 * s);
        dc->LineTo(p.x, p.y - (h0 / 2) * s);
        dc->SetTextAlign((m.left ? TA_RIGHT : TA_LEFT) | TA_BOTTOM);
        dc->TextOut(m.left ? p.x - 2 : p.x + 4, p.y + 2 * s * t, U(m.text));
    }
}

// Fills each layer as one polygon through its nodes. A node number that is not found drops the
// whole layer, whereas a node found without a drawable position is merely left out of the outline.
void DrawSectionLayers(GraphContext& ctx, const clsKoResData& data, const clsLayerColor& colours, COLORREF outline)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    CPen pen(PS_SOLID, ctx.IsPrinter() ? 10 : 1, outline);
    SelectionGuard guard(dc);
    dc->SelectObject(&pen);
    std::vector<CPoint> pts;
    for (int i = 0; i < data.m_Layers.GetCount(); ++i) {
        const clsKoLayer& layer = data.m_Layers.GetAt(i);
        pts.clear();
        bool complete = layer.GetNodeCount() > 0;
        for (int k = 0; k < layer.GetNodeCount() && complete; ++k) {
            NodePoint p;
            complete = NodeOfNumber(data.m_Nodes, layer.GetNodeNo(k), p);
            if (complete && IsDrawable(p.x) && IsDrawable(p.y))
                pts.push_back(ctx.WorldToDevice(p.x, p.y));  // a node without a value is left out
        }
        if (!complete || pts.size() < 2)
            continue;
        // The colour goes by the layer's place in the data, so skipped layers do not shift the
        // colours of those after them.
        CBrush brush(CyclicColor(colours, i, kWhite));
        dc->SelectObject(&brush);
        dc->Polygon(pts.data(), static_cast<int>(pts.size()));
        // A brush must not be deleted while it is selected, and this one ends with the loop pass;
        // the stock brush takes its place first.
        dc->SelectObject(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)));
    }
}

// Like the layers, but the points come directly as coordinates. The colour belongs to the outer
// index, so all pieces of one entry look alike.
void DrawSectionPolygons(GraphContext& ctx, const Q::Vector<Q::PolygonAry<double>>& pieces,
    const clsLayerColor& colours, COLORREF outline)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    CPen pen(PS_SOLID, ctx.IsPrinter() ? 5 : 1, outline);
    SelectionGuard guard(dc);
    dc->SelectObject(&pen);
    std::vector<CPoint> pts;
    for (int i = 0; i < pieces.GetCount(); ++i) {
        CBrush brush(CyclicColor(colours, i, kWhite));
        for (int j = 0; j < pieces.At(i).GetCount(); ++j) {
            const Q::Polygon<double>& piece = pieces.At(i).At(j);
            if (piece.GetCount() == 0)
                continue;
            pts.clear();
            for (int k = 0; k < piece.GetCount(); ++k)
                if (IsDrawable(piece.At(k).x) && IsDrawable(piece.At(k).y))
                    pts.push_back(ctx.WorldToDevice(piece.At(k).x, piece.At(k).y));
            if (pts.size() < 2)
                continue;
            dc->SelectObject(&brush);
            dc->Polygon(pts.data(), static_cast<int>(pts.size()));
        }
        // Once per entry is enough, because the brush lives for the whole inner loop and is
        // deleted at the end of this pass.
        dc->SelectObject(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)));
    }
}

void DrawSectionWaterLevel(GraphContext& ctx, const clsKoResData& data)
{
    CDC* dc = ctx.dc;
    if (!dc || data.m_Water.GetCount() < 2)
        return;
    CPen pen(PS_SOLID, 1, RGB(170, 170, 255));
    SelectionGuard guard(dc);
    dc->SelectObject(&pen);
    // A point without a value breaks the line; the rest is drawn.
    bool started = false;
    // Values 1, 2, none, 4, 5 give two strokes, 1 to 2 and 4 to 5. A single drawable point between
    // gaps only moves the pen position and leaves no mark.
    for (int i = 0; i < data.m_Water.GetCount(); ++i) {
        const double x = data.m_Water.GetAt(i).x, y = data.m_Water.GetAt(i).y;
        if (!IsDrawable(x) || !IsDrawable(y)) {
            started = false;
            continue;
        }
        const CPoint p = ctx.WorldToDevice(x, y);
        if (!started)
            dc->MoveTo(p);
        else
            dc->LineTo(p);
        started = true;
    }
}

namespace {

// The pens, brush and font of the ratio distributions.
struct DistributionTools {
    CPen scalePen;
    CPen thickPen;
    CPen thinPen;
    CBrush white;
    CFont font;
    // Radius of the marker on the highlighted row; the other rows take the small one. Both are ten
    // times larger at print scale.
    int bigRadius;
    int smallRadius;

    DistributionTools(const GraphContext& ctx, COLORREF colour)
    {
        const bool p = PrinterScale(ctx);
        scalePen.CreatePen(PS_DOT, p ? 5 : 1, RGB(128, 128, 128));
        thickPen.CreatePen(PS_SOLID, p ? 20 : 2, colour);
        thinPen.CreatePen(PS_SOLID, p ? 5 : 1, colour);
        white.CreateSolidBrush(kWhite);
        const double u = GetFontFactor(ctx);
        CreateGraphFont(font, Trunc(3.2 * u), Trunc(1.8 * u), 0);
        bigRadius = p ? 50 : 5;
        smallRadius = p ? 30 : 3;
    }
    void SetColour(const GraphContext& ctx, COLORREF colour)
    {
        const bool p = PrinterScale(ctx);
        thickPen.DeleteObject();
        thinPen.DeleteObject();
        thickPen.CreatePen(PS_SOLID, p ? 20 : 2, colour);
        thinPen.CreatePen(PS_SOLID, p ? 5 : 1, colour);
    }
};

// The opening both distributions share: the tools, the guards that restore
// the device context, the font selected and black text over a transparent
// background.
struct DistributionDrawing : DistributionTools {
    // The guards are members of the derived part, so they are destroyed before the pens, brush and
    // font in the base; the caller's objects are back before those are deleted.
    DistributionDrawing(GraphContext& ctx, COLORREF colour)
        : DistributionTools(ctx, colour), guard(ctx.dc), state(ctx.dc), s(UpSign(ctx))
    {
        ctx.dc->SelectObject(&font);
        ctx.dc->SetTextColor(kBlack);
        ctx.dc->SetBkMode(TRANSPARENT);
    }

    SelectionGuard guard;
    TextStateGuard state;
    int s;
};

// A distribution through the points: a thin lead down from (first x, leadY),
// the points joined thick, a thin tail on to (last x, tailY).
void DrawDistributionRun(CDC* dc, DistributionTools& tools, const std::vector<CPoint>& points, int leadY, int tailY)
{
    // Without points there is no place for lead or tail. A single point gives both of them but no
    // thick part.
    if (points.empty())
        return;
    dc->SelectObject(&tools.thinPen);
    dc->MoveTo(points.front().x, leadY);
    dc->LineTo(points.front());
    dc->SelectObject(&tools.thickPen);
    for (size_t i = 1; i < points.size(); ++i)
        dc->LineTo(points[i]);
    // Changing the pen leaves the current position alone, so the tail goes on from the last point
    // without a new MoveTo.
    dc->SelectObject(&tools.thinPen);
    dc->LineTo(points.back().x, tailY);
}

// The ratio scale 0 to 5 between the rows Yc and Yb, through the inner context.
void DrawRatioScale(CDC* dc, const GraphContext& inner, DistributionTools& tools, int Yc, int Yb, int s)
{
    dc->SelectObject(&tools.scalePen);
    dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    const int h0 = dc->GetTextExtent(QStringLiteral("0")).cy;
    for (int d = 0; d <= 5; ++d) {
        const int X = inner.WorldToDevice(d, 0).x;
        dc->MoveTo(X, Yb);
        dc->LineTo(X, Yc);
        // The numbers stand below the base: with bottom alignment and h0 = 20 they fill the room
        // from 10 to 30 units under Yb.
        dc->TextOut(X, Yb - s * h0 - (s * h0) / 2, FormatInt(d, INT_MIN));
    }
}

// Works on a copy, so the caller's context keeps its window. Elevations keep their range while x
// becomes the ratio from 0 to 5.
GraphContext InnerRatioContext(const GraphContext& ctx)
{
    GraphContext inner = ctx;
    inner.SetWorldRange(0, ctx.y0, 5, ctx.y1);
    return inner;
}

} // namespace

// Draws the scale, then one of three line forms chosen by m_Model, then the row markers. Thin
// lines extend the distribution to the frame's top and bottom.
void DrawSimpleRatioDistribution(GraphContext& ctx, const clsKoResData& data, int highlightedRow)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    DistributionDrawing tools(ctx, kRed);
    const int s = tools.s;
    const clsKoResWave& w = data.m_ResWave;
    const int Yc = ctx.WorldToDevice(w.m_Position, w.m_CrestY).y;
    const int Yb = ctx.WorldToDevice(w.m_Position, w.m_BaseY).y;

    GraphContext inner = InnerRatioContext(ctx);
    // Five of six column widths go to ratios 0 to 5: from left 10 to right 610 each column is 100
    // wide, the scale ends at 510 and the last sixth stays free.
    const int c = Trunc(RoundToStep((ctx.frameRect.right - ctx.drawingRect.left) / 6, 1.0));
    inner.plotRect = CRect(ctx.drawingRect.left, Yc, ctx.drawingRect.left + 5 * c, Yb);
    inner.drawingRect = inner.plotRect;
    DrawRatioScale(dc, inner, tools, Yc, Yb, s);

    auto at = [&](double r, double e) { return inner.WorldToDevice(r, e); };
    auto X = [&](double r) { return inner.WorldToDevice(r, 0).x; };
    const std::vector<clsKoRatio>& rows = w.m_Ratios;
    const int top = ctx.frameRect.top, bottom = ctx.frameRect.bottom;
    // Ellipse fills with the selected brush, so the markers drawn after the lines cover them with
    // a white disc.
    dc->SelectObject(&tools.white);

    // One ratio for the full height: the first row's value is drawn thick from crest to base and
    // its elevation is not used. Later rows and the highlighted row have no effect.
    if (w.m_Model == 0) {
        if (rows.empty() || Blank(rows[0].m_Ratio))
            return;
        const double v = rows[0].m_Ratio;
        dc->SelectObject(&tools.thinPen);
        dc->MoveTo(X(v), top);
        dc->LineTo(at(v, w.m_CrestY));
        dc->SelectObject(&tools.thickPen);
        dc->LineTo(at(v, w.m_BaseY));
        dc->SelectObject(&tools.thinPen);
        dc->LineTo(X(v), bottom);
        dc->SelectObject(&tools.thickPen);
        Marker(dc, at(v, w.m_CrestY), tools.smallRadius);
        Marker(dc, at(v, w.m_BaseY), tools.smallRadius);
        return;
    }

    auto valid = [&](const clsKoRatio& r) { return !Blank(r.m_Ratio) && !Blank(r.m_Elevation); };
    // A slope followed by a step. Rows (3 at 20), (2 at 10) and (1 at 0) give a thick line from 3
    // at 20 to 2 at 10, down to 2 at 0 and across to 1 at 0. If one of the three is incomplete the
    // line is dropped, but the complete rows still get markers.
    if (w.m_Model == 2) {
        if (rows.size() >= 3 && valid(rows[0]) && valid(rows[1]) && valid(rows[2])) {
            const double r0 = rows[0].m_Ratio, r1 = rows[1].m_Ratio, r2 = rows[2].m_Ratio;
            const double e0 = rows[0].m_Elevation, e1 = rows[1].m_Elevation, e2 = rows[2].m_Elevation;
            dc->SelectObject(&tools.thinPen);
            dc->MoveTo(X(r0), top);
            dc->LineTo(at(r0, e0));
            dc->SelectObject(&tools.thickPen);
            dc->LineTo(at(r1, e1));
            dc->LineTo(at(r1, e2));
            dc->LineTo(at(r2, e2));
            dc->SelectObject(&tools.thinPen);
            dc->LineTo(X(r2), bottom);
        }
    } else {
        std::vector<CPoint> points;
        for (const clsKoRatio& r : rows)
            if (valid(r))
                points.push_back(at(r.m_Ratio, r.m_Elevation));
        // Rows are joined in stored order without sorting; an incomplete row is skipped and its
        // neighbours are joined directly.
        DrawDistributionRun(dc, tools, points, top, bottom);
    }
    dc->SelectObject(&tools.thickPen);
    // Runs over the rows again, not the collected points, because highlightedRow counts all rows,
    // incomplete ones included. An index outside the list, such as -1, highlights nothing.
    for (size_t i = 0; i < rows.size(); ++i)
        if (valid(rows[i]))
            Marker(dc, at(rows[i].m_Ratio, rows[i].m_Elevation),
                static_cast<int>(i) == highlightedRow ? tools.bigRadius : tools.smallRadius);
}

void DrawOneDimRatioDistribution(GraphContext& ctx, const clsKoResData& data, int highlightedRow, bool showSecond)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    DistributionDrawing tools(ctx, kBlue);
    const int s = tools.s;
    const clsKoResWave& w = data.m_ResWave;
    const std::vector<clsKoRatio>& rows = w.m_Ratios;
    const int Yc = ctx.WorldToDevice(w.m_Position, w.m_CrestY).y;
    // The scale reaches down to the last row's elevation, which takes the rows as ordered from top
    // to bottom. The base level stands in when there are no rows or that elevation is blank.
    const double lowest = rows.empty() ? w.m_BaseY : rows.back().m_Elevation;
    const int Yb = ctx.WorldToDevice(w.m_Position, Blank(lowest) ? w.m_BaseY : lowest).y;

    GraphContext inner = InnerRatioContext(ctx);
    inner.plotRect.top = Yc;
    inner.plotRect.bottom = Yb;
    DrawRatioScale(dc, inner, tools, Yc, Yb, s);
    if (rows.empty())
        return;

    const double height = ctx.y1 - ctx.y0;
    // Lead and tail are measured from the crest and the lowest row by the device length of the
    // whole world height, not drawn to the frame's edges as in the simple distribution.
    const int E = inner.LengthToDevice(height);
    const int below = inner.LengthToDevice(s * height);
    dc->SelectObject(&tools.white);
    // The member pointer chooses which ratio of a row is drawn. Completeness is tested per series,
    // so a row blank in the second ratio still counts in the first.
    auto series = [&](COLORREF colour, double clsKoRatio::*value) {
        tools.SetColour(ctx, colour);
        auto valid = [&](const clsKoRatio& r) { return !Blank(r.*value) && !Blank(r.m_Elevation); };
        std::vector<CPoint> points;
        for (const clsKoRatio& r : rows)
            if (valid(r))
                points.push_back(inner.WorldToDevice(r.*value, r.m_Elevation));
        DrawDistributionRun(dc, tools, points, Yc + E * s, Yb - below);
        dc->SelectObject(&tools.thickPen);
        for (size_t i = 0; i < rows.size(); ++i)
            if (valid(rows[i]))
                Marker(dc, inner.WorldToDevice(rows[i].*value, rows[i].m_Elevation),
                    static_cast<int>(i) == highlightedRow ? tools.bigRadius : tools.smallRadius);
    };
    // The second series comes later and lies over the first where they coincide.
    series(kBlue, &clsKoRatio::m_Ratio);
    if (showSecond)
        series(kRed, &clsKoRatio::m_Ratio2);
}

// Draws a soil column in the middle of the frame from the top layers to the ground symbol, then
// water level, mesh levels, borders and the observation arrow. Shapes are laid out upright and
// each corner is turned by rot, so the steps need not know the angle.
void DrawObservationColumn(GraphContext& ctx, const clsKoResData& data, const ObservationColumnInput& settings,
    int panX, int panY, const clsLayerColor& colours, double angle)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    CPen blackPen(PS_SOLID, 1, kBlack);
    CPen bluePen(PS_SOLID, 1, kBlue);
    CPen meshPen(PS_SOLID, 1, RGB(120, 120, 255));
    CPen redPen(PS_SOLID, 1, kRed);
    CFont font;
    SelectionGuard guard(dc);
    TextStateGuard state(dc);
    const double u = GetFontFactor(ctx);
    CreateGraphFont(font, Trunc(3 * u), Trunc(1.5 * u), GraphFontEscapement(ctx, IsUpright(angle)));
    dc->SelectObject(&font);
    dc->SetTextColor(kBlack);
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(&blackPen);
    const CSize zero = dc->GetTextExtent(QStringLiteral("0"));
    const int w0 = zero.cx, h0 = zero.cy;
    const int s = UpSign(ctx);
    // Unit of the small symbols, so that they keep a readable size at print scale.
    const int G = PrinterScale(ctx) ? 20 : 1;
    const CRect fr = VisibleFrame(ctx, panX, panY);
    const FigureTurn rot = FigureTurn::AboutCentreOf(fr, angle);
    auto line = [&](double xa, double ya, double xb, double yb) {
        dc->MoveTo(rot(xa, ya));
        dc->LineTo(rot(xb, yb));
    };
    auto mapY = [&](double z) { return ctx.WorldToDevice(0, z).y; };

    // The column takes two fifths of the frame: at a width of 500 it reaches 100 units to each
    // side of the centre.
    const int c = fr.Width() / 5;
    const CPoint centre = fr.CenterPoint();
    const int Xl = centre.x - c, Xr = centre.x + c;
    const std::vector<SoilColumnSegment>& column = settings.m_Column;
    const int layerCount = data.m_Layers.GetCount();
    // Layer numbers count from 1. Segments with a number outside the data's layers get neither
    // fill nor borders, though the last one still sets the column's bottom.
    auto named = [&](const SoilColumnSegment& g) { return g.m_Layer >= 1 && g.m_Layer <= layerCount; };

    // Layers.
    for (const SoilColumnSegment& g : column) {
        if (!named(g))
            continue;
        CBrush brush(CyclicColor(colours, g.m_Layer - 1, kWhite));
        dc->SelectObject(&brush);
        const int yt = mapY(g.m_Top), yb = mapY(g.m_Bottom);
        const CPoint pts[4] = {rot(Xl, yt), rot(Xr, yt), rot(Xr, yb), rot(Xl, yb)};
        dc->Polygon(pts, 4);
        dc->SelectObject(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)));
    }
    const double zb = column.empty() ? 0.0 : column.back().m_Bottom;

    // Base boundary: dashpots on a ground line, hatched below.
    const double xlw = ctx.DeviceToWorld(Xl, 0).x, xrw = ctx.DeviceToWorld(Xr, 0).x;
    const CPoint Pl = ctx.WorldToDevice(xlw, zb), Pr = ctx.WorldToDevice(xrw, zb);
    const int Uu = 5 * G;
    const int span = std::abs(Pl.x - Pr.x);
    // One dashpot per 60G of width, at least two, each in the middle of its share: a span of 200
    // at G = 1 gives three, at 1/6, 3/6 and 5/6 of the width.
    const int nd = std::max(2, span / (60 * G));
    // Points as (right, down) in units of Uu from the column's bottom; NAN ends a stroke with
    // fewer than four points. The depths run from 0 to 4, and the ground line lies at 4, so the
    // symbols touch both.
    static const double kStrokes[][4][2] = {
        {{1, 0}, {1, 2}, {0, 2}, {NAN, NAN}},
        {{0, 1.5}, {0, 2.8}, {NAN, NAN}, {NAN, NAN}},
        {{0, 1}, {-1, 1}, {-1, 3}, {0, 3}},
        {{-1, 2}, {-2, 2}, {-2, 4}, {NAN, NAN}},
    };
    for (int j = 0; j < nd; ++j) {
        const CPoint a = ctx.WorldToDevice(xlw + (j + 0.5) * (xrw - xlw) / nd, zb);
        for (const auto& stroke : kStrokes) {
            for (int k = 0; k < 4 && !std::isnan(stroke[k][0]); ++k) {
                const CPoint p = rot(a.x + stroke[k][0] * Uu, a.y - stroke[k][1] * Uu * s);
                if (k == 0)
                    dc->MoveTo(p);
                else
                    dc->LineTo(p);
            }
        }
    }
    line(Pl.x, Pl.y - 4 * Uu * s, Pr.x, Pr.y - 4 * Uu * s);
    const int nh = std::max(4, span / (20 * G));
    for (int k = 0; k < nh; ++k) {
        const CPoint a = ctx.WorldToDevice(xlw + (k + 0.5) * (xrw - xlw) / nh, zb);
        // Hatching falls to the left at 45 degrees: at G = 1 it begins on the ground line, 20
        // units under the column, and ends 7 lower and 7 further left.
        line(a.x - 7 * G, a.y - (7 * G + 4 * Uu) * s, a.x, a.y - 4 * Uu * s);
    }

    // Water level and its symbol.
    const double water = data.m_ResWave.m_WaterLevel;
    if (HasValue(water) && !column.empty()) {
        dc->SelectObject(&bluePen);
        const int Yw = mapY(water);
        const int Mx = ctx.drawingRect.left + 4 * w0;
        line(Mx, Yw, Xr, Yw);
        const int D = ctx.LengthToDevice(ctx.WorldWidth());
        // Symbol size is a twentieth of the window's width. With D = 400 the triangle is 20 wide
        // and 20 high with its tip on the water line, and the dashes 5, 10 and 15 units below are
        // 20, 12 and 4 long.
        const int P = Trunc(0.5 * D / 20), Qd = Trunc(D / 20.0);
        const int x0 = Mx + P;
        // Polyline does not close a figure by itself, so the tip is given again as the last point.
        const CPoint tri[4] = {rot(x0 + Qd / 2, Yw), rot(x0 + Qd, Yw + Qd * s), rot(x0, Yw + Qd * s),
            rot(x0 + Qd / 2, Yw)};
        dc->Polyline(tri, 4);
        line(x0, Yw - (Qd / 4) * s, x0 + Qd, Yw - (Qd / 4) * s);
        line(x0 + Trunc(0.2 * Qd), Yw - (Qd / 2) * s, x0 + Trunc(0.8 * Qd), Yw - (Qd / 2) * s);
        line(x0 + Trunc(0.4 * Qd), Yw - (3 * Qd / 4) * s, x0 + Trunc(0.6 * Qd), Yw - (3 * Qd / 4) * s);
    }

    // Mesh levels, then the segment borders over them.
    if (!column.empty()) {
        dc->SelectObject(&meshPen);
        for (double z : settings.m_NodeElevations)
            line(Xl, mapY(z), Xr, mapY(z));
    }
    dc->SelectObject(&blackPen);
    for (const SoilColumnSegment& g : column) {
        if (!named(g))
            continue;
        line(Xl, mapY(g.m_Top), Xr, mapY(g.m_Top));
        line(Xl, mapY(g.m_Bottom), Xr, mapY(g.m_Bottom));
    }

    // Observation point.
    double z = NO_VALUE;
    if (!settings.m_PullBack)
        z = zb;
    else if (HasValue(settings.m_ObservationY))
        z = settings.m_ObservationY;
    if (IsNoValue(z))
        return;
    dc->SelectObject(&redPen);
    dc->SetTextColor(kRed);
    dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const int Y = mapY(z);
    const int Xf = Trunc(fr.right - 1.5 * w0);
    line(Xf, Y, Xr, Y);
    // The wings are 2.5 % of the drawing height, 25 units for 1000. The absolute value is needed
    // because the height is negative where the rectangle's bottom is below its top in value.
    const double length = std::fabs(static_cast<double>(ctx.drawingRect.Height())) / 100 * 2.5;
    const Q::Pos<double> tip(Xr, Y);
    // Points from the tip back along the shaft. Turning it by a seventh of a half circle, about 26
    // degrees, to both sides gives symmetric wings whichever way y runs.
    const Q::Pos<double> back = Q::Pos<double>(Xf - Xr, 0).Normalized() * length;
    const Q::Pos<double> wingA = tip + back.Rotated(3.141592653589793 / 7);
    const Q::Pos<double> wingB = tip + back.Rotated(-3.141592653589793 / 7);
    const CPoint arrow[3] = {rot(wingA.x, wingA.y), rot(tip.x, tip.y), rot(wingB.x, wingB.y)};
    dc->Polyline(arrow, 3);
    // Two lines of caption over the shaft: both anchors are text bottoms, the first one text
    // height higher. They are turned as points, so the lines stay stacked when the figure is
    // turned.
    const CPoint t1 = rot(Xf, Y + h0 * s), t2 = rot(Xf, Y);
    dc->TextOut(t1.x, t1.y, U(u"観測"));
    dc->TextOut(t2.x, t2.y, U(u"位置"));
}
