#include "MtRandom.h"
#include "NumberText.h"

#include <gtest/gtest.h>
#include <random>

// Runs first in this executable: nothing has drawn from the generator yet.
TEST(MtRandom, UnseededStartsAtTheReferenceSequenceOf5489)
{
    EXPECT_EQ(MtRandUInt32(), 3499211612u);
    std::mt19937 reference(5489u);
    reference();
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(MtRandUInt32(), reference()) << i;
}

TEST(MtRandom, SeedRepeatsAndRealsHaveTheirRanges)
{
    MtSeed(42);
    const std::uint32_t first = MtRandUInt32();
    MtSeed(42);
    EXPECT_EQ(MtRandUInt32(), first);
    MtSeed(5489);
    EXPECT_DOUBLE_EQ(RandomUnit(), 3499211612.0 * 2.3283064365386963e-10);
    MtSeed(5489);
    EXPECT_DOUBLE_EQ(MtRandReal(), 3499211612.0 / 4294967295.0);
    for (int i = 0; i < 10000; ++i) {
        double u = RandomUnit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}
