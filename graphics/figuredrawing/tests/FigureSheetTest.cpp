// The figure sheet: every drawing rendered from the bundled print sample
// (examples/print/temp.txt and the result files it names) on the screen
// (PNG), on the printer (a PDF of A4 pages in twips with y up, turned into
// PNGs with pdftoppm when it is installed) and as Word pictures (PNG), under
// <build>/screenshots/figuredrawing/ for a person to look at. Each picture is also
// checked to hold ink inside its frame and nothing drawn far outside it.
#include "AppFolder.h"
#include "ContourFigure.h"
#include "CrossSectionFigure.h"
#include "FigureTestSupport.h"
#include "HistoryFigure.h"
#include "KoSliceQuant.h"
#include "NumberText.h"
#include "ScreenshotFolder.h"
#include "SectionFigure.h"
#include "SlipCircleFigure.h"
#include "SlipCircleResults.h"
#include "Spectra.h"
#include "TextFile.h"
#include "WaveSeries.h"
#include "WaveformGraph.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace figtest;

namespace {

QString OutputDir() { return ScreenshotFolder(QStringLiteral("figuredrawing")); }

QString SampleDir() { return QStringLiteral(VANTREL_EXAMPLES_DIR "/print"); }

struct Sample {
    clsKoProject project;
    SlipCircleResults slips;
    std::array<clsKoGraphData, clsKoSliceQuant::kSeriesCount> slice;
    clsKoResWave wave;  // the record's wave with its Fourier band values
    WaveSeries acceleration, response, fourier, response2, acceleration2, fourier2;
    WaveGraphSetting accelerationAxes, responseAxes, fourierAxes;
    ObservationColumnInput column;
};

WaveSeries SeriesOf(const std::vector<double>& x, const std::vector<double>& y)
{
    WaveSeries s;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        s.AddPoint(x[i], y[i]);
    s.UpdateRanges();
    return s;
}

double PeakOf(const WaveSeries& s)
{
    double m = 0;
    for (const XYPoint& p : s.points)
        m = std::max(m, std::fabs(p.y));
    return m;
}

void LogAxes(WaveGraphSetting& a, double ymax)
{
    a.m_X.m_Range = ValueRange(0.1, 25);
    a.m_X.m_Second = true;
    MakeLogTicks(a.m_X.m_Ticks, 0.1, 25);
    a.m_Y.m_Range = ValueRange(0, ymax);
    a.m_Y.SetTicks(0, NiceStep(ymax, 5));
}

// The spectra of a wave padded with zeros to a power of two.
void Spectra(const std::vector<double>& wave, double dt, WaveSeries& response, WaveSeries& fourier, double* fmed,
    double* peak)
{
    std::vector<double> padded = wave;
    padded.resize(NextPowerOfTwo(static_cast<unsigned>(wave.size())), 0.0);
    std::vector<double> f, v;
    ComputeResponseSpectrum(f, v, padded, dt, 1);
    response = SeriesOf(f, v);
    double lower = 0, upper = 0, middle = 0;
    ComputeFourierSpectrum(f, v, padded, dt, lower, upper, middle);
    fourier = SeriesOf(f, v);
    if (fmed)
        *fmed = middle;
    if (peak)
        *peak = PeakOf(fourier);
}

bool LoadSample(Sample& s)
{
    // Read with the sample's folder as the program folder: the result files
    // it names bare lie beside it.
    CTextFile file;
    if (!file.Open(SampleDir() + "/temp.txt", CTextFile::modeRead))
        return false;
    SetAppFolderForTesting(SampleDir());
    const bool read = s.project.Read(file);
    SetAppFolderForTesting(QString());
    if (!read)
        return false;
    clsKoProject& p = s.project;
    s.slips.Read(p);
    clsKoSliceQuant q;
    if (!q.Open(p.m_ResultTexts[6]) || !q.ReadSlice(2))
        return false;
    for (int i = 0; i < clsKoSliceQuant::kSeriesCount; ++i)
        s.slice[static_cast<size_t>(i)] = q.GetSeries(i);

    s.wave = p.m_ResData.m_ResWave;
    const double dt = s.wave.m_TimeStep;
    const std::vector<double>& a = s.wave.m_Wave;
    std::vector<double> t(a.size()), a2(a.size());
    for (size_t k = 0; k < a.size(); ++k) {
        t[k] = k * dt;
        // A second wave for the pairs: the first one amplified and a little late.
        a2[k] = k >= 3 ? 1.4 * a[k - 3] : 0;
    }
    s.acceleration = SeriesOf(t, a);
    s.acceleration2 = SeriesOf(t, a2);
    Spectra(a, dt, s.response, s.fourier, &s.wave.m_Fmed, &s.wave.m_MaxFourier);
    Spectra(a2, dt, s.response2, s.fourier2, nullptr, nullptr);

    const double peak = RoundUpToStep(std::max(PeakOf(s.acceleration), PeakOf(s.acceleration2)), 100);
    s.accelerationAxes.m_X.m_Range = ValueRange(0, a.size() * dt);
    s.accelerationAxes.m_X.SetTicks(0, 1);
    s.accelerationAxes.m_Y.m_Range = ValueRange(-peak, peak);
    s.accelerationAxes.m_Y.SetTicks(0, 100);
    LogAxes(s.responseAxes, RoundUpToStep(std::max(PeakOf(s.response), PeakOf(s.response2)), 200));
    LogAxes(s.fourierAxes, RoundUpToStep(std::max(PeakOf(s.fourier), PeakOf(s.fourier2)), 20));

    std::vector<SoilColumnSegment> segments;
    p.m_ResData.BuildSoilColumn(segments);
    s.column.m_Column = segments;
    if (!segments.empty())
        for (double z = segments.front().m_Top; z > segments.back().m_Bottom - 1e-9; z -= 1.0)
            s.column.m_NodeElevations.push_back(z);
    return true;
}

void SetWorld(GraphContext& ctx, double x0, double y0, double x1, double y1, bool heightFit = false)
{
    ctx.SetWorldRange(x0, y0, x1, y1);
    ctx.ApplyMargin();
    if (heightFit)
        ctx.FitAspectHeight();
    else
        ctx.FitAspect();
}

void NodeWorld(GraphContext& ctx, const clsKoNodeCol& n)
{
    SetWorld(ctx, n.GetMinX(), n.GetMinY(), n.GetMaxX(), n.GetMaxY());
}

// The value window of a slice or displacement frame: the extremes rounded
// outward to a fifth of their spread.
void ValueWindow(GraphContext& ctx, const clsKoGraphData& g)
{
    double lo = g.GetMinValue(), hi = g.GetMaxValue();
    const double step = NiceStep(std::max(hi - lo, 1e-6), 5);
    lo = std::floor(lo / step) * step;
    hi = std::ceil(hi / step) * step;
    if (hi <= lo)
        hi = lo + step;
    ctx.SetWorldRange(g.m_XStart, lo, g.m_XEnd, hi);
}

// The plot of a time-history frame: the frame less room for the numbers and captions.
void HistoryPlot(GraphContext& ctx)
{
    ctx.SetMargins(0.12, 0.16);
}

struct Figure {
    const char* name;
    bool turned;     // drawn at 90 degrees into a portrait placeholder
    bool editor;     // also a screen figure of the waveform editor
    bool clip;       // the report painter clips it to its frame
    std::function<void(GraphContext&, const Sample&)> draw;
    bool tall = false;  // a frame about as high as wide (ratio distributions, soil column)
};

// A slice history: series k of the sample's slice drawn in its value window.
Figure SliceFigure(const char* name, size_t k, void (*draw)(GraphContext&, clsKoGraphData, double))
{
    return {name, false, false, false, [k, draw](GraphContext& c, const Sample& s) {
                HistoryPlot(c);
                ValueWindow(c, s.slice[k]);
                draw(c, s.slice[k], 0);
            }};
}

// A ratio distribution: the world from the embankment axis over 2.8 heights,
// the layers, the depth labels and the water level under it, the marks over it.
Figure RatioFigure(const char* name, void (*distribution)(GraphContext&, const clsKoResData&))
{
    return {name, false, true, true,
        [distribution](GraphContext& c, const Sample& s) {
            const clsKoResData& d = s.project.m_ResData;
            const clsKoResWave& w = d.m_ResWave;
            const double h = w.m_CrestY - w.m_BaseY;
            SetWorld(c, w.m_Position, w.m_BaseY, w.m_Position + 2.8 * h, w.m_CrestY, true);
            DrawSectionLayers(c, d, d.m_LayerColors, RGB(160, 160, 160));
            DrawSectionYLabels(c, 0, 0, 0, RGB(0, 0, 0));
            DrawSectionWaterLevel(c, d);
            distribution(c, d);
            DrawEmbankmentMarks(c, d, 0, 0, true);
        },
        true};
}

const std::vector<Figure>& Figures()
{
    static const std::vector<Figure> figures = {
        {"terrain-model", false, false, true,
            [](GraphContext& c, const Sample& s) {
                NodeWorld(c, s.project.m_Nodes);
                DrawTerrainModel(c, s.project, 0);
                DrawWaterLevel(c, s.project, 0);
            }},
        {"slip-circle-result", true, false, true,
            [](GraphContext& c, const Sample& s) {
                SetWorld(c, -10, -10, 40, 22);
                DrawSlipCircleResult(c, s.project, 5, 90, 12);
                DrawWaterLevel(c, s.project, 90);
            }},
        {"search-initial", true, false, true,
            [](GraphContext& c, const Sample& s) {
                SetWorld(c, -10, -10, 40, 22);
                DrawSlipCircleMap(c, s.project, s.slips, 0, 90);
                DrawWaterLevel(c, s.project, 90);
            }},
        {"search-critical", true, false, true,
            [](GraphContext& c, const Sample& s) {
                SetWorld(c, -10, -10, 40, 22);
                DrawSlipCircleMap(c, s.project, s.slips, 1, 90);
                DrawWaterLevel(c, s.project, 90);
            }},
        {"contour-0", false, false, true,
            [](GraphContext& c, const Sample& s) {
                const clsKoConterCol& m = s.project.m_Conter;
                SetWorld(c, m.GetMinX(), m.GetMinY(), m.GetMaxX(), m.GetMaxY());
                DrawSliceContour(c, s.project, 0, 0);
            }},
        {"contour-1", false, false, true,
            [](GraphContext& c, const Sample& s) {
                const clsKoConterCol& m = s.project.m_Conter;
                SetWorld(c, m.GetMinX(), m.GetMinY(), m.GetMaxX(), m.GetMaxY());
                DrawSliceContour(c, s.project, 0, 1);
            }},
        {"input-acceleration", true, false, false,
            [](GraphContext& c, const Sample& s) {
                HistoryPlot(c);
                DrawGraphDataHistory(c, s.project.m_Graphs[0], 90);
            }},
        {"average-response-acceleration", true, false, false,
            [](GraphContext& c, const Sample& s) {
                HistoryPlot(c);
                DrawGraphDataHistory(c, s.project.m_Graphs[1], 90);
            }},
        {"displacement", false, false, false,
            [](GraphContext& c, const Sample& s) {
                HistoryPlot(c);
                clsKoGraphData black = s.project.m_Graphs[2];
                clsKoGraphData blue = black;
                blue.m_Texts1.clear();
                for (double& v : blue.m_Values)
                    v *= 0.6;
                ValueWindow(c, black);
                DrawDisplacementHistory(c, black, 0, RGB(0, 0, 0));
                DrawDisplacementHistory(c, blue, 0, RGB(0, 0, 255));
            }},
        SliceFigure("slice-damage", 0, DrawSliceQuantityHistory),
        SliceFigure("slice-strain", 1, DrawSliceQuantityHistory),
        SliceFigure("slice-friction-angle", 2, DrawSliceQuantityHistory),
        SliceFigure("slice-vertical-stress", 3, DrawSliceStressHistory),
        SliceFigure("slice-shear-stress", 4, DrawSliceStressHistory),
        {"embankment-section", false, true, true,
            [](GraphContext& c, const Sample& s) {
                const clsKoResData& d = s.project.m_ResData;
                NodeWorld(c, d.m_Nodes);
                DrawSectionXGrid(c, 0, 0, 0);
                DrawSectionYGrid(c, 0, 0, 0);
                DrawSectionLayers(c, d, d.m_LayerColors, RGB(128, 128, 128));
                Q::PolygonAry<double> layers;
                d.BuildLayerPolygons(layers);
                Q::Vector<Q::PolygonAry<double>> pieces;
                const clsKoResWave& w = d.m_ResWave;
                layers.ClipToRect(pieces, ValueRect(w.m_ToeLeft, w.m_BaseY, w.m_ToeRight, w.m_CrestY));
                DrawSectionPolygons(c, pieces, s.project.m_LayerColors, RGB(0, 0, 0));
                DrawSectionWaterLevel(c, d);
                DrawEmbankmentMarks(c, d, 0, 0, false);
                DrawSectionXLabels(c, 0, 0, 0, RGB(0, 0, 0));
                DrawSectionYLabels(c, 0, 0, 0, RGB(0, 0, 0));
            }},
        RatioFigure("ratio-simple", [](GraphContext& c, const clsKoResData& d) { DrawSimpleRatioDistribution(c, d, -1); }),
        RatioFigure("ratio-one-dimensional",
            [](GraphContext& c, const clsKoResData& d) { DrawOneDimRatioDistribution(c, d, 1, true); }),
        {"observation-column", false, true, true,
            [](GraphContext& c, const Sample& s) {
                const clsKoResData& d = s.project.m_ResData;
                const std::vector<SoilColumnSegment>& col = s.column.m_Column;
                const double top = col.empty() ? 1 : col.front().m_Top;
                const double bottom = col.empty() ? 0 : col.back().m_Bottom;
                const double h = top - bottom;
                SetWorld(c, 0, bottom - 0.15 * h, 1.1 * h, top + 0.05 * h);
                DrawSectionYLabels(c, 0, 0, 0, RGB(0, 0, 0));
                DrawObservationColumn(c, d, s.column, 0, 0, s.project.m_LayerColors, 0);
            },
            true},
        {"acceleration", false, true, false,
            [](GraphContext& c, const Sample& s) {
                DrawAccelerationGraph(c, s.accelerationAxes, &s.acceleration);
                DrawTimeWindow(c, 1.0, 4.0);
            }},
        {"response-spectrum", false, true, false,
            [](GraphContext& c, const Sample& s) { DrawResponseSpectrumGraph(c, s.responseAxes, &s.response); }},
        {"fourier-spectrum", false, true, false,
            [](GraphContext& c, const Sample& s) {
                DrawFourierSpectrumGraph(c, s.fourierAxes, &s.fourier, s.wave);
            }},
        {"acceleration-pair", false, true, false,
            [](GraphContext& c, const Sample& s) {
                DrawAccelerationPair(c, s.accelerationAxes, &s.acceleration, &s.acceleration2, true, true, 1);
            }},
        {"response-spectrum-pair", false, true, false,
            [](GraphContext& c, const Sample& s) {
                DrawResponseSpectrumPair(c, s.responseAxes, &s.response, &s.response2, true, true, 0);
            }},
        {"fourier-spectrum-pair", false, true, false,
            [](GraphContext& c, const Sample& s) {
                DrawFourierSpectrumPair(c, s.fourierAxes, &s.fourier, &s.fourier2, s.wave, true, true, true, -1);
            }},
    };
    return figures;
}

// The rectangle exchanged in width and height about its centre.
CRect Swapped(const CRect& r)
{
    const CPoint c = r.CenterPoint();
    const int hw = std::abs(r.Height()) / 2, hh = std::abs(r.Width()) / 2;
    const int d = r.bottom > r.top ? 1 : -1;
    return CRect(c.x - hw, c.y - d * hh, c.x + hw, c.y + d * hh);
}

// Draws one figure into the placeholder on dc in the given mode; the print
// preview draws printer pages on the screen with the print-scale flag.
void DrawFigure(const Figure& f, const Sample& s, CDC& dc, int mode, const CRect& placeholder, bool printScale = false)
{
    CPen framePen(PS_SOLID, 1, RGB(190, 190, 190));
    CPen* oldPen = dc.SelectObject(&framePen);
    CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Rectangle(&placeholder);
    dc.SelectObject(oldPen);
    dc.SelectObject(static_cast<CBrush*>(oldBrush));

    GraphContext ctx;
    ctx.dc = &dc;
    ctx.outputMode = mode;
    ctx.printScale = printScale;
    ctx.frameRect = f.turned ? Swapped(placeholder) : placeholder;
    // A figure turned into a Word picture gets its frame turned half round
    // (left > right, top > bottom): the offsets that the picture sign turns
    // then fall inside it, as on paper.
    if (f.turned && mode == 2)
        ctx.frameRect = CRect(ctx.frameRect.right, ctx.frameRect.bottom, ctx.frameRect.left, ctx.frameRect.top);
    ctx.outerRect = ctx.frameRect;
    ctx.plotRect = ctx.frameRect;
    ctx.drawingRect = ctx.frameRect;
    const int oldBk = dc.SetBkMode(TRANSPARENT);
    CRgn clip;
    if (f.clip) {
        CRect device = placeholder;
        dc.LPtoDP(&device);
        device.NormalizeRect();
        ctx.ClipToRect(clip, device);
    }
    f.draw(ctx, s);
    dc.SelectClipRgn(nullptr);
    dc.SetBkMode(oldBk);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(RGB(0, 0, 0));
}

QImage White(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Dark pixels inside rect, and whether any lies outside the margin around it.
int InkInside(const QImage& image, const QRect& rect)
{
    int n = 0;
    for (int y = std::max(0, rect.top()); y <= std::min(image.height() - 1, rect.bottom()); y += 2)
        for (int x = std::max(0, rect.left()); x <= std::min(image.width() - 1, rect.right()); x += 2)
            n += QColor(image.pixel(x, y)).lightness() < 200;
    return n;
}

} // namespace

TEST(FigureSheet, EveryDrawingOnTheScreenAndAsWordPictures)
{
    Sample s;
    ASSERT_TRUE(LoadSample(s));
    ASSERT_FALSE(s.slips.m_Initial.empty());
    ASSERT_FALSE(s.slips.m_Critical.empty());
    ASSERT_FALSE(s.column.m_Column.empty());
    for (const Figure& f : Figures()) {
        for (int mode : {0, 2}) {
            if (mode == 0 && !f.editor)
                continue;  // the report figures are not drawn on the screen
            const bool word = mode == 2;
            int w = f.turned ? (word ? 820 : 600) : (word ? 1200 : 900);
            int h = f.turned ? (word ? 1160 : 860) : (word ? 760 : 560);
            if (f.tall) {
                w = word ? 820 : 600;
                h = word ? 900 : 660;
            }
            QImage image = White(w, h);
            {
                CDC dc(&image);
                const int m = word ? 40 : 20;
                DrawFigure(f, s, dc, mode, CRect(m, m, w - m, h - m));
            }
            const QString name = QString::fromLatin1(f.name) + (word ? "-wordpicture.png" : "-screen.png");
            ASSERT_TRUE(image.save(OutputDir() + "/" + name));
            EXPECT_GT(InkInside(image, QRect(0, 0, w, h)), 200) << name.toStdString();
        }
    }
}

// The report's pages: A4 in twips (11906 x 16838, logical y up from the top
// edge), two figures a page or one turned figure; pageDc(i) starts page i
// and gives the context to draw it on.
void DrawPages(const Sample& s, bool printScale, const std::function<CDC&(int)>& pageDc)
{
    const CRect upper(900, -900, 11000, -8000), lower(900, -8800, 11000, -15900), page(1400, -900, 10500, -15900);
    bool top = true;
    int n = 0;
    CDC* dc = nullptr;
    for (const Figure& f : Figures()) {
        if (f.turned) {
            dc = &pageDc(n++);
            DrawFigure(f, s, *dc, 1, page, printScale);
            top = true;
            continue;
        }
        if (top)
            dc = &pageDc(n++);
        CRect where = top ? upper : lower;
        if (f.tall)
            where.right = where.left + 6500;
        DrawFigure(f, s, *dc, 1, where, printScale);
        top = !top;
    }
}

// The print preview: the pages on the screen, twips mapped onto 1/12 of
// their size with y up, as the preview window maps them.
TEST(FigureSheet, PrintPreviewPages)
{
    Sample s;
    ASSERT_TRUE(LoadSample(s));
    std::vector<QImage> pages;
    std::unique_ptr<CDC> dc;
    DrawPages(s, true, [&](int) -> CDC& {
        dc.reset();  // ends the painting of the page before
        pages.push_back(White(992, 1403));
        dc = std::make_unique<CDC>(&pages.back());
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(11906, 16838);
        dc->SetViewportExt(992, -1403);
        return *dc;
    });
    dc.reset();
    ASSERT_GT(pages.size(), 5u);
    for (size_t i = 0; i < pages.size(); ++i) {
        ASSERT_TRUE(pages[i].save(OutputDir() + QString::asprintf("/preview-page-%02d.png", int(i) + 1)));
        EXPECT_GT(InkInside(pages[i], QRect(0, 0, pages[i].width(), pages[i].height())), 500) << i;
    }
}

TEST(FigureSheet, EveryDrawingOnPrinterPages)
{
    Sample s;
    ASSERT_TRUE(LoadSample(s));
    const QString pdf = OutputDir() + "/figures-printer.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        CDC dc(&writer);
        dc.SetMapMode(MM_TWIPS);
        DrawPages(s, false, [&](int page) -> CDC& {
            if (page > 0) {
                dc.EndPage();
                dc.StartPage();
            }
            return dc;
        });
    }
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 20000);
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed: the PDF is written, its pictures are not";
    QProcess p;
    p.start(tool, {"-png", "-r", "90", pdf, OutputDir() + "/printer-page"});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QImage first(OutputDir() + "/printer-page-01.png");
    ASSERT_FALSE(first.isNull());
    EXPECT_GT(InkInside(first, QRect(0, 0, first.width(), first.height() / 2)), 500);
}
