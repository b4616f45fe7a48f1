#pragma once
// The program's one Mersenne Twister MT19937 (the reference generator): every
// random draw of the process shares its state.
#include <cstdint>

void MtSeed(std::uint32_t seed);
// Next 32-bit output; seeds with 5489 first when nobody has seeded.
std::uint32_t MtRandUInt32();
// MtRandUInt32 / (2^32 - 1): [0, 1], both ends included.
double MtRandReal();
