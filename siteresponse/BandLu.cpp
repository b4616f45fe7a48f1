#include "BandLu.h"

#include "CpuFeatures.h"

#include <algorithm>
#include <cmath>

namespace {

using Value = std::complex<double>;

double Magnitude1(const Value& v)
{
    return std::fabs(v.real()) + std::fabs(v.imag());
}

// 1/z as conj(z)/|z|^2: the library's complex division guards against
// overflow and NaN at a cost that dominates a band solve; the pivots of a
// soil column are far from the ends of the range.
Value Reciprocal(const Value& z)
{
    const double d = 1.0 / (z.real() * z.real() + z.imag() * z.imag());
    return {z.real() * d, -z.imag() * d};
}

} // namespace

void BandLu::Setup(int n, int kl, int ku)
{
    m_n = std::max(0, n);
    m_kl = std::max(0, kl);
    m_ku = std::max(0, ku);
    m_ld = 2 * m_kl + m_ku + 1;
    const size_t size = Tridiagonal() ? 3 * static_cast<size_t>(m_n)
                                      : static_cast<size_t>(m_ld) * static_cast<size_t>(m_n);
    m_ab.assign(size, Value());
    m_fill.assign(static_cast<size_t>(m_n), Value());
    m_pivots.assign(static_cast<size_t>(m_n), 0);
    m_inverse.assign(static_cast<size_t>(m_n), Value());
}

size_t BandLu::PositionOf(int i, int j) const
{
    if (Tridiagonal()) {
        const size_t n = static_cast<size_t>(m_n);
        return i == j ? n + static_cast<size_t>(i) : i > j ? static_cast<size_t>(j) : 2 * n + static_cast<size_t>(i);
    }
    return static_cast<size_t>(m_kl + m_ku + i - j) + static_cast<size_t>(j) * static_cast<size_t>(m_ld);
}

void BandLu::Clear()
{
    std::fill(m_ab.begin(), m_ab.end(), Value());
}

int BandLu::Factorise()
{
    return Tridiagonal() ? FactoriseTridiagonal() : FactoriseBand();
}

void BandLu::Solve(Value* b) const
{
    if (Tridiagonal())
        SolveTridiagonal(b);
    else
        SolveBand(b);
}

int BandLu::FactoriseTridiagonal()
{
    const int n = m_n;
    Value* dl = m_ab.data();
    Value* d = dl + n;
    Value* du = d + n;
    Value* du2 = m_fill.data();
    for (int i = 0; i < n; ++i) {
        m_pivots[static_cast<size_t>(i)] = i;
        du2[i] = Value();
    }
    for (int i = 0; i + 1 < n; ++i) {
        if (Magnitude1(d[i]) >= Magnitude1(dl[i])) {
            // No interchange.
            if (d[i] != Value()) {
                const Value fact = dl[i] * Reciprocal(d[i]);
                dl[i] = fact;
                d[i + 1] -= fact * du[i];
            }
        } else {
            // Rows i and i + 1 change places.
            const Value fact = d[i] * Reciprocal(dl[i]);
            d[i] = dl[i];
            dl[i] = fact;
            const Value temp = du[i];
            du[i] = d[i + 1];
            d[i + 1] = temp - fact * d[i + 1];
            if (i + 2 < n) {
                du2[i] = du[i + 1];
                du[i + 1] = -fact * du[i + 1];
            }
            m_pivots[static_cast<size_t>(i)] = i + 1;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (d[i] == Value())
            return i + 1;
        m_inverse[static_cast<size_t>(i)] = Reciprocal(d[i]);
    }
    return 0;
}

void BandLu::SolveTridiagonal(Value* b) const
{
    const int n = m_n;
    if (n == 0)
        return;
    const Value* dl = m_ab.data();
    const Value* du = dl + 2 * n;
    const Value* du2 = m_fill.data();
    const Value* inverse = m_inverse.data();
    for (int i = 0; i + 1 < n; ++i) {
        if (m_pivots[static_cast<size_t>(i)] == i) {
            b[i + 1] -= dl[i] * b[i];
        } else {
            const Value temp = b[i];
            b[i] = b[i + 1];
            b[i + 1] = temp - dl[i] * b[i];
        }
    }
    b[n - 1] *= inverse[n - 1];
    if (n > 1)
        b[n - 2] = (b[n - 2] - du[n - 2] * b[n - 1]) * inverse[n - 2];
    for (int i = n - 3; i >= 0; --i)
        b[i] = (b[i] - du[i] * b[i + 1] - du2[i] * b[i + 2]) * inverse[i];
}

void BandLu::TridiagonalBatch::Setup(int order)
{
    n = std::max(0, order);
    const size_t size = static_cast<size_t>(n) * kLanes;
    for (std::vector<double>* v : {&dlRe, &dlIm, &dRe, &dIm, &duRe, &duIm, &bRe, &bIm, &du2Re, &du2Im, &invRe, &invIm})
        v->assign(size, 0.0);
    swapped.assign(size, 0.0);
}

namespace {

// A register of doubles (GCC's vector types: four lanes with AVX2, two
// otherwise) and the lane masks its comparisons give.
// The helpers below are always inlined into code built for AVX2, so the note
// that a 32-byte vector is passed differently without AVX concerns no call.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double Double4 __attribute__((vector_size(32)));
typedef long long Mask4 __attribute__((vector_size(32)));
typedef double Double2 __attribute__((vector_size(16)));
typedef long long Mask2 __attribute__((vector_size(16)));

template <typename V>
inline __attribute__((always_inline)) V Load(const double* p)
{
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

template <typename V>
inline __attribute__((always_inline)) void Store(double* p, V v)
{
    __builtin_memcpy(p, &v, sizeof v);
}

// The lane of t where the mask is set, else the lane of f: the bits are
// taken whole, so a value is passed on exactly.
template <typename V, typename M>
inline __attribute__((always_inline)) V Select(M mask, V t, V f)
{
    return (V)((mask & (M)t) | (~mask & (M)f));
}

template <typename V, typename M>
inline __attribute__((always_inline)) V Abs(V v)
{
    return (V)((M)v & 0x7fffffffffffffffLL);
}

// 1 / z of a final pivot, as conj(z) / |z|^2, stored and returned, and whether
// z is exactly 0.
template <typename V, typename M>
inline __attribute__((always_inline)) void Invert(V zr, V zi, double* ivr, double* ivi, M& zeroPivot, V& ir,
                                                  V& ii)
{
    zeroPivot |= (zr == 0.0) & (zi == 0.0);
    const V q = 1.0 / (zr * zr + zi * zi);
    ir = zr * q;
    ii = -zi * q;
    Store(ivr, ir);
    Store(ivi, ii);
}

struct BatchArrays {
    double *dlr, *dli, *dr, *di, *ur, *ui, *u2r, *u2i, *sw, *ivr, *ivi, *br, *bi;
};

// The arithmetic of FactoriseTridiagonal and SolveTridiagonal lane by lane,
// written out in real and imaginary parts in the order in which the complex
// operations of those functions evaluate them (a product (a + bi)(c + di) as
// (ac - bd) + (ad + bc)i, the reciprocal as conj(z)/|z|^2), each branch
// computed for every lane and the lane's own branch selected by a mask, so
// the loops have no control flow and run in vector registers. Lane-wise
// vector arithmetic rounds as scalar arithmetic, and products are never
// contracted (the build's -ffp-contract=off), so each lane gets the digits
// of the one-system code.
// Rows are kLanes apart; a register holds W lanes of a row.
template <typename V, typename M>
inline __attribute__((always_inline)) bool BatchKernel(int n, const BatchArrays& arrays)
{
    // The arrays' addresses in a local copy: a vector store could otherwise
    // change the caller's pointers, as far as the compiler knows, and each
    // would be read again after every store.
    const BatchArrays m = arrays;
    // The lane groups of the batch (kLanes / W registers a row) are worked in
    // the same loop iteration: each group's rows form a chain of dependent
    // divisions and products, and the groups' chains overlap in the processor.
    constexpr size_t L = BandLu::kLanes;
    constexpr size_t W = sizeof(V) / sizeof(double);
    constexpr size_t G = L / W;
    const V zero = {};
    const V one = zero + 1.0;
    M zeroPivot[G] = {};
    for (int i = 0; i + 1 < n; ++i) {
#pragma GCC unroll 4
        for (size_t g = 0; g < G; ++g) {
            const size_t a = static_cast<size_t>(i) * L + g * W, b = a + L;
            const V d0r = Load<V>(m.dr + a), d0i = Load<V>(m.di + a);
            const V l0r = Load<V>(m.dlr + a), l0i = Load<V>(m.dli + a);
            const V u0r = Load<V>(m.ur + a), u0i = Load<V>(m.ui + a);
            const V d1r = Load<V>(m.dr + b), d1i = Load<V>(m.di + b);
            const M keep = Abs<V, M>(d0r) + Abs<V, M>(d0i) >= Abs<V, M>(l0r) + Abs<V, M>(l0i);
            const M swap = ~keep;
            const M nonzero = (d0r != 0.0) | (d0i != 0.0);
            const M scale = keep & nonzero;
            // The pivot: d, or dl with an interchange. Its reciprocal gives the
            // factor of either branch (no interchange: fact = dl / d; with
            // one: fact = d / dl) and is the pivot's final inverse, so a row
            // needs one division, not one a branch and one more for the inverse:
            // each is the same expression on the same values, so the same bits.
            const V pr = Select<V, M>(swap, l0r, d0r), pi = Select<V, M>(swap, l0i, d0i);
            const V nr = Select<V, M>(swap, d0r, l0r), ni = Select<V, M>(swap, d0i, l0i);
            V ir, ii;
            Invert<V, M>(pr, pi, m.ivr + a, m.ivi + a, zeroPivot[g], ir, ii);
            const V qfr = nr * ir - ni * ii, qfi = nr * ii + ni * ir;
            // No interchange: d1 -= fact du. Interchange: d = dl; du = d1;
            // d1 = du - fact d1; du2 = du(i+1); du(i+1) = -fact du(i+1).
            // A zero column (d = dl = 0) keeps dl and d1.
            const V fr = Select<V, M>(scale | swap, qfr, l0r);
            const V fi = Select<V, M>(scale | swap, qfi, l0i);
            const V tr = Select<V, M>(swap, d1r, u0r), ti = Select<V, M>(swap, d1i, u0i);
            const V er = Select<V, M>(swap, u0r, d1r), ei = Select<V, M>(swap, u0i, d1i);
            const V nd1r = er - (qfr * tr - qfi * ti), nd1i = ei - (qfr * ti + qfi * tr);
            Store(m.dlr + a, fr);
            Store(m.dli + a, fi);
            Store(m.dr + a, pr);
            Store(m.di + a, pi);
            // Row i is final: its step of the forward solve (the interchange
            // and L) is taken here.
            {
                const V ba_r = Load<V>(m.br + a), ba_i = Load<V>(m.bi + a);
                const V bb_r = Load<V>(m.br + b), bb_i = Load<V>(m.bi + b);
                const V xr = Select<V, M>(swap, bb_r, ba_r), xi = Select<V, M>(swap, bb_i, ba_i);
                const V yr = Select<V, M>(swap, ba_r, bb_r), yi = Select<V, M>(swap, ba_i, bb_i);
                Store(m.br + a, xr);
                Store(m.bi + a, xi);
                Store(m.br + b, yr - (fr * xr - fi * xi));
                Store(m.bi + b, yi - (fr * xi + fi * xr));
            }
            Store(m.ur + a, Select<V, M>(swap, d1r, u0r));
            Store(m.ui + a, Select<V, M>(swap, d1i, u0i));
            Store(m.dr + b, Select<V, M>(scale | swap, nd1r, d1r));
            Store(m.di + b, Select<V, M>(scale | swap, nd1i, d1i));
            Store(m.sw + a, Select<V, M>(swap, one, zero));
            if (i + 2 < n) {
                const V u1r = Load<V>(m.ur + b), u1i = Load<V>(m.ui + b);
                const V nfr = -qfr, nfi = -qfi;
                Store(m.u2r + a, Select<V, M>(swap, u1r, zero));
                Store(m.u2i + a, Select<V, M>(swap, u1i, zero));
                Store(m.ur + b, Select<V, M>(swap, nfr * u1r - nfi * u1i, u1r));
                Store(m.ui + b, Select<V, M>(swap, nfr * u1i + nfi * u1r, u1i));
            } else {
                Store(m.u2r + a, zero);
                Store(m.u2i + a, zero);
            }
        }
    }
    if (n > 0) {
        for (size_t g = 0; g < G; ++g) {
            const size_t a = static_cast<size_t>(n - 1) * L + g * W;
            Store(m.u2r + a, zero);
            Store(m.u2i + a, zero);
            Store(m.sw + a, zero);
            V ir, ii;
            Invert<V, M>(Load<V>(m.dr + a), Load<V>(m.di + a), m.ivr + a, m.ivi + a, zeroPivot[g], ir, ii);
        }
    }
    // Back: U with its second super-diagonal.
    for (size_t g = 0; g < G; ++g) {
        const size_t a = static_cast<size_t>(n - 1) * L + g * W;
        const V xr = Load<V>(m.br + a), xi = Load<V>(m.bi + a), vr = Load<V>(m.ivr + a), vi = Load<V>(m.ivi + a);
        Store(m.br + a, xr * vr - xi * vi);
        Store(m.bi + a, xr * vi + xi * vr);
    }
    if (n > 1) {
        for (size_t g = 0; g < G; ++g) {
            const size_t a = static_cast<size_t>(n - 2) * L + g * W, b = a + L;
            const V uar = Load<V>(m.ur + a), uai = Load<V>(m.ui + a);
            const V bbr = Load<V>(m.br + b), bbi = Load<V>(m.bi + b);
            const V tr = Load<V>(m.br + a) - (uar * bbr - uai * bbi);
            const V ti = Load<V>(m.bi + a) - (uar * bbi + uai * bbr);
            const V vr = Load<V>(m.ivr + a), vi = Load<V>(m.ivi + a);
            Store(m.br + a, tr * vr - ti * vi);
            Store(m.bi + a, tr * vi + ti * vr);
        }
    }
    if (n > 2) {
        // The two solution rows below row i ride along in registers.
        V b1r[G], b1i[G], b2r[G], b2i[G];
        for (size_t g = 0; g < G; ++g) {
            b1r[g] = Load<V>(m.br + static_cast<size_t>(n - 2) * L + g * W);
            b1i[g] = Load<V>(m.bi + static_cast<size_t>(n - 2) * L + g * W);
            b2r[g] = Load<V>(m.br + static_cast<size_t>(n - 1) * L + g * W);
            b2i[g] = Load<V>(m.bi + static_cast<size_t>(n - 1) * L + g * W);
        }
        for (int i = n - 3; i >= 0; --i) {
#pragma GCC unroll 4
            for (size_t g = 0; g < G; ++g) {
                const size_t a = static_cast<size_t>(i) * L + g * W;
                const V uar = Load<V>(m.ur + a), uai = Load<V>(m.ui + a);
                const V u2r = Load<V>(m.u2r + a), u2i = Load<V>(m.u2i + a);
                const V t1r = Load<V>(m.br + a) - (uar * b1r[g] - uai * b1i[g]);
                const V t1i = Load<V>(m.bi + a) - (uar * b1i[g] + uai * b1r[g]);
                const V tr = t1r - (u2r * b2r[g] - u2i * b2i[g]);
                const V ti = t1i - (u2r * b2i[g] + u2i * b2r[g]);
                const V vr = Load<V>(m.ivr + a), vi = Load<V>(m.ivi + a);
                const V xr = tr * vr - ti * vi, xi = tr * vi + ti * vr;
                Store(m.br + a, xr);
                Store(m.bi + a, xi);
                b2r[g] = b1r[g];
                b2i[g] = b1i[g];
                b1r[g] = xr;
                b1i[g] = xi;
            }
        }
    }
    bool any = false;
    for (size_t g = 0; g < G; ++g)
        for (size_t l = 0; l < W; ++l)
            any = any || zeroPivot[g][l] != 0;
    return any;
}

// The kernel compiled once more for AVX2 (no fused multiply-add): chosen at
// run time, with identical digits.
static_assert(BandLu::kLanes % 4 == 0);

// Both tell whether a pivot of any lane is exactly 0.
__attribute__((target("avx2"))) bool BatchKernelAvx2(int n, const BatchArrays& m)
{
    return BatchKernel<Double4, Mask4>(n, m);
}

bool BatchKernelBaseline(int n, const BatchArrays& m)
{
    return BatchKernel<Double2, Mask2>(n, m);
}

} // namespace

void BandLu::TridiagonalBatch::FactoriseAndSolve(int lanes, int* status)
{
    constexpr int L = kLanes;
    lanes = std::clamp(lanes, 0, L);
    for (int l = 0; l < lanes; ++l)
        status[l] = 0;
    if (n == 0)
        return;
    const BatchArrays m{dlRe.data(),  dlIm.data(),
                        dRe.data(),   dIm.data(),
                        duRe.data(),  duIm.data(),
                        du2Re.data(), du2Im.data(),
                        swapped.data(), invRe.data(),
                        invIm.data(), bRe.data(),
                        bIm.data()};
    static const bool avx2 = CpuHasAvx2();
    const bool zeroPivot = avx2 ? BatchKernelAvx2(n, m) : BatchKernelBaseline(n, m);
    if (!zeroPivot)
        return;
    for (int l = 0; l < lanes; ++l)
        for (int i = 0; i < n && status[l] == 0; ++i)
            if (m.dr[static_cast<size_t>(i) * L + l] == 0.0 && m.di[static_cast<size_t>(i) * L + l] == 0.0)
                status[l] = i + 1;
}

int BandLu::FactoriseBand()
{
    Value* ab = m_ab.data();
    auto at = [&](int i, int j) -> Value& { return ab[PositionOf(i, j)]; };
    // The fill-in room above the band starts at 0.
    for (int j = 0; j < m_n; ++j)
        for (int r = 0; r < m_kl; ++r)
            ab[static_cast<size_t>(r) + static_cast<size_t>(j) * static_cast<size_t>(m_ld)] = Value();
    int info = 0;
    int ju = 0;  // the last column touched by the interchanges so far
    for (int j = 0; j < m_n; ++j) {
        const int km = std::min(m_kl, m_n - 1 - j);
        int jp = 0;
        double best = Magnitude1(at(j, j));
        for (int r = 1; r <= km; ++r) {
            const double m = Magnitude1(at(j + r, j));
            if (m > best) {
                best = m;
                jp = r;
            }
        }
        m_pivots[static_cast<size_t>(j)] = j + jp;
        if (at(j + jp, j) == Value()) {
            if (info == 0)
                info = j + 1;
            continue;
        }
        ju = std::max(ju, std::min(j + m_ku + jp, m_n - 1));
        if (jp != 0)
            for (int c = j; c <= ju; ++c)
                std::swap(at(j + jp, c), at(j, c));
        const Value inverse = Reciprocal(at(j, j));
        m_inverse[static_cast<size_t>(j)] = inverse;
        if (km > 0) {
            Value* column = &at(j + 1, j);
            for (int r = 0; r < km; ++r)
                column[r] *= inverse;
            for (int c = j + 1; c <= ju; ++c) {
                const Value t = at(j, c);
                if (t == Value())
                    continue;
                Value* target = &at(j + 1, c);
                for (int r = 0; r < km; ++r)
                    target[r] -= column[r] * t;
            }
        }
    }
    return info;
}

void BandLu::SolveBand(Value* b) const
{
    const Value* ab = m_ab.data();
    auto at = [&](int i, int j) { return ab[PositionOf(i, j)]; };
    for (int j = 0; j + 1 < m_n; ++j) {
        const int lm = std::min(m_kl, m_n - 1 - j);
        const int l = m_pivots[static_cast<size_t>(j)];
        if (l != j)
            std::swap(b[l], b[j]);
        const Value bj = b[j];
        for (int r = 1; r <= lm; ++r)
            b[j + r] -= at(j + r, j) * bj;
    }
    const int kv = m_kl + m_ku;
    for (int j = m_n - 1; j >= 0; --j) {
        b[j] *= m_inverse[static_cast<size_t>(j)];
        const Value bj = b[j];
        for (int i = std::max(0, j - kv); i < j; ++i)
            b[i] -= at(i, j) * bj;
    }
}
