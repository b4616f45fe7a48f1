// Reader of "[SrnParamCol]": the SR-N and strain-inversion sets of each soil.
#include "KoSrnParamCol.h"

void clsKoSrnParamCol::Reset()
{
    m_srn.clear();
    m_ds.clear();
}

bool clsKoSrnParamCol::Read(CTextFile& file)
{
    Reset();
    int n = 0;
    if (!SeekCountHeader(file, n))
        return false;
    for (int i = 0; i < n; ++i) {
        clsKoSrnParameter srn;
        if (!srn.Read(file))
            return false;
        m_srn.push_back(srn);
        clsKoDsParameter ds;
        if (!ds.Read(file))
            return false;
        m_ds.push_back(ds);
    }
    return true;
}
