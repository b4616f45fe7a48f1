/*
 * Paints and drives a graph that can be zoomed and dragged, and supplies the lab data grid, menus
 * and buttons that dialogs build around it. Zoom, wheel and drag change the frame's state, and
 * each repaint renders the whole picture into an image through the dialog's draw function. Typing,
 * cutting, pasting or deleting in the grid runs the dialog's read-back and then a redraw. A dialog
 * has to call CreateGraph and SetLabGrid before the methods that use them, since the stored
 * pointers are mostly used without a check.
 */
#include "MaterialDlgParts.h"

#include "DC.h"
#include "ExpButton.h"
#include "LabPoint.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "RefColorDlgs.h"
#include "RefRefValueDlg.h"
#include "GraphButtons.h"
#include "GraphScale.h"
#include "GridCells.h"
#include "Spread7.h"
#include "WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>

// Scales the plot area about its centre. An 800 by 600 image gives 60, 16, 650, 552 at zoom 1,
// with the centre at 355, 284. At zoom 1.25 the half sizes 295 and 268 become 368 and 335, so the
// result is -13, -51, 723, 619 and reaches beyond the image.
CRect ZoomedPlotRect(int w, int h, double zoom, int panX, int panY)
{
    CRect p(60, 16, w - 150, h - 48);
    const int pw = p.Width();
    const int ph = p.Height();
    CPoint c = p.CenterPoint();
    // The drag distance is divided by the zoom, so 50 pixels of mouse travel shift the centre by
    // 40 at zoom 1.25.
    if (panX != 0 || panY != 0) {
        c.x += static_cast<int>(panX / zoom);
        c.y += static_cast<int>(panY / zoom);
    }
    // The integer halving comes before the scaling, so an odd width loses a pixel even at zoom 1:
    // 591 gives 295 to each side.
    const int hw = static_cast<int>((pw / 2) * zoom);
    const int hh = static_cast<int>((ph / 2) * zoom);
    return CRect(c.x - hw, c.y - hh, c.x + hw, c.y + hh);
}

MaterialGraphFrame::MaterialGraphFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // paintEvent covers the whole widget with the rendered image, so Qt need not erase the
    // background first. Painting that left gaps would show stale pixels there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void MaterialGraphFrame::ZoomIn()
{
    if (m_zoom < kMaxZoom)
        m_zoom = std::min(m_zoom * 1.25, kMaxZoom);
    Redraw();
    emit ZoomChanged();
}

// Ending the drag as well means that a button still held down moves nothing until it is pressed
// again.
void MaterialGraphFrame::ZoomReset()
{
    m_zoom = 1.0;
    m_panX = m_panY = 0;
    m_dragging = false;
    Redraw();
    emit ZoomChanged();
}

// The factor 0.8 is the inverse of 1.25, so away from the limits one step back undoes one step in.
// A delta of 0 leaves the zoom as it is, and the pan survives even at zoom 1.
void MaterialGraphFrame::Wheel(int delta)
{
    if (delta > 0)
        m_zoom = std::min(m_zoom * 1.25, kMaxZoom);
    else if (delta < 0)
        m_zoom = std::max(m_zoom * 0.8, 1.0);
    Redraw();
    emit ZoomChanged();
}

void MaterialGraphFrame::Redraw()
{
    // Paints at once, where update would only queue the request, so the graph keeps up with a
    // drag.
    repaint();
}

void MaterialGraphFrame::Paint(QImage& image)
{
    image.fill(Qt::white);
    if (!m_draw)
        return;
    CDC dc(&image);
    GraphScale scale;
    scale.dc = &dc;
    scale.window = this;
    scale.width = image.width();
    scale.height = image.height();
    scale.marginX = 50;
    scale.marginY = 50;
    scale.FitToWindow();
    // At zoom 1 the scale stays as FitToWindow leaves it. Only above 1 are these fields set from
    // the zoom.
    if (m_zoom > 1.0) {
        scale.scale = m_zoom;
        scale.baseScale = 1.0;
        scale.scaleLocked = true;
    }
    // The clip is the whole image, while the plot rectangle may be larger, so the draw function
    // gets both.
    const CRect clip(0, 0, image.width(), image.height());
    m_draw(scale, clip, ZoomedPlotRect(image.width(), image.height(), m_zoom, m_panX, m_panY));
}

QImage MaterialGraphFrame::Render()
{
    // At least one pixel each way, because a painter cannot work on an empty image.
    QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    Paint(image);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // The outline is drawn here because paintEvent does not call the one of QFrame. A one-pixel
    // pen covers one pixel more than the given width and height, hence the - 1.
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    return image;
}

QImage MaterialGraphFrame::CopyPicture()
{
    const QImage all = Render();
    // Cuts 2 pixels at the left and right and 4 at the top and bottom, which leaves out the
    // outline: 400 by 300 becomes 396 by 292.
    return all.copy(2, 4, std::max(all.width() - 4, 1), std::max(all.height() - 8, 1));
}

void MaterialGraphFrame::CopyToClipboard()
{
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setImage(CopyPicture());
}

QMenu* MaterialGraphFrame::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(QStringLiteral("コピー (&C)"));
    copy->setData(32772);
    connect(copy, &QAction::triggered, this, &MaterialGraphFrame::CopyToClipboard);
    return menu;
}

void MaterialGraphFrame::paintEvent(QPaintEvent*)
{
    const QImage image = Render();
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void MaterialGraphFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_lastX = event->position().toPoint().x();
    m_lastY = event->position().toPoint().y();
    // The grab keeps the moves coming when the pointer leaves the frame. It has to be matched by
    // the releaseMouse in mouseReleaseEvent.
    grabMouse();
}

void MaterialGraphFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint p = event->position().toPoint();
        // Adds only the step since the last event, so successive drags accumulate until ZoomReset.
        m_panX += p.x() - m_lastX;
        m_panY += p.y() - m_lastY;
        m_lastX = p.x();
        m_lastY = p.y();
        Redraw();
    }
    QFrame::mouseMoveEvent(event);
}

void MaterialGraphFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        releaseMouse();
        m_dragging = false;
    }
    QFrame::mouseReleaseEvent(event);
}

void MaterialGraphFrame::wheelEvent(QWheelEvent* event)
{
    Wheel(event->angleDelta().y());
    // Accepting the event keeps it from going on to the parent widget.
    event->accept();
}

void MaterialGraphFrame::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    // popup returns at once, so the menu has to outlive this call and delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

int HeaderTextWidth(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    // The heading is drawn over several lines, so the widest one counts, not their sum.
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w + 14;
}

void SetUpLabGrid(CSpread7* grid, int rows, int height)
{
    grid->SetMaxCols(3);
    grid->SetMaxRows(rows);
    const char* heads[] = {"せん断\nひずみ\nγ", "せん断\n剛性比\nG/G0", "減衰定数\nh(%)"};
    const QFontMetrics fm(grid->font());
    for (int c = 1; c <= 3; ++c) {
        SetCellText(grid, c, CSpread7::SpreadHeader, QString::fromUtf8(heads[c - 1]));
        // Wide enough for the heading and for a long strain such as 1.0000E-10, whichever needs
        // more.
        grid->SetColWidth(c, std::max(HeaderTextWidth(fm, QString::fromUtf8(heads[c - 1])),
                                      fm.horizontalAdvance(QStringLiteral("1.0000E-10")) + 14));
    }
    SetCellNumberType(grid, 2, -1, 5, 0, 10);
    SetCellNumberType(grid, 3, -1, 2, 0, 100);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Has to follow the loop above, because the header length is the sum of the column widths set
    // there.
    grid->setFixedWidth(2 * grid->frameWidth() + grid->horizontalHeader()->length() +
                        fm.horizontalAdvance(QStringLiteral("1000")) + 16 + 18);
    grid->setFixedHeight(height);
    SetGridSelectionColor(grid);
}

// Adds rows when the points need them but does not remove or clear the rows beyond them, so a
// caller replacing longer data clears the grid first, as ReplaceLabPoints does.
void PutLabPoints(CSpread7* grid, const std::vector<LabPoint>& points, int gg0Decimals)
{
    if (static_cast<int>(points.size()) > grid->GetMaxRows())
        grid->SetMaxRows(static_cast<int>(points.size()));
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const LabPoint& p = points[i];
        SetCellExponent(grid, 1, i + 1, p.strain, 4);
        SetCellDouble(grid, 2, i + 1, p.shearModulusRatio, gg0Decimals);
        SetCellDouble(grid, 3, i + 1, p.damping, 4);
    }
}

void SetGridSelectionColor(CSpread7* grid)
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Highlight, QColor(219, 255, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    grid->setPalette(palette);
}

void ClearSelectedGridCells(CSpread7* grid)
{
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    GetSelectedBlock(grid, c1, r1, c2, r2, true);
    ClearCells(grid, c1, r1, c2, r2);
}

// Looks at all three columns of the first rows. A point count above the grid's rows is cut to
// them, and a count of 0 passes as complete.
bool HasNoBlankCells(CSpread7* grid, int points)
{
    const int count = std::min(points, grid->GetMaxRows());
    for (int row = 1; row <= count; ++row)
        for (int col = 1; col <= 3; ++col)
            if (GetCellText(grid, col, row).isEmpty())
                return false;
    return true;
}

// The function is copied into the cut and paste handlers, so it may outlive this call, and it may
// be empty. Copy does not run it because copying changes no cell. Using the grid as context drops
// the handlers once it is destroyed.
QMenu* CreateGridEditMenu(QWidget* owner, CSpread7* grid, std::function<void()> afterEdit)
{
    auto* menu = new QMenu(owner);
    QAction* cut = menu->addAction(QStringLiteral("切り取り(&X)\tCtrl+X"));
    cut->setData(32779);
    QObject::connect(cut, &QAction::triggered, grid, [grid, afterEdit] {
        grid->ClipboardCut();
        if (afterEdit)
            afterEdit();
    });
    QAction* copy = menu->addAction(QStringLiteral("コピー(&C)\tCtrl+C"));
    copy->setData(32780);
    QObject::connect(copy, &QAction::triggered, grid, [grid] { grid->ClipboardCopy(); });
    QAction* paste = menu->addAction(QStringLiteral("貼り付け(&V)\tCtrl+V"));
    paste->setData(32781);
    QObject::connect(paste, &QAction::triggered, grid, [grid, afterEdit] {
        grid->ClipboardPaste();
        if (afterEdit)
            afterEdit();
    });
    return menu;
}

// Returns true when the key has been used up. Escape is swallowed, so it does not reach the
// dialog's own handling. Enter moves the focus on as Tab would, except inside the listed widgets
// and on a focused default button, which keep the key.
bool HandleMaterialDialogKey(QDialog* dialog, QKeyEvent* event, std::initializer_list<const QWidget*> enterWidgets)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    QWidget* focus = QApplication::focusWidget();
    for (const QWidget* w : enterWidgets)
        if (focus && (focus == w || w->isAncestorOf(focus)))
            return false;
    if (auto* button = qobject_cast<QPushButton*>(focus); button && button->isDefault())
        return false;
    QWidget* from = focus ? focus : dialog;
    QWidget* next = from->nextInFocusChain();
    // The focus chain is a ring, so the walk stops at its starting point when no other widget can
    // take the focus.
    while (next != from && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()))
        next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
    event->accept();
    return true;
}

void MaterialGraphDialog::CreateGraph(const QSize& minimumPixels, MaterialGraphFrame::DrawFunction draw)
{
    m_zoomIn = CreateGraphButton(this, 1078, GraphButton::ZoomIn, QStringLiteral("グラフ拡大"));
    m_zoomReset = CreateGraphButton(this, 1090, GraphButton::ZoomReset, QStringLiteral("グラフ縮小"));
    m_copy = CreateGraphButton(this, 1076, GraphButton::Copy, QStringLiteral("グラフの画像コピー"));
    m_settings = CreateGraphButton(this, 1048, GraphButton::Settings, QStringLiteral("描画設定"));
    connect(m_zoomIn, &QPushButton::clicked, this, &MaterialGraphDialog::OnZoomIn);
    connect(m_zoomReset, &QPushButton::clicked, this, &MaterialGraphDialog::OnZoomReset);
    connect(m_copy, &QPushButton::clicked, this, &MaterialGraphDialog::OnCopyGraph);
    connect(m_settings, &QPushButton::clicked, this, &MaterialGraphDialog::OnDrawSettings);
    m_frame = new MaterialGraphFrame(this);
    SetDlgCtrlID(m_frame, 1167);
    // Takes the larger of the two minimum sizes in each direction.
    m_frame->setMinimumSize(MapDialogRect(this, QRect(0, 0, 456, 155)).size().expandedTo(minimumPixels));
    m_frame->SetDraw(std::move(draw));
    // The wheel changes the zoom without the buttons, so the state of the zoom button has to
    // follow the signal.
    connect(m_frame, &MaterialGraphFrame::ZoomChanged, this, &MaterialGraphDialog::UpdateZoomInButton);
}

QHBoxLayout* MaterialGraphDialog::GraphButtonRow()
{
    auto* tools = new QHBoxLayout;
    tools->addStretch(1);
    for (CExpButton* b : {m_zoomIn, m_zoomReset, m_copy, m_settings})
        tools->addWidget(b);
    return tools;
}

// The position is mapped into each widget's own coordinates before the test. The grid is asked
// first, and a null result means the point lies in neither, so no menu opens.
QMenu* MaterialGraphDialog::GridOrGraphMenuAt(const QPoint& globalPos, CSpread7* grid, std::function<void()> afterEdit)
{
    if (grid->rect().contains(grid->mapFromGlobal(globalPos)))
        return CreateGridEditMenu(this, grid, std::move(afterEdit));
    if (m_frame->rect().contains(m_frame->mapFromGlobal(globalPos)))
        return m_frame->CreateContextMenu();
    return nullptr;
}

void MaterialGraphDialog::RunDrawSettings(CRefColorDlgBase& settings)
{
    // Shows each change behind the open settings dialog. RedrawGraph then paints once more after
    // it closes, whatever its result.
    connect(&settings, &CRefColorDlgBase::GraphChanged, m_frame, [this] { m_frame->update(); });
    settings.DoModal();
    RedrawGraph();
}

void MaterialGraphDialog::RedrawGraph()
{
    m_frame->Redraw();
}

void MaterialGraphDialog::UpdateZoomInButton()
{
    m_zoomIn->setEnabled(m_frame->Zoom() < MaterialGraphFrame::kMaxZoom);
}

void MaterialGraphDialog::OnZoomIn()
{
    if (m_frame->Zoom() < MaterialGraphFrame::kMaxZoom)
        m_frame->ZoomIn();
    UpdateZoomInButton();
}

void MaterialGraphDialog::OnZoomReset()
{
    m_frame->ZoomReset();
}

void MaterialGraphDialog::OnCopyGraph()
{
    m_frame->CopyToClipboard();
}

void MaterialGraphDialog::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = ContextMenuAt(event->globalPos())) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

QHBoxLayout* MaterialGraphDialog::CreateTitleRow()
{
    QFont big = font();
    big.setPointSize(10);
    auto* layerCaption = new QLabel(QStringLiteral("地層"), this);
    m_layerLabel = new QLabel(this);
    SetDlgCtrlID(m_layerLabel, 1038);
    m_layerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layerLabel->setMinimumWidth(MapDialogRect(this, QRect(0, 0, 25, 12)).width());
    m_nameLabel = new QLabel(QStringLiteral("地層名"), this);
    SetDlgCtrlID(m_nameLabel, 1000);
    m_layerLabel->setFont(big);
    m_nameLabel->setFont(big);
    auto* title = new QHBoxLayout;
    title->addWidget(layerCaption);
    title->addWidget(m_layerLabel);
    title->addSpacing(8);
    title->addWidget(m_nameLabel, 1);
    return title;
}

void MaterialGraphDialog::CreateOkCancel()
{
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    // The ids 1 and 2 are the Windows values of IDOK and IDCANCEL.
    SetDlgCtrlID(m_ok, 1);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    SetDlgCtrlID(m_cancel, 2);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout* MaterialGraphDialog::OkCancelRow()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    return buttons;
}

// exec shows the dialog, so OnInitDialog is called here and again by showEvent. It has to bear
// repeated calls, since every later show brings one more.
int MaterialGraphDialog::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void MaterialGraphDialog::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void MaterialGraphDialog::SetLabGrid(CSpread7* grid, std::function<void()> readBack)
{
    m_labGrid = grid;
    m_readLabGrid = std::move(readBack);
    connect(grid, &CSpread7::Change, this, [this](int, int) { LabGridEdited(); });
    connect(grid, &CSpread7::KeyDown, this, [this](int* keyCode, int) { LabGridKeyDown(keyCode); });
}

// The read-back comes first, so the dialog has taken over the new cells before the graph is drawn
// again.
void MaterialGraphDialog::LabGridEdited()
{
    if (m_readLabGrid)
        m_readLabGrid();
    RedrawGraph();
}

void MaterialGraphDialog::LabGridKeyDown(const int* keyCode)
{
    // While a cell is being edited, Delete belongs to its editor and must not clear the selected
    // block.
    if (!keyCode || *keyCode != VK_DELETE || m_labGrid->GetEditMode())
        return;
    ClearSelectedGridCells(m_labGrid);
    LabGridEdited();
}

// An empty list leaves the present data alone.
void MaterialGraphDialog::ReplaceLabPoints(const std::vector<LabPoint>& points)
{
    if (points.empty())
        return;
    ClearSelectedGridCells(m_labGrid);
    // Every row is cleared, so replacing ten points by six leaves no old values in rows 7 to 10.
    ClearCells(m_labGrid, 1, 1, 3, m_labGrid->GetMaxRows());
    PutLabPoints(m_labGrid, points, 4);
}

bool MaterialGraphDialog::LabGridComplete(int points)
{
    if (HasNoBlankCells(m_labGrid, points))
        return true;
    AfxMessageBox(QStringLiteral("実験データに空欄があります。埋めてください。"), MB_OK);
    return false;
}

QMenu* MaterialGraphDialog::ContextMenuAt(const QPoint& globalPos)
{
    return GridOrGraphMenuAt(globalPos, m_labGrid, [this] { LabGridEdited(); });
}

std::vector<LabPoint> AskReferencePoints(QWidget* parent, double confiningPressure)
{
    CRefRefValueDlg reference(parent);
    reference.SetConfiningPressure(confiningPressure);
    reference.DoModal();
    const std::vector<double> strain = reference.GetStrainList();
    const std::vector<double> ratio = reference.GetShearModulusRatioList();
    const std::vector<double> damping = reference.GetDampingList();
    std::vector<LabPoint> points;
    for (size_t i = 0; i < strain.size(); ++i) {
        // The strain list sets the number of points. A missing or negative damping becomes
        // NO_VALUE: three strains with dampings 2 and -1 give 2, NO_VALUE and NO_VALUE.
        const double h = i < damping.size() && damping[i] >= 0 ? damping[i] : NO_VALUE;
        points.emplace_back(strain[i], i < ratio.size() ? ratio[i] : NO_VALUE, h);
    }
    return points;
}
