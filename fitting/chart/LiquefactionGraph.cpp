/*
 * Draws a chart of fitted curves and measured points, with axes, titles and a legend to the right
 * of the plot. Draw and DrawOnReportPage each fill a Pass and set m_plot, then call DrawBody,
 * which draws the axes, the curves and last the frame lines. Mapper turns data values into plot
 * coordinates, while m_legendX, m_legendY and m_legendRight carry the legend position between
 * methods. On screen everything goes to a bitmap first and is drawn twice if the legend runs too
 * far right. SetData must come before any draw.
 */
#include "LiquefactionGraph.h"

#include "DC.h"
#include "DrawPrimitives.h"
#include "GraphColorSet.h"
#include "GraphContext.h"
#include "GraphCurve.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ResourceIds.h"
#include "Saturate.h"
#include "UiLocale.h"
#include "ValueRange.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const COLORREF kGridGrey = RGB(200, 200, 200);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// Bound on the ticks of one axis: a loop over a range far finer than its
// step (an unset bound, a step of almost nothing) stops here.
constexpr int kMaxTicks = 2000;

// The nearest integer, halves upward (RoundToStepBiased with step 0), kept
// within the device-coordinate range so that a marker's radius or a text
// offset added to it stays an int.
int RoundCoord(double v)
{
    return SaturateToDeviceCoord(RoundToStepBiased(v, 0));
}

bool IsDrawablePoint(const CDPoint& p)
{
    return IsDrawable(p.x) && IsDrawable(p.y);
}

// Draws the polyline of the curve's drawable points, broken where a point has
// no value; a run of a single point draws nothing.
template <class MapPoint>
void PolylineOfDrawable(CDC& dc, const GraphCurve& curve, const MapPoint& map)
{
    std::vector<CPoint> line;
    line.reserve(curve.points.size());
    // Ends the current run. For points A, B, gap, C, D, E, gap, F the polylines are AB and CDE,
    // and F is dropped. The call after the loop is needed because no gap follows the last run.
    auto flush = [&] {
        if (line.size() > 1)
            dc.Polyline(line.data(), static_cast<int>(line.size()));
        line.clear();
    };
    for (const auto& pt : curve.points) {
        if (IsDrawablePoint(*pt))
            line.push_back(map(*pt));
        else
            flush();
    }
    flush();
}

bool IsDecadeValue(double v)
{
    // These values get their labels from the decade loop of DrawAxesLog; another axis end needs an
    // extra tick.
    return v == 1 || v == 10 || v == 100 || v == 1000 || v == 10000;
}

} // namespace

// What one draw works with: the vertical sign s (+1 with logical y up, -1
// with y down), the legend offset f, the divisor d of the logarithmic
// legend's offsets, the legend row height, and h, h/2, h/7.
struct LiquefactionGraph::Pass {
    int s = 1;
    int f = 100;
    int d = 1;
    // Row spacing of the logarithmic legend only; the linear legend counts its rows in h.
    int rowHeight = 0;
    int h = 0;
    int h2 = 0;
    int h7 = 0;
    CFont* font = nullptr;
};

void LiquefactionGraph::Init()
{
    language = GetUiLocale();
    // While this is null both draw methods return at once.
    m_dataSets = nullptr;
    chartKind = kindConstants;
    zoom = 1.0;
    pan = CPoint(0, 0);
    // The scale is 1.5 and the text height 150, so a Pass gets h = 150, h2 = 75 and h7 = 21.
    textScale = 4.5 * (1.0 / 3.0);
    textHeight = static_cast<int>(textScale * 100);
    modelCode = 0;
}

void LiquefactionGraph::SetData(const std::vector<GraphCurve*>& series, GraphCurveSet* dataSets,
    GraphColorSet* colours, int kind)
{
    // Only pointers are kept, so the curves, data sets and colours must outlive every draw that
    // uses them. The data sets are not const because the logarithmic axis may change their X
    // minimum.
    m_series = series;
    m_dataSets = dataSets;
    m_colours = colours;
    chartKind = kind;
}

double LiquefactionGraph::AxisStep(double range)
{
    return ::AxisStep(range);
}

bool LiquefactionGraph::ComputeScreenMapping(const CRect& rect, DrawMode mode, ScreenMapping& out) const
{
    const int w = rect.Width();
    const int h = rect.Height();
    // An empty window has nothing to map, and its zero size would be a divisor below.
    if (w <= 0 || h <= 0)
        return false;
    // Draw uses the same three widths as the right edge for legend texts, so the two places must
    // change together.
    int boxWidth = 11000;
    if (mode == modeEnlarged)
        boxWidth = 9864;
    else if (chartKind == kindStrain || chartKind == kindDamage)
        boxWidth = 10998;
    // A zoom of zero or less counts as 1. Zoom divides the logical box: at 2 the 11000 by 1800 box
    // becomes 5500 by 900, spread over the same pixels, and the drawing doubles in size.
    const double z = zoom > 0 ? zoom : 1.0;
    const int wx = SaturateToInt(boxWidth / z + 1e-13);
    const int wy = SaturateToInt(1800 / z + 1e-13);
    // Whole logical units per pixel, at least one however far the view is zoomed.
    const int kx = std::max(1, wx / w);
    const int ky = std::max(1, wy / h);
    int ox = 0;
    int oy = 0;
    // The axis that needs more units per pixel keeps its box size; the other is extended to the
    // same scale and its spare room split in two. For 1000 by 300 pixels at zoom 1, kx is 11 and
    // ky is 6, so the extent is 11000 by 3300 and the offset is 750 in y.
    if (ky >= kx) {
        out.extent = CSize(SaturateToInt(static_cast<double>(w) * ky), wy);
        out.offset = CPoint((out.extent.cx - wx) / 2, 0);
        // The bitmap shares the window's coordinates, so a rectangle that does not start at 0 must
        // shift the origin as well.
        ox = SaturateToInt(static_cast<double>(rect.left) * ky);
        oy = SaturateToInt(static_cast<double>(rect.top) * ky);
    } else {
        out.extent = CSize(wx, SaturateToInt(static_cast<double>(h) * kx));
        out.offset = CPoint(0, (out.extent.cy - wy) / 2);
        ox = SaturateToInt(static_cast<double>(rect.left) * kx);
        oy = SaturateToInt(static_cast<double>(rect.top) * kx);
    }
    out.unitsX = kx;
    out.unitsY = ky;
    // Pan counts 20 logical units a step at zoom 1 and fewer when zoomed in: a pan of 10 at zoom 2
    // moves 100 units.
    const int px = SaturateToInt(std::trunc(pan.x * 20 / z));
    const int py = SaturateToInt(std::trunc(pan.y * 20 / z));
    // A margin of 300 units goes round the box, hence the 600 added to both extents. In the
    // example above, without pan and with the rectangle at 0, the origin is (-300, 1050) and the
    // extent 11600 by 3900, so logical y runs from 1050 down to -2850.
    out.windowOrg = CPoint(-(out.offset.x + ox + px + 300), out.offset.y + oy + py + 300);
    out.windowExt = CSize(out.extent.cx + 600, out.extent.cy + 600);
    // The negative height makes logical y grow upward, which the sign s = +1 in Pass relies on.
    out.viewportExt = CSize(w, -h);
    return true;
}

void LiquefactionGraph::Draw(CDC& dc, CRect rect, DrawMode mode)
{
    if (!m_dataSets || !m_colours)
        return;
    Pass pass;
    pass.h = textHeight;
    pass.h2 = textHeight / 2;
    pass.h7 = textHeight / 7;
    pass.rowHeight = textHeight;

    CFont font;
    CreateGraphFont(font, textScale * 100, textScale * 50, 0);
    pass.font = &font;

    // The printer gets the chart straight into rect, in the mapping its context already has: no
    // bitmap, no measured row height and no second drawing for long legends.
    if (mode == modePrinter) {
        m_plot = rect;
        CFont* oldFont = dc.SelectObject(&font);
        DrawBody(dc, pass);
        dc.SelectObject(oldFont);
        return;
    }

    ScreenMapping map;
    if (!ComputeScreenMapping(rect, mode, map))
        return;

    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    // Sized to the right and bottom edges, not to the width and height, so that a position in the
    // bitmap equals the same position in dc. The final copy can then use rect.left and rect.top on
    // both sides.
    bitmap.CreateCompatibleBitmap(&dc, rect.right, rect.bottom);
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);
    dc.IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
    mem.SetMapMode(MM_ANISOTROPIC);
    mem.SetWindowOrg(0, 0);
    // Filled while one logical unit is still one pixel; once the extents are set, rect would be
    // read in chart units.
    mem.FillSolidRect(&rect, kWhite);

    // Top is above bottom because y grows upward. The room to the left takes the numbers and title
    // of the Y axis, the room right of 8000 the legend.
    if (mode == modeEnlarged)
        m_plot = CRect(1600, 1800, 8000, -3300);
    else if (chartKind == kindStrain || chartKind == kindDamage)
        m_plot = CRect(2500, 700, 8000, -2350);
    else
        m_plot = CRect(2000, 1000, 8000, -2550);

    // GDI ignores extents in MM_TEXT, so the anisotropic mode has to be in force before these
    // calls.
    mem.SetWindowOrg(map.windowOrg);
    mem.SetWindowExt(map.windowExt);
    mem.SetViewportExt(map.viewportExt);

    if (IsLogKind()) {
        // The legend rows of the logarithmic charts: the height of "0" in the
        // chart font on the screen context itself.
        CFont measure;
        CreateGraphFont(measure, textScale * 100, textScale * 50, 0);
        CFont* old = dc.SelectObject(&measure);
        pass.rowHeight = dc.GetTextExtent(QStringLiteral("0")).cy;
        dc.SelectObject(old);
    }

    CFont* oldFont = mem.SelectObject(&font);
    const int oldBk = mem.SetBkMode(TRANSPARENT);
    // The lowest int lets the first legend text set the maximum, wherever it ends.
    m_legendRight = INT_MIN;
    DrawBody(mem, pass);
    // Legend texts longer than the room right of the plot (the English names
    // are) would run out of the frame: the plot gives up the room they need,
    // at most half its width, and the chart is drawn again.
    const int boxRight = mode == modeEnlarged ? 9864 : (chartKind == kindStrain || chartKind == kindDamage ? 10998 : 11000);
    if (m_legendRight > boxRight) {
        // The legend hangs on m_plot.right, so it moves left with the plot. A text ending at 11400
        // in a box of 11000 takes the right edge from 8000 to 7600.
        const int overflow = std::min(m_legendRight - boxRight, (m_plot.right - m_plot.left) / 2);
        m_plot.right -= overflow;
        // Back to pixels, so that the fill covers the whole first drawing. The mapping must then
        // be set again, because MM_TEXT discards the extents.
        mem.SetWindowOrg(0, 0);
        mem.SetMapMode(MM_TEXT);
        mem.FillSolidRect(&rect, kWhite);
        mem.SetMapMode(MM_ANISOTROPIC);
        mem.SetWindowOrg(map.windowOrg);
        mem.SetWindowExt(map.windowExt);
        mem.SetViewportExt(map.viewportExt);
        DrawBody(mem, pass);
    }
    mem.SelectObject(oldFont);
    mem.SetBkMode(oldBk);
    // BitBlt reads source positions in logical units of mem, so these must be pixels again before
    // the copy.
    mem.SetWindowOrg(0, 0);
    mem.SetMapMode(MM_TEXT);
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &mem, rect.left, rect.top, SRCCOPY);
    // GDI cannot delete a bitmap that is still selected, so the old one goes back before bitmap is
    // destroyed.
    mem.SelectObject(oldBitmap);
    mem.DeleteDC();
}

void LiquefactionGraph::DrawOnReportPage(GraphContext& context, CRect rect)
{
    if (!context.dc || !m_dataSets || !m_colours)
        return;
    // 4.5 / 25.4 * 100 is 17.7, cut to a text height of 17; h2 is then 8 and h7 is 2.
    textScale = 4.5 * (1.0 / 25.4);
    textHeight = static_cast<int>(textScale * 100);
    Pass pass;
    // On the page y grows downward. The sign turns every offset that is multiplied by s, so legend
    // rows still run down from the top of the plot.
    pass.s = -1;
    pass.f = 10;
    pass.d = 10;
    pass.h = textHeight;
    pass.h2 = textHeight / 2;
    pass.h7 = textHeight / 7;
    pass.rowHeight = textHeight;
    CFont font;
    CreateGraphFont(font, textScale * 100, textScale * 50, 0);
    pass.font = &font;
    m_plot = rect;
    CDC& dc = *context.dc;
    CFont* oldFont = dc.SelectObject(&font);
    DrawBody(dc, pass);
    dc.SelectObject(oldFont);
}

// ---- Mapping --------------------------------------------------------------------

namespace {

// Holds references only, so it must not outlive the drawing method that makes it. A later change
// to the ranges or the plot shows in its next result.
struct Mapper {
    const GraphCurveSet& set;
    const CRect& plot;

    double LinearX(double x) const
    {
        // A range without width puts everything on the left edge instead of dividing by zero.
        if (set.xMax == set.xMin)
            return plot.left;
        // With a range of 0 to 100 and a plot from 2000 to 8000, x = 25 lands at 3500.
        return plot.left + (x - set.xMin) / (set.xMax - set.xMin) * (static_cast<double>(plot.right) - plot.left);
    }
    // Takes a logarithm, not the value itself. For a range of 0.1 to 1000 the limits are -1 and 3,
    // so lx = 0 (x = 1) lies a quarter of the way across.
    double LogX(double lx) const
    {
        const double lo = set.LogXMin();
        const double hi = set.LogXMax();
        if (hi == lo)
            return plot.left;
        return plot.left + (lx - lo) / (hi - lo) * (static_cast<double>(plot.right) - plot.left);
    }
    double Y(double y) const
    {
        if (set.yMax == set.yMin)
            return plot.bottom;
        // The sign of bottom - top makes this work for both y directions. With 0.3 to 0.5 on a
        // plot from -2550 up to 1000, y = 0.4 gives -775.
        return plot.bottom + 1e-9 - (y - set.yMin) / (set.yMax - set.yMin) * (static_cast<double>(plot.bottom) - plot.top);
    }
    // For ticks and grid lines, which must end at the plot's edge. Markers are not clamped and
    // rely on the clip instead.
    int ClampX(double x) const { return RoundCoord(ClampToRange(plot.left, plot.right, x)); }
    int ClampY(double y) const { return RoundCoord(ClampToRange(plot.top, plot.bottom, y)); }
};

// log10 of |x|, x = 0 taken as 1e-100.
double LogOf(double x)
{
    return x == 0 ? -100.0 : std::log10(std::fabs(x));
}

// Clips dc to the plot rectangle for a curve's lines and markers; the clip
// region is removed again before the legend entry.
void ClipToPlot(CDC& dc, const CRect& plot)
{
    dc.IntersectClipRect(plot.left, plot.top, plot.right, plot.bottom);
}

void RemoveClip(CDC& dc)
{
    dc.SelectClipRgn(nullptr);
}

// A circle of radius r about (x, y), each edge truncated to an integer.
void Circle(CDC& dc, double x, double y, double r)
{
    dc.Ellipse(static_cast<int>(x - r), static_cast<int>(y - r), static_cast<int>(x + r), static_cast<int>(y + r));
}

} // namespace

// ---- Body -----------------------------------------------------------------------

void LiquefactionGraph::DrawBody(CDC& dc, Pass& pass)
{
    // The axis methods change the text alignment several times and leave it changed, so it is
    // saved here for both kinds.
    const UINT oldAlign = dc.GetTextAlign();
    if (IsLogKind())
        DrawAxesLog(dc, pass);
    else
        DrawAxesLinear(dc, pass);
    dc.SetTextAlign(oldAlign);

    if (IsLogKind())
        DrawCurvesLog(dc, pass);
    else
        DrawCurvesLinear(dc, pass);

    // Drawn last, so that neither the grid lines along the edges nor the curves cover the two axis
    // lines.
    dc.MoveTo(m_plot.left, m_plot.top);
    dc.LineTo(m_plot.left, m_plot.bottom);
    dc.LineTo(m_plot.right, m_plot.bottom);
}

// ---- Axes -----------------------------------------------------------------------

void LiquefactionGraph::DrawAxesLog(CDC& dc, Pass& pass)
{
    GraphCurveSet& set = *m_dataSets;
    const CRect& p = m_plot;
    const int s = pass.s;
    dc.SetTextAlign(TA_CENTER | TA_TOP);

    // Written back into the data set, because the curves are mapped from the same range
    // afterwards. LogXMin returns 0 for a minimum of 0, which would place the left edge at x = 1.
    if (set.xMin == 0)
        set.xMin = 0.001;
    const Mapper map{set, p};

    // Ticks of a maximum or minimum that is no decade, with the current pen.
    auto extraTick = [&](double value) {
        const int x = map.ClampX(map.LogX(LogOf(value)));
        dc.MoveTo(x, p.bottom);
        dc.LineTo(x, p.bottom - pass.h2);
        dc.TextOut(x, p.bottom - s * pass.h2, FormatFixed(value, 0));
    };
    if (!IsDecadeValue(set.xMax))
        extraTick(set.xMax);
    // A minimum below 1 gets no label of its own; without decimals, 0.05 would read 0.
    if (set.xMin > 1 && !IsDecadeValue(set.xMin))
        extraTick(set.xMin);

    CPen tickPen(PS_SOLID, 1, kBlack);
    CPen minorPen(PS_DOT, 1, kGridGrey);
    CPen decadePen(PS_SOLID, 1, kGridGrey);
    CPen* oldPen = dc.SelectObject(&tickPen);

    // Leaves tickPen selected, whichever pen drew the line across the plot.
    auto gridLine = [&](int x, CPen& pen) {
        dc.SelectObject(&pen);
        dc.MoveTo(x, p.top);
        dc.LineTo(x, p.bottom);
        dc.SelectObject(&tickPen);
        dc.MoveTo(x, p.bottom);
        dc.LineTo(x, p.bottom - pass.h2);
    };

    int decades = 0;
    // l runs through 0.001, 0.01, 0.1 and so on. For a maximum of 100 the limit is just above 101,
    // so 100 is the last decade drawn.
    for (double l = 0.001; l <= set.xMax + 1 + 1e-9 && decades < kMaxTicks; l = std::pow(10.0, std::log10(l) + 1), ++decades) {
        // The decade just below the minimum is kept because its multiples reach into the range.
        // For a minimum of 5, 0.1 is skipped but 1 is kept for its lines at 5 to 9; its lower ones
        // are clamped to the left edge.
        if (set.xMin > l && set.xMin > 10 * l)
            continue;
        for (int m = 2; m < kMaxTicks; ++m) {
            const double t = m * l;
            // The limit of 10.1 l lets m run from 2 to 10. The dotted line at 10 l is then covered
            // by the solid line of the next decade. The negated test also stops on NaN.
            if (!(t < l / 10 + 10 * l && t < set.xMax))
                break;
            gridLine(map.ClampX(map.LogX(std::log10(t))), minorPen);
        }
        const int x = map.ClampX(map.LogX(std::log10(l)));
        gridLine(x, decadePen);
        // A decade below the minimum was clamped to the left edge, where its number would be
        // wrong.
        if (l >= set.xMin)
            dc.TextOut(x, p.bottom - s * pass.h2, FormatFixed(l, l < 1 ? 3 : 0));
    }

    dc.TextOut(p.CenterPoint().x, p.bottom - s * 2 * pass.h, LoadResString(IDS_CHART_CYCLES_N, language));
    DrawAxisY(dc, pass, tickPen);
    dc.SelectObject(oldPen);
    DrawTitleY(dc, pass, LoadResString(IDS_CHART_STRESS_RATIO_SR, language));
}

void LiquefactionGraph::DrawAxesLinear(CDC& dc, Pass& pass)
{
    const GraphCurveSet& set = *m_dataSets;
    const CRect& p = m_plot;
    const int s = pass.s;
    const Mapper map{set, p};
    dc.SetTextAlign(TA_CENTER | TA_TOP);

    CPen gridPen(PS_SOLID, 1, kGridGrey);
    CPen tickPen(PS_SOLID, 1, kBlack);
    // A step of zero or less would never bring v to the maximum, and an unset limit gives no
    // position.
    if (set.xStep > 0 && HasValue(set.xMin) && HasValue(set.xMax)) {
        int n = 0;
        // The added 1e-9 keeps the last tick when the sum of steps ends slightly above the
        // maximum. From 0 to 100 by 25 there are five ticks.
        for (double v = set.xMin; v < set.xMax + 1e-9 && n < kMaxTicks; v += set.xStep, ++n) {
            const int x = map.ClampX(map.LinearX(v));
            dc.MoveTo(x, p.bottom);
            dc.LineTo(x, p.bottom - pass.h2);
            CPen* old = dc.SelectObject(&gridPen);
            dc.MoveTo(x, p.bottom);
            dc.LineTo(x, p.top);
            dc.SelectObject(old);
            dc.TextOut(x, p.bottom - s * pass.h2, DoubleToShortText(v));
        }
    }

    const bool alternative = modelCode == 6 || modelCode == 7 || modelCode == 8;
    QString titleX;
    QString titleY;
    switch (chartKind) {
    case kindStrain:
        titleX = LoadResString(IDS_CHART_DA_STRAIN, language) + (alternative ? QStringLiteral(" DA(%)") : QStringLiteral("(%)"));
        titleY = LoadResString(alternative ? IDS_CHART_FRICTION_PHIU : IDS_CHART_FRICTION_ANGLE, language) + QStringLiteral("(deg)");
        break;
    case kindDamage:
        titleX = LoadResString(IDS_CHART_CUMULATIVE_DAMAGE, language) + QStringLiteral("(-)");
        titleY = LoadResString(IDS_CHART_FRICTION_ANGLE, language) + QStringLiteral("(deg)");
        break;
    default:
        titleX = LoadResString(alternative ? IDS_CHART_DAMAGE_STRAIN_DA : IDS_CHART_DA_PERCENT, language);
        titleY = alternative ? QStringLiteral("パラメータ α，β，C") : QStringLiteral("α，β，C(deg)");
        break;
    }
    dc.TextOut(p.CenterPoint().x, p.bottom - s * 2 * pass.h, titleX);
    if (set.yStep != 0) {
        // DrawAxisY returns with tickPen selected, so the earlier pen is put back before tickPen
        // is destroyed.
        CPen* old = dc.SelectObject(&tickPen);
        DrawAxisY(dc, pass, tickPen);
        dc.SelectObject(old);
    }
    DrawTitleY(dc, pass, titleY);
}

void LiquefactionGraph::DrawAxisY(CDC& dc, Pass& pass, CPen& tickPen)
{
    const GraphCurveSet& set = *m_dataSets;
    const CRect& p = m_plot;
    const Mapper map{set, p};
    dc.SetTextAlign(TA_BOTTOM | TA_RIGHT);
    // The negated comparison refuses a NaN step as well as zero and negative ones. The alignment
    // has already been changed by then, which DrawBody undoes.
    if (!(set.yStep > 0) || IsNoValue(set.yMin) || IsNoValue(set.yMax))
        return;
    CPen gridPen(PS_SOLID, 1, kGridGrey);
    int n = 0;
    for (double v = set.yMin; v < set.yMax + 1e-9 && n < kMaxTicks; v += set.yStep, ++n) {
        const int y = map.ClampY(map.Y(v));
        dc.SelectObject(&tickPen);
        dc.MoveTo(p.left, y);
        dc.LineTo(p.left - pass.h2, y);
        dc.SelectObject(&gridPen);
        dc.MoveTo(p.left, y);
        dc.LineTo(p.right, y);
        dc.SelectObject(&tickPen);
        // The text stands on its bottom edge, half a text height below the tick, which centres it:
        // at h = 150 it spans from 75 below to 75 above.
        dc.TextOut(p.left - pass.h2, y - pass.s * pass.h2, TrimNumberText(FormatFixed(v, 4)));
    }
}

void LiquefactionGraph::DrawTitleY(CDC& dc, Pass& pass, const QString& title)
{
    CFont rotated;
    // Angle and distance both depend on the y direction: 2700 and 600 units with y up, 900 and 60
    // on the report page.
    CreateGraphFont(rotated, textScale * 100, textScale * 50, pass.s > 0 ? 2700 : 900);
    CFont* old = dc.SelectObject(&rotated);
    dc.SetTextAlign(TA_CENTER);
    const int x = m_plot.left - (pass.s > 0 ? 600 : 60);
    dc.TextOut(x, m_plot.CenterPoint().y, title);
    // The font must be out of the context before DeleteObject, since GDI does not delete a
    // selected font.
    dc.SelectObject(old);
    rotated.DeleteObject();
}

// ---- Clip and legend room ---------------------------------------------------------

void LiquefactionGraph::EndPlotClip(CDC& dc) const
{
    // This drops the whole clip region, including any limit to the frame, so the frame's clip is
    // set again when there is one.
    RemoveClip(dc);
    if (frameBounds.Width() != 0 && frameBounds.Height() != 0)
        dc.IntersectClipRect(frameBounds.left, frameBounds.top, frameBounds.right, frameBounds.bottom);
}

bool LiquefactionGraph::LegendEntryFits(CDC& dc, const Pass& pass, int x, int textX, const QString& text) const
{
    // An empty frame means no limit, so every entry fits.
    if (frameBounds.Width() == 0 || frameBounds.Height() == 0)
        return true;
    const CSize extent = dc.GetTextExtent(text);
    const int right = textX + extent.cx;
    const int rowEnd = m_legendY - pass.s * extent.cy;  // the text runs from m_legendY by its height
    // Accepts the limits in either order, since top may be the larger or the smaller value
    // depending on the y direction.
    const auto within = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    return within(x, frameBounds.left, frameBounds.right) && within(right, frameBounds.left, frameBounds.right)
           && within(m_legendY, frameBounds.top, frameBounds.bottom) && within(rowEnd, frameBounds.top, frameBounds.bottom);
}

// ---- Curves and legend ------------------------------------------------------------

void LiquefactionGraph::LegendText(CDC& dc, int x, int y, const QString& text)
{
    dc.TextOut(x, y, text);
    // Draw compares this maximum with the box edge after the first drawing and narrows the plot if
    // it lies beyond.
    m_legendRight = std::max(m_legendRight, x + dc.GetTextExtent(text).cx);
}

void LiquefactionGraph::DrawCurvesLinear(CDC& dc, Pass& pass)
{
    const int seriesCount = static_cast<int>(m_series.size());
    for (int j = 0; j < seriesCount; ++j)
        DrawSeriesLinear(dc, pass, j);
    // The measured sets continue below the series, two text heights a row: three series at h = 150
    // put the first set 900 units below the top.
    m_legendY = m_plot.top - pass.s * 2 * pass.h * seriesCount;
    for (int k = 0; k < m_dataSets->GetCurveCount(); ++k)
        DrawPointsLinear(dc, pass, k);
}

void LiquefactionGraph::DrawCurvesLog(CDC& dc, Pass& pass)
{
    m_legendX = m_plot.right;
    int n = 0;
    const int seriesCount = static_cast<int>(m_series.size());
    for (int j = 0; j < seriesCount; ++j) {
        // A column holds 15 rows; the next one starts eight text heights further right, 1200 units
        // at h = 150.
        if (n >= 15) {
            m_legendX += 8 * pass.h;
            n = 0;
        }
        m_legendY = m_plot.top - pass.s * 2 * pass.rowHeight * n;
        // A series without a legend entry returns false, so the next one takes the same row and no
        // gap appears.
        if (DrawSeriesLog(dc, pass, j))
            ++n;
    }
    // When the series fill 8 to 14 rows, the measured sets start a new column: after 9 rows they
    // move right, after 5 they follow in row 5, counted from 0. With 15 rows the loop below
    // changes the column itself.
    if (n >= 8 && n < 15 && seriesCount < 16) {
        m_legendX += 8 * pass.h;
        n = 0;
    }
    for (int k = 0; k < m_dataSets->GetCurveCount(); ++k) {
        if (n >= 15) {
            m_legendX += 8 * pass.h;
            n = 0;
        }
        m_legendY = m_plot.top - pass.s * 2 * pass.rowHeight * n;
        DrawPointsLog(dc, pass, k);
        ++n;
    }
}

void LiquefactionGraph::DrawSeriesLinear(CDC& dc, Pass& pass, int j)
{
    const GraphCurve* curve = m_series[static_cast<size_t>(j)];
    // A null entry draws nothing, but its legend row stays empty because rows here are counted by
    // j.
    if (!curve)
        return;
    const GraphCurveSet& set = *m_dataSets;
    const Mapper map{set, m_plot};
    const int s = pass.s;
    CPen pen(PS_SOLID, 1, curve->color);
    CBrush brush(curve->color);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);

    ClipToPlot(dc, m_plot);
    // Without a full set of axis limits the line is left out; the legend entry below is drawn all
    // the same.
    if (HasValue(set.xMin) && HasValue(set.xMax) && HasValue(set.yMin) && HasValue(set.yMax)
        && curve->GetPointCount() > 1) {
        PolylineOfDrawable(dc, *curve, [&map](const CDPoint& p) {
            // The height is not clamped, so a line leaving through the top or bottom keeps its
            // slope up to the clip edge.
            return CPoint(map.ClampX(map.LinearX(p.x)), RoundCoord(map.Y(p.y)));
        });
    }
    EndPlotClip(dc);

    const int y0 = m_plot.top - s * 2 * pass.h * j;
    const int yc = y0 - (s * pass.h) / 2;
    // On screen the bar runs from 100 to 250 units right of the plot and the name starts at 350,
    // so the gap on both sides of the bar equals f.
    dc.Rectangle(m_plot.right + pass.f, yc - pass.h7, m_plot.right + 2 * pass.h2 + pass.f, yc + pass.h7);
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const COLORREF oldColour = dc.SetTextColor(curve->color);
    LegendText(dc, m_plot.right + 2 * pass.h2 + 2 * pass.f, y0, curve->name);
    dc.SetTextColor(oldColour);
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void LiquefactionGraph::DrawPointsLinear(CDC& dc, Pass& pass, int k)
{
    const GraphCurve& curve = m_dataSets->GetCurve(k);
    const Mapper map{*m_dataSets, m_plot};
    const int s = pass.s;
    COLORREF colour;
    // Strain and damage charts use one colour for all sets. Otherwise sets 0, 1 and 2 take colours
    // 14, 15 and 16, and later ones repeat 16.
    if (chartKind == kindStrain || chartKind == kindDamage)
        colour = m_colours->Color(18);
    else
        colour = m_colours->Color(k <= 2 ? 14 + k : 16);
    CPen pen(PS_SOLID, 1, kWhite);
    CBrush brush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    // A height of 150 gives 42.86, cut to a radius of 42.
    const int r = static_cast<int>(pass.h / 3.5);

    ClipToPlot(dc, m_plot);
    for (const auto& pt : curve.points) {
        if (!IsDrawablePoint(*pt))
            continue;
        // Markers are not clamped: a point outside the range is cut off by the clip and does not
        // pile up at the edge as if measured there.
        const int x = RoundCoord(map.LinearX(pt->x));
        const int y = RoundCoord(map.Y(pt->y));
        dc.Ellipse(x - r, y - r, x + r, y + r);
    }
    EndPlotClip(dc);

    const int rowY = m_legendY - s * 2 * pass.h * k;
    Circle(dc, m_plot.right + pass.h2 + pass.f, rowY - (s * pass.h) / 2, pass.h / 3.5);
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const COLORREF oldColour = dc.SetTextColor(colour);
    if (chartKind == kindConstants)
        LegendText(dc, m_plot.right + pass.h2 + 3 * pass.f, rowY, curve.name);
    else
        LegendText(dc, m_plot.right + 2 * pass.h2 + pass.f, m_legendY, curve.name);
    dc.SetTextColor(oldColour);
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

bool LiquefactionGraph::DrawSeriesLog(CDC& dc, Pass& pass, int j)
{
    const GraphCurve* curve = m_series[static_cast<size_t>(j)];
    if (!curve)
        return false;
    const Mapper map{*m_dataSets, m_plot};
    const int s = pass.s;
    // The name is searched for the word in the chart's language, so a name made in another
    // language gets a solid line.
    const bool estimated = curve->name.contains(LoadResString(IDS_CHART_ESTIMATION, language));
    CPen linePen(estimated ? PS_DOT : PS_SOLID, 1, curve->color);
    CPen* oldPen = dc.SelectObject(&linePen);

    ClipToPlot(dc, m_plot);
    if (curve->GetPointCount() > 1) {
        PolylineOfDrawable(dc, *curve, [&map](const CDPoint& p) {
            return CPoint(RoundCoord(map.LogX(LogOf(p.x))), RoundCoord(map.Y(p.y)));
        });
    }
    EndPlotClip(dc);

    // The curve itself is already drawn; false tells DrawCurvesLog that no row was used.
    if (!curve->showLegend) {
        dc.SelectObject(oldPen);
        return false;
    }
    const double h2 = pass.h2;
    // Reference position of the swatch. With m_legendX = 8000, h2 = 75 and f = 100 it is 8175, the
    // swatch runs from 8100 to 8287 and the name starts at 8387.
    const double e = m_legendX + pass.h2 + pass.f;
    if (!LegendEntryFits(dc, pass, static_cast<int>(e - h2), static_cast<int>(e + 1.5 * h2) + pass.f, curve->name)) {
        dc.SelectObject(oldPen);
        return true;  // its row is kept, so that the entries after it stay in place
    }
    // The outline must be solid even for a dotted curve, whose own pen would break up the edges of
    // the bars.
    CPen swatchPen(PS_SOLID, 1, curve->color);
    CBrush brush(curve->color);
    dc.SelectObject(&swatchPen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    const int yc = m_legendY - (s * pass.h) / 2;
    auto bar = [&](double from, double to) {
        dc.Rectangle(static_cast<int>(from), yc - pass.h7, static_cast<int>(to), yc + pass.h7);
    };
    // Three bars with gaps mirror the dotted line: at h2 = 75 they run from -75 to -37.5, 0 to
    // 37.5 and 75 to 112.5 around e, before the cut to integers.
    if (estimated) {
        bar(e - h2, e - h2 / 2);
        bar(e, e + h2 / 2);
        bar(e + h2, e + 1.5 * h2);
    } else {
        bar(e - h2, e + 1.5 * h2);
    }
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const COLORREF oldColour = dc.SetTextColor(curve->color);
    LegendText(dc, static_cast<int>(e + 1.5 * h2) + pass.f, m_legendY, curve->name);
    dc.SetTextColor(oldColour);
    dc.SetTextAlign(oldAlign);
    // The pens and the brush are local, so the old objects must be back in dc before they are
    // destroyed.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    return true;
}

void LiquefactionGraph::DrawPointsLog(CDC& dc, Pass& pass, int k)
{
    const GraphCurve& curve = m_dataSets->GetCurve(k);
    const Mapper map{*m_dataSets, m_plot};
    const int s = pass.s;
    const COLORREF colour = m_colours->SeriesColor(k);
    CPen pen(PS_SOLID, 1, kWhite);
    CBrush brush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    const int r = static_cast<int>(pass.h / 3.5);

    ClipToPlot(dc, m_plot);
    for (const auto& pt : curve.points) {
        if (!IsDrawablePoint(*pt))
            continue;
        const int x = RoundCoord(map.LogX(LogOf(pt->x)));
        const int y = RoundCoord(map.Y(pt->y));
        dc.Ellipse(x - r, y - r, x + r, y + r);
    }
    EndPlotClip(dc);

    // The offsets are 100 and 210 units on screen, 10 and 21 on the report page. With m_legendX =
    // 8000 and h2 = 75 the circle is at 8175 and the name at 8385, almost in line with the series
    // names.
    const int cx = m_legendX + pass.h2 + 100 / pass.d;
    // The entry is measured with the percent sign it is drawn with. If it does not fit, only the
    // legend is left out: the markers stay, and the caller still counts the row.
    if (!LegendEntryFits(dc, pass, cx - pass.h2, cx + 210 / pass.d, curve.name + QStringLiteral("%"))) {
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        return;
    }
    Circle(dc, cx, m_legendY - (s * pass.h) / 2, pass.h / 3.5);
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const int oldBk = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(colour);
    LegendText(dc, cx + 210 / pass.d, m_legendY, curve.name + QStringLiteral("%"));
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldBk);
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
