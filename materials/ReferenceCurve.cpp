/*
 * Builds a reference curve point by point from constant tables of strain and coefficients.
 * ComputeReferenceCurve scales the pressure, picks the relation and lets Append push strain, ratio
 * and damping together, which keeps the three vectors equally long. The Yasuda relation checks its
 * inputs first and returns an empty curve with a status when one is out of range. The other
 * relations ignore D50, and the diluvial table ignores the pressure too.
 */
#include "ReferenceCurve.h"

#include <cmath>

namespace {

// k1 to k4 give G/G0 and k5 to k8 the damping; within each group the first pair forms the factor
// and the second pair the exponent of the pressure.
struct YasudaRow {
    double strain, k1, k2, k3, k4, k5, k6, k7, k8;
};

constexpr YasudaRow kYasuda[6] = {
    {1e-4, 0.827, -0.044, 0.056, 0.026, 0.035, 0.005, -0.559, -0.258},
    {3e-4, 0.67, -0.068, 0.184, 0.086, 0, 0, 0, 0},
    {1e-3, 0.387, -0.099, 0.277, 0.13, 0.136, 0.036, -0.375, -0.173},
    {3e-3, 0.189, -0.089, 0.325, 0.147, 0, 0, 0, 0},
    {0.01, 0.061, -0.054, 0.365, 0.167, 0.234, 0.037, 0, 0},
    {0.03, 0.041, -0.019, 0.403, 0.183, 0, 0, 0, 0},
};

// G/G0 is k times s to the power m, with h in percent. From strain 1e-3 on, m stays at 0.185 and k
// is 0.705 times a falling factor, so at s = 1 the ratio there is 0.586.
struct PowerRow {
    double strain, m, k, h;
};

constexpr PowerRow kAlluvial[16] = {
    {1e-6, 0.001, 1, 2.0},
    {2e-6, 0.00258, 0.991, 2.3},
    {5e-6, 0.016, 0.965, 2.8},
    {1e-5, 0.0275, 0.938, 3.2},
    {2e-5, 0.0443, 0.908, 3.6},
    {5e-5, 0.0727, 0.863, 4.4},
    {1e-4, 0.101, 0.82, 5.1},
    {2e-4, 0.129, 0.78, 5.7},
    {5e-4, 0.185, 0.705, 7.3},
    {1e-3, 0.185, 0.705 * 0.831, 9.2},
    {2e-3, 0.185, 0.705 * 0.655, 10.0},
    {5e-3, 0.185, 0.705 * 0.431, 14.0},
    {0.01, 0.185, 0.705 * 0.282, 16.1},
    {0.02, 0.185, 0.705 * 0.17, 17.6},
    {0.05, 0.185, 0.705 * 0.06, 19.2},
    {0.1, 0.185, 0.705 * 0.03, 20.0},
};

struct FixedRow {
    double strain, ratio, h;
};

constexpr FixedRow kDiluvial[19] = {
    {1e-6, 1.0, 0.7}, {2e-6, 0.99, 0.9}, {5e-6, 0.98, 1.3}, {1e-5, 0.95, 1.6}, {2e-5, 0.928, 1.9},
    {3e-5, 0.908, 2.3}, {5e-5, 0.88, 2.8}, {1e-4, 0.834, 3.7}, {2e-4, 0.769, 5.0}, {3e-4, 0.715, 6.3},
    {5e-4, 0.627, 8.4}, {7e-4, 0.563, 9.9}, {1e-3, 0.491, 11.9}, {1.5e-3, 0.415, 14.2}, {2e-3, 0.362, 15.8},
    {3e-3, 0.288, 18.3}, {5e-3, 0.2, 21.7}, {7e-3, 0.145, 23.3}, {0.01, 0.085, 26.4},
};

// The first point of these tables has G/G0 = 1 whatever the pressure.
struct ClayRow {
    double strain, m, k;
};

constexpr ClayRow kClay[16] = {
    {1e-6, 0, 0}, {2e-6, 0.018, 0.989}, {5e-6, 0.028, 0.978}, {1e-5, 0.04, 0.959}, {2e-5, 0.058, 0.928},
    {3e-5, 0.064, 0.905}, {5e-5, 0.08, 0.867}, {1e-4, 0.116, 0.789}, {2e-4, 0.156, 0.689}, {3e-4, 0.19, 0.606},
    {5e-4, 0.26, 0.5}, {1e-3, 0.35, 0.356}, {2e-3, 0.422, 0.228}, {3e-3, 0.448, 0.17}, {5e-3, 0.476, 0.108},
    {0.01, 0.48, 0.058},
};

constexpr ClayRow kClay2[13] = {
    {1e-6, 0, 0}, {2e-6, 0.02, 0.985}, {5e-6, 0.041, 0.96}, {1e-5, 0.066, 0.94}, {2e-5, 0.075, 0.91},
    {5e-5, 0.105, 0.86}, {1e-4, 0.133, 0.81}, {2e-4, 0.19, 0.73}, {5e-4, 0.315, 0.56}, {1e-3, 0.44, 0.38},
    {2e-3, 0.47, 0.22}, {5e-3, 0.5, 0.1}, {0.01, 0.515, 0.03},
};

void Append(ReferenceCurve& c, double strain, double ratio, double h)
{
    c.strain.push_back(strain);
    c.shearModulusRatio.push_back(ratio);
    c.damping.push_back(h);
}

template <std::size_t N>
void AppendClay(ReferenceCurve& c, const ClayRow (&rows)[N], double s, double hFactor)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The first row holds k = 0, so without the special case the curve would start at 0
        // instead of 1. At s = 1 the kClay row for strain 1e-3 gives ratio 0.356 and damping 0.644
        // * 0.3 * 100 = 19.32 %.
        const double ratio = i == 0 ? 1.0 : rows[i].k * std::pow(s, rows[i].m);
        Append(c, rows[i].strain, ratio, (1.0 - ratio) * hFactor * 100.0);
    }
}

// Expects an empty curve, because the interpolation below addresses the points by their index in
// the table.
void AppendYasuda(ReferenceCurve& c, double s, double d50)
{
    const double l = std::log10(d50);
    // Below this D50 the exponents are zeroed, and a power of 0 is 1, so the pressure drops out.
    const bool pressureFree = d50 < 0.007;
    for (const YasudaRow& r : kYasuda) {
        const double k3 = pressureFree ? 0.0 : r.k3;
        const double k4 = pressureFree ? 0.0 : r.k4;
        const double k7 = pressureFree ? 0.0 : r.k7;
        const double k8 = pressureFree ? 0.0 : r.k8;
        // For D50 = 0.1 and s = 1, l is -1 and the first row gives 0.827 + 0.044 = 0.871, with
        // damping 100 * (0.035 - 0.005) = 3 %.
        const double ratio = (r.k1 + r.k2 * l) * std::pow(s, k3 + k4 * l);
        const double h = 100.0 * (r.k5 + r.k6 * l) * std::pow(s, k7 + k8 * l);
        Append(c, r.strain, ratio, h);
    }
    // Points 1, 3 and 5 have no damping constants: straight lines in log10
    // of the strain through their neighbours.
    auto lg = [&](int i) { return std::log10(c.strain[static_cast<std::size_t>(i)]); };
    auto& h = c.damping;
    h[1] = h[0] + (h[2] - h[0]) * (lg(1) - lg(0)) / (lg(2) - lg(0));
    h[3] = h[2] + (h[4] - h[2]) * (lg(3) - lg(2)) / (lg(4) - lg(2));
    // The last point lies beyond point 4, so this extends the line from point 2 through point 4:
    // log10(0.03 / 0.001) is 1.477, hence h[2] plus 1.477 times their difference.
    h[5] = h[2] + (h[4] - h[2]) * (lg(5) - lg(2)) / (lg(4) - lg(2));
}

} // namespace

ReferenceCurve ComputeReferenceCurve(ReferenceKind kind, double confiningPressure, double d50)
{
    ReferenceCurve c;
    // A pressure of 98 gives s = 1, where the pressure factor is 1 whatever the exponent.
    const double s = confiningPressure / 98.0;
    switch (kind) {
    case ReferenceKind::YasudaYamaguchi:
        // The range test is negated so that a NaN is refused too. D50 is tested first and is the
        // one reported when both inputs are out of range.
        if (!(d50 >= 0.002 && d50 <= 1.0)) {
            c.status = ReferenceCurve::Status::D50OutOfRange;
            return c;
        }
        if (!(confiningPressure >= 19.6 && confiningPressure <= 294.0)) {
            c.status = ReferenceCurve::Status::PressureOutOfRange;
            return c;
        }
        AppendYasuda(c, s, d50);
        break;
    case ReferenceKind::AlluvialClay:
        for (const PowerRow& r : kAlluvial)
            Append(c, r.strain, r.k * std::pow(s, r.m), r.h);
        break;
    case ReferenceKind::DiluvialClay:
        for (const FixedRow& r : kDiluvial)
            Append(c, r.strain, r.ratio, r.h);
        break;
    case ReferenceKind::Clay:
        AppendClay(c, kClay, s, 0.3);
        break;
    case ReferenceKind::Clay2:
        AppendClay(c, kClay2, s, 0.37);
        break;
    }
    return c;
}
