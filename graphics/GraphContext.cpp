/*
 * Maps the data's world window onto the output and back. ApplyMargin cuts plotRect out of
 * outerRect, FitAspect or FitAspectHeight then derives drawingRect from plotRect and the world
 * window, and WorldToDevice and DeviceToWorld work from drawingRect, the world window and zoom.
 * The world range and the margin must therefore be set before the fit, and the fit repeated after
 * either changes. SetMargins is the shorter way that ignores the aspect and sets both rectangles
 * at once.
 */
#include "GraphContext.h"
#include "ValueRange.h"

#include "Saturate.h"

#include <cmath>

namespace {

// Shrinks one side pair by the ratio, whichever way the axis runs.
void ShrinkSides(int& a, int& b, double m)
{
    // Both sides are copied first, because the second line still needs the old a after it has been
    // overwritten. A ratio of 0.25 turns 0 and 100 into 25 and 75, and 100 and 0 into 75 and 25.
    const double da = a, db = b;
    a = SaturateToInt((1 - m) * da + m * db);
    b = SaturateToInt((1 - m) * db + m * da);
}

} // namespace

GraphContext::GraphContext()
{
    frameRect.SetRectEmpty();
    outerRect.SetRectEmpty();
    plotRect.SetRectEmpty();
    drawingRect.SetRectEmpty();
    Reset();
}

// outerRect, drawingRect and window keep their values through a reset, which is why the
// constructor empties the rectangles itself.
void GraphContext::Reset()
{
    dc = nullptr;
    frameRect.SetRectEmpty();
    plotRect.SetRectEmpty();
    marginRatio = 0.075;
    x0 = y0 = x1 = y1 = 0;
    zoom = 1.0;
    outputMode = 0;
    printScale = false;
}

void GraphContext::SetWorldRange(double wx0, double wy0, double wx1, double wy1)
{
    x0 = wx0;
    y0 = wy0;
    x1 = wx1;
    y1 = wy1;
}

double GraphContext::WorldWidth() const
{
    return std::fabs(x1 - x0);
}

double GraphContext::WorldHeight() const
{
    return std::fabs(y1 - y0);
}

// A window without width counts as square, which avoids a division by zero.
double GraphContext::WorldAspect() const
{
    const double w = WorldWidth();
    return w == 0 ? 1.0 : WorldHeight() / w;
}

CDPoint GraphContext::WorldCentre() const
{
    return CDPoint((x1 + x0) / 2, (y1 + y0) / 2);
}

// Starts from outerRect on each call, so repeated calls do not shrink the plot further.
// drawingRect stays as it was until the next fit.
void GraphContext::ApplyMargin()
{
    plotRect = outerRect;
    ShrinkSides(plotRect.left, plotRect.right, marginRatio);
    ShrinkSides(plotRect.top, plotRect.bottom, marginRatio);
}

void GraphContext::SetMargins(double ratioX, double ratioY)
{
    CRect r = outerRect;
    ShrinkSides(r.left, r.right, ratioX);
    ShrinkSides(r.top, r.bottom, ratioY);
    plotRect = r;
    drawingRect = r;
}

void GraphContext::FitAspect()
{
    const double a = WorldAspect();
    const double p = std::fabs(static_cast<double>(plotRect.bottom - plotRect.top)
        / static_cast<double>(plotRect.right - plotRect.left));
    const CPoint c = plotRect.CenterPoint();
    if (a > p) {
        // Relatively taller world: full plot height, narrower width.
        const int half = SaturateToInt(static_cast<double>(plotRect.right - plotRect.left) * (p / a) / 2);
        drawingRect = CRect(c.x - half, plotRect.top, c.x + half, plotRect.bottom);
    } else {
        // half carries the sign of top - bottom, so the new rectangle keeps the orientation of
        // plotRect.
        const int half = SaturateToInt(static_cast<double>(plotRect.top - plotRect.bottom) * (a / p) / 2);
        drawingRect = CRect(plotRect.left, c.y + half, plotRect.right, c.y - half);
    }
}

void GraphContext::FitAspectHeight()
{
    const double a = WorldAspect();
    const double p = std::fabs(static_cast<double>(plotRect.bottom - plotRect.top)
        / static_cast<double>(plotRect.right - plotRect.left));
    const CPoint c = plotRect.CenterPoint();
    // Full width, and y at twice the scale of x: no halving.
    const int d = SaturateToInt(static_cast<double>(plotRect.top - plotRect.bottom) * (a / p));
    // In a 200 by 100 plot an aspect of 0.25 gives a drawing 100 high; taller worlds reach beyond
    // plotRect.
    drawingRect = CRect(plotRect.left, c.y + d, plotRect.right, c.y - d);
}

CPoint GraphContext::WorldToDevice(double x, double y) const
{
    const double ww = WorldWidth();
    const double wh = WorldHeight();
    // A degenerate world window maps to the centre.
    const double fx = ww == 0 ? 0.5 : (x - x0) / ww;
    const double fy = wh == 0 ? 0.5 : (y - y0) / wh;
    // Offsets are taken from the centre, so zoom enlarges the figure about the middle of
    // drawingRect. On a width of 100 from 0, fx = 0.75 lands at 75, and with zoom 2 at 100.
    const CPoint c = drawingRect.CenterPoint();
    double w = static_cast<double>(drawingRect.right) - drawingRect.left;
    double h = static_cast<double>(drawingRect.top) - drawingRect.bottom;
    if (zoom != 1.0) {
        w = SaturateToInt(w * zoom);
        h = SaturateToInt(h * zoom);
    }
    // Kept within the device-coordinate range, so the offsets a figure adds
    // to a mapped point (marks, labels, pan) cannot overflow.
    return CPoint(SaturateToDeviceCoord(c.x + std::trunc(w * (fx - 0.5))),
        SaturateToDeviceCoord(c.y + std::trunc(h * (fy - 0.5))));
}

// The difference of two mapped points, so zoom and clamping are included; a world window without
// width gives 0.
int GraphContext::LengthToDevice(double length) const
{
    return SaturateToInt(static_cast<double>(WorldToDevice(length, 0).x) - WorldToDevice(0, 0).x);
}

// The inverse of WorldToDevice up to its truncation: zoom divides the visible world window instead
// of enlarging the rectangle, and a rectangle without extent gives the world centre.
CDPoint GraphContext::DeviceToWorld(int x, int y) const
{
    const double w = static_cast<double>(drawingRect.right) - drawingRect.left;
    const double h = static_cast<double>(drawingRect.top) - drawingRect.bottom;
    const double fx = w == 0 ? 0.5 : (x - drawingRect.left) / w;
    const double fy = h == 0 ? 0.5 : (y - drawingRect.bottom) / h;
    const CDPoint c = WorldCentre();
    double ww = WorldWidth();
    double wh = WorldHeight();
    if (zoom != 1.0) {
        ww /= zoom;
        wh /= zoom;
    }
    return CDPoint(c.x + (fx - 0.5) * ww, c.y + (fy - 0.5) * wh);
}

int GraphContext::ClipToRect(CRgn& region, const CRect& deviceRect)
{
    region.CreateRectRgn(deviceRect.left, deviceRect.top, deviceRect.right, deviceRect.bottom);
    return dc ? dc->SelectClipRgn(&region) : RGN_ERROR;
}

void GraphContext::ClearClip()
{
    if (dc)
        dc->SelectClipRgn(nullptr);
}

double DecadeMantissa(double x)
{
    return x / Pow10Floor(x);
}
