#pragma once
// Numeric helpers shared by all geometry and graph code, with the tolerances
// every cut, crossing and comparison relies on.
#include <cfloat>

inline constexpr double Abs(double x) { return x < 0 ? -x : x; }

// Zero test of lengths and coordinate differences; coincidence of ring ends.
inline constexpr double GeomEpsilon() { return 1e-14; }
// Coincidence of crossing points, split points and edge tests.
inline constexpr double PointTolerance() { return 1e-4; }

inline constexpr double LowestDouble() { return -DBL_MAX; }
inline constexpr double HighestDouble() { return DBL_MAX; }

inline constexpr double MaxOf(double a, double b) { return a >= b ? a : b; }
inline constexpr double MinOf(double a, double b) { return a <= b ? a : b; }
