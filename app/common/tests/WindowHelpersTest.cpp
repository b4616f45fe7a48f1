/*
 * Checks the window helpers on real widgets and small images: finding items by number, converting
 * rectangles, composing an option picture and copying text. The picture test first checks composed
 * pixels on their own, then draws the same picture on a label and on a plain widget and reads the
 * result back. The clipboard test empties the box recorder first, so that its last check sees only
 * boxes raised by the copies.
 */
#include "MessageBoxRecorder.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowHelpers, ItemsByIdAndTheirRectangles)
{
    QWidget dialog;
    dialog.resize(200, 100);
    QWidget group(&dialog);
    group.setGeometry(10, 20, 150, 70);
    QLabel origin(&dialog);
    origin.setGeometry(0, 0, 30, 10);
    QLabel inner(&group);
    inner.setGeometry(5, 6, 40, 12);
    SetDlgCtrlID(&origin, 1017);
    SetDlgCtrlID(&inner, 1133);
    // inner is a child of group, not of the dialog, so the search has to go below the direct
    // children.
    EXPECT_EQ(GetDlgItem(&dialog, 1133), &inner);
    EXPECT_EQ(GetDlgItem(&dialog, 4), nullptr);
    EXPECT_EQ(GetDlgCtrlID(&inner), 1133);
    EXPECT_EQ(GetDlgItemRect(&dialog, 1017), QRect(0, 0, 30, 10));
    // The rectangle is in dialog coordinates: group at (10, 20) plus inner at (5, 6) gives (15,
    // 26).
    EXPECT_EQ(GetDlgItemRect(&dialog, 1133), QRect(15, 26, 40, 12));

    const QRect px = MapDialogRect(&dialog, QRect(0, 0, 8, 16));
    // Eight vertical dialog units make one font height, so 16 units make two.
    EXPECT_EQ(px.height(), 2 * dialog.fontMetrics().height());
    EXPECT_GT(px.width(), 0);
    EXPECT_TRUE(LoadResBitmap(999999).isNull());
}

TEST(WindowHelpers, OptionPictureIsBrightWhenChosenAndDimmedOtherwise)
{
    const QSize item(20, 16);
    const int border = 1, inset = 3;
    QImage picture(18, 14, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(10, 7, QColor(30, 60, 90));
    QImage frame(18, 14, QImage::Format_RGB32);
    frame.fill(Qt::red);

    const QImage chosen = ComposeOptionBitmap(picture, frame, item, true, border, inset);
    EXPECT_EQ(chosen.pixelColor(0, 0).alpha(), 0);          // the border is left alone
    EXPECT_EQ(chosen.pixelColor(1, 1), QColor(Qt::red));    // the frame's rim, inset wide
    EXPECT_EQ(chosen.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(chosen.pixelColor(4, 4), QColor(Qt::white));  // the picture inside
    // Item pixels are picture pixels shifted by the border: (11, 8) shows the marked pixel (10,
    // 7).
    EXPECT_EQ(chosen.pixelColor(11, 8), QColor(30, 60, 90));

    const QImage other = ComposeOptionBitmap(picture, frame, item, false, border, inset);
    EXPECT_EQ(other.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(other.pixelColor(1, 1), QColor(170, 170, 170));  // 255 / 1.5
    // Each channel is divided by 1.5, so (30, 60, 90) becomes (20, 40, 60). The rim is dimmed
    // white, not red: no frame is drawn here.
    EXPECT_EQ(other.pixelColor(11, 8), QColor(20, 40, 60));

    QWidget dialog;
    QLabel label(&dialog);
    label.resize(item);
    QWidget plain(&dialog);
    plain.resize(item);
    // With 1 and 0 the picture comes out dimmed; with two equal numbers, as below, the frame
    // appears.
    DrawBitmapOnItem(&label, picture, frame, 1, 0, border, inset);
    EXPECT_EQ(label.pixmap().toImage().pixelColor(1, 1), QColor(170, 170, 170));
    DrawBitmapOnItem(&plain, picture, frame, 0, 0, border, inset);
    const QImage shown = plain.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
}

TEST(WindowHelpers, CopyTextToClipboard)
{
    ClearRecordedBoxes();
    EXPECT_TRUE(CopyTextToClipboard(nullptr, QStringLiteral("N\tSR\r\n1\t0.3\r\n")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("N\tSR\r\n1\t0.3\r\n"));
    EXPECT_TRUE(CopyTextToClipboard(nullptr, QString()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    EXPECT_TRUE(RecordedBoxes().empty());
}
