#pragma once
// "[SdParameter]": the strain-form fitting set, and its list "[SdParamCol]".
#include "KoTable.h"

#include <vector>

class clsKoSdParameter : public clsOrvadData {
public:
    clsKoSdParameter() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[SdParameter]"); }
    int GetVersion() const override { return 1; }

    void Reset();
    bool Read(CTextFile& file);
    // The block as the strain window writes it, total line included.
    bool Write(CTextFile& file) const;

    bool m_RandomStarts = true;
    int m_MaxTrials = 5;
    double m_Tolerance = 1e-6;
    clsKoTable m_DataPoints;   // 2 columns: x, y
    double m_Total = 0;        // written for the host; the reader passes over it
    clsKoTable m_ParamRanges;  // 3 columns: initial value, lower bound, upper bound
    clsKoTable m_Results;      // 1 column, the six curve parameters
    double m_Residual = 1e8;   // 1e8: not fitted
    int m_ModelIndex = 0;      // 0 γDA .. 8 KVT clayey soil
};

class clsKoSdParamCol : public clsOrvadData {
public:
    clsKoSdParamCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[SdParamCol]"); }

    void Reset() { m_items.clear(); }
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const clsKoSdParameter& GetAt(int i) const { return m_items[static_cast<size_t>(i)]; }
    void Add(const clsKoSdParameter& item) { m_items.push_back(item); }

private:
    std::vector<clsKoSdParameter> m_items;
};
