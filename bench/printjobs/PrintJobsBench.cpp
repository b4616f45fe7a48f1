// The print jobs on the bundled analysis report (examples/print, some 36
// pages): the preview's first page (page build and paint, as the window
// opens) and printing every page to PDF. Run: build/release/bench/printjobs/printjobs_bench
#include "../WidgetBenchMain.h"
#include "AppFolder.h"
#include "MessageBox.h"
#include "PrintPreviewDlg.h"
#include "PrintReport.h"
#include "ReportPrintLoop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* g_dir = nullptr;

// A program folder with the page forms and the sample, its result files
// named by their paths in the folder.
void MakeProgramFolder()
{
    const QString folder = g_dir->path() + "/";
    SetAppFolderForTesting(folder);
    QDir().mkpath(folder + "PrnFiles");
    const QDir forms(QStringLiteral(VANTREL_PRNFILES_DIR));
    for (const QString& name : forms.entryList({"*.gfm"}, QDir::Files))
        QFile::copy(forms.filePath(name), folder + "PrnFiles/" + name);
    const QDir sample(QStringLiteral(VANTREL_EXAMPLES_DIR "/print"));
    QFile in(sample.filePath("temp.txt"));
    in.open(QIODevice::ReadOnly);
    QList<QByteArray> lines = in.readAll().split('\n');
    const QStringList names = sample.entryList(QDir::Files);
    for (QByteArray& line : lines) {
        const QByteArray bare = line.endsWith('\r') ? line.chopped(1) : line;
        if (names.contains(QString::fromLatin1(bare)) && bare != "temp.txt")
            line = (folder + QString::fromLatin1(bare)).toLocal8Bit() + "\r";
    }
    QFile out(folder + "temp.txt");
    out.open(QIODevice::WriteOnly);
    out.write(lines.join('\n'));
    for (const QString& name : names) {
        if (name != "temp.txt")
            QFile::copy(sample.filePath(name), folder + name);
    }
}

void BM_PreviewFirstPage(benchmark::State& state)
{
    CPrintReport report;
    report.ReadPrintData();
    for (auto _ : state) {
        CPrintPreviewDlg dlg;
        dlg.SetReport(&report, REPORT_ANALYSIS);
        if (!dlg.OnInitDialog()) {
            state.SkipWithError("no pages");
            break;
        }
        benchmark::DoNotOptimize(dlg.RenderPreview(QSize(885, 601)));
        state.counters["pages"] = dlg.PageCount();
    }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

void BM_PrintAllToPdf(benchmark::State& state)
{
    CPrintReport report;
    report.ReadPrintData();
    const QString pdf = g_dir->path() + "/bench.pdf";
    for (auto _ : state) {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        ReportPrintLoop loop(report, REPORT_ANALYSIS);
        state.counters["pages"] = loop.Print(writer);
    }
}
BENCHMARK(BM_PrintAllToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, g_dir, MakeProgramFolder);
}
