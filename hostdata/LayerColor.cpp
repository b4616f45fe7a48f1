// Reader of the layer colours "[LayerColor]".
#include "LayerColor.h"

bool clsLayerColor::Read(CTextFile& file)
{
    Reset();
    int n = 0;
    if (!SeekCountHeader(file, n))
        return false;
    for (int i = 0; i < n; ++i) {
        int color = 0;
        if (!ReadIntLine(file, color))
            return false;
        // Colours are appended line by line, so a false result can leave the first few of them
        // stored.
        m_colors.push_back(color);
    }
    return true;
}
