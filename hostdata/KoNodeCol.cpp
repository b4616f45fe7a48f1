// Reader of "[NodeCol]": the node points of a polyline and their bounds.
#include "KoNodeCol.h"

#include "NoValue.h"
#include "NumberText.h"
#include "StringSplit.h"

#include <cfloat>

namespace {

const QChar kComma[] = {QLatin1Char(',')};

} // namespace

bool NodePoint::Read(CTextFile& file)
{
    QString line;
    if (!file.ReadString(line))
        return false;
    CStringSplit split;
    const QStringList& tokens = split.Split(line, kComma, 1);
    // Both coordinates are required; a line with a single field fails, and the point keeps its
    // former values.
    if (tokens.size() < 2)
        return false;
    x = ParseDouble(tokens[0], 6);
    y = ParseDouble(tokens[1], 6);
    return true;
}

clsKoNodeCol& clsKoNodeCol::operator=(const clsKoNodeCol& other)
{
    if (this != &other) {
        m_points = other.m_points;
        // The bounds are marked stale instead of being copied, so the next getter computes them
        // from the new points.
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
    m_points.push_back(p);
    m_boundsValid = false;
}

bool clsKoNodeCol::Read(CTextFile& file)
{
    // Reset also clears the bounds flag. That is needed because ReadCountedBlocks fills m_points
    // directly and not through Add.
    Reset();
    return ReadCountedBlocks(file, m_points);
}

// Runs from the const getters and caches into mutable members. Any new method that changes
// m_points must clear m_boundsValid, or the getters return old bounds.
void clsKoNodeCol::UpdateBounds() const
{
    if (m_boundsValid)
        return;
    m_minX = m_minY = DBL_MAX;
    m_maxX = m_maxY = -DBL_MAX;
    for (const NodePoint& p : m_points) {
        // A point lacking one coordinate is left out whole, so its other coordinate does not widen
        // the bounds either.
        if (!IsDrawable(p.x) || !IsDrawable(p.y))
            continue;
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
