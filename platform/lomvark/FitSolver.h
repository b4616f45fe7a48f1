#pragma once
// Bounded nonlinear least squares of one fitting problem: Levenberg-Marquardt
// steps kept in the bounds, derivatives from Ceres Solver's jets (header only:
// no solver of that library runs, so it never writes to standard error).
#include "FitProblem.h"

#include <vector>

namespace lomvark {

struct FitResult {
    bool ok = false;             // false: the curve could not be evaluated
    double residualNorm = 0.0;   // sqrt of the sum of squared residuals
    std::vector<double> params;  // fitted parameters in file order
};

// How much work one fit may do, counted in evaluations of the curve at all its
// points (with or without derivatives), so that one input always gives one
// answer, whatever the machine's speed or load. The allowance is
// pointEvaluations / n evaluations, kept between the two counts: it shrinks as
// the points grow, which bounds the time of a fit of very many points, and for
// the few dozen points of a laboratory series it is far beyond what a fit uses.
struct FitLimits {
    long long pointEvaluations = 40'000'000;
    long long minEvaluations = 60;
    long long maxEvaluations = 40'000;
};

FitResult SolveFit(const FitProblem& problem, const FitLimits& limits = {});

// The curve of the problem's code at x for the given parameters (file order).
double EvaluateCurve(const FitProblem& problem, const std::vector<double>& params, double x);

} // namespace lomvark
