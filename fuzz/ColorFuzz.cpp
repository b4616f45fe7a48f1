// "color.txt", the colours of the fitting graphs, from the program folder.
#include "AppFolder.h"
#include "FuzzScratch.h"
#include "GraphColorSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool pointed = (SetAppFolderForTesting(FuzzScratchFolder()), true);
    (void)pointed;
    WriteFuzzFile(QStringLiteral("color.txt"), data, size);
    GraphColorSet colors;  // reads the file, or takes the defaults
    for (int i = 0; i < 64; ++i)
        (void)colors.SeriesColor(i);
    (void)colors.FileText();
    return 0;
}
