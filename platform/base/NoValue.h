#pragma once
// The no-value markers of grids, files and models: a missing double is -9e32,
// a missing int is INT_MIN. Compare through these helpers only.
#include <climits>

constexpr double NO_VALUE = -9e32;
constexpr int NO_VALUE_INT = INT_MIN;

constexpr bool IsNoValue(double v) { return v == NO_VALUE; }
constexpr bool IsNoValue(int v) { return v == NO_VALUE_INT; }
constexpr bool HasValue(double v) { return v != NO_VALUE; }
constexpr bool HasValue(int v) { return v != NO_VALUE_INT; }

// A value a drawing can place: set and finite. A point without one is left out
// of a drawing, and the rest is drawn.
constexpr bool IsDrawable(double v) { return v != NO_VALUE && v - v == 0; }
