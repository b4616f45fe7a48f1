// The analysis job: the input files it writes (field by field), what the
// engine reads back from them and computes, and the refusals of jobs whose
// indices do not fit.
#include "AnalysisTestHost.h"
#include "CEqFemModel.h"
#include "EqFemInput.h"
#include "EqFemJob.h"
#include "EqFemSolverJob.h"
#include "EqFemTestColumn.h"
#include "ResponseAnalysisSetting.h"
#include "TextFile.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <complex>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The expected densities divide by this, so it has to agree with the writer's own gravity to about
// 1e-15 in relative terms.
constexpr double kG = 9.80655;

// A file that cannot be opened reads as a marker text and not as an empty string, so a test that
// expects an empty file still fails when the file is absent.
QString ReadText(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    // Decoding as CP932 lets Japanese comment lines compare as text, and folding CRLF to LF lets
    // one expected string fit either line ending.
    QString text = DecodeCp932(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The value lines of a file: every line that is not a "//" comment.
QStringList Values(const std::string& path)
{
    // Empty lines are skipped as well, so an index such as k[7] counts value lines and does not
    // shift when a comment line is added.
    QStringList out;
    for (const QString& line : ReadText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1String("//")))
            out.append(line);
    return out;
}

MaterialPtr ElasticMaterial(double gammaT, double g0, double nu, double h0, double vs = 100)
{
    // The returned MaterialPtr owns this object. The saturated unit weight is one above the moist
    // one, so a swap of the two shows in the written densities.
    auto* m = new CZelkIsoElasticVisoType();
    m->SetUnitWeight(gammaT);
    m->SetSaturatedUnitWeight(gammaT + 1);
    m->SetG0(g0);
    m->SetPoissonRatio(nu);
    m->SetInitialDamping(h0);
    m->SetShearWaveVelocity(vs);
    return MaterialPtr(m);
}

// Five nodes 10, 7, 4, 1, 0 and four materials of every kind.
EqFemJob SmallJob()
{
    EqFemJob job;
    job.m_record = {0, 12.5, -3.25};
    job.m_nodeElevations = {10, 7, 4, 1, 0};
    job.m_waterLevel = 5.5;  // the middle of element 1 exactly
    job.m_waterUnitWeight = 9.81;
    job.m_maxFrequency = 25;
    job.m_timeStep = 0.01;
    job.m_tolerance = 0.05;
    job.m_strainRatio = 0.65;
    job.m_maxIterations = 8;
    job.m_inputNode = 4;
    // The base is given on another scale than the materials: 0.0196131 / 9.80655 = 0.002 directly,
    // while the 19.6131 below needs a further division by 1000 to reach the same density.
    job.m_baseUnitWeight = 0.0196131;
    job.m_baseVs = 600;
    job.m_baseDamping = 0.02;
    auto* ghe = new CZelkGHEModel();
    ghe->SetUnitWeight(19.6131);
    ghe->SetSaturatedUnitWeight(19.6131);
    ghe->SetG0(50000);
    ghe->SetPoissonRatio(0.4);
    // Material damping is in percent, so this is 0.05 % and is written as 0.0005; the base damping
    // above is already a fraction.
    ghe->SetInitialDamping(0.05);
    ghe->SetFrictionAngle(35);
    ghe->SetCohesion(12);
    ghe->SetAlpha(2);
    ghe->SetBeta(3);
    ghe->SetC1Zero(1.1);
    ghe->SetC1Inf(1.2);
    ghe->SetC2Zero(1.3);
    ghe->SetC2Inf(1.4);
    ghe->SetBetaH(0.9);
    ghe->SetHmax(22);
    ghe->SetStrengthAdjust(1.5);
    auto* lab = new CZelkLaboDataModel();
    lab->SetUnitWeight(17);
    lab->SetSaturatedUnitWeight(18);
    lab->SetG0(30000);
    lab->SetPoissonRatio(0.45);
    lab->SetInitialDamping(2);
    // Each point is strain, stiffness ratio and damping in percent. The writer turns the points
    // into columns: three strains, three ratios, then 0.02, 0.05 and 0.15.
    lab->SetLabPoints({LabPoint(1e-5, 1, 2), LabPoint(1e-4, 0.8, 5), LabPoint(1e-3, 0.4, 15)});
    job.m_materials = {ElasticMaterial(18, 40000, 0.45, 0), MaterialPtr(ghe), MaterialPtr(lab),
                       ElasticMaterial(20, 90000, 0.3, 3)};
    return job;
}

TEST(EqFemInputWriter, ResponseRunFields)
{
    ScratchFolder folder;
    const EqFemJob job = SmallJob();
    ASSERT_TRUE(job.Check(false).Ok());
    ASSERT_TRUE(EqFemInputWriter(job, folder.Path(), false));

    EXPECT_EQ(Values(folder.File("input_EQFEM_FF.inp")),
              QStringList({"ConstantData_EQFEM_FF.inp", "AcceralationX.inp", "NodeData_FF.inp", "EleData_FF.inp",
                           "ElemConstData_EQFEM_FF.inp", "TwoDNodeNum_FF.inp"}));
    EXPECT_EQ(ReadText(folder.File("input_EQFEM_FF.inp")).split(QLatin1Char('\n'))[3],
              QStringLiteral(u"//モデル用定数データ"));
    EXPECT_EQ(ReadText(folder.File("AcceralationX.inp")), QStringLiteral("seismic,0.01,1.0\n0,0\n0.01,12.5\n0.02,-3.25\n"));
    // rho of the base = 0.0196131 / 9.80655 = 0.002.
    EXPECT_EQ(Values(folder.File("ConstantData_EQFEM_FF.inp")),
              QStringList({"25", "0", "0.01", "0.05", "0.65", "8", "0", "4", "0.002", "600", "0.02", "0"}));
    EXPECT_EQ(ReadText(folder.File("NodeData_FF.inp")), QStringLiteral("10\t0.0\n7\t0.0\n4\t0.0\n1\t0.0\n0\t0.0\n"));
    // Middles 8.5, 5.5 (at the water level: above), 2.5, 0.5; types 5, 4, 2, 5.
    EXPECT_EQ(ReadText(folder.File("EleData_FF.inp")),
              QStringLiteral("0\t5\t1\t0\t1\n1\t4\t1\t1\t2\n2\t2\t-1\t2\t3\n3\t5\t-1\t3\t4\n"));
    // The file has to exist and be empty, because a file that cannot be opened would read as the
    // marker text.
    EXPECT_EQ(ReadText(folder.File("TwoDNodeNum_FF.inp")), QString());

    const QStringList m = Values(folder.File("ElemConstData_EQFEM_FF.inp"));
    // Count, then the blocks: rho = gamma / g / 1000, G0 / 1000, nu, h0 / 100
    // (0 % written as 0.001, 0.05 % as 0.0005), the rest of each kind.
    // The densities read back to the double of gamma / g / 1000.
    auto rho = [](double gamma) { return QString::number(gamma / kG / 1000, 'g', 17).toDouble(); };
    auto close = [](const QString& text, double v) { return std::fabs(text.toDouble() - v) <= 1e-15 * std::fabs(v); };
    EXPECT_TRUE(close(m[2], rho(18)) && close(m[3], rho(19)) && close(m[4], rho(9.81))) << m[2].toStdString();
    EXPECT_TRUE(close(m[10], 0.002) && close(m[29], rho(17))) << m[10].toStdString() << " " << m[29].toStdString();
    // Densities are put in from the file itself, as their digits are not fixed here. The block
    // that opens with 100 is the lab material, whose element has type 2 in the element file.
    // Cohesion 12 becomes 0.012 and Hmax 22 becomes 0.22.
    const QStringList expected = QStringList{"4", "5", m[2], m[3], m[4], "40", "0.45", "0.001", "0.45",
        "4", m[10], m[11], m[4], "50", "0.4", "0.0005", "35", "0.012", "2", "3", "1.1", "1.2", "1.3", "1.4", "0.9",
        "0.22", "1.5", "0.4",
        "100", m[29], m[30], m[4], "30", "0.45",
        "0.02", "0.45", "3", "1e-05", "0.0001", "0.001", "1", "0.8", "0.4", "0.02", "0.05", "0.15"};
    // The slash lines are comments; the tail block is checked by its code.
    ASSERT_GE(m.size(), expected.size());
    EXPECT_EQ(m.mid(0, expected.size()).join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(m[expected.size()], QStringLiteral("5"));
}

TEST(EqFemInputWriter, PullBackToAnOutcropDropsTheTop)
{
    ScratchFolder folder;
    EqFemJob job = SmallJob();
    // Six nodes make five elements, hence the extra material. Input node 3 lies at 4, so the nodes
    // 10, 8 and 6 go, along with the three elements above it and their materials.
    job.m_nodeElevations = {10, 8, 6, 4, 2, 0};
    job.m_materials.push_back(ElasticMaterial(21, 100000, 0.3, 3));
    job.m_pullBackAnalysis = true;
    job.m_outcrop = true;
    job.m_inputNode = 3;
    job.m_waterLevel = NO_VALUE;
    ASSERT_TRUE(job.Check(true).Ok());
    ASSERT_TRUE(EqFemInputWriter(job, folder.Path(), true));
    EXPECT_EQ(ReadText(folder.File("NodeData_FF.inp")), QStringLiteral("4\t0.0\n2\t0.0\n0\t0.0\n"));
    // Nodes and elements are numbered again from 0 after the cut: old nodes 3, 4 and 5 become 0, 1
    // and 2, which is why the input node below is written as 0.
    EXPECT_EQ(ReadText(folder.File("EleData_FF.inp")), QStringLiteral("0\t5\t1\t0\t1\n1\t5\t1\t1\t2\n"));
    QStringList k = Values(folder.File("ConstantData_EQFEM_FF.inp"));
    EXPECT_EQ(k[7], QStringLiteral("0"));
    EXPECT_EQ(k[11], QStringLiteral("1"));
    const QStringList m = Values(folder.File("ElemConstData_EQFEM_FF.inp"));
    EXPECT_EQ(m[0], QStringLiteral("2"));  // 5 materials - 3 dropped
    // Old element 3 has unit weight 20; if only the nodes were cut, the list would still open with
    // the 18 of element 0.
    EXPECT_NEAR(m[2].toDouble(), 20 / kG / 1000, 1e-18);  // element 3's material first

    // The outcrop flag alone drops nothing, yet names input node 0.
    job.m_pullBackAnalysis = false;
    ASSERT_TRUE(EqFemInputWriter(job, folder.Path(), true));
    EXPECT_EQ(Values(folder.File("NodeData_FF.inp")).size(), 6);
    EXPECT_EQ(Values(folder.File("ConstantData_EQFEM_FF.inp"))[7], QStringLiteral("0"));
    // A response run names the input node as filled.
    ASSERT_TRUE(EqFemInputWriter(job, folder.Path(), false));
    EXPECT_EQ(Values(folder.File("ConstantData_EQFEM_FF.inp"))[7], QStringLiteral("3"));

    // Without materials the material file has no count line.
    job.m_materials.clear();
    ASSERT_TRUE(EqFemInputWriter(job, folder.Path(), false));
    EXPECT_TRUE(Values(folder.File("ElemConstData_EQFEM_FF.inp")).isEmpty());

    // A folder that is not there: the writer says so.
    EXPECT_FALSE(EqFemInputWriter(job, folder.Path() + "missing/", false));
}

TEST(EqFemInputWriter, TheEngineReadsTheFilesBack)
{
    ScratchFolder folder;
    const EqFemJob job = SmallJob();
    ASSERT_TRUE(EqFemInputWriter(job, folder.Path(), false));
    CEqFemModel model;
    // The reader's console output is held back. Its result is kept in a variable and the capture
    // ended before the assertion, because a failing ASSERT leaves the test at once and would leave
    // the capture running.
    testing::internal::CaptureStdout();
    const bool read = ReadEqFemInput(model, folder.File("input_EQFEM_FF.inp"), folder.Path());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(read);
    EXPECT_EQ(model.dt, 0.01);
    EXPECT_EQ(model.fmax, 25);
    EXPECT_EQ(model.maxIterations, 8);
    EXPECT_EQ(model.inputNode, 4);  // the base of a response run
    ASSERT_EQ(model.nodes.size(), 5u);
    EXPECT_EQ(model.nodes[2].x, 4);
    ASSERT_EQ(model.elements.size(), 4u);
    EXPECT_EQ(model.elements[1].thickness, 3);
    EXPECT_TRUE(model.elements[1].aboveWater);
    EXPECT_FALSE(model.elements[2].aboveWater);
    const auto* ghe = dynamic_cast<const DAT_GHEmodel*>(model.elements[1].material.get());
    ASSERT_NE(ghe, nullptr);
    EXPECT_NEAR(ghe->rho, 0.002, 1e-9);
    EXPECT_NEAR(ghe->g0, 50, 1e-12);
    EXPECT_NEAR(ghe->phi, 35 * std::numbers::pi / 180, 1e-12);
    EXPECT_NEAR(ghe->cohesion, 0.012, 1e-15);
    EXPECT_NEAR(ghe->hMax, 0.22, 1e-15);
    EXPECT_NEAR(ghe->strengthFactor, 1.5, 1e-15);
    const auto* lab = dynamic_cast<const DAT_Othermoel*>(model.elements[2].material.get());
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->ratios, (std::vector<double>{1, 0.8, 0.4}));
    // The base impedance rho Vs* of rho 0.002, Vs 600, h 0.02.
    const double h = 0.02;
    // The complex modulus is rho Vs^2 (1 - 2 h^2 + 2 i h sqrt(1 - h^2)), with rho Vs^2 = 720 here.
    // Dividing by rho and taking the root gives the complex Vs* of the impedance.
    const std::complex<double> gStar = 0.002 * 600 * 600 * std::complex<double>(1 - 2 * h * h, 2 * h * std::sqrt(1 - h * h));
    const std::complex<double> impedance = 0.002 * std::sqrt(gStar / 0.002);
    EXPECT_NEAR(std::abs(model.baseImpedance - impedance), 0, 1e-12);
}

// A uniform elastic layer written by the job and by hand gives the same run;
// on a harmonic record the peaks are the closed-form transfer function.
TEST(EqFemJob, ResponseRunMatchesTheHandWrittenColumnAndTheClosedForm)
{
    const double rho = 0.0018, vs = 200, h = 0.05, thickness = 20, rhoB = 0.002, vsB = 600, hB = 0.02;
    const int elements = 40;
    EqFemJob job;
    for (int i = 0; i <= elements; ++i)
        job.m_nodeElevations.push_back(-thickness * i / elements);
    // 2048 samples at 1/256 s are 8 s, exactly 16 periods of the 2 Hz cosine below, so the record
    // repeats without a jump and its spectrum sits in one frequency bin.
    job.m_timeStep = 1.0 / 256;
    job.m_maxFrequency = 50;
    job.m_tolerance = 0.05;
    job.m_strainRatio = 0.65;
    job.m_maxIterations = 10;
    // The closed form needs the given stiffness and damping to stay fixed, so the equivalent
    // linear analysis is switched off.
    job.m_equivalentLinear = false;
    job.m_waterLevel = -100;
    job.m_waterUnitWeight = 0.001 * kG * 1000;
    job.m_baseUnitWeight = rhoB * kG;
    job.m_baseVs = vsB;
    job.m_baseDamping = hB;
    for (int j = 0; j < 2048; ++j)
        job.m_record.push_back(100.0 * std::cos(2.0 * std::numbers::pi * 2.0 * j / 256.0));
    // The factors undo the writer's scaling: G0 = 0.0018 x 200^2 x 1000 = 72000 is written as 72,
    // and h x 100 = 5 % as 0.05.
    const MaterialPtr layer = ElasticMaterial(rho * kG * 1000, rho * vs * vs * 1000, 0.45, h * 100);
    // Replaces the value one higher that ElasticMaterial sets, so moist and saturated densities
    // agree and match the single rho of the reference column.
    layer->SetSaturatedUnitWeight(rho * kG * 1000);
    job.m_materials.assign(elements, layer);

    ScratchFolder folder;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    std::atomic<double> change{NO_VALUE};
    testing::internal::CaptureStdout();
    const bool ok = job.RunResponseRatio(&stop, &progress, &change, folder.Path());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok);
    ASSERT_EQ(job.GetResponsePeaks().size(), 41u);

    TestColumn column = UniformLayer(elements, thickness, ElasticBlock(rho, vs, h));
    column.dt = 1.0 / 256;
    column.record = job.m_record;
    ScratchFolder hand;
    WriteColumn(hand.Path(), column);
    EqFemSolverJob solver(ListPath(hand.Path()), hand.Path());
    solver.SetRatioOutput(true);
    std::vector<double> reference;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(solver.Run(nullptr, nullptr, nullptr, &reference));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(reference.size(), 41u);
    for (size_t i = 0; i < reference.size(); ++i)
        EXPECT_NEAR(job.GetResponsePeaks()[i], reference[i], 1e-12 * reference[i]) << i;

    // |T| of a damped layer over an elastic half-space at 2 Hz (100 gal = 1 m/s2).
    using cd = std::complex<double>;
    auto modulus = [](double g, double d) { return g * cd(1 - 2 * d * d, 2 * d * std::sqrt(1 - d * d)); };
    const double w = 2 * std::numbers::pi * 2.0;
    const cd vsLayer = std::sqrt(modulus(rho * vs * vs, h) / rho);
    const cd vsBase = std::sqrt(modulus(rhoB * vsB * vsB, hB) / rhoB);
    const cd kh = w * thickness / vsLayer;
    // The impedance ratio is 0.36 / 1.2 = 0.3 without damping. Then kh = 1.257 gives cos = 0.309
    // and sin = 0.951, so |den| is about 0.42 and the surface ratio about 2.4; damping lowers
    // this.
    const cd den = std::cos(kh) + cd(0, 1) * (rho * vsLayer / (rhoB * vsBase)) * std::sin(kh);
    EXPECT_NEAR(job.GetResponsePeaks().front(), std::abs(1.0 / den), 3e-3 * std::abs(1.0 / den));
    EXPECT_NEAR(job.GetResponsePeaks().back(), std::abs(std::cos(kh) / den), 3e-3 * std::abs(std::cos(kh) / den));
}

TEST(EqFemJob, JobsThatDoNotFitAreRefused)
{
    using S = EqFemJobCheck::Status;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing; each one
        // spoils a single property of the fresh job it is given.
        void (*spoil)(EqFemJob&);
        bool pullBack;
        S status;
    };
    // SmallJob has nodes 0 to 4, so 5 is the first index past the end, and setting node 2 to 7
    // leaves element 1 without thickness.
    const Case cases[] = {
        {"fewer materials than elements", [](EqFemJob& j) { j.m_materials.pop_back(); }, false,
         S::MaterialCountMismatch},
        {"a null material", [](EqFemJob& j) { j.m_materials[2].reset(); }, false, S::MissingMaterial},
        {"one node", [](EqFemJob& j) { j.m_nodeElevations = {3}; }, false, S::NoNodes},
        {"two nodes at one elevation", [](EqFemJob& j) { j.m_nodeElevations[2] = 7; }, false,
         S::NodesNotDescending},
        {"no record", [](EqFemJob& j) { j.m_record.clear(); }, false, S::NoRecord},
        {"input node past the nodes", [](EqFemJob& j) { j.m_inputNode = 5; }, true, S::InputNodeOutOfRange},
        {"unset input node", [](EqFemJob& j) { j.m_inputNode = NO_VALUE_INT; }, true, S::InputNodeOutOfRange},
        {"unset base Vs", [](EqFemJob& j) { j.m_baseVs = NO_VALUE; }, false, S::BadBase},
        {"time step 0", [](EqFemJob& j) { j.m_timeStep = 0; }, false, S::BadTimeStep},
    };
    for (const Case& c : cases) {
        EqFemJob job = SmallJob();
        c.spoil(job);
        const EqFemJobCheck check = job.Check(c.pullBack);
        EXPECT_EQ(check.status, c.status) << c.name;
        EXPECT_FALSE(EqFemJobCheckMessage(check).isEmpty()) << c.name;
        ScratchFolder folder;
        // Starting the job in spite of the failed check shows that the run refuses on its own,
        // before it creates a file.
        const bool ran = c.pullBack ? job.RunPullBack(nullptr, nullptr, nullptr, folder.Path())
                                    : job.RunResponseRatio(nullptr, nullptr, nullptr, folder.Path());
        EXPECT_FALSE(ran) << c.name;
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << c.name;  // nothing written
    }
}

class FillJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeLayeredHost(host,
                        {{5, 2, 18, 19, 30, 10, QStringLiteral("a")}, {2, -6, 17, 18.5, 0, 25, QStringLiteral("b")}},
                        0);
        host.m_ResWave.m_TimeStep = 0.01;
        s.m_hostData = &host;
        // Needs the host data set first. It yields one material for each of the two layers and the
        // base last, and leaves Vs unset, so the loop below has to give it.
        s.BuildColumnMaterials();
        for (const MaterialPtr& m : s.m_materials)
            m->SetShearWaveVelocity(200);
        s.m_materials.back()->SetInitialDamping(3);
        // Switched off so that BuildMesh keeps the width 4: steps from the crest give 5, 1 and -3,
        // and the layer bottoms 2 and -6 are added.
        s.m_autoMeshWidth = false;
        s.m_meshWidth = 4;
        s.BuildMesh();  // nodes 5, 2, 1, -3, -6
        s.m_analysisInputWave = {1, 2, 3};
    }
    clsKoResData host;
    ResponseAnalysisSetting s;
};

TEST_F(FillJobTest, ElementsTakeTheMaterialOfTheirSegment)
{
    EqFemJob job;
    ASSERT_TRUE(FillEqFemJob(s, job).Ok());
    ASSERT_EQ(job.m_nodeElevations, (std::vector<double>{5, 2, 1, -3, -6}));
    ASSERT_EQ(job.m_materials.size(), 4u);
    // Elements share the setting's material objects instead of copies. Element 0 spans 5 to 2, the
    // first layer; the others lie below 2 and take the second.
    EXPECT_EQ(job.m_materials[0], s.m_materials[0]);
    EXPECT_EQ(job.m_materials[1], s.m_materials[1]);
    EXPECT_EQ(job.m_materials[3], s.m_materials[1]);
    EXPECT_EQ(job.m_inputNode, 4);
    EXPECT_EQ(job.m_tolerance, 0.05);
    EXPECT_EQ(job.m_strainRatio, 0.65);
    EXPECT_EQ(job.m_maxFrequency, 50);  // 1 / (2 dt)
    // The base takes the saturated unit weight 18.5, not the moist 17, and divides it by 1000; its
    // damping of 3 % becomes 0.03.
    EXPECT_EQ(job.m_baseUnitWeight, 18.5 / 1000);
    EXPECT_EQ(job.m_baseVs, 200);
    EXPECT_EQ(job.m_baseDamping, 0.03);
    EXPECT_EQ(job.m_record, s.m_analysisInputWave);
    EXPECT_TRUE(job.Check(false).Ok());

    host.m_ProjectFolder = QStringLiteral(u"/tmp/盛土");
    EXPECT_EQ(EqFemWorkFolder(host), "/tmp/\xe7\x9b\x9b\xe5\x9c\x9f/");  // UTF-8, a separator added
    host.m_ProjectFolder.clear();
    // An empty folder stays empty: a separator added to it would name the root directory.
    EXPECT_EQ(EqFemWorkFolder(host), "");
}

TEST_F(FillJobTest, IndicesFromTheHostAreChecked)
{
    using S = EqFemJobCheck::Status;
    EqFemJob job;
    job.m_inputNode = 77;
    // A segment whose layer names no soil.
    ResponseAnalysisSetting t;
    t.CopyFrom(s);
    t.m_segments = s.m_segments;
    t.m_nodeElevations = s.m_nodeElevations;
    // Layer numbers start at 1 and the host has two soils, so 3 finds none. The reported index is
    // that of the segment, counted from 0.
    t.m_segments[1].m_Layer = 3;
    EqFemJobCheck c = FillEqFemJob(t, job);
    EXPECT_EQ(c.status, S::SegmentWithoutSoil);
    EXPECT_EQ(c.index, 1);
    EXPECT_FALSE(EqFemJobCheckMessage(c).isEmpty());
    // A material list shorter than the column and its base.
    t.m_segments = s.m_segments;
    // Two segments need three materials, the third being the base, so dropping one is enough.
    t.m_materials.pop_back();
    c = FillEqFemJob(t, job);
    EXPECT_EQ(c.status, S::MaterialListTooShort);
    // No materials, no segments.
    t.m_materials.clear();
    EXPECT_EQ(FillEqFemJob(t, job).status, S::NoMaterials);
    // Brings the materials back, as the list emptied above would otherwise be a reason of its own
    // to refuse the job.
    t.CopyFrom(s);
    t.m_segments.clear();
    EXPECT_EQ(FillEqFemJob(t, job).status, S::NoSegments);
    EXPECT_EQ(job.m_inputNode, 77);  // untouched
}

} // namespace
