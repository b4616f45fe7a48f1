// Readers and writers of the cross-section sections: nodes, layers, soils,
// water level, ground surface and never-slip regions.
#include "KoLayerCol.h"
#include "KoNodeCol.h"
#include "KoSoilCol.h"
#include "KoSurface.h"
#include "KoWater.h"

#include "NumberText.h"
#include "StringSplit.h"

#include <cfloat>
#include <cmath>

#include "Saturate.h"

namespace {

const QChar kComma[] = {QLatin1Char(',')};

// A comma list of ints; an empty line gives none.
void ParseIntList(const QString& line, std::vector<int>& out)
{
    // Appends to out without clearing it, so the caller must pass an empty list;
    // clsKoSurface::Read gets that from its Reset.
    CStringSplit split;
    for (const QString& token : split.Split(line, kComma, 1))
        out.push_back(ParseInt(token, NO_VALUE_INT));
}

} // namespace

// ---- NodePoint, clsKoNodeCol ----

bool NodePoint::Read(CTextFile& file)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    CStringSplit split;
    const QStringList& tokens = split.Split(line, kComma, 1);
    // Tokens after the second are ignored. On a short line x and y keep their old values.
    if (tokens.size() < 2)
        return false;
    x = ParseDouble(tokens[0], 6);
    y = ParseDouble(tokens[1], 6);
    return true;
}

clsKoNodeCol& clsKoNodeCol::operator=(const clsKoNodeCol& other)
{
    // Only the points are copied. The bounds are marked stale and worked out again when next asked
    // for; on self-assignment nothing changes and they stay valid.
    if (this != &other) {
        m_points = other.m_points;
        m_boundsValid = false;
    }
    return *this;
}

void clsKoNodeCol::Reset()
{
    m_points.clear();
    m_boundsValid = false;
}

void clsKoNodeCol::Add(const NodePoint& p)
{
    // Changing m_points must go together with clearing the flag, or the getters would return the
    // bounds of the old set.
    m_points.push_back(p);
    m_boundsValid = false;
}

bool clsKoNodeCol::Read(CTextFile& file)
{
    // The blocks are read straight into m_points, not through Add, so this Reset is what marks the
    // bounds stale.
    Reset();
    return ReadCountedBlocks(file, m_points);
}

// Works out the four bounds on first use and keeps them until the flag is cleared. Points (1, 5)
// and (3, 2) give x from 1 to 3 and y from 2 to 5.
void clsKoNodeCol::UpdateBounds() const
{
    if (m_boundsValid)
        return;
    // Started inside out so that the first point replaces all four. With no points they stay that
    // way, the minimum at DBL_MAX and the maximum at -DBL_MAX, so a caller must expect min > max
    // for an empty collection.
    m_minX = m_minY = DBL_MAX;
    m_maxX = m_maxY = -DBL_MAX;
    for (const NodePoint& p : m_points) {
        if (p.x < m_minX)
            m_minX = p.x;
        if (p.x > m_maxX)
            m_maxX = p.x;
        if (p.y < m_minY)
            m_minY = p.y;
        if (p.y > m_maxY)
            m_maxY = p.y;
    }
    m_boundsValid = true;
}

double clsKoNodeCol::GetMinX() const { UpdateBounds(); return m_minX; }
double clsKoNodeCol::GetMaxX() const { UpdateBounds(); return m_maxX; }
double clsKoNodeCol::GetMinY() const { UpdateBounds(); return m_minY; }
double clsKoNodeCol::GetMaxY() const { UpdateBounds(); return m_maxY; }

// ---- clsKoLayer, clsKoLayerCol ----

bool clsKoLayer::Read(CTextFile& file)
{
    // Reads a tagged header whose second token is the node count, then one line with that many
    // node numbers.
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    CStringSplit split;
    const QStringList& header = split.Split(line, CStringSplit::StandardDelimiters());
    if (header.size() < 2)
        return false;
    // The count is taken out before split is used again for the node line.
    const int n = ParseInt(header[1], NO_VALUE_INT);
    if (!file.ReadString(line))
        return false;
    const QStringList& tokens = split.Split(line, CStringSplit::StandardDelimiters());
    // The count must match exactly, in contrast to NodePoint::Read, which accepts extra tokens.
    // Nodes are stored only after this check, so a mismatch adds none.
    if (tokens.size() != n)
        return false;
    for (const QString& token : tokens)
        m_nodes.push_back(ParseInt(token, NO_VALUE_INT));
    return true;
}

bool clsKoLayerCol::Read(CTextFile& file)
{
    Reset();
    return ReadCountedBlocks(file, m_layers);
}

// ---- clsKoSoil, clsKoSoilCol ----

void clsKoSoil::Reset()
{
    // These defaults also stand in for lines that older blocks do not have, so changing one
    // changes how such files load.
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
    Reset();
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;
    if (!ReadTextLine(file, m_Name))
        return false;
    // Read into a local list first, so a bad row leaves m_values at the zeros set by Reset.
    std::vector<double> values;
    if (!ReadRoundedCommaRow(file, kValueCount, values))
        return false;
    std::copy(values.begin(), values.end(), m_values.begin());
    // Each version adds lines at the end of the block. Version 0 stops after the value row,
    // version 1 adds the softening flag and version 2 the remaining five; whatever is absent keeps
    // its Reset value.
    if (version >= 1 && !ReadBoolLine(file, m_Softening))
        return false;
    if (version >= 2) {
        if (!ReadDoubleLine(file, m_AverageN) || !ReadDoubleLine(file, m_Vs) || !ReadDoubleLine(file, m_ThirdValue)
            || !ReadIntLine(file, m_SoilType) || !ReadBoolLine(file, m_Embankment))
            return false;
    }
    return true;
}

// Writes the lines in the order Read takes them, and all of them whatever the version, so the
// header must carry at least 2 for Read to consume the whole block. A new line has to be added to
// both methods.
bool clsKoSoil::Write(CTextFile& file) const
{
    const QString nl = QStringLiteral("\n");
    file.WriteString(GetTag() + FormatInt(GetVersion(), NO_VALUE_INT) + nl);
    file.WriteString(m_Name + nl);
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
    // The count in the header has to equal the number of blocks that follow, since it precedes
    // them in the file.
    file.WriteString(GetTag() + QLatin1Char(' ') + FormatInt(GetCount(), NO_VALUE_INT) + QLatin1Char('\n'));
    for (const clsKoSoil& soil : m_soils) {
        // Stops at the first soil that fails, which leaves the file with fewer blocks than its
        // header says.
        if (!soil.Write(file))
            return false;
    }
    return !file.Failed();
}

// ---- clsKoWater ----

void clsKoWater::Reset()
{
    m_Value = 0;
    m_points.clear();
}

bool clsKoWater::Read(CTextFile& file)
{
    Reset();
    int n = 0;
    if (!SeekCountHeader(file, n))
        return false;
    if (!ReadDoubleLine(file, m_Value))
        return false;
    // The count comes from the header, but the value line stands between it and the points. A
    // count of zero or less reads none, and a failing point leaves the earlier ones stored.
    for (int i = 0; i < n; ++i) {
        NodePoint p;
        if (!p.Read(file))
            return false;
        m_points.push_back(p);
    }
    return true;
}

// ---- clsKoNever, clsKoSurface ----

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
    // Version 0 files have no lines for this option and m_LastValue, so 0 and 30.0 are what they
    // load with.
    m_FemStressOption = 0;
    m_LastValue = 30.0;
    m_Never.Reset();
}

bool clsKoSurface::Read(CTextFile& file)
{
    // The fields follow in a fixed order with no names to match them, and a comment line comes
    // before each, so a step added or left out here shifts everything after it. A failure returns
    // at once and keeps the fields read so far.
    Reset();
    QString line;
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;

    SkipCommentLine(file);
    if (!ReadBoolLine(file, m_FirstFlag))
        return false;
    SkipCommentLine(file);
    if (!file.ReadString(line))
        return false;
    ParseIntList(line, m_nodes);
    SkipCommentLine(file);
    if (!file.ReadString(line))
        return false;
    ParseIntList(line, m_soils);
    SkipCommentLine(file);
    if (!ReadIntLine(file, m_SearchKind))
        return false;
    SkipCommentLine(file);
    if (!ReadIntLine(file, m_Drainage))
        return false;
    SkipCommentLine(file);
    if (!file.ReadString(line))
        return false;
    // Takes either a boolean word or a number: True gives 1, False gives 0 and 2 stays 2. The
    // comparison is case-sensitive, so any other spelling goes to ParseInt.
    if (line == QLatin1String("True"))
        m_ReservoirWater = 1;
    else if (line == QLatin1String("False"))
        m_ReservoirWater = 0;
    else
        m_ReservoirWater = ParseInt(line, NO_VALUE_INT);
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchA.data(), 4))
        return false;
    SkipCommentLine(file);
    if (!ReadIntLine(file, m_CountSetting))
        return false;
    SkipCommentLine(file);
    if (!ReadIntLine(file, m_SlipDirection))
        return false;
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchB.data(), 2))
        return false;
    SkipCommentLine(file);
    // The row mixes counts and distances, so it is read as four doubles and shared out afterwards.
    // Starting from the current members gives the array defined values, and the members change
    // only once the whole row has been read.
    double grid[4] = {m_GridColumns, m_GridDx, static_cast<double>(m_GridRows), m_GridDy};
    if (!ReadBlankRow(file, grid, 4))
        return false;
    // The column count stays a double but loses its fraction, so 5.9 becomes 5; the row count is
    // converted to int with saturation.
    m_GridColumns = std::trunc(grid[0]);
    m_GridDx = grid[1];
    m_GridRows = SaturateToInt(grid[2]);
    m_GridDy = grid[3];
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchD.data(), 3))
        return false;
    SkipCommentLine(file);
    if (!ReadBlankRow(file, m_SearchE.data(), 4))
        return false;
    if (version >= 1) {
        SkipCommentLine(file);
        if (!ReadIntLine(file, m_FemStressOption))
            return false;
        SkipCommentLine(file);
        if (!ReadDoubleLine(file, m_LastValue))
            return false;
    }
    SkipCommentLine(file);
    // The never-slip regions come last as a counted block of their own, and their result decides
    // that of the whole section.
    return m_Never.Read(file);
}
