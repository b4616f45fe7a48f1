#include "FrequencySystem.h"

#include "BandLu.h"
#include "CpuFeatures.h"
#include "SparseLu.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

namespace {
std::atomic<std::uint64_t> g_nextPatternId{1};
}

struct FrequencySystem::Pattern {
    std::uint64_t id = g_nextPatternId.fetch_add(1);  // tells a solver whether it has analysed this one
    SparseLuMatrix shape;  // the union pattern in column-major order, values 0
    std::vector<Value> k, m, c;  // the three matrices' values on that pattern
    // A narrow band (a chain of elements) is solved by band LU: where each
    // pattern entry lies in the band storage.
    bool banded = false;
    bool fullBand = false;  // every entry of the band is in the pattern
    int lower = 0, upper = 0;
    std::vector<size_t> bandPositions;

    void LayOutBand()
    {
        const int n = static_cast<int>(shape.rows());
        const int* rows = shape.innerIndexPtr();
        const int* starts = shape.outerIndexPtr();
        for (int j = 0; j < n; ++j)
            for (int p = starts[j]; p < starts[j + 1]; ++p) {
                lower = std::max(lower, rows[p] - j);
                upper = std::max(upper, j - rows[p]);
            }
        const double bandStorage = double(2 * lower + upper + 1) * n;
        banded = bandStorage <= 8.0 * double(shape.nonZeros()) + 64.0;
        if (!banded)
            return;
        BandLu layout;
        layout.Setup(n, lower, upper);
        // The entries of a band of n rows: n on the diagonal, n - d on each
        // off-diagonal d.
        long long entries = n;
        for (int d = 1; d <= lower; ++d)
            entries += std::max(0, n - d);
        for (int d = 1; d <= upper; ++d)
            entries += std::max(0, n - d);
        fullBand = entries == shape.nonZeros();
        bandPositions.resize(static_cast<size_t>(shape.nonZeros()));
        for (int j = 0; j < n; ++j)
            for (int p = starts[j]; p < starts[j + 1]; ++p)
                bandPositions[static_cast<size_t>(p)] = layout.PositionOf(rows[p], j);
    }

    // The storage position of entry (row, column), -1 outside the pattern.
    int PositionOf(int row, int column) const
    {
        const int* rows = shape.innerIndexPtr();
        const int first = shape.outerIndexPtr()[column];
        const int last = shape.outerIndexPtr()[column + 1];
        const int* at = std::lower_bound(rows + first, rows + last, row);
        return (at != rows + last && *at == row) ? static_cast<int>(at - rows) : -1;
    }

    bool Fill(std::vector<Value>& values, const SparseComplexMatrix& a) const
    {
        values.assign(static_cast<size_t>(shape.nonZeros()), Value());
        for (int i = 0; i < a.Order(); ++i)
            for (const auto& [j, v] : a.Row(i)) {
                const int p = PositionOf(i, j);
                if (p < 0)
                    return false;
                values[static_cast<size_t>(p)] = v;
            }
        return true;
    }
};

struct FrequencySolver::State {
    std::uint64_t analysed = 0;
    SparseLuMatrix d;
    SparseLuSolver lu;
    BandLu band;
    BandLu::TridiagonalBatch batch;
};

FrequencySystem::FrequencySystem() = default;
FrequencySystem::~FrequencySystem() = default;
FrequencySolver::FrequencySolver() : m_state(std::make_unique<State>()) {}
FrequencySolver::~FrequencySolver() = default;

int FrequencySystem::Order() const
{
    return m_pattern ? static_cast<int>(m_pattern->shape.rows()) : 0;
}

bool FrequencySystem::SetMatrices(const SparseComplexMatrix& k, const SparseComplexMatrix& m,
                                  const SparseComplexMatrix& c)
{
    m_pattern.reset();
    const int n = k.Order();
    if (n <= 0 || m.Order() != n || c.Order() != n)
        return false;
    auto pattern = std::make_unique<Pattern>();
    std::vector<Eigen::Triplet<Value, int>> entries;
    for (const SparseComplexMatrix* a : {&k, &m, &c})
        for (int i = 0; i < n; ++i)
            for (const auto& [j, v] : a->Row(i))
                entries.emplace_back(i, j, Value());
    pattern->shape.resize(n, n);
    pattern->shape.setFromTriplets(entries.begin(), entries.end());
    pattern->shape.makeCompressed();
    if (!pattern->Fill(pattern->k, k) || !pattern->Fill(pattern->m, m) || !pattern->Fill(pattern->c, c))
        return false;
    pattern->LayOutBand();
    m_pattern = std::move(pattern);
    return true;
}

bool FrequencySystem::SetStiffness(const SparseComplexMatrix& k)
{
    return m_pattern && k.Order() == Order() && m_pattern->Fill(m_pattern->k, k);
}

int FrequencySystem::Solve(FrequencySolver& solver, double omega, const std::vector<Value>& rhs,
                           std::vector<Value>& x) const
{
    const int n = Order();
    if (n <= 0 || rhs.size() != static_cast<size_t>(n))
        return -1;
    try {
        FrequencySolver::State& s = *solver.m_state;
        if (m_pattern->banded)
            return SolveBanded(s.band, omega, rhs, x);
        if (s.analysed != m_pattern->id) {
            s.d = m_pattern->shape;
            s.lu.analyzePattern(s.d);
            s.analysed = m_pattern->id;
        }
        // The arithmetic of (K - M w^2) + C (i w), entry by entry.
        const double w2 = omega * omega;
        const Value iw(0.0, omega);
        Value* d = s.d.valuePtr();
        const size_t count = m_pattern->k.size();
        for (size_t p = 0; p < count; ++p)
            d[p] = (m_pattern->k[p] - m_pattern->m[p] * w2) + m_pattern->c[p] * iw;
        x.resize(static_cast<size_t>(n));
        return FactoriseAndSolve(s.lu, s.d, rhs.data(), x.data());
    } catch (const std::bad_alloc&) {
        return -2;
    }
}

int FrequencySystem::SolveBanded(BandLu& band, double omega, const std::vector<Value>& rhs,
                                 std::vector<Value>& x) const
{
    const Pattern& p = *m_pattern;
    const int n = Order();
    if (band.Order() != n || band.Lower() != p.lower || band.Upper() != p.upper)
        band.Setup(n, p.lower, p.upper);
    else if (!p.fullBand)
        band.Clear();  // entries outside the pattern are 0; a full band is overwritten below
    const double w2 = omega * omega;
    const Value iw(0.0, omega);
    Value* values = band.Values();
    for (size_t q = 0; q < p.k.size(); ++q)
        values[p.bandPositions[q]] = (p.k[q] - p.m[q] * w2) + p.c[q] * iw;
    if (band.Factorise() != 0)
        return -4;  // a zero pivot, as the sparse solver reports it
    x = rhs;
    band.Solve(x.data());
    return 0;
}

namespace {

// The side-by-side systems' entries, (K - M w^2) + C (i w) part by part as the
// one-frequency solve forms them, lane l of row r at r * kLanes + l, and the
// right-hand side repeated in every lane. The lanes run in GCC vector types
// (four a register with AVX2, two otherwise); each lane's arithmetic is the
// scalar one in the same order, so the digits are those of one frequency.
// -Wpsabi: the vector helpers are inlined, no call passes a vector.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double Double4 __attribute__((vector_size(32)));
typedef double Double2 __attribute__((vector_size(16)));
using Value = std::complex<double>;

template <typename V>
inline __attribute__((always_inline)) void FillBatchLanes(const Value* k, const Value* m, const Value* c,
                                                          const size_t* positions, size_t entries, size_t n,
                                                          double* const* re, double* const* im, const double* w,
                                                          const double* w2, const Value* rhs, double* bRe,
                                                          double* bIm)
{
    constexpr size_t L = BandLu::kLanes;
    constexpr size_t W = sizeof(V) / sizeof(double);
    static_assert(L % W == 0);
    V wv[L / W], w2v[L / W];
    for (size_t h = 0; h < L / W; ++h) {
        __builtin_memcpy(&wv[h], w + h * W, sizeof(V));
        __builtin_memcpy(&w2v[h], w2 + h * W, sizeof(V));
    }
    // The diagonals' arrays in locals: the stores below could otherwise
    // change the caller's pointers, as far as the compiler knows.
    double* const reAt[3] = {re[0], re[1], re[2]};
    double* const imAt[3] = {im[0], im[1], im[2]};
    for (size_t q = 0; q < entries; ++q) {
        // A tridiagonal position is n * diagonal + row (sub, main, super).
        const size_t pos = positions[q];
        const size_t diagonal = pos >= 2 * n ? 2 : pos >= n ? 1 : 0;  // pos / n without a division
        const size_t at = (pos - diagonal * n) * L;
        const double kr = k[q].real(), ki = k[q].imag();
        const double mr = m[q].real(), mi = m[q].imag();
        const double cr = c[q].real(), ci = c[q].imag();
        const double cr0 = cr * 0.0, ci0 = ci * 0.0;
#pragma GCC unroll 4
        for (size_t h = 0; h < L / W; ++h) {
            const V r = (kr - mr * w2v[h]) + (cr0 - ci * wv[h]);
            const V i = (ki - mi * w2v[h]) + (cr * wv[h] + ci0);
            __builtin_memcpy(reAt[diagonal] + at + h * W, &r, sizeof(V));
            __builtin_memcpy(imAt[diagonal] + at + h * W, &i, sizeof(V));
        }
    }
    for (size_t row = 0; row < n; ++row) {
        V r, i;
        for (size_t l = 0; l < W; ++l) {
            r[l] = rhs[row].real();
            i[l] = rhs[row].imag();
        }
#pragma GCC unroll 4
        for (size_t h = 0; h < L / W; ++h) {
            __builtin_memcpy(bRe + row * L + h * W, &r, sizeof(V));
            __builtin_memcpy(bIm + row * L + h * W, &i, sizeof(V));
        }
    }
}

__attribute__((target("avx2"))) void FillBatchAvx2(const Value* k, const Value* m, const Value* c,
                                                   const size_t* positions, size_t entries, size_t n,
                                                   double* const* re, double* const* im, const double* w,
                                                   const double* w2, const Value* rhs, double* bRe, double* bIm)
{
    FillBatchLanes<Double4>(k, m, c, positions, entries, n, re, im, w, w2, rhs, bRe, bIm);
}

void FillBatch(const Value* k, const Value* m, const Value* c, const size_t* positions, size_t entries, size_t n,
               double* const* re, double* const* im, const double* w, const double* w2, const Value* rhs,
               double* bRe, double* bIm)
{
    static const bool avx2 = CpuHasAvx2();
    if (avx2)
        FillBatchAvx2(k, m, c, positions, entries, n, re, im, w, w2, rhs, bRe, bIm);
    else
        FillBatchLanes<Double2>(k, m, c, positions, entries, n, re, im, w, w2, rhs, bRe, bIm);
}

// out[q] = (re[q], im[q]) for q < count (even), two values at a time.
void Interleave(const double* re, const double* im, size_t count, Value* out)
{
    double* o = reinterpret_cast<double*>(out);
    for (size_t q = 0; q < count; q += 2) {
        Double2 r, i;
        __builtin_memcpy(&r, re + q, sizeof r);
        __builtin_memcpy(&i, im + q, sizeof i);
        typedef long long Index2 __attribute__((vector_size(16)));
        const Double2 first = __builtin_shuffle(r, i, Index2{0, 2});
        const Double2 second = __builtin_shuffle(r, i, Index2{1, 3});
        __builtin_memcpy(o + 2 * q, &first, sizeof first);
        __builtin_memcpy(o + 2 * q + 2, &second, sizeof second);
    }
}

} // namespace

void FrequencySystem::SolveSeveral(FrequencySolver& solver, const double* omegas, int count,
                                   const std::vector<Value>& rhs, std::vector<Value>* x, int* status) const
{
    count = std::clamp(count, 0, kBatch);
    std::vector<Value> rows;
    SolveSeveralByRow(solver, omegas, count, rhs, rows, status);
    const size_t n = rows.size() / kBatch;
    for (int l = 0; l < count; ++l) {
        if (status[l] != 0)
            continue;
        x[l].resize(n);
        for (size_t row = 0; row < n; ++row)
            x[l][row] = rows[row * kBatch + static_cast<size_t>(l)];
    }
}

void FrequencySystem::SolveSeveralByRow(FrequencySolver& solver, const double* omegas, int count,
                                        const std::vector<Value>& rhs, std::vector<Value>& rows, int* status) const
{
    static_assert(kBatch == BandLu::kLanes);
    count = std::clamp(count, 0, kBatch);
    if (count == 0)
        return;
    const int n = Order();
    const Pattern* p = m_pattern.get();
    if (!p || !p->banded || !p->fullBand || p->lower != 1 || p->upper != 1 || n < 1 ||
        rhs.size() != static_cast<size_t>(n)) {
        std::vector<Value> x;
        for (int l = 0; l < count; ++l) {
            status[l] = Solve(solver, omegas[l], rhs, x);
            if (status[l] != 0)
                continue;
            rows.resize(x.size() * kBatch);
            for (size_t row = 0; row < x.size(); ++row)
                rows[row * kBatch + static_cast<size_t>(l)] = x[row];
        }
        return;
    }
    try {
        constexpr int L = BandLu::kLanes;
        BandLu::TridiagonalBatch& b = solver.m_state->batch;
        if (b.n != n)
            b.Setup(n);
        // The entries of (K - M w^2) + C (i w) as Solve forms them, part by part;
        // a tridiagonal position is n * diagonal + row (sub, main, super).
        const size_t un = static_cast<size_t>(n);
        double* re[3] = {b.dlRe.data(), b.dRe.data(), b.duRe.data()};
        double* im[3] = {b.dlIm.data(), b.dIm.data(), b.duIm.data()};
        double w[L], w2[L];  // unused lanes repeat the last frequency
        for (int l = 0; l < L; ++l) {
            w[l] = omegas[std::min(l, count - 1)];
            w2[l] = w[l] * w[l];
        }
        FillBatch(p->k.data(), p->m.data(), p->c.data(), p->bandPositions.data(), p->k.size(), un, re, im, w, w2,
                  rhs.data(), b.bRe.data(), b.bIm.data());
        int pivots[L];
        b.FactoriseAndSolve(count, pivots);
        for (int l = 0; l < count; ++l)
            status[l] = pivots[l] != 0 ? -4 : 0;  // a zero pivot, as Solve reports it
        rows.resize(un * L);
        Interleave(b.bRe.data(), b.bIm.data(), un * L, rows.data());
    } catch (const std::bad_alloc&) {
        for (int l = 0; l < count; ++l)
            status[l] = -2;
    }
}
