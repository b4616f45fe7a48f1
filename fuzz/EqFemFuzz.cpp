// The engine's input files through ReadEqFemInput: the list file names the
// other six in the work folder.
// Input: the list file, then, each after a line "@@@@", the constants, the
// record, the nodes, the elements, the materials and the two-dimensional node
// numbers; the harness writes them under the names of the engine's own list.
#include "CEqFemModel.h"
#include "EqFemInput.h"
#include "FuzzScratch.h"

#include <array>

namespace {

const std::array<const char*, 6> kNames = {
    "ConstantData_EQFEM_FF.inp", "AcceralationX.inp", "NodeData_FF.inp",
    "EleData_FF.inp", "ElemConstData_EQFEM_FF.inp", "TwoDNodeNum_FF.inp",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QByteArray> parts = SplitFuzzParts(data, size, 7);
    const QString list = WriteFuzzFile(QStringLiteral("input_EQFEM_FF.inp"), parts[0]);
    for (size_t i = 0; i < kNames.size(); ++i)
        WriteFuzzFile(QString::fromLatin1(kNames[i]), parts[i + 1]);
    CEqFemModel model;
    ReadEqFemInput(model, list.toStdString(), FuzzScratchFolder().toStdString());
    return 0;
}
