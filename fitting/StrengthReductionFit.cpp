/*
 * Evaluates the two forms of the fitted curve and resets or copies its values.
 */
#include "StrengthReductionFit.h"

#include <cmath>

void StrengthReductionFit::Reset()
{
    *this = StrengthReductionFit();
}

void StrengthReductionFit::AssignFrom(std::unique_ptr<StrengthReductionFit> source)
{
    // A null source leaves the present values as they are.
    if (source)
        *this = *source;
}

double StrengthReductionFit::Evaluate(double x) const
{
    return p1 * std::exp(-std::pow(x / p2, p3)) + p4 * std::exp(-std::pow(x / p5, p6));
}

double StrengthReductionFit::EvaluateLinear(double x) const
{
    return p1 + p2 * x;
}
