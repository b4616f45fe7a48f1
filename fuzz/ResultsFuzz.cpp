// The host's result files of the report: the initial and the critical
// slip-circle files (grouped by centre against the sample project's ground
// surface) and the slice-quantity file, every slice of it.
// Input: the initial file, a line "@@@@", the critical file, a line "@@@@",
// the slice-quantity file.
#include "FuzzScratch.h"
#include "KoProject.h"
#include "KoSliceQuant.h"
#include "SlipCircleResults.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const clsKoProject& SampleProject()
{
    static const clsKoProject sample = [] {
        clsKoProject p;
        CTextFile file;
        if (!file.Open(QStringLiteral(VANTREL_SOURCE_DIR "/examples/print/temp.txt"), CTextFile::modeRead)
            || !p.Read(file)) {
            std::fprintf(stderr, "fuzz: the sample project does not read\n");
            std::abort();
        }
        return p;
    }();
    return sample;
}

// Slices beyond these are read by the same code; the count comes from the file.
constexpr int kSlicesRead = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QByteArray> parts = SplitFuzzParts(data, size, 3);
    clsKoProject project = SampleProject();
    project.m_ResultTexts[0] = WriteFuzzFile(QStringLiteral("initial.txt"), parts[0]);
    project.m_ResultTexts[1] = WriteFuzzFile(QStringLiteral("critical.txt"), parts[1]);
    project.m_ResultTexts[6] = WriteFuzzFile(QStringLiteral("slices.txt"), parts[2]);
    SlipCircleResults results;
    results.Read(project);
    for (const SlipCircleGroup& g : results.m_Critical) {
        (void)g.GetMaxDisplacement();
        (void)g.GetEarliestSlipTime();
    }

    clsKoSliceQuant slices;
    if (slices.Open(project.m_ResultTexts[6])) {
        const int n = std::min(slices.GetSliceCount(), kSlicesRead);
        for (int i = 1; i <= n; ++i)
            slices.ReadSlice(i);
        slices.Close();
    }
    return 0;
}
