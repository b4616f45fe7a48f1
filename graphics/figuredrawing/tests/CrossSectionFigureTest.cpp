// The cross-section model on the recording back end: grid values and their
// numbers where the rules put them (hand-derived for a frame of 600 x 400
// pixels whose drawing rectangle maps the world window 0..40 x -10..20 onto
// 100..500 x 350..50), the turn by 90 degrees, layer numbers at the mean of
// the device corners, host data that names nothing, and the water line.
#include "CrossSectionFigure.h"
#include "FigureTestSupport.h"

#include <cmath>

using namespace figtest;

namespace {

constexpr COLORREF kGrid = RGB(100, 160, 200);

// A base layer 0..40 x -10..0 and an embankment (5,0) (35,0) (25,5) (15,5).
clsKoProject Section()
{
    clsKoProject p;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {40.0, 0.0}, {40.0, -10.0}, {0.0, -10.0}, {5.0, 0.0}, {35.0, 0.0},
             {25.0, 5.0}, {15.0, 5.0}})
        p.m_Nodes.Add(NodePoint(x, y));
    p.m_Layers.Add(Layer({1, 2, 3, 4}));
    p.m_Layers.Add(Layer({5, 6, 7, 8}));
    p.m_LayerColors.Reset();
    p.m_LayerColors.Add(RGB(0, 160, 0));
    p.m_LayerColors.Add(RGB(200, 120, 0));
    p.m_Water.Add(NodePoint(0, -2));
    p.m_Water.Add(NodePoint(40, -1));
    return p;
}

GraphContext ScreenContext(CDC& dc)
{
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.frameRect = CRect(0, 0, 600, 400);
    ctx.outerRect = ctx.frameRect;
    ctx.plotRect = CRect(50, 50, 550, 350);
    ctx.drawingRect = CRect(100, 50, 500, 350);
    ctx.SetWorldRange(0, -10, 40, 20);
    return ctx;
}

} // namespace

TEST(TerrainModel, GridNumbersAndLayersOnTheScreen)
{
    Recorder r;
    GraphContext ctx = ScreenContext(r.dc);
    const DcState before(r.dc);
    const clsKoProject p = Section();
    DrawTerrainModel(ctx, p, 0);

    // Visible x -10..50: step 10 from the origin 0, lines at px = 100 + 10 v.
    // Visible y -15..25 with the same step: py = 350 - 10 (v + 10).
    const CSize zero = GraphTextExtent(r.dc, 9, 6, "0");
    const int cw = zero.cx, ch = zero.cy;
    std::vector<Seg> grid = Segments(r.record, PS_DOT, kGrid);
    ASSERT_EQ(grid.size(), 11u);
    const int xs[] = {100, 200, 300, 400, 500, 600, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(grid[i].a, CPoint(xs[i], 0)) << i;
        EXPECT_EQ(grid[i].b, CPoint(xs[i], 400)) << i;
    }
    const int ys[] = {250, 150, 50, 350};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid[7 + i].a, CPoint(0, ys[i])) << i;
        EXPECT_EQ(grid[7 + i].b, CPoint(600, ys[i])) << i;
    }

    // x numbers centred under their lines, half a text height below the plot.
    const DcCall* ten = FindText(r.record, S("10"));
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->points[0], CPoint(200 - cw, 350 - ch / 2));
    EXPECT_EQ(ten->textAlign, TA_LEFT | TA_TOP);
    const DcCall* minus = FindText(r.record, S("-10"));
    ASSERT_TRUE(minus);
    EXPECT_EQ(minus->points[0], CPoint(0 - (3 * cw) / 2, 350 - ch / 2));
    // y numbers right-aligned in a column of R = 4 digits ("-10" and one).
    std::vector<DcCall> yNumbers;
    for (const DcCall& c : Texts(r.record))
        if (c.textAlign == (TA_BOTTOM | TA_RIGHT))
            yNumbers.push_back(c);
    ASSERT_EQ(yNumbers.size(), 4u);
    const char* yText[] = {"0", "10", "20", "-10"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(yNumbers[i].text, S(yText[i]));
        EXPECT_EQ(yNumbers[i].points[0], CPoint(4 * cw, ys[i] - ch / 2)) << i;
        EXPECT_EQ(yNumbers[i].bkMode, OPAQUE);
    }

    // Layers: filled with their colours, numbered at the mean of the corners,
    // after the grid.
    const std::vector<DcCall> polys = r.record.Calls("Polygon");
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[1].points, (std::vector<CPoint>{{150, 250}, {450, 250}, {350, 200}, {250, 200}}));
    EXPECT_EQ(polys[0].brush.lbColor, RGB(0, 160, 0));
    EXPECT_EQ(polys[1].brush.lbColor, RGB(200, 120, 0));
    EXPECT_EQ(polys[1].pen.lopnColor, RGB(0, 0, 0));
    const DcCall* two = FindText(r.record, S("2"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->points[0], CPoint(300, 225 + ch / 2));
    EXPECT_EQ(two->textAlign, TA_CENTER);
    EXPECT_EQ(FindText(r.record, S("1"))->points[0], CPoint(300, 300 + ch / 2));
    EXPECT_EQ(two->font.lfHeight, 9);
    EXPECT_EQ(two->font.lfWidth, 6);
    EXPECT_EQ(two->font.lfEscapement, 0);

    EXPECT_TRUE(DcState(r.dc) == before);
    EXPECT_EQ(r.dc.GetTextAlign(), TA_CENTER);
    EXPECT_EQ(r.dc.GetBkColor(), RGB(255, 255, 255));
}

// At 90 degrees every line and polygon corner is the 0-degree one turned
// about the frame centre, and the fonts turn: 2700 on paper, 900 in pictures.
TEST(TerrainModel, TurnedByNinetyDegrees)
{
    for (int mode : {1, 2}) {
        Recorder flat(mode == 1), turned(mode == 1);
        const clsKoProject p = Section();
        auto context = [&](CDC& dc) {
            GraphContext ctx;
            ctx.dc = &dc;
            ctx.outputMode = mode;
            const int d = mode == 1 ? -1 : 1; // twips run up
            ctx.frameRect = CRect(0, 0, 6000, 4000 * d);
            ctx.plotRect = CRect(500, 500 * d, 5500, 3500 * d);
            ctx.drawingRect = CRect(1000, 500 * d, 5000, 3500 * d);
            ctx.SetWorldRange(0, -10, 40, 20);
            return ctx;
        };
        GraphContext a = context(flat.dc), b = context(turned.dc);
        DrawTerrainModel(a, p, 0);
        DrawTerrainModel(b, p, 90);
        const CPoint c = a.frameRect.CenterPoint();
        ASSERT_EQ(flat.record.calls.size(), turned.record.calls.size());
        int compared = 0;
        for (size_t i = 0; i < flat.record.calls.size(); ++i) {
            const DcCall& f = flat.record.calls[i];
            const DcCall& t = turned.record.calls[i];
            ASSERT_EQ(f.op, t.op);
            if (f.op == "TextOut") {
                EXPECT_EQ(t.font.lfEscapement, mode == 1 ? 2700 : 900);
                continue;
            }
            for (size_t k = 0; k < f.points.size(); ++k) {
                const CPoint e = RotateDevicePoint(f.points[k], 3.141592653589793 / 2, CDPoint(c.x, c.y));
                EXPECT_LE(std::abs(t.points[k].x - e.x), 1) << i;
                EXPECT_LE(std::abs(t.points[k].y - e.y), 1) << i;
                ++compared;
            }
        }
        EXPECT_GT(compared, 25);
    }
}

// A window of zero width has no grid step: no grid lines, no numbers, but
// the layers. A short colour list repeats; a layer naming a missing node is
// left out; an empty layer is skipped.
TEST(TerrainModel, ZeroWidthWindowAndHostDataThatNamesNothing)
{
    Recorder r;
    GraphContext ctx = ScreenContext(r.dc);
    ctx.SetWorldRange(10, -10, 10, 20);
    clsKoProject p = Section();
    p.m_LayerColors.Reset();
    p.m_LayerColors.Add(RGB(10, 20, 30));
    p.m_Layers.Add(Layer({1, 2, 99}));
    p.m_Layers.Add(clsKoLayer());
    p.m_Layers.Add(Layer({5, 6, 7}));
    DrawTerrainModel(ctx, p, 0);
    EXPECT_TRUE(Segments(r.record, PS_DOT, kGrid).empty());
    const std::vector<DcCall> polys = r.record.Calls("Polygon");
    ASSERT_EQ(polys.size(), 3u);
    for (const DcCall& c : polys)
        EXPECT_EQ(c.brush.lbColor, RGB(10, 20, 30));
    EXPECT_EQ(TextList(r.record), (std::vector<QString>{S("1"), S("2"), S("5")}));
    EXPECT_TRUE(AllCoordinatesSane(r.record));
}

TEST(TerrainModel, WaterLevelPenPerOutput)
{
    const struct {
        int mode;
        bool printScale;
        int width;
        COLORREF colour;
    } cases[] = {
        {0, false, 0, RGB(0, 0, 0)}, // the stock black pen the DC holds
        {1, false, 10, RGB(0, 0, 255)},
        {0, true, 10, RGB(0, 0, 255)},
        {2, false, 2, RGB(0, 0, 255)},
    };
    for (const auto& c : cases) {
        Recorder r;
        GraphContext ctx = ScreenContext(r.dc);
        ctx.outputMode = c.mode;
        ctx.printScale = c.printScale;
        const DcState before(r.dc);
        DrawWaterLevel(ctx, Section(), 0);
        const std::vector<DcCall> lines = r.record.Calls("LineTo");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].points[0], CPoint(100, 270));
        EXPECT_EQ(lines[0].points[1], CPoint(500, 260));
        EXPECT_EQ(lines[0].pen.lopnWidth, c.width) << c.mode;
        EXPECT_EQ(lines[0].pen.lopnColor, c.colour) << c.mode;
        EXPECT_TRUE(DcState(r.dc) == before);
    }
    Recorder r;
    GraphContext ctx = ScreenContext(r.dc);
    clsKoProject dry = Section();
    dry.m_Water.Reset();
    ctx.outputMode = 1;
    DrawWaterLevel(ctx, dry, 0);
    EXPECT_TRUE(r.record.calls.empty());
}
