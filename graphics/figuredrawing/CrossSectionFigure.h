#pragma once
// The cross-section of the slope-stability model on a report graph, drawn on
// the context's device context in any output mode (screen, printer and
// preview, Word picture):
//
// DrawTerrainModel: a dotted coordinate grid over the whole frame with its
//   numbers (x under the plot, y in a column at the frame's left edge; the y
//   lines spaced by the x step, so cells are square in world units), then each
//   layer filled with its "[LayerColor]" colour and numbered at the integer
//   mean of its device corners.
// DrawWaterLevel: the water-level line over it (blue, 10 wide on paper, 2 in
//   Word pictures, the DC's pen on the screen).
//
// The caller has set dc, the output mode, frameRect and outerRect, the world
// window to the nodes' bounding box, ApplyMargin and FitAspect; background
// mode transparent and a clip to the frame. angle (degrees, 0 or 90) turns the
// whole figure about the centre of frameRect; at exactly 90 the fonts turn
// with it.
//
// DrawTerrainModel leaves the DC's pen, brush, font and background mode as it
// found them; its text alignment is TA_CENTER and its background colour
// white on return. DrawWaterLevel changes nothing it does not restore.
// A layer colour list shorter than the layer list is repeated; a layer that
// names a node that does not exist is not drawn.
class clsKoProject;
struct GraphContext;

void DrawTerrainModel(GraphContext& ctx, const clsKoProject& project, double angle);
void DrawWaterLevel(GraphContext& ctx, const clsKoProject& project, double angle);
