// A full redraw of the chart as the wheel and the pan ask for it: an SR-N chart
// with 24 fitted series of 20 points a decade over 5 decades (101 points
// each) and four measured data sets, into a page frame and into the enlarged
// dialog, at zoom 1 and zoomed and panned.
#include "ChartSamples.h"
#include "DC.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void Redraw(benchmark::State& state, LiquefactionGraph::DrawMode mode, int width, int height, double zoom)
{
    ChartSample s;
    FillSrn(s, 24, true);
    s.chart.zoom = zoom;
    s.chart.pan = zoom > 1 ? CPoint(35, -12) : CPoint(0, 0);
    QImage target(width, height, QImage::Format_RGB32);
    target.fill(Qt::white);
    CDC dc(&target);
    const CRect frame(0, 0, width, height);
    for (auto _ : state) {
        s.chart.Draw(dc, frame, mode);
        dc.SelectClipRgn(nullptr);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_FrameRedraw(benchmark::State& state) { Redraw(state, LiquefactionGraph::modeFrame, 560, 260, 1.0); }
void BM_FrameRedrawZoomed(benchmark::State& state) { Redraw(state, LiquefactionGraph::modeFrame, 560, 260, 3.0); }
void BM_EnlargedRedraw(benchmark::State& state) { Redraw(state, LiquefactionGraph::modeEnlarged, 1100, 580, 1.0); }
void BM_EnlargedRedrawZoomed(benchmark::State& state) { Redraw(state, LiquefactionGraph::modeEnlarged, 1100, 580, 4.0); }
// The dialog maximised on a full-HD screen.
void BM_MaximisedRedraw(benchmark::State& state) { Redraw(state, LiquefactionGraph::modeEnlarged, 1900, 1000, 1.0); }

} // namespace

BENCHMARK(BM_FrameRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRedrawZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnlargedRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnlargedRedrawZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaximisedRedraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
