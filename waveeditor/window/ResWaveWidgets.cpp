/*
 * Creates the buttons, labels, radio groups and display grids that pages are assembled from,
 * painting the button pictures in code. New widgets are given a Qt parent, which deletes them, so
 * callers hold plain pointers. Labels, the radio group and the peak grid are placed from dialog
 * units, while the caller positions the buttons. A display grid needs its rows and columns set up
 * before FitDisplayGrid can derive its size from them.
 */
#include "ResWaveWidgets.h"
#include "ExpButton.h"
#include "GridCells.h"
#include "ResWaveStrings.h"
#include "Spread7.h"
#include "WindowHelpers.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

// Any picture number other than 0 and 1 gives the question mark. The button gets no control id
// here; the caller assigns it.
CExpButton* MakeSmallButton(QWidget* parent, int picture, const QString& tip)
{
    QPixmap normal(20, 20), pushed(20, 20);
    for (QPixmap* pm : {&normal, &pushed}) {
        pm->fill(pm == &normal ? QColor(240, 240, 240) : QColor(200, 215, 240));
        // The painter ends with each pass of the loop, so both pixmaps are finished before
        // SetBitmaps receives them.
        QPainter p(pm);
        p.setPen(QPen(QColor(40, 40, 90), 1));
        // With a one-pixel pen the outline covers one pixel more than the given size, so 19
        // reaches the last pixel of the 20-pixel picture.
        p.drawRect(0, 0, 19, 19);
        if (picture == 0) {  // two sheets
            p.drawRect(4, 3, 9, 11);
            // Filling the front sheet with the background colour hides the lines of the sheet
            // behind it.
            p.fillRect(7, 6, 9, 11, pm == &normal ? QColor(240, 240, 240) : QColor(200, 215, 240));
            p.drawRect(7, 6, 9, 11);
        } else if (picture == 1) {  // axes with a curve
            p.drawLine(4, 16, 16, 16);
            p.drawLine(4, 16, 4, 4);
            p.setPen(QPen(QColor(220, 0, 0), 1.5));
            p.drawLine(5, 13, 9, 7);
            p.drawLine(9, 7, 15, 11);
        } else {
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(14);
            p.setFont(f);
            p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        }
    }
    auto* b = new CExpButton(parent);
    b->SetBitmaps(normal, pushed);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    // Inside a dialog, an auto-default button could be triggered by the Enter key.
    b->setAutoDefault(false);
    return b;
}

// The pictures of the zoom buttons: 0 zoom in, 1 zoom out, 2 the whole embankment.
QPixmap ZoomPicture(int kind, bool pushed)
{
    QPixmap pm(24, 24);
    pm.fill(pushed ? QColor(200, 215, 240) : QColor(240, 240, 240));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 90), 1));
    p.drawRect(0, 0, 23, 23);
    if (kind == 2) {
        QPolygonF bank;
        bank << QPointF(3, 18) << QPointF(8, 8) << QPointF(16, 8) << QPointF(21, 18);
        p.setBrush(QColor(150, 200, 120));
        p.drawPolygon(bank);
        p.drawLine(2, 18, 22, 18);
        return pm;
    }
    p.setPen(QPen(QColor(40, 40, 90), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 10), 6, 6);
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    // The horizontal stroke alone reads as a minus; kind 0 adds the vertical one to make a plus.
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (kind == 0)
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
    return pm;
}

CExpButton* MakeZoomButton(QWidget* parent, int id, int kind, const QString& name, const QString& tip)
{
    auto* b = new CExpButton(parent);
    SetDlgCtrlID(b, id);
    b->SetBitmaps(ZoomPicture(kind, false), ZoomPicture(kind, true));
    b->setToolTip(tip);
    b->setAccessibleName(name);
    b->setAutoDefault(false);
    b->resize(26, 26);
    return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& dialogUnits)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(MapDialogRect(parent, dialogUnits));
    return l;
}

// The size is set first because the lock covers exactly cells 1 to cols and 1 to rows.
void SetUpDisplayGrid(CSpread7* grid, int cols, int rows)
{
    grid->SetMaxCols(cols);
    grid->SetMaxRows(rows);
    SetCellBackColor(grid, -1, -1, kResWaveGridColour);
    SetBlockLock(grid, 1, 1, cols, rows, TRUE);
}

// Sizes the grid to its contents, keeping its position. With a header of 110 and two columns of
// 75, the width is 260 plus both frame edges. Scroll bars are switched off since everything fits,
// so call this again if rows, columns or row heights change.
void FitDisplayGrid(CSpread7* grid, int headerWidth, int colWidth)
{
    grid->verticalHeader()->setFixedWidth(headerWidth);
    for (int c = 1; c <= grid->GetMaxCols(); ++c)
        grid->SetColWidth(c, colWidth);
    int height = 2 * grid->frameWidth() + (grid->horizontalHeader()->isHidden() ? 0 : grid->horizontalHeader()->sizeHint().height());
    for (int r = 0; r < grid->rowCount(); ++r)
        height += grid->rowHeight(r);
    const int width = 2 * grid->frameWidth() + headerWidth + grid->GetMaxCols() * colWidth;
    grid->resize(width, height);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The radio buttons are children of the group box, which makes them exclusive among themselves and
// places them relative to it. None is checked here; the page picks the initial one.
void MakeGraphKindGroup(QWidget* page, const QRect& dialogUnits, QRadioButton* (&kinds)[3])
{
    auto* group = new QGroupBox(ResWaveText(RwText::GraphKind), page);
    group->setGeometry(MapDialogRect(page, dialogUnits));
    const RwText texts[3] = {RwText::KindTime, RwText::KindResponse, RwText::KindFourier};
    const int x[3] = {8, 92, 226};
    const int width[3] = {82, 132, 120};
    for (int k = 0; k < 3; ++k) {
        kinds[k] = new QRadioButton(ResWaveText(texts[k]), group);
        SetDlgCtrlID(kinds[k], 1124 + k);
        kinds[k]->setGeometry(MapDialogRect(page, QRect(x[k], 12, width[k], 12)));
    }
}

// The columns are maximum and minimum, row 1 the acceleration and row 2 its time; callers address
// cells as column, then row.
CSpread7* MakePeakGrid(QWidget* page, const QRect& dialogUnits)
{
    auto* grid = new CSpread7(page);
    SetDlgCtrlID(grid, 1123);
    SetUpDisplayGrid(grid, 2, 2);
    SetCellText(grid, 1, CSpread7::SpreadHeader, ResWaveText(RwText::Maximum));
    SetCellText(grid, 2, CSpread7::SpreadHeader, ResWaveText(RwText::Minimum));
    SetCellText(grid, CSpread7::SpreadHeader, 1, ResWaveText(RwText::AccelerationColumn));
    SetCellText(grid, CSpread7::SpreadHeader, 2, ResWaveText(RwText::TimeColumn));
    grid->setGeometry(MapDialogRect(page, dialogUnits));
    return grid;
}
