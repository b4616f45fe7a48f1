#include "FftwPlans.h"

#include <fftw3.h>

// Planned on scratch arrays. FFTW_ESTIMATE keeps the plan (and so the digits)
// the same on every run; FFTW_UNALIGNED lets the in-place plans run on any
// caller's vector; the real plan runs on aligned arrays so that it may use the
// vector instructions.
namespace {

void* MakeComplexPlan(int n, int sign)
{
    fftw_complex* scratch = fftw_alloc_complex(static_cast<size_t>(n));
    if (!scratch)
        return nullptr;
    fftw_plan plan = fftw_plan_dft_1d(n, scratch, scratch, sign, FFTW_ESTIMATE | FFTW_UNALIGNED);
    fftw_free(scratch);
    return plan;
}

} // namespace

void* MakeForwardFftwPlan(int n)
{
    return MakeComplexPlan(n, FFTW_FORWARD);
}

void* MakeBackwardFftwPlan(int n)
{
    return MakeComplexPlan(n, FFTW_BACKWARD);
}

void* MakeBackwardRealFftwPlan(int n)
{
    fftw_complex* scratch = fftw_alloc_complex(static_cast<size_t>(n));
    double* real = fftw_alloc_real(static_cast<size_t>(n));
    fftw_plan plan = nullptr;
    if (scratch && real)
        plan = fftw_plan_dft_c2r_1d(n, scratch, real, FFTW_ESTIMATE | FFTW_DESTROY_INPUT);
    fftw_free(real);
    fftw_free(scratch);
    return plan;
}
