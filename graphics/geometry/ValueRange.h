#pragma once
// A pair of doubles used as an interval, and the axis-number functions that
// pick readable steps, a tick origin and the tick values of a graph axis.
#include "GeomVector.h"

#include <vector>

class ValueRange {
public:
    double first = 0;
    double second = 0;

    ValueRange() = default;
    // Stored sorted.
    ValueRange(double a, double b) { Set(a, b); }
    ValueRange(const ValueRange&) = default;
    ValueRange& operator=(const ValueRange&) = default;

    void Set(double a, double b)
    {
        if (a < b) {
            first = a;
            second = b;
        } else {
            first = b;
            second = a;
        }
    }
    // Stored as given, not sorted (the geometry keeps the caller's orientation).
    void SetRaw(double a, double b) { first = a; second = b; }

    double Lo() const { return first; }
    double Hi() const { return second; }
    double Width() const { return second - first; }
    bool IsZeroWidth() const { return !(Width() > 1e-15); }
    bool Contains(double x) const { return first <= x && x <= second; }
    ValueRange Scaled(double factor) const;
    void Union(const ValueRange& other);
    double NiceValue() const;
    // Unsorted result: the origin and the values above it, then those below.
    // No ticks when the step found leaves more than kMaxAxisSteps in the range.
    void MakeTicks(int count, std::vector<double>& ticks, double& step) const;

    // Order-free operations of the geometry.
    double Min() const { return first <= second ? first : second; }
    double Max() const { return first >= second ? first : second; }
    bool ContainsClosed(double x) const { return Min() <= x && x <= Max(); }
    bool ContainsTol(double x, double tol) const { return Min() - tol <= x && x <= Max() + tol; }
    bool Overlaps(const ValueRange& other) const;
    void UnionKeepOrder(const ValueRange& other);

    // On sorted ranges.
    bool ContainsLoose(double x) const { return first - 1e-6 <= x && x <= second + 1e-6; }
    bool ContainsRange(const ValueRange& other) const
    {
        return Contains(other.first) && Contains(other.second);
    }
    bool Intersects(const ValueRange& other) const;
};

constexpr double ZeroEpsilon() { return 1e-15; }
bool IsZero(double x);
double Pow10(int n);
double ScalePow10(double x, int n);
int OrderOfMagnitude(double x);
double Pow10Floor(double x);
double FloorToPow10Step(double x, int k);
double NiceStep(double width, double count);
// More steps than any axis can show: the tick makers then make none, so a
// step far below the range cannot take the memory or the time of the program.
constexpr double kMaxAxisSteps = 10000;
// Appends the multiples of |step| from origin that lie in [a, b] (either
// order); none for a step that is not positive or leaves more than
// kMaxAxisSteps in the range, or for a bound that is not finite.
void MakeLinearTicks(QLB::Vector<double>& ticks, double a, double b, double step, double origin);
void MakeLogTicks(std::vector<double>& ticks, double lo, double hi);
// The tick step of the fitting graphs: a tenth of the first value of 0.01,
// 0.02, 0.05 ... 5000 strictly above span; 1000 when none is.
double AxisStep(double span);
