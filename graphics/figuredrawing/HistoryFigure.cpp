/*
 * Draws time histories: frame, dotted grid, axis numbers, captions and the curve. HistoryFrame
 * turns time and value into points inside plotRect, and HistoryDrawing adds pens, font and guard
 * and draws the frame as it is constructed. The public routines then share one order: grid and
 * lettering with the grid pen that the constructor left selected, then UseDataPen, then Curve,
 * which puts the curve on top. They differ in the value window, the axis steps and the lettering.
 * Without a device context they draw nothing.
 */
#include "HistoryFigure.h"

#include "FigureSupport.h"
#include "KoGraphData.h"
#include "NumberText.h"
#include "ValueRange.h"

#include <algorithm>
#include <cmath>

using namespace figures;

namespace {

// Absorbs the rounding left by repeated addition of a step, both in comparisons with the window's
// bounds and in the test for zero.
constexpr double kEps = 1e-9;
constexpr COLORREF kFrameColour = RGB(100, 160, 200);

// A window (lo, hi) that can be divided by: equal or non-finite bounds become
// a small window about the value.
void WidenDegenerate(double& lo, double& hi)
{
    // Keeps the divisions by hi - lo finite. Equal bounds of 50 become 45 and 55, bounds of 0
    // become -1 and 1, and near zero the half width is at least 0.001.
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = -1;
        hi = 1;
        return;
    }
    if (hi != lo && hi - lo != 0 && std::isfinite(hi - lo))
        return;
    const double c = lo;
    // A tenth of the value, so the window stays in proportion to what it shows.
    const double d = c == 0 ? 1.0 : std::max(std::fabs(c) * 0.1, 1e-3);
    lo = c - d;
    hi = c + d;
}

void WidenTime(double& t0, double& t1)
{
    if (!std::isfinite(t0))
        t0 = 0;
    // An end that is not after the start, NaN included, gives a window one unit long.
    if (!std::isfinite(t1) || !(t1 > t0))
        t1 = t0 + 1;
}

// The shared layout of a time-history frame.
class HistoryFrame {
public:
    // Turns about the centre of plotRect, not of frameRect. The edges are copied, so later changes
    // to the context's rectangles do not reach the frame.
    HistoryFrame(GraphContext& ctx, const clsKoGraphData& series, double angle, double ymin, double ymax)
        : ctx_(ctx), dc(ctx.dc), rot(FigureTurn::AboutCentreOf(ctx.plotRect, angle)), angle(angle),
          s(WordPictureSign(ctx)), L(ctx.plotRect.left), T(ctx.plotRect.top), Rt(ctx.plotRect.right),
          B(ctx.plotRect.bottom), t0(series.m_XStart), t1(series.m_XEnd), ymin(ymin), ymax(ymax)
    {
        WidenTime(t0, t1);
        // The parameters hide the members of the same name; without this-> the widening would
        // change the parameters and be lost.
        WidenDegenerate(this->ymin, this->ymax);
    }

    // With edges 100 and 500 and a window of 0 to 20, t = 5 lands at 200. WidenTime has made sure
    // that t1 - t0 is not 0.
    int X(double t) const { return L + Trunc((t - t0) / (t1 - t0) * (Rt - L)); }
    int Y(double v) const { return B + Trunc((T - B) * (v - ymin) / (ymax - ymin)); }
    // The same position as Y in exact arithmetic, but it divides before it multiplies, so
    // truncation can put the two one unit apart.
    int Yl(double v) const { return B - Trunc((v - ymin) / (ymax - ymin) * (B - T)); }
    CPoint R(double x, double y) const { return rot(x, y); }
    // The plot's middle, where the second column of texts is lined up.
    int Cx() const { return static_cast<int>(rot.Centre().x); }

    void Line(double xa, double ya, double xb, double yb) const
    {
        dc->MoveTo(R(xa, ya));
        dc->LineTo(R(xb, yb));
    }
    void Text(double x, double y, const QString& t) const
    {
        const CPoint p = R(x, y);
        dc->TextOut(p.x, p.y, t);
    }
    void Markup(double x, double y, const QString& t, double size) const
    {
        const CPoint p = R(x, y);
        DrawMarkupText(ctx_, t, p.x, p.y, size, angle);
    }

    void Frame() const
    {
        dc->MoveTo(R(L, T));
        dc->LineTo(R(L, B));
        dc->LineTo(R(Rt, B));
        dc->LineTo(R(Rt, T));
        dc->LineTo(R(L, T));
    }
    void ZeroLine() const { Line(L, Y(0), Rt, Y(0)); }

    // Time grid and its labels; labelDy is the label's offset from B.
    void TimeGrid(int cx, int labelSign, int labelDy) const
    {
        const double xs = XStepForRange(t0, t1);
        // The first multiple of the step may lie before t0 and is then skipped. The end is
        // inclusive: a window of 0 to 20 has step 10 and gets lines at 0, 10 and 20.
        ForEachStep(RoundToMultiple(t0, xs), xs, t1, true, [&](double t) {
            if (t < t0)
                return;
            Line(X(t), T, X(t), B);
            const QString label = QString::asprintf("%.0f", t);
            const int n = static_cast<int>(label.size());
            // Moved back by half the label's width, to centre it on its line.
            Text(X(t) - Trunc(labelSign * cx * n / 2.0), B + labelDy, label);
        });
    }

    // Draws with whatever pen is selected, so UseDataPen has to come first. An empty series draws
    // nothing.
    void Curve(const std::vector<double>& values) const
    {
        const int n = static_cast<int>(values.size());
        if (n == 0)
            return;
        const double dt = (t1 - t0) / n;
        for (int k = 0; k < n; ++k) {
            const CPoint p = R(X(k * dt), Y(values[static_cast<size_t>(k)]));
            if (k == 0)
                dc->MoveTo(p);
            else
                dc->LineTo(p);
        }
    }

    // Held by reference, so the context must outlive the frame.
    GraphContext& ctx_;
    CDC* dc;
    FigureTurn rot;
    double angle;
    int s;
    int L, T, Rt, B;
    double t0, t1;
    double ymin, ymax;
};

QString ValueText(double v)
{
    // Steps from -0.3 by 0.1 arrive at about 3e-17 instead of 0; without this test that remainder
    // would be printed.
    return DoubleToShortText(std::fabs(v) < kEps ? 0.0 : v);
}

int Length(const QString& t) { return static_cast<int>(t.size()); }

// The graph font of the histories for the context's output and the angle.
void CreateHistoryFont(CFont& font, const GraphContext& ctx, double height, double width, double angle)
{
    CreateGraphFont(font, height, width, GraphFontEscapement(ctx, IsUpright(angle)));
}

// The lettering of a history: its markup size and the font's height and width.
struct HistoryLettering {
    double size, height, width;

    // The usual lettering: 4.5 units scaled for the output.
    static HistoryLettering Standard(const GraphContext& ctx)
    {
        // The same scaled length serves as markup size and font width, and twice that as the font
        // height.
        const double P = ScaleLength(ctx, 4.5);
        return {P, 2 * P, P};
    }
};

// The opening every history shares, held for the drawing: the data, frame and
// grid pens, the font and the selection guard; the constructor draws the frame
// (and the zero line), then leaves the grid pen and the font selected and
// measures the "0" of the font.
class HistoryDrawing : public HistoryFrame {
public:
    HistoryDrawing(GraphContext& ctx, const clsKoGraphData& series, double angle, double ymin, double ymax,
        COLORREF dataColour, const HistoryLettering& lettering, bool zeroLine = true)
        : HistoryFrame(ctx, series, angle, ymin, ymax), dataPen(PS_SOLID, 1, dataColour),
          framePen(PS_SOLID, 1, kFrameColour), gridPen(PS_DOT, 1, kFrameColour), guard(ctx.dc), P(lettering.size)
    {
        dc->SelectObject(&dataPen);
        // The frame pen covers the frame and the zero line; the dotted grid pen replaces it before
        // the routines add their own lines.
        dc->SelectObject(&framePen);
        Frame();
        if (zeroLine)
            ZeroLine();
        dc->SelectObject(&gridPen);
        CreateHistoryFont(font, ctx, lettering.height, lettering.width, angle);
        dc->SelectObject(&font);
        // Measured after the font is selected, since the extent belongs to the current font.
        const CSize zero = dc->GetTextExtent(QStringLiteral("0"));
        cx = zero.cx;
        cy = zero.cy;
    }

    // The data pen, for the curve and its values.
    void UseDataPen() { dc->SelectObject(&dataPen); }

    CPen dataPen, framePen, gridPen;
    CFont font;
    // Declared after pens and font, hence destroyed before them: the caller's objects are back in
    // the DC before these are freed.
    SelectionGuard guard;
    double P;
    int cx = 0, cy = 0;
};

} // namespace

// Chooses the value step from half the range. From 5000 up it follows the decade: a half range of
// 15000 gives 5000, 30000 gives 10000 and 6000 gives 2000.
double YStepForRange(double a, double b)
{
    const double h = (b - a) / 2;
    if (h >= 5000) {
        const double p = Pow10Floor(h);
        const double m = h / p;
        return m < 2 ? p / 2 : m < 5 ? p : 2 * p;
    }
    static const double kRows[][2] = {{2000, 1000}, {1300, 500}, {650, 200}, {350, 100}, {100, 50}, {50, 25},
        {25, 15}, {20, 10}, {10, 5}, {5, 2}, {2, 1}, {1, 0.5}, {0.5, 0.5}, {0.1, 0.1}, {0.05, 0.05}, {0.01, 0.01},
        {0.005, 0.005}, {0.001, 0.001}, {0.0005, 0.0005}, {0.0001, 0.0001}};
    // The first row whose limit h reaches wins, so the rows must stay in falling order. A range of
    // -60 to 60 has h = 60 and gets the step 25.
    for (const auto& row : kRows)
        if (h >= row[0])
            return row[1];
    // Reached by half ranges below 0.0001, negative ones and NaN.
    return 50;
}

// Tested from the longest range down: 200 gives 20, 9 gives 2, and exactly 8 still gives 1.
double XStepForRange(double a, double b)
{
    const double d = b - a;
    if (d >= 600)
        return 60;
    if (d >= 300)
        return 30;
    if (d >= 180)
        return 20;
    if (d >= 20)
        return 10;
    if (d >= 10)
        return 5;
    if (d > 8)
        return 2;
    return 1;
}

void DrawGraphDataHistory(GraphContext& ctx, clsKoGraphData series, double angle)
{
    if (!ctx.dc)
        return;
    // The window is symmetric about zero and comes from the data, not from the context's y0 and
    // y1. H is the larger magnitude rounded up to a whole number; taking off 0.001 first lets
    // 12.0005 stay at 12, while 12.3 gives 13.
    double H = 1;
    if (!series.m_Values.empty()) {
        const double mn = series.GetMinValue(), mx = series.GetMaxValue();
        const double v = std::fabs(mn) < mx ? mx : std::fabs(mn);
        H = RoundUpToStep(v - 0.001, 1);
        // A series of zeros would give no height, so the window falls back to -1 to 1.
        if (!(H > 0) || !std::isfinite(H))
            H = 1;
    }
    HistoryDrawing f(ctx, series, angle, -H, H, RGB(0, 0, 0), HistoryLettering::Standard(ctx));
    CDC* dc = f.dc;
    const double P = f.P;
    const int cx = f.cx, cy = f.cy, s = f.s;

    const double ys = YStepForRange(f.ymin, f.ymax);
    // Starts one step from zero, because the zero line is already drawn, and mirrors each line
    // below it. With H = 13 the step is 5 and the lines stand at 5, 10, -5 and -10.
    ForEachStep(ys, ys, f.ymax, false, [&](double v) {
        f.Line(f.L, f.Y(v), f.Rt, f.Y(v));
        if (f.ymin < -v + kEps)
            f.Line(f.L, f.Y(-v), f.Rt, f.Y(-v));
    });
    f.TimeGrid(cx, s, 2);
    f.Markup(f.Rt + s * cx, f.B + cy + 3, series.m_XLabel, P);
    ForEachStep(RoundToMultiple(f.ymin, ys), ys, f.ymax, false, [&](double v) {
        // Rounding ymin to a multiple of the step can land below the window.
        if (v < f.ymin)
            return;
        const QString t = ValueText(v);
        f.Text(f.L - s * cx * (Length(t) + 1) - 2, f.Yl(v) + Trunc(cy / 2.0), t);
    });
    f.Markup(f.L - 6 * s * cx, f.T + 1.5 * cy + 2, series.m_YLabel, P);

    // Opaque while the texts are written, so that they stay readable over lines; the guard does
    // not cover this mode, hence the reset below.
    const int oldBk = dc->SetBkMode(OPAQUE);
    dc->SetBkColor(RGB(255, 255, 255));
    for (int i = 0; i < series.m_Texts1.size(); ++i)
        f.Markup(f.L + cx, f.T - 1.5 * cy * (i + 1), series.m_Texts1[i], P);
    for (int j = 0; j < series.m_Texts2.size(); ++j)
        f.Markup(f.Cx() - 6 * cx, f.T - 1.5 * cy * (j + 1), series.m_Texts2[j], P);
    dc->SetBkMode(oldBk);

    f.UseDataPen();
    f.Curve(series.m_Values);
}

void DrawDisplacementHistory(GraphContext& ctx, clsKoGraphData series, double angle, COLORREF colour)
{
    if (!ctx.dc)
        return;
    HistoryDrawing f(ctx, series, angle, ctx.y0, ctx.y1, colour, HistoryLettering::Standard(ctx));
    // Read back from the frame, which may have widened the context's bounds.
    const double y0 = f.ymin, y1 = f.ymax;
    CDC* dc = f.dc;
    const double P = f.P;
    const int cx = f.cx, cy = f.cy, s = f.s;

    const double ys = YStepForRange(y0, y1);
    // The loop runs to the larger magnitude and tests both sides separately, as the window need
    // not be symmetric. From -2 to 6 the step is 1, with lines at 1 to 5 and at -1 and -2; the one
    // at 6 would fall on the frame.
    const double m = y1 > std::fabs(y0) ? y1 : std::fabs(y0);
    ForEachStep(ys, ys, m, false, [&](double v) {
        if (y1 > v + kEps)
            f.Line(f.L, f.Y(v), f.Rt, f.Y(v));
        if (y0 < -v + kEps)
            f.Line(f.L, f.Y(-v), f.Rt, f.Y(-v));
    });
    f.TimeGrid(cx, 1, 2 * s);

    const double first = RoundToMultiple(y0, ys);
    QString last;
    bool any = false;
    ForEachStep(first, ys, y1, false, [&](double v) {
        if (v < y0)
            return;
        const QString t = ValueText(v);
        f.Text(f.L - cx * (Length(t) + 1) - 2, f.Yl(v) + Trunc(s * cy / 2.0), t);
        last = t;
        any = true;
    });
    // Both ends of the window get a number even when they are no multiple of the step. A window of
    // -2.5 to 6.2 has step 1, so 6.2 is added at the top and -2.5 at the bottom. Comparing the
    // printed texts keeps the top from being written twice.
    const QString top = DoubleToShortText(y1);
    if (!any || last != top)
        f.Text(f.L - cx * (Length(top) + 1) - 2, f.T + Trunc(s * cy / 2.0), top);
    if (first != y0) {
        const QString bottom = DoubleToShortText(y0);
        f.Text(f.L - cx * (Length(bottom) + 1) - 2, f.B + Trunc(s * cy / 2.0), bottom);
    }

    for (int i = 0; i < series.m_Texts1.size(); ++i)
        f.Markup(f.L + cx, f.T - s * (1.5 * cy + 2) * (i + 1), series.m_Texts1[i], P);
    for (int j = 0; j < series.m_Texts2.size(); ++j)
        f.Markup(f.Cx() - 6 * cx, f.T - s * (1.5 * cy + 2) * (j + 1), series.m_Texts2[j], P);

    f.UseDataPen();
    // Just the blue curve has its first value written out, with two decimals, five digit widths
    // right of time 0. The text colour is put back by hand, as the guard does not hold it.
    if (!series.m_Values.empty() && colour == kBlue) {
        const COLORREF old = dc->SetTextColor(kBlue);
        f.Text(f.X(0) + 5 * cx, f.Y(series.m_Values.front()), FormatFixed(series.m_Values.front(), 2));
        dc->SetTextColor(old);
    }
    f.Curve(series.m_Values);
}

namespace {

// The lettering of the damage, strain-amplitude and friction-angle histories.
HistoryLettering SliceQuantityLettering(const GraphContext& ctx)
{
    // The font is far larger than the markup size: the printer gets size 1.5 with a font of 150 by
    // 75, the screen 4.5 with 450 by 225. In Word pictures truncation gives 17 by 8.
    double unit = 1.0;
    switch (GetScaleClass(ctx)) {
    case ScaleClass::Printer: unit = 1.0 / 3.0; break;
    case ScaleClass::WordPicture: unit = 1.0 / 25.4; break;
    case ScaleClass::Screen: break;
    }
    const double N = 4.5 * unit;
    return HistoryLettering{N, static_cast<double>(Trunc(100 * N)), static_cast<double>(Trunc(50 * N))};
}

// The caption of the value axis stands this many "0" heights above the plot.
constexpr double kCaptionRise = 1.4;

} // namespace

HistoryTextRoom SliceHistoryTextRoom(GraphContext& ctx, int quantity)
{
    if (!ctx.dc)
        return {};
    // Must choose the same lettering as the drawing routine, or the measured room would not fit
    // its texts: quantities up to 2 use the slice lettering, higher ones the standard one.
    const HistoryLettering lettering = quantity <= 2 ? SliceQuantityLettering(ctx) : HistoryLettering::Standard(ctx);
    CFont font;
    CreateHistoryFont(font, ctx, lettering.height, lettering.width, 0);
    SelectionGuard guard(ctx.dc);
    ctx.dc->SelectObject(&font);
    const int cy = ctx.dc->GetTextExtent(QStringLiteral("0")).cy;
    // First the rise of the value caption, then the time labels' height with their offset of 2. A
    // digit height of 25 gives 35 and 27.
    return {Trunc(kCaptionRise * cy), cy + 2};
}

void DrawSliceQuantityHistory(GraphContext& ctx, clsKoGraphData series, double angle)
{
    if (!ctx.dc)
        return;
    const HistoryLettering lettering = SliceQuantityLettering(ctx);
    const double N = lettering.size;
    // The final false leaves out the zero line.
    HistoryDrawing f(ctx, series, angle, ctx.y0, ctx.y1, RGB(0, 0, 0), lettering, false);
    const double y0 = f.ymin, y1 = f.ymax;
    const int cx = f.cx, cy = f.cy, s = f.s;

    // Steps count from y0 itself, not from a multiple of the step, so the lowest number is the
    // lower bound of the window.
    const double ys = NiceStep(y1 - y0, 5);
    ForEachStep(y0, ys, y1, false, [&](double v) {
        // A value equal to y1 passes the loop's tolerance but gets no line here, as the frame is
        // already there; the loop below still writes its number.
        if (y1 > v + kEps)
            f.Line(f.L, f.Y(v), f.Rt, f.Y(v));
    });
    f.TimeGrid(cx, 1, 2);
    f.Markup(f.Rt + cx, f.B + s * cy + 3, series.m_XLabel, N);
    ForEachStep(y0, ys, y1, false, [&](double v) {
        const QString t = ValueText(v);
        f.Text(f.L - cx * (Length(t) + 1) - 2, f.Y(v) + Trunc(s * cy / 2.0), t);
    });
    f.Markup(f.L - 6 * cx, f.T + s * cy * kCaptionRise, series.m_YLabel, N);
    for (int i = 0; i < series.m_Texts1.size(); ++i)
        f.Markup(f.L + cx, f.T - s * (1.5 * cy + 2) * (i + 1), series.m_Texts1[i], N);
    for (int j = 0; j < series.m_Texts2.size(); ++j)
        f.Markup(f.Cx() - 6 * cx, f.T - s * (1.5 * cy + 2) * (j + 1), series.m_Texts2[j], N);
    // The grid pen has been in use until here; without the switch the curve would come out dotted.
    f.UseDataPen();
    f.Curve(series.m_Values);
}

void DrawSliceStressHistory(GraphContext& ctx, clsKoGraphData series, double angle)
{
    if (!ctx.dc)
        return;
    HistoryDrawing f(ctx, series, angle, ctx.y0, ctx.y1, RGB(0, 0, 0), HistoryLettering::Standard(ctx));
    const double y0 = f.ymin, y1 = f.ymax;
    CDC* dc = f.dc;
    const double P = f.P;
    const int cx = f.cx, cy = f.cy, s = f.s;

    f.TimeGrid(cx, 1, 2 * s);
    f.Markup(f.Rt + cx, f.B + s * cy + 3, series.m_XLabel, P);
    const double ys = YStepForRange(y0, y1);
    ForEachStep(RoundToMultiple(y0, ys), ys, y1, false, [&](double v) {
        if (v < y0)
            return;
        // Line and number share the snapped value, so the grid line at zero falls exactly on the
        // zero line.
        const double w = std::fabs(v) < kEps ? 0.0 : v;
        f.Line(f.L, f.Y(w), f.Rt, f.Y(w));
        const QString t = ValueText(w);
        f.Text(f.L - cx * (Length(t) + 1) - 2, f.Yl(w) + Trunc(s * cy / 2.0), t);
    });
    f.Markup(f.L - 6 * cx, f.T + s * cy * kCaptionRise, series.m_YLabel, P);
    const int oldBk = dc->SetBkMode(OPAQUE);
    dc->SetBkColor(RGB(255, 255, 255));
    for (int i = 0; i < series.m_Texts1.size(); ++i)
        f.Markup(f.L + cx, f.T - s * 1.5 * cy * (i + 1), series.m_Texts1[i], P);
    for (int j = 0; j < series.m_Texts2.size(); ++j)
        f.Markup(f.Cx() - 6 * cx, f.T - s * 1.5 * cy * (j + 1), series.m_Texts2[j], P);
    dc->SetBkMode(oldBk);
    f.UseDataPen();
    f.Curve(series.m_Values);
}
