#pragma once
// The contour figure of one slice result of the host: the legend of ten
// coloured boxes (band 0, the top tenth of the range, at the top) with the
// item's name and the slice count, the embankment layers in grey, and every
// mesh cell filled with the colour of the band its value falls in. Drawn on
// the context's device context in any output mode.
//
// item is the index of the result in the project's contour list and selects
// the unit of the box labels: 1 " %", 2 " °", 3 " kN", any other none. An
// item that names no result draws nothing and leaves the context untouched.
// The world window is the mesh extent, fitted by the caller; the painters pass
// the angle 0 (at exactly 90 the fonts turn). The band colours and layer greys
// are the project's lists, repeated when a band or layer runs past their end;
// cells beyond the result's value count take the band of value 0; a cell
// without points and a layer naming a missing node draw nothing. The routine
// removes the DC's clip region and gives back its pen, brush and font.
class clsKoProject;
struct GraphContext;

void DrawSliceContour(GraphContext& ctx, const clsKoProject& project, double angle, int item);
