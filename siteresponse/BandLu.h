#pragma once
// LU factorisation with partial pivoting of a complex band matrix: kl
// sub-diagonals and ku super-diagonals, stored by columns with room for the
// fill-in of the row interchanges (kl more super-diagonals), as LAPACK's
// gbtrf does; a tridiagonal matrix (kl = ku = 1, the chain of a soil column)
// is stored as its three diagonals and factorised as LAPACK's gttrf does.
// A factorisation costs O(n kl (kl + ku)).
#include <complex>
#include <cstddef>
#include <vector>

class BandLu {
public:
    using Value = std::complex<double>;

    // An n x n matrix of the given bands, all entries 0.
    void Setup(int n, int kl, int ku);
    int Order() const { return m_n; }
    int Lower() const { return m_kl; }
    int Upper() const { return m_ku; }

    // The storage position of entry (i, j), which must lie in the band:
    // -ku <= i - j <= kl.
    size_t PositionOf(int i, int j) const;
    Value* Values() { return m_ab.data(); }
    // Every entry 0 (the band and the fill-in room).
    void Clear();

    // Factorises in place. 0 on success, else j + 1 for the first column j
    // whose pivot is exactly 0 (the factors are then unusable).
    int Factorise();
    // Solves A x = b in place with the factors.
    void Solve(Value* b) const;

    // Tridiagonal systems of one order side by side, kLanes at a time (fewer
    // lanes in use are allowed): each lane is factorised with the pivoting of
    // Factorise and solved as Solve does, the choices made per lane by
    // selection, so every lane gets the same numbers as a system of its own.
    // Set the three diagonals of each lane (lane l of row i at i * kLanes + l),
    // then FactoriseAndSolve with the right-hand sides in b (the same layout);
    // it returns the first column with a zero pivot + 1 of each lane in
    // status (0 when none), and the solutions in b.
    static constexpr int kLanes = 8;
    struct TridiagonalBatch {
        void Setup(int n);
        int n = 0;
        std::vector<double> dlRe, dlIm, dRe, dIm, duRe, duIm;  // sub-, main and super-diagonal
        std::vector<double> bRe, bIm;
        std::vector<double> du2Re, du2Im, invRe, invIm;
        std::vector<double> swapped;  // 1 where rows i and i + 1 changed places, else 0
        void FactoriseAndSolve(int lanes, int* status);
    };

private:
    bool Tridiagonal() const { return m_kl == 1 && m_ku == 1; }
    int FactoriseBand();
    int FactoriseTridiagonal();
    void SolveBand(Value* b) const;
    void SolveTridiagonal(Value* b) const;

    int m_n = 0;
    int m_kl = 0;
    int m_ku = 0;
    int m_ld = 1;
    // Band: columns of m_ld entries. Tridiagonal: the sub-diagonal (n - 1,
    // from 0), the diagonal (n, from n) and the super-diagonal (n - 1, from
    // 2n); the second super-diagonal of the interchanges is m_fill.
    std::vector<Value> m_ab;
    std::vector<Value> m_fill;
    std::vector<int> m_pivots;
    std::vector<Value> m_inverse;  // 1 / the pivot of each column
};
