#pragma once
// The fitted curves: each equation class knows one curve shape, evaluates it at x
// and answers the equation code under which the fitting library fits that shape.
// Equations live on the heap and are deleted through a CEqBase pointer.
#include "NoValue.h"

#include <QString>
#include <array>
#include <vector>

class CEqBase {
public:
    // Eight zero parameters, no name, residual unset, not selected.
    CEqBase();
    // The same with a name: the placeholders "α", "β" and "C" of the liquefaction page.
    explicit CEqBase(const QString& equationName);
    CEqBase(const CEqBase&) = default;
    CEqBase& operator=(const CEqBase&) = default;
    virtual ~CEqBase() = default;

    virtual double Evaluate(double x) const;
    virtual int TypeCode() const;

    // Readers of the library's answer and of host files build an equation
    // parameter by parameter, in formula order.
    void AddParam(double value);
    // Parameter i, or 0.0 when there is no such parameter: formulas read absent
    // parameters as 0.
    double Param(int i) const;
    void SetParams(const std::vector<double>& params);
    const std::vector<double>& Params() const { return m_params; }

    QString name;
    double residual = NO_VALUE;  // residual norm of the fit
    bool selected = false;       // the user chose this equation's result

protected:
    std::vector<double> m_params;
};

// Code 0, the SR-N relation of one data set: a * x^(-b) + c (x the number of
// cycles, f the cyclic stress ratio).
class CEq1Param : public CEqBase {
public:
    CEq1Param();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 0; }
};

// Code 2, "PolyNomial": sum of p_k * x^k for k = 0 ... 7.
class CEq3Param : public CEqBase {
public:
    CEq3Param();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 2; }
};

// Code 3, "ExpGrow": p0 + p1 (1 - e^(-x/p2)) + p3 (1 - e^(-x/p4)).
class CEq4Param : public CEqBase {
public:
    CEq4Param();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 3; }
};

// Code 4, "ExpGrow2": p0 + p1 (1 - e^(-(x/p2)^p3)) + p4 (1 - e^(-(x/p5)^p6)).
class CEq5Param : public CEqBase {
public:
    CEq5Param();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 4; }
};

// Code 5, "ExpPower": p0 + p1 e^(p2 x^p3).
class CEq6Param : public CEqBase {
public:
    CEq6Param();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 5; }
};

// Code 6, G/G0 of the GHE model at shear strain x. Parameters: sigma'm, G0,
// phi (degrees), c, C1(0), C1(inf), C2(0), C2(inf), alpha, beta, strength divisor.
// The HD/GHE run uses it only to carry the library's answer.
class CGHEGG0Param : public CEqBase {
public:
    CGHEGG0Param();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 6; }

protected:
    // G/G0 at x from the working values, which LoadWorkingValues has set.
    double ShearModulusRatio(double x) const;
    void LoadWorkingValues(int divisorIndex) const;

    // Working values, loaded from the parameters by every evaluation.
    mutable double m_sigmaM = 0.0;
    mutable double m_tauF = 0.0;
    mutable double m_c = 0.0;
    mutable double m_phiRad = 0.0;
    mutable double m_g0 = 0.0;
    mutable double m_pi = 0.0;
    mutable double m_c1Zero = 0.0;
    mutable double m_c1Inf = 0.0;
    mutable double m_c2Zero = 0.0;
    mutable double m_c2Inf = 0.0;
    mutable double m_alpha = 0.0;
    mutable double m_beta = 0.0;
    mutable bool m_unity = false;     // all four C values within 1e-5 of 1
    mutable double m_divisor = 1.0;
};

// Code 7, GHE damping at shear strain x: the parameters of CGHEGG0Param up to
// beta, then hmax, betah and the strength divisor.
class CGHEhParam : public CGHEGG0Param {
public:
    CGHEhParam();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 7; }

protected:
    mutable double m_hmax = 0.0;
    mutable double m_betaH = 0.0;
};

// Code 8: a value set of the material fitting settings; p0 + p1 + p2 for every x.
class CDCParam : public CEqBase {
public:
    CDCParam();
    double Evaluate(double x) const override;
    int TypeCode() const override { return 8; }

    // The three stored values that the material fitting settings save and load;
    // an evaluation overwrites them with p0, p1, p2.
    mutable std::array<double, 3> values{NO_VALUE, NO_VALUE, NO_VALUE};
};

// Code 9: a value set of the material fitting settings; evaluates to 0.
class CPoissonParam : public CEqBase {
public:
    CPoissonParam();
    int TypeCode() const override { return 9; }

    // The two stored values that the material fitting settings save and load.
    std::array<double, 2> values{NO_VALUE, NO_VALUE};
};
