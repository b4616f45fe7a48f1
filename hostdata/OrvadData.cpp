/*
 * Turns lines of a tagged text file into numbers, words and rows, and builds the text of rows to
 * be written. A section reader first seeks its tag line, which may also carry a count or a
 * version, and then takes the following lines in file order. The position in the CTextFile is the
 * state the reading calls share: a line once read is not offered again, even when its content is
 * refused.
 */
#include "OrvadData.h"

#include "NumberText.h"
#include "StringSplit.h"

namespace {

const QChar kBlank[] = {QLatin1Char(' ')};
const QChar kComma[] = {QLatin1Char(',')};

// A field that holds nothing but blanks is an unset value. The splitter trims
// every token but the last, so a blank last field must be caught here.
double FieldToDouble(const QString& token)
{
    if (TrimBlanks(token).isEmpty())
        return NO_VALUE;
    return TextToDouble(token);
}

} // namespace

bool SeekLineWithText(CTextFile& file, QString& line, const QString& tag)
{
    // Emptied so that text left in line by the caller cannot match the tag before anything has
    // been read.
    line.clear();
    while (!line.contains(tag)) {
        if (!file.ReadString(line))
            return false;
    }
    return true;
}

bool clsOrvadData::SeekTag(CTextFile& file, QString& line) const
{
    return SeekLineWithText(file, line, GetTag());
}

bool clsOrvadData::SeekCountHeader(CTextFile& file, int& count) const
{
    QString line;
    return SeekTag(file, line) && ReadCountHeader(line, count);
}

bool clsOrvadData::SeekVersionHeader(CTextFile& file, int& version) const
{
    QString line;
    return SeekTag(file, line) && ReadVersionHeader(line, version);
}

bool clsOrvadData::ReadCountHeader(const QString& tagLine, int& count)
{
    CStringSplit split;
    const QStringList& tokens = split.Split(tagLine, kBlank, 1);
    // The tag is the first token and the count the second, so "[LayerColor] 5" gives 5. This needs
    // a tag without blanks inside, or its second word would be taken for the count.
    if (tokens.size() < 2)
        return false;
    count = ParseInt(tokens[1], NO_VALUE_INT);
    return true;
}

bool clsOrvadData::ReadVersionHeader(const QString& tagLine, int& version) const
{
    // The tag is cut off by its length, so it has to stand at the very start of the line.
    const QString rest = tagLine.mid(GetTag().size());
    if (rest.isEmpty())
        return false;
    // A lone character is parsed as it stands; longer text such as "12 x" is split first and only
    // the 12 is used.
    if (rest.size() == 1) {
        version = ParseInt(rest, NO_VALUE_INT);
        return true;
    }
    CStringSplit split;
    const QStringList& tokens = split.Split(rest, kBlank, 1);
    if (tokens.isEmpty() || tokens[0].isEmpty())
        return false;
    version = ParseInt(tokens[0], NO_VALUE_INT);
    return true;
}

bool clsOrvadData::ReadIntLine(CTextFile& file, int& value)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    value = ParseInt(line, NO_VALUE_INT);
    return true;
}

bool clsOrvadData::ReadDoubleLine(CTextFile& file, double& value)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    value = TextToDouble(line);
    return true;
}

bool clsOrvadData::ReadBoolLine(CTextFile& file, bool& value)
{
    return ReadWordLine(file, QStringLiteral("True"), QStringLiteral("False"), value);
}

bool clsOrvadData::ReadWordLine(CTextFile& file, const QString& onWord, const QString& offWord, bool& value)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    if (line == onWord) {
        value = true;
        return true;
    }
    if (line == offWord) {
        value = false;
        return true;
    }
    // Case and surrounding blanks count, so a word that differs in either fails and value keeps
    // what it had.
    return false;
}

bool clsOrvadData::ReadTextLine(CTextFile& file, QString& text)
{
    return file.ReadString(text);
}

void clsOrvadData::SkipCommentLine(CTextFile& file)
{
    QString line;
    // A failure at the end of the file need not be reported, as the read of the value line that
    // follows fails too.
    file.ReadString(line);
}

bool clsOrvadData::ReadCommentedInt(CTextFile& file, int& value)
{
    SkipCommentLine(file);
    return ReadIntLine(file, value);
}

bool clsOrvadData::ReadCommentedDouble(CTextFile& file, double& value)
{
    SkipCommentLine(file);
    return ReadDoubleLine(file, value);
}

bool clsOrvadData::ReadCommentedBool(CTextFile& file, bool& value)
{
    SkipCommentLine(file);
    return ReadBoolLine(file, value);
}

bool clsOrvadData::ReadCommentedText(CTextFile& file, QString& text)
{
    SkipCommentLine(file);
    return ReadTextLine(file, text);
}

bool clsOrvadData::ReadBlankRow(CTextFile& file, double* values, int n)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    CStringSplit split;
    const QStringList& tokens = split.Split(line, kBlank, 1);
    int stored = 0;
    for (const QString& token : tokens) {
        if (stored >= n)
            break;
        const double v = ParseDouble(token, 6);
        if (IsNoValue(v))
            continue;
        // Skipped tokens take no place: with n at 4, "1 x 3" puts 1 and 3 into the first two
        // places and leaves the last two alone.
        values[stored++] = v;
    }
    return true;
}

QString clsOrvadData::BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool ReadCommaRow(CTextFile& file, std::vector<double>& list)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    // With fewer than two places the line is not split; an empty list still consumes its line and
    // succeeds.
    if (list.size() < 2) {
        if (!list.empty())
            list[0] = TextToDouble(line);
        return true;
    }
    CStringSplit split;
    const QStringList& tokens = split.Split(line, kComma, 1);
    // Checked before the first store, so a row of the wrong length leaves list as it was.
    if (static_cast<size_t>(tokens.size()) != list.size())
        return false;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        list[static_cast<size_t>(i)] = FieldToDouble(tokens[i]);
    return true;
}

bool ReadRoundedCommaRow(CTextFile& file, int n, std::vector<double>& values)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    CStringSplit split;
    const QStringList& tokens = split.Split(line, kComma, 1);
    if (tokens.size() != n)
        return false;
    values.clear();
    for (const QString& token : tokens)
        values.push_back(ParseDouble(token, 6));
    return true;
}

QString JoinRowFields(const QStringList& fields)
{
    // A lone field is written bare, even when empty, which fits ReadCommaRow taking the whole line
    // as one number.
    if (fields.size() == 1)
        return fields[0];
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += QLatin1Char(',');
        row += fields[i].isEmpty() ? QStringLiteral(" ") : fields[i];
    }
    return row;
}

QString FormatFixedRow(const std::vector<double>& values, int decimals)
{
    QStringList fields;
    for (double v : values)
        fields.append(FormatFixed(v, decimals));
    return JoinRowFields(fields);
}
