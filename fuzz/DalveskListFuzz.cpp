// Dalvesk's process list "Dalvesk.txt" and the comparison with a fixed list of
// running processes.
#include "Dalvesk.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList running = {QStringLiteral("sleep"), QStringLiteral("Orvad.exe"), QString()};
    for (const QString& name : ReadNameList(WriteFuzzFile(QStringLiteral("Dalvesk.txt"), data, size)))
        (void)CountEqual(running, name);
    return 0;
}
