// Response and Fourier spectra of records padded to the lengths the waveform
// editor meets. Arguments: N, then the thread count (0: one less than the processors).
#include "Spectra.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace {

// A decaying noise burst, roughly what an earthquake record looks like.
std::vector<double> Record(int n)
{
    std::mt19937 gen(1);
    std::normal_distribution<double> noise(0.0, 100.0);
    std::vector<double> a(static_cast<size_t>(n), 0.0);
    const int used = n * 3 / 4;  // the rest is the zero padding
    for (int j = 0; j < used; ++j)
        a[j] = noise(gen) * std::exp(-3.0 * j / used);
    return a;
}

void BM_ResponseSpectrum(benchmark::State& state)
{
    const std::vector<double> a = Record(static_cast<int>(state.range(0)));
    std::vector<double> f, s;
    for (auto _ : state) {
        ComputeResponseSpectrum(f, s, a, 0.01, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(s.data());
    }
    const double steps = double(a.size() / 2) * double(a.size() - 1);
    state.counters["osc_steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ResponseSpectrum)
    ->ArgsProduct({{4096, 16384, 32768}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FourierSpectrum(benchmark::State& state)
{
    const std::vector<double> a = Record(static_cast<int>(state.range(0)));
    std::vector<double> f, amp;
    double lo, hi, mid;
    for (auto _ : state) {
        ComputeFourierSpectrum(f, amp, a, 0.01, lo, hi, mid);
        benchmark::DoNotOptimize(amp.data());
    }
}
BENCHMARK(BM_FourierSpectrum)->Arg(4096)->Arg(32768)->Unit(benchmark::kMicrosecond);

} // namespace
