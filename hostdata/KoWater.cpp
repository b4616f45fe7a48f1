// Reader of the water level "[Water]".
#include "KoWater.h"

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
    // A count of zero or below reads no points and still succeeds; a failing point leaves the
    // points before it in m_points.
    for (int i = 0; i < n; ++i) {
        NodePoint p;
        if (!p.Read(file))
            return false;
        m_points.push_back(p);
    }
    return true;
}
