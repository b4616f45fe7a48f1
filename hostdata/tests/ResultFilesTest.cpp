// The host's result files: slice quantities per slice, and the slip-circle
// search results grouped by trial centre with their minima.
#include "HostDataTestUtil.h"
#include "KoProject.h"
#include "KoSliceQuant.h"
#include "SlipCircleResults.h"

#include <cmath>

namespace {

// ---- slice quantities ----

TEST(SliceQuantTest, ReadsSlicesInAnyOrder)
{
    clsKoSliceQuant q;
    ASSERT_TRUE(q.Open(FixturePath(QStringLiteral("slicequant.txt"))));
    EXPECT_EQ(q.GetSliceCount(), 3);
    EXPECT_EQ(q.GetStepCount(), 3);
    EXPECT_EQ(q.GetTimeStep(), 0.5);

    ASSERT_TRUE(q.ReadSlice(3));
    EXPECT_EQ(q.GetSeries(1).m_Values, (std::vector<double>{2.0, 2.5, 3.25}));
    ASSERT_TRUE(q.ReadSlice(1));  // every read starts at the top of the file
    for (int i = 0; i < clsKoSliceQuant::kSeriesCount; ++i) {
        EXPECT_EQ(q.GetSeries(i).m_XLabel, QStringLiteral("time(s)"));
        EXPECT_EQ(q.GetSeries(i).m_XEnd, 1.5);
        EXPECT_EQ(q.GetSeries(i).m_Values.size(), 3u);
    }
    EXPECT_EQ(q.GetSeries(3).m_YLabel, QStringLiteral(u"鉛直応力(kN/m{^2})"));
    const QStringList expected[] = {
        {QStringLiteral(u"最終損傷度 Dfinal : 0.300")},
        {QStringLiteral(u"最終ひずみ振幅DA γDAfinal : 1.500(%)")},
        {QStringLiteral(u"初期見掛け摩擦角 φapp : 30.0(deg)"), QStringLiteral(u"最終見掛け摩擦角 φapp : 29.0(deg)")},
        {QStringLiteral(u"初期鉛直応力 : -12.0(kN/m{^2})"), QStringLiteral(u"最大鉛直応力 : -40.2(kN/m{^2})")},
        {QStringLiteral(u"初期せん断応力 : 5.0(kN/m{^2})"), QStringLiteral(u"最大せん断応力 : -6.5(kN/m{^2})")},
    };
    for (int i = 0; i < clsKoSliceQuant::kSeriesCount; ++i)
        EXPECT_EQ(q.GetSeries(i).m_Texts2, expected[i]) << i;

    EXPECT_FALSE(q.ReadSlice(0));
    EXPECT_FALSE(q.ReadSlice(4));
    q.Close();
    EXPECT_FALSE(q.ReadSlice(1));
}

TEST(SliceQuantTest, FailurePoints)
{
    ScratchFiles scratch;
    clsKoSliceQuant q;
    EXPECT_FALSE(q.Open(scratch.Path(QStringLiteral("missing.txt"))));
    EXPECT_FALSE(q.Open(scratch.Write(QStringLiteral("a.txt"), Lines({"no header"}))));
    EXPECT_FALSE(q.Open(scratch.Write(QStringLiteral("b.txt"), Lines({"[SliceQuantCol] 3 3"}))));

    // A block header with a comment, a short block.
    ASSERT_TRUE(q.Open(scratch.Write(QStringLiteral("c.txt"),
                                     Lines({"[SliceQuantCol] 2 2 0.1", "[SliceQuant] 1 first", "1,2,3,4,5", "1,2,3,4,5",
                                            "[SliceQuant] 2", "1,2,3,4,5", "[SliceQuant] 3"}))));
    EXPECT_FALSE(q.ReadSlice(1));
    EXPECT_FALSE(q.ReadSlice(2));

    // No steps: empty series, summary lines without values.
    ASSERT_TRUE(q.Open(scratch.Write(QStringLiteral("d.txt"), Lines({"[SliceQuantCol] 1 0 0.1", "[SliceQuant] 1"}))));
    ASSERT_TRUE(q.ReadSlice(1));
    EXPECT_TRUE(q.GetSeries(0).m_Values.empty());
    EXPECT_EQ(q.GetSeries(3).m_Texts2.size(), 2);
}

// ---- slip-circle results ----

// A ground surface along y = 0 from x -50 to 50 with a spike (0, 3) at x 0.
clsKoProject SurfaceProject(const QString& initial, const QString& critical)
{
    clsKoProject p;
    for (const NodePoint& n : {NodePoint(-50, 0), NodePoint(-1, 0), NodePoint(0, 3), NodePoint(1, 0), NodePoint(50, 0)})
        p.m_Nodes.Add(n);
    for (int k = 1; k <= 5; ++k)
        p.m_Surface.AddNodeNo(k);
    p.m_ResultTexts[0] = initial;
    p.m_ResultTexts[1] = critical;
    return p;
}

QString Header(const char* note = nullptr)
{
    QString h;
    for (int i = 0; i < 9; ++i)
        h += (i == 4 && note) ? QString::fromUtf8(note) + QLatin1Char('\n') : QStringLiteral("header\n");
    return h;
}

// Circles: A crosses the flat ground twice (kept); E likewise; B meets the
// spike and the ground four times; C reaches past the end of the ground and
// meets it once; D only grazes it (crossings 0.09 apart).
const char* const kA = "20 5 10";
const char* const kB = "0 0 2";
const char* const kC = "50 0 10";
const char* const kD = "-20 9.9999 10";
const char* const kE = "-20 5 10";

QString InitialRow(int n, const char* circle, double fs, double khy)
{
    return QStringLiteral("0 %1 %2 x y %3 z %4\n").arg(n).arg(QString::fromUtf8(circle)).arg(fs).arg(khy);
}

QString CriticalRow(int n, const char* circle, double khy, double finalKhy, double disp, double slip)
{
    return QStringLiteral("%1,%2,a,b,1.0,c,d,%3,%4,%5,%6\n")
        .arg(n)
        .arg(QString::fromUtf8(circle).replace(QLatin1Char(' '), QLatin1Char(',')))
        .arg(khy)
        .arg(finalKhy)
        .arg(disp)
        .arg(slip);
}

TEST(SlipCircleResultsTest, InitialRowsGroupedByCentre)
{
    ScratchFiles scratch;
    const QString initial = scratch.Write(
        QStringLiteral("initial.txt"),
        Header() + InitialRow(1, kA, 1.5, 0.2) + InitialRow(1, kE, 1.2, 0.25) + InitialRow(2, kA, 1.1, 0.3)
            + InitialRow(2, kE, 1.3, 0.1) + InitialRow(2, kA, 0.9, 0.4) + InitialRow(5, kE, 2.0, 0.5)
            + InitialRow(5, kB, 0.1, 0.1) + InitialRow(5, kC, 0.1, 0.1) + InitialRow(5, kD, 0.1, 0.1)
            + InitialRow(6, kB, 0.1, 0.1) + QStringLiteral("x 7 short\n\n") + InitialRow(8, kA, 0.5, 0.5));
    SlipCircleResults results;
    results.Read(SurfaceProject(initial, scratch.Path(QStringLiteral("none.txt"))));

    ASSERT_EQ(results.m_Initial.size(), 3u);
    EXPECT_EQ(results.m_Initial[0].m_Rows.size(), 2u);
    EXPECT_EQ(results.m_Initial[1].m_Rows.size(), 3u);
    EXPECT_EQ(results.m_Initial[2].m_Rows.size(), 1u);
    EXPECT_EQ(results.m_InitialCount, 6);
    EXPECT_EQ(results.m_Initial[1].GetMinSafetyFactor(), 0.9);
    EXPECT_EQ(results.m_Initial[1].GetMinInitialKhy(), 0.1);
    // A group's centre is that of its last circle row, kept or not.
    EXPECT_EQ(results.m_Initial[2].m_Xc, -20.0);
    EXPECT_EQ(results.m_Initial[2].m_Yc, 9.9999);
    const SlipCircleRecord& a = results.m_Initial[0].m_Rows[0];
    EXPECT_NEAR(a.m_LeftX, 20 - std::sqrt(75.0), 1e-9);
    EXPECT_NEAR(a.m_RightX, 20 + std::sqrt(75.0), 1e-9);
    EXPECT_NEAR(a.m_LeftY, 0.0, 1e-12);
    EXPECT_TRUE(results.m_Critical.empty());  // the critical file does not open
    EXPECT_EQ(results.m_Khy0Limit, NO_VALUE);
}

TEST(SlipCircleResultsTest, CriticalRowsWithTheKhy0Limit)
{
    ScratchFiles scratch;
    const QString rows = CriticalRow(1, kA, 0.3, 0.2, 50, 1.0) + CriticalRow(1, kA, 0.25, 0.1, 30, 1.2)
        + CriticalRow(2, kB, 0.2, 0.1, 40, 0.5) + CriticalRow(2, kE, 0.0, 0.2, 100, 0.8)
        + CriticalRow(2, kE, 0.1, 0.05, 20, 2.5);
    // The note stands after other text on its line.
    const QString critical = scratch.Write(QStringLiteral("critical.txt"),
                                           Header("(*) Note: slips for which Khy0> 0.25 are not listed") + rows);
    SlipCircleResults results;
    results.Read(SurfaceProject(scratch.Path(QStringLiteral("none.txt")), critical));
    EXPECT_EQ(results.m_Khy0Limit, 0.25);
    ASSERT_EQ(results.m_Critical.size(), 2u);
    EXPECT_EQ(results.m_Critical[0].m_Rows.size(), 1u);  // Khy 0.3 is above the limit
    EXPECT_EQ(results.m_CriticalCount, 3);
    // Over 0 < Khy <= 0.25, before the circle test: the B row's 40 counts.
    EXPECT_EQ(results.m_MaxDisplacement, 40.0);
    const SlipCircleGroup& g = results.m_Critical[1];
    EXPECT_EQ(g.GetMaxDisplacement(), 100.0);
    EXPECT_EQ(g.GetEarliestSlipTime(), 0.8);
    EXPECT_EQ(g.GetMinFinalKhy(), 0.05);
    EXPECT_TRUE(results.m_Initial.empty());

    // Without the note every row that meets the ground twice stays.
    const QString plain = scratch.Write(QStringLiteral("plain.txt"), Header() + rows);
    results.Read(SurfaceProject(QString(), plain));
    EXPECT_EQ(results.m_Khy0Limit, NO_VALUE);
    EXPECT_EQ(results.m_CriticalCount, 4);
    EXPECT_EQ(results.m_MaxDisplacement, 0.0);

    const SlipCircleGroup empty;
    EXPECT_EQ(empty.GetMaxDisplacement(), -1.0);
    EXPECT_EQ(empty.GetMinSafetyFactor(), 1e300);
}

} // namespace
