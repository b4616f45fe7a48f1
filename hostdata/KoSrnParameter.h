#pragma once
// The SR-N fitting set "[SrnParameter]" with its "[SrnData]" blocks.
#include "KoTable.h"

#include <vector>

class clsKoSrnData : public clsOrvadData {
public:
    clsKoSrnData() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[SrnData]"); }
    int GetVersion() const override { return 1; }

    void Reset();
    bool Read(CTextFile& file);
    bool Write(CTextFile& file) const;

    int m_SetNumber = 0;                // the set's name line as an integer (DA level)
    std::vector<double> m_Initial;      // 3 initial values
    std::vector<double> m_Parameters;   // 3 fitted parameters
    double m_Residual = 0;
    bool m_Selected = false;
    clsKoTable m_DataPoints;            // 2 columns: x, y
    std::vector<double> m_Lower;        // 3 lower bounds
    std::vector<double> m_Upper;        // 3 upper bounds
};

class clsKoSrnParameter : public clsOrvadData {
public:
    clsKoSrnParameter() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[SrnParameter]"); }
    int GetVersion() const override { return 1; }

    void Reset();
    bool Read(CTextFile& file);
    // The block up to its tolerance line; the SR-N window puts an empty line
    // and the "[DsParameter]" block after it.
    bool Write(CTextFile& file) const;

    int GetCount() const { return static_cast<int>(m_sets.size()); }
    const clsKoSrnData& GetAt(int i) const { return m_sets[static_cast<size_t>(i)]; }
    void Add(const clsKoSrnData& set) { m_sets.push_back(set); }

    bool m_RandomStarts = true;
    int m_MaxTrials = 5;
    double m_Tolerance = 1e-6;

private:
    std::vector<clsKoSrnData> m_sets;
};
