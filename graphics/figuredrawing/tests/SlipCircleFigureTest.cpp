// The slip-circle page and the search-result map on the recording back end.
// The drawing rectangle 100..500 x 350..50 holds the world window
// 0..40 x 0..30, so a world point (x, y) lies at (100 + 10 x, 350 - 10 y).
#include "FigureTestSupport.h"
#include "SlipCircleFigure.h"
#include "SlipCircleResults.h"

#include <climits>

using namespace figtest;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A block 40 wide and 10 deep below y = 0, with one layer and two soils. The tests work out their
// expected counts and positions from these numbers, so a change here moves expectations further
// down: the two soils, for example, give the 2 x 6 table cells.
clsKoProject Project()
{
    clsKoProject p;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {40.0, 0.0}, {40.0, -10.0}, {0.0, -10.0}})
        p.m_Nodes.Add(NodePoint(x, y));
    p.m_Layers.Add(Layer({1, 2, 3, 4}));
    clsKoSoil a, b;
    a.m_Name = S("盛土");
    a.SetValue(0, 18);
    a.SetValue(1, 19);
    a.SetValue(3, 30);
    a.SetValue(4, 10);
    b.m_Name = S("基礎地盤");
    p.m_Soils.Add(a);
    p.m_Soils.Add(b);
    p.m_Surface.m_SlipDirection = 0;
    p.m_Surface.m_Drainage = 2;
    // The trial centres take x = 0, 5, 10 and y = 20, 15, because the rows step down from the
    // start point. On the device they span x 100..200 and y 150..200.
    p.m_Surface.m_SearchB = {0, 20};
    p.m_Surface.m_GridColumns = 3;
    p.m_Surface.m_GridDx = 5;
    p.m_Surface.m_GridRows = 2;
    p.m_Surface.m_GridDy = 5;
    // Each kind gets the same circle, so whatever differs between kinds in the tests comes from
    // the drawing and not from the data.
    for (int k = 0; k < clsKoSlipCol::kKindCount; ++k) {
        clsKoSlip& s = p.m_SlipCol.GetAt(k);
        s.count = 1;
        s.xc = 15, s.yc = 12, s.rc = 14;
        // The ends are stored values and do not follow from centre and radius: (2, 0) lies about
        // 17.7 from (15, 12), not 14. That is why the arc test sees a jump from device y 350 at
        // the left end to 285 at the first arc point.
        s.xL = 2, s.yL = 0, s.xR = 28, s.yR = 0;
        s.tslip = 1.25, s.Fs = 1.2, s.Kh = 0.2, s.Khy = 0.15;
        s.Mr = 1000, s.Md = 800, s.J = 55.5, s.Mrw = 1, s.Mrc = 2, s.Mrk = 4, s.Mdw = 5, s.Mdk = 6, s.Mw = 7;
    }
    return p;
}

// The frame is wider than the drawing rectangle, so world x -10..70 is visible across its 800
// units, and its centre x = 400 is where the tests measure the result box and the count text from.
// The context keeps a pointer to dc, so dc must outlive it.
GraphContext Context(CDC& dc, int mode = 0)
{
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.outputMode = mode;
    ctx.frameRect = CRect(0, 0, 800, 600);
    ctx.outerRect = ctx.frameRect;
    ctx.plotRect = CRect(100, 50, 700, 550);
    ctx.drawingRect = CRect(100, 50, 500, 350);
    ctx.SetWorldRange(0, 0, 40, 30);
    return ctx;
}

// The result-box labels: the TextOut calls at the box's label column.
std::vector<QString> LabelsAt(const DcRecord& r, int x)
{
    std::vector<QString> out;
    // Values stand in a column of their own, so the x test keeps them out. The calls stay in
    // drawing order, which lets a comparison of the whole list catch missing, extra and swapped
    // rows alike.
    for (const DcCall& c : r.calls)
        if (c.op == "TextOut" && c.points[0].x == x)
            out.push_back(c.text);
    return out;
}

// Pads on the left until eight characters stand before the decimal point: "0.833" gets 7 blanks
// and "18.00" would get 6. The number must contain a point, since indexOf gives -1 without one and
// the padding would grow to 9.
QString Aligned(const char* number) { return QString(8 - QString(number).indexOf('.'), ' ') + S(number); }
const QString kBlank11(11, QLatin1Char(' '));

} // namespace

TEST(SlipCircleResult, RowsAndCaptionsByKind)
{
    // timeValue is read only where timeRow is true. Kind 7 expects 0.000 although Project() stores
    // tslip = 1.25 for it too, so the initial state does not print the stored time; kind 5 does.
    const struct {
        int kind, captionKind;
        const char* title;
        bool timeRow;
        const char* timeValue;
        const char* suffix;
    } cases[] = {
        {2, 12, "最小安全率円弧", false, "", ""},
        {0, 3, "最小降伏震度円弧", false, "", "(t)"},
        {7, 12, "最大変位円弧(初期状態)", true, "0.000", ""},
        {5, 12, "最小安全率円弧(すべり瞬間)", true, "1.250", "(t)"},
    };
    for (const auto& c : cases) {
        Recorder r;
        GraphContext ctx = Context(r.dc);
        DrawSlipCircleResult(ctx, Project(), c.kind, 0, c.captionKind);
        const int cw = GraphTextExtent(r.dc, 9, 4, "0").cx;
        // The digit width is measured on the same dc with the page's 9 x 4 font, so the expected
        // column follows the font metrics instead of a fixed pixel number.
        const int box = 400 + 35 * cw;
        std::vector<QString> want = {S("##### ") + S(c.title) + S(" #####"), S("修正フェレニウス法 (排水/非排水)"),
            S("xc , yc, R")};
        // The time row stands between the circle's data and the Khy row, so it pushes the later
        // rows down by one.
        if (c.timeRow)
            want.push_back(S("t"));
        const QString sx = S(c.suffix);
        for (const QString& t : {S("Khy "), QString(38, '-'), S("Fs"), S("安全照査値"), S("Kh") + sx, S("Mr"),
                 S("Md"), S("J"), S("Mrw"), S("Mrc"), S("Mrk･Kh") + sx, S("Mdw"), S("Mdk･Kh") + sx, S("Mw")})
            want.push_back(t);
        EXPECT_EQ(LabelsAt(r.record, box), want) << c.kind;
        if (c.timeRow) {
            // The text ends in a full-width space, not an ASCII blank; an editor that normalises
            // spaces would break the match.
            const DcCall* t = FindText(r.record, S("= ") + Aligned(c.timeValue) + S(" (s)　"));
            EXPECT_TRUE(t) << c.kind;
        }
    }
}

TEST(SlipCircleResult, ArcTablesAndBoxWhereTheRulesPutThem)
{
    Recorder r;
    GraphContext ctx = Context(r.dc);
    const DcState before(r.dc);
    DrawSlipCircleResult(ctx, Project(), 2, 0, 12);
    const CSize zero = GraphTextExtent(r.dc, 9, 4, "0");
    const CSize ji = GraphTextExtent(r.dc, 9, 4, "地");
    const int cw = zero.cx, ch = zero.cy, Wk = ji.cx, Hk = ji.cy;

    // Trial centres: 3 columns 5 apart and 2 rows 5 apart from (0, 20).
    const std::vector<Seg> centres = Segments(r.record, PS_SOLID, kBlack);
    std::vector<Seg> grid;
    // Colour alone does not single out the trial-centre lines, as other black lines may be drawn;
    // the pen width of 15 does.
    for (const DcCall& c : r.record.Calls("LineTo"))
        if (c.pen.lopnWidth == 15 && c.pen.lopnColor == kBlack)
            grid.push_back({c.points[0], c.points[1]});
    // Three column lines come first (indices 0 to 2), then two row lines (3 and 4).
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[0].a, CPoint(100, 150));
    EXPECT_EQ(grid[0].b, CPoint(100, 200));
    EXPECT_EQ(grid[2].a, CPoint(200, 150));
    EXPECT_EQ(grid[4].a, CPoint(100, 200));
    EXPECT_EQ(grid[4].b, CPoint(200, 200));

    // The circle: centre (250, 230), left end (120, 350), 99 arc points from
    // x = 2.13 (y = 12 - sqrt(196 - 12.87^2) = 6.48973), right end, centre.
    const std::vector<Seg> arc = Segments(r.record, PS_SOLID, kRed);
    // 102 pieces: centre to left end, 99 to the arc points, one to the right end and one back to
    // the centre. Hence index 1 ends at the first arc point and index 100 at the right end.
    ASSERT_EQ(arc.size(), 102u);
    EXPECT_EQ(arc[0].a, CPoint(250, 230));
    EXPECT_EQ(arc[0].b, CPoint(120, 350));
    EXPECT_EQ(arc[1].b, CPoint(121, 285));
    EXPECT_EQ(arc[100].b, CPoint(380, 350));
    EXPECT_EQ(arc[101].b, CPoint(250, 230));
    EXPECT_EQ(r.record.Calls("LineTo")[50].pen.lopnWidth, 15);

    // Soil table, left slip: X = (100 - 0) / 2 + 0 + 2 cw, Y = 0 - ch.
    const int X = 50 + 2 * cw, Y = -ch;
    EXPECT_EQ(FindText(r.record, S("地層"))->points[0], CPoint(X + Wk, Y - Hk / 2));
    // A lone digit is a weak search key, so the alignment is given as well to pick the row number
    // of the soil table.
    const DcCall* one = FindText(r.record, S("1"), TA_BOTTOM | TA_RIGHT);
    const DcCall* two = FindText(r.record, S("2"), TA_BOTTOM | TA_RIGHT);
    ASSERT_TRUE(one && two);
    // Soil n stands 3 + n text heights from Y, as the heading takes the space before it; the
    // second soil is therefore at 5 Hk.
    EXPECT_EQ(one->points[0], CPoint(X + 4 * Wk - cw, Y - 4 * Hk));
    EXPECT_EQ(two->points[0], CPoint(X + 4 * Wk - cw, Y - 5 * Hk));
    const DcCall* name = FindText(r.record, S("盛土"));
    EXPECT_EQ(name->points[0], CPoint(X + 4 * Wk + cw, Y - 4 * Hk));
    EXPECT_EQ(name->textAlign, TA_BOTTOM | TA_LEFT);
    EXPECT_EQ(FindText(r.record, S("18.00"))->points[0], CPoint(X + 21 * Wk - cw, Y - 4 * Hk));
    // Header box and 2 x 6 cells (the model's one layer first).
    EXPECT_EQ(r.record.Count("Polygon"), 1 + 1 + 12);

    // Result box: 35 digits right of the frame centre, values 1000 further.
    const int box = 400 + 35 * cw;
    // Without a time row the circle data is on row 5, Khy on 6, the dashes on 7 and Fs on 8. With
    // a time row Fs would move to 9.
    EXPECT_EQ(FindText(r.record, S("xc , yc, R"))->points[0], CPoint(box, -5 * Hk));
    EXPECT_EQ(FindText(r.record, S("= 15.0 , 12.0 , 14.0 (m)"))->points[0], CPoint(box + 1000, -5 * Hk));
    EXPECT_EQ(FindText(r.record, S("Fs"))->points[0], CPoint(box, -8 * Hk));
    EXPECT_TRUE(FindText(r.record, S("= ") + Aligned("0.833") + S("　")));  // 1 / 1.2
    EXPECT_TRUE(FindText(r.record, S("= ") + Aligned("0.8") + S("   (kN･m)")));  // 0.2 x 4

    EXPECT_TRUE(DcState(r.dc) == before);
    EXPECT_EQ(r.dc.GetTextAlign(), TA_LEFT);
}

// A safety factor of 0 and an unset factor of a product print blanks, not
// "inf" or a huge number; an unset value prints blanks too.
TEST(SlipCircleResult, BlankValuesForZeroAndUnsetInputs)
{
    clsKoProject p = Project();
    // s refers into p, so these changes must be made before p is drawn, and the index must equal
    // the kind passed below.
    clsKoSlip& s = p.m_SlipCol.GetAt(2);
    s.Fs = 0;
    s.Mrk = NO_VALUE;
    s.Kh = 0.2;
    s.Mdk = 6;
    s.Mw = NO_VALUE;
    Recorder r;
    GraphContext ctx = Context(r.dc);
    DrawSlipCircleResult(ctx, p, 2, 0, 12);
    // The check value is 1 / Fs, which has no finite result for Fs = 0, so it is blank while Fs
    // itself still prints as 0.000.
    EXPECT_TRUE(FindText(r.record, S("= ") + kBlank11 + S("　")));              // 安全照査値
    EXPECT_TRUE(FindText(r.record, S("= ") + Aligned("0.000") + S("　")));      // Fs
    // The product is blank as soon as one factor is unset, even though Kh has a value. Counting,
    // instead of a single search, shows that both rows are blank and no others.
    int blanks = 0;
    for (const DcCall& c : Texts(r.record))
        blanks += c.text == S("= ") + kBlank11 + S(" (kN･m)");
    EXPECT_EQ(blanks, 2);  // Mrk･Kh and Mw
    EXPECT_TRUE(FindText(r.record, S("= ") + Aligned("1.2") + S("   (kN･m)")));  // Mdk･Kh = 0.2 x 6
}

TEST(SlipCircleResult, NoCircleStopsAfterTheTrialCentres)
{
    clsKoProject p = Project();
    // A radius of 0 stands for "no circle found"; the centre and ends are still set, so the radius
    // alone has to stop the drawing.
    p.m_SlipCol.GetAt(2).rc = 0;
    p.m_FixedCentre = true;
    Recorder r;
    GraphContext ctx = Context(r.dc);
    const DcState before(r.dc);
    DrawSlipCircleResult(ctx, p, 2, 0, 12);
    const int ch = GraphTextExtent(r.dc, 9, 4, "0").cy;
    // A fixed centre is marked by one ellipse at the circle's own centre, (15, 12) or device (250,
    // 230), in place of the grid of lines.
    const std::vector<DcCall> marks = r.record.Calls("Ellipse");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].points[0], CPoint(250 - ch / 3, 230 - ch / 3));
    EXPECT_TRUE(Segments(r.record, PS_SOLID, kRed).empty());
    EXPECT_FALSE(FindText(r.record, S("地層")));
    EXPECT_FALSE(FindText(r.record, S("Fs")));
    EXPECT_TRUE(DcState(r.dc) == before);

    Recorder none;
    GraphContext c2 = Context(none.dc);
    // Kind 12 yields no call at all, not even the centre mark that kind 2 still gets from the same
    // project.
    DrawSlipCircleResult(c2, p, 12, 0, 12);
    EXPECT_TRUE(none.record.calls.empty());
}

// In Word pictures the horizontal offsets change sign, the pens are 2 wide,
// the values stand 100 units from the labels, and a turned page's font has
// the escapement 900.
TEST(SlipCircleResult, WordPicture)
{
    Recorder r;
    GraphContext ctx = Context(r.dc, 2);
    DrawSlipCircleResult(ctx, Project(), 2, 0, 12);
    const int cw = GraphTextExtent(r.dc, 17, 8, "0").cx;
    const int Hk = GraphTextExtent(r.dc, 17, 8, "地").cy;
    // Only the horizontal offset is mirrored: the box lies left of the frame centre, while the
    // rows keep their negative y offsets.
    const int box = 400 - 35 * cw;
    EXPECT_EQ(FindText(r.record, S("xc , yc, R"))->points[0], CPoint(box, -5 * Hk));
    EXPECT_EQ(FindText(r.record, S("= 15.0 , 12.0 , 14.0 (m)"))->points[0], CPoint(box - 100, -5 * Hk));
    EXPECT_EQ(Segments(r.record, PS_SOLID, kRed)[0].a, CPoint(250, 230));
    EXPECT_EQ(r.record.Calls("LineTo").back().pen.lopnWidth, 1);
    for (const DcCall& c : r.record.Calls("LineTo")) {
        if (c.pen.lopnColor == kRed && c.pen.lopnStyle == PS_SOLID) {
            EXPECT_EQ(c.pen.lopnWidth, 2);
        }
    }

    Recorder t;
    GraphContext turned = Context(t.dc, 2);
    DrawSlipCircleResult(turned, Project(), 2, 90, 12);
    // lfEscapement counts tenths of a degree, so 90 degrees is 900 here; the map in output mode 1
    // expects 2700 for the same angle.
    EXPECT_EQ(FindText(t.record, S("Fs"))->font.lfEscapement, 900);
}

namespace {

SlipCircleRecord Circle(double xc, double yc, double r, double xl, double xr, double fs, double khy)
{
    SlipCircleRecord c;
    c.m_Xc = xc, c.m_Yc = yc, c.m_R = r;
    c.m_LeftX = xl, c.m_LeftY = 0, c.m_RightX = xr, c.m_RightY = 0;
    c.m_Fs = fs, c.m_InitialKhy = khy;
    return c;
}

// One initial group and no critical group. The smallest Fs (1.204) is in the first row and the
// smallest Khy (0.150) in the second, so the centre label has to take each minimum on its own,
// also from a circle that is not drawn.
SlipCircleResults Results()
{
    SlipCircleResults res;
    SlipCircleGroup g;
    g.m_Xc = 10, g.m_Yc = 20;
    g.m_Rows.push_back(Circle(10, 20, 22, 2, 28, 1.204, 0.2));
    g.m_Rows.push_back(Circle(10, 20, 25, NO_VALUE, 30, 1.5, 0.150));  // not drawn, still counted
    res.m_Initial.push_back(g);
    res.m_InitialCount = 2;
    // No group backs this count, so finding 25 in the caption shows that the text uses the stored
    // number.
    res.m_CriticalCount = 25;
    res.m_Khy0Limit = 0.8;
    return res;
}

} // namespace

TEST(SlipCircleMap, CirclesLabelsCountAndLegend)
{
    Recorder r;
    GraphContext ctx = Context(r.dc);
    clsKoProject p = Project();
    // Heights 5 and 8 map to device y 300 and 270, which gives one dashed piece on each side; the
    // closing 0 adds none.
    p.m_Surface.m_SearchD = {5, 8, 0};
    const DcState before(r.dc);
    DrawSlipCircleMap(ctx, p, Results(), 0, 0);

    // One drawn circle: a pink radius, 100 red dotted arc pieces, a pink radius.
    EXPECT_EQ(Segments(r.record, PS_DOT, RGB(255, 200, 200)).size(), 2u);
    // If the row without a left end were drawn too, there would be 200 pieces here and 4 radii
    // above.
    EXPECT_EQ(Segments(r.record, PS_DOT, RGB(255, 0, 0)).size(), 100u);
    // The height lines at the visible x ends (-10 and 70: the frame's sides).
    const std::vector<Seg> dashed = Segments(r.record, PS_DASH, kBlack);
    ASSERT_EQ(dashed.size(), 2u);
    EXPECT_EQ(dashed[0].a, CPoint(0, 300));
    EXPECT_EQ(dashed[0].b, CPoint(0, 270));
    EXPECT_EQ(dashed[1].a, CPoint(800, 300));

    // Centre label: the smallest initial Khy 0.150 loses its trailing zero.
    const CSize b = GraphTextExtent(r.dc, 8, 4, "0");  // font B: 2 x 4.5 x 0.9, 4.5 x 0.9
    const DcCall* khy = FindText(r.record, S("0.15"));
    const DcCall* fs = FindText(r.record, S("1.204"));
    ASSERT_TRUE(khy && fs);
    EXPECT_EQ(khy->points[0], CPoint(200 + b.cx / 2, 150));
    EXPECT_EQ(khy->textColor, RGB(50, 150, 50));
    EXPECT_EQ(fs->points[0], CPoint(200 + b.cx / 2, 150 - b.cy));
    EXPECT_EQ(fs->textColor, RGB(0, 0, 255));
    // An opaque background lets the label stay readable over the grid and arcs behind it.
    EXPECT_EQ(khy->bkMode, OPAQUE);

    const int cyA = GraphTextExtent(r.dc, 9, 4, "0").cy;
    const DcCall* count = FindText(r.record, S("円弧数: 2"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->points[0], CPoint(400 + 2500, 0 - 2 * cyA));
    EXPECT_EQ(FindText(r.record, S("安全率の最小値"))->textColor, RGB(0, 0, 255));
    EXPECT_EQ(FindText(r.record, S("初期降伏震度の最小値"))->textColor, RGB(50, 150, 50));
    EXPECT_TRUE(DcState(r.dc) == before);
    EXPECT_EQ(r.dc.GetTextColor(), kBlack);
}

TEST(SlipCircleMap, CriticalCountEmptyGroupsFixedCentreAndWordOffsets)
{
    {
        Recorder r;
        GraphContext ctx = Context(r.dc);
        DrawSlipCircleMap(ctx, Project(), Results(), 1, 0);
        EXPECT_TRUE(FindText(r.record, S("円弧数: 25 (Khy0>0.8の円弧は除く)")));
        EXPECT_TRUE(Segments(r.record, PS_DOT, RGB(255, 0, 0)).empty());  // no critical groups
        EXPECT_TRUE(FindText(r.record, S("凡例:")));
        EXPECT_TRUE(FindText(r.record, S("初期降伏震度の最小値")));
        // The centre grid alone has 3 + 2 = 5 lines, so the check needs at least one line more.
        EXPECT_EQ(r.record.Calls("LineTo").size() > 5, true);  // grid of centres still drawn
    }
    {
        clsKoProject p = Project();
        p.m_FixedCentre = true;
        Recorder r;
        GraphContext ctx = Context(r.dc);
        DrawSlipCircleMap(ctx, p, Results(), 0, 0);
        // Unlike the result page, which still marks a fixed centre, the map draws nothing at all.
        EXPECT_TRUE(r.record.calls.empty());
    }
    {
        Recorder r;
        GraphContext ctx = Context(r.dc, 2);
        DrawSlipCircleMap(ctx, Project(), Results(), 0, 0);
        const int cyA = GraphTextExtent(r.dc, 17, 8, "0").cy;
        // The offset from the frame centre is a tenth of the screen's 2500 and has the opposite
        // sign.
        EXPECT_EQ(FindText(r.record, S("円弧数: 2"))->points[0], CPoint(400 - 250, -2 * cyA));
    }
}

// At 90 degrees the centre labels shift along the turned text (y) and each
// further line stands one text height further in -x.
TEST(SlipCircleMap, TurnedLabelLines)
{
    Recorder r(true);
    GraphContext ctx;
    ctx.dc = &r.dc;
    ctx.outputMode = 1;
    // y is negative downwards here and 100 units make one world unit, so heights grow towards 0.
    ctx.frameRect = CRect(0, 0, 8000, -6000);
    ctx.plotRect = CRect(1000, -500, 7000, -5500);
    ctx.drawingRect = CRect(1000, -500, 5000, -3500);
    ctx.SetWorldRange(0, 0, 40, 30);
    DrawSlipCircleMap(ctx, Project(), Results(), 0, 90);
    const DcCall* khy = FindText(r.record, S("0.15"));
    const DcCall* fs = FindText(r.record, S("1.204"));
    ASSERT_TRUE(khy && fs);
    EXPECT_EQ(khy->font.lfEscapement, 2700);
    EXPECT_EQ(fs->points[0].x, khy->points[0].x - khy->extent.cy);
    EXPECT_EQ(fs->points[0].y, khy->points[0].y);
    // The centre (10, 20) maps to (2000, -1500) and turns about (4000, -3000)
    // to (2500, -5000) (2499 once the map's 1e-9 and the residue of cos(pi/2)
    // truncate); the shift is half a digit width of font B (134 x 67) in +y.
    const CPoint turned = RotatePoint(MapToRect(10, 20, ValueRect(0, 0, 40, 30), ctx.drawingRect),
        3.141592653589793 / 2, CDPoint(4000, -3000));
    EXPECT_LE(std::abs(turned.x - 2500), 1);
    EXPECT_EQ(turned.y, -5000);
    const int cxB = GraphTextExtent(r.dc, 134, 67, "0").cx;
    // Using turned.x keeps the one-unit tolerance of the check above out of this exact comparison.
    EXPECT_EQ(khy->points[0], CPoint(turned.x, -5000 + cxB / 2));
}
