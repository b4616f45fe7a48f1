#pragma once
// "[SrnParamCol]": the SR-N sets and the strain-inversion sets, paired by soil.
#include "KoDsParameter.h"
#include "KoSrnParameter.h"
#include <vector>

class clsKoSrnParamCol : public clsOrvadData {
public:
    clsKoSrnParamCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[SrnParamCol]"); }

    void Reset();
    bool Read(CTextFile& file);

    // The two lists run in parallel: entry i of each belongs to soil i.
    int GetSrnCount() const { return static_cast<int>(m_srn.size()); }
    int GetDsCount() const { return static_cast<int>(m_ds.size()); }
    const clsKoSrnParameter& GetSrnAt(int i) const { return m_srn[static_cast<size_t>(i)]; }
    const clsKoDsParameter& GetDsAt(int i) const { return m_ds[static_cast<size_t>(i)]; }
    void Add(const clsKoSrnParameter& srn, const clsKoDsParameter& ds)
    {
        m_srn.push_back(srn);
        m_ds.push_back(ds);
    }

private:
    std::vector<clsKoSrnParameter> m_srn;
    std::vector<clsKoDsParameter> m_ds;
};
