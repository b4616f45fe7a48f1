#pragma once
// Time histories of the host's labelled result series ("[GraphData]", and the
// five series of one slice of the slice-quantity file) in a report frame:
// a frame, dotted value and time grids with their numbers, the axis captions
// (with "{^...}" and "{_...}" markup), the series' caption lines and the curve,
// value k at time k x (t1 - t0) / n. Drawn in plotRect (left L, top T, right
// Rt, bottom B as stored) on the context's device context, printer or Word
// picture; angle (degrees, 0 or 90) turns the figure about the centre of
// plotRect, and at exactly 90 the fonts turn with it. The context is not
// changed; the DC gets its pen and font back.
//
// DrawGraphDataHistory: input and average response acceleration. Black curve;
//   the value window is symmetric about 0, the larger of |min| and max less
//   0.001 rounded up to a whole number (a peak of exactly 100 gives +-100).
// DrawDisplacementHistory: displacement in the caller's colour; the value
//   window is the context's world y window; both ends of it carry their value;
//   a blue series writes its first value beside its first point.
// DrawSliceQuantityHistory: damage, strain amplitude, friction angle: value
//   grid from the window's lower bound by NiceStep(height, 5), no zero line.
// DrawSliceStressHistory: vertical and shear stress: YStepForRange grid, a
//   zero line, the caption lines on white.
//
// A window without extent (equal bounds, all values within +-0.001, no
// values, bounds that are not finite) is widened to a small symmetric one
// about its value, and a time window with t1 <= t0 to one second, so the
// frame always draws and no grid loop runs on a step that cannot advance.
#include "DcTypes.h"

class clsKoGraphData;
struct GraphContext;

void DrawGraphDataHistory(GraphContext& ctx, clsKoGraphData series, double angle);
void DrawDisplacementHistory(GraphContext& ctx, clsKoGraphData series, double angle, COLORREF colour);
void DrawSliceQuantityHistory(GraphContext& ctx, clsKoGraphData series, double angle);
void DrawSliceStressHistory(GraphContext& ctx, clsKoGraphData series, double angle);

// The room the texts of a slice history (quantity 0 to 2: the quantity
// lettering, 3 and 4: the stress lettering) take outside plotRect, in the
// context's device units: above its top the value-axis caption, whose top
// stands 1.4 "0" heights of the history font over the plot; below its bottom
// the time numbers, one "0" height under it. Zeros without a device context.
struct HistoryTextRoom {
    int above = 0, below = 0;
};
HistoryTextRoom SliceHistoryTextRoom(GraphContext& ctx, int quantity);

// The value-axis step for the window (a, b), by the half height h = (b - a) / 2:
// 1000 from 2000, 500 from 1300, ... 0.0001 from 0.0001, and 50 below (no
// grid line inside so narrow a window); from 5000 up a step of a fifth to a
// half of a power of ten at or below h.
double YStepForRange(double a, double b);
// The time-axis step for the window (a, b): 60, 30, 20, 10, 5, 2 or 1.
double XStepForRange(double a, double b);
