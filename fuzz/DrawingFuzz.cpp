// The drawings of outside data, through the recording device context: the
// pages of both print reports that hold a figure frame (slope stability,
// response wave, fitting), as the preview and the printer paint them, and the
// SR-N window's charts (data sets with their fitted curves, and the
// liquefaction constants) on screen, on paper and enlarged. Drawing anything
// the readers accept must not overflow a coordinate or fail otherwise.
// Input: the print jobs' "temp.txt", then, each after a line "@@@@", the
// result files under the names the bundled sample gives them, then the SR-N
// job's "temp.txt".
#include "AppFolder.h"
#include "DC.h"
#include "DcRecord.h"
#include "FuzzScratch.h"
#include "PrintJobFiles.h"
#include "GraphColorSet.h"
#include "InsAll3.h"
#include "PrintReport.h"
#include "ReportFigures.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "SrnChartDrawing.h"
#include "SrnSections.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace {

// The text metrics of the device context need a GUI application; the
// offscreen platform needs no screen.
void StartGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_drawing";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

bool PrepareProgramFolder()
{
    StartGuiApplication();
    const QString folder = FuzzScratchFolder();
    SetAppFolderForTesting(folder);
    // The bundled page forms: the frames the figures are drawn in are theirs.
    const QString forms = QStringLiteral(VANTREL_SOURCE_DIR "/PrnFiles/");
    QDir().mkpath(folder + QStringLiteral("PrnFiles"));
    for (const QString& name : QDir(forms).entryList({QStringLiteral("*.gfm")}, QDir::Files))
        QFile::copy(forms + name, folder + QStringLiteral("PrnFiles/") + name);
    return QDir::setCurrent(folder);
}

// Paints every page of the built layout, as the preview does (screen mode,
// the paper on 90 pixels an inch, y up) and as the printer does.
void PaintPages(CPrintReport& report, CInsAll3& layout, int kind)
{
    ReportPagePainter painter(report);
    InstallReportFigures(painter);
    painter.Refresh();
    for (int page = 1; page <= layout.pageCount; ++page) {
        const CInsPage* p = layout.GetPage(page);
        // Pages without a figure frame draw forms and texts only, which the
        // layout library's own tests cover; left out here for speed.
        if (!p || p->GraphFrames().empty())
            continue;
        const CSize paper = p->PaperTwips();
        for (ReportTarget target : {ReportTarget::Preview, ReportTarget::Printer}) {
            DcRecord record;
            CDC dc(&record, 1000, 1400);
            dc.SetMapMode(MM_ANISOTROPIC);
            layout.previewFlag = target == ReportTarget::Preview ? 1 : 0;
            dc.SetWindowOrg(0, 0);
            dc.SetWindowExt(paper.cx > 0 ? paper.cx : 1, paper.cy > 0 ? paper.cy : 1);
            dc.SetViewportExt(1000, -1400);
            painter.PaintPage(layout, dc, kind, page, CSize(paper.cx, -paper.cy), target);
        }
    }
}

template <class Read, class Build>
void ReadBuildAndPaint(Read read, Build build, int kind)
{
    CPrintReport report;
    if (!ReadPrintJob(report, read))
        return;
    CInsAll3 layout;
    layout.SetSpace(0, 0);
    layout.SetSoejiFlag(1);
    layout.SetPrintPageNum(0);
    if (!layout.BeginPrinting())
        return;
    report.AttachPrinter(&layout);
    report.m_PrinterOutput = 0;
    if ((report.*build)())
        PaintPages(report, layout, kind);
    layout.EndPrinting();
    report.AttachPrinter(nullptr);
    report.FreeWaveSeries();
}

void DrawChart(const SrnChartInput& input)
{
    GraphCurveSet axes;
    GraphColorSet colours;
    SrnChart chart;
    chart.Build(input, axes, colours, 1.0, QPoint(0, 0));
    DcRecord record;
    CDC dc(&record, 640, 480);
    chart.Draw(dc, QRect(0, 0, 640, 480));
    LiquefactionGraph graph = chart.Graph();
    CDC paper(&record, 10000, 10000);
    graph.Draw(paper, CRect(2000, 5000, 8000, 1000), LiquefactionGraph::modePrinter);
    CDC enlarged(&record, 800, 600);
    graph.Draw(enlarged, CRect(0, 0, 800, 600), LiquefactionGraph::modeEnlarged);
}

void DrawSrnCharts(const QString& path)
{
    SrnJobData job;
    if (ReadSrnSectionsFile(path, job) != SrnReadStatus::ok)
        return;
    SrnChartInput data = SrnDataChart(job, true);
    DrawChart(data);
    SrnChartInput constants;
    constants.kind = LiquefactionGraph::kindConstants;
    for (int c = 0; c < 3; ++c)
        constants.pointSets.push_back({QString::number(c), job.constantPoints[c]});
    constants.hasRange = true;
    constants.range = {0, 100, 0, 1};
    constants.series = ConstantFittedCurves(job, 100, false);
    DrawChart(constants);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareProgramFolder();
    (void)prepared;
    const std::vector<QByteArray> parts = SplitFuzzParts(data, size, kPrintJobFileCount + 1);
    WritePrintJobFiles(parts);
    ReadBuildAndPaint(&CPrintReport::ReadPrintData, &CPrintReport::BuildAnalysisReport, REPORT_ANALYSIS);
    ReadBuildAndPaint(&CPrintReport::ReadMaterialData, &CPrintReport::BuildMaterialSheet, REPORT_MATERIAL);
    DrawSrnCharts(WriteFuzzFile(QStringLiteral("srn.txt"), parts.back()));
    return 0;
}
