#pragma once
// The graph of a GHE or laboratory-data material: G/G0 on the left axis and
// damping h on the right, both against the shear strain on a logarithmic
// bottom axis, the laboratory points as filled circles and a legend right of
// the plot. The GHE material draws its two formula curves, the laboratory-data
// material polylines through its points. One drawing serves the screen
// (output mode 0), the printer and the print preview (mode 1: pens 5 units
// wide, sizes times 12, offsets with sign -1 for a y-up mapping) and Word
// pictures (mode 2). The labels are Japanese in every language.
//
// The caller sets up the device context of the GraphScale (mapping mode,
// origin) and restores its clip afterwards: the drawing intersects the clip
// with clipRect and leaves it so. Both rectangles are in logical units.
// The drawing stores plotRect as the material's last plot rectangle and, for
// the GHE material, rebuilds its curve caches; it changes nothing else.
#include "DcTypes.h"
#include "MaterialGraphSettings.h"

struct GraphScale;
class CZelkGHEModel;
class CZelkLaboDataModel;

void DrawGraph(CZelkGHEModel& material, const GraphScale& scale, const CRect& clipRect, const CRect& plotRect);
void DrawGraph(CZelkLaboDataModel& material, const GraphScale& scale, const CRect& clipRect, const CRect& plotRect);

// Logical coordinates of axis values: x of a log10 strain, y of a G/G0 or an
// h value, linear between the plot edges (the left or bottom edge for an axis
// of zero width), clamped into the plot unless raw, rounded halves upward.
int StrainToX(const MaterialGraphSettings& axes, const CRect& plot, double logStrain, bool raw = false);
int ShearModulusRatioToY(const MaterialGraphSettings& axes, const CRect& plot, double ratio, bool raw = false);
int DampingToY(const MaterialGraphSettings& axes, const CRect& plot, double damping, bool raw = false);

// The step the tick loop of a linear axis from min to max walks with: the
// given step when it is positive and gives at most kMaxAxisTicks ticks;
// otherwise (blank, zero, negative or far too fine) the automatic step
// AxisStep(max - min). 0 when even that cannot walk the axis (an unset or
// huge bound): the axis then gets no ticks. A tick loop never runs forever.
constexpr int kMaxAxisTicks = 1000;
double AxisTickStep(double min, double max, double step);
