/*
 * Assembles one fitting graph of the report and draws it into a page frame or a Word picture.
 * DrawFittingFrame parses the frame's name, gives the workspace its colours and language, and has
 * FillFittingGraph load the data curves, axes and equations, from which the workspace builds the
 * fitted curves. It then takes those curves over, limits them to the neighbourhood of the axes and
 * passes them to the chart with the data curves. The workspace is shared state that each graph
 * overwrites, so filling and drawing belong together. The order of data, axes and then fit
 * matters, because the fit builders read the first two.
 */
#include "FittingFigures.h"

#include "FigureFrame.h"
#include "GraphColorSet.h"
#include "LiquefactionGraph.h"
#include "PrintReport.h"
#include "ReportFigures.h"
#include "ReportPainter.h"
#include "ResourceIds.h"
#include "UiLocale.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The column is checked against the size of that very row, so rows of unequal length are allowed.
// A cell outside the table reads as NO_VALUE.
double ValueOr(const clsKoTable& table, int column, int row)
{
    if (row < 0 || row >= table.GetRowCount() || column < 0 || column >= int(table.GetRow(row).size()))
        return NO_VALUE;
    return table.GetValue(column, row);
}

// Only the upper end is checked, so i must not be negative.
double ParameterOr(const std::vector<double>& values, int i)
{
    return i < int(values.size()) ? values[size_t(i)] : NO_VALUE;
}

// The chart's soil-model index: the KVT block's model for a KVT material, the
// Varuga block's otherwise.
int SoilModelIndex(const clsKoMaterial& material)
{
    return material.m_Type == 3 ? material.m_Kvt[1].m_ModelNo : material.m_Varuga[1].m_ModelNo;
}

// Fills the workspace for the strain graph: the fit parameters, the axes, the measured points and
// last the fitted curve, which is computed from the first three.
void StrainGraph(FittingGraphWorkspace& ws, const clsKoSdParameter& set, const clsKoMaterial& material, bool sheet,
                 unsigned language, FittingGraphSetup& setup)
{
    StrengthReductionFit& fit = ws.m_StrengthFit;
    // Rows 0 to 5 of result column 0 go to p1 to p6 in this order; a missing row leaves NO_VALUE
    // in its parameter.
    double* const p[6] = {&fit.p1, &fit.p2, &fit.p3, &fit.p4, &fit.p5, &fit.p6};
    for (int i = 0; i < 6; ++i)
        *p[i] = ValueOr(set.m_Results, 0, i);
    fit.residual = set.m_Residual;

    GraphCurveSet& curves = ws.m_DataCurves;
    curves.Reset();
    curves.autoRange = false;
    const clsKoGraphConfig& config = material.m_GraphConfigs[0];
    if (sheet) {
        curves.SetRangeX(config.m_X.m_Min, config.m_X.m_Max, config.m_X.m_Step);
        curves.SetRangeY(config.m_Y.m_Min, config.m_Y.m_Max, config.m_Y.m_Step);
        curves.autoRange = config.m_X.m_AutoRange;
    } else {
        // Starting axes only. With autoRange on, BuildStrainFitCurve replaces the X range, and the
        // Y range too if there is a data value; without one, 0 to 50 stays.
        curves.SetRangeX(0, 0.5, 0.1);
        curves.SetRangeY(0, 50, 5);
        curves.autoRange = true;
    }
    curves.RemoveAll();
    auto data = std::make_unique<GraphCurve>();
    data->name = LoadResString(IDS_CHART_EXPERIMENT_DATA, language);
    for (int row = 0; row < set.m_DataPoints.GetRowCount(); ++row) {
        const double x = ValueOr(set.m_DataPoints, 0, row);
        const double y = ValueOr(set.m_DataPoints, 1, row);
        // A point is kept only when both coordinates can be written as text, so a row with one
        // unusable cell is left out whole.
        if (!FormatFixed(x, 6).isEmpty() && !FormatFixed(y, 6).isEmpty())
            data->AddPoint(x, y);
    }
    curves.AddOwned(std::move(data));
    ws.BuildStrainFitCurve(set.m_ModelIndex);
    // Model 1 is the only one drawn as a damage chart; the model index also replaces the
    // soil-model index that FillFittingGraph put into modelCode.
    setup.chartKind = set.m_ModelIndex == 1 ? LiquefactionGraph::kindDamage : LiquefactionGraph::kindStrain;
    setup.modelCode = set.m_ModelIndex;
    setup.firstCurveOnly = true;
}

// The axes of a material sheet's graph setting, as they stand.
void UseGraphConfig(GraphCurveSet& curves, const clsKoGraphConfig& config)
{
    curves.xMin = config.m_X.m_Min;
    curves.xMax = config.m_X.m_Max;
    curves.yMin = config.m_Y.m_Min;
    curves.yMax = config.m_Y.m_Max;
    curves.xStep = config.m_X.m_Step;
    curves.yStep = config.m_Y.m_Step;
    // The X axis setting decides for both axes, as the curve set has a single autoRange flag.
    curves.autoRange = config.m_X.m_AutoRange;
}

// The SR-N equation of a data set, named by its set number (its DA).
std::shared_ptr<CEq1Param> SrnEquation(const clsKoSrnData& set)
{
    auto eq = std::make_shared<CEq1Param>();
    // The name doubles as data: ConstantsGraph parses it back into the DA value, so it must remain
    // a plain number.
    eq->name = FormatInt(set.m_SetNumber, INT_MIN);
    eq->SetParams({ParameterOr(set.m_Parameters, 0), ParameterOr(set.m_Parameters, 1), ParameterOr(set.m_Parameters, 2)});
    return eq;
}

// The data curves and SR-N equations of an SR-N set, and the axes.
void SrnCurves(FittingGraphWorkspace& ws, const clsKoSrnParameter& srn, const clsKoMaterial& material, bool sheet)
{
    GraphCurveSet& curves = ws.m_DataCurves;
    ws.m_SrnEquations.clear();
    // The extremes start at the opposite ends of the double range so that the first point replaces
    // them. They mean nothing until any is true.
    double minN = std::numeric_limits<double>::max();
    double maxN = -std::numeric_limits<double>::max();
    double maxSr = -std::numeric_limits<double>::max();
    bool any = false;
    for (int s = 0; s < srn.GetCount(); ++s) {
        const clsKoSrnData& set = srn.GetAt(s);
        auto curve = std::make_unique<GraphCurve>();
        curve->name = FormatInt(set.m_SetNumber, INT_MIN);
        for (int row = 0; row < set.m_DataPoints.GetRowCount(); ++row) {
            const double n = ValueOr(set.m_DataPoints, 0, row);
            const double sr = ValueOr(set.m_DataPoints, 1, row);
            curve->AddPoint(n, sr);
            minN = std::min(minN, n);
            maxN = std::max(maxN, n);
            maxSr = std::max(maxSr, sr);
            any = true;
        }
        // Pushed even for a set without points, so equations and data curves keep the same index.
        ws.m_SrnEquations.push_back(SrnEquation(set));
        curves.AddOwned(std::move(curve));
    }
    if (sheet) {
        UseGraphConfig(curves, material.m_GraphConfigs[1]);
    } else if (any) {
        // N up to the decade above the largest N (500 gives 1000, 2000 gives
        // 10000); without a positive N the logarithm has no value: up to 100.
        const double top = maxN > 0 ? std::pow(10.0, std::trunc(std::log10(maxN)) + 1) : 100.0;
        curves.SetAutoRangeX(minN, top);
        curves.SetAutoRangeY(0, maxSr);
    }
}

// The α, β and C equations of a strain-inversion set; a function choice
// outside 0 to 3 adds none.
void ConstantEquations(FittingGraphWorkspace& ws, const clsKoDsParameter& ds)
{
    ws.m_ConstantEquations.clear();
    const QString names[3] = {u"α"_s, u"β"_s, u"C"_s};
    for (int j = 0; j < 3; ++j) {
        // A list of choices shorter than three counts as no choice for the remaining constants.
        const int choice = j < int(ds.m_Choices.size()) ? ds.m_Choices[size_t(j)] : -1;
        std::shared_ptr<CEqBase> eq;
        switch (choice) {
        case 0: eq = std::make_shared<CEq3Param>(); break;
        case 1: eq = std::make_shared<CEq4Param>(); break;
        case 2: eq = std::make_shared<CEq5Param>(); break;
        case 3: eq = std::make_shared<CEq6Param>(); break;
        // Continues the outer loop, so the list can end up with fewer than three equations.
        // BuildSrnFitCurves then leaves out the estimated curves, which need all of α, β and C.
        default: continue;
        }
        eq->name = names[j];
        eq->residual = ValueOr(ds.m_Results, 0, j);
        std::vector<double> params;
        // Column 0 of row j holds the residual, columns 1 to 8 the parameters. All eight are
        // passed whatever the equation type, with NO_VALUE for missing cells.
        for (int v = 1; v <= 8; ++v)
            params.push_back(ValueOr(ds.m_Results, v, j));
        eq->SetParams(params);
        ws.m_ConstantEquations.push_back(std::move(eq));
    }
}

// Plots the α, β and C fitted to each SR-N set against its DA, and lays the equations of the
// strain-inversion set over them as curves.
void ConstantsGraph(FittingGraphWorkspace& ws, const clsKoSrnParameter& srn, const clsKoDsParameter& ds,
                    const clsKoMaterial& material, bool sheet)
{
    GraphCurveSet& curves = ws.m_DataCurves;
    curves.Reset();
    curves.RemoveAll();
    ConstantEquations(ws, ds);
    ws.m_SrnEquations.clear();
    for (int s = 0; s < srn.GetCount(); ++s) {
        const clsKoSrnData& set = srn.GetAt(s);
        ws.m_SrnEquations.push_back(SrnEquation(set));
    }
    const QString names[3] = {u"α"_s, u"β"_s, u"C"_s};
    std::unique_ptr<GraphCurve> constants[3];
    for (int k = 0; k < 3; ++k) {
        constants[k] = std::make_unique<GraphCurve>();
        constants[k]->name = names[k];
    }
    for (const auto& eq : ws.m_SrnEquations) {
        // A data set without a strain level has no place on the DA axis.
        const double da = ParseDouble(eq->name, 6);
        if (da == NO_VALUE)
            continue;
        // Parameters 0, 1 and 2 of an SR-N equation are its α, β and C, so each set adds one point
        // to each of the three curves. A set with DA 5 puts its three points at x = 5.
        for (int k = 0; k < 3; ++k)
            constants[k]->AddPoint(da, eq->Param(k));
    }
    for (auto& c : constants)
        curves.AddOwned(std::move(c));
    if (sheet) {
        UseGraphConfig(curves, material.m_GraphConfigs[2]);
    } else {
        curves.yStep = 0.4;
        curves.xStep = 25;
    }
    // Comes last because it samples up to the X axis set above and takes the Y range from the
    // points just added.
    ws.BuildLiquefactionFitCurves();
}

} // namespace

bool FillFittingGraph(FittingGraphWorkspace& ws, const CPrintReport& report, int reportKind,
                      const FittingFigureName& name, FittingGraphSetup& setup, unsigned language)
{
    if (!name.valid)
        return false;
    const bool sheet = reportKind == REPORT_MATERIAL;
    const clsKoMaterial& material = report.m_Material;
    // Clears what an earlier graph left, firstCurveOnly above all, which only the strain graph
    // sets.
    setup = FittingGraphSetup{};
    setup.modelCode = SoilModelIndex(material);
    if (name.graph == FittingGraph::Strain) {
        const clsKoSdParamCol& sets = report.m_Project.m_DamageB.m_SdParams;
        // The material sheet reads the material's own set, so the index matters only for the
        // project collections. Returning here leaves the workspace as it was.
        if (!sheet && (name.dataIndex < 0 || name.dataIndex >= sets.GetCount()))
            return false;
        StrainGraph(ws, sheet ? material.m_SdParameter : sets.GetAt(name.dataIndex), material, sheet, language, setup);
        return true;
    }
    const clsKoSrnParamCol& collection = report.m_Project.m_DamageA.m_SrnParams;
    // The index must exist in both collections, because the SR-N set and the strain-inversion set
    // are taken at the same position.
    if (!sheet && (name.dataIndex < 0 || name.dataIndex >= collection.GetSrnCount() ||
                   name.dataIndex >= collection.GetDsCount()))
        return false;
    const clsKoSrnParameter& srn = sheet ? material.m_SrnParameter : collection.GetSrnAt(name.dataIndex);
    const clsKoDsParameter& ds = sheet ? material.m_DsParameter : collection.GetDsAt(name.dataIndex);
    switch (name.graph) {
    case FittingGraph::SrnRelation:
        ws.m_DataCurves.Reset();
        ws.m_DataCurves.RemoveAll();
        SrnCurves(ws, srn, material, sheet);
        ws.BuildSrnFitCurves(1);
        setup.chartKind = LiquefactionGraph::kindSrn;
        break;
    case FittingGraph::Constants:
        ConstantsGraph(ws, srn, ds, material, sheet);
        setup.chartKind = LiquefactionGraph::kindConstants;
        break;
    case FittingGraph::SrnDiagram:
        ws.m_DataCurves.Reset();
        ws.m_DataCurves.RemoveAll();
        // Must precede BuildSrnFitCurves(3), which computes the estimated curves from these
        // equations; otherwise those of an earlier graph would be used.
        ConstantEquations(ws, ds);
        SrnCurves(ws, srn, material, sheet);
        ws.BuildSrnFitCurves(3);
        setup.chartKind = LiquefactionGraph::kindSrnEstimated;
        break;
    // Already handled above; the case is here so that the switch names each graph.
    case FittingGraph::Strain:
        break;
    }
    return true;
}

CRect FittingChartRect(const CRect& frame, FittingGraph graph, bool wordPicture)
{
    if (!wordPicture) {
        // The SR-N diagram's legend holds the widest entry ("40,60,80,100%(推定)").
        const int right = graph == FittingGraph::SrnDiagram ? 1950 : 1800;
        // With y up, lowering the top and raising the bottom both move inward, hence signs
        // opposite to the picture's below. A frame with left 1000, top 9000, right 9000 and bottom
        // 3000 gives 1700, 8800, 7200 and 3500, or 7050 at the right for the SR-N diagram.
        return CRect(frame.left + 700, frame.top - 200, frame.right - right, frame.bottom + 500);
    }
    const int right = graph == FittingGraph::SrnRelation ? 140 : graph == FittingGraph::SrnDiagram ? 200 : 120;
    return CRect(frame.left + 70, frame.top + 20, frame.right - right, frame.bottom - 50);
}

bool DrawFittingFrame(ReportPagePainter& painter, const FrameRequest& request, FittingGraphWorkspace& ws)
{
    if (!request.frame || !request.dc)
        return false;
    CPrintReport& report = painter.Report();
    const bool word = request.target == ReportTarget::WordPicture;
    // The Word pictures are the report object's: its language and colours.
    GraphColorSet& colours = word ? report.m_GraphColors : painter.m_GraphColors;
    const unsigned language = word ? report.m_Language : painter.m_Language;
    const FittingFigureName name = ParseFittingFigureName(request.frame->name, request.kind, word);
    // Before filling, since the fitted curves get their names and colours while they are built.
    // The workspace keeps only a pointer to the colours.
    ws.SetOwner(&colours, language);
    FittingGraphSetup setup;
    if (!FillFittingGraph(ws, report, request.kind, name, setup, language))
        return false;

    CDC& dc = *request.dc;
    const CRect rect = request.frame->rect;
    // Printer and preview: the frame outlined and filled with the DC's pen and
    // brush, then clipped.
    FrameDcState state(dc, request.target, rect, false, false);
    if (!word) {
        // Drawn before the clip is set, so that the clip cannot cut into the outline.
        dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
        state.ClipToFrame(rect);
    }
    // The curves now belong to this function and must outlive the drawing below, because series
    // holds plain pointers to them.
    std::vector<std::unique_ptr<GraphCurve>> owned = ws.TakeFitCurves();
    if (setup.firstCurveOnly && owned.size() > 1)
        owned.resize(1);
    std::vector<GraphCurve*> series;
    for (const auto& c : owned) {
        // Needs the final axes, which the fit builders may have changed, so it cannot move ahead
        // of FillFittingGraph.
        FittingGraphWorkspace::KeepNearAxes(*c, ws.m_DataCurves.yMin, ws.m_DataCurves.yMax);
        series.push_back(c.get());
    }
    LiquefactionGraph chart;
    chart.Init();
    chart.language = language;
    // The data curves stay owned by the workspace, which must not be refilled before the chart is
    // drawn.
    chart.SetData(series, &ws.m_DataCurves, &colours, setup.chartKind);
    chart.modelCode = setup.modelCode;
    chart.frameBounds = rect;
    const CRect chartRect = FittingChartRect(rect, name.graph, word);
    if (word) {
        GraphContext ctx = FrameContext(&dc, request.target, rect);
        chart.DrawOnReportPage(ctx, chartRect);
    } else {
        chart.Draw(dc, chartRect, LiquefactionGraph::modePrinter);
    }
    return true;
}

bool DrawFittingFrame(ReportPagePainter& painter, const FrameRequest& request)
{
    // A workspace for this one call; nothing is carried over to the next frame.
    FittingGraphWorkspace workspace;
    return DrawFittingFrame(painter, request, workspace);
}
