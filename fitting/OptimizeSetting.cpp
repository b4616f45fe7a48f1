/*
 * Checks a tolerance, scales a draw into a start range and seeds the shared generator.
 */
#include "OptimizeSetting.h"
#include "MtRandom.h"
#include "NoValue.h"

#include <cstdint>

bool IsAcceptedTolerance(double v)
{
    return v != NO_VALUE && v >= 1e-10 && v <= 1000;
}

double RandomStartValue(double minimum, double maximum, double u)
{
    // Bounds 2 and 10 with u = 0.25 give 4.
    return minimum + u * (maximum - minimum);
}

void MtSeedFromTime(std::time_t seconds)
{
    MtSeed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds) & 0xFFFFFFFFu));
}
