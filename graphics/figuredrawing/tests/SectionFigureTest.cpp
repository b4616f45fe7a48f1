// The embankment section, the ratio distributions and the soil column on the
// recording back end, on the screen (s = -1: y runs down).
#include "FigureTestSupport.h"
#include "SectionFigure.h"

#include <cmath>
#include <set>

using namespace figtest;

namespace {

constexpr COLORREF kGridBlue = RGB(200, 220, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

GraphContext SectionContext(CDC& dc, double x0, double x1, double y0, double y1, int width, int height)
{
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.frameRect = CRect(0, 0, width, height);
    ctx.outerRect = ctx.frameRect;
    ctx.plotRect = ctx.frameRect;
    ctx.drawingRect = ctx.frameRect;
    ctx.SetWorldRange(x0, y0, x1, y1);
    return ctx;
}

// The world values of the lines of the grid (vertical: x, horizontal: y),
// read back through the context and rounded to whole metres (the device
// points are truncated).
std::set<double> GridValues(const GraphContext& ctx, const DcRecord& r, bool vertical)
{
    std::set<double> out;
    for (const Seg& s : Segments(r, PS_DOT, kGridBlue)) {
        const CDPoint w = ctx.DeviceToWorld(s.a.x, s.a.y);
        out.insert(std::round(vertical ? w.x : w.y));
    }
    return out;
}

clsKoResData Embankment()
{
    clsKoResData d;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {20.0, 5.0}, {10.0, 5.0}, {40.0, 0.0}, {40.0, -10.0},
             {-10.0, -10.0}, {-10.0, 0.0}})
        d.m_Nodes.Add(NodePoint(x, y));
    d.m_Layers.Add(Layer({1, 2, 3, 4}));
    d.m_Layers.Add(Layer({8, 1, 2, 5, 6, 7}));
    d.m_Water.Add(NodePoint(-10, -2));
    d.m_Water.Add(NodePoint(40, -1));
    clsKoResWave& w = d.m_ResWave;
    w.m_BaseY = 0;
    w.m_CrestY = 5;
    w.m_Position = 15;
    w.m_ToeLeft = 0, w.m_ToeRight = 30, w.m_CrestLeft = 10, w.m_CrestRight = 20;
    w.m_WaterLevel = 1;
    return d;
}

} // namespace

TEST(SectionGrid, StepOriginAndValuesOfTheVisibleFrame)
{
    {
        Recorder r;
        GraphContext ctx = SectionContext(r.dc, 0, 37.5, -12, 9, 375, 210);
        DrawSectionXGrid(ctx, 0, 0, 0);
        const std::vector<Seg> lines = Segments(r.record, PS_DOT, kGridBlue);
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[1].a, CPoint(50, 0));  // 187 + trunc(10 x 5 - 187.5)
        EXPECT_EQ(lines[1].b, CPoint(50, 210));
        EXPECT_EQ(GridValues(ctx, r.record, true), (std::set<double>{0, 5, 10, 15, 20, 25, 30, 35}));
        r.record.Clear();
        DrawSectionYGrid(ctx, 0, 0, 0);
        EXPECT_EQ(GridValues(ctx, r.record, false), (std::set<double>{-10, -5, 0, 5}));
        EXPECT_EQ(Segments(r.record, PS_DOT, kGridBlue)[0].a.x, 0);
        EXPECT_EQ(Segments(r.record, PS_DOT, kGridBlue)[0].b.x, 375);
    }
    {
        // 12..57 has the step 5 and the origin 20.
        Recorder r;
        GraphContext ctx = SectionContext(r.dc, 12, 57, 0, 10, 450, 100);
        DrawSectionXGrid(ctx, 0, 0, 0);
        EXPECT_EQ(GridValues(ctx, r.record, true), (std::set<double>{15, 20, 25, 30, 35, 40, 45, 50, 55}));
        EXPECT_EQ(r.record.Calls("LineTo")[0].pen.lopnWidth, 1);
    }
    {
        // Scrolled by (100, 0): the grid covers the visible frame, 10..47.5.
        Recorder r;
        GraphContext ctx = SectionContext(r.dc, 0, 37.5, -12, 9, 375, 210);
        DrawSectionXGrid(ctx, 100, 0, 0);
        EXPECT_EQ(GridValues(ctx, r.record, true), (std::set<double>{-10, -5, 0, 5, 10, 15, 20, 25}));
    }
}

TEST(SectionScales, LabelsStayAtTheFrameEdges)
{
    Recorder r;
    GraphContext ctx = SectionContext(r.dc, 0, 37.5, -12, 9, 375, 210);
    const DcState before(r.dc);
    const UINT align = r.dc.GetTextAlign();
    DrawSectionYLabels(ctx, 0, 0, 0, RGB(0, 0, 128));
    const CSize zero = GraphTextExtent(r.dc, 9, 7, "0");
    const int w0 = zero.cx, h0 = zero.cy;
    // "-10", "-5", "0", "5": a column Q = 4 digits wide, right-aligned.
    const std::vector<DcCall> texts = Texts(r.record);
    ASSERT_EQ(texts.size(), 4u);
    for (const DcCall& c : texts) {
        EXPECT_EQ(c.points[0].x, 4 * w0);
        EXPECT_EQ(c.textAlign, TA_RIGHT | TA_TOP);
        EXPECT_EQ(c.textColor, RGB(0, 0, 128));
        EXPECT_EQ(c.bkMode, TRANSPARENT);
        EXPECT_EQ(c.points[0].y, ctx.WorldToDevice(0, c.text.toDouble()).y + (-h0) / 2);
    }
    const std::vector<DcCall> lines = r.record.Calls("LineTo");
    EXPECT_EQ(lines.back().points[0], CPoint(5 * w0, 0));
    EXPECT_EQ(lines.back().points[1], CPoint(5 * w0, 210));
    EXPECT_EQ(lines[0].points[1].x, static_cast<int>(4.5 * w0));
    EXPECT_TRUE(DcState(r.dc) == before);
    EXPECT_EQ(r.dc.GetTextAlign(), align);
    EXPECT_EQ(r.dc.GetTextColor(), RGB(0, 0, 128));

    // The x scale: tops 2 digit heights above the bottom edge, also when scrolled.
    for (int panY : {0, 40}) {
        Recorder x;
        GraphContext cx = SectionContext(x.dc, 0, 37.5, -12, 9, 375, 210);
        DrawSectionXLabels(cx, 0, panY, 0, kBlack);
        const DcCall* five = FindText(x.record, S("5"));
        ASSERT_TRUE(five);
        EXPECT_EQ(five->points[0], CPoint(50 - w0 / 2, 210 - (panY + 2 * h0)));
        const std::vector<DcCall> xl = x.record.Calls("LineTo");
        EXPECT_EQ(xl.back().points[0], CPoint(0, static_cast<int>(210 - (2.5 * h0 + panY + 2))));
        EXPECT_EQ(xl.back().points[1].x, 375);
    }
}

TEST(EmbankmentMarks, LinesLabelsAndToeMarks)
{
    for (bool without : {true, false}) {
        Recorder r;
        GraphContext ctx = SectionContext(r.dc, -10, 40, -10, 15, 500, 250);
        const clsKoResData d = Embankment();
        DrawEmbankmentMarks(ctx, d, 0, 0, without);
        const CSize zero = GraphTextExtent(r.dc, 13, 6, "0");
        const int w0 = zero.cx;
        const std::vector<QString> texts = TextList(r.record);
        if (without) {
            EXPECT_EQ(texts, (std::vector<QString>{S("底面"), S("天端"), S("堤体軸")}));
            EXPECT_EQ(r.record.Count("LineTo"), 3);
        } else {
            EXPECT_EQ(texts.size(), 7u);
            EXPECT_EQ(r.record.Count("LineTo"), 7);
        }
        const int yb = ctx.WorldToDevice(0, 0).y;
        const DcCall* base = FindText(r.record, S("底面"));
        EXPECT_EQ(base->points[0], CPoint(500 - w0, yb + 4));
        EXPECT_EQ(base->textAlign, TA_RIGHT | TA_TOP);
        const DcCall* crest = FindText(r.record, S("天端"));
        EXPECT_EQ(crest->points[0], CPoint(500 - w0, ctx.WorldToDevice(0, 5).y - 2));
        EXPECT_EQ(crest->textAlign, TA_RIGHT | TA_BOTTOM);
        EXPECT_EQ(crest->textColor, kRed);
        const std::vector<DcCall> lines = r.record.Calls("LineTo");
        EXPECT_EQ(lines[2].points[0], CPoint(ctx.WorldToDevice(15, 5).x, 0));
        EXPECT_EQ(lines[2].pen.lopnStyle, PS_DOT);
        if (!without) {
            const DcCall* toe = FindText(r.record, S("法尻"));
            EXPECT_EQ(toe->points[0], CPoint(ctx.WorldToDevice(0, 0).x - 2, yb - 2));
            EXPECT_EQ(toe->textAlign, TA_RIGHT | TA_BOTTOM);
        }
    }
}

TEST(SectionLayers, ColoursRepeatAndMissingNodesAreSkipped)
{
    Recorder r;
    GraphContext ctx = SectionContext(r.dc, -10, 40, -10, 15, 500, 250);
    clsKoResData d = Embankment();
    d.m_Layers.Add(Layer({1, 2, 42}));
    d.m_Layers.Add(Layer({1, 2, 3}));
    clsLayerColor colours;
    colours.Add(RGB(1, 2, 3));
    colours.Add(RGB(4, 5, 6));
    DrawSectionLayers(ctx, d, colours, kBlack);
    const std::vector<DcCall> polys = r.record.Calls("Polygon");
    ASSERT_EQ(polys.size(), 3u);
    EXPECT_EQ(polys[0].brush.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(polys[1].brush.lbColor, RGB(4, 5, 6));
    EXPECT_EQ(polys[2].brush.lbColor, RGB(4, 5, 6));  // layer 4 of a 2-colour list
    EXPECT_EQ(polys[0].points[0], ctx.WorldToDevice(0, 0));

    // Pieces: the colour of their array; a piece without points is skipped.
    Q::Vector<Q::PolygonAry<double>> pieces;
    Q::PolygonAry<double> first, second;
    Q::Polygon<double> square;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 5.0}})
        square.Add(Q::Pos<double>(x, y));
    first.Add(square);
    first.Add(Q::Polygon<double>());
    second.Add(square);
    pieces.Add(first);
    pieces.Add(second);
    r.record.Clear();
    DrawSectionPolygons(ctx, pieces, colours, RGB(9, 9, 9));
    const std::vector<DcCall> drawn = r.record.Calls("Polygon");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].brush.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(drawn[1].brush.lbColor, RGB(4, 5, 6));
    EXPECT_EQ(drawn[1].pen.lopnColor, RGB(9, 9, 9));
    EXPECT_EQ(drawn[1].points[2], ctx.WorldToDevice(5, 5));

    Recorder w;
    GraphContext cw = SectionContext(w.dc, -10, 40, -10, 15, 500, 250);
    DrawSectionWaterLevel(cw, d);
    ASSERT_EQ(w.record.Count("LineTo"), 1);
    EXPECT_EQ(w.record.Calls("LineTo")[0].pen.lopnColor, RGB(170, 170, 255));
    d.m_Water.Reset();
    d.m_Water.Add(NodePoint(0, 0));
    w.record.Clear();
    DrawSectionWaterLevel(cw, d);
    EXPECT_TRUE(w.record.calls.empty());
}

namespace {

// The ratio frame: the drawing rectangle 100..600 x 50..350 holds the axis
// x 15 to 29 and the base 0 to the crest 5; the frame's right edge is 600
// right of the drawing rectangle's left edge, so a ratio unit is 100 wide.
GraphContext RatioContext(CDC& dc)
{
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.frameRect = CRect(0, 0, 700, 400);
    ctx.plotRect = CRect(100, 50, 600, 350);
    ctx.drawingRect = ctx.plotRect;
    ctx.SetWorldRange(15, 0, 29, 5);
    return ctx;
}

std::vector<Seg> Lines(const DcRecord& r, COLORREF colour, int width)
{
    std::vector<Seg> out;
    for (const DcCall& c : r.Calls("LineTo"))
        if (c.pen.lopnColor == colour && c.pen.lopnWidth == width && c.pen.lopnStyle == PS_SOLID)
            out.push_back({c.points[0], c.points[1]});
    return out;
}

} // namespace

TEST(SimpleRatio, ScaleAndTheLinesOfEachModel)
{
    Recorder r;
    GraphContext ctx = RatioContext(r.dc);
    clsKoResData d = Embankment();
    d.m_ResWave.m_Model = 1;
    d.m_ResWave.m_Ratios = {clsKoRatio(1.8, 5, 1.8), clsKoRatio(1.2, 0, 1.2)};
    const DcState before(r.dc);
    DrawSimpleRatioDistribution(ctx, d, 1);
    const int h0 = GraphTextExtent(r.dc, 14, 8, "0").cy;

    // The scale: dotted grey lines a ratio unit (100) apart from the drawing
    // rectangle's left edge, from the base row up. The context maps about the
    // centre 350 and truncates: 500 x (2 / 5 - 0.5) is -49.99..., so ratio 2
    // lies at 301 and ratio 3 at 399.
    const std::vector<Seg> scale = Segments(r.record, PS_DOT, RGB(128, 128, 128));
    ASSERT_EQ(scale.size(), 6u);
    const int xs[] = {100, 200, 301, 399, 500, 600};
    for (int d2 = 0; d2 <= 5; ++d2) {
        EXPECT_EQ(scale[d2].a, CPoint(xs[d2], 350));
        EXPECT_EQ(scale[d2].b, CPoint(xs[d2], 50));
    }
    const DcCall* three = FindText(r.record, S("3"));
    EXPECT_EQ(three->points[0], CPoint(399, 350 + h0 + h0 / 2));
    EXPECT_EQ(three->textAlign, TA_CENTER | TA_BOTTOM);

    // Thin from the frame top to (1.8, crest), thick to (1.2, base), thin down.
    const std::vector<Seg> thin = Lines(r.record, kRed, 1);
    const std::vector<Seg> thick = Lines(r.record, kRed, 2);
    ASSERT_EQ(thin.size(), 2u);
    ASSERT_EQ(thick.size(), 1u);
    EXPECT_EQ(thin[0].a, CPoint(280, 0));
    EXPECT_EQ(thin[0].b, CPoint(280, 50));
    EXPECT_EQ(thick[0].b, CPoint(220, 350));
    EXPECT_EQ(thin[1].b, CPoint(220, 400));
    const std::vector<DcCall> marks = r.record.Calls("Ellipse");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].points[0], CPoint(277, 47));  // radius 3
    EXPECT_EQ(marks[1].points[0], CPoint(215, 345));  // the highlighted row: radius 5
    EXPECT_EQ(marks[1].brush.lbColor, RGB(255, 255, 255));
    EXPECT_TRUE(DcState(r.dc) == before);

    // Model 2 holds the second ratio down to the base, then steps.
    Recorder m2;
    GraphContext c2 = RatioContext(m2.dc);
    d.m_ResWave.m_Model = 2;
    d.m_ResWave.m_Ratios = {clsKoRatio(1.8, 5, 1.8), clsKoRatio(1.5, 2.5, 1.5), clsKoRatio(1.0, 0, 1.0)};
    DrawSimpleRatioDistribution(c2, d, -1);
    const std::vector<Seg> t2 = Lines(m2.record, kRed, 2);
    ASSERT_EQ(t2.size(), 3u);
    EXPECT_EQ(t2[0].b, CPoint(250, 200));
    EXPECT_EQ(t2[1].b, CPoint(250, 350));
    EXPECT_EQ(t2[2].b, CPoint(200, 350));
    EXPECT_EQ(m2.record.Count("Ellipse"), 3);

    // Model 0 with a blank ratio: the scale only.
    Recorder m0;
    GraphContext c0 = RatioContext(m0.dc);
    d.m_ResWave.m_Model = 0;
    d.m_ResWave.m_Ratios = {clsKoRatio(NO_VALUE, 5, 1)};
    DrawSimpleRatioDistribution(c0, d, -1);
    EXPECT_EQ(m0.record.Count("LineTo"), 6);
    EXPECT_EQ(m0.record.Count("Ellipse"), 0);
}

TEST(OneDimRatio, NoRowsAndTheSecondColumn)
{
    clsKoResData d = Embankment();
    Recorder r;
    GraphContext ctx = RatioContext(r.dc);
    d.m_ResWave.m_Ratios.clear();
    DrawOneDimRatioDistribution(ctx, d, -1, true);
    EXPECT_EQ(r.record.Count("LineTo"), 6);  // the scale between crest and base
    EXPECT_EQ(Segments(r.record, PS_DOT, RGB(128, 128, 128))[0].a, CPoint(100, 350));

    Recorder s;
    GraphContext c2 = RatioContext(s.dc);
    d.m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.4), clsKoRatio(1.2, 2.5, NO_VALUE), clsKoRatio(1.0, 0, 0.9)};
    DrawOneDimRatioDistribution(c2, d, 0, true);
    const std::vector<Seg> blueThick = Lines(s.record, kBlue, 2);
    const std::vector<Seg> redThick = Lines(s.record, kRed, 2);
    EXPECT_EQ(blueThick.size(), 2u);
    EXPECT_EQ(redThick.size(), 1u);  // the blank third value is left out
    ASSERT_EQ(Lines(s.record, kBlue, 1).size(), 2u);
    // Lead lines reach E = LengthToDevice(5) on the ratio axis (500 / 5 x 5 = 500) beyond the rows.
    EXPECT_EQ(Lines(s.record, kBlue, 1)[0].a, CPoint(250, 50 - 500));
    EXPECT_EQ(Lines(s.record, kBlue, 1)[1].b, CPoint(200, 350 + 500));
    int blue = 0, red = 0;
    for (const DcCall& c : s.record.Calls("Ellipse"))
        (c.pen.lopnColor == kBlue ? blue : red)++;
    EXPECT_EQ(blue, 3);
    EXPECT_EQ(red, 2);
    EXPECT_EQ(s.record.Calls("Ellipse")[0].points[0], CPoint(245, 45));  // highlighted: radius 5
}

TEST(ObservationColumn, ColumnBoundaryWaterAndArrow)
{
    // The drawing rectangle -50..462 holds world x 0..512 (a unit a pixel), so
    // the column 150..350 (two fifths of the 500 frame) maps back exactly.
    Recorder r;
    GraphContext ctx;
    ctx.dc = &r.dc;
    ctx.frameRect = CRect(0, 0, 500, 400);
    ctx.plotRect = ctx.frameRect;
    ctx.drawingRect = CRect(-50, 0, 462, 400);
    ctx.SetWorldRange(0, -12, 512, 8);
    clsKoResData d = Embankment();
    ObservationColumnInput in;
    in.m_Column = {SoilColumnSegment(1, 5, 0), SoilColumnSegment(2, 0, -8), SoilColumnSegment(9, -8, -10)};
    in.m_NodeElevations = {5, 2.5, 0, -4, -8, -10};
    clsLayerColor colours;
    colours.Add(RGB(0, 200, 0));
    const DcState before(r.dc);
    DrawObservationColumn(ctx, d, in, 0, 0, colours, 0);

    const std::vector<DcCall> polys = r.record.Calls("Polygon");
    ASSERT_EQ(polys.size(), 2u);  // layer 9 names nothing
    EXPECT_EQ(polys[0].points[0].x, 150);
    EXPECT_EQ(polys[0].points[1].x, 350);
    EXPECT_EQ(polys[1].brush.lbColor, RGB(0, 200, 0));

    // 200 wide on the screen: 3 dashpots (8 strokes each), 10 hatch strokes.
    int hatch = 0, black = 0;
    for (const DcCall& c : r.record.Calls("LineTo")) {
        if (c.pen.lopnColor != kBlack)
            continue;
        ++black;
        hatch += c.points[1].x - c.points[0].x == 7 && c.points[0].y - c.points[1].y == 7;
    }
    EXPECT_EQ(hatch, 10);
    EXPECT_EQ(black, 3 * 8 + 1 + 10 + 2 * 2);
    // Water symbol and line in blue, mesh levels in (120, 120, 255) between the column's sides.
    EXPECT_EQ(r.record.Count("Polyline"), 2);  // the water triangle and the arrow
    EXPECT_EQ(Segments(r.record, PS_SOLID, RGB(120, 120, 255)).size(), 6u);
    EXPECT_EQ(Segments(r.record, PS_SOLID, RGB(120, 120, 255))[0].a.x, 150);

    // The observation point at the column bottom (-10 belongs to no layer, but
    // it is the last segment's bottom).
    const int w0 = GraphTextExtent(r.dc, 13, 6, "0").cx;
    const int xf = static_cast<int>(500 - 1.5 * w0);
    const DcCall* where = FindText(r.record, S("位置"));
    ASSERT_TRUE(where);
    EXPECT_EQ(where->points[0], CPoint(xf, ctx.WorldToDevice(0, -10).y));
    EXPECT_EQ(where->textAlign, TA_RIGHT | TA_BOTTOM);
    const std::vector<Seg> leader = Segments(r.record, PS_SOLID, kRed);
    ASSERT_EQ(leader.size(), 1u);
    EXPECT_EQ(leader[0].b.x, 350);
    const DcCall arrow = r.record.Calls("Polyline")[1];
    EXPECT_EQ(arrow.points[1], CPoint(350, ctx.WorldToDevice(0, -10).y));
    EXPECT_TRUE(DcState(r.dc) == before);

    // Pull-back without an observation elevation: no arrow, no text.
    Recorder p;
    ctx.dc = &p.dc;
    in.m_PullBack = true;
    DrawObservationColumn(ctx, d, in, 0, 0, colours, 0);
    EXPECT_FALSE(FindText(p.record, S("観測")));
    EXPECT_EQ(p.record.Count("Polyline"), 1);
}

// The sign of each output: s x d moves d units up on the page, so the base
// label stands below its line and the crest label above it in every mode;
// the printer scale also makes t = 10.
TEST(EmbankmentMarks, LabelOffsetsByOutput)
{
    const struct {
        int mode;
        bool printScale;
        int below;  // "底面" y minus the base line's y
        int above;  // "天端" y minus the crest line's y
    } cases[] = {{0, false, 4, -2}, {2, false, 4, -2}, {1, false, -40, 20}, {0, true, -40, 20}};
    for (const auto& c : cases) {
        Recorder r(c.mode == 1 || c.printScale);
        GraphContext ctx = SectionContext(r.dc, -10, 40, -10, 15, 500, 250);
        if (c.mode == 1 || c.printScale) {
            ctx.frameRect = CRect(0, 0, 5000, -2500);
            ctx.plotRect = ctx.drawingRect = ctx.frameRect;
        }
        ctx.outputMode = c.mode;
        ctx.printScale = c.printScale;
        DrawEmbankmentMarks(ctx, Embankment(), 0, 0, true);
        EXPECT_EQ(FindText(r.record, S("底面"))->points[0].y - ctx.WorldToDevice(0, 0).y, c.below) << c.mode;
        EXPECT_EQ(FindText(r.record, S("天端"))->points[0].y - ctx.WorldToDevice(0, 5).y, c.above) << c.mode;
    }
}

namespace {

// Every point of the record, logical and device, lies within the device range
// widened by the offsets a figure adds (labels, marks: well under 1000 units).
void ExpectWithinDeviceRange(const DcRecord& r, const char* label)
{
    const long long limit = (1LL << 27) + 1000;
    for (const DcCall& c : r.calls)
        for (const std::vector<CPoint>* pts : {&c.points, &c.device})
            for (const CPoint& p : *pts) {
                EXPECT_LE(std::llabs(p.x), limit) << label << " " << c.op;
                EXPECT_LE(std::llabs(p.y), limit) << label << " " << c.op;
            }
}

const double kNaN = std::nan("");
const double kInf = HUGE_VAL;

} // namespace

// A toe or crest far outside the window maps to the edge of the device range,
// and the marks' offsets (p.x - 2, p.x + 4, p.y +- h0) are added to it without
// overflow; a mark without a value is left out and the others are drawn.
TEST(EmbankmentMarks, FarToeAndCrestStayWithinTheDeviceRange)
{
    for (double v : {1e10, -1e10, 1e308, -1e308}) {
        Recorder r;
        GraphContext ctx = SectionContext(r.dc, -10, 40, -10, 15, 500, 250);
        clsKoResData d = Embankment();
        d.m_ResWave.m_ToeLeft = v;
        d.m_ResWave.m_CrestRight = v;
        DrawEmbankmentMarks(ctx, d, 0, 0, false);
        EXPECT_EQ(r.record.Count("LineTo"), 7) << v;
        ExpectWithinDeviceRange(r.record, "far mark");
        // The far toe's label lies beyond its mark on the side the value is.
        const std::vector<DcCall> toes = [&] {
            std::vector<DcCall> out;
            for (const DcCall& c : r.record.Calls("TextOut"))
                if (c.text == S("法尻"))
                    out.push_back(c);
            return out;
        }();
        ASSERT_EQ(toes.size(), 2u);
        EXPECT_EQ(toes[0].points[0].x, (v > 0 ? (1 << 27) : -(1 << 27)) - 2) << v;
    }
    for (double bad : {NO_VALUE, kNaN, kInf}) {
        Recorder r;
        GraphContext ctx = SectionContext(r.dc, -10, 40, -10, 15, 500, 250);
        clsKoResData d = Embankment();
        d.m_ResWave.m_ToeLeft = bad;
        DrawEmbankmentMarks(ctx, d, 0, 0, false);
        EXPECT_EQ(r.record.Count("LineTo"), 6) << bad << ": three lines and the three marks with values";
        EXPECT_EQ(TextList(r.record).size(), 6u) << bad;
    }
}

// A node without a value (the no-value marker, or to be safe a non-finite
// value) is left out of the section's window, of its layer's outline and of
// the water line; everything else is drawn where it would be without it.
TEST(SectionLayers, NodeWithoutValueIsLeftOutAndTheRestDrawn)
{
    const struct {
        double x, y;
    } bad[] = {{NO_VALUE, 5}, {20, NO_VALUE}, {kNaN, 5}, {20, kInf}, {-kInf, 5}};
    for (const auto& b : bad) {
        clsKoResData d;
        // Embankment() with node 3 (20, 5) made bad.
        const clsKoResData good = Embankment();
        for (int i = 0; i < good.m_Nodes.GetCount(); ++i)
            d.m_Nodes.Add(i == 2 ? NodePoint(b.x, b.y) : good.m_Nodes.GetAt(i));
        d.m_Layers = good.m_Layers;
        EXPECT_EQ(d.m_Nodes.GetMinX(), -10);
        EXPECT_EQ(d.m_Nodes.GetMaxX(), 40);
        EXPECT_EQ(d.m_Nodes.GetMinY(), -10);
        EXPECT_EQ(d.m_Nodes.GetMaxY(), 5);

        Recorder r;
        GraphContext ctx = SectionContext(r.dc, -10, 40, -10, 15, 500, 250);
        clsLayerColor colours;
        colours.Add(RGB(1, 2, 3));
        DrawSectionLayers(ctx, d, colours, kBlack);
        const std::vector<DcCall> polys = r.record.Calls("Polygon");
        ASSERT_EQ(polys.size(), 2u);
        EXPECT_EQ(polys[0].points, (std::vector<CPoint>{ctx.WorldToDevice(0, 0), ctx.WorldToDevice(30, 0),
                                       ctx.WorldToDevice(10, 5)}));
        EXPECT_EQ(polys[1].points.size(), 6u);

        d.m_Water.Add(NodePoint(-10, -2));
        d.m_Water.Add(NodePoint(b.x, b.y));
        d.m_Water.Add(NodePoint(10, -1.5));
        d.m_Water.Add(NodePoint(40, -1));
        r.record.Clear();
        DrawSectionWaterLevel(ctx, d);
        const std::vector<DcCall> water = r.record.Calls("LineTo");
        ASSERT_EQ(water.size(), 1u) << "the line restarts after the point without a value";
        EXPECT_EQ(water[0].points[0], ctx.WorldToDevice(10, -1.5));
        EXPECT_EQ(water[0].points[1], ctx.WorldToDevice(40, -1));
    }
}
