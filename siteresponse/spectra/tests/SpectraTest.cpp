/*
 * Checks the planned transforms and the Fourier spectrum against values worked by hand or summed
 * directly. DirectDft is the common reference: it uses no plan, so a wrong sign, scale or entry
 * order in a planned transform shows up as a difference. Tolerances apply where two algorithms
 * round differently, exact equality where one transform is reached by two routes. Refused lengths
 * and values are tested as well, in several cases together with the caller's data staying as it
 * was.
 */
#include "ComplexFftPlan.h"
#include "RealFft.h"
#include "Spectra.h"
#include "TestSeries.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace {

using cd = std::complex<double>;

// The textbook transform, X[k] = (1/N) sum x[j] e^(-2 pi i jk/N).
std::vector<cd> DirectDft(const std::vector<cd>& x)
{
    const size_t n = x.size();
    std::vector<cd> out(n);
    for (size_t k = 0; k < n; ++k) {
        cd sum = 0.0;
        // The product j k is reduced modulo n first, since whole turns do not change the factor
        // and a small angle loses fewer digits. For n = 8 and j = k = 7, 49 % 8 = 1 gives an angle
        // of -pi/4 instead of -49 pi/4.
        for (size_t j = 0; j < n; ++j)
            sum += x[j] * std::polar(1.0, -2.0 * std::numbers::pi * double(j * k % n) / double(n));
        out[k] = sum / double(n);
    }
    return out;
}


} // namespace

TEST(NextPowerOfTwo, Table)
{
    // The rows around 0x80000000 guard the upper limit: beyond it the doubling loop would shift
    // its only bit out, reach 0 and never end, so 0 is returned before the loop.
    const struct { unsigned n, expected; } cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {1000, 1024}, {1024, 1024}, {1025, 2048},
        {0x7fffffffu, 0x80000000u}, {0x80000000u, 0x80000000u}, {0x80000001u, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextPowerOfTwo(c.n), c.expected) << c.n;
}

TEST(RealFft, SpectrumIsTheScaledTransformWithConjugateUpperHalf)
{
    // Odd and even lengths mirror differently: for 7, entries 4 to 6 are the conjugates of 3 to 1,
    // while for 8, entry 4 stands alone between the halves.
    for (int n : {1, 7, 8, 12}) {
        const std::vector<double> x = RandomSeries(size_t(n), 3u + unsigned(n), 100.0);
        RealFft fft;
        ASSERT_TRUE(fft.Setup(n));
        ASSERT_TRUE(fft.Forward(x));
        const std::vector<cd> expected = DirectDft(std::vector<cd>(x.begin(), x.end()));
        ASSERT_EQ(fft.Spectrum().size(), size_t(n));
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(fft.Spectrum()[k].real(), expected[k].real(), 1e-12) << n << " " << k;
            EXPECT_NEAR(fft.Spectrum()[k].imag(), expected[k].imag(), 1e-12) << n << " " << k;
        }
        EXPECT_FALSE(fft.Forward(std::vector<double>(size_t(n) + 1)));
    }
    RealFft none;
    EXPECT_FALSE(none.Setup(0));
    // An empty series is refused too while there is no plan, although its length equals the
    // initial m_n of 0.
    EXPECT_FALSE(none.Forward({}));
}

TEST(FourierSpectrum, SmallExactCases)
{
    const double dt = 0.01;
    struct Case {
        const char* name;
        std::vector<double> x;
        std::vector<double> amplitudes;
        double lower, upper, middle;
    };
    // Both cosines fit a whole number of periods into the 8 samples, so each fills a single pair
    // of entries and nothing leaks into its neighbours.
    std::vector<double> cos2(8), cos1(8);
    for (int j = 0; j < 8; ++j) {
        cos2[j] = std::cos(2.0 * std::numbers::pi * 2.0 * j / 8.0);
        cos1[j] = std::cos(2.0 * std::numbers::pi * 1.0 * j / 8.0);
    }
    const double df8 = 1.0 / (8 * dt);  // 12.5 Hz
    // The mean of the constant series lies in X[0], which is not listed, so its amplitudes are all
    // 0. With two samples the threshold 2 df is 100 Hz, above the highest entry at 50 Hz, so both
    // entries count as 1e-5 and the band runs from 0 to 50 Hz with its middle at 25 Hz.
    const Case cases[] = {
        // X[2] = X[6] = 1/2: amplitude (8 dt / 2) * 1/2 = 2 dt, the only one in the band.
        {"cosine at 2 df", cos2, {0.0, 2 * dt, 0.0, 0.0}, 2 * df8, 2 * df8, 2 * df8},
        // The amplitude at df lies below the threshold frequency 2 df and counts as 1e-5:
        // the band is that of the tiny amplitudes, 0 .. df.
        {"cosine at df", cos1, {2 * dt, 0.0, 0.0, 0.0}, 0.0, df8, df8 / 2},
        {"constant", std::vector<double>(8, 3.5), {0.0, 0.0, 0.0, 0.0}, 0.0, df8, df8 / 2},
        {"two samples", {1.0, -1.0}, {dt}, 0.0, 50.0, 25.0},  // X[1] = 1, df = 50 Hz
    };
    for (const Case& c : cases) {
        std::vector<double> f, a;
        // No frequency is negative, so an output that was never written would still show -1.
        double lo = -1, hi = -1, mid = -1;
        ComputeFourierSpectrum(f, a, c.x, dt, lo, hi, mid);
        const size_t half = c.x.size() / 2;
        ASSERT_EQ(f.size(), half) << c.name;
        ASSERT_EQ(a.size(), half) << c.name;
        for (size_t k = 0; k < half; ++k) {
            EXPECT_DOUBLE_EQ(f[k], (k + 1) / (c.x.size() * dt)) << c.name;
            // The tolerance is absolute because most expected amplitudes are 0, where rounding
            // leaves a tiny remainder that a relative comparison would reject.
            EXPECT_NEAR(a[k], c.amplitudes[k], 1e-15) << c.name << " " << k;
        }
        EXPECT_DOUBLE_EQ(lo, c.lower) << c.name;
        EXPECT_DOUBLE_EQ(hi, c.upper) << c.name;
        EXPECT_DOUBLE_EQ(mid, c.middle) << c.name;
    }
}

TEST(FourierSpectrum, AmplitudesAreHalfNdtTimesTheTransform)
{
    const double dt = 0.02;
    const std::vector<double> x = RandomSeries(12, 11, 100.0);  // not a power of two
    std::vector<double> f, a;
    double lo, hi, mid;
    ComputeFourierSpectrum(f, a, x, dt, lo, hi, mid);
    const std::vector<cd> X = DirectDft(std::vector<cd>(x.begin(), x.end()));
    ASSERT_EQ(a.size(), 6u);
    // The search for the peak starts at 2 because FindBand gets 2 df as its threshold, so the
    // entry at df cannot set the peak even if it is the largest.
    size_t best = 2;
    for (size_t k = 1; k <= 6; ++k) {
        // The factor is 12 * 0.02 / 2 = 0.12 for k = 6 as well, although that entry has no
        // conjugate partner.
        EXPECT_NEAR(a[k - 1], 12 * dt / 2 * std::abs(X[k]), 1e-12) << k;
        if (k >= 2 && std::abs(X[k]) > std::abs(X[best]))
            best = k;
    }
    // The peak of the band is always inside it.
    EXPECT_LE(lo, best / (12 * dt) + 1e-12);
    // The small margin covers k * df and k / (N dt) rounding differently when the peak is itself
    // an edge of the band.
    EXPECT_GE(hi, best / (12 * dt) - 1e-12);
    EXPECT_DOUBLE_EQ(mid, (lo + hi) / 2);
}

TEST(FourierSpectrum, RefusedInputChangesNothing)
{
    // The values that are not finite stand at the start, inside and at the end, so a check that
    // skips part of the series fails here.
    const struct { std::vector<double> x; double dt; } cases[] = {
        {{5.0}, 0.01}, {{}, 0.01}, {{1.0, 2.0}, 0.0}, {{1.0, 2.0}, -0.01},
        {{1.0, 2.0, std::nan(""), 4.0}, 0.01},
        {{1.0, 2.0, 3.0, -HUGE_VAL}, 0.01},
        {{HUGE_VAL, 2.0}, 0.01},
    };
    for (const auto& c : cases) {
        // The lists begin with different lengths and values, so clearing, resizing or filling
        // either before the input is refused would be noticed. ComputeResponseSpectrum differs
        // here: it empties its lists.
        std::vector<double> f{7.0}, a{8.0, 9.0};
        double lo = 1, hi = 2, mid = 3;
        ComputeFourierSpectrum(f, a, c.x, c.dt, lo, hi, mid);
        EXPECT_EQ(f, std::vector<double>{7.0});
        EXPECT_EQ(a, (std::vector<double>{8.0, 9.0}));
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 2);
        EXPECT_EQ(mid, 3);
    }
}

TEST(ComplexFftPlan, ForwardScalesByOneOverNAndBackwardInverts)
{
    for (int n : {1, 6, 16}) {
        std::mt19937 gen(static_cast<unsigned>(n));
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::vector<cd> x(static_cast<size_t>(n));
        for (auto& v : x)
            v = {u(gen), u(gen)};
        ComplexFftPlan plan;
        ASSERT_TRUE(plan.Setup(n));
        // Forward overwrites its argument, so x is kept for the direct sum and for the round trip.
        std::vector<cd> y = x;
        ASSERT_TRUE(plan.Forward(y));
        const std::vector<cd> expected = DirectDft(x);
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(std::abs(y[k] - expected[k]), 0.0, 1e-14) << n << " " << k;
        std::vector<cd> back;
        // The copying form runs first because it needs y as the spectrum; the in-place form below
        // then replaces y and must give identical digits. Forward has already divided by N, so the
        // backward result is x without a further factor.
        ASSERT_TRUE(TransformBackwardCopy(plan, y, back));
        EXPECT_NEAR(std::abs(y[0] - expected[0]), 0.0, 1e-14);  // the source is left alone
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(std::abs(back[j] - x[j]), 0.0, 1e-14) << n << " " << j;
        ASSERT_TRUE(TransformBackward(plan, y));
        EXPECT_EQ(y, back);
        std::vector<cd> wrong(size_t(n) + 1, 1.0);
        EXPECT_FALSE(TransformBackward(plan, wrong));
        EXPECT_EQ(wrong, std::vector<cd>(size_t(n) + 1, 1.0));
    }
    ComplexFftPlan released;
    ASSERT_TRUE(released.Setup(4));
    // The vector below has the right length for the plan, so only the release can make Forward
    // fail.
    released.Release();
    std::vector<cd> v(4, 1.0);
    EXPECT_FALSE(released.Forward(v));
    EXPECT_FALSE(released.Setup(0));
}

TEST(ComplexFftPlan, RealBackwardOfASymmetricSpectrumGivesTheSeriesBack)
{
    // A real series: its forward transform is conjugate symmetric, and the
    // real backward transform of entries 0 .. N/2 must give the series again.
    for (int n : {1, 2, 6, 16, 4096}) {
        std::mt19937 gen(static_cast<unsigned>(n + 3));
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::vector<cd> x(static_cast<size_t>(n));
        for (auto& v : x)
            v = {u(gen), 0.0};
        ComplexFftPlan plan;
        ASSERT_TRUE(plan.Setup(n));
        std::vector<cd> y = x;
        ASSERT_TRUE(plan.Forward(y));
        // Entries above N/2 are not read: spoil them.
        for (int k = n / 2 + 1; k < n; ++k)
            y[static_cast<size_t>(k)] = cd(99.0, -99.0);
        // Taken before the backward transform overwrites y. It holds n / 2 + 1 entries, 4 for n =
        // 6 and 1 for n = 1, which is all the real transform reads.
        const std::vector<cd> half(y.begin(), y.begin() + n / 2 + 1);
        ASSERT_TRUE(TransformBackwardReal(plan, y));
        for (int j = 0; j < n; ++j) {
            EXPECT_NEAR(y[j].real(), x[j].real(), 1e-13) << n << " " << j;
            // Exactly 0, not merely close: the output is a real series stored as complex numbers,
            // with no rounding remainder in the imaginary parts.
            EXPECT_EQ(y[j].imag(), 0.0);
        }
        std::vector<cd> wrong(size_t(n) + 1, 1.0);
        EXPECT_FALSE(plan.BackwardReal(wrong));
        // The same half spectrum written straight into the thread's array
        // gives the same numbers.
        cd* spectrum = plan.RealSpectrum();
        ASSERT_NE(spectrum, nullptr);
        // The array must be filled between asking for it and running, and with these n / 2 + 1
        // entries only.
        std::copy(half.begin(), half.end(), spectrum);
        const double* real = plan.RunBackwardReal();
        ASSERT_NE(real, nullptr);
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(real[j], y[j].real()) << n << " " << j;
    }
    // Without a plan there is no array; after another length took the
    // thread's arrays, a plan does not run on them.
    ComplexFftPlan none;
    EXPECT_EQ(none.RealSpectrum(), nullptr);
    EXPECT_EQ(none.RunBackwardReal(), nullptr);
    ComplexFftPlan eight, sixteen;
    ASSERT_TRUE(eight.Setup(8));
    ASSERT_TRUE(sixteen.Setup(16));
    ASSERT_NE(sixteen.RealSpectrum(), nullptr);
    EXPECT_EQ(eight.RunBackwardReal(), nullptr);
    // Refusing the run of eight must not disturb the arrays: sixteen, which asked for them last,
    // can still run.
    EXPECT_NE(sixteen.RunBackwardReal(), nullptr);
}
