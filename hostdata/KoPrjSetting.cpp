// Reader of "[ProjectSetting]".
#include "KoPrjSetting.h"

void clsKoPrjSetting::Reset()
{
    m_ProjectText.clear();
    m_StabilityMethod = 0;
    m_DisplacementMethod = 2;
    m_Setting3 = 0;
    m_Setting4 = 0;
    m_Setting5 = 0;
}

bool clsKoPrjSetting::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    if (!ReadCommentedText(file, m_ProjectText))
        return false;
    // The five settings stand in the file in the order of this list. A failure stops here, and the
    // settings after it keep their defaults from Reset.
    for (int* value : {&m_StabilityMethod, &m_DisplacementMethod, &m_Setting3, &m_Setting4, &m_Setting5}) {
        if (!ReadCommentedInt(file, *value))
            return false;
    }
    return true;
}
