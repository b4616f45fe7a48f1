#pragma once
// The strain-inversion set "[DsParameter]".
#include "KoTable.h"
#include <vector>

class clsKoDsParameter : public clsOrvadData {
public:
    clsKoDsParameter() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[DsParameter]"); }

    void Reset();
    bool Read(CTextFile& file);
    bool Write(CTextFile& file) const;

    // 8 columns, 9 rows: initial values of curves 1-3, then their lower, then
    // their upper bounds.
    clsKoTable m_ParamRanges;
    std::vector<int> m_Choices;  // curve-type code of curves 1-3
    // 9 columns (residual, eight parameters), one row per curve.
    clsKoTable m_Results;
    bool m_RandomStarts = true;
    int m_MaxTrials = 5;
    double m_Tolerance = 1e-6;
};
