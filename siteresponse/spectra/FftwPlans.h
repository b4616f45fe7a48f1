#pragma once
// The three FFTW plans of a ComplexFftPlan of n values, made exactly as the
// plan makes them, so that the planner wisdom recorded at build time
// (tools/MakeFftwWisdom.cpp) matches the problems the engine plans. Call under
// FftwPlanLock. Each returns an fftw_plan, or null.
//   forward       complex, in place, any alignment, FFTW_FORWARD
//   backward      complex, in place, any alignment, FFTW_BACKWARD
//   backward real complex-to-real, out of place on FFTW-aligned arrays
void* MakeForwardFftwPlan(int n);
void* MakeBackwardFftwPlan(int n);
void* MakeBackwardRealFftwPlan(int n);

// The largest power of two whose wisdom is recorded.
constexpr int kFftwWisdomMaxLog2 = 20;
