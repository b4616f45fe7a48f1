#pragma once
// "[LayerCol]" with its "[Layer]" blocks: each layer an outline of 1-based node
// numbers; layer i uses soil i of the soil list.
#include "OrvadData.h"

#include <vector>

class clsKoLayer : public clsOrvadData {
public:
    clsKoLayer() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Layer]"); }

    void Reset() { m_nodes.clear(); }
    bool Read(CTextFile& file);

    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    int GetNodeNo(int i) const { return m_nodes[static_cast<size_t>(i)]; }
    void AddNodeNo(int n) { m_nodes.push_back(n); }

private:
    std::vector<int> m_nodes;
};

class clsKoLayerCol : public clsOrvadData {
public:
    clsKoLayerCol() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[LayerCol]"); }

    void Reset() { m_layers.clear(); }
    bool Read(CTextFile& file);

    int GetCount() const { return static_cast<int>(m_layers.size()); }
    const clsKoLayer& GetAt(int i) const { return m_layers[static_cast<size_t>(i)]; }
    void Add(const clsKoLayer& layer) { m_layers.push_back(layer); }

private:
    std::vector<clsKoLayer> m_layers;
};
