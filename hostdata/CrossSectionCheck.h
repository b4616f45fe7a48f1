#pragma once
// The host's numbers that name entries of other sections: layer outlines and
// the ground surface name nodes, the surface names soils, layer i uses soil i
// and colour i. The reads that bring these sections together refuse data in
// which such a number names no entry, or a node has no coordinate, so no
// drawing or calculation indexes out of range or runs out to the no-value
// marker.
#include "KoLayerCol.h"
#include "KoNodeCol.h"
#include "KoSoilCol.h"
#include "KoSurface.h"
#include "LayerColor.h"

// Every node has both coordinates, every node number of the layers and of
// the surface lies in 1 .. node count,
// every surface soil number in 1 .. soil count, and every layer has its soil.
bool CheckCrossSectionNumbers(const clsKoNodeCol& nodes, const clsKoLayerCol& layers, const clsKoSoilCol& soils,
                              const clsKoSurface& surface);

// Every layer has its colour.
bool CheckLayerColors(const clsKoLayerCol& layers, const clsLayerColor& colors);
