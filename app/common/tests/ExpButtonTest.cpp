#include "ExpButton.h"
#include "PaintCounter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor C(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QImage Draw(CExpButton& b, QSize size, unsigned state, QColor background = Qt::magenta)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    b.DrawItem(p, QRect(QPoint(0, 0), size), state);
    return img;
}

// The bounding box of the pixels of one colour inside the frames.
QRect Extent(const QImage& img, QColor color)
{
    QRect r;
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            if (img.pixelColor(x, y) == color)
                r |= QRect(x, y, 1, 1);
    return r;
}


} // namespace

TEST(ExpButton, StylesAndTheTogglePreset)
{
    CExpButton b;
    EXPECT_EQ(b.DrawStyle(), 0);
    b.SetToggleStyle();
    EXPECT_EQ(b.DrawStyle(), 3);
    EXPECT_TRUE(b.ToggleMode());
    EXPECT_EQ(b.TextColor(), 0xA00000u);
    EXPECT_EQ(b.FaceColor(), 0xFFBCA3u);
    EXPECT_EQ(b.PushedFaceColor2(), 0xEFE2B7u);
    EXPECT_EQ(b.ShadowColor(), 0xB4A791u);
    b.SetFaceColor(1, 2, 3, false);
    EXPECT_EQ(b.FaceColor(), RGB(1, 2, 3));
    b.SetBitmaps(QPixmap(4, 4), QPixmap(4, 4));
    EXPECT_EQ(b.DrawStyle(), 7);
    EXPECT_FALSE(b.ToggleMode());
    b.SetStretchBitmaps(QPixmap(4, 4), QPixmap(4, 4));
    EXPECT_EQ(b.DrawStyle(), 8);
}

TEST(ExpButton, FlatToggleFramesAndFills)
{
    CExpButton b;  // no caption: only fill and frames
    b.SetToggleStyle();
    const QSize size(40, 20);

    // Pushed and disabled: inner double frame in face colour 2, outer frame in
    // the dark shadow, on the highlight-colour fill.
    b.SetPushed(true);
    QImage img = Draw(b, size, CExpButton::ODS_DISABLED);
    EXPECT_EQ(img.pixelColor(0, 0), C(b.DarkShadowColor()));
    EXPECT_EQ(img.pixelColor(39, 19), C(b.DarkShadowColor()));
    EXPECT_EQ(img.pixelColor(0, 19), C(b.DarkShadowColor()));
    EXPECT_EQ(img.pixelColor(39, 0), C(b.DarkShadowColor()));
    EXPECT_EQ(img.pixelColor(20, 18), C(b.FaceColor2()));
    EXPECT_EQ(img.pixelColor(38, 10), C(b.FaceColor2()));
    EXPECT_EQ(img.pixelColor(2, 10), C(b.FaceColor2()));
    EXPECT_EQ(img.pixelColor(20, 2), C(b.FaceColor2()));
    EXPECT_EQ(img.pixelColor(38, 0), C(b.DarkShadowColor()));
    EXPECT_EQ(img.pixelColor(20, 10), C(b.HighlightColor()));
    EXPECT_EQ(img.pixelColor(3, 3), C(b.HighlightColor()));

    // Not pushed, enabled: face fill, frame in face colour 2, no inner frame;
    // the hover highlight fills with the pushed face colour.
    b.SetPushed(false);
    img = Draw(b, size, 0);
    EXPECT_EQ(img.pixelColor(20, 18), C(b.FaceColor()));
    EXPECT_EQ(img.pixelColor(0, 0), C(b.FaceColor2()));
    b.SetHighlight(true);
    img = Draw(b, size, 0);
    EXPECT_EQ(img.pixelColor(20, 10), C(b.PushedFaceColor2()));
    // Holding the button down clears the highlight.
    Draw(b, size, CExpButton::ODS_SELECTED);
    EXPECT_FALSE(b.IsHighlighted());
}

TEST(ExpButton, CaptionMovesWhileHeldAndIsEngravedWhenDisabled)
{
    CExpButton b(QStringLiteral("X"));
    b.SetToggleStyle();
    QFont font = b.font();
    font.setStyleStrategy(QFont::NoAntialias);  // exact colours to look for
    b.setFont(font);
    const QSize size(60, 30);
    const QRect up = Extent(Draw(b, size, 0), C(b.TextColor()));
    const QRect down = Extent(Draw(b, size, CExpButton::ODS_SELECTED), C(b.TextColor()));
    ASSERT_FALSE(up.isEmpty());
    // The caption box moves two pixels in from the top left and keeps its
    // bottom right: the centred caption moves one pixel down and right.
    EXPECT_EQ(down.topLeft() - up.topLeft(), QPoint(1, 1));

    const QImage disabled = Draw(b, size, CExpButton::ODS_DISABLED);
    const QRect light = Extent(disabled, C(b.LightColor()));
    const QRect shadow = Extent(disabled, C(b.ShadowColor()));
    ASSERT_FALSE(light.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    EXPECT_EQ(light.bottomRight() - shadow.bottomRight(), QPoint(1, 1));
    EXPECT_TRUE(Extent(disabled, C(b.TextColor())).isEmpty());
}

TEST(ExpButton, CentredBitmapIsCroppedToItsMiddle)
{
    QImage src(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            src.setPixelColor(x, y, QColor(x, y, 100));
    QImage pushed(40, 40, QImage::Format_RGB32);
    pushed.fill(Qt::black);
    CExpButton b;
    b.SetBitmaps(QPixmap::fromImage(src), QPixmap::fromImage(pushed));

    // 30 wide and 50 high: source x from 5, 30 wide, 40 high; at x 0, y 25 - 20.
    const QImage img = Draw(b, QSize(30, 50), 0);
    EXPECT_EQ(img.pixelColor(0, 5), QColor(5, 0, 100));
    EXPECT_EQ(img.pixelColor(29, 44), QColor(34, 39, 100));
    EXPECT_EQ(img.pixelColor(0, 4), QColor(Qt::magenta));
    EXPECT_EQ(img.pixelColor(0, 45), QColor(Qt::magenta));

    // No disabled bitmap: disabled shows the normal one; held or pushed the pushed one.
    EXPECT_EQ(Draw(b, QSize(30, 50), CExpButton::ODS_DISABLED).pixelColor(0, 5), QColor(5, 0, 100));
    EXPECT_EQ(Draw(b, QSize(30, 50), CExpButton::ODS_SELECTED).pixelColor(10, 10), QColor(Qt::black));
    b.SetPushed(true);
    EXPECT_EQ(Draw(b, QSize(30, 50), 0).pixelColor(10, 10), QColor(Qt::black));

    QImage grey(40, 40, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    b.SetBitmapsWithDisabled(QPixmap::fromImage(src), QPixmap::fromImage(pushed), QPixmap::fromImage(grey));
    EXPECT_EQ(Draw(b, QSize(30, 50), CExpButton::ODS_DISABLED).pixelColor(10, 10), QColor(Qt::gray));
}

TEST(ExpButton, StretchedBitmapCoversTheButton)
{
    QImage src(2, 2, QImage::Format_RGB32);
    src.setPixelColor(0, 0, Qt::red);
    src.setPixelColor(1, 0, Qt::green);
    src.setPixelColor(0, 1, Qt::blue);
    src.setPixelColor(1, 1, Qt::white);
    CExpButton b;
    b.resize(20, 20);
    b.SetStretchBitmaps(QPixmap::fromImage(src), QPixmap::fromImage(src));
    const QImage img = Draw(b, QSize(20, 20), 0);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(19, 19), QColor(Qt::white));
}

TEST(ExpButton, RepaintsAndDoubleClicks)
{
    CExpButton b(QStringLiteral("Step"));
    b.SetToggleStyle();
    b.resize(80, 24);
    b.show();
    QApplication::processEvents();
    PaintCounter paints;
    b.installEventFilter(&paints);

    b.SetHighlight(true);
    QApplication::processEvents();
    b.SetHighlight(true);  // no change: no repaint
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
    b.SetPushed(true);
    QApplication::processEvents();
    b.SetPushed(true);  // always repaints
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 3);

    int clicks = 0, doubles = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(&b, &CExpButton::DoubleClicked, [&] { ++doubles; });
    // A double click as the window system delivers it: press, release, double click, release.
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseDClick(&b, Qt::LeftButton);
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);  // toggle mode: the second click presses again
    EXPECT_EQ(doubles, 0);

    clicks = 0;
    CExpButton bitmap;
    bitmap.SetBitmaps(QPixmap(8, 8), QPixmap(8, 8));
    bitmap.resize(20, 20);
    bitmap.show();
    QObject::connect(&bitmap, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(&bitmap, &CExpButton::DoubleClicked, [&] { ++doubles; });
    QTest::mouseClick(&bitmap, Qt::LeftButton);
    QTest::mouseDClick(&bitmap, Qt::LeftButton);
    QTest::mouseRelease(&bitmap, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
}
