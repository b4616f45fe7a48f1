#include "EqFemHistory.h"

#include "CpuFeatures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using cd = std::complex<double>;

// Several running maxima side by side in vector types (four doubles a
// register with AVX2, two otherwise): the largest of them is the same number.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
template <typename V, typename M>
inline __attribute__((always_inline)) double PeakOfLanes(const double* v, size_t count)
{
    constexpr size_t W = sizeof(V) / sizeof(double);
    constexpr size_t R = 4;  // registers
    constexpr double kLargest = std::numeric_limits<double>::max();
    V largest, peak[R];
    M magnitude, finite[R];
    for (size_t l = 0; l < W; ++l) {
        largest[l] = kLargest;
        magnitude[l] = 0x7fffffffffffffffLL;
    }
    for (size_t h = 0; h < R; ++h) {
        peak[h] = largest * 0.0;
        finite[h] = magnitude | ~magnitude;
    }
    size_t j = 0;
    for (; j + R * W <= count; j += R * W)
#pragma GCC unroll 4
        for (size_t h = 0; h < R; ++h) {
            V x;
            __builtin_memcpy(&x, v + j + W * h, sizeof x);
            const V a = reinterpret_cast<V>(reinterpret_cast<M>(x) & magnitude);
            finite[h] &= a <= largest;  // false for NaN and infinity
            peak[h] = a > peak[h] ? a : peak[h];
        }
    double most = 0.0;
    bool allFinite = true;
    for (size_t h = 0; h < R; ++h)
        for (size_t l = 0; l < W; ++l) {
            allFinite = allFinite && finite[h][l] != 0;
            most = std::max(most, peak[h][l]);
        }
    for (; j < count; ++j) {
        const double a = std::fabs(v[j]);
        allFinite = allFinite && a <= kLargest;
        most = std::max(most, a);
    }
    return allFinite ? most : std::numeric_limits<double>::quiet_NaN();
}

typedef double Double4 __attribute__((vector_size(32)));
typedef long long Mask4 __attribute__((vector_size(32)));
typedef double Double2 __attribute__((vector_size(16)));
typedef long long Mask2 __attribute__((vector_size(16)));

__attribute__((target("avx2"))) double PeakOfAvx2(const double* v, size_t count)
{
    return PeakOfLanes<Double4, Mask4>(v, count);
}

// Two complex products x y side by side (two entries a register), each as
// (xr yr - xi yi) + (xr yi + xi yr)i: the digits of the complex product of
// either order (a product or sum of two doubles is the same in either order).
__attribute__((target("avx2"))) inline __attribute__((always_inline)) Double4
ProductOfPairs(Double4 x, Double4 y)
{
    const Double4 xs = __builtin_shuffle(x, Mask4{1, 0, 3, 2});  // (xi, xr)
    const Double4 yr = __builtin_shuffle(y, Mask4{0, 0, 2, 2});
    const Double4 yi = __builtin_shuffle(y, Mask4{1, 1, 3, 3});
    const Double4 p = x * yr;   // (xr yr, xi yr)
    const Double4 r = xs * yi;  // (xi yi, xr yi)
    return __builtin_shuffle(p - r, p + r, Mask4{0, 5, 2, 7});
}

// Two entries a register: the quotient part by part, the product as
// (ac - bd) + (ad + bc)i, as the complex expression evaluates them.
__attribute__((target("avx2"))) void StrainSpectrumAvx2(cd* s, const cd* lower, const cd* upper, const cd* input,
                                                       double thickness, int last)
{
    const double* l = reinterpret_cast<const double*>(lower);
    const double* u = reinterpret_cast<const double*>(upper);
    const double* x = reinterpret_cast<const double*>(input);
    double* out = reinterpret_cast<double*>(s);
    const Double4 t = {thickness, thickness, thickness, thickness};
    int k = 1;
    for (; k + 1 <= last; k += 2) {
        const size_t at = 2 * static_cast<size_t>(k);
        Double4 a, b, c;
        __builtin_memcpy(&a, l + at, sizeof a);
        __builtin_memcpy(&b, u + at, sizeof b);
        __builtin_memcpy(&c, x + at, sizeof c);
        const Double4 v = ProductOfPairs((a - b) / t, c);
        __builtin_memcpy(out + at, &v, sizeof v);
    }
    for (; k <= last; ++k)
        s[k] = (lower[k] - upper[k]) / thickness * input[k];
}

// 1 - w^2 h as the complex expression forms it: (1 - w^2 hr, 0 - w^2 hi); the
// product with the input as (ac - bd) + (ad + bc)i; two entries a register.
__attribute__((target("avx2"))) int AccelerationSpectrumAvx2(cd* s, const cd* h, const cd* input, double period,
                                                            int last)
{
    const double* hv = reinterpret_cast<const double*>(h);
    const double* x = reinterpret_cast<const double*>(input);
    double* out = reinterpret_cast<double*>(s);
    const Double4 twoPi = {2.0 * std::numbers::pi, 2.0 * std::numbers::pi, 2.0 * std::numbers::pi,
                           2.0 * std::numbers::pi};
    const Double4 t = {period, period, period, period};
    const Double4 one = {1.0, 0.0, 1.0, 0.0};
    int k = 1;
    for (; k + 1 <= last; k += 2) {
        const size_t at = 2 * static_cast<size_t>(k);
        const Double4 kv = {double(k), double(k), double(k + 1), double(k + 1)};
        const Double4 w = twoPi * kv / t;
        Double4 hh, c;
        __builtin_memcpy(&hh, hv + at, sizeof hh);
        __builtin_memcpy(&c, x + at, sizeof c);
        const Double4 v = ProductOfPairs(c, one - w * w * hh);
        __builtin_memcpy(out + at, &v, sizeof v);
    }
    return k;
}

cd AccelerationEntry(const cd* h, int stored, const cd* input, double period, int k)
{
    const double w = 2.0 * std::numbers::pi * k / period;
    return input[k] * (1.0 - w * w * (k < stored ? h[k] : cd()));
}

} // namespace

double PeakOfHistory(const double* v, size_t count)
{
    static const bool avx2 = CpuHasAvx2();
    return avx2 ? PeakOfAvx2(v, count) : PeakOfLanes<Double2, Mask2>(v, count);
}

void StrainSpectrum(cd* s, const cd* lower, const cd* upper, const cd* input, double thickness, int last)
{
    static const bool avx2 = CpuHasAvx2();
    if (avx2) {
        StrainSpectrumAvx2(s, lower, upper, input, thickness, last);
        return;
    }
    for (int k = 1; k <= last; ++k)
        s[k] = (lower[k] - upper[k]) / thickness * input[k];
}

void AccelerationSpectrum(cd* s, const cd* h, int stored, const cd* input, double period, int last)
{
    static const bool avx2 = CpuHasAvx2();
    int k = avx2 ? AccelerationSpectrumAvx2(s, h, input, period, std::min(last, stored - 1)) : 1;
    for (; k <= last; ++k)
        s[k] = AccelerationEntry(h, stored, input, period, k);
}

#pragma GCC diagnostic pop
