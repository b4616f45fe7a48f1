#pragma once
// The random-restart settings of the fits. Every optimiser runs a bounded loop of
// trials: the first from the start values as entered, each later one (when random
// restarts are allowed) from start values drawn between each parameter's minimum
// and maximum, until a residual falls below the tolerance. The draws come from the
// one process-wide MT19937 (MtRandom.h).
#include <ctime>

// Settings of the SR-N fit.
class OptimizeSetting {
public:
    OptimizeSetting() = default;
    void Reset() { *this = OptimizeSetting(); }

    int randomRestarts = 1;  // used as bool
    int maxTrials = 5;
    double tolerance = 1e-6;
};

// Whether a fitting window takes a tolerance typed into its edit: from 1e-10
// to 1000, both included; the no-value marker of an empty or unreadable text
// is refused, and the edit shows the tolerance in force again.
bool IsAcceptedTolerance(double v);

// The start value of a later trial: minimum + u (maximum - minimum) for a draw u.
double RandomStartValue(double minimum, double maximum, double u);

// Seeds the shared generator with the low 32 bits of a time in seconds, as the
// HD/GHE determination does at the start of every run; the other optimisers never
// reseed, so their restarts continue the sequence of seed 5489.
void MtSeedFromTime(std::time_t seconds);
