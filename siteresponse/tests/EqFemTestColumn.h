#pragma once
// Writes the engine's seven input files for a test column into a scratch
// folder, with numbers in full precision, comment labels and a few CP932
// bytes in the comments that the readers must skip.
#include <filesystem>
#include <string>
#include <vector>

struct TestBlock {
    int code;                    // 5 elastic, 4 GHE, other: table
    std::vector<double> values;  // the values after the code, in file order
};

struct TestElement {
    int block;
    int type;
    int side;  // 1 above the water table, -1 below
};

struct TestColumn {
    double fmax = 50.0;
    double dt = 1.0 / 128;
    double tolerance = 0.05;
    double strainRatio = 0.65;
    int maxIterations = 10;
    int inputNode = 0;
    double baseRho = 0.002;
    double baseVs = 600.0;
    double baseH = 0.02;
    bool pullBack = false;
    std::vector<double> elevations;  // top first
    std::vector<TestBlock> blocks;
    std::vector<TestElement> elements;  // element i joins nodes i and i + 1
    std::vector<double> record;         // gal, one a time step from 0
    double recordScale = 1.0;
};

// An elastic block: densities rho (also rho sat), water 0.001, G0 = rho vs^2,
// Poisson 0.45, damping h.
TestBlock ElasticBlock(double rho, double vs, double h);
// A GHE block of the HD kind (all C values 1) with the given strength.
TestBlock HdBlock(double rho, double vs, double cohesion, double phiDegrees, double hmax, double betaH);

// A uniform layer of the given thickness cut into `elements` equal elements of
// block 0 above the water table.
TestColumn UniformLayer(int elements, double thickness, const TestBlock& block);

// A scratch folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // The folder with a trailing '/'.
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

void WriteColumn(const std::string& folder, const TestColumn& column);
void WriteText(const std::string& path, const std::string& text);
std::string ListPath(const std::string& folder);
