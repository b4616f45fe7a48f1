#pragma once
// The HD/GHE material: G/G0 and damping h as functions of the shear strain.
//
//   tau_f = (sigma'm tan(phi) + c) / strength adjustment,  gamma_r = tau_f / G0,
//   x = gamma / gamma_r,
//   C1(x) = (C1(0) + C1(inf)) / 2 + (C1(0) - C1(inf)) / 2 cos(pi x / (alpha + x)),
//   C2(x) likewise with C2(0), C2(inf) and beta,
//   G/G0 = 1 / (1 / C1(x) + |x| / C2(x)),   h = hmax (1 - G/G0)^betah   (% as hmax).
//
// The HD model is the same class with C1(0) = C1(inf) = C2(0) = C2(inf) =
// alpha = beta = 1, so that G/G0 = 1 / (1 + |x|). Nothing guards a zero
// divisor: the results then follow floating-point arithmetic.
//
// Besides the formula it keeps the settings of the HD/GHE determination, the
// laboratory points shown with its curves, its graph settings and what its
// last drawing left: the plot rectangle and the two sampled curves.
#include "LabPoint.h"
#include "MaterialForZelk.h"
#include "MaterialGraphSettings.h"
#include "NumberText.h"

#include <array>
#include <memory>
#include <vector>

// The plot rectangle of the last drawing, in the device context's logical units.
struct PlotRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A sampled curve: x is log10 of the strain, y G/G0 or h.
using CurveCache = std::vector<std::shared_ptr<CDPoint>>;

class CZelkGHEModel : public CMaterialForZelk {
public:
    static constexpr int kTypeCode = 1;

    CZelkGHEModel();
    CZelkGHEModel(const CZelkGHEModel&) = default;
    CZelkGHEModel& operator=(const CZelkGHEModel&) = default;

    void Reset() override;
    // After the common values: C1(0), C1(inf), C2(0), C2(inf), alpha, beta,
    // hmax, betah, strength adjustment, random restarts, maximum trials,
    // tolerance, sigma'm, the two best residuals, gamma_r; the lab points
    // (count, then strain, G/G0 and h of each); the graph settings; the block.
    void Save(MaterialTextWriter& out) const override;
    bool Load(MaterialTextReader& in) override;

    double GetC1Zero() const { return m_c1Zero; }
    void SetC1Zero(double v) { m_c1Zero = v; }
    double GetC1Inf() const { return m_c1Inf; }
    void SetC1Inf(double v) { m_c1Inf = v; }
    double GetC2Zero() const { return m_c2Zero; }
    void SetC2Zero(double v) { m_c2Zero = v; }
    double GetC2Inf() const { return m_c2Inf; }
    void SetC2Inf(double v) { m_c2Inf = v; }
    double GetAlpha() const { return m_alpha; }
    void SetAlpha(double v) { m_alpha = v; }
    double GetBeta() const { return m_beta; }
    void SetBeta(double v) { m_beta = v; }
    double GetHmax() const { return m_hmax; }
    void SetHmax(double v) { m_hmax = v; }
    double GetBetaH() const { return m_betaH; }
    void SetBetaH(double v) { m_betaH = v; }
    double GetStrengthAdjust() const { return m_strengthAdjust; }
    void SetStrengthAdjust(double v) { m_strengthAdjust = v; }

    // Settings and results of the HD/GHE determination.
    int GetRandomRestarts() const { return m_randomRestarts; }
    void SetRandomRestarts(int v) { m_randomRestarts = v; }
    int GetMaxTrials() const { return m_maxTrials; }
    void SetMaxTrials(int v) { m_maxTrials = v; }
    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double v) { m_tolerance = v; }
    double GetSigmaM() const { return m_sigmaM; }
    void SetSigmaM(double v) { m_sigmaM = v; }
    double GetBestResidualGG0() const { return m_bestResidualGG0; }
    void SetBestResidualGG0(double v) { m_bestResidualGG0 = v; }
    double GetBestResidualH() const { return m_bestResidualH; }
    void SetBestResidualH(double v) { m_bestResidualH = v; }
    // The value the determination dialog last showed; the curves compute
    // gamma_r afresh.
    double GetReferenceStrain() const { return m_referenceStrain; }
    void SetReferenceStrain(double v) { m_referenceStrain = v; }

    int GetLabPointCount() const { return static_cast<int>(m_labPoints.size()); }
    // A copy of point i; an unset point outside the list.
    LabPoint GetLabPoint(int i) const;
    void AddLabPoint(double strain, double shearModulusRatio, double damping);
    const std::vector<LabPoint>& GetLabPoints() const { return m_labPoints; }
    void SetLabPoints(const std::vector<LabPoint>& points) { m_labPoints = points; }

    bool IsHDModel() const;
    void SetHDModel();

    double C1(double x) const;
    double C2(double x) const;
    double GetShearModulusRatio(double strain) const;
    double GetDamping(double strain) const;

    // Graph colours and axes.
    void SetGG0CurveColor(COLORREF c) { m_graph.colors[MaterialGraphSettings::GG0Curve] = c; }
    COLORREF GetHCurveColor() const { return m_graph.colors[MaterialGraphSettings::HCurve]; }
    void SetHCurveColor(COLORREF c) { m_graph.colors[MaterialGraphSettings::HCurve] = c; }
    COLORREF GetLabGG0Color() const { return m_graph.colors[MaterialGraphSettings::LabGG0]; }
    void SetLabGG0Color(COLORREF c) { m_graph.colors[MaterialGraphSettings::LabGG0] = c; }
    COLORREF GetLabHColor() const { return m_graph.colors[MaterialGraphSettings::LabH]; }
    void SetLabHColor(COLORREF c) { m_graph.colors[MaterialGraphSettings::LabH] = c; }
    void ResetColors() { m_graph.ResetColors(); }
    MaterialGraphSettings& GraphSettings() { return m_graph; }
    const MaterialGraphSettings& GraphSettings() const { return m_graph; }

    // The decade step of the strain axis; the curves are sampled at a tenth of it.
    static constexpr double StrainAxisStep() { return 1.0; }
    // Samples both curves from log10 of the strain axis minimum to log10 of
    // its maximum at 0.1 decade (61 points on the default axis).
    void BuildCurves();
    const CurveCache& ShearModulusCurve() const { return m_gg0Curve; }
    const CurveCache& DampingCurve() const { return m_hCurve; }

    const PlotRect& GetLastPlotRect() const { return m_lastPlotRect; }
    void SetLastPlotRect(const PlotRect& r) { m_lastPlotRect = r; }

private:
    double ReferenceStrain() const;

    double m_c1Zero = 0;
    double m_c1Inf = 0;
    double m_c2Zero = 0;
    double m_c2Inf = 0;
    double m_alpha = 0;
    double m_beta = 0;
    double m_hmax = 0;
    double m_betaH = 0;
    double m_strengthAdjust = 1.0;
    int m_randomRestarts = 1;
    int m_maxTrials = 5;
    double m_tolerance = 1e-6;
    double m_sigmaM = 100.0;
    double m_bestResidualGG0 = 1e8;
    double m_bestResidualH = 1e8;
    double m_referenceStrain = 1.0;
    std::vector<LabPoint> m_labPoints;
    MaterialGraphSettings m_graph;
    PlotRect m_lastPlotRect;
    CurveCache m_gg0Curve;
    CurveCache m_hCurve;
};

// log10 of |v|, 0 for v = 0: the ends of the logarithmic strain axis.
double StrainAxisLog(double v);
