/*
 * Does arithmetic on a pair of coordinates: sums, scaling, length, distance, rotation and
 * comparison within a tolerance. Both division operators end in operator/=, so they share its zero
 * check. Printing sends each coordinate through FormatDouble with the same format.
 */
#pragma once
// The 2-D point of the Q geometry.
#include "GeomBase.h"
#include "VantrelError.h"

#include <cmath>
#include <string>

// Prints one double with a printf-style wide format (null: "%lf").
std::wstring FormatDouble(double value, const wchar_t* format = nullptr);
const wchar_t* DefaultNumberFormat();

namespace Q {

template <class T>
class Pos {
public:
    T x{};
    T y{};

    Pos() = default;
    Pos(T px, T py) : x(px), y(py) {}
    Pos(const Pos&) = default;
    Pos& operator=(const Pos&) = default;

    void Set(T px, T py) { x = px; y = py; }

    Pos operator+(const Pos& p) const { return Pos(x + p.x, y + p.y); }
    Pos operator-(const Pos& p) const { return Pos(x - p.x, y - p.y); }
    Pos operator*(T s) const { return Pos(x * s, y * s); }
    Pos operator/(T s) const
    {
        Pos r(*this);
        r /= s;
        return r;
    }
    Pos& operator+=(const Pos& p) { x += p.x; y += p.y; return *this; }
    Pos& operator-=(const Pos& p) { x -= p.x; y -= p.y; return *this; }
    Pos& operator*=(T s) { x *= s; y *= s; return *this; }
    // Throws VantrelError("Pos.operator/= : Zero Div") on a divisor of about zero.
    Pos& operator/=(T s)
    {
        if (Abs(s) <= GeomEpsilon())
            throw VantrelError("Pos.operator/= : Zero Div");
        x /= s;
        y /= s;
        return *this;
    }

    T Length() const { return std::sqrt(x * x + y * y); }
    T DistanceTo(const Pos& p) const
    {
        return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y));
    }
    // A vector no longer than GeomEpsilon() has no usable direction, so it yields (1, 0) rather
    // than throwing as a division would; (3, 4) gives (0.6, 0.8).
    Pos Normalized() const
    {
        const T len = Length();
        if (len <= GeomEpsilon())
            return Pos(1, 0);
        return Pos(x / len, y / len);
    }
    // Counter-clockwise with y up, angle in radians.
    Pos Rotated(T angle) const
    {
        // Whole turns are dropped first; fmod keeps the sign, so -7 becomes about -0.717.
        const T a = std::fmod(angle, 6.283185307179586);
        const T c = std::cos(a);
        const T s = std::sin(a);
        return Pos(x * c - y * s, x * s + y * c);
    }
    // Compares each axis by itself, not the distance: with tol 1, (0, 0) and (1, 1) are equal.
    bool Equals(const Pos& p, T tol) const { return Abs(x - p.x) <= tol && Abs(y - p.y) <= tol; }

    virtual std::wstring ToString(const wchar_t* format = nullptr) const
    {
        return L"Pos(" + FormatDouble(x, format) + L"," + FormatDouble(y, format) + L")";
    }
};

} // namespace Q
