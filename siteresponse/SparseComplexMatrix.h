#pragma once
// The sparse complex matrices K, M, C and D of the soil column, their assembly
// from the element blocks, and the direct solve (a sparse LU factorisation).
#include <complex>
#include <map>
#include <vector>

class CEqFemModel;

class SparseComplexMatrix {
public:
    using Value = std::complex<double>;

    SparseComplexMatrix() = default;
    explicit SparseComplexMatrix(int order) : m_rows(static_cast<size_t>(order > 0 ? order : 0)) {}

    // Empties the compressed form and sets the order (rows kept, new rows empty).
    void Resize(int order);
    int Order() const { return static_cast<int>(m_rows.size()); }
    // Adds the value to the entry, creating it when missing; an entry exists
    // once added, whatever its value. Entries outside the order are ignored.
    void AddEntry(int row, int column, Value value);
    const std::map<int, Value>& Row(int i) const { return m_rows[static_cast<size_t>(i)]; }

    SparseComplexMatrix operator*(Value s) const;
    SparseComplexMatrix operator*(double s) const;
    SparseComplexMatrix operator+(const SparseComplexMatrix& b) const;
    SparseComplexMatrix operator-(const SparseComplexMatrix& b) const;
    // Entry i = sum over the stored entries (i, j) of value * x[j].
    std::vector<Value> MultiplyVector(const std::vector<Value>& x) const;

    // Compressed rows with 1-based indices, rebuilt from the rows.
    void BuildCompressedRows();
    const std::vector<int>& RowStarts() const { return m_rowStarts; }
    const std::vector<int>& ColumnIndices() const { return m_columns; }
    const std::vector<Value>& Values() const { return m_values; }

    // Solves the system for the right-hand side; the status is 0 on success,
    // otherwise one of the codes of SolveStatusText. The solution stays in
    // Solution().
    int Solve(const std::vector<Value>& rhs);
    const std::vector<Value>& Solution() const { return m_solution; }

private:
    template <class Scalar>
    SparseComplexMatrix ScaledBy(Scalar s) const;

    std::vector<std::map<int, Value>> m_rows;
    std::vector<Value> m_solution;
    std::vector<int> m_rowStarts;
    std::vector<int> m_columns;
    std::vector<Value> m_values;
};

// Status codes of the solve and their texts: 0 fine, -1 inconsistent input,
// -2 out of memory, -3 ordering, -4 zero pivot, -5 internal, -6 preordering,
// -7 diagonal matrix problem.
const char* SolveStatusText(int status);
// Writes the two lines that report a failed solve to standard output.
void ReportSolveFailure(int status);

void AssembleStiffness(SparseComplexMatrix& k, const CEqFemModel& model);
void AssembleMass(SparseComplexMatrix& m, const CEqFemModel& model);
void AssembleDamping(SparseComplexMatrix& c, const CEqFemModel& model);

// Solves the matrix for the right-hand side; on success the solution replaces
// the right-hand side and the result is true, else the failure is reported.
bool SolveSystem(SparseComplexMatrix& matrix, std::vector<SparseComplexMatrix::Value>& rhs);
// Solves D x = load on the free freedoms (flag 0) and spreads the solution over
// the result, two entries a node; fixed freedoms get 0.
bool SolveFrequency(std::vector<SparseComplexMatrix::Value>& result, SparseComplexMatrix& d,
                    const std::vector<SparseComplexMatrix::Value>& load, const std::vector<int>& flags,
                    const CEqFemModel& model);
