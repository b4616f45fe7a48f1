/*
 * Builds soil columns in memory and turns them into the text files the engine reads. A block
 * builder supplies material values, UniformLayer cuts a layer into nodes and elements that refer
 * to block 0, and WriteColumn formats the finished struct. File names are appended straight to the
 * folder string, so the folder must exist and end in a slash, as ScratchFolder::Path gives it.
 */
#include "EqFemTestColumn.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

std::string Num(double v)
{
    // Seventeen significant digits let a double survive the trip through text unchanged: 0.05
    // becomes 0.050000000000000003.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// A comment with the CP932 bytes of a Japanese label.
const char* kJapaneseComment = "//\x8d\xc5\x91\xe5\x8e\xfc\x94\x67\x90\x94\r\n";

} // namespace

TestBlock ElasticBlock(double rho, double vs, double h)
{
    return {5, {rho, rho, 0.001, rho * vs * vs, 0.45, h, 0.45}};
}

TestBlock HdBlock(double rho, double vs, double cohesion, double phiDegrees, double hmax, double betaH)
{
    // The list puts phiDegrees before cohesion and betaH before hmax, the reverse of the parameter
    // order.
    return {4, {rho, rho, 0.001, rho * vs * vs, 0.45, 0.02, phiDegrees, cohesion, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                betaH, hmax, 1.0, 0.45}};
}

TestColumn UniformLayer(int elements, double thickness, const TestBlock& block)
{
    TestColumn c;
    c.blocks = {block};
    // Runs one past the element count: 4 elements over 10 give 0, -2.5, -5, -7.5 and -10. Needs at
    // least one element, since the division is by that count.
    for (int i = 0; i <= elements; ++i)
        c.elevations.push_back(-thickness * i / elements);
    for (int i = 0; i < elements; ++i)
        c.elements.push_back({0, block.code, 1});
    return c;
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "eqfem-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards pattern holds the real folder
    // name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch folder");
    m_path = pattern + "/";
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode keeps the explicit \r\n endings as they are on every platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ListPath(const std::string& folder)
{
    return folder + "input_EQFEM_FF.inp";
}

void WriteColumn(const std::string& folder, const TestColumn& c)
{
    WriteText(ListPath(folder), std::string(79, '/') + "\r\n//FILE ADRESS\r\n" + std::string(79, '/') + "\r\n"
                                    + kJapaneseComment + "ConstantData_EQFEM_FF.inp\r\n//x\r\nAcceralationX.inp\r\n"
                                    + "//x\r\nNodeData_FF.inp\r\n//x\r\nEleData_FF.inp\r\n//x\r\n"
                                    + "ElemConstData_EQFEM_FF.inp\r\n//x\r\nTwoDNodeNum_FF.inp\r\n");
    std::string k;
    // The written lines carry no names, so a value is identified by its position alone.
    const double values[12] = {c.fmax, 0, c.dt, c.tolerance, c.strainRatio, double(c.maxIterations), 0,
                               double(c.inputNode), c.baseRho, c.baseVs, c.baseH, c.pullBack ? 1.0 : 0.0};
    for (double v : values)
        k += kJapaneseComment + Num(v) + "\r\n";
    WriteText(folder + "ConstantData_EQFEM_FF.inp", k);

    std::string a = "seismic," + Num(c.dt) + "," + Num(c.recordScale) + "\r\n";
    // Times are multiplied, not summed, so rounding does not build up: record[2] at dt 1/128 falls
    // at 0.015625.
    for (size_t i = 0; i < c.record.size(); ++i)
        a += Num(double(i) * c.dt) + "," + Num(c.record[i]) + "\r\n";
    WriteText(folder + "AcceralationX.inp", a);

    std::string nodes;
    for (double y : c.elevations)
        nodes += Num(y) + "\t0.0\r\n";
    WriteText(folder + "NodeData_FF.inp", nodes);

    std::string e;
    // Element i refers to nodes i and i + 1, so elevations needs one entry more than elements.
    for (size_t i = 0; i < c.elements.size(); ++i)
        e += std::to_string(c.elements[i].block) + "\t" + std::to_string(c.elements[i].type) + "\t"
             + std::to_string(c.elements[i].side) + "\t" + std::to_string(i) + "\t" + std::to_string(i + 1) + "\r\n";
    WriteText(folder + "EleData_FF.inp", e);

    std::string m = std::string(79, '/') + "\r\n//Material Data\r\n" + std::string(79, '/') + "\r\n"
                    + kJapaneseComment + std::to_string(c.blocks.size()) + "\r\n";
    for (const TestBlock& b : c.blocks) {
        m += kJapaneseComment + std::to_string(b.code) + "\r\n";
        // The number of values is not written; ElasticBlock gives 7 and HdBlock 18.
        for (double v : b.values)
            m += "//value\r\n" + Num(v) + "\r\n";
        // Appended in two steps: GCC 12 at -O2 warns falsely (-Warray-bounds)
        // on the inlined copy of a short temporary string plus a literal.
        m.append(40, '/');
        m += "\r\n";
    }
    WriteText(folder + "ElemConstData_EQFEM_FF.inp", m);
    WriteText(folder + "TwoDNodeNum_FF.inp", "");
}
