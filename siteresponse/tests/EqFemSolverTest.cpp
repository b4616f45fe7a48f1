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

TEST(EqFemSolver, EquivalentLinearRunConvergesAndSoftensWithAmplitude)
{
    // The moduli and damping ratios that the last pass found at the effective strains.
    double previousRatio = 1.0, previousDamping = 0.0;
    for (double peak : {20.0, 150.0, 600.0}) {
        TestColumn column = HdColumn(10, Burst(1024, peak, 7));
        CEqFemModel model;
        const RunOutput out = RunColumn(column, true, true, 0, &model);
        ASSERT_TRUE(out.ok) << out.text;
        EXPECT_LT(out.passes, column.maxIterations) << peak;
        EXPECT_LT(out.averageChange, column.tolerance) << peak;
        double ratio = 0.0, damping = 0.0;
        for (size_t i = 0; i < model.elements.size(); ++i) {
            const DAT_Material& m = *model.elements[i].material;
            EXPECT_NE(model.elements[i].material, model.materials[i]);  // a private copy
            ratio += m.pendingG / m.g0;
            damping += m.pendingH;
        }
        ratio /= double(model.elements.size());
        damping /= double(model.elements.size());
        EXPECT_LT(ratio, previousRatio) << peak;
        EXPECT_GT(damping, previousDamping) << peak;
        previousRatio = ratio;
        previousDamping = damping;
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
    stop = false;
    bool ok = true;
    std::thread worker([&] { ok = job.Run(&stop, &progress, &change, &result); });
    while (change.load() == -9e32)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stop = true;
    worker.join();
    const std::string text = testing::internal::GetCapturedStdout();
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
    Case cases[] = {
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
