// Reader of the contour results "[Conter]" and their list, with the bounds of all.
#include "KoConterCol.h"

#include "NoValue.h"
#include "NumberText.h"
#include "StringSplit.h"

#include <algorithm>
#include <cmath>

void clsKoConter::Reset()
{
    m_Name.clear();
    m_Bound1 = 0;
    m_Bound2 = 0;
}

void clsKoConter::SetValueCount(int k)
{
    // At least one value is kept, so m_Values is not empty even for a mesh without cells.
    m_Values.assign(static_cast<size_t>(k > 0 ? k : 1), 0.0);
}

// Walks nine thresholds from near m_Bound2 towards m_Bound1 and returns the first one the value
// reaches. With bounds 0 and 10 the thresholds are 9, 8, 7 and so on down to 1, so 7.5 misses 9
// and 8, reaches 7 and gives band 2. Values above 10 also give band 0, and values below 1 give
// band 9.
int clsKoConter::GetBand(int i) const
{
    const double a = m_Bound1, b = m_Bound2;
    if (std::fabs(b - a) < 1e-10)
        return 10;
    if (i < 0 || i >= static_cast<int>(m_Values.size()))
        return 10;
    const double v = m_Values[static_cast<size_t>(i)];
    double t = 0;
    for (int k = 0; k <= 8; ++k) {
        const double w = (k + 1) / 10.0;
        t = w * a + (1 - w) * b;
        if (v >= t)
            return k;
    }
    // t still holds the last threshold. A NaN fails this comparison as well as the earlier ones
    // and so ends at 10.
    if (v < t)
        return 9;
    return 10;
}

void clsKoConterCol::Reset()
{
    m_cells.clear();
    m_results.clear();
}

// One loop serves all four bounds: the member pointer picks the getter, and start is the result
// when there are no cells.
double clsKoConterCol::Extreme(double start, double (clsKoNodeCol::*bound)() const, bool lowest) const
{
    double m = start;
    for (const clsKoNodeCol& c : m_cells) {
        const double v = (c.*bound)();
        m = lowest ? std::min(m, v) : std::max(m, v);
    }
    return m;
}

double clsKoConterCol::GetMinX() const { return Extreme(1e300, &clsKoNodeCol::GetMinX, true); }

double clsKoConterCol::GetMaxX() const { return Extreme(-1e300, &clsKoNodeCol::GetMaxX, false); }

double clsKoConterCol::GetMinY() const { return Extreme(1e300, &clsKoNodeCol::GetMinY, true); }

double clsKoConterCol::GetMaxY() const { return Extreme(-1e300, &clsKoNodeCol::GetMaxY, false); }

bool clsKoConter::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    return ReadTextLine(file, m_Name) && ReadDoubleLine(file, m_Bound1) && ReadDoubleLine(file, m_Bound2)
        && ReadCommaRow(file, m_Values);
}

bool clsKoConterCol::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    CStringSplit split;
    const QStringList& tokens = split.Split(line, QStringLiteral(" "));
    if (tokens.size() < 3)
        return false;
    const int cells = ParseInt(tokens[1], NO_VALUE_INT);
    const int results = ParseInt(tokens[2], NO_VALUE_INT);
    for (int i = 0; i < cells; ++i) {
        clsKoNodeCol cell;
        if (!cell.Read(file))
            return false;
        m_cells.push_back(cell);
    }
    // One value per mesh cell in every result.
    clsKoConter working;
    // The size is set once, after the cells are known. Reset inside clsKoConter::Read leaves
    // m_Values alone, so the count lasts through all results, and push_back stores a copy of each.
    working.SetValueCount(GetCellCount());
    for (int i = 0; i < results; ++i) {
        if (!working.Read(file))
            return false;
        m_results.push_back(working);
    }
    return true;
}
