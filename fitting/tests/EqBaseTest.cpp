#include "EqBase.h"
#include "StrengthReductionFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class Eq>
std::unique_ptr<CEqBase> Make(const std::vector<double>& params)
{
    auto eq = std::make_unique<Eq>();
    for (double p : params)
        eq->AddParam(p);
    return eq;
}

// sigma'm 100, G0 50000, phi 30, c 10, C1(0) 1, C1(inf) 0.6, C2(0) 0.9,
// C2(inf) 0.4, alpha 0.5, beta 0.3, divisor 0.8.
const std::vector<double> kGhe = {100, 50000, 30, 10, 1, 0.6, 0.9, 0.4, 0.5, 0.3, 0.8};

std::vector<double> GheDamping()
{
    std::vector<double> p(kGhe.begin(), kGhe.end() - 1);
    p.insert(p.end(), {20.0, 0.8, 0.8});  // hmax, betah, divisor
    return p;
}

struct EvaluationCase {
    std::string what;
    std::function<std::unique_ptr<CEqBase>()> make;
    int code;
    double x;
    double expected;  // computed apart from this code
};

} // namespace

TEST(EqBase, EvaluatesEveryCurveAsTheFormulasSay)
{
    const std::vector<double> p1 = {0.3, 0.15, 0.1};
    const std::vector<double> p3 = {0.3, 0.2, 0.1, 0.05, 0.04, 0.03, 0.02, 0.01};
    const std::vector<double> p4 = {0.1, 0.2, 0.5, 0.3, 3.0};
    const std::vector<double> p5 = {0.1, 0.2, 0.5, 1.5, 0.3, 3.0, 0.8};
    const std::vector<double> p6 = {0.1, 0.2, 0.3, 0.8};
    const std::vector<EvaluationCase> cases = {
        {"SR-N at N = 1", [&] { return Make<CEq1Param>(p1); }, 0, 1.0, 0.4},
        {"SR-N at N = 10", [&] { return Make<CEq1Param>(p1); }, 0, 10.0, 0.3123837353152414},
        {"SR-N at N = 1000", [&] { return Make<CEq1Param>(p1); }, 0, 1000.0, 0.20644401677007262},
        {"polynomial at 0 is p0", [&] { return Make<CEq3Param>(p3); }, 2, 0.0, 0.3},
        {"polynomial at 0.5", [&] { return Make<CEq3Param>(p3); }, 2, 0.5, 0.435078125},
        {"polynomial at 2", [&] { return Make<CEq3Param>(p3); }, 2, 2.0, 5.66},
        {"ExpGrow at 0", [&] { return Make<CEq4Param>(p4); }, 3, 0.0, 0.1},
        {"ExpGrow at 1", [&] { return Make<CEq4Param>(p4); }, 3, 1.0, 0.35797355018054067},
        {"ExpGrow at 10", [&] { return Make<CEq4Param>(p4); }, 3, 10.0, 0.5892978015835936},
        {"ExpGrow2 at 0", [&] { return Make<CEq5Param>(p5); }, 4, 0.0, 0.1},
        {"ExpGrow2 at 1", [&] { return Make<CEq5Param>(p5); }, 4, 1.0, 0.3901250274836503},
        {"ExpGrow2 at 10", [&] { return Make<CEq5Param>(p5); }, 4, 10.0, 0.5781593657908818},
        {"ExpPower at 0", [&] { return Make<CEq6Param>(p6); }, 5, 0.0, 0.3},
        {"ExpPower at 1", [&] { return Make<CEq6Param>(p6); }, 5, 1.0, 0.3699717615152006},
        {"ExpPower at 10", [&] { return Make<CEq6Param>(p6); }, 5, 10.0, 1.4276814111176228},
        {"GHE G/G0 at 1e-4", [&] { return Make<CGHEGG0Param>(kGhe); }, 6, 1e-4, 0.9266842177408605},
        {"GHE G/G0 at 1e-3", [&] { return Make<CGHEGG0Param>(kGhe); }, 6, 1e-3, 0.41464891193487546},
        {"GHE G/G0 at 1e-2", [&] { return Make<CGHEGG0Param>(kGhe); }, 6, 1e-2, 0.0613190050177609},
        {"GHE damping at 1e-4", [&] { return Make<CGHEhParam>(GheDamping()); }, 7, 1e-4, 2.472794202527796},
        {"GHE damping at 1e-3", [&] { return Make<CGHEhParam>(GheDamping()); }, 7, 1e-3, 13.030561780145975},
        {"GHE damping at 1e-2", [&] { return Make<CGHEhParam>(GheDamping()); }, 7, 1e-2, 19.012727147689247},
        {"value set sums p0 to p2", [] { return Make<CDCParam>({0.5, 0.25, 0.125}); }, 8, 123.0, 0.875},
        {"Poisson set is 0", [] { return Make<CPoissonParam>({0.5, 0.5}); }, 9, 1.0, 0.0},
        {"SR-N without parameters is 0", [] { return Make<CEq1Param>({}); }, 0, 7.0, 0.0},
        {"placeholder is 0", [] { return std::make_unique<CEqBase>(QStringLiteral("α")); }, 0, 3.0, 0.0},
    };
    for (const EvaluationCase& c : cases) {
        const std::unique_ptr<CEqBase> eq = c.make();
        EXPECT_EQ(eq->TypeCode(), c.code) << c.what;
        EXPECT_NEAR(eq->Evaluate(c.x), c.expected, 1e-12 * std::max(1.0, std::abs(c.expected))) << c.what;
    }
}

TEST(EqBase, ParametersConstructionAndCopies)
{
    CEq1Param srn;
    EXPECT_TRUE(srn.Params().empty());
    EXPECT_EQ(srn.residual, NO_VALUE);
    EXPECT_FALSE(srn.selected);
    for (double p : {0.3, 0.15, 0.1})
        srn.AddParam(p);
    EXPECT_EQ(srn.Param(2), 0.1);
    EXPECT_EQ(srn.Param(3), 0.0);
    EXPECT_EQ(srn.Param(-1), 0.0);

    const CEqBase placeholder(QStringLiteral("β"));
    EXPECT_EQ(placeholder.Params(), std::vector<double>(8, 0.0));
    EXPECT_EQ(placeholder.name, QStringLiteral("β"));
    EXPECT_EQ(placeholder.residual, NO_VALUE);

    // A four-parameter curve read out as eight values ends in zeros.
    CEq6Param power;
    power.SetParams({1, 2, 3, 4});
    std::vector<double> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back(power.Param(i));
    EXPECT_EQ(eight, (std::vector<double>{1, 2, 3, 4, 0, 0, 0, 0}));

    CDCParam dc;
    dc.SetParams({0.5, 0.5, 0.5});
    dc.name = QStringLiteral("G0");
    dc.residual = 1e-3;
    dc.selected = true;
    EXPECT_EQ(dc.values[0], NO_VALUE);
    dc.Evaluate(0.0);
    EXPECT_EQ(dc.values, (std::array<double, 3>{0.5, 0.5, 0.5}));
    const CDCParam copy(dc);
    EXPECT_EQ(copy.Params(), dc.Params());
    EXPECT_EQ(copy.name, dc.name);
    EXPECT_EQ(copy.residual, 1e-3);
    EXPECT_TRUE(copy.selected);
    EXPECT_EQ(copy.values, dc.values);

    CPoissonParam poisson;
    poisson.values = {0.3, 0.35};
    EXPECT_EQ(CPoissonParam(poisson).values, poisson.values);
}

TEST(EqBase, GheUnityIsJudgedForTheParametersOfEachEvaluation)
{
    // An HD model: phi 30, c 0, sigma'm 100, G0 50000, all C values 1.
    const double gammaR = 100.0 * std::tan(30.0 / 180.0 * 4.0 * std::atan(1.0)) / 50000.0;
    std::vector<double> hd = {100, 50000, 30, 0, 1, 1, 1, 1, 1, 1, 1};
    CGHEGG0Param ratio;
    ratio.SetParams(hd);
    EXPECT_NEAR(ratio.Evaluate(gammaR), 0.5, 1e-12);
    EXPECT_NEAR(ratio.Evaluate(3 * gammaR), 0.25, 1e-12);
    // Within 1e-5 of 1 counts as 1: the HD curve exactly.
    hd[6] = 1.000009;
    ratio.SetParams(hd);
    EXPECT_DOUBLE_EQ(ratio.Evaluate(3 * gammaR), 0.25);

    // Later parameters that are not HD give their own curve, not the HD one.
    ratio.SetParams(kGhe);
    EXPECT_NEAR(ratio.Evaluate(1e-3), 0.41464891193487546, 1e-12);

    std::vector<double> hdDamping(hd.begin(), hd.end() - 1);
    hdDamping[6] = 1.0;
    hdDamping.insert(hdDamping.end(), {20.0, 1.0, 1.0});
    CGHEhParam damping;
    damping.SetParams(hdDamping);
    EXPECT_NEAR(damping.Evaluate(gammaR), 10.0, 1e-10);
}

TEST(StrengthReductionFit, CurvesResetAndHandOver)
{
    StrengthReductionFit fit;
    EXPECT_TRUE(fit.name.isEmpty());
    EXPECT_EQ(fit.p1, NO_VALUE);
    EXPECT_EQ(fit.residual, NO_VALUE);

    auto fitted = std::make_unique<StrengthReductionFit>();
    fitted->name = QStringLiteral("実験データ");
    fitted->p1 = 25.5;
    fitted->p2 = 1.25;
    fitted->p3 = 0.8;
    fitted->p4 = 14.5;
    fitted->p5 = 8.0;
    fitted->p6 = 1.5;
    fitted->residual = 0.00034;
    fit.AssignFrom(std::move(fitted));
    EXPECT_EQ(fit.name, QStringLiteral("実験データ"));
    EXPECT_EQ(fit.residual, 0.00034);
    EXPECT_NEAR(fit.Evaluate(1.0), 24.920225727921228, 1e-12);
    EXPECT_NEAR(fit.Evaluate(5.0), 10.076968926386522, 1e-12);
    EXPECT_NEAR(fit.Evaluate(0.0), 40.0, 1e-12);

    fit.p1 = 40.0;
    fit.p2 = 2.5;
    EXPECT_EQ(fit.EvaluateLinear(2.0), 45.0);

    fit.Reset();
    EXPECT_TRUE(fit.name.isEmpty());
    EXPECT_EQ(fit.p6, NO_VALUE);
    EXPECT_EQ(fit.residual, NO_VALUE);
}
