#pragma once
// The per-element and per-node work of the engine's histories, in vector
// registers where the processor has AVX2 (chosen at run time), with the
// digits of the plain scalar code.
#include <complex>
#include <cstddef>

// The largest |value| of the first count values; NaN when one of them is not
// finite (a plain maximum would drop a NaN and report a quiet column).
double PeakOfHistory(const double* values, size_t count);

// The strain spectrum of an element: s[k] = (lower[k] - upper[k]) / thickness
// * input[k] for k = 1 .. last, equal to that complex expression wherever it is
// finite. Where the product is not a number the complex expression would try
// to recover an infinity; either way the entry is not finite (and the run
// ends with "ERROR:NotFinite").
void StrainSpectrum(std::complex<double>* s, const std::complex<double>* lower, const std::complex<double>* upper,
                    const std::complex<double>* input, double thickness, int last);

// The spectrum of a node's absolute acceleration: s[k] = input[k] * (1.0 - w * w
// * h[k]) with w = 2.0 * pi * k / period for k = 1 .. last (h[k] zero from
// stored on), equal to that complex expression wherever it is finite (where it
// is not, as for StrainSpectrum).
void AccelerationSpectrum(std::complex<double>* s, const std::complex<double>* h, int stored,
                          const std::complex<double>* input, double period, int last);
