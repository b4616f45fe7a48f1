#include "FitSolver.h"
#include "FitModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace lomvark {

namespace {

// The evaluations left to one fit (FitLimits).
class FitBudget {
public:
    FitBudget(size_t points, const FitLimits& limits)
        : m_left(std::clamp(limits.pointEvaluations / static_cast<long long>(std::max<size_t>(points, 1)),
                            limits.minEvaluations, std::max(limits.minEvaluations, limits.maxEvaluations)))
    {
    }
    // Takes one evaluation; false when none is left.
    bool Spend()
    {
        if (m_left <= 0)
            return false;
        --m_left;
        return true;
    }
    bool Exhausted() const { return m_left <= 0; }

private:
    long long m_left;
};

// The residuals f(x_i) - y_i of one model and their derivatives by the
// parameters (forward-mode jets), each column of the Jacobian n values long.
template <class Model>
struct Residuals {
    static constexpr int P = Model::kParams;
    using Params = std::array<double, P>;

    explicit Residuals(const FitProblem& p) : problem(p)
    {
        if constexpr (HasPointConstant<Model>) {
            pointConstants.reserve(p.points.size());
            for (const FitPoint& pt : p.points)
                pointConstants.push_back(Model::PointConstant(p.constants.data(), pt.x));
        }
    }

    const FitProblem& problem;
    std::vector<double> pointConstants;  // a model's part fixed by the constants, a point each

    size_t Count() const { return problem.points.size(); }

    // The curve at point i, as Model::Eval gives it.
    template <typename T>
    T Curve(const T* p, size_t i) const
    {
        if constexpr (HasPointConstant<Model>)
            return Model::EvalAt(p, pointConstants[i]);
        else
            return Model::Eval(p, problem.constants.data(), problem.points[i].x);
    }

    // False when a residual is not finite.
    bool Values(const Params& x, std::vector<double>& r) const
    {
        const std::vector<FitPoint>& pts = problem.points;
        r.resize(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            r[i] = Curve(x.data(), i) - pts[i].y;
            if (!std::isfinite(r[i]))
                return false;
        }
        return true;
    }

    // False when a residual or a derivative is not finite.
    bool WithJacobian(const Params& x, std::vector<double>& r, std::vector<double>& jacobian) const
    {
        using Jet = ceres::Jet<double, P>;
        const std::vector<FitPoint>& pts = problem.points;
        const size_t n = pts.size();
        r.resize(n);
        jacobian.resize(n * P);
        Jet p[P];
        for (int k = 0; k < P; ++k)
            p[k] = Jet(x[k], k);
        for (size_t i = 0; i < n; ++i) {
            const Jet f = Curve(p, i);
            r[i] = f.a - pts[i].y;
            if (!std::isfinite(r[i]))
                return false;
            for (int k = 0; k < P; ++k) {
                if (!std::isfinite(f.v[k]))
                    return false;
                jacobian[k * n + i] = f.v[k];
            }
        }
        return true;
    }
};

double SumOfSquares(const std::vector<double>& r)
{
    double sum = 0.0;
    for (double v : r)
        sum += v * v;
    return sum;
}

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

// Householder QR of a column-major matrix with at least as many rows as
// columns, in place: R in the upper triangle, each reflector below the diagonal
// (its first entry 1 implied) with its factor in tau.
class HouseholderQr {
public:
    void Factor(std::vector<double>& a, int rows, int cols)
    {
        m_rows = rows;
        m_cols = cols;
        m_tau.assign(static_cast<size_t>(cols), 0.0);
        for (int k = 0; k < cols; ++k) {
            double* col = a.data() + static_cast<size_t>(k) * rows;
            double norm = 0.0;
            for (int i = k; i < rows; ++i)
                norm += col[i] * col[i];
            norm = std::sqrt(norm);
            if (norm == 0.0)
                continue;
            const double beta = col[k] > 0.0 ? -norm : norm;
            m_tau[k] = (beta - col[k]) / beta;
            const double scale = 1.0 / (col[k] - beta);
            for (int i = k + 1; i < rows; ++i)
                col[i] *= scale;
            col[k] = beta;
            for (int j = k + 1; j < cols; ++j)
                Reflect(col, k, a.data() + static_cast<size_t>(j) * rows);
        }
        m_a.swap(a);
        a.resize(m_a.size());
    }
    // v (rows values) := Q'v.
    void ApplyQt(double* v) const
    {
        for (int k = 0; k < m_cols; ++k)
            Reflect(m_a.data() + static_cast<size_t>(k) * m_rows, k, v);
    }
    // x := the solution of R x = b (the first cols values of b).
    void SolveR(const double* b, double* x) const
    {
        for (int j = m_cols - 1; j >= 0; --j) {
            double v = b[j];
            for (int l = j + 1; l < m_cols; ++l)
                v -= R(j, l) * x[l];
            x[j] = v / R(j, j);
        }
    }
    double R(int i, int j) const { return m_a[static_cast<size_t>(j) * m_rows + i]; }

private:
    // v := (I - tau u u') v for the reflector u of column k.
    void Reflect(const double* u, int k, double* v) const
    {
        if (m_tau[k] == 0.0)
            return;
        double s = v[k];
        for (int i = k + 1; i < m_rows; ++i)
            s += u[i] * v[i];
        s *= m_tau[k];
        v[k] -= s;
        for (int i = k + 1; i < m_rows; ++i)
            v[i] -= s * u[i];
    }

    std::vector<double> m_a, m_tau;
    int m_rows = 0, m_cols = 0;
};

enum class RunOutcome { Failed, Converged, Unfinished };

// Stopping rules of one local run. Exact data must come out exact: a run stops
// on the step or the gradient, or on a relative decrease of the squared norm at
// rounding level, never on a looser relative change that is reached long before.
struct RunTolerances {
    static constexpr double kStep = 1e-15;        // relative to the size of x
    static constexpr double kGradient = 1e-20;    // projected gradient, max norm
    static constexpr double kDecrease = 1e-16;    // relative decrease of an accepted step
    static constexpr double kMinGain = 1e-3;      // actual over predicted decrease to accept
    static constexpr double kMaxDamping = 1e32;   // no step left to try beyond this
    static constexpr int kInvalidSteps = 5;       // consecutive trial points off the curve
    static constexpr int kStepsOnBound = 3;       // successful steps with a parameter on a bound
};

// One Levenberg-Marquardt run from x, moving only the parameters not in
// `held`: each step solves the damped linear problem [J; sqrt(mu D)] d = [-r; 0]
// by QR (D the diagonal of J'J) and is projected into the bounds; a step is
// taken when the squared norm falls by enough of what the linear model
// predicts. The run also ends once a moving parameter has stayed on one of its
// bounds for a few steps, so that the next round can hold it there. Failed when
// the curve cannot be evaluated at x; otherwise x is the best point reached.
template <class Model>
RunOutcome RunSolver(std::array<double, Model::kParams>& x,
                     const std::array<bool, Model::kParams>& held, const Bounds& bounds,
                     const FitProblem& problem, int maxIterations, FitBudget& budget)
{
    constexpr int P = Model::kParams;
    using T = RunTolerances;
    const Residuals<Model> curve{problem};
    const size_t n = curve.Count();
    std::vector<double> r, jacobian, rTrial;
    if (!budget.Spend())
        return RunOutcome::Unfinished;
    if (!curve.WithJacobian(x, r, jacobian))
        return RunOutcome::Failed;
    std::array<int, P> moving{};
    int m = 0;
    for (int k = 0; k < P; ++k)
        if (!held[k])
            moving[m++] = k;
    if (m == 0)
        return RunOutcome::Converged;

    double cost = SumOfSquares(r);
    double damping = 1e-4, growth = 2.0;
    int invalidSteps = 0;
    std::array<int, P> stepsOnBound{};
    std::array<double, P> trial{};
    // J = Q R once per Jacobian (padded with zero rows when there are fewer
    // points than moving parameters); each damping then solves the small
    // problem [R; sqrt(mu D)] d = [-Q'r; 0] (D the diagonal of J'J).
    const int rows = std::max(static_cast<int>(n), m);
    std::vector<double> jm(static_cast<size_t>(rows) * m), work(rows), small(2 * m * m), rhs(2 * m);
    HouseholderQr qrJ, damped;
    std::array<double, P> qtr{}, diagonal{};
    double projectedGradient = 0.0;
    // The first m values of Q'v for a vector of n values.
    const auto qt = [&](const std::vector<double>& v, std::array<double, P>& out) {
        std::copy(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n), work.begin());
        std::fill(work.begin() + static_cast<std::ptrdiff_t>(n), work.end(), 0.0);
        qrJ.ApplyQt(work.data());
        std::copy(work.begin(), work.begin() + m, out.begin());
    };
    const auto factor = [&] {
        projectedGradient = 0.0;
        std::fill(jm.begin(), jm.end(), 0.0);
        for (int j = 0; j < m; ++j) {
            const int k = moving[j];
            const double* column = jacobian.data() + k * n;
            double g = 0.0, jj = 0.0;
            for (size_t i = 0; i < n; ++i) {
                jm[static_cast<size_t>(j) * rows + i] = column[i];
                g += column[i] * r[i];
                jj += column[i] * column[i];
            }
            projectedGradient = std::max(projectedGradient, std::abs(x[k] - bounds.Clamp(k, x[k] - g)));
            diagonal[j] = std::clamp(jj, 1e-6, 1e32);
        }
        qrJ.Factor(jm, rows, m);
        qt(r, qtr);
    };
    // Solves the damped problem for the right-hand side [-c; 0].
    const auto solveDamped = [&](const std::array<double, P>& c, std::array<double, P>& out) {
        std::fill(rhs.begin(), rhs.end(), 0.0);
        for (int j = 0; j < m; ++j)
            rhs[j] = -c[j];
        damped.ApplyQt(rhs.data());
        damped.SolveR(rhs.data(), out.data());
    };
    factor();
    // Geodesic acceleration: the second derivative of the residuals along the
    // step, by a finite difference, bends the step along a curved valley, where
    // plain steps would cross it in many small ones. Kept only while it is small
    // against the step itself.
    std::vector<double> rAlong, curvature(n);
    const auto accelerate = [&](std::array<double, P>& delta) {
        constexpr double kH = 0.1;
        std::array<double, P> along = x;
        double stepSize = 0.0;
        for (int j = 0; j < m; ++j) {
            if (!std::isfinite(delta[j]))
                return;
            along[moving[j]] += kH * delta[j];
            stepSize += diagonal[j] * delta[j] * delta[j];
        }
        if (!budget.Spend() || !curve.Values(along, rAlong))
            return;
        for (size_t i = 0; i < n; ++i) {
            double jv = 0.0;
            for (int j = 0; j < m; ++j)
                jv += jacobian[moving[j] * n + i] * delta[j];
            curvature[i] = 2.0 / kH * ((rAlong[i] - r[i]) / kH - jv);
        }
        std::array<double, P> qtc{}, acceleration{};
        qt(curvature, qtc);
        solveDamped(qtc, acceleration);
        double accelerationSize = 0.0;
        for (int j = 0; j < m; ++j)
            accelerationSize += diagonal[j] * acceleration[j] * acceleration[j];
        if (std::isfinite(accelerationSize) && 2.0 * std::sqrt(accelerationSize) <= 0.75 * std::sqrt(stepSize))
            for (int j = 0; j < m; ++j)
                delta[j] += 0.5 * acceleration[j];
    };
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        if (projectedGradient <= T::kGradient)
            return RunOutcome::Converged;

        std::fill(small.begin(), small.end(), 0.0);
        for (int j = 0; j < m; ++j) {
            for (int i = 0; i <= j; ++i)
                small[static_cast<size_t>(j) * 2 * m + i] = qrJ.R(i, j);
            small[static_cast<size_t>(j) * 2 * m + m + j] = std::sqrt(damping * diagonal[j]);
        }
        damped.Factor(small, 2 * m, m);
        std::array<double, P> delta{};
        solveDamped(qtr, delta);
        accelerate(delta);

        trial = x;
        double stepNorm = 0.0, xNorm = 0.0;
        bool finiteStep = true;
        std::array<double, P> step{};
        for (int j = 0; j < m; ++j) {
            const int k = moving[j];
            if (!std::isfinite(delta[j]))
                finiteStep = false;
            trial[k] = bounds.Clamp(k, x[k] + delta[j]);
            step[j] = trial[k] - x[k];
            stepNorm += step[j] * step[j];
            xNorm += x[k] * x[k];
        }
        if (finiteStep && std::sqrt(stepNorm) <= T::kStep * (std::sqrt(xNorm) + T::kStep))
            return RunOutcome::Converged;

        // The decrease the linear model predicts for the projected step:
        // |r|^2 - |r + J s|^2 = |Q'r|^2 - |Q'r + R s|^2.
        double predicted = 0.0;
        for (int i = 0; i < m; ++i) {
            double rs = 0.0;
            for (int j = i; j < m; ++j)
                rs += qrJ.R(i, j) * step[j];
            predicted += qtr[i] * qtr[i] - (qtr[i] + rs) * (qtr[i] + rs);
        }

        if (!budget.Spend())
            return RunOutcome::Unfinished;
        const bool valid = finiteStep && curve.Values(trial, rTrial);
        const double trialCost = valid ? SumOfSquares(rTrial) : std::numeric_limits<double>::infinity();
        const double gain = valid && predicted > 0.0 ? (cost - trialCost) / predicted : -1.0;
        if (gain > T::kMinGain) {
            const std::array<double, P> previous = x;
            const double relativeDecrease = (cost - trialCost) / cost;
            if (!budget.Spend())
                return RunOutcome::Unfinished;
            x = trial;
            if (!curve.WithJacobian(x, r, jacobian)) {
                // The values are finite but a derivative is not: no step from here.
                x = previous;
                return RunOutcome::Unfinished;
            }
            factor();
            cost = trialCost;
            damping *= std::max(1.0 / 3.0, 1.0 - std::pow(2.0 * gain - 1.0, 3));
            damping = std::max(damping, 1e-16);
            growth = 2.0;
            invalidSteps = 0;
            if (relativeDecrease <= T::kDecrease)
                return RunOutcome::Converged;
            for (int j = 0; j < m; ++j) {
                const int k = moving[j];
                const bool onBound = x[k] == bounds.lower[k] || x[k] == bounds.upper[k];
                stepsOnBound[k] = onBound ? stepsOnBound[k] + 1 : 0;
                if (stepsOnBound[k] >= T::kStepsOnBound)
                    return RunOutcome::Unfinished;
            }
        } else {
            damping *= growth;
            growth *= 2.0;
            if (!valid && ++invalidSteps > T::kInvalidSteps)
                return RunOutcome::Unfinished;
            if (damping > T::kMaxDamping)
                return RunOutcome::Converged;
        }
    }
    return RunOutcome::Unfinished;
}

// The gradient of half the squared residual norm and the Jacobian's column
// norms; false when they are not finite.
template <class Model>
bool Gradient(const std::array<double, Model::kParams>& x, const FitProblem& problem,
              std::array<double, Model::kParams>& gradient, std::array<double, Model::kParams>& columnNorm,
              double& residualNorm)
{
    constexpr int P = Model::kParams;
    const Residuals<Model> curve{problem};
    const size_t n = curve.Count();
    std::vector<double> r, jacobian;
    if (!curve.WithJacobian(x, r, jacobian))
        return false;
    residualNorm = std::sqrt(SumOfSquares(r));
    for (int k = 0; k < P; ++k) {
        double g = 0.0, jj = 0.0;
        for (size_t i = 0; i < n; ++i) {
            g += r[i] * jacobian[k * n + i];
            jj += jacobian[k * n + i] * jacobian[k * n + i];
        }
        gradient[k] = g;
        columnNorm[k] = std::sqrt(jj);
    }
    return true;
}

// Each step is projected into the bounds, which crawls when the optimum lies on
// a bound. So the fit runs in rounds: a parameter that
// ends a round on a bound is held there in the next, and a held one is let go
// again when the gradient shows that moving it inward lowers the residual.
template <class Model>
FitResult SolveFrom(const std::vector<double>& start, const Bounds& bounds, const FitProblem& problem,
                    FitBudget& budget, int kRounds = 2 * Model::kParams + 4, int kIterationsPerRound = 200)
{
    constexpr int P = Model::kParams;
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
            RunSolver<Model>(x, held, bounds, problem, kIterationsPerRound, budget);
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
        if ((!changed && outcome == RunOutcome::Converged) || budget.Exhausted())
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
                                                const FitProblem& problem, int candidates, int keep,
                                                FitBudget& budget)
{
    constexpr int P = Model::kParams;
    static constexpr int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    static_assert(P <= 10);
    std::vector<std::pair<double, std::vector<double>>> scored;
    for (int i = 1; i <= candidates && budget.Spend(); ++i) {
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

// The short runs from further starts, and how many of them are fitted to the end.
constexpr int kProbeRounds = 1;
constexpr int kProbeIterations = 12;
constexpr int kFinishedProbes = 2;
// A probe whose residual is within this factor of the best fit's may still
// reach a lower minimum.
constexpr double kProbeMargin = 1.25;

// Parameters within a thousandth of their ranges: a run from one continues
// into the minimum found from the other.
bool SameMinimum(const std::vector<double>& a, const std::vector<double>& b, const Bounds& bounds)
{
    for (size_t k = 0; k < a.size(); ++k) {
        const double range = bounds.upper[k] - bounds.lower[k];
        if (std::abs(a[k] - b[k]) > 1e-3 * range)
            return false;
    }
    return true;
}

template <class Model>
FitResult SolveModel(const FitProblem& problem, const FitLimits& limits)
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

    FitBudget budget(problem.points.size(), limits);
    const bool manyMinima = Model::kManyMinima;
    std::vector<double> spread = start;
    const bool symmetric = SpreadSymmetricStart(problem.code, spread, bounds, problem.constants.data());
    if (!manyMinima && !symmetric)
        return SolveFrom<Model>(start, bounds, problem, budget);

    // Several starts: the caller's, a symmetric one spread apart, and for the
    // models with many local minima a few from over the whole box, best first.
    // Each is first taken a few steps only; most then head for the same minimum
    // or a worse one, and fitting them all to the end could not improve the
    // answer. The best few probes, each away from the minimum of a finished one,
    // are fitted to the end.
    std::vector<FitResult> probes;
    std::optional<FitResult> exact;
    const auto probeFrom = [&](const std::vector<double>& s) {
        if (exact || budget.Exhausted())
            return;
        FitResult probe = SolveFrom<Model>(s, bounds, problem, budget, kProbeRounds, kProbeIterations);
        if (!probe.ok)
            return;
        if (IsExact(probe, problem)) {
            // On the points already: the full fit only takes it to rounding level.
            keepBetter(probe, SolveFrom<Model>(probe.params, bounds, problem, budget));
            exact = std::move(probe);
            return;
        }
        probes.push_back(std::move(probe));
    };
    probeFrom(start);
    if (symmetric)
        probeFrom(spread);
    if (manyMinima && !exact)
        for (const std::vector<double>& s : ScreenedStarts<Model>(start, bounds, problem, 64, 4, budget))
            probeFrom(s);
    if (exact)
        return *exact;
    std::stable_sort(probes.begin(), probes.end(),
                     [](const FitResult& a, const FitResult& b) { return a.residualNorm < b.residualNorm; });
    // The best probe is the answer when the budget allows no more.
    FitResult best = probes.empty() ? FitResult{} : probes.front();
    std::vector<std::vector<double>> minima;  // where the finished fits ended
    int finished = 0;
    for (const FitResult& probe : probes) {
        if (finished == kFinishedProbes || budget.Exhausted() ||
            probe.residualNorm > best.residualNorm * kProbeMargin)
            break;
        if (std::any_of(minima.begin(), minima.end(),
                        [&](const std::vector<double>& m) { return SameMinimum(probe.params, m, bounds); }))
            continue;
        ++finished;
        FitResult fit = SolveFrom<Model>(probe.params, bounds, problem, budget);
        if (fit.ok)
            minima.push_back(fit.params);
        keepBetter(best, std::move(fit));
        if (IsExact(best, problem))
            break;
    }
    return best;
}

template <class Model>
double EvaluateWith(const FitProblem& problem, const std::vector<double>& params, double x)
{
    return Model::Eval(params.data(), problem.constants.data(), x);
}

} // namespace

FitResult SolveFit(const FitProblem& problem, const FitLimits& limits)
{
    const auto layout = LayoutOfCode(problem.code);
    if (!layout || problem.points.empty() ||
        problem.start.size() != static_cast<size_t>(layout->params) ||
        problem.lower.size() != problem.start.size() || problem.upper.size() != problem.start.size() ||
        problem.constants.size() != static_cast<size_t>(layout->constants))
        return {};
    switch (problem.code) {
    case 0: return SolveModel<SrnModel>(problem, limits);
    case 1: return SolveModel<StrengthReductionModel>(problem, limits);
    case 2: return SolveModel<PolynomialModel>(problem, limits);
    case 3: return SolveModel<ExpGrowModel>(problem, limits);
    case 4: return SolveModel<ExpGrow2Model>(problem, limits);
    case 5: return SolveModel<ExpPowerModel>(problem, limits);
    case 6: return SolveModel<GheShearModulusModel>(problem, limits);
    case 7: return SolveModel<GheDampingModel>(problem, limits);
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
