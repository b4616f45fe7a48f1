// The host sections that the jobs read on their own from "temp.txt", each from
// the top of the same file: the SR-N and strain-inversion sets, the settings of
// the project, the cross-section parts, the material lists and the result
// sections of the report.
#include "FuzzScratch.h"
#include "KoConterCol.h"
#include "KoDamage.h"
#include "KoDynpath.h"
#include "KoGraphData.h"
#include "KoLayerCol.h"
#include "KoMaterialCol.h"
#include "KoNodeCol.h"
#include "KoPrint.h"
#include "KoPrjSetting.h"
#include "KoSdParameter.h"
#include "KoSlipCol.h"
#include "KoSoilCol.h"
#include "KoSrnParamCol.h"
#include "KoSurface.h"
#include "KoTable.h"
#include "KoWater.h"
#include "KoZerocross.h"
#include "LayerColor.h"

namespace {

template <class T>
void ReadSection(const QString& path)
{
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return;
    T section;
    section.Read(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzFile(QStringLiteral("temp.txt"), data, size);
    ReadSection<clsKoSrnParamCol>(path);
    ReadSection<clsKoSdParamCol>(path);
    ReadSection<clsKoPrint>(path);
    ReadSection<clsKoPrjSetting>(path);
    ReadSection<clsKoNodeCol>(path);
    ReadSection<clsKoLayerCol>(path);
    ReadSection<clsKoSoilCol>(path);
    ReadSection<clsKoWater>(path);
    ReadSection<clsKoSurface>(path);
    ReadSection<clsKoMaterialCol>(path);
    ReadSection<clsKoDamageBCol>(path);
    ReadSection<clsKoDamageACol>(path);
    ReadSection<clsKoDynpath>(path);
    ReadSection<clsKoZerocross>(path);
    ReadSection<clsKoSlipCol>(path);
    ReadSection<clsKoGraphData>(path);
    ReadSection<clsKoConterCol>(path);
    ReadSection<clsLayerColor>(path);
    CTextFile file;
    if (file.Open(path, CTextFile::modeRead)) {
        clsKoTable table;
        table.SetColumns(4);  // the owner fixes the columns before reading
        table.Read(file);
    }
    return 0;
}
