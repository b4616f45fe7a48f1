// Reader of "[Print]", the report item switches and texts.
#include "KoPrint.h"

#include "NoValue.h"
#include "NumberText.h"
#include "StringSplit.h"

void clsKoPrint::Reset()
{
    m_switches.clear();
    for (QString& t : m_texts)
        t.clear();
}

bool clsKoPrint::IsSelected(int k) const
{
    // The range is tested first, so a negative or too large index never reaches the vector.
    return k >= 0 && k < GetSwitchCount() && m_switches[static_cast<size_t>(k)];
}

bool clsKoPrint::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    int version = 0;
    // The version comes from the tag line already read; it decides below how many texts are
    // expected.
    if (!ReadVersionHeader(line, version))
        return false;
    CStringSplit split;
    const QStringList& header = split.Split(line, CStringSplit::StandardDelimiters());
    if (header.size() < 2)
        return false;
    const int count = ParseInt(header[1], NO_VALUE_INT);

    for (int i = 0; i < count; ++i) {
        if (!file.ReadString(line))
            return false;
        const QStringList& tokens = split.Split(line, CStringSplit::StandardDelimiters());
        if (tokens.size() < 2)
            return false;
        // The second field carries the switch, and only the value 1 turns it on. The position in
        // the list, not the first field, gives the index used by IsSelected.
        m_switches.push_back(ParseInt(tokens[1], NO_VALUE_INT) == 1);
    }
    if (!file.ReadString(line))  // the column line
        return false;
    // Version 0 has 10 texts, so texts 11 to 18 stay empty as Reset left them.
    const int textCount = version >= 1 ? kTextCount : 10;
    for (int i = 0; i < textCount; ++i) {
        if (!ReadTextLine(file, m_texts[static_cast<size_t>(i)]))
            return false;
    }
    return true;
}
