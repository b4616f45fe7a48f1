/*
 * Evaluates the HD/GHE formula and samples it for drawing. GetDamping builds on
 * GetShearModulusRatio, which divides the strain by a reference strain worked out from the current
 * strength values and G0, so a changed parameter takes effect at the next call. BuildCurves stores
 * both results against log10 of strain, and those stored curves stay as they are until it runs
 * again. Save and Load must list the fields in the same order, because the text carries no field
 * names.
 */
#include "ZelkGHEModel.h"
#include "MaterialText.h"

#include <cmath>

double StrainAxisLog(double v)
{
    // log10 of 0 is minus infinity, and a loop starting there, as in BuildCurves, would never
    // advance.
    const double a = std::fabs(v);
    return a == 0 ? 0.0 : std::log10(a);
}

CZelkGHEModel::CZelkGHEModel()
{
    m_typeCode = kTypeCode;
    Reset();
}

// Leaves the sampled curves and the last plot rectangle as they are.
void CZelkGHEModel::Reset()
{
    ResetCommon();
    m_c1Zero = m_c1Inf = m_c2Zero = m_c2Inf = 0;
    m_alpha = m_beta = 0;
    m_hmax = 0;
    m_betaH = 0;
    m_strengthAdjust = 1.0;
    m_randomRestarts = 1;
    m_maxTrials = 5;
    m_tolerance = 1e-6;
    m_sigmaM = 100.0;
    m_bestResidualGG0 = 1e8;
    m_bestResidualH = 1e8;
    m_referenceStrain = 1.0;
    m_labPoints.clear();
    m_graph.Reset();
}

void CZelkGHEModel::Save(MaterialTextWriter& out) const
{
    SaveCommon(out);
    out.Real(m_c1Zero);
    out.Real(m_c1Inf);
    out.Real(m_c2Zero);
    out.Real(m_c2Inf);
    out.Real(m_alpha);
    out.Real(m_beta);
    out.Real(m_hmax);
    out.Real(m_betaH);
    out.Real(m_strengthAdjust);
    out.Int(m_randomRestarts);
    out.Int(m_maxTrials);
    out.Real(m_tolerance);
    out.Real(m_sigmaM);
    out.Real(m_bestResidualGG0);
    out.Real(m_bestResidualH);
    out.Real(m_referenceStrain);
    SaveLabPoints(out, m_labPoints);
    m_graph.Save(out);
    m_fitSetting.Save(out);
}

// The chain stops at the first failed read; fields read before it keep their new values.
bool CZelkGHEModel::Load(MaterialTextReader& in)
{
    return LoadCommon(in) && in.Real(m_c1Zero) && in.Real(m_c1Inf) && in.Real(m_c2Zero) && in.Real(m_c2Inf)
        && in.Real(m_alpha) && in.Real(m_beta) && in.Real(m_hmax) && in.Real(m_betaH) && in.Real(m_strengthAdjust)
        && in.Int(m_randomRestarts) && in.Int(m_maxTrials) && in.Real(m_tolerance) && in.Real(m_sigmaM)
        && in.Real(m_bestResidualGG0) && in.Real(m_bestResidualH) && in.Real(m_referenceStrain)
        && LoadLabPoints(in, m_labPoints) && m_graph.Load(in) && m_fitSetting.Load(in);
}

LabPoint CZelkGHEModel::GetLabPoint(int i) const { return LabPointAt(m_labPoints, i); }

void CZelkGHEModel::AddLabPoint(double strain, double shearModulusRatio, double damping)
{
    m_labPoints.emplace_back(strain, shearModulusRatio, damping);
}

bool CZelkGHEModel::IsHDModel() const
{
    // Exact comparison holds across a save, since 1.0 is written as "1" and reads back as exactly
    // 1.
    return m_c1Zero == 1.0 && m_c1Inf == 1.0 && m_c2Zero == 1.0 && m_c2Inf == 1.0 && m_alpha == 1.0
        && m_beta == 1.0;
}

void CZelkGHEModel::SetHDModel()
{
    m_c1Zero = m_c1Inf = m_c2Zero = m_c2Inf = 1.0;
    m_alpha = m_beta = 1.0;
}

double CZelkGHEModel::C1(double x) const
{
    const double pi = 4.0 * std::atan(1.0);
    // The cosine falls from 1 at x = 0 towards -1 for large x, so the result moves from C1(0) to
    // C1(inf). At x = alpha the angle is a right angle and the result is their mean.
    return (m_c1Zero + m_c1Inf) / 2.0 + (m_c1Zero - m_c1Inf) / 2.0 * std::cos(pi * x / (m_alpha + x));
}

double CZelkGHEModel::C2(double x) const
{
    const double pi = 4.0 * std::atan(1.0);
    return (m_c2Zero + m_c2Inf) / 2.0 + (m_c2Zero - m_c2Inf) / 2.0 * std::cos(pi * x / (m_beta + x));
}

double CZelkGHEModel::ReferenceStrain() const
{
    const double pi = 4.0 * std::atan(1.0);
    const double tauF = (m_sigmaM * std::tan(m_phi * pi / 180.0) + m_c) / m_strengthAdjust;
    return tauF / m_g0;
}

double CZelkGHEModel::GetShearModulusRatio(double strain) const
{
    const double x = strain / ReferenceStrain();
    // For the HD constants, a strain equal to the reference strain gives x = 1 and a ratio of 1 /
    // (1 + 1) = 0.5.
    return 1.0 / (1.0 / C1(x) + std::fabs(x) / C2(x));
}

double CZelkGHEModel::GetDamping(double strain) const
{
    return m_hmax * std::pow(1.0 - GetShearModulusRatio(strain), m_betaH);
}

void CZelkGHEModel::BuildCurves()
{
    // Copies of a material share the point objects; clearing and adding new points leaves another
    // material's curves untouched.
    m_gg0Curve.clear();
    m_hCurve.clear();
    const double lo = StrainAxisLog(m_graph.strainMin);
    const double hi = StrainAxisLog(m_graph.strainMax);
    const double step = StrainAxisStep() / 10.0;
    // The small margin keeps the end point when repeated steps of 0.1 add up to slightly more than
    // hi. Both curves get a point in each pass, so they have equal lengths.
    for (double t = lo; t <= hi + 1e-9; t += step) {
        const double strain = std::pow(10.0, t);
        m_gg0Curve.push_back(std::make_shared<CDPoint>(t, GetShearModulusRatio(strain)));
        m_hCurve.push_back(std::make_shared<CDPoint>(t, GetDamping(strain)));
    }
}
