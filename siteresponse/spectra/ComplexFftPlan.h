#pragma once
// The complex transform of length N that one analysis run uses for every
// transform: forward X[k] = (1/N) sum x[j] e^(-2 pi i jk/N), backward
// x[j] = sum X[k] e^(+2 pi i jk/N). A finished plan may be executed from
// several threads at once, each on its own vector.
#include <atomic>
#include <complex>
#include <vector>

class ComplexFftPlan {
public:
    ComplexFftPlan() = default;
    ~ComplexFftPlan();
    ComplexFftPlan(const ComplexFftPlan&) = delete;
    ComplexFftPlan& operator=(const ComplexFftPlan&) = delete;

    // Creates the plan for n values; false for n < 1. The backward plans are
    // made at their first use (planning costs milliseconds, and a run needs
    // one of the two only).
    bool Setup(int n);
    void Release();

    // Both transform exactly N values in place; false on a length mismatch or
    // without a plan (the values are then unchanged).
    bool Forward(std::vector<std::complex<double>>& values) const;
    bool Backward(std::vector<std::complex<double>>& values) const;
    // The real part of the backward transform of a conjugate-symmetric
    // spectrum (X[N - k] = conj X[k]) from its entries 0 .. N/2, in place: the
    // values become (x[j], 0). About three times faster than Backward; equal
    // to its real part up to rounding.
    bool BackwardReal(std::vector<std::complex<double>>& values) const;
    // The same without the copies: the caller writes entries 0 .. N/2 of the
    // spectrum into the calling thread's aligned array (RealSpectrum, not
    // cleared between uses), then RunBackwardReal returns the thread's N real
    // values, valid until its next real transform (and the spectrum array is
    // overwritten). Both give null without a plan or memory.
    std::complex<double>* RealSpectrum() const;
    const double* RunBackwardReal() const;

private:
    enum class Kind { Backward, BackwardReal };
    // The backward plan of the kind, made on first use; null when it cannot be.
    void* Plan(Kind kind) const;

    int m_n = 0;
    void* m_forward = nullptr;                          // fftw_plan
    mutable std::atomic<void*> m_backward{nullptr};     // fftw_plan
    mutable std::atomic<void*> m_backwardReal{nullptr}; // fftw_plan, on aligned scratch arrays
};

// Backward transform in place with the plan.
bool TransformBackward(const ComplexFftPlan& plan, std::vector<std::complex<double>>& values);
// Its real part only, for a conjugate-symmetric spectrum (BackwardReal).
bool TransformBackwardReal(const ComplexFftPlan& plan, std::vector<std::complex<double>>& values);
// The target becomes the source, transformed backward.
bool TransformBackwardCopy(const ComplexFftPlan& plan, const std::vector<std::complex<double>>& source,
                           std::vector<std::complex<double>>& target);
