// Every chart kind painted: on the screen through the off-screen bitmap (the
// page frame and the enlarged dialog), on paper (a PDF through QPrinter, in
// twips with y up, turned into PNG with pdftoppm) and as a report-page
// picture (y down). Written to <build>/screenshots/fittingchart/ for a person
// to look at, and checked at pixels where a fault would show: a curve outside
// its plot, a legend over the axes.
#include "ChartSamples.h"
#include "ColorRef.h"
#include "DC.h"
#include "GraphContext.h"
#include "NoValue.h"
#include "ScreenshotFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QString OutputDir() { return ScreenshotFolder(QStringLiteral("fittingchart")); }

const char* KindName(int kind)
{
    static const char* names[] = {"constants", "srn", "strain", "srn-estimated", "damage"};
    return names[kind];
}

QImage White(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// The plot rectangle of a screen draw in device pixels, from the mapping the
// chart applied (device = (logical - window origin) * viewport / window extent).
QRect DevicePlot(const LiquefactionGraph& chart, const CRect& frame, LiquefactionGraph::DrawMode mode)
{
    LiquefactionGraph::ScreenMapping m;
    chart.ComputeScreenMapping(frame, mode, m);
    const CRect p = chart.GetPlotRect();
    auto dx = [&](int x) { return static_cast<int>((x - m.windowOrg.x) * static_cast<double>(m.viewportExt.cx) / m.windowExt.cx); };
    auto dy = [&](int y) { return static_cast<int>((y - m.windowOrg.y) * static_cast<double>(m.viewportExt.cy) / m.windowExt.cy); };
    return QRect(QPoint(dx(p.left), dy(p.top)), QPoint(dx(p.right), dy(p.bottom)));
}

struct ColourSpread {
    int outsidePlot = 0; // pixels left of, above or below the plot (not the legend)
    int inPlot = 0;
    int inLegend = 0;    // right of the plot
    int legendLeft = 1 << 30;
};

// Grey series colours are left out: antialiased black text has grey pixels too.
bool Distinct(COLORREF c)
{
    return !(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c));
}

ColourSpread Spread(const QImage& image, COLORREF colour, const QRect& plot, int slack = 2)
{
    ColourSpread s;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (ToColorRef(QColor(image.pixel(x, y))) != colour)
                continue;
            if (x > plot.right() + slack) {
                ++s.inLegend;
                s.legendLeft = std::min(s.legendLeft, x);
            } else if (x < plot.left() - slack || y < plot.top() - slack || y > plot.bottom() + slack) {
                ++s.outsidePlot;
            } else {
                ++s.inPlot;
            }
        }
    return s;
}

// The longest horizontal run of grid grey (200, 200, 200) right of x0: a grid
// line running into the legend (antialiased text gives single grey pixels).
int GreyRightOf(const QImage& image, int x0)
{
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = x0; x < image.width(); ++x) {
            run = ToColorRef(QColor(image.pixel(x, y))) == RGB(200, 200, 200) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

bool DarkNear(const QImage& image, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        if (x + dx >= 0 && x + dx < image.width() && QColor(image.pixel(x + dx, y)).lightness() < 80)
            return true;
    return false;
}

} // namespace

TEST(ChartRender, ScreenFrameAndEnlargedEveryKind)
{
    for (int kind = 0; kind <= 4; ++kind) {
        for (auto mode : {LiquefactionGraph::modeFrame, LiquefactionGraph::modeEnlarged}) {
            SCOPED_TRACE(KindName(kind));
            SCOPED_TRACE(mode);
            ChartSample s;
            s.chart.language = 1041;
            FillKind(s, kind);
            const bool enlarged = mode == LiquefactionGraph::modeEnlarged;
            QImage image = enlarged ? White(980, 520) : White(600, 280);
            const CRect frame = enlarged ? CRect(0, 0, 980, 520) : CRect(20, 20, 580, 260);
            {
                CDC dc(&image);
                s.chart.Draw(dc, frame, mode);
            }
            ASSERT_TRUE(image.save(OutputDir() + QStringLiteral("/%1-%2.png").arg(KindName(kind), enlarged ? "enlarged" : "frame")));

            const QRect plot = DevicePlot(s.chart, frame, mode);
            ASSERT_TRUE(plot.left() > frame.left && plot.right() < frame.right) << plot.left() << " " << plot.right();
            // Every curve's colour stays in the plot or in the legend right of it.
            for (size_t j = 0; j < s.series.size(); ++j) {
                if (!Distinct(s.series[j]->color))
                    continue;
                const ColourSpread sp = Spread(image, s.series[j]->color, plot);
                EXPECT_EQ(sp.outsidePlot, 0) << "series " << j;
                EXPECT_GT(sp.inPlot, 20) << "series " << j;
                if (kind != LiquefactionGraph::kindStrain && kind != LiquefactionGraph::kindDamage) {
                    EXPECT_GT(sp.inLegend, 0) << "series " << j;
                }
            }
            // The legend starts clear of the plot, and no grid line runs into it.
            EXPECT_LT(GreyRightOf(image, plot.right() + 2), 6);
            // Nothing outside the frame was painted.
            EXPECT_EQ(ToColorRef(QColor(image.pixel(frame.right + 5 < image.width() ? frame.right + 5 : 0, 5))), RGB(255, 255, 255));
        }
    }
}

// One point without a value in every curve and data set of the SR-N chart
// (the no-value marker, NaN, infinity): every curve still has its ink in the
// plot, about as much as without the bad points, none where the curve is not,
// and nothing leaves the plot.
TEST(ChartRender, APointWithoutAValueBlanksNothing)
{
    const CRect frame(20, 20, 580, 260);
    auto draw = [&](bool withBadPoints, ChartSample& s) {
        s.chart.language = 1041;
        FillKind(s, LiquefactionGraph::kindSrn);
        if (withBadPoints) {
            const double bad[] = {NO_VALUE, std::nan(""), HUGE_VAL};
            for (size_t j = 0; j < s.series.size(); ++j)
                s.series[j]->GetPoint(50).y = bad[j % 3];
            for (int k = 0; k < s.set.GetCurveCount(); ++k)
                s.set.GetCurve(k).GetPoint(2).x = bad[k % 3];
        }
        QImage image = White(600, 280);
        {
            CDC dc(&image);
            s.chart.Draw(dc, frame, LiquefactionGraph::modeFrame);
        }
        return image;
    };
    ChartSample clean, broken;
    const QImage plain = draw(false, clean);
    const QImage image = draw(true, broken);
    ASSERT_TRUE(image.save(OutputDir() + QStringLiteral("/srn-points-without-value.png")));
    const QRect plot = DevicePlot(broken.chart, frame, LiquefactionGraph::modeFrame);
    for (size_t j = 0; j < broken.series.size(); ++j) {
        if (!Distinct(broken.series[j]->color))
            continue;
        const ColourSpread with = Spread(image, broken.series[j]->color, plot);
        const ColourSpread without = Spread(plain, clean.series[j]->color, plot);
        EXPECT_EQ(with.outsidePlot, 0) << "series " << j;
        EXPECT_GT(with.inPlot, without.inPlot * 8 / 10) << "series " << j;
        // No stroke to where a missing value would map: no ink the curve
        // does not have without the bad point.
        int extra = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (ToColorRef(QColor(image.pixel(x, y))) == broken.series[j]->color
                    && ToColorRef(QColor(plain.pixel(x, y))) != clean.series[j]->color)
                    ++extra;
        EXPECT_LE(extra, 10) << "series " << j;  // the ends at the break; a stroke is hundreds
    }
}

TEST(ChartRender, ZoomAndPanMoveTheDrawing)
{
    ChartSample s;
    FillKind(s, LiquefactionGraph::kindSrn);
    const CRect frame(0, 0, 560, 260);
    QImage plain = White(560, 260);
    {
        CDC dc(&plain);
        s.chart.Draw(dc, frame, LiquefactionGraph::modeFrame);
    }
    const QRect at1 = DevicePlot(s.chart, frame, LiquefactionGraph::modeFrame);
    s.chart.zoom = 2;
    s.chart.pan = CPoint(40, 20);
    QImage zoomed = White(560, 260);
    {
        CDC dc(&zoomed);
        s.chart.Draw(dc, frame, LiquefactionGraph::modeFrame);
    }
    ASSERT_TRUE(zoomed.save(OutputDir() + "/srn-frame-zoom2-pan.png"));
    const QRect at2 = DevicePlot(s.chart, frame, LiquefactionGraph::modeFrame);
    // Twice as wide, within a pixel or two of the integer units per pixel.
    EXPECT_NEAR(at2.width(), 2.0 * at1.width(), 0.15 * at1.width());
    // The left axis line is dark where the zoomed, panned mapping puts it.
    int dark = 0;
    for (int y = std::max(0, at2.top()); y < std::min(260, at2.bottom()); ++y)
        dark += DarkNear(zoomed, at2.left(), y);
    EXPECT_GT(dark, 50);
}

TEST(ChartRender, PrinterPdf)
{
    const QString pdf = OutputDir() + "/charts-printer.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(300);
        printer.setFullPage(true);
        CDC dc(&printer);
        dc.SetMapMode(MM_TWIPS);
        for (int kind = 0; kind <= 4; ++kind) {
            if (kind == 3) {
                dc.EndPage();
                dc.StartPage();
            }
            ChartSample s;
            s.chart.language = 1041;
            FillKind(s, kind);
            // Three charts a page, plots 6000 x 3000 twips, 5200 twips apart.
            const int top = -1200 - (kind % 3) * 5200;
            s.chart.Draw(dc, CRect(2400, top, 8400, top - 3000), LiquefactionGraph::modePrinter);
            EXPECT_EQ(s.chart.GetPlotRect(), CRect(2400, top, 8400, top - 3000));
        }
        dc.EndPage();
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed: the PDF is written, its picture is not";
    QProcess p;
    p.start(tool, {"-png", "-r", "100", pdf, OutputDir() + "/charts-printer"});
    ASSERT_TRUE(p.waitForFinished(60000));
    QImage page(OutputDir() + "/charts-printer-1.png");
    ASSERT_FALSE(page.isNull());
    // The left axis of the first chart: x = 2400 twips, 1200 ... 4200 twips down.
    const int x = static_cast<int>(2400 / 1440.0 * 100 + 0.5);
    int dark = 0;
    for (int y = static_cast<int>(1200 / 1440.0 * 100) + 2; y < static_cast<int>(4200 / 1440.0 * 100) - 2; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (QColor(page.pixel(x + dx, y)).lightness() < 120) {
                ++dark;
                break;
            }
    EXPECT_GT(dark, 150);
    EXPECT_FALSE(QImage(OutputDir() + "/charts-printer-2.png").isNull());
}

TEST(ChartRender, ReportPagePictures)
{
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(KindName(kind));
        ChartSample s;
        s.chart.language = 1033;
        FillKind(s, kind, 4);
        QImage image = White(620, 340);
        const CRect plot(90, 20, 430, 280);
        {
            CDC dc(&image);
            GraphContext ctx;
            ctx.dc = &dc;
            ctx.SetWordPictureMode();
            s.chart.DrawOnReportPage(ctx, plot);
        }
        ASSERT_TRUE(image.save(OutputDir() + QStringLiteral("/%1-report.png").arg(KindName(kind))));
        const QRect dev(QPoint(plot.left, plot.top), QPoint(plot.right, plot.bottom));
        for (size_t j = 0; j < s.series.size(); ++j) {
            if (!Distinct(s.series[j]->color))
                continue;
            const ColourSpread sp = Spread(image, s.series[j]->color, dev);
            EXPECT_EQ(sp.outsidePlot, 0) << "series " << j;
            EXPECT_GT(sp.inPlot, 20) << "series " << j;
        }
        EXPECT_LT(GreyRightOf(image, plot.right + 2), 6);
        // The axis lines: left edge and bottom edge are dark.
        EXPECT_TRUE(DarkNear(image, plot.left, (plot.top + plot.bottom) / 2));
        EXPECT_TRUE(DarkNear(image, (plot.left + plot.right) / 2, plot.bottom));
    }
}
