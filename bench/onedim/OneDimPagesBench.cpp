// The one-dimensional response-ratio page of the waveform editor on the
// bundled sample (examples/reswave in the one-dimensional method, with its
// settings and materials): the real window, the real worker, the progress
// window and its 50 ms polling, on the offscreen platform.
// - BM_SampleRatioRun: from pressing "応答倍率計算" to the rows shown (the
//   equivalent-linear run of the sample's column, 31 nodes, 256 samples).
// - BM_CancelLongRun: a long run (16384 samples, all 500 iterations) is
//   cancelled through the progress window's Cancel button once it has run
//   for 300 ms; the time from the press until the command has returned.
// Run: build/release/bench/onedim/onedim_bench
#include "../WidgetBenchMain.h"
#include "AppFolder.h"
#include "MessageBox.h"
#include "ResWaveDlg.h"
#include "ResWaveRatio1DimDlg.h"
#include "SubCalcProgressDlg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QTemporaryDir* g_dir = nullptr;

// The program folder: the sample in the one-dimensional method and its
// project folder.
void MakeProgramFolder()
{
    const QString folder = g_dir->path() + "/";
    SetAppFolderForTesting(folder);
    const QString sample = QStringLiteral(VANTREL_EXAMPLES_DIR "/reswave/");
    QFile in(sample + "temp.txt");
    in.open(QIODevice::ReadOnly);
    QByteArray text = in.readAll();
    text.replace("@PROGRAM_FOLDER@", folder.toUtf8());
    // "# 波形作成方法" 0 -> 1
    text.replace("# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n0\r\n",
                 "# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n1\r\n");
    QFile out(folder + "temp.txt");
    out.open(QIODevice::WriteOnly);
    out.write(text);
    QDir().mkpath(folder + "project");
    for (const char* name : {"vantrl_EqRoot.inp", "vantrl_ZelkMateList.inp"})
        QFile::copy(sample + "project/" + name, folder + "project/" + name);
}

std::unique_ptr<ResWaveDlg> OpenWindow()
{
    auto dlg = std::make_unique<ResWaveDlg>();
    if (!dlg->InitWindow())
        return nullptr;
    dlg->show();
    dlg->OnStep(4);
    QApplication::processEvents();
    return dlg;
}

// The engine prints its progress lines; they go to /dev/null meanwhile.
class QuietStdout {
public:
    QuietStdout()
    {
        fflush(stdout);
        m_saved = dup(1);
        FILE* null = fopen("/dev/null", "w");
        dup2(fileno(null), 1);
        fclose(null);
    }
    ~QuietStdout()
    {
        fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
    }

private:
    int m_saved;
};

void BM_SampleRatioRun(benchmark::State& state)
{
    auto dlg = OpenWindow();
    if (!dlg || dlg->Settings().GetNodeCount() == 0) {
        state.SkipWithError("the sample did not open with its column");
        return;
    }
    auto* page = static_cast<CResWaveRatio1DimDlg*>(dlg->Page(9));
    QuietStdout quiet;
    for (auto _ : state) {
        page->RunButton()->click();  // returns once the rows are shown
        if (dlg->Data().m_ResWave.m_Ratios.empty()) {
            state.SkipWithError("no rows");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(dlg->Data().m_ResWave.m_Ratios.size());
}
BENCHMARK(BM_SampleRatioRun)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CancelLongRun(benchmark::State& state)
{
    auto dlg = OpenWindow();
    if (!dlg) {
        state.SkipWithError("the sample did not open");
        return;
    }
    std::vector<double>& wave = dlg->Data().m_ResWave.m_Wave;
    wave.resize(16384);
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = 300 * std::sin(0.37 * static_cast<double>(i)) * std::exp(-1e-4 * static_cast<double>(i));
    // Tolerance 0: no pass counts as converged, so all 500 run (about 1.7 s
    // on this machine). With 1e-12 the run converged after about 95 passes,
    // in about the 300 ms the press waits for, and ended before it.
    dlg->Settings().m_maxIterations = 500;
    dlg->Settings().m_tolerance = 0.0;
    auto* page = static_cast<CResWaveRatio1DimDlg*>(dlg->Page(9));
    QuietStdout quiet;
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer sinceStart, sinceCancel;
        bool pressed = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (pressed || sinceStart.elapsed() < 300)
                return;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<CSubCalcProgressDlg*>(w);
                if (progress && progress->isVisible()) {
                    sinceCancel.start();
                    progress->CancelButton()->click();
                    pressed = true;
                }
            }
        });
        driver.start(5);
        sinceStart.start();
        page->RunButton()->click();
        const double seconds = pressed ? static_cast<double>(sinceCancel.nsecsElapsed()) * 1e-9 : 0;
        if (!pressed || !dlg->Data().m_ResWave.m_Ratios.empty()) {
            state.SkipWithError("the run ended before Cancel");
            break;
        }
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_CancelLongRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, g_dir, MakeProgramFolder);
}
