#pragma once
// The spectra that the program shows and reports: the Fourier amplitude
// spectrum with its band of significant amplitudes, and the absolute-
// acceleration response spectrum at 5 % damping. Callers usually extend a
// series with zeros to NextPowerOfTwo of its length first, so that the
// frequencies fall on the grid k/(N dt).
#include <vector>

// n when n is 0 or a power of two, else the smallest power of two above n
// (valid for n up to 2^31; larger n give 0, since no unsigned power of two fits).
unsigned NextPowerOfTwo(unsigned n);

// Frequencies k/(N dt) and amplitudes (N dt / 2)|X[k]| for k = 1 .. N/2, in the
// series' unit times seconds; then lower, upper and middle of the band (set to
// 0 first). A series of fewer than 2 samples or holding a value that is not
// finite, or a dt that is not positive, changes nothing.
void ComputeFourierSpectrum(std::vector<double>& frequencies, std::vector<double>& amplitudes,
                            const std::vector<double>& acceleration, double dt, double& lower,
                            double& upper, double& middle);

// Frequencies (i + 1)/(N dt), i = 0 .. N/2 - 1, and for each the peak absolute
// acceleration of a damped oscillator (damping ratio 0.05) driven by the series,
// in the unit of the series. The frequencies are spread over threadCount
// threads (0: one less than the processors); the results do not depend on it.
// A series of fewer than 2 samples or holding a value that is not finite, or a
// dt that is not positive, gives empty lists.
void ComputeResponseSpectrum(std::vector<double>& frequencies, std::vector<double>& values,
                             const std::vector<double>& acceleration, double dt, int threadCount = 0);
