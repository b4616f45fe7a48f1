// Reader and writer of the SR-N fitting set "[SrnParameter]" and its "[SrnData]" blocks.
#include "KoSrnParameter.h"

#include "NoValue.h"
#include "NumberText.h"
#include "RandomStartWords.h"

namespace {

const QString kNl = QStringLiteral("\n");

} // namespace

void clsKoSrnData::Reset()
{
    m_SetNumber = 0;
    m_Initial.assign(3, 1.0);
    m_Parameters.assign(3, 0.0);
    m_Residual = 0;
    m_Selected = false;
    // The column count has to be set before the table is read, because the table refuses rows of
    // another width.
    m_DataPoints.SetColumns(2);
    m_Lower.assign(3, 0.5);
    m_Upper.assign(3, 7.0);
}

bool clsKoSrnData::Read(CTextFile& file)
{
    Reset();
    QString line;
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;
    if (!file.ReadString(line))
        return false;
    m_SetNumber = ParseInt(line, NO_VALUE_INT);
    if (!ReadCommaRow(file, m_Initial) || !ReadCommaRow(file, m_Parameters) || !ReadDoubleLine(file, m_Residual))
        return false;
    if (!ReadWordLine(file, QStringLiteral("selected"), QStringLiteral("not_selected"), m_Selected))
        return false;
    if (!m_DataPoints.Read(file))
        return false;
    // Version 0 blocks carry no bounds, so the range 0.5 to 7.0 from Reset stays in use.
    if (version >= 1 && (!ReadCommaRow(file, m_Lower) || !ReadCommaRow(file, m_Upper)))
        return false;
    return true;
}

bool clsKoSrnData::Write(CTextFile& file) const
{
    // The version follows the tag without a blank, and since it is the current one the bounds are
    // written too.
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + kNl);
    file.WriteString(FormatInt(m_SetNumber, NO_VALUE_INT) + kNl);
    file.WriteString(FormatFixedRow(m_Initial, 6) + kNl);
    file.WriteString(FormatFixedRow(m_Parameters, 6) + kNl);
    // Exponent form keeps small residuals: 0.00000012 with six fixed decimals would become
    // 0.000000.
    file.WriteString(FormatExponent(m_Residual, 6) + kNl);
    file.WriteString((m_Selected ? QStringLiteral("selected") : QStringLiteral("not_selected")) + kNl);
    m_DataPoints.Write(file);
    file.WriteString(FormatFixedRow(m_Lower, 6) + kNl);
    file.WriteString(FormatFixedRow(m_Upper, 6) + kNl);
    return !file.Failed();
}

void clsKoSrnParameter::Reset()
{
    m_sets.clear();
    m_RandomStarts = true;
    m_MaxTrials = 5;
    m_Tolerance = 1e-6;
}

bool clsKoSrnParameter::Read(CTextFile& file)
{
    Reset();
    QString line;
    int version = 0;
    int n = 0;
    // Version and count stand on the same line, so the line is kept and parsed twice:
    // "[SrnParameter]1 4" is version 1 with 4 sets.
    if (!SeekTag(file, line) || !ReadVersionHeader(line, version) || !ReadCountHeader(line, n))
        return false;
    for (int i = 0; i < n; ++i) {
        clsKoSrnData set;
        if (!set.Read(file))
            return false;
        // A set is added only once it has been read completely, so after a failure the list holds
        // just the whole sets before it.
        m_sets.push_back(set);
    }
    // The fitting settings come after the last set. A version 0 block has none and keeps random
    // starts, 5 trials and a tolerance of 1e-6.
    if (version >= 1) {
        if (!ReadWordLine(file, kRandOk, kRandNg, m_RandomStarts) || !ReadIntLine(file, m_MaxTrials)
            || !ReadDoubleLine(file, m_Tolerance))
            return false;
    }
    return true;
}

bool clsKoSrnParameter::Write(CTextFile& file) const
{
    // The blank separates version from count; without it, version 1 with 4 sets would read as 14.
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + QLatin1Char(' ')
                     + FormatInt(GetCount(), NO_VALUE_INT) + kNl);
    for (const clsKoSrnData& set : m_sets)
        set.Write(file);
    file.WriteString(RandWord(m_RandomStarts) + kNl);
    file.WriteString(FormatInt(m_MaxTrials, NO_VALUE_INT) + kNl);
    // In fixed form with six decimals a tolerance of 1e-7 would be written as zero.
    file.WriteString(FormatExponent(m_Tolerance, 6) + kNl);
    return !file.Failed();
}
