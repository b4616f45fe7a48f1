#pragma once
// "[NodeCol]": a list of points with bounds computed on first use.
#include "OrvadData.h"

#include <vector>

struct NodePoint {
    double x = 0;
    double y = 0;

    NodePoint() = default;
    NodePoint(double px, double py) : x(px), y(py) {}
    // One "x,y" line (6 decimals); further fields are ignored.
    bool Read(CTextFile& file);
};

class clsKoNodeCol : public clsOrvadData {
public:
    clsKoNodeCol() { Reset(); }
    // A copy recomputes its bounds on first use.
    clsKoNodeCol(const clsKoNodeCol& other) : clsOrvadData(other), m_points(other.m_points) {}
    clsKoNodeCol& operator=(const clsKoNodeCol& other);

    QString GetTag() const override { return QStringLiteral("[NodeCol]"); }

    void Reset();
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_points.size()); }
    // No bounds check: callers keep to 0 .. count-1.
    const NodePoint& GetAt(int i) const { return m_points[static_cast<size_t>(i)]; }
    void Add(const NodePoint& p);

    // Bounds of the points that have both coordinates (set and finite), the
    // drawing window of the section; a list without such a point gives the
    // largest double as each minimum and its negative as each maximum.
    double GetMinX() const;
    double GetMaxX() const;
    double GetMinY() const;
    double GetMaxY() const;

private:
    void UpdateBounds() const;

    std::vector<NodePoint> m_points;
    mutable bool m_boundsValid = false;
    mutable double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
};
