/*
 * Turns the host's SR-N and liquefaction sections and the experiment-data file into job data and
 * back. Reading goes forward only, through a SectionLineReader. Its position and the current line
 * link the steps, so a row must be consumed even when its content is dropped. Section tags are
 * searched for, while the lines after them are taken by position. In the host sections a missing
 * or unreadable number becomes NO_VALUE or INT_MIN. The writers build their lines in the order in
 * which the readers take them, so a change of layout has to be made on both sides.
 */
#include "SrnSections.h"
#include "NumberText.h"
#include "StringSplit.h"
#include "TextFile.h"

#include <climits>
#include <cmath>

namespace {

using LineReader = SectionLineReader;

QStringList Tokens(const QString& line)
{
    CStringSplit split;
    return split.Split(line, CStringSplit::StandardDelimiters());
}

// Appends fields first ... first + count - 1 of a row (SectionFields) to the
// equation's parameters.
void AddParams(CEqBase& eq, const QStringList& fields, int first, int count)
{
    // A row without any value (",," as written for no fit) gives no
    // parameters: the equation stays unfitted; an empty field among values
    // stays unset in its place.
    bool any = false;
    for (int i = first; i < first + count && i < fields.size(); ++i)
        any = any || !fields[i].isEmpty();
    if (!any)
        return;
    for (int i = first; i < first + count && i < fields.size(); ++i)
        eq.AddParam(TextToDouble(fields[i]));
}

// The closing bracket parts the tag from its version: "[SrnParameter]1 3" gives "[SrnParameter",
// "1" and "3", where Tokens leaves "[SrnParameter]1" in one piece with the count as token 1.
QStringList HeaderTokens(const QString& line)
{
    CStringSplit split;
    return split.Split(line, CStringSplit::StandardDelimiters() + QLatin1Char(']'));
}

// A short row reads as if its missing fields were unset, so callers need no length test.
double TokenDouble(const QStringList& tokens, int i)
{
    return i < tokens.size() ? TextToDouble(tokens[i]) : NO_VALUE;
}

// INT_MIN stands for a missing token as well as for one that is no number, which keeps a damaged
// count apart from a real 0.
int TokenInt(const QStringList& tokens, int i)
{
    return i < tokens.size() ? ParseInt(tokens[i], INT_MIN) : INT_MIN;
}

// An unset value still takes its place between the commas: 0.5, NO_VALUE, 1 gives
// "0.500000,,1.000000", which SectionFields splits into three fields again.
QString JoinFixed(const double* values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << FormatFixed(values[i], 6);
    return parts.join(QLatin1Char(','));
}

} // namespace

bool FindSectionTag(SectionLineReader& reader, QString& current, bool currentIsLine, const QString& tag)
{
    // LastIndex describes current only while current is the line Next gave last. A caller that
    // passes currentIsLine must keep the two in step or have emptied current.
    const auto isTagLine = [&] { return reader.LastIndex() != kStratumLabelLine && current.contains(tag); };
    int read = 0;
    if (!currentIsLine) {
        current = reader.Next();
        read = 1;
    }
    bool found = isTagLine();
    while (!found && read < 20) {
        current = reader.Next();
        ++read;
        found = isTagLine();
    }
    // The limit counts reads, so a tag found on the 20th read is refused. A fresh search thus
    // accepts the first 19 lines; one that starts on the current line, at 0 reads, accepts that
    // line and the 19 after it.
    return found && read < 20;
}

QStringList SectionFields(const QString& line)
{
    if (!line.contains(QLatin1Char(',')))
        return Tokens(line);
    // The split keeps empty fields, so "0.5,,1" gives three fields with the 1 still at index 2.
    // Trimming makes a field of blanks empty, which AddParams relies on to recognise a row without
    // values.
    QStringList fields = line.split(QLatin1Char(','));
    for (QString& f : fields)
        f = f.trimmed();
    return fields;
}

QString SectionLineReader::Next()
{
    if (m_pos < m_lines.size())
        return m_lines[m_pos++];
    // The position also moves past the end, so LastIndex keeps counting reads while AtEnd stays
    // true.
    ++m_pos;
    return {};
}

// Looks ahead without moving the position. Lines behind the table that open without a bracket
// count too, so the result is an upper bound: 4 point rows followed by the minima and maxima give
// 6.
qsizetype SectionLineReader::RowsBeforeHeader() const
{
    qsizetype n = 0;
    for (qsizetype i = m_pos; i < m_lines.size() && !m_lines[i].trimmed().startsWith(QLatin1Char('[')); ++i)
        ++n;
    return n;
}

bool ReadTableCount(SectionLineReader& reader, int& count)
{
    count = 0;
    if (reader.AtEnd()) {
        reader.Next();
        return true;
    }
    const int n = TokenInt(Tokens(reader.Next()), 1);
    // The check comes before any row is read, so callers can loop up to count without testing for
    // the end. On failure count stays 0.
    if (n == INT_MIN || n < 0 || n > reader.RowsBeforeHeader())
        return false;
    count = n;
    return true;
}

SrnReadStatus ReadSrnSections(const QStringList& lines, SrnJobData& data)
{
    LineReader reader(lines);
    QString current;
    if (!FindSectionTag(reader, current, false, QStringLiteral("SrnParameter")))
        return SrnReadStatus::noSrnParameter;

    // The data-set count: a damaged one would shift every later line.
    const int count = TokenInt(Tokens(current), 1);
    // This return comes before data is cleared, so data is still untouched. A negative count
    // passes and gives no data sets.
    if (count == INT_MIN)
        return SrnReadStatus::damagedCount;
    const QStringList header = HeaderTokens(current);
    const int version = header.size() >= 3 ? ParseInt(header[1], INT_MIN) : 0;

    data.dataSets.clear();
    data.srnEquations.clear();
    data.srnFromHost = true;
    for (int n = 0; n < count; ++n) {
        // For the first set current is the [SrnParameter] line, afterwards it is empty, so the
        // search moves on to the next block. The end test is needed because Next gives empty lines
        // without limit, and the loop would never stop.
        while (!current.contains(QStringLiteral("SrnData"))) {
            if (reader.AtEnd())
                return SrnReadStatus::dataSetMissing;
            current = reader.Next();
        }
        const QStringList setHeader = HeaderTokens(current);
        const int setVersion = setHeader.size() >= 2 ? ParseInt(setHeader[1], INT_MIN) : 0;

        SrnDataSet set;
        auto eq = std::make_unique<CEq1Param>();
        set.name = reader.Next();
        eq->name = set.name;
        QStringList t = SectionFields(reader.Next());
        for (int i = 0; i < 3; ++i)
            set.start[i] = TokenDouble(t, i);
        AddParams(*eq, SectionFields(reader.Next()), 0, 3);
        eq->residual = TextToDouble(reader.Next());
        // Only the exact word "not_selected" clears the choice; an empty or missing line leaves
        // the equation selected.
        eq->selected = reader.Next() != QLatin1String("not_selected");
        int points = 0;
        if (!ReadTableCount(reader, points))
            return SrnReadStatus::damagedCount;
        for (int k = 0; k < points; ++k) {
            t = SectionFields(reader.Next());
            set.points.emplace_back(TokenDouble(t, 0), TokenDouble(t, 1));
        }
        // Other versions have no limit rows. Reading them anyway would swallow the next block's
        // header; the set keeps the limits it was constructed with.
        if (setVersion == 1) {
            t = SectionFields(reader.Next());
            for (int i = 0; i < 3; ++i)
                set.minimum[i] = TokenDouble(t, i);
            t = SectionFields(reader.Next());
            for (int i = 0; i < 3; ++i)
                set.maximum[i] = TokenDouble(t, i);
        }
        data.dataSets.push_back(std::move(set));
        data.srnEquations.push_back(std::move(eq));
        current = QString();  // the block is used up; the next search reads on
    }

    if (version == 1) {
        data.optimizeSetting.randomRestarts = reader.Next() == QLatin1String("rand_ok") ? 1 : 0;
        current = reader.Next();
        data.optimizeSetting.maxTrials = ParseInt(current, INT_MIN);
        // The tolerance line stays in current because the search below starts with it: if the line
        // is already the [DsParameter] tag, it is still found.
        current = reader.Next();
        data.optimizeSetting.tolerance = TextToDouble(current);
    }

    if (!FindSectionTag(reader, current, true, QStringLiteral("DsParameter")))
        return SrnReadStatus::noDsParameter;

    LiquefactionFitSetting& ls = data.liquefactionSetting;
    ls.Reset();
    int rows = 0;
    if (!ReadTableCount(reader, rows))
        return SrnReadStatus::damagedCount;
    for (int k = 0; k < rows; ++k) {
        const QStringList t = SectionFields(reader.Next());
        // Surplus rows are read but dropped, so that the next line is the function choices. The
        // row number gives curve and kind: k = 4 goes to values[1][1], the minima of beta, and k =
        // 8 to values[2][2], the maxima of C.
        if (k >= 9)
            continue;
        for (int i = 0; i < 8 && i < t.size(); ++i)
            ls.values[k / 3][k % 3][i] = TextToDouble(t[i]);
    }
    {
        const QStringList t = Tokens(reader.Next());
        for (int c = 0; c < 3 && c < t.size(); ++c)
            ls.functionChoice[c] = ParseInt(t[c], INT_MIN);
    }
    int equations = 0;
    if (!ReadTableCount(reader, equations))
        return SrnReadStatus::damagedCount;
    data.liquefactionEquations.clear();
    for (int p = 0; p < equations; ++p) {
        const QStringList t = SectionFields(reader.Next());
        if (p >= 3)
            continue;  // names and functions exist for alpha, beta and C only
        // The function choice decides which equation is created, so the choices must have been
        // read before this table.
        auto eq = CreateLiquefactionEquation(ls.functionChoice[p]);
        eq->name = LiquefactionCurveName(p);
        eq->residual = TokenDouble(t, 0);
        // Field 0 is the residual, so the parameters start at field 1.
        AddParams(*eq, t, 1, 8);
        data.liquefactionEquations.push_back(std::move(eq));
    }
    if (!data.liquefactionEquations.empty())
        data.srnNotOptimised = false;
    // Anything but "rand_ng", an empty line included, turns restarts on here, whereas the SR-N
    // flag above needs exactly "rand_ok".
    ls.randomRestarts = reader.Next() != QLatin1String("rand_ng");
    ls.maxTrials = ParseInt(reader.Next(), INT_MIN);
    ls.tolerance = TextToDouble(reader.Next());

    // Reached only when all sections were read; the early returns leave the flag as it was.
    data.unchanged = true;
    if (count <= 0)
        data.hostHasDataSets = false;
    return SrnReadStatus::ok;
}

SrnReadStatus ReadSrnSectionsFile(const QString& path, SrnJobData& data)
{
    const auto lines = ReadTextLines(path);
    if (!lines)
        return SrnReadStatus::fileNotOpened;
    return ReadSrnSections(*lines, data);
}

// SrnSectionsText indexes both equation lists without tests of its own, so a shorter list would be
// read past its end.
SrnWriteCheck CheckSrnSectionsWritable(const SrnJobData& data)
{
    if (data.srnEquations.size() != data.dataSets.size())
        return SrnWriteCheck::srnEquationsIncomplete;
    if (data.liquefactionEquations.size() != 3)
        return SrnWriteCheck::liquefactionIncomplete;
    return SrnWriteCheck::ok;
}

QString FormatToleranceShortest(double tolerance)
{
    // Tries 0, 1 and 2 decimals and takes the first text that reads back equal within rounding
    // noise: 2.5e-4 fails with 0 decimals and passes with 1. A value that needs more is rounded to
    // 3 decimals.
    for (int decimals = 0; decimals < 3; ++decimals) {
        const QString text = FormatExponent(tolerance, decimals);
        const double back = TextToDouble(text);
        if (std::fabs(back - tolerance) <= 1e-12 * std::fabs(tolerance))
            return text;
    }
    return FormatExponent(tolerance, 3);
}

QString SrnSectionsText(const SrnJobData& data)
{
    QStringList out;
    // The 1 behind this tag and behind [SrnData] makes ReadSrnSections expect the restart lines
    // and the limit rows, so these must be written whenever the 1 is.
    out << QStringLiteral("[SrnParameter]1 %1").arg(data.dataSets.size());
    for (size_t i = 0; i < data.dataSets.size(); ++i) {
        const SrnDataSet& set = data.dataSets[i];
        const CEq1Param& eq = *data.srnEquations[i];
        out << QStringLiteral("[SrnData]1") << eq.name << JoinFixed(set.start.data(), 3);
        // An equation without parameters gives a row of empty fields, which AddParams reads back
        // as unfitted rather than as zeros.
        double params[3] = {NO_VALUE, NO_VALUE, NO_VALUE};
        if (!eq.Params().empty())
            for (int k = 0; k < 3; ++k)
                params[k] = eq.Param(k);
        out << JoinFixed(params, 3) << FormatExponent(eq.residual, 6)
            << QLatin1String(eq.selected ? "selected" : "not_selected")
            << QStringLiteral("[Table] %1").arg(set.points.size());
        for (const XYPoint& p : set.points)
            out << FormatFixed(p.x, 6) + QLatin1Char(',') + FormatFixed(p.y, 6);
        out << JoinFixed(set.minimum.data(), 3) << JoinFixed(set.maximum.data(), 3);
    }
    const OptimizeSetting& os = data.optimizeSetting;
    // The empty string at the end is the blank line before [DsParameter], which the tag search
    // passes over.
    out << QLatin1String(os.randomRestarts ? "rand_ok" : "rand_ng") << FormatInt(os.maxTrials, INT_MIN)
        << FormatExponent(os.tolerance, 6) << QString();

    const LiquefactionFitSetting& ls = data.liquefactionSetting;
    out << QStringLiteral("[DsParameter] ") << QStringLiteral("[Table] 9");
    for (int k = 0; k < 9; ++k)
        out << JoinFixed(ls.values[k / 3][k % 3], 8);
    out << QStringList{FormatInt(ls.functionChoice[0], INT_MIN), FormatInt(ls.functionChoice[1], INT_MIN),
                       FormatInt(ls.functionChoice[2], INT_MIN)}
               .join(QLatin1Char(','));
    out << QStringLiteral("[Table] 3");
    for (int p = 0; p < 3; ++p) {
        const CEqBase& eq = *data.liquefactionEquations[p];
        // Parameters beyond the equation's own count are written as 0; an
        // equation without any (nothing fitted, or blank from the host) keeps
        // its fields empty.
        QStringList row{FormatExponent(eq.residual, 6)};
        for (int k = 0; k < 8; ++k)
            row << (eq.Params().empty() ? QString() : FormatFixed(eq.Param(k), 6));
        out << row.join(QLatin1Char(','));
    }
    out << QLatin1String(ls.randomRestarts ? "rand_ok" : "rand_ng") << FormatInt(ls.maxTrials, INT_MIN)
        << FormatToleranceShortest(ls.tolerance);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<std::vector<SrnDataSet>> ReadExpData(const QStringList& lines)
{
    if (lines.isEmpty() || !lines[0].contains(QStringLiteral("ExpData")))
        return std::nullopt;
    LineReader reader(lines);
    reader.Next();
    std::vector<SrnDataSet> sets;
    const int count = TextToInt(reader.Next());
    // The end tests stop a count that is larger than the file. A set cut short keeps the points
    // read so far and is still returned.
    for (int n = 0; n < count && !reader.AtEnd(); ++n) {
        SrnDataSet set;
        set.name = reader.Next();
        const int points = TextToInt(reader.Next());
        for (int k = 0; k < points && !reader.AtEnd(); ++k) {
            const QStringList t = Tokens(reader.Next());
            // A line left out still uses up one of the announced points, so the next set's name is
            // found in its place.
            if (t.size() < 2)
                continue;
            const double x = ParseDouble(t[0], 3);
            const double y = ParseDouble(t[1], 3);
            if (x != NO_VALUE && y != NO_VALUE)
                set.points.emplace_back(x, y);
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

std::optional<std::vector<SrnDataSet>> ReadExpDataFile(const QString& path)
{
    const auto lines = ReadTextLines(path);
    if (!lines)
        return std::nullopt;
    return ReadExpData(*lines);
}

QString ExpDataText(const std::vector<SrnDataSet>& sets)
{
    QStringList out{QStringLiteral("[ExpData]"), FormatInt(static_cast<int>(sets.size()), INT_MIN)};
    // Each count goes ahead of the lines it covers, since ReadExpData has no other mark for the
    // end of a set.
    for (const SrnDataSet& set : sets) {
        out << set.name << FormatInt(static_cast<int>(set.points.size()), INT_MIN);
        for (const XYPoint& p : set.points)
            out << DoubleToText(p.x) + QLatin1Char(',') + DoubleToText(p.y);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool WriteExpDataFile(const QString& path, const std::vector<SrnDataSet>& sets)
{
    return WriteTextFile(path, ExpDataText(sets));
}

std::optional<QStringList> ReadTextLines(const QString& path)
{
    CTextFile file;
    // An empty file gives an empty list; nullopt is kept for a file that is absent or does not
    // open.
    if (!FileExists(path) || !file.Open(path, CTextFile::modeRead))
        return std::nullopt;
    QStringList lines;
    QString line;
    while (file.ReadString(line))
        lines << line;
    file.Close();
    return lines;
}

bool WriteTextFile(const QString& path, const QString& text)
{
    CTextFile file;
    if (!file.Open(path, CTextFile::modeWrite))
        return false;
    file.WriteString(text);
    // Closing is part of the result, so a failure reported only then still reaches the caller.
    return file.Close();
}
