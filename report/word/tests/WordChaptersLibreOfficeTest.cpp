// The front chapters, the stability results and the result figures of the
// bundled print sample written through the Word-output library into the real
// template, then opened by LibreOffice headless: the document converts, has
// one page more than page breaks were written, and shows the values the
// chapters set. The pages are rendered to PNG under
// <build>/screenshots/reportword/ for a look. The figures are stand-in
// pictures labelled with their graph names.
#include "AppFolder.h"
#include "LibreOfficeRun.h"
#include "PrintReport.h"
#include "ReportWord.h"
#include "ScreenshotFolder.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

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

// The sample project of examples/print, read with its folder as the program
// folder: the result files it names bare lie beside it.
void ReadSample(CPrintReport& report)
{
    const QString examples = QStringLiteral(VANTREL_EXAMPLES_DIR "/print/");
    CTextFile file;
    ASSERT_TRUE(file.Open(examples + QStringLiteral("temp.txt"), CTextFile::modeRead));
    SetAppFolderForTesting(examples);
    const bool read = report.m_Project.Read(file);
    SetAppFolderForTesting(QString());
    ASSERT_TRUE(read);
    file.Close();
    for (const QString& path : report.m_Project.m_ResultTexts)
        ASSERT_TRUE(path.isEmpty() || QFile::exists(path)) << path.toStdString();
}

void SelectItems(CPrintReport& report, const std::vector<int>& items)
{
    auto& switches = report.m_Project.m_Print.m_switches;
    switches.assign(82, false);
    for (int item : items)
        switches[size_t(item)] = true;
}

// Stand-in pictures of the figures of these chapters, under their graph names.
void StorePictures(CReportWord& word)
{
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
}

// The chapters of the report's selected items into a document at path, as
// the export runs them: open the template, the writers of the selected
// items in order, "Ｅｎｄ", save. The page breaks the writers counted; -1 when it was not saved.
int WriteChapters(CPrintReport& report, const QString& path)
{
    CReportWord word(report);
    StorePictures(word);
    std::unique_ptr<WordOutput> out = MakeMivWordOutput();
    WordOutput* w = out.get();
    if (!w->CreateDispatch(QStringLiteral("MivWord0.MivWord.1"))
        || !w->Open(QStringLiteral(VANTREL_WORD_TEMPLATES_DIR "/ORVAD.docm"), true))
        return -1;
    word.SetChapterOutput(std::move(out));
    const clsKoPrint& print = report.m_Project.m_Print;
    if (print.IsSelected(0))
        word.WriteCoverToWord();
    if (print.IsSelected(2)) {
        word.WriteInputDataToWord();
        if (print.IsSelected(10))
            word.WriteConditionsToWord();
        if (print.IsSelected(17))
            word.WriteCalcSettingsToWord();
    }
    if (print.IsSelected(24))
        word.WriteStabilityResultsToWord();
    if (print.IsSelected(36))
        word.WriteResultFiguresToWord();
    w->Emit(QStringLiteral("Ｅｎｄ"));
    const int saved = w->SaveAs(path);
    w->Close();
    w->ReleaseDispatch();
    return saved != 0 ? word.m_WordPageCounter : -1;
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

    // The sample with every item of these chapters, the softening parts and
    // the response-waveform block of the calculation settings among them.
    CPrintReport sample;
    ReadSample(sample);
    std::vector<int> items;
    for (int item = 0; item <= 54; ++item)
        items.push_back(item);
    SelectItems(sample, items);
    const QString chapters = folder + QStringLiteral("/chapters.docm");
    const int chapterBreaks = WriteChapters(sample, chapters);
    ASSERT_GE(chapterBreaks, 0);

    // Long tables: 45 soils, 120 nodes in two columns over two pages, 25
    // layers of 30 nodes, split where the writers count a full page.
    CPrintReport longTables;
    ReadSample(longTables);
    clsKoProject& p = longTables.m_Project;
    for (int j = p.m_Soils.GetCount(); j < 45; ++j) {
        clsKoSoil soil = p.m_Soils.GetAt(j % 2);
        soil.m_Name = QStringLiteral("土層%1").arg(j + 1);
        p.m_Soils.Add(soil);
    }
    for (int i = p.m_Nodes.GetCount(); i < 120; ++i)
        p.m_Nodes.Add(NodePoint(0.5 * i, -0.25 * i));
    for (int l = p.m_Layers.GetCount(); l < 25; ++l) {
        clsKoLayer layer;
        for (int n = 100; n < 130; ++n)
            layer.AddNodeNo(n);
        p.m_Layers.Add(layer);
    }
    SelectItems(longTables, {2, 4, 6, 7, 8, 9});
    const QString tables = folder + QStringLiteral("/tables.docm");
    const int tableBreaks = WriteChapters(longTables, tables);
    ASSERT_GE(tableBreaks, 0);

    const ToolRun convert = ConvertToPdf(soffice, folder, {chapters, tables});
    ASSERT_EQ(convert.exitCode, 0) << convert.out.toStdString();

    struct Expect {
        QString name;
        int pages;  // every counted page break starts a page; the cover block ends its own
        QStringList texts;
    };
    const Expect expects[] = {
        {QStringLiteral("chapters"), chapterBreaks + 2,
         {sample.m_Project.m_Print.GetText(1), QStringLiteral("(ORVAD研究会)"), sample.m_Project.m_Setting.m_ProjectText,
          sample.m_Project.m_Soils.GetAt(0).m_Name, QStringLiteral("節点の座標"), QStringLiteral("詳細結果(初期時)"),
          QStringLiteral("合計"), QStringLiteral("損傷度コンター")}},
        {QStringLiteral("tables"), tableBreaks + 1,
         {QStringLiteral("土層45"), QStringLiteral("59.500"), QStringLiteral("-29.750"), QStringLiteral("128,129")}},
    };
    const QString shots = ScreenshotFolder(QStringLiteral("reportword"));
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name.toStdString());
        const QString pdf = folder + QLatin1Char('/') + e.name + QStringLiteral(".pdf");
        ASSERT_GT(QFileInfo(pdf).size(), 0);
        // No block overruns the writers' line estimate: no page of its own.
        EXPECT_EQ(PdfPages(pdf), e.pages);
        const QString text = Squeezed(PdfText(pdf));
        for (const QString& t : e.texts)
            EXPECT_TRUE(text.contains(Squeezed(t))) << t.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("〔"))) << "a field was left unfilled";
        RenderPages(pdf, shots + QLatin1Char('/') + e.name, 120000);
    }
}
