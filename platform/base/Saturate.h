#pragma once
// Double to int, truncating toward zero as a C cast does, but saturating at the
// int range instead of the undefined behaviour of an out-of-range cast.
// NaN gives 0.
#include <climits>
#include <cmath>

constexpr int SaturateToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

constexpr long long SaturateToInt64(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 9223372036854775807.0)
        return LLONG_MAX;
    if (v <= -9223372036854775808.0)
        return LLONG_MIN;
    return static_cast<long long>(v);
}
