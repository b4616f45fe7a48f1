/*
 * Draws the waveform and spectrum graphs by sending each public graph routine to DrawSingle or
 * DrawPair, with a GraphKind that settles captions, log scale and level line. Both first call
 * SetUpFrame, because the grid, labels, curves and level line all place themselves through the
 * world window and drawing rectangle it leaves in the context. The axes are painted next, then the
 * curves over them, then the captions. On a log axis the window is held in ln units, so each x
 * must go through std::log before it is mapped. DrawTimeWindow sets up nothing and relies on the
 * mapping of the graph drawn before it.
 */
#include "WaveformGraph.h"

#include "FigureSupport.h"
#include "KoResWave.h"
#include "Saturate.h"
#include "WaveSeries.h"

#include <cmath>
#include <vector>

using namespace figures;

namespace {

constexpr COLORREF kGreen = RGB(0, 140, 0);

// A forced print scale gives a non-printer context the printer's line widths and marker size. It
// does not change the direction of y, which TextSign decides from the output mode alone.
bool PrinterScale(const GraphContext& ctx) { return ctx.IsPrinter() || ctx.IsPrintScaleForced(); }

// +1 where logical y runs down (screen, Word pictures), -1 on paper.
int TextSign(const GraphContext& ctx) { return ctx.IsScreen() || ctx.IsWordPicture() ? 1 : -1; }

int GridWidth(const GraphContext& ctx) { return PrinterScale(ctx) ? 10 : 1; }

void CreateTickFont(CFont& font, const GraphContext& ctx)
{
    const double u = GetFontFactor(ctx);
    CreateGraphFont(font, Trunc(2.5 * u), Trunc(1.5 * u), 0);
}

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 10 gives "10" and
// 1000000 gives "1e+06".
QString TickText(double t) { return QString::asprintf("%g", t); }

// The tolerance accepts powers of ten that floating-point arithmetic has left slightly off.
bool IsDecade(double t) { return std::fabs(DecadeMantissa(t) - 1) < 1e-5; }

// Clips to the drawing rectangle in device units for the life of the object.
class PlotClip {
public:
    explicit PlotClip(GraphContext& ctx) : ctx_(ctx)
    {
        // Works on a copy, since LPtoDP converts in place and the context's rectangle must stay in
        // logical units. Normalising puts the edges in order if the conversion swapped them.
        CRect r = ctx.drawingRect;
        ctx.dc->LPtoDP(&r);
        r.NormalizeRect();
        ctx.ClipToRect(region_, r);
    }
    ~PlotClip()
    {
        region_.DeleteObject();
        ctx_.ClearClip();
    }

private:
    // Held by reference, so the context must outlive the clip object.
    GraphContext& ctx_;
    CRgn region_;
};

// The guard is declared after the pens and so destroyed before them; the old pen is back in the DC
// before these are deleted. The other drawing routines keep the same order.
void DrawXGridLines(GraphContext& ctx, const std::vector<double>& ticks, bool log)
{
    CDC* dc = ctx.dc;
    CPen linear(PS_DOT, GridWidth(ctx), RGB(200, 200, 200));
    CPen decade(PS_DOT, GridWidth(ctx), RGB(140, 140, 140));
    CPen other(PS_DOT, GridWidth(ctx), RGB(220, 220, 220));
    SelectionGuard guard(dc);
    const CRect& dr = ctx.drawingRect;
    for (double t : ticks) {
        // Written as a negation so that NaN is dropped together with values too small for the log
        // axis.
        if (log && !(t >= 0.001))
            continue;
        const int x = ctx.WorldToDevice(log ? std::log(t) : t, 0).x;
        // Nothing clips the grid, so ticks outside the plot are dropped here. The strict
        // comparison also leaves out ticks on the border, where the frame is drawn.
        if (!(dr.left < x && x < dr.right))
            continue;
        dc->SelectObject(!log ? &linear : IsDecade(t) ? &decade : &other);
        dc->MoveTo(x, dr.top);
        dc->LineTo(x, dr.bottom);
    }
}

// Ticks are not tested against the rectangle, so the list has to stay within the Y range.
void DrawYGridLines(GraphContext& ctx, const std::vector<double>& ticks)
{
    CDC* dc = ctx.dc;
    CPen pen(PS_DOT, GridWidth(ctx), RGB(200, 200, 200));
    SelectionGuard guard(dc);
    dc->SelectObject(&pen);
    const CRect& dr = ctx.drawingRect;
    for (double t : ticks) {
        const int y = ctx.WorldToDevice(0, t).y;
        dc->MoveTo(dr.left, y);
        dc->LineTo(dr.right, y);
    }
}

void DrawXTickLabels(GraphContext& ctx, const std::vector<double>& ticks, bool log)
{
    CDC* dc = ctx.dc;
    CFont font;
    SelectionGuard guard(dc);
    CreateTickFont(font, ctx);
    dc->SelectObject(&font);
    const int h0 = dc->GetTextExtent(QStringLiteral("0")).cy;
    const int sigma = TextSign(ctx);
    for (double t : ticks) {
        // On a log axis the ticks between the decades keep their grid lines but get no number,
        // which stops the labels crowding.
        if (log && (!(t > 0.001) || !IsDecade(t)))
            continue;
        const int x = ctx.WorldToDevice(log ? std::log(t) : t, 0).x;
        const QString text = TickText(t);
        // Half the text width is taken off to centre the label, which presumes left-aligned text
        // output.
        const CSize e = dc->GetTextExtent(text);
        // A tick of an axis far narrower than its numbers maps to the edge of
        // the int range; the label's place saturates there too.
        dc->TextOut(SaturateToInt(static_cast<double>(x) - e.cx / 2), ctx.drawingRect.bottom + (h0 * sigma * 4) / 9,
                    text);
    }
}

void DrawYTickLabels(GraphContext& ctx, const std::vector<double>& ticks)
{
    CDC* dc = ctx.dc;
    CFont font;
    SelectionGuard guard(dc);
    CreateTickFont(font, ctx);
    dc->SelectObject(&font);
    const int w0 = dc->GetTextExtent(QStringLiteral("0")).cx;
    const int sigma = TextSign(ctx);
    for (double t : ticks) {
        const int y = ctx.WorldToDevice(0, t).y;
        const QString text = TickText(t);
        const CSize e = dc->GetTextExtent(text);
        // The text ends one digit width left of the plot. Half its height moves it up to centre it
        // on the tick: with y 200 and height 18 it starts at 191 on the screen, and at 209 on
        // paper, where y runs up.
        dc->TextOut(ctx.drawingRect.left - e.cx - w0, SaturateToInt(static_cast<double>(y) - (e.cy / 2) * sigma), text);
    }
}

// The hollow brush keeps Rectangle from painting over the grid already drawn inside it.
void DrawPlotFrame(GraphContext& ctx)
{
    CDC* dc = ctx.dc;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectionGuard guard(dc);
    dc->SelectStockObject(HOLLOW_BRUSH);
    dc->SelectObject(&pen);
    dc->Rectangle(&ctx.drawingRect);
}

// Draws with the pen the caller has selected. Points outside the axis ranges still take part, so
// the curve runs to the border at the right slope and the clip cuts it there.
void DrawSeriesPolyline(GraphContext& ctx, const WaveSeries& series, bool log)
{
    CDC* dc = ctx.dc;
    const std::vector<XYPoint>& pts = series.points;
    size_t start = 0;
    // Skips leading points too small for the log axis, often the one at zero frequency. If none
    // remain, nothing is drawn.
    if (log)
        while (start < pts.size() && !(pts[start].x >= 0.001))
            ++start;
    if (start >= pts.size())
        return;
    PlotClip clip(ctx);
    auto at = [&](const XYPoint& p) { return ctx.WorldToDevice(log ? std::log(p.x) : p.x, p.y); };
    dc->MoveTo(at(pts[start]));
    // In log mode the loop starts at the point already moved to, which adds only a zero-length
    // segment. Later points need only be above 0, where ln is defined.
    for (size_t i = log ? start : start + 1; i < pts.size(); ++i) {
        if (log && !(pts[i].x > 0))
            continue;
        dc->LineTo(at(pts[i]));
    }
}

void DrawLevelLine(GraphContext& ctx, double level, double markerX, bool log)
{
    CDC* dc = ctx.dc;
    const int r = PrinterScale(ctx) ? 30 : 3;
    // The plot's edges come back in window units, already ln on a log axis, so they are not passed
    // through std::log again; markerX is a plain frequency and is.
    const double xl = ctx.DeviceToWorld(ctx.drawingRect.left, 0).x;
    const double xr = ctx.DeviceToWorld(ctx.drawingRect.right, 0).x;
    PlotClip clip(ctx);
    dc->MoveTo(ctx.WorldToDevice(xl, level));
    dc->LineTo(ctx.WorldToDevice(xr, level));
    // A marker at or below 0, or NaN, has no place on a log axis; the line stays and the circle is
    // left out.
    if (log && !(markerX > 0))
        return;
    const CPoint c = ctx.WorldToDevice(log ? std::log(markerX) : markerX, level);
    dc->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

enum class GraphKind { Acceleration, Response, Fourier };

struct Captions {
    QString y;
    QString x;
};

Captions CaptionsOf(GraphKind kind)
{
    // Fourier leaves the switch by break, so the return below serves it and every path yields
    // captions.
    switch (kind) {
    case GraphKind::Acceleration: return {U(u"加速度 (gal)"), U(u"時間 (sec)")};
    case GraphKind::Response: return {U(u"加速度応答スペクトルS (gal)"), U(u"周波数 (Hz)")};
    case GraphKind::Fourier: break;
    }
    return {U(u"フーリエ振幅 (gal・s)"), U(u"周波数 (Hz)")};
}

// Steps 1 and 2 of every graph: the world window from the settings and the
// margins. False when the x axis has no usable extent (no curve then).
bool SetUpFrame(GraphContext& ctx, const WaveGraphSetting& settings, bool log)
{
    const double xa = settings.m_X.m_Range.first, xb = settings.m_X.m_Range.second;
    const double ya = settings.m_Y.m_Range.first, yb = settings.m_Y.m_Range.second;
    // NaN and infinite bounds fail here, before any logarithm or scale is formed from them.
    bool usable = std::isfinite(xa) && std::isfinite(xb) && xb > xa;
    if (log) {
        // A range of 0 to 20 becomes ln 0.01 to ln 20, about -4.61 to 3.00. An upper bound of 0.01
        // or less leaves no width and is unusable.
        const double lo = std::max(xa, 0.01);
        usable = usable && xb > lo;
        if (usable)
            ctx.SetWorldRange(std::log(lo), ya, std::log(xb), yb);
        else
            ctx.SetWorldRange(std::log(0.01), ya, std::log(10.0), yb);
    } else {
        ctx.SetWorldRange(usable ? xa : 0, ya, usable ? xb : 1, yb);
    }
    ctx.SetMargins(0.1, 0.12);
    return usable;
}

// The frame comes last so that its black border covers the ends of the grid lines.
void DrawAxes(GraphContext& ctx, const WaveGraphSetting& settings, bool log)
{
    DrawXGridLines(ctx, settings.m_X.m_Ticks, log);
    DrawYGridLines(ctx, settings.m_Y.m_Ticks);
    DrawXTickLabels(ctx, settings.m_X.m_Ticks, log);
    DrawYTickLabels(ctx, settings.m_Y.m_Ticks);
    DrawPlotFrame(ctx);
}

void DrawCaptions(GraphContext& ctx, GraphKind kind)
{
    CDC* dc = ctx.dc;
    CFont font;
    SelectionGuard guard(dc);
    const double u = GetFontFactor(ctx);
    CreateGraphFont(font, Trunc(3 * u), Trunc(1.5 * u), 0);
    dc->SelectObject(&font);
    const int sigma = TextSign(ctx);
    const Captions c = CaptionsOf(kind);
    const CRect& dr = ctx.drawingRect;
    const CSize ey = dc->GetTextExtent(c.y);
    // With a text height of 20 the caption starts 50 left of the plot and 36 above it; the sign
    // keeps it above on paper too.
    dc->TextOut(Trunc(dr.left - 2.5 * ey.cy), Trunc(dr.top - 1.8 * ey.cy * sigma), c.y);
    const CSize ex = dc->GetTextExtent(c.x);
    dc->TextOut(dr.CenterPoint().x - ex.cx / 2, Trunc(dr.bottom + 1.3 * ex.cy * sigma), c.x);
}

bool IsLog(GraphKind kind, const WaveGraphSetting& settings)
{
    // A time axis stays linear even when its flag is set.
    return kind != GraphKind::Acceleration && settings.m_X.m_Second;
}

void DrawSingle(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* series, GraphKind kind,
    const clsKoResWave* wave)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    const bool log = IsLog(kind, settings);
    const bool fourier = kind == GraphKind::Fourier;
    CPen seriesPen(PS_SOLID, fourier && PrinterScale(ctx) ? 2 : 1, kBlue);
    CPen levelPen(PS_SOLID, PrinterScale(ctx) ? 2 : 1, kRed);
    SelectionGuard guard(dc);
    const bool usable = SetUpFrame(ctx, settings, log);
    // Selected before the axes are drawn: each axis routine restores the pen it found, so this one
    // is still current for the curve.
    dc->SelectObject(&seriesPen);
    DrawAxes(ctx, settings, log);
    if (series && usable)
        DrawSeriesPolyline(ctx, *series, log);
    if (fourier && wave && usable) {
        dc->SelectObject(&levelPen);
        // A peak of 100 puts the line at about 70.7, the amplitude at which the power is half that
        // of the peak.
        DrawLevelLine(ctx, wave->m_MaxFourier / std::sqrt(2.0), wave->m_Fmed, log);
    }
    DrawCaptions(ctx, kind);
}

void DrawPair(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* first, const WaveSeries* second,
    bool showFirst, bool showSecond, int colourMode, GraphKind kind, const clsKoResWave* wave, bool showLevel)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    const bool log = IsLog(kind, settings);
    const bool fourier = kind == GraphKind::Fourier;
    const int width = fourier && PrinterScale(ctx) ? 10 : 1;
    CPen firstPen(PS_SOLID, width, PairFirstColour(colourMode));
    CPen secondPen(PS_SOLID, width, PairSecondColour(colourMode));
    CPen levelPen(PS_SOLID, 1, kRed);
    SelectionGuard guard(dc);
    const bool usable = SetUpFrame(ctx, settings, log);
    DrawAxes(ctx, settings, log);
    // A curve needs both its flag and its series; the second is drawn later and lies on top where
    // they cross.
    if (usable && showFirst && first) {
        dc->SelectObject(&firstPen);
        DrawSeriesPolyline(ctx, *first, log);
    }
    if (usable && showSecond && second) {
        dc->SelectObject(&secondPen);
        DrawSeriesPolyline(ctx, *second, log);
    }
    if (fourier && wave && usable && showLevel && HasValue(wave->m_Fmed)) {
        dc->SelectObject(&levelPen);
        DrawLevelLine(ctx, wave->m_MaxFourier / std::sqrt(2.0), wave->m_Fmed, log);
    }
    DrawCaptions(ctx, kind);
}

} // namespace

// Each of the two colour functions tests for a single mode, so the curves never share green and an
// unknown mode falls through to blue and red.
COLORREF PairFirstColour(int colourMode)
{
    return colourMode == 0 ? kGreen : kBlue;
}

COLORREF PairSecondColour(int colourMode)
{
    return colourMode == 1 ? kGreen : kRed;
}

void DrawAccelerationGraph(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* series)
{
    // A null wave means that no level line is drawn.
    DrawSingle(ctx, settings, series, GraphKind::Acceleration, nullptr);
}

void DrawResponseSpectrumGraph(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* series)
{
    DrawSingle(ctx, settings, series, GraphKind::Response, nullptr);
}

void DrawFourierSpectrumGraph(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* series,
    const clsKoResWave& wave)
{
    DrawSingle(ctx, settings, series, GraphKind::Fourier, &wave);
}

void DrawAccelerationPair(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* first,
    const WaveSeries* second, bool showFirst, bool showSecond, int colourMode)
{
    DrawPair(ctx, settings, first, second, showFirst, showSecond, colourMode, GraphKind::Acceleration, nullptr,
        false);
}

void DrawResponseSpectrumPair(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* first,
    const WaveSeries* second, bool showFirst, bool showSecond, int colourMode)
{
    DrawPair(ctx, settings, first, second, showFirst, showSecond, colourMode, GraphKind::Response, nullptr, false);
}

void DrawFourierSpectrumPair(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* first,
    const WaveSeries* second, const clsKoResWave& wave, bool showLevel, bool showFirst, bool showSecond,
    int colourMode)
{
    DrawPair(ctx, settings, first, second, showFirst, showSecond, colourMode, GraphKind::Fourier, &wave, showLevel);
}

void DrawTimeWindow(GraphContext& ctx, double startTime, double endTime)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    CPen pen(PS_DOT, ctx.IsPrinter() ? 5 : 1, RGB(0, 0, 0));
    SelectionGuard guard(dc);
    dc->SelectObject(&pen);
    const CRect& dr = ctx.drawingRect;
    // The world heights of the plot's edges serve only to form complete points for the mapping.
    // The first line then runs down from the top edge and the second ends at the bottom edge.
    const double yt = ctx.DeviceToWorld(0, dr.top).y;
    const double yb = ctx.DeviceToWorld(0, dr.bottom).y;
    const CPoint P = ctx.WorldToDevice(startTime, yt);
    const CPoint Q = ctx.WorldToDevice(endTime, yb);
    // A time outside the graph's range is cut away here, so its line does not appear in the
    // margins.
    PlotClip clip(ctx);
    dc->MoveTo(P);
    dc->LineTo(P.x, dr.bottom);
    dc->MoveTo(Q.x, dr.top);
    dc->LineTo(Q);
}
