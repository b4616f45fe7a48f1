// The band LU: solutions checked by their residual against the matrix, for
// tridiagonal and wider bands, with and without row interchanges, and the
// report of a zero pivot.
#include "BandLu.h"
#include "FrequencySystem.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using cd = std::complex<double>;

struct Dense {
    int n;
    std::vector<cd> a;  // row-major
    cd& At(int i, int j) { return a[static_cast<size_t>(i * n + j)]; }
};

Dense RandomBand(int n, int kl, int ku, unsigned seed, double diagonal)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Dense d{n, std::vector<cd>(static_cast<size_t>(n * n))};
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - kl); j <= std::min(n - 1, i + ku); ++j)
            d.At(i, j) = cd(u(gen), u(gen)) + (i == j ? cd(diagonal, 0) : cd());
    return d;
}

double Residual(Dense& d, const std::vector<cd>& x, const std::vector<cd>& b)
{
    double worst = 0;
    for (int i = 0; i < d.n; ++i) {
        cd r = -b[static_cast<size_t>(i)];
        for (int j = 0; j < d.n; ++j)
            r += d.At(i, j) * x[static_cast<size_t>(j)];
        worst = std::max(worst, std::abs(r));
    }
    return worst;
}

TEST(BandLu, SolvesBandsWithAndWithoutInterchanges)
{
    struct Case {
        int n, kl, ku;
        double diagonal;  // 0: pivots are picked by size, interchanges happen
    };
    const Case cases[] = {{1, 1, 1, 0}, {2, 1, 1, 0}, {12, 1, 1, 0}, {12, 1, 1, 5}, {40, 1, 1, 0},
                          {15, 2, 1, 0}, {15, 1, 3, 0}, {30, 3, 2, 0}, {9, 0, 2, 4}};
    unsigned seed = 1;
    for (const Case& c : cases) {
        Dense d = RandomBand(c.n, c.kl, c.ku, seed++, c.diagonal);
        BandLu lu;
        lu.Setup(c.n, c.kl, c.ku);
        for (int i = 0; i < c.n; ++i)
            for (int j = std::max(0, i - c.kl); j <= std::min(c.n - 1, i + c.ku); ++j)
                lu.Values()[lu.PositionOf(i, j)] = d.At(i, j);
        ASSERT_EQ(lu.Factorise(), 0) << c.n << " " << c.kl << " " << c.ku;
        std::vector<cd> b(static_cast<size_t>(c.n));
        for (int i = 0; i < c.n; ++i)
            b[static_cast<size_t>(i)] = cd(i + 1, -0.5 * i);
        std::vector<cd> x = b;
        lu.Solve(x.data());
        EXPECT_LT(Residual(d, x, b), 1e-11) << c.n << " " << c.kl << " " << c.ku;
    }
}

TEST(BandLu, NeedsTheInterchangeWhenTheFirstPivotIsZero)
{
    // [0 1; 1 0] x = (2, 3): x = (3, 2) only with the rows exchanged.
    BandLu lu;
    lu.Setup(2, 1, 1);
    lu.Values()[lu.PositionOf(0, 1)] = 1.0;
    lu.Values()[lu.PositionOf(1, 0)] = 1.0;
    ASSERT_EQ(lu.Factorise(), 0);
    std::vector<cd> x = {2.0, 3.0};
    lu.Solve(x.data());
    EXPECT_EQ(x[0], cd(3.0));
    EXPECT_EQ(x[1], cd(2.0));
}

TEST(BandLu, ReportsTheFirstZeroPivot)
{
    for (int kl : {1, 2}) {
        // Column 2 of a 4 x 4 band is all zero: the matrix is singular there.
        BandLu lu;
        lu.Setup(4, kl, 1);
        for (int i = 0; i < 4; ++i)
            for (int j = std::max(0, i - kl); j <= std::min(3, i + 1); ++j)
                if (j != 2)
                    lu.Values()[lu.PositionOf(i, j)] = cd(1.0 + i + 2 * j, 0.5);
        EXPECT_EQ(lu.Factorise(), 3) << kl;
    }
}

// A band with holes (entries of the band outside the pattern) solved at one
// frequency after another: what one frequency leaves in the band must not
// reach the next. Checked by the residual of D(w) x = b with D built densely.
TEST(BandLu, FrequencySystemOfABandWithHoles)
{
    const int n = 9;
    SparseComplexMatrix k(n), m(n), c(n);
    Dense kd{n, std::vector<cd>(n * n)}, md{n, std::vector<cd>(n * n)}, cdm{n, std::vector<cd>(n * n)};
    for (int i = 0; i < n; ++i) {
        const cd diag(10.0 + i, 0.3);
        k.AddEntry(i, i, diag);
        kd.At(i, i) = diag;
        m.AddEntry(i, i, 0.5);
        md.At(i, i) = 0.5;
        if (i + 2 < n) {  // a second off-diagonal, but no first one on even rows
            k.AddEntry(i, i + 2, cd(-1.0, 0.1));
            k.AddEntry(i + 2, i, cd(-1.5, 0.0));
            kd.At(i, i + 2) = cd(-1.0, 0.1);
            kd.At(i + 2, i) = cd(-1.5, 0.0);
        }
        if (i + 1 < n && i % 2 == 1) {
            k.AddEntry(i, i + 1, cd(2.0, -0.2));
            kd.At(i, i + 1) = cd(2.0, -0.2);
        }
    }
    c.AddEntry(n - 1, n - 1, cd(3.0, 0.0));
    cdm.At(n - 1, n - 1) = 3.0;
    FrequencySystem system;
    ASSERT_TRUE(system.SetMatrices(k, m, c));
    FrequencySolver solver;
    std::vector<cd> b(n);
    for (int i = 0; i < n; ++i)
        b[static_cast<size_t>(i)] = cd(1.0, 0.1 * i);
    for (double w : {0.5, 4.0, 4.5, 1.0}) {
        std::vector<cd> x;
        ASSERT_EQ(system.Solve(solver, w, b, x), 0) << w;
        Dense d{n, std::vector<cd>(n * n)};
        for (size_t q = 0; q < d.a.size(); ++q)
            d.a[q] = kd.a[q] - md.a[q] * (w * w) + cdm.a[q] * cd(0.0, w);
        EXPECT_LT(Residual(d, x, b), 1e-12) << w;
    }
}

// Side by side, each lane must give exactly the numbers of the one-system
// factorisation: a table of orders, lane counts and diagonals that force
// interchanges in some lanes and not in others, and a lane with a zero pivot.
TEST(BandLu, TridiagonalBatchEqualsOneSystemAtATimeExactly)
{
    struct Case {
        int n, lanes;
        double diagonal;
    };
    const Case cases[] = {{1, 8, 0}, {2, 3, 0}, {3, 8, 0}, {12, 8, 0}, {12, 5, 3}, {40, 8, 0}, {40, 1, 0.5}};
    unsigned seed = 100;
    for (const Case& c : cases) {
        constexpr int L = BandLu::kLanes;
        BandLu::TridiagonalBatch batch;
        batch.Setup(c.n);
        std::vector<BandLu> one(L);
        std::vector<std::vector<cd>> b(L);
        for (int l = 0; l < c.lanes; ++l) {
            // Every other lane has a strong diagonal: no interchanges there.
            Dense d = RandomBand(c.n, 1, 1, seed++, l % 2 ? c.diagonal + 4 : c.diagonal);
            if (l == 2 && c.n >= 2)
                d.At(0, 0) = d.At(1, 0) = cd();  // a zero pivot in the first column
            one[l].Setup(c.n, 1, 1);
            b[l].resize(static_cast<size_t>(c.n));
            for (int i = 0; i < c.n; ++i) {
                b[l][i] = cd(1.0 + i, -0.5 * l);
                batch.bRe[i * L + l] = b[l][i].real();
                batch.bIm[i * L + l] = b[l][i].imag();
                for (int j = std::max(0, i - 1); j <= std::min(c.n - 1, i + 1); ++j) {
                    one[l].Values()[one[l].PositionOf(i, j)] = d.At(i, j);
                    const size_t at = static_cast<size_t>(i == j ? i : std::min(i, j)) * L + l;
                    std::vector<double>& re = i == j ? batch.dRe : i > j ? batch.dlRe : batch.duRe;
                    std::vector<double>& im = i == j ? batch.dIm : i > j ? batch.dlIm : batch.duIm;
                    re[at] = d.At(i, j).real();
                    im[at] = d.At(i, j).imag();
                }
            }
        }
        int status[L];
        batch.FactoriseAndSolve(c.lanes, status);
        for (int l = 0; l < c.lanes; ++l) {
            const int expected = one[l].Factorise();
            EXPECT_EQ(status[l], expected) << c.n << " lane " << l;
            if (expected != 0)
                continue;
            one[l].Solve(b[l].data());
            for (int i = 0; i < c.n; ++i) {
                EXPECT_EQ(batch.bRe[i * L + l], b[l][i].real()) << c.n << " lane " << l << " row " << i;
                EXPECT_EQ(batch.bIm[i * L + l], b[l][i].imag()) << c.n << " lane " << l << " row " << i;
            }
        }
    }
}

// A chain's frequency system: several frequencies at once equal one at a time.
TEST(BandLu, SeveralFrequenciesOfAChainEqualOneAtATime)
{
    const int n = 30;
    SparseComplexMatrix k(n), m(n), c(n);
    for (int i = 0; i < n; ++i) {
        k.AddEntry(i, i, cd(2e4 + 100.0 * i, 300.0));
        m.AddEntry(i, i, 1.7);
        if (i + 1 < n) {
            k.AddEntry(i, i + 1, cd(-1e4, -150.0));
            k.AddEntry(i + 1, i, cd(-1e4, -150.0));
            m.AddEntry(i, i + 1, 0.3);
            m.AddEntry(i + 1, i, 0.3);
        }
    }
    c.AddEntry(n - 1, n - 1, cd(800.0, 0.0));
    FrequencySystem system;
    ASSERT_TRUE(system.SetMatrices(k, m, c));
    std::vector<cd> rhs(n);
    for (int i = 0; i < n; ++i)
        rhs[static_cast<size_t>(i)] = cd(-1.7, 0.0);
    FrequencySolver several, one;
    for (int count : {8, 5, 1}) {
        double omegas[FrequencySystem::kBatch];
        for (int l = 0; l < count; ++l)
            omegas[l] = 3.0 + 41.0 * l;  // across resonances: interchanges in some
        std::vector<std::vector<cd>> xs(FrequencySystem::kBatch);
        int status[FrequencySystem::kBatch];
        system.SolveSeveral(several, omegas, count, rhs, xs.data(), status);
        for (int l = 0; l < count; ++l) {
            std::vector<cd> x;
            ASSERT_EQ(system.Solve(one, omegas[l], rhs, x), 0);
            EXPECT_EQ(status[l], 0);
            EXPECT_EQ(xs[l], x) << omegas[l];
        }
    }
}

} // namespace
