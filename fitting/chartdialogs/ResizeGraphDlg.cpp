/*
 * Shows a private copy of a chart in a child frame and turns mouse input on that frame into the
 * copy's zoom and pan. The constructor installs the dialog as the frame's event filter, so wheel,
 * drag and context menu all arrive in eventFilter, which repaints after a change. The resize
 * manager is set up at the first show; until then resizeEvent leaves the frame alone. Screen and
 * clipboard use the same Draw call in enlarged mode, so both get the same layout.
 */
#include "ResizeGraphDlg.h"

#include "DC.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

// The white frame the chart is drawn in.
class CResizeGraphDlg::ChartFrame : public QWidget {
public:
    explicit ChartFrame(CResizeGraphDlg* owner) : QWidget(owner), m_owner(owner)
    {
        // Qt no longer clears the background before a paint, so Draw has to cover the whole
        // rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CDC dc(&painter);
        m_owner->m_graph.Draw(dc, CRect(0, 0, width(), height()), LiquefactionGraph::modeEnlarged);
    }

private:
    // Not owned: the dialog is the Qt parent and deletes the frame.
    CResizeGraphDlg* m_owner;
};

CResizeGraphDlg::CResizeGraphDlg(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_language = GetUiLocale();
    m_frame = new ChartFrame(this);
    SetDlgCtrlID(m_frame, IDC_FRAME);
    m_frame->installEventFilter(this);
    // Template 549 x 290 dialog units, the frame 548 x 289 at its origin. The
    // height keeps the template's proportions with the usual dialog font (a
    // vertical unit 13/12 of a horizontal one), for which the enlarged layout
    // of the chart leaves room for the x-axis title.
    const QRect size = MapDialogRect(this, QRect(0, 0, 549, 290));
    const int frameWidth = size.width() * 548 / 549;
    // Multiplies before dividing to keep the integer precision: a dialog 1098 pixels wide gives a
    // frame of 1096 x 626.
    const int frameHeight = frameWidth * 289 * 13 / (548 * 12);
    m_frame->setGeometry(0, 0, frameWidth, frameHeight);
    // Keeps the template's strip below the frame: a mapped height of 580 adds 580 - 578 = 2
    // pixels.
    resize(size.width(), frameHeight + (size.height() - size.height() * 289 / 290));
}

CResizeGraphDlg::~CResizeGraphDlg() = default;

// Zoom and pan made here stay in the copy and do not reach the page's chart. Nothing is repainted,
// so a call on a visible dialog needs InvalidateGraphArea after it.
void CResizeGraphDlg::SetGraph(const LiquefactionGraph& graph, int kind)
{
    (void)kind;
    m_graph = graph;
}

int CResizeGraphDlg::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CResizeGraphDlg::showEvent(QShowEvent* event)
{
    if (m_initialising)
        OnInitDialog();
    QDialog::showEvent(event);
}

void CResizeGraphDlg::OnInitDialog()
{
    // Read again, so that a language change between construction and the first show still counts.
    m_language = GetUiLocale();
    setWindowTitle(LoadResString(IDS_CHART_LARGE_GRAPH, m_language));
    const QSize opening = size();
    m_resize.RemoveAll();
    m_resize.Init(QRect(QPoint(0, 0), opening), opening, opening + QSize(9999, 9999));
    m_resize.AddControl(this, m_frame, false, false, true, true, true);
    m_resize.ApplyTrackSizes(this);
    // Cleared last: a resize arriving during the set-up would otherwise be laid out from a
    // half-filled m_resize.
    m_initialising = false;
}

// The frame is laid out on every size change, from the keyboard as well as
// from a drag of the border.
void CResizeGraphDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_initialising)
        return;
    m_resize.Resize(QRect(QPoint(0, 0), size()));
    m_frame->update();
}

void CResizeGraphDlg::InvalidateGraphArea()
{
    // repaint draws at once, where update would queue and merge requests, so the chart follows
    // each step of a drag.
    m_frame->repaint();
}

bool CResizeGraphDlg::InFrame(const QPoint& globalPos) const
{
    return m_frame->rect().contains(m_frame->mapFromGlobal(globalPos));
}

// Returning true ends the event here; false lets the frame handle it as usual.
bool CResizeGraphDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_frame)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        if (InFrame(e->globalPosition().toPoint())) {
            const int delta = e->angleDelta().y();
            // Only the sign of delta counts, so one event is one step. The two factors are
            // inverse, so a step in and a step out cancel unless a limit cuts one: from 7.45 a
            // step in gives 8, and the step out then 6.4.
            if (delta > 0)
                m_graph.zoom = std::min(m_graph.zoom * 1.25, 8.0);
            else if (delta < 0)
                m_graph.zoom = std::max(m_graph.zoom * 0.8, 1.0);
            InvalidateGraphArea();
        }
        e->accept();
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if ((e->button() == Qt::LeftButton || e->button() == Qt::MiddleButton) && m_frame->rect().contains(e->position().toPoint())) {
            m_dragging = true;
            m_lastPoint = e->position().toPoint(); // Qt keeps the mouse on the frame until release
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_dragging && (e->button() == Qt::LeftButton || e->button() == Qt::MiddleButton)) {
            m_dragging = false;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_dragging) {
            const QPoint p = e->position().toPoint();
            // Adds the movement since the last event: from (100, 50) to (112, 45) pan changes by
            // (12, -5). m_lastPoint must then move along, or the same distance would count again.
            m_graph.pan = CPoint(m_graph.pan.x + p.x() - m_lastPoint.x(), m_graph.pan.y + p.y() - m_lastPoint.y());
            m_lastPoint = p;
            InvalidateGraphArea();
        }
        return false;
    }
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(event);
        if (InFrame(e->globalPos())) {
            QMenu* menu = CreateContextMenu();
            menu->exec(e->globalPos());
            // exec returns once the menu has closed. Without the delete, every right click would
            // leave another menu hanging on the dialog until it is destroyed.
            menu->deleteLater();
        }
        return true;
    }
    default:
        return false;
    }
}

QMenu* CResizeGraphDlg::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(m_language == LOCALE_ENGLISH ? QStringLiteral("Copy(&C)") : QStringLiteral("コピー (&C)"));
    copy->setData(ID_COPY_GRAPH);
    connect(copy, &QAction::triggered, this, &CResizeGraphDlg::OnCopyGraph);
    return menu;
}

QImage CResizeGraphDlg::RenderFrame()
{
    const int w = m_frame->width();
    const int h = m_frame->height();
    // At least 1 x 1, because a null image cannot be painted on.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope destroys dc before the image is returned, so no painter is left working
        // on it.
        CDC dc(&image);
        m_graph.Draw(dc, CRect(0, 0, w, h), LiquefactionGraph::modeEnlarged);
    }
    return image;
}

// The clipboard is read back to tell whether it took the bitmap; the message
// is the same in both languages.
void CResizeGraphDlg::OnCopyGraph()
{
    const QImage image = RenderFrame();
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard)
        clipboard->setImage(image);
    // A clipboard without a picture returns a null image of size 0 x 0, which cannot equal the
    // rendered size of at least 1 x 1.
    if (!clipboard || clipboard->image().size() != image.size())
        ShowMessageBox(QStringLiteral("クリップボードのオープンに失敗しました。"), QStringLiteral("Clipboard"), MB_OK | MB_ICONERROR);
}
