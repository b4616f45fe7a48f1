// The chapters written with the real Word-output library into the real
// template, from the bundled print sample (and a one-dimensional column of
// our own): LibreOffice opens the document, the texts of the chapters are in
// it, and its pages are rendered to
// <build>/screenshots/reportword/details-waves-*.png.
#include "AppFolder.h"
#include "LibreOfficeRun.h"
#include "PrintReport.h"
#include "ReportWord.h"
#include "ScreenshotFolder.h"
#include "TextFile.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A stand-in picture: a framed box that names the graph.
QImage Placeholder(const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(0, 0, width - 1, height - 1);
    p.drawLine(0, height - 1, width - 1, 0);
    QFont font = p.font();
    // The label grows with the picture, a twelfth of its height but at least 12 pixels: a height
    // of 288 gives 24, one of 504 gives 42.
    font.setPixelSize(std::max(12, height / 12));
    p.setFont(font);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, name);
    return image;
}

// The sample's "temp.txt" in folder, its result files named by full path.
// The sample as the host leaves it in the program folder: its command file
// and, beside it, the result files it names bare.
void CopySample(const QString& folder)
{
    const QDir sample(QStringLiteral(VANTREL_EXAMPLES_DIR "/print/"));
    // QFile::copy does not overwrite, so the folder must hold none of these names beforehand. The
    // assertion ends only this helper, not the test that calls it.
    for (const QString& name : sample.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(sample.filePath(name), folder + "/" + name)) << name.toStdString();
}

} // namespace

// Runs from the sample on disk to rendered pages: read the report, store the pictures, write the
// chapters into one open document, save it, convert it to PDF, then search its text.
TEST(WordChapterPages, ChaptersOpenInLibreOfficeWithTheirTexts)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice is not installed; run scripts/install-deps";
    const QString build = qEnvironmentVariable("VANTREL_BUILD_DIR", QDir::tempPath());
    const QString folder = build + QStringLiteral("/test-scratch/reportword/details-waves");
    // Emptying the folder lets the sample be copied again and keeps a document or PDF of an
    // earlier run from passing for this one.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    CopySample(folder);
    // The folder must be set before the read, because the command file and the results it names
    // bare are looked for there.
    SetAppFolderForTesting(folder + "/");

    CPrintReport report;
    report.SetMessageHandler([](const QString&) {});
    ASSERT_TRUE(report.ReadPrintData());
    SetAppFolderForTesting(QString());
    // Replaces the selection that came with the sample: indexes 0 to 83 are all on, so no chapter
    // is skipped for a switch that is off.
    report.m_PrintSwitches.m_switches.assign(84, true);

    CReportWord word(report);
    // The pictures as the picture store names them, with their sizes.
    for (int i = 0; i < 3; ++i)
        for (const char* kind : {"SliceDamage_", "SliceDA_", "SliceAngle_", "SliceVertical_", "SliceShear_"})
            word.StoreWordPicture(QLatin1String(kind) + QString::number(i),
                                  Placeholder(QLatin1String(kind) + QString::number(i), 930, 288));
    // These count the pictures, not the soils, while the part after the colon is the soil index.
    // If soils 0 and 2 soften, their names are FIT_Strain_0:0 and FIT_Strain_1:2.
    int ks = 0, kd = 0;
    for (int s = 0; s < report.m_Project.m_Soils.GetCount(); ++s) {
        const QString soil = ":" + QString::number(s);
        if (word.HasSofteningPicture(s)) {
            const QString name = "FIT_Strain_" + QString::number(ks++) + soil;
            word.StoreWordPicture(name, Placeholder(name, 912, 504));
        }
        if (word.HasFittingChapter(s)) {
            const QString da = "FIT_DA_" + QString::number(kd) + soil;
            // The number moves on here, after both names have used it, so the two pictures of one
            // soil share it.
            const QString diagram = "FIT_SRNDiagram_" + QString::number(kd++) + soil;
            word.StoreWordPicture(da, Placeholder(da, 912, 504));
            word.StoreWordPicture(diagram, Placeholder(diagram, 912, 504));
        }
    }
    for (const QString& name : {QStringLiteral(u"地震波形_時間加速度_1"), QStringLiteral(u"地震波形_加速度応答スペクトル_1"),
                                QStringLiteral(u"地震波形_フーリエスペクトル_1"), QStringLiteral(u"地震波形_時間加速度(天端)_3"),
                                QStringLiteral(u"地震波形_時間加速度(底面)_4")})
        word.StoreWordPicture(name, Placeholder(name, 840, 405));
    word.StoreWordPicture(QStringLiteral(u"応答倍率_簡易"), Placeholder(QStringLiteral(u"応答倍率_簡易"), 840, 600));
    word.StoreWordPicture(QStringLiteral(u"堤体計算位置"), Placeholder(QStringLiteral(u"堤体計算位置"), 840, 560));
    word.StoreWordPicture(QStringLiteral(u"観測位置"), Placeholder(QStringLiteral(u"観測位置"), 375, 727));
    word.StoreWordPicture(QStringLiteral(u"(実験データ)減衰特性の詳細_0:0"), Placeholder(QStringLiteral(u"減衰 0"), 870, 360));
    word.StoreWordPicture(QStringLiteral(u"減衰特性の詳細_1:1"), Placeholder(QStringLiteral(u"減衰 1"), 870, 360));

    // The writer takes over the output, and the test goes on through the reference from Output().
    // That reference is good only while the writer keeps this output.
    word.SetChapterOutput(MakeMivWordOutput());
    WordOutput& out = *word.Output();
    ASSERT_TRUE(out.CreateDispatch(QStringLiteral("MivWord0.MivWord.1")));
    ASSERT_TRUE(out.Open(QStringLiteral(VANTREL_WORD_TEMPLATES_DIR "/ORVAD.docm"), true));
    word.WriteSofteningToWord();
    word.WriteFittingParametersToWord();
    word.m_PageUsed = true;
    word.WriteAnalysisDetailsToWord();
    // The wave method picks the kind of ratio details, so it is set to 0 for the simple ratio here
    // and to 1 before the one-dimensional part.
    report.m_Project.m_ResData.m_WaveMethod = 0;
    report.m_Project.m_ResData.m_ResWave.m_FromWave = true;
    word.WriteSimpleRatioDetailsToWord();

    // A one-dimensional column of our own: two soils, a laboratory-data and
    // a GHE material over a linear base.
    clsKoResData& data = report.m_Project.m_ResData;
    data.m_WaveMethod = 1;
    ResponseAnalysisSetting& settings = report.m_ResponseSettings;
    // The first segment runs from 10 to 4 and the second from 4 to -6, so they meet at 4 without a
    // gap.
    settings.m_segments = {SoilColumnSegment(1, 10, 4), SoilColumnSegment(2, 4, -6)};
    settings.m_segments[1].m_UnderWater = true;
    auto lab = std::make_unique<CZelkLaboDataModel>();
    lab->SetTypeCode(3);
    lab->SetName(QStringLiteral(u"盛土"));
    std::vector<LabPoint> points;
    // Twelve points: the first value doubles from 1e-6 to 2.048e-3, the second falls from 1 to
    // 0.23 and the third rises from 0 to 16.5.
    for (int i = 0; i < 12; ++i)
        points.emplace_back(1e-6 * std::pow(2.0, i), 1 - 0.07 * i, 1.5 * i);
    lab->SetLabPoints(points);
    auto ghe = std::make_unique<CZelkGHEModel>();
    ghe->SetTypeCode(1);
    ghe->SetName(QStringLiteral(u"基礎地盤"));
    ghe->SetHDModel();
    auto base = std::make_unique<CZelkIsoElasticVisoType>();
    base->SetName(QStringLiteral(u"解析基盤"));
    // The casts give the list one element type. The pointers only borrow the materials, so this
    // loop must run before the moves below, which leave lab, ghe and base null.
    for (CMaterialForZelk* m : {static_cast<CMaterialForZelk*>(lab.get()), static_cast<CMaterialForZelk*>(ghe.get()),
                                static_cast<CMaterialForZelk*>(base.get())}) {
        m->SetUnitWeight(18);
        m->SetSaturatedUnitWeight(19);
        m->SetPoissonRatio(0.45);
        m->SetInitialDamping(2);
        m->SetShearWaveVelocity(180);
    }
    // The sample's own materials go first. The order then matters: the two soils, and the linear
    // base last, beneath them.
    settings.m_materials.clear();
    settings.m_materials.push_back(std::move(lab));
    settings.m_materials.push_back(std::move(ghe));
    settings.m_materials.push_back(std::move(base));
    settings.m_pullBack = false;
    word.WriteOneDimRatioDetailsToWord();
    // The end block is written after the last chapter and before the save, as in the export.
    out.Emit(QStringLiteral(u"Ｅｎｄ"));
    const QString docm = folder + "/details-waves.docm";
    // SaveAs reports failure as 0. The document is closed and released before LibreOffice gets to
    // open it.
    ASSERT_NE(out.SaveAs(docm), 0);
    out.Close();
    out.ReleaseDispatch();
    EXPECT_GT(word.m_WordPageCounter, 5);

    const ToolRun convert = ConvertToPdf(soffice, folder, {docm});
    ASSERT_EQ(convert.exitCode, 0) << convert.out.toStdString();
    // The PDF lies beside the document under the same base name.
    const QString pdf = folder + "/details-waves.pdf";
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    const QString text = Squeezed(PdfText(pdf));
    // Texts of each chapter, from the sample's result files and host data.
    for (const QString& t : {QStringLiteral(u"盛土"), QStringLiteral(u"液状化強度"), QStringLiteral("905.200"),
                             QStringLiteral("1278.140"), QStringLiteral(u"フィッティングパラメータ"), QStringLiteral(u"バイリニア"),
                             QStringLiteral(u"実験データ"), QStringLiteral(u"HDモデル"), QStringLiteral(u"解析基盤"),
                             QStringLiteral(u"行う")}) {
        EXPECT_TRUE(text.contains(t)) << t.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("〔"))) << "a field was left unfilled";

    const QString shots = ScreenshotFolder(QStringLiteral("reportword"));
    // Old pages are removed before rendering, so the final check can be met only by pages of this
    // run.
    for (const QString& old : QDir(shots).entryList({"details-waves-*.png"}))
        QFile::remove(shots + "/" + old);
    RenderPages(pdf, shots + "/details-waves", 120000);
    EXPECT_FALSE(QDir(shots).entryList({"details-waves-*.png"}).isEmpty());
}
