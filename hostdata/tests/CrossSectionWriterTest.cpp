// The soil writers that hand the soils back to the host: exact lines and round
// trips through the soil readers, unset values included.
#include "HostDataTestUtil.h"
#include "KoSoilCol.h"
#include "NoValue.h"

#include <gmock/gmock.h>

namespace {

// Feeds soils through their writer and checks the result in two ways: as literal bytes, and as a
// second soil list read back from the written file. Both tests start from the same sample, which
// mixes real zeros, unset numbers and a name outside ASCII, so that an unset value cannot pass for
// a zero.
clsKoSoil SampleSoil()
{
    clsKoSoil s;
    s.m_Name = QStringLiteral(u"盛土 A");
    s.m_values = {18.0, 19.5, 0.0, 30.0, 10.25, NO_VALUE, 0.0, 1.23456};
    s.m_Softening = false;
    s.m_AverageN = 8.0;
    s.m_Vs = NO_VALUE;
    s.m_ThirdValue = 0.5;
    s.m_SoilType = 2;
    s.m_Embankment = true;
    return s;
}

TEST(SoilWriterTest, WritesVersionTwoLayout)
{
    // An unset number depends on its place: inside the comma row it is one blank (", ," after
    // 10.25000), while m_Vs, alone on its line, leaves that line empty.
    EXPECT_EQ(WrittenBytes(SampleSoil()),
              Crlf(QStringLiteral(u"[Soil]2\n盛土 A\n18.00000,19.50000,0.00000,30.00000,10.25000, ,0.00000,1.23456\n"
                                  u"False\n8.00000\n\n0.50000\n2\nTrue\n")));

    clsKoSoilCol col;
    col.Add(SampleSoil());
    clsKoSoil plain;
    // Other fields stay at their defaults, so the empty line before the final False comes from
    // this unset type.
    plain.m_SoilType = NO_VALUE_INT;
    col.Add(plain);
    const QByteArray bytes = WrittenBytes(col);
    EXPECT_TRUE(bytes.startsWith("[SoilCol] 2\r\n[Soil]2\r\n"));
    EXPECT_TRUE(bytes.endsWith("[Soil]2\r\nno name\r\n0.00000,0.00000,0.00000,0.00000,0.00000,0.00000,0.00000,"
                               "0.00000\r\nTrue\r\n0.00000\r\n0.00000\r\n0.00000\r\n\r\nFalse\r\n"));
}

TEST(SoilWriterTest, RoundTripKeepsEveryValue)
{
    clsKoSoilCol col;
    col.Add(SampleSoil());
    clsKoSoil unset;
    unset.m_values.fill(NO_VALUE);
    unset.m_AverageN = NO_VALUE;
    unset.m_ThirdValue = NO_VALUE;
    unset.m_SoilType = NO_VALUE_INT;
    col.Add(unset);
    const clsKoSoilCol back = RoundTrip(col);
    ASSERT_EQ(back.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const clsKoSoil& a = col.GetAt(i);
        const clsKoSoil& b = back.GetAt(i);
        EXPECT_EQ(b.m_Name, a.m_Name);
        // The reader rounds to 6 decimals: equal up to the last bit.
        EXPECT_THAT(b.m_values, ::testing::Pointwise(::testing::DoubleEq(), a.m_values));
        EXPECT_EQ(b.m_Softening, a.m_Softening);
        EXPECT_EQ(b.m_AverageN, a.m_AverageN);
        EXPECT_EQ(b.m_Vs, a.m_Vs);
        EXPECT_EQ(b.m_ThirdValue, a.m_ThirdValue);
        EXPECT_EQ(b.m_SoilType, a.m_SoilType);
        EXPECT_EQ(b.m_Embankment, a.m_Embankment);
    }
    // Five written decimals survive the reader's rounding to six, so a second write must give the
    // same bytes.
    EXPECT_EQ(WrittenBytes(back), WrittenBytes(col));
}

} // namespace
