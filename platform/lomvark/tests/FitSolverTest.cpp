#include "FitSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace lomvark;

namespace {

struct SyntheticCase {
    std::string name;
    int code;
    std::vector<double> truth;      // exact parameters of the curve
    std::vector<double> start;      // the windows' default start values
    std::vector<double> lower, upper;
    std::vector<double> constants;
    std::vector<double> xs;
    bool identifiable;              // up to the order of two like terms; else only the curve counts
};

void PrintTo(const SyntheticCase& c, std::ostream* os) { *os << c.name; }

std::vector<double> LogSpaced(double from, double to, int n)
{
    std::vector<double> xs;
    for (int i = 0; i < n; ++i)
        xs.push_back(from * std::pow(to / from, static_cast<double>(i) / (n - 1)));
    return xs;
}

std::vector<double> Repeat(double v, int n) { return std::vector<double>(n, v); }

FitProblem MakeProblem(int code, const std::vector<double>& truth, std::vector<double> start,
                       std::vector<double> lower, std::vector<double> upper,
                       std::vector<double> constants, const std::vector<double>& xs)
{
    FitProblem p;
    p.code = code;
    p.start = std::move(start);
    p.lower = std::move(lower);
    p.upper = std::move(upper);
    p.constants = std::move(constants);
    for (double x : xs)
        p.points.push_back({x, EvaluateCurve(p, truth, x)});
    return p;
}

FitProblem MakeProblem(const SyntheticCase& c)
{
    return MakeProblem(c.code, c.truth, c.start, c.lower, c.upper, c.constants, c.xs);
}

// Codes 1, 3 and 4 have two terms of one form; put the one with the shorter
// scale first so that a fit and its truth compare term by term.
std::vector<double> CanonicalTerms(int code, std::vector<double> p, const std::vector<double>& constants)
{
    if (code == 1 && p[1] > p[3]) {
        const double a2 = constants[0] - p[0];
        p = {a2, p[3], p[4], p[1], p[2]};
    } else if (code == 3 && p[2] > p[4]) {
        std::swap(p[1], p[3]);
        std::swap(p[2], p[4]);
    } else if (code == 4 && p[2] > p[5]) {
        std::swap(p[1], p[4]);
        std::swap(p[2], p[5]);
        std::swap(p[3], p[6]);
    }
    return p;
}

// GHE parameters in the code-6 order: phi, c, divisor, C1(0), C1(inf), C2(0),
// C2(inf), alpha, beta.
const std::vector<double> kGheTruth = {30.0, 10.0, 0.8, 1.0, 1.0, 0.9, 0.4, 0.5, 0.3};

std::vector<double> GheDampingConstants()
{
    std::vector<double> c = {100.0, 50000.0};
    c.insert(c.end(), kGheTruth.begin(), kGheTruth.end());
    return c;
}

// Default starts and bounds: the SR-N page (0.5 in 0.0001 ... 1, c from 0), the
// strain window's worked example (1), the liquefaction page (1.0 in 0.01 ... 5),
// the HD/GHE dialog for a model without values (2 to 7).
std::vector<SyntheticCase> Cases()
{
    const std::vector<double> da = {0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5, 10.0};
    return {
        {"SrnRelation", 0, {0.3, 0.15, 0.1}, {0.5, 0.5, 0.5}, {0.0001, 0.0001, 0.0}, {1.0, 1.0, 1.0},
         {}, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}, true},
        {"StrengthReduction", 1, {25.5, 1.25, 0.8, 8.0, 1.5}, {20, 0.5, 1, 0.5, 1},
         {0, 0.01, 0, 0.01, 0}, {40, 10, 5, 10, 5}, {40.0}, LogSpaced(0.05, 30.0, 15), true},
        // The last coefficient lies on its lower bound.
        {"Polynomial", 2, {0.3, 0.2, 0.1, 0.05, 0.04, 0.03, 0.02, 0.01}, Repeat(1.0, 8),
         Repeat(0.01, 8), Repeat(5.0, 8), {}, {0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0},
         true},
        {"ExpGrow", 3, {0.1, 0.2, 0.5, 0.3, 3.0}, Repeat(1.0, 5), Repeat(0.01, 5), Repeat(5.0, 5), {},
         da, true},
        {"ExpGrow2", 4, {0.1, 0.2, 0.5, 1.5, 0.3, 3.0, 0.8}, Repeat(1.0, 7), Repeat(0.01, 7),
         Repeat(5.0, 7), {}, {0.2, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5, 10.0}, true},
        {"ExpPower", 5, {0.1, 0.2, 0.3, 0.8}, Repeat(1.0, 4), Repeat(0.01, 4), Repeat(5.0, 4), {},
         da, true},
        // phi and c held by equal bounds, C1(0) starting below its held value;
        // divisor and the C2 values trade against each other, so only the curve counts.
        {"GheShearModulus", 6, kGheTruth, {30, 10, 1, 0, 1, 1, 1, 1, 1},
         {30, 10, 0.001, 1, 1, 0, 0, 0.01, 0.01}, {30, 10, 1, 1, 1, 1, 1, 1, 1}, {100.0, 50000.0},
         LogSpaced(1e-6, 1e-2, 30), false},
        {"GheDamping", 7, {20.0, 0.8}, {1.0, 1.0}, {0.0, 0.0}, {60.0, 1.0}, GheDampingConstants(),
         LogSpaced(1e-6, 1e-2, 30), true},
    };
}

class ExactCurve : public ::testing::TestWithParam<SyntheticCase> {};

} // namespace

TEST_P(ExactCurve, IsFoundFromTheDefaultStart)
{
    const SyntheticCase& c = GetParam();
    const FitProblem problem = MakeProblem(c);
    const FitResult result = SolveFit(problem);
    ASSERT_TRUE(result.ok);
    EXPECT_LT(result.residualNorm, 1e-6);
    ASSERT_EQ(result.params.size(), c.truth.size());
    for (size_t k = 0; k < c.truth.size(); ++k) {
        EXPECT_GE(result.params[k], c.lower[k]) << k;
        EXPECT_LE(result.params[k], c.upper[k]) << k;
    }
    if (c.identifiable) {
        const auto got = CanonicalTerms(c.code, result.params, c.constants);
        const auto want = CanonicalTerms(c.code, c.truth, c.constants);
        for (size_t k = 0; k < want.size(); ++k)
            EXPECT_NEAR(got[k], want[k], 1e-5 * std::max(1.0, std::abs(want[k]))) << k;
    }
    // The curve itself, also between the points.
    for (double x : LogSpaced(c.xs.front() > 0 ? c.xs.front() : 1e-3, c.xs.back(), 40))
        EXPECT_NEAR(EvaluateCurve(problem, result.params, x), EvaluateCurve(problem, c.truth, x), 1e-6)
            << "x = " << x;
}

INSTANTIATE_TEST_SUITE_P(EveryCode, ExactCurve, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(FitSolver, KeepsBoundsSwapsReversedOnesAndHoldsEqualOnes)
{
    // a's bounds reversed, b held, c's start above its range.
    const std::vector<double> truth = {0.3, 0.15, 0.1};
    const FitProblem problem = MakeProblem(0, truth, {0.5, 0.5, 5.0}, {1.0, 0.15, 0.0}, {0.0001, 0.15, 1.0},
                                           {}, {1, 2, 5, 10, 20, 50, 100});
    const FitResult result = SolveFit(problem);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.params[1], 0.15);
    EXPECT_NEAR(result.params[0], 0.3, 1e-7);
    EXPECT_NEAR(result.params[2], 0.1, 1e-7);
    EXPECT_LT(result.residualNorm, 1e-9);
}

TEST(FitSolver, StopsOnABoundAtTheConstrainedOptimum)
{
    // The data want c = 0.1; allowed is at most 0.05.
    FitProblem problem = MakeProblem(0, {0.3, 0.15, 0.1}, {0.5, 0.5, 0.5}, {0.0001, 0.0001, 0.0},
                                     {1.0, 1.0, 0.05}, {}, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000});
    const FitResult bounded = SolveFit(problem);
    ASSERT_TRUE(bounded.ok);
    EXPECT_EQ(bounded.params[2], 0.05);
    // Nothing better exists with c held there.
    problem.lower[2] = problem.upper[2] = 0.05;
    const FitResult held = SolveFit(problem);
    ASSERT_TRUE(held.ok);
    EXPECT_NEAR(bounded.residualNorm, held.residualNorm, 1e-9);
    EXPECT_GT(bounded.residualNorm, 1e-3);
}

TEST(FitSolver, FractionalPowersAtXZeroStillFit)
{
    struct Case {
        int code;
        std::vector<double> truth, start, lower, upper, constants;
    };
    const std::vector<Case> cases = {
        {1, {25.5, 1.25, 0.8, 8.0, 1.5}, {20, 0.5, 1, 0.5, 1}, {0, 0.01, 0, 0.01, 0}, {40, 10, 5, 10, 5}, {40.0}},
        {4, {0.1, 0.2, 0.5, 1.5, 0.3, 3.0, 0.8}, Repeat(1.0, 7), Repeat(0.01, 7), Repeat(5.0, 7), {}},
        {5, {0.1, 0.2, 0.3, 0.8}, Repeat(1.0, 4), Repeat(0.01, 4), Repeat(5.0, 4), {}},
        // G/G0 is 1 at zero strain: damping meets 0^betah.
        {7, {20.0, 0.8}, {1.0, 1.0}, {0.0, 0.0}, {60.0, 1.0}, GheDampingConstants()},
    };
    for (const Case& c : cases) {
        std::vector<double> xs = c.code == 7 ? LogSpaced(1e-6, 1e-2, 20) : LogSpaced(0.2, 10.0, 12);
        xs.insert(xs.begin(), 0.0);
        const FitProblem problem = MakeProblem(c.code, c.truth, c.start, c.lower, c.upper, c.constants, xs);
        const FitResult result = SolveFit(problem);
        ASSERT_TRUE(result.ok) << "code " << c.code;
        EXPECT_LT(result.residualNorm, 1e-6) << "code " << c.code;
    }
}

TEST(FitSolver, StraightLineThroughHeldPolynomialCoefficients)
{
    // The strain window's straight line: A1 held at phi by its bounds, the six
    // higher coefficients held at 0.
    std::vector<double> lower = {40.0, 0.0, 0, 0, 0, 0, 0, 0};
    std::vector<double> upper = {40.0, 10.0, 0, 0, 0, 0, 0, 0};
    const FitProblem problem = MakeProblem(2, {40.0, 2.5, 0, 0, 0, 0, 0, 0}, {20, 0.5, 0, 0, 0, 0, 0, 0},
                                           lower, upper, {}, {0.1, 0.5, 1.0, 2.0, 5.0});
    const FitResult result = SolveFit(problem);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.params[0], 40.0);
    EXPECT_NEAR(result.params[1], 2.5, 1e-9);
    for (int k = 2; k < 8; ++k)
        EXPECT_EQ(result.params[k], 0.0);
}

TEST(FitSolver, GheFitStartsWhereC2IsZero)
{
    // A freshly reset material: C2(0) and C2(inf) start at their lower bound 0.
    const FitProblem problem = MakeProblem(6, kGheTruth, {30, 10, 1, 0, 1, 0, 0, 1, 1},
                                           {30, 10, 0.001, 1, 1, 0, 0, 0.01, 0.01},
                                           {30, 10, 1, 1, 1, 1, 1, 1, 1}, {100.0, 50000.0},
                                           LogSpaced(1e-6, 1e-2, 30));
    const FitResult result = SolveFit(problem);
    ASSERT_TRUE(result.ok);
    EXPECT_LT(result.residualNorm, 1e-6);
}

TEST(FitSolver, GivesNoResultWhereTheCurveIsUndefined)
{
    // N = 0 in the SR-N relation: 0^(-b) is infinite for every allowed b.
    FitProblem problem = MakeProblem(0, {0.3, 0.15, 0.1}, {0.5, 0.5, 0.5}, {0.0001, 0.0001, 0.0},
                                     {1.0, 1.0, 1.0}, {}, {1, 10, 100});
    problem.points.push_back({0.0, 0.5});
    EXPECT_FALSE(SolveFit(problem).ok);

    problem.points.clear();
    EXPECT_FALSE(SolveFit(problem).ok);
}

TEST(FitSolver, AnswerDependsOnTheBudgetNotOnTheMachine)
{
    // Code 4 with 2 % noise, which uses every start; a budget far too small for
    // it ends the fit early, at the same point on a busy machine as on an idle one.
    std::vector<double> xs = {0.2, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5, 10.0};
    FitProblem problem = MakeProblem(4, {0.1, 0.2, 0.5, 1.5, 0.3, 3.0, 0.8}, Repeat(1.0, 7), Repeat(0.01, 7),
                                     Repeat(5.0, 7), {}, xs);
    for (size_t i = 0; i < problem.points.size(); ++i)
        problem.points[i].y *= 1.0 + 0.02 * ((i * 7919) % 13 / 6.0 - 1.0);
    const FitLimits tiny{11 * 40, 1, 40};  // 40 evaluations
    const FitResult idle = SolveFit(problem, tiny);
    ASSERT_TRUE(idle.ok);

    std::atomic<bool> stop{false};
    std::vector<std::thread> load;
    for (unsigned t = 0; t < std::max(2u, std::thread::hardware_concurrency()); ++t)
        load.emplace_back([&stop] {
            volatile double sink = 0.0;
            while (!stop.load(std::memory_order_relaxed))
                for (int i = 1; i < 1000; ++i)
                    sink = sink + std::sqrt(static_cast<double>(i));
        });
    std::vector<FitResult> busy;
    for (int run = 0; run < 5; ++run)
        busy.push_back(SolveFit(problem, tiny));
    stop = true;
    for (std::thread& t : load)
        t.join();
    for (const FitResult& r : busy) {
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.residualNorm, idle.residualNorm);
        EXPECT_EQ(r.params, idle.params);
    }
    // The budget is what ended it: the default one goes further.
    const FitResult full = SolveFit(problem);
    ASSERT_TRUE(full.ok);
    EXPECT_LT(full.residualNorm, idle.residualNorm);
    // Fewer evaluations than points give the minimum allowance, never none.
    EXPECT_TRUE(SolveFit(problem, FitLimits{1, 3, 40}).ok);
}
