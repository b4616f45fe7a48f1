/*
 * Checks the drawing helpers of a graph: scale factors per output, rotation and mapping of points,
 * axis steps, number alignment and text with raised or lowered parts. The pure functions are
 * compared with tables of values. The text tests draw on a device context that records its calls,
 * then compare position, text and font of the recorded output. Expected positions follow from the
 * font cell, so the fonts there are created with a height of 20 and a half width of 10.
 */
#include "DrawPrimitives.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

// Sets just the two fields that choose the scaling; no device context is attached, so this suits
// functions that calculate without drawing.
GraphContext Mode(int mode, bool printScale)
{
    GraphContext ctx;
    ctx.outputMode = mode;
    ctx.printScale = printScale;
    return ctx;
}
} // namespace

TEST(DrawPrimitives, FontAndLengthFactorsByOutput)
{
    // The factors are compared exactly, because truncation magnifies the last digit. For the
    // printer, 4.5 * 16.666666666666664 is 74.99999999999999, and twice that truncates to a height
    // of 149. Rewriting the factor so that the product becomes 75 would turn this into 150.
    const struct {
        int mode;
        bool printScale;
        ScaleClass cls;
        double font, length;
        int sign, vertical;
        int textHeight; // 2 x ScaleLength(4.5), truncated
    } cases[] = {
        {0, false, ScaleClass::Screen, 4.5, 1.0, 1, 2700, 9},
        {1, false, ScaleClass::Printer, 67.5, 16.666666666666664, 1, 2700, 149},
        {2, false, ScaleClass::WordPicture, 6.200787401574803, 1.968503937007874, -1, 900, 17},
        {0, true, ScaleClass::Printer, 67.5, 16.666666666666664, 1, 2700, 149},
        // The print-scale flag wins over the Word-picture mode, but not for the sign.
        {2, true, ScaleClass::Printer, 67.5, 16.666666666666664, -1, 900, 149},
    };
    for (const auto& c : cases) {
        const GraphContext ctx = Mode(c.mode, c.printScale);
        EXPECT_EQ(GetScaleClass(ctx), c.cls) << c.mode << c.printScale;
        EXPECT_EQ(GetFontFactor(ctx), c.font) << c.mode << c.printScale;
        EXPECT_EQ(ScaleLength(ctx, 1), c.length) << c.mode << c.printScale;
        // Zero must stay zero in each scale class, with no minimum length.
        EXPECT_EQ(ScaleLength(ctx, 0), 0);
        EXPECT_EQ(WordPictureSign(ctx), c.sign);
        EXPECT_EQ(GraphFontEscapement(ctx, true), c.vertical);
        EXPECT_EQ(GraphFontEscapement(ctx, false), 0);
        CFont font;
        ASSERT_TRUE(CreateGraphFont(font, 2 * ScaleLength(ctx, 4.5), ScaleLength(ctx, 4.5), 0));
        EXPECT_EQ(font.GetLogFont().lfHeight, c.textHeight) << c.mode << c.printScale;
    }
    EXPECT_EQ(ScaleLength(Mode(1, false), 4.5), 74.99999999999999);
    EXPECT_EQ(ScaleLength(Mode(2, false), 4.5), 8.858267716535433);
    EXPECT_EQ(ScaleLength(Mode(0, false), 4.5), 4.5);

    CFont font;
    // Sizes are truncated, not rounded, so 6.75 becomes 6. The angle goes into the escapement
    // alone, and the orientation stays 0.
    CreateGraphFont(font, 11.25, 6.75, 2700);
    const LOGFONT& lf = font.GetLogFont();
    EXPECT_EQ(lf.lfHeight, 11);
    EXPECT_EQ(lf.lfWidth, 6);
    EXPECT_EQ(lf.lfEscapement, 2700);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfCharSet, 128);
    EXPECT_EQ(lf.lfOutPrecision, 6);
    EXPECT_EQ(lf.lfClipPrecision, 48);
    EXPECT_EQ(lf.lfQuality, 2);
    EXPECT_EQ(lf.lfPitchAndFamily, 17);
    EXPECT_EQ(lf.lfFaceName, S("ＭＳ ゴシック"));
}

TEST(DrawPrimitives, RotateAndMap)
{
    const double pi = 3.141592653589793;
    // Results are cut towards zero, so -2.7 becomes -2 and not -3.
    EXPECT_EQ(RotatePoint(CDPoint(2.7, -2.7), 0, CDPoint(0, 0)), CPoint(2, -2));
    EXPECT_EQ(RotatePoint(CDPoint(10, 0), pi / 2, CDPoint(0, 0)), CPoint(0, 10));
    // The offset from the centre is what turns: (10, 0) becomes (0, 10), and adding the centre
    // back gives (100, 60).
    EXPECT_EQ(RotatePoint(CDPoint(110, 50), 90 * pi / 180, CDPoint(100, 50)), CPoint(100, 60));
    EXPECT_EQ(RotateDevicePoint(CPoint(0, 0), pi, CDPoint(5, 5)), CPoint(10, 10));

    const CRect rect(100, 50, 300, 250);
    // The first corner of the range maps to the bottom left of the rectangle and y grows upwards:
    // y = 1 of 5 is 40 of 200 units, so 250 - 40 = 210. A range stored in reverse is not sorted,
    // so its first corner, (10, 5), lands at the bottom left. A range without width falls back to
    // the left edge and one without height to the bottom, avoiding a division by zero.
    const struct {
        ValueRect range;
        double x, y, mx, my;
    } cases[] = {
        {ValueRect(0, 0, 10, 5), 0, 0, 100, 250 + 1e-9},
        {ValueRect(0, 0, 10, 5), 10, 5, 300, 50 + 1e-9},
        {ValueRect(0, 0, 10, 5), 2.5, 1, 150, 210 + 1e-9},
        {ValueRect(10, 5, 0, 0), 10, 5, 100, 250 + 1e-9}, // ranges as stored
        {ValueRect(3, 0, 3, 5), 99, 5, 100, 50 + 1e-9},   // zero-width x range
        {ValueRect(0, 2, 10, 2), 5, 99, 200, 250},        // zero-height: no 1e-9
    };
    for (const auto& c : cases) {
        const CDPoint p = MapToRect(c.x, c.y, c.range, rect);
        EXPECT_DOUBLE_EQ(p.x, c.mx) << c.x << "," << c.y;
        // This comparison allows a few units in the last place, about 1e-13 at 250, so it does
        // tell whether the 1e-9 was added.
        EXPECT_DOUBLE_EQ(p.y, c.my) << c.x << "," << c.y;
        EXPECT_EQ(p.tag, 0);
    }
}

TEST(DrawPrimitives, AxisSteps)
{
    // The step changes as soon as the leading digit reaches 5: 4999 gives 500 and 5000 gives 1000.
    // It is bounded at both ends, with 1000 for a span of 1e9 and 0.001 for a negative span.
    const struct { double span, step; } cases[] = {
        {3, 0.5}, {5, 1}, {0.004, 0.001}, {0.01, 0.002}, {4999, 500}, {5000, 1000}, {1e9, 1000},
        {-3, 0.001}, {100, 20}, {0.5, 0.1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AxisStep(c.span), c.step) << c.span;
}

TEST(DrawPrimitives, TextWidthClasses)
{
    // Width goes by character, not by byte or script: half-width kana count as half and ordinary
    // kana as full. The two middle dots in the last rows look alike but fall into different
    // classes.
    const struct { const char* text; int full, half; } cases[] = {
        {"", 0, 0}, {"Vs", 0, 2}, {"ｱｲｳ", 0, 3}, {"全角", 2, 0}, {"ひらがな", 4, 0},
        {"カタカナ", 4, 0}, {"ＡＢ", 2, 0}, {"12.5 m", 0, 6}, {"加速度 (gal)", 3, 6},
        {"γ", 1, 0}, {"･", 0, 1}, {"・", 1, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows that both counts are written even for an empty text.
        int full = -1, half = -1;
        CountTextWidths(S(c.text), full, half);
        EXPECT_EQ(full, c.full) << c.text;
        EXPECT_EQ(half, c.half) << c.text;
    }
}

TEST(DrawPrimitives, AlignNumberText)
{
    // Spaces fill the integer part up to ip characters and the missing decimals up to dp: "12.3"
    // with 4 and 3 gets two in front and two behind. A minus sign takes one of the ip places.
    // Surplus decimals are rounded, so 12.3456 becomes 12.35, but an integer part that is too long
    // is kept whole.
    const struct { const char* text; int ip, dp; const char* out; } cases[] = {
        {"12.3", 4, 3, "  12.3  "},
        {"12.3456", 4, 2, "  12.35"},
        {"5", 3, 0, "   5"},
        {"-0.5", 8, 3, "      -0.5  "},
        {"123456.789", 4, 3, "123456.789"},
        {"abc.def", 4, 3, "    "},  // no number: spaces only
        {".25", 2, 2, "  0.25"},  // rewritten; a "." at 0 counts no integer part
        {"7.", 2, 1, " 7. "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlignNumberText(S(c.text), c.ip, c.dp), S(c.out)) << c.text;
}

TEST(DrawPrimitives, AlignedNumbersLineUpInTheGraphFont)
{
    DcRecord record;
    CDC dc(&record, 600, 600);
    CFont font;
    CreateGraphFont(font, 20, 10, 0);
    CFont* old = dc.SelectObject(&font);
    int column = -1;
    for (const char* v : {"1.5", "123.25", "-7.125", "0.3333"}) {
        const QString text = AlignNumberText(S(v), 8, 3);
        dc.TextOut(50, 0, text);
        // Measuring the text before the decimal point gives the column of the point. Eight
        // half-width cells of 10 make the 80 expected at the end, whether they hold spaces, digits
        // or a sign.
        const int point = dc.GetTextExtent(text.left(text.indexOf(QLatin1Char('.')))).cx;
        if (column < 0)
            column = point;
        EXPECT_EQ(point, column) << v;
    }
    // The font was declared after the context and is destroyed first, so it has to be deselected
    // before this scope ends.
    dc.SelectObject(old);
    const auto texts = record.Calls("TextOut");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, S("       1.5  "));
    EXPECT_EQ(texts[3].text, S("       0.333"));
    EXPECT_EQ(column, 80);
}

namespace {

struct MarkupCase {
    const char* text;
    // Output mode of the context, which decides the direction of vertical text.
    int mode;
    bool paper; // logical y up
    double angle;
    // Expected TextOut calls: text, x, y, script font?
    struct Out { const char* text; int x, y; bool script; };
    std::vector<Out> calls;
};

} // namespace

TEST(DrawPrimitives, MarkupTextCallByCall)
{
    // Plain font: 20 high, half width 10, so h = (10, 20) and f = (20, 20).
    const MarkupCase cases[] = {
        {"Vs{^2}", 0, false, 0, {{"Vs", 100, 200, false}, {"2", 120, 200, true}}},
        // A horizontal subscript drops one cell towards the bottom of the output.
        {"a{_b", 1, true, 0, {{"a", 100, 200, false}, {"b", 110, 180, true}}},
        {"a{_b", 2, false, 0, {{"a", 100, 200, false}, {"b", 110, 220, true}}},
        {"{^x}", 0, false, 0, {{"", 100, 200, false}, {"x", 100, 200, true}}},
        {"A{^23}B", 0, false, 0, {{"A", 100, 200, false}, {"23", 110, 200, true}, {"B", 120, 200, false}}},
        {"E{_a}{^b}", 1, true, 0,
            {{"E", 100, 200, false}, {"a", 110, 180, true}, {"", 115, 200, false}, {"b", 115, 200, true}}},
        {"全{^2}", 1, true, 0, {{"全", 100, 200, false}, {"2", 120, 200, true}}},
        {"plain", 2, false, 0, {{"plain", 100, 200, false}}},
        // Vertical: along y, by the Word-picture sign; subscripts move across by h.cy / 2.
        {"Vs{^2}", 1, true, 90, {{"Vs", 100, 200, false}, {"2", 100, 220, true}}},
        {"Vs{^2}", 2, false, 90, {{"Vs", 100, 200, false}, {"2", 100, 180, true}}},
        {"G{_0}", 2, false, 90, {{"G", 100, 200, false}, {"0", 110, 190, true}}},
        {"G{_0}", 1, true, 90, {{"G", 100, 200, false}, {"0", 110, 210, true}}},
    };
    for (const auto& c : cases) {
        // A fresh recorder per row lets the calls be counted from zero.
        DcRecord record;
        // 1440 pixels an inch: twips are pixels, with y up.
        CDC dc(&record, 8000, 8000, 1440, 1440);
        if (c.paper)
            dc.SetMapMode(MM_TWIPS);
        CFont font;
        CreateGraphFont(font, 20, 10, 0);
        CFont* old = dc.SelectObject(&font);
        GraphContext ctx;
        ctx.dc = &dc;
        ctx.outputMode = c.mode;
        DrawMarkupText(ctx, S(c.text), 100, 200, 12.5, c.angle);
        // Drawing selects a script font for a while, and the caller's font must be back in place
        // afterwards.
        EXPECT_EQ(dc.GetCurrentFont(), &font) << c.text;
        dc.SelectObject(old);

        const auto texts = record.Calls("TextOut");
        ASSERT_EQ(texts.size(), c.calls.size()) << c.text << "\n" << record.ToText();
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& want = c.calls[i];
            EXPECT_EQ(texts[i].text, S(want.text)) << c.text << " #" << i;
            EXPECT_EQ(texts[i].points[0], CPoint(want.x, want.y)) << c.text << " #" << i;
            // The script font: height trunc(size), width trunc(size / 2).
            EXPECT_EQ(texts[i].font.lfHeight, want.script ? 12 : 20) << c.text << " #" << i;
            EXPECT_EQ(texts[i].font.lfWidth, want.script ? 6 : 10) << c.text << " #" << i;
            if (want.script) {
                // Vertical script text needs the escapement of its output mode, in tenths of a
                // degree, to turn the same way as the text advances.
                EXPECT_EQ(texts[i].font.lfEscapement, c.angle == 90 ? (c.mode == 2 ? 900 : 2700) : 0);
            }
        }
    }

    // A text holding ':' measures its half-width cell on "･".
    DcRecord record;
    CDC dc(&record, 800, 800);
    CFont font;
    CreateGraphFont(font, 20, 10, 0);
    dc.SelectObject(&font);
    GraphContext ctx;
    ctx.dc = &dc;
    DrawMarkupText(ctx, S("t:{^2}"), 0, 0, 10, 0);
    // The two characters before the script take two cells of 10, so the script starts at x = 20.
    EXPECT_EQ(record.Calls("TextOut")[1].points[0], CPoint(20, 0));
    DrawMarkupText(ctx, QString(), 0, 0, 10, 0);
    // An empty text adds no call, so the two from the previous text remain.
    EXPECT_EQ(record.Count("TextOut"), 2);
    // Selecting a stock font releases the local one before it is destroyed.
    dc.SelectStockObject(SYSTEM_FONT);
}
