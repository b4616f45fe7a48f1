/*
 * Builds complex system matrices from two-node element blocks and solves linear systems with them
 * by sparse LU. Assembly adds the blocks into rows of ordered maps, where contributions to one
 * entry sum up. Solve turns the rows into 1-based compressed arrays, then into an Eigen matrix,
 * and hands that to FactoriseAndSolve. Entries stay stored even at value zero, so the pattern
 * depends on which entries were added, not on their numbers. SolveFrequency wraps this for loads
 * given over all freedoms, fixed ones included.
 */
#include "SparseComplexMatrix.h"

#include "CEqFemModel.h"
#include "ComplexMatrix.h"
#include "SparseLu.h"

#include <cstdio>
#include <new>

// The solver must already have analysed the pattern of this matrix. Keeping the analysis outside
// lets a caller refactorise new values on the same pattern without repeating it.
int FactoriseAndSolve(SparseLuSolver& solver, const SparseLuMatrix& matrix, const std::complex<double>* rhs,
                      std::complex<double>* x)
{
    try {
        solver.factorize(matrix);
        switch (solver.info()) {
        case Eigen::Success:
            break;
        case Eigen::NumericalIssue:
            return -4;  // a zero pivot, also a structurally singular matrix
        case Eigen::InvalidInput:
            return -1;
        default:
            return -5;
        }
        const Eigen::Index n = matrix.rows();
        // The maps wrap the caller's arrays in place, so x must already have room for n values.
        Eigen::Map<Eigen::VectorXcd>(x, n) = solver.solve(Eigen::Map<const Eigen::VectorXcd>(rhs, n));
        return solver.info() == Eigen::Success ? 0 : -5;
    } catch (const std::bad_alloc&) {
        return -2;
    }
}

void SparseComplexMatrix::Resize(int order)
{
    m_rowStarts.clear();
    m_columns.clear();
    m_values.clear();
    m_rows.resize(static_cast<size_t>(order > 0 ? order : 0));
}

void SparseComplexMatrix::AddEntry(int row, int column, Value value)
{
    if (row < 0 || row >= Order() || column < 0 || column >= Order())
        return;
    // The map creates a missing entry as 0 before adding, so repeated calls sum: 2 and then 3 at
    // one place give 5. Elements that share a node rely on this.
    m_rows[static_cast<size_t>(row)][column] += value;
}

template <class Scalar>
SparseComplexMatrix SparseComplexMatrix::ScaledBy(Scalar s) const
{
    SparseComplexMatrix out(Order());
    for (size_t i = 0; i < m_rows.size(); ++i)
        for (const auto& [j, v] : m_rows[i])
            out.m_rows[i].emplace(j, v * s);
    return out;
}

SparseComplexMatrix SparseComplexMatrix::operator*(Value s) const
{
    return ScaledBy(s);
}

// A real scale multiplies both parts alone, without the complex product.
SparseComplexMatrix SparseComplexMatrix::operator*(double s) const
{
    return ScaledBy(s);
}

SparseComplexMatrix SparseComplexMatrix::operator+(const SparseComplexMatrix& b) const
{
    SparseComplexMatrix out(Order());
    // The result has the order and entries of the left operand plus those only in b; AddEntry
    // drops what lies outside that order.
    out.m_rows = m_rows;
    for (size_t i = 0; i < b.m_rows.size(); ++i)
        for (const auto& [j, v] : b.m_rows[i])
            out.AddEntry(static_cast<int>(i), j, v);
    return out;
}

SparseComplexMatrix SparseComplexMatrix::operator-(const SparseComplexMatrix& b) const
{
    SparseComplexMatrix out(Order());
    out.m_rows = m_rows;
    for (size_t i = 0; i < b.m_rows.size(); ++i)
        for (const auto& [j, v] : b.m_rows[i])
            if (static_cast<int>(i) < out.Order() && j < out.Order())
                out.m_rows[i][j] -= v;
    return out;
}

std::vector<SparseComplexMatrix::Value> SparseComplexMatrix::MultiplyVector(const std::vector<Value>& x) const
{
    std::vector<Value> out(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        for (const auto& [j, v] : m_rows[i])
            if (static_cast<size_t>(j) < x.size())
                out[i] += v * x[static_cast<size_t>(j)];
    return out;
}

void SparseComplexMatrix::BuildCompressedRows()
{
    m_rowStarts.clear();
    m_columns.clear();
    m_values.clear();
    for (const auto& row : m_rows) {
        // Rows of 2, 0 and 1 entries give the starts 1, 3, 3 and, with the closing one after the
        // loop, 4. Row i ends just before the start of row i + 1, which also covers empty rows.
        m_rowStarts.push_back(static_cast<int>(m_values.size()) + 1);
        for (const auto& [j, v] : row) {
            m_columns.push_back(j + 1);
            m_values.push_back(v);
        }
    }
    m_rowStarts.push_back(static_cast<int>(m_values.size()) + 1);
}

int SparseComplexMatrix::Solve(const std::vector<Value>& rhs)
{
    BuildCompressedRows();
    const int n = static_cast<int>(m_rowStarts.size()) - 1;
    if (n <= 0)
        return -1;
    // Zeroed before the size check, so a right-hand side of the wrong length leaves zeros here and
    // not an earlier solution.
    m_solution.assign(static_cast<size_t>(n), {});
    if (rhs.size() != static_cast<size_t>(n))
        return -1;
    try {
        std::vector<Eigen::Triplet<Value, int>> entries;
        entries.reserve(m_values.size());
        // Back to 0-based indices for Eigen; the maps hold each column once per row, so no
        // triplets are summed here.
        for (int i = 0; i < n; ++i)
            for (int p = m_rowStarts[i] - 1; p < m_rowStarts[i + 1] - 1; ++p)
                entries.emplace_back(i, m_columns[p] - 1, m_values[p]);
        SparseLuMatrix a(n, n);
        a.setFromTriplets(entries.begin(), entries.end());
        a.makeCompressed();
        SparseLuSolver solver;
        solver.analyzePattern(a);
        return FactoriseAndSolve(solver, a, rhs.data(), m_solution.data());
    } catch (const std::bad_alloc&) {
        return -2;
    }
}

const char* SolveStatusText(int status)
{
    switch (status) {
    case 0: return "正常です";
    case -1: return "入力に矛盾があります";
    case -2: return "メモリが足りません";
    case -3: return "行列の並び替え処理に問題があります";
    case -4: return "0 pivotがあります。factorizationが問題です";
    case -5: return "内部エラー";
    case -6: return "前処理の並び替えに失敗";
    case -7: return "対角行列問題";
    default: return "";
    }
}

void ReportSolveFailure(int status)
{
    std::printf("%s\n", SolveStatusText(status));
    std::printf("Solve Error : %d 開発元にご連絡下さい\n", status);
}

bool SolveSystem(SparseComplexMatrix& matrix, std::vector<SparseComplexMatrix::Value>& rhs)
{
    const int status = matrix.Solve(rhs);
    if (status != 0) {
        ReportSolveFailure(status);
        return false;
    }
    // Reached only on success; after a failure the caller still has its right-hand side unchanged.
    rhs = matrix.Solution();
    return true;
}

bool SolveFrequency(std::vector<SparseComplexMatrix::Value>& result, SparseComplexMatrix& d,
                    const std::vector<SparseComplexMatrix::Value>& load, const std::vector<int>& flags,
                    const CEqFemModel&)
{
    // Packs the free loads in freedom order, so the equations of d must be numbered in that order.
    // With flags 1, 0, 0, 1 the loads 2 and 3 form the system, and the solution returns to places
    // 2 and 3 between two zeros.
    std::vector<SparseComplexMatrix::Value> rhs;
    for (size_t i = 0; i < flags.size() && i < load.size(); ++i)
        if (flags[i] == 0)
            rhs.push_back(load[i]);
    if (!SolveSystem(d, rhs))
        return false;
    result.assign(flags.size(), {});
    size_t next = 0;
    for (size_t i = 0; i < flags.size() && next < rhs.size(); ++i)
        if (flags[i] == 0)
            result[i] = rhs[next++];
    return true;
}

namespace {

// Adds every entry of an element block whose two freedoms have equations,
// zeros included, so that each element stores its full block.
void AddBlock(SparseComplexMatrix& target, const ComplexMatrix& block, const OneDimEqFEM::CEqFemElement& e,
              const CEqFemModel& model)
{
    for (int r = 0; r < 2; ++r)
        for (int l = 0; l < 2; ++l)
            for (int s = 0; s < 2; ++s)
                for (int m = 0; m < 2; ++m) {
                    // Two freedoms a node: node 3 with l = 1 is freedom 7. The block uses the same
                    // layout with the element's local nodes, so r = 1, l = 1 is its row 3.
                    const size_t a = 2 * static_cast<size_t>(e.nodes[r]) + l;
                    const size_t b = 2 * static_cast<size_t>(e.nodes[s]) + m;
                    if (a >= model.equationNumbers.size() || b >= model.equationNumbers.size())
                        continue;
                    const int ea = model.equationNumbers[a];
                    const int eb = model.equationNumbers[b];
                    // An equation number of -1 marks a freedom left out of the system; its row and
                    // column are skipped.
                    if (ea != -1 && eb != -1)
                        target.AddEntry(ea, eb, block(2 * r + l, 2 * s + m));
                }
}

} // namespace

void AssembleStiffness(SparseComplexMatrix& k, const CEqFemModel& model)
{
    // Starts from an empty matrix and reads the materials' current complex moduli, so K must be
    // assembled again after they change.
    k = SparseComplexMatrix(model.equationCount);
    for (const auto& e : model.elements)
        AddBlock(k, ElementStiffness(e.material->gComplex, e.material->lambdaComplex, e.thickness), e, model);
}

void AssembleMass(SparseComplexMatrix& m, const CEqFemModel& model)
{
    m = SparseComplexMatrix(model.equationCount);
    for (const auto& e : model.elements)
        AddBlock(m, ElementMass(e.material->MassDensity(e.aboveWater), e.thickness), e, model);
}

void AssembleDamping(SparseComplexMatrix& c, const CEqFemModel& model)
{
    c = SparseComplexMatrix(model.equationCount);
    const size_t base = 2 * model.nodes.size();
    if (base < 2 || model.equationNumbers.size() < base)
        return;
    // The first freedom of the last node: with 5 nodes base is 10 and the index is 8. The
    // impedance goes on its diagonal alone; without an equation there, C keeps its order but has
    // no entries.
    const int e = model.equationNumbers[base - 2];
    if (e != -1)
        c.AddEntry(e, e, model.baseImpedance);
}
