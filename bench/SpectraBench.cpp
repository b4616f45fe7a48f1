// Response and Fourier spectra of records padded to the lengths the waveform
// editor meets. Arguments: N, then the thread count (0: one less than the
// processors, -1: every processor; both of the processors the run may use, so
// a run under taskset counts the cores it was given).
#include "ParallelFor.h"
#include "Spectra.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <sched.h>
#include <thread>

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

// The floating-point operations of one oscillator's step, counted by hand
// from the loop of ComputeResponseSpectrum:
//   xn = a11 x + a12 v + b11 a[j-1] + b12 a[j]   4 multiplies, 3 additions
//   vn = a21 x + a22 v + b21 a[j-1] + b22 a[j]   4 multiplies, 3 additions
//   r  = |2 h w vn + w^2 xn|                     2 multiplies, 1 addition
// 17 in all; the absolute value and the running maximum are not counted.
constexpr double kFlopsPerOscillatorStep = 17.0;

// Double-precision operations a core can finish a cycle: two 256-bit
// multiply-add pipes of four lanes (FMA width 8), two operations each.
constexpr double kFlopsPerCoreCycle = 8.0 * 2.0;

// The processors of this process' affinity mask.
int UsableProcessors()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0 && CPU_COUNT(&mask) > 0)
        return CPU_COUNT(&mask);
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// CPU time of all the process' threads, in seconds.
double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void BM_ResponseSpectrum(benchmark::State& state)
{
    const std::vector<double> a = Record(static_cast<int>(state.range(0)));
    const int asked = static_cast<int>(state.range(1));
    const int threads = asked > 0 ? asked : asked == 0 ? DefaultParallelThreadCount() : UsableProcessors();
    std::vector<double> f, s;
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ComputeResponseSpectrum(f, s, a, 0.01, threads);
        benchmark::DoNotOptimize(s.data());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const double steps = double(a.size() / 2) * double(a.size() - 1);
    state.counters["osc_steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
    // The share of the flop limit (cores x clock x FMA width x 2) of the cores
    // the run was given; the clock is the nominal one the system reports.
    const double clock = benchmark::CPUInfo::Get().cycles_per_second;
    const double limit = threads * clock * kFlopsPerCoreCycle;
    state.counters["flop_share"] = benchmark::Counter(steps * kFlopsPerOscillatorStep / limit,
                                                      benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    // On a machine that others load too, the threads wait for processors: the
    // processor time the run got, as a share of its threads' wall time, and the
    // flop share of that time alone (the limit of the processors it actually
    // ran on). The few set-up instructions outside the loop are left in.
    if (wall > 0 && cpu > 0) {
        state.counters["cpu_given"] = cpu / (wall * threads);
        state.counters["flop_share_given"] =
            double(state.iterations()) * steps * kFlopsPerOscillatorStep / (cpu * clock * kFlopsPerCoreCycle);
    }
}
BENCHMARK(BM_ResponseSpectrum)
    ->ArgsProduct({{4096, 16384, 32768}, {1, 0, -1}})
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
