// The strain job's "[SdParameter]" section of "temp.txt", in both soil-model
// modes, and the text written back.
#include "FuzzScratch.h"
#include "StrainSection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile(QStringLiteral("temp.txt"), data, size);
    for (const bool kvt : {false, true}) {
        StrainFitData fit;
        if (ReadStrainSectionFile(path, kvt, QStringLiteral("data"), fit) == StrainReadStatus::ok)
            (void)StrainSectionText(fit, kvt);
    }
    return 0;
}
