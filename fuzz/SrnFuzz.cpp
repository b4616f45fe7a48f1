// The SR-N job's reads: its sections of "temp.txt" (also the .fit2 files), the
// curves its charts draw from them and the text written back; and, on the same
// bytes, the experiment-data file of the input page.
#include "FuzzScratch.h"
#include "SrnCurves.h"
#include "SrnSections.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile(QStringLiteral("temp.txt"), data, size);
    SrnJobData job;
    if (ReadSrnSectionsFile(path, job) == SrnReadStatus::ok) {
        AutoRange range;
        if (SrnAutoRange(job.dataSets, range)) {
            (void)SrnFittedCurves(job, range.xMin, range.xMax, true);
            (void)InterpolatedSrnCurves(job, range.xMin, range.xMax, QStringLiteral("(estimated)"));
        }
        (void)ConstantFittedCurves(job, 100, false);
        if (CheckSrnSectionsWritable(job) == SrnWriteCheck::ok)
            (void)SrnSectionsText(job);
    }
    if (const auto sets = ReadExpDataFile(path))
        (void)ExpDataText(*sets);
    return 0;
}
