// Reader of "[Dynpath]", the FEM data settings of the dynamic calculation.
#include "KoDynpath.h"

void clsKoDynpath::Reset()
{
    m_Flag = false;
    m_FirstText.clear();
    m_TimeStep = 0.02;
    m_StepCount = 1;
    m_Settings.fill(1);
    m_FurtherSettings.fill(0);
    m_SecondText.clear();
}

bool clsKoDynpath::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    if (!ReadCommentedBool(file, m_Flag))
        return false;
    if (!ReadCommentedText(file, m_FirstText))
        return false;
    if (!ReadCommentedDouble(file, m_TimeStep))
        return false;
    // The list fixes the file order of eight integers: the step count first, then five settings,
    // then two further settings. Each pointer leads to a member, so a failure at the fourth leaves
    // the first three already stored and the rest at their defaults.
    std::vector<int*> ints{&m_StepCount};
    for (int& v : m_Settings)
        ints.push_back(&v);
    for (int& v : m_FurtherSettings)
        ints.push_back(&v);
    for (int* v : ints) {
        if (!ReadCommentedInt(file, *v))
            return false;
    }
    return ReadCommentedText(file, m_SecondText);
}
