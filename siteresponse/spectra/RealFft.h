#pragma once
// Forward transform of N real samples with the spectrum kept in full:
// X[k] = (1/N) * sum x[j] e^(-2 pi i jk/N), k = 0 .. N-1, the upper half being
// the conjugates of the lower one.
#include <complex>
#include <vector>

class RealFft {
public:
    RealFft() = default;
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    // Creates the plan for n samples; false for n < 1.
    bool Setup(int n);
    // Transforms exactly N samples into the spectrum; false on a length mismatch.
    bool Forward(const std::vector<double>& samples);
    // The band of significant amplitudes: lower and upper are the lowest and the
    // highest frequency whose amplitude reaches peak/sqrt(2), middle their mean.
    // Frequencies below f0 count with the tiny amplitude 1e-5.
    void FindBand(double& lower, double& upper, double& middle, double f0, double dt) const;

    // The one-sided amplitude of entry k, (N dt / 4) |2 X[k]|, in the unit of
    // the samples times seconds.
    double Amplitude(int k, double dt) const;

    const std::vector<std::complex<double>>& Spectrum() const { return m_spectrum; }

private:
    void Release();

    int m_n = 0;
    void* m_plan = nullptr;  // fftw_plan
    double* m_in = nullptr;
    void* m_out = nullptr;   // fftw_complex[N/2 + 1]
    std::vector<std::complex<double>> m_spectrum;
};
