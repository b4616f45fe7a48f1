// The material-list file of the analysis settings: its CP932 lines through the
// material text reader into a list, the checks run before an analysis, the
// comparison and the text written back.
#include "FuzzScratch.h"
#include "MaterialList.h"
#include "MaterialText.h"
#include "TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTextFile file;
    if (!file.Open(WriteFuzzFile(QStringLiteral("material.txt"), data, size), CTextFile::modeRead))
        return 0;
    QStringList lines;
    QString line;
    while (file.ReadString(line))
        lines.append(line);
    MaterialTextReader in(lines);
    MaterialList list;
    const MaterialListLoadResult result = LoadMaterialList(in, list);
    if (!result.Ok())
        (void)MaterialListLoadMessage(result);
    (void)MaterialListIsComplete(list);
    (void)MaterialListsEqual(list, list);
    MaterialTextWriter out;
    SaveMaterialList(out, list);
    return 0;
}
