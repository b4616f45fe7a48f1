// The fitting windows opening on a command file whose line 2 (the stratum
// label) is short, 10 MB or 50 MB long: the bundled SR-N and strain samples
// with their line 2 replaced. Measured: "temp.txt" read once as the start-up
// reads it for a fitting job, the window built on its lines (line 2 and the
// sections handed on), shown and laid out until the event queue is empty.
// BM_ReadCommandFile is that read of the same file alone, the floor a label
// may add nothing to.
// Run: build/release/bench/fittingwindows/stratumlabel_bench
// The whole process, the window found and accepted through the accessibility
// tree: open_window_process.py beside this file.
#include "../WidgetBenchMain.h"
#include "AppFolder.h"
#include "SrnFormDlg.h"
#include "SrnSections.h"
#include "StrainFormDlg.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* g_dir = nullptr;

void MakeProgramFolder() { SetAppFolderForTesting(g_dir->path() + "/"); }

// The sample's command file with line 2 replaced by "3 " and `size` bytes of
// "a" (state.range(0); 0 keeps the sample's own label).
void WriteCommandFile(const char* sample, qint64 size)
{
    QFile in(QStringLiteral(VANTREL_EXAMPLES_DIR "/") + QLatin1String(sample) + QStringLiteral("/temp.txt"));
    in.open(QIODevice::ReadOnly);
    QList<QByteArray> lines = in.readAll().split('\n');
    if (size > 0)
        lines[1] = "3 " + QByteArray(size, 'a') + "\r";
    QFile out(g_dir->path() + "/temp.txt");
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(lines.join('\n'));
}

QStringList ReadCommandLines() { return ReadTextLines(g_dir->path() + "/temp.txt").value_or(QStringList()); }

void BM_ReadCommandFile(benchmark::State& state)
{
    WriteCommandFile("srn", state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCommandLines().size());
}

template <class Dialog, class SetInput>
void OpenWindow(benchmark::State& state, const char* sample, SetInput setInput)
{
    WriteCommandFile(sample, state.range(0));
    for (auto _ : state) {
        Dialog dlg;
        const QStringList lines = ReadCommandLines();
        setInput(dlg, lines.value(1));
        dlg.SetCommandLines(lines);
        if (!dlg.InitWindow()) {
            state.SkipWithError("the window did not open");
            break;
        }
        dlg.show();
        QApplication::processEvents();
        dlg.close();
    }
}

void BM_OpenSrnWindow(benchmark::State& state)
{
    OpenWindow<CSrnFormDlg>(state, "srn", [](CSrnFormDlg& d, const QString& label) { d.SetHostInput(label, 1); });
}

void BM_OpenStrainWindow(benchmark::State& state)
{
    OpenWindow<CStrainFormDlg>(state, "strain",
                               [](CStrainFormDlg& d, const QString& label) { d.SetHostInput(label, 1, 1); });
}

constexpr int kMB = 1 << 20;

BENCHMARK(BM_ReadCommandFile)->Arg(0)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSrnWindow)->Arg(0)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OpenStrainWindow)->Arg(0)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv, g_dir, MakeProgramFolder); }
