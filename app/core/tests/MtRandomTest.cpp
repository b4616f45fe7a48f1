#include "MtRandom.h"
#include "NumberText.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <random>

// The generator's state is the process's, so whatever ran before in this
// program may have drawn from it: the unseeded start is checked in a fresh run
// of the program (the "threadsafe" style starts it anew for the one check).
TEST(MtRandomDeathTest, UnseededStartsAtTheReferenceSequenceOf5489)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool same = MtRandUInt32() == 3499211612u;  // the first output of MT19937 seeded 5489
            std::mt19937 reference(5489u);
            reference();
            for (int i = 0; i < 2000; ++i)
                same = same && MtRandUInt32() == reference();
            std::_Exit(same ? 0 : 1);  // no exit-time destructors in the copy of the program
        },
        testing::ExitedWithCode(0), "");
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
