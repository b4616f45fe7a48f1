// The whole project of the report job ("temp.txt" with "[PrintData]"): every
// section read in the host's order, the cross-section checks, and what the
// report builds from it first (the ground-surface line).
#include "FuzzScratch.h"
#include "KoProject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile(QStringLiteral("temp.txt"), data, size);
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return 0;
    clsKoProject project;
    if (project.Read(file))
        (void)project.GetSurfacePolyline();
    return 0;
}
