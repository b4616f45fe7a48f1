#include "ComplexFftPlan.h"

#include "FftwPlanLock.h"

#include <fftw3.h>

ComplexFftPlan::~ComplexFftPlan()
{
    Release();
}

void ComplexFftPlan::Release()
{
    std::lock_guard<std::mutex> hold(FftwPlanLock());
    if (m_forward)
        fftw_destroy_plan(static_cast<fftw_plan>(m_forward));
    if (m_backward)
        fftw_destroy_plan(static_cast<fftw_plan>(m_backward));
    m_forward = nullptr;
    m_backward = nullptr;
    m_n = 0;
}

bool ComplexFftPlan::Setup(int n)
{
    Release();
    if (n < 1)
        return false;
    std::lock_guard<std::mutex> hold(FftwPlanLock());
    // Planned in place on a scratch array; FFTW_UNALIGNED lets the plan run on
    // any caller's vector, FFTW_ESTIMATE keeps the plan (and the digits) the
    // same on every run.
    fftw_complex* scratch = fftw_alloc_complex(static_cast<size_t>(n));
    if (!scratch)
        return false;
    const unsigned flags = FFTW_ESTIMATE | FFTW_UNALIGNED;
    fftw_plan forward = fftw_plan_dft_1d(n, scratch, scratch, FFTW_FORWARD, flags);
    fftw_plan backward = fftw_plan_dft_1d(n, scratch, scratch, FFTW_BACKWARD, flags);
    fftw_free(scratch);
    if (!forward || !backward) {
        if (forward)
            fftw_destroy_plan(forward);
        if (backward)
            fftw_destroy_plan(backward);
        return false;
    }
    m_forward = forward;
    m_backward = backward;
    m_n = n;
    return true;
}

bool ComplexFftPlan::Forward(std::vector<std::complex<double>>& values) const
{
    if (!m_forward || values.size() != static_cast<size_t>(m_n))
        return false;
    auto* data = reinterpret_cast<fftw_complex*>(values.data());
    fftw_execute_dft(static_cast<fftw_plan>(m_forward), data, data);
    const double scale = 1.0 / m_n;
    for (auto& v : values)
        v *= scale;
    return true;
}

bool ComplexFftPlan::Backward(std::vector<std::complex<double>>& values) const
{
    if (!m_backward || values.size() != static_cast<size_t>(m_n))
        return false;
    auto* data = reinterpret_cast<fftw_complex*>(values.data());
    fftw_execute_dft(static_cast<fftw_plan>(m_backward), data, data);
    return true;
}

bool TransformBackward(const ComplexFftPlan& plan, std::vector<std::complex<double>>& values)
{
    return plan.Backward(values);
}

bool TransformBackwardCopy(const ComplexFftPlan& plan, const std::vector<std::complex<double>>& source,
                           std::vector<std::complex<double>>& target)
{
    target = source;
    return plan.Backward(target);
}
