// The response-wave and fitting figures of the bundled samples on paper and
// in Word pictures: the analysis report of examples/print with the simple
// method and with a one-dimensional analysis of our own, and the material
// sheet of examples/printmat, printed through the print loop into a PDF, and
// every figure drawn as a Word picture at its picture size. Kept to be looked
// at under <build>/screenshots/reportfigures/. Names that point at nothing
// leave their frame or picture empty.
#include "FittingFigures.h"
#include "ReportFigures.h"
#include "ReportPainter.h"
#include "ReportPrintLoop.h"

#include "FrameTextCheck.h"
#include "PrintReport.h"
#include "ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

QString ShotFolder() { return ScreenshotFolder(u"reportfigures"_s); }


// The picture of a Word export before its figure: white inside a one-pixel
// black border, clipped to itself, transparent text background.
struct WordPicture {
    WordPicture(int width, int height) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        dc = std::make_unique<CDC>(&image);
        dc->SetBkMode(TRANSPARENT);
        CRect rect(0, 0, width, height);
        region.CreateRectRgnIndirect(&rect);
        dc->SelectClipRgn(&region);
        dc->Rectangle(0, 0, width, height);
    }
    void Finish()
    {
        dc->SelectClipRgn(nullptr);
        dc.reset();
    }
    // Pixels of a colour family inside the border.
    int Count(const std::function<bool(QRgb)>& of) const
    {
        int n = 0;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                n += of(image.pixel(x, y)) ? 1 : 0;
        return n;
    }
    int NonWhite() const
    {
        return Count([](QRgb p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
    }

    QImage image;
    std::unique_ptr<CDC> dc;
    CRgn region;
};

bool Bluish(QRgb p) { return qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80; }
bool Greenish(QRgb p) { return qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60; }
bool Reddish(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }

// A PDF writer that counts its pages, so that a frame knows its page.
class CountingPdfWriter : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override
    {
        ++page;
        return QPdfWriter::newPage();
    }
    int page = 1;
};

// A fitting-graph workspace that a figure name fills from the report, as a
// report of this kind fills its graphs (chart id 1041).
struct GraphFiller {
    GraphFiller(CPrintReport& r, int k) : report(r), kind(k) { ws.SetOwner(&colours, 1041); }
    bool operator()(const QString& name)
    {
        return FillFittingGraph(ws, report, kind, ParseFittingFigureName(name, kind, false), setup, 1041);
    }

    CPrintReport& report;
    const int kind;
    const GraphColorSet colours;
    FittingGraphWorkspace ws;
    FittingGraphSetup setup;
};

class FiguresRenderTest : public ReportTest {
protected:
    // Our own one-dimensional analysis on the sample: the column at x = 15
    // through the embankment soil (HD model with laboratory points) and the
    // foundation (laboratory data), the pull-back with a pulled-back wave,
    // the input wave file and ratio rows down to the column's bottom.
    void AddOneDimAnalysis()
    {
        std::vector<LabPoint> points;
        for (int i = 0; i < 8; ++i) {
            const double strain = std::pow(10.0, -6 + i * 5.0 / 7);  // % from 1e-6 to 0.1
            const double ratio = 1 / (1 + strain / 0.01);
            points.emplace_back(strain, ratio, 1 + 24 * (1 - ratio));
        }
        UseOneDimColumn(points, 40.5, points, 1.0, 4.0);  // G0: 1.8 t/m3 x (150 m/s)^2
    }

    // The print sample with the one-dimensional method, our analysis on it
    // and the items of the response-magnification details only.
    void UseOneDimSample()
    {
        UseExample(u"print"_s, "1");
        ASSERT_TRUE(m_report.ReadPrintData());
        AddOneDimAnalysis();
        m_report.m_Project.m_Print.m_switches.assign(82, false);
        for (int item = 66; item <= 81; ++item)
            m_report.m_Project.m_Print.m_switches[size_t(item)] = true;
    }

    // Prints the report through the print loop into <name>.pdf, and each
    // page with a response-wave or fitting frame into <name>-NN.png; the
    // frames met on the way, with whether each drew.
    std::map<QString, bool> Print(int kind, const QString& name)
    {
        std::map<QString, bool> met;
        std::set<int> pages;
        // A build refills the records of the waveform series: the cache goes
        // first, as the preview and the Word export empty it when they end.
        m_report.FreeWaveSeries();
        const QString pdf = ShotFolder() + "/" + name + ".pdf";
        QFile::remove(pdf);
        int printed = 0;
        {
            CountingPdfWriter writer(pdf);
            writer.setResolution(600);
            ReportPrintLoop loop(m_report, kind);
            ReportPagePainter& painter = loop.Painter();
            InstallReportFigures(painter);
            auto workspace = std::make_shared<FittingGraphWorkspace>();
            painter.SetFigurePainter(FrameFamily::ResponseWave, [&](const FrameRequest& r) {
                pages.insert(writer.page);
                return met[r.frame->name] = DrawResponseWaveFrame(painter, r);
            });
            painter.SetFigurePainter(FrameFamily::Fitting, [&, workspace](const FrameRequest& r) {
                pages.insert(writer.page);
                return met[r.frame->name] = DrawFittingFrame(painter, r, *workspace);
            });
            printed = loop.Print(writer);
        }
        EXPECT_GT(printed, 0);
        for (const QString& old : QDir(ShotFolder()).entryList({name + "-*.png"}))
            QFile::remove(ShotFolder() + "/" + old);
        for (int page : pages) {
            const QString n = QString::number(page);
            RunPoppler(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"80"_s, u"-f"_s, n, u"-l"_s, n, pdf, ShotFolder() + "/" + name},
                       nullptr, 60000);
        }
        return met;
    }

    // The pages of a preview build with a response-wave or fitting frame,
    // painted as the preview paints them (screen mode, the paper mapped onto
    // an image of 90 pixels an inch, y up) into preview-<name>-NN.png; the
    // frames met, with whether each drew.
    std::map<QString, bool> Preview(int kind, const QString& name)
    {
        std::map<QString, bool> met;
        m_report.FreeWaveSeries();
        CInsAll3 layout;
        AttachPrinterLayout(layout);
        m_report.m_PrinterOutput = 0;
        if (kind == REPORT_ANALYSIS) {
            EXPECT_TRUE(m_report.BuildAnalysisReport());
        } else {
            EXPECT_TRUE(m_report.BuildMaterialSheet());
        }
        ReportPagePainter painter(m_report);
        InstallReportFigures(painter);
        bool onPage = false;
        auto workspace = std::make_shared<FittingGraphWorkspace>();
        painter.SetFigurePainter(FrameFamily::ResponseWave, [&](const FrameRequest& r) {
            onPage = true;
            return met[r.frame->name] = DrawResponseWaveFrame(painter, r);
        });
        painter.SetFigurePainter(FrameFamily::Fitting, [&, workspace](const FrameRequest& r) {
            onPage = true;
            return met[r.frame->name] = DrawFittingFrame(painter, r, *workspace);
        });
        for (int page = 1; page <= layout.pageCount; ++page) {
            const CSize paper = layout.GetPage(page)->PaperTwips();
            QImage image(paper.cx * 90 / 1440, paper.cy * 90 / 1440, QImage::Format_RGB32);
            image.fill(Qt::white);
            onPage = false;
            {
                CDC dc(&image);
                dc.SetMapMode(MM_ANISOTROPIC);
                layout.previewFlag = 1;
                dc.SetWindowOrg(0, 0);
                dc.SetWindowExt(paper.cx, paper.cy);
                dc.SetViewportExt(image.width(), -image.height());
                painter.PaintPage(layout, dc, kind, page, CSize(paper.cx, -paper.cy), ReportTarget::Preview);
            }
            if (onPage) {
                const QString file =
                    QStringLiteral("%1/preview-%2-%3.png").arg(ShotFolder(), name).arg(page, 2, 10, QChar('0'));
                EXPECT_TRUE(image.save(file));
            }
        }
        layout.EndPrinting();
        m_report.AttachPrinter(nullptr);
        return met;
    }

    // The texts that the response-wave and fitting figures of a build write
    // outside their page frames, on paper and in the preview, by frame name;
    // the names of the frames drawn.
    std::map<QString, QStringList> TextsOutsideTheirFrames(int kind, QStringList* drawn)
    {
        m_report.FreeWaveSeries();
        CInsAll3 layout;
        AttachPrinterLayout(layout);
        if (kind == REPORT_ANALYSIS)
            EXPECT_TRUE(m_report.BuildAnalysisReport());
        else
            EXPECT_TRUE(m_report.BuildMaterialSheet());
        ReportPagePainter painter(m_report);
        std::map<QString, QStringList> outside;
        for (int page = 1; page <= layout.pageCount; ++page) {
            for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames()) {
                const FrameRoute route = RouteFrame(kind, f.name);
                if (route.family != FrameFamily::ResponseWave && route.family != FrameFamily::Fitting)
                    continue;
                for (const ReportTarget target : {ReportTarget::Printer, ReportTarget::Preview}) {
                    DcRecord record;
                    CDC dc(&record, 4961, 7016, 600, 600);
                    dc.SetMapMode(MM_TWIPS);
                    const FrameRequest request{&f, route, target, &dc, kind};
                    const bool ok = route.family == FrameFamily::Fitting ? DrawFittingFrame(painter, request)
                                                                         : DrawResponseWaveFrame(painter, request);
                    if (ok && drawn && target == ReportTarget::Printer)
                        *drawn << f.name;
                    const QStringList texts = TextsOutsideFrame(record, f.rect, true);
                    if (!texts.isEmpty())
                        outside[f.name] << texts;
                }
            }
        }
        layout.EndPrinting();
        m_report.AttachPrinter(nullptr);
        m_report.FreeWaveSeries();
        return outside;
    }

    // One Word picture of the report, saved as <name>.png.
    std::unique_ptr<WordPicture> Picture(int kind, const QString& graph, int width, int height, bool& drawn,
                                         const QString& file)
    {
        auto picture = std::make_unique<WordPicture>(width, height);
        ReportPagePainter painter(m_report);
        CInsGraphFrame frame{graph, CRect(0, 0, width, height)};
        FrameRequest request{&frame, RouteFrame(kind, graph), ReportTarget::WordPicture, picture->dc.get(), kind};
        drawn = graph.startsWith(u"FIT_"_s) ? DrawFittingFrame(painter, request)
                                             : DrawResponseWaveFrame(painter, request);
        picture->Finish();
        EXPECT_TRUE(picture->image.save(ShotFolder() + "/word-" + file + ".png"));
        return picture;
    }
};

TEST_F(FiguresRenderTest, TheSimpleMethodSampleDrawsItsWaveformRatioAndFittingFigures)
{
    UseExample(u"print"_s);
    ASSERT_TRUE(m_report.ReadPrintData());
    m_report.m_Project.m_Print.m_switches.assign(82, true);
    const std::map<QString, bool> met = Print(REPORT_ANALYSIS, u"analysis-simple"_s);
    // The sample's two softening soils: a strain graph and an SR-N graph
    // each; the waveform pages of the input wave and the simple ratio.
    for (const QString& frame : {u"地震波形_時間加速度"_s, u"地震波形_加速度応答スペクトル"_s,
                                 u"地震波形_フーリエスペクトル"_s, u"応答倍率_簡易"_s, u"堤体計算位置"_s,
                                 u"両振幅ひずみグラフ_0"_s, u"SR-N関係グラフ_0"_s}) {
        ASSERT_TRUE(met.count(frame)) << frame.toStdString();
        EXPECT_TRUE(met.at(frame)) << frame.toStdString();
    }
    for (const auto& [frame, drawn] : met)
        EXPECT_TRUE(drawn) << frame.toStdString();

    // The Word pictures of these figures at their sizes.
    struct Shot {
        QString graph;
        int width, height;
        QString file;
    };
    const Shot shots[] = {
        {u"地震波形_時間加速度_0"_s, 840, 405, u"wave-time-0"_s},
        {u"地震波形_加速度応答スペクトル_1"_s, 840, 405, u"wave-spectrum-1"_s},
        {u"地震波形_フーリエスペクトル_1"_s, 840, 405, u"wave-fourier-1"_s},
        {u"応答倍率_簡易"_s, 840, 600, u"ratio-simple"_s},
        {u"堤体計算位置"_s, 840, 560, u"calc-position-simple"_s},
        {u"FIT_Strain_0:0"_s, 912, 504, u"fit-strain-0"_s},
        {u"FIT_SR-NRelationship_0:0"_s, 912, 504, u"fit-srn-0"_s},
        {u"FIT_DA_0:0"_s, 912, 504, u"fit-da-0"_s},
        {u"FIT_SRNDiagram_0:0"_s, 912, 504, u"fit-srn-diagram-0"_s},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.graph.toStdString());
        bool drawn = false;
        const auto picture = Picture(REPORT_ANALYSIS, s.graph, s.width, s.height, drawn, s.file);
        EXPECT_TRUE(drawn);
        EXPECT_GT(picture->NonWhite(), 2000);
        if (s.graph.startsWith(u"地震波形_"_s)) {
            // A blue curve, and no border: the corners are white.
            EXPECT_GT(picture->Count(Bluish), 200);
            EXPECT_EQ(picture->image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_EQ(picture->image.pixel(s.width - 1, s.height - 1) & 0xFFFFFF, 0xFFFFFFu);
        }
    }

    // Names that point at nothing: no such soil, no index, no channel.
    for (const QString& graph : {u"FIT_DA_0:9"_s, u"FIT_Strain_0:2"_s, u"FIT_SR-NRelationship_0:x"_s,
                                 u"FIT_SRNDiagram_"_s, u"地震波形_速度_1"_s}) {
        SCOPED_TRACE(graph.toStdString());
        bool drawn = true;
        const auto picture = Picture(REPORT_ANALYSIS, graph, 912, 504, drawn, u"empty"_s);
        EXPECT_FALSE(drawn);
        EXPECT_EQ(picture->NonWhite(), 0);
        EXPECT_EQ(picture->image.pixel(0, 0) & 0xFFFFFF, 0u);  // the picture's own border stays
    }
    m_report.FreeWaveSeries();
}

TEST_F(FiguresRenderTest, TheOneDimensionalSampleDrawsEveryChannelTheDampingAndTheColumn)
{
    ASSERT_NO_FATAL_FAILURE(UseOneDimSample());
    const std::map<QString, bool> met = Print(REPORT_ANALYSIS, u"analysis-one-dim"_s);
    // The preview draws the same frames.
    EXPECT_EQ(Preview(REPORT_ANALYSIS, u"analysis-one-dim"_s), met);
    for (const QString& frame :
         {u"堤体計算位置"_s, u"減衰特性の詳細_HDGHE_0"_s, u"減衰特性の詳細_実験データ_1"_s,
          u"地震波形_時間加速度(元)"_s, u"地震波形_加速度応答スペクトル(元)"_s, u"地震波形_フーリエスペクトル(元)"_s,
          u"観測位置"_s, u"地震波形_時間加速度(引き戻し)"_s, u"地震波形_加速度応答スペクトル(引き戻し)"_s,
          u"地震波形_フーリエスペクトル(引き戻し)"_s, u"応答倍率_1次元"_s, u"地震波形_天端"_s, u"地震波形_底面"_s,
          u"地震波形_解析基盤"_s}) {
        ASSERT_TRUE(met.count(frame)) << frame.toStdString();
        EXPECT_TRUE(met.at(frame)) << frame.toStdString();
    }

    struct Shot {
        QString graph;
        int width, height;
        QString file;
        std::function<bool(QRgb)> curve;  // the curve's colour family, when told
    };
    const Shot shots[] = {
        {u"地震波形_時間加速度(元)_1"_s, 840, 405, u"wave-time-source"_s, Bluish},
        {u"地震波形_加速度応答スペクトル(元)_1"_s, 840, 405, u"wave-spectrum-source"_s, Bluish},
        {u"地震波形_フーリエスペクトル(元)_1"_s, 840, 405, u"wave-fourier-source"_s, Bluish},
        {u"地震波形_時間加速度(引き戻し)_2"_s, 840, 405, u"wave-time-pulled"_s, Greenish},
        {u"地震波形_加速度応答スペクトル(引き戻し)_2"_s, 840, 405, u"wave-spectrum-pulled"_s, Greenish},
        {u"地震波形_フーリエスペクトル(引き戻し)_2"_s, 840, 405, u"wave-fourier-pulled"_s, Greenish},
        {u"地震波形_時間加速度(天端)_3"_s, 840, 405, u"wave-crest"_s, Reddish},
        {u"地震波形_時間加速度(底面)_4"_s, 840, 405, u"wave-base"_s, Reddish},
        {u"地震波形_時間加速度(解析基盤)_5"_s, 840, 405, u"wave-analysis-base"_s, Reddish},
        {u"応答倍率_1次元"_s, 840, 600, u"ratio-one-dim"_s, {}},
        {u"堤体計算位置"_s, 840, 560, u"calc-position-one-dim"_s, {}},
        {u"減衰特性の詳細_0:0"_s, 870, 360, u"damping-hd"_s, {}},
        {u"(実験データ)減衰特性の詳細_1:1"_s, 870, 360, u"damping-lab"_s, {}},
        {u"観測位置"_s, 375, 727, u"observation"_s, {}},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.graph.toStdString());
        bool drawn = false;
        const auto picture = Picture(REPORT_ANALYSIS, s.graph, s.width, s.height, drawn, s.file);
        EXPECT_TRUE(drawn);
        EXPECT_GT(picture->NonWhite(), 2000);
        if (s.curve) {
            EXPECT_GT(picture->Count(s.curve), 200);
        }
    }

    // A material index past the list, and materials of the other kind: the
    // picture stays as prepared.
    for (const QString& graph : {u"減衰特性の詳細_0:7"_s, u"(実験データ)減衰特性の詳細_0:0"_s, u"減衰特性の詳細_0:1"_s,
                                 u"減衰特性の詳細_0:2"_s}) {
        SCOPED_TRACE(graph.toStdString());
        bool drawn = true;
        const auto picture = Picture(REPORT_ANALYSIS, graph, 870, 360, drawn, u"empty"_s);
        EXPECT_FALSE(drawn);
        EXPECT_EQ(picture->NonWhite(), 0);
    }
    m_report.FreeWaveSeries();
}

TEST_F(FiguresRenderTest, TheMaterialSheetDrawsItsFourFittingGraphs)
{
    UseExample(u"printmat"_s);
    ASSERT_TRUE(m_report.ReadMaterialData());
    const std::map<QString, bool> met = Print(REPORT_MATERIAL, u"material-sheet"_s);
    ASSERT_EQ(met.size(), 4u);
    EXPECT_EQ(Preview(REPORT_MATERIAL, u"material-sheet"_s), met);
    for (const auto& [frame, drawn] : met)
        EXPECT_TRUE(drawn) << frame.toStdString();
    for (const QString& graph : {u"FIT_Strain"_s, u"FIT_SR-NRelationship"_s, u"FIT_DA"_s, u"FIT_SRNDiagram"_s}) {
        SCOPED_TRACE(graph.toStdString());
        bool drawn = false;
        const auto picture = Picture(REPORT_MATERIAL, graph, 912, 504, drawn, u"sheet-"_s + graph.mid(4));
        EXPECT_TRUE(drawn);
        EXPECT_GT(picture->NonWhite(), 2000);
    }
}

TEST_F(FiguresRenderTest, TheFiguresKeepTheirTextsWholeInsideTheirPageFrames)
{
    const auto check = [this](int kind, const QStringList& mustDraw) {
        QStringList drawn;
        const std::map<QString, QStringList> outside = TextsOutsideTheirFrames(kind, &drawn);
        for (const QString& name : mustDraw)
            EXPECT_TRUE(drawn.contains(name)) << name.toStdString();
        // The response ratios and the fitting graphs (their legends among the
        // texts) are held to it.
        for (const auto& [frame, texts] : outside) {
            if (frame.startsWith(u"応答倍率_"_s) || RouteFrame(kind, frame).family == FrameFamily::Fitting)
                ADD_FAILURE() << frame.toStdString() << ": " << texts.join(u" | "_s).toStdString();
        }
    };
    {
        SCOPED_TRACE("simple method");
        UseExample(u"print"_s);
        ASSERT_TRUE(m_report.ReadPrintData());
        m_report.m_Project.m_Print.m_switches.assign(82, true);
        check(REPORT_ANALYSIS, {u"応答倍率_簡易"_s, u"両振幅ひずみグラフ_0"_s, u"SR-N関係グラフ_0"_s});
    }
    {
        SCOPED_TRACE("one-dimensional analysis");
        ASSERT_NO_FATAL_FAILURE(UseOneDimSample());
        check(REPORT_ANALYSIS, {u"応答倍率_1次元"_s, u"観測位置"_s});
    }
    {
        SCOPED_TRACE("material sheet");
        UseExample(u"printmat"_s);
        ASSERT_TRUE(m_report.ReadMaterialData());
        check(REPORT_MATERIAL, {u"SR-N関係グラフ"_s, u"SR-N図"_s});
    }
    {
        // 200 SR-N data sets: the legend keeps to the frame, the entries that
        // would run past it are left out; the graph still draws.
        SCOPED_TRACE("material sheet with 200 SR-N sets");
        UseExample(u"printmat"_s);
        ASSERT_TRUE(m_report.ReadMaterialData());
        clsKoSrnParameter& srn = m_report.m_Material.m_SrnParameter;
        ASSERT_GT(srn.GetCount(), 0);
        const clsKoSrnData first = srn.GetAt(0);
        for (int i = srn.GetCount(); i < 200; ++i) {
            clsKoSrnData set = first;
            set.m_SetNumber = 11 + i;
            srn.Add(set);
        }
        check(REPORT_MATERIAL, {u"SR-N関係グラフ"_s});
        // Printed to be looked at.
        for (const auto& [frame, drawn] : Print(REPORT_MATERIAL, u"material-sheet-200-sets"_s))
            EXPECT_TRUE(drawn) << frame.toStdString();
    }
}

TEST_F(FiguresRenderTest, LayersPastTheTwentiethTakeTheColourListFromItsStart)
{
    // 22 bands of equal height under each other: layer i (from 0) between
    // y = -i and -(i + 1), 22 m wide, coloured from a list of 20; the
    // embankment window lies off the section, so no body is painted over them.
    clsKoResData& data = m_report.m_Project.m_ResData;
    for (int j = 0; j <= 22; ++j) {
        data.m_Nodes.Add(NodePoint(0, -j));
        data.m_Nodes.Add(NodePoint(22, -j));
    }
    for (int i = 0; i < 22; ++i) {
        clsKoLayer layer;
        for (int n : {2 * i + 1, 2 * i + 2, 2 * i + 4, 2 * i + 3})
            layer.AddNodeNo(n);
        data.m_Layers.Add(layer);
    }
    const auto colour = [](int i) { return RGB(40 + 9 * i, 120, 220 - 7 * i); };
    for (int i = 0; i < 20; ++i)
        data.m_LayerColors.Add(int(colour(i)));
    data.m_ResWave.m_ToeLeft = data.m_ResWave.m_ToeRight = -50;
    data.m_ResWave.m_CrestY = 0;
    data.m_ResWave.m_BaseY = -22;

    bool drawn = false;
    const auto picture = Picture(REPORT_ANALYSIS, u"堤体計算位置"_s, 840, 560, drawn, u"calc-position-22-layers"_s);
    ASSERT_TRUE(drawn);
    const auto count = [&picture](COLORREF c) {
        return picture->Count([c](QRgb p) {
            return qRed(p) == int(GetRValue(c)) && qGreen(p) == int(GetGValue(c)) && qBlue(p) == int(GetBValue(c));
        });
    };
    // Colours 0 and 1 fill two bands each (layers 1 and 21, 2 and 22), colour 2 one.
    const int once = count(colour(2));
    ASSERT_GT(once, 500);
    EXPECT_NEAR(double(count(colour(0))) / once, 2.0, 0.3);
    EXPECT_NEAR(double(count(colour(1))) / once, 2.0, 0.3);
    EXPECT_NEAR(double(count(colour(19))) / once, 1.0, 0.2);
}

TEST_F(FiguresRenderTest, TheMaterialSheetGraphsTakeTheMaterialsDataAndAxes)
{
    // examples/printmat: a KVT material (soil model 7 in its second KVT
    // block), strain model 2 with three points, SR-N sets at DA 2, 5 and 10
    // with four tests each, constants of the function choices 1, 2 and 3; the
    // strain and SR-N settings automatic, the DA-α,β,C setting fixed at X 0
    // to 50, Y 0 to 1.1.
    UseExample(u"printmat"_s);
    ASSERT_TRUE(m_report.ReadMaterialData());
    GraphFiller fill(m_report, REPORT_MATERIAL);
    const FittingGraphWorkspace& ws = fill.ws;
    const FittingGraphSetup& setup = fill.setup;

    ASSERT_TRUE(fill(u"両振幅ひずみグラフ"_s));
    EXPECT_EQ(setup.chartKind, 2);
    EXPECT_EQ(setup.modelCode, 2);
    EXPECT_TRUE(setup.firstCurveOnly);
    ASSERT_EQ(ws.m_DataCurves.GetCurveCount(), 1);
    EXPECT_EQ(ws.m_DataCurves.GetCurve(0).name, u"実験データ"_s);
    EXPECT_EQ(ws.m_DataCurves.GetCurve(0).GetPointCount(), 3);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 100);
    EXPECT_DOUBLE_EQ(ws.m_StrengthFit.p5, 8.0);

    ASSERT_TRUE(fill(u"SR-N関係グラフ"_s));
    EXPECT_EQ(setup.chartKind, 1);
    EXPECT_EQ(setup.modelCode, 7);
    ASSERT_EQ(ws.m_DataCurves.GetCurveCount(), 3);
    QStringList names;
    for (const auto& c : ws.m_DataCurves.curves)
        names << c->name;
    EXPECT_EQ(names, (QStringList{u"2"_s, u"5"_s, u"10"_s}));
    ASSERT_EQ(ws.m_FitCurves.size(), 3u);
    EXPECT_EQ(ws.m_FitCurves[2]->name, u"10%近似曲線"_s);
    // Automatic: N from the smallest test (10) to the setting's 500.
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMin, 10);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 500);

    ASSERT_TRUE(fill(u"DA-αβC"_s));
    EXPECT_EQ(setup.chartKind, 0);
    ASSERT_EQ(ws.m_DataCurves.GetCurveCount(), 3);
    const GraphCurve& alpha = ws.m_DataCurves.GetCurve(0);
    ASSERT_EQ(alpha.GetPointCount(), 3);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(0).x, 2);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(2).x, 10);
    EXPECT_DOUBLE_EQ(alpha.GetPoint(2).y, 0.385);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.GetCurve(2).GetPoint(1).y, 0.0625);  // C of DA 5
    EXPECT_EQ(ws.m_FitCurves.size(), 3u);
    // The fixed setting stands, and the curves run to its X maximum plus 1.
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 50);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMax, 1.1);
    EXPECT_NEAR(ws.m_FitCurves[0]->GetPoint(ws.m_FitCurves[0]->GetPointCount() - 1).x, 51, 1e-9);
    // The sample's α, β and C curves pass through the a, b, c of the three sets.
    const auto at = [](const GraphCurve& curve, double x) {
        for (int i = 0; i < curve.GetPointCount(); ++i)
            if (std::fabs(curve.GetPoint(i).x - x) < 1e-6)
                return curve.GetPoint(i).y;
        return NO_VALUE;
    };
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) {
            const CDPoint& p = ws.m_DataCurves.GetCurve(k).GetPoint(i);
            EXPECT_NEAR(at(*ws.m_FitCurves[size_t(k)], p.x), p.y, 1e-5) << k << " " << i;
        }

    ASSERT_TRUE(fill(u"SR-N図"_s));
    EXPECT_EQ(setup.chartKind, 3);
    ASSERT_EQ(ws.m_FitCurves.size(), 3u + 14u + 4u);
    // So the estimated curve of DA 2.0 % lies on the fitted curve of the 2 % set.
    const GraphCurve& fitted = *ws.m_FitCurves[0];
    const GraphCurve& estimated = *ws.m_FitCurves[4];
    ASSERT_EQ(estimated.GetPointCount(), fitted.GetPointCount());
    for (int i = 0; i < fitted.GetPointCount(); ++i)
        EXPECT_NEAR(estimated.GetPoint(i).y, fitted.GetPoint(i).y, 1e-5) << i;
}

TEST_F(FiguresRenderTest, TheAnalysisReportGraphsTakeTheSoftenedSoilsSetsAndAutomaticAxes)
{
    UseExample(u"print"_s);
    ASSERT_TRUE(m_report.ReadPrintData());
    GraphFiller fill(m_report, REPORT_ANALYSIS);
    const FittingGraphWorkspace& ws = fill.ws;
    const FittingGraphSetup& setup = fill.setup;
    // Strain graph of soil 0: three points up to 0.95; the fixed Y step 5
    // rounds the first automatic range to 0 - 5 and keeps it at the new
    // step 1; X 0 to 100. An analysis report has no material record: the
    // soil-model index is the Varuga block's initial model 3.
    ASSERT_TRUE(fill(u"両振幅ひずみグラフ_0"_s));
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMin, 0);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.yMax, 5);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 100);
    ASSERT_TRUE(fill(u"SR-N関係グラフ_0"_s));
    EXPECT_EQ(setup.modelCode, 3);
    // Tests at N 10 and 100: N from 10 to the decade above 100.
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMin, 10);
    EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, 1000);
    // The sample has two soils: set 2 and beyond point at nothing.
    EXPECT_TRUE(fill(u"SR-N図_1"_s));
    EXPECT_FALSE(fill(u"SR-N図_2"_s));
    EXPECT_FALSE(fill(u"両振幅ひずみグラフ_2"_s));

    // A largest N of 2000 takes the axis to 10 000; no positive N, to 100.
    clsKoSrnParamCol& sets = m_report.m_Project.m_DamageA.m_SrnParams;
    const clsKoDsParameter ds = sets.GetDsAt(0);
    for (const auto& [nMin, nMax, top] : {std::tuple{5.0, 2000.0, 10000.0}, std::tuple{-3.0, 0.0, 100.0}}) {
        clsKoSrnData data;
        data.m_SetNumber = 2;
        data.m_Parameters = {0.3, 0.1, 0.05};
        data.m_DataPoints.AppendRow({nMin, 0.3});
        data.m_DataPoints.AppendRow({nMax, 0.2});
        clsKoSrnParameter srn;
        srn.Add(data);
        sets.Reset();
        sets.Add(srn, ds);
        ASSERT_TRUE(fill(u"SR-N関係グラフ_0"_s));
        EXPECT_DOUBLE_EQ(ws.m_DataCurves.xMax, top) << nMax;
    }
}

TEST(FittingChartRects, TheChartSitsInsideTheFrameByTheTargetsInsets)
{
    // Paper (y up): 700, 200, 1800 and 500 twips in from the left, top, right and bottom.
    const CRect page = FittingChartRect(CRect(1000, -1000, 9000, -5000), FittingGraph::Constants, false);
    EXPECT_EQ(page, CRect(1700, -1200, 7200, -4500));
    // The SR-N diagram 1950 in from the right, for its widest legend entry.
    EXPECT_EQ(FittingChartRect(CRect(1000, -1000, 9000, -5000), FittingGraph::SrnDiagram, false),
              CRect(1700, -1200, 7050, -4500));
    // Pictures (y down): the right inset by graph.
    const CRect picture(0, 0, 912, 504);
    EXPECT_EQ(FittingChartRect(picture, FittingGraph::Strain, true), CRect(70, 20, 792, 454));
    EXPECT_EQ(FittingChartRect(picture, FittingGraph::Constants, true), CRect(70, 20, 792, 454));
    EXPECT_EQ(FittingChartRect(picture, FittingGraph::SrnRelation, true), CRect(70, 20, 772, 454));
    EXPECT_EQ(FittingChartRect(picture, FittingGraph::SrnDiagram, true), CRect(70, 20, 712, 454));
}

} // namespace
