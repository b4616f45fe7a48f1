// The record of the response-waveform job: "[ResWave]", the working
// cross-section, "[ResData]" and, for the one-dimensional method, the wave of
// "inputWave.txt"; then every recalculation stage, the soil column, the ratio
// models and the write-back.
// Input: the job's "temp.txt", then a line "@@@@", then "inputWave.txt". The
// harness works in its scratch folder, so a project folder "" or "." finds the
// wave there.
#include "FuzzScratch.h"
#include "KoResData.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inScratch = QDir::setCurrent(FuzzScratchFolder());
    (void)inScratch;
    const std::vector<QByteArray> parts = SplitFuzzParts(data, size, 2);
    const QString path = WriteFuzzFile(QStringLiteral("temp.txt"), parts[0]);
    WriteFuzzFile(QStringLiteral("inputWave.txt"), parts[1]);
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return 0;
    clsKoResData r;
    if (!r.Read(file))
        return 0;
    r.Recalculate(0);
    std::vector<SoilColumnSegment> column;
    r.BuildSoilColumn(column);
    for (int k = 0; k < 4; ++k) {
        r.m_ResWave.SetRatioModel(k);
        r.Recalculate(3);
    }
    CTextFile out;
    if (out.Open(FuzzScratchFolder() + QStringLiteral("back.txt"), CTextFile::modeWrite)) {
        r.Write(out);
        out.Close();
    }
    return 0;
}
