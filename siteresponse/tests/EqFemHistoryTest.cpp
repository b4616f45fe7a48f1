#include "EqFemHistory.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

using cd = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// The peak is read in runs of several registers with a scalar tail, so every
// case is tried at every position of a history longer than one run.
TEST(EqFemHistory, PeakIsTheLargestMagnitudeAndNaNWhenAnyValueIsNotFinite)
{
    constexpr size_t n = 37;
    struct Case {
        double planted;
        double expected;  // NaN: the peak must be NaN
    };
    const Case cases[] = {
        {-3.5, 3.5},             // a negative value counts by its magnitude
        {2.0, 2.0},              // just above the background's largest (1.5)
        {kLargest, kLargest},    // the largest finite number is finite
        {-kLargest, kLargest},
        {kInf, kNaN},
        {-kInf, kNaN},
        {kNaN, kNaN},
        {-kNaN, kNaN},
    };
    for (const Case& c : cases)
        for (size_t at = 0; at < n; ++at) {
            std::vector<double> v(n);
            for (size_t j = 0; j < n; ++j)
                v[j] = (j % 3 == 0 ? -1.0 : 1.0) * (0.5 + double(j % 5) * 0.25);  // |v| <= 1.5
            v[at] = c.planted;
            const double peak = PeakOfHistory(v.data(), n);
            if (std::isnan(c.expected))
                EXPECT_TRUE(std::isnan(peak)) << c.planted << " at " << at;
            else
                EXPECT_EQ(peak, c.expected) << c.planted << " at " << at;
            // Only the first count values are read: those before the planted one.
            double before = 0.0;
            for (size_t j = 0; j < at; ++j)
                before = std::max(before, std::fabs(v[j]));
            EXPECT_EQ(PeakOfHistory(v.data(), at), before) << c.planted << " at " << at;
        }
    EXPECT_EQ(PeakOfHistory(nullptr, 0), 0.0);
    const std::vector<double> zeros = {-0.0, 0.0, -0.0};
    EXPECT_EQ(PeakOfHistory(zeros.data(), zeros.size()), 0.0);
}

// Each entry must be the complex expression's own number, bit for bit, for
// every length (two entries a register, one left over for an odd count), and
// the entries around the range must stay as they were.
TEST(EqFemHistory, StrainSpectrumHasTheDigitsOfTheComplexExpression)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    const double thickness = 0.7;
    for (int last : {0, 1, 2, 3, 8, 9, 64}) {
        const size_t size = static_cast<size_t>(last) + 2;
        std::vector<cd> lower(size), upper(size), input(size);
        for (size_t k = 0; k < size; ++k) {
            lower[k] = {u(gen), u(gen) * 1e-7};
            upper[k] = {u(gen) * 1e3, u(gen)};
            input[k] = {u(gen) * 1e-3, u(gen)};
        }
        const cd untouched(-9.0, 9.0);
        std::vector<cd> s(size, untouched);
        StrainSpectrum(s.data(), lower.data(), upper.data(), input.data(), thickness, last);
        EXPECT_EQ(s[0], untouched) << last;
        EXPECT_EQ(s[size - 1], untouched) << last;
        for (int k = 1; k <= last; ++k) {
            const cd expected = (lower[k] - upper[k]) / thickness * input[k];
            EXPECT_EQ(s[k].real(), expected.real()) << last << " " << k;
            EXPECT_EQ(s[k].imag(), expected.imag()) << last << " " << k;
        }
    }
    // A product that overflows is not finite, as the expression's is.
    std::vector<cd> lower(4, cd(1e300, 1e300)), upper(4, cd(-1e300, 0.0)), input(4, cd(1e10, -1e10)), s(4);
    StrainSpectrum(s.data(), lower.data(), upper.data(), input.data(), 1e-10, 3);
    for (int k = 1; k <= 3; ++k) {
        const cd expected = (lower[k] - upper[k]) / 1e-10 * input[k];
        EXPECT_FALSE(std::isfinite(expected.real()) && std::isfinite(expected.imag()));
        EXPECT_FALSE(std::isfinite(s[k].real()) && std::isfinite(s[k].imag())) << k;
    }
}

// The same for a node's acceleration, with the frequency of each entry formed
// as the expression forms it, and the responses past the stored ones read as 0.
TEST(EqFemHistory, AccelerationSpectrumHasTheDigitsOfTheComplexExpression)
{
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    const double period = 40.96;
    struct Case {
        int last, stored;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{7, 8}, Case{8, 9}, Case{9, 4}, Case{9, 0},
                         Case{64, 65}, Case{64, 10}}) {
        const size_t size = static_cast<size_t>(c.last) + 2;
        std::vector<cd> h(static_cast<size_t>(c.stored)), input(size);
        for (auto& v : h)
            v = {u(gen) * 1e-4, u(gen) * 1e-3};
        for (auto& v : input)
            v = {u(gen), u(gen) * 1e-2};
        const cd untouched(-9.0, 9.0);
        std::vector<cd> s(size, untouched);
        AccelerationSpectrum(s.data(), h.data(), c.stored, input.data(), period, c.last);
        EXPECT_EQ(s[0], untouched);
        EXPECT_EQ(s[size - 1], untouched);
        for (int k = 1; k <= c.last; ++k) {
            const double w = 2.0 * std::numbers::pi * k / period;
            const cd response = k < c.stored ? h[static_cast<size_t>(k)] : cd();
            const cd expected = input[static_cast<size_t>(k)] * (1.0 - w * w * response);
            EXPECT_EQ(s[k].real(), expected.real()) << c.last << " " << c.stored << " " << k;
            EXPECT_EQ(s[k].imag(), expected.imag()) << c.last << " " << c.stored << " " << k;
        }
    }
}

} // namespace
