#include "CEqFemModel.h"
#include "EqFemInput.h"
#include "EqFemSolverJob.h"
#include "EqFemTestColumn.h"
#include "SparseComplexMatrix.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>

namespace {

using cd = std::complex<double>;
constexpr double kPi = std::numbers::pi;

cd ComplexModulus(double g, double h)
{
    return g * cd(1.0 - 2.0 * h * h, 2.0 * h * std::sqrt(1.0 - h * h));
}

// Absolute acceleration of the surface (or of the base) of a uniform damped
// layer over an elastic half-space, over the outcrop motion of the half-space.
cd LayerTransfer(double omega, double rho, double vs, double h, double thickness, double rhoB, double vsB,
                 double hB, bool surface)
{
    const cd vsLayer = std::sqrt(ComplexModulus(rho * vs * vs, h) / rho);
    const cd vsBase = std::sqrt(ComplexModulus(rhoB * vsB * vsB, hB) / rhoB);
    const cd ratio = rho * vsLayer / (rhoB * vsBase);
    const cd kh = omega * thickness / vsLayer;
    const cd den = std::cos(kh) + cd(0.0, 1.0) * ratio * std::sin(kh);
    return (surface ? 1.0 : std::cos(kh)) / den;
}

struct RunOutput {
    bool ok = false;
    std::vector<double> result;
    std::string text;
    int passes = 0;
    double averageChange = -9e32;
    int progress = -1;  // as the run left it
};

RunOutput RunColumn(const TestColumn& column, bool equivalentLinear, bool ratioOutput, int threads = 0,
                    CEqFemModel* keep = nullptr)
{
    ScratchFolder folder;
    WriteColumn(folder.Path(), column);
    EqFemSolverJob job(ListPath(folder.Path()), folder.Path());
    job.SetEquivalentLinear(equivalentLinear);
    job.SetRatioOutput(ratioOutput);
    job.SetThreadCount(threads);
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    std::atomic<double> change{-9e32};
    RunOutput out;
    testing::internal::CaptureStdout();
    out.ok = keep ? job.Analyse(*keep, &stop, &progress, &change, &out.result)
                  : job.Run(&stop, &progress, &change, &out.result);
    out.text = testing::internal::GetCapturedStdout();
    for (size_t at = 0; (at = out.text.find("等価線形化計算", at)) != std::string::npos; ++at)
        ++out.passes;
    out.averageChange = change.load();
    out.progress = progress.load();
    return out;
}

// A decaying noise burst in gal with the given peak.
std::vector<double> Burst(int n, double peak, unsigned seed)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> a(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j)
        a[j] = noise(gen) * std::exp(-4.0 * j / n) * std::sin(kPi * j / n);
    double m = 0.0;
    for (double v : a)
        m = std::max(m, std::fabs(v));
    for (double& v : a)
        v *= peak / m;
    return a;
}

double PeakOf(const std::vector<double>& v)
{
    double m = 0.0;
    for (double x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

const double kRho = 0.0018, kVs = 200.0, kH = 0.05, kThickness = 20.0;

TestColumn Layer(int elements)
{
    TestColumn c = UniformLayer(elements, kThickness, ElasticBlock(kRho, kVs, kH));
    c.record = std::vector<double>(256, 0.0);
    return c;
}

// A column of HD material, stiffening with depth, 2 m elements.
TestColumn HdColumn(int elements, const std::vector<double>& record)
{
    TestColumn c;
    for (int i = 0; i < elements; ++i) {
        c.blocks.push_back(HdBlock(0.0018, 150.0 + 10.0 * i, 0.01, 30.0, 0.2, 1.0));
        c.elements.push_back({i, 4, 1});
    }
    for (int i = 0; i <= elements; ++i)
        c.elevations.push_back(-2.0 * i);
    c.record = record;
    c.tolerance = 0.01;
    c.maxIterations = 20;
    return c;
}

// What the update of a pass must give every element of an HD column (GHE
// with all C values 1, as HdColumn writes it) analysed with its current G and h:
// its own linear solve (a tridiagonal system of the horizontal freedoms), the
// strain histories by a plain inverse DFT, then G0 / (1 + ge / gr) and
// hmax (1 - G/G0)^betaH at ge = ratio x peak strain, gr = tauF / G0 with tauF
// from the stresses at the element's middle under g = 9.80665.
struct ElementUpdate {
    double g, h;
};

std::vector<ElementUpdate> IndependentUpdate(const TestColumn& c, const CEqFemModel& model)
{
    const size_t ne = c.elements.size(), nodes = ne + 1;
    const std::vector<double>& x = model.records.front().samples;
    const size_t n = x.size();
    std::vector<cd> twiddle(n);  // e^(2 pi i m / N)
    for (size_t m = 0; m < n; ++m)
        twiddle[m] = std::polar(1.0, 2.0 * kPi * double(m) / double(n));
    const size_t nf = static_cast<size_t>(model.nf);
    std::vector<cd> spectrum(nf);
    for (size_t k = 1; k < nf; ++k) {
        for (size_t j = 0; j < n; ++j)
            spectrum[k] += x[j] * std::conj(twiddle[j * k % n]);
        spectrum[k] /= double(n);
    }
    const cd baseG = ComplexModulus(c.baseRho * c.baseVs * c.baseVs, c.baseH);
    const cd impedance = c.baseRho * std::sqrt(baseG / c.baseRho);

    std::vector<double> thickness(ne), mass(ne);
    std::vector<cd> stiffness(ne);
    for (size_t e = 0; e < ne; ++e) {
        const DAT_Material& m = *model.elements[e].material;
        thickness[e] = c.elevations[e] - c.elevations[e + 1];
        stiffness[e] = ComplexModulus(m.g, m.h) / thickness[e];
        mass[e] = c.blocks[c.elements[e].block].values[0] * thickness[e];
    }
    // responses[k][i]: relative displacement of node i for a unit input acceleration.
    std::vector<std::vector<cd>> responses(nf, std::vector<cd>(nodes));
    for (size_t k = 1; k < nf; ++k) {
        const double w = 2.0 * kPi * double(k) / (double(n) * c.dt);
        std::vector<cd> diag(nodes), off(ne), load(nodes);
        for (size_t e = 0; e < ne; ++e) {
            diag[e] += stiffness[e] - w * w * mass[e] / 3.0;
            diag[e + 1] += stiffness[e] - w * w * mass[e] / 3.0;
            off[e] = -stiffness[e] - w * w * mass[e] / 6.0;
            load[e] -= mass[e] / 2.0;
            load[e + 1] -= mass[e] / 2.0;
        }
        diag[ne] += cd(0.0, w) * impedance;
        for (size_t i = 1; i < nodes; ++i) {  // Thomas algorithm
            const cd f = off[i - 1] / diag[i - 1];
            diag[i] -= f * off[i - 1];
            load[i] -= f * load[i - 1];
        }
        responses[k][ne] = load[ne] / diag[ne];
        for (size_t i = ne; i-- > 0;)
            responses[k][i] = (load[i] - off[i] * responses[k][i + 1]) / diag[i];
    }

    std::vector<ElementUpdate> out;
    double above = 0.0;
    for (size_t e = 0; e < ne; ++e) {
        const std::vector<double>& v = c.blocks[c.elements[e].block].values;
        const double rho = v[0], g0 = v[3], phi = v[6] * kPi / 180.0, cohesion = v[7], betaH = v[14],
                     hmax = v[15], k0 = v[17] / (1.0 - v[17]);
        const double unit = rho * 9.80665;
        const double sv = above + unit * thickness[e] / 2.0;
        above += unit * thickness[e];
        const double p = sv * (1.0 + k0) / 2.0, q = sv * (1.0 - k0) / 2.0;
        const double reference = (cohesion + (p - q * std::sin(phi)) * std::tan(phi)) / v[16] / g0;
        double peak = 0.0;
        for (size_t j = 0; j < n; ++j) {
            double strain = 0.0;  // the real part of sum S[k] e^(2 pi i jk/N) over k and N - k
            for (size_t k = 1; k < nf; ++k) {
                const cd sk = (responses[k][e + 1] - responses[k][e]) / thickness[e] * spectrum[k];
                strain += (2 * k == n ? 1.0 : 2.0) * (sk * twiddle[j * k % n]).real();
            }
            peak = std::max(peak, std::fabs(strain));
        }
        const double ratio = 1.0 / (1.0 + c.strainRatio * peak / reference);
        out.push_back({g0 * ratio, hmax * std::pow(1.0 - ratio, betaH)});
    }
    return out;
}

} // namespace

TEST(EqFemSolver, TransferFunctionMatchesTheClosedFormAndConverges)
{
    const double rhoB = 0.002, vsB = 600.0, hB = 0.02;
    for (bool rigid : {false, true}) {
        for (double f : {1.5, 2.5, 6.0}) {
            const double w = 2.0 * kPi * f;
            double previous = 1.0;
            for (int elements : {10, 20, 40, 80}) {
                ScratchFolder folder;
                TestColumn column = Layer(elements);
                column.baseRho = rhoB;
                column.baseVs = rigid ? 1e7 : vsB;
                column.baseH = hB;
                WriteColumn(folder.Path(), column);
                CEqFemModel model;
                testing::internal::CaptureStdout();
                ASSERT_TRUE(ReadEqFemInput(model, ListPath(folder.Path()), folder.Path()));
                testing::internal::GetCapturedStdout();
                model.FixFreedoms(true);
                model.NumberEquations();
                SparseComplexMatrix k, m, c;
                AssembleStiffness(k, model);
                AssembleMass(m, model);
                AssembleDamping(c, model);
                const std::vector<cd> u = m.MultiplyVector(std::vector<cd>(model.nodes.size(), 1.0));
                std::vector<cd> load(2 * model.nodes.size());
                for (size_t i = 0; i < model.nodes.size(); ++i)
                    load[2 * i] = -u[i];
                SparseComplexMatrix d = k - m * (w * w) + c * cd(0.0, w);
                std::vector<cd> x;
                ASSERT_TRUE(SolveFrequency(x, d, load, model.freedomFlags, model));
                const cd surface = 1.0 - w * w * x.front();
                const cd base = 1.0 - w * w * x[x.size() - 2];
                const cd exactSurface = LayerTransfer(w, kRho, kVs, kH, kThickness, rhoB, column.baseVs, hB, true);
                const cd exactBase = LayerTransfer(w, kRho, kVs, kH, kThickness, rhoB, column.baseVs, hB, false);
                const double error = std::abs(surface - exactSurface) / std::abs(exactSurface);
                EXPECT_LT(error, previous) << "f " << f << " elements " << elements;  // refining helps
                if (elements == 80) {
                    EXPECT_LT(error, 1e-3) << "f " << f;
                    EXPECT_LT(std::abs(base - exactBase) / std::abs(exactBase), 1e-3) << "f " << f;
                    if (rigid) {  // surface over base as on a rigid base: 1/cos(k H)
                        const cd kh = w * kThickness / std::sqrt(ComplexModulus(kRho * kVs * kVs, kH) / kRho);
                        EXPECT_LT(std::abs(surface / base * std::cos(kh) - 1.0), 1e-3) << "f " << f;
                    }
                }
                previous = error;
            }
        }
    }
}

TEST(EqFemSolver, HarmonicRecordGivesTheTransferFunctionPeaks)
{
    // 2 Hz on the grid of N = 2048 samples of 1/256 s: an exact period.
    TestColumn column = Layer(40);
    column.dt = 1.0 / 256;
    column.record.clear();
    for (int j = 0; j < 2048; ++j)
        column.record.push_back(100.0 * std::cos(2.0 * kPi * 2.0 * j / 256.0));
    const RunOutput out = RunColumn(column, false, true);
    ASSERT_TRUE(out.ok) << out.text;
    ASSERT_EQ(out.result.size(), 41u);
    const double w = 2.0 * kPi * 2.0;
    const double surface = std::abs(LayerTransfer(w, kRho, kVs, kH, kThickness, 0.002, 600.0, 0.02, true));
    const double base = std::abs(LayerTransfer(w, kRho, kVs, kH, kThickness, 0.002, 600.0, 0.02, false));
    EXPECT_NEAR(out.result.front() / 1.0, surface, 3e-3 * surface);  // record peak 100 gal = 1 m/s2
    EXPECT_NEAR(out.result.back() / 1.0, base, 3e-3 * base);
    EXPECT_EQ(out.passes, 0);
}

TEST(EqFemSolver, PullBackThenResponseReproducesTheObservedMotion)
{
    TestColumn column = HdColumn(8, Burst(1024, 250.0, 3));
    column.pullBack = true;
    column.inputNode = 0;  // observed at the surface
    const RunOutput back = RunColumn(column, false, false);
    ASSERT_TRUE(back.ok) << back.text;
    ASSERT_EQ(back.result.size(), 1024u);

    TestColumn forward = column;
    forward.pullBack = false;
    forward.record = back.result;
    const RunOutput response = RunColumn(forward, false, true);
    ASSERT_TRUE(response.ok) << response.text;
    EXPECT_NEAR(response.result.front(), PeakOf(column.record) / 100.0, 1e-9 * PeakOf(column.record));
}

TEST(EqFemSolver, ThreadsChangeNoDigit)
{
    TestColumn column = HdColumn(10, Burst(1024, 300.0, 5));
    const RunOutput serial = RunColumn(column, true, true, 1);
    const RunOutput parallel = RunColumn(column, true, true, 4);
    ASSERT_TRUE(serial.ok);
    EXPECT_EQ(serial.result, parallel.result);
    EXPECT_EQ(serial.averageChange, parallel.averageChange);
    EXPECT_EQ(serial.passes, parallel.passes);
    column.pullBack = true;
    column.inputNode = 3;
    EXPECT_EQ(RunColumn(column, true, false, 1).result, RunColumn(column, true, false, 3).result);
}

TEST(EqFemSolver, EquivalentLinearRunMatchesAnIndependentComputation)
{
    // Three HD elements, 40 samples rising to the end, so that the column
    // rings on in the appended zeros. From
    //   python3 siteresponse/tests/scripts/equivalent_linear_reference.py
    // nf 26 passes 3 average change 0.0086547252091525185
    // analysed G 28.635710290207491 30.196710372133044 36.834683290849149
    // analysed h 0.058589084986629673 0.068937889009839215 0.058382609416189335
    // updated G 28.413313843323241 29.792878341034655 37.004249135836993
    // updated h 0.059687339045317339 0.070690632200370418 0.057730683829923128
    // peaks over n 2.035996637692925 1.7502444796560903 2.2498240998752941 2.0513132506901508
    // peaks over N 5.9348240999624844 3.8753051212112415 2.2973030832688472 2.0513132506901508
    std::vector<double> record;
    for (int j = 0; j < 40; ++j)
        record.push_back(300.0 * std::pow(j / 39.0, 3) * std::sin(2.0 * kPi * 6.0 * j / 128.0));
    TestColumn column = HdColumn(3, record);
    CEqFemModel model;
    const RunOutput out = RunColumn(column, true, true, 0, &model);
    ASSERT_TRUE(out.ok) << out.text;
    EXPECT_EQ(out.passes, 3);
    EXPECT_NEAR(out.averageChange, 0.0086547252091525185, 1e-12);
    const double analysedG[] = {28.635710290207491, 30.196710372133044, 36.834683290849149};
    const double analysedH[] = {0.058589084986629673, 0.068937889009839215, 0.058382609416189335};
    const double updatedG[] = {28.413313843323241, 29.792878341034655, 37.004249135836993};
    const double updatedH[] = {0.059687339045317339, 0.070690632200370418, 0.057730683829923128};
    ASSERT_EQ(model.elements.size(), 3u);
    for (size_t e = 0; e < 3; ++e) {
        const DAT_Material& m = *model.elements[e].material;
        EXPECT_NEAR(m.g, analysedG[e], 1e-9 * analysedG[e]) << e;
        EXPECT_NEAR(m.h, analysedH[e], 1e-9 * analysedH[e]) << e;
        EXPECT_NEAR(m.pendingG, updatedG[e], 1e-9 * updatedG[e]) << e;  // converged: stored, not committed
        EXPECT_NEAR(m.pendingH, updatedH[e], 1e-9 * updatedH[e]) << e;
    }
    // The peaks over the 40 recorded samples, not over all 64.
    const double peaks[] = {2.035996637692925, 1.7502444796560903, 2.2498240998752941, 2.0513132506901508};
    ASSERT_EQ(out.result.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(out.result[i], peaks[i], 1e-9 * peaks[i]) << i;
    // The last pass analysed k = 1 .. 25 of Nf = 26: 25 / 26 x 100 = 96.15, never 100.
    EXPECT_EQ(out.progress, 96);
}

TEST(EqFemSolver, EquivalentLinearRunEndsAtTheFixedPointOfItsCurves)
{
    // Whatever the amplitude: one linear solve with the G and h of the last
    // pass gives, through ratio x peak strain and the curves, the values the
    // update stored; the column softens and damps more as the record grows.
    double previousRatio = 1.0, previousDamping = 0.0;
    for (double peak : {20.0, 150.0, 600.0}) {
        TestColumn column = HdColumn(10, Burst(1024, peak, 7));
        CEqFemModel model;
        const RunOutput out = RunColumn(column, true, true, 0, &model);
        ASSERT_TRUE(out.ok) << out.text;
        EXPECT_LT(out.passes, column.maxIterations) << peak;
        const std::vector<ElementUpdate> expected = IndependentUpdate(column, model);
        double ratio = 0.0, damping = 0.0, change = 0.0;
        for (size_t i = 0; i < model.elements.size(); ++i) {
            const DAT_Material& m = *model.elements[i].material;
            EXPECT_NE(model.elements[i].material, model.materials[i]);  // a private copy
            EXPECT_NEAR(m.pendingG, expected[i].g, 1e-9 * expected[i].g) << peak << " element " << i;
            EXPECT_NEAR(m.pendingH, expected[i].h, 1e-9 * expected[i].h + 1e-15) << peak << " element " << i;
            change += std::fabs(m.pendingG - m.g) / m.pendingG;
            ratio += m.pendingG / m.g0;
            damping += m.pendingH;
        }
        const double count = double(model.elements.size());
        // The mean change of the last pass, relative to the new modulus, is
        // what was reported, and it is below the tolerance.
        EXPECT_NEAR(out.averageChange, change / count, 1e-12) << peak;
        EXPECT_LT(out.averageChange, column.tolerance) << peak;
        EXPECT_LT(ratio / count, previousRatio) << peak;
        EXPECT_GT(damping / count, previousDamping) << peak;
        previousRatio = ratio / count;
        previousDamping = damping / count;
    }
    EXPECT_LT(previousRatio, 0.8);  // the strongest record softens the column clearly
}

TEST(EqFemSolver, EdgeCasesOfTheIteration)
{
    const std::vector<double> record = Burst(512, 200.0, 11);
    const TestColumn hd = HdColumn(6, record);
    const RunOutput linear = RunColumn(hd, false, true);
    ASSERT_TRUE(linear.ok);

    // No pass at all: the input spectrum stays zero.
    TestColumn none = hd;
    none.maxIterations = 0;
    RunOutput out = RunColumn(none, true, true);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.result, std::vector<double>(7, 0.0));
    none.pullBack = true;
    out = RunColumn(none, true, false);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.result, std::vector<double>(512, 0.0));

    // One pass without convergence: analysed once with the small-strain moduli,
    // the update committed but not analysed.
    TestColumn once = hd;
    once.maxIterations = 1;
    once.tolerance = 1e-12;
    CEqFemModel model;
    out = RunColumn(once, true, true, 0, &model);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.passes, 1);
    EXPECT_EQ(out.result, linear.result);
    EXPECT_LT(model.elements[0].material->g, model.elements[0].material->g0);

    // Converged in the first pass: the stored moduli are not committed.
    TestColumn loose = hd;
    loose.tolerance = 1e9;
    CEqFemModel looseModel;
    out = RunColumn(loose, true, true, 0, &looseModel);
    EXPECT_EQ(out.passes, 1);
    EXPECT_EQ(out.result, linear.result);
    EXPECT_EQ(looseModel.elements[0].material->g, looseModel.elements[0].material->g0);

    // An all-elastic column with the equivalent-linear flag: one pass line, no
    // average change, the complex-response result.
    TestColumn elastic = Layer(8);
    elastic.record = record;
    const RunOutput plain = RunColumn(elastic, false, true);
    out = RunColumn(elastic, true, true);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.passes, 1);
    EXPECT_EQ(out.averageChange, -9e32);
    EXPECT_EQ(out.result, plain.result);

    // Nf = 1: nothing analysed; the nodes move with the record, and a pull-back
    // gives the observed record back.
    TestColumn still = hd;
    still.fmax = 0.0;
    out = RunColumn(still, true, true);
    ASSERT_TRUE(out.ok);
    for (double p : out.result)
        EXPECT_NEAR(p, PeakOf(record) / 100.0, 1e-12);
    still.pullBack = true;
    out = RunColumn(still, true, false);
    ASSERT_EQ(out.result.size(), 512u);
    for (size_t j = 0; j < record.size(); ++j)
        EXPECT_NEAR(out.result[j], record[j], 1e-10);

    // A response run without the ratio output analyses and reports nothing.
    out = RunColumn(hd, true, false);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.result.empty());
    EXPECT_GT(out.passes, 0);
}

TEST(EqFemSolver, StopFlag)
{
    ScratchFolder folder;
    TestColumn column = HdColumn(40, Burst(4096, 400.0, 13));
    column.tolerance = 1e-12;  // never converges
    WriteColumn(folder.Path(), column);
    EqFemSolverJob job(ListPath(folder.Path()), folder.Path());
    job.SetEquivalentLinear(true);
    job.SetRatioOutput(true);
    std::vector<double> result;
    std::atomic<bool> stop{true};
    std::atomic<int> progress{0};
    std::atomic<double> change{-9e32};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(job.Run(&stop, &progress, &change, &result));  // stopped before the first pass
    EXPECT_TRUE(result.empty());

    // Stopped while a later pass runs: the first average change is the sign.
    // The wait is bounded: a run that ends or stalls without a pass fails the
    // test instead of hanging it.
    stop = false;
    bool ok = true;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        ok = job.Run(&stop, &progress, &change, &result);
        finished = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (change.load() == -9e32 && !finished.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool passEnded = change.load() != -9e32;
    stop = true;
    worker.join();
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(passEnded) << "no pass ended within 60 s";
    EXPECT_FALSE(ok);
    EXPECT_TRUE(result.empty());
    EXPECT_LT(progress.load(), 100);
    EXPECT_NE(text.find("等価線形化計算 1 回目"), std::string::npos);
}

TEST(EqFemSolver, ColumnsItCannotAnalyse)
{
    const std::vector<double> record = Burst(256, 100.0, 17);
    struct Case {
        const char* name;
        TestColumn column;
        bool equivalentLinear;
        const char* message;
    };
    TestColumn singular = Layer(4);
    singular.blocks = {{5, {0.0, 0.0, 0.001, 0.0, 0.3, 0.05, 0.3}}};  // no stiffness, no mass
    TestColumn flat = Layer(4);
    flat.elevations[2] = flat.elevations[1];
    TestColumn observed = Layer(4);
    observed.pullBack = true;
    observed.inputNode = 9;
    TestColumn weak = HdColumn(3, record);
    weak.blocks[0] = HdBlock(0.0018, 150.0, 0.0, 0.0, 0.2, 1.0);
    // A laboratory table whose modulus ratio is 0 everywhere: the first update
    // gives G = 0 and an infinite relative change.
    TestColumn table = HdColumn(3, record);
    table.blocks[1] = {2, {0.0018, 0.0018, 0.001, 60.0, 0.45, 0.02, 0.45, 2, 1e-6, 1e-3, 0.0, 0.0, 0.02, 0.1}};
    // A record sample written "nan" once ran to a peak of 0 at every node.
    TestColumn nan = HdColumn(3, record);
    nan.record[5] = std::nan("");
    Case cases[] = {
        {"NaN in the record", nan, true, "SesmicData:Reading error\n"},
        {"modulus ratio 0", table, true, "ERROR:NotFinite\n"},
        {"singular system", singular, false, "0 pivotがあります。factorizationが問題です\nSolve Error : -4 開発元にご連絡下さい\n"},
        {"element without thickness", flat, false, "ERROR:ElemThickness\n"},
        {"observation node outside", observed, false, "ERROR:InputNode\n"},
        {"no strength", weak, true, "ERROR:MaterialStrength\n"},
    };
    for (Case& c : cases) {
        if (c.column.record.size() < 8)
            c.column.record = record;
        const RunOutput out = RunColumn(c.column, c.equivalentLinear, true);
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_TRUE(out.result.empty()) << c.name;
        EXPECT_NE(out.text.find(c.message), std::string::npos) << c.name << ": " << out.text;
    }
    // Unreadable input ends the run at once.
    EqFemSolverJob job("/nonexistent/input_EQFEM_FF.inp", "/nonexistent/");
    std::vector<double> result;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(job.Run(nullptr, nullptr, nullptr, &result));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Filelist:Reading error"), std::string::npos);
}
