/*
 * Gives the pages a shared chart: a frame widget paints it and turns drags into panning, while the
 * page holds the zoom, the pan and the drag state. Painting, the enlarged dialog and the clipboard
 * image each rebuild the chart from ChartInput, ChartAxes and the current zoom and pan, so changed
 * data need only a repaint to show. Pages that fit parameters add a fitter and two grids to this.
 */
#include "SrnChartPage.h"
#include "AppFolder.h"
#include "DC.h"
#include "ExpEdit.h"
#include "Spread7.h"
#include "MessageBox.h"
#include "ResizeGraphDlg.h"
#include "SrnStrings.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <climits>

// The frame paints the page's chart and turns mouse drags into pan steps.
class SrnChartFrame : public QWidget {
public:
    explicit SrnChartFrame(SrnChartPage* page) : QWidget(page), m_page(page)
    {
        setMinimumSize(760, 380);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Qt no longer clears the background with this attribute, so paintEvent must fill the
        // whole frame itself, including the strips beside a centred chart.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        CDC dc(&painter);
        m_page->DrawChart(dc, SrnChartPage::ChartRect(size()));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton || e->button() == Qt::MiddleButton) {
            m_page->m_dragging = true;
            m_page->m_lastPoint = e->pos();
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!m_page->m_dragging)
            return;
        // Adds only the step since the last event, so the reference point has to move along. Going
        // from x = 100 to 110 and then 115 adds 10 and 5, not 10 and 15.
        m_page->m_pan += e->pos() - m_page->m_lastPoint;
        m_page->m_lastPoint = e->pos();
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_page->m_dragging = false; }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        QMenu menu(this);
        QAction* copy = menu.addAction(GetUiLocale() == LOCALE_ENGLISH ? QStringLiteral("Copy(&C)")
                                                                       : QStringLiteral("コピー (&C)"));
        connect(copy, &QAction::triggered, m_page, &SrnChartPage::CopyGraph);
        menu.exec(e->globalPos());
    }

private:
    SrnChartPage* m_page;
};

SrnChartPage::SrnChartPage(QWidget* parent) : QWidget(parent)
{
    m_frame = new SrnChartFrame(this);
    SetDlgCtrlID(m_frame, IDC_CHART);
    m_frame->setAccessibleName(QStringLiteral("chart"));
}

QLabel* SrnChartPage::MakeTitle()
{
    auto* title = new QLabel(this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    title->setFont(f);
    return title;
}

void SrnChartPage::FitGridHeight(CSpread7* grid, int rows)
{
    const int header = grid->horizontalHeader()->sizeHint().height();
    const int row = grid->verticalHeader()->defaultSectionSize();
    // The frame width counts twice, for the top and bottom edges.
    grid->setFixedHeight(header + rows * row + 2 * grid->frameWidth() + 2);
}

QRect SrnChartPage::ChartRect(const QSize& frame)
{
    // A frame of 1000 by 400 gives a chart 800 wide that starts at x = 100. One of 760 by 500 is
    // narrower than 2:1, so the chart takes the full width.
    const int width = std::min(frame.width(), 2 * frame.height());
    return QRect((frame.width() - width) / 2, 0, width, frame.height());
}

// repaint() paints before it returns, which lets the chart change during a long fit; update()
// would wait for the event loop.
void SrnChartPage::RepaintChart() { m_frame->repaint(); }

void SrnChartPage::DrawChart(CDC& dc, const QRect& rect)
{
    GraphCurveSet* axes = ChartAxes();
    // Until the page has its axes and colours nothing is drawn, and the frame stays white.
    if (!axes || !m_chartColors)
        return;
    m_chart.Build(ChartInput(), *axes, *m_chartColors, m_zoom, m_pan);
    m_chart.Draw(dc, rect);
}

void SrnChartPage::ShowLargeGraph()
{
    GraphCurveSet* axes = ChartAxes();
    if (!axes || !m_chartColors)
        return;
    // Builds again so that the dialog gets the current data even if the frame was painted earlier.
    m_chart.Build(ChartInput(), *axes, *m_chartColors, m_zoom, m_pan);
    CResizeGraphDlg dlg(window());
    dlg.SetGraph(m_chart.Graph(), m_chart.Graph().chartKind);
    dlg.DoModal();
}

bool SrnChartPage::ZoomIn()
{
    if (m_zoom >= MAX_ZOOM)
        return false;
    // Nine steps from 1 give about 7.45; the tenth would give 9.31 and is cut to 8. After that the
    // method returns false.
    m_zoom = std::min(MAX_ZOOM, m_zoom * 1.25);
    RepaintChart();
    return true;
}

bool SrnChartPage::ResetZoom()
{
    m_zoom = 1.0;
    m_pan = QPoint();
    m_dragging = false;
    RepaintChart();
    return true;
}

// Zooms only if the pointer is over the frame, compared in global coordinates, but returns true in
// either case.
bool SrnChartPage::ZoomByWheel(int delta, const QPoint& globalPos)
{
    const QRect frame(m_frame->mapToGlobal(QPoint(0, 0)), m_frame->size());
    if (frame.contains(globalPos)) {
        if (delta > 0)
            m_zoom = std::min(MAX_ZOOM, m_zoom * 1.25);
        else if (delta < 0)
            m_zoom = std::max(1.0, m_zoom * 0.8);
        RepaintChart();
    }
    return true;
}

QImage SrnChartPage::ChartImage()
{
    QImage image(m_frame->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the chart may not cover the full width.
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    DrawChart(dc, ChartRect(m_frame->size()));
    // Ends painting before the image is returned, so no painter is still active on it.
    painter.end();
    return image;
}

void SrnChartPage::CopyGraph()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) {
        ShowMessageBox(QStringLiteral("クリップボードのオープンに失敗しました。"), QStringLiteral("Clipboard"),
                       MB_OK | MB_ICONERROR);
        return;
    }
    clipboard->setImage(ChartImage());
}

SrnChartPage::TrialOptionsRow SrnChartPage::MakeTrialOptionsRow(int toleranceLabelId, int toleranceId)
{
    TrialOptionsRow row;
    row.layout = new QHBoxLayout;
    row.random = new QCheckBox(LoadResString(IDS_SRN_RETRY), this);
    SetDlgCtrlID(row.random, 1013);
    row.random->setChecked(true);
    row.layout->addWidget(row.random);
    row.maxTrialsLabel = new QLabel(LoadResString(IDS_SRN_MAX_TRIALS), this);
    SetDlgCtrlID(row.maxTrialsLabel, 1026);
    row.layout->addWidget(row.maxTrialsLabel);
    row.maxTrials = new CExpEdit(this);
    SetDlgCtrlID(row.maxTrials, 1014);
    row.maxTrials->SetIntInput(3, 1, 100, INT_MIN);
    row.maxTrials->setAccessibleName(LoadResString(IDS_SRN_MAX_TRIALS));
    row.maxTrials->setMaximumWidth(60);
    row.layout->addWidget(row.maxTrials);
    auto* tolLabel = new QLabel(LoadResString(IDS_SRN_TOLERANCE), this);
    SetDlgCtrlID(tolLabel, toleranceLabelId);
    row.layout->addWidget(tolLabel);
    row.tolerance = new CExpEdit(this);
    SetDlgCtrlID(row.tolerance, toleranceId);
    row.tolerance->SetTextInput(20);
    row.tolerance->setAccessibleName(LoadResString(IDS_SRN_TOLERANCE));
    row.tolerance->setMaximumWidth(110);
    row.layout->addWidget(row.tolerance);
    row.layout->addStretch();
    row.start = new QPushButton(LoadResString(IDS_SRN_START), this);
    SetDlgCtrlID(row.start, 1010);
    row.layout->addWidget(row.start);
    return row;
}

// Members are initialised in the order the class declares them, so m_ownFitter must stay declared
// before m_fitter, and the grids before their cell tables. A fitter passed in is not owned and
// must outlive the page; m_ownFitter then stays null.
SrnFitPage::SrnFitPage(QWidget* parent, CurveFitter* fitter)
    : SrnChartPage(parent),
      m_ownFitter(fitter ? nullptr : std::make_unique<LibraryFitter>(GetAppFolder())),
      m_fitter(fitter ? fitter : m_ownFitter.get()),
      m_initialGrid(new CSpread7(this)),
      m_resultGrid(new CSpread7(this)),
      m_initialCells(m_initialGrid),
      m_resultCells(m_resultGrid)
{
}

SrnFitPage::~SrnFitPage() = default;
