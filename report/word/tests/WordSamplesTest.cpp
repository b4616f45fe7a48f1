// The bundled samples exported with the Word-output library into .docm and
// .docx, as the print jobs do after their preview, then opened by LibreOffice
// headless (its own profile, bounded in time): each converts to PDF with one
// page per page break and shows the sample's texts. The pages are rendered to
// PNG under <build>/screenshots/reportword/ for a look.
#include "ReportFixture.h"
#include "ReportWord.h"

#include "AppFolder.h"
#include "LibreOfficeRun.h"
#include "MivWordTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

int PageBreaks(const QString& path)
{
    pugi::xml_document doc;
    return LoadMainDocument(path, &doc) ? CountPageBreaks(doc) : -1;
}

// Texts are compared without any white space, full-width blanks too.
QString SqueezedWide(const QString& s) { return Squeezed(s).remove(u'\u3000'); }

class WordSamplesTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        for (const QString& name : {u"ORVAD.docm"_s, u"MaterialParam.docx"_s})
            ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_WORD_TEMPLATES_DIR "/") + name,
                                    ProgramFolder() + u"PrnFiles/"_s + name));
    }
};

// Pixels inside the picture's one-pixel border that are not white.
int InkInsideBorder(const QImage& image)
{
    int n = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(WordSamplesTest, EveryPictureOfTheSamplesHasInkInsideItsBorder)
{
    // A picture with data has ink inside its border (an axis frame with its
    // ticks and captions alone is some thousands of pixels); the print sample
    // holds two contour results, so the pictures of the other two stay white.
    const auto check = [](CPrintReport& report, int kind, int pictures, const QStringList& noData = {}) {
        CReportWord word(report);
        if (kind == REPORT_ANALYSIS)
            word.MakeAnalysisWordPictures();
        else
            word.MakeMaterialWordPictures();
        if (pictures > 0) {
            EXPECT_EQ(int(word.m_Pictures.size()), pictures);
        }
        EXPECT_FALSE(word.m_Pictures.empty());
        for (const auto& [slot, image] : word.m_Pictures) {
            if (noData.contains(slot))
                EXPECT_EQ(InkInsideBorder(image), 0) << slot.toStdString();
            else
                EXPECT_GT(InkInsideBorder(image), 2000) << slot.toStdString();
        }
    };
    {
        SCOPED_TRACE("print");
        UseExample(u"print"_s);
        ASSERT_TRUE(m_report.ReadPrintData());
        ASSERT_TRUE(m_report.BuildAnalysisReport());
        check(m_report, REPORT_ANALYSIS, 0, {u"コンター_2"_s, u"コンター_3"_s});
    }
    {
        SCOPED_TRACE("printmat");
        UseExample(u"printmat"_s);
        CPrintReport material;
        ASSERT_TRUE(material.ReadMaterialData());
        check(material, REPORT_MATERIAL, 4);  // the strain, SR-N, DA and SR-N diagram graphs
    }
}

TEST_F(WordSamplesTest, TheSamplesExportAndOpenInLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (libreoffice-writer-nogui) is not installed; run scripts/install-deps";
    const QString out = qEnvironmentVariable("VANTREL_BUILD_DIR", QDir::tempPath()) + u"/reportword-samples"_s;
    QDir(out).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(out));
    const QString report = out + u"/print.docm"_s;
    const QString sheet = out + u"/printmat.docx"_s;

    // The analysis report: the preview's build first, as the print job runs it.
    UseExample(u"print"_s);
    ASSERT_TRUE(m_report.ReadPrintData());
    ASSERT_TRUE(m_report.BuildAnalysisReport());
    const QString shots = ScreenshotFolder(u"reportword"_s);
    {
        // The pictures as the chapters receive them.
        CReportWord word(m_report);
        word.MakeAnalysisWordPictures();
        EXPECT_TRUE(word.HasWordPicture(u"モデル図"_s));
        EXPECT_TRUE(word.HasWordPicture(u"SliceShear_2"_s));  // the sample's slice file holds three slices
        for (const auto& [slot, image] : word.m_Pictures) {
            QString file = slot;
            file.replace(QRegularExpression(u"[:()/]"_s), u"_"_s);
            EXPECT_TRUE(image.save(shots + u"/picture-"_s + file + u".png"_s)) << slot.toStdString();
        }
    }
    {
        CReportWord word(m_report);
        int steps = 0;
        word.SetProgressStep([&steps] { ++steps; });
        ASSERT_NE(word.ExportAnalysisReportToWord(report), 0);
        EXPECT_GT(steps, 0);
        EXPECT_TRUE(word.m_Pictures.empty());
    }
    // The material sheet, in a report of its own.
    CPrintReport material;
    QFile::remove(ProgramFolder() + u"temp.txt"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_EXAMPLES_DIR "/printmat/temp.txt"), ProgramFolder() + u"temp.txt"_s));
    ASSERT_TRUE(material.ReadMaterialData());
    {
        CReportWord word(material);
        ASSERT_NE(word.ExportMaterialSheetToWord(sheet), 0);
        // The sheet is a title page with the strain fitting, the SR-N fitting
        // and the strain-inversion part.
        EXPECT_EQ(word.m_WordPageCounter, 2);
        EXPECT_EQ(PageBreaks(sheet), 2);
    }
    EXPECT_EQ(material.m_LinesPerPage, CPrintReport::kLinesPerPage);

    const ToolRun convert = ConvertToPdf(soffice, out, {report, sheet});
    ASSERT_EQ(convert.exitCode, 0) << convert.out.toStdString();

    const struct {
        QString document;
        QStringList texts;
    } expects[] = {
        // The contents, then chapter 4 with the first initial circle of
        // slip_initial.txt ("0.150 1 15.000 12.000 13.000 905.20 1278.14 ...").
        {report, {u"（目次は Word で文書を開いたときに更新されます。）"_s, u"4. 解析詳細"_s, u"905.200"_s, u"1278.140"_s}},
        {sheet, {u"砂礫土C"_s, u"堤体盛土（サンプル材料シート）"_s, u"礫質土①"_s, u"18.000"_s, u"2.500000E-3"_s, u"DA 2"_s,
                 u"DA 5"_s, u"DA 10"_s, u"α(DA)"_s, u"β(DA)"_s, u"C(DA)"_s}},
    };
    for (const auto& e : expects) {
        SCOPED_TRACE(e.document.toStdString());
        const QString pdf = out + u'/' + QFileInfo(e.document).completeBaseName() + u".pdf"_s;
        ASSERT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_EQ(PdfPages(pdf), PageBreaks(e.document) + 1);
        const QString text = SqueezedWide(PdfText(pdf));
        for (const QString& t : e.texts)
            EXPECT_TRUE(text.contains(SqueezedWide(t))) << t.toStdString();
        EXPECT_FALSE(text.contains(u"〔"_s)) << "a field was left unfilled";
        // The strain-inversion coefficients each on one line of its cell
        // (examples/printmat: "0.202068,0.353739,13.735780,..."), not wrapped.
        if (e.document == sheet) {
            const QString raw = PdfText(pdf);
            for (const QString& value : {u"0.202068"_s, u"0.353739"_s, u"13.73578"_s, u"4.812662E-7"_s, u"-0.069247"_s, u"-0.039304"_s})
                EXPECT_TRUE(raw.contains(value)) << value.toStdString();
        }
        // The legend of the function column ("関数：1 多項式，…") stands under
        // each of the three coefficient tables (3) to (5), on the table's own
        // page, never on a page of its own.
        if (e.document == report) {
            const QStringList pages = PdfText(pdf).split(u'\f');
            const QRegularExpression table(u"\\([345]\\)液状化強度－[αβC]\\(DA\\)"_s);
            const QString legend = Squeezed(u"関数：1 多項式，2 指数関数1，3 指数関数2，4 指数べき乗"_s);
            int legends = 0;
            for (int i = 0; i < pages.size(); ++i) {
                const QString page = Squeezed(pages[i]);
                EXPECT_EQ(page.count(legend), page.count(table)) << "page " << i + 1;
                legends += page.count(legend);
            }
            EXPECT_EQ(legends, 3);
        }
        // Pages of an earlier run go first, so that none is left over.
        QDir shotDir(shots);
        for (const QString& old : shotDir.entryList({QFileInfo(e.document).completeBaseName() + u"-*.png"_s}))
            shotDir.remove(old);
        RenderPages(pdf, shots + u'/' + QFileInfo(e.document).completeBaseName(), 60000);
    }
}
