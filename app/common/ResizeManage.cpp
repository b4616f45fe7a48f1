/*
 * Moves and stretches a dialog's controls as it changes size. Each control's rectangle is recorded
 * when it is added, and Resize hands every control the difference from the dialog's initial size.
 * Working from the start rather than the last size keeps repeated resizing from adding up errors.
 * The size given to Init therefore has to be the one the dialog had when the controls were added.
 */
#include "ResizeManage.h"

#include <QRegion>
#include <algorithm>
#include <QWidget>

// ---- CResizeCtrl ----------------------------------------------------------------

QRect CResizeCtrl::CurrentRect() const
{
    // Goes through global coordinates because the control may sit inside another widget of the
    // parent.
    return QRect(parent->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
}

void CResizeCtrl::Setup(QWidget* parentWindow, QWidget* ctrl, bool mx, bool my, bool gw, bool gh, bool rp)
{
    parent = parentWindow;
    control = ctrl;
    moveX = mx;
    moveY = my;
    growWidth = gw;
    growHeight = gh;
    repaintParent = rp;
    if (control && parent)
        initialRect = CurrentRect();
}

void CResizeCtrl::Apply(int dx, int dy)
{
    if (!control || !parent)
        return;
    int x = initialRect.x(), y = initialRect.y(), w = initialRect.width(), h = initialRect.height();
    if (moveX)
        x += dx;
    if (moveY)
        y += dy;
    if (growWidth)
        w += dx;
    if (growHeight)
        h += dy;
    // Has to be taken before setGeometry changes it.
    const QRect old = repaintParent ? CurrentRect() : QRect();
    // From the parent's coordinates to those of the control's own parent widget.
    QPoint pos(x, y);
    if (QWidget* holder = control->parentWidget(); holder && holder != parent)
        pos = holder->mapFromGlobal(parent->mapToGlobal(pos));
    // A control 80 wide with dx -100 stops at width 0 and regains its width later, as initialRect
    // is untouched.
    control->setGeometry(QRect(pos, QSize(std::max(0, w), std::max(0, h))));
    if (repaintParent) {
        // A control that shrank leaves a strip of the parent to repaint.
        const QRect now = CurrentRect();
        if (now.width() < old.width() || now.height() < old.height())
            parent->update(QRegion(old).subtracted(QRegion(now)));
    } else {
        control->update();
    }
}

// ---- CResizeManage -------------------------------------------------------------

void CResizeManage::AddControl(QWidget* parent, QWidget* control, bool moveX, bool moveY, bool growWidth,
                               bool growHeight, bool repaintParent)
{
    auto c = std::make_unique<CResizeCtrl>();
    c->Setup(parent, control, moveX, moveY, growWidth, growHeight, repaintParent);
    m_controls.push_back(std::move(c));
}

void CResizeManage::Init(int left, int top, int right, int bottom, int minWidth, int minHeight, int maxWidth,
                         int maxHeight)
{
    // Right and bottom are exclusive: left 10 and right 110 make a width of 100.
    m_initialRect = QRect(left, top, right - left, bottom - top);
    m_minTrackSize = QSize(minWidth, minHeight);
    m_maxTrackSize = QSize(maxWidth, maxHeight);
}

void CResizeManage::Init(const QRect& rect, const QSize& minTrack, const QSize& maxTrack)
{
    m_initialRect = rect;
    m_minTrackSize = minTrack;
    m_maxTrackSize = maxTrack;
}

void CResizeManage::ApplyTrackSizes(QWidget* dialog) const
{
    dialog->setMinimumSize(m_minTrackSize);
    dialog->setMaximumSize(m_maxTrackSize);
}

void CResizeManage::Resize(const QRect& newRect)
{
    const int dx = newRect.width() - m_initialRect.width();
    const int dy = newRect.height() - m_initialRect.height();
    // Controls are applied in the order they were added. A managed widget that holds another one
    // should be added before it, because the inner position is worked out from where the holder is
    // at that moment.
    for (const auto& c : m_controls)
        c->Apply(dx, dy);
}
