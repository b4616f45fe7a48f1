// The fitting library's answer "output.txt" as the program reads it back, for
// every parameter count of the program's equations.
#include "FittingExchange.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteFuzzFile(QStringLiteral("output.txt"), data, size);
    const QString folder = FuzzScratchFolder();
    for (int count : {2, 3, 5, 9})
        (void)ReadFittingOutput(folder, count);
    return 0;
}
