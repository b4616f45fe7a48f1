#pragma once
// "[ZeroCross]": the zero-cross settings with their correction tables.
#include "OrvadData.h"
#include <vector>

class clsKoZerocross : public clsOrvadData {
public:
    struct Row {
        int first = 0;
        int method = 0;  // 0 linear interpolation, 1 adjacent averaging, other FFT filter
        double value = 0;  // the FFT filter value
        int points = 0;    // the FFT point count
    };
    struct Group {
        std::vector<Row> rows;  // rows 1.. of the group
        QString text;
    };

    clsKoZerocross() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[ZeroCross]"); }

    void Reset();
    bool Read(CTextFile& file);

    // Groups 0 .. GetGroupCount()-1 as read (normally last group number + 1).
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    const Group& GetGroup(int g) const { return m_groups[static_cast<size_t>(g)]; }

    bool m_Flag = false;
    double m_Value1 = 100.0;
    double m_Value2 = 0.0005;
    int m_Setting1 = 1;
    double m_Value3 = 0.0001;
    int m_Setting2 = 100;
    int m_Setting3 = 0;
    int m_Setting4 = 1;
    int m_LastGroup = 0;

private:
    std::vector<Group> m_groups;
};
