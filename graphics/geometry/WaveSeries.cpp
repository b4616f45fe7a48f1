/*
 * Recomputes a curve's x and y extents in one pass over its points; without points both become (0,
 * 0).
 */
#include "WaveSeries.h"

#include <cfloat>

void WaveSeries::ResetRanges()
{
    xRange = ValueRange();
    yRange = ValueRange();
}

void WaveSeries::UpdateRanges()
{
    if (points.empty()) {
        ResetRanges();
        return;
    }
    // The limits start reversed so that the first ordinary coordinate replaces both.
    double xMin = DBL_MAX, yMin = DBL_MAX, xMax = -DBL_MAX, yMax = -DBL_MAX;
    // Strict comparisons: a NaN coordinate is skipped.
    for (const XYPoint& p : points) {
        if (p.x < xMin)
            xMin = p.x;
        if (p.x > xMax)
            xMax = p.x;
        if (p.y < yMin)
            yMin = p.y;
        if (p.y > yMax)
            yMax = p.y;
    }
    xRange.Set(xMin, xMax);
    yRange.Set(yMin, yMax);
}
