// Readers and writers of the strength and liquefaction parameter sections that
// travel between the host and the laboratory-curve fitting windows.
#include "KoSdParameter.h"
#include "KoSrnParameter.h"

#include "NumberText.h"
#include "StringSplit.h"

namespace {

const QString kRandOk = QStringLiteral("rand_ok");
const QString kRandNg = QStringLiteral("rand_ng");
const QString kNl = QStringLiteral("\n");

// Gives the writers the same two words that the readers below pass to ReadWordLine, so a written
// flag can be read back.
QString RandWord(bool on) { return on ? kRandOk : kRandNg; }

} // namespace

// ---- clsKoSdParameter ----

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

// Reset comes first, so whatever the data does not supply keeps its default. A false return does
// not restore the former state: the fields read before the failure stay filled and the rest hold
// defaults.
bool clsKoSdParameter::Read(CTextFile& file)
{
    Reset();
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;
    if (!ReadWordLine(file, kRandOk, kRandNg, m_RandomStarts) || !ReadIntLine(file, m_MaxTrials)
        || !ReadDoubleLine(file, m_Tolerance))
        return false;
    // The total line stands before the second table; its seek passes over it.
    if (!m_DataPoints.Read(file) || !m_ParamRanges.Read(file) || !m_Results.Read(file))
        return false;
    if (!ReadDoubleLine(file, m_Residual))
        return false;
    // The model index is the last line and is expected only from version 1 on. Version 0 data ends
    // at the residual, and the index keeps the 0 from Reset.
    if (version >= 1 && !ReadIntLine(file, m_ModelIndex))
        return false;
    return true;
}

// The lines must keep the order in which Read takes them. The single writes are not tested; the
// one Failed() call at the end decides the result for the whole section.
bool clsKoSdParameter::Write(CTextFile& file) const
{
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + kNl);
    file.WriteString(RandWord(m_RandomStarts) + kNl);
    file.WriteString(FormatInt(m_MaxTrials, NO_VALUE_INT) + kNl);
    // The tolerance is formatted with 3 here, but with 6 in clsKoSrnParameter and 0 in
    // clsKoDsParameter, so the three writers cannot share this block as it stands.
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
    Reset();
    return ReadCountedBlocks(file, m_items);
}

// ---- clsKoSrnData ----

void clsKoSrnData::Reset()
{
    m_SetNumber = 0;
    m_Initial.assign(3, 1.0);
    m_Parameters.assign(3, 0.0);
    m_Residual = 0;
    m_Selected = false;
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
    // The line is fetched and parsed in two steps, so only a failed ReadString ends the read here;
    // the content of the line does not.
    m_SetNumber = ParseInt(line, NO_VALUE_INT);
    if (!ReadCommaRow(file, m_Initial) || !ReadCommaRow(file, m_Parameters) || !ReadDoubleLine(file, m_Residual))
        return false;
    if (!ReadWordLine(file, QStringLiteral("selected"), QStringLiteral("not_selected"), m_Selected))
        return false;
    if (!m_DataPoints.Read(file))
        return false;
    // Version 0 sets carry no bounds. They keep those of Reset, 0.5 to 7.0 for each of the three
    // parameters.
    if (version >= 1 && (!ReadCommaRow(file, m_Lower) || !ReadCommaRow(file, m_Upper)))
        return false;
    return true;
}

bool clsKoSrnData::Write(CTextFile& file) const
{
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + kNl);
    file.WriteString(FormatInt(m_SetNumber, NO_VALUE_INT) + kNl);
    file.WriteString(FormatFixedRow(m_Initial, 6) + kNl);
    file.WriteString(FormatFixedRow(m_Parameters, 6) + kNl);
    file.WriteString(FormatExponent(m_Residual, 6) + kNl);
    // Read spells out the same two words. If they change in one place only, a written set no
    // longer reads back.
    file.WriteString((m_Selected ? QStringLiteral("selected") : QStringLiteral("not_selected")) + kNl);
    m_DataPoints.Write(file);
    file.WriteString(FormatFixedRow(m_Lower, 6) + kNl);
    file.WriteString(FormatFixedRow(m_Upper, 6) + kNl);
    return !file.Failed();
}

// ---- clsKoSrnParameter ----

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
    // The version and the count stand on the same line as the tag, so the line is kept and given
    // to both header parsers in turn.
    if (!SeekTag(file, line) || !ReadVersionHeader(line, version) || !ReadCountHeader(line, n))
        return false;
    for (int i = 0; i < n; ++i) {
        // A new set is made for each pass and stored only once it has been read whole. If the
        // third of five fails, m_sets holds the first two.
        clsKoSrnData set;
        if (!set.Read(file))
            return false;
        m_sets.push_back(set);
    }
    // The search settings follow the sets and exist only from version 1 on; before that, random
    // starts, 5 trials and 1e-6 remain from Reset.
    if (version >= 1) {
        if (!ReadWordLine(file, kRandOk, kRandNg, m_RandomStarts) || !ReadIntLine(file, m_MaxTrials)
            || !ReadDoubleLine(file, m_Tolerance))
            return false;
    }
    return true;
}

bool clsKoSrnParameter::Write(CTextFile& file) const
{
    // Version and count are parted by one blank: version 1 with three sets gives the tag followed
    // by "1 3".
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + QLatin1Char(' ')
                     + FormatInt(GetCount(), NO_VALUE_INT) + kNl);
    // The result of each set's Write is dropped here, as the final Failed() call reports on the
    // same file.
    for (const clsKoSrnData& set : m_sets)
        set.Write(file);
    file.WriteString(RandWord(m_RandomStarts) + kNl);
    file.WriteString(FormatInt(m_MaxTrials, NO_VALUE_INT) + kNl);
    file.WriteString(FormatExponent(m_Tolerance, 6) + kNl);
    return !file.Failed();
}

// ---- clsKoDsParameter ----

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
        // The first column is the residual, so each of the three curves starts at 1e8 with eight
        // zero parameters.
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
    const QStringList& tokens = split.Split(line, QStringLiteral(","));
    // m_Choices has exactly three entries, one per curve, so a line with fewer or more fields is
    // refused before any of them is stored.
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

bool clsKoDsParameter::Write(CTextFile& file) const
{
    // This section has no version on its tag line, only a blank after the tag, and Read
    // accordingly looks for the tag alone.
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

// ---- clsKoSrnParamCol ----

void clsKoSrnParamCol::Reset()
{
    m_srn.clear();
    m_ds.clear();
}

// The two kinds of set alternate: with a count of 2 the order is srn, ds, srn, ds. Entries with
// the same index in m_srn and m_ds therefore belong together.
bool clsKoSrnParamCol::Read(CTextFile& file)
{
    Reset();
    int n = 0;
    if (!SeekCountHeader(file, n))
        return false;
    for (int i = 0; i < n; ++i) {
        clsKoSrnParameter srn;
        if (!srn.Read(file))
            return false;
        // Stored before its partner is read, so after a failure in the ds part m_srn is one entry
        // longer than m_ds.
        m_srn.push_back(srn);
        clsKoDsParameter ds;
        if (!ds.Read(file))
            return false;
        m_ds.push_back(ds);
    }
    return true;
}
