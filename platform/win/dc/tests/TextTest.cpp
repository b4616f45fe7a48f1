#include "ColorRef.h"
#include "DC.h"
#include "GdiFont.h"

#include <QFontDatabase>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kGothic = QString::fromUtf8("ＭＳ ゴシック");
const QString kWide = QString::fromUtf8("ＭＭ");

QImage WhiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(3780); // 96 pixels an inch
    image.setDotsPerMeterY(3780);
    return image;
}

// Bounding box of the pixels that are not white, right and bottom exclusive.
CRect Ink(const QImage& image)
{
    CRect box(image.width(), image.height(), -1, -1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != QColor(Qt::white)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

void MakeGothic(CFont& font, int height, int width, int escapement)
{
    font.CreateFont(height, width, escapement, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET,
        OUT_RASTER_PRECIS, CLIP_LH_ANGLES | CLIP_TT_ALWAYS, PROOF_QUALITY, FIXED_PITCH | FF_ROMAN, kGothic);
}

// The wide text drawn at device (100, 100) with a 40-pixel cell, 20-pixel half width.
QImage DrawWide(bool twips, int escapement, UINT align)
{
    QImage image = WhiteImage(200, 200);
    CDC dc(&image);
    const int unit = twips ? 15 : 1;
    if (twips)
        dc.SetMapMode(MM_TWIPS);
    CFont font;
    MakeGothic(font, 40 * unit, 20 * unit, escapement);
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(align);
    dc.TextOut(100 * unit, (twips ? -100 : 100) * unit, kWide);
    dc.SelectObject(old);
    return image;
}

} // namespace

TEST(DcText, GraphFontStandsIn)
{
    const QString family = ResolveFaceName(kGothic);
    EXPECT_FALSE(family.isEmpty());
    const bool msGothic = QFontDatabase::families().contains(kGothic)
        || QFontDatabase::families().contains(QStringLiteral("MS Gothic"));
    if (!msGothic) {
        EXPECT_TRUE(family.startsWith(QStringLiteral("IPA"))) << family.toStdString();
    }
    EXPECT_EQ(ResolveFaceName(QStringLiteral("No Such Face 123")), ResolveFaceName(kGothic));
}

TEST(DcText, ExtentsFollowHeightWidthAndMapping)
{
    DcRecord record;
    CDC dc(&record, 400, 400);
    CFont font;
    MakeGothic(font, 20, 10, 0);
    dc.SelectObject(&font);
    const struct { const char* text; int cx; } cases[] = {
        {"0", 10}, {"Vs", 20}, {"全", 20}, {"ｱｲ", 20}, {"12.5全角", 80}, {"", 0},
    };
    for (const auto& c : cases) {
        const CSize s = dc.GetTextExtent(QString::fromUtf8(c.text));
        EXPECT_EQ(s.cx, c.cx) << c.text;
        EXPECT_EQ(s.cy, 20) << c.text;
    }
    // Twips: the same font in logical units of 15 a pixel.
    CDC paper(&record, 400, 400);
    paper.SetMapMode(MM_TWIPS);
    CFont twipsFont;
    MakeGothic(twipsFont, 300, 150, 0);
    paper.SelectObject(&twipsFont);
    EXPECT_EQ(paper.GetTextExtent(QStringLiteral("00")), CSize(300, 300));

    // A negative height is the character height: the cell is taller.
    CFont em;
    MakeGothic(em, -20, 0, 0);
    dc.SelectObject(&em);
    EXPECT_GT(dc.GetTextExtent(QStringLiteral("0")).cy, 20);
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("0")).cx, 10);

    // Point fonts: tenths of a point at the screen's 96 pixels an inch, or at
    // the resolution and in the units of the given context.
    CFont point;
    point.CreatePointFont(90, kGothic);
    EXPECT_EQ(point.GetLogFont().lfHeight, -12);
    CFont paperPoint;
    paperPoint.CreatePointFont(90, kGothic, &paper);
    EXPECT_EQ(paperPoint.GetLogFont().lfHeight, -180);
}

TEST(DcText, AlignmentAndOpaqueBackground)
{
    const struct { UINT align; int left, right, top, bottom; } cases[] = {
        // Where the ink may lie relative to the reference point (100, 100).
        {TA_LEFT | TA_TOP, 100, 180, 100, 140},
        {TA_RIGHT | TA_BOTTOM, 20, 100, 60, 100},
        {TA_CENTER | TA_BASELINE, 60, 140, 60, 108},
    };
    for (const auto& c : cases) {
        const CRect ink = Ink(DrawWide(false, 0, c.align));
        EXPECT_GE(ink.left, c.left) << c.align;
        EXPECT_LE(ink.right, c.right) << c.align;
        EXPECT_GE(ink.top, c.top) << c.align;
        EXPECT_LE(ink.bottom, c.bottom) << c.align;
        EXPECT_GT(ink.Width(), 50) << c.align;
        EXPECT_GT(ink.Height(), 20) << c.align;
    }
    const CRect centred = Ink(DrawWide(false, 0, TA_CENTER | TA_BASELINE));
    EXPECT_LE(std::abs((centred.left + centred.right) / 2 - 100), 2);
    EXPECT_GE(centred.bottom, 98); // sits on the baseline

    QImage image = WhiteImage(200, 100);
    {
        CDC dc(&image);
        CFont font;
        MakeGothic(font, 40, 20, 0);
        dc.SelectObject(&font);
        dc.SetBkColor(RGB(255, 0, 0));
        dc.TextOut(10, 10, kWide); // opaque by default
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(110, 10, kWide);
        dc.SelectStockObject(SYSTEM_FONT);
    }
    EXPECT_EQ(QColor(image.pixel(11, 11)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(88, 48)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(91, 11)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(111, 11)), QColor(Qt::white));
}

TEST(DcText, EscapementTurnsWithTheMapping)
{
    // On a y-down device 900 reads upward and 2700 downward; the glyph tops face
    // away from the side a top-aligned text hangs on.
    const CRect up = Ink(DrawWide(false, 900, TA_LEFT | TA_TOP));
    EXPECT_GE(up.left, 100);
    EXPECT_LE(up.right, 140);
    EXPECT_GE(up.top, 20);
    EXPECT_LE(up.bottom, 100);
    EXPECT_GT(up.Height(), 50);
    const CRect down = Ink(DrawWide(false, 2700, TA_LEFT | TA_TOP));
    EXPECT_GE(down.left, 60);
    EXPECT_LE(down.right, 100);
    EXPECT_GE(down.top, 100);
    EXPECT_LE(down.bottom, 180);

    // Under the y-up twips mapping 2700 reads upward and 900 downward, exactly as
    // 900 and 2700 on the y-down device; horizontal text is the same, not mirrored.
    EXPECT_TRUE(DrawWide(true, 2700, TA_LEFT | TA_TOP) == DrawWide(false, 900, TA_LEFT | TA_TOP));
    EXPECT_TRUE(DrawWide(true, 900, TA_LEFT | TA_TOP) == DrawWide(false, 2700, TA_LEFT | TA_TOP));
    EXPECT_TRUE(DrawWide(true, 0, TA_RIGHT | TA_BOTTOM) == DrawWide(false, 0, TA_RIGHT | TA_BOTTOM));
    EXPECT_FALSE(DrawWide(true, 900, TA_LEFT | TA_TOP) == DrawWide(false, 900, TA_LEFT | TA_TOP));
}

TEST(DcText, RecordedTextCarriesItsSettings)
{
    DcRecord record;
    CDC dc(&record, 400, 400);
    dc.SetMapMode(MM_TWIPS);
    CFont font;
    MakeGothic(font, 149, 74, 2700);
    CFont* old = dc.SelectObject(&font);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.SetTextColor(RGB(0, 0, 255));
    dc.TextOut(1440, -2880, QStringLiteral("Vs"));
    dc.SelectObject(old);
    ASSERT_EQ(record.Count("TextOut"), 1);
    const DcCall t = record.Calls("TextOut")[0];
    EXPECT_EQ(t.text, QStringLiteral("Vs"));
    EXPECT_EQ(t.points[0], CPoint(1440, -2880));
    EXPECT_EQ(t.device[0], CPoint(96, 192));
    EXPECT_EQ(t.font.lfHeight, 149);
    EXPECT_EQ(t.font.lfWidth, 74);
    EXPECT_EQ(t.font.lfEscapement, 2700);
    EXPECT_EQ(t.font.lfFaceName, kGothic);
    EXPECT_EQ(t.textAlign, TA_CENTER | TA_BOTTOM);
    EXPECT_EQ(t.textColor, RGB(0, 0, 255));
    EXPECT_EQ(t.mapMode, MM_TWIPS);
    EXPECT_NEAR(t.extent.cx, 150, 15);
    EXPECT_NEAR(t.extent.cy, 149, 15);
}
