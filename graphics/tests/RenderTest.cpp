// The painting back end against the coordinates the context computes: a sample
// sheet (framed graph with axes, ticks, a clipped curve, a legend patch,
// vertical and markup texts) drawn in every output mode, written as PNG and PDF
// into the build folder for a person to look at, and checked at computed pixels.
#include "ColorRef.h"
#include "DrawPrimitives.h"
#include "Saturate.h"
#include "ValueRange.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// No other pen or brush of the sheet has these two colours, so an exact match identifies the curve
// or the patch.
constexpr COLORREF kCurve = RGB(255, 0, 0);
constexpr COLORREF kPatch = RGB(0, 0, 255);

// Stays between 0.5 and 4.5, inside the world's y range of 0 to 5.
double Curve(double x) { return 2.5 + 2.0 * std::sin(x); }

// The legend patch in world units.
const ValueRect kPatchRect(8.4, 4.2, 9.6, 4.7);

QString OutputDir()
{
    // An unset or empty variable falls back to the temporary directory. mkpath also succeeds when
    // the directory is already there.
    const QByteArray build = qgetenv("VANTREL_BUILD_DIR");
    const QString dir = (build.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(build))
        + QStringLiteral("/sample-sheet");
    QDir().mkpath(dir);
    return dir;
}

// Draws the sample graph into ctx.frameRect; returns the curve's device points.
std::vector<CPoint> DrawSampleSheet(GraphContext& ctx, const QString& caption)
{
    CDC* dc = ctx.dc;
    // The order matters: the margins are taken from outerRect, and the aspect fit needs both the
    // plot rectangle and the world range. A 9000 x 5625 twip frame loses about 1080 and 675 a
    // side, leaving 6840 x 4275, and the 10 x 5 world then gets 6840 x 3420.
    ctx.outerRect = ctx.frameRect;
    ctx.marginRatio = 0.12;
    ctx.SetWorldRange(0, 0, 10, 5);
    ctx.ApplyMargin();
    ctx.FitAspect();
    const bool paper = GetScaleClass(ctx) == ScaleClass::Printer;
    // Offsets below are written for logical y running down; d turns them on paper.
    const int d = ctx.drawingRect.top < ctx.drawingRect.bottom ? 1 : -1;
    const double ff = GetFontFactor(ctx);
    const int tick = SaturateToInt(ScaleLength(ctx, 1.5));

    const int oldBk = dc->SetBkMode(TRANSPARENT);
    // Pen widths are logical units. Ten twips are half a point, while a width of 1 on paper would
    // be a twentieth of a point.
    CPen framePen(PS_SOLID, paper ? 10 : 1, RGB(0, 0, 0));
    // GDI draws dotted pens only at a width of 1, so this one does not grow on paper.
    CPen gridPen(PS_DOT, 1, RGB(160, 160, 160));
    CPen curvePen(PS_SOLID, paper ? 15 : 2, kCurve);
    CBrush patchBrush(kPatch);
    CFont numberFont, titleFont, verticalFont;
    CreateGraphFont(numberFont, 2.5 * ff, 1.25 * ff, 0);
    CreateGraphFont(titleFont, 3 * ff, 1.5 * ff, 0);
    CreateGraphFont(verticalFont, 3 * ff, 1.5 * ff, GraphFontEscapement(ctx, true));

    // The old objects are kept for the end of the function: the pens, brush and fonts are locals
    // and must be out of the device context before they are destroyed. The hollow brush lets both
    // rectangles draw as outlines only.
    CPen* oldPen = dc->SelectObject(&framePen);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Rectangle(&ctx.frameRect);
    dc->Rectangle(&ctx.drawingRect);

    // Grid and ticks from the tick builders.
    std::vector<double> xTicks, yTicks;
    double step = 0;
    ValueRange(ctx.x0, ctx.x1).MakeTicks(5, xTicks, step);
    ValueRange(ctx.y0, ctx.y1).MakeTicks(5, yTicks, step);
    CFont* oldFont = dc->SelectObject(&numberFont);
    const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
    for (double t : xTicks) {
        const CPoint a = ctx.WorldToDevice(t, ctx.y0);
        const CPoint b = ctx.WorldToDevice(t, ctx.y1);
        dc->SelectObject(&gridPen);
        dc->MoveTo(a);
        dc->LineTo(b);
        // Going back to the frame pen here also leaves it selected for the y ticks, which do not
        // choose a pen themselves.
        dc->SelectObject(&framePen);
        dc->MoveTo(a);
        dc->LineTo(a.x, a.y + d * tick);
        dc->TextOut(a.x, a.y + d * tick, QString::number(t, 'g', 6));
    }
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    for (double t : yTicks) {
        const CPoint a = ctx.WorldToDevice(ctx.x0, t);
        dc->MoveTo(a);
        dc->LineTo(a.x - tick, a.y);
        const CSize ext = dc->GetTextExtent(QStringLiteral("0"));
        // The text hangs from its top edge, so it is raised by half its height to centre it on the
        // tick; d makes that a smaller y on screen and a larger one on paper.
        dc->TextOut(a.x - tick, a.y - d * ext.cy / 2, AlignNumberText(QString::number(t, 'f', 1), 2, 1));
    }

    // The curve, clipped to the drawing rectangle in device units.
    std::vector<CPoint> curve;
    // 41 points from x = 0 to 10; steps of 0.25 are exact in binary, so the last one is exactly
    // 10.
    for (int i = 0; i <= 40; ++i) {
        const double x = i * 0.25;
        curve.push_back(ctx.WorldToDevice(x, Curve(x)));
    }
    // The clip region takes device units, so a copy is converted. drawingRect itself has to stay
    // logical because WorldToDevice goes on using it.
    CRect clip = ctx.drawingRect;
    dc->LPtoDP(&clip);
    CRgn region;
    ctx.ClipToRect(region, clip);
    dc->SelectObject(&curvePen);
    dc->Polyline(curve.data(), static_cast<int>(curve.size()));
    dc->SelectObject(&patchBrush);
    dc->SelectStockObject(NULL_PEN);
    // World y runs up, so XMin with YMax is the upper left corner. The null pen leaves the patch
    // without an outline.
    const CPoint p0 = ctx.WorldToDevice(kPatchRect.XMin(), kPatchRect.YMax());
    const CPoint p1 = ctx.WorldToDevice(kPatchRect.XMax(), kPatchRect.YMin());
    dc->Rectangle(p0.x, p0.y, p1.x, p1.y);
    // The clip must go before the titles, which lie outside the drawing rectangle.
    ctx.ClearClip();
    region.DeleteObject();

    // Titles: markup horizontally below the axis, vertically left of it.
    dc->SelectObject(&titleFont);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    const QString xTitle = S("せん断ひずみ γ{_0} / Vs{^2} (m{^2}/s{^2})");
    int full = 0, half = 0;
    CountTextWidths(xTitle, full, half);
    // Measured after the title font is selected, since the width of a zero serves as the unit for
    // the title positions below.
    const CSize h = dc->GetTextExtent(QStringLiteral("0"));
    const CPoint centre = ctx.drawingRect.CenterPoint();
    // Centres the title by estimate: a half-width character counts as one zero and a full-width
    // one as two, and half of that sum is taken off the centre. The start lies a tick and two text
    // heights below the axis, clear of the tick labels.
    DrawMarkupText(ctx, xTitle, centre.x - (half * h.cx + 2 * full * h.cx) / 2,
        ctx.drawingRect.bottom + d * (tick + 2 * h.cy), 2 * ff, 0);
    dc->SelectObject(&verticalFont);
    // The sign picks the side of the centre on which the vertical title starts, so that it runs
    // back across the centre. Its offset of eight zeros is roughly half the title's length, with h
    // taken from the horizontal font of the same size.
    const int s = WordPictureSign(ctx);
    DrawMarkupText(ctx, S("加速度 (cm/s{^2})"), (ctx.frameRect.left + ctx.drawingRect.left) / 2,
        centre.y - s * 8 * h.cx, 2 * ff, 90);
    dc->SelectObject(&titleFont);
    DrawMarkupText(ctx, caption, ctx.frameRect.left + h.cx, ctx.frameRect.top + d * h.cy / 2, 2 * ff, 0);

    // Puts back what was selected on entry, including the pen and brush replaced for the patch;
    // the screen test checks that the stock pen and font are back.
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldBk);
    return curve;
}

COLORREF PixelAt(const QImage& image, int x, int y)
{
    // QImage and COLORREF hold red and blue in opposite order, so the pixel is converted before
    // colours are compared.
    return ToColorRef(QColor(image.pixel(x, y)));
}

// True when a pixel within r of (x, y) has the colour.
bool NearColour(const QImage& image, int x, int y, COLORREF colour, int r = 1)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // A point near the border has neighbours outside the image, and those must not be
            // read.
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height()
                && PixelAt(image, px, py) == colour)
                return true;
        }
    return false;
}

bool IsDark(const QImage& image, int x, int y)
{
    // The grid's grey of 160 stays above the limit, so a grid line is not taken for a frame line.
    return QColor(image.pixel(x, y)).lightness() < 128;
}

} // namespace

TEST(Render, ScreenImageAgreesWithTheRecord)
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    DcRecord record;
    std::vector<CPoint> curve;
    GraphContext ctx;
    {
        // The inner scope ends the device context before the image is saved and its pixels are
        // read.
        CDC dc(&image);
        dc.SetRecord(&record);
        ctx.dc = &dc;
        ctx.SetScreenMode();
        ctx.frameRect = CRect(0, 0, 640, 400);
        curve = DrawSampleSheet(ctx, S("画面 (mode 0)"));
        EXPECT_EQ(dc.GetCurrentPen(), GetStockObject(BLACK_PEN)); // discipline
        EXPECT_EQ(dc.GetCurrentFont(), GetStockObject(SYSTEM_FONT));
        EXPECT_FALSE(dc.HasClip());
    }
    ASSERT_TRUE(image.save(OutputDir() + QStringLiteral("/screen.png")));

    const auto lines = record.Calls("Polyline");
    // Screen units are pixels, so the recorded device points and clip can be compared directly
    // with the context's logical values.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].device, curve);
    EXPECT_TRUE(lines[0].clipped);
    EXPECT_EQ(lines[0].clip, ctx.drawingRect);
    for (const CPoint& p : curve) {
        // Points on the right or bottom edge are skipped: PtInRect leaves those edges out, and the
        // clip can cut the curve there.
        if (ctx.drawingRect.PtInRect(p)) {
            EXPECT_TRUE(NearColour(image, p.x, p.y, kCurve)) << p.x << "," << p.y;
        }
    }
    // The middle of the patch: (8.4 + 9.6) / 2 = 9 and (4.2 + 4.7) / 2 = 4.45.
    const CPoint patch = ctx.WorldToDevice(9, 4.45);
    EXPECT_EQ(PixelAt(image, patch.x, patch.y), kPatch);
    EXPECT_TRUE(IsDark(image, 0, 200));                   // frame
    // Rectangle leaves out its bottom coordinate, so the line lies one pixel above it.
    EXPECT_TRUE(IsDark(image, ctx.drawingRect.left + 30, ctx.drawingRect.bottom - 1)); // plot frame

    // The vertical title of the screen reads downward (2700 on a y-down device).
    const auto texts = record.Calls("TextOut");
    // Markup splits a title into several TextOut calls, so the search is for the run before the
    // superscript.
    bool vertical = false;
    for (const DcCall& t : texts)
        vertical = vertical || (t.font.lfEscapement == 2700 && t.text == S("加速度 (cm/s"));
    EXPECT_TRUE(vertical) << record.ToText();
}

TEST(Render, WordPictureThroughAMemoryBitmap)
{
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 640, 400));
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    GraphContext ctx;
    ctx.dc = &memory;
    ctx.SetWordPictureMode();
    ctx.printScale = false;
    const CRect rect(0, 0, 640, 400);
    const int oldBk = memory.SetBkMode(TRANSPARENT);
    CRgn region;
    region.CreateRectRgnIndirect(&rect);
    memory.SelectClipRgn(&region);
    memory.Rectangle(&rect); // white inside a one-pixel black border
    // Set in by 20 pixels, which leaves the outer border and a white strip to probe at (5, 5).
    ctx.frameRect = CRect(20, 20, 620, 380);
    const std::vector<CPoint> curve = DrawSampleSheet(ctx, S("Word 図 (mode 2)"));
    memory.SetBkMode(oldBk);
    memory.SelectClipRgn(nullptr);
    // The bitmap is taken out before the context is deleted; it outlives the context and is read
    // below.
    memory.SelectObject(oldBitmap);
    memory.DeleteDC();

    const QImage& image = *bitmap.GetImage();
    ASSERT_TRUE(image.save(OutputDir() + QStringLiteral("/word-picture.png")));
    EXPECT_EQ(PixelAt(image, 0, 0), RGB(0, 0, 0));
    // The right and bottom edges are exclusive, so the last border pixel of 640 x 400 is (639,
    // 399).
    EXPECT_EQ(PixelAt(image, 639, 399), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 5, 5), RGB(255, 255, 255));
    // Asks for more than 30 of the 41 points, which leaves room for some at the edges or covered
    // by other drawing.
    int red = 0;
    for (const CPoint& p : curve)
        red += ctx.drawingRect.PtInRect(p) && NearColour(image, p.x, p.y, kCurve);
    EXPECT_GT(red, 30);
    const CPoint patch = ctx.WorldToDevice(9, 4.45);
    EXPECT_EQ(PixelAt(image, patch.x, patch.y), kPatch);
}

TEST(Render, PreviewPageInTheAnisotropicMapping)
{
    // The paper (A4 in twips, y up) fitted into a 600 x 850 area with a 300-unit
    // margin, through a memory bitmap copied to the area.
    const int W = 600, H = 850;
    const int cx = 11906, cy = -16838;
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, W, H));
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    // The mode comes first because window and viewport extents count only in a mapping that allows
    // them to be set.
    const int oldMode = memory.SetMapMode(MM_ANISOTROPIC);
    memory.SetWindowOrg(0, 0);
    const CRect area(0, 0, W, H);
    memory.FillSolidRect(&area, 0xC9C9C9);
    // Twips per pixel across the width: 11906 / 600 = 19.84. 850 rows then span about 16867 twips,
    // some 29 more than the paper, and half of that, 14, centres it.
    const double sx = static_cast<double>(cx) / W;
    const int extY = SaturateToInt(H * sx + 1e-13);
    const int offY = (extY - std::abs(cy)) / 2;
    // Device (0, 0) becomes logical (-300, 314), and the negative viewport height turns y upward.
    // The paper's left edge then falls at 300 * 600 / 12506, about pixel 14.
    memory.SetWindowOrg(-300, offY + 300);
    memory.SetWindowExt(cx + 600, extY + 600);
    memory.SetViewportExt(W, -H);
    const CRect paper(0, 0, cx, cy);
    memory.FillSolidRect(&paper, RGB(255, 255, 255));

    GraphContext ctx;
    ctx.dc = &memory;
    ctx.printScale = true; // screen mode at printer scale
    ctx.frameRect = CRect(1440, -1440, 10440, -7065);
    DrawSampleSheet(ctx, S("プレビュー (mode 0, print scale)"));
    const CPoint patch = ctx.WorldToDevice(9, 4.45);
    // Converted to pixels while the page mapping is still in force; the lines after it undo that
    // mapping.
    CPoint patchDevice = patch;
    memory.LPtoDP(&patchDevice);
    // BitBlt reads its source in logical units, so origin and mode go back first to make 0, 0, W,
    // H mean pixels again.
    memory.SetWindowOrg(0, 0);
    memory.SetMapMode(oldMode);

    QImage window(W, H, QImage::Format_RGB32);
    // Black appears neither in the grey surround nor on bare paper, so a copy that did nothing
    // fails the checks below.
    window.fill(Qt::black);
    {
        CDC dc(&window);
        EXPECT_TRUE(dc.BitBlt(0, 0, W, H, &memory, 0, 0, SRCCOPY));
    }
    memory.SelectObject(oldBitmap);
    ASSERT_TRUE(window.save(OutputDir() + QStringLiteral("/preview.png")));
    EXPECT_EQ(PixelAt(window, 2, 2), 0xC9C9C9u);
    EXPECT_EQ(PixelAt(window, 300, 800), RGB(255, 255, 255)); // paper
    EXPECT_TRUE(NearColour(window, patchDevice.x, patchDevice.y, kPatch));
}

TEST(Render, PrinterPdfPageAndPixels)
{
    const QString pdf = OutputDir() + QStringLiteral("/printer.pdf");
    GraphContext ctx;
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Without page margins the origin is the paper's corner, so 1440 twips are one inch from
        // the edge.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        CDC dc(&writer);
        ASSERT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
        dc.SetMapMode(MM_TWIPS);
        ctx.dc = &dc;
        ctx.SetPrinterMode();
        ctx.frameRect = CRect(1440, -1440, 10440, -7065);
        DrawSampleSheet(ctx, S("印刷 (mode 1)"));
        // A second page through the page calls.
        dc.EndPage();
        EXPECT_TRUE(dc.StartPage());
        // Drawing changes the context's rectangles, so page two uses a copy and ctx still
        // describes page one for the pixel checks.
        GraphContext second = ctx;
        second.frameRect = CRect(1440, -1440, 7200, -5040);
        DrawSampleSheet(second, S("2 ページ目"));
    }
    // The PDF is complete by now, as the writer went out of scope above. Without the converter
    // only the pixel checks are skipped.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QString stem = OutputDir() + QStringLiteral("/printer");
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"),
        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), pdf, stem});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    QImage page(stem + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(QFile::exists(stem + QStringLiteral("-2.png")));
    // A4 at 144 pixels an inch: 210 x 297 mm.
    EXPECT_NEAR(page.width(), 210 / 25.4 * 144, 1.5);
    // 297 / 25.4 * 144 = 1683.8; the tolerance covers rounding to whole pixels.
    EXPECT_NEAR(page.height(), 297 / 25.4 * 144, 1.5);

    // Twips to pixels at 144 an inch: x / 10 and -y / 10.
    auto px = [](const CPoint& p) { return CPoint(p.x / 10, -p.y / 10); };
    const CPoint patch = px(ctx.WorldToDevice(9, 4.45));
    // Bounds instead of an exact colour, since the page has been through PDF and an external
    // renderer.
    const QColor c(page.pixel(patch.x, patch.y));
    EXPECT_LT(c.red(), 60);
    EXPECT_GT(c.blue(), 200);
    // The frame's left edge at one inch, the top edge at one inch from the top.
    bool leftEdge = false, topEdge = false;
    // The frame starts at 1440 / 10 = 144 both ways and reaches x = 1044 and y = 706, so row 400
    // and column 600 cross its edges. Two pixels either side allow for line width and rounding.
    for (int d = -2; d <= 2; ++d) {
        leftEdge = leftEdge || IsDark(page, 144 + d, 400);
        topEdge = topEdge || IsDark(page, 600, 144 + d);
    }
    EXPECT_TRUE(leftEdge);
    EXPECT_TRUE(topEdge);
    EXPECT_FALSE(IsDark(page, 100, 400));
}
