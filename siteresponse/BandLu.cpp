#include "BandLu.h"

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

// The arithmetic of FactoriseTridiagonal and SolveTridiagonal lane by lane,
// written out in real and imaginary parts in the order in which the complex
// operations of those functions evaluate them (a product (a + bi)(c + di) as
// (ac - bd) + (ad + bc)i, the reciprocal as conj(z)/|z|^2), each branch
// computed for every lane and the lane's own branch selected.
// The lane loops are written for the vectoriser (no lane depends on another);
// products are never contracted, so each lane rounds as the one-system code.
__attribute__((optimize("tree-vectorize", "vect-cost-model=dynamic", "fp-contract=off")))
void BandLu::TridiagonalBatch::FactoriseAndSolve(int lanes, int* status)
{
    constexpr int L = kLanes;
    lanes = std::clamp(lanes, 0, L);
    for (int l = 0; l < lanes; ++l)
        status[l] = 0;
    if (n == 0)
        return;
    double* __restrict dlr = dlRe.data();
    double* __restrict dli = dlIm.data();
    double* __restrict dr = dRe.data();
    double* __restrict di = dIm.data();
    double* __restrict ur = duRe.data();
    double* __restrict ui = duIm.data();
    double* __restrict u2r = du2Re.data();
    double* __restrict u2i = du2Im.data();
    double* __restrict sw = swapped.data();
    std::fill(du2Re.begin(), du2Re.end(), 0.0);
    std::fill(du2Im.begin(), du2Im.end(), 0.0);
    std::fill(swapped.begin(), swapped.end(), 0.0);
    for (int i = 0; i + 1 < n; ++i) {
        const size_t a = static_cast<size_t>(i) * L, b = a + L;
        const bool third = i + 2 < n;
        for (int l = 0; l < L; ++l) {
            const double d0r = dr[a + l], d0i = di[a + l];
            const double l0r = dlr[a + l], l0i = dli[a + l];
            const double u0r = ur[a + l], u0i = ui[a + l];
            const double d1r = dr[b + l], d1i = di[b + l];
            const bool keep = std::fabs(d0r) + std::fabs(d0i) >= std::fabs(l0r) + std::fabs(l0i);
            // No interchange: fact = dl / d; d1 -= fact du.
            const double kq = 1.0 / (d0r * d0r + d0i * d0i);
            const double kir = d0r * kq, kii = -d0i * kq;
            const double kfr = l0r * kir - l0i * kii, kfi = l0r * kii + l0i * kir;
            const double kd1r = d1r - (kfr * u0r - kfi * u0i), kd1i = d1i - (kfr * u0i + kfi * u0r);
            const bool nonzero = (d0r != 0.0) | (d0i != 0.0);
            // Interchange: fact = d / dl; d = dl; du = d1; d1 = du - fact d1;
            // du2 = du(i+1); du(i+1) = -fact du(i+1).
            const double sq = 1.0 / (l0r * l0r + l0i * l0i);
            const double sir = l0r * sq, sii = -l0i * sq;
            const double sfr = d0r * sir - d0i * sii, sfi = d0r * sii + d0i * sir;
            const double sd1r = u0r - (sfr * d1r - sfi * d1i), sd1i = u0i - (sfr * d1i + sfi * d1r);
            const bool swap = !keep;
            const bool scale = keep & nonzero;
            const double u1r = ur[b + l], u1i = ui[b + l];
            const double nfr = -sfr, nfi = -sfi;
            const bool carry = swap & third;
            dlr[a + l] = scale ? kfr : swap ? sfr : l0r;
            dli[a + l] = scale ? kfi : swap ? sfi : l0i;
            dr[a + l] = swap ? l0r : d0r;
            di[a + l] = swap ? l0i : d0i;
            ur[a + l] = swap ? d1r : u0r;
            ui[a + l] = swap ? d1i : u0i;
            dr[b + l] = scale ? kd1r : swap ? sd1r : d1r;
            di[b + l] = scale ? kd1i : swap ? sd1i : d1i;
            u2r[a + l] = carry ? u1r : 0.0;
            u2i[a + l] = carry ? u1i : 0.0;
            ur[b + l] = carry ? nfr * u1r - nfi * u1i : u1r;
            ui[b + l] = carry ? nfr * u1i + nfi * u1r : u1i;
            sw[a + l] = swap ? 1.0 : 0.0;
        }
    }
    double* __restrict ivr = invRe.data();
    double* __restrict ivi = invIm.data();
    for (int i = 0; i < n; ++i) {
        const size_t a = static_cast<size_t>(i) * L;
        for (int l = 0; l < L; ++l) {
            const double zr = dr[a + l], zi = di[a + l];
            const double q = 1.0 / (zr * zr + zi * zi);
            ivr[a + l] = zr * q;
            ivi[a + l] = -zi * q;
        }
    }
    for (int l = 0; l < lanes; ++l)
        for (int i = 0; i < n && status[l] == 0; ++i)
            if (dr[static_cast<size_t>(i) * L + l] == 0.0 && di[static_cast<size_t>(i) * L + l] == 0.0)
                status[l] = i + 1;
    // Forward: the interchanges and L.
    double* __restrict br = bRe.data();
    double* __restrict bi = bIm.data();
    for (int i = 0; i + 1 < n; ++i) {
        const size_t a = static_cast<size_t>(i) * L, b = a + L;
        for (int l = 0; l < L; ++l) {
            const bool s = sw[a + l] != 0.0;
            const double xr = s ? br[b + l] : br[a + l], xi = s ? bi[b + l] : bi[a + l];
            const double yr = s ? br[a + l] : br[b + l], yi = s ? bi[a + l] : bi[b + l];
            const double fr = dlr[a + l], fi = dli[a + l];
            br[a + l] = xr;
            bi[a + l] = xi;
            br[b + l] = yr - (fr * xr - fi * xi);
            bi[b + l] = yi - (fr * xi + fi * xr);
        }
    }
    // Back: U with its second super-diagonal.
    {
        const size_t a = static_cast<size_t>(n - 1) * L;
        for (int l = 0; l < L; ++l) {
            const double xr = br[a + l], xi = bi[a + l], vr = ivr[a + l], vi = ivi[a + l];
            br[a + l] = xr * vr - xi * vi;
            bi[a + l] = xr * vi + xi * vr;
        }
    }
    if (n > 1) {
        const size_t a = static_cast<size_t>(n - 2) * L, b = a + L;
        for (int l = 0; l < L; ++l) {
            const double tr = br[a + l] - (ur[a + l] * br[b + l] - ui[a + l] * bi[b + l]);
            const double ti = bi[a + l] - (ur[a + l] * bi[b + l] + ui[a + l] * br[b + l]);
            const double vr = ivr[a + l], vi = ivi[a + l];
            br[a + l] = tr * vr - ti * vi;
            bi[a + l] = tr * vi + ti * vr;
        }
    }
    for (int i = n - 3; i >= 0; --i) {
        const size_t a = static_cast<size_t>(i) * L, b = a + L, c = b + L;
        for (int l = 0; l < L; ++l) {
            const double t1r = br[a + l] - (ur[a + l] * br[b + l] - ui[a + l] * bi[b + l]);
            const double t1i = bi[a + l] - (ur[a + l] * bi[b + l] + ui[a + l] * br[b + l]);
            const double tr = t1r - (u2r[a + l] * br[c + l] - u2i[a + l] * bi[c + l]);
            const double ti = t1i - (u2r[a + l] * bi[c + l] + u2i[a + l] * br[c + l]);
            const double vr = ivr[a + l], vi = ivi[a + l];
            br[a + l] = tr * vr - ti * vi;
            bi[a + l] = tr * vi + ti * vr;
        }
    }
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
