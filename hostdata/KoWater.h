/*
 * Keeps one water value with its list of points, where Read empties both before filling them from
 * the section and Add appends a point without touching the value.
 */
#pragma once
// "[WaterLevel]": a water value and the water-level line.
#include "KoNodeCol.h"

class clsKoWater : public clsOrvadData {
public:
    clsKoWater() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[WaterLevel]"); }

    void Reset();
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_points.size()); }
    const NodePoint& GetAt(int i) const { return m_points[static_cast<size_t>(i)]; }
    void Add(const NodePoint& p) { m_points.push_back(p); }

    double m_Value = 0;

private:
    std::vector<NodePoint> m_points;
};
