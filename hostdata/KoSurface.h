#pragma once
// "[Surface]": the ground-surface line, the soil numbers, the slip-circle search
// settings and the never-slip regions ("[Never]").
#include "KoNodeCol.h"

#include <array>
#include <vector>

class clsKoNever : public clsOrvadData {
public:
    clsKoNever() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Never]"); }

    void Reset() { m_regions.clear(); }
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_regions.size()); }
    const clsKoNodeCol& GetAt(int i) const { return m_regions[static_cast<size_t>(i)]; }
    void Add(const clsKoNodeCol& region) { m_regions.push_back(region); }

private:
    std::vector<clsKoNodeCol> m_regions;
};

class clsKoSurface : public clsOrvadData {
public:
    clsKoSurface() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Surface]"); }
    int GetVersion() const override { return 1; }

    void Reset();
    bool Read(CTextFile& file);

    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    int GetNodeNo(int i) const { return m_nodes[static_cast<size_t>(i)]; }
    int GetSoilNoCount() const { return static_cast<int>(m_soils.size()); }
    int GetSoilNo(int i) const { return m_soils[static_cast<size_t>(i)]; }
    void AddNodeNo(int n) { m_nodes.push_back(n); }
    void AddSoilNo(int n) { m_soils.push_back(n); }

    bool m_FirstFlag = false;
    int m_SearchKind = 1;       // 0 specified circle, other automatic search
    int m_Drainage = 0;         // 0 undrained, 1 drained, other both
    int m_ReservoirWater = 1;   // 0 none, 1 horizontal hydrostatic, other balanced
    std::array<double, 4> m_SearchA{};  // specified circle: x, y, radius, yield coefficient
    int m_CountSetting = 30;    // slice count
    int m_SlipDirection = 0;    // 0 left, other right
    std::array<double, 2> m_SearchB{};  // origin of the trial-centre grid (x, y)
    double m_GridColumns = 5;   // a whole number held as a double
    double m_GridDx = 5.0;
    int m_GridRows = 5;
    double m_GridDy = 5.0;
    std::array<double, 3> m_SearchD{};  // two heights of the search-result drawing, a third setting
    std::array<double, 4> m_SearchE{};
    int m_FemStressOption = 0;
    double m_LastValue = 30.0;
    clsKoNever m_Never;

private:
    std::vector<int> m_nodes;
    std::vector<int> m_soils;
};
