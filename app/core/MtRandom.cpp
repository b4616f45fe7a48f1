/*
 * Produces random 32-bit numbers from one state array shared by the process, renewing all 624
 * words at a time and handing them out one by one. A mutex guards the array and its index, so
 * threads draw from one common sequence.
 */
#include "MtRandom.h"

#include <mutex>

namespace {
constexpr int N = 624;
constexpr int M = 397;
constexpr std::uint32_t MATRIX_A = 0x9908b0dfU;
constexpr std::uint32_t UPPER_MASK = 0x80000000U;
constexpr std::uint32_t LOWER_MASK = 0x7fffffffU;

std::uint32_t g_mt[N];
int g_mti = N + 1;  // never seeded
std::mutex g_mtMutex;

// The caller must hold g_mtMutex. MtRandUInt32 calls this and not MtSeed, because locking a
// std::mutex twice in one thread is not allowed.
void SeedLocked(std::uint32_t s)
{
    g_mt[0] = s;
    for (g_mti = 1; g_mti < N; ++g_mti)
        g_mt[g_mti] = 1812433253U * (g_mt[g_mti - 1] ^ (g_mt[g_mti - 1] >> 30)) + static_cast<std::uint32_t>(g_mti);
    g_mti = N;
}
} // namespace

void MtSeed(std::uint32_t seed)
{
    std::lock_guard<std::mutex> lock(g_mtMutex);
    SeedLocked(seed);
}

std::uint32_t MtRandUInt32()
{
    std::lock_guard<std::mutex> lock(g_mtMutex);
    static const std::uint32_t mag01[2] = {0U, MATRIX_A};
    std::uint32_t y;
    if (g_mti >= N) {
        if (g_mti == N + 1)
            SeedLocked(5489U);
        int kk;
        for (kk = 0; kk < N - M; ++kk) {
            y = (g_mt[kk] & UPPER_MASK) | (g_mt[kk + 1] & LOWER_MASK);
            g_mt[kk] = g_mt[kk + M] ^ (y >> 1) ^ mag01[y & 1U];
        }
        // From kk = 227 on, the partner word lies at the start of the array and is already
        // renewed, so the loops must run in this order.
        for (; kk < N - 1; ++kk) {
            y = (g_mt[kk] & UPPER_MASK) | (g_mt[kk + 1] & LOWER_MASK);
            g_mt[kk] = g_mt[kk + (M - N)] ^ (y >> 1) ^ mag01[y & 1U];
        }
        y = (g_mt[N - 1] & UPPER_MASK) | (g_mt[0] & LOWER_MASK);
        g_mt[N - 1] = g_mt[M - 1] ^ (y >> 1) ^ mag01[y & 1U];
        g_mti = 0;
    }
    y = g_mt[g_mti++];
    y ^= (y >> 11);
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    y ^= (y >> 18);
    return y;
}

double MtRandReal()
{
    return static_cast<double>(MtRandUInt32()) / 4294967295.0;
}
