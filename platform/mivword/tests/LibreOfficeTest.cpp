// The documents the library writes open in LibreOffice: each is converted to PDF
// headless (its own profile folder, bounded in time), and the PDF has one page per
// page break and shows the texts that were set. The pages are also rendered to
// PNG under <build>/screenshots/mivword/ for a look.
#include "MivWord.h"
#include "MivWordTestSupport.h"
#include "SampleReport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kPrnFiles = QStringLiteral(MIVWORD_TEMPLATES_DIR);

struct ToolRun {
    int exitCode = -1;      // -1: did not start or did not end in time
    QString out;
};

ToolRun RunTool(const QString& program, const QStringList& args, int timeoutMs)
{
    ToolRun r;
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, args);
    if (!proc.waitForStarted(10000))
        return r;
    if (!proc.waitForFinished(timeoutMs)) {
        proc.kill();
        proc.waitForFinished(5000);
        return r;
    }
    r.out = QString::fromUtf8(proc.readAll());
    if (proc.exitStatus() == QProcess::NormalExit)
        r.exitCode = proc.exitCode();
    return r;
}

int PdfPages(const QString& pdf)
{
    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {pdf}, 30000);
    for (const QString& line : info.out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QString PdfText(const QString& pdf)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, 30000).out;
}

int PageBreaksOf(const QString& docx)
{
    pugi::xml_document doc;
    return LoadMainDocument(docx, &doc) ? CountPageBreaks(doc) : -1;
}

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

    // A profile of its own, so that no other LibreOffice of the machine is joined
    // and no setting of the user's changes the conversion.
    QTemporaryDir profile;
    ASSERT_TRUE(profile.isValid());
    const ToolRun convert = RunTool(soffice,
                                {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                                 QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                                 QStringLiteral("pdf"), QStringLiteral("--outdir"), folder, report, sheet, probe},
                                240000);
    ASSERT_EQ(convert.exitCode, 0) << convert.out.toStdString();

    struct Expect {
        QString document;
        QStringList texts;
    };
    const Expect expects[] = {
        {report, {"盛土の地震時安定性照査", "株式会社 地盤解析技術研究所", "目", "1. 入力データ", "解析の種類", "ニューマークD法",
                  "○○川右岸堤防 No.12+50", "As1 沖積砂層", "節点の座標", "10.000", "2. 解析結果", "詳細結果(最小安全率円弧)",
                  "4521.337", "3. 結果図", "最小降伏震度円弧", "損傷度コンター", "4. 解析詳細", "臨界円弧すべり (最大変位円弧)",
                  "0.59000", "応答倍率の詳細", "812.345"}},
        {sheet, {"材料パラメータ", "As1 沖積砂層", "ひずみ－見掛けの摩擦角関係のフィッティング", "γDA", "3.141593E-02",
                 "2. SR-N関係のフィッティング", "DA 4", "多項式"}},
        {probe, {"前文", "題：試験", "礫質土", "以上"}},
    };
    const QString shots = qEnvironmentVariable("VANTREL_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/screenshots/mivword");
    QDir().mkpath(shots);
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.document.toStdString());
        const QString pdf = folder + QLatin1Char('/') + QFileInfo(e.document).completeBaseName() + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo(pdf).size() > 0);
        EXPECT_EQ(PdfPages(pdf), PageBreaksOf(e.document) + 1);
        // pdftotext puts blanks between Latin and Japanese letters and breaks long
        // cells: the texts are compared without any white space.
        auto squeeze = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
        const QString text = squeeze(PdfText(pdf));
        for (const QString& t : e.texts)
            EXPECT_TRUE(text.contains(squeeze(t))) << t.toStdString();
        // The placeholders of the template never reach a document.
        EXPECT_FALSE(text.contains(QStringLiteral("〔"))) << "a field was left unfilled";
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                                             shots + QLatin1Char('/') + QFileInfo(e.document).completeBaseName()}, 60000);
    }
}
