#pragma once
// The fitting-settings block that every material carries and saves after its
// own values: two lists of experiment series, two groups of fitting settings
// with four value sets each, 21 colours and 16 axis values. Nothing but the
// material's copy, save and load touches it; its text is part of every saved
// material list, so the layout is fixed (68 lines with its defaults).
#include "EqBase.h"
#include "WinTypes.h"
#include "XYPoint.h"

#include <array>
#include <vector>

class MaterialTextReader;
class MaterialTextWriter;

// One series of the first group: two values, a flag and its points.
class ExpDataSeries {
public:
    ExpDataSeries() { Reset(); }
    void Reset();
    // value 1, value 2, flag, point count, then x and y of each point.
    void Save(MaterialTextWriter& out) const;
    bool Load(MaterialTextReader& in);

    double value1 = NO_VALUE;
    double value2 = NO_VALUE;
    int flag = 1;
    std::vector<XYPoint> points;
};

// One series of the second group: a value and its points.
class ExpValueSeries {
public:
    ExpValueSeries() { Reset(); }
    void Reset();
    // value, point count, then x and y of each point.
    void Save(MaterialTextWriter& out) const;
    bool Load(MaterialTextReader& in);

    double value = NO_VALUE;
    std::vector<XYPoint> points;
};

class MaterialFitSetting {
public:
    static constexpr int kColorCount = 10;
    static constexpr int kAxisValueCount = 16;

    MaterialFitSetting() { Reset(); }

    // Empties both series lists and sets every value to its default.
    void Reset();
    void ResetAxisValues();
    // The ten colours and the ten stored colours to their defaults, the extra colour too.
    void ResetColors();

    void Save(MaterialTextWriter& out) const;
    // Reads what Save wrote. Reading stops at the first value that cannot be
    // read, the rest keeping what it held; false then. A negative count
    // creates no series.
    bool Load(MaterialTextReader& in);

    // First group.
    std::vector<ExpDataSeries> dataSeries;
    int randomRestarts = 1;
    int maxTrials = 5;
    double tolerance = 1e-6;
    double bestResidual = 1e8;
    std::array<CDCParam, 4> dataEquations;

    // Second group.
    std::vector<ExpValueSeries> valueSeries;
    int valueFlag = 1;
    int valueRandomRestarts = 1;
    int valueMaxTrials = 5;
    double valueTolerance = 1e-6;
    double valueBestResidual = 1e8;
    std::array<CPoissonParam, 4> valueEquations;

    std::array<COLORREF, kColorCount> colors{};
    COLORREF extraColor = RGB(255, 0, 255);
    std::array<COLORREF, kColorCount> storedColors{};
    std::array<double, kAxisValueCount> axisValues{};
};
