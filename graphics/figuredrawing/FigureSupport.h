#pragma once
// What the result figures share and no caller needs: the turn of a whole
// figure about the centre of its frame, the world window as a rectangle, the
// guard that gives the device context back its pen, brush and font, colour
// lookups that never read past a list, node lookups that skip what names no
// node, and grid loops that always end.
#include "DrawPrimitives.h"
#include "GraphContext.h"
#include "KoNodeCol.h"
#include "LayerColor.h"

#include <functional>

namespace figures {

// The plain colours of the figures.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A caption from a UTF-16 literal (the figures' Japanese captions).
inline QString U(const char16_t* s) { return QString::fromUtf16(s); }

// The figure angle test: callers pass 0 or 90 degrees; only exactly 90 turns
// the fonts.
inline bool IsUpright(double angle) { return angle == 90.0; }

// The escapement of a figure font for the angle: 0, or 900 in Word pictures
// and 2700 elsewhere at exactly 90 degrees.
int FigureEscapement(const GraphContext& ctx, double angle);

// Turns logical points by the figure angle about a centre.
class FigureTurn {
public:
    FigureTurn(double angleDegrees, const CDPoint& centre);
    // The centre of rect (integer centre point) as the turning centre.
    static FigureTurn AboutCentreOf(const CRect& rect, double angleDegrees);
    CPoint operator()(double x, double y) const;
    CPoint operator()(const CDPoint& p) const { return (*this)(p.x, p.y); }
    const CDPoint& Centre() const { return centre_; }

private:
    double theta_;
    CDPoint centre_;
};

// The world window (x0, y0) - (x1, y1) of the context, as given.
ValueRect WorldWindow(const GraphContext& ctx);

// Selects nothing itself: remembers the pen, brush and font the context holds
// and selects them again when it goes, so that every way out of a drawing
// gives the caller back what it had. Declare the routine's own objects before
// the guard, so that they outlive it.
class SelectionGuard {
public:
    explicit SelectionGuard(CDC* dc);
    ~SelectionGuard();
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

private:
    CDC* dc_;
    CPen* pen_;
    CBrush* brush_;
    CFont* font_;
};

// Entry i of the list, the list repeated when i runs past its end; fallback
// for an empty list or a negative index.
COLORREF CyclicColor(const clsLayerColor& list, int i, COLORREF fallback);

// The node of a 1-based node number; false when the number names no node.
bool NodeOfNumber(const clsKoNodeCol& nodes, int number, NodePoint& out);

// Calls f(v) for v = origin, origin + step, ... while v < hi + 1e-9 and then
// for origin - step, origin - 2 step, ... while v > lo - 1e-9. Nothing for a
// step that is not a positive finite number or bounds that are not finite;
// stops when the step no longer moves v, and after limit values.
void ForEachGridValue(double origin, double step, double lo, double hi, const std::function<void(double)>& f,
    int limit = 10000);

// Calls f(v) for v = start, start + step, ... while v < end + 1e-9 (or
// v <= end + 1e-9 when inclusive); the same guards as ForEachGridValue.
void ForEachStep(double start, double step, double end, bool inclusive, const std::function<void(double)>& f,
    int limit = 10000);

// Truncation toward zero of a double into a device coordinate.
int Trunc(double v);

} // namespace figures
