// Reader and writer of the strain-inversion set "[DsParameter]".
#include "KoDsParameter.h"

#include "NoValue.h"
#include "NumberText.h"
#include "RandomStartWords.h"
#include "StringSplit.h"

namespace {

const QString kNl = QStringLiteral("\n");

} // namespace

void clsKoDsParameter::Reset()
{
    m_ParamRanges.SetColumns(8);
    for (int r = 0; r < 9; ++r) {
        static const double kByKind[3] = {1.0, 0.01, 5.0};
        m_ParamRanges.AppendRow(clsKoTable::Row(8, kByKind[r % 3]));
    }
    m_Choices.assign(3, 1);
    m_Results.SetColumns(9);
    for (int r = 0; r < 3; ++r) {
        clsKoTable::Row row(9, 0.0);
        // Only the residual column starts at 1e8; the eight parameters of each curve start at 0.
        row[0] = 1e8;
        m_Results.AppendRow(row);
    }
    m_RandomStarts = true;
    m_MaxTrials = 5;
    m_Tolerance = 1e-6;
}

bool clsKoDsParameter::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line) || !m_ParamRanges.Read(file))
        return false;
    if (!file.ReadString(line))
        return false;
    CStringSplit split;
    // tokens is bound by reference, so split has to stay alive until the three choices have been
    // taken from it.
    const QStringList& tokens = split.Split(line, QStringLiteral(","));
    // Exactly three fields are needed, one for each curve; the loop below then indexes tokens
    // without a further test.
    if (tokens.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        m_Choices[static_cast<size_t>(i)] = ParseInt(tokens[i], NO_VALUE_INT);
    if (!m_Results.Read(file))
        return false;
    if (!ReadWordLine(file, kRandOk, kRandNg, m_RandomStarts) || !ReadIntLine(file, m_MaxTrials)
        || !ReadDoubleLine(file, m_Tolerance))
        return false;
    return true;
}

// Writes ranges, choices, results and search settings in the order Read expects. The tag line
// carries no version, so a change of this layout could not be told from older data by its header.
bool clsKoDsParameter::Write(CTextFile& file) const
{
    file.WriteString(GetTag() + QLatin1Char(' ') + kNl);
    m_ParamRanges.Write(file);
    QStringList choices;
    for (int c : m_Choices)
        choices.append(FormatInt(c, NO_VALUE_INT));
    file.WriteString(JoinRowFields(choices) + kNl);
    m_Results.Write(file, 1);
    file.WriteString(RandWord(m_RandomStarts) + kNl);
    file.WriteString(FormatInt(m_MaxTrials, NO_VALUE_INT) + kNl);
    file.WriteString(FormatExponent(m_Tolerance, 0) + kNl);
    return !file.Failed();
}
