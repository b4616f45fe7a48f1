#include "CEqFemModel.h"
#include "ComplexMatrix.h"
#include "DAT_Material.h"
#include "FrequencySystem.h"
#include "SparseComplexMatrix.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace {

using cd = std::complex<double>;

void ExpectNear(cd a, cd b, double tol, const char* what = "")
{
    EXPECT_NEAR(a.real(), b.real(), tol) << what;
    EXPECT_NEAR(a.imag(), b.imag(), tol) << what;
}

// Nodes at the given elevations joined by elements of the given materials,
// freedoms fixed and numbered as the solver does.
void BuildColumn(CEqFemModel& model, const std::vector<double>& elevations,
                 const std::vector<boost::shared_ptr<DAT_Material>>& materials, cd impedance)
{
    for (double y : elevations)
        model.nodes.emplace_back(y, 0.0, 0.0);
    for (size_t i = 0; i + 1 < elevations.size(); ++i) {
        OneDimEqFEM::CEqFemElement e;
        e.nodes[0] = int(i);
        e.nodes[1] = int(i + 1);
        e.thickness = OneDimEqFEM::Distance(model.nodes[i], model.nodes[i + 1]);
        e.material = materials[i];
        e.aboveWater = i == 0;
        model.elements.push_back(e);
    }
    model.baseImpedance = impedance;
    model.FixFreedoms(true);
    model.NumberEquations();
}

boost::shared_ptr<DAT_Material> Elastic(double g, double h, double rho, double rhoSat)
{
    auto m = boost::make_shared<DAT_Elastic>();
    m->rho = rho;
    m->rhoSat = rhoSat;
    m->rhoWater = 0.001;
    m->g0 = g;
    m->SetState(g, 0.3, h);
    return m;
}

} // namespace

TEST(DatMaterial, CommitDerivesTheComplexModuli)
{
    DAT_Elastic m;
    m.StoreState(80.0, 0.25, 0.1);
    EXPECT_EQ(m.g, 0.0);  // stored, not yet current
    m.Commit();
    const cd g(80.0 * (1 - 2 * 0.01), 2 * 0.1 * 80.0 * std::sqrt(1 - 0.01));
    ExpectNear(m.gComplex, g, 1e-12, "G*");
    ExpectNear(m.eComplex, 2.5 * g, 1e-12, "E*");
    ExpectNear(m.kComplex, 2.5 * g / 3.0 / 0.5, 1e-12, "K*");
    ExpectNear(m.gDerived, g, 1e-12, "derived G*");
    ExpectNear(m.lambdaComplex, 2.0 * g * 0.25 / 0.5, 1e-12, "lambda*");
    // D* = (K - 2/3 G) m m^T + 2 G Is.
    ExpectNear(m.d(0, 0), m.kComplex + 4.0 / 3.0 * g, 1e-12, "D00");
    ExpectNear(m.d(0, 1), m.kComplex - 2.0 / 3.0 * g, 1e-12, "D01");
    ExpectNear(m.d(3, 3), g, 1e-12, "D33");
    ExpectNear(m.d(0, 3), 0.0, 0.0, "D03");
    // Poisson's ratio 0.5 makes K* and lambda* infinite, nothing worse.
    m.SetState(80.0, 0.5, 0.1);
    EXPECT_FALSE(std::isfinite(m.lambdaComplex.real()));
    EXPECT_TRUE(std::isfinite(m.gComplex.real()));
}

TEST(DatMaterial, DensitiesAboveAndBelowWater)
{
    DAT_Elastic m;
    m.rho = 0.0017;
    m.rhoSat = 0.0020;
    m.rhoWater = 0.001;
    EXPECT_EQ(m.StressDensity(true), 0.0017);
    EXPECT_EQ(m.StressDensity(false), 0.0020 - 0.001);
    EXPECT_EQ(m.MassDensity(true), 0.0017);
    EXPECT_EQ(m.MassDensity(false), 0.0020);
}

TEST(DatMaterial, GheCurvesAndStrength)
{
    DAT_GHEmodel m;
    m.g0 = 50.0;
    m.tauF = 0.05;  // reference strain 1e-3
    m.hMax = 0.2;
    m.betaH = 1.5;
    m.linear = true;
    for (double strain : {0.0, 1e-4, 1e-3, 1e-2}) {
        const double x = strain / 1e-3;
        EXPECT_NEAR(m.ShearModulusRatio(strain), 1.0 / (1.0 + x), 1e-15) << strain;
        EXPECT_NEAR(m.DampingRatio(strain), 0.2 * std::pow(x / (1.0 + x), 1.5), 1e-15) << strain;
    }
    // Away from the HD kind the curve starts at C1(0) and tends to C2(inf)/x.
    m.linear = false;
    m.c1Zero = 0.9;
    m.c1Inf = 1.2;
    m.c2Zero = 0.7;
    m.c2Inf = 1.3;
    m.alpha = 2.0;
    m.beta = 3.0;
    EXPECT_NEAR(m.ShearModulusRatio(0.0), 0.9, 1e-15);
    EXPECT_NEAR(m.ShearModulusRatio(1e6) * 1e9, 1.3, 1e-3);

    // Compression: s = (p - q sin phi) tan phi; tension keeps a small confinement.
    m.phi = 30.0 * std::numbers::pi / 180.0;
    m.cohesion = 0.01;
    m.strengthFactor = 2.0;
    const double sv = 0.1, k0 = 0.5;
    m.ComputeStrength({-k0 * sv, -sv, 0.0, 0.0});
    const double p = (1 + k0) * sv / 2, q = (1 - k0) * sv / 2;
    EXPECT_NEAR(m.tauF, (0.01 + (p - q * 0.5) * std::tan(m.phi)) / 2.0, 1e-15);
    m.ComputeStrength({0.05, 0.1, 0.0, 0.0});
    EXPECT_NEAR(m.tauF, (0.01 + 0.0101325 * std::tan(m.phi)) / 2.0, 1e-15);
}

TEST(DatMaterial, LaboratoryTableInterpolation)
{
    DAT_Othermoel m;
    m.strains = {1e-5, 1e-4, 1e-3};
    m.ratios = {0.9, 0.6, 0.2};
    m.dampings = {0.02, 0.08, 0.15};
    const struct { double strain, ratio, damping; } cases[] = {
        {1e-4, 0.6, 0.08},                                   // on a point
        {5.5e-4, 0.4, 0.115},                                // halfway, linear in strain
        {0.0, 0.9 + 0.3 / 9e-5 * 1e-5, 0.02 - 0.06 / 9e-5 * 1e-5},  // before the first: first segment
        {2e-3, 0.0001, 0.08 + 0.07 / 9e-4 * 1.9e-3},          // beyond the last: last segment; below 0 gives 0.0001
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(m.ShearModulusRatio(c.strain), c.ratio, 1e-12) << c.strain;
        EXPECT_NEAR(m.DampingRatio(c.strain), c.damping, 1e-12) << c.strain;
    }
    // A repeated strain has no slope; one point is a constant; no point keeps G0 and h.
    m.strains = {1e-4, 1e-4};
    m.ratios = {0.8, 0.5};
    EXPECT_EQ(m.ShearModulusRatio(1e-4), 0.5);
    EXPECT_EQ(m.ShearModulusRatio(1e-5), 0.8);
    m.strains = {1e-4};
    m.ratios = {0.7};
    EXPECT_EQ(m.ShearModulusRatio(1.0), 0.7);
    m.strains.clear();
    m.ratios.clear();
    m.dampings.clear();
    m.h = 0.03;
    EXPECT_EQ(m.ShearModulusRatio(1e-3), 1.0);
    EXPECT_EQ(m.DampingRatio(1e-3), 0.03);
}

TEST(DatMaterial, CloneCopiesEverythingApart)
{
    DAT_Othermoel m;
    m.strains = {1e-4, 1e-3};
    m.ratios = {0.9, 0.5};
    m.SetState(40.0, 0.3, 0.05);
    boost::shared_ptr<DAT_Material> copy = m.Clone();
    copy->SetState(20.0, 0.3, 0.1);
    static_cast<DAT_Othermoel&>(*copy).ratios[0] = 0.1;
    EXPECT_EQ(m.g, 40.0);
    EXPECT_EQ(m.ratios[0], 0.9);
    EXPECT_EQ(copy->type, DAT_Material::TypeTable);
    ExpectNear(copy->d(3, 3), copy->gDerived, 1e-12);
}

TEST(EqFemModel, PointsNodesAndFreedoms)
{
    using OneDimEqFEM::CPoint;
    EXPECT_TRUE(CPoint(1, 5, 0).IsLess(CPoint(2, 5, 0)));
    EXPECT_TRUE(CPoint(9, 4, 0).IsLess(CPoint(1, 5, 0)));
    EXPECT_FALSE(CPoint(1, 5, 0).IsLess(CPoint(1, 5, 0)));
    EXPECT_EQ(OneDimEqFEM::Distance(CPoint(-2, 0, 7), CPoint(-2, 0, 1)), 0.0);  // equal elevations
    EXPECT_EQ(OneDimEqFEM::Distance(CPoint(0, 0, 0), CPoint(-3, 4, 0)), 5.0);

    OneDimEqFEM::CNode node(1.0, 0.0, 0.0);
    node.ResizeResponses(3);
    node.SetHorizontal(2, {1.0, 2.0});
    node.SetVertical(1, {3.0, 0.0});
    EXPECT_EQ(node.GetHorizontal(2), cd(1.0, 2.0));
    EXPECT_EQ(node.GetHorizontal(7), cd());
    EXPECT_EQ(node.GetVertical(1), cd(3.0, 0.0));
    EXPECT_EQ(node.GetVertical(0), cd());

    // Counted, not stored: zeros that read as zeros; stored, they can be set.
    OneDimEqFEM::CNode counted(0.0, 0.0, 0.0);
    counted.CountResponses(4);
    EXPECT_EQ(counted.ResponseCount(), 4);
    EXPECT_TRUE(counted.Horizontal().empty());
    EXPECT_EQ(counted.GetHorizontal(3), cd());
    counted.StoreResponses();
    ASSERT_EQ(counted.Horizontal().size(), 4u);
    counted.SetHorizontal(3, {5.0, -1.0});
    EXPECT_EQ(counted.GetHorizontal(3), cd(5.0, -1.0));
    EXPECT_EQ(counted.GetHorizontal(0), cd());

    CEqFemModel model;
    for (int i = 0; i < 3; ++i)
        model.nodes.emplace_back(-i, 0.0, 0.0);
    model.FixFreedoms(true);
    model.NumberEquations();
    EXPECT_EQ(model.freedomFlags, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(model.equationNumbers, (std::vector<int>{0, -1, 1, -1, 2, -1}));
    EXPECT_EQ(model.equationCount, 3);
    model.FixFreedoms(false);
    model.NumberEquations();
    EXPECT_EQ(model.equationNumbers, (std::vector<int>{0, -1, 1, -1, -1, -1}));
    model.tolerance = 0.1;
    model.Reset(true);
    EXPECT_EQ(model.tolerance, 0.0);
    EXPECT_TRUE(model.nodes.empty());
    EXPECT_TRUE(model.freedomFlags.empty());
}

// The solver writes a node's responses in runs of eight frequencies from 1, 9,
// 17, ... (each run two whole cache lines, copied as a block of known size);
// any other run is copied as it comes. Every entry must land at its own
// index, whichever way it was written, and nothing else may change.
TEST(EqFemModel, RunsOfResponsesLandAtTheirIndices)
{
    using OneDimEqFEM::CNode;
    auto value = [](int node, int k) { return cd(k + 0.25, -100.0 * node - k); };
    const int count = 27;  // frequencies 1 .. 26: three full runs and one of two
    std::vector<CNode> nodes(3);
    for (auto& n : nodes)
        n.ResizeResponses(count);
    // Entry 1 starts a cache line, so the solver's runs fill whole lines.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(nodes[0].Horizontal().data() + 1) % 64, 0u);
    struct Run {
        int node, first, count;
    };
    const Run runs[] = {
        {0, 1, 8}, {0, 9, 8}, {0, 17, 8}, {0, 25, 2},  // the solver's runs
        {1, 2, 8}, {1, 10, 3}, {1, 26, 1},             // runs off the line boundary
        {2, 1, 7}, {2, 19, 8},                         // short, and a full one off the boundary
    };
    std::vector<std::vector<bool>> written(3, std::vector<bool>(count, false));
    for (const Run& r : runs) {
        std::vector<cd> values;
        for (int k = r.first; k < r.first + r.count; ++k) {
            values.push_back(value(r.node, k));
            written[static_cast<size_t>(r.node)][static_cast<size_t>(k)] = true;
        }
        nodes[static_cast<size_t>(r.node)].SetHorizontals(r.first, r.count, values.data());
    }
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(nodes[static_cast<size_t>(i)].GetHorizontal(k),
                      written[static_cast<size_t>(i)][static_cast<size_t>(k)] ? value(i, k) : cd())
                << "node " << i << " k " << k;
    // A copy (the node list grows by copying) keeps the values and the layout.
    const CNode copy = nodes[0];
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copy.Horizontal().data() + 1) % 64, 0u);
    EXPECT_EQ(copy.GetHorizontal(25), value(0, 25));
}

TEST(ComplexMatrix, BlocksAndExpressions)
{
    const cd g(30.0, 2.0), lambda(70.0, 5.0);
    const ComplexMatrix k = ElementStiffness(g, lambda, 2.0);
    ExpectNear(k(0, 0), g / 2.0, 1e-14);
    ExpectNear(k(2, 0), -g / 2.0, 1e-14);
    ExpectNear(k(1, 1), (lambda + 2.0 * g) / 2.0, 1e-14);
    ExpectNear(k(3, 1), -(lambda + 2.0 * g) / 2.0, 1e-14);
    ExpectNear(k(0, 1), 0.0, 0.0);
    const ComplexMatrix m = ElementMass(0.0018, 2.0);
    ExpectNear(m(0, 0), 0.0036 / 3.0, 1e-18);
    ExpectNear(m(0, 2), 0.0036 / 6.0, 1e-18);
    ExpectNear(m(3, 1), 0.0036 / 6.0, 1e-18);
    ExpectNear(m(0, 1), 0.0, 0.0);
    EXPECT_EQ(StrainRow(4.0), (std::vector<cd>{-0.25, 0.25}));

    ComplexMatrix a(2, 3, 1.0), b(2, 3, cd(0.0, 1.0));
    ComplexMatrix c = cd(2.0) * a + cd(0.0, 3.0) * b;
    EXPECT_EQ(c.Rows(), 2);
    EXPECT_EQ(c.Columns(), 3);
    EXPECT_EQ(c(1, 2), cd(-1.0, 0.0));
    c = cd(0.5) * c;  // a matrix scaled into itself
    EXPECT_EQ(c(0, 0), cd(-0.5, 0.0));
    EXPECT_THROW(c = cd(1.0) * a + cd(1.0) * ComplexMatrix(3, 2), std::invalid_argument);
}

TEST(SparseComplexMatrix, EntriesArithmeticAndCompressedRows)
{
    SparseComplexMatrix a(3);
    a.AddEntry(0, 0, 2.0);
    a.AddEntry(0, 0, 3.0);  // added twice: the sum
    a.AddEntry(1, 2, 0.0);  // a zero is still an entry
    a.AddEntry(2, 1, cd(0.0, 1.0));
    a.AddEntry(5, 0, 1.0);  // outside: ignored
    a.BuildCompressedRows();
    EXPECT_EQ(a.RowStarts(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a.ColumnIndices(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(a.Values(), (std::vector<cd>{5.0, 0.0, cd(0.0, 1.0)}));

    SparseComplexMatrix b(3);
    b.AddEntry(1, 1, 4.0);
    const SparseComplexMatrix d = a - b;
    EXPECT_EQ(d.Row(1).at(1), cd(-4.0));  // created with the negated value
    EXPECT_EQ((a + b).Row(1).size(), 2u);
    EXPECT_EQ((a * 2.0).Row(0).at(0), cd(10.0));
    EXPECT_EQ((a * cd(0.0, 1.0)).Row(2).at(1), cd(-1.0));
    EXPECT_EQ(a.MultiplyVector({1.0, 2.0, 3.0}), (std::vector<cd>{5.0, 0.0, cd(0.0, 2.0)}));
    a.Resize(4);
    EXPECT_TRUE(a.RowStarts().empty());
    EXPECT_EQ(a.Order(), 4);
    EXPECT_EQ(a.Row(0).at(0), cd(5.0));
}

TEST(SparseComplexMatrix, SolveAndItsFailures)
{
    SparseComplexMatrix one(1);
    one.AddEntry(0, 0, cd(2.0, 1.0));
    std::vector<cd> b{cd(3.0, -1.0)};
    ASSERT_TRUE(SolveSystem(one, b));
    ExpectNear(b[0], cd(3.0, -1.0) / cd(2.0, 1.0), 1e-15);

    const struct { const char* name; int order; std::vector<std::pair<int, int>> entries; int status; } cases[] = {
        {"empty", 0, {}, -1},
        {"zero pivot", 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, -4},  // all ones: singular
        {"zero column", 2, {{0, 0}, {1, 0}}, -4},
    };
    for (const auto& c : cases) {
        SparseComplexMatrix m(c.order);
        for (auto [i, j] : c.entries)
            m.AddEntry(i, j, 1.0);
        std::vector<cd> rhs(static_cast<size_t>(c.order), 1.0);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(SolveSystem(m, rhs)) << c.name;
        const std::string expected = std::string(SolveStatusText(c.status)) + "\nSolve Error : "
                                     + std::to_string(c.status) + " 開発元にご連絡下さい\n";
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected) << c.name;
    }
    EXPECT_STREQ(SolveStatusText(-4), "0 pivotがあります。factorizationが問題です");
    EXPECT_STREQ(SolveStatusText(-1), "入力に矛盾があります");
    EXPECT_STREQ(SolveStatusText(-9), "");
}

TEST(SparseComplexMatrix, AssemblyOfAColumn)
{
    CEqFemModel model;
    auto top = Elastic(20.0, 0.05, 0.0017, 0.0019);
    auto bottom = Elastic(60.0, 0.02, 0.0018, 0.0021);
    BuildColumn(model, {0.0, -2.0, -5.0}, {top, bottom}, cd(1.5, 0.1));
    SparseComplexMatrix k, m, c;
    AssembleStiffness(k, model);
    AssembleMass(m, model);
    AssembleDamping(c, model);
    ASSERT_EQ(k.Order(), 3);
    // An interior node collects G*/H of both neighbours.
    ExpectNear(k.Row(1).at(1), top->gComplex / 2.0 + bottom->gComplex / 3.0, 1e-12);
    ExpectNear(k.Row(0).at(1), -top->gComplex / 2.0, 1e-12);
    EXPECT_EQ(k.Row(0).count(2), 0u);
    // Mass: rho above water, rho sat below; the 1/3 and 1/6 entries.
    ExpectNear(m.Row(0).at(0), 0.0017 * 2.0 / 3.0, 1e-18);
    ExpectNear(m.Row(1).at(1), 0.0017 * 2.0 / 3.0 + 0.0021 * 3.0 / 3.0, 1e-18);
    ExpectNear(m.Row(2).at(1), 0.0021 * 3.0 / 6.0, 1e-18);
    // The dashpot sits on the base's horizontal freedom alone.
    EXPECT_EQ(c.Row(2).size(), 1u);
    EXPECT_EQ(c.Row(2).at(2), cd(1.5, 0.1));
    EXPECT_TRUE(c.Row(0).empty());
    model.FixFreedoms(false);
    model.NumberEquations();
    AssembleDamping(c, model);
    EXPECT_EQ(c.Order(), 2);
    EXPECT_TRUE(c.Row(1).empty());
}

TEST(SparseComplexMatrix, FrequencySolveMatchesTheMatrixArithmetic)
{
    CEqFemModel model;
    std::vector<double> y;
    std::vector<boost::shared_ptr<DAT_Material>> mats;
    for (int i = 0; i <= 12; ++i)
        y.push_back(-1.5 * i);
    for (int i = 0; i < 12; ++i)
        mats.push_back(Elastic(30.0 + 5.0 * i, 0.03, 0.0018, 0.002));
    BuildColumn(model, y, mats, cd(1.2, 0.05));
    SparseComplexMatrix k, m, c;
    AssembleStiffness(k, model);
    AssembleMass(m, model);
    AssembleDamping(c, model);
    std::vector<cd> load(2 * y.size());
    const std::vector<cd> u = m.MultiplyVector(std::vector<cd>(y.size(), 1.0));
    for (size_t i = 0; i < y.size(); ++i)
        load[2 * i] = -u[i];

    FrequencySystem system;
    ASSERT_TRUE(system.SetMatrices(k, m, c));
    FrequencySolver solver;
    for (double w : {3.0, 17.0, 40.0}) {
        SparseComplexMatrix d = k - m * (w * w) + c * cd(0.0, w);
        std::vector<cd> reference;
        ASSERT_TRUE(SolveFrequency(reference, d, load, model.freedomFlags, model));
        ASSERT_EQ(reference.size(), load.size());
        std::vector<cd> rhs, x;
        for (size_t i = 0; i < y.size(); ++i)
            rhs.push_back(load[2 * i]);
        ASSERT_EQ(system.Solve(solver, w, rhs, x), 0);
        // The column's chain is factorised as a band matrix, the reference by
        // the general sparse LU: they differ in rounding only.
        for (size_t i = 0; i < y.size(); ++i) {
            EXPECT_LE(std::abs(x[i] - reference[2 * i]), 1e-13 * std::abs(reference[2 * i])) << w << " " << i;
            EXPECT_EQ(reference[2 * i + 1], cd());  // fixed freedoms keep 0
        }
    }
    // K of another pass has the same pattern; a foreign entry is refused.
    SparseComplexMatrix other = k * 2.0;
    EXPECT_TRUE(system.SetStiffness(other));
    other.AddEntry(0, 5, 1.0);
    EXPECT_FALSE(system.SetStiffness(other));
    EXPECT_FALSE(system.SetMatrices(k, SparseComplexMatrix(2), c));
}
