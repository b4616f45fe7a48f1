#include "Spectra.h"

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

// Frequencies are stepped in groups: the oscillators of one group are
// independent, so the compiler can run them side by side in vector registers,
// and each keeps exactly the arithmetic of its own scalar recurrence.
constexpr int kGroup = 16;

template <int Group>
inline __attribute__((always_inline)) void PeakResponsesOfGroup(const OscillatorStep* steps, int count,
                                                                 const double* a, int n, double dt, double* peaks)
{
    double a11[Group], a12[Group], a21[Group], a22[Group];
    double b11[Group], b12[Group], b21[Group], b22[Group];
    double c1[Group], c2[Group];
    double x[Group], v[Group], peak[Group];
    for (int g = 0; g < Group; ++g) {
        // Unused lanes repeat the last oscillator and are dropped at the end.
        const OscillatorStep& st = steps[std::min(g, count - 1)];
        a11[g] = st.a11;
        a12[g] = st.a12;
        a21[g] = st.a21;
        a22[g] = st.a22;
        b11[g] = st.b11;
        b12[g] = st.b12;
        b21[g] = st.b21;
        b22[g] = st.b22;
        c1[g] = st.twoHOmega;
        c2[g] = st.omega2;
        x[g] = 0.0;
        v[g] = -a[0] * dt;
        peak[g] = 0.0;
    }
    for (int j = 1; j < n; ++j) {
        const double prev = a[j - 1];
        const double cur = a[j];
        for (int g = 0; g < Group; ++g) {
            const double xn = a11[g] * x[g] + a12[g] * v[g] + b11[g] * prev + b12[g] * cur;
            const double vn = a21[g] * x[g] + a22[g] * v[g] + b21[g] * prev + b22[g] * cur;
            const double r = std::fabs(c1[g] * vn + c2[g] * xn);
            peak[g] = std::max(peak[g], r);
            x[g] = xn;
            v[g] = vn;
        }
    }
    for (int g = 0; g < count; ++g)
        peaks[g] = peak[g];
}

// The same loop compiled once more for AVX2 (four lanes a register, no fused
// multiply-add): chosen at run time, with identical digits.
__attribute__((target("avx2"))) void PeakResponsesAvx2(const OscillatorStep* steps, int count, const double* a,
                                                       int n, double dt, double* peaks)
{
    PeakResponsesOfGroup<kGroup>(steps, count, a, n, dt, peaks);
}

void PeakResponsesBaseline(const OscillatorStep* steps, int count, const double* a, int n, double dt,
                           double* peaks)
{
    PeakResponsesOfGroup<kGroup>(steps, count, a, n, dt, peaks);
}

void PeakResponses(const OscillatorStep* steps, int count, const double* a, int n, double dt, double* peaks)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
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
    values.assign(static_cast<size_t>(half), 0.0);
    std::vector<OscillatorStep> steps(static_cast<size_t>(half));
    for (int i = 0; i < half; ++i) {
        frequencies[i] = (i + 1) * df;
        steps[i] = MakeStep(frequencies[i], dt);
    }
    const int groups = (half + kGroup - 1) / kGroup;
    const int threads = threadCount > 0 ? threadCount : DefaultParallelThreadCount();
    ParallelFor(groups, threads, [&](int group, int) {
        const int first = group * kGroup;
        PeakResponses(&steps[first], std::min(kGroup, half - first), acceleration.data(), n, dt, &values[first]);
    });
}
