/*
 * Paints the pictures in code and builds buttons around them. CreateGraphButton fixes the button's
 * size first and then asks GraphButtonPicture for a normal and a pushed pixmap to fit it. The
 * shapes are given as fractions of a centred square, so they scale with the requested size.
 */
#include "GraphButtons.h"

#include "ExpButton.h"
#include "WindowHelpers.h"

#include <QPainter>
#include <algorithm>

QPixmap GraphButtonPicture(GraphButton kind, const QSize& size, bool pushed)
{
    QPixmap pixmap(size);
    pixmap.fill(pushed ? QColor(200, 200, 200) : QColor(240, 240, 240));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int off = pushed ? 1 : 0;
    // The shorter side is the unit for the shapes. At 18 x 16, s is 16 and the origin moves right
    // by 1, plus one pixel each way when pushed.
    const double s = std::min(size.width(), size.height());
    p.translate((size.width() - s) / 2 + off, (size.height() - s) / 2 + off);
    QPen pen(QColor(30, 60, 120), std::max(1.0, s / 10));
    p.setPen(pen);
    switch (kind) {
    case GraphButton::ZoomIn:
    case GraphButton::ZoomReset: {
        // Both zoom pictures share the lens, the handle and the horizontal stroke; the vertical
        // stroke added for ZoomIn turns the minus into a plus.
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
        // Drawn second with a white brush, so it covers the corner of the first sheet and appears
        // to lie on top.
        p.drawRect(QRectF(s * 0.38, s * 0.32, s * 0.45, s * 0.55));
        break;
    case GraphButton::CopyTable: {  // a sheet of cells, its heading row shaded
        const QRectF sheet(s * 0.12, s * 0.15, s * 0.76, s * 0.7);
        // Filled before the outline and the cell lines, which would otherwise be partly covered.
        p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), sheet.height() / 3), QColor(200, 215, 240));
        p.setBrush(Qt::NoBrush);
        p.drawRect(sheet);
        QPen thin = pen;
        thin.setWidthF(std::max(1.0, s / 20));
        p.setPen(thin);
        // Lines at one and two thirds in both directions make 3 x 3 cells.
        for (int i = 1; i < 3; ++i) {
            p.drawLine(QPointF(sheet.left(), sheet.top() + sheet.height() * i / 3),
                       QPointF(sheet.right(), sheet.top() + sheet.height() * i / 3));
            p.drawLine(QPointF(sheet.left() + sheet.width() * i / 3, sheet.top()),
                       QPointF(sheet.left() + sheet.width() * i / 3, sheet.bottom()));
        }
        break;
    }
    case GraphButton::Help: {  // a question mark in a circle
        p.setBrush(QColor(255, 250, 220));
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(8, static_cast<int>(s * 0.6)));
        p.setFont(f);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case GraphButton::Settings: {
        p.setBrush(QColor(255, 230, 160));
        p.drawEllipse(QRectF(s * 0.1, s * 0.15, s * 0.8, s * 0.7));
        const QColor dots[] = {Qt::red, QColor(0, 150, 0), Qt::blue};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(dots[i]);
            // The dots start at 0.22, 0.42 and 0.62 of s and are 0.15 wide, which leaves gaps of
            // 0.05.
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
    // Each dimension is raised to its minimum separately, so a wide but low result still gets its
    // 20 pixels of height.
    const QSize size = MapDialogRect(parent, QRect(0, 0, 14, 13)).size().expandedTo(QSize(22, 20));
    b->setFixedSize(size);
    // The pictures are four pixels smaller than the button in each direction, 18 x 16 at the
    // least.
    b->SetBitmaps(GraphButtonPicture(kind, size - QSize(4, 4), false), GraphButtonPicture(kind, size - QSize(4, 4), true));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    return b;
}
