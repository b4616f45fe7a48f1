// Reader of the layer boundaries "[Layer]" and their list "[LayerCol]".
#include "KoLayerCol.h"

#include "NoValue.h"
#include "NumberText.h"
#include "StringSplit.h"

bool clsKoLayer::Read(CTextFile& file)
{
    Reset();
    QString line;
    if (!SeekTag(file, line))
        return false;
    CStringSplit split;
    const QStringList& header = split.Split(line, CStringSplit::StandardDelimiters());
    if (header.size() < 2)
        return false;
    const int n = ParseInt(header[1], NO_VALUE_INT);
    if (!file.ReadString(line))
        return false;
    const QStringList& tokens = split.Split(line, CStringSplit::StandardDelimiters());
    // The count in the header must match the numbers on the node line exactly: a count of 4
    // followed by five numbers fails, and m_nodes stays empty because nothing is added before this
    // test.
    if (tokens.size() != n)
        return false;
    for (const QString& token : tokens)
        m_nodes.push_back(ParseInt(token, NO_VALUE_INT));
    return true;
}

bool clsKoLayerCol::Read(CTextFile& file)
{
    // Layers of an earlier read must go first, or they would mix with the new ones.
    Reset();
    return ReadCountedBlocks(file, m_layers);
}
