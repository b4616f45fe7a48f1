#pragma once
// "[Dynpath]": the FEM data settings of the dynamic calculation.
#include "OrvadData.h"

#include <array>
#include <vector>

class clsKoDynpath : public clsOrvadData {
public:
    clsKoDynpath() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Dynpath]"); }

    void Reset();
    bool Read(CTextFile& file);

    bool m_Flag = false;
    QString m_FirstText;
    double m_TimeStep = 0.02;
    int m_StepCount = 1;
    // Node count, element count, boundary value, first node, first element.
    std::array<int, 5> m_Settings{};
    std::array<int, 2> m_FurtherSettings{};
    QString m_SecondText;
};
