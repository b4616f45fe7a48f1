#include "OptimizeSetting.h"
#include "MtRandom.h"

#include <cstdint>

double RandomStartValue(double minimum, double maximum, double u)
{
    return minimum + u * (maximum - minimum);
}

void MtSeedFromTime(std::time_t seconds)
{
    MtSeed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds) & 0xFFFFFFFFu));
}

void MtSeedFromClock()
{
    MtSeedFromTime(std::time(nullptr));
}
