// Reader and writer of the strength fitting set "[SdParameter]" and its list.
#include "KoSdParameter.h"

#include "NoValue.h"
#include "NumberText.h"
#include "RandomStartWords.h"

namespace {

const QString kNl = QStringLiteral("\n");

} // namespace

// Sets the defaults that Read also starts from, so values a block does not supply stay as given
// here.
void clsKoSdParameter::Reset()
{
    m_RandomStarts = true;
    m_MaxTrials = 5;
    m_Tolerance = 1e-6;
    m_DataPoints.SetColumns(2);
    m_Total = 0;
    m_ParamRanges.SetColumns(3);
    m_ParamRanges.AppendRow({0.0, 0.0, 0.0});
    m_ParamRanges.AppendRow({1.0, 0.01, 10.0});
    m_ParamRanges.AppendRow({0.0, 0.0, 5.0});
    m_ParamRanges.AppendRow({1.0, 0.01, 10.0});
    m_ParamRanges.AppendRow({0.0, 0.0, 5.0});
    m_Results.SetSize(1, 6);
    m_Residual = 1e8;
    m_ModelIndex = 0;
}

bool clsKoSdParameter::Read(CTextFile& file)
{
    Reset();
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;
    // The line order must match Write: start word, trial count, tolerance, then the three tables.
    // m_Total is not taken from the file and keeps the 0 from Reset.
    if (!ReadWordLine(file, kRandOk, kRandNg, m_RandomStarts) || !ReadIntLine(file, m_MaxTrials)
        || !ReadDoubleLine(file, m_Tolerance))
        return false;
    // The total line stands before the second table; its seek passes over it.
    if (!m_DataPoints.Read(file) || !m_ParamRanges.Read(file) || !m_Results.Read(file))
        return false;
    if (!ReadDoubleLine(file, m_Residual))
        return false;
    // Version 0 blocks end with the residual, and the model index then stays 0.
    if (version >= 1 && !ReadIntLine(file, m_ModelIndex))
        return false;
    return true;
}

bool clsKoSdParameter::Write(CTextFile& file) const
{
    // The version written here tells Read whether a model index line follows the residual.
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + kNl);
    file.WriteString(RandWord(m_RandomStarts) + kNl);
    file.WriteString(FormatInt(m_MaxTrials, NO_VALUE_INT) + kNl);
    // Exponent form keeps the digits of small tolerances; six fixed decimals would leave one digit
    // of the default 1e-6.
    file.WriteString(FormatExponent(m_Tolerance, 3) + kNl);
    m_DataPoints.Write(file);
    file.WriteString(FormatFixed(m_Total, 6) + kNl);
    m_ParamRanges.Write(file);
    m_Results.Write(file);
    file.WriteString(FormatExponent(m_Residual, 6) + kNl);
    file.WriteString(FormatInt(m_ModelIndex, NO_VALUE_INT) + kNl);
    return !file.Failed();
}

bool clsKoSdParamCol::Read(CTextFile& file)
{
    // The reset must come before the blocks are read into m_items.
    Reset();
    return ReadCountedBlocks(file, m_items);
}
