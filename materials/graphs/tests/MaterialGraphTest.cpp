// The material graphs call by call on the recording device context: axes,
// labels and titles at their hand-computed places, the printer's pens and
// sign, the curves' clipping rule, the lab-point markers, and tick loops that
// end whatever the step.
#include "DC.h"
#include "GraphScale.h"
#include "MaterialGraph.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString kFace = QStringLiteral("ＭＳ ゴシック");

// The plot of the screen tests: strain decades 100 pixels apart (1E-6 at
// x = 100, 1E+0 at 700), G/G0 0 ... 1.5 and h 0 ... 100 over y = 450 ... 50.
const CRect kPlot(100, 50, 700, 450);
const CRect kClip(0, 0, 900, 560);

struct Recorded {
    DcRecord record;
    int cx = 0;
    int cy = 0;
};

// The height and width of "0" in the graph's text font, as the context measures it.
void MeasureTextFont(CDC& dc, int pointTenths, int& cx, int& cy)
{
    CFont font;
    font.CreatePointFont(pointTenths, kFace);
    CFont* old = dc.SelectObject(&font);
    const CSize s = dc.GetTextExtent(QStringLiteral("0"));
    dc.SelectObject(old);
    cx = s.cx;
    cy = s.cy;
}

template <typename Material>
void Draw(Material& m, Recorded& out, int mode, const CRect& plot = kPlot, const CRect& clip = kClip)
{
    CDC dc(&out.record, 9000, 9000);
    if (mode == 1)
        dc.SetMapMode(MM_TWIPS);
    MeasureTextFont(dc, mode == 1 ? 1080 : 90, out.cx, out.cy);
    out.record.Clear();
    GraphScale scale;
    scale.dc = &dc;
    scale.outputMode = mode;
    DrawGraph(m, scale, clip, plot);
}

// TextOut calls by their text.
std::map<QString, DcCall> Texts(const DcRecord& r)
{
    std::map<QString, DcCall> texts;
    for (const DcCall& c : r.Calls("TextOut"))
        texts[c.text] = c;
    return texts;
}

std::vector<DcCall> LinesIn(const DcRecord& r, int style, COLORREF color)
{
    std::vector<DcCall> out;
    for (const DcCall& c : r.Calls("LineTo"))
        if (c.pen.lopnStyle == style && c.pen.lopnColor == color)
            out.push_back(c);
    return out;
}

// The two ends of a recorded LineTo.
CPoint From(const DcCall& line) { return line.points.at(0); }
CPoint To(const DcCall& line) { return line.points.at(1); }

CPoint At(const DcCall& c) { return c.points.at(0); }

CZelkGHEModel HdModel()
{
    // tan 45 = 1: gamma_r = sigma'm / G0 = 100 / 1e5 = 1e-3.
    CZelkGHEModel m;
    m.SetFrictionAngle(45);
    m.SetCohesion(0);
    m.SetSigmaM(100);
    m.SetG0(1e5);
    m.SetHDModel();
    m.SetHmax(20);
    m.SetBetaH(1);
    m.SetGG0CurveColor(RGB(0, 0, 255));
    m.SetHCurveColor(RGB(0, 160, 0));
    return m;
}

} // namespace

TEST(MaterialGraph, ScreenAxesLabelsAndTitles)
{
    CZelkGHEModel m = HdModel();
    Recorded r;
    Draw(m, r, 0);
    const int cx = r.cx, cy = r.cy;
    ASSERT_GT(cy, 8);

    // The clip first, then the frame of the clip rectangle in the current pen.
    ASSERT_GE(r.record.calls.size(), 2u);
    EXPECT_EQ(r.record.calls[0].op, "IntersectClipRect");
    EXPECT_EQ(r.record.calls[1].op, "Rectangle");
    EXPECT_EQ(r.record.calls[1].points, (std::vector<CPoint>{kClip.TopLeft(), kClip.BottomRight()}));
    EXPECT_EQ(m.GetLastPlotRect().right, 700);

    auto texts = Texts(r.record);
    const char* strain[] = {"1E-6", "1E-5", "1E-4", "1E-3", "1E-2", "1E-1", "1E+0"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(texts.count(strain[i])) << strain[i];
        EXPECT_EQ(At(texts[strain[i]]), CPoint(100 + 100 * i, 450 + cy / 2)) << strain[i];
        EXPECT_EQ(texts[strain[i]].textAlign, TA_CENTER | TA_TOP);
    }
    // G/G0: 450 - v / 1.5 * 400, rounded: 450, 316.7, 183.3, 50.
    const std::pair<const char*, int> gg0[] = {{"0.0", 450}, {"0.5", 317}, {"1.0", 183}, {"1.5", 50}};
    for (auto [text, y] : gg0) {
        ASSERT_TRUE(texts.count(text)) << text;
        EXPECT_EQ(At(texts[text]), CPoint(100 - cy / 2, y + cy / 2)) << text;
        EXPECT_EQ(texts[text].textAlign, TA_RIGHT | TA_BOTTOM);
    }
    for (int v = 0; v <= 100; v += 20) {
        const QString text = QString::number(v);
        ASSERT_TRUE(texts.count(text)) << v;
        EXPECT_EQ(At(texts[text]), CPoint(700 + cy / 2, 450 - 4 * v + cy / 2)) << v;
    }
    EXPECT_FALSE(texts.count("120"));

    const DcCall& xTitle = texts["せん断ひずみ γ(-)"];
    EXPECT_EQ(At(xTitle), CPoint(400, 450 + 2 * cy));
    const DcCall& gTitle = texts["せん断剛性比 G/G0"];
    EXPECT_EQ(At(gTitle), CPoint(100 - static_cast<int>(2.5 * cy), 250 - 4 * cy));
    EXPECT_EQ(gTitle.font.lfEscapement, 900);
    EXPECT_EQ(gTitle.font.lfHeight, cy);
    EXPECT_EQ(gTitle.font.lfWidth, cx);
    const DcCall& hTitle = texts["減衰定数 h(%)"];
    EXPECT_EQ(At(hTitle), CPoint(700 + 3 * cy, 250 + 3 * cy));
    EXPECT_EQ(hTitle.textAlign, TA_LEFT | TA_BOTTOM);

    // Legends right of the plot: x0 = right + 3.5 cy.
    const int x0 = 700 + static_cast<int>(3.5 * cy);
    EXPECT_EQ(At(texts["σ'm = 100.0kPa"]), CPoint(x0, 50 + cy));
    EXPECT_EQ(At(texts["G/G0"]), CPoint(x0 + 5 * cx, 50 + cy + static_cast<int>(1.5 * cy)));
    EXPECT_EQ(At(texts["h"]), CPoint(x0 + 5 * cx, 50 + static_cast<int>(2.2 * cy) + static_cast<int>(1.5 * cy)));
    EXPECT_EQ(At(texts["実験値G/G0"]), CPoint(700 + 5 * cy + 2 * cx, 50 + static_cast<int>(3.5 * cy)
                                                 + static_cast<int>(1.5 * cy)));

    // Dotted grid at 2 ... 10 times each decade start, none at the axis maximum:
    // five whole decades and 0.2 ... 0.9 of the last.
    const auto dotted = LinesIn(r.record, PS_DOT, RGB(160, 160, 160));
    EXPECT_EQ(dotted.size(), 5u * 9u + 8u);
    // 2e-6 at 100 + 100 log10 2 = 130.1; the line runs top to bottom.
    EXPECT_EQ(To(dotted[0]), CPoint(130, 450));
    EXPECT_EQ(From(dotted[0]), CPoint(130, 50));
    for (const DcCall& c : r.record.Calls("LineTo")) {
        if (c.pen.lopnColor == RGB(0, 0, 0)) {
            EXPECT_EQ(c.pen.lopnWidth, 1);
        }
    }

    // Strain ticks rise half a cell into the plot; G/G0 ticks run cx + cy/3 right.
    const auto solid = LinesIn(r.record, PS_SOLID, RGB(0, 0, 0));
    ASSERT_FALSE(solid.empty());
    EXPECT_EQ(To(solid[0]), CPoint(100, 450 - cy / 2));
    EXPECT_EQ(From(solid[0]), CPoint(100, 450));

    // The frame: the closed line through the four corners.
    const auto frames = r.record.Calls("Polyline");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].points, (std::vector<CPoint>{CPoint(100, 450), CPoint(100, 50), CPoint(700, 50),
                                    CPoint(700, 450), CPoint(100, 450)}));
    EXPECT_EQ(r.record.calls.back().op, "TextOut");  // the lab-point legend ends it
}

// On paper (twips, y up) every vertical offset turns: labels below the axis
// are further down, ticks rise into the plot; pens are 5 wide, markers have
// radius 12 int(2 zoom) with 1-wide outlines; the clip is not framed.
TEST(MaterialGraph, PrinterPensAndSign)
{
    CZelkGHEModel m = HdModel();
    m.AddLabPoint(1e-3, 0.5, 10);
    const CRect plot(1440, -1440, 7440, -5440);
    Recorded r;
    Draw(m, r, 1, plot, CRect(0, 0, 12000, -8000));
    const int cy = r.cy;
    ASSERT_GT(cy, 100);

    for (const DcCall& c : r.record.Calls("Rectangle"))
        EXPECT_NE(c.points[0], CPoint(0, 0)) << "the clip is framed on paper";
    auto texts = Texts(r.record);
    EXPECT_EQ(At(texts["1E-6"]), CPoint(1440, -5440 - cy / 2));
    EXPECT_EQ(At(texts["1E+0"]), CPoint(7440, -5440 - cy / 2));
    EXPECT_EQ(At(texts["0.0"]), CPoint(1440 - cy / 2, -5440 - cy / 2));
    EXPECT_EQ(At(texts["100"]), CPoint(7440 + cy / 2, -1440 - cy / 2));
    EXPECT_EQ(At(texts["せん断ひずみ γ(-)"]), CPoint(4440, -5440 - 2 * cy));
    EXPECT_EQ(At(texts["せん断剛性比 G/G0"]).y, -3440 + 4 * cy);
    EXPECT_EQ(texts["せん断剛性比 G/G0"].font.lfEscapement, -900);
    EXPECT_EQ(At(texts["σ'm = 100.0kPa"]), CPoint(7440 + static_cast<int>(3.5 * cy), -1440 - cy));
    EXPECT_EQ(texts["1E-6"].font.lfHeight, -144);  // 9 points x 12 at 96 pixels an inch

    const auto solid = LinesIn(r.record, PS_SOLID, RGB(0, 0, 0));
    ASSERT_FALSE(solid.empty());
    EXPECT_EQ(To(solid[0]), CPoint(1440, -5440 + cy / 2));
    for (const DcCall& c : r.record.Calls("LineTo"))
        EXPECT_EQ(c.pen.lopnWidth, 5);
    for (const DcCall& c : r.record.Calls("Polyline"))
        EXPECT_EQ(c.pen.lopnWidth, 5);

    const auto markers = r.record.Calls("Ellipse");
    ASSERT_EQ(markers.size(), 4u);  // the point twice, two legend markers
    // (1e-3, 0.5): x = 1440 + 3000, y = -5440 + 0.5 / 1.5 * 4000 = -4106.7.
    EXPECT_EQ(markers[0].points, (std::vector<CPoint>{CPoint(4416, -4131), CPoint(4464, -4083)}));
    for (const DcCall& c : markers)
        EXPECT_EQ(c.pen.lopnWidth, 1);
}

// G/G0 = 1 / (1 + x) with gamma_r = 1e-3 stays on an axis 0.2 ... 1.0 up to
// x = 4, log10 strain -2.398: the samples -6 ... -2.4 are on it, so 36 segments
// lie on the axis and one more ends clamped at the bottom; the rest is not drawn.
// h = 20 (1 - G/G0) stays on the h axis: all 60 segments.
TEST(MaterialGraph, GheCurvesLeaveTheAxisClamped)
{
    CZelkGHEModel m = HdModel();
    m.GraphSettings().gg0Min = 0.2;
    m.GraphSettings().gg0Max = 1.0;
    Recorded r;
    Draw(m, r, 0);
    ASSERT_EQ(m.ShearModulusCurve().size(), 61u);
    const auto gg0 = LinesIn(r.record, PS_SOLID, RGB(0, 0, 255));
    ASSERT_EQ(gg0.size(), 37u);
    EXPECT_EQ(From(gg0.back()).x, 460);  // t = -2.4
    EXPECT_EQ(To(gg0.back()), CPoint(470, 450));      // t = -2.3, clamped to the bottom
    for (const DcCall& c : gg0) {
        EXPECT_GE(To(c).y, 50);
        EXPECT_LE(To(c).y, 450);
    }
    EXPECT_EQ(LinesIn(r.record, PS_SOLID, RGB(0, 160, 0)).size(), 60u);
    // G/G0 at t = -3 is 1 / 2: y = 450 - (0.5 - 0.2) / 0.8 * 400 = 300.
    EXPECT_EQ(To(gg0[29]), CPoint(400, 300));
}

TEST(MaterialGraph, LabPointMarkersAndLines)
{
    CZelkLaboDataModel m;
    m.SetGG0LineColor(RGB(0, 0, 255));
    m.SetHLineColor(RGB(0, 160, 0));
    m.SetLabGG0Color(RGB(10, 10, 10));
    m.SetLabHColor(RGB(200, 0, 0));
    m.AddLabPoint(1e-7, 0.5, 10);  // strain off the axis: no marker
    m.AddLabPoint(1e-4, 1.8, 30);  // G/G0 off the axis: h marker only
    m.AddLabPoint(1e-3, 0.5, 40);
    Recorded r;
    Draw(m, r, 0);
    int gg0Markers = 0, hMarkers = 0;
    std::vector<DcCall> ellipses = r.record.Calls("Ellipse");
    for (const DcCall& c : ellipses) {
        gg0Markers += c.brush.lbColor == RGB(10, 10, 10);
        hMarkers += c.brush.lbColor == RGB(200, 0, 0);
    }
    EXPECT_EQ(gg0Markers, 1 + 1);  // the point and the legend
    EXPECT_EQ(hMarkers, 2 + 1);
    // (1e-3, 0.5): x = 400, y = 316.7 -> 317, radius 2.
    EXPECT_EQ(ellipses[0].points, (std::vector<CPoint>{CPoint(398, 315), CPoint(402, 319)}));
    // (1e-4, 30 %): y = 450 - 120 = 330.
    EXPECT_EQ(ellipses[2].points, (std::vector<CPoint>{CPoint(298, 328), CPoint(302, 332)}));

    // Lines: the strain clamped to the axis, G/G0 not (the clip cuts it).
    const auto gg0 = LinesIn(r.record, PS_SOLID, RGB(0, 0, 255));
    ASSERT_EQ(gg0.size(), 2u);
    EXPECT_EQ(From(gg0[0]), CPoint(100, 317));
    EXPECT_EQ(To(gg0[0]), CPoint(300, 450 - static_cast<int>(std::floor(1.8 / 1.5 * 400 + 0.5))));
    EXPECT_EQ(LinesIn(r.record, PS_SOLID, RGB(0, 160, 0)).size(), 2u);

    CZelkLaboDataModel one;  // a single point: its markers, no lines
    one.SetGG0LineColor(RGB(0, 0, 255));
    one.SetHLineColor(RGB(0, 160, 0));
    one.AddLabPoint(1e-3, 0.5, 40);
    Recorded single;
    Draw(one, single, 0);
    EXPECT_TRUE(LinesIn(single.record, PS_SOLID, RGB(0, 0, 255)).empty());
    EXPECT_TRUE(LinesIn(single.record, PS_SOLID, RGB(0, 160, 0)).empty());
    EXPECT_EQ(single.record.Count("Ellipse"), 4);
}

TEST(MaterialGraph, Mapping)
{
    MaterialGraphSettings a;
    EXPECT_EQ(StrainToX(a, kPlot, -3), 400);
    EXPECT_EQ(StrainToX(a, kPlot, -7), 100);          // clamped
    EXPECT_EQ(StrainToX(a, kPlot, -7, true), 0);      // raw
    EXPECT_EQ(StrainToX(a, kPlot, -5.995), 101);      // 100.5 rounds up
    EXPECT_EQ(DampingToY(a, kPlot, 50), 250);
    EXPECT_EQ(ShearModulusRatioToY(a, kPlot, 3.0), 50);
    EXPECT_EQ(ShearModulusRatioToY(a, kPlot, 3.0, true), -350);
    a.strainMin = a.strainMax = 1e-3;  // zero width: the left edge
    EXPECT_EQ(StrainToX(a, kPlot, -3), 100);
    EXPECT_EQ(StrainToX(a, kPlot, 0), 100);
    a.gg0Min = a.gg0Max = 1;
    EXPECT_EQ(ShearModulusRatioToY(a, kPlot, 0.3), 450);
}

// A step that cannot walk its axis is replaced by the automatic one
// (AxisStep of the width: 0.2 for 1.5, 20 for 100); an axis that even the
// automatic step cannot walk gets no ticks. The drawing always ends.
TEST(MaterialGraph, TickStepsThatCannotAdvance)
{
    struct Case {
        double min, max, step, expected;
    };
    for (const Case& c : {Case{0, 1.5, 0.5, 0.5}, Case{0, 1.5, 0, 0.2}, Case{0, 1.5, -0.5, 0.2},
             Case{0, 1.5, NO_VALUE, 0.2}, Case{0, 1.5, 1e-9, 0.2}, Case{0, 100, 0, 20}, Case{0, 0, 0, 0.001},
             Case{NO_VALUE, 1.5, 0.5, 0}, Case{0, NO_VALUE, 0.5, 0}, Case{INT_MIN, 100, 20, 0},
             Case{1e20, 1e20 + 1e5, 1000, 0}})
        EXPECT_EQ(AxisTickStep(c.min, c.max, c.step), c.expected) << c.min << " " << c.max << " " << c.step;

    CZelkGHEModel m = HdModel();
    m.GraphSettings().gg0Step = 0;
    m.GraphSettings().hStep = 0;
    Recorded r;
    Draw(m, r, 0);
    auto texts = Texts(r.record);
    for (const char* t : {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4"})
        EXPECT_TRUE(texts.count(t)) << t;
    EXPECT_FALSE(texts.count("1.6"));
    for (const char* t : {"0", "20", "40", "60", "80", "100"})
        EXPECT_TRUE(texts.count(t)) << t;

    CZelkLaboDataModel blank;  // blank range cells: unset bounds and steps
    blank.GraphSettings().gg0Min = NO_VALUE;
    blank.GraphSettings().hMin = NO_VALUE_INT;
    blank.GraphSettings().hStep = NO_VALUE_INT;
    Recorded b;
    Draw(blank, b, 0);
    auto blankTexts = Texts(b.record);
    EXPECT_FALSE(blankTexts.count("1.5"));
    EXPECT_FALSE(blankTexts.count("100"));
    EXPECT_TRUE(blankTexts.count("1E-6"));
}
