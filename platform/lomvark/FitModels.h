#pragma once
// The curve of each equation code, written once for doubles and for Ceres jets so
// that the fit and its derivatives follow the same arithmetic.
#include <ceres/jet.h>

#include <cmath>
#include <type_traits>

namespace lomvark {

inline double ScalarPart(double v) { return v; }
template <int N>
double ScalarPart(const ceres::Jet<double, N>& v) { return v.a; }

// base^e for a base that is at least 0. At base 0 the value is pow's (0, 1 or
// infinity) and the derivatives are 0: log(0) would turn them into NaN where a
// fractional power meets x = 0, although the curve itself is well defined there.
template <typename T>
T PowNonNegative(const T& base, const T& e)
{
    if constexpr (std::is_same_v<T, double>) {
        return std::pow(base, e);
    } else {
        const double b = ScalarPart(base);
        if (b > 0.0)
            return exp(e * log(base));
        return T(std::pow(b, ScalarPart(e)));
    }
}

// The pi of the host's GHE curves: 4 atan(1).
inline const double kGhePi = 4.0 * std::atan(1.0);

// G/G0 of the GHE model at shear strain x. q: phi (degrees), c, strength divisor,
// C1(0), C1(inf), C2(0), C2(inf), alpha, beta; sigmaM and g0 fixed.
// 1/(1/C1 + |x'|/C2) is evaluated as C1 C2 / (C2 + |x'| C1): the same curve, which
// keeps finite derivatives where C2 reaches 0 (the lower bound the dialog offers).
template <typename T>
T GheShearModulusRatio(const T* q, double sigmaM, double g0, double x)
{
    using std::abs;
    using std::cos;
    using std::tan;
    const T tauF = (sigmaM * tan(q[0] / 180.0 * kGhePi) + q[1]) / q[2];
    const T gammaR = tauF / g0;
    const T xr = x / gammaR;
    const T c1 = (q[3] + q[4]) * 0.5 + (q[3] - q[4]) * 0.5 * cos(kGhePi * xr / (q[7] + xr));
    const T c2 = (q[5] + q[6]) * 0.5 + (q[5] - q[6]) * 0.5 * cos(kGhePi * xr / (q[8] + xr));
    return c1 * c2 / (c2 + abs(xr) * c1);
}

// Each model gives its parameter count and whether its residual has local minima
// in which a fit from the caller's start is often caught (then more starts are
// tried when the fit stops short of the points).

// Code 0: p0 * x^(-p1) + p2 (the SR-N relation).
struct SrnModel {
    static constexpr int kParams = 3;
    static constexpr bool kManyMinima = false;
    template <typename T>
    static T Eval(const T* p, const double*, double x)
    {
        return p[0] * PowNonNegative(T(x), -p[1]) + p[2];
    }
};

// Code 1: two-term strength reduction with A2 = phi - A1.
struct StrengthReductionModel {
    static constexpr int kParams = 5;
    static constexpr bool kManyMinima = true;
    template <typename T>
    static T Eval(const T* p, const double* c, double x)
    {
        using std::exp;
        const T a2 = c[0] - p[0];
        return p[0] * exp(-PowNonNegative(T(x) / p[1], p[2])) +
               a2 * exp(-PowNonNegative(T(x) / p[3], p[4]));
    }
};

// Code 2: polynomial of degree 7, by Horner's rule (x is data, so the derivative
// by p_k is x^k).
struct PolynomialModel {
    static constexpr int kParams = 8;
    static constexpr bool kManyMinima = false;
    template <typename T>
    static T Eval(const T* p, const double*, double x)
    {
        T sum = p[7];
        for (int k = 6; k >= 0; --k)
            sum = sum * x + p[k];
        return sum;
    }
};

// Code 3: two-term exponential growth.
struct ExpGrowModel {
    static constexpr int kParams = 5;
    static constexpr bool kManyMinima = true;
    template <typename T>
    static T Eval(const T* p, const double*, double x)
    {
        using std::exp;
        return p[0] + p[1] * (1.0 - exp(-x / p[2])) + p[3] * (1.0 - exp(-x / p[4]));
    }
};

// Code 4: two-term stretched exponential growth.
struct ExpGrow2Model {
    static constexpr int kParams = 7;
    static constexpr bool kManyMinima = true;
    template <typename T>
    static T Eval(const T* p, const double*, double x)
    {
        using std::exp;
        return p[0] + p[1] * (1.0 - exp(-PowNonNegative(T(x) / p[2], p[3]))) +
               p[4] * (1.0 - exp(-PowNonNegative(T(x) / p[5], p[6])));
    }
};

// Code 5: exponential of a power.
struct ExpPowerModel {
    static constexpr int kParams = 4;
    static constexpr bool kManyMinima = true;
    template <typename T>
    static T Eval(const T* p, const double*, double x)
    {
        using std::exp;
        return p[0] + p[1] * exp(p[2] * PowNonNegative(T(x), p[3]));
    }
};

// Code 6: GHE G/G0; constants sigma'm, G0.
struct GheShearModulusModel {
    static constexpr int kParams = 9;
    static constexpr bool kManyMinima = false;
    template <typename T>
    static T Eval(const T* p, const double* c, double x)
    {
        return GheShearModulusRatio(p, c[0], c[1], x);
    }
};

// Code 7: GHE damping; constants sigma'm, G0 and the nine code-6 parameters.
// G/G0 at a point depends on the constants only, so a fit computes it once a
// point (PointConstant) and evaluates the curve from it (EvalAt): the same
// numbers as Eval, without the trigonometry at every step.
struct GheDampingModel {
    static constexpr int kParams = 2;
    static constexpr bool kManyMinima = false;
    static double PointConstant(const double* c, double x) { return GheShearModulusRatio(c + 2, c[0], c[1], x); }
    template <typename T>
    static T EvalAt(const T* p, double ratio)
    {
        return p[0] * PowNonNegative(T(1.0 - ratio), p[1]);
    }
    template <typename T>
    static T Eval(const T* p, const double* c, double x)
    {
        return EvalAt(p, PointConstant(c, x));
    }
};

// A model whose curve at a point has a part fixed by the constants.
template <class Model>
concept HasPointConstant = requires(const double* c, double x) { Model::PointConstant(c, x); };

} // namespace lomvark
