/*
 * Turns a material's shear modulus, damping and Poisson's ratio into complex moduli, and gives the
 * modulus ratio and damping for a strain from a hyperbolic curve or a table. New values wait as
 * pending until they are committed, which derives all the complex moduli together. The hyperbolic
 * curve needs its strength and linear flag set first.
 */
#include "DAT_Material.h"

#include <boost/make_shared.hpp>
#include <cmath>
#include <numbers>

void DAT_Material::SetState(double shear, double poissonRatio, double damping)
{
    StoreState(shear, poissonRatio, damping);
    Commit();
}

// Until Commit runs, the current values and the complex moduli keep the old state.
void DAT_Material::StoreState(double shear, double poissonRatio, double damping)
{
    pendingG = shear;
    pendingPoisson = poissonRatio;
    pendingH = damping;
}

void DAT_Material::Commit()
{
    g = pendingG;
    h = pendingH;
    poisson = pendingPoisson;
    // The magnitude of G* stays G for h up to 1: with G = 1 and h = 0.6 it is 0.28 + 0.96i, of
    // magnitude 1.
    gComplex = std::complex<double>(g * (1.0 - 2.0 * h * h), 2.0 * h * g * std::sqrt(1.0 - h * h));
    eComplex = 2.0 * (1.0 + poisson) * gComplex;
    // Poisson's ratio must stay below 0.5, as 1 - 2 nu divides here and in lambda.
    kComplex = eComplex / 3.0 / (1.0 - 2.0 * poisson);
    gDerived = eComplex / 2.0 / (1.0 + poisson);
    lambdaComplex = 2.0 * gComplex * poisson / (1.0 - 2.0 * poisson);
    d = BuildElasticityMatrix(kComplex, gDerived);
}

boost::shared_ptr<DAT_Material> DAT_Elastic::Clone() const
{
    return boost::make_shared<DAT_Elastic>(*this);
}

boost::shared_ptr<DAT_Material> DAT_GHEmodel::Clone() const
{
    return boost::make_shared<DAT_GHEmodel>(*this);
}

boost::shared_ptr<DAT_Material> DAT_Othermoel::Clone() const
{
    return boost::make_shared<DAT_Othermoel>(*this);
}

void DAT_GHEmodel::UpdateLinearFlag()
{
    auto one = [](double c) { return std::fabs(c - 1.0) < 1e-5; };
    linear = one(c1Zero) && one(c1Inf) && one(c2Zero) && one(c2Inf);
}

void DAT_GHEmodel::ComputeStrength(const std::array<double, 4>& stress)
{
    const double sx = stress[0], sy = stress[1], txy = stress[3];
    const double d = std::sqrt((sy - sx) * (sy - sx) + 4.0 * txy * txy);
    // The signs turn so that compression is positive: sx = -1, sy = -3, txy = 0 give s1 = 3, s3 =
    // 1, p = 2 and q = 1.
    const double s1 = (-sx - sy + d) / 2.0;
    const double s3 = (-sx - sy - d) / 2.0;
    const double p = (s1 + s3) / 2.0;
    const double q = (s1 - s3) / 2.0;
    // Under tension the strength keeps the friction of a small confining stress.
    const double s = (p - q * std::sin(phi) < 0.0) ? 0.0101325 * std::tan(phi) : (p - q * std::sin(phi)) * std::tan(phi);
    tauF = (cohesion + s) / strengthFactor;
}

double DAT_GHEmodel::ShearModulusRatio(double strain) const
{
    const double x = strain / (tauF / g0);
    double c1 = 1.0, c2 = 1.0;
    if (!linear) {
        // The cosine runs from 1 at x = 0 to -1 for large x, taking c1 from c1Zero to c1Inf, and
        // c2 likewise.
        c1 = (c1Zero + c1Inf) / 2.0 + (c1Zero - c1Inf) / 2.0 * std::cos(std::numbers::pi * x / (alpha + x));
        c2 = (c2Zero + c2Inf) / 2.0 + (c2Zero - c2Inf) / 2.0 * std::cos(std::numbers::pi * x / (beta + x));
    }
    return 1.0 / (1.0 / c1 + std::fabs(x) / c2);
}

double DAT_GHEmodel::DampingRatio(double strain) const
{
    return hMax * std::pow(1.0 - ShearModulusRatio(strain), betaH);
}

namespace {

// Straight lines through the table against the strains; the first and the last
// segment extend beyond the ends. A value below 0 becomes 0.0001.
double Interpolate(const std::vector<double>& strains, const std::vector<double>& y, double strain, double none)
{
    const size_t n = std::min(strains.size(), y.size());
    double value;
    if (n == 0) {
        value = none;  // an empty table keeps the small-strain value
    } else if (n == 1) {
        value = y[0];
    } else {
        size_t j = 0;
        for (size_t i = 0; i < n; ++i)
            if (strains[i] <= strain)
                j = i;
        // Past the last strain this steps back to a full segment: strains 1, 2, 4 at 6 give j = 2,
        // then 1, the line through 2 and 4.
        j = std::min(j, n - 2);
        const double span = strains[j + 1] - strains[j];
        if (span == 0.0)
            value = strain >= strains[j + 1] ? y[j + 1] : y[j];  // a repeated strain: no slope
        else
            value = y[j] + (y[j + 1] - y[j]) / span * (strain - strains[j]);
    }
    return value < 0.0 ? 0.0001 : value;
}

} // namespace

double DAT_Othermoel::ShearModulusRatio(double strain) const
{
    return Interpolate(strains, ratios, strain, 1.0);
}

double DAT_Othermoel::DampingRatio(double strain) const
{
    // With an empty table the current damping ratio comes back, so an update leaves it unchanged.
    return Interpolate(strains, dampings, strain, h);
}
