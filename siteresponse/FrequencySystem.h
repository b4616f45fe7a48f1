#pragma once
// D = K - w^2 M + i w C for every analysed frequency of one run. The pattern
// of D is the same at every frequency and in every pass (each element adds its
// full blocks), so it is laid out once; each solver analyses it once and then
// only refactorises with the values of the next frequency. A pattern of a
// narrow band (the chain of a soil column) is factorised as a band matrix.
#include "SparseComplexMatrix.h"

#include <memory>

class BandLu;
class FrequencySolver;

class FrequencySystem {
public:
    using Value = std::complex<double>;

    FrequencySystem();
    ~FrequencySystem();
    FrequencySystem(const FrequencySystem&) = delete;
    FrequencySystem& operator=(const FrequencySystem&) = delete;

    // Lays out the union of the three patterns; false when their orders
    // differ or the order is 0.
    bool SetMatrices(const SparseComplexMatrix& k, const SparseComplexMatrix& m, const SparseComplexMatrix& c);
    // Takes the values of a new K; false when K has an entry outside the pattern.
    bool SetStiffness(const SparseComplexMatrix& k);
    int Order() const;

    // Solves D(w) x = rhs with the solver of the calling thread; returns the
    // solve status (0 on success).
    int Solve(FrequencySolver& solver, double omega, const std::vector<Value>& rhs, std::vector<Value>& x) const;
    // The same for count (at most kBatch) frequencies: x[l] and status[l] as
    // Solve gives them for omegas[l]. A tridiagonal pattern (a soil column) is
    // factorised for all of them side by side, with the same numbers.
    static constexpr int kBatch = 8;
    void SolveSeveral(FrequencySolver& solver, const double* omegas, int count, const std::vector<Value>& rhs,
                      std::vector<Value>* x, int* status) const;
    // The same solutions row by row: entry row of x[l] at rows[row * kBatch + l]
    // (rows gets Order() * kBatch entries; those of lanes past count are
    // unspecified), so that a row's values for the count frequencies lie side
    // by side.
    void SolveSeveralByRow(FrequencySolver& solver, const double* omegas, int count, const std::vector<Value>& rhs,
                           std::vector<Value>& rows, int* status) const;

private:
    friend class FrequencySolver;
    struct Pattern;
    int SolveBanded(BandLu& band, double omega, const std::vector<Value>& rhs, std::vector<Value>& x) const;
    std::unique_ptr<Pattern> m_pattern;
};

// The factorisation state of one thread: a copy of the pattern and the LU
// solver that has analysed it.
class FrequencySolver {
public:
    FrequencySolver();
    ~FrequencySolver();
    FrequencySolver(const FrequencySolver&) = delete;
    FrequencySolver& operator=(const FrequencySolver&) = delete;

private:
    friend class FrequencySystem;
    struct State;
    std::unique_ptr<State> m_state;
};
