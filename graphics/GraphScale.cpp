/*
 * Picks one scale for both axes, so the data range fits between the margins without distortion.
 */
#include "GraphScale.h"

double GraphScale::FitToWindow()
{
    const double sx = (static_cast<double>(width) - 2.0 * marginX) / (xMax - xMin);
    const double sy = (static_cast<double>(height) - 2.0 * marginY) / (yMax - yMin);
    scale = sy <= sx ? sy : sx;
    if (!scaleLocked)
        baseScale = scale;
    return scale;
}
