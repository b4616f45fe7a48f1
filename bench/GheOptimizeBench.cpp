// One Start of the HD/GHE optimisation run with the real fitting library
// through "data.txt" and "output.txt" in a scratch program folder: a GHE layer
// with 30 laboratory points (2 % noise, so no fit meets the tolerance and every
// trial runs), 5 trials of the G/G0 fit and 5 of the damping fit with random
// restarts.
#include "GheOptimizeRun.h"
#include "GheTestRanges.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>
#include <random>

namespace {

struct Controls : GheRunControls {
    bool RandomRestarts() const override { return true; }
    int MaxTrials() const override { return 5; }
    double Tolerance() const override { return 1e-6; }
    void StoreToModel() override {}
};

void FillRanges(CellTable& ranges)
{
    const char* rows[3][11] = {
        {"30", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"30", "0", "0.001", "0.01", "0.01", "1", "1", "0", "0", "0", "0"},
        {"30", "0", "1", "1", "1", "1", "1", "1", "1", "60", "1"},
    };
    SetRangeTexts(ranges, rows);
}

void BM_GheStart(benchmark::State& state)
{
    QTemporaryDir dir;
    LibraryFitter fitter(QDir(dir.path()).canonicalPath() + QLatin1Char('/'));
    std::mt19937 random(3);
    std::normal_distribution<double> gauss(0.0, 1.0);
    const double gr = 2.3e-3;
    std::vector<CDPoint> gg0, h;
    for (int i = 0; i < 30; ++i) {
        const double g = std::pow(10.0, -6.0 + 5.0 * i / 29.0);
        const double ratio = 1.0 / (1.0 + g / gr);
        gg0.emplace_back(g, ratio * (1.0 + 0.02 * gauss(random)));
        h.emplace_back(g, 20.0 * std::pow(1.0 - ratio, 0.8) * (1.0 + 0.02 * gauss(random)));
    }
    Controls controls;
    for (auto _ : state) {
        state.PauseTiming();
        MemoryCellTable ranges(11, 3), adopted(11, 1), residuals(2, 1), reference(2, 1);
        FillRanges(ranges);
        reference.SetText(2, 1, QStringLiteral("100.0"));
        GheOptimizeRun run({ranges, adopted, residuals, reference}, controls, fitter, [] { return 5489u; });
        state.ResumeTiming();
        run.Start(gg0, h, 50000.0);
        state.counters["fits"] = run.fitCalls;
    }
}
BENCHMARK(BM_GheStart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
