/*
 * Edits the position values of the record (axis, crest, base and the corner x values) and draws
 * the section with the embankment marked in it. Edits from the fields and from the corner grid
 * meet in OnPositionEdited, which stores the page, notifies and refreshes. Refresh fills the
 * controls under m_refreshing, so that its own writes do not count as edits. The drawing reads the
 * model afresh at each paint, and m_view holds its zoom and pan, which leave the model untouched.
 */
#include "ResWavePosDlg.h"
#include "DC.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GraphContext.h"
#include "GridCells.h"
#include "KoResData.h"
#include "NoValue.h"
#include "Polygon.h"
#include "ResWaveStrings.h"
#include "ResWaveWidgets.h"
#include "ResponseAnalysisSetting.h"
#include "SectionFigure.h"
#include "Spread7.h"
#include "ValueRect.h"
#include "WaveGraphFrame.h"
#include "WindowHelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

namespace {

// The light greys of the whole section, layer i colour i.
constexpr COLORREF kSectionGreys[20] = {
    0xFCFCFC, 0xFAFAFA, 0xF8F8F8, 0xF5F5F5, 0xF3F3F3, 0xF0F0F0, 0xEDEDED, 0xF1F1F1, 0xF1F1F1, 0xFBFBFB,
    0xFCFCFC, 0xF0F0F0, 0xEBEBEB, 0xE8E8E8, 0xF7F7F7, 0xEEEEEE, 0xF2F2F2, 0xF6F6F6, 0xEBEBEB, 0xFAFAFA,
};
constexpr COLORREF kOutline = 0x646464;
// A COLORREF keeps red in the lowest byte, so this is blue 255 with green and red 120, a light
// blue.
constexpr COLORREF kScaleColour = 0xFF7878;
constexpr int kDrawingBottomGap = 53;  // pixels below the drawing

// Builds one input row: caption, symbol, edit and unit. The page is the parent of the controls and
// deletes them. The labels sit one dialog unit lower than the edit to line up with its text.
CExpEdit* MakeMetreEdit(QWidget* page, int id, int y, const QString& caption, const QString& symbol)
{
    MakeLabel(page, caption, QRect(7, y + 1, 48, 10));
    MakeLabel(page, symbol, QRect(58, y + 1, 25, 10));
    auto* e = new CExpEdit(page);
    SetDlgCtrlID(e, id);
    e->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
    e->setGeometry(MapDialogRect(page, QRect(85, y, 48, 12)));
    e->setAccessibleName(caption);
    MakeLabel(page, QStringLiteral("(m)"), QRect(136, y + 1, 16, 10));
    return e;
}

} // namespace

CResWavePosDlg::CResWavePosDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    m_axis = MakeMetreEdit(this, 1111, 7, ResWaveText(RwText::Axis), QStringLiteral("x"));
    m_crest = MakeMetreEdit(this, 1112, 24, ResWaveText(RwText::Crest), QStringLiteral("Ytop"));
    m_base = MakeMetreEdit(this, 1113, 41, ResWaveText(RwText::Base), QStringLiteral("Ysurf"));
    m_waterRow[0] = MakeLabel(this, ResWaveText(RwText::WaterLevel), QRect(7, 59, 48, 10));
    SetDlgCtrlID(m_waterRow[0], 1116);
    m_waterRow[1] = MakeLabel(this, QStringLiteral("Hw"), QRect(58, 59, 25, 10));
    SetDlgCtrlID(m_waterRow[1], 1161);
    m_water = new CExpEdit(this);
    SetDlgCtrlID(m_water, 1117);
    m_water->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
    // The water level is shown here but not typed; it also has no KillFocus connection below.
    m_water->setReadOnly(true);
    m_water->setFocusPolicy(Qt::NoFocus);
    m_water->setGeometry(at(85, 58, 48, 12));
    m_water->setAccessibleName(ResWaveText(RwText::WaterLevel));
    m_waterRow[2] = MakeLabel(this, QStringLiteral("(m)"), QRect(136, 59, 16, 10));
    SetDlgCtrlID(m_waterRow[2], 1162);

    m_auto = new QPushButton(ResWaveText(RwText::AutoPosition), this);
    SetDlgCtrlID(m_auto, 1132);
    m_auto->setAutoDefault(false);
    m_auto->setGeometry(at(85, 76, 48, 14));

    m_corners = new CSpread7(this);
    SetDlgCtrlID(m_corners, 1163);
    m_corners->SetMaxCols(2);
    m_corners->SetMaxRows(2);
    SetCellText(m_corners, 1, CSpread7::SpreadHeader, ResWaveText(RwText::LeftColumn));
    SetCellText(m_corners, 2, CSpread7::SpreadHeader, ResWaveText(RwText::RightColumn));
    SetCellText(m_corners, CSpread7::SpreadHeader, 1, ResWaveText(RwText::CrestLabel));
    SetCellText(m_corners, CSpread7::SpreadHeader, 2, ResWaveText(RwText::BaseLabel));
    SetCellNumberType(m_corners, -1, -1, 4, -9999.999, 9999.999);
    m_corners->SetGrayAreaBackColor(kResWaveGridColour);
    m_corners->SetLockBackColor(kResWaveGridColour2);
    m_corners->setGeometry(at(7, 98, 140, 40));
    FitDisplayGrid(m_corners, 50, 70);
    // Changes in the header row are no positions and are passed over.
    connect(m_corners, &CSpread7::Change, this, [this](int, int row) {
        if (row >= 1)
            OnPositionEdited();
    });

    m_dimensions = new CSpread7(this);
    SetDlgCtrlID(m_dimensions, 1164);
    SetUpDisplayGrid(m_dimensions, 1, 3);
    m_dimensions->horizontalHeader()->hide();
    SetCellText(m_dimensions, CSpread7::SpreadHeader, 1, ResWaveText(RwText::HeightH));
    SetCellText(m_dimensions, CSpread7::SpreadHeader, 2, ResWaveText(RwText::CrestWidthB0));
    SetCellText(m_dimensions, CSpread7::SpreadHeader, 3, ResWaveText(RwText::BaseWidthB));
    m_dimensions->setGeometry(at(7, 148, 140, 40));
    m_dimensions->setFocusPolicy(Qt::NoFocus);
    FitDisplayGrid(m_dimensions, 100, 90);

    // The drawing: from the top left at (154, 25) down to 53 pixels above
    // the page's bottom; the zoom buttons above its right end.
    const QRect page = at(0, 0, 552, 340);
    m_drawing = new WaveGraphFrame(this);
    SetDlgCtrlID(m_drawing, 1133);
    // The height is left at 0 because it is worked out in pixels on the next line, from the page
    // height, the top and the fixed gap below.
    const QRect d = at(154, 25, 391, 0);
    m_drawing->setGeometry(d.x(), d.y(), d.width(), page.height() - kDrawingBottomGap - d.y());
    m_drawing->SetPainter([this](CDC& dc, const QRect& frame) { Draw(dc, frame); });
    m_drawing->installEventFilter(this);
    // Without tracking, mouse moves arrive only while a button is held, which is all that panning
    // needs.
    m_drawing->setMouseTracking(false);
    // The part of the page width the drawing does not use, left and right together; LayoutControls
    // subtracts it from the new width.
    m_rightGap = page.width() - m_drawing->width();
    m_zoomOut = MakeZoomButton(this, 1090, 1, ResWaveText(RwText::ZoomOut), ResWaveText(RwText::ZoomOutTip));
    m_zoomIn = MakeZoomButton(this, 1078, 0, ResWaveText(RwText::ZoomIn), ResWaveText(RwText::ZoomInTip));
    m_whole = MakeZoomButton(this, 1079, 2, ResWaveText(RwText::WholeView), ResWaveText(RwText::WholeViewTip));
    // Only the height counts here: LayoutControls takes the row's top from this button and sets
    // the x of all three.
    m_zoomOut->move(0, at(0, 5, 1, 1).y());
    connect(m_zoomIn, &QPushButton::clicked, this, &CResWavePosDlg::OnZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CResWavePosDlg::OnZoomOut);
    connect(m_whole, &QPushButton::clicked, this, &CResWavePosDlg::OnWholeView);
    connect(m_auto, &QPushButton::clicked, this, &CResWavePosDlg::OnAutoSetting);
    for (CExpEdit* e : {m_axis, m_crest, m_base})
        connect(e, &CExpEdit::KillFocus, this, &CResWavePosDlg::OnPositionEdited);

    for (COLORREF c : kSectionGreys)
        m_sectionColours.Add(static_cast<int>(c));
    // The page takes its design size first, so that LayoutControls has a proper width from which
    // to place the zoom buttons.
    resize(page.size());
    LayoutControls();
}

CResWavePosDlg::~CResWavePosDlg() = default;

// Keeps the pointers without owning them; a null data pointer switches the page's handlers off.
// The snapshot is a copy of the record as it is at this moment, so the data should be loaded
// before the call. NotifyPositionChanged passes it on together with the edited data.
void CResWavePosDlg::SetModel(clsKoResData* data, ResponseAnalysisSetting* settings)
{
    m_data = data;
    m_settings = settings;
    if (m_data)
        m_snapshot = m_data->m_ResWave;
}

void CResWavePosDlg::Refresh()
{
    if (!m_data)
        return;
    // Filling the corner cells can raise Change. Without the flag OnPositionEdited would then
    // store a half-filled page over the model.
    m_refreshing = true;
    const clsKoResWave& w = m_data->m_ResWave;
    m_axis->SetDouble(w.m_Position);
    m_base->SetDouble(w.m_BaseY);
    m_crest->SetDouble(w.m_CrestY);
    SetCellDouble(m_corners, 1, 1, w.m_CrestLeft, 4);
    SetCellDouble(m_corners, 2, 1, w.m_CrestRight, 4);
    SetCellDouble(m_corners, 1, 2, w.m_ToeLeft, 4);
    SetCellDouble(m_corners, 2, 2, w.m_ToeRight, 4);
    m_water->SetDouble(w.m_WaterLevel);
    // The dimensions from what the controls show, each only when both of its
    // values are there.
    auto difference = [this](int row, double a, double b) {
        if (HasValue(a) && HasValue(b))
            SetCellDouble(m_dimensions, 1, row, a - b, 4);
        else
            SetCellText(m_dimensions, 1, row, QString());
    };
    // Height is crest minus base, and the widths are right minus left: a crest at 12.5 over a base
    // at 2.5 gives 10. If either value is missing, the cell is emptied.
    difference(1, m_crest->GetDouble(), m_base->GetDouble());
    difference(2, GetCellDouble(m_corners, 2, 1), GetCellDouble(m_corners, 1, 1));
    difference(3, GetCellDouble(m_corners, 2, 2), GetCellDouble(m_corners, 1, 2));
    // The water level row belongs to the one-dimensional method and is hidden in the other.
    ShowWaterLevel(m_data->m_WaveMethod == WAVE_METHOD_ONE_DIM);
    m_refreshing = false;
    m_drawing->update();
}

// Hides or shows the edit together with its three labels, so no part of the row is left behind.
void CResWavePosDlg::ShowWaterLevel(bool show)
{
    m_water->setVisible(show);
    for (QWidget* w : m_waterRow)
        w->setVisible(show);
}

// Writes every field as it stands, without range or order checks, so a crest below the base goes
// into the model too. The read-only water level goes back as displayed.
void CResWavePosDlg::Store()
{
    if (!m_data)
        return;
    clsKoResWave& w = m_data->m_ResWave;
    w.m_Position = m_axis->GetDouble();
    w.m_CrestY = m_crest->GetDouble();
    w.m_BaseY = m_base->GetDouble();
    w.m_CrestLeft = GetCellDouble(m_corners, 1, 1);
    w.m_CrestRight = GetCellDouble(m_corners, 2, 1);
    w.m_ToeLeft = GetCellDouble(m_corners, 1, 2);
    w.m_ToeRight = GetCellDouble(m_corners, 2, 2);
    w.m_WaterLevel = m_water->GetDouble();
}

void CResWavePosDlg::NotifyPositionChanged()
{
    // The leading :: selects the free function; the plain name would find this member, which takes
    // no arguments.
    if (m_data)
        ::NotifyPositionChanged(*m_data, m_settings, m_snapshot);
}

// One handler for the three edits and the corner grid, so it stores the whole page and need not
// know what changed. Refresh comes last, to show the new dimensions and whatever the notification
// altered in the model.
void CResWavePosDlg::OnPositionEdited()
{
    if (!m_data || m_refreshing)
        return;
    Store();
    NotifyPositionChanged();
    Refresh();
}

// Here the values go the other way, from the model to the page: AutoSetPosition works on the
// model, and storing the controls afterwards would put the old values back.
void CResWavePosDlg::OnAutoSetting()
{
    if (!m_data)
        return;
    AutoSetPosition(*m_data, m_settings);
    Refresh();
}

void CResWavePosDlg::OnZoomIn()
{
    m_view.ZoomIn();
    m_drawing->update();
}

void CResWavePosDlg::OnZoomOut()
{
    m_view.ZoomOut();
    m_drawing->update();
}

void CResWavePosDlg::OnWholeView()
{
    m_view.Reset();
    m_drawing->update();
}

// Turns mouse input on the drawing into view changes: the wheel zooms, dragging with the left
// button pans and a right click shows the whole section. Events of other objects go to the base
// class.
bool CResWavePosDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_drawing)
        return ResWavePage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->angleDelta().y() > 0)
            OnZoomIn();
        else if (wheel->angleDelta().y() < 0)
            OnZoomOut();
        // The wheel event is consumed even without vertical movement, so a sideways turn does
        // nothing.
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton) {
            m_dragging = true;
            m_lastMouse = m->position().toPoint();
            return true;
        }
        if (m->button() == Qt::RightButton) {
            OnWholeView();
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Pans by the distance since the last event, not since the press: from (100, 80) to
            // (110, 75) is a step of 10 and -5. The last point must therefore move along, or
            // earlier steps would be added again.
            m_view.Pan(p.x() - m_lastMouse.x(), p.y() - m_lastMouse.y());
            m_lastMouse = p;
            m_drawing->update();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Releasing another button during a drag does not end it.
        if (m_dragging && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_dragging = false;
            m_drawing->update();
            return true;
        }
        break;
    default:
        break;
    }
    return ResWavePage::eventFilter(watched, event);
}

void CResWavePosDlg::mousePressEvent(QMouseEvent* event)
{
    // A right click anywhere on the page resets the view.
    if (event->button() == Qt::RightButton) {
        OnWholeView();
        event->accept();
        return;
    }
    ResWavePage::mousePressEvent(event);
}

// Fits the drawing to the page, at least 50 pixels each way so that a very small window does not
// give a negative size. At a page height of 600 and a top of 40 the drawing is 507 high.
void CResWavePosDlg::LayoutControls()
{
    const QRect client = rect();
    m_drawing->resize(std::max(client.width() - m_rightGap, 50), std::max(client.height() - kDrawingBottomGap - m_drawing->y(), 50));
    const int top = m_zoomOut->y();
    const int right = client.width();
    CExpButton* buttons[3] = {m_zoomOut, m_zoomIn, m_whole};
    for (int i = 0; i < 3; ++i) {
        const int bw = buttons[i]->width();
        // From the right edge inwards: at a page width of 1000 and buttons 24 wide, zoom out goes
        // to 966, zoom in to 937 and the whole view to 908, with 5 pixels between them.
        buttons[i]->move(right - (i + 1) * bw - 5 * i - 10, top);
    }
}

// Paints back to front: grid, grey section, coloured embankment, water level, marks, and the scale
// labels last so that the section does not cover them.
void CResWavePosDlg::Draw(CDC& dc, const QRect& frame)
{
    dc.FillSolidRect(frame.left(), frame.top(), frame.width(), frame.height(), RGB(255, 255, 255));
    // Without nodes there are no extents to scale to, so the frame stays white.
    if (!m_data || m_data->m_Nodes.GetCount() == 0)
        return;
    const clsKoResData& d = *m_data;
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetScreenMode();
    // One is added because QRect's right and bottom are still inside the frame, while CRect's are
    // just outside.
    ctx.frameRect = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    ctx.outerRect = ctx.frameRect;
    ctx.zoom = m_view.zoom;
    ctx.SetWorldRange(d.m_Nodes.GetMinX(), d.m_Nodes.GetMinY(), d.m_Nodes.GetMaxX(), d.m_Nodes.GetMaxY());
    ctx.ApplyMargin();
    ctx.FitAspect();
    const int px = m_view.panX;
    const int py = m_view.panY;
    // Moving the origin by the negative pan shifts the picture by the pan itself: with 30 and -10,
    // the point (0, 0) appears at (30, -10). The old origin is kept for the end.
    const CPoint oldOrigin = dc.SetWindowOrg(-px, -py);
    DrawSectionXGrid(ctx, px, py, 0);
    DrawSectionYGrid(ctx, px, py, 0);
    DrawSectionLayers(ctx, d, m_sectionColours, kOutline);
    // The embankment in the layers' own colours: in the one-dimensional
    // method the whole height between the toes, else the window from the
    // base up to the crest.
    Q::PolygonAry<double> layers;
    // The polygons are built and clipped anew at each paint, so after an edit of the toes or the
    // crest an update() of the drawing is enough.
    d.BuildLayerPolygons(layers);
    Q::Vector<Q::PolygonAry<double>> pieces;
    const clsKoResWave& w = d.m_ResWave;
    if (d.m_WaveMethod == WAVE_METHOD_ONE_DIM)
        layers.ClipToXRange(pieces, ValueRect(w.m_ToeLeft, w.m_BaseY, w.m_ToeRight, w.m_CrestY));
    else
        layers.ClipToRect(pieces, ValueRect(w.m_ToeLeft, w.m_CrestY, w.m_ToeRight, w.m_BaseY));
    DrawSectionPolygons(ctx, pieces, d.m_LayerColors, kOutline);
    DrawSectionWaterLevel(ctx, d);
    DrawEmbankmentMarks(ctx, d, px, py, false);
    DrawSectionXLabels(ctx, px, py, 0, kScaleColour);
    DrawSectionYLabels(ctx, px, py, 0, kScaleColour);
    // Put back so that later output on the same device context is not shifted by the pan.
    dc.SetWindowOrg(oldOrigin);
}
