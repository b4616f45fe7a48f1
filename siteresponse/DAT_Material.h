#pragma once
// The materials of the engine's soil column: visco-elastic, GHE model and
// laboratory table. Units: densities in thousands of tonnes per cubic metre,
// moduli and strengths in MN/m2, damping ratios and strains as fractions.
// Materials are shared through boost::shared_ptr: the model's list holds one
// per block read, and the elements share them until the solver gives each
// non-elastic element a copy of its own.
#include "ComplexMatrix.h"

#include <array>
#include <boost/shared_ptr.hpp>
#include <complex>
#include <vector>

class DAT_Material {
public:
    enum { TypeElastic = 5, TypeGHE = 4, TypeTable = 2 };

    explicit DAT_Material(int type) : type(type) {}
    virtual ~DAT_Material() = default;

    // G/G0 and the damping ratio at an effective shear strain.
    virtual double ShearModulusRatio(double strain) const = 0;
    virtual double DampingRatio(double strain) const = 0;
    // A copy of the same class with every field.
    virtual boost::shared_ptr<DAT_Material> Clone() const = 0;

    // Stores (G, nu, h) as pending and commits them.
    void SetState(double shear, double poisson, double damping);
    // Stores (G, nu, h) as pending only.
    void StoreState(double shear, double poisson, double damping);
    // Makes the pending values current and recomputes the complex moduli and D*.
    void Commit();

    // The density for stresses (buoyant below the water table) and for mass.
    double StressDensity(bool aboveWater) const { return aboveWater ? rho : rhoSat - rhoWater; }
    double MassDensity(bool aboveWater) const { return aboveWater ? rho : rhoSat; }

    int type;
    double rho = 0.0;            // wet density
    double rhoSat = 0.0;         // saturated density
    double rhoWater = 0.0;       // density of water
    double staticPoisson = 0.0;  // for the coefficient of earth pressure at rest only
    double g0 = 0.0;             // small-strain shear modulus
    std::complex<double> gComplex;
    double g = 0.0;              // current shear modulus
    double pendingG = 0.0;
    double pendingH = 0.0;
    double pendingPoisson = 0.0;
    double h = 0.0;              // current damping ratio
    std::complex<double> eComplex;
    double poisson = 0.0;        // current Poisson's ratio
    std::complex<double> kComplex;
    std::complex<double> gDerived;  // E*/2/(1 + nu), G* up to rounding
    std::complex<double> lambdaComplex;
    ComplexMatrix d{4, 4};
};

class DAT_Elastic : public DAT_Material {
public:
    DAT_Elastic() : DAT_Material(TypeElastic) {}
    // The iteration never updates an elastic material: G0 and the current h.
    double ShearModulusRatio(double) const override { return g0; }
    double DampingRatio(double) const override { return h; }
    boost::shared_ptr<DAT_Material> Clone() const override;
};

class DAT_GHEmodel : public DAT_Material {
public:
    DAT_GHEmodel() : DAT_Material(TypeGHE) {}
    double ShearModulusRatio(double strain) const override;
    double DampingRatio(double strain) const override;
    boost::shared_ptr<DAT_Material> Clone() const override;

    // Sets the shear strength from a stress vector (sx, sy, sz, txy),
    // compressive stresses negative.
    void ComputeStrength(const std::array<double, 4>& stress);
    // Sets the linear flag from the four C values.
    void UpdateLinearFlag();

    double cohesion = 0.0;        // MN/m2
    double phi = 0.0;             // internal friction angle, radians
    double tauF = 0.0;            // shear strength
    double strengthFactor = 1.0;  // divides the strength
    double c1Zero = 1.0, c1Inf = 1.0, c2Zero = 1.0, c2Inf = 1.0;
    double alpha = 1.0, beta = 1.0;
    double hMax = 0.0;            // fraction
    double betaH = 1.0;
    bool linear = false;
};

class DAT_Othermoel : public DAT_Material {
public:
    DAT_Othermoel() : DAT_Material(TypeTable) {}
    double ShearModulusRatio(double strain) const override;
    double DampingRatio(double strain) const override;
    boost::shared_ptr<DAT_Material> Clone() const override;

    std::vector<double> ratios;    // G/G0
    std::vector<double> dampings;  // fractions
    std::vector<double> strains;   // increasing
};
