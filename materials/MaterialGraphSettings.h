#pragma once
// The graph settings that the GHE and the laboratory-data materials carry and
// save: four colours (G/G0 curve or line, h curve or line, G/G0 points,
// h points), the colours as last reset or loaded, and the axes (logarithmic
// shear strain; G/G0 and h, both with a step).
#include "WinTypes.h"

#include <array>

class MaterialTextReader;
class MaterialTextWriter;

struct MaterialGraphSettings {
    enum ColorIndex { GG0Curve = 0, HCurve = 1, LabGG0 = 2, LabH = 3 };

    std::array<COLORREF, 4> colors{};
    std::array<COLORREF, 4> storedColors{};
    double strainMin = 1e-6;
    double strainMax = 1.0;
    double gg0Min = 0;
    double gg0Max = 1.5;
    double gg0Step = 0.5;
    int hMin = 0;
    int hMax = 100;
    int hStep = 20;

    MaterialGraphSettings() { Reset(); }
    // Default colours (black for G/G0, red for h) and axes.
    void Reset();
    void ResetAxes();
    // The colours back to the stored ones.
    void ResetColors() { colors = storedColors; }

    // Four colours, then the strain axis minimum and maximum, the G/G0 axis
    // minimum, maximum and step, the h axis minimum, maximum and step.
    void Save(MaterialTextWriter& out) const;
    // Sets the colours and the stored colours to what it reads.
    bool Load(MaterialTextReader& in);
};
