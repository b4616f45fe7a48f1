/*
 * Draws the ground layers on a coordinate grid, and separately the water line over them. The grid
 * must fill the whole frame, which is larger than the drawing rectangle, so the frame's edges are
 * first converted back to world coordinates and the grid values between them mapped forward again.
 * Grid and numbers come first and the filled layers then cover them. Both routines turn their
 * points about the centre of frameRect and map the world window onto drawingRect, so layers and
 * water line coincide when given the same context and angle.
 */
#include "CrossSectionFigure.h"

#include "FigureSupport.h"
#include "KoProject.h"
#include "NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using namespace figures;

namespace {

constexpr COLORREF kGridColour = RGB(100, 160, 200);

// The world coordinate of a logical abscissa e, by the map that takes the left
// edge of the drawing rectangle to x0 and its right edge to x1.
double WorldXAt(const GraphContext& ctx, int e)
{
    // Extrapolates beyond the rectangle: with edges 100 and 300 and a window of 0 to 20, e = 50
    // gives -5. A rectangle without width gives a non-finite result, which the caller tests for.
    const double w = std::fabs(static_cast<double>(ctx.drawingRect.right) - ctx.drawingRect.left);
    return ctx.x0 + (e - ctx.drawingRect.left) / w * (ctx.x1 - ctx.x0);
}

// The world y of a logical ordinate e: bottom edge y0, top edge y1.
double WorldYAt(const GraphContext& ctx, int e)
{
    const double h = static_cast<double>(ctx.drawingRect.top) - ctx.drawingRect.bottom;
    // The distance from the bottom edge is made positive toward the top edge for either direction
    // of y. With bottom 300 and top 100, e = 50 gives 250, or 1.25 window heights above y0.
    const double d = (e - ctx.drawingRect.bottom) * (h < 0 ? -1.0 : 1.0);
    return ctx.y0 + d / std::fabs(h) * (ctx.y1 - ctx.y0);
}

} // namespace

void DrawTerrainModel(GraphContext& ctx, const clsKoProject& project, double angle)
{
    CDC* dc = ctx.dc;
    if (!dc)
        return;
    CPen outlinePen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen gridPen(PS_DOT, 1, kGridColour);
    CFont font;
    SelectionGuard guard(dc);

    dc->SelectObject(&outlinePen);
    const FigureTurn rot = FigureTurn::AboutCentreOf(ctx.frameRect, angle);
    const int s = WordPictureSign(ctx);
    const bool upright = IsUpright(angle);

    const double u = GetFontFactor(ctx);
    CreateGraphFont(font, 2 * u, 1.5 * u, FigureEscapement(ctx, angle));
    dc->SelectObject(&gridPen);
    dc->SelectObject(&font);
    const CSize zero = dc->GetTextExtent(QStringLiteral("0"));
    const int cw = zero.cx, ch = zero.cy;

    // Opaque text paints its white background over the grid lines, which keeps the numbers
    // readable.
    const int oldBkMode = dc->SetBkMode(OPAQUE);
    dc->SetBkColor(RGB(255, 255, 255));

    const CRect& fr = ctx.frameRect;
    const CRect& dr = ctx.drawingRect;
    const double xa = WorldXAt(ctx, fr.left), xb = WorldXAt(ctx, fr.right);
    const ValueRange xRange(xa, xb);
    std::vector<double> ticks;
    double step = 0;
    // MakeTicks is called for the step. With non-finite bounds step stays 0, which switches off
    // both the x and the y grid.
    if (std::isfinite(xa) && std::isfinite(xb))
        xRange.MakeTicks(6, ticks, step);
    if (step > 0 && ctx.x1 != ctx.x0) {
        const double o = xRange.NiceValue();
        ForEachGridValue(o, step, xRange.Lo(), xRange.Hi(), [&](double v) {
            // The same linear map as WorldXAt, solved for the abscissa, so lines outside the
            // drawing rectangle still stand at their true world position.
            const int px = dr.left + Trunc((v - ctx.x0) / (ctx.x1 - ctx.x0) * (dr.right - dr.left));
            dc->MoveTo(rot(px, fr.top));
            dc->LineTo(rot(px, fr.bottom));
            const QString t = DoubleToShortText(v);
            const int n = static_cast<int>(t.size());
            const CPoint at = rot(px - (cw * n) / 2, ctx.plotRect.bottom - (s * ch) / 2);
            dc->TextOut(at.x, at.y, t);
        });
    }

    dc->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    const double ya = WorldYAt(ctx, fr.top), yb = WorldYAt(ctx, fr.bottom);
    if (step > 0 && ctx.y1 != ctx.y0 && std::isfinite(ya) && std::isfinite(yb)) {
        const ValueRange yRange(ya, yb);
        const double o = yRange.NiceValue();
        // A first pass finds the longest number, so that the second can align the column on its
        // right. If "-10" is the longest, r is 4 and the unturned numbers end 4 digit widths from
        // the frame's left edge.
        int r = 0;
        ForEachGridValue(o, step, yRange.Lo(), yRange.Hi(), [&](double v) {
            r = std::max(r, static_cast<int>(DoubleToShortText(v).size()) + 1);
        });
        ForEachGridValue(o, step, yRange.Lo(), yRange.Hi(), [&](double v) {
            const int py = dr.bottom + Trunc((dr.top - dr.bottom) * (v - ctx.y0) / (ctx.y1 - ctx.y0));
            dc->MoveTo(rot(fr.left, py));
            dc->LineTo(rot(fr.right, py));
            const CPoint at = upright ? rot(fr.left + (r + 1) * s * cw - cw, py - ch / 2)
                                      : rot(fr.left + r * cw, py - (s * ch) / 2);
            dc->TextOut(at.x, at.y, DoubleToShortText(v));
        });
    }

    // Restored by hand, because the guard looks after pen, brush and font but not the background
    // mode.
    dc->SetBkMode(oldBkMode);
    dc->SetTextAlign(TA_CENTER);
    dc->SelectObject(&outlinePen);

    const ValueRect world = WorldWindow(ctx);
    for (int i = 0; i < project.m_Layers.GetCount(); ++i) {
        const clsKoLayer& layer = project.m_Layers.GetAt(i);
        const int n = layer.GetNodeCount();
        if (n == 0)
            continue;
        std::vector<CPoint> pts;
        pts.reserve(static_cast<size_t>(n));
        bool complete = true;
        for (int k = 0; k < n && complete; ++k) {
            NodePoint p;
            complete = NodeOfNumber(project.m_Nodes, layer.GetNodeNo(k), p);
            if (complete)
                pts.push_back(rot(MapToRect(p.x, p.y, world, dr)));
        }
        if (!complete)
            continue;
        // Colour and number both follow the layer's index, so a layer that is skipped leaves a gap
        // in the numbers instead of renumbering the rest.
        CBrush brush(CyclicColor(project.m_LayerColors, i, RGB(255, 255, 255)));
        CBrush* previous = dc->SelectObject(&brush);
        dc->Polygon(pts.data(), n);
        // The old brush goes back before DeleteObject, which must not meet a brush still selected.
        if (previous)
            dc->SelectObject(previous);
        brush.DeleteObject();
        // Summed in 64 bits, since many large device coordinates could overflow an int. n is not 0
        // here, and a complete layer has exactly n points.
        long long sx = 0, sy = 0;
        for (const CPoint& p : pts) {
            sx += p.x;
            sy += p.y;
        }
        const int mx = static_cast<int>(sx / n), my = static_cast<int>(sy / n);
        // TA_CENTER centres the number sideways only; the half digit height takes care of the
        // vertical.
        dc->TextOut(mx, my + (s * ch) / 2, FormatInt(i + 1, INT_MIN));
    }
}

void DrawWaterLevel(GraphContext& ctx, const clsKoProject& project, double angle)
{
    CDC* dc = ctx.dc;
    if (!dc || project.m_Water.GetCount() == 0)
        return;
    CPen pen;
    // A forced print scale is tested first and so wins over Word picture mode. On the screen the
    // pen stays uncreated and is not selected.
    if (ctx.IsPrintScaleForced() || ctx.IsPrinter())
        pen.CreatePen(PS_SOLID, 10, RGB(0, 0, 255));
    else if (ctx.IsWordPicture())
        pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
    SelectionGuard guard(dc);
    if (pen.IsCreated())
        dc->SelectObject(&pen);
    const FigureTurn rot = FigureTurn::AboutCentreOf(ctx.frameRect, angle);
    const ValueRect world = WorldWindow(ctx);
    for (int i = 0; i < project.m_Water.GetCount(); ++i) {
        const NodePoint& p = project.m_Water.GetAt(i);
        const CPoint d = rot(MapToRect(p.x, p.y, world, ctx.drawingRect));
        // The first point just places the pen, so a water level of a single point shows no line.
        if (i == 0)
            dc->MoveTo(d);
        else
            dc->LineTo(d);
    }
}
