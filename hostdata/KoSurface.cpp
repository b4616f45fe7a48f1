// Reader of the ground surface "[Surface]" and its never-slip regions "[Never]".
#include "KoSurface.h"

#include "NoValue.h"
#include "NumberText.h"
#include "Saturate.h"
#include "StringSplit.h"

#include <cmath>

namespace {

const QChar kComma[] = {QLatin1Char(',')};

// A comma list of ints; an empty line gives none.
void ParseIntList(const QString& line, std::vector<int>& out)
{
    // Numbers are appended to what the list already holds, so the caller must pass a cleared one;
    // clsKoSurface::Read does so through Reset.
    CStringSplit split;
    for (const QString& token : split.Split(line, kComma, 1))
        out.push_back(ParseInt(token, NO_VALUE_INT));
}

} // namespace

bool clsKoNever::Read(CTextFile& file)
{
    Reset();
    return ReadCountedBlocks(file, m_regions);
}

void clsKoSurface::Reset()
{
    m_FirstFlag = false;
    m_nodes.clear();
    m_soils.clear();
    m_SearchKind = 1;
    m_Drainage = 0;
    m_ReservoirWater = 1;
    m_SearchA = {0.0, 0.0, 0.01, 0.001};
    m_CountSetting = 30;
    m_SlipDirection = 0;
    m_SearchB = {0.0, 50.0};
    m_GridColumns = 5;
    m_GridDx = 5.0;
    m_GridRows = 5;
    m_GridDy = 5.0;
    m_SearchD = {20.0, 10.0, 0.2};
    m_SearchE = {0.01, 0.01, 0.01, 0.01};
    m_FemStressOption = 0;
    // This value and the FEM stress option are what a version 0 block ends up with, as it has no
    // lines for them.
    m_LastValue = 30.0;
    m_Never.Reset();
}

// Settings are recognised by position alone, so the order of the calls is the file format. A
// failure returns at once and leaves the later settings at their defaults.
bool clsKoSurface::Read(CTextFile& file)
{
    Reset();
    QString line;
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;

    if (!ReadCommentedBool(file, m_FirstFlag))
        return false;
    if (!ReadCommentedText(file, line))
        return false;
    ParseIntList(line, m_nodes);
    if (!ReadCommentedText(file, line))
        return false;
    ParseIntList(line, m_soils);
    if (!ReadCommentedInt(file, m_SearchKind))
        return false;
    if (!ReadCommentedInt(file, m_Drainage))
        return false;
    if (!ReadCommentedText(file, line))
        return false;
    // The entry may be a word or a number: "True" gives 1, "False" gives 0, and "2" is taken as 2.
    // The words must match in case.
    if (line == QLatin1String("True"))
        m_ReservoirWater = 1;
    else if (line == QLatin1String("False"))
        m_ReservoirWater = 0;
    else
        m_ReservoirWater = ParseInt(line, NO_VALUE_INT);
    // Rows of several values are read without their comment line, which therefore has to be
    // skipped first.
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchA.data(), 4))
        return false;
    if (!ReadCommentedInt(file, m_CountSetting))
        return false;
    if (!ReadCommentedInt(file, m_SlipDirection))
        return false;
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchB.data(), 2))
        return false;
    SkipCommentLine(file);
    // The row mixes two counts with two spacings, so all four are read as doubles and then sorted
    // into their fields.
    double grid[4] = {m_GridColumns, m_GridDx, static_cast<double>(m_GridRows), m_GridDy};
    if (!ReadBlankRow(file, grid, 4))
        return false;
    // A fraction is cut off, so 5.7 columns become 5, although the field stays a double.
    m_GridColumns = std::trunc(grid[0]);
    m_GridDx = grid[1];
    // A plain cast of a double outside the int range would be undefined, hence the helper.
    m_GridRows = SaturateToInt(grid[2]);
    m_GridDy = grid[3];
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchD.data(), 3))
        return false;
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchE.data(), 4))
        return false;
    if (version >= 1) {
        if (!ReadCommentedInt(file, m_FemStressOption))
            return false;
        if (!ReadCommentedDouble(file, m_LastValue))
            return false;
    }
    SkipCommentLine(file);
    // The never-slip regions close the block, so their result decides the whole read.
    return m_Never.Read(file);
}
