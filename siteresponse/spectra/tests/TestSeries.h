#pragma once
// Reproducible test series: uniform noise in [-amplitude, amplitude].
#include <random>
#include <vector>

inline std::vector<double> RandomSeries(size_t n, unsigned seed, double amplitude)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-amplitude, amplitude);
    std::vector<double> x(n);
    for (auto& v : x)
        v = u(gen);
    return x;
}
