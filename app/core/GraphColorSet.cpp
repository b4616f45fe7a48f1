/*
 * Loads, saves and hands out a fixed set of graph colours kept as decimal numbers in a text file.
 * The constructor calls Load, which tries ReadFile and falls back to the defaults for the whole
 * set. The file has no names for its values: a colour is known only by its line and its place in
 * the line. ReadFile and FileText must therefore change together.
 */
#include "GraphColorSet.h"
#include "AppFolder.h"
#include "NumberText.h"
#include "StringSplit.h"
#include "TextFile.h"

#include <climits>

namespace {

// The position in this table is the colour's index, the same one used in the file and in m_colors.
constexpr COLORREF kDefaults[GraphColorSet::Count] = {
    RGB(120, 120, 120), RGB(0, 200, 250),  RGB(150, 200, 50),  RGB(255, 50, 50),  RGB(0, 152, 152),
    RGB(255, 204, 102), RGB(204, 0, 0),    RGB(68, 42, 129),   RGB(250, 126, 0),  RGB(244, 169, 170),
    RGB(200, 0, 200),   RGB(0, 0, 0),      RGB(0, 0, 255),     RGB(220, 150, 190), RGB(255, 77, 77),
    RGB(0, 187, 0),     RGB(0, 128, 255),  RGB(0, 152, 152),   RGB(200, 50, 100),
};

// A text that is no number keeps the colour's default: an unreadable value
// must not come back as an empty line that throws away every colour at the
// next run.
COLORREF ReadColor(const QString& text, int index)
{
    // INT_MIN serves as the sign for "no number". A readable value is the whole colour in decimal:
    // RGB(120, 120, 120) is 7895160.
    const int v = ParseInt(text, INT_MIN);
    return v == INT_MIN ? kDefaults[index] : static_cast<COLORREF>(v);
}

// INT_MIN as the no-value mark lets colour 0, black, be written as "0" and not as an empty text.
QString ColorText(COLORREF c) { return FormatInt(static_cast<int>(c), INT_MIN); }

} // namespace

GraphColorSet::GraphColorSet() { Load(); }

COLORREF GraphColorSet::DefaultColor(int i) { return kDefaults[i]; }

QString GraphColorSet::FilePath() { return GetAppFolder() + QStringLiteral("color.txt"); }

void GraphColorSet::Load()
{
    if (!ReadFile())
        for (int i = 0; i < Count; ++i)
            m_colors[static_cast<size_t>(i)] = kDefaults[i];
}

bool GraphColorSet::ReadFile()
{
    CTextFile file;
    if (!file.Open(FilePath(), CTextFile::modeRead))
        return false;
    // A missing line reads as an empty text.
    auto next = [&file] {
        QString line;
        if (!file.ReadString(line))
            line.clear();
        return line;
    };
    CStringSplit split;
    auto tokens = [&](int expected, int first) {
        const QStringList& t = split.Split(next(), CStringSplit::StandardDelimiters());
        // The count must match exactly. A line with two values where three are due fails the read,
        // and Load then resets the whole set.
        if (t.size() != expected)
            return false;
        for (int k = 0; k < expected; ++k)
            m_colors[static_cast<size_t>(first + k)] = ReadColor(t[k], first + k);
        return true;
    };

    if (!next().contains(QLatin1String("ColorData")))
        return false;
    for (int i = 0; i <= 9; ++i) {
        const QString line = next();
        // The end of the file also reads as empty, so a file cut short fails here. A line of
        // unreadable text costs only its own colour.
        if (line.isEmpty())
            return false;
        m_colors[static_cast<size_t>(i)] = ReadColor(line, i);
    }
    if (!tokens(3, 10))
        return false;
    const QString line13 = next();
    if (line13.isEmpty())
        return false;
    m_colors[13] = ReadColor(line13, 13);
    if (!tokens(3, 14))
        return false;
    return tokens(2, 17);
}

// Gives 15 lines: the heading, ten single colours, then 10-12, 13, 14-16 and 17-18, with commas
// inside a group.
QString GraphColorSet::FileText() const
{
    QString s = QStringLiteral("[ColorData]\n");
    for (int i = 0; i <= 9; ++i)
        s += ColorText(m_colors[static_cast<size_t>(i)]) + QLatin1Char('\n');
    s += ColorText(m_colors[10]) + QLatin1Char(',') + ColorText(m_colors[11]) + QLatin1Char(',') +
         ColorText(m_colors[12]) + QLatin1Char('\n');
    s += ColorText(m_colors[13]) + QLatin1Char('\n');
    s += ColorText(m_colors[14]) + QLatin1Char(',') + ColorText(m_colors[15]) + QLatin1Char(',') +
         ColorText(m_colors[16]) + QLatin1Char('\n');
    s += ColorText(m_colors[17]) + QLatin1Char(',') + ColorText(m_colors[18]);
    return s;
}

bool GraphColorSet::WriteFile() const
{
    CTextFile file;
    if (!file.Open(FilePath(), CTextFile::modeReplace))
        return false;
    file.WriteString(FileText());
    // The result comes from Close, so a failure that shows only when the file is finished is
    // reported too.
    return file.Close();
}

COLORREF GraphColorSet::SeriesColor(int index) const
{
    if (index >= 0 && index <= 9)
        return m_colors[static_cast<size_t>(index)];
    // Series 47 takes colour 7, while 60 and -1 fall through to colour 0.
    if (index >= 10 && index <= 59)
        return m_colors[static_cast<size_t>(index % 10)];
    return m_colors[0];
}
