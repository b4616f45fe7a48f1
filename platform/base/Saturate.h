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

// The bound of device coordinates: GDI itself works within +-2^27. A coordinate
// kept inside it leaves room for every offset a drawing adds to it (a marker's
// radius, a text height, a pen width, a window origin) without overflowing int.
constexpr int DEVICE_COORD_LIMIT = 1 << 27;

// Double to a device coordinate: truncated toward zero as SaturateToInt, but
// clamped to +-DEVICE_COORD_LIMIT. NaN gives 0.
constexpr int SaturateToDeviceCoord(double v)
{
    if (!(v == v))
        return 0;
    if (v >= DEVICE_COORD_LIMIT)
        return DEVICE_COORD_LIMIT;
    if (v <= -DEVICE_COORD_LIMIT)
        return -DEVICE_COORD_LIMIT;
    return static_cast<int>(v);
}
