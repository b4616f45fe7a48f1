// Readers of the material sections: chart configurations, Varuga and KVT
// soil-model blocks, materials and material lists.
#include "KoMaterialCol.h"

void clsKoGraphCfig1::Reset()
{
    // An axis from 0 to 1 in steps of 1, until a file or clsKoMaterial::Reset gives other values.
    Set(0, 1.0, true, false, 0, 1.0);
}

void clsKoGraphCfig1::Set(double first, double step, bool autoRange, bool secondFlag, double minimum, double maximum)
{
    m_First = first;
    m_Step = step;
    m_AutoRange = autoRange;
    m_SecondFlag = secondFlag;
    m_Min = minimum;
    m_Max = maximum;
}

void clsKoGraphConfig::Reset()
{
    m_X.Reset();
    m_Y.Reset();
}

void clsKoVaruga::Reset()
{
    m_values.fill(0.0);
    m_ModelNo = 3;
    m_AutoChoice = true;
}

void clsKoKvtmodel::Reset()
{
    m_ModelNo = 6;
    // Ten entries stand even when no block is read, so an index from 0 to 9 stays valid after a
    // reset.
    m_values.assign(10, kNotGiven);
}

void clsKoMaterial::Reset()
{
    m_Name.clear();
    m_Comment.clear();
    m_Type = 0;
    // Each chart gets its own default axes: here x runs from 0 to 100 in steps of 10 and y from 0
    // to 30 in steps of 5.
    m_GraphConfigs[0].m_X.Set(0, 10.0, true, false, 0, 100.0);
    m_GraphConfigs[0].m_Y.Set(0, 5.0, true, false, 0, 30.0);
    // This axis starts at 0.1 instead of 0 and is the one default with the second flag set.
    m_GraphConfigs[1].m_X.Set(0.1, 1.0, true, true, 0.1, 500.0);
    m_GraphConfigs[1].m_Y.Set(0, 0.1, true, false, 0, 1.1);
    m_GraphConfigs[2].m_X.Set(0, 10.0, true, false, 0, 100.0);
    m_GraphConfigs[2].m_Y.Set(0, 0.1, true, false, 0, 1.1);
    m_SdParameter.Reset();
    m_SrnParameter.Reset();
    m_DsParameter.Reset();
    for (clsKoVaruga& v : m_Varuga)
        v.Reset();
    for (clsKoKvtmodel& k : m_Kvt)
        k.Reset();
}

bool clsKoGraphCfig1::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    // The chain follows the line order of the file and stops at the first bad line; later fields
    // then keep their defaults from Reset.
    return ReadDoubleLine(file, m_First) && ReadDoubleLine(file, m_Step) && ReadBoolLine(file, m_AutoRange)
        && ReadBoolLine(file, m_SecondFlag) && ReadDoubleLine(file, m_Min) && ReadDoubleLine(file, m_Max);
}

bool clsKoGraphConfig::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    return m_X.Read(file) && m_Y.Read(file);
}

bool clsKoVaruga::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    for (double& v : m_values) {
        if (!ReadDoubleLine(file, v))
            return false;
    }
    return ReadIntLine(file, m_ModelNo)
        && ReadWordLine(file, QStringLiteral("auto"), QStringLiteral("manual"), m_AutoChoice);
}

bool clsKoKvtmodel::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line) || !ReadIntLine(file, m_ModelNo))
        return false;
    // The ten placeholders from Reset must go before the values are appended, or the list would
    // hold twenty. A failure in the loop leaves it shorter than ten.
    m_values.clear();
    for (int i = 0; i < 10; ++i) {
        double v = 0;
        if (!ReadDoubleLine(file, v))
            return false;
        m_values.push_back(v);
    }
    return true;
}

bool clsKoMaterial::Read(CTextFile& file)
{
    Reset();
    int version = 0;
    // The version is kept because it decides at the end whether KVT blocks follow.
    if (!SeekVersionHeader(file, version))
        return false;
    QString marker;
    // Three texts, one line that is skipped, then the type: the order is that of the file and
    // cannot be changed.
    if (!ReadTextLine(file, m_Name) || !ReadTextLine(file, m_Comment) || !ReadTextLine(file, m_ThirdText)
        || !file.ReadString(marker) || !ReadIntLine(file, m_Type))
        return false;
    // Each block stands after a marker line ("all") whose text is not tested.
    if (!file.ReadString(marker) || !m_SdParameter.Read(file))
        return false;
    if (!file.ReadString(marker) || !m_SrnParameter.Read(file))
        return false;
    if (!file.ReadString(marker) || !m_DsParameter.Read(file))
        return false;
    for (clsKoVaruga& v : m_Varuga) {
        if (!file.ReadString(marker) || !v.Read(file))
            return false;
    }
    // Chart blocks have no marker line before them, unlike the blocks above and below; an extra
    // ReadString here would swallow a line of the block.
    for (clsKoGraphConfig& g : m_GraphConfigs) {
        if (!g.Read(file))
            return false;
    }
    // Version 0 materials end before the KVT blocks. Both entries of m_Kvt then keep model 6 and
    // ten kNotGiven values.
    if (version > 0) {
        for (clsKoKvtmodel& k : m_Kvt) {
            if (!file.ReadString(marker) || !k.Read(file))
                return false;
        }
    }
    return true;
}

bool clsKoMaterialCol::Read(CTextFile& file)
{
    Reset();
    return ReadCountedBlocks(file, m_items);
}
