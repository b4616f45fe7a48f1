#pragma once
// "[ConterCol]": the contour mesh and its "[Conter]" results, one value a cell.
#include "KoNodeCol.h"

#include <vector>

class clsKoConter : public clsOrvadData {
public:
    clsKoConter() : m_Values(1, 0.0) { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Conter]"); }

    // Clears name and bounds; the values keep their count.
    void Reset();

    // k zeros; k of 0 or less gives one zero.
    void SetValueCount(int k);
    // Band 0 (top tenth) .. 9 of value i, or 10 for equal bounds or no number.
    int GetBand(int i) const;

    QString m_Name;
    double m_Bound1 = 0;
    double m_Bound2 = 0;
    std::vector<double> m_Values;
};

class clsKoConterCol : public clsOrvadData {
public:
    clsKoConterCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[ConterCol]"); }

    void Reset();

    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    const clsKoNodeCol& GetCell(int i) const { return m_cells[static_cast<size_t>(i)]; }
    int GetResultCount() const { return static_cast<int>(m_results.size()); }
    const clsKoConter& GetResult(int i) const { return m_results[static_cast<size_t>(i)]; }
    void AddCell(const clsKoNodeCol& cell) { m_cells.push_back(cell); }
    void AddResult(const clsKoConter& result) { m_results.push_back(result); }

    // Extremes over the cells' bounds; 1e300 / -1e300 without cells.
    double GetMinX() const;
    double GetMaxX() const;
    double GetMinY() const;
    double GetMaxY() const;

private:
    std::vector<clsKoNodeCol> m_cells;
    std::vector<clsKoConter> m_results;
};
