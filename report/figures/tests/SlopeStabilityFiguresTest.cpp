// The slope-stability figures through the page painter and as Word pictures:
// every such figure of the bundled print sample (examples/print) on its PDF
// page and, drawn for the preview, as a PNG of the page, and every Word
// picture of the family at its picture size, all under
// <build>/screenshots/reportfigures/ (the PDF's pages also as pdf-page-NN.png
// when pdftoppm is installed) to be looked at; each checked to hold ink
// inside its frame. Also: which names each target takes, the frames left
// empty for missing data, the DC given back as found, and the slice cache.
#include "ReportFigures.h"
#include "ScreenshotFolder.h"

#include "FrameTextCheck.h"
#include "ReportFixture.h"
#include "ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString OutputFolder() { return ScreenshotFolder(QStringLiteral("reportfigures")); }

// Share of pixels that are not white inside r (pixels), its outer 3 pixels left out.
double InkInside(const QImage& image, QRect r)
{
    r = r.adjusted(3, 3, -3, -3).intersected(image.rect());
    if (r.isEmpty())
        return 0;
    long ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            ink += qGray(line[x]) < 200;
    }
    return double(ink) / (double(r.width()) * r.height());
}

// Drawing calls that put something on the DC (a figure's lines and texts).
int Marks(const DcRecord& record)
{
    return record.Count("Polyline") + record.Count("LineTo") + record.Count("TextOut") + record.Count("Polygon");
}

// The slope-stability frames of the sample, drawn through the page painter.
class SlopeFiguresTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        UseExample(u"print"_s);
        ASSERT_TRUE(m_report.ReadPrintData());
        // The response-magnification chapters hold no figure of this family.
        for (int item = 61; item <= 81; ++item)
            m_report.m_Project.m_Print.m_switches[size_t(item)] = false;
        m_report.AttachLayout(nullptr);
    }

    // A Word picture as the picture drawer makes it: white inside a one-pixel
    // black border, transparent background, clipped to the picture; then the
    // figure. True when the family drew it.
    bool DrawPicture(ReportPagePainter& painter, const QString& name, QImage& image, DcRecord* record = nullptr)
    {
        image.fill(Qt::white);
        CDC dc(&image);
        if (record)
            dc.SetRecord(record);
        dc.SetBkMode(TRANSPARENT);
        CRgn clip;
        clip.CreateRectRgn(0, 0, image.width(), image.height());
        dc.SelectClipRgn(&clip);
        dc.Rectangle(0, 0, image.width(), image.height());
        CInsGraphFrame frame{name, CRect(0, 0, image.width(), image.height())};
        const bool drawn =
            DrawSlopeStabilityFrame(painter, FrameRequest{&frame, {}, ReportTarget::WordPicture, &dc, REPORT_ANALYSIS});
        dc.SelectClipRgn(nullptr);
        return drawn;
    }

    // A frame of the test's own on a recording DC; the DC's clip and
    // background mode must be as they were before.
    bool DrawRecorded(ReportPagePainter& painter, const QString& name, ReportTarget target, DcRecord& record)
    {
        record.Clear();
        CDC dc(&record, 4961, 7016, 600, 600);
        dc.SetMapMode(MM_TWIPS);
        dc.SetBkMode(OPAQUE);
        CInsGraphFrame frame{name, CRect(1134, -2000, 10000, -5000)};
        const bool drawn = DrawSlopeStabilityFrame(painter, FrameRequest{&frame, {}, target, &dc, REPORT_ANALYSIS});
        EXPECT_FALSE(dc.HasClip()) << name.toStdString();
        EXPECT_EQ(dc.GetBkMode(), OPAQUE) << name.toStdString();
        return drawn;
    }
};

TEST_F(SlopeFiguresTest, EverySlopeFigureOfTheSampleIsDrawnOnItsPage)
{
    CInsAll3 layout;
    ASSERT_NO_FATAL_FAILURE(AttachPrinterLayout(layout));
    ASSERT_TRUE(m_report.BuildAnalysisReport());

    // The pages with a frame of this family, and what each frame's figure did.
    std::vector<int> pages;
    for (int page = 1; page <= layout.pageCount; ++page) {
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames()) {
            if (RouteAnalysisFrame(f.name).family == FrameFamily::SlopeStability) {
                pages.push_back(page);
                break;
            }
        }
    }
    ASSERT_EQ(pages.size(), 15u);  // model; seven circle pages; acceleration; 2 contour; displacement; 3 slice

    ReportPagePainter painter(m_report);
    InstallReportFigures(painter);
    QStringList drawn;
    const auto recordFamily = [&painter, &drawn](const FrameRequest& r) {
        const bool ok = DrawSlopeStabilityFrame(painter, r);
        if (ok)
            drawn << r.frame->name;
        return ok;
    };
    painter.SetFigurePainter(FrameFamily::SlopeStability, recordFamily);

    const QString dir = OutputFolder();
    const QString pdf = dir + "/slope-figures.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        layout.SetDrawPaper(&writer, pages.front());
        CDC dc(&writer);
        for (int page : pages) {
            if (page != pages.front()) {
                layout.SetDrawPaper(&writer, page);
                ASSERT_TRUE(dc.StartPage());
            }
            painter.Refresh();  // as the print loop does at every page
            dc.SetMapMode(MM_TWIPS);
            const CSize paper = layout.GetPage(page)->PaperTwips();
            ASSERT_TRUE(painter.PaintPage(layout, dc, REPORT_ANALYSIS, page, CSize(paper.cx, -paper.cy),
                ReportTarget::Printer));
            dc.EndPage();
        }
    }
    EXPECT_EQ(drawn.size(), 33);  // every frame of the family
    QString info;
    if (RunPoppler(u"pdfinfo"_s, {pdf}, &info)) {
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages.size()))));
    }

    // The printed pages as pictures to look at, when poppler is installed.
    if (!QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty()) {
        EXPECT_TRUE(RunPoppler(u"pdftoppm"_s, {u"-r"_s, u"70"_s, u"-png"_s, pdf, dir + u"/pdf-page"_s}, nullptr, 60000));
    }

    // The same pages as the preview draws them, each frame with ink inside.
    drawn.clear();
    painter.Refresh();
    for (int page : pages) {
        const CSize paper = layout.GetPage(page)->PaperTwips();
        QImage image(paper.cx * 110 / 1440, paper.cy * 110 / 1440, QImage::Format_RGB32);
        image.setDotsPerMeterX(4331);
        image.setDotsPerMeterY(4331);
        image.fill(Qt::white);
        {
            CDC dc(&image);
            dc.SetMapMode(MM_TWIPS);
            ASSERT_TRUE(painter.PaintPage(layout, dc, REPORT_ANALYSIS, page, CSize(paper.cx, -paper.cy),
                ReportTarget::Preview));
        }
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames()) {
            if (RouteAnalysisFrame(f.name).family != FrameFamily::SlopeStability)
                continue;
            const QRect px(QPoint(f.rect.left * 110 / 1440, -f.rect.top * 110 / 1440),
                QPoint(f.rect.right * 110 / 1440, -f.rect.bottom * 110 / 1440));
            // The sample holds two contour results: the frames of the other two stay empty.
            const bool empty = f.name == u"コンター_52"_s || f.name == u"コンター_53"_s;
            if (empty) {
                EXPECT_EQ(InkInside(image, px), 0) << page << " " << f.name.toStdString();
            } else {
                EXPECT_GT(InkInside(image, px), 0.01) << page << " " << f.name.toStdString();
            }
        }
        ASSERT_TRUE(image.save(QStringLiteral("%1/page-%2.png").arg(dir).arg(page, 2, 10, QChar('0'))));
    }
    EXPECT_EQ(drawn.size(), 33);
    m_report.AttachPrinter(nullptr);
}

TEST_F(SlopeFiguresTest, TheSliceGraphsKeepTheirTextsWholeInsideTheirPageFrames)
{
    // The five graphs of a slice in the frames of the page form, on paper and
    // in the preview: every text, the value axis's caption above the plot
    // among them, lies whole inside its frame.
    CInsAll3 layout;
    ASSERT_NO_FATAL_FAILURE(AttachPrinterLayout(layout));
    ASSERT_TRUE(m_report.BuildAnalysisReport());
    ReportPagePainter painter(m_report);
    int frames = 0;
    for (int page = 1; page <= layout.pageCount; ++page) {
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames()) {
            if (!f.name.startsWith(u"スライス_"_s))
                continue;
            for (const ReportTarget target : {ReportTarget::Printer, ReportTarget::Preview}) {
                DcRecord record;
                CDC dc(&record, 4961, 7016, 600, 600);
                dc.SetMapMode(MM_TWIPS);
                ASSERT_TRUE(DrawSlopeStabilityFrame(painter, FrameRequest{&f, {}, target, &dc, REPORT_ANALYSIS}));
                ASSERT_GT(record.Count("TextOut"), 0);
                EXPECT_EQ(TextsOutsideFrame(record, f.rect, true), QStringList()) << f.name.toStdString();
            }
            ++frames;
        }
    }
    EXPECT_EQ(frames, 15);  // five quantities of each of the sample's three slices
    m_report.AttachPrinter(nullptr);
}

TEST_F(SlopeFiguresTest, EveryWordPictureOfTheFamilyIsDrawnAtItsSize)
{
    m_report.m_SlipResults.Read(m_report.m_Project);  // as the Word export does first
    ReportPagePainter painter(m_report);
    struct Picture {
        QString name;
        int width, height;
        bool whiteBorder;  // the history figures draw over the picture's border
    };
    std::vector<Picture> pictures = {
        {u"モデル図"_s, 942, 420, false},
        {u"最大変位量の円弧すべり_EnumPCSfsmin:0"_s, 978, 1338, false},
        {u"最大変位量の円弧すべり_初期_探索結果:1"_s, 978, 1338, false},
        {u"最大変位量の円弧すべり_EnumPCSdmaxinit:2"_s, 978, 1338, false},
        {u"最大変位量の円弧すべり_EnumPCSdmax:3"_s, 978, 1338, false},
        {u"最大変位量の円弧すべり_EnumPCStmininit:4"_s, 978, 1338, false},
        {u"最大変位量の円弧すべり_EnumPCStmin:5"_s, 978, 1338, false},
        {u"最大変位量の円弧すべり_臨界_探索結果:6"_s, 978, 1338, false},
        {u"Acc_0"_s, 486, 1338, true},
        {u"Acc_1"_s, 486, 1338, true},
    };
    for (int i = 0; i < 4; ++i) {
        pictures.push_back({u"コンター_"_s + QString::number(i), 954, 648, false});
        pictures.push_back({u"変位量_"_s + QString::number(i), 852, 324, true});
    }
    for (int k = 0; k < 3; ++k) {
        for (const char* kind : {"Damage", "DA", "Angle", "Vertical", "Shear"})
            pictures.push_back({u"Slice"_s + QString::fromLatin1(kind) + u"_"_s + QString::number(k), 930, 288, true});
    }
    const QString dir = OutputFolder();
    for (const Picture& p : pictures) {
        QImage image(p.width, p.height, QImage::Format_RGB32);
        ASSERT_TRUE(DrawPicture(painter, p.name, image)) << p.name.toStdString();
        if (p.name == u"コンター_2"_s || p.name == u"コンター_3"_s) {
            EXPECT_EQ(InkInside(image, image.rect()), 0) << p.name.toStdString();  // no such result in the sample
        } else {
            EXPECT_GT(InkInside(image, image.rect()), 0.01) << p.name.toStdString();
        }
        // The middle of the left edge: the picture's black border, or white over it.
        EXPECT_EQ(qGray(image.pixel(0, p.height / 2)) > 128, p.whiteBorder) << p.name.toStdString();
        QString file = p.name;
        file.replace(u':', u'-');
        ASSERT_TRUE(image.save(dir + u"/word-"_s + file + u".png"_s));
    }
}

TEST_F(SlopeFiguresTest, EachTargetTakesItsOwnNamesAndMissingDataLeaveTheFrameEmpty)
{
    ReportPagePainter painter(m_report);
    DcRecord record;
    struct Case {
        const char16_t* name;
        ReportTarget target;
        bool taken;  // a name of the family on that target
        bool marks;  // something drawn
    };
    using T = ReportTarget;
    const Case cases[] = {
        {u"地形モデル", T::Printer, true, true},
        {u"地形モデル", T::WordPicture, false, false},
        {u"モデル図", T::Preview, false, false},
        {u"地形モデル_2", T::Printer, false, false},
        {u"入力加速度", T::Printer, true, true},
        {u"入力加速度", T::WordPicture, false, false},
        {u"Acc_0", T::Printer, false, false},
        {u"スライス_0_0", T::WordPicture, false, false},
        {u"SliceDamage_0", T::Printer, false, false},
        // Names of the family whose data or numbers name nothing: empty frames.
        {u"コンター_54", T::Printer, true, false},
        {u"コンター_50", T::WordPicture, true, false},
        {u"変位量_4", T::Preview, true, false},
        {u"スライス_5_0", T::Printer, true, false},
        {u"スライス_0_3", T::Printer, true, false},  // the sample has slices 0 to 2
        {u"最大変位量の円弧すべり_EnumPCSother", T::Printer, true, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(DrawRecorded(painter, name, c.target, record), c.taken) << name.toStdString();
        EXPECT_EQ(Marks(record) > 0, c.marks) << name.toStdString() << "\n" << record.ToText();
    }

    // The initial maximum-displacement frame titled by the settings: the
    // designated circle's caption with search mode 0; with a search for the
    // given circle (result kind 2) of report kind 1, the designated circle
    // under the caption of the minimum safety factor.
    const auto captions = [&record]() {
        QStringList texts;
        for (const DcCall& call : record.Calls("TextOut"))
            texts << call.text;
        return texts.join(u'|');
    };
    const QString dmaxinit = u"最大変位量の円弧すべり_EnumPCSdmaxinit"_s;
    m_report.m_Project.m_Surface.m_SearchKind = 0;
    EXPECT_TRUE(DrawRecorded(painter, dmaxinit, T::Printer, record));
    EXPECT_TRUE(captions().contains(u"指定円弧"_s)) << captions().toStdString();
    EXPECT_FALSE(captions().contains(u"最大変位円弧"_s)) << captions().toStdString();
    m_report.m_Project.m_Surface.m_SearchKind = 1;
    m_report.m_Project.m_ResultInt2 = 2;
    m_report.m_Project.m_SlipCol.m_ReportCircle = 1;
    EXPECT_TRUE(DrawRecorded(painter, dmaxinit, T::Printer, record));
    EXPECT_TRUE(captions().contains(u"最小安全率円弧"_s)) << captions().toStdString();
    EXPECT_FALSE(captions().contains(u"指定円弧"_s)) << captions().toStdString();
    // A report kind the table has no circle for: an empty frame.
    m_report.m_Project.m_SlipCol.m_ReportCircle = 5;
    EXPECT_TRUE(DrawRecorded(painter, dmaxinit, T::Printer, record));
    EXPECT_EQ(Marks(record), 0);

    // The yield acceleration in blue over the average acceleration; an empty
    // yield series draws nothing (and sets no window).
    const auto blueCalls = [&record]() {
        int n = 0;
        for (const DcCall& call : record.calls)
            n += (call.op == "Polyline" || call.op == "LineTo") && call.pen.lopnColor == RGB(0, 0, 255);
        return n;
    };
    EXPECT_TRUE(DrawRecorded(painter, u"変位量_3"_s, T::Printer, record));
    EXPECT_GT(blueCalls(), 0);
    m_report.m_Project.m_Graphs[6].m_Values.clear();
    EXPECT_TRUE(DrawRecorded(painter, u"変位量_3"_s, T::Printer, record));
    EXPECT_EQ(blueCalls(), 0);
    EXPECT_GT(Marks(record), 0);
    // Nor a second frame: every axis number is written once.
    std::set<std::pair<QString, std::pair<int, int>>> texts;
    for (const DcCall& call : record.Calls("TextOut"))
        EXPECT_TRUE(texts.insert({call.text, {call.points[0].x, call.points[0].y}}).second) << call.text.toStdString();

    // With the analysis-result flag set the search maps are left empty, the
    // circle figures are still drawn.
    m_report.m_Project.m_FixedCentre = true;
    EXPECT_TRUE(DrawRecorded(painter, u"最大変位量の円弧すべり_初期_探索結果"_s, T::Printer, record));
    EXPECT_EQ(Marks(record), 0);
    EXPECT_TRUE(DrawRecorded(painter, u"最大変位量の円弧すべり_EnumPCSfsmin"_s, T::Printer, record));
    EXPECT_GT(Marks(record), 0);
}

TEST_F(SlopeFiguresTest, TheSliceCacheServesTheFramesOfOneSliceOnThePages)
{
    ReportPagePainter painter(m_report);
    DcRecord record;
    const QString file = m_report.m_Project.m_ResultTexts[6];
    ASSERT_TRUE(QFile::exists(file));
    const QString copy = m_dir.filePath(u"slice-copy.txt"_s);
    ASSERT_TRUE(QFile::copy(file, copy));
    m_report.m_Project.m_ResultTexts[6] = copy;

    EXPECT_TRUE(DrawRecorded(painter, u"スライス_0_1"_s, ReportTarget::Printer, record));
    EXPECT_GT(Marks(record), 0);
    EXPECT_EQ(painter.m_SliceCache, 1);

    // The file gone: the other quantities of slice 1 come from the cache ...
    ASSERT_TRUE(QFile::remove(copy));
    DrawRecorded(painter, u"スライス_3_1"_s, ReportTarget::Printer, record);
    EXPECT_GT(Marks(record), 0);
    // ... another slice cannot be read and leaves the cache as it was ...
    DrawRecorded(painter, u"スライス_0_2"_s, ReportTarget::Preview, record);
    EXPECT_EQ(Marks(record), 0);
    EXPECT_EQ(painter.m_SliceCache, 1);
    DrawRecorded(painter, u"スライス_4_1"_s, ReportTarget::Preview, record);
    EXPECT_GT(Marks(record), 0);
    // ... and a Word picture always reads the file afresh.
    QImage image(930, 288, QImage::Format_RGB32);
    record.Clear();
    EXPECT_TRUE(DrawPicture(painter, u"SliceShear_1"_s, image, &record));
    EXPECT_EQ(Marks(record), 0);

    // A new page forgets the cache.
    painter.Refresh();
    DrawRecorded(painter, u"スライス_3_1"_s, ReportTarget::Printer, record);
    EXPECT_EQ(Marks(record), 0);
}

} // namespace
