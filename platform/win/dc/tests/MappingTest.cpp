#include "DC.h"

#include <gtest/gtest.h>

namespace {
CPoint ToDp(const CDC& dc, int x, int y)
{
    CPoint p(x, y);
    dc.LPtoDP(&p);
    return p;
}
CPoint ToLp(const CDC& dc, int x, int y)
{
    CPoint p(x, y);
    dc.DPtoLP(&p);
    return p;
}
} // namespace

TEST(DcMapping, ModesAndConversions)
{
    DcRecord record;
    CDC dc(&record, 800, 600, 96, 96);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(ToDp(dc, 12, -7), CPoint(12, -7));

    // Twips, y up: one inch is 96 pixels and the logical y axis points up.
    EXPECT_EQ(dc.SetMapMode(MM_TWIPS), MM_TEXT);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1440, 1440));
    EXPECT_EQ(dc.GetViewportExt(), CSize(96, -96));
    const struct { int lx, ly, dx, dy; } twips[] = {
        {1440, -1440, 96, 96}, {0, 0, 0, 0}, {15, -15, 1, 1}, {7, -7, 0, 0}, {8, 8, 1, -1},
        {2880, 720, 192, -48},
    };
    for (const auto& c : twips)
        EXPECT_EQ(ToDp(dc, c.lx, c.ly), CPoint(c.dx, c.dy)) << c.lx << "," << c.ly;
    EXPECT_EQ(ToLp(dc, 96, 96), CPoint(1440, -1440));

    // Extents are fixed outside the anisotropic mode.
    dc.SetWindowExt(10, 10);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1440, 1440));
    // Switching to anisotropic keeps the scale the context has.
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TWIPS);
    EXPECT_EQ(ToDp(dc, 1440, -1440), CPoint(96, 96));

    CRect r(0, 0, 2880, -1440);
    dc.LPtoDP(&r);
    EXPECT_EQ(r, CRect(0, 0, 192, 96));
    dc.DPtoLP(&r);
    EXPECT_EQ(r, CRect(0, 0, 2880, -1440));

    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(ToDp(dc, 1440, -1440), CPoint(1440, -1440));
}

TEST(DcMapping, AnisotropicWindowAndViewport)
{
    DcRecord record;
    CDC dc(&record, 600, 850);
    dc.SetMapMode(MM_ANISOTROPIC);
    // A paper of 12000 x -17000 twips with a 300-unit margin in a 600 x 850 area.
    dc.SetWindowOrg(-300, 300);
    dc.SetWindowExt(12600, 17600);
    dc.SetViewportExt(600, -850);
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(-300, 300));
    EXPECT_EQ(ToDp(dc, -300, 300), CPoint(0, 0));
    EXPECT_EQ(ToDp(dc, 0, 0), CPoint(14, 14));       // 300 * 600 / 12600 = 14.29
    EXPECT_EQ(ToDp(dc, 12300, -17300), CPoint(600, 850));
    EXPECT_EQ(ToLp(dc, 600, 850), CPoint(12300, -17300));

    // Zero extents are refused; the old extent is reported.
    EXPECT_EQ(dc.SetWindowExt(0, 5), CSize(12600, 17600));
    EXPECT_EQ(dc.GetWindowExt(), CSize(12600, 17600));
    dc.SetViewportOrg(10, 20);
    EXPECT_EQ(ToDp(dc, -300, 300), CPoint(10, 20));

    // Halves round up, as GDI rounds: a scale of one half.
    CDC half(&record, 100, 100);
    half.SetMapMode(MM_ANISOTROPIC);
    half.SetWindowExt(2, 2);
    half.SetViewportExt(1, 1);
    EXPECT_EQ(ToDp(half, 1, 1), CPoint(1, 1));
    EXPECT_EQ(ToDp(half, -1, -3), CPoint(0, -1));

    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 600);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 850);
}

TEST(DcMapping, ClipRegionsInDeviceUnits)
{
    DcRecord record;
    CDC dc(&record, 200, 200);
    dc.SetMapMode(MM_TWIPS);
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 3000, -3000));

    CRgn region;
    region.CreateRectRgn(96, 96, 10, 10); // normalised
    EXPECT_EQ(region.GetRgnBox(), CRect(10, 10, 96, 96));
    EXPECT_EQ(dc.SelectClipRgn(&region), SIMPLEREGION);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(150, -150, 1440, -1440));
    // The clip stays in device units when the mapping changes.
    dc.SetWindowOrg(-1440, 0);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(-1290, -150, 0, -1440));
    dc.SetWindowOrg(0, 0);

    EXPECT_EQ(dc.IntersectClipRect(0, 0, 720, -2880), SIMPLEREGION);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(150, -150, 720, -1440));
    EXPECT_EQ(dc.IntersectClipRect(2000, -2000, 2500, -2500), NULLREGION);

    EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
    EXPECT_FALSE(dc.HasClip());
    CRgn never;
    EXPECT_EQ(dc.SelectClipRgn(&never), RGN_ERROR);

    const auto clips = record.Calls("SelectClipRgn");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].device, (std::vector<CPoint>{CPoint(10, 10), CPoint(96, 96)}));
    EXPECT_TRUE(clips[1].device.empty());
}
