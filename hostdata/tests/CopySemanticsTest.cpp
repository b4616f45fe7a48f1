// Host data has value semantics: copies are deep, self-assignment changes
// nothing, and the node list's cached bounds are never carried into a copy.
#include "HostDataTestUtil.h"
#include "KoLayerCol.h"
#include "KoMaterialCol.h"
#include "KoNodeCol.h"
#include "KoProject.h"
#include "KoResWave.h"
#include "KoSlipCol.h"
#include "KoSoilCol.h"
#include "KoSurface.h"

namespace {

TEST(CopySemanticsTest, NodeColCopiesComputeTheirOwnBounds)
{
    clsKoNodeCol a;
    a.Add(NodePoint(3, 5));
    a.Add(NodePoint(1, 7));
    EXPECT_EQ(a.GetMaxY(), 7.0);  // bounds now cached in a
    // The bounds of a are cached before the copy, so a cache taken over by b would show once the
    // point (-2, 9) widens b alone.
    clsKoNodeCol b(a);
    EXPECT_EQ(b.GetMinX(), 1.0);
    EXPECT_EQ(b.GetMaxY(), 7.0);
    b.Add(NodePoint(-2, 9));
    EXPECT_EQ(b.GetMinX(), -2.0);
    EXPECT_EQ(a.GetMinX(), 1.0);
    clsKoNodeCol c;
    c.Add(NodePoint(100, 100));
    EXPECT_EQ(c.GetMaxX(), 100.0);
    // c has its 100 cached at this point; a bound that survived the assignment would show as 100
    // instead of the 3 from b's points (3, 5), (1, 7) and (-2, 9).
    c = b;
    EXPECT_EQ(c.GetMaxX(), 3.0);
    EXPECT_EQ(c.GetMaxY(), 9.0);
}

TEST(CopySemanticsTest, NestedCollectionsAreDeep)
{
    clsKoSurface s;
    clsKoNodeCol region;
    region.Add(NodePoint(1, 1));
    s.m_Never.Add(region);
    s.AddNodeNo(4);
    clsKoSurface t(s);
    // The source is changed only after the copy, so storage shared between s and t would show in
    // the checks below.
    s.m_Never.Reset();
    s.AddNodeNo(5);
    ASSERT_EQ(t.m_Never.GetCount(), 1);
    EXPECT_EQ(t.m_Never.GetAt(0).GetMaxX(), 1.0);
    EXPECT_EQ(t.GetNodeCount(), 1);

    clsKoSoilCol soils;
    clsKoSoil soil;
    soil.m_Name = QStringLiteral("a");
    soils.Add(soil);
    clsKoSoilCol copy;
    // Two entries in the target tell replacing from appending: appending would give a count of 3,
    // not 1.
    copy.Add(soil);
    copy.Add(soil);
    copy = soils;  // the target is emptied first
    ASSERT_EQ(copy.GetCount(), 1);
    soils.GetAt(0).m_Name = QStringLiteral("b");
    EXPECT_EQ(copy.GetAt(0).m_Name, QStringLiteral("a"));

    clsKoMaterial m;
    m.m_SdParameter.m_DataPoints.AppendRow({1.0, 2.0});
    m.m_Kvt[0].m_values[3] = 4.5;
    clsKoMaterial n(m);
    m.m_SdParameter.m_DataPoints.SetValue(0, 0, 9.0);
    m.m_Kvt[0].m_values[3] = 0;
    EXPECT_EQ(n.m_SdParameter.m_DataPoints.GetValue(0, 0), 1.0);
    EXPECT_EQ(n.m_Kvt[0].m_values[3], 4.5);
}

TEST(CopySemanticsTest, SelfAssignmentChangesNothing)
{
    clsKoLayerCol layers;
    clsKoLayer layer;
    layer.AddNodeNo(1);
    layer.AddNodeNo(2);
    layers.Add(layer);
    clsKoLayerCol& alias = layers;
    // An assignment that empties its target before copying would lose both nodes here unless it
    // notices that source and target are one.
    layers = alias;
    ASSERT_EQ(layers.GetCount(), 1);
    EXPECT_EQ(layers.GetAt(0).GetNodeNo(1), 2);

    clsKoNodeCol nodes;
    nodes.Add(NodePoint(2, 3));
    clsKoNodeCol& n = nodes;
    nodes = n;
    EXPECT_EQ(nodes.GetCount(), 1);
    EXPECT_EQ(nodes.GetMaxX(), 2.0);

    clsKoSlipCol slips;
    // Written without an Add, so a new clsKoSlipCol is expected to have at least five places
    // already.
    slips.GetAt(4).xc = 7;
    slips.m_MapKind = 2;
    clsKoSlipCol& s = slips;
    slips = s;
    EXPECT_EQ(slips.GetAt(4).xc, 7.0);
    EXPECT_EQ(slips.m_MapKind, 2);
}

TEST(CopySemanticsTest, ResWaveKeepsTheEditorsGraphSettings)
{
    clsKoResWave a;
    a.m_Wave = {1.0, 2.0};
    a.m_Ratios.emplace_back(1.5, 10.0, 1.5);
    // Each graph gets a different step, 12 for graph 2 and 14 for graph 4, so the checks can tell
    // which graphs an assignment carries over.
    for (int g = 0; g < clsKoResWave::kGraphCount; ++g)
        a.m_Graphs[static_cast<size_t>(g)].m_X.m_TickStep = 10.0 + g;

    clsKoResWave b;
    b.m_Graphs[4].m_Y.m_TickOrigin = 7.0;
    b = a;
    EXPECT_EQ(b.m_Wave, a.m_Wave);
    ASSERT_EQ(b.GetRatioCount(), 1);
    EXPECT_EQ(b.m_Graphs[2].m_X.m_TickStep, 12.0);
    EXPECT_EQ(b.m_Graphs[3].m_X.m_TickStep, 1.0);  // the target's own
    EXPECT_EQ(b.m_Graphs[4].m_Y.m_TickOrigin, 7.0);

    const clsKoResWave c(a);  // a new copy holds construction defaults there
    EXPECT_EQ(c.m_Graphs[0].m_X.m_TickStep, 10.0);
    EXPECT_EQ(c.m_Graphs[5].m_X.m_TickStep, 1.0);

    a.Reset();
    EXPECT_EQ(a.m_Graphs[1].m_X.m_TickStep, 1.0);
    EXPECT_EQ(a.m_Graphs[4].m_X.m_TickStep, 14.0);  // survives Reset
    EXPECT_TRUE(a.m_Wave.empty());
}

TEST(CopySemanticsTest, ProjectCopiesAreIndependent)
{
    clsKoProject p;
    p.m_Nodes.Add(NodePoint(1, 2));
    p.m_ResData.m_ResWave.m_Wave = {3.0};
    p.m_Graphs[6].m_Values = {4.0};
    const clsKoProject q(p);
    p.m_Nodes.Reset();
    p.m_ResData.m_ResWave.m_Wave.clear();
    p.m_Graphs[6].m_Values.clear();
    EXPECT_EQ(q.m_Nodes.GetCount(), 1);
    EXPECT_EQ(q.m_ResData.m_ResWave.m_Wave.size(), 1u);
    EXPECT_EQ(q.m_Graphs[6].m_Values.size(), 1u);
    // Eleven equals the number of results clsKoConter::GetBand can give, 0 to 10.
    EXPECT_EQ(q.m_ConterBandColors.GetCount(), 11);
    EXPECT_EQ(q.m_ConterBandColors.GetAt(0), 0x0000FF);
    EXPECT_EQ(q.m_ConterLayerGreys.GetCount(), 20);
}

TEST(AxisSettingTest, TicksFromTheAxisRange)
{
    AxisSetting a;
    a.m_Range.Set(0, 10);
    // The sign of the step is stored but the ticks use its size: from 1 in steps of 3 up to 10,
    // where the end of the range is included.
    a.SetTicks(1, -3);
    EXPECT_EQ(a.m_Ticks, (std::vector<double>{1, 4, 7, 10}));
    EXPECT_EQ(a.m_TickStep, -3.0);
    // Five intervals over a width of 10 give a step of 2 and six ticks, both ends included.
    EXPECT_EQ(a.SetAutoTicks(5), 2.0);
    EXPECT_EQ(a.m_Ticks, (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(a.m_TickOrigin, 1.0);  // left as it was
    a.m_Range.Set(3, 3);
    // The -3 is the step from SetTicks, not the 2 of the automatic call in between.
    EXPECT_EQ(a.SetAutoTicks(5), -3.0);  // zero width: nothing changes
    EXPECT_EQ(a.m_Ticks.size(), 6u);
}

} // namespace
