// One Start of each trial loop of the SR-N job with the real fitting library
// through "data.txt" and "output.txt" in a scratch program folder: the SR-N
// page (5 trials, 3 passes, 10 data sets of 10 points with 2 % noise, so no
// pass converges and every trial runs) and the liquefaction page (alpha, beta
// and C over 10 strain levels, ExpGrow, 5 trials each); and one Start of the
// strain window's run: the two-term strength-reduction curve (code 1) from the
// window's default start and bounds over fifteen laboratory points with 2 %
// noise, so that no trial reaches the tolerance and all five run.
#include "LiquefactionOptimizer.h"
#include "MtRandom.h"
#include "SrnOptimizer.h"
#include "StrainOptimizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

SrnJobData SrnData()
{
    SrnJobData data;
    std::mt19937 random(17);
    std::normal_distribution<double> gauss(0.0, 1.0);
    for (int k = 0; k < 10; ++k) {
        SrnDataSet set;
        set.name = QString::number(k + 1);
        const double a = 0.3 + 0.02 * k, b = 0.2 + 0.005 * k, c = 0.08 + 0.003 * k;
        for (double n : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
            set.points.emplace_back(n, (a * std::pow(n, -b) + c) * (1.0 + 0.02 * gauss(random)));
        data.dataSets.push_back(set);
    }
    return data;
}

void BM_SrnStart(benchmark::State& state)
{
    QTemporaryDir dir;
    LibraryFitter fitter(QDir(dir.path()).canonicalPath() + QLatin1Char('/'));
    for (auto _ : state) {
        state.PauseTiming();
        SrnJobData data = SrnData();
        MemoryCellTable initial(9, 0), result(5, 0);
        SrnOptimizer optimizer(data, initial, result, fitter);
        optimizer.FillFromData();
        MtSeed(5489);
        state.ResumeTiming();
        optimizer.Run({true, 5, 1e-6});
        benchmark::DoNotOptimize(data.srnEquations.size());
        state.counters["fits"] = optimizer.fitCalls;
    }
}
BENCHMARK(BM_SrnStart)->Unit(benchmark::kMillisecond);

void BM_LiquefactionStart(benchmark::State& state)
{
    QTemporaryDir dir;
    LibraryFitter fitter(QDir(dir.path()).canonicalPath() + QLatin1Char('/'));
    for (auto _ : state) {
        state.PauseTiming();
        SrnJobData data;
        for (int k = 0; k < 10; ++k) {
            auto eq = std::make_unique<CEq1Param>();
            const double da = 0.5 + 1.5 * k;
            eq->name = QString::number(da);
            eq->SetParams({0.2 + 0.1 * (1 - std::exp(-da / 3)), 0.1 + 0.05 * (1 - std::exp(-da / 4)),
                           0.05 + 0.03 * (1 - std::exp(-da / 5))});
            eq->residual = 1e-4;
            data.srnEquations.push_back(std::move(eq));
        }
        MemoryCellTable initial(9, 9), result(9, 3);
        LiquefactionOptimizer optimizer(data, initial, result, fitter);
        optimizer.BuildConstantPoints();
        optimizer.FillFromData();
        MtSeed(5489);
        state.ResumeTiming();
        const auto run = optimizer.Run({true, 5, 1e-12});
        benchmark::DoNotOptimize(run.failed);
        state.counters["fits"] = optimizer.fitCalls;
    }
}
BENCHMARK(BM_LiquefactionStart)->Unit(benchmark::kMillisecond);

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
