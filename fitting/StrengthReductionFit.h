#pragma once
// The strain window's fitted curve of the apparent friction angle against strain:
// phi(x) = p1 e^(-(x/p2)^p3) + p4 e^(-(x/p5)^p6), that is A1, t1, d1, A2, t2, d2,
// or the straight line p1 + p2 x; with the residual norm of its fit.
#include "NoValue.h"

#include <QString>
#include <memory>

class StrengthReductionFit {
public:
    StrengthReductionFit() = default;

    // Back to a new fit: no name, every value unset.
    void Reset();
    // Takes over the name and the seven values of a fit the caller hands over.
    void AssignFrom(std::unique_ptr<StrengthReductionFit> source);

    // The two-term curve; meaningless until a fit has set the values.
    double Evaluate(double x) const;
    // The straight-line kind.
    double EvaluateLinear(double x) const;

    QString name;
    double p1 = NO_VALUE;
    double p2 = NO_VALUE;
    double p3 = NO_VALUE;
    double p4 = NO_VALUE;
    double p5 = NO_VALUE;
    double p6 = NO_VALUE;
    double residual = NO_VALUE;
};
