// The page rules of the waveform editor without widgets: N and Vs, the ratio
// rows a grid gives, the position cascade and the zoom limits.
#include "NoValue.h"
#include "ResWavePageRules.h"
#include "ResponseAnalysisSetting.h"
#include "TextFile.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Expected values of the conversions from python3:
//   80*8**0.333 = 159.8891, (159.8891/80)**3 = 7.9834,
//   100*8**0.333 = 199.8614, (200/100)**3 = 8.0
TEST(SoilVelocity, ConversionsOfBothClassesAndTheOthers)
{
    // fromN gives the direction and so the meaning of input: an N when true, a Vs when false.
    struct Case {
        double input;
        int soilClass;
        bool fromN;
        double expected;
    };
    // The forward factor is 80 for class 1 and 100 for class 2. The exponent is 0.333 one way and
    // 3 the other, so a round trip is not exact: N 8 gives 159.8891 and comes back as 7.9834.
    // Classes without a rule, here 0 and 3, give 0 instead of not set.
    const Case cases[] = {
        {8, 1, true, 159.8891},       {159.8891, 1, false, 7.9834}, {8, 2, true, 199.8614},
        {200, 2, false, 8.0},         {8, 0, true, 0.0},            {200, 3, false, 0.0},
        {0, 1, true, 0.0},
    };
    for (const Case& c : cases) {
        const double got = c.fromN ? VsFromN(c.input, c.soilClass) : NFromVs(c.input, c.soilClass);
        // The tolerance is half a unit of the fourth decimal, the precision in which the expected
        // values are written.
        EXPECT_NEAR(got, c.expected, 5e-5) << c.input << " class " << c.soilClass;
    }
    // Not set stays not set (the cell stays empty), for a class with a rule.
    EXPECT_TRUE(IsNoValue(VsFromN(NO_VALUE, 1)));
    EXPECT_TRUE(IsNoValue(NFromVs(NO_VALUE, 2)));
    // A negative N counts as not set too, whereas N = 0 in the table gives 0.
    EXPECT_TRUE(IsNoValue(VsFromN(-1, 1)));
}

// Pairs are elevation first, then ratio, the reverse of what Rows() returns for stored rows.
std::vector<RatioGridRow> Grid(std::initializer_list<std::pair<double, double>> rows)
{
    std::vector<RatioGridRow> g;
    for (auto [h, r] : rows)
        g.push_back({h, r});
    return g;
}

// Which rows a grid gives in the arbitrary model, crest 5, base 0.
TEST(RatioRows, ArbitraryRowsOutOfOrderOrOutsideAreLeftOutAndTheRestKept)
{
    // N marks an empty cell in the grids below.
    constexpr double N = NO_VALUE;
    struct Case {
        const char* what;
        std::vector<RatioGridRow> grid;
        std::vector<double> accepted;      // elevations accepted
        std::vector<int> badElevation;     // 0-based rows with a pink elevation
        std::vector<int> badRatio;
    };
    // A middle row has to lie strictly between the base and the last accepted row. In the last
    // case the row at 1 has no ratio and is left out, so the row at 3 is still measured against
    // the crest at 5 and passes; measured against 1 it would be refused. An unset elevation marks
    // only the elevation cell, an unset ratio only the ratio cell.
    const Case cases[] = {
        {"in order", Grid({{5, 1.5}, {2, 1.3}, {0, 1}}), {5, 2, 0}, {}, {}},
        {"middle on the base", Grid({{5, 1.5}, {0, 1.4}, {2, 1.3}, {0, 1}}), {5, 2, 0}, {1}, {}},
        {"not below the row above", Grid({{5, 1.5}, {3, 1.4}, {3, 1.3}, {0, 1}}), {5, 3, 0}, {2}, {}},
        {"above the crest, below the base", Grid({{5, 1.5}, {6, 1.4}, {-1, 1.3}, {0, 1}}), {5, 0}, {1, 2}, {}},
        {"empty cells", Grid({{5, 1.5}, {N, 1.4}, {2, N}, {0, 1}}), {5, 0}, {1}, {2}},
        {"a rejected row does not move the bound", Grid({{5, 1.5}, {1, N}, {3, 1.2}, {0, 1}}), {5, 3, 0}, {}, {1}},
    };
    for (const Case& c : cases) {
        // Model 3 is the arbitrary one, here with crest 5 and base 0.
        const RatioRowsRead read = ReadRatioRows(3, c.grid, 5.0, 0.0);
        std::vector<double> elevations;
        for (const clsKoRatio& r : read.rows) {
            elevations.push_back(r.m_Elevation);
            // A row read from the grid carries its one typed ratio in both ratio fields.
            EXPECT_EQ(r.m_Ratio2, r.m_Ratio) << c.what;
        }
        EXPECT_EQ(elevations, c.accepted) << c.what;
        // There is one mark for each grid row, rejected rows included, so marks are indexed by
        // grid row and not by accepted row. The assertion stops the test before the loop could
        // index past the end.
        ASSERT_EQ(read.marks.size(), c.grid.size()) << c.what;
        for (size_t i = 0; i < c.grid.size(); ++i) {
            // Both flags are compared on each row, so a mark on a cell that should have none fails
            // as well.
            const bool e = std::find(c.badElevation.begin(), c.badElevation.end(), int(i)) != c.badElevation.end();
            const bool r = std::find(c.badRatio.begin(), c.badRatio.end(), int(i)) != c.badRatio.end();
            EXPECT_EQ(read.marks[i].elevationBad, e) << c.what << " row " << i;
            EXPECT_EQ(read.marks[i].ratioBad, r) << c.what << " row " << i;
        }
    }
    // The base row shown at the grid's 3 decimals is on the base.
    EXPECT_EQ(ReadRatioRows(1, Grid({{5.0, 1.2}, {0.0, 1.0}}), 5.0004, 0.0004).rows.size(), 2u);
}

TEST(RatioRows, ConstantModelTakesTheFirstRatio)
{
    // The row's elevation 0 is not the crest's 5, yet the row is accepted: in model 0 only the
    // ratio counts.
    const RatioRowsRead set = ReadRatioRows(0, Grid({{0, 1.7}}), 5, 0);
    ASSERT_EQ(set.rows.size(), 1u);
    EXPECT_EQ(set.rows[0].m_Ratio, 1.7);
    // Without a ratio the constant model yields no row at all and marks the ratio cell of row 0.
    const RatioRowsRead empty = ReadRatioRows(0, Grid({{0, NO_VALUE}}), 5, 0);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_TRUE(empty.marks[0].ratioBad);
}

// A record with only the two elevations set that the ratio rows are measured against.
clsKoResData Record()
{
    clsKoResData d;
    d.m_ResWave.m_CrestY = 5;
    d.m_ResWave.m_BaseY = 0;
    return d;
}

// Flattens the stored rows to (ratio, elevation) pairs, which compare with == and keep the stored
// order.
std::vector<std::pair<double, double>> Rows(const clsKoResData& d)
{
    std::vector<std::pair<double, double>> out;
    for (const clsKoRatio& r : d.m_ResWave.m_Ratios)
        out.emplace_back(r.m_Ratio, r.m_Elevation);
    return out;
}

TEST(RatioRows, StoredRowsAreReshapedForTheModelAndTakeTheComputedRatios)
{
    clsKoResData d = Record();
    // The fields are ratio, elevation and second ratio. Model 1 keeps just the crest and base
    // rows, so the row at elevation 2 is dropped on storing.
    const std::vector<clsKoRatio> arbitrary = {{1.5, 5, 1.5}, {1.3, 2, 1.3}, {1.0, 0, 1.0}};
    StoreRatioRows(d, 1, arbitrary);
    EXPECT_EQ(d.m_ResWave.m_Model, 1);
    EXPECT_EQ(Rows(d), (std::vector<std::pair<double, double>>{{1.5, 5}, {1.0, 0}}));

    // No row accepted: the model's default rows of ratio 1; the bilinear
    // break at base + (crest - base)/3.
    StoreRatioRows(d, 2, {});
    ASSERT_EQ(d.m_ResWave.m_Ratios.size(), 3u);
    EXPECT_NEAR(d.m_ResWave.m_Ratios[1].m_Elevation, 5.0 / 3, 1e-9);
    for (const clsKoRatio& r : d.m_ResWave.m_Ratios)
        EXPECT_EQ(r.m_Ratio, 1.0);

    // Computed ratios 2.0 and 1.2 in use: crest and base take them, the break
    // 1.2 + 0.8 / 3 = 1.467 (3 decimals).
    d.m_ResWave.m_FromWave = true;
    // Both computed ratios must be usable along with m_FromWave; the end of this test takes one of
    // them away.
    d.m_CrestRatio = 2.0;
    d.m_BaseRatio = 1.2;
    EXPECT_TRUE(ComputedRatiosInUse(d));
    // The ratio 9 in each row must not survive, which shows that the computed ratios replace what
    // was passed in.
    StoreRatioRows(d, 2, {{9, 5, 9}, {9, 1.667, 9}, {9, 0, 9}});
    ASSERT_EQ(d.m_ResWave.m_Ratios.size(), 3u);
    EXPECT_EQ(d.m_ResWave.m_Ratios[0].m_Ratio, 2.0);
    EXPECT_NEAR(d.m_ResWave.m_Ratios[1].m_Ratio, 1.467, 1e-9);
    EXPECT_EQ(d.m_ResWave.m_Ratios[2].m_Ratio, 1.2);
    // A negative base ratio alone ends the use of the computed ratios, although m_FromWave is
    // still true and the crest ratio is still 2.0.
    d.m_BaseRatio = -1;
    EXPECT_FALSE(ComputedRatiosInUse(d));
}

TEST(RatioRows, InsertKeepsTheBaseLastAndDeleteSparesCrestAndBase)
{
    // (rows, active) -> the row the blank row takes.
    EXPECT_EQ(RatioInsertRow(2, 1), 2);
    // Rows count from 1. The results agree with active + 1 held between 2 and the row count: (4,
    // 2) gives 3, while (4, 4) would give 5 and is held at 4, pushing the base down to row 5.
    EXPECT_EQ(RatioInsertRow(2, 2), 2);  // on the base: above it
    EXPECT_EQ(RatioInsertRow(4, 2), 3);
    EXPECT_EQ(RatioInsertRow(4, 4), 4);
    EXPECT_EQ(RatioInsertRow(4, 0), 2);  // no active row: still below the crest
    // A row can go only when it lies strictly between the first and the last, so a grid of two
    // rows has none to delete.
    EXPECT_FALSE(RatioDeleteAllowed(2, 1));
    EXPECT_FALSE(RatioDeleteAllowed(3, 1));
    EXPECT_FALSE(RatioDeleteAllowed(3, 3));
    EXPECT_TRUE(RatioDeleteAllowed(3, 2));
    EXPECT_FALSE(RatioDeleteAllowed(2, 2));
}

// The bundled sample: surface from (-10,0) over the toes (0,0), (30,0) to the
// crest 10..20 at y 5; water line (-10,-2), (15,1), (40,-2).
class PositionRules : public ::testing::Test {
protected:
    // The order matters: the settings are pointed at data that is already read and recalculated,
    // and the snapshot is taken last so that it equals the starting position. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        CTextFile f;
        ASSERT_TRUE(f.Open(QStringLiteral(VANTREL_RESWAVE_SAMPLE), CTextFile::modeRead));
        ASSERT_TRUE(data.Read(f));
        data.Recalculate(0);
        settings.m_hostData = &data;
        snapshot = data.m_ResWave;
    }
    clsKoResData data;
    ResponseAnalysisSetting settings;
    // The position as last notified. NotifyPositionChanged compares against it and brings it up to
    // date.
    clsKoResWave snapshot;
};

TEST_F(PositionRules, SimpleMethodCorrectsTheEditAtOnce)
{
    clsKoResWave& w = data.m_ResWave;
    ASSERT_EQ(w.m_CrestY, 5.0);
    for (double top : {0.0, -1.0}) {  // at and below the base
        // With the base at 0 the crest is lifted to 0.001 above it, and the snapshot receives the
        // corrected value, not the typed one.
        w.m_CrestY = top;
        EXPECT_TRUE(NotifyPositionChanged(data, &settings, snapshot));
        EXPECT_DOUBLE_EQ(w.m_CrestY, 0.001) << top;
        EXPECT_DOUBLE_EQ(snapshot.m_CrestY, 0.001);
    }
    w.m_CrestY = 5;
    w.m_CrestLeft = 10;
    w.m_CrestRight = 8;
    // The right corner is corrected first, from 8 to 10 + 0.001, and the position 25 is then held
    // to that corrected corner. The simple method does this without settings.
    w.m_Position = 25;  // outside the crest: to the nearer corner
    NotifyPositionChanged(data, nullptr, snapshot);
    EXPECT_DOUBLE_EQ(w.m_CrestRight, 10.001);
    EXPECT_DOUBLE_EQ(w.m_Position, 10.001);
    // Water level at x 10.001 on the line (-10,-2)-(15,1): -2 + 3 * 20.001 / 25.
    EXPECT_DOUBLE_EQ(w.m_WaterLevel, 0.4);
    w.m_ToeLeft = 5;
    w.m_ToeRight = 5;
    NotifyPositionChanged(data, nullptr, snapshot);
    EXPECT_DOUBLE_EQ(w.m_ToeRight, 10.001);  // first left + 0.01, then widened to the crest
}

TEST_F(PositionRules, OneDimensionalMethodRecomputesOnlyOnARealChange)
{
    data.m_WaveMethod = 1;
    // These two rows play the computed results; whether they are still there tells if the results
    // were thrown away.
    data.m_ResWave.m_Ratios = {clsKoRatio(1.4, 5, 1.4), clsKoRatio(1.1, 0, 1.1)};
    EXPECT_FALSE(NotifyPositionChanged(data, &settings, snapshot));
    EXPECT_EQ(data.m_ResWave.m_Ratios.size(), 2u) << "the same position keeps the results";
    // 12 lies inside the crest 10..20, so it is taken as typed and not moved to a corner.
    data.m_ResWave.m_Position = 12;
    EXPECT_TRUE(NotifyPositionChanged(data, &settings, snapshot));
    EXPECT_TRUE(data.m_ResWave.m_Ratios.empty()) << "a new position throws the results away";
    EXPECT_DOUBLE_EQ(data.m_ResWave.m_WaterLevel, 0.64);  // -2 + 3 * 22 / 25
    EXPECT_EQ(snapshot.m_Position, 12.0);
    EXPECT_FALSE(NotifyPositionChanged(data, nullptr, snapshot)) << "no settings, no recompute";
}

TEST_F(PositionRules, AutomaticSettingDerivesAxisCrestAndBaseFromTheSection)
{
    clsKoResWave& w = data.m_ResWave;
    for (int method : {0, 1}) {
        data.m_WaveMethod = method;
        // Each value starts away from its expected result, so none of the checks can pass without
        // being derived. The axis 15 is the middle of the crest 10..20.
        w.m_Position = 12;
        w.m_CrestY = 4;
        w.m_BaseY = 1;
        AutoSetPosition(data, &settings);
        EXPECT_DOUBLE_EQ(w.m_Position, 15.0) << method;
        EXPECT_DOUBLE_EQ(w.m_CrestY, 5.0) << method;
        EXPECT_DOUBLE_EQ(w.m_BaseY, 0.0) << method;
        EXPECT_EQ(w.m_CrestLeft, 10.0) << "corners that are set stay";
    }
}

TEST(SectionViewZoom, HeldBetweenOneAndSixtyFour)
{
    SectionView v;
    v.ZoomOut();
    EXPECT_EQ(v.zoom, 1.0);
    // Each step multiplies by 1.25. Step 19 would give 69.39 and is held at 64.
    for (int i = 0; i < 18; ++i)
        v.ZoomIn();
    EXPECT_NEAR(v.zoom, 55.5112, 1e-4);  // 1.25^18
    v.ZoomIn();
    EXPECT_EQ(v.zoom, 64.0);
    v.ZoomIn();
    EXPECT_EQ(v.zoom, 64.0);
    // Zooming out starts from the held 64, not from 69.39: 64 / 1.25 = 51.2.
    v.ZoomOut();
    EXPECT_NEAR(v.zoom, 51.2, 1e-12);
    // 18 steps are enough to come from 51.2 down to the lower limit; the others check that it
    // holds.
    for (int i = 0; i < 40; ++i)
        v.ZoomOut();
    EXPECT_EQ(v.zoom, 1.0);
    // Pans add up: 5 + 1 = 6 and -7 + 1 = -6.
    v.Pan(5, -7);
    v.Pan(1, 1);
    EXPECT_EQ(v.panX, 6);
    EXPECT_EQ(v.panY, -6);
    // Zoomed in once more so that Reset has both a zoom and a pan to clear.
    v.ZoomIn();
    v.Reset();
    EXPECT_EQ(v.zoom, 1.0);
    EXPECT_EQ(v.panX, 0);
    EXPECT_EQ(v.panY, 0);
}

} // namespace
