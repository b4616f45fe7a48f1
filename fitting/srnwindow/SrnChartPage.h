#pragma once
// What the three pages of the SR-N window share: the chart frame at the top of
// the page (control 1017) with its zoom (1 to 8), pan by dragging, context menu
// copy and clipboard copy. Each page draws its own chart into the frame.
#include "SpreadCellTable.h"
#include "SrnChartDrawing.h"
#include "TrialLoop.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>

class CDC;
class CExpEdit;
class CSpread7;
class GraphColorSet;
class GraphCurveSet;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

class SrnChartPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int IDC_CHART = 1017;
    static constexpr double MAX_ZOOM = 8.0;

    explicit SrnChartPage(QWidget* parent = nullptr);

    // The window's graph buttons and wheel (see the window).
    bool ZoomIn();
    bool ResetZoom();
    bool ZoomByWheel(int delta, const QPoint& globalPos);
    void CopyGraph();
    // The chart in the enlarged-graph dialog, modal.
    void ShowLargeGraph();
    // The chart as the frame shows it, for the clipboard and screenshots.
    QImage ChartImage();

    double Zoom() const { return m_zoom; }
    QPoint Pan() const { return m_pan; }
    QWidget* ChartFrame() const { return m_frame; }

    // Where the chart goes in a frame of that size: the chart's layout needs a
    // height of half its width, so a wider frame draws it centred.
    static QRect ChartRect(const QSize& frame);
    // Draws the page's chart into rect of the context (screen mode).
    void DrawChart(CDC& dc, const QRect& rect);
    // What the chart shows, and the curve set that holds its axes.
    virtual SrnChartInput ChartInput() const = 0;
    virtual GraphCurveSet* ChartAxes() const = 0;
    void RepaintChart();

    GraphColorSet* m_chartColors = nullptr;

protected:
    // The page's title label, bold, at the top left below the chart.
    QLabel* MakeTitle();
    // Makes a grid as tall as its header rows and that many rows.
    static void FitGridHeight(class CSpread7* grid, int rows);

    // The random-restart row of an optimisation page, left to right: the
    // random-restart box (1013, ticked), the maximum trials (label 1026, edit
    // 1014 taking 1 ... 100), the tolerance (label and edit of the given ids),
    // a stretch and Start (1010).
    struct TrialOptionsRow {
        QHBoxLayout* layout;
        QCheckBox* random;
        QLabel* maxTrialsLabel;
        CExpEdit* maxTrials;
        CExpEdit* tolerance;
        QPushButton* start;
    };
    TrialOptionsRow MakeTrialOptionsRow(int toleranceLabelId, int toleranceId);

private:
    friend class SrnChartFrame;
    QWidget* m_frame;
    SrnChart m_chart;
    double m_zoom = 1.0;
    QPoint m_pan;
    bool m_dragging = false;
    QPoint m_lastPoint;
};

// A page that fits parameters: the fitting library in the program folder
// unless a fitter is given, the grid of initial values and bounds and the grid
// of fitted values, each with its cell table.
class SrnFitPage : public SrnChartPage {
    Q_OBJECT
public:
    explicit SrnFitPage(QWidget* parent, CurveFitter* fitter);
    ~SrnFitPage() override;

protected:
    std::unique_ptr<CurveFitter> m_ownFitter;
    CurveFitter* m_fitter;
    CSpread7* m_initialGrid;
    CSpread7* m_resultGrid;
    SpreadCellTable m_initialCells;
    SpreadCellTable m_resultCells;
};
