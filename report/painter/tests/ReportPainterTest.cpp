// The page painter and the print loop: the graph-frame routing tables, the
// empty framed box of a figure not drawn, the footer numbers as they appear in
// the PDF (pdftotext of the bottom band of each page), and the print loop on
// the bundled material sheet, including a start of printing that fails.
#include "ReportPainter.h"
#include "ReportPrintLoop.h"
#include "ScreenshotFolder.h"

#include "AppFolder.h"
#include "PrintReport.h"
#include "ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Output of a poppler tool, empty when it cannot run.
QString RunTool(const QString& program, const QStringList& args)
{
    QString out;
    RunPoppler(program, args, &out);
    return out;
}

int PdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(RunTool(u"pdfinfo"_s, {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of the bottom 40 points of an A4 portrait page (595 x 842 points):
// the footer's number sits 20 points above the bottom edge, 10 points high.
QString FooterBand(const QString& pdf, int page)
{
    return RunTool(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), u"-x"_s, u"0"_s,
                                u"-y"_s, u"800"_s, u"-W"_s, u"595"_s, u"-H"_s, u"42"_s, pdf, u"-"_s})
        .simplified();
}

struct RouteCase {
    int kind;
    const char* name;
    int row;
    FrameFamily family;
};

TEST(FrameRouting, NamesGoToTheFirstMatchingRowOfTheirKind)
{
    using F = FrameFamily;
    const RouteCase cases[] = {
        {0, "地形モデル", 1, F::SlopeStability},
        // Row 1 needs the whole name; a longer one goes on to later rows.
        {0, "地形モデル_2", 0, F::None},
        {0, "地形モデル変位量_1", 11, F::SlopeStability},
        {0, "両振幅ひずみグラフ_3", 2, F::Fitting},
        {0, "両振幅ひずみグラフ", 0, F::None},
        {0, "SR-N関係グラフ_1", 3, F::Fitting},
        {0, "DA-αβC_2", 4, F::Fitting},
        {0, "SR-N図_1", 5, F::Fitting},
        {0, "sr-n図_1", 0, F::None},
        // The search results first, even with the circle figures' own fragment.
        {0, "最大変位量の円弧すべり_探索結果_初期", 6, F::SlopeStability},
        {0, "最大変位量の円弧すべり探索結果_臨界", 6, F::SlopeStability},
        // A circle figure never reaches "変位量_".
        {0, "最大変位量の円弧すべり_EnumPCSdmax", 7, F::SlopeStability},
        {0, "入力加速度", 8, F::SlopeStability},
        {0, "平均応答加速度", 9, F::SlopeStability},
        {0, "コンター_0", 10, F::SlopeStability},
        {0, "変位量_1", 11, F::SlopeStability},
        {0, "スライス_Damage", 12, F::SlopeStability},
        {0, "地震波形_時間加速度(元)", 13, F::ResponseWave},
        {0, "応答倍率_簡易", 14, F::ResponseWave},
        {0, "堤体計算位置", 15, F::ResponseWave},
        {0, "減衰特性の詳細_実験データ:1", 16, F::ResponseWave},
        {0, "観測位置", 17, F::ResponseWave},
        {0, "モデル図", 0, F::None},
        // The material sheet's fragments have no trailing underscore.
        {1, "両振幅ひずみグラフ_1", 1, F::Fitting},
        {1, "両振幅ひずみグラフ", 1, F::Fitting},
        {1, "SR-N関係グラフ", 2, F::Fitting},
        {1, "DA-αβC", 3, F::Fitting},
        {1, "SR-N図", 4, F::Fitting},
        {1, "地形モデル", 0, F::None},
        {2, "地形モデル", 0, F::None},
        {-1, "SR-N図_1", 0, F::None},
    };
    for (const RouteCase& c : cases) {
        const FrameRoute r = RouteFrame(c.kind, QString::fromUtf8(c.name));
        EXPECT_EQ(r.row, c.row) << c.kind << " " << c.name;
        EXPECT_EQ(r.family, c.family) << c.kind << " " << c.name;
    }
}

// Pages of a small form of our own: one text and three picture frames a page.
class PagePainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile form(m_dir.filePath(u"t.gfm"_s));
        ASSERT_TRUE(form.open(QIODevice::WriteOnly));
        form.write(R"(<form paper="A4" orientation="portrait" left="1134" top="1134" pitch="250" face="ＭＳ ゴシック" size="9">
  <block key="0" lines="30">
    <text x="0" y="0" w="4000" h="1">本文ページ</text>
    <frame name="地形モデル" x="0" y="2" w="3000" h="8"/>
    <frame name="名前なし" x="0" y="11" w="3000" h="8"/>
    <frame name="SR-N図_1" x="0" y="20" w="3000" h="8"/>
  </block>
</form>)");
        form.close();
        m_layout.SetStart(&m_fields, m_dir.path());
    }
    void AddPages(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_layout.SetPage(u"t.gfm"_s, 1, u"0"_s);
            m_layout.SetReturn();
        }
        m_layout.SetEnd();
        ASSERT_EQ(m_layout.pageCount, n);
    }
    // Every page to a PDF through the painter, as the print loop maps it.
    QString PrintAll(int kind, ReportTarget target = ReportTarget::Printer)
    {
        const QString pdf = m_dir.filePath(u"pages.pdf"_s);
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        m_layout.SetDrawPaper(&writer, 1);
        CDC dc(&writer);
        ReportPagePainter painter(m_report);
        for (int page = 1; page <= m_layout.pageCount; ++page) {
            if (page > 1) {
                EXPECT_TRUE(dc.StartPage());
            }
            dc.SetMapMode(MM_TWIPS);
            const CSize paper = m_layout.GetPage(page)->PaperTwips();
            EXPECT_TRUE(painter.PaintPage(m_layout, dc, kind, page, CSize(paper.cx, -paper.cy), target));
            dc.EndPage();
        }
        return pdf;
    }

    QTemporaryDir m_dir;
    QStringList m_fields;
    CInsAll3 m_layout;
    CPrintReport m_report;
};

TEST_F(PagePainterTest, FramesOfAFigureNotDrawnShowAnEmptyBoxAndUnnamedOnesNothing)
{
    AddPages(1);
    DcRecord record;
    CDC dc(&record, 4961, 7016, 600, 600);
    dc.SetMapMode(MM_TWIPS);
    ReportPagePainter painter(m_report);
    // The frame lives for the call only: kept by value.
    struct Asked {
        CInsGraphFrame frame;
        FrameRoute route;
        ReportTarget target;
    };
    std::vector<Asked> asked;
    painter.SetFigurePainter(FrameFamily::Fitting, [&](const FrameRequest& r) {
        asked.push_back({*r.frame, r.route, r.target});
        return true;  // drew its figure: no box
    });
    ASSERT_TRUE(painter.PaintPage(m_layout, dc, REPORT_ANALYSIS, 1, CSize(11906, -16838), ReportTarget::Preview));

    // Frames from the form: x from the 1134 margin, y from 1134 down, 250 a line.
    const std::vector<DcCall> boxes = record.Calls("Rectangle");
    ASSERT_EQ(boxes.size(), 1u) << record.ToText();
    EXPECT_EQ(boxes[0].points[0], CPoint(1134, -(1134 + 2 * 250)));
    EXPECT_EQ(boxes[0].points[1], CPoint(1134 + 3000, -(1134 + 10 * 250)));
    EXPECT_EQ(boxes[0].brush.lbStyle, BS_NULL);

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].frame.name, u"SR-N図_1"_s);
    EXPECT_EQ(asked[0].route.row, 5);
    EXPECT_EQ(asked[0].target, ReportTarget::Preview);
    EXPECT_EQ(asked[0].frame.rect, CRect(1134, -(1134 + 20 * 250), 4134, -(1134 + 28 * 250)));

    // Another kind: the library's page alone.
    record.Clear();
    ASSERT_TRUE(painter.PaintPage(m_layout, dc, 2, 1, CSize(11906, -16838), ReportTarget::Printer));
    EXPECT_EQ(record.Count("Rectangle"), 0);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(painter.PaintPage(m_layout, dc, REPORT_ANALYSIS, 2, CSize(11906, -16838), ReportTarget::Printer));
}

TEST_F(PagePainterTest, CoverAndContentsPagesHaveNoNumberAndTheFirstBodyPageIsOne)
{
    AddPages(5);
    m_report.m_Project.m_Print.m_switches.assign(82, false);
    m_report.m_Project.m_Print.m_switches[0] = true;  // the cover
    m_report.m_ContentsPageCount = 2;
    m_report.m_PageNumbers = true;
    const QString pdf = PrintAll(REPORT_ANALYSIS);
    ASSERT_EQ(PdfPages(pdf), 5);
    const QStringList expected = {"", "", "", "1", "2"};
    for (int page = 1; page <= 5; ++page)
        EXPECT_EQ(FooterBand(pdf, page), expected[page - 1]) << page;

    // The material sheet has no cover: its first page after the contents is 1.
    const QString sheet = PrintAll(REPORT_MATERIAL);
    const QStringList sheetExpected = {"", "", "1", "2", "3"};
    for (int page = 1; page <= 5; ++page)
        EXPECT_EQ(FooterBand(sheet, page), sheetExpected[page - 1]) << page;

    // The check box off: no number anywhere, on paper and in the preview.
    m_report.m_PageNumbers = false;
    for (ReportTarget target : {ReportTarget::Printer, ReportTarget::Preview}) {
        const QString off = PrintAll(REPORT_ANALYSIS, target);
        for (int page = 1; page <= 5; ++page)
            EXPECT_EQ(FooterBand(off, page), QString()) << page;
    }
}

TEST(FooterNumber, CountsFromTheFirstBodyPage)
{
    CPrintReport report;
    report.m_Project.m_Print.m_switches.assign(82, false);
    report.m_ContentsPageCount = 0;
    EXPECT_EQ(FooterNumber(report, REPORT_ANALYSIS, 1), 1);
    report.m_Project.m_Print.m_switches[0] = true;
    EXPECT_EQ(FooterNumber(report, REPORT_ANALYSIS, 1), 0);
    EXPECT_EQ(FooterNumber(report, REPORT_ANALYSIS, 2), 1);
    EXPECT_EQ(FooterNumber(report, REPORT_MATERIAL, 2), 2);
}

// The bundled material sheet in a scratch program folder.
class PrintLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppFolderForTesting(m_dir.path() + "/");
        ASSERT_NO_FATAL_FAILURE(CopyPageForms(m_dir.path() + "/"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_EXAMPLES_DIR "/printmat/temp.txt"), m_dir.filePath(u"temp.txt"_s)));
        ASSERT_TRUE(m_report.ReadMaterialData());
    }
    void TearDown() override { SetAppFolderForTesting(QString()); }

    QTemporaryDir m_dir;
    CPrintReport m_report;
};

class FailingStart : public ReportPrintLoop {
public:
    using ReportPrintLoop::ReportPrintLoop;

protected:
    bool BeginPrinting(CInsAll3&) override { return false; }
};

TEST_F(PrintLoopTest, PrintsEveryPageOfTheBuildAndDetachesTheReport)
{
    const QString pdf = m_dir.filePath(u"sheet.pdf"_s);
    int printed = 0;
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        ReportPrintLoop loop(m_report, REPORT_MATERIAL);
        printed = loop.Print(writer);
    }
    ASSERT_GT(printed, 0);
    EXPECT_EQ(PdfPages(pdf), printed);
    EXPECT_EQ(m_report.m_PrinterOutput, 1);
    EXPECT_EQ(m_report.Layout(), nullptr);
    EXPECT_TRUE(m_report.m_Fields.isEmpty());
    // No cover and no contents pages: the first page is numbered 1.
    EXPECT_EQ(FooterBand(pdf, 1), u"1"_s);
    EXPECT_EQ(FooterBand(pdf, printed), QString::number(printed));
    // Kept to be looked at: <build>/screenshots/reportpainter/material-sheet.pdf and -1.png.
    const QString shots = ScreenshotFolder(u"reportpainter"_s);
    if (QDir(shots).exists()) {
        QFile::remove(shots + u"/material-sheet.pdf"_s);
        QFile::copy(pdf, shots + u"/material-sheet.pdf"_s);
        RunTool(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, shots + u"/material-sheet"_s});
    }
    // The sheet's title is on its first page.
    EXPECT_TRUE(RunTool(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s}).contains(u"砂礫土C"_s));
}

TEST_F(PrintLoopTest, AFailedStartOfPrintingBuildsAndPrintsNoPage)
{
    const QString pdf = m_dir.filePath(u"none.pdf"_s);
    int printed = -1;
    {
        QPdfWriter writer(pdf);
        FailingStart loop(m_report, REPORT_MATERIAL);
        printed = loop.Print(writer);
    }
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(m_report.m_PrinterOutput, 0);
    EXPECT_EQ(m_report.Layout(), nullptr);
    EXPECT_TRUE(!QFile::exists(pdf) || QFileInfo(pdf).size() == 0);
}

}  // namespace
