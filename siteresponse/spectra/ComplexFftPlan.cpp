/*
 * Runs complex transforms of one length through FFTW plans kept as untyped pointers. Setup makes
 * the forward plan at once, and Plan adds a backward one when a transform first needs it. Planning
 * and destroying happen under the shared lock, execution does not. The complex transforms work
 * directly on the caller's vector; the real one goes through a scratch pair belonging to the
 * calling thread, which all plans used on that thread share. Setup and Release must not overlap a
 * transform on the same object, since they replace the plans it reads.
 */
#include "ComplexFftPlan.h"

#include "FftwPlanLock.h"
#include "FftwPlans.h"

#include <algorithm>
#include <bitset>
#include <fftw3.h>

namespace {

// The aligned arrays a thread runs the real backward plan on: the plan was
// made on arrays of FFTW's alignment and may only run on arrays of the same.
struct RealScratch {
    size_t n = 0;
    fftw_complex* spectrum = nullptr;  // n/2 + 1 values
    double* values = nullptr;          // n values

    ~RealScratch() { Free(); }
    void Free()
    {
        fftw_free(spectrum);
        fftw_free(values);
        spectrum = nullptr;
        values = nullptr;
        n = 0;
    }
    bool Reserve(size_t size)
    {
        // Only an exact length match is reused, so a thread that alternates between two lengths
        // allocates again at each change.
        if (n == size)
            return true;
        Free();
        spectrum = fftw_alloc_complex(size / 2 + 1);
        values = fftw_alloc_real(size);
        if (!spectrum || !values) {
            // Leaves n at 0, so RunBackwardReal refuses to run on a half-allocated pair.
            Free();
            return false;
        }
        n = size;
        return true;
    }
};

thread_local RealScratch t_realScratch;

#if defined(VANTREL_FFTW_WISDOM)
#include <FftwWisdom.inc>  // generated at build time (make_fftw_wisdom)
#endif

// Loads the recorded wisdom of a power-of-two length once per process, so
// that the three plans of that length are found rather than searched. Under
// the plan lock. A length without a record (or wisdom that this FFTW does not
// take) is planned as usual.
void LoadWisdom(int n)
{
#if defined(VANTREL_FFTW_WISDOM)
    static std::bitset<kFftwWisdomMaxLog2 + 1> loaded;
    if (n < 1 || (n & (n - 1)) != 0)
        return;
    // Finds the exponent of the power of two: n = 1024 gives k = 10.
    int k = 0;
    while ((1 << k) < n)
        ++k;
    if (k > kFftwWisdomMaxLog2 || loaded[static_cast<size_t>(k)])
        return;
    // Marked before the import, so wisdom that FFTW rejects is not tried again for each new plan.
    loaded[static_cast<size_t>(k)] = true;
    fftw_import_wisdom_from_string(kFftwWisdom[k]);
#else
    (void)n;
#endif
}

} // namespace

ComplexFftPlan::~ComplexFftPlan()
{
    Release();
}

void ComplexFftPlan::Release()
{
    std::lock_guard<std::mutex> hold(FftwPlanLock());
    for (void* plan : {m_forward, m_backward.load(), m_backwardReal.load()})
        if (plan)
            fftw_destroy_plan(static_cast<fftw_plan>(plan));
    m_forward = nullptr;
    m_backward.store(nullptr);
    m_backwardReal.store(nullptr);
    m_n = 0;
}

bool ComplexFftPlan::Setup(int n)
{
    // Must come before the lock below: Release takes the same mutex, which is not recursive. A
    // failed Setup therefore leaves the object empty, not with its former plan.
    Release();
    if (n < 1)
        return false;
    std::lock_guard<std::mutex> hold(FftwPlanLock());
    LoadWisdom(n);
    void* forward = MakeForwardFftwPlan(n);
    if (!forward)
        return false;
    m_forward = forward;
    m_n = n;
    return true;
}

// Double-checked creation: the acquire load pairs with the release store, so a thread that sees
// the pointer also sees the finished plan. The second load under the lock keeps two threads from
// both planning. If planning fails, the slot stays null and the next call tries again.
void* ComplexFftPlan::Plan(Kind kind) const
{
    std::atomic<void*>& slot = kind == Kind::Backward ? m_backward : m_backwardReal;
    if (void* plan = slot.load(std::memory_order_acquire))
        return plan;
    std::lock_guard<std::mutex> hold(FftwPlanLock());
    if (void* plan = slot.load(std::memory_order_acquire))
        return plan;  // another thread made it meanwhile
    if (!m_forward)
        return nullptr;
    void* plan = kind == Kind::Backward ? MakeBackwardFftwPlan(m_n) : MakeBackwardRealFftwPlan(m_n);
    slot.store(plan, std::memory_order_release);
    return plan;
}

bool ComplexFftPlan::Forward(std::vector<std::complex<double>>& values) const
{
    if (!m_forward || values.size() != static_cast<size_t>(m_n))
        return false;
    auto* data = reinterpret_cast<fftw_complex*>(values.data());
    fftw_execute_dft(static_cast<fftw_plan>(m_forward), data, data);
    // FFTW does not scale, so the 1/N goes here; Backward after Forward then returns the original
    // values up to rounding.
    const double scale = 1.0 / m_n;
    for (auto& v : values)
        v *= scale;
    return true;
}

bool ComplexFftPlan::Backward(std::vector<std::complex<double>>& values) const
{
    if (!m_forward || values.size() != static_cast<size_t>(m_n))
        return false;
    void* plan = Plan(Kind::Backward);
    if (!plan)
        return false;
    auto* data = reinterpret_cast<fftw_complex*>(values.data());
    fftw_execute_dft(static_cast<fftw_plan>(plan), data, data);
    return true;
}

std::complex<double>* ComplexFftPlan::RealSpectrum() const
{
    if (!m_forward || !Plan(Kind::BackwardReal) || !t_realScratch.Reserve(static_cast<size_t>(m_n)))
        return nullptr;
    return reinterpret_cast<std::complex<double>*>(t_realScratch.spectrum);
}

const double* ComplexFftPlan::RunBackwardReal() const
{
    void* plan = m_forward ? Plan(Kind::BackwardReal) : nullptr;
    RealScratch& s = t_realScratch;
    // The length differs when this thread has not called RealSpectrum for this plan, or has since
    // reserved for a plan of another length.
    if (!plan || s.n != static_cast<size_t>(m_n))
        return nullptr;
    fftw_execute_dft_c2r(static_cast<fftw_plan>(plan), s.spectrum, s.values);
    return s.values;
}

bool ComplexFftPlan::BackwardReal(std::vector<std::complex<double>>& values) const
{
    if (!m_forward || values.size() != static_cast<size_t>(m_n))
        return false;
    std::complex<double>* spectrum = RealSpectrum();
    if (!spectrum)
        return false;
    const size_t n = static_cast<size_t>(m_n);
    // Entries 0 to n/2 suffice because the rest are their conjugates: n = 8 copies five values, n
    // = 5 copies three.
    std::copy(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n / 2 + 1), spectrum);
    // Not null here, since RealSpectrum has just confirmed the plan and reserved this length on
    // the same thread.
    const double* real = RunBackwardReal();
    for (size_t j = 0; j < n; ++j)
        values[j] = std::complex<double>(real[j], 0.0);
    return true;
}

bool TransformBackward(const ComplexFftPlan& plan, std::vector<std::complex<double>>& values)
{
    return plan.Backward(values);
}

bool TransformBackwardReal(const ComplexFftPlan& plan, std::vector<std::complex<double>>& values)
{
    return plan.BackwardReal(values);
}

bool TransformBackwardCopy(const ComplexFftPlan& plan, const std::vector<std::complex<double>>& source,
                           std::vector<std::complex<double>>& target)
{
    // The copy happens before the length check, so on failure the target holds the untransformed
    // source.
    target = source;
    return plan.Backward(target);
}
