// Reader of a result series "[GraphData]" and its value range.
#include "KoGraphData.h"

#include <cfloat>

void clsKoGraphData::Reset()
{
    m_XLabel.clear();
    m_YLabel.clear();
    m_XStart = 0;
    m_XEnd = 0;
    m_Texts1.clear();
    m_Texts2.clear();
    m_Values.clear();
}

// A NaN in the series is passed over, since its comparison is false; a series of nothing else
// gives the same result as an empty one.
double clsKoGraphData::GetMinValue() const
{
    double m = DBL_MAX;
    for (double v : m_Values)
        if (v < m)
            m = v;
    return m;
}

double clsKoGraphData::GetMaxValue() const
{
    // The start is -DBL_MAX because DBL_MIN is the smallest positive normal double and would hide
    // a series of negative values.
    double m = -DBL_MAX;
    for (double v : m_Values)
        if (v > m)
            m = v;
    return m;
}

bool clsKoGraphData::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    if (!ReadTextLine(file, m_XLabel) || !ReadTextLine(file, m_YLabel) || !ReadDoubleLine(file, m_XStart)
        || !ReadDoubleLine(file, m_XEnd))
        return false;
    // A count line, then that many whole lines.
    auto readTexts = [&file](QStringList& out) {
        // A count of 0 or less adds no lines and still succeeds, so a series may come without
        // captions.
        int n = 0;
        if (!ReadIntLine(file, n))
            return false;
        for (int i = 0; i < n; ++i) {
            QString text;
            if (!file.ReadString(text))
                return false;
            out.append(text);
        }
        return true;
    };
    if (!readTexts(m_Texts1) || !readTexts(m_Texts2))
        return false;
    int n = 0;
    if (!ReadIntLine(file, n))
        return false;
    for (int i = 0; i < n; ++i) {
        double v = 0;
        if (!ReadDoubleLine(file, v))
            return false;
        // Values are stored as they are read, so a series that breaks off keeps those before the
        // break although Read returns false.
        m_Values.push_back(v);
    }
    return true;
}
