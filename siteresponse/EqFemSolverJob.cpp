#include "EqFemSolverJob.h"

#include "CEqFemModel.h"
#include "EqFemHistory.h"
#include "EqFemInput.h"
#include "FrequencySystem.h"
#include "ParallelFor.h"
#include "Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <numbers>

namespace {

using cd = std::complex<double>;

bool Stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// Progress only rises within a pass, whichever thread finishes a frequency.
void RaiseProgress(std::atomic<int>* progress, int value)
{
    if (!progress)
        return;
    int seen = progress->load(std::memory_order_relaxed);
    while (seen < value && !progress->compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

// The first failed solve of a parallel frequency loop.
class SolveFailure {
public:
    void Record(int status)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_status == 0)
            m_status = status;
        m_failed.store(true, std::memory_order_relaxed);
    }
    bool Failed() const { return m_failed.load(std::memory_order_relaxed); }
    int Status() const { return m_status; }

private:
    std::mutex m_lock;
    std::atomic<bool> m_failed{false};
    int m_status = 0;
};

// Fills a full spectrum of N values from entries 1 .. last (each from make(k)),
// with the conjugates in the upper half and every other entry zero.
template <class Make>
void FillSymmetric(std::vector<cd>& s, int n, int last, cd zeroEntry, Make make)
{
    std::fill(s.begin(), s.end(), cd());
    s[0] = zeroEntry;
    for (int k = 1; k <= last; ++k) {
        const cd v = make(k);
        s[static_cast<size_t>(k)] = v;
        if (2 * k != n)
            s[static_cast<size_t>(n - k)] = std::conj(v);
    }
}

// A run whose numbers overflow or lose their meaning (a damping ratio above 1,
// a modulus of 0, ...) ends with this line instead of a result.
bool ReportNotFinite()
{
    std::printf("ERROR:NotFinite\n");
    return false;
}

bool AllFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

bool EqFemSolverJob::Run(const std::atomic<bool>* stop, std::atomic<int>* progress,
                         std::atomic<double>* averageChange, std::vector<double>* result) const
{
    CEqFemModel model;
    const bool ok = Analyse(model, stop, progress, averageChange, result);
    if (ok)
        model.Reset(true);
    return ok;
}

bool EqFemSolverJob::Analyse(CEqFemModel& model, const std::atomic<bool>* stop, std::atomic<int>* progress,
                             std::atomic<double>* averageChange, std::vector<double>* result) const
{
    // Set-up.
    model.Reset(false);
    if (!ReadEqFemInput(model, m_listPath, m_workFolder))
        return false;
    if (!m_workFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_workFolder, ec);
    }
    model.FixFreedoms(true);
    model.NumberEquations();
    const int nodeCount = static_cast<int>(model.nodes.size());
    const int n = model.RecordLength();
    const int half = n / 2;
    const int nf = model.nf;
    const int analysed = model.ResponseCount();  // frequencies 1 .. analysed - 1
    const double period = n * model.dt;
    // A thread is worth starting for about 200000 rows of the frequency solves
    // of a pass (some milliseconds); a small column runs on this thread alone.
    const int threads = m_threadCount > 0
                            ? m_threadCount
                            : ThreadsForWork(double(std::max(0, analysed - 1)) * model.equationCount, 2e5);

    // A column the analysis cannot represent: an element without thickness has
    // an infinite stiffness, and a pull-back needs its observation node.
    for (const auto& e : model.elements)
        if (!(e.thickness > 0.0) || !std::isfinite(e.thickness)) {
            std::printf("ERROR:ElemThickness\n");
            return false;
        }
    if (model.pullBack && (model.inputNode < 0 || model.inputNode >= nodeCount)) {
        std::printf("ERROR:InputNode\n");
        return false;
    }

    // Private materials: the update of one element must never reach another.
    for (auto& e : model.elements)
        if (e.material->type != DAT_Material::TypeElastic)
            e.material = e.material->Clone();

    // Initial stresses from the top, and the strengths of the GHE materials.
    double overburden = 0.0;
    for (auto& e : model.elements) {
        const double gamma = e.material->StressDensity(e.aboveWater) * 9.80665;
        const double sv = e.thickness * gamma * 0.5 + overburden;
        const double k0 = e.material->staticPoisson / (1.0 - e.material->staticPoisson);
        if (e.material->type == DAT_Material::TypeGHE) {
            auto& ghe = static_cast<DAT_GHEmodel&>(*e.material);
            ghe.ComputeStrength({-k0 * sv, -sv, 0.0, 0.0});
            // Without a positive strength the reference strain, and so the
            // whole curve, is undefined.
            if (m_equivalentLinear && (!(ghe.tauF > 0.0) || !std::isfinite(ghe.tauF))) {
                std::printf("ERROR:MaterialStrength\n");
                return false;
            }
        }
        overburden += e.thickness * gamma;
    }

    // The zeros of every node's responses, stored on the threads of the
    // frequency solves (a large column's are over a hundred megabytes).
    ParallelFor(nodeCount, threads, [&](int i, int) { model.nodes[static_cast<size_t>(i)].StoreResponses(); });

    SparseComplexMatrix mass, damping, stiffness;
    AssembleMass(mass, model);
    AssembleDamping(damping, model);
    std::vector<cd> input(static_cast<size_t>(n));
    FrequencySystem system;
    std::vector<std::unique_ptr<FrequencySolver>> solvers(static_cast<size_t>(threads));
    // A batch's solutions row by row (neq x kBatch values), a batch a thread
    std::vector<std::vector<cd>> solutions(static_cast<size_t>(threads));
    auto omegaOf = [period](int k) { return 2.0 * std::numbers::pi * k / period; };

    const int elementCount = static_cast<int>(model.elements.size());
    std::vector<int> updated;  // the non-elastic elements
    for (int i = 0; i < elementCount; ++i)
        if (model.elements[i].material->type != DAT_Material::TypeElastic)
            updated.push_back(i);

    for (int pass = 1; pass <= model.maxIterations && !Stopped(stop); ++pass) {
        // Stiffness of the current moduli; the pattern is the same every pass.
        AssembleStiffness(stiffness, model);
        const bool patternOk = pass == 1 ? system.SetMatrices(stiffness, mass, damping)
                                         : system.SetStiffness(stiffness);
        // The load of a unit input acceleration, -M 1, on the free freedoms.
        const std::vector<cd> u = mass.MultiplyVector(std::vector<cd>(static_cast<size_t>(model.equationCount), 1.0));
        std::vector<cd> rhs;
        for (size_t j = 0; j < model.freedomFlags.size(); ++j)
            if (model.freedomFlags[j] == 0)
                rhs.push_back(-u[static_cast<size_t>(model.equationNumbers[j])]);

        if (progress)
            progress->store(0, std::memory_order_relaxed);
        SolveFailure failure;
        // Frequencies 1 .. analysed - 1 in batches solved side by side.
        constexpr int B = FrequencySystem::kBatch;
        const int frequencies = std::max(0, analysed - 1);
        ParallelFor((frequencies + B - 1) / B, threads, [&](int batch, int thread) {
            if (Stopped(stop) || failure.Failed())
                return;
            const int first = batch * B + 1;
            const int count = std::min(B, frequencies - batch * B);
            RaiseProgress(progress, SaturateToInt(static_cast<double>(first + count - 1) / nf * 100.0));
            auto& solver = solvers[static_cast<size_t>(thread)];
            if (!solver)
                solver = std::make_unique<FrequencySolver>();
            // The count solutions row by row: a node's values for the batch's
            // frequencies side by side, copied into its responses at once.
            std::vector<cd>& rows = solutions[static_cast<size_t>(thread)];
            double omegas[B];
            int status[B];
            for (int l = 0; l < count; ++l)
                omegas[l] = omegaOf(first + l);
            if (patternOk)
                system.SolveSeveralByRow(*solver, omegas, count, rhs, rows, status);
            else
                std::fill(status, status + count, -1);
            for (int l = 0; l < count; ++l)
                if (status[l] != 0) {
                    failure.Record(status[l]);
                    return;
                }
            static_assert(B == OneDimEqFEM::CNode::kRun);
            const cd zeros[B] = {};
            // Each node's responses lie far from the next node's: the lines a
            // few nodes ahead are asked for while this node's are written.
            constexpr int kAhead = 6;
            for (int i = 0; i < nodeCount; ++i) {
                if (i + kAhead < nodeCount) {
                    const auto& ahead = model.nodes[static_cast<size_t>(i + kAhead)].Horizontal();
                    if (static_cast<size_t>(first + count) <= ahead.size()) {
                        __builtin_prefetch(ahead.data() + first, 1);
                        __builtin_prefetch(ahead.data() + first + count - 1, 1);
                    }
                }
                const int eh = model.equationNumbers[2 * static_cast<size_t>(i)];
                const int ev = model.equationNumbers[2 * static_cast<size_t>(i) + 1];
                OneDimEqFEM::CNode& node = model.nodes[static_cast<size_t>(i)];
                node.SetHorizontals(first, count, eh >= 0 ? rows.data() + static_cast<size_t>(eh) * B : zeros);
                if (ev >= 0)  // never in this column: the vertical freedoms are fixed
                    for (int l = 0; l < count; ++l)
                        node.SetVertical(first + l, rows[static_cast<size_t>(ev) * B + static_cast<size_t>(l)]);
            }
        });
        if (failure.Failed()) {
            ReportSolveFailure(failure.Status());
            return false;
        }
        if (Stopped(stop))
            return false;

        // The spectrum of the input motion.
        if (!model.pullBack) {
            input = model.recordSpectrum;
        } else {
            const auto& observed = model.recordSpectrum;
            const auto& node = model.nodes[static_cast<size_t>(model.inputNode)];
            FillSymmetric(input, n, half, observed[0], [&](int k) {
                const cd x = observed[static_cast<size_t>(k)];
                const double w = omegaOf(k);
                const cd divisor = 1.0 - w * w * node.GetHorizontal(k);
                // No finite input gives a motion at a node that cannot move.
                return (x == cd() || divisor == cd()) ? cd() : x / divisor;
            });
        }

        if (!m_equivalentLinear)
            break;
        std::printf("\n等価線形化計算 %d 回目", pass);
        std::vector<double> changes(static_cast<size_t>(elementCount), 0.0);
        std::atomic<bool> notFinite{false};
        if (Stopped(stop))
            return false;
        if (updated.empty())
            break;
        ParallelFor(static_cast<int>(updated.size()), threads, [&](int index, int) {
            if (Stopped(stop))
                return;
            auto& e = model.elements[static_cast<size_t>(updated[static_cast<size_t>(index)])];
            const auto& upper = model.nodes[static_cast<size_t>(e.nodes[0])];
            const auto& lower = model.nodes[static_cast<size_t>(e.nodes[1])];
            // A strain history is real: its half spectrum straight into the
            // transform's own array.
            cd* strain = model.plan.RealSpectrum();
            if (!strain)
                throw std::bad_alloc();
            const cd* hu = upper.Horizontal().data();
            const cd* hl = lower.Horizontal().data();
            const cd* in = input.data();
            const double thickness = e.thickness;
            const int last = analysed - 1;
            strain[0] = cd();
            StrainSpectrum(strain, hl, hu, in, thickness, last);
            std::fill(strain + last + 1, strain + n / 2 + 1, cd());
            const double* history = model.plan.RunBackwardReal();
            const double effective = model.strainRatio * PeakOfHistory(history, static_cast<size_t>(n));
            DAT_Material& m = *e.material;
            const double g = m.g0 * m.ShearModulusRatio(effective);
            const double h = m.DampingRatio(effective);
            const double change = std::fabs(g - m.g) / g;
            if (!std::isfinite(effective) || !std::isfinite(g) || !std::isfinite(h) || !std::isfinite(change))
                notFinite.store(true, std::memory_order_relaxed);
            changes[static_cast<size_t>(updated[static_cast<size_t>(index)])] = change;
            m.StoreState(g, m.poisson, h);
        });
        if (Stopped(stop))
            return false;
        if (notFinite.load())
            return ReportNotFinite();
        double sum = 0.0;
        for (double c : changes)
            sum += c;
        const double average = sum / static_cast<double>(updated.size());
        if (!std::isfinite(average))
            return ReportNotFinite();
        if (averageChange)
            averageChange->store(average, std::memory_order_relaxed);
        if (model.tolerance > average)
            break;  // converged; the moduli just stored are not committed
        for (int i : updated)
            model.elements[static_cast<size_t>(i)].material->Commit();
    }
    if (Stopped(stop))
        return false;

    if (model.pullBack) {
        std::vector<cd> motion;
        TransformBackwardCopy(model.plan, input, motion);
        std::vector<double> gal;
        gal.reserve(motion.size());
        for (const cd& v : motion)
            gal.push_back(100.0 * v.real());
        if (!AllFinite(gal))
            return ReportNotFinite();
        if (result)
            result->insert(result->end(), gal.begin(), gal.end());
        return true;
    }
    if (!m_ratioOutput)
        return false;
    // Absolute acceleration of every node: input times (1 - w^2 H).
    std::vector<double> peaks(static_cast<size_t>(nodeCount));
    const size_t recorded = std::min(static_cast<size_t>(model.records.front().count), static_cast<size_t>(n));
    ParallelFor(nodeCount, threads, [&](int i, int) {
        const auto& node = model.nodes[static_cast<size_t>(i)];
        cd* spectrum = model.plan.RealSpectrum();  // an acceleration history is real
        if (!spectrum)
            throw std::bad_alloc();
        const cd* h = node.Horizontal().data();
        const int stored = static_cast<int>(node.Horizontal().size());
        spectrum[0] = input[0];
        AccelerationSpectrum(spectrum, h, stored, input.data(), period, half);
        peaks[static_cast<size_t>(i)] = PeakOfHistory(model.plan.RunBackwardReal(), recorded);
    });
    if (!AllFinite(peaks))
        return ReportNotFinite();
    if (result)
        result->insert(result->end(), peaks.begin(), peaks.end());
    return true;
}
