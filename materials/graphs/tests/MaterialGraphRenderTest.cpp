// The material graphs painted: on the screen (PNG), on paper (PDF, twips with
// y up, turned into PNG with pdftoppm) and as a Word picture (PNG), written to
// <build>/screenshots/materialgraphs/ for a person to look at, and checked at
// a few computed pixels.
#include "ColorRef.h"
#include "DC.h"
#include "GraphScale.h"
#include "MaterialGraph.h"
#include "ScreenshotFolder.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString OutputDir() { return ScreenshotFolder(QStringLiteral("materialgraphs")); }

// A GHE sand: phi 35, c 0, sigma'm 100 kPa, G0 60 MPa, fitted-looking constants,
// with a few laboratory points about its curves.
CZelkGHEModel Sand()
{
    CZelkGHEModel m;
    m.SetName("As1");
    m.SetFrictionAngle(35);
    m.SetCohesion(0);
    m.SetSigmaM(100);
    m.SetG0(60000);
    m.SetC1Zero(1.0);
    m.SetC1Inf(0.18);
    m.SetC2Zero(0.8);
    m.SetC2Inf(2.2);
    m.SetAlpha(2.5);
    m.SetBeta(1.8);
    m.SetHmax(24);
    m.SetBetaH(1.3);
    m.SetGG0CurveColor(RGB(0, 0, 200));
    m.SetHCurveColor(RGB(220, 0, 0));
    m.SetLabGG0Color(RGB(0, 0, 200));
    m.SetLabHColor(RGB(220, 0, 0));
    const double strains[] = {1e-5, 3e-5, 1e-4, 3e-4, 1e-3, 3e-3, 1e-2};
    for (double g : strains)
        m.AddLabPoint(g, m.GetShearModulusRatio(g) * 1.03, m.GetDamping(g) * 0.95);
    return m;
}

CZelkLaboDataModel Clay()
{
    CZelkLaboDataModel m;
    const double pts[][3] = {{1e-6, 1.0, 2.0}, {1e-5, 0.95, 3.2}, {1e-4, 0.82, 5.1}, {5e-4, 0.6, 8.5},
        {1e-3, 0.49, 11.9}, {5e-3, 0.2, 21.7}, {1e-2, 0.085, 26.4}};
    for (const auto& p : pts)
        m.AddLabPoint(p[0], p[1], p[2]);
    m.SetGG0LineColor(RGB(0, 120, 0));
    m.SetHLineColor(RGB(200, 100, 0));
    m.SetLabGG0Color(RGB(0, 120, 0));
    m.SetLabHColor(RGB(200, 100, 0));
    return m;
}

QImage WhiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

bool Near(const QImage& image, int x, int y, COLORREF colour, int r = 2)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height()
                && ToColorRef(QColor(image.pixel(px, py))) == colour)
                return true;
        }
    return false;
}

// A thin line on paper comes out grey at this resolution.
bool Inked(const QImage& page, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        if (QColor(page.pixel(x + dx, y)).lightness() < 200)
            return true;
    return false;
}

// The plot of the pictures: room for the titles left and the legend right.
const CRect kPlot(90, 30, 560, 380);

template <typename Material>
QImage Picture(Material& m, int mode)
{
    QImage image = WhiteImage(760, 440);
    {
        CDC dc(&image);
        GraphScale scale;
        scale.dc = &dc;
        scale.outputMode = mode;
        DrawGraph(m, scale, CRect(0, 0, 760, 440), kPlot);
    }
    return image;
}

} // namespace

TEST(MaterialGraphRender, ScreenAndWordPicture)
{
    CZelkGHEModel sand = Sand();
    const QImage screen = Picture(sand, 0);
    ASSERT_TRUE(screen.save(OutputDir() + "/ghe-screen.png"));
    CZelkLaboDataModel clay = Clay();
    const QImage labo = Picture(clay, 0);
    ASSERT_TRUE(labo.save(OutputDir() + "/labo-screen.png"));
    const QImage word = Picture(sand, 2);
    ASSERT_TRUE(word.save(OutputDir() + "/ghe-wordpicture.png"));

    // The curves where their mapping puts them.
    const MaterialGraphSettings& a = sand.GraphSettings();
    for (double t : {-5.0, -4.0, -3.0, -2.5}) {
        const double g = std::pow(10.0, t);
        const int x = StrainToX(a, kPlot, t);
        EXPECT_TRUE(Near(screen, x, ShearModulusRatioToY(a, kPlot, sand.GetShearModulusRatio(g)), RGB(0, 0, 200)))
            << t;
        EXPECT_TRUE(Near(screen, x, DampingToY(a, kPlot, sand.GetDamping(g)), RGB(220, 0, 0))) << t;
    }
    // The clip frame on the screen only: the picture's left edge column.
    EXPECT_EQ(ToColorRef(QColor(screen.pixel(0, 200))), RGB(0, 0, 0));
    EXPECT_EQ(ToColorRef(QColor(word.pixel(0, 200))), RGB(255, 255, 255));
    // A clay point: (1e-4, 0.82) is a filled circle.
    const MaterialGraphSettings& b = clay.GraphSettings();
    EXPECT_TRUE(Near(labo, StrainToX(b, kPlot, -4), ShearModulusRatioToY(b, kPlot, 0.82), RGB(0, 120, 0), 0));
}

// A4 page, two graphs in twips with logical y up, as the print job lays them.
TEST(MaterialGraphRender, PrinterPage)
{
    const QString pdf = OutputDir() + "/materials-printer.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        CDC dc(&writer);
        dc.SetMapMode(MM_TWIPS);
        CZelkGHEModel sand = Sand();
        CZelkLaboDataModel clay = Clay();
        GraphScale scale;
        scale.dc = &dc;
        scale.SetPrinterMode();
        // Each graph in a box 7.5 x 4.5 inches; the plot inside it.
        DrawGraph(sand, scale, CRect(720, -720, 11520, -7200), CRect(1800, -1000, 8400, -6000));
        dc.SelectClipRgn(nullptr);  // each graph leaves its clip for the caller to restore
        DrawGraph(clay, scale, CRect(720, -7900, 11520, -14400), CRect(1800, -8200, 8400, -13200));
        dc.SelectClipRgn(nullptr);
        EXPECT_EQ(sand.GetLastPlotRect().top, -1000);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 2000);
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed: the PDF is written, its picture is not";
    QProcess p;
    p.start(tool, {"-png", "-r", "110", "-singlefile", pdf, OutputDir() + "/materials-printer"});
    ASSERT_TRUE(p.waitForFinished(60000));
    QImage page(OutputDir() + "/materials-printer.png");
    ASSERT_FALSE(page.isNull());
    // The GHE graph's frame: its left edge at 1800 twips = 1.25 in, from y = 1000
    // to 6000 twips down the page (paper y up, logical y negative downward).
    const int x = static_cast<int>(std::lround(1.25 * 110));
    int dark = 0;
    for (int y = static_cast<int>(1000 / 1440.0 * 110) + 3; y < static_cast<int>(6000 / 1440.0 * 110) - 3; ++y)
        dark += Inked(page, x, y);
    EXPECT_GT(dark, 300);
    // The second graph below it: its frame's left edge from 8200 to 13200 twips.
    dark = 0;
    for (int y = static_cast<int>(8200 / 1440.0 * 110) + 3; y < static_cast<int>(13200 / 1440.0 * 110) - 3; ++y)
        dark += Inked(page, x, y);
    EXPECT_GT(dark, 300);
}
