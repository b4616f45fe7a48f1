// The report object: its text helpers, the field texts, the page counter, the
// reads of "temp.txt" and the forms check before a build.
#include "ReportFixture.h"

#include "ReportForms.h"
#include "VantrelError.h"

#include <QDir>
#include <QFile>

namespace {

TEST(FormatRangeText, OneDecimalOnEachSideOfTheFirstDash)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1-2", "1.0-2.0"},
        {"0.5-10", "0.5-10.0"},
        {"-5", "-5.0"},        // empty left part: no value, an empty text
        {"1-2-3", "1.0-2.0"},  // the number of the right part stops at the second dash
        {"abc", "abc"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRangeText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(CircleKindName, NamesTheFiveKindsAndErrorForOthers)
{
    const std::pair<int, const char16_t*> cases[] = {
        {0, u"指定円弧"}, {1, u"最小安全率円弧"}, {2, u"最小降伏震度円弧"}, {3, u"最大変位円弧"},
        {4, u"最短すべり瞬間円弧"}, {5, u"エラー"}, {-1, u"エラー"},
    };
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(CircleKindName(kind), QString::fromUtf16(name)) << kind;
}

TEST(PrintReportFields, AttachSizesToAThousandAndDetachEmpties)
{
    CPrintReport report;
    report.SetField(3, "kept");
    report.SetField(1100, "dropped");
    CInsAll3 layout;
    report.AttachPrinter(&layout);
    ASSERT_EQ(report.m_Fields.size(), 1000);
    EXPECT_EQ(report.m_Fields[3], "kept");
    report.SetField(1200, "far");
    EXPECT_EQ(report.m_Fields.size(), 1201);
    EXPECT_EQ(report.m_Fields[1200], "far");

    report.AttachPrinter(nullptr);
    EXPECT_TRUE(report.m_Fields.isEmpty());
    EXPECT_EQ(report.Layout(), nullptr);
    report.SetField(5, "five");
    EXPECT_EQ(report.m_Fields.size(), 6);
    EXPECT_EQ(report.m_Fields[5], "five");
}

TEST(PrintReportState, StartsWithPageOneAndNoCounts)
{
    CPrintReport report;
    EXPECT_EQ(report.Layout(), nullptr);
    EXPECT_EQ(report.m_PrinterOutput, 0);
    EXPECT_TRUE(report.m_PageNumbers);
    EXPECT_EQ(report.m_ContentsPageCount, 0);
    EXPECT_EQ(report.m_PageCounter, 1);
    EXPECT_EQ(report.m_PictureCounter, 0);
    for (const auto& s : report.m_WaveSeries)
        EXPECT_EQ(s, nullptr);
}

using PrintReportTest = ReportTest;

TEST_F(PrintReportTest, NewPageCountsBodyPagesAndAContentsEntryBeforeAnyIsOnPageOne)
{
    m_report.m_PageCounter = 0;  // as at the start of a build
    m_report.AddContentsEntry(2);
    EXPECT_EQ(m_report.m_PageCounter, 1);
    ASSERT_EQ(m_report.m_Contents.size(), 1u);
    EXPECT_EQ(m_report.m_Contents[0].page, 1);

    m_report.m_PageCounter = 0;
    m_report.NewPage();
    m_report.NewPage();
    EXPECT_EQ(m_report.m_PageCounter, 2);
    EXPECT_EQ(m_layout.calls.count("SetReturn"), 2);
    m_report.AddContentsEntry(3);
    EXPECT_EQ(m_report.m_Contents.back().page, 2);
}

TEST_F(PrintReportTest, ReadPrintDataReadsTheSampleProjectAndAddsTwentyWhiteLayerColoursEachTime)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    EXPECT_EQ(m_report.m_Project.m_Print.m_texts[0], QStringLiteral(u"盛土の耐震性能照査"));
    EXPECT_EQ(m_report.m_Project.m_Soils.GetCount(), 2);
    EXPECT_EQ(m_report.m_Project.m_ResultInt2, 3);
    // The analysis settings are bound to the project's response data.
    EXPECT_EQ(m_report.m_ResponseSettings.m_hostData, &m_report.m_Project.m_ResData);
    // The sample's response data use the simple method (0): the wave
    // statistics are rebuilt from the record, whose largest value is 300 and
    // smallest -250; the settings are loaded but not rebuilt (no column).
    EXPECT_DOUBLE_EQ(m_report.m_Project.m_ResData.m_Max, 300.0);
    EXPECT_DOUBLE_EQ(m_report.m_Project.m_ResData.m_Min, -250.0);
    EXPECT_TRUE(m_report.m_ResponseSettings.m_materials.empty());
    EXPECT_TRUE(m_messages.isEmpty());
    ASSERT_EQ(m_report.m_LayerColors.GetCount(), 20);
    EXPECT_EQ(m_report.m_LayerColors.GetAt(19), 0xFFFFFF);

    ASSERT_TRUE(m_report.ReadPrintData());
    EXPECT_EQ(m_report.m_LayerColors.GetCount(), 40);
}

TEST_F(PrintReportTest, ReadPrintDataRebuildsTheColumnOfTheOneDimensionalMethod)
{
    UseExample("print", "1");
    ASSERT_TRUE(m_report.ReadPrintData());
    EXPECT_EQ(m_report.m_Project.m_ResData.m_WaveMethod, 1);
    // The fresh-load rebuild gives the column at the calculation position
    // (x = 15: the embankment from 5 down to 0, then the ground) its materials,
    // the analysis base last.
    ASSERT_EQ(m_report.m_ResponseSettings.m_segments.size(), 2u);
    EXPECT_EQ(m_report.m_ResponseSettings.m_materials.size(), 3u);
    EXPECT_EQ(m_report.m_ResponseSettings.m_materials.back()->GetName(), ResponseAnalysisSetting::BaseMaterialName());
}

TEST_F(PrintReportTest, ADamagedMaterialListIsReportedAndTheReadGoesOn)
{
    UseExample("print");
    QDir().mkpath(ProgramFolder() + "project");
    QFile list(ProgramFolder() + "project/" + ResponseAnalysisSetting::kMaterialListFileName);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("2\r\nnot a material\r\n");
    list.close();
    ASSERT_TRUE(m_report.ReadPrintData());
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_FALSE(m_messages[0].isEmpty());
    EXPECT_EQ(m_report.m_LayerColors.GetCount(), 20);
}

TEST_F(PrintReportTest, AProjectFolderThatDoesNotExistIsNotCreated)
{
    // The bundled sample names the host's Windows folder "C:\\Orvad\\Sample\\",
    // which is no folder here.
    const QString sample = QStringLiteral(VANTREL_EXAMPLES_DIR "/print/temp.txt");
    ASSERT_TRUE(QFile::copy(sample, ProgramFolder() + "temp.txt"));
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ASSERT_TRUE(m_report.ReadPrintData());
    const QStringList after = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QDir::setCurrent(current);
    EXPECT_EQ(after, before);
    EXPECT_EQ(m_report.m_Project.m_ResData.m_ProjectFolder, QStringLiteral("C:\\Orvad\\Sample\\"));
}

TEST(PrintReportState, BuildsWithoutALayoutPlaceNothing)
{
    CPrintReport report;
    EXPECT_FALSE(report.BuildAnalysisReport());
    EXPECT_FALSE(report.BuildMaterialSheet());
}

TEST_F(PrintReportTest, ReadsWithoutATempFileReadNothingAndSucceed)
{
    EXPECT_TRUE(m_report.ReadPrintData());
    EXPECT_EQ(m_report.m_Project.m_Soils.GetCount(), 0);
    EXPECT_FALSE(m_report.m_Project.m_Print.IsSelected(0));
    EXPECT_EQ(m_report.m_LayerColors.GetCount(), 20);
    EXPECT_TRUE(m_report.ReadMaterialData());
    EXPECT_TRUE(m_report.m_Material.m_Name.isEmpty());
}

TEST_F(PrintReportTest, AFileTheReadsCannotParseEndsTheJobWithAnError)
{
    WriteTemp("ToPrint\nC:\\p\n0\n[Print]1 82\nnot a switch\n");
    EXPECT_THROW(m_report.ReadPrintData(), VantrelError);
    // Nothing after the failed read ran: no layer colours.
    EXPECT_EQ(m_report.m_LayerColors.GetCount(), 0);

    WriteTemp("ToPrintMat\nC:\\p\n0\n[Material]1\nname\ncomment\nthird\n# type\nthree\n");
    EXPECT_THROW(m_report.ReadMaterialData(), VantrelError);
}

TEST_F(PrintReportTest, FindMissingFormsNamesTheFirstMissingFormInCheckOrder)
{
    const QString folder = ProgramFolder() + "PrnFiles/";
    EXPECT_EQ(CPrintReport::FindMissingForms(folder), QString());
    RemoveForm("Gyokan.gfm");
    EXPECT_EQ(CPrintReport::FindMissingForms(folder), "Gyokan.gfm");
    // The cover form comes first, whether or not the cover is wanted.
    RemoveForm(ReportForms::Cover());
    EXPECT_EQ(CPrintReport::FindMissingForms(folder), ReportForms::Cover());
}

TEST_F(PrintReportTest, AMissingFormStopsTheBuildBeforeItStartsWithTheMessage)
{
    UseExample("print");
    ASSERT_TRUE(m_report.ReadPrintData());
    RemoveForm("Gyokan.gfm");
    m_report.m_PageCounter = 7;
    EXPECT_FALSE(m_report.BuildAnalysisReport());
    EXPECT_TRUE(m_layout.calls.isEmpty());
    EXPECT_EQ(m_report.m_PageCounter, 7);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], QStringLiteral(u"Gyokan.gfmファイルを開けません。\n印刷プレビューをキャンセルします。"));
}

TEST_F(PrintReportTest, TheMaterialSheetNamesTheLastOfItsMissingForms)
{
    UseExample("printmat");
    ASSERT_TRUE(m_report.ReadMaterialData());
    RemoveForm("Gyokan.gfm");
    RemoveForm(ReportForms::Common());
    EXPECT_FALSE(m_report.BuildMaterialSheet());
    EXPECT_TRUE(m_layout.calls.isEmpty());
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith(ReportForms::Common() + QStringLiteral(u"ファイルを開けません。")));
}

} // namespace
