// One Start of the strain fitting window's run with the real fitting library
// through "data.txt" and "output.txt" in a scratch program folder: the
// two-term strength-reduction curve (code 1) of the default start and bounds
// over fifteen laboratory points with 2 % noise, so that no trial reaches the
// tolerance and all five run (random restarts on).
#include "MtRandom.h"
#include "StrainOptimizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// Fifteen strains from 0.05 to 30, phi = 14.5 + 25.5 exp(-(x / 1.25)^0.8)
// with 2 % noise; phi-peak 40 and the window's default start and bounds.
StrainFitData StrainData()
{
    StrainFitData d;
    d.phiPeak = 40;
    d.initial = {20, 0.5, 1, 0.5, 1};
    d.minima = {0, 0.01, 0, 0.01, 0};
    d.maxima = {40, 10, 5, 10, 5};
    std::mt19937 random(17);
    std::normal_distribution<double> gauss(0.0, 1.0);
    for (int i = 0; i < 15; ++i) {
        const double x = 0.05 * std::pow(30.0 / 0.05, i / 14.0);
        const double phi = 14.5 + 25.5 * std::exp(-std::pow(x / 1.25, 0.8));
        d.points.push_back({x, phi * (1.0 + 0.02 * gauss(random))});
    }
    d.experimentName = "bench";
    d.modelIndex = d.listSelection = 0;
    return d;
}

void BM_StrainStart(benchmark::State& state)
{
    QTemporaryDir dir;
    LibraryFitter fitter(QDir(dir.path()).canonicalPath() + QLatin1Char('/'));
    int fits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StrainFitData data = StrainData();
        MemoryCellTable experiment(2, 50), initial(7, 3), result(7, 1);
        StrainOptimizer optimizer(data, false, experiment, initial, result, fitter);
        optimizer.DataToTables();
        MtSeed(5489);
        state.ResumeTiming();
        fits = optimizer.Run({true, 5, 1e-6});
        benchmark::DoNotOptimize(data.fit.residual);
    }
    state.counters["fits"] = fits;
}
BENCHMARK(BM_StrainStart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
