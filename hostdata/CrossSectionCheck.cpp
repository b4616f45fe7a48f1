/*
 * Refuses a cross section whose parts do not fit together. The first check goes from the layer and
 * soil counts to the node coordinates, then to the outline, surface and soil numbers, and stops at
 * the first misfit; the second compares only counts. Neither changes its arguments or keeps any
 * state.
 */
#include "CrossSectionCheck.h"

#include "NoValue.h"

namespace {

// Numbers count from 1: of 5 entries, 5 passes while 0 and 6 fail.
bool InRange(int number, int count) { return number >= 1 && number <= count; }

} // namespace

bool CheckCrossSectionNumbers(const clsKoNodeCol& nodes, const clsKoLayerCol& layers, const clsKoSoilCol& soils,
                              const clsKoSurface& surface)
{
    const int nodeCount = nodes.GetCount();
    // Spare soils are accepted; 4 layers with 3 soils are not.
    if (layers.GetCount() > soils.GetCount())
        return false;
    // An empty field of a node line reads as no value: the outline would run
    // out to -9e32.
    for (int i = 0; i < nodeCount; ++i) {
        if (IsNoValue(nodes.GetAt(i).x) || IsNoValue(nodes.GetAt(i).y))
            return false;
    }
    for (int i = 0; i < layers.GetCount(); ++i) {
        const clsKoLayer& layer = layers.GetAt(i);
        for (int k = 0; k < layer.GetNodeCount(); ++k) {
            if (!InRange(layer.GetNodeNo(k), nodeCount))
                return false;
        }
    }
    for (int k = 0; k < surface.GetNodeCount(); ++k) {
        if (!InRange(surface.GetNodeNo(k), nodeCount))
            return false;
    }
    for (int k = 0; k < surface.GetSoilNoCount(); ++k) {
        if (!InRange(surface.GetSoilNo(k), soils.GetCount()))
            return false;
    }
    return true;
}

bool CheckLayerColors(const clsKoLayerCol& layers, const clsLayerColor& colors)
{
    return colors.GetCount() >= layers.GetCount();
}
