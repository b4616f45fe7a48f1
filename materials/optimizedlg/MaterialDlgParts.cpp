#include "MaterialDlgParts.h"

#include "DC.h"
#include "ExpButton.h"
#include "LabPoint.h"
#include "GraphScale.h"
#include "GridCells.h"
#include "Spread7.h"
#include "WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>

CRect ZoomedPlotRect(int w, int h, double zoom, int panX, int panY)
{
    CRect p(60, 16, w - 150, h - 48);
    const int pw = p.Width();
    const int ph = p.Height();
    CPoint c = p.CenterPoint();
    if (panX != 0 || panY != 0) {
        c.x += static_cast<int>(panX / zoom);
        c.y += static_cast<int>(panY / zoom);
    }
    const int hw = static_cast<int>((pw / 2) * zoom);
    const int hh = static_cast<int>((ph / 2) * zoom);
    return CRect(c.x - hw, c.y - hh, c.x + hw, c.y + hh);
}

MaterialGraphFrame::MaterialGraphFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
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

void MaterialGraphFrame::ZoomReset()
{
    m_zoom = 1.0;
    m_panX = m_panY = 0;
    m_dragging = false;
    Redraw();
    emit ZoomChanged();
}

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
    if (m_zoom > 1.0) {
        scale.scale = m_zoom;
        scale.baseScale = 1.0;
        scale.scaleLocked = true;
    }
    const CRect clip(0, 0, image.width(), image.height());
    m_draw(scale, clip, ZoomedPlotRect(image.width(), image.height(), m_zoom, m_panX, m_panY));
}

QImage MaterialGraphFrame::Render()
{
    QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    Paint(image);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    return image;
}

QImage MaterialGraphFrame::CopyPicture()
{
    const QImage all = Render();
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
    grabMouse();
}

void MaterialGraphFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint p = event->position().toPoint();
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
    event->accept();
}

void MaterialGraphFrame::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QPixmap GraphButtonPicture(GraphButton kind, const QSize& size, bool pushed)
{
    QPixmap pixmap(size);
    pixmap.fill(pushed ? QColor(200, 200, 200) : QColor(240, 240, 240));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int off = pushed ? 1 : 0;
    const double s = std::min(size.width(), size.height());
    p.translate((size.width() - s) / 2 + off, (size.height() - s) / 2 + off);
    QPen pen(QColor(30, 60, 120), std::max(1.0, s / 10));
    p.setPen(pen);
    switch (kind) {
    case GraphButton::ZoomIn:
    case GraphButton::ZoomReset: {
        const QRectF lens(s * 0.12, s * 0.12, s * 0.5, s * 0.5);
        p.drawEllipse(lens);
        p.drawLine(QPointF(s * 0.55, s * 0.55), QPointF(s * 0.88, s * 0.88));
        const QPointF c = lens.center();
        p.drawLine(QPointF(c.x() - s * 0.14, c.y()), QPointF(c.x() + s * 0.14, c.y()));
        if (kind == GraphButton::ZoomIn)
            p.drawLine(QPointF(c.x(), c.y() - s * 0.14), QPointF(c.x(), c.y() + s * 0.14));
        break;
    }
    case GraphButton::Copy:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.15, s * 0.12, s * 0.45, s * 0.55));
        p.drawRect(QRectF(s * 0.38, s * 0.32, s * 0.45, s * 0.55));
        break;
    case GraphButton::Settings: {
        p.setBrush(QColor(255, 230, 160));
        p.drawEllipse(QRectF(s * 0.1, s * 0.15, s * 0.8, s * 0.7));
        const QColor dots[] = {Qt::red, QColor(0, 150, 0), Qt::blue};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(dots[i]);
            p.drawEllipse(QRectF(s * (0.22 + 0.2 * i), s * 0.32, s * 0.15, s * 0.15));
        }
        break;
    }
    }
    return pixmap;
}

CExpButton* CreateGraphButton(QWidget* parent, int id, GraphButton kind, const QString& tip)
{
    auto* b = new CExpButton(parent);
    SetDlgCtrlID(b, id);
    const QSize size = MapDialogRect(parent, QRect(0, 0, 14, 13)).size().expandedTo(QSize(22, 20));
    b->setFixedSize(size);
    b->SetBitmaps(GraphButtonPicture(kind, size - QSize(4, 4), false), GraphButtonPicture(kind, size - QSize(4, 4), true));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    return b;
}

void FitGridToCells(CSpread7* grid)
{
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * grid->frameWidth() + grid->horizontalHeader()->length();
    if (!grid->verticalHeader()->isHidden())
        width += std::max(grid->verticalHeader()->sizeHint().width(), grid->GetColWidth(CSpread7::SpreadHeader));
    int height = 2 * grid->frameWidth() + grid->verticalHeader()->length();
    if (!grid->horizontalHeader()->isHidden())
        height += grid->horizontalHeader()->sizeHint().height();
    grid->setFixedSize(width, height);
}

int HeaderTextWidth(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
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
        grid->SetColWidth(c, std::max(HeaderTextWidth(fm, QString::fromUtf8(heads[c - 1])),
                                      fm.horizontalAdvance(QStringLiteral("1.0000E-10")) + 14));
    }
    SetCellNumberType(grid, 2, -1, 5, 0, 10);
    SetCellNumberType(grid, 3, -1, 2, 0, 100);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setFixedWidth(2 * grid->frameWidth() + grid->horizontalHeader()->length() +
                        fm.horizontalAdvance(QStringLiteral("1000")) + 16 + 18);
    grid->setFixedHeight(height);
    SetGridSelectionColor(grid);
}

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

bool HasNoBlankCells(CSpread7* grid, int points)
{
    const int count = std::min(points, grid->GetMaxRows());
    for (int row = 1; row <= count; ++row)
        for (int col = 1; col <= 3; ++col)
            if (GetCellText(grid, col, row).isEmpty())
                return false;
    return true;
}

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
    while (next != from && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()))
        next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
    event->accept();
    return true;
}

int GridCellTable::RowCount() const { return m_grid->GetMaxRows(); }
void GridCellTable::SetRowCount(int rows) { m_grid->SetMaxRows(rows); }
QString GridCellTable::Text(int col, int row) const { return GetCellText(m_grid, col, row); }
void GridCellTable::SetText(int col, int row, const QString& text) { SetCellText(m_grid, col, row, text); }
QString GridCellTable::RowHeader(int row) const { return GetCellText(m_grid, CSpread7::SpreadHeader, row); }
void GridCellTable::SetRowHeader(int row, const QString& text) { SetCellText(m_grid, CSpread7::SpreadHeader, row, text); }
bool GridCellTable::Checked(int col, int row) const { return GetCellCheck(m_grid, col, row) == 1; }
void GridCellTable::SetChecked(int col, int row, bool on) { SetCellCheck(m_grid, col, row, on ? 1 : 0); }
int GridCellTable::ComboIndex(int col, int row) const { return GetCellComboIndex(m_grid, col, row); }
void GridCellTable::SetComboIndex(int col, int row, int index) { SetCellComboIndex(m_grid, col, row, index); }
void GridCellTable::SetTextColor(int col, int row, COLORREF color) { SetCellForeColor(m_grid, col, row, color); }
