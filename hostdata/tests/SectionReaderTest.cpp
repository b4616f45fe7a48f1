// The print, project-setting, cross-section, layer-colour and slip-circle
// readers on small fixtures, with the lines at which they must fail.
#include "CrossSectionCheck.h"
#include "HostDataTestUtil.h"
#include "KoLayerCol.h"
#include "KoNodeCol.h"
#include "KoPrint.h"
#include "KoPrjSetting.h"
#include "KoSlipCol.h"
#include "KoSoilCol.h"
#include "KoSurface.h"
#include "KoWater.h"
#include "LayerColor.h"
#include "NoValue.h"

#include <QStringList>

namespace {

// ---- print and project settings ----

TEST(PrintSectionTest, ReadsSwitchesAndEighteenTexts)
{
    CTextFile f;
    OpenForRead(f, FixturePath(QStringLiteral("print.txt")));
    clsKoPrint p;
    ASSERT_TRUE(p.Read(f));
    // The switches are asked for by index from 0, while the texts below are numbered from 1.
    EXPECT_EQ(p.GetSwitchCount(), 4);
    EXPECT_TRUE(p.IsSelected(0));
    EXPECT_FALSE(p.IsSelected(1));
    EXPECT_TRUE(p.IsSelected(2));
    EXPECT_FALSE(p.IsSelected(3));  // a second token 2 is off
    // An index past the end or below zero answers false, so a caller may ask for a switch that the
    // file never listed.
    EXPECT_FALSE(p.IsSelected(81));
    EXPECT_FALSE(p.IsSelected(-1));
    EXPECT_EQ(p.GetText(1), QStringLiteral(u"報告書"));
    EXPECT_EQ(p.GetText(10), QStringLiteral(u"本文10"));
    EXPECT_EQ(p.GetText(18), QStringLiteral(u"コメント8"));
}

TEST(PrintSectionTest, VersionZeroHasTenTextsAndFailurePoints)
{
    clsKoPrint p;
    // Header with version 0 and count 3, then three switch lines, one line between switches and
    // texts, and the ten texts. The blank between index and state works like the comma used
    // further down.
    const QString v0 = Lines({"[Print]0 3", "0 1", "1 1", "2 0", "cols", "t1", "t2", "t3", "t4", "t5", "t6", "t7",
                              "t8", "t9", "t10"});
    ASSERT_TRUE(ReadFromText(p, v0));
    EXPECT_TRUE(p.IsSelected(1));
    EXPECT_EQ(p.GetText(10), QStringLiteral("t10"));
    EXPECT_TRUE(p.GetText(11).isEmpty());

    // A comma after the version spoils the version, not the count.
    ASSERT_TRUE(ReadFromText(p, Lines({"[Print]1,1", "0,1", "cols", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                       "10", "not read"})));
    EXPECT_TRUE(p.IsSelected(0));
    // With the version spoiled the reader stops after ten texts, so the line "not read" never
    // becomes text 11. The count after the comma still holds, which is why one switch line is
    // read.
    EXPECT_TRUE(p.GetText(11).isEmpty());

    EXPECT_FALSE(ReadFromText(p, Lines({"[Print]"})));
    EXPECT_FALSE(ReadFromText(p, Lines({"[Print]1 2", "0,1", "lonely"})));  // item line with one token
    EXPECT_EQ(p.GetSwitchCount(), 1);
    // The last four characters cover "t10" and one line break, so nine texts remain where version
    // 0 needs ten.
    EXPECT_FALSE(ReadFromText(p, v0.left(v0.size() - 4)));  // last text missing
}

TEST(ProjectSettingTest, ReadsTextAndFiveIntsAfterComments)
{
    CTextFile f;
    OpenForRead(f, FixturePath(QStringLiteral("projectsetting.txt")));
    clsKoPrjSetting s;
    ASSERT_TRUE(s.Read(f));
    EXPECT_EQ(s.m_ProjectText, QStringLiteral(u"堤防A断面"));
    EXPECT_EQ(s.m_StabilityMethod, 1);
    EXPECT_EQ(s.m_DisplacementMethod, 3);
    EXPECT_EQ(s.m_Setting5, 9);

    // Each value follows one comment line. The second of the five integers is an empty line: it
    // reads as NO_VALUE_INT instead of failing, and it still takes its place, so the 1 after the
    // next comment lands in m_Setting3.
    ASSERT_TRUE(ReadFromText(s, Lines({"[ProjectSetting]", "#", "t", "#", "0", "#", "", "#", "1", "#", "2", "#",
                                       "3"})));
    EXPECT_EQ(s.m_DisplacementMethod, NO_VALUE_INT);
    EXPECT_EQ(s.m_Setting3, 1);
    // The comment line for the fifth integer is there but its value is not. A missing line fails
    // the read, unlike the empty line above.
    EXPECT_FALSE(ReadFromText(s, Lines({"[ProjectSetting]", "#", "t", "#", "0", "#", "2", "#", "1", "#", "2", "#"})));
    EXPECT_EQ(s.m_Setting4, 2);  // kept what was read before
}

// ---- cross-section ----

class CrossSectionFixture : public ::testing::Test {
protected:
    void SetUp() override { OpenForRead(m_file, FixturePath(QStringLiteral("crosssection.txt"))); }
    // One open file is handed to the readers in turn, and its read position is what links them.
    CTextFile m_file;
};

TEST_F(CrossSectionFixture, ReadsTheSectionsInOrder)
{
    clsKoNodeCol nodes;
    clsKoLayerCol layers;
    clsKoSoilCol soils;
    clsKoWater water;
    clsKoSurface surface;
    // The calls must keep the order of the sections in the file, because each reader starts where
    // the one before stopped. Swapping two of them would give a reader another section's header.
    ASSERT_TRUE(nodes.Read(m_file));
    ASSERT_TRUE(layers.Read(m_file));
    ASSERT_TRUE(soils.Read(m_file));
    ASSERT_TRUE(water.Read(m_file));
    ASSERT_TRUE(surface.Read(m_file));

    ASSERT_EQ(nodes.GetCount(), 8);
    // GetAt counts from 0, but the node numbers held by layers and surface count from 1. Index 6
    // is therefore node 7, the number the surface gives as its third node below.
    EXPECT_EQ(nodes.GetAt(6).x, 10.0);
    EXPECT_EQ(nodes.GetAt(6).y, 5.0);
    EXPECT_EQ(nodes.GetMinX(), -10.0);
    EXPECT_EQ(nodes.GetMaxY(), 5.0);

    ASSERT_EQ(layers.GetCount(), 2);
    EXPECT_EQ(layers.GetAt(0).GetNodeCount(), 4);
    EXPECT_EQ(layers.GetAt(1).GetNodeNo(5), 1);

    ASSERT_EQ(soils.GetCount(), 2);
    const clsKoSoil& s = soils.GetAt(0);
    EXPECT_EQ(s.m_Name, QStringLiteral(u"盛土"));
    EXPECT_EQ(s.GetValue(3), 30.0);
    EXPECT_TRUE(s.m_Softening);
    EXPECT_EQ(s.m_Vs, 150.0);
    EXPECT_EQ(s.m_SoilType, 1);
    EXPECT_TRUE(s.m_Embankment);
    EXPECT_FALSE(soils.GetAt(1).m_Embankment);

    EXPECT_EQ(water.m_Value, -2.5);
    ASSERT_EQ(water.GetCount(), 3);
    EXPECT_EQ(water.GetAt(1).y, 1.0);

    ASSERT_EQ(surface.GetNodeCount(), 6);
    EXPECT_EQ(surface.GetNodeNo(2), 7);
    ASSERT_EQ(surface.GetSoilNoCount(), 2);
    EXPECT_EQ(surface.m_Drainage, 2);
    EXPECT_EQ(surface.m_ReservoirWater, 1);  // "True"
    EXPECT_EQ(surface.m_SearchA[3], 0.15);
    EXPECT_EQ(surface.m_CountSetting, 40);
    EXPECT_EQ(surface.m_SlipDirection, 1);
    EXPECT_EQ(surface.m_SearchB[1], 20.0);
    EXPECT_EQ(surface.m_GridColumns, 7.0);  // truncated to a whole number
    EXPECT_EQ(surface.m_GridDx, 2.5);
    EXPECT_EQ(surface.m_GridRows, 4);
    EXPECT_EQ(surface.m_SearchD[0], 22.0);
    EXPECT_DOUBLE_EQ(surface.m_SearchE[3], 0.05);
    EXPECT_EQ(surface.m_FemStressOption, 1);
    EXPECT_EQ(surface.m_LastValue, 25.0);
    ASSERT_EQ(surface.m_Never.GetCount(), 1);
    // m_Never is a list of point lists: the first index picks the list, the second the point in
    // it.
    EXPECT_EQ(surface.m_Never.GetAt(0).GetAt(1).y, -8.0);
}

TEST(NodeColTest, PointLinesBoundsAndFailures)
{
    clsKoNodeCol nodes;
    // Only the first two fields of a point line count. The extremes come from different points: x
    // from 1 to 3 in the second and first, y from -4 to 7 in the third and second.
    ASSERT_TRUE(ReadFromText(nodes, Lines({"[NodeCol] 3", "3,5", "1,7,ignored", "2,-4"})));
    EXPECT_EQ(nodes.GetMinX(), 1.0);
    EXPECT_EQ(nodes.GetMaxX(), 3.0);
    EXPECT_EQ(nodes.GetMinY(), -4.0);
    EXPECT_EQ(nodes.GetMaxY(), 7.0);

    EXPECT_FALSE(ReadFromText(nodes, Lines({"[NodeCol]", "1,2"})));
    EXPECT_FALSE(ReadFromText(nodes, Lines({"[NodeCol] 2", "1,2", "3"})));
    // The second point has no y and fails the read, but the first one stays. The list then holds
    // neither the earlier three points nor the announced two, so its contents are usable only
    // after a read that returned true.
    EXPECT_EQ(nodes.GetCount(), 1);
    // A count that is present but unreadable gives an empty list and success, whereas the header
    // without a count above fails.
    ASSERT_TRUE(ReadFromText(nodes, Lines({"[NodeCol] x"})));
    EXPECT_EQ(nodes.GetCount(), 0);
    // With no nodes the bounds stay at their starting values, the largest double for a minimum and
    // the most negative for a maximum. Minimum is then greater than maximum, so code that computes
    // an extent has to check the count first.
    EXPECT_EQ(nodes.GetMinX(), 1.7976931348623157e308);
    EXPECT_EQ(nodes.GetMaxY(), -1.7976931348623157e308);
}

TEST(LayerTest, NodeLineMustHoldTheHeadersCount)
{
    clsKoLayer layer;
    // Blank, comma and colon all separate node numbers; each form must give the same four.
    for (const char* line : {"1 2 3 4", "1,2,3,4", "1:2:3:4"}) {
        ASSERT_TRUE(ReadFromText(layer, Lines({"[Layer] 4", line}))) << line;
        EXPECT_EQ(layer.GetNodeNo(3), 4);
    }
    EXPECT_FALSE(ReadFromText(layer, Lines({"[Layer] 4", "1,2,3"})));
    EXPECT_FALSE(ReadFromText(layer, Lines({"[Layer]", "1"})));
    EXPECT_FALSE(ReadFromText(layer, Lines({"[Layer] 4"})));
    clsKoLayerCol col;
    // The second layer announces two nodes and holds one, which fails the whole list. The first
    // layer was complete and stays in it.
    EXPECT_FALSE(ReadFromText(col, Lines({"[LayerCol] 2", "[Layer] 1", "5", "[Layer] 2", "1"})));
    EXPECT_EQ(col.GetCount(), 1);
}

TEST(SoilTest, VersionsSelectTheLinesRead)
{
    clsKoSoil soil;
    // Version 0 ends after the eight values, so the fourth line is left unread. Softening and Vs
    // then keep their defaults, true and 0.
    ASSERT_TRUE(ReadFromText(soil, Lines({"[Soil]0", "clay", "1,2,3,4,5,6,7,8", "Ignored"})));
    EXPECT_EQ(soil.m_Name, QStringLiteral("clay"));
    EXPECT_EQ(soil.GetValue(7), 8.0);
    EXPECT_TRUE(soil.m_Softening);
    EXPECT_EQ(soil.m_Vs, 0.0);

    // Version 1 adds the softening line. The blank second value still takes its place as NO_VALUE,
    // so the later values do not shift, and 8.1234567 comes back rounded to 8.123457.
    ASSERT_TRUE(ReadFromText(soil, Lines({"[Soil]1", "sand", "1, ,3,4,5,6,7,8.1234567", "False"})));
    EXPECT_FALSE(soil.m_Softening);
    EXPECT_EQ(soil.GetValue(1), NO_VALUE);
    EXPECT_DOUBLE_EQ(soil.GetValue(7), 8.123457);
    EXPECT_FALSE(soil.m_Embankment);

    EXPECT_FALSE(ReadFromText(soil, Lines({"[Soil]", "x", "1,2,3,4,5,6,7,8"})));
    // The softening line must hold a recognised word; "yes" fails the read rather than counting as
    // false.
    EXPECT_FALSE(ReadFromText(soil, Lines({"[Soil]1", "x", "1,2,3,4,5,6,7,8", "yes"})));
    EXPECT_FALSE(ReadFromText(soil, Lines({"[Soil]2", "x", "1,2,3,4,5,6,7,8", "True", "1", "2", "3", "1"})));

    // Seven values fail the soil and the whole list; the soils before stay.
    clsKoSoilCol col;
    EXPECT_FALSE(ReadFromText(col, Lines({"[SoilCol] 2", "[Soil]0", "a", "1,2,3,4,5,6,7,8", "[Soil]0", "b",
                                          "1,2,3,4,5,6,7"})));
    EXPECT_EQ(col.GetCount(), 1);
}

TEST(SurfaceTest, SearchGroupsReservoirAndVersionZero)
{
    // The head stops right after the comment line before the reservoir value, so each case below
    // can put in its own reservoir line and first search line between head and tail.
    const QString head = Lines({"[Surface]0", "#", "True", "#", "", "#", "3", "#", "0", "#", "1", "#"});
    const QString tail = Lines({"#", "25", "#", "0", "#", "1 x 2", "#", "-1 -2 -3 -4 -5", "#", "", "#", "x", "#",
                                "extra", "[Never] 0"});
    clsKoSurface s;
    ASSERT_TRUE(ReadFromText(s, head + Lines({"2", "#", "1 x 2"}) + tail));
    EXPECT_TRUE(s.m_FirstFlag);
    EXPECT_EQ(s.GetNodeCount(), 0);
    EXPECT_EQ(s.GetSoilNoCount(), 1);
    EXPECT_EQ(s.m_ReservoirWater, 2);
    EXPECT_EQ(s.m_SearchA[0], 1.0);
    // The unreadable "x" in "1 x 2" is skipped without using up a slot: the 2 moves to index 1,
    // and the slots after it keep their defaults. This differs from the soil values, where a blank
    // field holds its place.
    EXPECT_EQ(s.m_SearchA[1], 2.0);
    EXPECT_EQ(s.m_SearchA[2], 0.01);  // default kept
    EXPECT_EQ(s.m_SearchA[3], 0.001);
    EXPECT_EQ(s.m_SearchB[0], 1.0);
    EXPECT_EQ(s.m_SearchB[1], 2.0);
    EXPECT_EQ(s.m_GridColumns, -1.0);
    EXPECT_EQ(s.m_GridRows, -3);
    EXPECT_EQ(s.m_SearchD[0], 20.0);  // empty line: defaults
    EXPECT_EQ(s.m_FemStressOption, 0);  // version 0 has none
    // The text holds no 30, so this value is the default.
    EXPECT_EQ(s.m_LastValue, 30.0);

    // The reservoir line takes words as well as numbers: "False" gives 0 here, "True" gives 1 in
    // the cross-section fixture, and the 2 above is kept as it stands.
    ASSERT_TRUE(ReadFromText(s, head + Lines({"False", "#", ""}) + tail));
    EXPECT_EQ(s.m_ReservoirWater, 0);
    EXPECT_FALSE(ReadFromText(s, head + Lines({"2", "#", ""}) + Lines({"#", "25"})));
    EXPECT_FALSE(ReadFromText(s, Lines({"[Surface]1", "#", "true"})));
}

// ---- layer colours and slip circles ----

TEST(LayerColorTest, ReadsOneColourALine)
{
    CTextFile f;
    OpenForRead(f, FixturePath(QStringLiteral("layercolor.txt")));
    clsLayerColor c;
    ASSERT_TRUE(c.Read(f));
    ASSERT_EQ(c.GetCount(), 2);
    EXPECT_EQ(c.GetAt(1), 0x00FF00);
    // A count of 0 is a valid list and also clears the two colours read before.
    ASSERT_TRUE(ReadFromText(c, Lines({"[LayerColor] 0"})));
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_FALSE(ReadFromText(c, Lines({"[LayerColor] 2", "1"})));
    EXPECT_EQ(c.GetCount(), 1);
}

TEST(SlipColTest, ReadsTwelveCirclesAndSelectors)
{
    CTextFile f;
    OpenForRead(f, FixturePath(QStringLiteral("slipcol.txt")));
    clsKoSlipCol col;
    ASSERT_TRUE(col.Read(f));
    EXPECT_EQ(col.m_MapKind, 3);
    EXPECT_EQ(col.m_ReportCircle, 1);
    const clsKoSlip& c = col.GetAt(7);
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c.xc, 22.0);
    EXPECT_EQ(c.yc, 15.5);
    EXPECT_EQ(c.rc, 14.0);
    EXPECT_EQ(c.xR, 35.0);
    EXPECT_DOUBLE_EQ(c.Fs, 1.7);
    EXPECT_EQ(c.Kh, 0.15);
    EXPECT_EQ(c.J, 55.5);
    EXPECT_EQ(c.Mw, 6.0);
    EXPECT_EQ(c.tslip, 1.75);
    // Index 11 is the last of the twelve kinds. A count of 0 marks a kind that has no circle.
    EXPECT_EQ(col.GetAt(11).count, 0);
    // Kinds 2 and 3 share their circle in the fixture.
    EXPECT_EQ(col.GetKindCaption(2), QStringLiteral(u"最小安全率円弧 = 最小降伏震度円弧"));
    // The short captions use their own numbering: short 1 and 2 stand for kinds 2 and 3, so the
    // same index gives the two names in the opposite order here.
    EXPECT_EQ(col.GetShortKindCaption(2), QStringLiteral(u"最小降伏震度円弧 = 最小安全率円弧"));
}

TEST(SlipColTest, FailurePoints)
{
    clsKoSlipCol col;
    EXPECT_FALSE(ReadFromText(col, Lines({"[SlipCol] 11", "#", "0", "#", "0"})));
    clsKoSlip slip;
    // After the header come the count, the centre and radius, and lines of 4, 3, 3, 3 and 3
    // values, then the slip time. Khy is the last value of the line "8,9,10".
    const char* good[] = {"[Slip]", "1", "1,2,3", "4,5,6,7", "8,9,10", "1,2,3", "1,2,3", "1,2,3", "0.5"};
    QString text;
    for (const char* l : good)
        text += QString::fromUtf8(l) + QLatin1Char('\n');
    ASSERT_TRUE(ReadFromText(slip, text));
    EXPECT_EQ(slip.Khy, 10.0);
    EXPECT_FALSE(ReadFromText(slip, Lines({"[Slip]", "1", "1,2"})));
    // The cut takes off "0.5" and its line break, four characters. A missing slip-time line fails,
    // while the empty one in the next case is accepted and reads as NO_VALUE.
    EXPECT_FALSE(ReadFromText(slip, text.left(text.size() - 4)));  // no slip-time line
    ASSERT_TRUE(ReadFromText(slip, Lines({"[Slip]", "1", "1, ,3", "4,5,6,7", "8,9,10", "1,2,3", "1,2,3", "1,2,3",
                                          ""})));
    EXPECT_EQ(slip.yc, NO_VALUE);
    EXPECT_EQ(slip.tslip, NO_VALUE);
}

TEST(SlipColTest, CaptionsFollowPartnersAndPresence)
{
    clsKoSlipCol col;
    // The y of the centre and the radius are the same for every kind set here, so only xc and the
    // count decide whether two circles match.
    auto set = [&](int kind, int count, double xc) {
        col.GetAt(kind).count = count;
        col.GetAt(kind).xc = xc;
        col.GetAt(kind).yc = 3.0;
        col.GetAt(kind).rc = 4.0;
    };
    set(2, 1, 10.0);
    set(3, 1, 10.00005);
    // The centres differ by 0.00005 and still count as the same circle. The difference of 0.0002
    // tried below does not, so the tolerance lies between the two.
    EXPECT_EQ(col.GetKindCaption(2), QStringLiteral(u"最小安全率円弧 = 最小降伏震度円弧"));
    EXPECT_EQ(col.GetKindCaption(3), QStringLiteral(u"最小降伏震度円弧 = 最小安全率円弧"));
    EXPECT_TRUE(col.IsMinFsSameAsMinKhy());
    EXPECT_EQ(col.GetShortKindCaption(1), QStringLiteral(u"最小安全率円弧 = 最小降伏震度円弧"));
    set(3, 1, 10.0002);
    EXPECT_EQ(col.GetKindCaption(2), QStringLiteral(u"最小安全率円弧"));
    set(3, 0, 10.0);
    // The centres are equal again, but kind 3 has a count of 0. An absent circle is never named as
    // a partner, whatever coordinates it still holds.
    EXPECT_EQ(col.GetKindCaption(2), QStringLiteral(u"最小安全率円弧"));
    EXPECT_FALSE(col.IsMinFsSameAsMinKhy());

    set(8, 1, 5.0);
    set(10, 0, 5.0);
    // Kinds 8 and 10 are partners too. They match in every coordinate here, yet kind 10 is absent,
    // so kind 8 is named alone until the count is set to 1.
    EXPECT_EQ(col.GetKindCaption(8), QStringLiteral(u"最大変位円弧(すべり瞬間)"));
    set(10, 1, 5.0);
    EXPECT_EQ(col.GetKindCaption(8), QStringLiteral(u"最大変位円弧(すべり瞬間) = 最短すべり瞬間円弧(すべり瞬間)"));
    EXPECT_EQ(col.GetShortKindCaption(4), QStringLiteral(u"最短すべり瞬間円弧 = 最大変位円弧"));
    EXPECT_EQ(col.GetShortKindCaption(0), QStringLiteral(u"指定円弧"));
    EXPECT_EQ(col.GetKindCaption(11), QStringLiteral(u"探索済円弧ALL"));

    // Past its range the short caption is empty, whereas the full name and caption give the error
    // text. A caller cannot test both in the same way.
    EXPECT_TRUE(col.GetShortKindCaption(7).isEmpty());
    EXPECT_EQ(clsKoSlipCol::GetKindName(12), QStringLiteral(u"エラー"));
    EXPECT_EQ(col.GetKindCaption(-1), QStringLiteral(u"エラー"));
}

} // namespace

namespace {

// ---- numbers that name entries of other sections ----

class CrossSectionCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTextFile f;
        OpenForRead(f, FixturePath(QStringLiteral("crosssection.txt")));
        // The check does not use the water level, but the section stands between soils and surface
        // and has to be read to reach the latter. The && keeps the reads in file order and stops
        // at the first failure.
        ASSERT_TRUE(nodes.Read(f) && layers.Read(f) && soils.Read(f) && water.Read(f) && surface.Read(f));
    }
    bool Check() const { return CheckCrossSectionNumbers(nodes, layers, soils, surface); }

    clsKoNodeCol nodes;
    clsKoLayerCol layers;
    clsKoSoilCol soils;
    clsKoWater water;
    clsKoSurface surface;
};

TEST_F(CrossSectionCheckTest, NumbersThatNameNoEntryAreRefused)
{
    // The undamaged section must pass first; otherwise the refusals below would not show that the
    // changed number caused them.
    EXPECT_TRUE(Check());

    clsKoLayer bad;
    bad.AddNodeNo(1);
    bad.AddNodeNo(9);  // 8 nodes
    clsKoLayerCol saved = layers;
    layers = clsKoLayerCol();
    layers.Add(bad);
    EXPECT_FALSE(Check());
    layers = saved;

    layers.Add(saved.GetAt(0));  // a third layer, but two soils
    EXPECT_FALSE(Check());
    layers = saved;

    // Node numbers start at 1, so 0 names no node, just as 9 is beyond the last of 8.
    surface.AddNodeNo(0);
    EXPECT_FALSE(Check());
    ASSERT_TRUE(ReadFromText(surface, QStringLiteral("[Surface]0\n#\nFalse\n#\n1,x\n#\n\n#\n1\n#\n0\n#\n1\n#\n\n#\n"
                                                     "30\n#\n0\n#\n\n#\n\n#\n\n#\n\n#\n[Never] 0\n")));
    EXPECT_FALSE(Check());  // "x" reads as no node number
    // Both surface nodes exist this time and the layers are restored, which leaves the soil number
    // as the cause of the refusal.
    ASSERT_TRUE(ReadFromText(surface, QStringLiteral("[Surface]0\n#\nFalse\n#\n1,2\n#\n3\n#\n1\n#\n0\n#\n1\n#\n\n#\n"
                                                     "30\n#\n0\n#\n\n#\n\n#\n\n#\n\n#\n[Never] 0\n")));
    EXPECT_FALSE(Check());  // soil 3 of 2
}

TEST_F(CrossSectionCheckTest, NodesWithoutACoordinateAreRefused)
{
    // An empty or unreadable field of a node line reads as no value.
    for (const char* line : {"0.0,x", "x,0.0", "0.0, "}) {
        // Only the fifth point is damaged, and the count of 8 stays right. The read therefore
        // succeeds, and it falls to the check to refuse a missing x or y.
        ASSERT_TRUE(ReadFromText(nodes, QStringLiteral("[NodeCol] 8\n-10.0,-10.0\n40.0,-10.0\n40.0,0.0\n30.0,0.0\n")
                                            + QString::fromUtf8(line)
                                            + QStringLiteral("\n-10.0,0.0\n10.0,5.0\n20.0,5.0\n")))
            << line;
        EXPECT_FALSE(Check()) << line;
    }
}

TEST_F(CrossSectionCheckTest, LayerColoursCoverTheLayers)
{
    clsLayerColor colors;
    colors.Add(0xFF);
    // The fixture has two layers, so one colour is too few and the second makes the list long
    // enough.
    EXPECT_FALSE(CheckLayerColors(layers, colors));
    colors.Add(0xFF00);
    EXPECT_TRUE(CheckLayerColors(layers, colors));
}

} // namespace
