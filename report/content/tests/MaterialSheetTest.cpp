// The material sheet: the bundled sample's fields, the KVT and literature
// variants, the SR-N table's page breaks, and host lists shorter than the
// sheet's rows.
#include "ReportFixture.h"

#include "ReportForms.h"

namespace {

// Each test fills m_report.m_Material, from the bundled sample or through MakeMaterial, builds the
// sheet and then reads back what the recording layout logged: the order of calls, and the field
// texts of each placed block. Tests that build more than once attach a fresh RecordingLayout for
// each pass, so block indexes and page numbers belong to that pass alone.
class MaterialSheetTest : public ReportTest {
protected:
    // A standard material (type 1, strain-model class 0) with six curve
    // parameters and ten values in both KVT blocks.
    void MakeMaterial(int strainClass, int type)
    {
        // Works on the material already in the report and overwrites only the members below. SR-N
        // sets added earlier stay, so a test that adds sets in a loop has to reset the material
        // first.
        clsKoMaterial& m = m_report.m_Material;
        m.m_Name = "M";
        m.m_Type = type;
        m.m_SdParameter.m_ModelIndex = strainClass;
        // One row of six columns holding 0.5, 1.5 up to 5.5. They are expected in fields 41 to 46,
        // so field 41 reads 0.5 and field 46 reads 5.5.
        m.m_SdParameter.m_Results.SetSize(1, 6);
        for (int i = 0; i < 6; ++i)
            m.m_SdParameter.m_Results.SetValue(0, i, 0.5 + i);
        m.m_SdParameter.m_Residual = 0.00125;
        // Both blocks get the same ten values, so a test must change one of them to tell the
        // blocks apart. Indexes 0 to 7 go to fields 33 to 40, and indexes 8 and 9 to fields 50 and
        // 51.
        for (clsKoKvtmodel& k : m.m_Kvt)
            k.m_values = {1.5, 22.0, 31.0, 4.0, 1.55, 12.0, 0.3, 15.0, 0.7, 0.8};
        // Nine constants in rows and one column per curve, in the order α, β, C. A missing column
        // empties that curve's constants.
        m.m_DsParameter.m_Results.SetSize(9, 3);
        m.m_DsParameter.m_Choices = {0, 1, 2};
    }

    void AddSrnSets(int n)
    {
        for (int i = 0; i < n; ++i) {
            clsKoSrnData set;
            set.m_SetNumber = i + 1;
            set.m_Parameters = {0.1, 0.2, 0.3};
            m_report.m_Material.m_SrnParameter.Add(set);
        }
    }

    // Recorded keys are the form name, a space and the block number, so these names serve both for
    // building expected keys and for looking blocks up with Of().
    const QString material = ReportForms::Material();
    const QString kvt = ReportForms::Kvt();
    const QString common = ReportForms::Common();
};

TEST_F(MaterialSheetTest, TheBundledSampleFillsEveryBlock)
{
    UseExample("printmat");
    ASSERT_TRUE(m_report.ReadMaterialData());
    ASSERT_TRUE(m_report.BuildMaterialSheet());
    const QString gyokan = ReportForms::Gyokan();
    // The indexes into b below follow this order: 1 to 5 are the strength reduction, 6 to 8 the
    // liquefaction properties, 11 to 13 the SR-N rows and 18 to 20 the constants. A block added or
    // removed here shifts the later indexes.
    QStringList expected = {material + " 0", common + " 0", common + " 1", material + " 2", common + " 1",
                            material + " 3", common + " 0", common + " 1", kvt + " 2", common + " 1",
                            material + " 4", material + " 5", material + " 5", material + " 5", material + " 6",
                            material + " 7", gyokan + " 0", common + " 1", material + " 9", material + " 10",
                            material + " 10", material + " 11", material + " 12", material + " 13", material + " 14"};
    EXPECT_EQ(m_layout.Keys(), expected);
    EXPECT_EQ(m_layout.calls.count("SetReturn"), 2);
    EXPECT_EQ(m_layout.calls.last(), "SetEnd");
    EXPECT_EQ(m_report.m_PictureCounter, 4);
    EXPECT_EQ(m_report.m_PageCounter, 2);
    EXPECT_TRUE(m_report.m_Contents.empty());

    const auto& b = m_layout.blocks;
    EXPECT_EQ(b[0].Field(20), QStringLiteral(u"砂礫土C"));
    EXPECT_EQ(b[0].Field(21), QStringLiteral(u"堤体盛土（サンプル材料シート）"));
    // Strength reduction: strain-model class 2, a literature curve, over the
    // first soil-parameter block (18, 38.5, 2.65, 20, 1.9, 1.6, 10, 0.25, auto).
    EXPECT_EQ(b[1].Field(100), QStringLiteral(u"強度低下"));
    EXPECT_EQ(b[2].Field(101), QStringLiteral(u"入力物性値"));
    // Fields 30 to 32 are kind, class and the automatic/manual setting, which closes the sample's
    // parameter block but is printed ahead of the numbers. The eight numbers follow in fields 33
    // to 40, the last with four decimals instead of three.
    const QStringList props = {QStringLiteral(u"文献"), QStringLiteral(u"礫質土①"), QStringLiteral(u"自動"),
                               "18.000", "38.500", "2.650", "20.000", "1.900", "1.600", "10.000", "0.2500"};
    for (int f = 30; f <= 40; ++f)
        EXPECT_EQ(b[3].Field(f), props[f - 30]) << f;
    EXPECT_EQ(b[4].Field(101), QStringLiteral(u"近似曲線"));
    // Fields 41 to 46 take the six curve parameters, and field 47 the residual in exponent form.
    const QStringList curve = {"0.3", "2.0", "1.0", "0.7", "8.0", "1.0", "2.500000E-3"};
    for (int f = 41; f <= 47; ++f)
        EXPECT_EQ(b[5].Field(f), curve[f - 41]) << f;
    // Liquefaction: material type 3 over the second KVT block (class 7, Ip not
    // given) with the second soil-parameter block's "manual".
    EXPECT_EQ(b[6].Field(100), QStringLiteral(u"液状化強度モデル"));
    const QStringList kvtProps = {"KVT", QStringLiteral(u"砂質土"), QStringLiteral(u"指定"), "0.500", "20.000", "30.000",
                                  "5.000", "1.600", "10.000", "0.250", ""};
    for (int f = 30; f <= 40; ++f)
        EXPECT_EQ(b[8].Field(f), kvtProps[f - 30]) << f;
    EXPECT_EQ(b[8].Field(50), "0.100");
    EXPECT_EQ(b[8].Field(51), "0.200");
    // The SR-N data sets (the residual norms of the sample's test points about
    // each set's curve: python3 scripts/printmat-fits.py).
    const QStringList rows[3] = {
        {"DA 2", "0.25", "0.12", "0.05", "5.464876E-3", QStringLiteral(u"○")},
        {"DA 5", "0.31", "0.145", "0.0625", "3.409854E-3", QStringLiteral(u"○")},
        {"DA 10", "0.385", "0.17", "0.08125", "7.588720E-3", ""},
    };
    // Field 1 is the set number, 2 to 4 are its a, b and c, 5 is the residual norm and 6 the mark
    // of a selected set, which is empty for DA 10.
    for (int r = 0; r < 3; ++r) {
        for (int f = 1; f <= 6; ++f)
            EXPECT_EQ(b[size_t(11 + r)].Field(f), rows[r][f - 1]) << r << " " << f;
    }
    // The constants of α(DA), β(DA), C(DA) with their function kinds 1, 2, 3
    // (the sample's fits through the sets' a, b, c: python3 scripts/printmat-fits.py).
    EXPECT_EQ(b[17].Field(101), QStringLiteral(u"液状化強度曲線の定数　DA - α,β,C図"));
    // Field 0 names the curve and fields 1 to 9 are the nine rows of its result column. α has a
    // block of its own, number 9, while β and C share number 10.
    const QStringList alpha = {"α(DA)", "0.202068", "0.353739", "13.73578", "0.0", "1.0", "0.0", "0.0", "0.0",
                               "1.008196E-7"};
    for (int f = 0; f <= 9; ++f)
        EXPECT_EQ(b[18].Field(f), alpha[f]) << f;
    EXPECT_EQ(b[19].Field(0), "β(DA)");
    EXPECT_EQ(b[19].Field(3), "6.433952");
    EXPECT_EQ(b[19].Field(4), "1.3");
    EXPECT_EQ(b[19].Field(9), "4.812662E-7");
    EXPECT_EQ(b[20].Field(0), "C(DA)");
    EXPECT_EQ(b[20].Field(2), "-0.069247");
    EXPECT_EQ(b[20].Field(9), "7.650403E-7");
    EXPECT_EQ(b[21].Field(10), QStringLiteral(u"指数関数1"));
    EXPECT_EQ(b[21].Field(11), QStringLiteral(u"指数関数2"));
    EXPECT_EQ(b[21].Field(12), QStringLiteral(u"指数べき乗"));
}

TEST_F(MaterialSheetTest, StrainModelClassesChooseTheFormsAndTexts)
{
    // Classes 0, 1 and 5 use the standard form and 6 and 8 the KVT form. 9 and -1 lie outside the
    // known classes on either side: the headings still appear, but no property or curve block and
    // an empty class name.
    const struct {
        int strainClass;
        const char16_t* heading;
        const char16_t* kind;      // field 30
        const char16_t* className; // field 31
        const char* propertyBlock; // "" for none
        const char* curveBlock;
    } cases[] = {
        {0, u"強度低下", u"標準", u"γDA", "材料パラメータ.gfm 2", "材料パラメータ.gfm 3"},
        {1, u"強度低下", u"標準", u"D", "材料パラメータ.gfm 2", "材料パラメータ.gfm 3"},
        {5, u"強度低下", u"文献", u"粘性土②", "材料パラメータ.gfm 2", "材料パラメータ.gfm 3"},
        {6, u"強度低下モデル", u"KVT", u"礫質土", "KVT材料パラメータ.gfm 1", "KVT材料パラメータ.gfm 3"},
        {8, u"強度低下モデル", u"KVT", u"粘性土", "KVT材料パラメータ.gfm 1", "KVT材料パラメータ.gfm 3"},
        {9, u"強度低下", u"文献", u"", "", ""},
        {-1, u"強度低下", u"文献", u"", "", ""},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        m_report.m_Material = clsKoMaterial();
        MakeMaterial(c.strainClass, 1);
        m_report.BuildMaterialSheet();
        SCOPED_TRACE(testing::Message() << "class " << c.strainClass);
        // The strength-reduction part: the blocks up to the liquefaction's new page.
        const qsizetype end = layout.calls.indexOf("SetReturn");
        // If no new page was started, indexOf gives -1 and mid takes the whole list, so the
        // comparison below fails on the surplus calls instead of passing unnoticed.
        QStringList part = layout.calls.mid(0, end);
        part.removeFirst();  // SetStart
        QStringList expected = {"SetPage " + material + " 0", "SetPage " + common + " 0", "SetPage " + common + " 1"};
        if (*c.propertyBlock)
            expected << QStringLiteral("SetPage ") + QString::fromUtf8(c.propertyBlock);
        expected << "SetPage " + common + " 1";
        if (*c.curveBlock)
            expected << QStringLiteral("SetPage ") + QString::fromUtf8(c.curveBlock);
        EXPECT_EQ(part, expected);
        const RecordedBlock& heading = layout.blocks[1];
        EXPECT_EQ(heading.Field(100), QString::fromUtf16(c.heading));
        // Fields 30 and 31 as the curve heading sees them.
        const RecordedBlock& curveHeading = layout.blocks[*c.propertyBlock ? 4 : 3];
        // The curve heading is block 4 after a property block, otherwise block 3. Since it still
        // carries the fields set before it, kind and class can be checked even for classes that
        // place no property block.
        EXPECT_EQ(curveHeading.Field(101), QStringLiteral(u"近似曲線"));
        EXPECT_EQ(curveHeading.Field(30), QString::fromUtf16(c.kind));
        EXPECT_EQ(curveHeading.Field(31), QString::fromUtf16(c.className));
        if (*c.curveBlock) {
            const RecordedBlock& curve = layout.blocks[*c.propertyBlock ? 5 : 4];
            EXPECT_EQ(curve.Field(41), "0.5");
            EXPECT_EQ(curve.Field(46), c.strainClass == 5 ? QStringLiteral(u"－    ") : QStringLiteral("5.5"));
            EXPECT_EQ(curve.Field(47), "1.250000E-3");
        }
        // The report is reused for all seven classes, so the picture count has to start over with
        // each build. It is 4 even where the curve block is left out.
        EXPECT_EQ(m_report.m_PictureCounter, 4);
    }
}

TEST_F(MaterialSheetTest, CurvesOfClassesThreeAndFiveShowOnlyTwoParameters)
{
    // MakeMaterial supplies all six parameters, so the dashes in fields 43 to 46 come from the
    // class and not from missing data. A list that is too short gives an empty text instead.
    for (int c : {3, 5}) {
        RecordingLayout layout;
        Attach(layout);
        MakeMaterial(c, 1);
        m_report.BuildMaterialSheet();
        const RecordedBlock curve = layout.Of(material, "3").at(0);
        EXPECT_EQ(curve.Field(41), "0.5");
        EXPECT_EQ(curve.Field(42), "1.5");
        for (int f = 43; f <= 46; ++f)
            EXPECT_EQ(curve.Field(f), QStringLiteral(u"－    ")) << c << " " << f;
    }
}

TEST_F(MaterialSheetTest, KvtValuesNotGivenShowNothingInTheirOwnPart)
{
    // Strain class 7 and material type 3 make both parts KVT: m_Kvt[0] feeds the strength
    // reduction and m_Kvt[1] the liquefaction.
    MakeMaterial(7, 3);
    m_report.m_Material.m_Kvt[0].m_values[0] = clsKoKvtmodel::kNotGiven;  // Dc
    m_report.m_Material.m_Kvt[1].m_values[8] = clsKoKvtmodel::kNotGiven;  // SR20
    // Only the liquefaction part takes its class name from m_ModelNo. The strength part keeps the
    // name of strain class 7, so the two must differ here.
    m_report.m_Material.m_Kvt[1].m_ModelNo = 8;
    m_report.BuildMaterialSheet();
    const RecordedBlock strength = m_layout.Of(kvt, "1").at(0);
    EXPECT_EQ(strength.Field(30), "KVT");
    EXPECT_EQ(strength.Field(31), QStringLiteral(u"砂質土"));
    EXPECT_EQ(strength.Field(33), "");
    EXPECT_EQ(strength.Field(34), "22.000");
    EXPECT_EQ(strength.Field(50), "0.700");  // t1
    EXPECT_EQ(strength.Field(51), "0.800");  // d1
    const RecordedBlock liquefaction = m_layout.Of(kvt, "2").at(0);
    EXPECT_EQ(liquefaction.Field(31), QStringLiteral(u"粘性土"));
    EXPECT_EQ(liquefaction.Field(33), "1.500");
    EXPECT_EQ(liquefaction.Field(50), "");  // SR20 not given, not the t1 of the first block
    EXPECT_EQ(liquefaction.Field(51), "0.800");
}

TEST_F(MaterialSheetTest, MaterialTypesNameTheLiquefactionPart)
{
    const struct {
        int type;
        const char16_t* heading;
        const char16_t* kind;
        const char* block;
    } cases[] = {
        {1, u"損傷定義", u"標準", "材料パラメータ.gfm"},
        {2, u"損傷定義", u"文献", "材料パラメータ.gfm"},
        {3, u"液状化強度モデル", u"KVT", "KVT材料パラメータ.gfm"},
        {0, u"損傷定義", u"", "材料パラメータ.gfm"},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        MakeMaterial(0, c.type);
        m_report.BuildMaterialSheet();
        // The strength reduction places the first of these headings and the liquefaction part the
        // second.
        const auto headings = layout.Of(common, "0");
        ASSERT_EQ(headings.size(), 2u);
        EXPECT_EQ(headings[1].Field(100), QString::fromUtf16(c.heading)) << c.type;
        const QString form = QString::fromUtf8(c.block);
        // With strain class 0 the strength part also places block 2 of the standard form, so the
        // last match is the liquefaction one.
        const RecordedBlock props = layout.Of(form, "2").back();
        EXPECT_EQ(props.Field(30), QString::fromUtf16(c.kind)) << c.type;
    }
}

TEST_F(MaterialSheetTest, TheSrnTableBreaksAtTheLinesOfAPage)
{
    // Type 1: 3 + 2 + 14 + 4 = 23 lines before the first row; a row needs
    // line + 1 below the limit.
    const struct {
        int linesPerPage;
        int firstPageRows;
    } cases[] = {{50, 26}, {47, 23}};
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        // Drops the 30 sets of the previous pass. Without this the second pass would add to them
        // and find 60 rows.
        m_report.m_Material = clsKoMaterial();
        MakeMaterial(0, 1);
        AddSrnSets(30);
        m_report.m_LinesPerPage = c.linesPerPage;
        m_report.BuildMaterialSheet();
        const auto rows = layout.Of(material, "5");
        ASSERT_EQ(rows.size(), 30u);
        const int firstPage = rows[0].page;
        int onFirst = 0;
        for (const auto& r : rows)
            onFirst += r.page == firstPage ? 1 : 0;
        EXPECT_EQ(onFirst, c.firstPageRows) << c.linesPerPage;
        EXPECT_EQ(rows.back().page, firstPage + 1);
        // Each page of the table has its head and end; the graph follows on
        // the second page, the constants on a third.
        EXPECT_EQ(layout.Of(material, "4").size(), 2u);
        EXPECT_EQ(layout.Of(material, "6").size(), 2u);
        EXPECT_EQ(layout.Of(material, "7").at(0).page, firstPage + 1);
        EXPECT_EQ(layout.Of(material, "9").at(0).page, firstPage + 2);
    }
    m_report.m_LinesPerPage = CPrintReport::kLinesPerPage;
}

TEST_F(MaterialSheetTest, ListsShorterThanTheSheetLeaveTheirFieldsEmpty)
{
    MakeMaterial(6, 3);
    clsKoMaterial& m = m_report.m_Material;
    // Two values reach fields 33 and 34 only. The emptied second block must also not show the 1.5
    // left in field 33 by the first.
    m.m_Kvt[0].m_values = {1.5, 22.0};
    m.m_Kvt[1].m_values.clear();
    // Resizing discards the 1.5 set by MakeMaterial: the second column exists but is zero, so
    // field 42 reads 0.0, while field 43 has no column and stays empty.
    m.m_SdParameter.m_Results.SetSize(1, 2);
    m.m_DsParameter.m_Results.SetSize(9, 1);
    m.m_DsParameter.m_Choices = {4};
    clsKoSrnData set;
    set.m_SetNumber = 10;
    set.m_Selected = true;
    set.m_Parameters = {0.25};
    m.m_SrnParameter.Add(set);
    // Short lists are not an error, so the build still reports success.
    ASSERT_TRUE(m_report.BuildMaterialSheet());

    const RecordedBlock strength = m_layout.Of(kvt, "1").at(0);
    EXPECT_EQ(strength.Field(34), "22.000");
    EXPECT_EQ(strength.Field(35), "");
    EXPECT_EQ(strength.Field(51), "");
    EXPECT_EQ(m_layout.Of(kvt, "2").at(0).Field(33), "");
    const RecordedBlock curve = m_layout.Of(kvt, "3").at(0);
    EXPECT_EQ(curve.Field(42), "0.0");
    EXPECT_EQ(curve.Field(43), "");
    const RecordedBlock row = m_layout.Of(material, "5").at(0);
    EXPECT_EQ(row.Field(1), "DA 10");
    EXPECT_EQ(row.Field(2), "0.25");
    EXPECT_EQ(row.Field(3), "");
    EXPECT_EQ(row.Field(6), QStringLiteral(u"○"));
    // β and C keep their named rows although the results hold only the α column.
    const auto constants = m_layout.Of(material, "10");
    ASSERT_EQ(constants.size(), 2u);
    EXPECT_EQ(constants[0].Field(0), "β(DA)");
    EXPECT_EQ(constants[0].Field(1), "");
    EXPECT_EQ(constants[0].Field(9), "");
    const RecordedBlock kinds = m_layout.Of(material, "11").at(0);
    EXPECT_EQ(kinds.Field(10), "");  // kind 4 has no text
    // Empty for another reason than field 10: m_Choices has no second or third entry.
    EXPECT_EQ(kinds.Field(11), "");
    EXPECT_EQ(kinds.Field(12), "");
}

} // namespace
