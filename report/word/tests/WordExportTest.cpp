// The export drivers of both reports against the recording Word output: the
// chapters chosen by the report item switches, the calls around them, and the
// failure paths (server not starting, template not readable, save failing).
#include "ReportWord.h"

#include "AppFolder.h"
#include "MivWord.h"
#include "PrintReport.h"
#include "RecordingWordOutput.h"
#include "WordTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds print settings with just the given items switched on. The subscript below has no range
// check, so items must stay within 0 to 81, the size assigned here; 81 is the highest one used.
clsKoPrint Switches(std::initializer_list<int> items)
{
    clsKoPrint print;
    print.m_switches.assign(82, false);
    for (int i : items)
        print.m_switches[size_t(i)] = true;
    return print;
}

// Fixture that runs the export without Word. A test sets the connect, open and save outcomes
// first, runs an export, then reads the recorded calls through m_out.
class WordExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its temporary folder.
        ASSERT_TRUE(m_dir.isValid());
        SetAppFolderForTesting(m_dir.path() + "/");
        // The factory captures the fixture and reads the three outcome members when it is called,
        // not here. A test can therefore change them after SetUp, even between two exports in a
        // loop, as long as it does so before the export.
        m_word.SetOutputFactory([this] {
            auto out = std::make_unique<RecordingWordOutput>();
            out->connects = m_connects;
            out->opens = m_opens;
            out->saves = m_saves;
            // The raw pointer is taken before ownership leaves with the returned unique_ptr. It
            // refers to the output created last, so every further export that makes an output
            // moves it on.
            m_out = out.get();
            return out;
        });
        m_word.SetTemplateFolder(u"/templates/"_s);
        m_word.SetProgressStep([this] { ++m_steps; });
        m_word.SetMessageHandler([this](const QString& text) { m_messages << text; });
        // The figures are not this test's business: every picture stays white.
        for (FrameFamily f : {FrameFamily::SlopeStability, FrameFamily::ResponseWave, FrameFamily::Fitting})
            m_word.SetFigurePainter(f, {});
    }
    // The folder override outlives the fixture object, so it is reset here; otherwise the next
    // test would inherit a path that is deleted together with m_dir.
    void TearDown() override { SetAppFolderForTesting(QString()); }

    QTemporaryDir m_dir;
    CPrintReport m_report;
    // Members are initialised in declaration order, so m_report has to stand above m_word, which
    // is constructed from it.
    CReportWord m_word{m_report};
    RecordingWordOutput* m_out = nullptr;
    bool m_connects = true;
    bool m_opens = true;
    // An int like the export's own result: with 1 the export returns 1, with 0 the failed save
    // turns the result into 0.
    int m_saves = 1;
    // Counts progress steps; a drawn picture and a page break add one each.
    int m_steps = 0;
    QStringList m_messages;
};

}  // namespace

// Checks the choice of chapters from the switches alone, with no report, output or file involved.
// For example {10, 17, 36} gives one writer, because 10 and 17 count only together with 2.
TEST(WordChapters, TheSwitchesChooseTheChaptersInDocumentOrder)
{
    const struct {
        std::initializer_list<int> items;
        QStringList writers;
    } cases[] = {
        {{}, {}},
        {{0, 1}, {"WriteCoverToWord", "WriteContentsToWord"}},
        {{1, 24}, {"WriteContentsToWord", "WriteStabilityResultsToWord"}},
        // The conditions and the calculation settings only inside the input data.
        {{10, 17, 36}, {"WriteResultFiguresToWord"}},
        {{2, 17}, {"WriteInputDataToWord", "WriteCalcSettingsToWord"}},
        {{2, 10, 17}, {"WriteInputDataToWord", "WriteConditionsToWord", "WriteCalcSettingsToWord"}},
        // Both response-ratio chapters, 61 first, whatever order the switches are in.
        {{66, 61, 55}, {"WriteAnalysisDetailsToWord", "WriteSimpleRatioDetailsToWord", "WriteOneDimRatioDetailsToWord"}},
        // Sub-items of the chapters choose nothing here.
        {{3, 11, 25, 37, 56, 62, 67, 81}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(QStringList(c.writers)));
        EXPECT_EQ(CReportWord::AnalysisChapterOrder(Switches(c.items)), c.writers);
    }
}

TEST_F(WordExportTest, NoItemStillSavesTheTemplateWithItsEnd)
{
    m_report.m_Project.m_Print = Switches({});
    // A leftover contents entry from before the export, there to show that the export empties the
    // list.
    m_report.m_Contents.push_back({5, 3});
    EXPECT_EQ(m_word.ExportAnalysisReportToWord(u"/out/report.docm"_s), 1);
    // Stops here if no output was created, since the next line dereferences the pointer.
    ASSERT_NE(m_out, nullptr);
    EXPECT_EQ(m_out->calls, (QStringList{"CreateDispatch MivWord0.MivWord.1", "Open /templates/ORVAD.docm",
                                         "Emit Ｅｎｄ", "SaveAs /out/report.docm", "Close", "ReleaseDispatch"}));
    EXPECT_EQ(m_word.m_WordPageCounter, 0);
    EXPECT_TRUE(m_report.m_Contents.empty());
    // The model figure is always drawn, and freed with the export.
    EXPECT_EQ(m_steps, 1);
    EXPECT_TRUE(m_word.m_Pictures.empty());
}

// Compares the blocks that open a chapter and the end block; others are filtered out. Both ratio
// chapters open with the same block, so this test shows that it comes twice but not which chapter
// is first. That order is checked through AnalysisChapterOrder.
TEST_F(WordExportTest, TheChaptersFollowTheSwitchesInTheDocument)
{
    // The chapters' heading blocks as the export writes them.
    const QStringList headings{u"ＯＲＶＡＤ＿Ｔｉｔｌｅ"_s, u"ＯＲＶＡＤ＿Ｉｎｄｅｘ"_s, u"ＯＲＶＡＤ＿１"_s,
                               u"ＯＲＶＡＤ＿１＿３"_s,   u"ＯＲＶＡＤ＿１＿４"_s,   u"ＯＲＶＡＤ＿４"_s,
                               u"ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１"_s, u"Ｅｎｄ"_s};
    const struct {
        const char* what;
        std::initializer_list<int> items;
        QStringList blocks;
    } cases[] = {
        {"cover and contents", {0, 1}, {"ＯＲＶＡＤ＿Ｔｉｔｌｅ", "ＯＲＶＡＤ＿Ｉｎｄｅｘ", "Ｅｎｄ"}},
        {"conditions and settings need the input data", {10, 11, 17, 18}, {"Ｅｎｄ"}},
        {"input data alone", {2, 3}, {"ＯＲＶＡＤ＿１", "Ｅｎｄ"}},
        {"input data with conditions and settings",
         {2, 3, 10, 11, 17, 18},
         {"ＯＲＶＡＤ＿１", "ＯＲＶＡＤ＿１＿３", "ＯＲＶＡＤ＿１＿４", "Ｅｎｄ"}},
        {"details", {55, 56}, {"ＯＲＶＡＤ＿４", "Ｅｎｄ"}},
        {"both ratio chapters", {61, 62, 66, 67}, {"ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１", "ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１", "Ｅｎｄ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_report.m_Project.m_Print = Switches(c.items);
        ASSERT_EQ(m_word.ExportAnalysisReportToWord(u"/out/r.docm"_s), 1);
        QStringList blocks;
        for (const QString& call : m_out->calls) {
            if (call.startsWith(u"Emit "_s) && headings.contains(call.mid(5)))
                blocks << call.mid(5);
        }
        EXPECT_EQ(blocks, c.blocks);
    }
}

TEST_F(WordExportTest, TheContentsBlockClearsThePageUsedFlag)
{
    // The contents stand first with the cover off; the next chapter then
    // starts on their page, without a page break of its own.
    m_report.m_Project.m_Print = Switches({1, 55, 56});
    ASSERT_EQ(m_word.ExportAnalysisReportToWord(u"/out/r.docm"_s), 1);
    // The first two calls start the server and open the template, so the blocks begin at index 2.
    // A page flag still set after the contents would put a ＳｅｔＲｅｔｕｒｎ between these two.
    EXPECT_EQ(m_out->calls.mid(2, 2), (QStringList{"Emit ＯＲＶＡＤ＿Ｉｎｄｅｘ", "Emit ＯＲＶＡＤ＿４"}));
}

// The pictures are drawn even though the server fails, so this early exit has to free them and the
// wave series too.
TEST_F(WordExportTest, AServerThatDoesNotStartWritesNothingAndFreesThePictures)
{
    m_connects = false;
    m_report.m_Project.m_Print = Switches({0, 1, 2, 48});
    m_report.m_WaveSeries[0] = std::make_unique<WaveSeries>();
    EXPECT_EQ(m_word.ExportAnalysisReportToWord(u"/out/r.docm"_s), 0);
    // Close is still called, but ReleaseDispatch is not, as no dispatch was obtained.
    EXPECT_EQ(m_out->calls, (QStringList{"CreateDispatch MivWord0.MivWord.1", "Close"}));
    EXPECT_EQ(m_messages, QStringList{u"Word出力モジュールが起動できません"_s});
    EXPECT_EQ(m_steps, 3);  // the model figure and the two accelerations were drawn
    EXPECT_TRUE(m_word.m_Pictures.empty());
    EXPECT_EQ(m_report.m_WaveSeries[0], nullptr);
}

// Here the server did start, so the dispatch is released after Close. Unlike a failed start, an
// unreadable template gives no message, just the result 0.
TEST_F(WordExportTest, ATemplateThatCannotBeReadFailsWithoutSaving)
{
    m_opens = false;
    m_report.m_Project.m_Print = Switches({0, 1, 24});
    m_report.m_WaveSeries[3] = std::make_unique<WaveSeries>();
    EXPECT_EQ(m_word.ExportAnalysisReportToWord(u"/out/r.docm"_s), 0);
    EXPECT_EQ(m_out->calls, (QStringList{"CreateDispatch MivWord0.MivWord.1", "Open /templates/ORVAD.docm", "Close",
                                         "ReleaseDispatch"}));
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_TRUE(m_word.m_Pictures.empty());
    EXPECT_EQ(m_report.m_WaveSeries[3], nullptr);
}

TEST_F(WordExportTest, AFailedSaveStillClosesFreesAndReleases)
{
    m_saves = 0;
    m_report.m_Project.m_Print = Switches({});
    m_report.m_WaveSeries[1] = std::make_unique<WaveSeries>();
    EXPECT_EQ(m_word.ExportAnalysisReportToWord(u"/out/r.docm"_s), 0);
    // Skips the start, the opening and the end block, leaving SaveAs at index 3 and the clean-up
    // that must follow it despite the failure.
    EXPECT_EQ(m_out->calls.mid(3), (QStringList{"SaveAs /out/r.docm", "Close", "ReleaseDispatch"}));
    EXPECT_TRUE(m_word.m_Pictures.empty());
    EXPECT_EQ(m_report.m_WaveSeries[1], nullptr);
}

// Replaces the recording factory with the library's own output, so m_out stays null and the result
// is judged by the return values and the files on disk. The template folder is a subfolder that is
// never created.
TEST_F(WordExportTest, WithTheLibraryAMissingTemplateWritesNoFile)
{
    m_word.SetOutputFactory(MakeMivWordOutput);
    m_word.SetTemplateFolder(m_dir.path() + u"/none/"_s);
    const QString out = m_dir.path() + u"/report.docm"_s;
    EXPECT_EQ(m_word.ExportAnalysisReportToWord(out), 0);
    EXPECT_EQ(m_word.ExportMaterialSheetToWord(m_dir.path() + u"/sheet.docx"_s), 0);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(m_dir.path() + u"/sheet.docx"_s));
}

TEST_F(WordExportTest, ThePageBreakEmitsCountsAndSteps)
{
    // The export comes first because it creates the output that the page breaks write to. Its
    // calls and steps are then cleared, while the page counter runs on from the export.
    ASSERT_EQ(m_word.ExportAnalysisReportToWord(u"/out/r.docm"_s), 1);
    m_out->calls.clear();
    m_steps = 0;
    m_word.WordPageBreak();
    m_word.WordPageBreak();
    EXPECT_EQ(m_out->calls, (QStringList{"Emit ＳｅｔＲｅｔｕｒｎ", "Emit ＳｅｔＲｅｔｕｒｎ"}));
    EXPECT_EQ(m_word.m_WordPageCounter, 2);
    EXPECT_EQ(m_steps, 2);
}

TEST_F(WordExportTest, TheMaterialSheetFailuresFreeThePicturesAndRestoreTheLinesAPage)
{
    // The template is unreadable in both rounds; only the server start differs. Steps and messages
    // are reset because they would otherwise add up over the rounds.
    for (const bool connects : {false, true}) {
        SCOPED_TRACE(connects ? "template not readable" : "server not starting");
        m_connects = connects;
        m_opens = false;
        m_steps = 0;
        m_messages.clear();
        EXPECT_EQ(m_word.ExportMaterialSheetToWord(u"/out/m.docx"_s), 0);
        EXPECT_EQ(m_steps, 4);  // the four pictures were drawn
        EXPECT_TRUE(m_word.m_Pictures.empty());
        EXPECT_EQ(m_report.m_LinesPerPage, CPrintReport::kLinesPerPage);
        // A message is expected only for the server that does not start.
        EXPECT_EQ(m_messages.size(), connects ? 0 : 1);
        EXPECT_FALSE(m_out->calls.contains(u"SaveAs /out/m.docx"_s));
    }
}

// Printable ASCII moves up by 0xFEE0, so 7 (U+0037) becomes U+FF17, but the space becomes U+3000
// instead. Joining a voiced mark shortens the text: the five half-width characters of ｽﾗｲｽﾞ become
// four.
TEST(WordFullWidth, HalfWidthCharactersBecomeFullWidth)
{
    const struct {
        QString in, out;
    } cases[] = {
        {u""_s, u""_s},
        {u"12"_s, u"１２"_s},
        {u"0"_s, u"０"_s},
        {u"No.7 A-b"_s, u"Ｎｏ．７　Ａ－ｂ"_s},
        {u"１２３"_s, u"１２３"_s},           // already full width
        {u"ｽﾗｲｽﾞ"_s, u"スライズ"_s},        // half-width katakana, the voiced mark joined
        {u"ﾊﾟ"_s, u"パ"_s},
        {u"段落_9"_s, u"段落＿９"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToFullWidth(c.in), c.out) << c.in.toStdString();
}
