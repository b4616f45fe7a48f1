// The front chapters, the stability results and the result figures of the
// bundled print sample written through the Word-output library into the real
// template, then opened by LibreOffice headless: the document converts, has
// one page more than page breaks were written, and shows the values the
// chapters set. The pages are rendered to PNG under
// <build>/screenshots/reportword/ for a look. The figures are stand-in
// pictures labelled with their graph names.
#include "PrintReport.h"
#include "ReportWord.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;  // -1: did not start or did not end in time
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

QImage StandIn(const QString& name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, 0);
    QFont font = p.font();
    font.setPixelSize(std::max(10, w / 36));
    p.setFont(font);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, name);
    return image;
}

} // namespace

TEST(WordChaptersLibreOffice, SampleChaptersOpenWithTheirPagesAndTexts)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (libreoffice-writer-nogui) is not installed; run scripts/install-deps";
    const QString build = qEnvironmentVariable("VANTREL_BUILD_DIR", QDir::tempPath());
    const QString folder = build + QStringLiteral("/scratch/reportword_chapters");
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));

    CPrintReport report;
    const QString examples = QStringLiteral(VANTREL_EXAMPLES_DIR "/print/");
    {
        CTextFile file;
        ASSERT_TRUE(file.Open(examples + QStringLiteral("temp.txt"), CTextFile::modeRead));
        ASSERT_TRUE(report.m_Project.Read(file));
        file.Close();
    }
    // The result files named by file name lie beside the sample.
    for (QString& path : report.m_Project.m_ResultTexts) {
        if (!path.isEmpty() && !path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')))
            path = examples + path;
    }
    // Every item of these chapters; the response-waveform block (19 to 21) and
    // the softening parts (15, 16) belong to other writers.
    auto& switches = report.m_Project.m_Print.m_switches;
    switches.assign(82, false);
    for (int item = 0; item <= 54; ++item)
        switches[size_t(item)] = !(item >= 19 && item <= 21) && item != 15 && item != 16;

    CReportWord word(report);
    word.StoreWordPicture(QStringLiteral("モデル図"), StandIn(QStringLiteral("モデル図"), 942, 420));
    const char* const circles[] = {"EnumPCSfsmin", "EnumPCSkhmin", "初期_探索結果", "EnumPCSdmaxinit",
                                   "EnumPCSdmax",  "EnumPCStmininit", "EnumPCStmin", "臨界_探索結果"};
    for (int k = 0; k < 8; ++k) {
        const QString name = QStringLiteral("最大変位量の円弧すべり_%1:%2").arg(QString::fromUtf8(circles[k])).arg(k);
        word.StoreWordPicture(name, StandIn(name, 978, 1338));
    }
    for (int i = 0; i < 2; ++i)
        word.StoreWordPicture(QStringLiteral("Acc_%1").arg(i), StandIn(QStringLiteral("Acc_%1").arg(i), 486, 1338));
    for (int i = 0; i < 4; ++i) {
        word.StoreWordPicture(QStringLiteral("コンター_%1").arg(i), StandIn(QStringLiteral("コンター_%1").arg(i), 954, 648));
        word.StoreWordPicture(QStringLiteral("変位量_%1").arg(i), StandIn(QStringLiteral("変位量_%1").arg(i), 852, 324));
    }

    std::unique_ptr<WordOutput> out = MakeMivWordOutput();
    WordOutput* w = out.get();
    ASSERT_TRUE(w->CreateDispatch(QStringLiteral("MivWord0.MivWord.1")));
    ASSERT_TRUE(w->Open(QStringLiteral(VANTREL_WORD_TEMPLATES_DIR "/ORVAD.docm"), true));
    word.SetChapterOutput(std::move(out));
    word.WriteCoverToWord();
    word.WriteInputDataToWord();
    word.WriteConditionsToWord();
    word.WriteCalcSettingsToWord();
    word.WriteStabilityResultsToWord();
    word.WriteResultFiguresToWord();
    w->Emit(QStringLiteral("Ｅｎｄ"));
    const QString docm = folder + QStringLiteral("/chapters.docm");
    ASSERT_NE(w->SaveAs(docm), 0);
    w->Close();
    w->ReleaseDispatch();
    EXPECT_TRUE(word.m_Pictures.empty()) << "every stand-in picture was handed over";

    QTemporaryDir profile;
    ASSERT_TRUE(profile.isValid());
    const ToolRun convert = RunTool(soffice,
                                    {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                                     QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                                     QStringLiteral("pdf"), QStringLiteral("--outdir"), folder, docm},
                                    240000);
    ASSERT_EQ(convert.exitCode, 0) << convert.out.toStdString();
    const QString pdf = folder + QStringLiteral("/chapters.pdf");
    ASSERT_GT(QFileInfo(pdf).size(), 0);

    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {pdf}, 30000);
    int pages = -1;
    for (const QString& line : info.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            pages = line.mid(6).trimmed().toInt();
    }
    // The cover block of the template ends its own page; every page break the
    // writers counted starts one more, and no block of the sample overruns the
    // writers' line estimate.
    EXPECT_EQ(pages, word.m_WordPageCounter + 2);

    const auto squeeze = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const QString text =
        squeeze(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, 30000).out);
    const clsKoProject& p = report.m_Project;
    const QStringList expected = {
        p.m_Print.GetText(1),
        QStringLiteral("(ORVAD研究会)"),
        p.m_Setting.m_ProjectText,
        p.m_Soils.GetCount() > 0 ? p.m_Soils.GetAt(0).m_Name : QString(),
        QStringLiteral("節点の座標"),
        QStringLiteral("詳細結果"),
        QStringLiteral("合計"),
        QStringLiteral("損傷度コンター"),
    };
    for (const QString& t : expected)
        EXPECT_TRUE(text.contains(squeeze(t))) << t.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("〔"))) << "a field was left unfilled";

    const QString shots = build + QStringLiteral("/screenshots/reportword");
    QDir().mkpath(shots);
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                                         shots + QStringLiteral("/chapters")},
            120000);
}
