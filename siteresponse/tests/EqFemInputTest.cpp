#include "CEqFemModel.h"
#include "EqFemInput.h"
#include "EqFemTestColumn.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

using cd = std::complex<double>;

// A small column with one block of each kind and a record of 16 samples.
TestColumn ThreeKinds()
{
    TestColumn c;
    c.fmax = 20.0;
    c.dt = 0.01;
    c.tolerance = 0.03;
    c.strainRatio = 0.7;
    c.maxIterations = 8;
    c.inputNode = 1;
    c.baseRho = 0.0021;
    c.baseVs = 500.0;
    c.baseH = 0.03;
    c.elevations = {0.0, -2.0, -5.0, -9.0};
    c.blocks = {ElasticBlock(0.0018, 150.0, 0.04),
                {4, {0.0017, 0.0019, 0.001, 50.0, 0.4, 0.0005, 30.0, 0.012, 2.5, 3.5, 0.9, 1.1, 0.8, 1.2, 0.9,
                     0.22, 1.5, 0.33}},
                {100, {0.0018, 0.002, 0.001, 60.0, 0.45, 0.03, 0.35, 3, 1e-5, 1e-4, 1e-3, 0.95, 0.7, 0.3, 0.02,
                       0.05, 0.12}}};
    c.elements = {{0, 5, 1}, {1, 4, -1}, {2, 2, -1}};
    for (int i = 0; i < 16; ++i)
        c.record.push_back(100.0 * std::sin(i * 0.7));
    return c;
}

} // namespace

TEST(EqFemInput, ReadsEveryFileIntoTheModel)
{
    ScratchFolder folder;
    TestColumn c = ThreeKinds();
    WriteColumn(folder.Path(), c);
    CEqFemModel model;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ReadEqFemInput(model, ListPath(folder.Path()), folder.Path()));
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(model.fmax, 20.0);
    EXPECT_EQ(model.dt, 0.01);
    EXPECT_EQ(model.tolerance, 0.03);
    EXPECT_EQ(model.strainRatio, 0.7);
    EXPECT_EQ(model.maxIterations, 8);
    EXPECT_FALSE(model.pullBack);
    EXPECT_EQ(model.inputNode, 3);  // a response run is driven at the base
    const cd g = 0.0021 * 500.0 * 500.0 * cd(1.0 - 2.0 * 0.03 * 0.03, 2.0 * 0.03 * std::sqrt(1.0 - 0.03 * 0.03));
    EXPECT_EQ(model.baseImpedance, 0.0021 * std::sqrt(g / 0.0021));

    ASSERT_EQ(model.nodes.size(), 4u);
    EXPECT_EQ(model.nodes[2].x, -5.0);
    EXPECT_EQ(model.nodes[2].y, 0.0);
    // N = 16, dt = 0.01: indices up to 20 Hz, 3 of them (0, 6.25 and 12.5 Hz, 18.75 Hz).
    EXPECT_EQ(model.nf, 4);
    EXPECT_EQ(model.nodes[0].ResponseCount(), 4);

    ASSERT_EQ(model.materials.size(), 3u);
    ASSERT_EQ(model.elements.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(model.elements[i].nodes[0], i);
        EXPECT_EQ(model.elements[i].nodes[1], i + 1);
        EXPECT_EQ(model.elements[i].material, model.materials[i]);  // shared with the block
    }
    EXPECT_EQ(model.elements[1].thickness, 3.0);
    EXPECT_TRUE(model.elements[0].aboveWater);
    EXPECT_FALSE(model.elements[1].aboveWater);

    const auto& elastic = *model.materials[0];
    EXPECT_EQ(elastic.type, DAT_Material::TypeElastic);
    EXPECT_EQ(elastic.g, 0.0018 * 150.0 * 150.0);
    EXPECT_EQ(elastic.h, 0.04);
    EXPECT_EQ(elastic.poisson, 0.45);
    EXPECT_EQ(elastic.staticPoisson, 0.45);

    const auto* ghe = dynamic_cast<const DAT_GHEmodel*>(model.materials[1].get());
    ASSERT_NE(ghe, nullptr);
    EXPECT_EQ(ghe->rhoSat, 0.0019);
    EXPECT_EQ(ghe->g0, 50.0);
    EXPECT_EQ(ghe->h, 0.0005);
    EXPECT_EQ(ghe->phi, 30.0 * (std::numbers::pi / 180.0));
    EXPECT_EQ(ghe->cohesion, 0.012);
    EXPECT_EQ(ghe->alpha, 2.5);
    EXPECT_EQ(ghe->beta, 3.5);
    EXPECT_EQ(ghe->c1Zero, 0.9);
    EXPECT_EQ(ghe->c1Inf, 1.1);
    EXPECT_EQ(ghe->c2Zero, 0.8);
    EXPECT_EQ(ghe->c2Inf, 1.2);
    EXPECT_EQ(ghe->betaH, 0.9);
    EXPECT_EQ(ghe->hMax, 0.22);
    EXPECT_EQ(ghe->strengthFactor, 1.5);
    EXPECT_EQ(ghe->staticPoisson, 0.33);
    EXPECT_FALSE(ghe->linear);

    const auto* table = dynamic_cast<const DAT_Othermoel*>(model.materials[2].get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->staticPoisson, 0.35);
    EXPECT_EQ(table->strains, (std::vector<double>{1e-5, 1e-4, 1e-3}));
    EXPECT_EQ(table->ratios, (std::vector<double>{0.95, 0.7, 0.3}));
    EXPECT_EQ(table->dampings, (std::vector<double>{0.02, 0.05, 0.12}));
    EXPECT_TRUE(model.twoDNodeNumbers.empty());
}

TEST(EqFemInput, PullBackRunKeepsItsInputNode)
{
    ScratchFolder folder;
    TestColumn c = ThreeKinds();
    c.pullBack = true;
    WriteColumn(folder.Path(), c);
    CEqFemModel model;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ReadEqFemInput(model, ListPath(folder.Path()), folder.Path()));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(model.pullBack);
    EXPECT_EQ(model.inputNode, 1);
}

TEST(EqFemInput, FailuresSayWhichFile)
{
    const std::string list = "input_EQFEM_FF.inp";
    const struct {
        const char* name;
        const char* file;     // rewritten (or removed when text is null)
        const char* text;
        const char* message;  // expected in the output
        bool result;
    } cases[] = {
        {"no list", "input_EQFEM_FF.inp", nullptr, "Filelist:Reading error\n", false},
        {"no constants", "ConstantData_EQFEM_FF.inp", nullptr, "dConstantData:Reading error\n", false},
        {"no record", "AcceralationX.inp", nullptr, "Input GAL\nSesmicData:Reading error\n", false},
        {"no nodes", "NodeData_FF.inp", nullptr, "NodeData:Reading error\n", false},
        {"no elements", "EleData_FF.inp", nullptr, "ElemData:Reading error\n", false},
        {"no materials", "ElemConstData_EQFEM_FF.inp", nullptr, "dConstantData:Reading error\n", false},
        {"no 2-D numbers", "TwoDNodeNum_FF.inp", nullptr, "Two dim FEM node Num Data :Reading error\n", true},
        // An empty name is the bare folder, which is no file.
        {"empty name", "input_EQFEM_FF.inp", "//a\r\n\r\nAcceralationX.inp\r\n", "dConstantData:Reading error\n", false},
        {"material index = block count", "EleData_FF.inp", "0\t5\t1\t0\t1\r\n3\t5\t1\t1\t2\r\n", "ERROR:MaterialDat\n",
         false},
        {"node outside the list", "EleData_FF.inp", "0\t5\t1\t0\t4\r\n", "ElemData:Reading error\n", false},
        {"short element line", "EleData_FF.inp", "0\t5\t1\t0\r\n", "ElemData:Reading error\n", false},
        {"short material file", "ElemConstData_EQFEM_FF.inp", "3\r\n5\r\n0.0018\r\n", "dConstantData:Reading error\n",
         false},
        {"short constants", "ConstantData_EQFEM_FF.inp", "20\r\n0\r\n0.01\r\n", "dConstantData:Reading error\n", false},
        {"dt 0", "ConstantData_EQFEM_FF.inp", "20\r\n0\r\n0\r\n0.05\r\n0.65\r\n10\r\n0\r\n0\r\n0.002\r\n600\r\n0.02\r\n0\r\n",
         "Input GAL\n時間間隔が設定されておりません\n", false},
        {"record without samples", "AcceralationX.inp", "seismic,0.01,1.0\r\n", "SesmicData:Reading error\n", false},
        {"record header short", "AcceralationX.inp", "seismic,0.01\r\n0,1\r\n", "SesmicData:Reading error\n", false},
        // Numbers that are not finite make a file damaged, wherever they stand.
        {"NaN sample", "AcceralationX.inp", "seismic,0.01,1.0\r\n0,1\r\n0.01,nan\r\n0.02,1\r\n",
         "SesmicData:Reading error\n", false},
        {"infinite time", "AcceralationX.inp", "seismic,0.01,1.0\r\n0,1\r\ninf,2\r\n", "SesmicData:Reading error\n",
         false},
        {"sample beyond the doubles", "AcceralationX.inp", "seismic,0.01,1.0\r\n0,1\r\n0.01,-1e999\r\n",
         "SesmicData:Reading error\n", false},
        {"infinite scale", "AcceralationX.inp", "seismic,0.01,INF\r\n0,1\r\n0.01,2\r\n", "SesmicData:Reading error\n",
         false},
        {"scaled sample overflows", "AcceralationX.inp", "seismic,0.01,1e300\r\n0,1e300\r\n0.01,2\r\n",
         "SesmicData:Reading error\n", false},
        // 3e6 s at 0.01 s would be 3e8 samples: refused before anything is allocated.
        {"record too long", "AcceralationX.inp", "seismic,0.01,1.0\r\n0,1\r\n3e6,1\r\n", "SesmicData:Reading error\n",
         false},
        {"NaN constant", "ConstantData_EQFEM_FF.inp",
         "nan\r\n0\r\n0.01\r\n0.05\r\n0.65\r\n10\r\n0\r\n0\r\n0.002\r\n600\r\n0.02\r\n0\r\n",
         "dConstantData:Reading error\n", false},
        {"NaN elevation", "NodeData_FF.inp", "0\t0\r\n-2\t0\r\nnan\t0\r\n-9\t0\r\n", "NodeData:Reading error\n", false},
        // One elastic block with an infinite G0: read, the elements of blocks 1
        // and 2 would fail on their material instead.
        {"infinite modulus", "ElemConstData_EQFEM_FF.inp",
         "1\r\n5\r\n0.0018\r\n0.0018\r\n0.001\r\ninfinity\r\n0.45\r\n0.04\r\n0.45\r\n",
         "dConstantData:Reading error\n", false},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        WriteColumn(folder.Path(), ThreeKinds());
        if (c.text)
            WriteText(folder.File(c.file), c.text);
        else
            std::filesystem::remove(folder.File(c.file));
        CEqFemModel model;
        testing::internal::CaptureStdout();
        const bool ok = ReadEqFemInput(model, folder.File(list), folder.Path());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(ok, c.result) << c.name;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.name << ": " << out;
    }
}

TEST(EqFemInput, EmptyPathsFailSilently)
{
    CEqFemModel model;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadConstantData(model, ""));
    EXPECT_FALSE(ReadAcceleration(model, ""));
    EXPECT_FALSE(ReadNodeData(model, ""));
    EXPECT_FALSE(ReadMaterialData(model, ""));
    EXPECT_FALSE(ReadElementData(model, "", "x"));
    EXPECT_FALSE(ReadTwoDNodeNumbers(model, ""));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(EqFemInput, LineRulesOfTheRecordAndMaterials)
{
    ScratchFolder folder;
    CEqFemModel model;
    model.dt = 0.5;
    model.fmax = 100.0;
    // Header time step ignored, scale 2; a semicolon line is skipped, a blank
    // after the comma is read, comments are skipped anywhere.
    // A magnitude below the smallest double reads as 0, one above the largest
    // fails the file (its case among the failures).
    WriteText(folder.File("a.inp"),
              "//c\r\nseismic,7.0,2.0\r\n0,100\r\n//c\r\n0.5;300\r\n0.5, 50\r\n1.0,abc\r\n1.5,25\r\n2.0,-1e-400\r\n");
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ReadAcceleration(model, folder.File("a.inp")));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(model.records.size(), 1u);
    EXPECT_EQ(model.records[0].samples, (std::vector<double>{2.0, 1.0, 0.75, 0.5, 0.0, 0.0, 0.0, 0.0}));  // N = 8

    auto table = [](int code) {
        return std::to_string(code) + "\r\n0.0018\r\n0.002\r\n0.001\r\n60\r\n0.45\r\n0.03\r\n0.35\r\n1\r\n1e-4\r\n0.9\r\n0.05\r\n";
    };
    auto ghe = [](const char* c) {
        std::string s = "4\r\n0.0018\r\n0.002\r\n0.001\r\n60\r\n0.45\r\n0.03\r\n30\r\n0.01\r\n1\r\n1\r\n";
        for (int i = 0; i < 4; ++i)
            s += std::string(c) + "\r\n";
        return s + "1\r\n0.2\r\n1\r\n0.3\r\n";
    };
    WriteText(folder.File("m.inp"), "//m\r\n4\r\n" + table(100) + table(2) + ghe("1.0000001") + ghe("1.00002"));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ReadMaterialData(model, folder.File("m.inp")));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(model.materials.size(), 4u);
    EXPECT_EQ(model.materials[0]->type, DAT_Material::TypeTable);
    EXPECT_EQ(model.materials[1]->type, DAT_Material::TypeTable);
    EXPECT_TRUE(static_cast<const DAT_GHEmodel&>(*model.materials[2]).linear);
    EXPECT_FALSE(static_cast<const DAT_GHEmodel&>(*model.materials[3]).linear);
}

// The files are split into lines at LF, a CR before it dropped; the last line
// counts with or without a line end, and an empty line or a NUL byte inside a
// line does not end the file. Samples 100, 200, 300 gal at dt 0.01 are 1, 2,
// 3 m/s2, zero-extended to N = 4; losing the last line would give N = 2.
TEST(EqFemInput, LineEndsOfTheRecord)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", "seismic,0.01,1.0\r\n0,100\r\n0.01,200\r\n0.02,300\r\n"},
        {"LF", "seismic,0.01,1.0\n0,100\n0.01,200\n0.02,300\n"},
        {"no line end at the end", "seismic,0.01,1.0\r\n0,100\r\n0.01,200\r\n0.02,300"},
        {"CR at the very end", "seismic,0.01,1.0\n0,100\n0.01,200\n0.02,300\r"},
        {"empty lines and a NUL line", "seismic,0.01,1.0\r\n\r\n0,100\n\n0.01,200\r\n" + std::string(1, '\0')
                                           + "x\r\n0.02,300\r\n\r\n"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        WriteText(folder.File("a.inp"), c.text);
        CEqFemModel model;
        model.dt = 0.01;
        model.fmax = 50.0;
        testing::internal::CaptureStdout();
        const bool ok = ReadAcceleration(model, folder.File("a.inp"));
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok) << c.name;
        ASSERT_EQ(model.records.size(), 1u) << c.name;
        EXPECT_EQ(model.records[0].samples, (std::vector<double>{1.0, 2.0, 3.0, 0.0})) << c.name;
    }
}

// A folder named as an input file is a file that cannot be opened.
TEST(EqFemInput, AFolderIsNoInputFile)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder.File("a.inp"));
    CEqFemModel model;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadNodeData(model, folder.File("a.inp")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "NodeData:Reading error\n");
}

TEST(EqFemInput, EmptyWorkFolderReadsTheCurrentDirectory)
{
    ScratchFolder folder;
    WriteColumn(folder.Path(), ThreeKinds());
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    CEqFemModel model;
    testing::internal::CaptureStdout();
    const bool ok = ReadEqFemInput(model, "input_EQFEM_FF.inp", "");
    testing::internal::GetCapturedStdout();
    std::filesystem::current_path(before);
    EXPECT_TRUE(ok);
    EXPECT_EQ(model.elements.size(), 3u);
}

TEST(EqFemRecord, PreparationAndItsReport)
{
    // 0 .. 10 s at 0.01 s.
    std::vector<double> t, a;
    for (int i = 0; i <= 1000; ++i) {
        t.push_back(i / 100.0);
        a.push_back(1.0);
    }
    EqFemRecord r;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 0.01, 0.0, 10.0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FFT用にデータを2のべき乗に変更します1001から1024個へ変更します\n"
              "SeismicTime = 10.240000\n Seismic data : fmin = 0.10\tfmax = 50.00\n");
    EXPECT_EQ(r.count, 1001);
    ASSERT_EQ(r.Length(), 1024);
    EXPECT_EQ(r.samples[1000], 1.0);
    EXPECT_EQ(r.samples[1001], 0.0);

    // Already a power of two: no zero extension.
    t.resize(1024);
    a.resize(1024);
    for (int i = 0; i < 1024; ++i)
        t[i] = i / 128.0;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 1.0 / 128, 0.0, t.back()));
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("FFT"), std::string::npos);
    EXPECT_EQ(r.count, 1024);

    // A last time of 10.005 s: n = 1002 and the sample at 10.01 s stays 0.
    t = {0.0, 10.005};
    a = {1.0, 1.0};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 0.01, 0.0, 10.005));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.count, 1002);
    EXPECT_EQ(r.samples[1000], 1.0);
    EXPECT_EQ(r.samples[1001], 0.0);

    // Read times from 0.5 s: the first segment extends back to time 0.
    t = {0.5, 1.0};
    a = {1.0, 2.0};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 0.25, 0.0, 1.0));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::vector<double>(r.samples.begin(), r.samples.begin() + 5),
              (std::vector<double>{0.0, 0.5, 1.0, 1.5, 2.0}));

    // Equal neighbouring times end the resampling with a message.
    t = {0.0, 0.5, 0.5, 1.0};
    a = {1.0, 1.0, 3.0, 3.0};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 0.25, 0.0, 1.0));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("地震波形が不正な時間間隔で指定されました\n"), std::string::npos);
    EXPECT_EQ(std::vector<double>(r.samples.begin(), r.samples.begin() + 5),
              (std::vector<double>{1.0, 1.0, 1.0, 0.0, 0.0}));

    // Decreasing times never write past the last sample.
    t = {0.0, 1.0, 0.2, 0.9};
    a = {1.0, 1.0, 1.0, 1.0};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 0.25, 0.0, 0.9));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.count, 5);
    EXPECT_FALSE(r.Prepare(a, t, 1e-12, 0.0, 1e6));  // more samples than an analysis can hold
}

// A record of k + 1 samples at dt, its times written as i x dt, keeps k + 1
// samples and its last value although the products carry rounding errors:
// 255 x 0.02 = 5.1000000000000005 (5.1000000000000005 / 0.02 =
// 255.00000000000003), and 5 x 0.02 + 0.02 > 6 x 0.02 (python3 -c
// "print(255*0.02/0.02, 5*0.02+0.02 > 6*0.02)"). The forgiveness ends at
// 1e-9 of a step: with dt 1 an end of 255 + 0.5 x 255e-9 counts 255 steps,
// one of 255 + 2 x 255e-9 counts 256.
TEST(EqFemRecord, CountForgivesRoundingInTheLastPlace)
{
    const struct { int samples; double dt; } cases[] = {{256, 0.02}, {7, 0.02}, {7, 0.01}, {1001, 0.01}, {301, 0.005}};
    for (const auto& c : cases) {
        std::vector<double> t, a;
        for (int i = 0; i < c.samples; ++i) {
            t.push_back(static_cast<double>(i) * c.dt);
            a.push_back(1.0 + i);
        }
        EqFemRecord r;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(r.Prepare(a, t, c.dt, 0.0, t.back()));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.count, c.samples) << c.samples << " at " << c.dt;
        ASSERT_GE(r.Length(), c.samples);
        EXPECT_NEAR(r.samples[static_cast<size_t>(c.samples - 1)], c.samples, 1e-6) << c.samples << " at " << c.dt;
    }
    const std::vector<double> t{0.0, 1.0}, a{1.0, 1.0};
    EqFemRecord r;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 1.0, 0.0, 255.0 + 0.5 * 255e-9));
    EXPECT_EQ(r.count, 256);
    ASSERT_TRUE(r.Prepare(a, t, 1.0, 0.0, 255.0 + 2 * 255e-9));
    EXPECT_EQ(r.count, 257);
    testing::internal::GetCapturedStdout();
}

TEST(EqFemRecord, LengthLimit)
{
    // n = end/dt + 1 up to 2^20 = 1048576 samples is prepared; one more would
    // need N = 2^21 and is refused, the record left empty.
    const std::vector<double> t{0.0, 1.0}, a{1.0, 1.0};
    EqFemRecord r;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(r.Prepare(a, t, 1.0, 0.0, 1048575.0));
    EXPECT_EQ(r.Length(), 1048576);
    EXPECT_FALSE(r.Prepare(a, t, 1.0, 0.0, 1048576.0));
    EXPECT_EQ(r.Length(), 0);
    EXPECT_EQ(r.count, 0);
    testing::internal::GetCapturedStdout();
}

TEST(EqFemRecord, FrequencyCountAndSpectrum)
{
    const struct { double fmax; int nf; double fmaxAfter; } cases[] = {
        {20.0, 205, 20.0}, {100.0, 513, 50.0}, {50.0, 513, 50.0}, {0.0, 1, 0.0}, {-1.0, 0, -1.0},
    };
    ScratchFolder folder;
    std::string text = "seismic,0.01,1.0\r\n";
    for (int i = 0; i < 1024; ++i)
        text += std::to_string(i / 100.0) + "," + std::to_string(100.0 * std::cos(i * 0.3)) + "\r\n";
    WriteText(folder.File("a.inp"), text);
    for (const auto& c : cases) {
        CEqFemModel model;
        model.dt = 0.01;
        model.fmax = c.fmax;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(ReadAcceleration(model, folder.File("a.inp")));
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(model.RecordLength(), 1024) << c.fmax;
        EXPECT_EQ(model.nf, c.nf) << c.fmax;
        EXPECT_EQ(model.fmax, c.fmaxAfter) << c.fmax;
        // The stored spectrum is the record's forward transform, scaled by 1/N.
        double mean = 0.0;
        for (double s : model.records[0].samples)
            mean += s;
        EXPECT_NEAR(model.recordSpectrum[0].real(), mean / 1024, 1e-12);
        EXPECT_NEAR(std::abs(model.recordSpectrum[1] - std::conj(model.recordSpectrum[1023])), 0.0, 1e-15);
    }
}
