/*
 * Sets the defaults of the fitting settings and turns them into a flat run of values and back.
 * Saving and loading walk the members in the same order, so a member added or moved in one must
 * change in the other, or every later value lands in the wrong place. The series lists go with a
 * count in front, while the arrays go without one, which makes their sizes part of the layout.
 * Loading writes straight into the members and gives up at the first value that fails.
 */
#include "MaterialFitSetting.h"
#include "MaterialText.h"

namespace {

// Serves both the current and the stored colours. With fewer entries than kColorCount this would
// still compile, and the remaining colours would be 0, which is black.
constexpr std::array<COLORREF, MaterialFitSetting::kColorCount> kDefaultColors = {
    RGB(120, 120, 120), RGB(0, 200, 250), RGB(150, 200, 50), RGB(255, 50, 50), RGB(0, 152, 152),
    RGB(255, 204, 102), RGB(204, 0, 0), RGB(68, 42, 129), RGB(250, 126, 0), RGB(244, 169, 170)};

constexpr std::array<double, MaterialFitSetting::kAxisValueCount> kDefaultAxisValues = {
    0, 15, 1, 0, 400, 50, 0.001, 1000, 100, 100000, 0, 350, 50, 0, 0.6, 0.1};

void SavePoints(MaterialTextWriter& out, const std::vector<XYPoint>& points)
{
    out.Int(static_cast<int>(points.size()));
    for (const XYPoint& p : points) {
        out.Real(p.x);
        out.Real(p.y);
    }
}

// Empties the list, then appends the points read; a point whose two values
// were not both read is not appended.
bool LoadPoints(MaterialTextReader& in, std::vector<XYPoint>& points)
{
    int count = 0;
    // The count goes into a local first, so the list keeps its old points when even the count
    // cannot be read.
    if (!in.Int(count))
        return false;
    points.clear();
    for (int i = 0; i < count; ++i) {
        XYPoint p;
        if (!in.Real(p.x) || !in.Real(p.y))
            return false;
        points.push_back(p);
    }
    return true;
}

} // namespace

// The constructor runs this too, so a series that loading adds starts unset and without points.
void ExpDataSeries::Reset()
{
    value1 = NO_VALUE;
    value2 = NO_VALUE;
    flag = 1;
    points.clear();
}

void ExpDataSeries::Save(MaterialTextWriter& out) const
{
    out.Real(value1);
    out.Real(value2);
    out.Int(flag);
    SavePoints(out, points);
}

bool ExpDataSeries::Load(MaterialTextReader& in)
{
    // The && chain runs from left to right and stops at the first failure, so its order is the
    // reading order and must match Save.
    return in.Real(value1) && in.Real(value2) && in.Int(flag) && LoadPoints(in, points);
}

void ExpValueSeries::Reset()
{
    value = NO_VALUE;
    points.clear();
}

void ExpValueSeries::Save(MaterialTextWriter& out) const
{
    out.Real(value);
    SavePoints(out, points);
}

bool ExpValueSeries::Load(MaterialTextReader& in) { return in.Real(value) && LoadPoints(in, points); }

// The constructor calls this after the member initialisers, so the values here win: a default
// changed only in the class definition has no effect on a new object.
void MaterialFitSetting::Reset()
{
    dataSeries.clear();
    valueSeries.clear();
    randomRestarts = 1;
    maxTrials = 5;
    tolerance = 1e-6;
    bestResidual = 1e8;
    dataEquations[0].values = {0.5, 0.5, 0.5};
    dataEquations[1].values = {0, 0, 0};
    dataEquations[2].values = {1000, 10, 10};
    // The fourth set starts unset, unlike the three before it, and is still saved and loaded like
    // them.
    dataEquations[3].values = {NO_VALUE, NO_VALUE, NO_VALUE};
    valueFlag = 1;
    valueRandomRestarts = 1;
    valueMaxTrials = 5;
    valueTolerance = 1e-6;
    valueBestResidual = 1e8;
    valueEquations[0].values = {0.5, 0.5};
    valueEquations[1].values = {0.01, 0.01};
    valueEquations[2].values = {1.0, 1.0};
    valueEquations[3].values = {NO_VALUE, NO_VALUE};
    ResetAxisValues();
    ResetColors();
}

void MaterialFitSetting::ResetAxisValues() { axisValues = kDefaultAxisValues; }

void MaterialFitSetting::ResetColors()
{
    colors = kDefaultColors;
    extraColor = RGB(255, 0, 255);
    storedColors = kDefaultColors;
}

void MaterialFitSetting::Save(MaterialTextWriter& out) const
{
    // With the defaults this writes 2 counts of zero, 4 values and 4 x 3 equation values for the
    // first group, 5 values and 4 x 2 for the second, 21 colours and 16 axis values: 68 lines.
    // Each series adds its own lines right after its count.
    out.Int(static_cast<int>(dataSeries.size()));
    for (const ExpDataSeries& s : dataSeries)
        s.Save(out);
    out.Int(static_cast<int>(valueSeries.size()));
    for (const ExpValueSeries& s : valueSeries)
        s.Save(out);
    out.Int(randomRestarts);
    out.Int(maxTrials);
    out.Real(tolerance);
    out.Real(bestResidual);
    for (const CDCParam& e : dataEquations)
        for (double v : e.values)
            out.Real(v);
    out.Int(valueFlag);
    out.Int(valueRandomRestarts);
    out.Int(valueMaxTrials);
    out.Real(valueTolerance);
    out.Real(valueBestResidual);
    for (const CPoissonParam& e : valueEquations)
        for (double v : e.values)
            out.Real(v);
    for (COLORREF c : colors)
        out.Color(c);
    out.Color(extraColor);
    for (COLORREF c : storedColors)
        out.Color(c);
    for (double v : axisValues)
        out.Real(v);
}

bool MaterialFitSetting::Load(MaterialTextReader& in)
{
    int count = 0;
    if (!in.Int(count))
        return false;
    dataSeries.clear();
    for (int i = 0; i < count; ++i) {
        // The series is added before it is read, so one that fails halfway stays in the list with
        // the values it got.
        dataSeries.emplace_back();
        if (!dataSeries.back().Load(in))
            return false;
    }
    // The same local now takes the second count; the first list is complete by this point.
    if (!in.Int(count))
        return false;
    valueSeries.clear();
    for (int i = 0; i < count; ++i) {
        valueSeries.emplace_back();
        if (!valueSeries.back().Load(in))
            return false;
    }
    if (!(in.Int(randomRestarts) && in.Int(maxTrials) && in.Real(tolerance) && in.Real(bestResidual)))
        return false;
    for (CDCParam& e : dataEquations)
        for (double& v : e.values)
            if (!in.Real(v))
                return false;
    if (!(in.Int(valueFlag) && in.Int(valueRandomRestarts) && in.Int(valueMaxTrials) && in.Real(valueTolerance)
            && in.Real(valueBestResidual)))
        return false;
    for (CPoissonParam& e : valueEquations)
        for (double& v : e.values)
            if (!in.Real(v))
                return false;
    for (COLORREF& c : colors)
        if (!in.Color(c))
            return false;
    if (!in.Color(extraColor))
        return false;
    for (COLORREF& c : storedColors)
        if (!in.Color(c))
            return false;
    for (double& v : axisValues)
        if (!in.Real(v))
            return false;
    return true;
}
