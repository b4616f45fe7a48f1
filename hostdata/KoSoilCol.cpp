// Reader and writer of the soils "[Soil]" and their list "[SoilCol]".
#include "KoSoilCol.h"

#include "NoValue.h"
#include "NumberText.h"

#include <algorithm>

void clsKoSoil::Reset()
{
    m_values.fill(0.0);
    m_Name = QStringLiteral("no name");
    m_Softening = true;
    m_AverageN = 0;
    m_Vs = 0;
    m_ThirdValue = 0;
    m_SoilType = 0;
    m_Embankment = false;
}

bool clsKoSoil::Read(CTextFile& file)
{
    // The defaults set here remain in force for the fields that an older block does not contain.
    Reset();
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;
    if (!ReadTextLine(file, m_Name))
        return false;
    std::vector<double> values;
    if (!ReadRoundedCommaRow(file, kValueCount, values))
        return false;
    // The copy has no bound of its own; it depends on the row having been read with kValueCount,
    // the size of the array.
    std::copy(values.begin(), values.end(), m_values.begin());
    // A version 0 block ends after the values and keeps softening on; version 1 adds the flag,
    // version 2 five more lines.
    if (version >= 1 && !ReadBoolLine(file, m_Softening))
        return false;
    if (version >= 2) {
        if (!ReadDoubleLine(file, m_AverageN) || !ReadDoubleLine(file, m_Vs) || !ReadDoubleLine(file, m_ThirdValue)
            || !ReadIntLine(file, m_SoilType) || !ReadBoolLine(file, m_Embankment))
            return false;
    }
    return true;
}

bool clsKoSoil::Write(CTextFile& file) const
{
    const QString nl = QStringLiteral("\n");
    // Output is in the version 2 layout whatever version was read, and the lines must keep the
    // order Read expects.
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + nl);
    file.WriteString(m_Name + nl);
    // Five decimals are kept, so 0.123456 is written as 0.12346.
    file.WriteString(FormatFixedRow(std::vector<double>(m_values.begin(), m_values.end()), 5) + nl);
    file.WriteString(BoolText(m_Softening) + nl);
    file.WriteString(FormatFixed(m_AverageN, 5) + nl);
    file.WriteString(FormatFixed(m_Vs, 5) + nl);
    file.WriteString(FormatFixed(m_ThirdValue, 5) + nl);
    file.WriteString(FormatInt(m_SoilType, NO_VALUE_INT) + nl);
    file.WriteString(BoolText(m_Embankment) + nl);
    return !file.Failed();
}

bool clsKoSoilCol::Read(CTextFile& file)
{
    Reset();
    return ReadCountedBlocks(file, m_soils);
}

bool clsKoSoilCol::Write(CTextFile& file) const
{
    // The count goes ahead of the blocks so that the reader knows how many follow; an empty list
    // is written as "[SoilCol] 0".
    file.WriteString(GetTag() + QLatin1Char(' ') + FormatInt(GetCount(), NO_VALUE_INT) + QLatin1Char('\n'));
    for (const clsKoSoil& soil : m_soils) {
        if (!soil.Write(file))
            return false;
    }
    return !file.Failed();
}
