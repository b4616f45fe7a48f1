#pragma once
// A plain (x, y) pair of doubles.

struct XYPoint {
    double x = 0;
    double y = 0;

    XYPoint() = default;
    XYPoint(double px, double py) : x(px), y(py) {}
};
