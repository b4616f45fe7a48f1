// The time histories and slice graphs on the recording back end, in a plot
// 100..500 x 50..350 on the screen: Y(v) = 350 - trunc(300 (v - ymin) /
// (ymax - ymin)), X(t) = 100 + trunc(400 (t - t0) / (t1 - t0)).
#include "FigureTestSupport.h"
#include "HistoryFigure.h"
#include "KoGraphData.h"

#include <algorithm>

using namespace figtest;

namespace {

// Checks the step tables by value and the drawings by what they leave in a recorder. The drawing
// tests build a Context on the recorder's device context, draw a Series into it, then sort the
// recorded lines by pen: dotted in this colour is the grid, solid in this colour is the frame and
// zero line, solid in the series colour is the curve. Expected heights come from Y, which repeats
// the plot's mapping on its own.
constexpr COLORREF kGrid = RGB(100, 160, 200);

// The values are spread over 0..t1 by their count, so eight values with t1 = 8 lie one second
// apart.
clsKoGraphData Series(std::vector<double> values, double t1)
{
    clsKoGraphData g;
    g.m_XLabel = S("time(s)");
    g.m_YLabel = S("入力加速度");
    g.m_XStart = 0;
    g.m_XEnd = t1;
    g.m_Texts1 = {S("最大値 : 1")};
    g.m_Values = std::move(values);
    return g;
}

// The time axis is fixed at 0..8, matching the t1 = 8 of most series here, so one second is 50
// pixels. The default y0 = y1 = 0 serves DrawGraphDataHistory, which takes its value window from
// the data instead.
GraphContext Context(CDC& dc, double y0 = 0, double y1 = 0)
{
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.plotRect = CRect(100, 50, 500, 350);
    ctx.frameRect = ctx.plotRect;
    ctx.SetWorldRange(0, y0, 8, y1);
    return ctx;
}

// The heights of the horizontal grid lines, in drawing order.
std::vector<int> HorizontalGrid(const DcRecord& r)
{
    std::vector<int> out;
    for (const Seg& s : Segments(r, PS_DOT, kGrid))
        if (s.a.y == s.b.y)
            out.push_back(s.a.y);
    return out;
}

// The row at y = 352 holds the time labels. The one for t = 0 is centred on x = 100 and so starts
// left of the plot; without that exclusion it would be taken for a value label.
std::vector<QString> LabelsLeftOfPlot(const DcRecord& r)
{
    std::vector<QString> out;
    for (const DcCall& c : Texts(r))
        if (c.points[0].x < 100 && c.points[0].y > 0 && c.points[0].y != 352)
            out.push_back(c.text);
    return out;
}

// The cast truncates before the subtraction, so heights need not mirror about the zero line: in
// -313..313 the value 50 gives 350 - 173 = 177, but -50 gives 350 - 126 = 224, while 0 lies at
// 200.
int Y(double v, double lo, double hi) { return 350 - static_cast<int>(300 * (v - lo) / (hi - lo)); }

} // namespace

TEST(HistorySteps, ValueAndTimeStepTables)
{
    // Several rows sit on either side of a switch: a spread of 200 gives 50 while 199.8 gives 25,
    // and a time span of 600 gives 60 while 599.9 gives 30. The empty range 0..0 must still give a
    // positive step.
    const struct {
        double a, b, step;
    } y[] = {{-100, 100, 50}, {-99.9, 99.9, 25}, {0, 1, 0.5}, {0, 0, 50}, {-313, 313, 50}, {-15, 15, 5},
        {0, 250, 50}, {-0.00015, 0.00015, 0.0001}, {-5000, 5000, 2000}, {-20000, 20000, 10000}};
    for (const auto& c : y)
        EXPECT_EQ(YStepForRange(c.a, c.b), c.step) << c.a << " " << c.b;
    const struct {
        double a, b, step;
    } x[] = {{0, 8, 1}, {0, 8.5, 2}, {0, 10, 5}, {0, 20, 10}, {0, 599.9, 30}, {0, 600, 60}, {0, 180, 20}};
    for (const auto& c : x)
        EXPECT_EQ(XStepForRange(c.a, c.b), c.step) << c.b;
}

TEST(GraphDataHistory, SymmetricWindowGridLabelsAndCurve)
{
    Recorder r;
    GraphContext ctx = Context(r.dc);
    // Taken before drawing, so that the comparison at the end shows whether pen, brush, font and
    // background mode were given back.
    const DcState before(r.dc);
    // Peak 312.4, minimum -250: window -313..313, step 50.
    DrawGraphDataHistory(ctx, Series({10, 312.4, -250, 0, 5, 6, 7, 8}, 8), 0);
    // The grid is drawn outward from zero in pairs, 50, -50, 100, -100 and so on, and the
    // comparison depends on that order. Zero is missing because its line is solid.
    std::vector<int> want;
    for (int v = 50; v <= 300; v += 50) {
        want.push_back(Y(v, -313, 313));
        want.push_back(Y(-v, -313, 313));
    }
    EXPECT_EQ(HorizontalGrid(r.record), want);
    std::vector<QString> labels = LabelsLeftOfPlot(r.record);
    std::vector<QString> expect;
    // Unlike the lines, the numbers run upward from -300 and include 0; the caption comes last.
    for (int v = -300; v <= 300; v += 50)
        expect.push_back(QString::number(v));
    expect.push_back(S("入力加速度"));
    EXPECT_EQ(labels, expect);
    // Time labels 0 .. 8 under the plot, centred on their lines.
    const int cx = GraphTextExtent(r.dc, 9, 4, "0").cx;
    EXPECT_EQ(FindText(r.record, S("3"))->points[0], CPoint(250 - cx / 2, 352));
    // The zero line at Y(0) = 200 in the frame colour; the curve: 8 vertices, dt 1.
    const std::vector<Seg> frame = Segments(r.record, PS_SOLID, kGrid);
    // Four frame sides come first, then the zero line as index 4; the assertion protects that
    // index.
    ASSERT_EQ(frame.size(), 5u);
    EXPECT_EQ(frame[4].a, CPoint(100, Y(0, -313, 313)));
    const std::vector<Seg> curve = Segments(r.record, PS_SOLID, RGB(0, 0, 0));
    ASSERT_EQ(curve.size(), 7u);
    EXPECT_EQ(curve[0].a, CPoint(100, Y(10, -313, 313)));
    EXPECT_EQ(curve[0].b, CPoint(150, Y(312.4, -313, 313)));
    // Eight values make seven lines, and the last vertex is at t = 7, x = 100 + 350 = 450, not at
    // the right edge: the time step is 8 / 8, not 8 / 7.
    EXPECT_EQ(curve[6].b, CPoint(450, Y(8, -313, 313)));
    EXPECT_TRUE(DcState(r.dc) == before);

    // A peak of exactly 300 gives the window -300..300.
    Recorder e;
    GraphContext c2 = Context(e.dc);
    DrawGraphDataHistory(c2, Series({300, -20}, 8), 0);
    // The first value, 300, must touch the top edge at y = 50. A window widened to 301 would put
    // it at 51.
    EXPECT_EQ(Segments(e.record, PS_SOLID, RGB(0, 0, 0))[0].a, CPoint(100, 50));
}

TEST(DisplacementHistory, WindowEndsAndTheFirstValueOfABlueSeries)
{
    Recorder r;
    GraphContext ctx = Context(r.dc, -15, 15);
    DrawDisplacementHistory(ctx, Series({2.5, 3, 4}, 8), 0, RGB(0, 0, 255));
    // Lines at 5, 10 and -5, -10, -15; none on the upper edge.
    EXPECT_EQ(HorizontalGrid(r.record), (std::vector<int>{Y(5, -15, 15), Y(-5, -15, 15), Y(10, -15, 15),
                                            Y(-10, -15, 15), Y(-15, -15, 15)}));
    std::vector<QString> expect;
    // 15 is labelled although no grid line is drawn there. The first value's text does not show up
    // in this list because it starts inside the plot, at x = 100 + 5 * cx.
    for (int v = -15; v <= 15; v += 5)
        expect.push_back(QString::number(v));
    EXPECT_EQ(LabelsLeftOfPlot(r.record), expect);  // no closing labels, no caption
    const int cx = GraphTextExtent(r.dc, 9, 4, "0").cx;
    const DcCall* first = FindText(r.record, S("2.50"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->points[0], CPoint(100 + 5 * cx, Y(2.5, -15, 15)));
    EXPECT_EQ(first->textColor, RGB(0, 0, 255));
    EXPECT_EQ(Segments(r.record, PS_SOLID, RGB(0, 0, 255)).size(), 2u);

    // Black: no first value. A window whose ends are off the grid gets them.
    Recorder b;
    GraphContext c2 = Context(b.dc, -12, 17);
    DrawDisplacementHistory(c2, Series({2.5, 3}, 8), 0, RGB(0, 0, 0));
    EXPECT_FALSE(FindText(b.record, S("2.50")));
    const std::vector<QString> ends = LabelsLeftOfPlot(b.record);
    ASSERT_GE(ends.size(), 2u);
    // The closing labels follow the regular numbers, upper end first, hence the look at the last
    // two entries.
    EXPECT_EQ(ends[ends.size() - 2], S("17"));
    EXPECT_EQ(ends.back(), S("-12"));
}

TEST(SliceGraphs, QuantityAndStressGrids)
{
    Recorder q;
    GraphContext c1 = Context(q.dc, 0.3, 1.2);
    clsKoGraphData damage = Series({0.3, 0.6, 0.9}, 8);
    damage.m_YLabel = S("損傷度");
    DrawSliceQuantityHistory(c1, damage, 0);
    // NiceStep(0.9, 5) = 0.2 from the lower bound: 0.3, 0.5, 0.7, 0.9, 1.1.
    std::vector<int> lines;
    for (double v : {0.3, 0.5, 0.7, 0.9, 1.1})
        lines.push_back(Y(v, 0.3, 1.2));
    EXPECT_EQ(HorizontalGrid(q.record), lines);
    std::vector<QString> numbers;
    for (const QString& t : LabelsLeftOfPlot(q.record))
        if (t[0].isDigit())
            numbers.push_back(t);
    EXPECT_EQ(numbers, (std::vector<QString>{S("0.3"), S("0.5"), S("0.7"), S("0.9"), S("1.1")}));
    EXPECT_EQ(Segments(q.record, PS_SOLID, kGrid).size(), 4u);  // the frame, no zero line

    Recorder s;
    GraphContext c2 = Context(s.dc, 0, 250);
    clsKoGraphData stress = Series({10, 120, 240}, 8);
    stress.m_YLabel = S("せん断応力(kN/m{^2})");
    DrawSliceStressHistory(c2, stress, 0);
    lines.clear();
    // Here the upper bound gets a line as well, at y = 50, unlike the displacement grid. The
    // dotted line at 0 and the solid zero line share y = 350 and are counted separately by pen
    // style.
    for (int v = 0; v <= 250; v += 50)
        lines.push_back(Y(v, 0, 250));
    EXPECT_EQ(HorizontalGrid(s.record), lines);
    EXPECT_EQ(lines.front(), 350);  // the line at 0 on the lower edge
    EXPECT_EQ(Segments(s.record, PS_SOLID, kGrid).size(), 5u);  // frame and zero line
    EXPECT_TRUE(FindText(s.record, S("250")));
}

// Windows without extent draw a frame and return: no hang, no NaN, no
// saturated coordinate.
TEST(Histories, DegenerateWindowsDrawAndReturn)
{
    // The call limit catches a grid loop that runs far too long on a tiny step, the coordinate
    // check catches a division by an empty range, and four solid lines mean that the frame was
    // still drawn.
    auto check = [](const DcRecord& r, const char* what, size_t most = 300) {
        EXPECT_TRUE(AllCoordinatesSane(r)) << what;
        EXPECT_LT(r.calls.size(), most) << what;
        EXPECT_GE(Segments(r, PS_SOLID, kGrid).size(), 4u) << what;
    };
    {
        Recorder r;
        GraphContext ctx = Context(r.dc);
        DrawGraphDataHistory(ctx, Series({0, 0.0005, -0.0009}, 8), 90);
        check(r.record, "all within 0.001");
        // Font escapement counts tenths of a degree counter-clockwise, so a figure turned by 90
        // has its text at 2700, that is 270 degrees.
        EXPECT_EQ(Texts(r.record)[0].font.lfEscapement, 2700);
    }
    {
        Recorder r;
        GraphContext ctx = Context(r.dc);
        // No values and a series of zero length together: neither a peak nor a time step can be
        // derived from the data.
        DrawGraphDataHistory(ctx, Series({}, 0), 0);
        check(r.record, "empty, t1 = t0");
    }
    for (double y : {5.0, 0.0, 1e-300}) {
        Recorder r;
        GraphContext ctx = Context(r.dc, y, y);
        DrawDisplacementHistory(ctx, Series({y, y}, 8), 0, RGB(0, 0, 255));
        check(r.record, "equal bounds, displacement");
        // Clearing the record between drawings lets the limit and the frame check apply to each
        // one alone.
        r.record.Clear();
        DrawSliceQuantityHistory(ctx, Series({y, y}, 8), 0);
        check(r.record, "equal bounds, quantity");
        r.record.Clear();
        DrawSliceStressHistory(ctx, Series({y, y}, 8), 0);
        check(r.record, "equal bounds, stress");
    }
    {
        Recorder r;
        GraphContext ctx = Context(r.dc, -1e7, 1e7);
        DrawSliceStressHistory(ctx, Series({1e6}, 1e5), 0);
        // A time span of 1e5 may rightly need many more grid lines and labels, so the limit is
        // raised but still finite.
        check(r.record, "huge windows", 6000);
    }
}
