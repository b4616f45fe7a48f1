// The sections "解析条件" and "計算設定": the surface-point rows, the two-column
// never-slip table, the damage tables (printer and preview keys, records beyond
// the soil list), the fitted curves of each soil and their frame names, the
// detail settings and the zero-cross rows. Expected keys and texts are worked
// out by hand from the line counts of the sections.
#include "ReportFixture.h"

#include "ReportForms.h"
#include "TextFile.h"

#include <climits>

namespace {

class ConditionsTest : public ReportTest {
protected:
    void AddSoil(const QString& name, bool softening)
    {
        clsKoSoil soil;
        soil.m_Name = name;
        soil.m_Softening = softening;
        m_report.m_Project.m_Soils.Add(soil);
    }
    // A never-slip line of n points at (first + i, -i).
    static clsKoNodeCol Line(int first, int n)
    {
        clsKoNodeCol line;
        for (int i = 0; i < n; ++i)
            line.Add(NodePoint(first + i, -i));
        return line;
    }

    const QString common = ReportForms::Common();
    const QString conditions = ReportForms::Conditions();
    const QString damage = ReportForms::Damage();
    const QString fitting = ReportForms::Fitting();
    const QString calculation = ReportForms::Calculation();
};

TEST_F(ConditionsTest, NothingWithoutItemsElevenToSixteenAndOnlyTheHeadingWithoutItemFourteen)
{
    StartBuild({2, 10});
    m_report.BuildAnalysisConditions();
    EXPECT_TRUE(m_layout.calls.isEmpty());

    // Item 16 without item 14: the section heading alone.
    StartBuild({2, 10, 16});
    AddSoil("a", true);
    m_report.BuildAnalysisConditions();
    EXPECT_EQ(m_layout.Keys(), (QStringList{common + " 0", common + " 1"}));
    ASSERT_EQ(m_report.m_Contents.size(), 2u);
    EXPECT_EQ(m_report.m_Contents[1].item, 10);
}

TEST_F(ConditionsTest, SurfaceNodeNumbersFillRowsOfEightySixCharacters)
{
    // 29 two-digit numbers with their commas are 86 characters: one row. The
    // 30th opens a second row, whose opening number is not counted, so it
    // holds 30 numbers (39 to 68) and the 60th number opens a third.
    const struct {
        int count;
        QStringList rowEnds;  // the last three characters of each row
    } cases[] = {{29, {",38"}}, {30, {"38,", "39"}}, {59, {"38,", ",68"}}, {60, {"38,", "68,", "69"}}};
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        StartBuild({2, 10, 12});
        m_report.m_Project.m_Surface.Reset();
        for (int n = 0; n < c.count; ++n)
            m_report.m_Project.m_Surface.AddNodeNo(10 + n);
        m_report.BuildAnalysisConditions();
        const auto rows = layout.Of(conditions, "2");
        QStringList ends;
        for (const RecordedBlock& r : rows)
            ends << r.Field(9).right(3);
        EXPECT_EQ(ends, c.rowEnds) << c.count;
        EXPECT_TRUE(rows.front().Field(9).startsWith("10,11,"));
    }
    // No surface numbers: no heading, no contents entry of item 12.
    Attach(m_layout);
    StartBuild({2, 10, 12});
    m_report.m_Project.m_Surface.Reset();
    m_report.BuildAnalysisConditions();
    EXPECT_TRUE(m_layout.Of(conditions, "1").empty());
    EXPECT_EQ(m_report.m_Contents.size(), 2u);
}

TEST_F(ConditionsTest, SpecifiedCircleAndCircleSearchConditions)
{
    clsKoSurface& s = m_report.m_Project.m_Surface;
    s.m_SearchKind = 0;
    s.m_SearchA = {15.04, 12.0, 14.005, 0.1504};
    s.m_Never.Add(Line(0, 3));
    StartBuild({2, 10, 13});
    m_report.BuildAnalysisConditions();
    // No point table for a specified circle.
    EXPECT_EQ(m_layout.Sequence(conditions), (QStringList{"_", "12"}));
    const RecordedBlock circle = m_layout.Of(conditions, "12").at(0);
    EXPECT_EQ(circle.Field(102), QStringLiteral(u"円弧すべり"));
    EXPECT_EQ(circle.Field(10), "15.0");
    EXPECT_EQ(circle.Field(11), "12.0");
    EXPECT_EQ(circle.Field(12), "14.01");  // 14.005 is 14.00499.. in binary; printf rounds the stored value
    EXPECT_EQ(circle.Field(13), "0.150");

    RecordingLayout search;
    Attach(search);
    s.m_SearchKind = 1;
    s.m_SearchB = {0.0, 20.0};
    s.m_GridColumns = 7;
    s.m_GridRows = 4;
    s.m_GridDx = 2.5;
    s.m_GridDy = 2.0;
    s.m_SearchD = {22.0, 8.0, 0.5};
    s.m_SearchE = {0.15, 0, 0, 0};
    StartBuild({2, 10, 13});
    m_report.BuildAnalysisConditions();
    const RecordedBlock grid = search.Of(conditions, "4").at(0);
    const QStringList expected = {"0.0", "20.0", "6", "3", "2.50", "2.00", "22.0", "8.0", "0.50", "0.150"};
    for (int f = 10; f <= 19; ++f)
        EXPECT_EQ(grid.Field(f), expected[f - 10]) << f;
    EXPECT_EQ(grid.Field(102), QStringLiteral(u"円弧すべり探索条件"));
}

TEST_F(ConditionsTest, NeverSlipPointsTakeTwoColumnsWhenTheyDoNotFit)
{
    // Item 13 alone: line 2, spacer (4), heading (6), conditions (20), the
    // table title (22). 40 rows > 28: two columns, header (25), so a column
    // holds 24 rows: rows 1 to 16 beside 25 to 40, then 17 to 24 alone, and
    // the page is full with every row shown.
    clsKoSurface& s = m_report.m_Project.m_Surface;
    s.m_SearchKind = 1;
    s.m_Never.Add(Line(100, 25));
    s.m_Never.Add(Line(200, 15));
    StartBuild({2, 10, 13});
    m_report.BuildAnalysisConditions();
    EXPECT_EQ(m_layout.Sequence(conditions), (QStringList{"_", "4", "14", "8", "9*16", "10", "6*8", "7"}));
    const auto pairs = m_layout.Of(conditions, "9");
    EXPECT_EQ(pairs[0].Field(20), "25");  // the first line's point count
    EXPECT_EQ(pairs[0].Field(21), "100.000");
    EXPECT_EQ(pairs[0].Field(23), "");
    EXPECT_EQ(pairs[0].Field(24), "124.000");  // row 25, the first line's last point
    EXPECT_EQ(pairs[1].Field(23), "15");       // row 26 opens the second line
    EXPECT_EQ(pairs[1].Field(24), "200.000");
    EXPECT_EQ(pairs[15].Field(24), "214.000");
    EXPECT_EQ(pairs[15].Field(25), "-14.000");
    EXPECT_EQ(m_layout.Of(conditions, "6").back().Field(21), "123.000");  // row 24
    EXPECT_FALSE(m_layout.calls.contains("SetReturn"));

    // 60 rows: the first page shows rows 1 to 24 beside 25 to 48; the next
    // page (12 rows, one column) shows 49 to 60.
    RecordingLayout paged;
    Attach(paged);
    s.m_Never.Reset();
    s.m_Never.Add(Line(0, 60));
    StartBuild({2, 10, 13});
    m_report.BuildAnalysisConditions();
    EXPECT_EQ(paged.Sequence(conditions), (QStringList{"_", "4", "14", "8", "9*24", "10", "7", "|", "_", "5", "6*12", "7"}));
    const auto single = paged.Of(conditions, "6");
    EXPECT_EQ(single.front().Field(21), "48.000");
    EXPECT_EQ(single.back().Field(21), "59.000");
    EXPECT_EQ(paged.Of(conditions, "9").back().Field(24), "47.000");
}

TEST_F(ConditionsTest, DamageTablesListFlaggedSoilsAndPickTheirLastBlockByOutput)
{
    AddSoil(QStringLiteral(u"盛土"), true);
    AddSoil("sand", false);
    AddSoil("clay", true);
    clsKoProject& p = m_report.m_Project;
    for (int i = 0; i < 4; ++i) {  // one record more than the soils
        clsKoDamageB b;
        b.m_values = {0.5, 1.25, 2.0, 0.333333, 4.0, NO_VALUE};
        b.m_ModelIndex = i == 2 ? 6 : i;
        p.m_DamageB.Add(b);
        clsKoDamageA a;
        a.m_values = {0.2, 1.5};  // C missing
        a.m_Table.SetSize(8, 2);   // no C(DA) row
        a.m_Table.SetValue(0, 1, 1.1);
        a.m_Choices = {0, 1, 4};
        p.m_DamageA.Add(a);
    }
    for (int printer : {0, 1}) {
        RecordingLayout layout;
        Attach(layout);
        m_report.m_PrinterOutput = printer;
        StartBuild({2, 10, 14, 15});
        m_report.BuildAnalysisConditions();
        // Soils 1 and 3; the fourth record names no soil.
        EXPECT_EQ(layout.Sequence(damage), (QStringList{"|", "_", "0", "1*2", "2", printer ? "4" : "3", "~", "5", "6*2",
                                                       "7", "~", "9", "10*2", "11", "~", "9", "10*2", "11", "|", "_",
                                                       "9", "10*2", "11", printer ? "13" : "12"}));
    }
}

TEST_F(ConditionsTest, DamageRowsShowTheirValues)
{
    AddSoil(QStringLiteral(u"盛土"), true);
    AddSoil("sand", false);
    AddSoil("clay", true);
    clsKoProject& p = m_report.m_Project;
    for (int i = 0; i < 3; ++i) {
        clsKoDamageB b;
        b.m_values = {0.5, 1.25, 2.0, 0.333333, 4.0, NO_VALUE};
        b.m_ModelIndex = i == 2 ? 6 : 9;
        p.m_DamageB.Add(b);
        clsKoDamageA a;
        a.m_values = {0.2, 1.5};
        a.m_Table.SetSize(8, 2);
        a.m_Table.SetValue(0, 1, 1.1);
        a.m_Table.SetValue(7, 1, 2.123456789);
        a.m_Choices = {0, 1, 4};
        p.m_DamageA.Add(a);
    }
    StartBuild({2, 10, 14, 15});
    m_report.BuildAnalysisConditions();
    const auto strength = m_layout.Of(damage, "1");
    ASSERT_EQ(strength.size(), 2u);
    EXPECT_EQ(strength[1].Field(50), "3");  // numbered over all soils
    EXPECT_EQ(strength[1].Field(999), "clay");
    const QStringList values = {"0.5", "1.25", "2.0", "0.33333", "4.0"};
    for (int f = 52; f <= 56; ++f)
        EXPECT_EQ(strength[1].Field(f), values[f - 52]) << f;
    EXPECT_EQ(strength[1].Field(57), "");
    EXPECT_EQ(strength[1].Field(58), QStringLiteral(u"KVT礫"));
    EXPECT_EQ(strength[0].Field(58), "");  // class 9 has no name
    const auto liquefaction = m_layout.Of(damage, "6");
    EXPECT_EQ(liquefaction[0].Field(61), "0.2");
    EXPECT_EQ(liquefaction[0].Field(63), "");
    const auto coefficients = m_layout.Of(damage, "10");
    ASSERT_EQ(coefficients.size(), 6u);  // α, β, C rows of two soils
    EXPECT_EQ(coefficients[2].Field(103), QStringLiteral(u"(4) 液状化強度－β(DA)"));
    EXPECT_EQ(coefficients[2].Field(71), "1.1");
    EXPECT_EQ(coefficients[2].Field(78), "2.123457");
    EXPECT_EQ(coefficients[2].Field(79), "2");
    EXPECT_EQ(coefficients[4].Field(71), "");  // no C(DA) row
    EXPECT_EQ(coefficients[4].Field(79), "5");
}

TEST_F(ConditionsTest, FittedCurvesAreShownForSoilsWithAFitAndNamedBySoilIndex)
{
    clsKoProject& p = m_report.m_Project;
    clsKoSdParamCol strain;
    clsKoSrnParamCol srn;
    for (int i = 0; i < 8; ++i) {
        AddSoil(QStringLiteral("soil %1").arg(i + 1), i == 2 || i == 7);
        clsKoSdParameter sd;
        sd.m_DataPoints.SetSize(2, 0);
        sd.m_DataPoints.AppendRow({0.1, 0.95});
        sd.m_DataPoints.AppendRow({1.0, NO_VALUE});  // not a point
        sd.m_Results.SetSize(1, 6);
        for (int r = 0; r < 6; ++r)
            sd.m_Results.SetValue(0, r, 0.5 + r);
        sd.m_Residual = i == 7 ? 2.5e-3 : 1e8;
        sd.m_ModelIndex = 5;
        strain.Add(sd);
        clsKoSrnParameter sets;
        clsKoDsParameter ds;
        ds.m_Results.SetSize(9, 3);
        for (int r = 0; r < 3; ++r)
            ds.m_Results.SetValue(0, r, 1e8);
        if (i == 7) {
            clsKoSrnData set;
            set.m_SetNumber = 5;
            set.m_Parameters = {0.25, 0.125, 1.0 / 3};
            set.m_Residual = 3.21e-4;
            set.m_Selected = true;
            sets.Add(set);
            ds.m_Results.SetValue(0, 0, 1.5e-3);
            ds.m_Results.SetValue(1, 0, 0.1);
        }
        srn.Add(sets, ds);
    }
    p.m_DamageB.m_SdParams = strain;
    p.m_DamageA.m_SrnParams = srn;
    StartBuild({2, 10, 14, 16});
    m_report.BuildAnalysisConditions();

    // Soil 3 has a point but no fit, no SR-N set and no α(DA) fit: no page.
    // Soil 8: strain (line 4, then 25), SR-N (27, one row, 29, graph 45), and
    // α β C, which needs 42 lines: a new page.
    EXPECT_EQ(m_layout.Sequence(fitting), (QStringList{"|", "_", "0", "1", "~", "6", "~", "2", "3", "4", "~", "7", "~", "|",
                                                        "_", "9", "10*2", "11", "~", "12", "~", "13"}));
    const RecordedBlock title = m_layout.Of(fitting, "0").at(0);
    EXPECT_EQ(title.Field(999), "soil 8");
    EXPECT_EQ(title.Field(103), QStringLiteral(u"(6) フィッティングパラメータ"));
    const RecordedBlock curve = m_layout.Of(fitting, "1").at(0);
    const QString dash = QStringLiteral(u"－    ");
    EXPECT_EQ(curve.Field(1), "0.5");
    EXPECT_EQ(curve.Field(2), "1.5");
    for (int f = 3; f <= 6; ++f)
        EXPECT_EQ(curve.Field(f), dash) << f;
    EXPECT_EQ(curve.Field(7), "2.500000E-3");
    const RecordedBlock set = m_layout.Of(fitting, "3").at(0);
    EXPECT_EQ(set.Field(1), "DA 5");
    EXPECT_EQ(set.Field(2), "0.25");
    EXPECT_EQ(set.Field(3), "0.125");
    EXPECT_EQ(set.Field(4), "0.333333");
    EXPECT_EQ(set.Field(5), "3.210000E-4");
    EXPECT_EQ(set.Field(6), QStringLiteral(u"○"));
    const RecordedBlock alpha = m_layout.Of(fitting, "9").at(0);
    EXPECT_EQ(alpha.Field(0), QStringLiteral(u"α(DA)"));
    EXPECT_EQ(alpha.Field(1), "0.1");
    EXPECT_EQ(alpha.Field(9), "1.500000E-3");
    EXPECT_EQ(m_layout.Of(fitting, "10").at(1).Field(0), "C(DA)");
    EXPECT_EQ(m_report.m_PictureCounter, 4);

    // On the real forms the four frames carry the soil's index among all soils.
    CInsAll3 real;
    ASSERT_TRUE(real.BeginPrinting());
    m_report.AttachPrinter(&real);
    ASSERT_TRUE(m_report.BuildAnalysisReport());
    QStringList frames;
    for (int page = 1; page <= real.pageCount; ++page) {
        for (const CInsGraphFrame& f : real.GetPage(page)->GraphFrames())
            frames << f.name;
    }
    EXPECT_EQ(frames, (QStringList{QStringLiteral(u"両振幅ひずみグラフ_7"), QStringLiteral(u"SR-N関係グラフ_7"),
                                   QStringLiteral(u"DA-αβC_7"), QStringLiteral(u"SR-N図_7")}));
    m_report.AttachPrinter(nullptr);
}


// Which parts a softening soil gets on the pages, from its strain-form set
// (points with both values, residual below 1e8), SR-N sets and α(DA)
// residual (row 0, value 0; blank or 1e8 and more: not fitted). A soil whose
// strain set has points or a fit but not both, and nothing else, gets none;
// a soil without a strain-inversion set can still show its strain part.
// Keys by hand: the title "0" takes 2 lines after the heading's 2, the
// strain part "1", "6" 21, the α β C part "9" to "13" 42 (4 + 42 < 50).
TEST_F(ConditionsTest, FittingPartsOfASoilFollowItsOwnSetsAtTheFitBoundaries)
{
    struct Case {
        const char* name;
        int points;             // strain points with both values
        double strainResidual;
        bool dsSet;             // a strain-inversion set (and an empty SR-N list)
        double alphaResidual;   // row 0, value 0 of that set
        QStringList sequence;
    };
    const QStringList none{"|", "_"};
    const QStringList strainOnly{"|", "_", "0", "1", "~", "6", "~"};
    const QStringList alphaOnly{"|", "_", "0", "9", "10*2", "11", "~", "12", "~", "13"};
    const Case cases[] = {
        {"fitted strain, no inversion set", 1, 2.5e-3, false, 0, strainOnly},
        {"strain residual at 1e8 with points", 1, 1e8, false, 0, none},
        {"strain fitted without points", 0, 2.5e-3, false, 0, none},
        {"alpha residual blank", 0, 1e8, true, NO_VALUE, none},
        {"alpha residual at 1e8", 0, 1e8, true, 1e8, none},
        {"alpha residual just below 1e8", 0, 1e8, true, 99999999.0, alphaOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_report.m_Project = clsKoProject();
        RecordingLayout layout;
        Attach(layout);
        clsKoProject& p = m_report.m_Project;
        AddSoil(QStringLiteral("soil"), true);
        clsKoSdParameter sd;
        sd.m_DataPoints.SetSize(2, 0);
        for (int r = 0; r < c.points; ++r)
            sd.m_DataPoints.AppendRow({0.1 * (r + 1), 0.9});
        sd.m_DataPoints.AppendRow({NO_VALUE, 0.5});  // not a point
        sd.m_Results.SetSize(1, 6);
        sd.m_Residual = c.strainResidual;
        clsKoSdParamCol strain;
        strain.Add(sd);
        p.m_DamageB.m_SdParams = strain;
        clsKoSrnParamCol srn;
        if (c.dsSet) {
            clsKoDsParameter ds;
            ds.m_Results.SetSize(9, 3);
            for (int r = 0; r < 3; ++r)
                ds.m_Results.SetValue(0, r, 1e8);
            ds.m_Results.SetValue(0, 0, c.alphaResidual);
            srn.Add(clsKoSrnParameter(), ds);
        }
        p.m_DamageA.m_SrnParams = srn;
        StartBuild({2, 10, 14, 16});
        m_report.BuildAnalysisConditions();
        EXPECT_EQ(layout.Sequence(fitting), c.sequence);
        Attach(m_layout);
    }
}

TEST_F(ConditionsTest, CalculationSettingsNeedOneOfItemsEighteenToTwentyThree)
{
    StartBuild({2, 17});
    m_report.BuildCalculationSettings();
    EXPECT_TRUE(m_layout.calls.isEmpty());

    // After other input data on a used page: a page break, then the heading.
    StartBuild({2, 3, 17, 18});
    m_report.m_PageUsed = true;
    clsKoDynpath& dyn = m_report.m_Project.m_Dynpath;
    dyn.m_TimeStep = 0.0125;
    dyn.m_StepCount = 2000;
    dyn.m_Settings = {120, 100, 2, 1, INT_MIN};
    m_report.BuildCalculationSettings();
    EXPECT_EQ(m_layout.Sequence(calculation), (QStringList{"|", "_", "0", "_"}));
    const RecordedBlock fem = m_layout.Of(calculation, "0").at(0);
    const QStringList expected = {"0.013", "2000", "120", "100", "2", "1", ""};
    for (int f = 1; f <= 7; ++f)
        EXPECT_EQ(fem.Field(f), expected[f - 1]) << f;
    EXPECT_EQ(fem.Field(101), QStringLiteral(u"計算設定"));
    ASSERT_EQ(m_report.m_Contents.size(), 2u);
    EXPECT_EQ(m_report.m_Contents[0].item, 17);
    EXPECT_EQ(m_report.m_Contents[0].page, 1);
}

TEST_F(ConditionsTest, DetailSettingsNameTheModesAndTheAnalysisTimeOfTheDisplacementMethod)
{
    clsKoProject& p = m_report.m_Project;
    p.m_Dynpath.m_TimeStep = 0.01;
    p.m_Dynpath.m_StepCount = 2000;
    p.m_ResData.m_ResWave.m_Wave.assign(8, 0.0);
    p.m_ResData.m_ResWave.m_TimeStep = 0.02;
    p.m_Surface.m_LastValue = 25.0;
    p.m_ComputeValues = {0.5, -0.125, 0.0, 20.00004};
    const struct {
        int reversal, response, method;
        const char16_t *f10, *f11, *f20;
    } cases[] = {
        {0, 0, 2, u"入力応答加速度を反転しない", u"土塊すべり内平均", u"20.0"},
        {1, 1, 3, u"入力応答加速度を反転する", u"すべり底面の平均応答加速度", u"0.16"},
        {2, 2, 1, u"入力応答加速度を反転する/しない両方を考慮", u"エラー", u"---"},
        {3, -1, 0, u"エラー", u"エラー", u"---"},
    };
    for (const auto& c : cases) {
        RecordingLayout layout;
        Attach(layout);
        StartBuild({2, 17, 22});
        p.m_ComputeInts = {c.reversal, c.response};
        p.m_Setting.m_DisplacementMethod = c.method;
        m_report.BuildCalculationSettings();
        const RecordedBlock detail = layout.Of(calculation, "1").at(0);
        SCOPED_TRACE(c.method);
        EXPECT_EQ(detail.Field(10), QString::fromUtf16(c.f10));
        EXPECT_EQ(detail.Field(11), QString::fromUtf16(c.f11));
        EXPECT_EQ(detail.Field(20), QString::fromUtf16(c.f20));
        EXPECT_EQ(detail.Field(12), "25.0");
        EXPECT_EQ(detail.Field(13), "0.5");
        EXPECT_EQ(detail.Field(14), "-0.125");
        EXPECT_EQ(detail.Field(21), "0.0");
        EXPECT_EQ(detail.Field(22), "20.0");
    }
}

TEST_F(ConditionsTest, ZeroCrossRowsStopAtTheRowsTheRecordHolds)
{
    // Two groups read, but a last row number of 10: rows 0 and 1 only. The
    // FFT row of group 1 closes the table with block "6".
    clsKoProject& p = m_report.m_Project;
    p.m_Dynpath.m_TimeStep = 0.01;
    const QString text = QStringLiteral(
        "[ZeroCross]\n#\nTrue\n#\n100.0\n#\n0.00055\n#\n3\n#\n0.0001\n#\n100\n#\n0\n#\n1\n#\n1\n"
        "#\n#\n1\n1 0 0.0 0\n" u"グループ0" "\n#\n#\n2\n1 2 0.5 50\n2 1 0.0 0\n" u"グループ1" "\n");
    WriteTemp(text);
    CTextFile file;
    ASSERT_TRUE(file.Open(ProgramFolder() + "temp.txt", CTextFile::modeRead));
    ASSERT_TRUE(p.m_ZeroCross.Read(file));
    file.Close();
    ASSERT_EQ(p.m_ZeroCross.GetGroupCount(), 2);
    p.m_ZeroCross.m_LastGroup = 10;
    StartBuild({2, 17, 23});
    m_report.BuildCalculationSettings();
    EXPECT_EQ(m_layout.Sequence(calculation), (QStringList{"2", "3*2", "4", "6"}));
    const auto rows = m_layout.Of(calculation, "3");
    EXPECT_EQ(rows[0].Field(21), QStringLiteral(u"グループ0"));
    EXPECT_EQ(rows[0].Field(22), QStringLiteral(u"直線補間"));
    EXPECT_EQ(rows[0].Field(23), "0");
    EXPECT_EQ(rows[0].Field(24), "-");
    EXPECT_EQ(rows[0].Field(25), "-");
    EXPECT_EQ(rows[1].Field(22), QStringLiteral(u"FFTフィルタ法"));
    EXPECT_EQ(rows[1].Field(23), "50");
    EXPECT_EQ(rows[1].Field(24), "0.5");
    EXPECT_EQ(rows[1].Field(25), "2.0");  // 1 / (50 points x 0.01 s)
    const RecordedBlock end = m_layout.Of(calculation, "6").at(0);
    const QStringList settings = {"100.0", "0.0006", "0.0001", "100", "3"};
    for (int f = 15; f <= 19; ++f)
        EXPECT_EQ(end.Field(f), settings[f - 15]) << f;

    // Without a FFT row the table closes with block "5".
    RecordingLayout plain;
    Attach(plain);
    p.m_ZeroCross.m_LastGroup = 0;
    StartBuild({2, 17, 23});
    m_report.BuildCalculationSettings();
    EXPECT_EQ(plain.Sequence(calculation), (QStringList{"2", "3", "4", "5"}));
}

TEST_F(ConditionsTest, AChapterHeadingOfItsOwnNeverSharesTheCoverPage)
{
    // Cover and conditions, no other input data: the chapter heading that the
    // conditions place opens body page 1; so does that of the settings.
    for (const auto& items : {std::vector<int>{0, 2, 10, 11}, std::vector<int>{0, 2, 17, 18}}) {
        RecordingLayout layout;
        Attach(layout);
        StartBuild({});
        for (int i : items)
            m_report.m_PrintSwitches.m_switches[size_t(i)] = true;
        m_report.m_Project.m_Print = m_report.m_PrintSwitches;
        m_report.BuildCover();
        if (items[2] == 10)
            m_report.BuildAnalysisConditions();
        else
            m_report.BuildCalculationSettings();
        ASSERT_GE(layout.calls.size(), 3);
        EXPECT_EQ(layout.calls[1], "SetReturn");
        EXPECT_EQ(layout.calls[2], "SetPage " + common + " 0");
        ASSERT_FALSE(m_report.m_Contents.empty());
        EXPECT_EQ(m_report.m_Contents[0].item, 2);
        EXPECT_EQ(m_report.m_Contents[0].page, 1);
    }
    Attach(m_layout);
}

TEST_F(ConditionsTest, NeverSlipTablesFromTheLinesOfTheirExamples)
{
    // 40 rows from line 18: the title brings it to 20, 40 > 30 gives two
    // columns, the header 23 and a limit of 27: 26 rows a column. Rows 1 to 14
    // beside 27 to 40, 15 to 26 alone, then the page is full and all shown.
    clsKoNever never;
    never.Add(Line(0, 40));
    StartBuild({});
    int lines = 18;
    int limit = 50;
    m_report.BuildNeverSlipTable(never, lines, limit);
    EXPECT_EQ(m_layout.Sequence(conditions), (QStringList{"14", "8", "9*14", "10", "6*12", "7"}));
    EXPECT_EQ(m_layout.Of(conditions, "9").at(0).Field(24), "26.000");
    EXPECT_EQ(m_layout.Of(conditions, "6").back().Field(21), "25.000");

    // 30 rows from line 30: 30 > 18, header 35, limit 15: rows 1 to 14 beside
    // 15 to 28, then a page with rows 29 and 30 alone.
    RecordingLayout paged;
    Attach(paged);
    never.Reset();
    never.Add(Line(0, 30));
    lines = 30;
    limit = 50;
    m_report.BuildNeverSlipTable(never, lines, limit);
    EXPECT_EQ(paged.Sequence(conditions), (QStringList{"14", "8", "9*14", "10", "7", "|", "_", "5", "6*2", "7"}));
    EXPECT_EQ(paged.Of(conditions, "9").back().Field(24), "27.000");
    EXPECT_EQ(paged.Of(conditions, "6").front().Field(21), "28.000");
    EXPECT_EQ(lines, 4);
    Attach(m_layout);
}

TEST_F(ConditionsTest, ANeverSlipTableBelowAFullPageStartsOnTheNext)
{
    // 800 three-digit surface numbers take 37 rows (21, then 22 a row), which
    // never break a page: line 43 after them, 61 after the search conditions
    // and 66 after the table's title and head, so the page has no room left.
    // The table closes there and its rows go to the next page, instead of
    // pairing rows from before the start of the list.
    clsKoSurface& s = m_report.m_Project.m_Surface;
    s.m_SearchKind = 1;
    for (int n = 0; n < 800; ++n)
        s.AddNodeNo(100 + n);
    s.m_Never.Add(Line(0, 10));
    StartBuild({2, 10, 12, 13});
    m_report.BuildAnalysisConditions();
    EXPECT_EQ(m_layout.Of(conditions, "2").size(), 37u);
    EXPECT_EQ(m_layout.Sequence(conditions),
              (QStringList{"_", "1", "2*37", "3", "_", "4", "14", "8", "10", "7", "|", "_", "5", "6*10", "7"}));
    const auto rows = m_layout.Of(conditions, "6");
    EXPECT_EQ(rows.front().Field(21), "0.000");
    EXPECT_EQ(rows.back().Field(21), "9.000");
}

} // namespace
