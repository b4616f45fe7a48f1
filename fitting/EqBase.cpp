/*
 * Evaluates fitted curves at x from a plain parameter vector that callers fill in formula order.
 * The formulas read it through Param, so a short vector acts as if padded with zeros. The two GHE
 * curves first copy their parameters into mutable working values and then compute from those, so
 * even the const Evaluate changes the object and one object must not be evaluated by two threads
 * at once.
 */
#include "EqBase.h"

#include <cmath>

CEqBase::CEqBase() : m_params(8, 0.0) {}

CEqBase::CEqBase(const QString& equationName) : name(equationName), m_params(8, 0.0) {}

double CEqBase::Evaluate(double) const { return 0.0; }

int CEqBase::TypeCode() const { return 0; }

void CEqBase::AddParam(double value) { m_params.push_back(value); }

double CEqBase::Param(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= m_params.size())
        return 0.0;
    return m_params[static_cast<size_t>(i)];
}

void CEqBase::SetParams(const std::vector<double>& params) { m_params = params; }

// Drops the eight zeros of the base constructor; otherwise the first AddParam would land at index
// 8 and Param(0) would stay 0.
CEq1Param::CEq1Param() { m_params.clear(); }

double CEq1Param::Evaluate(double x) const
{
    return Param(0) * std::pow(x, -Param(1)) + Param(2);
}

CEq3Param::CEq3Param() { m_params.clear(); }

double CEq3Param::Evaluate(double x) const
{
    double sum = 0.0;
    // std::pow(0, 0) is 1, so x = 0 gives p0. With parameters 1, 2, 3 and x = 2 the sum is 1 + 4 +
    // 12 = 17.
    for (int k = 0; k < 8; ++k)
        sum += Param(k) * std::pow(x, k);
    return sum;
}

CEq4Param::CEq4Param() { m_params.clear(); }

double CEq4Param::Evaluate(double x) const
{
    return Param(0) + Param(1) * (1.0 - std::exp(-x / Param(2))) +
           Param(3) * (1.0 - std::exp(-x / Param(4)));
}

CEq5Param::CEq5Param() { m_params.clear(); }

double CEq5Param::Evaluate(double x) const
{
    return Param(0) + Param(1) * (1.0 - std::exp(-std::pow(x / Param(2), Param(3)))) +
           Param(4) * (1.0 - std::exp(-std::pow(x / Param(5), Param(6))));
}

CEq6Param::CEq6Param() { m_params.clear(); }

double CEq6Param::Evaluate(double x) const
{
    return Param(0) + Param(1) * std::exp(Param(2) * std::pow(x, Param(3)));
}

CGHEGG0Param::CGHEGG0Param() { m_params.clear(); }

void CGHEGG0Param::LoadWorkingValues(int divisorIndex) const
{
    m_pi = 4.0 * std::atan(1.0);
    m_sigmaM = Param(0);
    m_g0 = Param(1);
    m_phiRad = Param(2) / 180.0 * m_pi;
    m_c = Param(3);
    m_c1Zero = Param(4);
    m_c1Inf = Param(5);
    m_c2Zero = Param(6);
    m_c2Inf = Param(7);
    m_alpha = Param(8);
    m_beta = Param(9);
    // The position differs by curve: 10 for G/G0, but 12 for damping, where hmax and betah come
    // before it.
    m_divisor = Param(divisorIndex);
    m_tauF = (m_sigmaM * std::tan(m_phiRad) + m_c) / m_divisor;
    // Decided afresh for the parameters of this evaluation: a flag kept from
    // earlier parameters would give the HD curve for C values that are not 1.
    m_unity = std::abs(m_c1Zero - 1.0) < 1e-5 && std::abs(m_c1Inf - 1.0) < 1e-5 &&
              std::abs(m_c2Zero - 1.0) < 1e-5 && std::abs(m_c2Inf - 1.0) < 1e-5;
}

double CGHEGG0Param::ShearModulusRatio(double x) const
{
    const double gammaR = m_tauF / m_g0;
    const double xr = x / gammaR;
    double c1 = 1.0, c2 = 1.0;
    if (!m_unity) {
        // The cosine runs from 1 at xr = 0, giving C1(0), towards -1 for large xr, giving C1(inf).
        // With C1(0) = 1, C1(inf) = 0.2, alpha = 1 and xr = 1 it is 0, so c1 = 0.6.
        c1 = (m_c1Zero + m_c1Inf) * 0.5 + (m_c1Zero - m_c1Inf) * 0.5 * std::cos(m_pi * xr / (m_alpha + xr));
        c2 = (m_c2Zero + m_c2Inf) * 0.5 + (m_c2Zero - m_c2Inf) * 0.5 * std::cos(m_pi * xr / (m_beta + xr));
    }
    return 1.0 / (1.0 / c1 + std::abs(xr) / c2);
}

double CGHEGG0Param::Evaluate(double x) const
{
    LoadWorkingValues(10);
    return ShearModulusRatio(x);
}

CGHEhParam::CGHEhParam() = default;

double CGHEhParam::Evaluate(double x) const
{
    LoadWorkingValues(12);
    m_hmax = Param(10);
    m_betaH = Param(11);
    // The load above must come first, as ShearModulusRatio reads only working values. A ratio of
    // 0.5 with hmax = 0.2 and betah = 1 gives 0.1.
    return m_hmax * std::pow(1.0 - ShearModulusRatio(x), m_betaH);
}

CDCParam::CDCParam() { m_params.clear(); }

double CDCParam::Evaluate(double) const
{
    values = {Param(0), Param(1), Param(2)};
    return Param(0) + Param(1) + Param(2);
}

CPoissonParam::CPoissonParam() { m_params.clear(); }
