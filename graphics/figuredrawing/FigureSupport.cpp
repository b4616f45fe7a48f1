/*
 * Helpers that keep the figure routines short and tolerant of bad input. A figure takes its turn
 * from FigureTurn and its font angle from FigureEscapement, and a SelectionGuard brackets its
 * drawing. The lookups answer a bad index with a fallback or false, and the loops refuse steps and
 * bounds they could not finish with.
 */
#include "FigureSupport.h"

#include "Saturate.h"

#include <cmath>

namespace figures {

int FigureEscapement(const GraphContext& ctx, double angle)
{
    if (!IsUpright(angle))
        return 0;
    // In tenths of a degree: 90 gives 900 in Word pictures, and the factor 3 makes it 2700
    // elsewhere.
    const int k = ctx.IsWordPicture() ? 1 : 3;
    return SaturateToInt(k * angle * 10);
}

FigureTurn::FigureTurn(double angleDegrees, const CDPoint& centre)
    : theta_(angleDegrees * 3.141592653589793 / 180), centre_(centre)
{
}

FigureTurn FigureTurn::AboutCentreOf(const CRect& rect, double angleDegrees)
{
    const CPoint c = rect.CenterPoint();
    return FigureTurn(angleDegrees, CDPoint(c.x, c.y));
}

CPoint FigureTurn::operator()(double x, double y) const
{
    return RotatePoint(CDPoint(x, y), theta_, centre_);
}

ValueRect WorldWindow(const GraphContext& ctx)
{
    return ValueRect(ctx.x0, ctx.y0, ctx.x1, ctx.y1);
}

SelectionGuard::SelectionGuard(CDC* dc)
    : dc_(dc), pen_(dc ? dc->GetCurrentPen() : nullptr), brush_(dc ? dc->GetCurrentBrush() : nullptr),
      font_(dc ? dc->GetCurrentFont() : nullptr)
{
}

SelectionGuard::~SelectionGuard()
{
    if (!dc_)
        return;
    if (pen_)
        dc_->SelectObject(pen_);
    if (brush_)
        dc_->SelectObject(brush_);
    if (font_)
        dc_->SelectObject(font_);
}

COLORREF CyclicColor(const clsLayerColor& list, int i, COLORREF fallback)
{
    const int n = list.GetCount();
    if (n <= 0 || i < 0)
        return fallback;
    // In a list of 3, index 4 gives entry 1.
    return static_cast<COLORREF>(list.GetAt(i % n));
}

bool NodeOfNumber(const clsKoNodeCol& nodes, int number, NodePoint& out)
{
    // out is left untouched when the number is refused, so callers must test the result before
    // using it.
    if (number < 1 || number > nodes.GetCount())
        return false;
    out = nodes.GetAt(number - 1);
    return true;
}

void ForEachGridValue(double origin, double step, double lo, double hi, const std::function<void(double)>& f,
    int limit)
{
    // Written as !(step > 0) so that NaN is refused as well.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(origin) || !std::isfinite(lo) || !std::isfinite(hi))
        return;
    // One counter serves both directions, so limit bounds their total. Origin 10, step 5 and
    // bounds 3 to 21 give 10, 15, 20 and then 5.
    int n = 0;
    for (double v = origin; v < hi + 1e-9 && n < limit; v += step, ++n) {
        f(v);
        // A step too small for the size of v would repeat the same value until the limit.
        if (v + step == v)
            break;
    }
    for (double v = origin - step; v > lo - 1e-9 && n < limit; v -= step, ++n) {
        f(v);
        if (v - step == v)
            break;
    }
}

void ForEachStep(double start, double step, double end, bool inclusive, const std::function<void(double)>& f,
    int limit)
{
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(start) || !std::isfinite(end))
        return;
    int n = 0;
    for (double v = start; (inclusive ? v <= end + 1e-9 : v < end + 1e-9) && n < limit; v += step, ++n) {
        f(v);
        if (v + step == v)
            break;
    }
}

int Trunc(double v)
{
    return SaturateToInt(v);
}

} // namespace figures
