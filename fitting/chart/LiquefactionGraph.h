#pragma once
// The chart component of the fitting jobs. LiquefactionGraph draws one x-y
// chart from a GraphCurveSet (the measured data sets, drawn as point markers,
// with the axis ranges and steps) and a list of series (further GraphCurves,
// drawn as polylines: fitted and interpolated curves), with a legend right of
// the plot. It evaluates no equation: callers sample their curves into series.
//
// Chart kinds (chartKind):
//   0 kindConstants      linear DA strain (%)       against the constants alpha, beta, C
//   1 kindSrn            logarithmic cycles N       against the stress ratio SR
//   2 kindStrain         linear DA strain (%)       against the apparent friction angle
//   3 kindSrnEstimated   as kind 1 (the interpolated SR-N chart)
//   4 kindDamage         linear cumulative damage   against the apparent friction angle
//
// Three outputs, all through CDC:
//  - Draw in modeFrame (the graph frame of a page) or modeEnlarged (the
//    enlarged-graph dialog): rect is in dc's device pixels; the chart is drawn
//    into an off-screen bitmap under an anisotropic mapping with logical y up,
//    a fixed logical box (modeFrame 11000 x 1800, 10998 for the strain kinds;
//    modeEnlarged 9864 x 1800) scaled by a whole number of logical units per
//    pixel, with zoom and pan (pixels), and copied into rect. dc is left
//    clipped to rect. An empty rect draws nothing; the units per pixel never
//    fall below 1.
//    Legend texts longer than the room right of the plot narrow the plot
//    (by at most half its width), so the legend stays in the frame.
//  - Draw in modePrinter: straight into dc, rect being the plot rectangle in
//    dc's logical units with y up; mapping and background mode untouched.
//  - DrawOnReportPage: into the device context of a graph context (Word
//    pictures), rect being the plot rectangle in logical units with y down; it
//    sets the text scale to 4.5/25.4 and the text height to 17 for good.
//
// Every value is mapped to a logical coordinate and rounded to the nearest
// integer, halves upward. Grid lines, ticks and labels are clamped into the
// plot; series on the linear charts clamp x but not y; series on the
// logarithmic charts and all markers are clipped to the plot rectangle (each
// curve routine intersects the clip with it and removes the clip region before
// its legend entry). Axis titles and labels come from the string table in the
// chart's language (1041 Japanese, anything else English).
//
// Drawing a logarithmic chart sets the data sets' X minimum from 0 to 0.001 (the
// change stays); nothing else of the data is changed by a draw. Pens, brushes
// and fonts are made for each draw. A chart without data sets or colours
// (SetData not called) draws nothing. The chart does not own what it points
// to and is copied member by member (a copy shares the series and data sets).
#include "DcTypes.h"

#include <vector>

class CDC;
class CPen;
class GraphColorSet;
class GraphCurve;
class GraphCurveSet;
struct GraphContext;

class LiquefactionGraph {
public:
    enum Kind { kindConstants = 0, kindSrn = 1, kindStrain = 2, kindSrnEstimated = 3, kindDamage = 4 };
    enum DrawMode { modeFrame = 0, modeEnlarged = 1, modePrinter = 2 };

    LiquefactionGraph() { Init(); }

    // Language from the UI locale, no data sets, kind 0, zoom 1, no pan, text
    // scale 1.5, text height 150, model code 0. Colours and series stay.
    void Init();
    // The series (copied as a list of pointers), the data sets, the colours and
    // the kind. Call again before drawing whenever the curves or lists change.
    void SetData(const std::vector<GraphCurve*>& series, GraphCurveSet* dataSets, GraphColorSet* colours, int kind);

    void Draw(CDC& dc, CRect rect, DrawMode mode);
    void DrawOnReportPage(GraphContext& context, CRect rect);

    // The tick step for a value range (AxisStep of ValueRange.h): 0.99 gives
    // 0.1, 1 gives 0.2, 100 gives 20, 5000 and more 1000.
    static double AxisStep(double range);

    // The logical layout of modeFrame and modeEnlarged for a frame of
    // rect.Width() x rect.Height() pixels, as applied to the memory context.
    struct ScreenMapping {
        int unitsX = 0;        // kx: logical units per pixel across
        int unitsY = 0;        // ky: logical units per pixel down
        CSize extent;          // of the box, before the 300-unit margins
        CPoint offset;         // centring of the box
        CPoint windowOrg;
        CSize windowExt;
        CSize viewportExt;
    };
    // False for an empty rect (nothing would be drawn).
    bool ComputeScreenMapping(const CRect& rect, DrawMode mode, ScreenMapping& out) const;

    const std::vector<GraphCurve*>& GetSeries() const { return m_series; }
    // The plot rectangle of the last draw, in that drawing's logical units.
    CRect GetPlotRect() const { return m_plot; }

    // Set directly by the pages between draws, and by the report painters.
    unsigned language = 1041;  // 1041 Japanese texts, anything else English
    double textScale = 1.5;    // font size factor
    int textHeight = 150;      // font height, the unit of most spacings
    int modelCode = 0;         // 6, 7, 8: the alternative titles of the linear charts
    int chartKind = kindConstants;
    double zoom = 1.0;         // screen zoom; the pages hold it within 1 ... 8
    CPoint pan;                // screen pan in device pixels
    // The report frame the chart is drawn in, in the drawing's logical units
    // (empty: none, as on the screen): the chart's own clipping of its curves
    // gives the DC back clipped to it, and a legend entry of the logarithmic
    // charts that would not lie whole inside it is left out.
    CRect frameBounds;

private:
    struct Pass;

    void DrawBody(CDC& dc, Pass& pass);
    void DrawAxesLog(CDC& dc, Pass& pass);
    void DrawAxesLinear(CDC& dc, Pass& pass);
    void DrawAxisY(CDC& dc, Pass& pass, CPen& tickPen);
    void DrawTitleY(CDC& dc, Pass& pass, const QString& title);
    void DrawCurvesLinear(CDC& dc, Pass& pass);
    void DrawCurvesLog(CDC& dc, Pass& pass);
    void DrawSeriesLinear(CDC& dc, Pass& pass, int j);
    void DrawPointsLinear(CDC& dc, Pass& pass, int k);
    bool DrawSeriesLog(CDC& dc, Pass& pass, int j);
    void DrawPointsLog(CDC& dc, Pass& pass, int k);
    bool IsLogKind() const { return chartKind == kindSrn || chartKind == kindSrnEstimated; }
    void EndPlotClip(CDC& dc) const;
    // True when a legend entry from x (its swatch) to the end of its text at
    // textX, on the row at m_legendY, lies inside frameBounds (or there are none).
    bool LegendEntryFits(CDC& dc, const Pass& pass, int x, int textX, const QString& text) const;
    // A legend entry's text; m_legendRight follows the right end of them all.
    void LegendText(CDC& dc, int x, int y, const QString& text);

    CRect m_plot;
    int m_legendX = 0;
    int m_legendY = 0;
    int m_legendRight = 0;
    GraphColorSet* m_colours = nullptr;
    std::vector<GraphCurve*> m_series;
    GraphCurveSet* m_dataSets = nullptr;
};
