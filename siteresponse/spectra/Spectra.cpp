#include "Spectra.h"

#include "CpuFeatures.h"
#include "ParallelFor.h"
#include "RealFft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

unsigned NextPowerOfTwo(unsigned n)
{
    if (n == 0)
        return 0;
    if (n > 0x80000000u)
        return 0;
    unsigned p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

namespace {

// The series a spectrum can be taken of: two samples at least, all finite (one
// NaN would spread over every frequency), at a finite positive dt.
bool IsSpectrumInput(const std::vector<double>& series, double dt)
{
    return series.size() >= 2 && series.size() <= 0x7fffffffu && dt > 0.0 && std::isfinite(dt)
           && std::all_of(series.begin(), series.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

void ComputeFourierSpectrum(std::vector<double>& frequencies, std::vector<double>& amplitudes,
                            const std::vector<double>& acceleration, double dt, double& lower,
                            double& upper, double& middle)
{
    if (!IsSpectrumInput(acceleration, dt))
        return;
    const int n = static_cast<int>(acceleration.size());
    RealFft fft;
    if (!fft.Setup(n) || !fft.Forward(acceleration))
        return;
    const double df = 1.0 / (n * dt);
    const int half = n / 2;
    frequencies.resize(static_cast<size_t>(half));
    amplitudes.resize(static_cast<size_t>(half));
    for (int k = 1; k <= half; ++k) {
        frequencies[k - 1] = k * df;
        amplitudes[k - 1] = fft.Amplitude(k, dt);
    }
    lower = 0.0;
    upper = 0.0;
    middle = 0.0;
    fft.FindBand(lower, upper, middle, 2.0 * df, dt);
}

namespace {

// The exact step of x'' + 2 h w x' + w^2 x = -a(t) for a(t) linear between
// samples (Nigam and Jennings), with everything that depends on the frequency
// alone computed once.
struct OscillatorStep {
    double a11, a12, a21, a22;
    double b11, b12, b21, b22;
    double twoHOmega, omega2;
};

OscillatorStep MakeStep(double f, double dt)
{
    const double h = 0.05;
    const double w = 2.0 * std::numbers::pi * f;
    const double wd = w * std::sqrt(1.0 - h * h);
    const double e = std::exp(-h * w * dt);
    const double s = std::sin(wd * dt);
    const double c = std::cos(wd * dt);
    const double w2 = w * w;
    const double t1 = (2.0 * h * h - 1.0) / (w2 * dt);
    const double t2 = 2.0 * h / (w2 * w * dt);
    const double hw = h * w;
    OscillatorStep st;
    st.a11 = e * (hw / wd * s + c);
    st.a12 = e * s / wd;
    st.a21 = -e * w2 / wd * s;
    st.a22 = e * (c - hw / wd * s);
    st.b11 = e * ((t1 + h / w) * s / wd + (t2 + 1.0 / w2) * c) - t2;
    st.b12 = -e * (t1 * s / wd + t2 * c) - 1.0 / w2 + t2;
    st.b21 = e * ((t1 + h / w) * (c - hw / wd * s) - (t2 + 1.0 / w2) * (wd * s + hw * c)) + 1.0 / (w2 * dt);
    st.b22 = -e * (t1 * (c - hw / wd * s) - t2 * (wd * s + hw * c)) - 1.0 / (w2 * dt);
    st.twoHOmega = 2.0 * h * w;
    st.omega2 = w2;
    return st;
}

// Frequencies are stepped in groups of kGroup: the oscillators of one group
// are independent, so they run side by side in the lanes of vector registers
// (GCC's vector types), and each lane keeps exactly the arithmetic of its own
// scalar recurrence, in the same order, so no digit depends on the grouping.
// The state of a group (displacement, velocity, peak) stays in registers for
// the whole record: only the coefficients and the record are read in the time
// loop, and nothing is written until the end. Several vectors a group give the
// multiplier pipes independent work while one step's chain of a multiply and
// three additions is in flight.
constexpr int kGroup = 16;

template <typename V, typename Bits, int Lanes>
inline __attribute__((always_inline)) void PeakResponsesOfGroup(const OscillatorStep* steps, int count,
                                                                 const double* a, int n, double dt, double* peaks)
{
    static_assert(kGroup % Lanes == 0);
    constexpr int Vectors = kGroup / Lanes;
    V a11[Vectors], a12[Vectors], a21[Vectors], a22[Vectors];
    V b11[Vectors], b12[Vectors], b21[Vectors], b22[Vectors];
    V c1[Vectors], c2[Vectors];
    V x[Vectors], v[Vectors], peak[Vectors];
    for (int k = 0; k < Vectors; ++k) {
        for (int l = 0; l < Lanes; ++l) {
            // Unused lanes repeat the last oscillator and are dropped at the end.
            const OscillatorStep& st = steps[std::min(k * Lanes + l, count - 1)];
            a11[k][l] = st.a11;
            a12[k][l] = st.a12;
            a21[k][l] = st.a21;
            a22[k][l] = st.a22;
            b11[k][l] = st.b11;
            b12[k][l] = st.b12;
            b21[k][l] = st.b21;
            b22[k][l] = st.b22;
            c1[k][l] = st.twoHOmega;
            c2[k][l] = st.omega2;
            x[k][l] = 0.0;
            v[k][l] = -a[0] * dt;
            peak[k][l] = 0.0;
        }
    }
    // Clears the sign bit: the lane-wise std::fabs.
    Bits magnitude;
    for (int l = 0; l < Lanes; ++l)
        magnitude[l] = 0x7fffffffffffffffLL;
    // The record's sample broadcast to every lane once a step: this step's
    // current sample is the next step's previous one, so it stays in its
    // register instead of being stored and broadcast again.
    V prev;
    for (int l = 0; l < Lanes; ++l)
        prev[l] = a[0];
    for (int j = 1; j < n; ++j) {
        V cur;
        for (int l = 0; l < Lanes; ++l)
            cur[l] = a[j];
#pragma GCC unroll 16
        for (int k = 0; k < Vectors; ++k) {
            const V xn = a11[k] * x[k] + a12[k] * v[k] + b11[k] * prev + b12[k] * cur;
            const V vn = a21[k] * x[k] + a22[k] * v[k] + b21[k] * prev + b22[k] * cur;
            const V r = (V)((Bits)(c1[k] * vn + c2[k] * xn) & magnitude);
            // std::max(peak, r), lane by lane.
            peak[k] = peak[k] < r ? r : peak[k];
            x[k] = xn;
            v[k] = vn;
        }
        prev = cur;
    }
    for (int g = 0; g < count; ++g)
        peaks[g] = peak[g / Lanes][g % Lanes];
}

typedef double Double4 __attribute__((vector_size(32)));
typedef long long Bits4 __attribute__((vector_size(32)));
typedef double Double2 __attribute__((vector_size(16)));
typedef long long Bits2 __attribute__((vector_size(16)));

// The loop compiled once more for AVX2 (four lanes a register, no fused
// multiply-add): chosen at run time, with identical digits.
__attribute__((target("avx2"))) void PeakResponsesAvx2(const OscillatorStep* steps, int count, const double* a,
                                                       int n, double dt, double* peaks)
{
    PeakResponsesOfGroup<Double4, Bits4, 4>(steps, count, a, n, dt, peaks);
}

void PeakResponsesBaseline(const OscillatorStep* steps, int count, const double* a, int n, double dt,
                           double* peaks)
{
    PeakResponsesOfGroup<Double2, Bits2, 2>(steps, count, a, n, dt, peaks);
}

void PeakResponses(const OscillatorStep* steps, int count, const double* a, int n, double dt, double* peaks)
{
    static const bool avx2 = CpuHasAvx2();
    if (avx2)
        PeakResponsesAvx2(steps, count, a, n, dt, peaks);
    else
        PeakResponsesBaseline(steps, count, a, n, dt, peaks);
}

} // namespace

void ComputeResponseSpectrum(std::vector<double>& frequencies, std::vector<double>& values,
                             const std::vector<double>& acceleration, double dt, int threadCount)
{
    frequencies.clear();
    values.clear();
    if (!IsSpectrumInput(acceleration, dt))
        return;
    const int n = static_cast<int>(acceleration.size());
    const int half = n / 2;
    const double df = 1.0 / (n * dt);
    frequencies.resize(static_cast<size_t>(half));
    values.resize(static_cast<size_t>(half));
    // Each group sets up its own oscillators (an exponential, a sine and a
    // cosine each) on the thread that steps them, so no serial set-up of all
    // the frequencies comes before the threads start.
    const int groups = (half + kGroup - 1) / kGroup;
    const int threads = threadCount > 0 ? threadCount : DefaultParallelThreadCount();
    ParallelFor(groups, threads, [&](int group, int) {
        const int first = group * kGroup;
        const int count = std::min(kGroup, half - first);
        OscillatorStep steps[kGroup];
        for (int g = 0; g < count; ++g) {
            frequencies[first + g] = (first + g + 1) * df;
            steps[g] = MakeStep(frequencies[first + g], dt);
        }
        PeakResponses(steps, count, acceleration.data(), n, dt, &values[first]);
    });
}
