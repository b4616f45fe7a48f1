#include "FitSolver.h"
#include "FitModels.h"

#include <ceres/ceres.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

namespace lomvark {

namespace {

constexpr double kFitSeconds = 10.0;

// All points of a problem as one residual block: residual i is f(x_i) - y_i, with
// one parameter block per scalar so that each can carry its own bounds or be held.
template <class Model>
class CurveCost final : public ceres::CostFunction {
public:
    static constexpr int P = Model::kParams;

    CurveCost(const double* constants, const std::vector<FitPoint>& points)
        : m_constants(constants), m_points(points)
    {
        set_num_residuals(static_cast<int>(points.size()));
        for (int k = 0; k < P; ++k)
            mutable_parameter_block_sizes()->push_back(1);
    }

    bool Evaluate(double const* const* parameters, double* residuals,
                  double** jacobians) const override
    {
        const size_t n = m_points.size();
        if (!jacobians) {
            double p[P];
            for (int k = 0; k < P; ++k)
                p[k] = parameters[k][0];
            for (size_t i = 0; i < n; ++i) {
                residuals[i] = Model::Eval(p, m_constants, m_points[i].x) - m_points[i].y;
                if (!std::isfinite(residuals[i]))
                    return false;
            }
            return true;
        }
        using Jet = ceres::Jet<double, P>;
        Jet p[P];
        for (int k = 0; k < P; ++k)
            p[k] = Jet(parameters[k][0], k);
        for (size_t i = 0; i < n; ++i) {
            const Jet f = Model::Eval(p, m_constants, m_points[i].x);
            residuals[i] = f.a - m_points[i].y;
            if (!std::isfinite(residuals[i]))
                return false;
            for (int k = 0; k < P; ++k) {
                if (!jacobians[k])
                    continue;
                if (!std::isfinite(f.v[k]))
                    return false;
                jacobians[k][i] = f.v[k];
            }
        }
        return true;
    }

private:
    const double* m_constants;
    const std::vector<FitPoint>& m_points;
};

template <class Model>
double ResidualNorm(const double* p, const double* constants, const std::vector<FitPoint>& points)
{
    double sum = 0.0;
    for (const FitPoint& pt : points) {
        const double r = Model::Eval(p, constants, pt.x) - pt.y;
        sum += r * r;
    }
    return std::sqrt(sum);
}

bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// No input may hold the caller's window for long: every run of one fit shares
// this much time.
class Deadline {
public:
    explicit Deadline(double seconds)
        : m_end(std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(seconds)))
    {
    }
    double Remaining() const
    {
        return std::chrono::duration<double>(m_end - std::chrono::steady_clock::now()).count();
    }
    bool Passed() const { return Remaining() <= 0.0; }

private:
    std::chrono::steady_clock::time_point m_end;
};

struct Bounds {
    std::vector<double> lower, upper;
    double Clamp(size_t k, double v) const { return std::clamp(v, lower[k], upper[k]); }
    bool Held(size_t k) const { return lower[k] == upper[k]; }
};

// The two terms of codes 1, 3 and 4 have the same form. From a start where both
// terms are equal every step changes them alike, so the fit could never separate
// them (and the callers' random restarts draw all parameters at one fraction of
// their ranges, which keeps equal ranges equal). Such a start is spread by moving
// the two scale parameters apart; false when the start is not symmetric or the
// scales cannot move.
bool SpreadSymmetricStart(int code, std::vector<double>& p, const Bounds& b, const double* constants)
{
    size_t scale1 = 0, scale2 = 0;
    bool symmetric = false;
    switch (code) {
    case 1: {
        const double a2 = constants[0] - p[0];
        symmetric = NearlyEqual(p[0], a2) && NearlyEqual(p[1], p[3]) && NearlyEqual(p[2], p[4]);
        scale1 = 1;
        scale2 = 3;
        break;
    }
    case 3:
        symmetric = NearlyEqual(p[1], p[3]) && NearlyEqual(p[2], p[4]);
        scale1 = 2;
        scale2 = 4;
        break;
    case 4:
        symmetric = NearlyEqual(p[1], p[4]) && NearlyEqual(p[2], p[5]) && NearlyEqual(p[3], p[6]);
        scale1 = 2;
        scale2 = 5;
        break;
    default:
        return false;
    }
    if (!symmetric)
        return false;
    const double s1 = b.Held(scale1) ? p[scale1] : b.Clamp(scale1, p[scale1] * 0.5);
    const double s2 = b.Held(scale2) ? p[scale2] : b.Clamp(scale2, p[scale2] * 2.0);
    if (NearlyEqual(s1, s2))
        return false;
    p[scale1] = s1;
    p[scale2] = s2;
    return true;
}

enum class RunOutcome { Failed, Converged, Unfinished };

// Ends a run once a moving parameter has stayed on one of its bounds for a few
// steps, so that the next round can hold it there.
template <int P>
class BoundWatch final : public ceres::IterationCallback {
public:
    BoundWatch(const std::array<double, P>& x, const std::array<bool, P>& held, const Bounds& bounds)
        : m_x(x), m_held(held), m_bounds(bounds)
    {
    }

    ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override
    {
        if (!summary.step_is_successful)
            return ceres::SOLVER_CONTINUE;
        for (int k = 0; k < P; ++k) {
            const bool onBound = !m_held[k] && (m_x[k] == m_bounds.lower[k] || m_x[k] == m_bounds.upper[k]);
            m_steps[k] = onBound ? m_steps[k] + 1 : 0;
            if (m_steps[k] >= 3) {
                m_stopped = true;
                return ceres::SOLVER_TERMINATE_SUCCESSFULLY;
            }
        }
        return ceres::SOLVER_CONTINUE;
    }

    bool Stopped() const { return m_stopped; }

private:
    const std::array<double, P>& m_x;
    const std::array<bool, P>& m_held;
    const Bounds& m_bounds;
    std::array<int, P> m_steps{};
    bool m_stopped = false;
};

// The gradient of half the squared residual norm; false when it is not finite.
template <class Model>
bool Gradient(const std::array<double, Model::kParams>& x, const FitProblem& problem,
              std::array<double, Model::kParams>& gradient, std::array<double, Model::kParams>& columnNorm,
              double& residualNorm)
{
    constexpr int P = Model::kParams;
    const size_t n = problem.points.size();
    CurveCost<Model> cost(problem.constants.data(), problem.points);
    std::vector<double> residuals(n);
    std::vector<double> jacobian(n * P);
    const double* params[P];
    double* columns[P];
    for (int k = 0; k < P; ++k) {
        params[k] = &x[k];
        columns[k] = jacobian.data() + k * n;
    }
    if (!cost.Evaluate(params, residuals.data(), columns))
        return false;
    double rr = 0.0;
    for (double r : residuals)
        rr += r * r;
    residualNorm = std::sqrt(rr);
    for (int k = 0; k < P; ++k) {
        double g = 0.0, jj = 0.0;
        for (size_t i = 0; i < n; ++i) {
            g += residuals[i] * columns[k][i];
            jj += columns[k][i] * columns[k][i];
        }
        gradient[k] = g;
        columnNorm[k] = std::sqrt(jj);
    }
    return true;
}

// One Ceres run from x, moving only the parameters not in `held`. Failed when the
// curve could not be evaluated at x.
template <class Model>
RunOutcome RunSolver(std::array<double, Model::kParams>& x,
                     const std::array<bool, Model::kParams>& held, const Bounds& bounds,
                     const FitProblem& problem, int maxIterations, const Deadline& deadline)
{
    constexpr int P = Model::kParams;
    // Ceres would report an unusable start on the error log; ask first.
    std::array<double, P> g{}, columnNorm{};
    double norm = 0.0;
    if (!Gradient<Model>(x, problem, g, columnNorm, norm))
        return RunOutcome::Failed;
    if (std::all_of(held.begin(), held.end(), [](bool h) { return h; }))
        return RunOutcome::Converged;
    CurveCost<Model> cost(problem.constants.data(), problem.points);
    ceres::Problem::Options problemOptions;
    problemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    ceres::Problem solverProblem(problemOptions);
    std::vector<double*> blocks;
    for (int k = 0; k < P; ++k)
        blocks.push_back(&x[k]);
    solverProblem.AddResidualBlock(&cost, nullptr, blocks);
    for (int k = 0; k < P; ++k) {
        if (held[k]) {
            solverProblem.SetParameterBlockConstant(&x[k]);
        } else {
            solverProblem.SetParameterLowerBound(&x[k], 0, bounds.lower[k]);
            solverProblem.SetParameterUpperBound(&x[k], 0, bounds.upper[k]);
        }
    }

    ceres::Solver::Options options;
    options.trust_region_strategy_type = ceres::LEVENBERG_MARQUARDT;
    options.linear_solver_type = ceres::DENSE_QR;
    options.logging_type = ceres::SILENT;
    options.minimizer_progress_to_stdout = false;
    options.num_threads = 1;
    // Exact data must come out exact: stop on the step or the gradient, not on a
    // relative cost change that is reached long before.
    options.max_num_iterations = maxIterations;
    options.function_tolerance = 1e-16;
    options.gradient_tolerance = 1e-20;
    options.parameter_tolerance = 1e-15;
    options.max_solver_time_in_seconds = std::max(deadline.Remaining(), 1e-3);

    BoundWatch<P> watch(x, held, bounds);
    options.update_state_every_iteration = true;
    options.callbacks.push_back(&watch);

    ceres::Solver::Summary summary;
    ceres::Solve(options, &solverProblem, &summary);
    if (summary.termination_type == ceres::FAILURE)
        return RunOutcome::Failed;
    return summary.termination_type == ceres::CONVERGENCE && !watch.Stopped()
               ? RunOutcome::Converged
               : RunOutcome::Unfinished;
}

// Ceres keeps a parameter inside its bounds by projecting each step, which crawls
// when the optimum lies on a bound. So the fit runs in rounds: a parameter that
// ends a round on a bound is held there in the next, and a held one is let go
// again when the gradient shows that moving it inward lowers the residual.
template <class Model>
FitResult SolveFrom(const std::vector<double>& start, const Bounds& bounds,
                    const FitProblem& problem, const Deadline& deadline)
{
    constexpr int P = Model::kParams;
    constexpr int kRounds = 2 * P + 4;
    constexpr int kIterationsPerRound = 200;
    std::array<double, P> x{};
    std::array<bool, P> fixed{};   // equal bounds
    std::array<bool, P> active{};  // held on a bound for this round
    for (int k = 0; k < P; ++k) {
        x[k] = start[k];
        fixed[k] = bounds.Held(k);
    }

    FitResult result;
    for (int round = 0; round < kRounds; ++round) {
        std::array<bool, P> held{};
        for (int k = 0; k < P; ++k)
            held[k] = fixed[k] || active[k];
        const RunOutcome outcome =
            RunSolver<Model>(x, held, bounds, problem, kIterationsPerRound, deadline);
        if (outcome == RunOutcome::Failed) {
            if (round == 0)
                return result;
            break;  // x still holds the last good point
        }

        std::array<double, P> g{}, columnNorm{};
        double norm = 0.0;
        if (!Gradient<Model>(x, problem, g, columnNorm, norm))
            break;
        bool changed = false;
        for (int k = 0; k < P; ++k) {
            if (fixed[k])
                continue;
            const bool atLower = x[k] == bounds.lower[k];
            const bool atUpper = x[k] == bounds.upper[k];
            if (!active[k] && (atLower || atUpper)) {
                active[k] = true;
                changed = true;
            } else if (active[k]) {
                // Descent inward: against the gradient, into the box.
                const double inward = atLower ? -g[k] : (atUpper ? g[k] : 1.0);
                if (inward > 1e-10 * norm * columnNorm[k]) {
                    active[k] = false;
                    changed = true;
                }
            }
        }
        if ((!changed && outcome == RunOutcome::Converged) || deadline.Passed())
            break;
    }

    const double norm = ResidualNorm<Model>(x.data(), problem.constants.data(), problem.points);
    if (!std::isfinite(norm))
        return result;
    result.ok = true;
    result.residualNorm = norm;
    result.params.assign(x.begin(), x.end());
    return result;
}

// The k-th number (k from 1) of the van der Corput sequence in the given base.
double RadicalInverse(int k, int base)
{
    double result = 0.0, f = 1.0 / base;
    for (; k > 0; k /= base, f /= base)
        result += f * (k % base);
    return result;
}

// Start points spread over the box of the moving parameters (a Halton sequence;
// ranges of positive values over two decades are spread on a log scale), the
// few with the smallest residual first.
template <class Model>
std::vector<std::vector<double>> ScreenedStarts(const std::vector<double>& start, const Bounds& bounds,
                                                const FitProblem& problem, int candidates, int keep)
{
    constexpr int P = Model::kParams;
    static constexpr int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    static_assert(P <= 10);
    std::vector<std::pair<double, std::vector<double>>> scored;
    for (int i = 1; i <= candidates; ++i) {
        std::vector<double> p = start;
        for (int k = 0; k < P; ++k) {
            if (bounds.Held(k))
                continue;
            const double u = RadicalInverse(i, kPrimes[k]);
            const double lo = bounds.lower[k], hi = bounds.upper[k];
            p[k] = (lo > 0.0 && hi >= 100.0 * lo) ? lo * std::pow(hi / lo, u) : lo + u * (hi - lo);
        }
        const double norm = ResidualNorm<Model>(p.data(), problem.constants.data(), problem.points);
        if (std::isfinite(norm))
            scored.emplace_back(norm, std::move(p));
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<double>> starts;
    for (size_t i = 0; i < scored.size() && static_cast<int>(starts.size()) < keep; ++i)
        starts.push_back(std::move(scored[i].second));
    return starts;
}

// A residual at rounding level of the data: no other start can do better.
bool IsExact(const FitResult& r, const FitProblem& problem)
{
    double yy = 0.0;
    for (const FitPoint& p : problem.points)
        yy += p.y * p.y;
    return r.ok && r.residualNorm <= 1e-10 * std::sqrt(yy);
}

template <class Model>
FitResult SolveModel(const FitProblem& problem)
{
    constexpr int P = Model::kParams;
    Bounds bounds;
    std::vector<double> start(P);
    for (int k = 0; k < P; ++k) {
        double lo = problem.lower[k], hi = problem.upper[k];
        if (lo > hi)
            std::swap(lo, hi);
        bounds.lower.push_back(lo);
        bounds.upper.push_back(hi);
        start[k] = std::clamp(problem.start[k], lo, hi);
    }
    const auto keepBetter = [](FitResult& best, FitResult&& other) {
        if (other.ok && (!best.ok || other.residualNorm < best.residualNorm))
            best = std::move(other);
    };

    const Deadline deadline(kFitSeconds);
    FitResult best = SolveFrom<Model>(start, bounds, problem, deadline);
    std::vector<double> spread = start;
    if (!IsExact(best, problem) && !deadline.Passed() &&
        SpreadSymmetricStart(problem.code, spread, bounds, problem.constants.data()))
        keepBetter(best, SolveFrom<Model>(spread, bounds, problem, deadline));
    // A fit that stops short of the points may sit in a local minimum: a few
    // more starts from over the whole box, best first.
    if (Model::kManyMinima && !IsExact(best, problem)) {
        for (const std::vector<double>& s : ScreenedStarts<Model>(start, bounds, problem, 64, 4)) {
            if (deadline.Passed())
                break;
            keepBetter(best, SolveFrom<Model>(s, bounds, problem, deadline));
            if (IsExact(best, problem))
                break;
        }
    }
    return best;
}

template <class Model>
double EvaluateWith(const FitProblem& problem, const std::vector<double>& params, double x)
{
    return Model::Eval(params.data(), problem.constants.data(), x);
}

} // namespace

FitResult SolveFit(const FitProblem& problem)
{
    const auto layout = LayoutOfCode(problem.code);
    if (!layout || problem.points.empty() ||
        problem.start.size() != static_cast<size_t>(layout->params) ||
        problem.lower.size() != problem.start.size() || problem.upper.size() != problem.start.size() ||
        problem.constants.size() != static_cast<size_t>(layout->constants))
        return {};
    switch (problem.code) {
    case 0: return SolveModel<SrnModel>(problem);
    case 1: return SolveModel<StrengthReductionModel>(problem);
    case 2: return SolveModel<PolynomialModel>(problem);
    case 3: return SolveModel<ExpGrowModel>(problem);
    case 4: return SolveModel<ExpGrow2Model>(problem);
    case 5: return SolveModel<ExpPowerModel>(problem);
    case 6: return SolveModel<GheShearModulusModel>(problem);
    case 7: return SolveModel<GheDampingModel>(problem);
    default: return {};
    }
}

double EvaluateCurve(const FitProblem& problem, const std::vector<double>& params, double x)
{
    const auto layout = LayoutOfCode(problem.code);
    if (!layout || params.size() < static_cast<size_t>(layout->params) ||
        problem.constants.size() < static_cast<size_t>(layout->constants))
        return std::nan("");
    switch (problem.code) {
    case 0: return EvaluateWith<SrnModel>(problem, params, x);
    case 1: return EvaluateWith<StrengthReductionModel>(problem, params, x);
    case 2: return EvaluateWith<PolynomialModel>(problem, params, x);
    case 3: return EvaluateWith<ExpGrowModel>(problem, params, x);
    case 4: return EvaluateWith<ExpGrow2Model>(problem, params, x);
    case 5: return EvaluateWith<ExpPowerModel>(problem, params, x);
    case 6: return EvaluateWith<GheShearModulusModel>(problem, params, x);
    case 7: return EvaluateWith<GheDampingModel>(problem, params, x);
    default: return std::nan("");
    }
}

} // namespace lomvark
