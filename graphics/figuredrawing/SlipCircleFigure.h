#pragma once
// The slip-circle figures of the analysis report, over the cross-section of
// DrawTerrainModel, on the context's device context in any output mode:
//
// DrawSlipCircleResult: one circle of the project's twelve kinds: the trial
//   centres (the grid of the search, or a marker at a fixed centre), the
//   circle's lower arc closed by its two radii, the never-slip outlines, a
//   table of the soils and a result box (method, centre and radius, slip time,
//   yield coefficient, safety factor and its reciprocal, seismic coefficient,
//   moments). kind 0..11 picks the record and the kind-dependent rows;
//   captionKind 12 titles the page with the kind's own caption, another kind
//   with that kind's caption. A record without a circle (radius of at most
//   1e-6, ends in the wrong order or closer than 100 x 1e-6) stops the page
//   after the trial centres. A kind outside 0..11 draws nothing.
//   Values that are unset print as blanks; so do the reciprocal of a safety
//   factor of 0 and the products Mrk x Kh and Mdk x Kh when a factor is unset.
//
// DrawSlipCircleMap: every trial circle of a search (kind 0 the initial
//   circles, any other the critical ones) as a dotted red arc with pink radii,
//   the minima of the circles around each centre in coloured lines, the grid
//   of centres, the two heights of the search as dashed lines, the never-slip
//   outlines, the count of circles and a legend. Nothing at all when the
//   project has a fixed centre.
//
// The caller has prepared the context as for DrawTerrainModel; the painters
// pass the angle 90 (the figure on its side on a portrait page) and call
// DrawWaterLevel after each. Both routines give back the DC's pen, brush,
// font and background mode; DrawSlipCircleResult leaves the text alignment
// TA_LEFT and the background colour white, DrawSlipCircleMap the alignment
// TA_LEFT and the text colour black.
class clsKoProject;
struct GraphContext;
struct SlipCircleResults;

void DrawSlipCircleResult(GraphContext& ctx, const clsKoProject& project, int kind, double angle, int captionKind);
void DrawSlipCircleMap(GraphContext& ctx, const clsKoProject& project, const SlipCircleResults& results, int kind,
    double angle);
