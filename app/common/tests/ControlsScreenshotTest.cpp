// Renders every common control into PNG files for a person to look at:
// <build>/screenshots/controls.png, progress.png, colordialog.png, savedialog.png.
#include "EnglishMessageBox.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "ExpStatic.h"
#include "GridCells.h"
#include "NoValue.h"
#include "ScreenshotFolder.h"
#include "Spread7.h"
#include "SubCalcProgressDlg.h"
#include "SubWordProgressDlg.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QString ShotFolder() { return ScreenshotFolder(QString()); }

// Saves the widget's picture and checks it shows more than one colour.
void Save(QWidget& w, const QString& name)
{
    // Pending show, layout and resize events are handled first, so that the picture has the final
    // geometry.
    QApplication::processEvents();
    const QImage img = w.grab().toImage();
    // An ASSERT leaves this function alone; the test goes on with its next picture.
    ASSERT_FALSE(img.isNull());
    const QString path = ShotFolder() + QLatin1Char('/') + name;
    ASSERT_TRUE(img.save(path)) << path.toStdString();
    // Acts as a flag: both loops stop at the first pixel that differs from the top-left one.
    // Sampling every third pixel in both directions is enough to tell a drawn widget from a blank
    // one.
    int colours = 0;
    QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height() && colours == 0; y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first) {
                ++colours;
                break;
            }
    EXPECT_GT(colours, 0) << name.toStdString();
}

// A picture with two clearly different colours, an ellipse of b set 4 pixels inside a ground of a,
// so that scaling and placement on a button can be seen.
QPixmap Picture(QSize size, QColor a, QColor b)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), a);
    p.setBrush(b);
    p.drawEllipse(img.rect().adjusted(4, 4, -4, -4));
    return QPixmap::fromImage(img);
}

// Puts the grid's features side by side: a two-row header with a span, coloured, number, combo,
// button and check box cells, locked cells and a selection. Rows 1 to 5 are strata and row 6 is
// the base.
void FillGrid(CSpread7* g)
{
    g->SetMaxCols(6);
    g->SetMaxRows(6);
    g->SetColHeaderRows(2);
    SetCellText(g, CSpread7::SpreadHeader, CSpread7::SpreadHeader, QStringLiteral("地層\n番号"));
    SetCellText(g, 1, CSpread7::SpreadHeader, QStringLiteral("色"));
    SetCellText(g, 2, CSpread7::SpreadHeader, QStringLiteral("地層名"));
    SetCellText(g, 3, CSpread7::SpreadHeader, QStringLiteral("応答倍率"));
    // The heading spans columns 3 and 4, over the two subheadings set next.
    g->AddCellSpan(3, CSpread7::SpreadHeader, 2, 1);
    SetCellText(g, 3, CSpread7::SpreadHeader2, QStringLiteral("補正前"));
    SetCellText(g, 4, CSpread7::SpreadHeader2, QStringLiteral("補正後"));
    SetCellText(g, 5, CSpread7::SpreadHeader, QStringLiteral("材料選択"));
    SetCellText(g, 6, CSpread7::SpreadHeader, QStringLiteral("設定\n画面"));
    for (int c : {1, 2})
        SetCellText(g, c, CSpread7::SpreadHeader2, QString());
    for (int r = 1; r <= 5; ++r) {
        SetCellBackColor(g, 1, r, r % 2 ? RGB(180, 220, 160) : RGB(230, 200, 150));
        SetCellText(g, 2, r, QStringLiteral("砂質土 %1").arg(r));
        SetCellNumberType(g, 3, r, 3, 0, 10);
        SetCellDouble(g, 3, r, 1.0 + 0.125 * r, 3);
        // Row 3 has no value, to show how such a cell looks among the numbers 1.2, 1.3, 1.5 and
        // 1.6 of the other rows.
        SetCellDouble(g, 4, r, r == 3 ? NO_VALUE : 1.1 + 0.1 * r, 3);
        // SetCellType works on the current cell, so column and row are set first. Column 6 below
        // changes the column alone and relies on the row still being r.
        g->SetCol(5);
        g->SetRow(r);
        g->SetCellType(CSpread7::TypeComboBox);
        for (const char* item : {"線形粘弾性体", "HDモデル", "GHEモデル", "実験データ"})
            AddCellComboItem(g, 5, r, QString::fromUtf8(item));
        // Rows 1 to 5 choose entries 1, 2, 3, 0 and 1, so all four entries appear as a choice.
        SetCellComboIndex(g, 5, r, r % 4);
        g->SetCol(6);
        g->SetCellType(CSpread7::TypeButton);
        g->SetTypeButtonText(QStringLiteral("…"));
    }
    // Column 2, rows 1 to 5: the name cells are locked and get a background of their own.
    SetBlockLock(g, 2, 1, 2, 5, TRUE);
    SetBlockBackColor(g, 2, 1, 2, 5, 0xCFFFFF);
    // The last stratum's button is locked and greyed, to compare with the usable ones above it.
    SetCellLock(g, 6, 5, TRUE);
    SetCellBackColor(g, 6, 5, 0xCFCFCF);
    // Row 2 already holds 1.1 + 0.2 = 1.3 here, so what this changes is the colour.
    SetCellTextColored(g, 4, 2, RGB(255, 0, 0), QStringLiteral("1.300"));
    // The cell must become a check box before it is given a check value.
    g->SetCol(1);
    g->SetRow(6);
    g->SetCellType(CSpread7::TypeCheckBox);
    SetCellCheck(g, 1, 6, 1);
    SetCellText(g, 2, 6, QStringLiteral("解析基盤"));
    SetCellText(g, CSpread7::SpreadHeader, 6, QStringLiteral("－"));
    g->SetGrayAreaBackColor(0xFFFFDB);
    g->SetColWidth(2, 90);
    g->SetColWidth(5, 110);
    g->SetSelection(3, 2, 4, 3);
}

} // namespace

// Draws the widgets on one page, then the progress windows and the two Qt dialogs one after
// another. The automatic check is just that no picture is a single colour; how the controls look
// is left to the viewer.
TEST(ControlsScreenshot, Gallery)
{
    // The widgets below are children of the page, which deletes them when the test ends.
    QWidget page;
    page.setWindowTitle(QStringLiteral("Vantrel controls"));
    auto* layout = new QGridLayout(&page);

    auto* title = new CExpStatic(&page);
    title->SetText(QStringLiteral("SR-N関係 データ入力 (CExpStatic, 11 pt)"));
    title->SetFontPoints(11);
    title->SetTextColor(RGB(0, 0, 160));
    layout->addWidget(title, 0, 0, 1, 4);

    auto* grid = new CSpread7(&page);
    FillGrid(grid);
    grid->setMinimumSize(560, 200);
    layout->addWidget(grid, 1, 0, 1, 4);

    const char* steps[] = {"設定方法", "地震波形", "応答倍率", "無効"};
    // One button for each state, from left to right: pushed, highlighted, plain and disabled.
    for (int i = 0; i < 4; ++i) {
        auto* b = new CExpButton(QString::fromUtf8(steps[i]), &page);
        b->SetToggleStyle();
        b->setMinimumSize(110, 30);
        b->SetPushed(i == 0);
        b->SetHighlight(i == 1);
        b->setEnabled(i != 3);
        layout->addWidget(b, 2, i);
    }

    auto* centred = new CExpButton(&page);
    // The 24 x 24 pictures are smaller than the 32 x 32 button, which leaves room to see where
    // they are placed.
    centred->SetBitmaps(Picture(QSize(24, 24), Qt::white, QColor(0, 120, 215)), Picture(QSize(24, 24), Qt::gray, Qt::darkBlue));
    centred->setFixedSize(32, 32);
    layout->addWidget(centred, 3, 0, Qt::AlignLeft);
    auto* stretched = new CExpButton(&page);
    // Square 16 x 16 pictures on a 60 x 32 button make stretching visible, as the circle turns
    // into a wide ellipse.
    stretched->SetStretchBitmaps(Picture(QSize(16, 16), Qt::yellow, Qt::red), Picture(QSize(16, 16), Qt::red, Qt::yellow));
    stretched->setFixedSize(60, 32);
    layout->addWidget(stretched, 3, 1, Qt::AlignLeft);

    auto* real = new CExpEdit(&page);
    real->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
    real->SetDouble(12.5);
    layout->addWidget(real, 4, 0);
    auto* integer = new CExpEdit(&page);
    integer->SetIntInput(3, 1, 100, NO_VALUE_INT);
    integer->SetInt(5);
    layout->addWidget(integer, 4, 1);
    auto* readOnly = new CExpEdit(&page);
    readOnly->SetText(QStringLiteral("read-only"));
    readOnly->setReadOnly(true);
    layout->addWidget(readOnly, 4, 2);

    // The item's 100 x 60 less a border of 1 on each side, so the picture fills the inside
    // exactly.
    QImage option(QSize(98, 58), QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is used.
        QPainter p(&option);
        p.fillRect(option.rect(), QColor(120, 200, 255));
        p.setPen(Qt::black);
        p.drawText(option.rect(), Qt::AlignCenter, QStringLiteral("方法"));
    }
    QImage frame(option.size(), QImage::Format_RGB32);
    frame.fill(QColor(255, 140, 0));
    for (int i = 0; i < 2; ++i) {
        auto* item = new QLabel(&page);
        // The size must be fixed before drawing: the picture is composed at the item's size at
        // that moment and is not redrawn later.
        item->setFixedSize(100, 60);
        // Current is 0, so item 0 shows the chosen look with a rim of 3 pixels and item 1 the
        // dimmed one.
        DrawBitmapOnItem(item, option, frame, 0, i, 1, 3);
        layout->addWidget(item, 5, i);
    }
    page.resize(620, 460);
    page.show();
    Save(page, QStringLiteral("controls.png"));

    // The constructor shows the window, so no show() is needed here or for the Word window below.
    CSubCalcProgressDlg calc(nullptr);
    calc.SetRange(100);
    calc.SetPos(40);
    // Rounded to three decimals, this appears as "12.346 %".
    calc.SetAverageError(12.34567);
    Save(calc, QStringLiteral("progress.png"));
    CSubWordProgressDlg word(nullptr);
    word.SetRange(10);
    word.SetPos(7);
    Save(word, QStringLiteral("wordprogress.png"));

    QColorDialog colors;
    RelabelColorDialog(colors, true);
    colors.show();
    Save(colors, QStringLiteral("colordialog.png"));
    // Declared before the dialog that lists it, so the folder is removed after the dialog is gone.
    QTemporaryDir folder;
    // Creates an empty file to give the dialog an entry to list; the temporary QFile closes it at
    // the end of the statement.
    QFile(folder.filePath(QStringLiteral("sample.csv"))).open(QIODevice::WriteOnly);
    QFileDialog save(nullptr, QString(), folder.path());
    save.setAcceptMode(QFileDialog::AcceptSave);
    RelabelFileDialog(save, true);
    save.show();
    Save(save, QStringLiteral("savedialog.png"));
}
