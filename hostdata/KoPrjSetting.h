#pragma once
// "[ProjectSetting]": the project text and the calculation methods.
#include "OrvadData.h"

class clsKoPrjSetting : public clsOrvadData {
public:
    clsKoPrjSetting() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[ProjectSetting]"); }

    void Reset();
    bool Read(CTextFile& file);

    QString m_ProjectText;
    int m_StabilityMethod = 0;     // 0 modified Fellenius, other simplified Bishop
    int m_DisplacementMethod = 2;  // 0 Newmark, 1 Newmark S, 2/3 Newmark D (FEM / ratio)
    int m_Setting3 = 0;
    int m_Setting4 = 0;
    int m_Setting5 = 0;
};
