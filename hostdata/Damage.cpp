// Readers of the damage-dependent softening, dynamic-path and zero-cross
// sections.
#include "KoDamage.h"
#include "KoDynpath.h"

#include "NumberText.h"
#include "Saturate.h"

#include <algorithm>
#include <climits>

void clsKoDamageB::Reset()
{
    m_values.fill(0.0);
    m_ModelIndex = 0;
}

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
    // One empty group goes with a last index of 0, so the defaults agree with the way Read counts
    // groups from m_LastGroup.
    m_groups.assign(1, Group{});
}


// ---- readers ----

bool clsKoDamageB::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    std::vector<double> values;
    if (!ReadRoundedCommaRow(file, 6, values))
        return false;
    // The row is read into a vector of its own and copied only on success, so a failed row leaves
    // the six zeros of Reset in place.
    std::copy(values.begin(), values.end(), m_values.begin());
    return ReadIntLine(file, m_ModelIndex);
}

// The file holds the counted records, then one line that is read and dropped, then the parameter
// sets. The list of the A method has no such line between its two parts, so the two readers cannot
// share one body.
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
    for (int& c : m_Choices) {
        if (!ReadIntLine(file, c))
            return false;
    }
    return true;
}

bool clsKoDamageACol::Read(CTextFile& file)
{
    Reset();
    return ReadCountedBlocks(file, m_items) && m_SrnParams.Read(file);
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
    // Eight integers follow in file order: the step count, five settings and two further settings.
    // The pointers let one loop read them straight into the members, so the order of the push_back
    // calls is the file layout; swapping them would put values into the wrong fields.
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
    // m_LastGroup is an index and not a count: 2 reads groups 0, 1 and 2, while 0 still reads one
    // group. A negative value reads none and leaves the list empty.
    for (int g = 0; m_LastGroup >= 0 && g <= m_LastGroup; ++g) {
        SkipCommentLine(file);
        SkipCommentLine(file);
        int rows = 0;
        if (!ReadIntLine(file, rows))
            return false;
        m_groups.emplace_back();
        // This reference holds only until the next emplace_back, which may move the groups, so it
        // is taken anew in each pass.
        Group& group = m_groups.back();
        for (int r = 0; r < rows; ++r) {
            double v[4] = {0, 0, 0, 0};
            if (!ReadBlankRow(file, v, 4))
                return false;
            // All four fields arrive as doubles; the third stays one, and the others go through
            // SaturateToInt because Row keeps them as whole numbers.
            group.rows.push_back(Row{SaturateToInt(v[0]), SaturateToInt(v[1]), v[2], SaturateToInt(v[3])});
        }
        if (!ReadTextLine(file, group.text))
            return false;
        // With m_LastGroup at INT_MAX the loop condition holds for every int, so the loop must be
        // left before ++g overflows.
        if (g == INT_MAX)
            break;
    }
    return true;
}
