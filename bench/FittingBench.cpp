// Solver time of single fits as the fitting windows ask for them, from the windows'
// default starts: exact curves and the same curves with 2 % noise (where a fit
// cannot become exact and every extra start is tried), and whole CalcFitting calls
// through the files, one for each code on its noisy case. The label shows the
// residual norm, so that a faster fit can be seen not to be a worse one.
#include "FitSolver.h"
#include "Lomvark.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace lomvark;

namespace {

// Spaces n values evenly in the logarithm, both ends included, so n must be at least 2 for the
// division by n - 1. From 1e-6 to 1e-2 with n = 30, each value is 10^(4/29), about 1.37, times the
// one before.
std::vector<double> LogSpaced(double from, double to, int n)
{
    std::vector<double> xs;
    for (int i = 0; i < n; ++i)
        xs.push_back(from * std::pow(to / from, static_cast<double>(i) / (n - 1)));
    return xs;
}

// Appends one point per x to its own copy of the problem: the true curve's value times a random
// factor. The noise is relative, so 0.5 with a draw of 1.5 at noise 0.02 becomes 0.5 * 1.03 =
// 0.515. The fixed seed repeats the same draws in each call, which keeps runs comparable.
FitProblem WithPoints(FitProblem p, const std::vector<double>& truth, const std::vector<double>& xs, double noise)
{
    std::mt19937 random(17);
    std::normal_distribution<double> gauss(0.0, 1.0);
    for (double x : xs)
        p.points.push_back({x, EvaluateCurve(p, truth, x) * (1.0 + noise * gauss(random))});
    return p;
}

// Code 0, ten cycle counts.
FitProblem Srn(double noise)
{
    // The braces hold the code, start values, lower bounds, upper bounds, constants and points, in
    // that order; WithPoints fills the points.
    FitProblem p{0, {0.5, 0.5, 0.5}, {0.0001, 0.0001, 0.0}, {1.0, 1.0, 1.0}, {}, {}};
    return WithPoints(p, {0.3, 0.15, 0.1}, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}, noise);
}

const std::vector<double> kStrainLevels = {0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5, 10.0};

// Code 1, fifteen strains, the strain window's default start; phi 40.
FitProblem StrengthReduction(double noise)
{
    FitProblem p{1, {20, 0.5, 1, 0.5, 1}, {0, 0.01, 0, 0.01, 0}, {40, 10, 5, 10, 5}, {40.0}, {}};
    std::vector<double> xs;
    // Logarithmic spacing from 0.05 to 30: i = 7 gives 0.05 * sqrt(600), about 1.22.
    for (int i = 0; i < 15; ++i)
        xs.push_back(0.05 * std::pow(30.0 / 0.05, i / 14.0));
    return WithPoints(p, {25.5, 1.25, 0.8, 8.0, 1.5}, xs, noise);
}

// Code 2, eleven points of a polynomial of degree 7.
FitProblem Polynomial(double noise)
{
    // Degree 7 means eight coefficients, fewer than the eleven points, so noisy points cannot in
    // general be met exactly.
    FitProblem p{2, std::vector<double>(8, 1.0), std::vector<double>(8, 0.01), std::vector<double>(8, 5.0), {}, {}};
    return WithPoints(p, {0.3, 0.2, 0.1, 0.05, 0.04, 0.03, 0.02, 0.01},
                      {0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0}, noise);
}

// Code 3, ten strain levels.
FitProblem ExpGrow(double noise)
{
    FitProblem p{3, std::vector<double>(5, 1.0), std::vector<double>(5, 0.01), std::vector<double>(5, 5.0), {}, {}};
    return WithPoints(p, {0.1, 0.2, 0.5, 0.3, 3.0}, kStrainLevels, noise);
}

// Code 5, ten strain levels.
FitProblem ExpPower(double noise)
{
    FitProblem p{5, std::vector<double>(4, 1.0), std::vector<double>(4, 0.01), std::vector<double>(4, 5.0), {}, {}};
    return WithPoints(p, {0.1, 0.2, 0.3, 0.8}, kStrainLevels, noise);
}

// Code 4, eleven strain levels.
FitProblem ExpGrow2(double noise)
{
    FitProblem p{4, std::vector<double>(7, 1.0), std::vector<double>(7, 0.01), std::vector<double>(7, 5.0), {}, {}};
    return WithPoints(p, {0.1, 0.2, 0.5, 1.5, 0.3, 3.0, 0.8}, {0.2, 0.5, 1, 1.5, 2, 3, 4, 5, 6, 7.5, 10}, noise);
}

// The true parameters of code 6, which code 7 takes as constants, so both fits rest on the same
// set.
const std::vector<double> kGhe = {30.0, 10.0, 0.8, 1.0, 1.0, 0.9, 0.4, 0.5, 0.3};

// Code 6, thirty strains; phi, c, C1(0) and C1(inf) held.
FitProblem GheShearModulus(double noise)
{
    // Equal lower and upper bounds hold a parameter: the first, second, fourth and fifth are
    // pinned at their kGhe values, which leaves five to fit.
    FitProblem p{6, {30, 10, 1, 0, 1, 1, 1, 1, 1}, {30, 10, 0.001, 1, 1, 0, 0, 0.01, 0.01},
                 {30, 10, 1, 1, 1, 1, 1, 1, 1}, {100.0, 50000.0}, {}};
    return WithPoints(p, kGhe, LogSpaced(1e-6, 1e-2, 30), noise);
}

// Code 7, thirty strains.
FitProblem GheDamping(double noise)
{
    // Eleven constants: the two that code 6 has, then the nine of kGhe in their order.
    std::vector<double> constants = {100.0, 50000.0};
    constants.insert(constants.end(), kGhe.begin(), kGhe.end());
    FitProblem p{7, {1.0, 1.0}, {0.0, 0.0}, {60.0, 1.0}, constants, {}};
    return WithPoints(p, {20.0, 0.8}, LogSpaced(1e-6, 1e-2, 30), noise);
}

// The problem is built before the loop, so only SolveFit and the handling of its result are timed.
// The label shows the residual of the last iteration.
void BenchSolve(benchmark::State& state, FitProblem (*make)(double), double noise)
{
    const FitProblem problem = make(noise);
    double residual = 0.0;
    for (auto _ : state) {
        FitResult result = SolveFit(problem);
        benchmark::DoNotOptimize(result);
        residual = result.residualNorm;
    }
    char label[32];
    std::snprintf(label, sizeof label, "residual %.1e", residual);
    state.SetLabel(label);
}

BENCHMARK_CAPTURE(BenchSolve, Code0_Srn10_Exact, Srn, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSolve, Code0_Srn10_Noisy, Srn, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSolve, Code4_ExpGrow2_11_Exact, ExpGrow2, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSolve, Code4_ExpGrow2_11_Noisy, ExpGrow2, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSolve, Code6_GheRatio30_Exact, GheShearModulus, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSolve, Code6_GheRatio30_Noisy, GheShearModulus, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSolve, Code7_GheDamping30_Exact, GheDamping, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchSolve, Code7_GheDamping30_Noisy, GheDamping, 0.02)->Unit(benchmark::kMicrosecond);

// The text of "data.txt" for a problem, every number written exactly.
std::string DataText(const FitProblem& p)
{
    // Only the points carry a count; the numbers of start values, constants and bounds are not
    // written, so a reader has to get them from the code on the first line. Code 0 gives 1 + 3 + 0
    // + 3 + 1 + 10 = 18 lines.
    std::string text = std::to_string(p.code) + "\r\n";
    // A %.17g number takes at most 24 characters, so a pair with its tab, line end and terminator
    // needs 52 of the 96.
    char line[96];
    for (double v : p.start) {
        std::snprintf(line, sizeof line, "%.17g\r\n", v);
        text += line;
    }
    for (double v : p.constants) {
        std::snprintf(line, sizeof line, "%.17g\r\n", v);
        text += line;
    }
    for (size_t k = 0; k < p.lower.size(); ++k) {
        std::snprintf(line, sizeof line, "%.17g\t%.17g\r\n", p.lower[k], p.upper[k]);
        text += line;
    }
    text += std::to_string(p.points.size()) + "\r\n";
    for (const FitPoint& pt : p.points) {
        std::snprintf(line, sizeof line, "%.17g\t%.17g\r\n", pt.x, pt.y);
        text += line;
    }
    return text;
}

// One whole call: read "data.txt", fit, write "output.txt".
void BenchCalcFitting(benchmark::State& state, FitProblem (*make)(double), double noise)
{
    // CalcFitting takes no arguments and the files have bare names, so the working directory,
    // which the whole process shares, selects them.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fitting_bench";
    std::filesystem::create_directories(dir);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const std::string text = DataText(make(noise));
    // Binary mode keeps each CR LF of the text as it is; a text stream on Windows would add a
    // second CR.
    std::FILE* f = std::fopen("data.txt", "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcFitting());
    // Stays as the label when the file cannot be opened or is empty, since fgets then leaves the
    // buffer alone.
    char residual[64] = "no output";
    if (std::FILE* out = std::fopen("output.txt", "rb")) {
        if (std::fgets(residual, sizeof residual, out))
            residual[std::strcspn(residual, "\r\n")] = '\0';
        std::fclose(out);
    }
    state.SetLabel(std::string("residual ") + residual);
    // The folder is left before it is deleted: Windows refuses to remove a current directory, and
    // the next benchmark starts from the restored path.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(BenchCalcFitting, Code0_Srn10_Exact, Srn, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code0_Srn10_Noisy, Srn, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code1_StrengthReduction15_Noisy, StrengthReduction, 0.02)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code2_Polynomial11_Noisy, Polynomial, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code3_ExpGrow10_Noisy, ExpGrow, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code4_ExpGrow2_11_Noisy, ExpGrow2, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code5_ExpPower10_Noisy, ExpPower, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code6_GheRatio30_Noisy, GheShearModulus, 0.02)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCalcFitting, Code7_GheDamping30_Noisy, GheDamping, 0.02)->Unit(benchmark::kMicrosecond);

} // namespace

// Stands outside the namespace because main must be a global function.
BENCHMARK_MAIN();
