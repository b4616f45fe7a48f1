/*
 * Checks drawing through a CDC by reading back single pixels of a QImage and, where a DcRecord is
 * attached, the calls it noted. The cases cover shapes, twips scaling, styled pens, clipping,
 * memory bitmaps, a borrowed QPainter and refused objects. Coordinates are picked just inside and
 * just outside an edge, so a shift of one pixel in a border makes a test fail.
 */
#include "ColorRef.h"
#include "DC.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

QImage WhiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Gives the pixel as a COLORREF, so it can be compared directly with the constants above and with
// RGB values.
COLORREF At(const QImage& image, int x, int y)
{
    return ToColorRef(QColor(image.pixel(x, y)));
}

} // namespace

TEST(DcDrawing, ColourConversion)
{
    EXPECT_EQ(ToQColor(RGB(10, 20, 30)), QColor(10, 20, 30));
    EXPECT_EQ(ToQColor(0x00FF0000), QColor(0, 0, 255)); // 0x00BBGGRR
    // 201 is 0xC9. A grey reads the same in either byte order, so the order itself is proved by
    // the two checks above.
    EXPECT_EQ(ToColorRef(QColor(201, 201, 201)), 0xC9C9C9u);
}

TEST(DcDrawing, RecordingAndPaintingAgree)
{
    QImage image = WhiteImage(200, 120);
    DcRecord record;
    {
        CDC dc(&image);
        // With both an image and a record attached, one run of calls feeds the pixel checks and
        // the record checks below.
        dc.SetRecord(&record);
        CPen pen(PS_SOLID, 1, kRed);
        CBrush brush(kBlue);
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Rectangle(10, 10, 50, 40);
        dc.MoveTo(60, 5);
        dc.LineTo(60, 100);
        const CPoint tri[] = {CPoint(100, 10), CPoint(180, 10), CPoint(140, 90)};
        dc.Polygon(tri, 3);
        // The stock brush takes the place of the blue one here, so restoring oldBrush below
        // returns this brush and not &brush.
        dc.SelectStockObject(NULL_BRUSH);
        dc.Ellipse(10, 60, 50, 100);
        EXPECT_EQ(dc.SelectObject(oldPen), &pen);
        dc.SelectObject(oldBrush);
        // The objects handed back by the first selections were the defaults of a new context:
        // black pen and white brush.
        EXPECT_EQ(dc.GetCurrentPen(), GetStockObject(BLACK_PEN));
        EXPECT_EQ(dc.GetCurrentBrush(), GetStockObject(WHITE_BRUSH));
    }
    ASSERT_EQ(record.Count("Rectangle"), 1) << record.ToText();
    const DcCall rect = record.Calls("Rectangle")[0];
    EXPECT_EQ(rect.points, (std::vector<CPoint>{CPoint(10, 10), CPoint(50, 40)}));
    EXPECT_EQ(rect.pen.lopnColor, kRed);
    EXPECT_EQ(rect.brush.lbColor, kBlue);
    const DcCall line = record.Calls("LineTo")[0];
    // The recorded line holds its start as well, taken from the position that MoveTo set.
    EXPECT_EQ(line.points, (std::vector<CPoint>{CPoint(60, 5), CPoint(60, 100)}));
    EXPECT_EQ(record.Calls("Ellipse")[0].brush.lbStyle, BS_NULL);

    // Border on the first and last pixels inside, fill within, right and bottom excluded.
    EXPECT_EQ(At(image, 10, 25), kRed);
    EXPECT_EQ(At(image, 49, 25), kRed);
    EXPECT_EQ(At(image, 30, 39), kRed);
    EXPECT_EQ(At(image, 50, 25), kWhite);
    EXPECT_EQ(At(image, 30, 25), kBlue);
    EXPECT_EQ(At(image, 60, 50), kRed);
    // At y 40 the triangle reaches from x 115 to 165, so x 140 lies well inside the fill.
    EXPECT_EQ(At(image, 140, 40), kBlue);
    EXPECT_EQ(At(image, 30, 80), kWhite); // hollow ellipse
    EXPECT_EQ(At(image, 10, 80), kRed);
}

TEST(DcDrawing, TwipsOnPaperAndPenWidths)
{
    // 96 pixels an inch: 15 twips a pixel, logical y up.
    QImage image = WhiteImage(300, 300);
    // 3780 dots a metre are 96.01 an inch, which the context must report as 96.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    CDC dc(&image);
    ASSERT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    dc.SetMapMode(MM_TWIPS);
    dc.SelectStockObject(NULL_BRUSH);
    CPen thin(PS_SOLID, 1, kBlack);
    dc.SelectObject(&thin);
    // 1440 / 15 = 96 and 720 / 15 = 48; negative y lies below the origin because logical y runs
    // up.
    dc.Rectangle(1440, -720, 2880, -1440); // device (96, 48)-(192, 96)
    CPen wide(PS_SOLID, 150, kRed);        // ten pixels
    dc.SelectObject(&wide);
    dc.MoveTo(300, -3000);
    dc.LineTo(3900, -3000);                // device y 200, x 20..260
    // The local pens are declared after dc and so destroyed before it; selecting a stock pen first
    // means none of them is still selected then.
    dc.SelectStockObject(BLACK_PEN);

    EXPECT_EQ(At(image, 96, 70), kBlack);
    EXPECT_EQ(At(image, 191, 70), kBlack);
    EXPECT_EQ(At(image, 150, 48), kBlack);
    EXPECT_EQ(At(image, 150, 95), kBlack);
    EXPECT_EQ(At(image, 150, 70), kWhite);
    EXPECT_EQ(At(image, 150, 47), kWhite);
    // Ten pixels around y 200 cover about 195 to 205. The outermost rows are left unchecked, and
    // 190 and 210 must stay white.
    for (int y = 196; y <= 204; ++y)
        EXPECT_EQ(At(image, 140, y), kRed) << y;
    EXPECT_EQ(At(image, 140, 190), kWhite);
    EXPECT_EQ(At(image, 140, 210), kWhite);
}

TEST(DcDrawing, StyledPensClipAndFills)
{
    QImage image = WhiteImage(120, 60);
    {
        CDC dc(&image);
        CPen dot(PS_DOT, 1, kBlack);
        dc.SelectObject(&dot);
        dc.SetBkMode(TRANSPARENT);
        dc.MoveTo(0, 10);
        dc.LineTo(120, 10);
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(kRed);
        dc.MoveTo(0, 20);
        dc.LineTo(120, 20);
        dc.SelectStockObject(BLACK_PEN);

        CRgn region;
        region.CreateRectRgn(0, 30, 60, 60);
        dc.SelectClipRgn(&region);
        // The rectangle is twice as wide as the clip region, so x 30 is filled while x 90 must
        // stay untouched.
        const CRect all(0, 30, 120, 60);
        dc.FillSolidRect(&all, kBlue);
        // FillSolidRect leaves its colour behind as the background colour, replacing the red set
        // earlier.
        EXPECT_EQ(dc.GetBkColor(), kBlue);
        // A null region lifts the clip; the corner filled next lies outside the old region and
        // would otherwise not appear.
        dc.SelectClipRgn(nullptr);
        CBrush green(RGB(0, 255, 0));
        const CRect corner(110, 0, 120, 5);
        dc.FillRect(&corner, &green);
    }
    // Each comparison adds 0 or 1. The limit of 30 out of 120 pixels proves that both dots and
    // gaps exist without fixing the exact pattern.
    int black = 0, white = 0, red = 0;
    for (int x = 0; x < 120; ++x) {
        black += At(image, x, 10) == kBlack;
        white += At(image, x, 10) == kWhite;
        red += At(image, x, 20) == kRed;
    }
    EXPECT_GT(black, 30);
    EXPECT_GT(white, 30); // transparent gaps
    EXPECT_GT(red, 30);   // opaque gaps in the background colour
    EXPECT_EQ(At(image, 30, 45), kBlue);
    EXPECT_EQ(At(image, 90, 45), kWhite); // clipped away
    EXPECT_EQ(At(image, 115, 2), RGB(0, 255, 0));
    EXPECT_EQ(At(image, 115, 6), kWhite);
}

TEST(DcDrawing, MemoryContextsAndBitBlt)
{
    QImage screen = WhiteImage(100, 100);
    DcRecord record;
    CDC dc(&screen);
    dc.SetRecord(&record);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&dc));
    EXPECT_FALSE(dc.CreateCompatibleDC(nullptr));
    // Held by a unique_ptr so that the bitmap can be destroyed in the middle of the test, while it
    // is still selected.
    auto bitmap = std::make_unique<CBitmap>();
    ASSERT_TRUE(bitmap->CreateCompatibleBitmap(&dc, 40, 30));
    EXPECT_EQ(bitmap->GetSize(), CSize(40, 30));
    CBitmap* old = memory.SelectObject(bitmap.get());
    ASSERT_NE(old, nullptr);
    // The memory context takes its size from the selected bitmap.
    EXPECT_EQ(memory.GetDeviceCaps(HORZRES), 40);
    const CRect all(0, 0, 40, 30);
    memory.FillSolidRect(&all, kRed);
    const CRect inner(10, 10, 20, 20);
    memory.FillSolidRect(&inner, kBlue);
    EXPECT_EQ(QColor(bitmap->GetImage()->pixel(15, 15)), QColor(0, 0, 255));

    EXPECT_TRUE(dc.BitBlt(50, 50, 40, 30, &memory, 0, 0, SRCCOPY));
    EXPECT_FALSE(dc.BitBlt(0, 0, 10, 10, &memory, 0, 0, 0x00EE0086));
    // The copy starts at (50, 50), so (55, 55) shows bitmap pixel (5, 5) and (65, 65) shows (15,
    // 15). It ends before x 90, which stays white.
    EXPECT_EQ(At(screen, 55, 55), kRed);
    EXPECT_EQ(At(screen, 65, 65), kBlue);
    EXPECT_EQ(At(screen, 45, 45), kWhite);
    EXPECT_EQ(At(screen, 90, 65), kWhite);

    // The memory context records into its reference's record as another context.
    ASSERT_EQ(record.Count("FillSolidRect"), 2);
    EXPECT_NE(record.Calls("FillSolidRect")[0].dc, record.Calls("BitBlt")[0].dc);

    // Releasing the bitmap while it is selected leaves the context drawing safely.
    bitmap->DeleteObject();
    bitmap.reset();
    // DeleteObject has dropped the bitmap's own hold on the image, so this fill works on pixels
    // that the context keeps alive.
    memory.FillSolidRect(&inner, kBlack);
    memory.SelectObject(old);
    memory.DeleteDC();
}

TEST(DcDrawing, ExternalPainterIsRestored)
{
    QImage image = WhiteImage(50, 50);
    QPainter painter(&image);
    painter.setPen(QColor(1, 2, 3));
    painter.setRenderHint(QPainter::Antialiasing, true);
    {
        // The inner block ends the context before the painter is examined, since its destruction
        // is what puts back the pen, the render hint and the clip state.
        CDC dc(&painter);
        CPen pen(PS_SOLID, 3, kRed);
        dc.SelectObject(&pen);
        CRgn region;
        region.CreateRectRgn(0, 0, 10, 10);
        dc.SelectClipRgn(&region);
        dc.MoveTo(0, 5);
        dc.LineTo(50, 5);
        dc.SelectStockObject(BLACK_PEN);
    }
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_FALSE(painter.hasClipping());
    painter.end();
    EXPECT_EQ(At(image, 5, 5), kRed);
    // The line runs to x 50 but the clip region ended at x 10.
    EXPECT_EQ(At(image, 30, 5), kWhite);
}

TEST(DcDrawing, ObjectsNotCreatedAreRefused)
{
    DcRecord record;
    CDC dc(&record, 10, 10);
    CPen pen;
    // A pen without a successful Create is refused with null, and the black pen stays selected.
    EXPECT_EQ(dc.SelectObject(&pen), nullptr);
    EXPECT_EQ(dc.GetCurrentPen(), GetStockObject(BLACK_PEN));
    // Style 7 is none of the four styles that CreatePen accepts.
    EXPECT_FALSE(pen.CreatePen(7, 1, 0));
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(&dc, 0, 10));
    EXPECT_EQ(dc.SelectObject(&bitmap), nullptr);
    EXPECT_FALSE(GetStockObject(BLACK_PEN)->DeleteObject());
    EXPECT_EQ(GetStockObject(99), nullptr);
    // A pen deleted while selected still draws what it was.
    CPen red(PS_SOLID, 2, kRed);
    dc.SelectObject(&red);
    // DeleteObject only clears the created mark of a pen. The line drawn afterwards must still be
    // recorded with the red colour and width 2.
    red.DeleteObject();
    dc.MoveTo(0, 0);
    dc.LineTo(5, 5);
    EXPECT_EQ(record.Calls("LineTo")[0].pen.lopnColor, kRed);
    EXPECT_EQ(record.Calls("LineTo")[0].pen.lopnWidth, 2);
}
