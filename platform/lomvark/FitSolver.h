#pragma once
// Bounded nonlinear least squares of one fitting problem with Ceres Solver.
#include "FitProblem.h"

#include <vector>

namespace lomvark {

struct FitResult {
    bool ok = false;             // false: the curve could not be evaluated
    double residualNorm = 0.0;   // sqrt of the sum of squared residuals
    std::vector<double> params;  // fitted parameters in file order
};

FitResult SolveFit(const FitProblem& problem);

// The curve of the problem's code at x for the given parameters (file order).
double EvaluateCurve(const FitProblem& problem, const std::vector<double>& params, double x);

} // namespace lomvark
