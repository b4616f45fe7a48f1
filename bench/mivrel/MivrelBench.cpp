// A 40-page analysis report laid out of the forms in PrnFiles/ and drawn to a
// PDF: headings, slice tables of 45 rows, figure pages with frames.
#include "InsAll3.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const QString kFolder = QString::fromUtf8(VANTREL_PRNFILES_DIR);
const QString kCommon = QString::fromUtf8("共通.gfm");
const QString kGyokan = QStringLiteral("Gyokan.gfm");
const QString kResults = QString::fromUtf8("2_解析結果.gfm");
const QString kFigures = QString::fromUtf8("3_結果図.gfm");

// Lays out three table pages and then a figure page, ten times over. The list is passed to the
// layout by address and refilled between SetPage calls, so values must be in place before the form
// that shows them.
void BuildReport(CInsAll3& layout, QStringList& fields)
{
    // The fields are written by index, which does not grow a QStringList, so the list must already
    // reach beyond 102, the highest index used here.
    fields.resize(1000);
    layout.SetStart(&fields, kFolder);
    for (int page = 0; page < 40; ++page) {
        if (page > 0)
            layout.SetReturn();
        // Pages count from 0 here, so 3, 7, ... 39 are the figure pages.
        if (page % 4 == 3) {
            // A figure page: four displacement frames.
            fields[101] = QString::fromUtf8("変位量");
            layout.SetPage(kCommon, 1, "1");
            layout.SetPage(kFigures, 1, "9");
            for (const char* key : {"3", "4", "5", "6"})
                layout.SetPage(kFigures, 1, key);
            continue;
        }
        layout.SetPage(kGyokan, 1, "0");
        fields[102] = QString::fromUtf8("詳細結果 (すべり瞬間)");
        layout.SetPage(kCommon, 1, "2");
        layout.SetPage(kResults, 1, "5");
        for (int row = 0; row < 45; ++row) {
            fields[10] = QString::number(row + 1);
            // Numbers change from row to row over the whole report: page 1, row 2, f = 11 gives 47
            // * 1.234 + 11 = 68.998.
            for (int f = 11; f <= 20; ++f)
                fields[f] = QString::number((page * 45 + row) * 1.234 + f, 'f', 3);
            layout.SetPage(kResults, 1, "6");
        }
        layout.SetPage(kResults, 1, "7");
    }
    layout.SetEnd();
}

// One build, as the preview or the print loop makes it.
struct Report {
    CInsAll3 layout;
    // Kept beside the layout so that the address given to SetStart stays valid while the pages are
    // drawn, not just while they are built.
    QStringList fields;

    Report()
    {
        layout.BeginPrinting();
        BuildReport(layout, fields);
    }
    ~Report() { layout.EndPrinting(); }
};

void BM_Layout40Pages(benchmark::State& state)
{
    for (auto _ : state) {
        // Made and destroyed in each pass, so BeginPrinting and EndPrinting are timed along with
        // the layout.
        Report report;
        benchmark::DoNotOptimize(report.layout.pageCount);
    }
}
BENCHMARK(BM_Layout40Pages)->Unit(benchmark::kMillisecond);

// Layout and drawing of all pages on a PDF device in memory.
void BM_Layout40PagesToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        Report report;
        CInsAll3& layout = report.layout;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the dc first and then the writer, so the PDF is finished before
            // the buffer's size is read.
            QPdfWriter writer(&buffer);
            // Page 1 gets its paper before the dc exists, later pages before their StartPage, so
            // that a page begins with its own paper set.
            layout.SetDrawPaper(&writer, 1);
            CDC dc(&writer);
            for (int page = 1; page <= layout.pageCount; ++page) {
                if (page > 1) {
                    layout.SetDrawPaper(&writer, page);
                    dc.StartPage();
                }
                dc.SetMapMode(MM_TWIPS);
                layout.DrawPage(&dc, page, page);
                dc.EndPage();
            }
        }
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_Layout40PagesToPdf)->Unit(benchmark::kMillisecond);

// Drawing alone, on an image: what the PDF device adds is the difference.
void BM_Draw40PagesToImage(benchmark::State& state)
{
    // Built outside the loop, which keeps the layout out of the timing.
    Report report;
    CInsAll3& layout = report.layout;
    QImage image(827, 1169, QImage::Format_RGB32);
    // 3937 dots a metre are 100 dpi (3937 * 0.0254), at which 827 x 1169 pixels make an A4 sheet
    // and 1440 twips span 100 pixels.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    for (auto _ : state) {
        CDC dc(&image);
        for (int page = 1; page <= layout.pageCount; ++page) {
            dc.SetMapMode(MM_TWIPS);
            layout.DrawPage(&dc, page, page);
        }
    }
}
BENCHMARK(BM_Draw40PagesToImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is constructed, so this must come first; a
    // value already set by the caller is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
