#pragma once
// A plain pair of doubles: one point of a curve or of laboratory data.

struct XYPoint {
    double x;
    double y;
    XYPoint(double px, double py) : x(px), y(py) {}
};
