// The windows, rectangles and names of the slope-stability figures. Expected
// values are derived by hand in the comments; the arc's lowest sample by
//   python3 -c "import math; print(30 - math.sqrt(100 - 0.09**2))"
#include "SlopeFigureWindows.h"

#include "KoGraphData.h"
#include "KoProject.h"
#include "KoSlipCol.h"
#include "KoSurface.h"
#include "NoValue.h"
#include "SlipCircleResults.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void ExpectWindow(const FigureWindow& w, double x0, double y0, double x1, double y1, const char* what)
{
    EXPECT_NEAR(w.x0, x0, 1e-9) << what;
    EXPECT_NEAR(w.y0, y0, 1e-9) << what;
    EXPECT_NEAR(w.x1, x1, 1e-9) << what;
    EXPECT_NEAR(w.y1, y1, 1e-9) << what;
}

clsKoGraphData Series(std::vector<double> values, double x0 = 0, double x1 = 10)
{
    clsKoGraphData g;
    g.m_XStart = x0;
    g.m_XEnd = x1;
    g.m_Values = std::move(values);
    return g;
}

// Trial centres from (10, 30): 3 columns 5 apart, 2 rows 4 apart, so the grid
// spans x 10..20 and y 26..30.
clsKoSurface Grid()
{
    clsKoSurface s;
    s.m_SearchB = {10, 30};
    s.m_GridColumns = 3;
    s.m_GridDx = 5;
    s.m_GridRows = 2;
    s.m_GridDy = 4;
    return s;
}

// Centre (15, 30), radius 10, meeting the ground at x 6 and 24: the arc
// samples run from 5.91 by 0.18, the lowest at 14.91 and 15.09.
constexpr double kArcBottom = 20.000405008201582;

TEST(SlopeFigureRounding, RoundsByTheDigitsOfTheMagnitude)
{
    struct Case {
        double v, m, up, down;
    };
    const Case cases[] = {
        {372, 372, 380, 370},
        {37, 37, 37, 37},
        {0.37, 0.37, 0.4, 0.3},
        {0.037, 0.037, 0.04, 0.03},
        {1, 1, 1, 1},
        // Zero comes back as it is, whatever the magnitude.
        {0, 0, 0, 0},
        {0, 5, 0, 0},
        // Negative values: the digits of the magnitude, the direction kept.
        {-372, 372, -370, -380},
        {-372, -372, -370, -380},
        {-0.37, 0.37, -0.3, -0.4},
        // A magnitude of 0 takes the digits of the value.
        {372, 0, 380, 370},
    };
    for (const Case& c : cases) {
        const double up = RoundUpByMagnitude(c.v, c.m);
        const double down = RoundDownByMagnitude(c.v, c.m);
        EXPECT_NEAR(up, c.up, 1e-12) << c.v << " " << c.m;
        EXPECT_NEAR(down, c.down, 1e-12) << c.v << " " << c.m;
        EXPECT_TRUE(std::isfinite(up) && std::isfinite(down)) << c.v << " " << c.m;
    }
}

TEST(SlopeFigureRects, TurnedFrameKeepsItsCentreAndTruncatesHalves)
{
    // Paper (y up): centre (300, -600), height -800, width 400.
    EXPECT_EQ(TurnFrameRect({100, -200, 500, -1000}), (FrameBox{-100, -400, 700, -800}));
    // A Word picture of 486 x 1338 (y down): centre (243, 669).
    EXPECT_EQ(TurnFrameRect({0, 0, 486, 1338}), (FrameBox{912, 912, -426, 426}));
    // Odd sizes: -3 / 2 is -1, not -2.
    EXPECT_EQ(TurnFrameRect({0, 0, 3, -3}), (FrameBox{0, 0, 2, -2}));

    // Circle kind: 7.5 % off the sides, the upper 40 % for the result box.
    EXPECT_EQ(CircleKindPlotRect({-100, -400, 700, -800}, 0.075), (FrameBox{-40, -560, 640, -800}));
    // 0.6 x -1001 = -600.6 truncates to -600.
    EXPECT_EQ(CircleKindPlotRect({0, -1001, 1000, 0}, 0.075), (FrameBox{75, -600, 925, 0}));
}

TEST(SlopeFigureRects, ThePlotLeavesTheRoomAskedForInsideTheFrame)
{
    const struct {
        FrameBox plot, frame;
        int above, below;
        FrameBox out;
    } cases[] = {
        // Paper (y up): 146 from the frame's top and bottom, 210 and 160 asked for.
        {{100, -1146, 900, -2854}, {0, -1000, 1000, -3000}, 210, 160, {100, -1210, 900, -2840}},
        {{100, -1210, 900, -2840}, {0, -1000, 1000, -3000}, 210, 160, {100, -1210, 900, -2840}},  // exactly
        {{100, -1300, 900, -2700}, {0, -1000, 1000, -3000}, 210, 160, {100, -1300, 900, -2700}},  // more stays
        // A Word picture (y down): 21 from the top and bottom, 24 and 19 asked for.
        {{40, 21, 890, 267}, {0, 0, 930, 288}, 24, 19, {40, 24, 890, 267}},
        {{40, 24, 890, 269}, {0, 0, 930, 288}, 24, 19, {40, 24, 890, 269}},
        {{40, 24, 890, 270}, {0, 0, 930, 288}, 24, 19, {40, 24, 890, 269}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepRoomInFrame(c.plot, c.frame, c.above, c.below), c.out) << c.plot.top << " " << c.plot.bottom;
}

TEST(SlopeFigureNames, NumbersAndKindsAreReadFromTheNames)
{
    EXPECT_EQ(NumberAfterLast(u"コンター_53"_s, u'_'), 53);
    EXPECT_EQ(NumberAfterLast(u"a_1_ 2x"_s, u'_'), 2);
    EXPECT_EQ(NumberAfterLast(u"変位量"_s, u'_'), 0);
    EXPECT_EQ(NumberAfterLast(u"最大変位量の円弧すべり_初期_探索結果:12"_s, u':'), 12);

    struct SliceCase {
        const char16_t* name;
        bool page;
        int quantity, slice;
    };
    const SliceCase slices[] = {
        {u"スライス_3_7", true, 3, 7},
        {u"スライス_0_12", true, 0, 12},
        {u"スライス_12", true, 0, 12},  // no second "_": quantity 0
        {u"SliceDamage_3", false, 0, 3},
        {u"SliceDA_0", false, 1, 0},
        {u"SliceAngle_2", false, 2, 2},
        {u"SliceVertical_5", false, 3, 5},
        {u"SliceShear_1", false, 4, 1},
        {u"Slice_9", false, 0, 9},
    };
    for (const SliceCase& c : slices) {
        const QString name = QString::fromUtf16(c.name);
        const SliceFrame f = c.page ? ParseSlicePageName(name) : ParseSlicePictureName(name);
        EXPECT_EQ(f.quantity, c.quantity) << name.toStdString();
        EXPECT_EQ(f.slice, c.slice) << name.toStdString();
    }

    // Only a whole number equal to 0 names the input acceleration.
    for (const char* n : {"Acc_0", "Acc_ 0 ", "Acc_00"})
        EXPECT_TRUE(IsInputAccelerationPicture(QString::fromLatin1(n))) << n;
    for (const char* n : {"Acc_1", "Acc_", "Acc_0x", "Acc_-1"})
        EXPECT_FALSE(IsInputAccelerationPicture(QString::fromLatin1(n))) << n;
}

TEST(SlopeFigureCircleKinds, TheSelectionTableGivesKindAndCaption)
{
    const QString prefix = u"最大変位量の円弧すべり_"_s;
    struct Case {
        const char* kind;
        int mode, result, report;
        int expectKind;  // -1: none
        int caption;
    };
    const Case cases[] = {
        // The four kinds that never depend on the settings.
        {"EnumPCSfsmin", 0, 0, 0, 2, 12}, {"EnumPCSfsmin", 1, 7, 9, 2, 12},
        {"EnumPCSkhmin", 1, 2, 0, 3, 12}, {"EnumPCStmininit", 1, 0, 0, 9, 12},
        {"EnumPCStmin", 0, 3, 1, 10, 12},
        // The initial maximum-displacement circle.
        {"EnumPCSdmaxinit", 0, 0, 0, 2, 0},  // the designated circle, captioned as such
        {"EnumPCSdmaxinit", 1, 3, 0, 7, 12},
        {"EnumPCSdmaxinit", 1, 2, 1, 0, 2},
        {"EnumPCSdmaxinit", 1, 2, 2, 0, 3},
        {"EnumPCSdmaxinit", 1, 2, 3, 7, 12},
        {"EnumPCSdmaxinit", 1, 2, 4, 9, 12},
        {"EnumPCSdmaxinit", 1, 2, 0, -1, 12},
        {"EnumPCSdmaxinit", 1, 2, 5, -1, 12},
        {"EnumPCSdmaxinit", 1, 1, 1, -1, 12},
        // The maximum-displacement circle at the slip moment.
        {"EnumPCSdmax", 0, 0, 0, 1, 12},
        {"EnumPCSdmax", 1, 3, 2, 8, 12},
        {"EnumPCSdmax", 1, 2, 1, 5, 12},
        {"EnumPCSdmax", 1, 2, 2, 6, 12},
        {"EnumPCSdmax", 1, 2, 3, 8, 12},
        {"EnumPCSdmax", 1, 2, 4, 10, 12},
        {"EnumPCSdmax", 1, 2, 0, -1, 12},
        {"EnumPCSdmax", 2, 4, 1, -1, 12},
        {"EnumPCSnone", 0, 3, 1, -1, 12},
    };
    for (const Case& c : cases) {
        const auto got = SelectCircleKind(prefix + QString::fromLatin1(c.kind), c.mode, c.result, c.report);
        const std::string what = std::string(c.kind) + " " + std::to_string(c.mode) + " " + std::to_string(c.result)
            + " " + std::to_string(c.report);
        if (c.expectKind < 0) {
            EXPECT_FALSE(got.has_value()) << what;
        } else {
            ASSERT_TRUE(got.has_value()) << what;
            EXPECT_EQ(*got, (CircleChoice{c.expectKind, c.caption})) << what;
        }
    }
}

TEST(SlopeFigureWindows, SearchMapSpansTheGridAndTheArcs)
{
    const clsKoSurface grid = Grid();
    // Neither search named: the grid's extent alone.
    ExpectWindow(SearchResultWindow(grid, {}), 10, 26, 20, 30, "grid");

    SlipCircleGroup group;
    SlipCircleRecord circle;
    circle.m_Xc = 15, circle.m_Yc = 30, circle.m_R = 10, circle.m_LeftX = 6, circle.m_RightX = 24;
    group.m_Rows.push_back(circle);
    // Without a first crossing: the right bound moves, the left does not, no arc.
    SlipCircleRecord open;
    open.m_Xc = 15, open.m_Yc = 0, open.m_R = 50, open.m_LeftX = NO_VALUE, open.m_RightX = 40;
    group.m_Rows.push_back(open);
    ExpectWindow(SearchResultWindow(grid, {group}), 6, kArcBottom, 40, 30, "circles");
}

TEST(SlopeFigureWindows, CircleKindWindowLeavesUnsetCrossingsOut)
{
    clsKoSurface surface = Grid();
    clsKoSlip circle;
    circle.xc = 15, circle.yc = 30, circle.rc = 10;
    circle.xL = 6, circle.xR = 24;
    // Grid, crossings and arc; the lower bound then times 0.9.
    ExpectWindow(CircleKindWindow(surface, circle, false), 6, 0.9 * kArcBottom, 24, 30, "grid and arc");

    // A circle that never reaches the ground: the window stays finite.
    circle.xL = NO_VALUE, circle.xR = NO_VALUE;
    ExpectWindow(CircleKindWindow(surface, circle, false), 10, 0.9 * 26, 20, 30, "no crossings");
    ExpectWindow(CircleKindWindow(surface, circle, true), 15, 0.9 * 30, 15, 30, "centre alone");
    circle.xR = 24;  // one crossing: that bound moves, no arc is sampled
    ExpectWindow(CircleKindWindow(surface, circle, true), 15, 0.9 * 30, 24, 30, "right crossing only");

    // The never-slip outlines widen it too.
    clsKoNodeCol outline;
    outline.Add(NodePoint{0, 15});
    outline.Add(NodePoint{30, 40});
    surface.m_Never.Add(outline);
    circle.xL = 6;
    ExpectWindow(CircleKindWindow(surface, circle, false), 0, 0.9 * 15, 30, 40, "never-slip");
}

TEST(SlopeFigureWindows, AccelerationIsSymmetricAboutZero)
{
    // Peak 3.2: 3.199 rounds up to 4; a peak of exactly 3 stays 3.
    ExpectWindow(*AccelerationWindow(Series({-3.2, 1.5}, 0, 12)), 0, -4, 12, 4, "3.2");
    ExpectWindow(*AccelerationWindow(Series({3.0, -1.0})), 0, -3, 10, 3, "3");
    EXPECT_FALSE(AccelerationWindow(Series({})).has_value());
}

TEST(SlopeFigureWindows, DisplacementWindowsRoundTheirBounds)
{
    clsKoProject p;
    auto window = [&p](int k) { return DisplacementWindow(p, k); };
    // k 0, sliding displacement.
    p.m_Graphs[2] = Series({0, 120, 372}, 0, 20);
    ExpectWindow(*window(0), 0, 0, 20, 380, "372");
    p.m_Graphs[2] = Series({0, 0.37});
    ExpectWindow(*window(0), 0, 0, 10, 0.4, "0.37");
    p.m_Graphs[2] = Series({0.01, 0.037});
    ExpectWindow(*window(0), 0, 0, 10, 0.04, "0.037");
    p.m_Graphs[2] = Series({0, 0});
    ExpectWindow(*window(0), 0, 0, 10, 100, "all zero");
    p.m_Graphs[2] = Series({});
    EXPECT_FALSE(window(0).has_value());

    // k 1, rotational velocity: 0.5 for an all-zero series; below zero mirrored.
    p.m_Graphs[3] = Series({0, 0});
    ExpectWindow(*window(1), 0, 0, 10, 0.5, "velocity zero");
    p.m_Graphs[3] = Series({-0.65, -0.2});
    ExpectWindow(*window(1), 0, -0.7, 10, 0, "velocity negative");

    // k 2, rotational acceleration.
    p.m_Graphs[4] = Series({2, 2});
    ExpectWindow(*window(2), 0, 0, 10, 5, "constant");
    p.m_Graphs[4] = Series({-372, 0.037});
    ExpectWindow(*window(2), 0, -380, 10, 0.04, "both signs");
    p.m_Graphs[4] = Series({-372, -37});
    ExpectWindow(*window(2), 0, -380, 10, -37, "all negative");

    // k 3, average and yield acceleration over one window.
    p.m_Graphs[5] = Series({0, 0}, 0, 8);
    p.m_Graphs[6] = Series({0, 0}, 0, 9);
    ExpectWindow(*window(3), 0, -15, 9, 15, "all zero");
    p.m_Graphs[5] = Series({-2.4, 1}, 0, 8);
    p.m_Graphs[6] = Series({5.2}, 0, 12);
    ExpectWindow(*window(3), 0, -6, 12, 6, "yield larger");
    // An empty yield series takes no part (its bounds would be infinite).
    p.m_Graphs[6] = Series({}, 0, 99);
    ExpectWindow(*window(3), 0, -3, 8, 3, "yield empty");
    p.m_Graphs[5] = Series({});
    EXPECT_FALSE(window(3).has_value());

    EXPECT_FALSE(window(4).has_value());
    EXPECT_FALSE(window(-1).has_value());
}

TEST(SlopeFigureWindows, SliceWindowsByQuantity)
{
    // Damage and strain: a constant series widened by 1, then rounded outward.
    ExpectWindow(*SliceWindow(Series({2.34, 2.34}), 0), 0, 1.3, 10, 3.4, "constant damage");
    ExpectWindow(*SliceWindow(Series({0.012, 3.72}, 0, 1), 1), 0, 0.01, 1, 3.8, "strain");
    // Friction angle: 30 constant gives 29..31 at step 1; a narrow span a finer step.
    ExpectWindow(*SliceWindow(Series({30, 30}), 2), 0, 29, 10, 31, "angle 30");
    ExpectWindow(*SliceWindow(Series({30.023, 30.071}), 2), 0, 30.02, 10, 30.08, "angle narrow");
    ExpectWindow(*SliceWindow(Series({30.4, 31.2}), 2), 0, 30.4, 10, 31.2, "angle below 1");
    // Stresses: not widened.
    ExpectWindow(*SliceWindow(Series({12.5, 12.5}), 3), 0, 12, 10, 13, "constant stress");
    ExpectWindow(*SliceWindow(Series({-37.2, 45}), 4), 0, -38, 10, 45, "shear");

    EXPECT_FALSE(SliceWindow(Series({}), 0).has_value());
    EXPECT_FALSE(SliceWindow(Series({1, 2}), 5).has_value());
    EXPECT_FALSE(SliceWindow(Series({1, 2}), -1).has_value());
}

} // namespace
