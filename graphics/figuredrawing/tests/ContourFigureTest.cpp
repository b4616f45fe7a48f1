// The contour figure on the recording back end: the legend's labels and
// boxes, band colours of the slices (the project's default lists: band 0 is
// COLORREF 0x0000FF, band 9 0xFF0000, band 10 0xEAEAEA), the legend column by
// slip direction and output, an item that names no result, and more layers
// than greys.
#include "ContourFigure.h"
#include "FigureTestSupport.h"

using namespace figtest;

namespace {

clsKoNodeCol Cell(double x0, double x1)
{
    clsKoNodeCol c;
    c.Add(NodePoint(x0, 0));
    c.Add(NodePoint(x1, 0));
    c.Add(NodePoint(x1, 5));
    c.Add(NodePoint(x0, 5));
    return c;
}

clsKoProject Project(double a, double b, std::vector<double> values)
{
    clsKoProject p;  // cleared: the default band colours and layer greys
    for (auto [x, y] : {std::pair{0.0, 0.0}, {40.0, 0.0}, {40.0, -10.0}, {0.0, -10.0}})
        p.m_Nodes.Add(NodePoint(x, y));
    p.m_Layers.Add(Layer({1, 2, 3, 4}));
    p.m_Conter.AddCell(Cell(0, 10));
    p.m_Conter.AddCell(Cell(10, 20));
    p.m_Conter.AddCell(Cell(20, 30));
    clsKoConter r;
    r.m_Name = S("過剰間隙水圧比");
    r.m_Bound1 = a;
    r.m_Bound2 = b;
    r.m_Values = values;
    for (int i = 0; i < 4; ++i)
        p.m_Conter.AddResult(r);
    return p;
}

GraphContext Context(CDC& dc, int mode = 0)
{
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.outputMode = mode;
    ctx.frameRect = CRect(0, 0, 600, 400);
    ctx.drawingRect = CRect(100, 50, 500, 350);
    ctx.plotRect = ctx.drawingRect;
    ctx.SetWorldRange(0, -10, 40, 20);
    return ctx;
}

} // namespace

TEST(SliceContour, LegendLabelsBoxesAndSliceBands)
{
    Recorder r;
    GraphContext ctx = Context(r.dc);
    CRgn clip;
    clip.CreateRectRgn(0, 0, 600, 400);
    r.dc.SelectClipRgn(&clip);
    const DcState before(r.dc);
    // 90 is exactly A + 0.9 (B - A): band 0; -5 lies below A: band 9; the
    // third cell has no value of its own and takes the band of value 0.
    DrawSliceContour(ctx, Project(0, 100, {90, -5}), 0, 1);
    const CSize zero = GraphTextExtent(r.dc, 9, 4, "0");
    const int cx = zero.cx, cy = zero.cy;
    const int W = 5 * cx, T = -3 * cy;

    std::vector<QString> labels;
    for (const DcCall& c : Texts(r.record))
        if (c.points[0].x == W + 3 * cx)
            labels.push_back(c.text);
    EXPECT_EQ(labels, (std::vector<QString>{S("100 %"), S("90 %"), S("80 %"), S("70 %"), S("60 %"), S("50 %"),
                          S("40 %"), S("30 %"), S("20 %"), S("0-10 %")}));
    EXPECT_EQ(FindText(r.record, S("90 %"))->points[0], CPoint(W + 3 * cx, T - cy));
    EXPECT_EQ(FindText(r.record, S("スライス総数 = 3"))->points[0], CPoint(W, T - 11 * cy));

    const std::vector<DcCall> polys = r.record.Calls("Polygon");
    ASSERT_EQ(polys.size(), 10u + 1 + 3);
    EXPECT_EQ(polys[0].points, (std::vector<CPoint>{{W, T}, {W, T - cy}, {W + 2 * cx, T - cy}, {W + 2 * cx, T}}));
    EXPECT_EQ(polys[0].brush.lbColor, 0x0000FFu);
    EXPECT_EQ(polys[9].brush.lbColor, 0xFF0000u);
    EXPECT_EQ(polys[10].brush.lbColor, 0xD1D1D1u);  // the layer in grey 0
    EXPECT_EQ(polys[11].brush.lbColor, 0x0000FFu);
    EXPECT_EQ(polys[12].brush.lbColor, 0xFF0000u);
    EXPECT_EQ(polys[13].brush.lbColor, 0x0000FFu);
    EXPECT_EQ(polys[11].points[0], CPoint(100, 250));
    EXPECT_EQ(polys[11].pen.lopnColor, RGB(0, 0, 0));

    EXPECT_TRUE(DcState(r.dc) == before);
    EXPECT_FALSE(r.dc.HasClip());
}

TEST(SliceContour, EqualBoundsColumnByDirectionAndWordPicture)
{
    {
        Recorder r;
        GraphContext ctx = Context(r.dc);
        clsKoProject p = Project(2, 2, {1, 2, 3});
        p.m_Surface.m_SlipDirection = 1;
        DrawSliceContour(ctx, p, 0, 0);
        const CSize zero = GraphTextExtent(r.dc, 9, 4, "0");
        const int W = 600 - 40 * zero.cx;
        const std::vector<DcCall> polys = r.record.Calls("Polygon");
        ASSERT_EQ(polys.size(), 14u);
        EXPECT_EQ(polys[0].points[0].x, W);
        for (int i = 11; i < 14; ++i)
            EXPECT_EQ(polys[i].brush.lbColor, 0xEAEAEAu);
        // Labels 0 to 8 show B, label 9 shows A-B; item 0 has no unit.
        EXPECT_TRUE(FindText(r.record, S("2-2")));
        int twos = 0;
        for (const DcCall& c : Texts(r.record))
            twos += c.text == S("2");
        EXPECT_EQ(twos, 9);
    }
    {
        // s = -1: the boxes stack downwards in the bitmap as on paper.
        Recorder r;
        GraphContext ctx = Context(r.dc, 2);
        DrawSliceContour(ctx, Project(0, 1, {0.5}), 0, 2);
        const int cy = GraphTextExtent(r.dc, 17, 8, "0").cy;
        const std::vector<DcCall> polys = r.record.Calls("Polygon");
        ASSERT_EQ(polys.size(), 14u);
        EXPECT_EQ(polys[0].points[0].y, 3 * cy);
        EXPECT_EQ(polys[1].points[0].y, 4 * cy);
        EXPECT_TRUE(FindText(r.record, S("0-0.1 °")));
    }
}

// An item beyond the list draws nothing and leaves the context as it was;
// layers past the twentieth take the greys again from the start.
TEST(SliceContour, MissingItemAndMoreLayersThanGreys)
{
    Recorder r;
    GraphContext ctx = Context(r.dc);
    CRgn clip;
    clip.CreateRectRgn(0, 0, 600, 400);
    r.dc.SelectClipRgn(&clip);
    r.record.Clear();
    const DcState before(r.dc);
    for (int item : {4, -1, 100}) {
        DrawSliceContour(ctx, Project(0, 1, {0.5}), 0, item);
        EXPECT_TRUE(r.record.calls.empty()) << item;
        EXPECT_TRUE(DcState(r.dc) == before);
        EXPECT_TRUE(r.dc.HasClip());
    }

    clsKoProject p = Project(0, 1, {0.5});
    for (int i = 0; i < 21; ++i)
        p.m_Layers.Add(Layer({1, 2, 3}));
    p.m_Conter = clsKoConterCol();
    clsKoConter c;
    p.m_Conter.AddResult(c);
    DrawSliceContour(ctx, p, 0, 0);
    const std::vector<DcCall> polys = r.record.Calls("Polygon");
    ASSERT_EQ(polys.size(), 10u + 22);
    EXPECT_EQ(polys[10 + 20].brush.lbColor, 0xD1D1D1u);
    EXPECT_EQ(polys[10 + 21].brush.lbColor, 0xC0C0C0u);
    EXPECT_TRUE(FindText(r.record, S("スライス総数 = 0")));
}
