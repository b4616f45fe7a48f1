/*
 * Draws the G/G0 and damping graph of a material into a device context. Both DrawGraph functions
 * run the same path: record the plot rectangle, clip and prepare the background, draw the axes,
 * then the two series, then the laboratory points on top. They differ in where the segments come
 * from: curves sampled afresh from the formula, or lines joining the laboratory points. Positions
 * go through StrainToX and the two ratio and damping mappings, so axes, lines and markers agree.
 * Each drawing step creates its own pens and fonts, and puts the old ones back before they are
 * destroyed.
 */
#include "MaterialGraph.h"
#include "DC.h"
#include "DrawPrimitives.h"
#include "GraphScale.h"
#include "NumberText.h"
#include "Saturate.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <cmath>
#include <vector>

namespace {

const QString kFace = QStringLiteral("ＭＳ ゴシック");

// The sizes every step computes afresh from the scale.
struct Drawing {
    CDC* dc;
    int lineWidth;
    int factor;
    double zoom;
    // Multiplies vertical offsets, and the angle of the axis titles, so that both turn round in
    // output mode 1.
    int sign;

    explicit Drawing(const GraphScale& s)
        : dc(s.dc),
          lineWidth(s.IsOutputMode1() ? 5 : 1),
          factor(s.PenWidthFactor()),
          zoom(s.ZoomRatio()),
          sign(s.IsOutputMode1() ? -1 : 1)
    {
    }

    // The text font: 9 points times the factor and the zoom, converted at the
    // screen's resolution.
    void CreateTextFont(CFont& font) const
    {
        // CreatePointFont takes tenths of a point, hence 90 for 9 points.
        font.CreatePointFont(SaturateToInt(90.0 * factor * zoom), kFace);
    }
};

// The height and width of "0" in the selected font.
void MeasureZero(CDC* dc, int& cx, int& cy)
{
    // The result depends on the selected font, so the text font must be selected first. Offsets of
    // ticks, labels and legends are multiples of this size.
    const CSize size = dc->GetTextExtent(QStringLiteral("0"));
    cx = size.cx;
    cy = size.cy;
}

// Within the device-coordinate range, so the marks and labels added to a
// mapped point cannot overflow.
int Round(double v) { return SaturateToDeviceCoord(RoundToStepBiased(v, 1.0)); }

PlotRect ToPlotRect(const CRect& r) { return PlotRect{r.left, r.top, r.right, r.bottom}; }

// The walk of one linear axis: the tick values from min while below max + 1e-9.
std::vector<double> AxisTicks(double min, double max, double step)
{
    std::vector<double> ticks;
    // A step of 0 means that no usable step exists; the axis then gets no ticks, as a walk with it
    // would not move.
    const double s = AxisTickStep(min, max, step);
    if (s <= 0)
        return ticks;
    double v = min;
    // The margin admits a tick that lands on max itself, which the strict comparison would drop: 0
    // to 1 by 0.2 gives six ticks. The counter bounds the walk as well.
    for (int i = 0; i <= kMaxAxisTicks + 1 && v < max + 1e-9; ++i, v += s)
        ticks.push_back(v);
    return ticks;
}

// Axes of both materials: strain grid, ticks and labels, the frame, the G/G0
// ticks on the left and the h ticks on the right, and the three titles.
void DrawAxes(const Drawing& d, const MaterialGraphSettings& a, const CRect& plot)
{
    CDC* dc = d.dc;
    CPen solid(PS_SOLID, d.lineWidth, RGB(0, 0, 0));
    CPen dotted(PS_DOT, d.lineWidth, RGB(160, 160, 160));
    CFont textFont;
    d.CreateTextFont(textFont);
    CPen* oldPen = dc->SelectObject(&solid);
    CFont* oldFont = dc->SelectObject(&textFont);
    const UINT oldAlign = dc->SetTextAlign(TA_CENTER);
    int cx = 0, cy = 0;
    MeasureZero(dc, cx, cy);
    // Half a text height, signed: ticks on the strain axis reach this far into the plot, and
    // bottom-aligned labels shifted by it are centred on their tick.
    const int half = (d.sign * cy) / 2;

    const double lo = StrainAxisLog(a.strainMin);
    const double hi = StrainAxisLog(a.strainMax);
    // One pass for each decade. The pass that starts at the right end draws its tick and label but
    // no grid lines, since those would lie beyond strainMax.
    for (double t = lo; t < hi + 1e-9; t += 1.0) {
        const double start = std::pow(10.0, t);
        const double end = std::pow(10.0, t + 1);
        // A ninth of the decade makes the grid lines fall on whole multiples: from 1e-4 to 1e-3
        // the gap is 1e-4 and the lines stand at 2e-4, 3e-4 and so on.
        const double gap = (end - start) / 9.0;
        dc->SelectObject(&dotted);
        for (int k = 1; k <= 9; ++k) {
            const double v = start + k * gap;
            // Stops before a line at strainMax or beyond it, where the frame is drawn.
            if (!(v < end + (end - start) / 90.0 && v < a.strainMax))
                break;
            const int x = StrainToX(a, plot, v > 0 ? std::log10(v) : 0.0);
            dc->MoveTo(x, plot.top);
            dc->LineTo(x, plot.bottom);
        }
        dc->SelectObject(&solid);
        const int x = StrainToX(a, plot, t);
        dc->MoveTo(x, plot.bottom);
        dc->LineTo(x, plot.bottom - half);
        dc->TextOut(x, plot.bottom + half, FormatExponent(std::pow(10.0, t), 0));
    }
    const CPoint centre = plot.CenterPoint();
    dc->TextOut(centre.x, plot.bottom + SaturateToInt(d.sign * cy * 2.0), QStringLiteral("せん断ひずみ γ(-)"));

    // Right alignment makes the G/G0 labels end just left of the axis, whatever their length.
    dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    for (double v : AxisTicks(a.gg0Min, a.gg0Max, a.gg0Step)) {
        const int y = ShearModulusRatioToY(a, plot, v);
        dc->MoveTo(plot.left, y);
        dc->LineTo(plot.left + cx + cy / 3, y);
        dc->TextOut(plot.left - cy / 2, y + half, TrimTrailingZeros(FormatFixed(v, 4)));
    }

    // The first corner is repeated because Polyline does not close the figure.
    const CPoint frame[5] = {
        CPoint(StrainToX(a, plot, lo), ShearModulusRatioToY(a, plot, a.gg0Min)),
        CPoint(StrainToX(a, plot, lo), ShearModulusRatioToY(a, plot, a.gg0Max)),
        CPoint(StrainToX(a, plot, hi), ShearModulusRatioToY(a, plot, a.gg0Max)),
        CPoint(StrainToX(a, plot, hi), ShearModulusRatioToY(a, plot, a.gg0Min)),
        CPoint(StrainToX(a, plot, lo), ShearModulusRatioToY(a, plot, a.gg0Min)),
    };
    dc->Polyline(frame, 5);

    CFont titleFont;
    // The angle is in tenths of a degree, so 900 turns the title by 90 degrees to run along the
    // vertical axis.
    titleFont.CreateFont(cy, cx, d.sign * 900, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_RASTER_PRECIS,
        CLIP_LH_ANGLES | CLIP_TT_ALWAYS, PROOF_QUALITY, FIXED_PITCH | FF_ROMAN, kFace);
    dc->SelectObject(&titleFont);
    dc->TextOut(plot.left - SaturateToInt(2.5 * cy), centre.y - d.sign * cy * 4, QStringLiteral("せん断剛性比 G/G0"));

    dc->SelectObject(&textFont);
    dc->SetTextAlign(TA_BOTTOM);
    // Without both ends of the h axis no h ticks are drawn, though the title still is. An unset
    // step is passed as 0, which AxisTickStep replaces with an automatic one.
    const bool hSet = HasValue(a.hMin) && HasValue(a.hMax);
    const std::vector<double> hTicks = hSet
        ? AxisTicks(a.hMin, a.hMax, HasValue(a.hStep) ? static_cast<double>(a.hStep) : 0.0)
        : std::vector<double>();
    for (double v : hTicks) {
        const int y = DampingToY(a, plot, v);
        dc->MoveTo(plot.right, y);
        dc->LineTo(plot.right - cy / 3 - cx, y);
        dc->TextOut(plot.right + cy / 2, y + half, FormatInt(SaturateToInt(v), NO_VALUE_INT));
    }
    dc->SelectObject(&titleFont);
    dc->TextOut(plot.right + 3 * cy, centre.y + d.sign * cy * 3, QStringLiteral("減衰定数 h(%)"));

    // The context must let go of these fonts and pens before they are deleted, as GDI objects must
    // not be destroyed while selected.
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    titleFont.DeleteObject();
}

// The legend sample of a curve or line: a filled bar left of its label.
void DrawLegendItem(const Drawing& d, int x0, int y0, int cx, int cy, const QString& label)
{
    // Outline and filling come from the pen and brush that the caller has selected, so the series
    // colour must be in place before the call.
    CDC* dc = d.dc;
    dc->Rectangle(x0 + cy, y0 + d.sign * (2 * cy - cy / 10), x0 + 2 * cy, y0 + d.sign * (2 * cy + cy / 10));
    dc->TextOut(x0 + 5 * cx, y0 + SaturateToInt(d.sign * cy * 1.5), label);
}

enum class Curve { ShearModulus, Damping };

// One curve or line with its legend. segment(i) gives the ends of segment i
// or false when it is not drawn.
template <typename Segment>
void DrawSeries(const Drawing& d, const CRect& plot, COLORREF color, Curve which, int segments, Segment segment,
    const QString& sigmaText)
{
    CDC* dc = d.dc;
    CPen pen(PS_SOLID, d.lineWidth, color);
    CBrush brush(color);
    CFont textFont;
    d.CreateTextFont(textFont);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CFont* oldFont = dc->SelectObject(&textFont);
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    int cx = 0, cy = 0;
    MeasureZero(dc, cx, cy);

    // With fewer than two points the count is 0 or -1, so no line is drawn, but the legend below
    // still appears.
    for (int i = 0; i < segments; ++i) {
        CPoint p, q;
        // The ends are set only when the segment is to be drawn, so they must not be used after a
        // false.
        if (!segment(i, p, q))
            continue;
        dc->MoveTo(p);
        dc->LineTo(q);
    }

    const int x0 = plot.right + SaturateToInt(3.5 * cy);
    // The legend rows share one column of heights. The pressure text starts 1 text height below
    // the top, the two series labels at 2.5 and 3.7, and the laboratory labels at 5.0 and 6.4, so
    // changing one offset can make rows overlap.
    if (which == Curve::ShearModulus) {
        const int y0 = plot.top + d.sign * cy;
        if (!sigmaText.isEmpty())
            dc->TextOut(x0, y0, sigmaText);
        DrawLegendItem(d, x0, y0, cx, cy, QStringLiteral("G/G0"));
    } else {
        DrawLegendItem(d, x0, plot.top + SaturateToInt(d.sign * cy * 2.2), cx, cy, QStringLiteral("h"));
    }

    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// x of a lab point's strain: log10, or -100 for a strain of 0 or below.
double LabLog(double strain) { return strain > 0 ? std::log10(strain) : -100.0; }

void DrawLabPoints(const Drawing& d, const MaterialGraphSettings& a, const CRect& plot,
    const std::vector<LabPoint>& points)
{
    CDC* dc = d.dc;
    CPen gg0Pen(PS_SOLID, 1, a.colors[MaterialGraphSettings::LabGG0]);
    CPen hPen(PS_SOLID, 1, a.colors[MaterialGraphSettings::LabH]);
    CBrush gg0Brush(a.colors[MaterialGraphSettings::LabGG0]);
    CBrush hBrush(a.colors[MaterialGraphSettings::LabH]);
    CFont textFont;
    d.CreateTextFont(textFont);
    CPen* oldPen = dc->SelectObject(&gg0Pen);
    CBrush* oldBrush = dc->SelectObject(&gg0Brush);
    CFont* oldFont = dc->SelectObject(&textFont);
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT);
    int cx = 0, cy = 0;
    MeasureZero(dc, cx, cy);
    // The marker radius grows with the output scale; factor 1 and zoom 1 give 2, an ellipse 4
    // units across.
    const int r = d.factor * SaturateToInt(2.0 * d.zoom);
    const int x1 = plot.right + 5 * cy;

    // Uses the selected pen and brush, so points and legend of one quantity are drawn before
    // switching to the colours of the other.
    auto marker = [&](int x, int y) { dc->Ellipse(x - r, y - r, x + r, y + r); };
    auto legend = [&](double rows, const QString& label) {
        const int y0 = plot.top + SaturateToInt(d.sign * cy * rows);
        marker(x1, y0 + d.sign * SaturateToInt(2.1 * cy - cy / 10));
        dc->TextOut(x1 + 2 * cx, y0 + SaturateToInt(d.sign * cy * 1.5), label);
    };

    // A point needs both its strain and its ratio on the axes. Points outside are left out instead
    // of being moved to the edge, where they would show a false value.
    for (const LabPoint& p : points)
        if (IsInRange(a.strainMin, a.strainMax, p.strain) && IsInRange(a.gg0Min, a.gg0Max, p.shearModulusRatio))
            marker(StrainToX(a, plot, LabLog(p.strain)), ShearModulusRatioToY(a, plot, p.shearModulusRatio, true));
    legend(3.5, QStringLiteral("実験値G/G0"));

    dc->SelectObject(&hPen);
    dc->SelectObject(&hBrush);
    // The same points are tested again against the h axis, so one point may show its damping
    // marker and not its ratio marker, or the reverse.
    for (const LabPoint& p : points)
        if (IsInRange(a.strainMin, a.strainMax, p.strain) && IsInRange(a.hMin, a.hMax, p.damping))
            marker(StrainToX(a, plot, LabLog(p.strain)), DampingToY(a, plot, p.damping, true));
    legend(4.9, QStringLiteral("実験値h"));

    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Steps 1 to 4 of both drawings; returns the old background colour.
COLORREF BeginGraph(const GraphScale& scale, const CRect& clipRect)
{
    CDC* dc = scale.dc;
    // The narrowed clip region stays in force after the drawing; DrawGraph puts back the
    // background colour but not the clip.
    dc->IntersectClipRect(&clipRect);
    const COLORREF oldBk = dc->SetBkColor(RGB(255, 255, 255));
    if (scale.IsOutputMode0())
        dc->Rectangle(&clipRect);
    return oldBk;
}

} // namespace

double AxisTickStep(double min, double max, double step)
{
    // Rejects ends that are missing or not finite before any arithmetic is done with them.
    if (!std::isfinite(min) || !std::isfinite(max) || IsNoValue(min) || IsNoValue(max))
        return 0;
    const double width = max - min;
    // Two finite ends can still overflow when subtracted, as with -1e308 and 1e308.
    if (!std::isfinite(width))
        return 0;
    // A step is usable when it is positive and finite, needs no more than kMaxAxisTicks steps, and
    // really moves the value. At min = 1e17 a step of 1 is lost in rounding, so the walk would
    // stand still.
    auto walks = [&](double s) { return s > 0 && std::isfinite(s) && width / s <= kMaxAxisTicks && min + s > min; };
    // The given step takes precedence; the automatic one is tried when the given one is missing or
    // unusable, and must pass the same test.
    if (HasValue(step) && walks(step))
        return step;
    const double automatic = AxisStep(width);
    return walks(automatic) ? automatic : 0;
}

int StrainToX(const MaterialGraphSettings& axes, const CRect& plot, double logStrain, bool raw)
{
    const double lo = StrainAxisLog(axes.strainMin);
    const double hi = StrainAxisLog(axes.strainMax);
    // Linear in log10 of the strain: on an axis from 1e-6 to 1 and a plot from 100 to 700, a
    // strain of 1e-3 gives 100 + 3 / 6 * 600 = 400. An axis of no width maps to the left edge,
    // avoiding a division by zero.
    double x = hi == lo ? plot.left : plot.left + (logStrain - lo) / (hi - lo) * (plot.right - plot.left);
    if (!raw)
        x = ClampToRange(plot.left, plot.right, x);
    return Round(x);
}

namespace {
double LinearToY(double min, double max, const CRect& plot, double v, bool raw)
{
    // The minimum lies at the bottom: with an axis from 0 to 1, top 100 and bottom 500, a value of
    // 0.25 gives 500 - 0.25 * 400 = 400. Equal ends map to the bottom instead of dividing by zero.
    double y = max == min ? plot.bottom : plot.bottom - (v - min) / (max - min) * (plot.bottom - plot.top);
    if (!raw)
        y = ClampToRange(plot.top, plot.bottom, y);
    return y;
}
} // namespace

int ShearModulusRatioToY(const MaterialGraphSettings& axes, const CRect& plot, double ratio, bool raw)
{
    return Round(LinearToY(axes.gg0Min, axes.gg0Max, plot, ratio, raw));
}

int DampingToY(const MaterialGraphSettings& axes, const CRect& plot, double damping, bool raw)
{
    return Round(LinearToY(axes.hMin, axes.hMax, plot, damping, raw));
}

namespace {

// The segments of a sampled curve: drawn when either end lies on the axis
// [min, max], both ends clamped into the plot.
auto CacheSegments(const CurveCache& cache, const MaterialGraphSettings& a, const CRect& plot, double min,
    double max, int (*toY)(const MaterialGraphSettings&, const CRect&, double, bool))
{
    // Curve, settings and rectangle are captured by reference, so the returned function must not
    // outlive them; DrawGraph uses it within a single call. Index i + 1 exists because the segment
    // count is one less than the number of points.
    return [&cache, &a, &plot, min, max, toY](int i, CPoint& p, CPoint& q) {
        const CDPoint& u = *cache[static_cast<std::size_t>(i)];
        const CDPoint& v = *cache[static_cast<std::size_t>(i) + 1];
        if (!IsInRange(min, max, u.y) && !IsInRange(min, max, v.y))
            return false;
        p = CPoint(StrainToX(a, plot, u.x), toY(a, plot, u.y, false));
        q = CPoint(StrainToX(a, plot, v.x), toY(a, plot, v.y, false));
        return true;
    };
}

// The segments through consecutive lab points: drawn when either end's value
// lies on the axis [min, max]; the strain clamped, the value not (the clip cuts it).
auto LabSegments(const std::vector<LabPoint>& points, const MaterialGraphSettings& a, const CRect& plot,
    double LabPoint::*value, double min, double max,
    int (*toY)(const MaterialGraphSettings&, const CRect&, double, bool))
{
    // The member pointer selects ratio or damping, so the same code serves both lines.
    return [&points, &a, &plot, value, min, max, toY](int i, CPoint& p, CPoint& q) {
        const LabPoint& u = points[static_cast<std::size_t>(i)];
        const LabPoint& v = points[static_cast<std::size_t>(i) + 1];
        if (!IsInRange(min, max, u.*value) && !IsInRange(min, max, v.*value))
            return false;
        // An unclamped value keeps the slope towards a point off the axis; clamping it would bend
        // the line at the frame. A strain of 0 or below becomes -100 and ends at the left edge.
        p = CPoint(StrainToX(a, plot, LabLog(u.strain)), toY(a, plot, u.*value, true));
        q = CPoint(StrainToX(a, plot, LabLog(v.strain)), toY(a, plot, v.*value, true));
        return true;
    };
}

} // namespace

void DrawGraph(CZelkGHEModel& material, const GraphScale& scale, const CRect& clipRect, const CRect& plotRect)
{
    material.SetLastPlotRect(ToPlotRect(plotRect));
    const COLORREF oldBk = BeginGraph(scale, clipRect);
    // Must come before the curves are counted or drawn below, and makes changes to parameters or
    // axis limits show in this drawing.
    material.BuildCurves();
    const Drawing d(scale);
    const MaterialGraphSettings& a = material.GraphSettings();
    DrawAxes(d, a, plotRect);

    // The count also serves the damping curve, since BuildCurves gives both the same number of
    // points. Converting before subtracting makes an empty curve give -1 instead of a huge
    // unsigned number.
    const int segments = static_cast<int>(material.ShearModulusCurve().size()) - 1;
    char sigma[64];
    std::snprintf(sigma, sizeof sigma, "%.1f", material.GetSigmaM());
    DrawSeries(d, plotRect, a.colors[MaterialGraphSettings::GG0Curve], Curve::ShearModulus, segments,
        CacheSegments(material.ShearModulusCurve(), a, plotRect, a.gg0Min, a.gg0Max, ShearModulusRatioToY),
        QStringLiteral("σ'm = %1kPa").arg(QString::fromLatin1(sigma)));
    DrawSeries(d, plotRect, a.colors[MaterialGraphSettings::HCurve], Curve::Damping, segments,
        CacheSegments(material.DampingCurve(), a, plotRect, a.hMin, a.hMax, DampingToY), QString());
    // Drawn last so that the markers lie over the curves.
    DrawLabPoints(d, a, plotRect, material.GetLabPoints());
    scale.dc->SetBkColor(oldBk);
}

void DrawGraph(CZelkLaboDataModel& material, const GraphScale& scale, const CRect& clipRect, const CRect& plotRect)
{
    material.SetLastPlotRect(ToPlotRect(plotRect));
    const COLORREF oldBk = BeginGraph(scale, clipRect);
    const Drawing d(scale);
    const MaterialGraphSettings& a = material.GraphSettings();
    DrawAxes(d, a, plotRect);

    const std::vector<LabPoint>& points = material.GetLabPoints();
    // Points are joined in list order without sorting, so the order in which they are stored
    // shapes the line.
    const int segments = static_cast<int>(points.size()) - 1;
    DrawSeries(d, plotRect, a.colors[MaterialGraphSettings::GG0Curve], Curve::ShearModulus, segments,
        LabSegments(points, a, plotRect, &LabPoint::shearModulusRatio, a.gg0Min, a.gg0Max, ShearModulusRatioToY),
        QString());
    DrawSeries(d, plotRect, a.colors[MaterialGraphSettings::HCurve], Curve::Damping, segments,
        LabSegments(points, a, plotRect, &LabPoint::damping, a.hMin, a.hMax, DampingToY), QString());
    DrawLabPoints(d, a, plotRect, points);
    scale.dc->SetBkColor(oldBk);
}
