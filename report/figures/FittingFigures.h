#pragma once
// The fitting graphs of the report pages and of the Word pictures: the strain
// graph, the SR-N relation graph, the DA-α,β,C graph and the SR-N diagram of
// the material sheet's material (report kind 1) or of data set n of the
// project's softening collections (kind 0), assembled in the owner's
// workspace and drawn by the chart component.
//
// FillFittingGraph fills the workspace for one graph and builds its fitted
// curves (no drawing); false when the data set the name points at does not
// exist (the frame is then left empty). DrawFittingFrame (ReportFigures.h)
// fills, then draws the chart into the frame:
//   printer, preview  the frame outlined and clipped, the chart drawn straight
//                     into the page DC on the frame moved in by 700 (left),
//                     200 (top), 1800 (right) and 500 (bottom) twips;
//   Word picture      the chart on the picture moved in by 70, 20, 120 (strain
//                     and DA-α,β,C graphs), 140 (SR-N relation graph) or 200
//                     (SR-N diagram) and 50 pixels.
#include "FigureRules.h"
#include "FittingGraphWorkspace.h"

#include "DcTypes.h"

class CPrintReport;
class GraphColorSet;
class ReportPagePainter;
struct FrameRequest;

// What a filled graph hands the chart.
struct FittingGraphSetup {
    int chartKind = 0;   // LiquefactionGraph::Kind
    int modelCode = 0;   // the chart's soil-model index
    bool firstCurveOnly = false;  // the strain graph shows its first fitted curve only
};

// language: the owner's, for the experiment data's name.
bool FillFittingGraph(FittingGraphWorkspace& workspace, const CPrintReport& report, int reportKind,
                      const FittingFigureName& name, FittingGraphSetup& setup, unsigned language);

// The chart rectangle of a frame (page units, y up) or of a picture (pixels, y down).
CRect FittingChartRect(const CRect& frame, FittingGraph graph, bool wordPicture);

// DrawFittingFrame with the owner's workspace (the page painters keep one each).
bool DrawFittingFrame(ReportPagePainter& painter, const FrameRequest& request, FittingGraphWorkspace& workspace);
