/*
 * Turns frame names and analysis records into what the slope figures need before drawing: slice
 * and circle choices, plot rectangles and world windows. The two circle windows start from the
 * search grid or a centre and grow by crossings and sampled arcs. The series windows take minimum
 * and maximum and round them outward, by a fixed step or by the number's own magnitude. Nothing is
 * kept between calls, so they may come in any order; an empty optional tells the caller there is
 * nothing to show.
 */
#include "SlopeFigureWindows.h"

#include "KoGraphData.h"
#include "KoProject.h"
#include "KoSlipCol.h"
#include "KoSurface.h"
#include "NoValue.h"
#include "NumberText.h"
#include "SlipCircleResults.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The step 10^(k - 1) of the digit count k of m (of v when m is 0).
double MagnitudeStep(double v, double m)
{
    // The callers return early for v = 0, so the logarithm never sees zero even when m is 0.
    const double magnitude = m != 0 ? std::fabs(m) : std::fabs(v);
    // Truncation toward zero gives 3.7 and 0.37 the same k = 0 and so the same step 0.1, while
    // 0.037 has k = -1 and step 0.01.
    const double k = std::trunc(std::log10(magnitude));
    return std::pow(10.0, k - 1);
}

// The bounds of the trial-centre grid of the search.
FigureWindow GridWindow(const clsKoSurface& s)
{
    // m_SearchB is the upper left corner: columns run right, rows run down. n lines span n - 1
    // steps, so a corner (10, 50) with 5 columns 2 apart and 3 rows 4 apart gives x 10 to 18 and y
    // 42 to 50.
    FigureWindow w;
    w.x0 = s.m_SearchB[0];
    w.x1 = s.m_SearchB[0] + (s.m_GridColumns - 1) * s.m_GridDx;
    w.y1 = s.m_SearchB[1];
    w.y0 = s.m_SearchB[1] - (s.m_GridRows - 1) * s.m_GridDy;
    return w;
}

// Widens the window to 100 points of the lower arc between the crossings.
void AddArc(FigureWindow& w, double xc, double yc, double r, double left, double right)
{
    const double d = (right - left) / 100;
    // Written as a negation so that a NaN width is turned away too, along with reversed or nearly
    // equal crossings.
    if (!(d >= 1e-6))
        return;
    for (int i = 0; i < 100; ++i) {
        const double x = left - d / 2 + i * d;
        const double radicand = r * r - (x - xc) * (x - xc);
        if (radicand < 0)
            continue;  // beside the circle
        // The minus sign takes the lower half of the circle. Only the y bounds grow here; the
        // callers widen x themselves.
        const double y = yc - std::sqrt(radicand);
        w.y0 = std::min(w.y0, y);
        w.y1 = std::max(w.y1, y);
    }
}

// The larger of a series' maximum and the magnitude of its minimum.
double PeakMagnitude(const clsKoGraphData& g)
{
    // For values from -7 to 3 this is 7, so a window of plus and minus the peak holds both ends.
    return std::max(g.GetMaxValue(), std::fabs(g.GetMinValue()));
}

} // namespace

double RoundUpByMagnitude(double v, double m)
{
    // Zero has no logarithm, and infinity or NaN no digit count, so they come back before a step
    // is computed.
    if (v == 0 || !std::isfinite(v))
        return v;
    return RoundUpToStep(v, MagnitudeStep(v, m));
}

double RoundDownByMagnitude(double v, double m)
{
    if (v == 0 || !std::isfinite(v))
        return v;
    // The step for -372 is 10, which gives -380: a lower bound moves away from zero when negative.
    return RoundDownToStep(v, MagnitudeStep(v, m));
}

FrameBox TurnFrameRect(const FrameBox& r)
{
    // With y running up, (0, 0, 100, -40) becomes (30, 30, 70, -70) and keeps its orientation.
    // With y running down, left and right as well as top and bottom come out exchanged.
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    const int h = r.bottom - r.top;
    const int w = r.right - r.left;
    return {cx + h / 2, cy + w / 2, cx - h / 2, cy - w / 2};
}

FrameBox CircleKindPlotRect(const FrameBox& o, double m)
{
    // Weighted means of the edges work for either direction of y: (0, 0, 1000, 1000) with margin
    // 0.1 gives (100, 400, 900, 1000).
    return {int((1 - m) * o.left + m * o.right), int(0.6 * o.top + 0.4 * o.bottom), int((1 - m) * o.right + m * o.left),
        o.bottom};
}

FrameBox KeepRoomInFrame(const FrameBox& plot, const FrameBox& frame, int above, int below)
{
    // The sign makes distances count positive from top to bottom. With a frame from 0 down to
    // -1000, a plot top at -50 is 50 away; for above = 160 it moves to -160. The two distances
    // together must fit the frame, or the sides cross.
    const int down = frame.bottom >= frame.top ? 1 : -1;
    FrameBox r = plot;
    if ((r.top - frame.top) * down < above)
        r.top = frame.top + down * above;
    if ((frame.bottom - r.bottom) * down < below)
        r.bottom = frame.bottom - down * below;
    return r;
}

int NumberAfterLast(const QString& name, QChar mark)
{
    // Without the mark lastIndexOf gives -1, and the added 1 turns that into the start of the
    // name.
    return TextToInt(name.mid(name.lastIndexOf(mark) + 1));
}

// "スライス_2_7" gives quantity 2 and slice 7; with a single underscore the quantity stays 0. The
// quantity is not limited here, SliceWindow rejects values outside 0 to 4.
SliceFrame ParseSlicePageName(const QString& name)
{
    SliceFrame f;
    f.slice = NumberAfterLast(name, u'_');
    const QString rest = name.mid(name.indexOf(u'_') + 1);
    const qsizetype next = rest.indexOf(u'_');
    f.quantity = next < 0 ? 0 : TextToInt(rest.left(next));
    return f;
}

SliceFrame ParseSlicePictureName(const QString& name)
{
    // The position in this array is the quantity number, so the order must match SliceFrame. The
    // search is case-sensitive, which keeps "DA" from matching "Damage".
    static const QString kinds[] = {u"Damage"_s, u"DA"_s, u"Angle"_s, u"Vertical"_s, u"Shear"_s};
    SliceFrame f;
    for (int q = 0; q < 5; ++q) {
        if (name.contains(kinds[q])) {
            f.quantity = q;
            break;
        }
    }
    f.slice = NumberAfterLast(name, u'_');
    return f;
}

bool IsInputAccelerationPicture(const QString& name)
{
    const QString text = name.mid(name.lastIndexOf(u'_') + 1).trimmed();
    // TextToInt would read "Acc_" or "Acc_x" as 0 as well; the strict conversion reports failure
    // for them through ok.
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n == 0;
}

std::optional<CircleChoice> SelectCircleKind(const QString& name, int searchMode, int resultCircleKind,
    int reportCircleKind)
{
    // The longer names first: "EnumPCSdmax" and "EnumPCStmin" are parts of them.
    if (name.contains(u"EnumPCSfsmin"_s))
        return CircleChoice{2};
    if (name.contains(u"EnumPCSkhmin"_s))
        return CircleChoice{3};
    // The shorter name is contained in the longer one, so the initial flag has to be settled first
    // and then splits each case below.
    const bool initial = name.contains(u"EnumPCSdmaxinit"_s);
    if (initial || name.contains(u"EnumPCSdmax"_s)) {
        if (searchMode == 0)
            return initial ? CircleChoice{2, 0} : CircleChoice{1};
        if (resultCircleKind == 3)
            return CircleChoice{initial ? 7 : 8};
        if (resultCircleKind != 2)
            return std::nullopt;
        // With report kind 2, the initial name gives circle 0 under caption 3 and the plain name
        // gives circle 6 under its own caption.
        switch (reportCircleKind) {
        case 1: return initial ? CircleChoice{0, 2} : CircleChoice{5};
        case 2: return initial ? CircleChoice{0, 3} : CircleChoice{6};
        case 3: return CircleChoice{initial ? 7 : 8};
        case 4: return CircleChoice{initial ? 9 : 10};
        default: return std::nullopt;
        }
    }
    if (name.contains(u"EnumPCStmininit"_s))
        return CircleChoice{9};
    if (name.contains(u"EnumPCStmin"_s))
        return CircleChoice{10};
    return std::nullopt;
}

FigureWindow SearchResultWindow(const clsKoSurface& surface, const std::vector<SlipCircleGroup>& groups)
{
    FigureWindow w = GridWindow(surface);
    for (const SlipCircleGroup& g : groups) {
        for (const SlipCircleRecord& row : g.m_Rows) {
            // An unset right crossing is a huge negative number and cannot raise a maximum, so it
            // needs no test; the left one would win the minimum and does. AddArc drops an arc
            // whose right end is unset because its width is negative.
            w.x1 = std::max(w.x1, row.m_RightX);
            if (IsNoValue(row.m_LeftX))
                continue;
            w.x0 = std::min(w.x0, row.m_LeftX);
            AddArc(w, row.m_Xc, row.m_Yc, row.m_R, row.m_LeftX, row.m_RightX);
        }
    }
    return w;
}

FigureWindow CircleKindWindow(const clsKoSurface& surface, const clsKoSlip& c, bool analysisResult)
{
    // The later steps only widen, so the centre or the whole grid stays inside the window.
    FigureWindow w = analysisResult ? FigureWindow{c.xc, c.yc, c.xc, c.yc} : GridWindow(surface);
    // A circle that does not reach the ground surface has its crossings unset
    // (-9e32); they would stretch the window across the whole number range.
    if (HasValue(c.xL))
        w.x0 = std::min(w.x0, c.xL);
    if (HasValue(c.xR))
        w.x1 = std::max(w.x1, c.xR);
    if (HasValue(c.xL) && HasValue(c.xR))
        AddArc(w, c.xc, c.yc, c.rc, c.xL, c.xR);
    const clsKoNever& never = surface.m_Never;
    for (int i = 0; i < never.GetCount(); ++i) {
        const clsKoNodeCol& outline = never.GetAt(i);
        for (int j = 0; j < outline.GetCount(); ++j) {
            const NodePoint& p = outline.GetAt(j);
            w.x0 = std::min(w.x0, p.x);
            w.x1 = std::max(w.x1, p.x);
            w.y0 = std::min(w.y0, p.y);
            w.y1 = std::max(w.y1, p.y);
        }
    }
    w.y0 *= 0.9;
    return w;
}

std::optional<FigureWindow> AccelerationWindow(const clsKoGraphData& series)
{
    if (series.m_Values.empty())
        return std::nullopt;
    // Taking off 0.001 keeps a peak just over a whole number from adding a unit: 200.0005 gives
    // 200, while 200.3 gives 201.
    const double h = RoundUpToStep(PeakMagnitude(series) - 0.001, 1);
    return FigureWindow{series.m_XStart, -h, series.m_XEnd, h};
}

std::optional<FigureWindow> DisplacementWindow(const clsKoProject& project, int k)
{
    if (k < 0 || k > 3)
        return std::nullopt;
    // Figures 0 to 3 use the series 2 to 5; series 6, the yield acceleration, joins figure 3
    // below.
    const clsKoGraphData& g = project.m_Graphs[size_t(2 + k)];
    if (g.m_Values.empty())
        return std::nullopt;
    if (k == 0 || k == 1) {
        double top = g.GetMaxValue();
        if (top < 0) {
            const double bottom = g.GetMinValue();
            // A series between -37.4 and -5 gets the window -38 to 0.
            return FigureWindow{g.m_XStart, RoundDownByMagnitude(bottom, std::fabs(bottom)), g.m_XEnd, 0};
        }
        if (top == 0)
            top = k == 0 ? 100 : 0.5;
        return FigureWindow{g.m_XStart, 0, g.m_XEnd, RoundUpByMagnitude(top, top)};
    }
    if (k == 2) {
        double top = g.GetMaxValue();
        double bottom = g.GetMinValue();
        // A constant series would give a window without height.
        if (top - bottom == 0) {
            top = 5;
            bottom = 0;
        }
        // Each bound is rounded by its own magnitude: -2.34 to 12.6 becomes -2.4 to 13.
        return FigureWindow{g.m_XStart, RoundDownByMagnitude(bottom, std::fabs(bottom)), g.m_XEnd,
            RoundUpByMagnitude(top, top)};
    }
    // The average acceleration with the yield acceleration over it; a yield
    // series without values is not drawn and sets nothing.
    const clsKoGraphData& yield = project.m_Graphs[6];
    double peak = PeakMagnitude(g) - 0.001;
    double x1 = g.m_XEnd;
    if (!yield.m_Values.empty()) {
        // Both peaks are combined before rounding so that the two curves share one scale, and the
        // later end time holds both.
        peak = std::max(peak, PeakMagnitude(yield) - 0.001);
        x1 = std::max(x1, yield.m_XEnd);
    }
    double h = RoundUpToStep(peak, 1);
    if (h == 0)
        h = 15;
    return FigureWindow{0, -h, x1, h};
}

std::optional<FigureWindow> SliceWindow(const clsKoGraphData& series, int q)
{
    if (q < 0 || q > 4 || series.m_Values.empty())
        return std::nullopt;
    double lo = series.GetMinValue();
    double hi = series.GetMaxValue();
    // Without this a constant series of quantity 0 to 2 would have no height; a constant 5 becomes
    // 4 to 6.
    if (q <= 2 && lo == hi) {
        lo -= 1;
        hi += 1;
    }
    FigureWindow w{series.m_XStart, 0, series.m_XEnd, 0};
    // The step follows the span, and each later test overrides the one before. 30.123 to 30.171
    // spans 0.048, so the step is 0.01 and the window 30.12 to 30.18; rounding by magnitude would
    // give 30 to 31 and flatten the curve.
    if (q == 2) {
        double step = 1;
        if (hi - lo < 1)
            step = 0.1;
        if (hi - lo < 0.1)
            step = 0.01;
        if (hi - lo < 0.01)
            step = 0.001;
        w.y0 = RoundDownToStep(lo, step);
        w.y1 = RoundUpToStep(hi, step);
    } else {
        w.y0 = RoundDownByMagnitude(lo, std::fabs(lo));
        w.y1 = RoundUpByMagnitude(hi, std::fabs(hi));
    }
    return w;
}
