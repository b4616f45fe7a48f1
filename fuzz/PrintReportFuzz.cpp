// The print jobs' reads of "temp.txt" in the program folder (the analysis
// report's project and the material sheet's material), each followed by the
// build of its pages into a layout that keeps nothing; the result pages read
// the host's result files the project names. The page forms need only exist
// for the build to start.
// Input: "temp.txt", then, each after a line "@@@@", the result files under
// the names the bundled sample gives them (found in the current folder).
#include "AppFolder.h"
#include "FuzzScratch.h"
#include "PrintJobFiles.h"
#include "PrintReport.h"
#include "ReportForms.h"

#include <QDir>

namespace {

// Takes the calls of a build and drops them; no page, so no picture frames.
class DiscardingLayout final : public CReportLayout {
public:
    void SetStart(QStringList*, const QString&) override {}
    void SetPage(const QString&, int, const QString&) override {}
    void SetReturn() override { ++m_pages; }
    void SetEnd() override {}
    void MovePageBefore(int, int) override {}
    int PageCount() const override { return m_pages; }
    CInsPage* CurrentPage() override { return nullptr; }
    std::array<int, 4>& ContentsCounters() override { return m_counters; }

private:
    int m_pages = 0;
    std::array<int, 4> m_counters{};
};

bool PrepareProgramFolder()
{
    const QString folder = FuzzScratchFolder();
    SetAppFolderForTesting(folder);
    QDir().mkpath(folder + QStringLiteral("PrnFiles"));
    for (const QStringList& forms : {ReportForms::AnalysisReportForms(), ReportForms::MaterialSheetForms()})
        for (const QString& name : forms)
            WriteFuzzFile(QStringLiteral("PrnFiles/") + name, QByteArray());
    // Project and result files named without a folder are looked up here.
    return QDir::setCurrent(folder);
}

template <class Read, class Build>
void ReadAndBuild(Read read, Build build)
{
    CPrintReport report;
    if (!ReadPrintJob(report, read))
        return;
    DiscardingLayout layout;
    report.AttachLayout(&layout);
    (report.*build)();
    report.AttachLayout(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = PrepareProgramFolder();
    (void)prepared;
    WritePrintJobFiles(SplitFuzzParts(data, size, kPrintJobFileCount));
    ReadAndBuild(&CPrintReport::ReadPrintData, &CPrintReport::BuildAnalysisReport);
    ReadAndBuild(&CPrintReport::ReadMaterialData, &CPrintReport::BuildMaterialSheet);
    return 0;
}
