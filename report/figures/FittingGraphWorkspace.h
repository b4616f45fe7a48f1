#pragma once
// The working data of the fitting graphs of the report pages, one per painter
// owner (the print loop's painter, the preview's painter, the Word pictures):
// the graph's data curves with its axis ranges, the fitted equations, and the
// fitted curves sampled from them for the chart (LiquefactionGraph.h).
//
// Use, one graph at a time: fill m_DataCurves (curves, ranges, auto-range
// flag), the equation lists or m_StrengthFit, SetOwner, call one builder,
// then TakeFitCurves for the chart. Every builder first drops the fitted
// curves left from the last graph; the rest stays until the next graph
// resets it.
//
// Builders:
//   BuildSrnFitCurves(mode)      one curve per SR-N equation, named after its
//       strain level ("2%近似曲線" / "fitting curve of the 2%"), legend on,
//       series colour i; with mode 3 and at least three constant equations
//       (α, β, C) also the estimated SR-N curves of DA 0.5, 2.0, ..., 20.0 %
//       (colours 10, 11, 12; the 2.0 curve stands for 2.0～18.5 % in the
//       legend) and DA 40, 60, 80, 100 % (colour 13; one legend entry). Their
//       names end in the estimation text, so the chart draws them dotted.
//       The X range becomes the data's (up to at least the old X maximum),
//       the Y range 0 to the largest SR; nothing without an equation.
//   BuildLiquefactionFitCurves() the constant equations over DA 0 ... X max + 1
//       ("α近似曲線" / "fitting curve of the α"), colours 14, 15, 16 (and 16
//       for any further one); X range 0 to 100, Y range 0 to the largest data
//       value (0.1 without points). Nothing without a data curve.
//   BuildStrainFitCurve(model)   the strength-reduction curve over DA
//       0 ... X max + 0.01, a straight line for models 3 and 5; colour 17;
//       X range 0 to 100, Y range 0 to the largest data value (left as it is
//       when no data value is set).
// The range changes take effect only while the data curves' auto-range flag
// is on (GraphCurveSet), so fixed ranges stay.
//
// Drawing: KeepNearAxes moves the points of a fitted curve that lie far above
// or below the final Y range (more than kAxisBand ranges away) onto that
// band, so that no coordinate of the chart overflows (a polynomial α at DA
// 100 % can be 1e5 on an axis to 0.5); what lies inside the plot is drawn
// unchanged.
//
// Sampling: SR-N curves in 20 equal steps per decade counted from the X
// minimum (from 1e-100 when that is 0), the constant and strain curves in
// steps of 0.01; the last point may lie one step past the end. A curve gets
// at most kMaxCurvePoints points: a longer run is sampled with a wider step
// over the same span. Points whose value is not finite or is beyond
// kLargestValue (a parameter left at the no-value) are left out, so the chart
// never draws them.
#include "EqBase.h"
#include "GraphCurve.h"
#include "StrengthReductionFit.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class GraphColorSet;

class FittingGraphWorkspace {
public:
    static constexpr int kMaxCurvePoints = 10000;
    static constexpr double kLargestValue = 1e30;
    static constexpr double kAxisBand = 10.0;

    // The owner's colours (not owned; must outlive the builder calls) and
    // language (1041 Japanese texts, any other English).
    void SetOwner(const GraphColorSet* colors, unsigned language);

    void BuildSrnFitCurves(int mode);
    void BuildLiquefactionFitCurves();
    void BuildStrainFitCurve(int model);

    // The Y range of the data curves as it stands after the builder.
    static void KeepNearAxes(GraphCurve& curve, double yMin, double yMax);

    // The fitted curves, handed over; the list is left empty.
    std::vector<std::unique_ptr<GraphCurve>> TakeFitCurves();

    // Members, in the order the graphs fill them.
    GraphCurveSet m_DataCurves;
    std::vector<std::unique_ptr<GraphCurve>> m_FitCurves;
    StrengthReductionFit m_StrengthFit;
    std::vector<std::shared_ptr<CEq1Param>> m_SrnEquations;
    std::vector<std::shared_ptr<CEqBase>> m_ConstantEquations;

private:
    bool Japanese() const { return m_language == 1041; }
    COLORREF Color(int index) const;
    COLORREF SeriesColor(int index) const;

    const GraphColorSet* m_colors = nullptr;
    unsigned m_language = 1041;
};

// The points (x, f(x)) of the decade sampling from x0 to x1: 20 equal steps
// per decade from |x0| (1e-100 for 0), up to one step past x1; at most
// maxPoints, the steps widened evenly when more would be needed.
void SampleByDecades(double x0, double x1, const std::function<double(double)>& f, GraphCurve& curve,
                     int maxPoints = FittingGraphWorkspace::kMaxCurvePoints);
// The points (x, f(x)) for x = 0, step, 2 step, ... while x <= end; the step
// widened to end / (maxPoints - 1) when more than maxPoints would be needed.
void SampleLinear(double end, double step, const std::function<double(double)>& f, GraphCurve& curve,
                  int maxPoints = FittingGraphWorkspace::kMaxCurvePoints);
