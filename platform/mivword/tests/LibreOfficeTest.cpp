// The documents the library writes open in LibreOffice: each is converted to PDF
// headless (its own profile folder, bounded in time), and the PDF has one page per
// page break and shows the texts that were set. The pages are also rendered to
// PNG under <build>/screenshots/mivword/ for a look.
#include "MivWord.h"
#include "LibreOfficeRun.h"
#include "MivWordTestSupport.h"
#include "SampleReport.h"
#include "ScreenshotFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

const QString kPrnFiles = QStringLiteral(MIVWORD_TEMPLATES_DIR);

// The -1 for an unreadable document makes the test expect 0 pages, which matches neither a real
// PDF nor PdfPages' own -1.
int PageBreaksOf(const QString& docx)
{
    pugi::xml_document doc;
    return LoadMainDocument(docx, &doc) ? CountPageBreaks(doc) : -1;
}

// Runs one full session from connecting to releasing. fill is a plain function pointer, so the
// lambdas passed in cannot capture anything and build their strings themselves. Only the result of
// SaveAs is returned: a template that failed to open shows up there as 0.
bool Write(const QString& templatePath, const QString& out, void (*fill)(CMivWord&))
{
    CMivWord w;
    w.CreateDispatch(QString::fromLatin1(CMivWord::ProgId));
    w.Open(templatePath, true);
    fill(w);
    const int saved = w.SaveAs(out);
    w.Close();
    w.ReleaseDispatch();
    return saved != 0;
}

} // namespace

// Writes three documents, converts them together and then checks each PDF against its own
// document. The ASSERT lines end the test where later steps would have nothing to work on; the
// EXPECT lines let it go on, so one run reports every missing text.
TEST(LibreOffice, ProducedDocumentsConvertToPdfWithTheirPagesAndTexts)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (libreoffice-writer-nogui) is not installed; run scripts/install-deps";
    const QString folder = ScratchFolder(QStringLiteral("libreoffice"));
    const QString report = folder + QStringLiteral("/report.docm");
    const QString sheet = folder + QStringLiteral("/material.docx");
    const QString probe = folder + QStringLiteral("/probe.docm");

    ASSERT_TRUE(Write(kPrnFiles + QStringLiteral("/ORVAD.docm"), report, [](CMivWord& w) {
        WriteSampleAnalysisReport(w, SampleReportSize{});
    }));
    ASSERT_TRUE(Write(kPrnFiles + QStringLiteral("/MaterialParam.docx"), sheet, [](CMivWord& w) { WriteSampleMaterialSheet(w); }));
    // The probe emits one page break, between the table and the picture, so its PDF should have
    // two pages.
    ASSERT_TRUE(Write(QStringLiteral(MIVWORD_PROBE_TEMPLATE), probe, [](CMivWord& w) {
        w.SetText(QStringLiteral("題名"), QStringLiteral("試験"));
        w.Emit(QStringLiteral("Ｔｉｔｌｅ"));
        w.SetCell(QStringLiteral("番号"), 0, QStringLiteral("7"));
        w.SetCell(QStringLiteral("名前"), 0, QStringLiteral("礫質土"));
        w.Emit(QStringLiteral("表"));
        w.Emit(QStringLiteral("ＳｅｔＲｅｔｕｒｎ"));
        w.SetPicture(QStringLiteral("図１"), SampleGraph(400, 200, QStringLiteral("図"), 0));
        w.Emit(QStringLiteral("図"));
        w.Emit(QStringLiteral("Ｅｎｄ"));
    }));

    // One soffice run handles all three documents, so they share its time limit.
    const ToolRun convert = ConvertToPdf(soffice, folder, {report, sheet, probe});
    ASSERT_EQ(convert.exitCode, 0) << convert.out.toStdString();

    struct Expect {
        QString document;
        QStringList texts;
    };
    // The texts mix template wording with values that were set: "題：試験" needs the label from the
    // template and the title from SetText next to each other.
    const Expect expects[] = {
        {report, {"盛土の地震時安定性照査", "株式会社 地盤解析技術研究所", "目", "1. 入力データ", "解析の種類", "ニューマークD法",
                  "○○川右岸堤防 No.12+50", "As1 沖積砂層", "節点の座標", "10.000", "2. 解析結果", "詳細結果(最小安全率円弧)",
                  "4521.337", "3. 結果図", "最小降伏震度円弧", "損傷度コンター", "4. 解析詳細", "臨界円弧すべり (最大変位円弧)",
                  "0.59000", "応答倍率の詳細", "812.345"}},
        {sheet, {"材料パラメータ", "As1 沖積砂層", "ひずみ－見掛けの摩擦角関係のフィッティング", "γDA", "3.141593E-02",
                 "2. SR-N関係のフィッティング", "DA 4", "多項式"}},
        {probe, {"前文", "題：試験", "礫質土", "以上"}},
    };
    const QString shots = ScreenshotFolder(QStringLiteral("mivword"));
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.document.toStdString());
        // The PDF takes the base name of its document, as in report.docm to report.pdf, so the
        // three base names must stay different.
        const QString pdf = folder + QLatin1Char('/') + QFileInfo(e.document).completeBaseName() + QStringLiteral(".pdf");
        // The size is 0 for a missing file too, so this covers both no PDF and an empty one.
        ASSERT_TRUE(QFileInfo(pdf).size() > 0);
        // Breaks separate pages, hence the one added. Content that overflows onto an extra page
        // also fails here.
        EXPECT_EQ(PdfPages(pdf), PageBreaksOf(e.document) + 1);
        // Both sides of the comparison are squeezed, so blanks in the expected texts do not
        // matter.
        const QString text = Squeezed(PdfText(pdf));
        for (const QString& t : e.texts)
            EXPECT_TRUE(text.contains(Squeezed(t))) << t.toStdString();
        // The placeholders of the template never reach a document.
        EXPECT_FALSE(text.contains(QStringLiteral("〔"))) << "a field was left unfilled";
        // Reached even when a text check above has failed, so the pictures are there to help
        // explain it.
        RenderPages(pdf, shots + QLatin1Char('/') + QFileInfo(e.document).completeBaseName(), 60000);
    }
}
