#pragma once
// One laboratory point of a material: shear strain (dimensionless), G/G0
// (dimensionless) and damping h (%). A new point is unset in all three.
#include "NoValue.h"

#include <vector>

class MaterialTextReader;
class MaterialTextWriter;

struct LabPoint {
    double strain = NO_VALUE;
    double shearModulusRatio = NO_VALUE;
    double damping = NO_VALUE;

    LabPoint() = default;
    LabPoint(double s, double g, double h) : strain(s), shearModulusRatio(g), damping(h) {}

    // The comparison of the material lists: strain exactly, G/G0 to 1e-5,
    // h to 0.01 (each rounded to the nearest step, halves upward).
    bool operator==(const LabPoint& other) const;
};

// Point i of the list, or an unset point outside it.
LabPoint LabPointAt(const std::vector<LabPoint>& points, int i);

// The lab points in the material text: the count, then strain, G/G0 and h of
// each point. Loading empties the list once the count is read and appends
// whole triples only; a negative count appends nothing.
void SaveLabPoints(MaterialTextWriter& out, const std::vector<LabPoint>& points);
bool LoadLabPoints(MaterialTextReader& in, std::vector<LabPoint>& points);
