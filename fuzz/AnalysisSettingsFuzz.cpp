// The settings files of the one-dimensional response analysis in the host's
// project folder ("vantrl_EqRoot.inp" and the material list
// "vantrl_ZelkMateList.inp"), loaded for the sample response record, then the
// whole recompute cascade a fresh load runs, and the files written back.
// Input: the settings file, a line "@@@@", the material list.
#include "FuzzScratch.h"
#include "ResponseAnalysisSetting.h"

#include <QDir>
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
        r.m_WaveMethod = 1;
        r.m_ProjectFolder = FuzzScratchFolder() + QStringLiteral("project/");
        QDir().mkpath(r.m_ProjectFolder);
        return r;
    }();
    return sample;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clsKoResData host = SampleRecord();
    const std::vector<QByteArray> parts = SplitFuzzParts(data, size, 2);
    WriteFuzzFile(QStringLiteral("project/") + QLatin1String(ResponseAnalysisSetting::kSettingsFileName), parts[0]);
    WriteFuzzFile(QStringLiteral("project/") + QLatin1String(ResponseAnalysisSetting::kMaterialListFileName), parts[1]);
    ResponseAnalysisSetting settings;
    settings.m_hostData = &host;
    const SettingsFileResult loaded = settings.Load();
    if (!loaded.Ok()) {
        (void)SettingsFileMessage(loaded);
        return 0;
    }
    settings.Recompute(RecomputeKind::Everything);
    (void)settings.Save();
    return 0;
}
