#pragma once
// The embankment cross-section of the response-waveform work and the figures
// drawn over it, on the context's device context in any output mode. The
// routines are building blocks; the caller picks them and their order:
//
// DrawSectionXGrid, DrawSectionYGrid: dotted grid lines over the visible
//   frame (frameRect moved by (-panX, -panY)), one step for both directions
//   (ValueRange::MakeTicks with 6 ticks over the visible x interval), so the
//   cells are square in world units.
// DrawSectionXLabels, DrawSectionYLabels: the x scale along the frame's bottom
//   edge and the y scale along its left edge, in the given colour; they stay at
//   the frame's edges while the page scrolls, and leave the text colour set to
//   their colour.
// DrawEmbankmentMarks: the base, crest and axis lines with "底面", "天端",
//   "堤体軸", and the toe and shoulder marks unless withoutToeMarks is set.
// DrawSectionLayers, DrawSectionPolygons, DrawSectionWaterLevel: the layers of
//   the data, the caller's clipped pieces (one array per layer) and the water
//   line.
// DrawSimpleRatioDistribution, DrawOneDimRatioDistribution: the response-
//   magnification distribution of the simple method (red) or of the
//   one-dimensional analysis (blue, and red for the second ratio column when
//   showSecond is set) on a ratio scale 0 to 5, elevations on the section's y.
//   highlightedRow gets the large marker; -1 highlights none.
// DrawObservationColumn: the one-dimensional soil column, two fifths of the
//   frame wide and centred, its layers, the base boundary (dashpots, ground
//   line, hatch), the water symbol, the mesh levels and the observation arrow.
//
// The caller has set the world window (section coordinates), frameRect,
// plotRect and drawingRect; panX and panY are the screen page's scroll
// offsets (the window origin of dc moved to (-panX, -panY)), 0 in the report.
// angle turns the grid, scales and column about the centre of the visible
// frame; callers pass 0. Nothing is clipped. Every routine restores the pen,
// brush, font, background mode and text alignment it changed. Colour lists
// shorter than the layers are repeated; layer and node numbers that name
// nothing are skipped.
#include "DcTypes.h"
#include "KoResData.h"
#include "NoValue.h"
#include "Polygon.h"

#include <vector>

struct GraphContext;

void DrawSectionXGrid(GraphContext& ctx, int panX, int panY, double angle);
void DrawSectionYGrid(GraphContext& ctx, int panX, int panY, double angle);
void DrawSectionXLabels(GraphContext& ctx, int panX, int panY, double angle, COLORREF colour);
void DrawSectionYLabels(GraphContext& ctx, int panX, int panY, double angle, COLORREF colour);
void DrawEmbankmentMarks(GraphContext& ctx, const clsKoResData& data, int panX, int panY, bool withoutToeMarks);
void DrawSectionLayers(GraphContext& ctx, const clsKoResData& data, const clsLayerColor& colours, COLORREF outline);
void DrawSectionPolygons(GraphContext& ctx, const Q::Vector<Q::PolygonAry<double>>& pieces,
    const clsLayerColor& colours, COLORREF outline);
void DrawSectionWaterLevel(GraphContext& ctx, const clsKoResData& data);

void DrawSimpleRatioDistribution(GraphContext& ctx, const clsKoResData& data, int highlightedRow);
void DrawOneDimRatioDistribution(GraphContext& ctx, const clsKoResData& data, int highlightedRow, bool showSecond);

// What the soil column drawing reads of the one-dimensional analysis
// settings: the column from the top down, the mesh levels, the pull-back flag
// and the observation elevation (NO_VALUE when unset). The settings' owner
// fills it.
struct ObservationColumnInput {
    std::vector<SoilColumnSegment> m_Column;
    std::vector<double> m_NodeElevations;
    bool m_PullBack = false;
    double m_ObservationY = NO_VALUE;
};

void DrawObservationColumn(GraphContext& ctx, const clsKoResData& data, const ObservationColumnInput& settings,
    int panX, int panY, const clsLayerColor& colours, double angle);
