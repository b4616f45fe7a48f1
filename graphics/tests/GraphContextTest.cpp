/*
 * Checks the arithmetic that ties world coordinates to device units. Each test builds its own
 * contexts, sets rectangles and a world range by hand and compares the results with literal
 * numbers, so no state passes between tests. The path under test runs from the outer rectangle
 * through the margins to the plot rectangle, then through the aspect fit to the drawing rectangle,
 * which the mapping calls read together with the world range and zoom. Only the clip test needs a
 * device context; the scale tests start from a window size.
 */
#include "GraphContext.h"
#include "GraphScale.h"

#include <gtest/gtest.h>

TEST(GraphContext, ConstructionAndReset)
{
    GraphContext ctx;
    EXPECT_TRUE(ctx.frameRect.IsRectNull());
    EXPECT_TRUE(ctx.drawingRect.IsRectNull());
    EXPECT_EQ(ctx.marginRatio, 0.075);
    EXPECT_EQ(ctx.zoom, 1.0);
    EXPECT_TRUE(ctx.IsScreen());
    EXPECT_FALSE(ctx.IsPrintScaleForced());
    EXPECT_EQ(ctx.dc, nullptr);

    // The values differ from the defaults checked above, so a member that Reset misses shows up
    // below.
    ctx.outerRect = CRect(1, 2, 3, 4);
    ctx.drawingRect = CRect(5, 6, 7, 8);
    ctx.frameRect = CRect(1, 1, 9, 9);
    ctx.plotRect = CRect(2, 2, 8, 8);
    ctx.SetWordPictureMode();
    ctx.printScale = true;
    ctx.zoom = 3;
    ctx.marginRatio = 0.2;
    ctx.SetWorldRange(1, 2, 3, 4);
    ctx.Reset();
    // Reset leaves the outer and drawing rectangles alone.
    EXPECT_EQ(ctx.outerRect, CRect(1, 2, 3, 4));
    EXPECT_EQ(ctx.drawingRect, CRect(5, 6, 7, 8));
    EXPECT_TRUE(ctx.frameRect.IsRectNull());
    EXPECT_TRUE(ctx.plotRect.IsRectNull());
    EXPECT_TRUE(ctx.IsScreen());
    EXPECT_FALSE(ctx.printScale);
    EXPECT_EQ(ctx.zoom, 1.0);
    EXPECT_EQ(ctx.marginRatio, 0.075);
    EXPECT_EQ(ctx.x1, 0);

    ctx.SetPrinterMode();
    EXPECT_TRUE(ctx.IsPrinter());
    // Aspect is height over width: y runs from -1 to 7 and x from 2 to 6, so 8 / 4 = 2.
    ctx.SetWorldRange(2, -1, 6, 7);
    EXPECT_EQ(ctx.WorldWidth(), 4);
    EXPECT_EQ(ctx.WorldHeight(), 8);
    EXPECT_EQ(ctx.WorldAspect(), 2);
    EXPECT_EQ(ctx.WorldCentre().x, 4);
    EXPECT_EQ(ctx.WorldCentre().y, 3);
    EXPECT_EQ(ctx.WorldCentre().tag, 0);
    // A range of zero width would divide by zero, so the aspect is expected to be 1.
    ctx.SetWorldRange(3, 0, 3, 5);
    EXPECT_EQ(ctx.WorldAspect(), 1.0);
}

TEST(GraphContext, MappingBothDirectionsZoomAndTruncation)
{
    // The expected points follow from the offset to the rectangle's centre, truncated toward zero.
    // Width 101 and x = 1 give 0.5 * 101 = 50.5, cut to 50, and 50 + 50 = 100. Width 12 gives 6 +
    // 6 = 12, so there the edge is reached. On paper y = 1.11 gives (1.11 - 2.5) * 400 = -556,
    // held just short of that as a double and cut to -555, hence -2555.
    const struct {
        CRect drawing;
        double wx0, wy0, wx1, wy1, zoom;
        double x, y;
        CPoint device;
    } cases[] = {
        // Screen, y down: the right and bottom edges 101 and 51 are not reached.
        {CRect(0, 0, 101, 51), 0, 0, 1, 1, 1.0, 0, 0, CPoint(0, 50)},
        {CRect(0, 0, 101, 51), 0, 0, 1, 1, 1.0, 1, 1, CPoint(100, 0)},
        {CRect(0, 0, 101, 51), 0, 0, 1, 1, 1.0, 0.5, 0.5, CPoint(50, 25)},
        // Paper in twips, y up.
        {CRect(1000, -1000, 3000, -3000), 0, 0, 10, 5, 1.0, 0, 0, CPoint(1000, -3000)},
        {CRect(1000, -1000, 3000, -3000), 0, 0, 10, 5, 1.0, 10, 5, CPoint(3000, -1000)},
        // Truncation toward zero, not rounding or flooring: -333.99... -> -333.
        {CRect(1000, -1000, 3000, -3000), 0, 0, 10, 5, 1.0, 3.33, 1.11, CPoint(1667, -2555)},
        // Zoom scales about the centre of the drawing rectangle.
        {CRect(0, 0, 100, 100), 0, 0, 1, 1, 2.0, 1, 1, CPoint(150, -50)},
        {CRect(0, 0, 100, 100), 0, 0, 1, 1, 2.0, 0, 0, CPoint(-50, 150)},
        // Any zoom but exactly 1 truncates the extents first: 12 * 0.999999 -> 11.
        {CRect(0, 0, 12, 12), 0, 0, 1, 1, 1.0, 1, 1, CPoint(12, 0)},
        {CRect(0, 0, 12, 12), 0, 0, 1, 1, 0.999999, 1, 1, CPoint(11, 1)},
        {CRect(0, 0, 101, 51), 0, 0, 1, 1, 1.0, 0.99, 0.01, CPoint(99, 49)},
    };
    for (const auto& c : cases) {
        // A fresh context per row keeps one row's zoom out of the next.
        GraphContext ctx;
        ctx.drawingRect = c.drawing;
        ctx.SetWorldRange(c.wx0, c.wy0, c.wx1, c.wy1);
        ctx.zoom = c.zoom;
        EXPECT_EQ(ctx.WorldToDevice(c.x, c.y), c.device) << c.x << "," << c.y << " zoom " << c.zoom;
        EXPECT_EQ(ctx.WorldToDevice(CDPoint(c.x, c.y)), c.device);
    }

    GraphContext ctx;
    ctx.drawingRect = CRect(0, 0, 100, 100);
    ctx.SetWorldRange(0, 0, 1, 1);
    ctx.zoom = 2;
    // The inverse of the zoomed table row that sends (1, 1) to (150, -50).
    const CDPoint back = ctx.DeviceToWorld(150, -50);
    EXPECT_DOUBLE_EQ(back.x, 1);
    EXPECT_DOUBLE_EQ(back.y, 1);

    GraphContext paper;
    paper.drawingRect = CRect(1000, -1000, 3000, -3000);
    paper.SetWorldRange(0, 0, 10, 5);
    const CDPoint w = paper.DeviceToWorld(1500, -2000);
    EXPECT_DOUBLE_EQ(w.x, 2.5);
    EXPECT_DOUBLE_EQ(w.y, 2.5);
    // A length is the difference of two mapped points, 200 units per world unit here. For 0.0033
    // the offset from the centre is -999.34, cut to -999, so the point lands on 1001 while the
    // origin lands on 1000.
    EXPECT_EQ(paper.LengthToDevice(1), 200);
    EXPECT_EQ(paper.LengthToDevice(-1), -200);
    EXPECT_EQ(paper.LengthToDevice(0.0033), 1); // 1001 - 1000, though 0.0033 * 200 < 1

    // Broken preconditions give the centre, not undefined results.
    GraphContext flat;
    flat.drawingRect = CRect(0, 0, 100, 50);
    flat.SetWorldRange(2, 2, 2, 2);
    EXPECT_EQ(flat.WorldToDevice(7, -3), CPoint(50, 25));
    // With an empty rectangle the x result is the middle of the world range 0 to 4.
    flat.drawingRect = CRect(10, 10, 10, 10);
    flat.SetWorldRange(0, 0, 4, 2);
    EXPECT_DOUBLE_EQ(flat.DeviceToWorld(99, 99).x, 2);
}

TEST(GraphContext, MarginsAndAspectFit)
{
    GraphContext screen;
    // 0.075 of the width is 75 and of the height 45, taken off on both sides.
    screen.outerRect = CRect(0, 0, 1000, 600);
    screen.ApplyMargin();
    EXPECT_EQ(screen.plotRect, CRect(75, 45, 925, 555));
    EXPECT_EQ(screen.marginRatio, 0.075);

    GraphContext paper;
    paper.outerRect = CRect(1000, -1000, 3000, -3000);
    paper.ApplyMargin();
    EXPECT_EQ(paper.plotRect, CRect(1150, -1150, 2850, -2850));

    // Explicit ratios take 200 off the sides and 240 off top and bottom; they set the drawing
    // rectangle too but leave marginRatio as it was.
    paper.SetMargins(0.1, 0.12);
    EXPECT_EQ(paper.plotRect, CRect(1200, -1240, 2800, -2760));
    EXPECT_EQ(paper.drawingRect, paper.plotRect);
    EXPECT_EQ(paper.marginRatio, 0.075);

    // The first fit keeps the world's proportions inside the plot: 2 by 1 in 400 by 400 gives
    // height 200, centred at 100 to 300. The fitHeight values keep the plot's width and have a
    // height of twice width times aspect, so 1 by 2 gives 2 * 400 * 2 = 1600, from -600 to 1000.
    const struct {
        CRect plot;
        double ww, wh;
        CRect fit, fitHeight;
    } cases[] = {
        // A world twice as wide as high in a square plot.
        {CRect(0, 0, 400, 400), 2, 1, CRect(0, 100, 400, 300), CRect(0, 0, 400, 400)},
        // Taller world: full height, narrower.
        {CRect(0, 0, 400, 400), 1, 2, CRect(100, 0, 300, 400), CRect(0, -600, 400, 1000)},
        // Equal aspects take the height branch.
        {CRect(0, 0, 400, 200), 2, 1, CRect(0, 0, 400, 200), CRect(0, -100, 400, 300)},
        // Paper: top above bottom.
        {CRect(0, 0, 400, -400), 2, 1, CRect(0, -100, 400, -300), CRect(0, 0, 400, -400)},
    };
    for (const auto& c : cases) {
        GraphContext ctx;
        ctx.plotRect = c.plot;
        ctx.SetWorldRange(0, 0, c.ww, c.wh);
        ctx.FitAspect();
        EXPECT_EQ(ctx.drawingRect, c.fit) << c.plot.bottom << " " << c.ww;
        ctx.FitAspectHeight();
        EXPECT_EQ(ctx.drawingRect, c.fitHeight) << c.plot.bottom << " " << c.ww;
    }
}

TEST(GraphContext, ClipThroughTheDeviceContext)
{
    DcRecord record;
    CDC dc(&record, 800, 800);
    dc.SetMapMode(MM_TWIPS);
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.drawingRect = CRect(1440, -1440, 2880, -4320);
    // Clip regions are in device units, so a copy is converted and drawingRect stays logical. At
    // 96 pixels an inch 1440 twips become 96 and 4320 become 288.
    CRect device = ctx.drawingRect;
    dc.LPtoDP(&device);
    CRgn region;
    EXPECT_EQ(ctx.ClipToRect(region, device), SIMPLEREGION);
    EXPECT_TRUE(dc.HasClip());
    EXPECT_EQ(record.Calls("SelectClipRgn")[0].device,
        (std::vector<CPoint>{CPoint(96, 96), CPoint(192, 288)}));
    ctx.ClearClip();
    region.DeleteObject();
    EXPECT_FALSE(dc.HasClip());
}

TEST(GraphContext, DecadeMantissa)
{
    EXPECT_DOUBLE_EQ(DecadeMantissa(1000), 1);
    EXPECT_DOUBLE_EQ(DecadeMantissa(250), 2.5);
    // Neither 0.05 nor 0.1 is exact in binary, hence the tolerance.
    EXPECT_NEAR(DecadeMantissa(0.05), 5, 1e-12);
    EXPECT_NEAR(DecadeMantissa(0.1), 1, 1e-12);
}

TEST(GraphScale, FitLockAndFactors)
{
    // The scales match the smaller of (w - 100) / 20 and (h - 100) / 10: 700 x 300 gives 30 and
    // 20, so 20. A window narrower than the margins goes negative: (80 - 100) / 20 = -1.
    const struct { int w, h; double scale; } fits[] = {
        {500, 300, 20}, {700, 300, 20}, {300, 500, 10}, {80, 300, -1},
    };
    for (const auto& c : fits) {
        GraphScale g;
        g.width = c.w;
        g.height = c.h;
        EXPECT_DOUBLE_EQ(g.FitToWindow(), c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(g.scale, c.scale);
        EXPECT_DOUBLE_EQ(g.ZoomRatio(), 1);
    }
    // The lock holds only baseScale; scale is still refitted to 20, so the ratio is 20 / 1.
    GraphScale locked;
    locked.width = 500;
    locked.height = 300;
    locked.scale = 2;
    locked.baseScale = 1;
    locked.scaleLocked = true;
    locked.FitToWindow();
    EXPECT_DOUBLE_EQ(locked.scale, 20);
    EXPECT_DOUBLE_EQ(locked.baseScale, 1);
    EXPECT_DOUBLE_EQ(locked.ZoomRatio(), 20);

    GraphScale zero;
    zero.width = 100; // exactly twice the margin: no base scale
    zero.height = 300;
    zero.FitToWindow();
    EXPECT_EQ(zero.baseScale, 0);
    EXPECT_DOUBLE_EQ(zero.ZoomRatio(), 1);

    GraphScale modes;
    EXPECT_TRUE(modes.IsOutputMode0());
    EXPECT_EQ(modes.PenWidthFactor(), 1);
    modes.SetPrinterMode();
    EXPECT_TRUE(modes.IsOutputMode1());
    EXPECT_EQ(modes.PenWidthFactor(), 12);
    modes.SetWordPictureMode();
    EXPECT_TRUE(modes.IsOutputMode2());
    EXPECT_EQ(modes.PenWidthFactor(), 1);
}
