/*
 * Converts between numbers and texts and rounds values to steps, with NO_VALUE standing for an
 * empty or unreadable entry in both directions. The strict parsers accept a text only as a whole,
 * while TextToDouble and TextToInt take the number at its start. Rounding after parsing goes
 * through Step and RoundToStep. The text code looks for '.', so it counts on a C locale with that
 * decimal point.
 */
#include "NumberText.h"
#include "MtRandom.h"
#include "Saturate.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QString Printf(const char* fmt, int prec, double x)
{
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, fmt, prec, x);
    if (n < 0)
        return {};
    // snprintf returns the length the full text needs, without the closing zero. A result of 512
    // or more means the text was cut, and it is printed again into a buffer of n + 1.
    if (n < static_cast<int>(sizeof buf))
        return QString::fromLatin1(buf, n);
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), fmt, prec, x);
    return QString::fromLatin1(big.data(), n);
}

// strtod over the whole text; false when nothing converts, anything is left,
// or the value is not finite ("nan", "inf", "infinity" in any case and with a
// sign, or a number beyond the double range): no number read from outside
// input may be non-finite.
bool StrictToDouble(const QString& text, double& value)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    return end != begin && *end == '\0' && std::isfinite(value);
}

double Step(int decimals)
{
    static const double steps[] = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10};
    // 3 decimals give 0.001; anything outside 1 to 10 gives 1.0, which rounds to whole numbers.
    return decimals >= 1 && decimals <= 10 ? steps[decimals] : 1.0;
}

double Pow10ByRepeatedSquaring(int e)
{
    bool negative = e < 0;
    // Widened first, because the negative of INT_MIN does not fit in an int.
    long long n = e;
    if (negative)
        n = -n;
    double base = 10.0, result = 1.0;
    while (n > 0) {
        // Each set bit of n multiplies in the matching power: 13 is 1 + 4 + 8, so the result is 10
        // * 1e4 * 1e8.
        if (n & 1)
            result *= base;
        base *= base;
        n >>= 1;
    }
    return negative ? 1.0 / result : result;
}

} // namespace

QString TrimBlanks(const QString& text)
{
    // Only spaces are cut. A tab after a number stays, and the strict parsers then refuse the
    // text.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

QString FormatFixed(double x, int decimals)
{
    if (IsNoValue(x))
        return {};
    return Printf("%.*f", std::clamp(decimals, 0, 8), x);
}

QString FormatExponent(double x, int decimals)
{
    if (IsNoValue(x))
        return {};
    char buf[64];
    // The text is taken apart and rebuilt to get a short exponent: 12345.678 prints as
    // 1.234568e+04 and with 2 decimals becomes 1.23E+4.
    std::snprintf(buf, sizeof buf, "%le", x);
    const QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return {};
    double mantissa = 0;
    if (!StrictToDouble(text.left(e), mantissa))
        return {};
    const QString m = Printf("%.*f", std::clamp(decimals, 0, 7), mantissa);
    const int exponent = ParseInt(text.mid(e + 1), INT_MIN);
    return m + QLatin1Char('E') + (exponent >= 0 ? QStringLiteral("+%1").arg(exponent) : QString::number(exponent));
}

QString FormatInt(int a, int noValue)
{
    // INT_MIN gives an empty text whatever noValue is.
    if (a == INT_MIN || a == noValue)
        return {};
    return QString::number(a);
}

QString DoubleToText(double x)
{
    if (IsNoValue(x))
        return {};
    // Ten decimals hide binary noise: 0.1 + 0.2 comes out as "0.3".
    return TrimTrailingZeros(Printf("%.*f", 10, x));
}

QString DoubleToShortText(double x)
{
    if (IsNoValue(x))
        return {};
    return TrimNumberText(DoubleToText(x));
}

QString TrimTrailingZeros(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text;
    qsizetype end = text.size();
    // One digit always stays after the point: "2.500" becomes "2.5" and "2.000" becomes "2.0",
    // which TrimNumberText shortens to "2".
    while (end > dot + 2 && text[end - 1] == QLatin1Char('0'))
        --end;
    return text.left(end);
}

QString TrimNumberText(const QString& text)
{
    if (text.size() < 2)
        return text;
    QString t = TrimTrailingZeros(text);
    if (t.endsWith(QLatin1String(".0")))
        t.chop(2);
    return t;
}

double ParseDouble(const QString& text, int decimals)
{
    const QString t = TrimBlanks(text);
    if (t.isEmpty())
        return NO_VALUE;
    double v = 0;
    if (!StrictToDouble(t, v))
        return NO_VALUE;
    // -1 asks for the value unrounded. 0 does not: it rounds to a whole number, so "2.6" gives 3.
    if (decimals == -1)
        return v;
    // Rounding a value near the double range can overflow: that is no number either.
    const double rounded = RoundToStep(v, Step(decimals));
    return std::isfinite(rounded) ? rounded : NO_VALUE;
}

// Rounds the digits and not the size: "12345" with 2 digits is 1.2345e4, then 1.23 times 10 to the
// 4th, 12300.
double ParseDoubleRoundMantissa(const QString& text, int digits)
{
    const double v = ParseDouble(text, -1);
    if (IsNoValue(v))
        return v;
    const double step = digits >= 1 && digits <= 7 ? Step(digits) : 1.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%le", v);
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e < 0)
        return RoundToStep(v, step);
    const double m = ParseDouble(s.left(e), -1);
    const int ex = ParseInt(s.mid(e + 1), INT_MIN);
    const double rounded = Pow10ByRepeatedSquaring(ex) * RoundToStep(m, step);
    return std::isfinite(rounded) ? rounded : NO_VALUE;
}

double TextToDouble(const QString& text)
{
    if (text.isEmpty())
        return NO_VALUE;
    const QByteArray bytes = text.toUtf8();
    // Text after the number is ignored, so "12abc" gives 12, and a text with no number at its
    // start gives 0, where ParseDouble gives NO_VALUE.
    const double v = std::strtod(bytes.constData(), nullptr);
    // A leading "nan" or "inf", or a number beyond the double range, is no value.
    return std::isfinite(v) ? v : NO_VALUE;
}

int TextToInt(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || (text[i] >= QLatin1Char('\t') && text[i] <= QLatin1Char('\r'))))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    long long v = 0;
    for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + (text[i].unicode() - '0');
        // Stopping here keeps v from overflowing on long digit runs. 2147483648 itself is let
        // through because it is valid after a minus sign.
        if (v > 2147483648LL)
            break;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

int ParseInt(const QString& text, int defaultValue)
{
    const QString t = TrimBlanks(text);
    if (t.isEmpty())
        return defaultValue;
    const QByteArray bytes = t.toUtf8();
    const char* begin = bytes.constData();
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(begin, &end, 10);
    // "12x" and "1.5" give the default, but a whole number that is too large is clamped below:
    // "3000000000" becomes 2147483647.
    if (end == begin || *end != '\0')
        return defaultValue;
    // A 32-bit wcstol saturates at the int range.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

double RoundUpToStep(double a, double step)
{
    if (a == 0 || IsNoValue(a))
        return a;
    if (step <= 0)
        step = 1;
    // 1.2 with step 0.5 is 2.4 steps, raised to 3, so 1.5. A negative value moves towards zero:
    // -1.2 gives -1.0.
    return std::ceil(a * (1 / step)) * step;
}

double RoundDownToStep(double a, double step)
{
    if (a == 0 || IsNoValue(a))
        return a;
    if (step <= 0)
        step = 1;
    return std::floor(a * (1 / step)) * step;
}

double RoundToStep(double a, double step)
{
    if (a == 0 || IsNoValue(a))
        return a;
    if (step <= 0)
        step = 1;
    // Halves go up, not away from zero: with step 1, 2.5 gives 3 and -2.5 gives -2.
    return std::floor((a * (10 / step) + 5) / 10) * step;
}

double RoundToStepBiased(double a, double step)
{
    // The small addition lifts a value that lies a hair under a half: 0.49999999999 with step 1
    // gives 1 here and 0 in RoundToStep.
    return RoundToStep(a + 1e-9, step);
}

double RoundToMultiple(double a, double b)
{
    if (a == 0)
        return 0;
    // A multiple of zero or less cannot be rounded to; the lowest double marks that case.
    if (b <= 0)
        return -1.7976931348623157e308;
    const double k = 1 / b;
    const double nudge = 5e-14 * k;
    double t;
    if (a > 0) {
        t = a * k + 0.5;
        // A sum just short of a whole number is pushed over it, so that floor does not lose a
        // whole multiple to rounding error.
        if (t - std::floor(t) > 0.999999999)
            t += nudge;
    } else {
        if (0.5 * b > -a)
            return 0;
        // For -7.4 and 2 this is 3.2; with the sign put back, floor gives -4 and the result is -8.
        t = std::fabs(a * k + 0.5);
        if (t - std::floor(t) < 1e-9)
            t -= nudge;
        t = -t;
    }
    return std::floor(t) / k;
}

int RoundUpToMultiple(int a, int b)
{
    // 7 and 5 give 10, and 10 and 5 stay 10. b must not be 0, as it divides.
    return b * (a / b + (a % b != 0 ? 1 : 0));
}

int RoundHalfAway(double a, double b)
{
    // b is applied away from zero before the conversion: with b = 0.5, 2.5 is passed on as 3.0 and
    // -2.5 as -3.0.
    return a >= 0 ? SaturateToInt(a + b) : SaturateToInt(a - b);
}

bool IsGreaterBy(double a, double b, double tol) { return a - b > tol; }
bool IsLessBy(double a, double b, double tol) { return b - a > tol; }

bool IsInRange(double a, double b, double x)
{
    // The ends may come in either order, and a value up to 1e-13 outside still counts as inside.
    const double lo = std::min(a, b), hi = std::max(a, b);
    return !(lo - x > 1e-13) && !(x - hi > 1e-13);
}

bool IsNormalValue(double v)
{
    const int c = std::fpclassify(v);
    // Zero passes; infinities, NaN and subnormal numbers do not.
    return c == FP_NORMAL || c == FP_ZERO;
}

double ClampToRange(double a, double b, double x)
{
    // A value within the tolerance comes back unchanged, so the result can lie up to 1e-13 outside
    // the ends.
    if (IsInRange(a, b, x))
        return x;
    const double lo = std::min(a, b);
    if (lo - x > 1e-13)
        return lo;
    return std::max(a, b);
}

double SmallTolerance() { return 1e-9; }

double RandomUnit()
{
    // The factor is 2 to the power -32, so the result stays below 1, unlike MtRandReal, which can
    // return 1.
    return static_cast<double>(MtRandUInt32()) * 2.3283064365386963e-10;
}
