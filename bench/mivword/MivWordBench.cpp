// Writing a 40-page analysis report with 30 pictures into ORVAD.docm: open the
// template, fill and emit the blocks, encode the pictures, save the package.
#include "MivWord.h"
#include "MivWordTemplate.h"
#include "SampleReport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

static void BM_WriteFortyPageReport(benchmark::State& state)
{
    SampleReportSize size;
    size.historyRows = 1150;
    size.slices = 3;
    size.contours = 3;
    // The pictures are drawn once: the painters' time is not the library's.
    size.picture = SampleGraph(930, 500, QStringLiteral("図"), 0);
    const QString out = QDir::tempPath() + QStringLiteral("/mivword_bench.docm");
    int pictures = 0;
    for (auto _ : state) {
        CMivWord w;
        w.CreateDispatch(QString::fromLatin1(CMivWord::ProgId));
        w.Open(QStringLiteral(MIVWORD_TEMPLATES_DIR "/ORVAD.docm"), true);
        pictures = WriteSampleAnalysisReport(w, size);
        if (!w.SaveAs(out))
            state.SkipWithError("the document was not saved");
        w.Close();
    }
    // The page breaks of the document written, to show its size.
    MivWordTemplate written;
    int breaks = 0;
    if (written.Load(out))
        breaks = static_cast<int>(written.MainDocument().select_nodes("//w:pageBreakBefore").size());
    state.counters["pictures"] = pictures;
    state.counters["pages"] = breaks + 1;
    QFile::remove(out);
}
BENCHMARK(BM_WriteFortyPageReport)->Unit(benchmark::kMillisecond);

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
