#pragma once
// The points of one curve with their x and y extents. The ranges follow the
// points only when the owner calls UpdateRanges after filling them.
#include "ValueRange.h"
#include "XYPoint.h"

#include <vector>

class WaveSeries {
public:
    std::vector<XYPoint> points;
    ValueRange xRange;
    ValueRange yRange;

    void AddPoint(double x, double y) { points.emplace_back(x, y); }
    void AddPoint(const XYPoint& p) { points.push_back(p); }
    void ResetRanges();
    void UpdateRanges();
};
