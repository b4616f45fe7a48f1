#pragma once
// "[LayerColor]": one COLORREF (red in the low byte) per layer, in layer order.
#include "OrvadData.h"

#include <vector>

class clsLayerColor : public clsOrvadData {
public:
    clsLayerColor() = default;

    QString GetTag() const override { return QStringLiteral("[LayerColor]"); }

    void Reset() { m_colors.clear(); }
    bool Read(CTextFile& file);

    void Add(int color) { m_colors.push_back(color); }
    int GetCount() const { return static_cast<int>(m_colors.size()); }
    int GetAt(int i) const { return m_colors[static_cast<size_t>(i)]; }

private:
    std::vector<int> m_colors;
};
