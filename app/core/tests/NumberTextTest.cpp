/*
 * Pins down the number helpers with tables of inputs and expected results: formatting, strict and
 * leading-number parsing, rounding, comparisons, points and saturation to int. Much of it concerns
 * the edges, where the functions differ from one another: ties, missing values, blanks, overflow
 * and non-finite input. File formats and screens may depend on these exact results, so a changed
 * expectation here is a change of behaviour for callers.
 */
#include "NumberText.h"
#include "Saturate.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {
// Decodes UTF-8 because one parsing case holds a digit outside ASCII.
QString S(const char* s) { return QString::fromUtf8(s); }
}

TEST(NumberText, Formatting)
{
    // Decimals are held to 0 to 8: 12 prints eight places and -3 prints none. The exact tie 2.5
    // goes to the even 2, and -1.005 prints -1.00 because the nearest double lies slightly closer
    // to zero than -1.005.
    const struct { double x; int dec; const char* fixed; } fixed[] = {
        {2.25, 12, "2.25000000"}, {2.25, -3, "2"}, {2.5, 0, "2"}, {-1.005, 2, "-1.00"},
        {NO_VALUE, 3, ""}, {1e20, 1, "100000000000000000000.0"},
    };
    for (const auto& c : fixed)
        EXPECT_EQ(FormatFixed(c.x, c.dec), S(c.fixed)) << c.x << " " << c.dec;

    // The mantissa is rounded after the exponent is fixed and is not normalised again, so
    // 9.99996e3 at two decimals gives 10.00E+3 and not 1.00E+4. Here decimals stop at seven, and
    // the exponent has a sign but no leading zeros.
    const struct { double x; int dec; const char* text; } exp[] = {
        {12345.678, 3, "1.235E+4"}, {0.00012, 2, "1.20E-4"}, {0, 1, "0.0E+0"},
        {9.99996e3, 2, "10.00E+3"}, {-2.5e-300, 1, "-2.5E-300"}, {1.5, 12, "1.5000000E+0"},
        {NO_VALUE, 2, ""}, {INFINITY, 2, ""}, {NAN, 2, ""},
    };
    for (const auto& c : exp)
        EXPECT_EQ(FormatExponent(c.x, c.dec), S(c.text)) << c.x;

    // INT_MIN formats as empty whatever marker is passed; otherwise only the marker itself does,
    // so -1 is empty with marker -1 and prints with marker 0.
    EXPECT_EQ(FormatInt(INT_MIN, 5), QString());
    EXPECT_EQ(FormatInt(-1, -1), QString());
    EXPECT_EQ(FormatInt(-1, 0), S("-1"));

    // The two texts differ for whole numbers only: 3 keeps one decimal in the long form and none
    // in the short one. 1e-12 is too small for the printed places and shows as zero.
    const struct { double x; const char* text; const char* shortText; } d2t[] = {
        {3, "3.0", "3"}, {1e-12, "0.0", "0"}, {2.50, "2.5", "2.5"}, {-0.125, "-0.125", "-0.125"},
        {NO_VALUE, "", ""},
    };
    for (const auto& c : d2t) {
        EXPECT_EQ(DoubleToText(c.x), S(c.text)) << c.x;
        EXPECT_EQ(DoubleToShortText(c.x), S(c.shortText)) << c.x;
    }

    // Zeros are cut only behind a decimal point, so 100 stays whole. TrimTrailingZeros leaves one
    // zero after the point (3.000 to 3.0), while TrimNumberText drops the point as well (3).
    const struct { const char* in; const char* trailing; const char* number; } trims[] = {
        {"100", "100", "100"}, {"2.", "2.", "2."}, {"1.500", "1.5", "1.5"}, {"10.0", "10.0", "10"},
        {"3.000", "3.0", "3"}, {"0", "0", "0"}, {"", "", ""},
    };
    for (const auto& c : trims) {
        EXPECT_EQ(TrimTrailingZeros(S(c.in)), S(c.trailing)) << c.in;
        EXPECT_EQ(TrimNumberText(S(c.in)), S(c.number)) << c.in;
    }
}

TEST(NumberText, Parsing)
{
    // Ties go up, not away from zero: 1.25 gives 1.3 but -1.25 gives -1.2. A request for 11
    // decimals rounds to a whole number, as 0 does. Only blanks are trimmed, so a trailing tab
    // makes the text no number.
    const struct { const char* text; int dec; double value; } doubles[] = {
        {"", 2, NO_VALUE}, {"   ", 2, NO_VALUE}, {"1.5x", 2, NO_VALUE}, {"abc", -1, NO_VALUE},
        {"1.25", 1, 1.3}, {"-1.25", 1, -1.2}, {"7.6", 0, 8}, {"7.6", 11, 8}, {" 2.345 ", -1, 2.345},
        {"1.5\t", -1, NO_VALUE}, {"1e3", 2, 1000}, {"0.123456789", 6, 0.123457},
    };
    for (const auto& c : doubles)
        EXPECT_DOUBLE_EQ(ParseDouble(S(c.text), c.dec), c.value) << c.text;

    // The digits count decimals of the mantissa: 1.2345678e4 at 2 becomes 1.23e4, which is 12300.
    EXPECT_DOUBLE_EQ(ParseDoubleRoundMantissa(S("12345.678"), 2), 12300);
    EXPECT_DOUBLE_EQ(ParseDoubleRoundMantissa(S("0.000123456"), 3), 0.0001235);
    EXPECT_EQ(ParseDoubleRoundMantissa(S("x"), 3), NO_VALUE);

    EXPECT_EQ(TextToDouble(S("")), NO_VALUE);
    // A lone blank is not an empty text: it reads as 0 here, whereas ParseDouble gives NO_VALUE
    // for it.
    EXPECT_EQ(TextToDouble(S(" ")), 0);
    EXPECT_EQ(TextToDouble(S("2.5abc")), 2.5);
    EXPECT_EQ(TextToDouble(S("abc")), 0);
}

// No number read from outside input is non-finite: every spelling the C
// library takes for NaN or infinity, and every text whose value (or rounded
// value) leaves the double range, is no value for each parser. The largest
// finite double is the boundary: it still parses.
TEST(NumberText, NonFiniteTextIsNoNumber)
{
    const char* const spellings[] = {
        "nan", "NaN", "NAN", "-nan", "+nan", "nan(1)", "inf", "INF", "-inf", "+Inf", "infinity", "-Infinity",
        "INFINITY", "1e999", "-1e999", "1e309",
    };
    for (const char* t : spellings) {
        EXPECT_EQ(ParseDouble(S(t), -1), NO_VALUE) << t;
        EXPECT_EQ(ParseDouble(S(t), 5), NO_VALUE) << t;
        EXPECT_EQ(ParseDouble(S(" ") + S(t) + S(" "), 2), NO_VALUE) << t;
        EXPECT_EQ(ParseDoubleRoundMantissa(S(t), 3), NO_VALUE) << t;
        EXPECT_EQ(TextToDouble(S(t)), NO_VALUE) << t;
    }
    // A leading non-finite value with text after it is no value for the
    // leading-number reader as well.
    EXPECT_EQ(TextToDouble(S("nanometre")), NO_VALUE);
    EXPECT_EQ(TextToDouble(S("inf 3")), NO_VALUE);
    EXPECT_EQ(TextToDouble(S("1e999x")), NO_VALUE);
    // The largest finite double reads as itself; rounding it to 5 decimals
    // multiplies it by 1e6 on the way, which overflows: no value, not infinity.
    EXPECT_EQ(ParseDouble(S("1.7976931348623157e308"), -1), DBL_MAX);
    EXPECT_EQ(TextToDouble(S("1.7976931348623157e308")), DBL_MAX);
    EXPECT_EQ(ParseDouble(S("1.7976931348623157e308"), 5), NO_VALUE);
    // 9.9999e307 rounded in its mantissa to 3 digits stays finite (1.000e308);
    // the largest double's mantissa 1.798 times 1e308 does not.
    EXPECT_DOUBLE_EQ(ParseDoubleRoundMantissa(S("9.9999e307"), 3), 1e308);
    EXPECT_EQ(ParseDoubleRoundMantissa(S("1.7976931348623157e308"), 3), NO_VALUE);
    // Words that only begin like the spellings are no number to the strict parser.
    EXPECT_EQ(ParseDouble(S("nano"), -1), NO_VALUE);
    EXPECT_EQ(ParseDouble(S("info"), -1), NO_VALUE);

    // _wtoi: leading int, 0 without one, saturated.
    const struct { const char* text; int value; } leading[] = {
        {"", 0}, {"  -12x", -12}, {"+7", 7}, {"1.9", 1}, {"x1", 0}, {"\t\n3", 3},
        {"99999999999", INT_MAX}, {"-2147483648", INT_MIN}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : leading)
        EXPECT_EQ(TextToInt(S(c.text)), c.value) << c.text;

    // The default -7 stands for text that is not a whole int. Digits beyond the range are still a
    // number and saturate instead, and the full-width zero in the last row is not accepted as a
    // digit.
    const struct { const char* text; int value; } ints[] = {
        {" 12 ", 12}, {"12a", -7}, {"1.0", -7}, {"", -7}, {"12\t", -7}, {"-0", 0}, {"+5", 5},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"999999999999999999999999", INT_MAX},
        {"０", -7},
    };
    for (const auto& c : ints)
        EXPECT_EQ(ParseInt(S(c.text), -7), c.value) << c.text;
}

TEST(NumberText, Rounding)
{
    EXPECT_EQ(RoundToStep(0, 0.5), 0);
    EXPECT_EQ(RoundToStep(NO_VALUE, 0.5), NO_VALUE);
    // A step of 0 acts as 1, so nothing is divided by zero.
    EXPECT_EQ(RoundToStep(2.3, 0), 2);
    // 2.25 / 0.5 is 4.5, which goes up to 5 and gives 2.5; -4.5 goes up to -4 and gives -2.0.
    EXPECT_DOUBLE_EQ(RoundToStep(2.25, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(RoundToStep(-2.25, 0.5), -2.0);
    EXPECT_DOUBLE_EQ(RoundUpToStep(2.01, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(RoundDownToStep(2.49, 0.5), 2.0);
    // The sign of the step does not count. Dividing by -1 as it stands would round 2.01 up to 3
    // and return -3.
    EXPECT_DOUBLE_EQ(RoundUpToStep(-2.01, -1), -2.0);
    // The quotient 4.49999999995 is just short of a tie and would round to 4; the bias lifts it to
    // 5.
    EXPECT_DOUBLE_EQ(RoundToStepBiased(0.0449999999995, 0.01), 0.05);

    // Ties go up here too: 7 / 2 is 3.5, giving 4 * 2 = 8, while -2.5 gives -2. A multiple of 0
    // yields the lowest finite double.
    const struct { double a, b, r; } multiples[] = {
        {-0.4, 1, 0}, {2.5, 1, 3}, {-2.5, 1, -2}, {1.15, 0.1, 1.2}, {-1.15, 0.1, -1.1},
        {0, 0.1, 0}, {1, 0, -1.7976931348623157e308}, {0.3, 0.1, 0.3}, {7, 2, 8},
    };
    for (const auto& c : multiples)
        EXPECT_DOUBLE_EQ(RoundToMultiple(c.a, c.b), c.r) << c.a << " " << c.b;
    // Decimal steps print exactly.
    EXPECT_EQ(FormatFixed(RoundToMultiple(0.7, 0.1), 8), S("0.70000000"));

    EXPECT_EQ(RoundUpToMultiple(0, 8), 0);
    EXPECT_EQ(RoundUpToMultiple(9, 8), 16);
    EXPECT_EQ(RoundUpToMultiple(16, 8), 16);
    EXPECT_EQ(RoundHalfAway(2.9999999999999, 1e-13), 3);
    EXPECT_EQ(RoundHalfAway(-2.9999999999999, 1e-13), -3);
    // Saturates, since converting a double outside the int range is undefined in C++.
    EXPECT_EQ(RoundHalfAway(1e300, 0), INT_MAX);
}

TEST(NumberText, Comparisons)
{
    // The bounds may come in either order. The tolerance admits an overshoot of 5e-14 but not one
    // of 1e-10.
    EXPECT_TRUE(IsInRange(1, 0, 1.00000000000005));
    EXPECT_FALSE(IsInRange(0, 1, 1.0000000001));
    EXPECT_TRUE(IsInRange(0, 1, -5e-14));
    EXPECT_EQ(ClampToRange(0, 1, 1.0000000001), 1);
    EXPECT_EQ(ClampToRange(1, 0, -0.5), 0);
    EXPECT_EQ(ClampToRange(1, 0, 0.5), 0.5);
    EXPECT_TRUE(IsGreaterBy(1.1, 1, 0.05));
    EXPECT_FALSE(IsGreaterBy(1.01, 1, 0.05));
    EXPECT_TRUE(IsLessBy(1, 1.1, 0.05));
    EXPECT_EQ(SmallTolerance(), 1e-9);
}

TEST(NumberText, IsNormalValue)
{
    struct Case {
        double v;
        bool normal;
    };
    // min() is the smallest positive normal double, about 2.2e-308, so it marks the boundary:
    // 1e-310 lies below it and is denormal.
    const Case cases[] = {
        {0.0, true}, {-0.0, true}, {1.0, true}, {-2.5e300, true}, {std::numeric_limits<double>::min(), true},
        {1e-310, false}, {-1e-310, false}, {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false}, {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::signaling_NaN(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNormalValue(c.v), c.normal) << c.v;
}

TEST(NumberText, PointsAndSaturation)
{
    CDPoint p;
    EXPECT_FALSE(p.IsValid());
    // One coordinate set is not enough: y still holds NO_VALUE.
    p.x = 1;
    EXPECT_FALSE(p.IsValid());
    p.Set(1, 2, 7);
    EXPECT_TRUE(p.IsValid());
    CDPoint q = p + CDPoint(1, 1);
    EXPECT_EQ(q.x, 2);
    EXPECT_EQ(q.y, 3);
    // The sum is built from the coordinates alone, so the tag 7 of p is not carried over.
    EXPECT_EQ(q.tag, 0);
    p.SetEmpty();
    EXPECT_FALSE(p.IsValid());
    EXPECT_EQ(p.tag, 0);

    // The fraction is cut toward zero for both signs, not rounded. Values out of range, infinities
    // included, stop at the int limits, and NaN, which has no nearest limit, becomes 0.
    EXPECT_EQ(SaturateToInt(2.9), 2);
    EXPECT_EQ(SaturateToInt(-2.9), -2);
    EXPECT_EQ(SaturateToInt(1e10), INT_MAX);
    EXPECT_EQ(SaturateToInt(-1e10), INT_MIN);
    EXPECT_EQ(SaturateToInt(DBL_MAX), INT_MAX);
    EXPECT_EQ(SaturateToInt(NAN), 0);
    EXPECT_EQ(SaturateToInt(-INFINITY), INT_MIN);
}
