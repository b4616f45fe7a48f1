/*
 * Runs the one-dimensional ratio calculation from its page and shows the result as a table and as
 * a drawing over the section. SetModel hands over the data and the settings, and Refresh then
 * copies both into the controls. A press on the run button clears the old ratios, checks, prepares
 * and runs the job, stores its result and refreshes. The correction box goes through Store, which
 * recomputes the ratios, and then through Refresh. Zoom and pan live in m_zoom, which the buttons
 * and the event filter change and DrawFigure reads, so each such change ends in RepaintFigure.
 */
#include "ResWaveRatio1DimDlg.h"
#include "DC.h"
#include "EqFemJob.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GraphContext.h"
#include "GridCells.h"
#include "KoResData.h"
#include "MessageBox.h"
#include "NoValue.h"
#include "NumberText.h"
#include "OneDimRunIds.h"
#include "ResWaveStrings.h"
#include "ResWaveWidgets.h"
#include "ResponseAnalysisSetting.h"
#include "SectionFigure.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WaveGraphFrame.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A COLORREF holds blue, green and red from the high byte down, so 0xFF7878 is blue 255, green
// 120, red 120: a light blue, not a light red.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kOutline = 0xD2D2D2;
constexpr COLORREF kYLabels = 0xFF7878;

} // namespace

// Builds the controls without a model; Refresh and DrawFigure do nothing until SetModel has
// supplied both pointers. The sizes are dialog units turned into pixels by MapDialogRect, so they
// follow the font, and the gaps measured at the end are what LayoutControls later keeps.
CResWaveRatio1DimDlg::CResWaveRatio1DimDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    setAccessibleName(ResWaveStepName(4, 1));
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    auto edit = [this, &at](int id, int y) {
        auto* e = new CExpEdit(this);
        SetDlgCtrlID(e, id);
        e->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
        // These three values are display only here: Refresh fills them and Store does not read
        // them back.
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setGeometry(at(85, y, 48, 12));
        return e;
    };
    const RwText names[3] = {RwText::Axis, RwText::Crest, RwText::Base};
    const char* symbols[3] = {"x", "Ytop", "Ysurf"};
    const int rows[3] = {8, 25, 42};
    for (int i = 0; i < 3; ++i) {
        MakeLabel(this, ResWaveText(names[i]), QRect(7, rows[i] + 2, 46, 10));
        MakeLabel(this, QString::fromLatin1(symbols[i]), QRect(55, rows[i] + 2, 28, 10));
        MakeLabel(this, QStringLiteral("(m)"), QRect(136, rows[i] + 2, 16, 10));
    }
    m_position = edit(1111, 8);
    m_crest = edit(1112, 25);
    m_base = edit(1113, 42);
    MakeLabel(this, LoadResString(IDS_ONEDIM_FMED_LABEL), QRect(7, 61, 90, 10));
    m_fmed = MakeLabel(this, QStringLiteral("00.000"), QRect(98, 61, 35, 10));
    m_fmed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetDlgCtrlID(m_fmed, 1160);
    MakeLabel(this, QStringLiteral("(Hz)"), QRect(136, 61, 18, 10));

    // The template's correction choices and factor, never used.
    const unsigned factorTexts[2] = {IDS_ONEDIM_USE_WIDTH_FACTOR, IDS_ONEDIM_USE_OWN_FACTOR};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(LoadResString(factorTexts[i]), this);
        SetDlgCtrlID(r, 1189 + i);
        r->setGeometry(at(7, 300 + 12 * i, 100, 10));
        r->hide();
    }
    auto* factor = new QLineEdit(this);
    SetDlgCtrlID(factor, 1188);
    factor->hide();

    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, 1122);
    m_grid->SetMaxCols(4);
    m_grid->SetMaxRows(0);
    // Position and height each span both header rows, while the ratio caption spans columns 3 and
    // 4 of the upper row, with the before and corrected captions beneath it.
    m_grid->SetColHeaderRows(2);
    SetCellText(m_grid, 1, CSpread7::SpreadHeader, ResWaveText(RwText::Position));
    m_grid->AddCellSpan(1, CSpread7::SpreadHeader, 1, 2);
    SetCellText(m_grid, 2, CSpread7::SpreadHeader, ResWaveText(RwText::Height));
    m_grid->AddCellSpan(2, CSpread7::SpreadHeader, 1, 2);
    SetCellText(m_grid, 3, CSpread7::SpreadHeader, ResWaveText(RwText::Ratio));
    m_grid->AddCellSpan(3, CSpread7::SpreadHeader, 2, 1);
    SetCellText(m_grid, 3, CSpread7::SpreadHeader2, LoadResString(IDS_ONEDIM_BEFORE));
    SetCellText(m_grid, 4, CSpread7::SpreadHeader2, LoadResString(IDS_ONEDIM_CORRECTED));
    SetCellBackColor(m_grid, -1, -1, kResWaveGridColour);
    SetCellLock(m_grid, -1, -1, TRUE);
    m_grid->SetLockBackColor(kResWaveGridColour);
    m_grid->setGeometry(at(7, 78, 160, 226));
    m_grid->verticalHeader()->hide();
    // The columns share the width left beside a vertical scroll bar.
    const int cells = m_grid->width() - 2 * m_grid->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
    // The shares add up to 100 and the division rounds down, so the columns never exceed the
    // width: 203 pixels give 44, 56, 50 and 50, together 200. That is why the horizontal scroll
    // bar can stay off.
    const int percent[4] = {22, 28, 25, 25};
    for (int c = 1; c <= 4; ++c)
        m_grid->SetColWidth(c, cells * percent[c - 1] / 100);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selected row's marker follows the selection.
    connect(m_grid, &CSpread7::Click, this, [this](int, int) { RepaintFigure(); });
    connect(m_grid, &CSpread7::KeyUp, this, [this](int*, int) { RepaintFigure(); });

    m_correction = new QCheckBox(LoadResString(IDS_ONEDIM_HEIGHT_CORRECTION), this);
    SetDlgCtrlID(m_correction, 1197);
    m_correction->setGeometry(at(185, 8, 90, 12));
    // toggled also fires when Refresh sets the box from the settings. Without the m_refreshing
    // test that would store and recompute the ratios in the middle of a refresh.
    connect(m_correction, &QCheckBox::toggled, this, [this] {
        if (!m_refreshing)
            OnHeightCorrection();
    });

    m_run = new QPushButton(LoadResString(IDS_ONEDIM_CALC_RATIO), this);
    SetDlgCtrlID(m_run, 1134);
    // Keeps the Enter key, pressed elsewhere in a dialog, from starting a calculation.
    m_run->setAutoDefault(false);
    m_run->setGeometry(at(7, 312, 160, 16));
    connect(m_run, &QPushButton::clicked, this, &CResWaveRatio1DimDlg::OnCalcRatio);

    // Picture buttons: the picture painted as on the position page, the text
    // their accessible name, the tooltip what they do.
    auto button = [this, &at](int id, int picture, unsigned text, unsigned tip, int x) {
        CExpButton* b = MakeZoomButton(this, id, picture, LoadResString(text), LoadResString(tip));
        b->setText(LoadResString(text));
        b->move(at(x, 6, 40, 14).topLeft());
        return b;
    };
    m_fit = button(1079, 2, IDS_ONEDIM_FIT, IDS_ONEDIM_FIT_TIP, 433);
    m_zoomIn = button(1078, 0, IDS_ONEDIM_ZOOM_IN, IDS_ONEDIM_ZOOM_IN_TIP, 472);
    m_zoomOut = button(1090, 1, IDS_ONEDIM_ZOOM_OUT, IDS_ONEDIM_ZOOM_OUT_TIP, 511);
    connect(m_zoomIn, &QPushButton::clicked, this, &CResWaveRatio1DimDlg::OnZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CResWaveRatio1DimDlg::OnZoomOut);
    connect(m_fit, &QPushButton::clicked, this, &CResWaveRatio1DimDlg::OnFit);

    m_figure = new WaveGraphFrame(this);
    SetDlgCtrlID(m_figure, 1133);
    m_figure->setGeometry(at(178, 25, 367, 303));
    m_figure->SetPainter([this](CDC& dc, const QRect& frame) { DrawFigure(dc, frame); });
    // The wheel, press, move and release events of the figure arrive in eventFilter of this page.
    m_figure->installEventFilter(this);
    // Without tracking, move events come only while a button is held, which is all that dragging
    // needs.
    m_figure->setMouseTracking(false);

    const QSize page = MapDialogRect(this, QRect(0, 0, 552, 341)).size();
    // QRect::right() is the last pixel inside the rectangle, hence the added 1. In dialog units
    // the gaps are 552 - (178 + 367) = 7 at the right and 341 - (25 + 303) = 13 below.
    m_figureRightGap = page.width() - (m_figure->geometry().right() + 1);
    m_figureBottomGap = page.height() - (m_figure->geometry().bottom() + 1);
    for (int i = 0; i < 20; ++i)
        m_layerColours.Add(static_cast<int>(kWhite));
}

// Keeps the pointers without owning them, so both objects must stay alive while the page uses
// them. Nothing is redrawn here; call Refresh afterwards.
void CResWaveRatio1DimDlg::SetModel(clsKoResData* data, ResponseAnalysisSetting* settings)
{
    m_data = data;
    m_settings = settings;
}

void CResWaveRatio1DimDlg::Refresh()
{
    if (!m_data || !m_settings)
        return;
    const clsKoResWave& w = m_data->m_ResWave;
    // Going through zero rows discards the old ones, so the grid is built anew from the current
    // ratios.
    m_grid->SetMaxRows(0);
    m_grid->SetMaxRows(w.GetRatioCount());
    m_position->SetDouble(w.m_Position);
    m_crest->SetDouble(w.m_CrestY);
    m_base->SetDouble(w.m_BaseY);
    // Blocks the toggled handler while the box takes the stored value, see the constructor.
    m_refreshing = true;
    m_correction->setChecked(m_settings->m_heightCorrection);
    m_refreshing = false;
    // Without segments there is no top elevation; DBL_MAX stands in as a height that no real row
    // reaches.
    const double top = m_settings->m_segments.empty() ? DBL_MAX : m_settings->m_segments.front().m_Top;
    const std::vector<RatioRowLabel> labels = RatioRowLabels(w.m_Ratios, w.m_CrestY, w.m_BaseY, top);
    // The labels run parallel to the ratios, and ratio i goes to grid row i + 1 because the grid
    // counts its data rows from 1.
    for (int i = 0; i < w.GetRatioCount(); ++i) {
        const clsKoRatio& r = w.m_Ratios[static_cast<size_t>(i)];
        const RatioRowLabel l = labels[static_cast<size_t>(i)];
        SetCellText(m_grid, 1, i + 1,
                    l == RatioRowLabel::Base    ? ResWaveText(RwText::BaseLabel)
                    : l == RatioRowLabel::Crest ? ResWaveText(RwText::CrestLabel)
                                                : QString());
        // The height is rounded to whole millimetres before it becomes text, so 12.3456 shows as
        // 12.346.
        SetCellText(m_grid, 2, i + 1, FormatFixed(RoundToStep(r.m_Elevation, 0.001), 3));
        SetCellDouble(m_grid, 3, i + 1, r.m_Ratio, 3);
        SetCellDouble(m_grid, 4, i + 1, r.m_Ratio2, 3);
    }
    // With the pull-back switched on the frequency comes from the settings, otherwise from the
    // wave data.
    m_fmed->setText(FmedText(m_settings->m_pullBack ? m_settings->m_pulledBackFmed : w.m_Fmed));
    RepaintFigure();
}

// The switch must be in the settings before Recompute, which works from them. Needs only the
// settings, not the data.
void CResWaveRatio1DimDlg::Store()
{
    if (!m_settings)
        return;
    m_settings->m_heightCorrection = m_correction->isChecked();
    m_settings->Recompute(RecomputeKind::Ratios);
}

// Store changes the ratios but not the grid, so Refresh has to follow to show the corrected
// column.
void CResWaveRatio1DimDlg::OnHeightCorrection()
{
    Store();
    Refresh();
}

// Every path after the null test ends in Refresh, so the grid and the figure show the state after
// the clearing, whether the run was refused, failed or succeeded.
void CResWaveRatio1DimDlg::OnCalcRatio()
{
    if (!m_data || !m_settings)
        return;
    // Old ratios never outlive a new press, whatever follows.
    m_settings->ClearRatioList();
    OneDimRunCheck check = CheckRatioRun(*m_settings);
    EqFemJob job;
    // The job is prepared only from settings that passed the first check. The result goes into the
    // same variable, so one test below reports a refusal from either step.
    if (check.Passed())
        check = PrepareRatioRun(*m_settings, job);
    if (!check.Passed()) {
        AfxMessageBox(check.message, MB_OK);
        Refresh();
        return;
    }
    // Results are stored only when the run returns true; after a failure the list stays as cleared
    // above.
    if (RunOneDimPageJob(this, m_runner, job, EqFemWorkFolder(*m_data), false, IDS_ONEDIM_RATIO_FAILED))
        StoreRatioRun(*m_settings, job);
    Refresh();
}

void CResWaveRatio1DimDlg::OnZoomIn()
{
    m_zoom.ZoomIn();
    RepaintFigure();
}

void CResWaveRatio1DimDlg::OnZoomOut()
{
    m_zoom.ZoomOut();
    RepaintFigure();
}

void CResWaveRatio1DimDlg::OnFit()
{
    m_zoom.Fit();
    RepaintFigure();
}

// Changes of zoom, pan, selection and contents all come through here, which keeps the buttons and
// the figure in step. repaint() draws before it returns, so the pan limit applied in DrawFigure
// already holds when the next mouse move is handled.
void CResWaveRatio1DimDlg::RepaintFigure()
{
    // Both zoom buttons stay usable across the whole range of 1 to 8.
    m_zoomIn->setEnabled(m_zoom.zoom <= SectionZoom::kMax);
    m_zoomOut->setEnabled(m_zoom.zoom >= 0.2);
    m_figure->repaint();
}

// Handles the figure's mouse input and returns true for it, so the figure itself does not see
// these events. Everything else goes to the base class.
bool CResWaveRatio1DimDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_figure)
        return ResWavePage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* e = static_cast<QWheelEvent*>(event);
        // A purely horizontal wheel movement has a y of 0 and is swallowed without zooming.
        if (e->angleDelta().y() != 0) {
            m_zoom.Wheel(e->angleDelta().y() > 0);
            RepaintFigure();
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            m_dragging = true;
            m_anchor = e->position().toPoint();
        } else if (e->button() == Qt::RightButton) {
            // If the left button is still held, the drag goes on from this point after the fit
            // instead of jumping by the distance moved before.
            m_anchor = e->position().toPoint();
            OnFit();
        }
        return true;
    }
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (m_dragging) {
            const QPoint p = e->position().toPoint();
            // Each move adds only the step since the last one. From a press at (100, 80), moves to
            // (110, 85) and (115, 85) add (10, 5) and then (5, 0). The anchor must therefore
            // advance every time, or earlier steps would count again.
            m_zoom.panX += p.x() - m_anchor.x();
            m_zoom.panY += p.y() - m_anchor.y();
            m_anchor = p;
            RepaintFigure();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_dragging = false;
        return true;
    default:
        return ResWavePage::eventFilter(watched, event);
    }
}

void CResWaveRatio1DimDlg::DrawFigure(CDC& dc, const QRect& frame)
{
    if (!m_data || !m_settings)
        return;
    const clsKoResWave& w = m_data->m_ResWave;
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetScreenMode();
    // CRect ends one past the last pixel while QRect::right() is the last pixel: a frame 300 wide
    // from 0 has right() 299 and needs 300 here.
    ctx.frameRect = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    ctx.outerRect = ctx.frameRect;
    ctx.zoom = m_zoom.zoom;
    // Without ratios the view reaches down to the base; with them it reaches down to the last row,
    // which is taken as the lowest. Its world width is 2.8 times that height: crest 30 and last
    // row 5 give 25 * 2.8 = 70.
    if (w.m_Ratios.empty()) {
        ctx.SetWorldRange(w.m_Position, w.m_BaseY, w.m_Position + std::fabs(w.m_CrestY - w.m_BaseY) * 2.8, w.m_CrestY);
    } else {
        double width = std::fabs(w.m_CrestY - w.m_Ratios.back().m_Elevation) * 2.8;
        // Keeps the world range from collapsing to no width when the last row lies at the crest.
        if (width < 0.01)
            width = 1;
        ctx.SetWorldRange(w.m_Position, w.m_Ratios.back().m_Elevation, w.m_Position + width, w.m_CrestY);
    }
    ctx.ApplyMargin();
    ctx.FitAspectHeight();
    // The limit depends on the drawing rectangle, so it comes after the margin and the aspect fit.
    // It is written back to m_zoom so that a drag past the limit does not pile up and have to be
    // undone first.
    m_zoom.panX = m_zoom.LimitedPanX(ctx.drawingRect.right - ctx.drawingRect.left);
    const int panX = m_zoom.panX;
    const int panY = m_zoom.panY;
    // A negative origin moves the drawing by the pan: with panX 30, logical x 100 lands on pixel
    // 130.
    dc.SetWindowOrg(-panX, -panY);
    DrawSectionLayers(ctx, *m_data, m_layerColours, kOutline);
    DrawSectionYLabels(ctx, panX, panY, 0.0, kYLabels);
    DrawSectionWaterLevel(ctx, *m_data);
    // Grid row 1 is ratio index 0.
    DrawOneDimRatioDistribution(ctx, *m_data, m_grid->GetActiveRow() - 1, m_settings->m_heightCorrection);
    DrawEmbankmentMarks(ctx, *m_data, panX, panY, true);
    // Puts the origin back so that later drawing on the same device context is not shifted.
    dc.SetWindowOrg(0, 0);
}

void CResWaveRatio1DimDlg::LayoutControls()
{
    const QRect client = rect();
    QRect f = m_figure->geometry();
    f.setRight(client.right() - m_figureRightGap);
    f.setBottom(client.bottom() - m_figureBottomGap);
    m_figure->setGeometry(f);
    QRect g = m_grid->geometry();
    // The button's lower gap is 13 pixels and so is the gap between grid and button, together the
    // 26. With a height of 600 and a button 30 high, the grid ends at 544 and the button covers
    // 557 to 587. The grid keeps at least 40 pixels in a very low window.
    g.setHeight(std::max(40, client.height() - g.top() - m_run->height() - 26));
    m_grid->setGeometry(g);
    m_run->move(m_run->x(), client.height() - 13 - m_run->height());
    // The three buttons are placed from the right edge with 10 pixels outside and 5 between,
    // taking the width of one for all. At width 800 and buttons 40 wide they start at 750, 705 and
    // 660.
    const int bw = m_zoomOut->width();
    m_zoomOut->move(client.width() - bw - 10, m_zoomOut->y());
    m_zoomIn->move(client.width() - 2 * bw - 15, m_zoomIn->y());
    m_fit->move(client.width() - 3 * bw - 20, m_fit->y());
    RepaintFigure();
}
