#pragma once
// Lomvark, the fitting library: one call fits one curve to points, exchanging the
// problem and the answer through two text files in the current directory.
//
// "data.txt" (CR LF or LF line ends, one value a line, numbers in plain decimal
// or exponent form with a point):
//   equation code 0 ... 7
//   start values of the fitted parameters, then the code's fixed constants
//   one bound line per fitted parameter: lower bound TAB upper bound
//   point count n
//   n point lines: x TAB y
//
// Each code fits f(x) to the points (p_k are the fitted parameters in file order):
//   0  p0 * x^(-p1) + p2
//   1  A1 * exp(-(x/t1)^d1) + (phi - A1) * exp(-(x/t2)^d2), fitted A1 t1 d1 t2 d2,
//      constant phi (the total strength)
//   2  p0 + p1 x + ... + p7 x^7
//   3  p0 + p1 (1 - exp(-x/p2)) + p3 (1 - exp(-x/p4))
//   4  p0 + p1 (1 - exp(-(x/p2)^p3)) + p4 (1 - exp(-(x/p5)^p6))
//   5  p0 + p1 exp(p2 x^p3)
//   6  GHE shear-modulus ratio G/G0 of the shear strain x, fitted phi (degrees),
//      c, strength divisor, C1(0), C1(inf), C2(0), C2(inf), alpha, beta,
//      constants sigma'm and G0:
//        gr = ((sigma'm tan(phi) + c) / divisor) / G0,  x' = x / gr,
//        C1 = (C1(0) + C1(inf))/2 + (C1(0) - C1(inf))/2 cos(pi x' / (alpha + x')),
//        C2 likewise with C2(0), C2(inf), beta,
//        G/G0 = 1 / (1/C1 + |x'|/C2)
//   7  GHE damping hmax * (1 - G/G0)^betah, fitted hmax and betah, constants
//      sigma'm, G0 and the nine code-6 parameters in the order above
//
// "output.txt" on success (CR LF, "%.16e"):
//   the residual norm: the Euclidean norm sqrt(sum (f(x_i) - y_i)^2) over all points
//   the fitted parameters, one a line, in file order (code 1: A1 t1 d1 t2 d2)
//
// Bounds are kept throughout the fit: a reversed pair is swapped, a start outside
// its bounds is moved onto the nearer bound, and a parameter whose bounds are equal
// is held at that value. The file is replaced atomically.
//
// A data file that cannot be read or parsed (unknown code, missing or non-numeric
// value, missing point lines, no points), or a fit whose curve cannot be evaluated
// (for instance code 0 at x = 0), leaves no "output.txt" at all: a stale one is
// removed, so a missing file always means "no result".
//
// The work of one fit is counted in evaluations of the curve, never in time, so
// the same "data.txt" always gives the same "output.txt", on an idle machine or a
// busy one. Nothing is written to standard output or standard error.
//
// CalcFitting returns 0 on success and one of the LomvarkStatus values otherwise.

#if defined(_WIN32)
#define LOMVARK_API __declspec(dllexport)
#else
#define LOMVARK_API __attribute__((visibility("default")))
#endif

enum LomvarkStatus {
    LOMVARK_OK = 0,
    LOMVARK_NO_DATA = 1,     // "data.txt" missing, unreadable or too large
    LOMVARK_BAD_DATA = 2,    // "data.txt" does not hold a problem of a known code
    LOMVARK_NO_FIT = 3,      // the curve cannot be evaluated at the start or the end
    LOMVARK_NO_OUTPUT = 4,   // "output.txt" could not be written
};

extern "C" LOMVARK_API int CalcFitting();
