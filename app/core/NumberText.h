#pragma once
// Number texts and small numeric helpers shared by every window, reader and drawing:
// a missing value formats as an empty text and parses back as the no-value marker.
#include "NoValue.h"
#include <QString>
#include <memory>
#include <vector>

struct CDPoint {
    double x = NO_VALUE;
    double y = NO_VALUE;
    int tag = 0;

    CDPoint() = default;
    CDPoint(double px, double py) : x(px), y(py) {}

    void SetEmpty() { x = NO_VALUE; y = NO_VALUE; tag = 0; }
    bool IsValid() const { return x != NO_VALUE && y != NO_VALUE; }
    void Set(double px, double py, int ptag) { x = px; y = py; tag = ptag; }
    CDPoint operator+(const CDPoint& o) const { return CDPoint(x + o.x, y + o.y); }
    CDPoint operator-(const CDPoint& o) const { return CDPoint(x - o.x, y - o.y); }
};
// A point list owns its points: each element is one heap point, so that a point
// keeps its address while the list grows.
using CDPointArray = std::vector<std::unique_ptr<CDPoint>>;

QString FormatFixed(double x, int decimals);
QString FormatExponent(double x, int decimals);
QString FormatInt(int a, int noValue);
QString DoubleToText(double x);
QString DoubleToShortText(double x);
QString TrimTrailingZeros(const QString& text);
QString TrimNumberText(const QString& text);

// No number read from outside input is ever non-finite: the parsers below give
// NO_VALUE for "nan", "inf" and "infinity" (any case, either sign) and for any
// text whose value is not finite (a number beyond the double range, or one
// whose rounding overflows).
// The whole trimmed text as a number, rounded to decimals (-1: not rounded);
// NO_VALUE for an empty text or one that is not a finite number.
double ParseDouble(const QString& text, int decimals);
double ParseDoubleRoundMantissa(const QString& text, int digits);
// The leading number of the text as the C run-time's _wtof reads it (0 when
// there is none); NO_VALUE for an empty text or a leading value that is not finite.
double TextToDouble(const QString& text);
// The leading int of the text as the C run-time's _wtoi reads it: blanks
// skipped, a sign, digits; 0 when there is none; saturated at the int range.
int TextToInt(const QString& text);
int ParseInt(const QString& text, int defaultValue);

double RoundUpToStep(double a, double step);
double RoundDownToStep(double a, double step);
double RoundToStep(double a, double step);
double RoundToStepBiased(double a, double step);
double RoundToMultiple(double a, double b);
int RoundUpToMultiple(int a, int b);
int RoundHalfAway(double a, double b);

bool IsGreaterBy(double a, double b, double tol);
bool IsLessBy(double a, double b, double tol);
bool IsInRange(double a, double b, double x);
// False for NaN, infinities and denormal numbers; true for normal numbers
// and zeros of either sign.
bool IsNormalValue(double v);
double ClampToRange(double a, double b, double x);
double SmallTolerance();
double RandomUnit();

// Removes U+0020 blanks only, at both ends.
QString TrimBlanks(const QString& text);
