/*
 * Paints a CExpStatic label and checks that a new font size waits for the next paint, that the
 * text colour reaches the pixels, and that setting the same text or enabling the label again
 * causes a repaint.
 */
#include "ExpStatic.h"
#include "PaintCounter.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {


bool HasColor(const QImage& img, QColor c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                return true;
    return false;
}

} // namespace

TEST(ExpStatic, FontAndColourTakeEffectAtTheNextPaint)
{
    CExpStatic label;
    label.SetText(QStringLiteral("SR-N関係 データ入力"));
    label.resize(200, 30);
    label.show();
    QApplication::processEvents();

    const int before = label.font().pixelSize();
    label.SetFontPoints(10);
    // Integer arithmetic in tenths of a point, cut off and not rounded: at 96 dpi, 10 * 96 * 10 /
    // 720 = 13.33 gives 13 pixels.
    const int expected = 10 * label.logicalDpiY() * 10 / 720;
    if (label.logicalDpiY() == 96) {
        EXPECT_EQ(expected, 13);
    }
    EXPECT_EQ(label.LogFont().pixelSize(), expected);
    EXPECT_EQ(label.font().pixelSize(), before);  // not yet painted
    label.SetTextColor(RGB(0, 0, 160));
    // grab() renders the label at once, and that paint is what puts the waiting font into effect.
    const QImage img = label.grab().toImage();
    EXPECT_EQ(label.font().pixelSize(), expected);
    EXPECT_TRUE(HasColor(img, QColor(0, 0, 160)));
    EXPECT_EQ(img.pixelColor(1, 1), QApplication::palette().color(QPalette::Button));

    label.SetFontPoints(11);
    EXPECT_EQ(label.LogFont().pixelSize(), 11 * label.logicalDpiY() * 10 / 720);
}

TEST(ExpStatic, RepaintsOnTheSameTextAndWhenEnabledAgain)
{
    CExpStatic label;
    label.SetText(QStringLiteral("設定済"));
    label.show();
    QApplication::processEvents();
    PaintCounter paints;
    label.installEventFilter(&paints);
    // The unchanged text must still cause a paint. The window system may add more, so the test
    // asks for at least one.
    label.SetText(QStringLiteral("設定済"));
    QApplication::processEvents();
    EXPECT_GE(paints.count, 1);
    label.setEnabled(false);
    QApplication::processEvents();
    // Reset after disabling, so that the count covers just the repaint from enabling.
    paints.count = 0;
    label.setEnabled(true);
    QApplication::processEvents();
    EXPECT_GE(paints.count, 1);
}
