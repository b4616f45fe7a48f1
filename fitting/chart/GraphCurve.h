#pragma once
// The data of the fitting charts, without any drawing: GraphCurve is one curve
// or measured data set (its points, legend name and colour, and for an SR-N
// data set the start values and bounds of its fit); GraphCurveSet holds the
// data sets of one chart with its axis ranges and steps. The chart component
// (LiquefactionGraph.h) draws them; the SR-N and strain windows also keep
// their data in them. Qt Core only.
#include "NumberText.h"
#include "WinTypes.h"

#include <QString>
#include <memory>
#include <vector>

class GraphCurve {
public:
    GraphCurve() { Reset(); }
    // Deep copies: the copy owns copies of the points.
    GraphCurve(const GraphCurve& other) { CopyFrom(other, true); }
    GraphCurve& operator=(const GraphCurve& other)
    {
        if (this != &other)
            CopyFrom(other, true);
        return *this;
    }
    GraphCurve(GraphCurve&&) = default;
    GraphCurve& operator=(GraphCurve&&) = default;

    // Deletes all points; every other field but the name back to its default.
    void Reset();
    void AddPoint(double x, double y);
    void RemoveAllPoints() { points.clear(); }
    // Name, start values, bounds, tolerance, legend flag and colour; with
    // withPoints also the points, replaced by copies of the other's.
    void CopyFrom(const GraphCurve& other, bool withPoints);

    int GetPointCount() const { return static_cast<int>(points.size()); }
    const CDPoint& GetPoint(int index) const { return *points[static_cast<size_t>(index)]; }
    CDPoint& GetPoint(int index) { return *points[static_cast<size_t>(index)]; }

    CDPointArray points;          // in order; owned
    QString name;                 // legend text; an SR-N data set's DA strain in percent
    double startValues[3];        // a, b, c of the set's SR-N fit; unset by default
    double minima[3];             // 0 by default
    double maxima[3];             // 1.0 by default
    double tolerance = 1e-6;      // carried with the curve; the chart does not read it
    bool showLegend = false;      // logarithmic charts: a series gets a legend entry only when set
    COLORREF color = 0;           // a series' line, legend swatch and text
};

class GraphCurveSet {
public:
    GraphCurveSet() { Reset(); }
    GraphCurveSet(const GraphCurveSet&) = delete;
    GraphCurveSet& operator=(const GraphCurveSet&) = delete;

    // Deletes all curves; every other field back to its default.
    void Reset();
    void RemoveAll() { curves.clear(); }
    // Nothing for an index outside the array.
    void RemoveAt(int index);
    GraphCurve& AddOwned(std::unique_ptr<GraphCurve> curve);
    // The automatic-range flag and the six axis values (not the rebuild and
    // range flags); with withCurves also the curves, as deep copies in order.
    void CopyFrom(const GraphCurveSet& source, bool withCurves);

    // Automatic ranges, effective only while autoRange is on. X: the two values
    // and step AxisStep(max - min), no rounding. Y: the two values rounded
    // outward to the step in force, the step AxisStep(max - min), and rounded
    // outward again to the new step.
    void SetAutoRangeX(double min, double max);
    void SetAutoRangeY(double min, double max);
    // Manual ranges, stored only while autoRange is off.
    void SetRangeX(double min, double max, double step);
    void SetRangeY(double min, double max, double step);

    // log10 of |X minimum| or |X maximum|; 0 when that value is 0.
    double LogXMin() const;
    double LogXMax() const;

    int GetCurveCount() const { return static_cast<int>(curves.size()); }
    const GraphCurve& GetCurve(int index) const { return *curves[static_cast<size_t>(index)]; }
    GraphCurve& GetCurve(int index) { return *curves[static_cast<size_t>(index)]; }

    std::vector<std::unique_ptr<GraphCurve>> curves; // the data sets, drawn as markers; owned
    // Set by Reset and by the drawing-settings dialogs when they change the
    // axes; read by the pages that rebuild their fitted curves (rebuildCurves)
    // and recompute their ranges (recomputeRange), never by the chart.
    bool rebuildCurves = true;
    bool recomputeRange = true;
    bool autoRange = true;
    double xMin = 0;
    double xMax = 100;
    double xStep = 25;
    double yMin = 0.3;
    double yMax = 0.5;
    double yStep = 0.05;
};
