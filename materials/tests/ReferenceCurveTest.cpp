// The reference curves of the empirical relations.
#include "ReferenceCurve.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Rounds to four decimals so that hand values compare with plain equality. An integer divided by
// 1e4 gives the same double as the decimal literal: 6.33982 becomes 63398 / 1e4, which equals
// 6.3398.
double Round4(double v) { return std::round(v * 1e4) / 1e4; }

} // namespace

// D50 = 0.1 mm at sigma'm = 98 kPa (s = 1: no power term), hand values.
TEST(ReferenceCurve, YasudaYamaguchiWorkedExample)
{
    const ReferenceCurve c = ComputeReferenceCurve(ReferenceKind::YasudaYamaguchi, 98.0, 0.1);
    ASSERT_EQ(c.status, ReferenceCurve::Status::Ok);
    const double strain[] = {1e-4, 3e-4, 1e-3, 3e-3, 0.01, 0.03};
    const double ratio[] = {0.871, 0.738, 0.486, 0.278, 0.115, 0.06};
    const double h[] = {3.0, 6.3398, 10.0, 14.6281, 19.7, 24.3281};
    // The sizes are asserted, not just expected, because the loop below indexes all three vectors
    // up to 5.
    ASSERT_EQ(c.strain.size(), 6u);
    ASSERT_EQ(c.shearModulusRatio.size(), 6u);
    ASSERT_EQ(c.damping.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Strains are compared unrounded: they are fixed abscissas, while ratio and damping are
        // computed values.
        EXPECT_EQ(c.strain[i], strain[i]);
        EXPECT_EQ(Round4(c.shearModulusRatio[i]), ratio[i]) << i;
        EXPECT_EQ(Round4(c.damping[i]), h[i]) << i;
    }
}

TEST(ReferenceCurve, YasudaYamaguchiRanges)
{
    using S = ReferenceCurve::Status;
    struct Case {
        double sigma, d50;
        S status;
    };
    // Both ends of each range are accepted: D50 from 0.002 to 1.0 and pressure from 19.6 to 294.
    // The values just outside, such as 0.0019 and 294.1, are refused. Case{500, 1.01} breaks both
    // limits and expects the D50 status, which pins down which of the two is reported.
    for (const Case& k : {Case{98, 0.002, S::Ok}, Case{98, 1.0, S::Ok}, Case{19.6, 0.1, S::Ok},
             Case{294.0, 0.1, S::Ok}, Case{98, 0.0019, S::D50OutOfRange}, Case{98, 1.01, S::D50OutOfRange},
             Case{98, 0, S::D50OutOfRange}, Case{500, 1.01, S::D50OutOfRange}, Case{19.5, 0.1, S::PressureOutOfRange},
             Case{294.1, 0.1, S::PressureOutOfRange}, Case{0, 0.1, S::PressureOutOfRange}}) {
        const ReferenceCurve c = ComputeReferenceCurve(ReferenceKind::YasudaYamaguchi, k.sigma, k.d50);
        EXPECT_EQ(c.status, k.status) << k.sigma << " " << k.d50;
        // A refused input must leave the vectors empty, so that no partial curve can be taken for
        // a result.
        EXPECT_EQ(c.strain.empty(), k.status != S::Ok);
        EXPECT_EQ(c.damping.empty(), k.status != S::Ok);
    }
}

// Below D50 = 0.007 mm the pressure terms are dropped.
TEST(ReferenceCurve, FineSoilsDoNotDependOnPressure)
{
    // Both pressures lie inside the accepted range. If they were refused, the vectors would be
    // empty and the two equalities below would hold without proving anything.
    const ReferenceCurve a = ComputeReferenceCurve(ReferenceKind::YasudaYamaguchi, 30, 0.005);
    const ReferenceCurve b = ComputeReferenceCurve(ReferenceKind::YasudaYamaguchi, 250, 0.005);
    EXPECT_EQ(a.shearModulusRatio, b.shearModulusRatio);
    EXPECT_EQ(a.damping, b.damping);
    // (0.827 - 0.044 log10 D50) at s = 1 for the first point.
    EXPECT_DOUBLE_EQ(a.shearModulusRatio[0], 0.827 - 0.044 * std::log10(0.005));
    // The limit itself belongs to the coarser side: at exactly 0.007 the pressure must change the
    // ratio again.
    const ReferenceCurve c = ComputeReferenceCurve(ReferenceKind::YasudaYamaguchi, 30, 0.007);
    const ReferenceCurve d = ComputeReferenceCurve(ReferenceKind::YasudaYamaguchi, 250, 0.007);
    EXPECT_NE(c.shearModulusRatio[0], d.shearModulusRatio[0]);
}

// Values from: python3 -c "s=2.0; print(0.82*s**0.101, 0.705*0.831*s**0.185,
//   0.989*s**0.018, (1-0.989*s**0.018)*30)"
TEST(ReferenceCurve, ClayRelations)
{
    // 196 kPa gives s = 196 / 98 = 2, the s of the command above. The D50 of 0, which the
    // Yasuda-Yamaguchi relation refuses, must not stop a clay relation.
    const ReferenceCurve k1 = ComputeReferenceCurve(ReferenceKind::AlluvialClay, 196, 0);
    ASSERT_EQ(k1.strain.size(), 16u);
    EXPECT_EQ(k1.strain[6], 1e-4);
    EXPECT_NEAR(k1.shearModulusRatio[6], 0.8794636257907128, 1e-12);
    EXPECT_NEAR(k1.shearModulusRatio[9], 0.6660099078551849, 1e-12);
    EXPECT_EQ(k1.damping[9], 9.2);
    EXPECT_EQ(k1.strain[15], 0.1);

    // The pressures 0 and 300 lie outside the range tested for Yasuda-Yamaguchi, yet this relation
    // must return one and the same curve for both.
    const ReferenceCurve k2a = ComputeReferenceCurve(ReferenceKind::DiluvialClay, 0, 0);
    const ReferenceCurve k2b = ComputeReferenceCurve(ReferenceKind::DiluvialClay, 300, 0);
    ASSERT_EQ(k2a.strain.size(), 19u);
    EXPECT_EQ(k2a.shearModulusRatio, k2b.shearModulusRatio);
    EXPECT_EQ(k2a.strain[13], 1.5e-3);
    EXPECT_EQ(k2a.shearModulusRatio[13], 0.415);
    EXPECT_EQ(k2a.damping[18], 26.4);

    const ReferenceCurve k3 = ComputeReferenceCurve(ReferenceKind::Clay, 196, 0);
    ASSERT_EQ(k3.strain.size(), 16u);
    EXPECT_EQ(k3.shearModulusRatio[0], 1.0);
    EXPECT_EQ(k3.damping[0], 0.0);
    // The ratio may exceed 1 just after the fixed first point, and the damping then turns
    // negative: (1 - 1.0014167) * 30 = -0.0425. These two checks hold the relation to its plain
    // formula, so clamping either value would fail them.
    EXPECT_NEAR(k3.shearModulusRatio[1], 1.0014167044696374, 1e-12);
    EXPECT_NEAR(k3.damping[1], -0.04250113408912126, 1e-12);

    const ReferenceCurve k4 = ComputeReferenceCurve(ReferenceKind::Clay2, 98, 0);
    ASSERT_EQ(k4.strain.size(), 13u);
    EXPECT_EQ(k4.shearModulusRatio[0], 1.0);
    EXPECT_EQ(k4.damping[0], 0.0);
    // At s = 1 the power term is 1 and the bare coefficient 0.03 remains, so the damping below is
    // 0.97 * 37 = 35.89.
    EXPECT_DOUBLE_EQ(k4.shearModulusRatio[12], 0.03);  // s = 1
    EXPECT_DOUBLE_EQ(k4.damping[12], (1 - 0.03) * 37);
    // Zero pressure: every power term 0 but the fixed first point.
    const ReferenceCurve zero = ComputeReferenceCurve(ReferenceKind::Clay2, 0, 0);
    EXPECT_EQ(zero.shearModulusRatio[0], 1.0);
    EXPECT_EQ(zero.shearModulusRatio[5], 0.0);
}
