// Reader of "[ZeroCross]", the zero-cross settings with their correction tables.
#include "KoZerocross.h"

#include "Saturate.h"

#include <climits>

void clsKoZerocross::Reset()
{
    m_Flag = false;
    m_Value1 = 100.0;
    m_Value2 = 0.0005;
    m_Setting1 = 1;
    m_Value3 = 0.0001;
    m_Setting2 = 100;
    m_Setting3 = 0;
    m_Setting4 = 1;
    m_LastGroup = 0;
    m_groups.assign(1, Group{});
}

bool clsKoZerocross::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    if (!ReadCommentedBool(file, m_Flag))
        return false;
    if (!ReadCommentedDouble(file, m_Value1))
        return false;
    if (!ReadCommentedDouble(file, m_Value2))
        return false;
    if (!ReadCommentedInt(file, m_Setting1))
        return false;
    if (!ReadCommentedDouble(file, m_Value3))
        return false;
    for (int* v : {&m_Setting2, &m_Setting3, &m_Setting4, &m_LastGroup}) {
        if (!ReadCommentedInt(file, *v))
            return false;
    }
    // As many groups and rows as the host gives: the groups are read one by
    // one, so a count beyond the data ends the read at the end of the file.
    m_groups.clear();
    for (int g = 0; m_LastGroup >= 0 && g <= m_LastGroup; ++g) {
        SkipCommentLine(file);
        SkipCommentLine(file);
        int rows = 0;
        if (!ReadIntLine(file, rows))
            return false;
        m_groups.emplace_back();
        Group& group = m_groups.back();
        for (int r = 0; r < rows; ++r) {
            double v[4] = {0, 0, 0, 0};
            if (!ReadBlankRow(file, v, 4))
                return false;
            group.rows.push_back(Row{SaturateToInt(v[0]), SaturateToInt(v[1]), v[2], SaturateToInt(v[3])});
        }
        if (!ReadTextLine(file, group.text))
            return false;
        if (g == INT_MAX)
            break;
    }
    return true;
}
