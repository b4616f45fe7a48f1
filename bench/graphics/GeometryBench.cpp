// Cost of clipping cross-section layers to a calculation zone and of building
// axis tick lists.
#include "Polygon.h"
#include "ValueRange.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// A layer with a wavy top surface of n points over x 0..100, bottom at 0.
Q::Polygon<double> WavyLayer(int n, double base, double amplitude)
{
    Q::Polygon<double> p;
    p.Add(Q::Pos<double>(0, 0));
    p.Add(Q::Pos<double>(100, 0));
    // The surface runs from x = 100 back to 0, carrying on from the bottom right corner so that
    // the outline does not cross itself. n must be at least 2, since n - 1 divides; with 16, i =
    // 15 gives x = 100 and i = 0 gives 0.
    for (int i = n - 1; i >= 0; --i) {
        const double x = 100.0 * i / (n - 1);
        p.Add(Q::Pos<double>(x, base + amplitude * std::sin(x * 0.7)));
    }
    p.Close();
    return p;
}

void BM_PolygonClipToRect(benchmark::State& state)
{
    const Q::Polygon<double> layer = WavyLayer(static_cast<int>(state.range(0)), 20, 3);
    // The surface swings between about 17 and 23, so the zone's edge at 18 cuts through its
    // troughs and one layer can come out in several pieces.
    const ValueRect zone(10, 18, 90, 40);
    for (auto _ : state) {
        Q::Vector<Q::Polygon<double>> out;
        layer.ClipToRect(out, zone);
        benchmark::DoNotOptimize(out.GetCount());
    }
}
BENCHMARK(BM_PolygonClipToRect)->Arg(16)->Arg(64)->Arg(256)->Arg(1024);

void BM_LayersClipToRect(benchmark::State& state)
{
    Q::PolygonAry<double> layers;
    // Each layer reaches down to 0, so they overlap instead of stacking. With 16 layers, those
    // from k = 13 (base 44, lowest 42.5) have their whole surface above the zone's 40.
    for (int k = 0; k < state.range(0); ++k)
        layers.Add(WavyLayer(64, 5.0 + 3 * k, 1.5));
    const ValueRect zone(10, 4, 90, 40);
    for (auto _ : state) {
        Q::Vector<Q::PolygonAry<double>> list;
        layers.ClipToRect(list, zone);
        benchmark::DoNotOptimize(list.GetCount());
    }
}
BENCHMARK(BM_LayersClipToRect)->Arg(4)->Arg(16);

void BM_MakeTicks(benchmark::State& state)
{
    std::vector<double> ticks;
    double step = 0;
    double lo = -3.7;
    for (auto _ : state) {
        ValueRange(lo, 123.4).MakeTicks(6, ticks, step);
        benchmark::DoNotOptimize(ticks.data());
        // The lower bound climbs by 0.01 a pass until it is no longer negative, then starts over,
        // so consecutive passes do not repeat one range.
        lo = lo < 0 ? lo + 0.01 : -3.7;
    }
}
BENCHMARK(BM_MakeTicks);

void BM_MakeLinearTicks(benchmark::State& state)
{
    for (auto _ : state) {
        QLB::Vector<double> ticks;
        MakeLinearTicks(ticks, 0, 60, 0.5, 0);
        benchmark::DoNotOptimize(ticks.GetCount());
    }
}
BENCHMARK(BM_MakeLinearTicks);

void BM_MakeLogTicks(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<double> ticks;
        MakeLogTicks(ticks, 0.01, 100);
        benchmark::DoNotOptimize(ticks.data());
    }
}
BENCHMARK(BM_MakeLogTicks);

} // namespace
