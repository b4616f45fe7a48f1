/*
 * Combines intervals and chooses the numbers shown on graph axes. MakeTicks takes an origin from
 * NiceValue and a step from NiceStep, then walks outward from the origin in both directions. Those
 * choices rest on Pow10 and OrderOfMagnitude, which find the decade of a value. MakeLinearTicks
 * instead receives origin and step from its caller, and MakeLogTicks goes decade by decade.
 */
#include "ValueRange.h"
#include "GeomBase.h"

#include "Saturate.h"

#include <cfloat>
#include <cmath>

// Scales about the centre: (0, 10) by 0.5 gives (2.5, 7.5). The constructor sorts the ends again,
// so a negative factor still leaves first <= second.
ValueRange ValueRange::Scaled(double factor) const
{
    const double c = (first + second) / 2;
    const double h = (second - first) * factor / 2;
    return ValueRange(c - h, c + h);
}

void ValueRange::Union(const ValueRange& other)
{
    if (other.first < first)
        first = other.first;
    if (other.second > second)
        second = other.second;
}

// Zero wins when it is in the range. Otherwise the lower bound is floored to the decade of the
// width, and moved up one step if that falls outside: (12, 37) tries 10 and returns 20.
double ValueRange::NiceValue() const
{
    if (Contains(0))
        return 0;
    const int k = OrderOfMagnitude(Width());
    const double v = FloorToPow10Step(first, k);
    if (Contains(v))
        return v;
    return v + Pow10(k);
}

void ValueRange::MakeTicks(int count, std::vector<double>& ticks, double& step) const
{
    // On a zero-width range both outputs keep their former contents, because this return comes
    // before the clear.
    if (IsZeroWidth())
        return;
    ticks.clear();
    const double origin = NiceValue();
    step = NiceStep(Width(), count);
    // Written as a negation so that a quotient that is not a number also stops here.
    if (!(Width() / step <= kMaxAxisSteps))
        return;
    // A step below the resolution of the bounds would repeat one value for ever.
    for (double v = origin; v < second + 1e-15; v += step) {
        ticks.push_back(v);
        if (v + step == v)
            break;
    }
    // Starts one step below the origin, which the first loop has already stored.
    for (double v = origin - step; v > first - 1e-15; v -= step) {
        ticks.push_back(v);
        if (v - step == v)
            break;
    }
}

bool ValueRange::Overlaps(const ValueRange& other) const
{
    // Both directions are needed: when one range covers the other, only the covering one sees the
    // other's ends inside. Touching ends count as overlap.
    return ContainsClosed(other.Min()) || ContainsClosed(other.Max())
        || other.ContainsClosed(Min()) || other.ContainsClosed(Max());
}

void ValueRange::UnionKeepOrder(const ValueRange& other)
{
    const double lo = MinOf(Min(), other.Min());
    const double hi = MaxOf(Max(), other.Max());
    // A descending range stays descending: (5, 1) united with (0, 3) becomes (5, 0).
    if (second >= first)
        SetRaw(lo, hi);
    else
        SetRaw(hi, lo);
}

bool ValueRange::Intersects(const ValueRange& other) const
{
    return Contains(other.first) || Contains(other.second) || ContainsRange(other)
        || other.ContainsRange(*this);
}

bool IsZero(double x)
{
    return std::fabs(x) <= ZeroEpsilon();
}

double Pow10(int n)
{
    // Repeated squaring over the bits of |n|; unsigned so that INT_MIN works.
    unsigned m = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    double result = 1.0;
    double square = 10.0;
    while (m != 0) {
        if (m & 1u)
            result *= square;
        square *= square;
        m >>= 1;
    }
    // Negative powers are the reciprocal of the positive one, so a very large negative n ends at
    // 0.
    return n < 0 ? 1.0 / result : result;
}

double ScalePow10(double x, int n)
{
    return x * Pow10(n);
}

int OrderOfMagnitude(double x)
{
    const double a = std::fabs(x);
    if (a >= 1)
        return SaturateToInt(std::log10(a));
    // The 1e-15 brings exact decimal powers below 1 onto their own decade.
    return SaturateToInt(std::log10(a + 1e-15)) - 1;
}

double Pow10Floor(double x)
{
    return Pow10(OrderOfMagnitude(x));
}

double FloorToPow10Step(double x, int k)
{
    if (IsZero(x))
        return 0;
    // The quotient goes through a 32-bit integer, as the grid arithmetic always did;
    // it saturates rather than overflowing.
    const int q = SaturateToInt(x * Pow10(-k));
    const double r = q * Pow10(k);
    if (x > 0)
        return r;
    // A negative x already on the grid stays where it is; without this check -20 with k = 1 would
    // drop to -30. Off the grid, -12 goes to -20, because the integer quotient -1 lies towards
    // zero.
    if (IsZero(r - x))
        return r;
    return (static_cast<double>(q) - 1) * Pow10(k);
}

double NiceStep(double width, double count)
{
    // The step is 1, 2, 2.5 or 5 times a power of ten, whichever brings the number of steps
    // closest to count; a tie keeps the smaller one. Width 25 with count 10 gives 2.5.
    const double base = Pow10Floor(width / count);
    static const double multipliers[] = {1.0, 2.0, 2.5, 5.0};
    double best = base;
    double bestError = DBL_MAX;
    for (double m : multipliers) {
        const double error = std::fabs(count - width / (base * m));
        if (error < bestError) {
            bestError = error;
            best = base * m;
        }
    }
    return best;
}

void MakeLinearTicks(QLB::Vector<double>& ticks, double a, double b, double step, double origin)
{
    const double lo = MinOf(a, b);
    const double hi = MaxOf(a, b);
    const double s = std::fabs(step);
    if (!(s > 0))
        return;
    // Unbounded input would never end the loop below.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(origin) || !std::isfinite(s))
        return;
    if (!((hi - lo) / s <= kMaxAxisSteps))
        return;
    double v;
    // Jumps close to lo in one stride instead of walking there from a distant origin. With origin
    // 0, step 10 and range 12 to 37 it lands on 10, moves up to 20, and the ticks are 20 and 30.
    if (origin < lo) {
        v = origin + SaturateToInt((lo - origin) / s) * s;
        if (v < lo)
            v += s;
    } else {
        v = origin - SaturateToInt((origin - lo) / s) * s;
    }
    if (v > hi)
        return;
    while (v <= hi) {
        ticks.Add(v);
        const double next = v + s;
        if (next == v) // a step below the resolution of v would repeat v for ever
            return;
        v = next;
    }
}

void MakeLogTicks(std::vector<double>& ticks, double lo, double hi)
{
    if (lo < 0.01)
        lo = 0.01;
    // Starts at the decade of lo, so the first ticks can lie below lo: 25 to 300 gives 10, 20 ...
    // 90, 100, 200, 300.
    double v = Pow10Floor(lo);
    for (;;) {
        if (v > hi || !std::isfinite(v))
            return;
        ticks.push_back(v);
        for (int i = 2; i <= 9; ++i) {
            if (i * v > hi)
                return;
            ticks.push_back(i * v);
        }
        v = v * 10;
    }
}

double AxisStep(double span)
{
    static const double steps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200,
        500, 1000, 2000, 5000};
    // A span of 3 stops at 5 and gives 0.5; a span of exactly 5 moves on to 10 and gives 1.
    for (double s : steps)
        if (s > span)
            return s / 10;
    return 1000;
}
