#pragma once
// "[GraphData]": a labelled result series.
#include "OrvadData.h"

#include <QStringList>
#include <vector>

class clsKoGraphData : public clsOrvadData {
public:
    clsKoGraphData() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[GraphData]"); }

    void Reset();

    // Extremes of the series; an empty series gives the largest double as the
    // minimum and its negative as the maximum.
    double GetMinValue() const;
    double GetMaxValue() const;

    QString m_XLabel;
    QString m_YLabel;
    double m_XStart = 0;
    double m_XEnd = 0;
    QStringList m_Texts1;  // caption lines at the upper left
    QStringList m_Texts2;  // caption lines from the middle of the upper edge
    std::vector<double> m_Values;
};
