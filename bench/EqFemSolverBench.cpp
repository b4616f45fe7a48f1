// Whole solver runs as the waveform editor starts them: the seven input files
// are read, the column analysed at every frequency up to the Nyquist frequency,
// and the node peaks reported. The peak resident memory of the process is
// reported with each run (run one case alone to see its own peak).
#include "BenchSupport.h"
#include "EqFemSolverJob.h"
#include "EqFemTestColumn.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace {

// An earthquake-like record in gal: a noise burst with a rise and a decay.
std::vector<double> Record(int n, double peak)
{
    std::mt19937 gen(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> a(static_cast<size_t>(n));
    double m = 0.0;
    for (int j = 0; j < n; ++j) {
        const double t = double(j) / n;
        a[j] = noise(gen) * std::exp(-5.0 * t) * std::min(1.0, 20.0 * t);
        m = std::max(m, std::fabs(a[j]));
    }
    for (double& v : a)
        v *= peak / m;
    return a;
}

// A column of GHE (HD) layers of 1 m stiffening with depth over a stiff base.
TestColumn Column(int nodes, int samples, bool neverConverge)
{
    TestColumn c;
    c.dt = 0.01;
    c.fmax = 50.0;  // up to the Nyquist frequency: Nf = N/2 + 1
    const double thickness = 1.0;
    for (int i = 0; i + 1 < nodes; ++i) {
        const double depth = thickness * (i + 0.5);
        c.blocks.push_back(HdBlock(0.0018, 120.0 + 8.0 * std::sqrt(depth) * 10.0, 0.01, 32.0, 0.22, 1.0));
        c.elements.push_back({i, 4, i < nodes / 4 ? 1 : -1});
    }
    for (int i = 0; i < nodes; ++i)
        c.elevations.push_back(-thickness * i);
    c.record = Record(samples, 300.0);
    c.maxIterations = 10;
    c.tolerance = neverConverge ? 1e-12 : 0.02;
    return c;
}

// Arguments: nodes, record samples (N is the next power of two), equivalent-linear
// flag, threads (0: one less than the processors).
void BM_EqFemRun(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    const int samples = static_cast<int>(state.range(1));
    const bool equivalentLinear = state.range(2) != 0;
    ScratchFolder folder;
    WriteColumn(folder.Path(), Column(nodes, samples, true));
    EqFemSolverJob job(ListPath(folder.Path()), folder.Path());
    job.SetEquivalentLinear(equivalentLinear);
    job.SetRatioOutput(true);
    job.SetThreadCount(static_cast<int>(state.range(3)));
    std::vector<double> peaks;
    for (auto _ : state) {
        peaks.clear();
        QuietStdout quiet;
        if (!job.Run(nullptr, nullptr, nullptr, &peaks))
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(peaks.data());
    }
    PeakMemory(state);
}
BENCHMARK(BM_EqFemRun)
    ->ArgNames({"nodes", "samples", "eqlin", "threads"})
    ->Args({21, 8000, 0, 0})
    ->Args({21, 8000, 1, 0})
    ->Args({21, 8000, 1, 1})
    ->Args({500, 30000, 0, 0})
    ->Args({500, 30000, 1, 0})
    ->Args({500, 30000, 0, 1})
    ->Args({500, 30000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The default thread count against one thread over thirteen column sizes
// (8192 samples, equivalent-linear, every pass run): the default must never be
// the slower one. Compare each size's threads:0 row with its threads:1 row.
void BM_ThreadDefault(benchmark::State& state)
{
    BM_EqFemRun(state);
}
BENCHMARK(BM_ThreadDefault)
    ->ArgNames({"nodes", "samples", "eqlin", "threads"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int nodes : {3, 6, 11, 21, 31, 51, 81, 121, 161, 201, 301, 401, 501})
            for (int threads : {0, 1})
                b->Args({nodes, 8000, 1, threads});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
