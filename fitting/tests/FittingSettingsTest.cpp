#include "EqBase.h"
#include "LiquefactionFitSetting.h"
#include "MtRandom.h"
#include "NumberText.h"
#include "OptimizeSetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

// In a process of its own (nothing has drawn or seeded yet): the first outputs of
// the reference generator for seed 5489.
TEST(FittingGenerator, UnseededStartIsTheReferenceSequence)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::uint32_t first = MtRandUInt32();
            const std::uint32_t second = MtRandUInt32();
            const std::uint32_t third = MtRandUInt32();
            bool ok = first == 3499211612u && second == 581869302u && third == 3890346734u;
            MtSeed(5489u);
            ok = ok && RandomUnit() == 3499211612.0 / 4294967296.0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FittingGenerator, ClockSeedRepeatsWithinASecond)
{
    // Two HD/GHE runs started in the same second draw the same start values.
    MtSeedFromTime(1700000000);
    const std::vector<double> first = {MtRandReal(), MtRandReal(), MtRandReal()};
    MtSeedFromTime(1700000000);
    EXPECT_EQ(first, (std::vector<double>{MtRandReal(), MtRandReal(), MtRandReal()}));
    // Only the low 32 bits of the time count.
    MtSeedFromTime(static_cast<std::time_t>(0x100000000LL + 1700000000LL));
    EXPECT_EQ(MtRandReal(), first[0]);

    EXPECT_EQ(RandomStartValue(0.01, 5.0, 0.0), 0.01);
    EXPECT_EQ(RandomStartValue(0.01, 5.0, 0.5), 0.01 + 0.5 * 4.99);
    EXPECT_EQ(RandomStartValue(2.0, 2.0, 0.7), 2.0);
}

TEST(OptimizeSetting, DefaultsAndReset)
{
    OptimizeSetting s;
    EXPECT_EQ(s.randomRestarts, 1);
    EXPECT_EQ(s.maxTrials, 5);
    EXPECT_EQ(s.tolerance, 1e-6);
    s.randomRestarts = 0;
    s.maxTrials = 9;
    s.tolerance = 1e-3;
    s.Reset();
    EXPECT_EQ(s.randomRestarts, 1);
    EXPECT_EQ(s.maxTrials, 5);
    EXPECT_EQ(s.tolerance, 1e-6);
}

TEST(OptimizeSetting, ToleranceBoundsAreIncluded)
{
    const struct { double v; bool accepted; } cases[] = {
        {1e-10, true}, {1000, true}, {1e-6, true}, {std::nextafter(1e-10, 0.0), false},
        {std::nextafter(1000.0, 2000.0), false}, {0, false}, {-1, false}, {NO_VALUE, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAcceptedTolerance(c.v), c.accepted) << c.v;
}

TEST(LiquefactionFitSetting, DefaultsResetAndFunctionChoices)
{
    LiquefactionFitSetting s;
    for (const auto& curve : s.values)
        for (const auto& kind : curve)
            for (double v : kind)
                EXPECT_EQ(v, NO_VALUE);
    for (int f : s.functionChoice)
        EXPECT_EQ(f, 1);
    EXPECT_EQ(s.maxTrials, 5);
    EXPECT_TRUE(s.randomRestarts);
    EXPECT_EQ(s.tolerance, 1e-6);

    s.values[LiquefactionFitSetting::curveC][LiquefactionFitSetting::kindMaximum][7] = 5.0;
    s.functionChoice[2] = 3;
    s.randomRestarts = false;
    s.Reset();
    EXPECT_EQ(s.values[2][2][7], NO_VALUE);
    EXPECT_EQ(s.functionChoice[2], 1);
    EXPECT_TRUE(s.randomRestarts);

    struct Choice {
        int choice, code, params;
    };
    for (const Choice& c : {Choice{0, 2, 8}, Choice{1, 3, 5}, Choice{2, 4, 7}, Choice{3, 5, 4},
                            Choice{4, 2, 8}, Choice{-1, 2, 8}}) {
        EXPECT_EQ(LiquefactionEquationCode(c.choice), c.code) << c.choice;
        EXPECT_EQ(LiquefactionParamCount(c.choice), c.params) << c.choice;
        const auto eq = CreateLiquefactionEquation(c.choice);
        EXPECT_EQ(eq->TypeCode(), c.code) << c.choice;
        EXPECT_TRUE(eq->Params().empty());
    }
}
