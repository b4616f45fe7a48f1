// The chart checked call by call on the recording device context: the
// decades, ticks and labels of the logarithmic axis, the legend columns, the
// estimated (dotted) curves, the titles of the linear charts, the clamping of
// series, and the screen mapping with zoom and pan. Expected values are worked
// out by hand from the chart's rules (plot rectangle, text height h = 150 on
// screen and paper, 17 in pictures).
#include "DC.h"
#include "GraphColorSet.h"
#include "GraphContext.h"
#include "GraphCurve.h"
#include "LiquefactionGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Paper layout: logical y up, plot 2000..8000 across, 1000 (bottom) to 5000 (top).
const CRect kPlot(2000, 5000, 8000, 1000);
constexpr int kH = 150;
constexpr int kH2 = 75;

struct Chart {
    GraphColorSet colours;
    GraphCurveSet set;
    std::vector<std::unique_ptr<GraphCurve>> store;
    std::vector<GraphCurve*> series;
    LiquefactionGraph chart;
    DcRecord record;

    Chart(int kind)
    {
        chart.language = 1041;
        chart.chartKind = kind;
    }
    GraphCurve& AddSeries(const QString& name, bool legend, std::initializer_list<CDPoint> pts = {})
    {
        store.push_back(std::make_unique<GraphCurve>());
        GraphCurve& c = *store.back();
        c.name = name;
        c.showLegend = legend;
        for (const CDPoint& p : pts)
            c.AddPoint(p.x, p.y);
        series.push_back(&c);
        return c;
    }
    GraphCurve& AddDataSet(const QString& name, std::initializer_list<CDPoint> pts = {})
    {
        auto c = std::make_unique<GraphCurve>();
        c->name = name;
        for (const CDPoint& p : pts)
            c->AddPoint(p.x, p.y);
        return set.AddOwned(std::move(c));
    }
    void DrawOnPaper()
    {
        chart.SetData(series, &set, &colours, chart.chartKind);
        CDC dc(&record, 10000, 10000);
        chart.Draw(dc, kPlot, LiquefactionGraph::modePrinter);
    }
    std::vector<DcCall> Texts() const { return record.Calls("TextOut"); }
    const DcCall* Text(const QString& text) const
    {
        for (const DcCall& c : record.calls)
            if (c.op == "TextOut" && c.text == text)
                return &c;
        return nullptr;
    }
    // The labels under the x axis (y = B - h/2), left to right.
    std::vector<QString> XLabels() const
    {
        std::vector<std::pair<int, QString>> labels;
        for (const DcCall& c : record.calls)
            if (c.op == "TextOut" && c.points[0].y == kPlot.bottom - kH2 && c.textAlign == (TA_CENTER | TA_TOP))
                labels.emplace_back(c.points[0].x, c.text);
        std::stable_sort(labels.begin(), labels.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<QString> out;
        for (auto& l : labels)
            out.push_back(l.second);
        return out;
    }
    // The vertical grid lines (top to bottom of the plot) drawn with a pen style.
    std::vector<int> GridLinesX(int style) const
    {
        std::vector<int> xs;
        for (const DcCall& c : record.Calls("LineTo"))
            if (c.pen.lopnStyle == style && c.pen.lopnColor == RGB(200, 200, 200) && c.points[0].y == kPlot.top
                && c.points[1].y == kPlot.bottom && c.points[0].x == c.points[1].x)
                xs.push_back(c.points[0].x);
        return xs;
    }
    // Legend swatches of series: rectangles right of the plot.
    std::vector<DcCall> Swatches() const
    {
        std::vector<DcCall> out;
        for (const DcCall& c : record.Calls("Rectangle"))
            if (c.points[0].x > kPlot.right)
                out.push_back(c);
        return out;
    }
    std::vector<DcCall> LegendCircles() const
    {
        std::vector<DcCall> out;
        for (const DcCall& c : record.Calls("Ellipse"))
            if (c.points[0].x > kPlot.right)
                out.push_back(c);
        return out;
    }
};

// x of a value on the log axis of kPlot, by hand.
int LogX(double v, double lo, double hi)
{
    return static_cast<int>(std::floor(2000 + (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) * 6000 + 0.5 + 1e-9));
}

QString Q(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(ChartLogAxis, DecadesTicksAndLabels)
{
    struct Case {
        double xMin, xMax;
        std::vector<QString> labels;   // left to right
        std::vector<double> minorAbove; // minor lines right of the last decade
    };
    const Case cases[] = {
        // X minimum 0 becomes 0.001: six decades, no extra tick at 100.
        {0, 100, {"0.001", "0.010", "0.100", "1", "10", "100"}, {}},
        // Labels up to 100, minor lines at 200, 300, 400, an extra tick at 500.
        {1, 500, {"1", "10", "100", "500"}, {200, 300, 400}},
        // Nothing below 1; 1 ... 4 fall on the left edge; 5 marks the minimum.
        {5, 100, {"5", "10", "100"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xMax);
        Chart t(LiquefactionGraph::kindSrn);
        t.set.xMin = c.xMin;
        t.set.xMax = c.xMax;
        t.set.yMin = 0.1;
        t.set.yMax = 0.5;
        t.set.yStep = 0.1;
        t.DrawOnPaper();
        const double lo = c.xMin == 0 ? 0.001 : c.xMin;
        EXPECT_EQ(t.set.xMin, lo);
        std::vector<QString> labels = t.XLabels();
        std::vector<QString> want(c.labels.begin(), c.labels.end());
        EXPECT_EQ(labels, want);

        const std::vector<int> decades = t.GridLinesX(PS_SOLID);
        const std::vector<int> minor = t.GridLinesX(PS_DOT);
        // Decade lines: every decade from the first that reaches the axis.
        const int lastDecadeX = LogX(std::pow(10, std::floor(std::log10(c.xMax) + 1e-9)), lo, c.xMax);
        EXPECT_EQ(*std::max_element(decades.begin(), decades.end()), lastDecadeX);
        std::vector<int> beyond;
        for (int x : minor)
            if (x > lastDecadeX)
                beyond.push_back(x);
        std::vector<int> wantBeyond;
        for (double v : c.minorAbove)
            wantBeyond.push_back(LogX(v, lo, c.xMax));
        EXPECT_EQ(beyond, wantBeyond);
        for (int x : decades)
            EXPECT_TRUE(x >= kPlot.left && x <= kPlot.right) << x;
        if (c.xMin == 5) {
            // The decade line of 1 and the minor lines 2, 3, 4 and 5 lie on the left edge.
            EXPECT_EQ(std::count(decades.begin(), decades.end(), kPlot.left), 1);
            EXPECT_EQ(std::count(minor.begin(), minor.end(), kPlot.left), 4);
            EXPECT_EQ(labels.front(), Q("5"));
        }
    }
}

TEST(ChartLogAxis, TitlesAndYAxis)
{
    Chart t(LiquefactionGraph::kindSrn);
    t.set.xMin = 1;
    t.set.xMax = 1000;
    t.set.yMin = 0.1;
    t.set.yMax = 0.5;
    t.set.yStep = 0.1;
    t.DrawOnPaper();
    const DcCall* x = t.Text(Q("繰返し載荷回数 N"));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->points[0], CPoint(5000, 1000 - 2 * kH));
    const DcCall* y = t.Text(Q("繰返しせん断応力振幅比 SR"));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->points[0], CPoint(2000 - 600, 3000));
    EXPECT_EQ(y->font.lfEscapement, 2700) << "reads upward with y up";
    EXPECT_EQ(y->textAlign, TA_CENTER);
    // 0.1 ... 0.5, step 0.1: y = B + (v - 0.1) / 0.4 * 4000, labels at y - h/2.
    const char* labels[] = {"0.1", "0.2", "0.3", "0.4", "0.5"};
    for (int i = 0; i < 5; ++i) {
        const DcCall* l = t.Text(Q(labels[i]));
        ASSERT_TRUE(l) << labels[i];
        EXPECT_EQ(l->points[0], CPoint(2000 - kH2, 1000 + 1000 * i - kH2)) << labels[i];
        EXPECT_EQ(l->textAlign, TA_BOTTOM | TA_RIGHT);
    }
    EXPECT_EQ(t.Text(Q("0.6")), nullptr);
    // The two axis lines close the drawing: left edge down, bottom edge across.
    const auto lines = t.record.Calls("LineTo");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].points[1], CPoint(2000, 1000));
    EXPECT_EQ(lines.back().points[1], CPoint(8000, 1000));
}

TEST(ChartLegend, LogarithmicColumns)
{
    // Series entries count down a column of 15 rows (2h apart), then a new
    // column 8h to the right; the data sets start a new column when 8 to 14
    // series entries stand in the last one and there are fewer than 16 series.
    struct Case {
        int series;
        int dataSets;
        int lastSeriesColumn;
        int lastSeriesRow;
        int firstSetColumn;
        int firstSetRow;
    };
    const Case cases[] = {
        {16, 0, 1, 0, 0, 0},
        {9, 2, 0, 8, 1, 0},
        {24, 2, 1, 8, 1, 9},
        {5, 2, 0, 4, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        Chart t(LiquefactionGraph::kindSrn);
        t.set.xMin = 1;
        t.set.xMax = 1000;
        for (int i = 0; i < c.series; ++i)
            t.AddSeries(QString::number(i), true, {{1, 0.3}, {1000, 0.2}});
        t.AddSeries(Q("no legend"), false, {{1, 0.3}, {1000, 0.2}});
        for (int k = 0; k < c.dataSets; ++k)
            t.AddDataSet(QString::number(k), {{10, 0.35}});
        t.DrawOnPaper();
        const auto swatches = t.Swatches();
        ASSERT_EQ(static_cast<int>(swatches.size()), c.series) << "no entry without the legend flag";
        // A solid swatch spans e - h/2 .. e + 1.5 h/2 with e = legend x + h/2 + 100.
        const DcCall& last = swatches.back();
        EXPECT_EQ(last.points[0].x, 8000 + c.lastSeriesColumn * 8 * kH + 100);
        EXPECT_EQ(last.points[1].x, 8000 + c.lastSeriesColumn * 8 * kH + kH2 + 100 + 112);
        const int yc = 5000 - 2 * kH * c.lastSeriesRow - kH2;
        EXPECT_EQ(last.points[0].y, yc - kH / 7);
        EXPECT_EQ(last.points[1].y, yc + kH / 7);
        if (c.dataSets > 0) {
            const auto circles = t.LegendCircles();
            ASSERT_EQ(static_cast<int>(circles.size()), c.dataSets);
            // Centre (legend x + h/2 + 100, legend y - h/2), radius h/3.5 = 42.86.
            const int cx = 8000 + c.firstSetColumn * 8 * kH + kH2 + 100;
            const int cy = 5000 - 2 * kH * c.firstSetRow - kH2;
            EXPECT_EQ(circles[0].points[0], CPoint(static_cast<int>(cx - 150 / 3.5), static_cast<int>(cy - 150 / 3.5)));
            EXPECT_EQ(circles[0].points[1], CPoint(static_cast<int>(cx + 150 / 3.5), static_cast<int>(cy + 150 / 3.5)));
            const DcCall* name = t.Text(Q("0%"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->points[0], CPoint(cx + 210, 5000 - 2 * kH * c.firstSetRow));
        }
    }
}

TEST(ChartLegend, EstimatedCurveIsDottedInItsLanguage)
{
    for (unsigned lang : {1041u, 1033u}) {
        SCOPED_TRACE(lang);
        Chart t(LiquefactionGraph::kindSrnEstimated);
        t.chart.language = lang;
        t.set.xMin = 1;
        t.set.xMax = 1000;
        t.AddSeries(Q("0.5%(推定)"), true, {{1, 0.4}, {10, 0.3}, {1000, 0.2}}).color = RGB(0, 0, 255);
        t.DrawOnPaper();
        const auto lines = t.record.Calls("Polyline");
        ASSERT_EQ(lines.size(), 1u);
        const auto swatches = t.Swatches();
        if (lang == 1041) {
            EXPECT_EQ(lines[0].pen.lopnStyle, PS_DOT);
            // Three dashes: e - h/2 .. e - h/4, e .. e + h/4, e + h/2 .. e + 3h/4 (h/2 = 75).
            ASSERT_EQ(swatches.size(), 3u);
            const int e = 8000 + kH2 + 100;
            EXPECT_EQ(swatches[0].points[0].x, e - 75);
            EXPECT_EQ(swatches[0].points[1].x, e - 38) << "e - 37.5 truncated";
            EXPECT_EQ(swatches[1].points[0].x, e);
            EXPECT_EQ(swatches[1].points[1].x, e + 37);
            EXPECT_EQ(swatches[2].points[0].x, e + 75);
            EXPECT_EQ(swatches[2].points[1].x, e + 112);
            EXPECT_EQ(swatches[0].pen.lopnStyle, PS_SOLID);
        } else {
            EXPECT_EQ(lines[0].pen.lopnStyle, PS_SOLID) << "the Japanese word in an English chart";
            EXPECT_EQ(swatches.size(), 1u);
        }
        // Points at (log10 x, y): x = 1 is the left edge, 1000 the right.
        EXPECT_EQ(lines[0].points.front().x, 2000);
        EXPECT_EQ(lines[0].points[1].x, 4000);
        EXPECT_EQ(lines[0].points.back().x, 8000);
        EXPECT_TRUE(lines[0].clipped) << "series of the log charts are clipped";
        EXPECT_EQ(lines[0].pen.lopnColor, RGB(0, 0, 255));
    }
}

TEST(ChartLinear, TitlesByKindAndModelCode)
{
    struct Case {
        int kind, model;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {LiquefactionGraph::kindStrain, 7, "両振幅ひずみ DA(%)", "見掛け内部\n摩擦角\n φu(deg)"},
        {LiquefactionGraph::kindStrain, 0, "両振幅ひずみ(%)", "見掛けの\n摩擦角(deg)"},
        {LiquefactionGraph::kindDamage, 7, "累積損傷度(-)", "見掛けの\n摩擦角(deg)"},
        {LiquefactionGraph::kindConstants, 0, "両振幅ひずみ (%)", "α，β，C(deg)"},
        {LiquefactionGraph::kindConstants, 8, "損傷ひずみ振幅 DA(%)", "パラメータ α，β，C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Chart t(c.kind);
        t.chart.modelCode = c.model;
        t.set.xMin = 0;
        t.set.xMax = 10;
        t.set.xStep = 2;
        t.DrawOnPaper();
        EXPECT_NE(t.Text(Q(c.x)), nullptr);
        const DcCall* y = t.Text(Q(c.y));
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->font.lfEscapement, 2700);
        // x labels 0, 2 ... 10 as short texts (no ".0").
        std::vector<QString> want = {"0", "2", "4", "6", "8", "10"};
        EXPECT_EQ(t.XLabels(), want);
    }
    Chart english(LiquefactionGraph::kindStrain);
    english.chart.language = 1033;
    english.DrawOnPaper();
    EXPECT_NE(english.Text(Q("DA strain(%)")), nullptr);
    EXPECT_NE(english.Text(Q("Apparent \nfriction angle(deg)")), nullptr);
}

TEST(ChartLinear, SeriesClampXAndLegendRows)
{
    Chart t(LiquefactionGraph::kindConstants);
    t.set.xMin = 0;
    t.set.xMax = 100;
    t.set.xStep = 20;
    t.set.yMin = 0;
    t.set.yMax = 10;
    t.set.yStep = 2;
    // The last vertex lies beyond X maximum and above Y maximum.
    t.AddSeries(Q("α"), false, {{50, 5}, {150, 12}});
    t.AddSeries(Q("β"), false, {{0, 1}, {100, 2}});
    t.AddDataSet(Q("α"), {{10, 3}});
    t.AddDataSet(Q("β"));
    t.AddDataSet(Q("C"), {{20, 4}});
    t.AddDataSet(Q("extra"), {{30, 5}});
    t.DrawOnPaper();

    const auto lines = t.record.Calls("Polyline");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], CPoint(5000, 3000));
    EXPECT_EQ(lines[0].points[1], CPoint(8000, 5800)) << "x clamped to the right edge, y not";
    // Legend rows of the series from the top: swatch at yc = T - 2hj - h/2.
    const auto sw = t.Swatches();
    ASSERT_EQ(sw.size(), 2u) << "linear charts give every series a legend entry";
    EXPECT_EQ(sw[1].points[0], CPoint(8100, 5000 - 300 - 75 - 21));
    EXPECT_EQ(sw[1].points[1], CPoint(8000 + 150 + 100, 5000 - 300 - 75 + 21));
    const DcCall* name = t.Text(Q("β"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->points[0], CPoint(8000 + 150 + 200, 5000 - 300));

    // Markers: colours 14, 15, 16 and 16 again; the set without points keeps its entry.
    const auto circles = t.LegendCircles();
    ASSERT_EQ(circles.size(), 4u);
    const COLORREF want[] = {t.colours.Color(14), t.colours.Color(15), t.colours.Color(16), t.colours.Color(16)};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(circles[k].brush.lbColor, want[k]) << k;
        // Legend y = T - 2h * 2 series; row k below it.
        const int cy = 5000 - 600 - 300 * k - 75;
        EXPECT_EQ(circles[k].points[0].y, static_cast<int>(cy - 150 / 3.5)) << k;
    }
    const DcCall* setName = t.Text(Q("C"));
    ASSERT_TRUE(setName);
    EXPECT_EQ(setName->points[0], CPoint(8000 + 75 + 300, 5000 - 600 - 600));
    // The data point (10, 3): white-edged circle of radius 42.
    bool found = false;
    for (const DcCall& c : t.record.Calls("Ellipse"))
        if (c.points[0] == CPoint(2600 - 42, 2200 - 42) && c.points[1] == CPoint(2600 + 42, 2200 + 42)) {
            found = true;
            EXPECT_EQ(c.pen.lopnColor, RGB(255, 255, 255));
            EXPECT_TRUE(c.clipped);
        }
    EXPECT_TRUE(found);
}

TEST(ChartLinear, UnsetBoundsDrawNoSegmentsButTheLegend)
{
    Chart t(LiquefactionGraph::kindStrain);
    t.set.yMax = NO_VALUE;
    t.set.yStep = 0;
    t.AddSeries(Q("fit"), false, {{0, 30}, {5, 20}});
    t.DrawOnPaper();
    EXPECT_EQ(t.record.Count("Polyline"), 0);
    EXPECT_EQ(t.Swatches().size(), 1u);
    EXPECT_NE(t.Text(Q("fit")), nullptr);
}

TEST(ChartReportPage, DrawsDownwardWithSmallText)
{
    Chart t(LiquefactionGraph::kindSrn);
    t.set.xMin = 1;
    t.set.xMax = 100;
    t.set.yMin = 0.1;
    t.set.yMax = 0.3;
    t.set.yStep = 0.1;
    t.AddSeries(Q("a"), true, {{1, 0.2}, {100, 0.15}});
    t.AddSeries(Q("b"), true, {{1, 0.25}, {100, 0.2}});
    t.AddDataSet(Q("1.0"), {{10, 0.2}});
    t.chart.SetData(t.series, &t.set, &t.colours, LiquefactionGraph::kindSrn);
    CDC dc(&t.record, 2000, 2000);
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetWordPictureMode();
    const CRect plot(100, 50, 700, 450); // y down
    t.chart.DrawOnReportPage(ctx, plot);
    EXPECT_EQ(t.chart.textHeight, 17);
    const DcCall* title = t.Text(Q("繰返しせん断応力振幅比 SR"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->font.lfEscapement, 900);
    EXPECT_EQ(title->points[0], CPoint(100 - 60, 250));
    EXPECT_EQ(title->font.lfHeight, 17);
    // Rows go down the page: row 1 of the legend 2h = 34 below row 0.
    std::vector<DcCall> sw;
    for (const DcCall& c : t.record.Calls("Rectangle"))
        if (c.points[0].x > plot.right)
            sw.push_back(c);
    ASSERT_EQ(sw.size(), 2u);
    EXPECT_EQ(sw[0].points[0].x, 700 + 10);
    EXPECT_EQ(sw[1].points[0].y - sw[0].points[0].y, 34);
    // The data set's circle: legend x + 8 + 100/10, name 21 further.
    const DcCall* name = t.Text(Q("1.0%"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->points[0], CPoint(700 + 8 + 10 + 21, 50 + 2 * 34));
    // x labels below the axis: B + h/2.
    const DcCall* ten = t.Text(Q("10"));
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->points[0], CPoint(400, 450 + 8));
}

TEST(ChartScreen, MappingOfZoomAndPan)
{
    LiquefactionGraph chart;
    chart.chartKind = LiquefactionGraph::kindSrn;
    LiquefactionGraph::ScreenMapping m;
    // Zoom 2, 550 x 200 pixels: wx 5500, wy 900, kx 10, ky 4.
    chart.zoom = 2;
    ASSERT_TRUE(chart.ComputeScreenMapping(CRect(0, 0, 550, 200), LiquefactionGraph::modeFrame, m));
    EXPECT_EQ(m.unitsX, 10);
    EXPECT_EQ(m.unitsY, 4);
    EXPECT_EQ(m.extent, CSize(5500, 2000));
    EXPECT_EQ(m.offset, CPoint(0, 550));
    EXPECT_EQ(m.windowOrg, CPoint(-300, 850));
    EXPECT_EQ(m.windowExt, CSize(6100, 2600));
    EXPECT_EQ(m.viewportExt, CSize(550, -200));

    // A tall frame (ky >= kx) centres the box across: 300 x 60 at zoom 1:
    // wx 11000, kx 36; wy 1800, ky 30 -> kx wins; a frame 100 x 20 gives kx
    // 110, ky 90. A frame at (40, 30) shifts the origin by k times it.
    chart.zoom = 1;
    ASSERT_TRUE(chart.ComputeScreenMapping(CRect(40, 30, 140, 230), LiquefactionGraph::modeFrame, m));
    // 100 x 200: kx 110, ky 9 -> extent y 200 * 110 = 22000, offset (22000 - 1800) / 2.
    EXPECT_EQ(m.extent, CSize(11000, 22000));
    EXPECT_EQ(m.offset, CPoint(0, 10100));
    EXPECT_EQ(m.windowOrg, CPoint(-(40 * 110 + 300), 10100 + 30 * 110 + 300));
    ASSERT_TRUE(chart.ComputeScreenMapping(CRect(0, 0, 20, 100), LiquefactionGraph::modeEnlarged, m));
    // 20 x 100 enlarged: wx 9864 -> kx 493; wy 1800 -> ky 18: kx wins again.
    EXPECT_EQ(m.unitsX, 493);
    ASSERT_TRUE(chart.ComputeScreenMapping(CRect(0, 0, 1000, 10), LiquefactionGraph::modeFrame, m));
    // 1000 x 10: kx 11, ky 180 -> extent x 1000 * 180, offset x (180000 - 11000) / 2.
    EXPECT_EQ(m.extent, CSize(180000, 1800));
    EXPECT_EQ(m.offset, CPoint(84500, 0));

    // Pan (10, 0) pixels at zoom 1: 200 logical units to the right.
    LiquefactionGraph::ScreenMapping still;
    LiquefactionGraph::ScreenMapping moved;
    chart.ComputeScreenMapping(CRect(0, 0, 550, 200), LiquefactionGraph::modeFrame, still);
    chart.pan = CPoint(10, -3);
    chart.ComputeScreenMapping(CRect(0, 0, 550, 200), LiquefactionGraph::modeFrame, moved);
    EXPECT_EQ(moved.windowOrg.x - still.windowOrg.x, -200);
    EXPECT_EQ(moved.windowOrg.y - still.windowOrg.y, -60) << "-3 * 20";
    // At zoom 3 a pan of 10 pixels is int(200 / 3) = 66 units.
    chart.zoom = 3;
    chart.pan = CPoint(10, 0);
    chart.ComputeScreenMapping(CRect(0, 0, 550, 200), LiquefactionGraph::modeFrame, moved);
    chart.pan = CPoint(0, 0);
    chart.ComputeScreenMapping(CRect(0, 0, 550, 200), LiquefactionGraph::modeFrame, still);
    EXPECT_EQ(moved.windowOrg.x - still.windowOrg.x, -66);
}

TEST(ChartScreen, EmptyFrameAndExtremeZoomAreGuarded)
{
    Chart t(LiquefactionGraph::kindSrn);
    t.set.xMin = 1;
    t.set.xMax = 100;
    t.chart.SetData(t.series, &t.set, &t.colours, LiquefactionGraph::kindSrn);
    {
        CDC dc(&t.record, 800, 600);
        t.chart.Draw(dc, CRect(10, 10, 10, 300), LiquefactionGraph::modeFrame);
        t.chart.Draw(dc, CRect(10, 10, 300, 5), LiquefactionGraph::modeEnlarged);
    }
    EXPECT_TRUE(t.record.calls.empty()) << t.record.ToText();

    // Zoom 8 in a maximised dialog: 1900 x 1000 pixels, wx 1233 and wy 225
    // would give 0 units per pixel; the mapping keeps 1.
    t.chart.zoom = 8;
    LiquefactionGraph::ScreenMapping m;
    ASSERT_TRUE(t.chart.ComputeScreenMapping(CRect(0, 0, 1900, 1000), LiquefactionGraph::modeEnlarged, m));
    EXPECT_EQ(m.unitsX, 1);
    EXPECT_EQ(m.unitsY, 1);
    EXPECT_EQ(m.extent, CSize(1900, 225));
    {
        CDC dc(&t.record, 1900, 1000);
        t.chart.Draw(dc, CRect(0, 0, 1900, 1000), LiquefactionGraph::modeEnlarged);
    }
    EXPECT_EQ(t.record.Count("BitBlt"), 1);
}

TEST(ChartScreen, DrawsThroughABitmapIntoTheFrame)
{
    Chart t(LiquefactionGraph::kindSrn);
    t.set.xMin = 1;
    t.set.xMax = 100;
    t.chart.SetData(t.series, &t.set, &t.colours, LiquefactionGraph::kindSrn);
    CDC dc(&t.record, 800, 600);
    t.chart.Draw(dc, CRect(20, 30, 570, 230), LiquefactionGraph::modeFrame);
    EXPECT_EQ(t.chart.GetPlotRect(), CRect(2000, 1000, 8000, -2550));
    const auto blits = t.record.Calls("BitBlt");
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].device[0], CPoint(20, 30));
    EXPECT_EQ(blits[0].device[1], CPoint(570, 230));
    const auto fills = t.record.Calls("FillSolidRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].device[0], CPoint(20, 30));
    // The left axis line: logical x 2000 on the memory context. kx = 20, ky = 9:
    // extent y 4000, offset y 1100; origin (-(20*20 + 300), 1100 + 30*20 + 300);
    // window extent (11600, 4600) over (550, -200) pixels.
    // Device x of 2000: (2000 + 700) * 550 / 11600 = 128.0
    // Device y of T = 1000: (2000 - 1000) * 200 / 4600 = 43.5 -> 43 or 44.
    const auto lines = t.record.Calls("LineTo");
    const DcCall& left = lines[lines.size() - 2];
    EXPECT_EQ(left.points[0], CPoint(2000, 1000));
    EXPECT_EQ(left.device[0].x, 128);
    EXPECT_NEAR(left.device[0].y, 43.5, 0.6);
    // Device y of B = -2550: (2000 + 2550) * 200 / 4600 = 197.8.
    EXPECT_NEAR(left.device[1].y, 197.8, 0.6);
    EXPECT_TRUE(dc.HasClip()) << "the frame's context is clipped to the frame";
}

namespace {

const double kNaN = std::nan("");
const double kInf = HUGE_VAL;

// The data-point markers: drawn clipped to the plot (the legend's are not).
std::vector<DcCall> PlotMarkers(const DcRecord& r)
{
    std::vector<DcCall> out;
    for (const DcCall& c : r.Calls("Ellipse"))
        if (c.clipped)
            out.push_back(c);
    return out;
}

} // namespace

// A point without a value (the no-value marker, or to be safe a non-finite
// value, in x or in y) is left out; every other point and curve is drawn where
// it would be without it, a curve broken at the point. The linear mapping of
// kPlot: x -> 2000 + 60 x, y -> 1000 + 400 y.
TEST(ChartPoints, PointWithoutValueIsSkippedAndTheRestDrawn)
{
    const struct {
        double x, y;
    } bad[] = {{NO_VALUE, 4}, {15, NO_VALUE}, {kNaN, 4}, {15, kNaN}, {kInf, 4}, {15, -kInf}};
    for (const auto& b : bad) {
        Chart t(LiquefactionGraph::kindConstants);
        t.set.xMin = 0, t.set.xMax = 100, t.set.xStep = 20;
        t.set.yMin = 0, t.set.yMax = 10, t.set.yStep = 2;
        t.AddSeries(Q("α"), false, {{0, 1}, {25, 2}, {b.x, b.y}, {50, 5}, {100, 2}});
        t.AddDataSet(Q("α"), {{10, 3}, {b.x, b.y}, {20, 4}});
        t.DrawOnPaper();
        const auto markers = PlotMarkers(t.record);
        ASSERT_EQ(markers.size(), 2u) << b.x << "," << b.y;
        EXPECT_EQ(markers[0].points[0], CPoint(2600 - 42, 2200 - 42));
        EXPECT_EQ(markers[1].points[0], CPoint(3200 - 42, 2600 - 42));
        const auto lines = t.record.Calls("Polyline");
        ASSERT_EQ(lines.size(), 2u) << b.x << "," << b.y;
        EXPECT_EQ(lines[0].points, (std::vector<CPoint>{CPoint(2000, 1400), CPoint(3500, 1800)}));
        EXPECT_EQ(lines[1].points, (std::vector<CPoint>{CPoint(5000, 3000), CPoint(8000, 1800)}));
    }
    // The logarithmic chart alike: one marker of two, the curve's other points.
    Chart t(LiquefactionGraph::kindSrn);
    t.set.xMin = 1, t.set.xMax = 1000, t.set.yMin = 0, t.set.yMax = 1;
    t.AddSeries(Q("fit"), true, {{1, 0.5}, {kNaN, 0.4}, {10, 0.4}, {100, 0.3}});
    t.AddDataSet(Q("2"), {{10, kInf}, {100, 0.5}});
    t.DrawOnPaper();
    const auto markers = PlotMarkers(t.record);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].points[0].x, LogX(100, 1, 1000) - 42);
    const auto lines = t.record.Calls("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].points.size(), 2u);
    EXPECT_EQ(lines[0].points[0].x, LogX(10, 1, 1000));
}

// Points far outside the axes map to the edge of the device range (GDI's own
// +-2^27), so a marker's radius added to them stays an int and the marker
// keeps its size.
TEST(ChartPoints, FarPointsStayWithinTheDeviceRange)
{
    const struct {
        double x, y;
        CPoint centre;
    } cases[] = {
        {1e8, 5, CPoint(1 << 27, 3000)},
        {-1e10, 5, CPoint(-(1 << 27), 3000)},
        {50, 1e308, CPoint(5000, 1 << 27)},
        {50, -1e10, CPoint(5000, -(1 << 27))},
    };
    for (const auto& c : cases) {
        Chart t(LiquefactionGraph::kindConstants);
        t.set.xMin = 0, t.set.xMax = 100, t.set.xStep = 20;
        t.set.yMin = 0, t.set.yMax = 10, t.set.yStep = 2;
        t.AddDataSet(Q("α"), {{c.x, c.y}});
        t.DrawOnPaper();
        const auto markers = PlotMarkers(t.record);
        ASSERT_EQ(markers.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(markers[0].points[0], CPoint(c.centre.x - 42, c.centre.y - 42));
        EXPECT_EQ(markers[0].points[1], CPoint(c.centre.x + 42, c.centre.y + 42));
    }
}
