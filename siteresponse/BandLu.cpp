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
