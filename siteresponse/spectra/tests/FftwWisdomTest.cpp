// The wisdom recorded at build time must only make planning quicker: the
// plans found from it transform to exactly the digits of plans searched afresh.
#include "ComplexFftPlan.h"
#include "FftwPlanLock.h"
#include "FftwPlans.h"

#include <gtest/gtest.h>
#include <complex>
#include <cstring>
#include <fftw3.h>
#include <random>
#include <vector>

namespace {

// The fixed seed makes calls with the same n return the same values, so each transform can
// overwrite its own array and still be compared with another one.
std::vector<std::complex<double>> Noise(int n)
{
    std::mt19937 gen(11);
    std::normal_distribution<double> d(0.0, 1.0);
    std::vector<std::complex<double>> x(static_cast<size_t>(n));
    for (auto& v : x)
        v = {d(gen), d(gen)};
    return x;
}

} // namespace

TEST(FftwWisdom, PlansFoundFromTheRecordTransformBitForBitAsFreshOnes)
{
    for (int n : {8, 4096, 32768}) {
        SCOPED_TRACE(n);
        std::vector<std::complex<double>> withWisdom = Noise(n);
        std::vector<std::complex<double>> backWithWisdom = Noise(n);
        {
            ComplexFftPlan plan;  // loads the recorded wisdom of n
            ASSERT_TRUE(plan.Setup(n));
            ASSERT_TRUE(plan.Forward(withWisdom));
            ASSERT_TRUE(plan.Backward(backWithWisdom));
        }
        std::vector<std::complex<double>> fresh = Noise(n);
        std::vector<std::complex<double>> backFresh = Noise(n);
        {
            // FFTW's planner and its wisdom are shared by the whole process and only execution is
            // thread-safe, so the lock is held from forgetting the wisdom until both plans are
            // destroyed.
            std::lock_guard<std::mutex> hold(FftwPlanLock());
            // Without this the planner could reuse what the plan above left in memory, and the
            // test would compare a plan with itself.
            fftw_forget_wisdom();
            auto* forward = static_cast<fftw_plan>(MakeForwardFftwPlan(n));
            auto* backward = static_cast<fftw_plan>(MakeBackwardFftwPlan(n));
            ASSERT_TRUE(forward && backward);
            // Input and output are the same array, which the new-array execute accepts only for a
            // plan that was itself made in place.
            fftw_execute_dft(forward, reinterpret_cast<fftw_complex*>(fresh.data()),
                             reinterpret_cast<fftw_complex*>(fresh.data()));
            fftw_execute_dft(backward, reinterpret_cast<fftw_complex*>(backFresh.data()),
                             reinterpret_cast<fftw_complex*>(backFresh.data()));
            fftw_destroy_plan(forward);
            fftw_destroy_plan(backward);
        }
        // Only the forward result is scaled; the backward one is compared as the raw plan leaves
        // it. The lengths are powers of two, so 1.0 / n is exact.
        for (auto& v : fresh)
            v *= 1.0 / n;  // Forward scales by 1/N
        EXPECT_EQ(0, std::memcmp(withWisdom.data(), fresh.data(), fresh.size() * sizeof(fresh[0])));
        EXPECT_EQ(0, std::memcmp(backWithWisdom.data(), backFresh.data(), backFresh.size() * sizeof(backFresh[0])));
    }
}
