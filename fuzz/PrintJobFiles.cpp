/*
 * Writes the split input as the set of files a print job reads, one part per file.
 */
#include "PrintJobFiles.h"
#include "FuzzScratch.h"

#include <QString>

#include <iterator>

namespace {

const char* const kResultFiles[] = {
    "slip_initial.txt", "slip_critical.txt", "detail_fs.txt", "detail_khy.txt",
    "detail_init.txt", "detail_slip.txt", "slice.txt",
};
// The extra one is part 0, "temp.txt"; name i takes part i + 1.
static_assert(std::size(kResultFiles) + 1 == kPrintJobFileCount);

} // namespace

void WritePrintJobFiles(const std::vector<QByteArray>& parts)
{
    WriteFuzzFile(QStringLiteral("temp.txt"), parts[0]);
    for (size_t i = 0; i < std::size(kResultFiles); ++i)
        WriteFuzzFile(QString::fromLatin1(kResultFiles[i]), parts[i + 1]);
}
