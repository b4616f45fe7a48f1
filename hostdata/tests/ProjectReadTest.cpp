// The whole-project read of the analysis report on the sample project in
// examples/, and the step at which each missing or damaged section stops it.
#include "HostDataTestUtil.h"
#include "AppFolder.h"
#include "KoProject.h"

#include <QDir>

#include <functional>

namespace {

// The path is fixed at compile time and does not depend on the working directory of the test run,
// as long as the macro holds an absolute path.
QString ExampleProjectPath()
{
    // VANTREL_EXAMPLES_DIR must expand to a quoted string literal, because it is joined with the
    // suffix during compilation; a variable would not compile here.
    return QStringLiteral(VANTREL_EXAMPLES_DIR "/print/temp.txt");
}

// Decodes the sample from code page 932, so that the damage cases can search and replace Japanese
// text as Unicode. Line ends stay as the file has them; a caller that matches across lines must
// normalise them first.
QString ExampleText()
{
    return DecodeCp932(ReadBytes(ExampleProjectPath()));
}

bool ReadProject(clsKoProject& p, const QString& text)
{
    return ReadFromText(p, text);
}

TEST(ProjectReadTest, ReadsTheSampleProject)
{
    CTextFile f;
    OpenForRead(f, ExampleProjectPath());
    clsKoProject p;
    // The result files named bare lie in the program folder, whatever the
    // working directory; the host's drive path of its project stands.
    SetAppFolderForTesting(QStringLiteral("/prog/vantrel/"));
    // The result is kept in a variable and not asserted at once: a failing ASSERT_TRUE returns
    // from the test, and the folder override would then stay set for the tests that run after this
    // one.
    const bool read = p.Read(f);
    SetAppFolderForTesting(QString());
    ASSERT_TRUE(read);

    EXPECT_EQ(p.m_Print.GetSwitchCount(), 82);
    // Indices 0 and 81 are the two ends of the 82 switches. Their expected values differ, so a
    // list filled with one value throughout would fail.
    EXPECT_TRUE(p.m_Print.IsSelected(0));
    EXPECT_FALSE(p.m_Print.IsSelected(81));
    EXPECT_EQ(p.m_Print.GetText(18), QStringLiteral(u"コメント8"));
    EXPECT_EQ(p.m_Setting.m_DisplacementMethod, 3);
    EXPECT_EQ(p.m_Nodes.GetCount(), 8);
    EXPECT_EQ(p.m_Layers.GetCount(), 2);
    EXPECT_EQ(p.m_Soils.GetAt(1).m_Name, QStringLiteral(u"基礎地盤"));
    EXPECT_EQ(p.m_Water.GetCount(), 3);
    EXPECT_EQ(p.m_Surface.m_Never.GetCount(), 1);

    // ASSERT, not EXPECT, because the lines below index into the list; with a wrong count the test
    // has to end before it reads an item that is not there.
    ASSERT_EQ(p.m_Materials.GetCount(), 1);
    const clsKoMaterial& m = p.m_Materials.GetAt(0);
    EXPECT_EQ(m.m_Name, QStringLiteral(u"砂質土A"));
    EXPECT_EQ(m.m_Comment, QStringLiteral(u"サンプル材料"));
    EXPECT_EQ(m.m_ThirdText, QStringLiteral("third"));
    EXPECT_EQ(m.m_Type, 1);
    EXPECT_EQ(m.m_SdParameter.m_ModelIndex, 3);
    EXPECT_EQ(m.m_SrnParameter.GetCount(), 1);
    EXPECT_EQ(m.m_DsParameter.m_Results.GetValue(0, 1), 2.5e-3);
    EXPECT_EQ(m.m_Varuga[1].m_values[0], 19.0);
    EXPECT_FALSE(m.m_Varuga[1].m_AutoChoice);
    EXPECT_FALSE(m.m_GraphConfigs[2].m_X.m_AutoRange);
    EXPECT_EQ(m.m_GraphConfigs[2].m_X.m_Max, 50.0);
    EXPECT_EQ(m.m_Kvt[1].m_ModelNo, 7);
    EXPECT_EQ(m.m_Kvt[0].m_values[7], -9999.0);
    ASSERT_EQ(p.m_Materials2.GetCount(), 1);
    EXPECT_EQ(p.m_Materials2.GetAt(0).m_Name, QStringLiteral(u"粘性土B"));

    ASSERT_EQ(p.m_DamageB.GetCount(), 2);
    EXPECT_EQ(p.m_DamageB.GetAt(1).m_ModelIndex, 1);
    EXPECT_EQ(p.m_DamageB.GetAt(0).GetValue(5), 1.5);
    EXPECT_EQ(p.m_DamageB.m_SdParams.GetCount(), 2);
    EXPECT_EQ(p.m_DamageB.m_SdParams.GetAt(1).m_Residual, 1e8);
    ASSERT_EQ(p.m_DamageA.GetCount(), 2);
    EXPECT_EQ(p.m_DamageA.GetAt(0).m_values[1], 1.5);
    EXPECT_EQ(p.m_DamageA.GetAt(0).m_Table.GetValue(7, 2), 2.7);
    EXPECT_EQ(p.m_DamageA.GetAt(1).m_Choices[2], 3);
    EXPECT_EQ(p.m_DamageA.m_SrnParams.GetSrnCount(), 2);
    EXPECT_EQ(p.m_DamageA.m_SrnParams.GetDsCount(), 2);

    EXPECT_TRUE(p.m_Dynpath.m_Flag);
    EXPECT_EQ(p.m_Dynpath.m_FirstText, QStringLiteral("dynamic.dat"));
    EXPECT_EQ(p.m_Dynpath.m_TimeStep, 0.01);
    EXPECT_EQ(p.m_Dynpath.m_StepCount, 2000);
    EXPECT_EQ(p.m_Dynpath.m_Settings[0], 120);
    EXPECT_EQ(p.m_Dynpath.m_SecondText, QStringLiteral("result.dat"));

    const clsKoResData& r = p.m_ResData;
    EXPECT_EQ(r.m_ResWave.m_Wave.size(), 256u);
    EXPECT_EQ(r.m_ResWave.m_Model, 2);
    EXPECT_EQ(r.m_ResWave.GetRatioCount(), 3);
    EXPECT_EQ(r.m_ResWave.m_ShearInput, 1);
    EXPECT_EQ(r.m_WaveMethod, 0);
    // Unlike the bare result names checked further down, this path must come through without the
    // "/prog/vantrel/" prefix, on hosts where a drive letter means nothing as well.
    EXPECT_EQ(r.m_ProjectFolder, QStringLiteral("C:\\Orvad\\Sample\\"));
    EXPECT_EQ(r.m_Soils.GetCount(), 2);  // working copies of the cross-section
    EXPECT_EQ(r.m_Surface.GetNodeCount(), 6);
    EXPECT_EQ(r.m_LayerColors.GetCount(), 20);
    EXPECT_EQ(r.m_LayerColors.GetAt(0), 0xFCFCFC);

    EXPECT_EQ(p.m_ComputeInts[0], 2);
    EXPECT_EQ(p.m_ComputeValues[3], 20.0);
    EXPECT_TRUE(p.m_ZeroCross.m_Flag);
    ASSERT_EQ(p.m_ZeroCross.GetGroupCount(), 2);
    ASSERT_EQ(p.m_ZeroCross.GetGroup(1).rows.size(), 2u);
    EXPECT_EQ(p.m_ZeroCross.GetGroup(1).rows[1].method, 2);
    EXPECT_EQ(p.m_ZeroCross.GetGroup(1).rows[1].value, 0.5);
    EXPECT_EQ(p.m_ZeroCross.GetGroup(1).rows[1].points, 64);
    EXPECT_EQ(p.m_ZeroCross.GetGroup(1).text, QStringLiteral(u"グループ1"));
    EXPECT_EQ(p.m_SlipCol.m_MapKind, 3);
    // Entries 0 and 6 are the first and last of the seven path lines in the section, so the prefix
    // is checked at both ends.
    EXPECT_EQ(p.m_ResultTexts[0], QStringLiteral("/prog/vantrel/slip_initial.txt"));
    EXPECT_EQ(p.m_ResultTexts[6], QStringLiteral("/prog/vantrel/slice.txt"));
    EXPECT_FALSE(p.m_FixedCentre);
    EXPECT_EQ(p.m_ResultInt2, 3);
    EXPECT_EQ(p.m_Graphs[2].m_YLabel, QStringLiteral(u"すべり変位量"));
    EXPECT_EQ(p.m_Graphs[6].m_Values.size(), 100u);
    EXPECT_EQ(p.m_Graphs[0].m_Texts1.size(), 1);
    ASSERT_EQ(p.m_Conter.GetCellCount(), 24);
    ASSERT_EQ(p.m_Conter.GetResultCount(), 2);
    // A result carries one value per cell, hence 24 again, matching the cell count asserted above.
    EXPECT_EQ(p.m_Conter.GetResult(1).m_Values.size(), 24u);
    EXPECT_EQ(p.m_Conter.GetResult(1).m_Bound2, 3.0);
    EXPECT_EQ(p.m_Conter.GetMaxX(), 30.0);
    EXPECT_EQ(p.m_LayerColors.GetAt(0), 9226470);

    const QLB::Poses s = p.GetSurfacePolyline();
    // Six points, the same number as the surface nodes in the response data. The count is asserted
    // before point 2 is taken.
    ASSERT_EQ(s.GetCount(), 6);
    EXPECT_EQ(s.At(2).x, 10.0);
    EXPECT_EQ(s.At(2).y, 5.0);

    // A second read gives the same project: the greys are not doubled.
    CTextFile again;
    OpenForRead(again, ExampleProjectPath());
    // Reads into the same object on purpose: a list that was appended to instead of replaced would
    // show 40 greys or 4 damage entries.
    ASSERT_TRUE(p.Read(again));
    EXPECT_EQ(p.m_ResData.m_LayerColors.GetCount(), 20);
    EXPECT_EQ(p.m_DamageB.GetCount(), 2);
}

// The data of each step of the read, in read order, as the sample holds it.
const std::vector<std::function<bool(const clsKoProject&)>>& StepData()
{
    // The position of a predicate is its step number, from 0 for the print switches to 22 for the
    // greys. A new step of the read needs its entry at the matching place, and the stepsRead
    // numbers after it move up by one. A predicate must be false on a fresh project, or StepsRead
    // would report data that was never read. Step 14 tests the working copies, which have no
    // damage case of their own.
    static const std::vector<std::function<bool(const clsKoProject&)>> steps = {
        [](const clsKoProject& p) { return p.m_Print.GetSwitchCount() == 82; },
        [](const clsKoProject& p) { return !p.m_Setting.m_ProjectText.isEmpty(); },
        [](const clsKoProject& p) { return p.m_Nodes.GetCount() == 8; },
        [](const clsKoProject& p) { return p.m_Layers.GetCount() == 2; },
        [](const clsKoProject& p) { return p.m_Soils.GetCount() == 2; },
        [](const clsKoProject& p) { return p.m_Water.GetCount() == 3; },
        [](const clsKoProject& p) { return p.m_Surface.GetNodeCount() == 6; },
        [](const clsKoProject& p) { return p.m_Materials.GetCount() == 1; },
        [](const clsKoProject& p) { return p.m_Materials2.GetCount() == 1; },
        [](const clsKoProject& p) { return p.m_DamageB.GetCount() == 2; },
        [](const clsKoProject& p) { return p.m_DamageA.GetCount() == 2; },
        [](const clsKoProject& p) { return p.m_Dynpath.m_Flag; },
        [](const clsKoProject& p) { return p.m_ResData.m_ResWave.m_Wave.size() == 256; },
        [](const clsKoProject& p) { return !p.m_ResData.m_ProjectFolder.isEmpty(); },
        [](const clsKoProject& p) { return p.m_ResData.m_Soils.GetCount() == 2; },
        [](const clsKoProject& p) { return p.m_ComputeInts[0] == 2; },
        [](const clsKoProject& p) { return p.m_ZeroCross.m_Flag; },
        [](const clsKoProject& p) { return p.m_SlipCol.m_MapKind == 3; },
        [](const clsKoProject& p) { return !p.m_ResultTexts[0].isEmpty(); },
        [](const clsKoProject& p) { return p.m_Graphs[6].m_Values.size() == 100; },
        [](const clsKoProject& p) { return p.m_Conter.GetCellCount() == 24; },
        [](const clsKoProject& p) { return p.m_LayerColors.GetCount() == 2; },
        [](const clsKoProject& p) { return p.m_ResData.m_LayerColors.GetCount() == 20; },
    };
    return steps;
}

// The number of leading steps whose data is there; -1 when a later step's
// data is there too (the read went on past a failure).
int StepsRead(const clsKoProject& p)
{
    // Example: if steps 0 to 2 hold and step 3 does not, n is 3. If step 5 then holds, the answer
    // is -1, otherwise 3.
    const auto& steps = StepData();
    size_t n = 0;
    // The bound is tested before the call, so a complete read ends the loop at n = 23 without
    // indexing past the end.
    while (n < steps.size() && steps[n](p))
        ++n;
    for (size_t k = n; k < steps.size(); ++k)
        if (steps[k](p))
            return -1;
    return static_cast<int>(n);
}

// For a damaged copy of the sample, the read must return false and the project must hold exactly
// the data of the steps before the damage. The row with node 99 expects 7, not 3: the layers,
// soils, water and surface are stored first, and the node numbers are checked after them.
TEST(ProjectReadTest, EachDamagedSectionStopsTheReadAtItsStep)
{
    struct Damage {
        const char* find;
        const char* replace;
        int stepsRead;
        // Needed for headings that occur more than once. "[MaterialCol] 1" heads both material
        // lists: its first occurrence stops the read at step 7, its last at step 8.
        bool lastOccurrence = false;
    } cases[] = {
        {"[Print]1 82", "[Print]", 0},
        {"[ProjectSetting]", "[Project Setting]", 1},
        {"[NodeCol] 8", "[NodeCol]", 2},
        {"[LayerCol] 2", "[LayerCol]", 3},
        {"[Soil]2\n盛土\n18.00000,19.00000,0.00000,30.00000,10.00000,0.00000,0.00000,0.00000",
         "[Soil]2\n盛土\n18.00000,19.00000,0.00000,30.00000,10.00000,0.00000,0.00000", 4},
        {"[WaterLevel] 3", "[WaterLevel]", 5},
        {"[Surface]1", "[Surface]", 6},
        // A layer naming node 99 of 8 stops the read before the materials.
        {"6,5,4,3,2,1", "6,5,4,3,2,99", 7},
        {"[MaterialCol] 1", "[MaterialCol]", 7},
        {"[MaterialCol] 1", "[Material List] 1", 8, true},
        {"[DamageBCol] 2", "[DamageBCol]", 9},
        {"[DamageACol] 2", "[DamageACol]", 10},
        {"# 動的解析\nTrue", "# 動的解析\nYes", 11},
        {"[ResWave]1", "[ResWave]", 12},
        {"[ResData]", "[Res Data]", 13},
        {"[ComputeSetting]", "[Compute Setting]", 15},
        {"[ZeroCross]", "[Zero Cross]", 16},
        {"[SlipCol] 12", "[SlipCol] 11", 17},
        {"[AnalysisResult]", "[Analysis Result]", 18},
        {"[GraphData]", "[Graph Data]", 19, true},
        {"[ConterCol] 24 2", "[ConterCol] 24", 20},
        {"[LayerColor] 2", "[Layer Color] 2", 21},
        // One colour for two layers.
        {"[LayerColor] 2\n9226470\n11849150", "[LayerColor] 1\n9226470", 21},
    };
    QString text = ExampleText();
    // Must come before the search: several patterns span lines with a bare "\n" and would not be
    // found in text with "\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const Damage& d : cases) {
        const QString find = QString::fromUtf8(d.find);
        const qsizetype at = d.lastOccurrence ? text.lastIndexOf(find) : text.indexOf(find);
        // Stops the test and names the pattern when the sample has changed so that a pattern no
        // longer occurs; the row would otherwise test nothing.
        ASSERT_GE(at, 0) << d.find;
        // A fresh copy for each row, so that damages do not add up.
        QString damaged = text;
        // Replaces by position, so only the chosen occurrence changes. The length has to come from
        // the QString: "# 動的解析\nTrue" is 11 characters but 19 bytes in UTF-8.
        damaged.replace(at, find.size(), QString::fromUtf8(d.replace));
        // A new project for each row; data left from an earlier row would count as steps read.
        clsKoProject p;
        EXPECT_FALSE(ReadProject(p, damaged)) << d.find;
        EXPECT_EQ(StepsRead(p), d.stepsRead) << d.find;
    }
    // The counter-check: the same text without damage reads to the end, so the failures above come
    // from the damage and not from the changed line ends. It also shows that the predicates fit
    // the sample.
    clsKoProject whole;
    ASSERT_TRUE(ReadProject(whole, text));
    EXPECT_EQ(StepsRead(whole), static_cast<int>(StepData().size()));
}

TEST(ProjectReadTest, MaterialOnlyReadTakesTheFirstMaterial)
{
    CTextFile f;
    OpenForRead(f, ExampleProjectPath());
    clsKoMaterial m;
    // The file stands at its start, so this read has to get past the sections ahead of the
    // materials by itself. The name below is that of the first list, not "粘性土B" of the second.
    ASSERT_TRUE(m.Read(f));
    EXPECT_EQ(m.m_Name, QStringLiteral(u"砂質土A"));
    EXPECT_EQ(m.m_Kvt[0].m_ModelNo, 6);
    EXPECT_EQ(m.m_Kvt[0].m_values[0], 0.5);
}

TEST(ProjectReadTest, AnalysisResultWithEmptyPaths)
{
    clsKoProject p;
    CTextFile f;
    ScratchFiles scratch;
    // Seven empty path lines, then the flag and the two integers. The section is read directly,
    // without the ones that precede it in a project.
    OpenForRead(f, scratch.Write(QStringLiteral("a.txt"),
                                 Lines({"[AnalysisResult]", "", "", "", "", "", "", "", "False", "0", "0"})));
    ASSERT_TRUE(p.ReadAnalysisResult(f));
    // An empty path must stay empty; taken as a bare name, it would turn into the program folder
    // itself.
    EXPECT_TRUE(p.m_ResultTexts[6].isEmpty());
    // A project that has read nothing has no surface nodes and gives an empty polyline.
    EXPECT_EQ(clsKoProject().GetSurfacePolyline().GetCount(), 0);
}

} // namespace
