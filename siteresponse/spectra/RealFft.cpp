/*
 * Transforms a real record into its full complex spectrum, scaled by 1/N, and derives amplitudes
 * and a dominant frequency band from it. Setup fixes the length and Forward fills the spectrum
 * that Amplitude and FindBand read, so they must be called in that order. The input and output
 * arrays belong to the object, so one object serves one thread at a time.
 */
#include "RealFft.h"

#include "FftwPlanLock.h"

#include <cmath>
#include <fftw3.h>

RealFft::~RealFft()
{
    Release();
}

void RealFft::Release()
{
    std::lock_guard<std::mutex> hold(FftwPlanLock());
    if (m_plan)
        fftw_destroy_plan(static_cast<fftw_plan>(m_plan));
    fftw_free(m_in);
    fftw_free(m_out);
    m_plan = nullptr;
    m_in = nullptr;
    m_out = nullptr;
    m_n = 0;
    m_spectrum.clear();
}

bool RealFft::Setup(int n)
{
    // Release takes the planner lock itself, so it has to finish before this function locks it.
    Release();
    if (n < 1)
        return false;
    std::lock_guard<std::mutex> hold(FftwPlanLock());
    m_in = fftw_alloc_real(static_cast<size_t>(n));
    fftw_complex* out = fftw_alloc_complex(static_cast<size_t>(n) / 2 + 1);
    m_out = out;
    // Whatever was allocated stays in the members, and the next Release frees it.
    if (!m_in || !out)
        return false;
    // FFTW_ESTIMATE: the same plan, and so the same digits, on every run.
    m_plan = fftw_plan_dft_r2c_1d(n, m_in, out, FFTW_ESTIMATE);
    if (!m_plan)
        return false;
    m_n = n;
    m_spectrum.assign(static_cast<size_t>(n), {});
    return true;
}

bool RealFft::Forward(const std::vector<double>& samples)
{
    if (!m_plan || samples.size() != static_cast<size_t>(m_n))
        return false;
    std::copy(samples.begin(), samples.end(), m_in);
    fftw_execute(static_cast<fftw_plan>(m_plan));
    const auto* out = static_cast<const fftw_complex*>(m_out);
    const double scale = 1.0 / m_n;
    const int half = m_n / 2;
    for (int k = 0; k <= half; ++k)
        m_spectrum[k] = {out[k][0] * scale, out[k][1] * scale};
    // FFTW returns only the first half; the rest are mirrored conjugates. For 8 values, k = 1 to 3
    // fill entries 7, 6 and 5.
    for (int k = 1; k < m_n - half; ++k)
        m_spectrum[m_n - k] = std::conj(m_spectrum[k]);
    return true;
}

double RealFft::Amplitude(int k, double dt) const
{
    const std::complex<double> x = m_spectrum[k];
    const double re2 = 2.0 * x.real();
    const double im2 = 2.0 * x.imag();
    // Multiplying by m_n undoes the scaling in Forward, so the result is dt/2 times the unscaled
    // magnitude. The index k is not checked.
    return (m_n * dt / 4.0) * std::sqrt(re2 * re2 + im2 * im2);
}

void RealFft::FindBand(double& lower, double& upper, double& middle, double f0, double dt) const
{
    if (m_n < 1)
        return;
    const double df = 1.0 / (m_n * dt);
    const int half = m_n / 2;
    std::vector<double> b(static_cast<size_t>(half) + 1);
    double peak = 0.0;
    for (int r = 0; r <= half; ++r) {
        b[r] = (r * df >= f0) ? Amplitude(r, dt) : 1e-5;
        peak = std::max(peak, b[r]);
    }
    const double threshold = peak / std::sqrt(2.0);
    int first = -1;
    int last = -1;
    for (int r = 0; r <= half; ++r) {
        if (b[r] >= threshold) {
            if (first < 0)
                first = r;
            // The band runs from the first to the last frequency at or above peak / sqrt(2), so
            // dips between them stay inside it.
            last = r;
        }
    }
    if (first < 0)
        return;  // only when every amplitude is NaN
    lower = df * first;
    upper = df * last;
    middle = (lower + upper) / 2.0;
}
