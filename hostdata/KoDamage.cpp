// Readers of the damage-dependent softening sections (methods A and B).
#include "KoDamage.h"

#include <algorithm>

void clsKoDamageB::Reset()
{
    m_values.fill(0.0);
    m_ModelIndex = 0;
}

// The parameter sets are cleared along with the records, so a repeated Read starts without data
// from the one before.
void clsKoDamageBCol::Reset()
{
    m_items.clear();
    m_SdParams.Reset();
}

void clsKoDamageA::Reset()
{
    m_values.assign(3, 0.0);
    m_Table.SetSize(8, 3);
    m_Choices.fill(0);
}

void clsKoDamageACol::Reset()
{
    m_items.clear();
    m_SrnParams.Reset();
}

bool clsKoDamageB::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    std::vector<double> values;
    if (!ReadRoundedCommaRow(file, 6, values))
        return false;
    // Reached only when the row was read, so a failed row leaves m_values at zero.
    std::copy(values.begin(), values.end(), m_values.begin());
    return ReadIntLine(file, m_ModelIndex);
}

bool clsKoDamageBCol::Read(CTextFile& file)
{
    Reset();
    if (!ReadCountedBlocks(file, m_items))
        return false;
    QString line;
    if (!file.ReadString(line))  // a line between the records and the parameter sets
        return false;
    return m_SdParams.Read(file);
}

bool clsKoDamageA::Read(CTextFile& file)
{
    Reset();
    int version = 0;  // required, though no version changes the layout
    if (!SeekVersionHeader(file, version))
        return false;
    if (!ReadCommaRow(file, m_values) || !m_Table.Read(file))
        return false;
    // Each choice has a line of its own. If the second line fails, the first choice is kept and
    // the others stay 0.
    for (int& c : m_Choices) {
        if (!ReadIntLine(file, c))
            return false;
    }
    return true;
}

bool clsKoDamageACol::Read(CTextFile& file)
{
    Reset();
    // The parameter sets follow the records directly and are not tried when the records fail.
    return ReadCountedBlocks(file, m_items) && m_SrnParams.Read(file);
}
