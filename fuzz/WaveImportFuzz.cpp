// The earthquake-record imports of the waveform editor (CSV and .eqw2), each
// into the sample response record, followed by the recalculation the editor
// runs on a new wave and the CSV export.
#include "FuzzScratch.h"
#include "KoResData.h"

#include <cstdio>
#include <cstdlib>

namespace {

const clsKoResData& SampleRecord()
{
    static const clsKoResData sample = [] {
        clsKoResData r;
        CTextFile file;
        if (!file.Open(QStringLiteral(VANTREL_SOURCE_DIR "/hostdata/tests/data/resdata.txt"), CTextFile::modeRead)
            || !r.Read(file)) {
            std::fprintf(stderr, "fuzz: the sample response record does not read\n");
            std::abort();
        }
        return r;
    }();
    return sample;
}

void ImportAndRecalculate(const QString& path, bool eqw2)
{
    clsKoResData r = SampleRecord();
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return;
    QString message;
    const bool ok = eqw2 ? r.m_ResWave.ImportEqw2Wave(file, &message) : r.m_ResWave.ImportCsvWave(file, &message);
    if (!ok)
        return;
    r.Recalculate(1);
    CTextFile out;
    if (out.Open(FuzzScratchFolder() + QStringLiteral("export.csv"), CTextFile::modeWrite)) {
        r.m_ResWave.ExportCsvWave(out);
        out.Close();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile(QStringLiteral("wave.txt"), data, size);
    ImportAndRecalculate(path, false);
    ImportAndRecalculate(path, true);
    return 0;
}
