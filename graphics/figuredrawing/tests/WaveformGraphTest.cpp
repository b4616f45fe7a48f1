// The waveform graphs on the recording back end. The outer rectangle
// 0..1000 x 0..500 less the margins gives the drawing rectangle
// 100..900 x 60..440 on the screen.
#include "FigureTestSupport.h"
#include "KoResWave.h"
#include "ValueRange.h"
#include "WaveSeries.h"
#include "WaveformGraph.h"

#include <cmath>

using namespace figtest;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 140, 0);

GraphContext Context(CDC& dc, int mode = 0)
{
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.outputMode = mode;
    ctx.frameRect = mode == 1 ? CRect(0, 0, 10000, -5000) : CRect(0, 0, 1000, 500);
    ctx.outerRect = ctx.frameRect;
    return ctx;
}

WaveGraphSetting Axes(double xa, double xb, bool log, std::vector<double> xTicks, double ya, double yb)
{
    WaveGraphSetting s;
    s.m_X.m_Range = ValueRange(xa, xb);
    s.m_X.m_Second = log;
    s.m_X.m_Ticks = std::move(xTicks);
    s.m_Y.m_Range = ValueRange(ya, yb);
    s.m_Y.m_Ticks = {ya, (ya + yb) / 2, yb};
    return s;
}

WaveSeries Series(std::initializer_list<std::pair<double, double>> pts)
{
    WaveSeries w;
    for (auto [x, y] : pts)
        w.AddPoint(x, y);
    return w;
}

std::vector<DcCall> LinesIn(const DcRecord& r, COLORREF colour)
{
    std::vector<DcCall> out;
    for (const DcCall& c : r.Calls("LineTo"))
        if (c.pen.lopnColor == colour && c.pen.lopnStyle == PS_SOLID)
            out.push_back(c);
    return out;
}

} // namespace

TEST(WaveformGraph, LogarithmicAxisDecadesAndTheCurveStart)
{
    Recorder r;
    GraphContext ctx = Context(r.dc);
    std::vector<double> ticks;
    MakeLogTicks(ticks, 0, 50);
    const WaveSeries s = Series({{0, 5}, {0.0005, 6}, {0.5, 100}, {5, 150}, {40, 20}});
    const DcState before(r.dc);
    DrawResponseSpectrumGraph(ctx, Axes(0, 50, true, ticks, 0, 200), &s);
    EXPECT_EQ(ctx.x0, std::log(0.01));
    EXPECT_EQ(ctx.x1, std::log(50.0));
    EXPECT_EQ(ctx.drawingRect, CRect(100, 60, 900, 440));

    // Decade labels only, centred at the mapped logarithm, 4/9 of a digit
    // height under the plot.
    const int h0 = GraphTextExtent(r.dc, 11, 6, "0").cy;
    std::vector<QString> xLabels;
    for (const DcCall& c : Texts(r.record))
        if (c.points[0].y == 440 + (h0 * 4) / 9) {
            xLabels.push_back(c.text);
            const int x = ctx.WorldToDevice(std::log(c.text.toDouble()), 0).x;
            EXPECT_EQ(c.points[0].x, x - c.extent.cx / 2) << c.text.toStdString();
        }
    EXPECT_EQ(xLabels, (std::vector<QString>{S("0.01"), S("0.1"), S("1"), S("10")}));
    // Decade grid lines darker than the others; the tick on the left edge
    // (0.01) is outside the strict inside test.
    int decades = 0, others = 0;
    for (const DcCall& c : r.record.Calls("LineTo")) {
        decades += c.pen.lopnColor == RGB(140, 140, 140);
        others += c.pen.lopnColor == RGB(220, 220, 220);
    }
    EXPECT_EQ(decades, 3);  // 0.1, 1 and 10
    EXPECT_EQ(others, 8 + 8 + 8 + 3);  // 0.02 .. 0.09, 0.2 .. 0.9, 2 .. 9, 20 .. 40 (50 is the right edge)

    // The curve starts at the first x of 0.001 or more, its first LineTo on the start.
    const std::vector<DcCall> curve = LinesIn(r.record, kBlue);
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[0].points[0], ctx.WorldToDevice(std::log(0.5), 100));
    EXPECT_EQ(curve[0].points[1], curve[0].points[0]);
    EXPECT_TRUE(curve[0].clipped);
    EXPECT_FALSE(r.dc.HasClip());
    EXPECT_TRUE(DcState(r.dc) == before);

    // Captions: the y caption 2.5 text heights left of and 1.8 above the plot.
    const DcCall* yCaption = FindText(r.record, S("加速度応答スペクトルS (gal)"));
    ASSERT_TRUE(yCaption);
    const int cy = yCaption->extent.cy;
    EXPECT_EQ(yCaption->points[0], CPoint(static_cast<int>(100 - 2.5 * cy), static_cast<int>(60 - 1.8 * cy)));
    EXPECT_EQ(yCaption->font.lfHeight, 13);
}

TEST(WaveformGraph, TicksOutsideTheRangeAndBelowTheLogLimit)
{
    Recorder r;
    GraphContext ctx = Context(r.dc);
    DrawResponseSpectrumGraph(ctx, Axes(0.05, 50, true, {0.001, 0.01, 1}, 0, 200), nullptr);
    // 0.01 lies left of the plot: no grid line, but its label, left of the plot.
    const DcCall* low = FindText(r.record, S("0.01"));
    ASSERT_TRUE(low);
    EXPECT_LT(low->points[0].x, 100);
    EXPECT_FALSE(FindText(r.record, S("0.001")));
    int grid = 0;
    for (const DcCall& c : r.record.Calls("LineTo"))
        grid += c.pen.lopnStyle == PS_DOT && c.points[0].x == c.points[1].x;
    EXPECT_EQ(grid, 1);  // only 1
    EXPECT_TRUE(LinesIn(r.record, kBlue).empty());  // no series
}

TEST(WaveformGraph, FourierLevelLineAndMarker)
{
    clsKoResWave wave;
    wave.m_MaxFourier = 100 * std::sqrt(2.0);
    wave.m_Fmed = 0;
    const WaveSeries s = Series({{0, 10}, {5, 100}, {10, 20}});
    Recorder r;
    GraphContext ctx = Context(r.dc);
    DrawFourierSpectrumGraph(ctx, Axes(0, 10, false, {0, 5, 10}, 0, 200), &s, wave);
    // Level 100 across the plot; the marker at x = 0, on the left frame.
    const std::vector<DcCall> red = LinesIn(r.record, kRed);
    ASSERT_EQ(red.size(), 1u);
    const int y = ctx.WorldToDevice(0, 100).y;
    EXPECT_EQ(red[0].points[0], CPoint(100, y));
    EXPECT_EQ(red[0].points[1], CPoint(900, y));
    const std::vector<DcCall> marker = r.record.Calls("Ellipse");
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].points[0], CPoint(97, y - 3));
    EXPECT_EQ(marker[0].points[1], CPoint(103, y + 3));
    EXPECT_TRUE(FindText(r.record, S("フーリエ振幅 (gal・s)")));

    // The pair with fmed unset draws no level line, even when asked.
    wave.m_Fmed = NO_VALUE;
    Recorder p;
    GraphContext c2 = Context(p.dc);
    DrawFourierSpectrumPair(c2, Axes(0, 10, false, {0, 5, 10}, 0, 200), &s, &s, wave, true, true, true, 1);
    EXPECT_TRUE(LinesIn(p.record, kRed).empty());
    EXPECT_EQ(p.record.Count("Ellipse"), 0);
}

TEST(WaveformGraph, ColourModesAndShowFlags)
{
    const WaveSeries a = Series({{0, 10}, {10, 20}});
    const WaveSeries b = Series({{0, -10}, {10, -20}});
    const struct {
        int mode;
        COLORREF first, second;
    } cases[] = {{0, kGreen, kRed}, {1, kBlue, kGreen}, {-1, kBlue, kRed}, {7, kBlue, kRed}};
    for (const auto& c : cases) {
        Recorder r;
        GraphContext ctx = Context(r.dc);
        DrawAccelerationPair(ctx, Axes(0, 10, true, {0, 5, 10}, -50, 50), &a, &b, true, true, c.mode);
        const std::vector<DcCall> first = LinesIn(r.record, c.first);
        const std::vector<DcCall> second = LinesIn(r.record, c.second);
        ASSERT_EQ(first.size(), 1u) << c.mode;
        ASSERT_EQ(second.size(), 1u) << c.mode;
        // The acceleration pair is linear whatever the log flag says.
        EXPECT_EQ(first[0].points[0], ctx.WorldToDevice(0, 10)) << c.mode;
        EXPECT_EQ(second[0].points[1], ctx.WorldToDevice(10, -20)) << c.mode;
        EXPECT_TRUE(FindText(r.record, S("時間 (sec)")));
    }
    Recorder r;
    GraphContext ctx = Context(r.dc);
    DrawResponseSpectrumPair(ctx, Axes(0, 10, false, {0, 5, 10}, -50, 50), &a, &b, false, true, -1);
    EXPECT_TRUE(LinesIn(r.record, kBlue).empty());
    EXPECT_EQ(LinesIn(r.record, kRed).size(), 1u);
    r.record.Clear();
    DrawResponseSpectrumPair(ctx, Axes(0, 10, false, {0, 5, 10}, -50, 50), &a, &b, false, false, -1);
    EXPECT_TRUE(LinesIn(r.record, kRed).empty());
    EXPECT_EQ(r.record.Count("Rectangle"), 1);
    EXPECT_EQ(Texts(r.record).size(), 3u + 3 + 2);
}

// On paper (twips, y up) the x numbers stand below the plot and the y
// caption above it; the printer pens are wide.
TEST(WaveformGraph, PrinterPageAndTimeWindow)
{
    Recorder r(true);
    GraphContext ctx = Context(r.dc, 1);
    const WaveSeries s = Series({{0, 10}, {20, 50}, {40, -30}});
    DrawAccelerationGraph(ctx, Axes(0, 40, false, {0, 10, 20, 30, 40}, -100, 100), &s);
    const CRect dr = ctx.drawingRect;
    EXPECT_EQ(dr, CRect(1000, -600, 9000, -4400));
    const DcCall* ten = FindText(r.record, S("10"));
    ASSERT_TRUE(ten);
    EXPECT_LT(ten->points[0].y, dr.bottom);
    const DcCall* yCaption = FindText(r.record, S("加速度 (gal)"));
    EXPECT_GT(yCaption->points[0].y, dr.top);
    for (const DcCall& c : r.record.Calls("LineTo")) {
        if (c.pen.lopnStyle == PS_DOT) {
            EXPECT_EQ(c.pen.lopnWidth, 10);
        }
    }

    r.record.Clear();
    DrawTimeWindow(ctx, 10, 20);
    const std::vector<DcCall> lines = r.record.Calls("LineTo");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0].x, 3000);  // a quarter of the plot width
    EXPECT_EQ(lines[0].points[1], CPoint(3000, dr.bottom));
    EXPECT_EQ(lines[1].points[0], CPoint(5000, dr.top));  // half
    EXPECT_EQ(lines[0].pen.lopnWidth, 5);
    EXPECT_TRUE(lines[0].clipped);
    EXPECT_FALSE(r.dc.HasClip());
}

// X ranges without extent, and a log axis whose upper bound is not above
// 0.01, draw the frame, grid and captions and no curve.
TEST(WaveformGraph, UnusableRangesDrawNoCurve)
{
    const WaveSeries s = Series({{0, 10}, {1, 20}});
    for (auto [xa, xb, log] : {std::tuple{0.0, 0.0, false}, {0.0, 0.005, true}, {-5.0, -1.0, true}}) {
        Recorder r;
        GraphContext ctx = Context(r.dc);
        DrawResponseSpectrumGraph(ctx, Axes(xa, xb, log, {0.1, 1}, 0, 0), &s);
        EXPECT_TRUE(LinesIn(r.record, kBlue).empty());
        EXPECT_EQ(r.record.Count("Rectangle"), 1);
        EXPECT_TRUE(AllCoordinatesSane(r.record));
    }
}
