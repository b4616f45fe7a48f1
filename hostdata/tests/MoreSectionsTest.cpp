// The damage, dynamic-path, zero-cross, result-graph, contour and material
// sections on small fixtures, with their failure points.
#include "HostDataTestUtil.h"
#include "KoConterCol.h"
#include "KoDamage.h"
#include "KoDynpath.h"
#include "KoGraphData.h"
#include "KoMaterialCol.h"
#include "KoZerocross.h"
#include "NoValue.h"

#include <cmath>

namespace {

// Builds small section texts in memory, reads them and checks both the accepted values and what
// remains after a failed read. Longer sections come from text builders whose arguments choose the
// length, version or keyword, so one builder serves good and damaged input. Several tests reuse
// one object for successive reads, so their order matters where a check relies on defaults or on
// values kept from before. This helper supplies the empty parameter list that closes a damage
// collection.
QString SdParamColOfNone() { return Lines({"[SdParamCol] 0"}); }

TEST(DamageSectionTest, DamageBColNeedsItsExtraLineAndParameterList)
{
    clsKoDamageBCol col;
    ASSERT_TRUE(ReadFromText(col, Lines({"[DamageBCol] 0", "any"}) + SdParamColOfNone()));
    EXPECT_EQ(col.GetCount(), 0);
    // The list's own header is consumed as the extra line, so no parameter list is left to find.
    EXPECT_FALSE(ReadFromText(col, Lines({"[DamageBCol] 0", "[SdParamCol] 0"})));
    ASSERT_TRUE(ReadFromText(col, Lines({"[DamageBCol] 1", "[DamageB]", "1,2,3,4,5,6.0000004", "8", "x"})
                                      + SdParamColOfNone()));
    EXPECT_EQ(col.GetAt(0).m_ModelIndex, 8);
    // Row values are rounded to six decimals, which turns 6.0000004 into 6.
    EXPECT_EQ(col.GetAt(0).GetValue(5), 6.0);
    // The second block has five values where six are needed; the first one stays in the
    // collection.
    EXPECT_FALSE(ReadFromText(col, Lines({"[DamageBCol] 2", "[DamageB]", "1,2,3,4,5,6", "0", "[DamageB]",
                                          "1,2,3,4,5", "0"})));
    EXPECT_EQ(col.GetCount(), 1);
}

TEST(DamageSectionTest, DamageANeedsAVersion)
{
    clsKoDamageA a;
    EXPECT_EQ(a.m_Table.GetRowCount(), 3);
    EXPECT_FALSE(ReadFromText(a, Lines({"[DamageA]", "1,2,3", "[Table] 0", "1", "2", "3"})));
    // Version 9 is accepted, so the header needs a number but not a particular one. The "x" among
    // the three choice lines becomes an unset value and does not stop the read.
    ASSERT_TRUE(ReadFromText(a, Lines({"[DamageA]9", "1, ,3", "[Table] 1", "1,2,3,4,5,6,7,8", "4", "x", "6"})));
    EXPECT_EQ(a.m_values, (std::vector<double>{1.0, NO_VALUE, 3.0}));
    EXPECT_EQ(a.m_Table.GetRowCount(), 1);
    EXPECT_EQ(a.m_Choices[1], NO_VALUE_INT);
    EXPECT_EQ(a.m_Choices[2], 6);
}

// Gives the tag and the first lines of the section, where a "#" line precedes each value. The
// argument must not exceed 24, the length of the array.
QString DynpathText(int lines)
{
    static const char* all[] = {"#", "False", "#", "first", "#", "0.005", "#", "400", "#", "1", "#", "2", "#", "3",
                                "#", "4", "#", "5", "#", "6", "#", "7", "#", "second"};
    QString text = QStringLiteral("[Dynpath]\n");
    for (int i = 0; i < lines; ++i)
        text += QString::fromUtf8(all[i]) + QLatin1Char('\n');
    return text;
}

TEST(DynpathTest, TwentyFourLines)
{
    clsKoDynpath d;
    ASSERT_TRUE(ReadFromText(d, DynpathText(24)));
    EXPECT_EQ(d.m_TimeStep, 0.005);
    EXPECT_EQ(d.m_StepCount, 400);
    EXPECT_EQ(d.m_Settings[4], 5);
    EXPECT_EQ(d.m_FurtherSettings[1], 7);
    EXPECT_EQ(d.m_SecondText, QStringLiteral("second"));
    // With 23 lines the last "#" is there but the second text after it is missing.
    EXPECT_FALSE(ReadFromText(d, DynpathText(23)));
    EXPECT_EQ(d.m_FurtherSettings[1], 7);  // read before the missing line
}

// The argument is the index of the last group, not a count: 0 announces one group, 14 fifteen and
// -1 none.
QString ZeroCrossHead(int lastGroup)
{
    return Lines({"[ZeroCross]", "#", "True", "#", "50", "#", "0.001", "#", "2", "#", "0.002", "#", "10", "#", "1",
                  "#", "0"})
        + QStringLiteral("#\n%1\n").arg(lastGroup);
}

TEST(ZeroCrossTest, RowsAndGroupsAsManyAsGiven)
{
    clsKoZerocross z;
    EXPECT_EQ(z.GetGroupCount(), 1);
    // A group is two "#" lines, a row count, the rows and a text line. In the first row the fifth
    // number, 99, is ignored. In the second "x" is skipped, so 1.25 moves up to become the method,
    // cut to 1, and 3.7 the value.
    ASSERT_TRUE(ReadFromText(z, ZeroCrossHead(0) + Lines({"#", "#", "2", "1 2 0.5 64 99", "2.9 x 1.25 3.7", "text"})));
    EXPECT_EQ(z.m_Value1, 50.0);
    EXPECT_EQ(z.m_Setting4, 0);
    ASSERT_EQ(z.GetGroupCount(), 1);
    const clsKoZerocross::Group& g = z.GetGroup(0);
    ASSERT_EQ(g.rows.size(), 2u);
    EXPECT_EQ(g.rows[0].first, 1);
    EXPECT_EQ(g.rows[0].method, 2);
    EXPECT_EQ(g.rows[0].value, 0.5);
    EXPECT_EQ(g.rows[0].points, 64);
    EXPECT_EQ(g.rows[1].first, 2);  // 2.9 truncated
    EXPECT_EQ(g.rows[1].method, 1);
    EXPECT_EQ(g.rows[1].points, 0);  // only three numbers
    EXPECT_EQ(g.text, QStringLiteral("text"));

    // More than eleven groups and a hundred rows: all of them.
    QString many = ZeroCrossHead(14);
    for (int gi = 0; gi <= 14; ++gi) {
        many += QStringLiteral("#\n#\n120\n");
        for (int row = 0; row < 120; ++row)
            many += QStringLiteral("%1 0 0 0\n").arg(row);
        many += QStringLiteral("g%1\n").arg(gi);
    }
    ASSERT_TRUE(ReadFromText(z, many));
    ASSERT_EQ(z.GetGroupCount(), 15);
    EXPECT_EQ(z.GetGroup(14).rows.size(), 120u);
    EXPECT_EQ(z.GetGroup(14).rows[119].first, 119);

    ASSERT_TRUE(ReadFromText(z, ZeroCrossHead(-1)));
    EXPECT_EQ(z.GetGroupCount(), 0);
    // Two groups are announced and one is given; the complete group is kept.
    EXPECT_FALSE(ReadFromText(z, ZeroCrossHead(1) + Lines({"#", "#", "0", "only group 0"})));
    EXPECT_EQ(z.GetGroupCount(), 1);
}

TEST(GraphDataTest, SeriesAndExtremes)
{
    clsKoGraphData g;
    // Without values the extremes are inverted, minimum at the largest double and maximum at the
    // lowest.
    EXPECT_EQ(g.GetMinValue(), 1.7976931348623157e308);
    EXPECT_EQ(g.GetMaxValue(), -1.7976931348623157e308);
    // The 2 announces two captions. "x" stands where the second caption count belongs and gives an
    // empty list, then 3 announces the values.
    ASSERT_TRUE(ReadFromText(g, Lines({"[GraphData]", "t", "a", "0", "10", "2", "cap 1", "cap 2", "x", "3", "1.5",
                                       "-2", "0.5"})));
    EXPECT_EQ(g.m_Texts1.size(), 2);
    EXPECT_TRUE(g.m_Texts2.isEmpty());
    EXPECT_EQ(g.m_XEnd, 10.0);
    EXPECT_EQ(g.GetMinValue(), -2.0);
    EXPECT_EQ(g.GetMaxValue(), 1.5);
    EXPECT_FALSE(ReadFromText(g, Lines({"[GraphData]", "t", "a", "0", "10", "0", "0", "2", "1"})));
    EXPECT_EQ(g.m_Values.size(), 1u);
}

TEST(ConterTest, ValuesFollowTheCellCount)
{
    const QString cell = Lines({"[NodeCol] 2", "0,0", "1,1"});
    clsKoConterCol col;
    // The header holds one cell and two results. Each result has as many values as there are
    // cells, here one; text after the number is ignored and an empty line is an unset value.
    ASSERT_TRUE(ReadFromText(col, Lines({"[ConterCol] 1 2"}) + cell
                                      + Lines({"[Conter]", "a", "0", "1", "0.5 and more", "[Conter]", "b", "0", "1",
                                               ""})));
    ASSERT_EQ(col.GetResultCount(), 2);
    EXPECT_EQ(col.GetResult(0).m_Values, std::vector<double>{0.5});
    EXPECT_EQ(col.GetResult(1).m_Values, std::vector<double>{NO_VALUE});
    EXPECT_EQ(col.GetResult(1).m_Name, QStringLiteral("b"));

    // With no cells a result still reads one value, and the limits stay at their inverted start.
    ASSERT_TRUE(ReadFromText(col, Lines({"[ConterCol] 0 1", "[Conter]", "a", "0", "1", "7"})));
    EXPECT_EQ(col.GetCellCount(), 0);
    EXPECT_EQ(col.GetResult(0).m_Values, std::vector<double>{7.0});
    EXPECT_EQ(col.GetMinX(), 1e300);
    EXPECT_EQ(col.GetMaxY(), -1e300);

    // Two cells call for two values but the result has one. The next header fails because it lacks
    // the result count.
    EXPECT_FALSE(ReadFromText(col, Lines({"[ConterCol] 2 1"}) + cell + cell + Lines({"[Conter]", "a", "0", "1", "1"})));
    EXPECT_FALSE(ReadFromText(col, Lines({"[ConterCol] 2"})));
}

TEST(ConterTest, Bands)
{
    clsKoConter c;
    c.m_Bound1 = 0;
    c.m_Bound2 = 100;
    // Ten bands of width 10 count down from the upper bound: 95 and 90 give band 0, 89.9 gives 1
    // and 5 gives 9. Values outside the bounds go to the nearest end band, and NaN gives 10, the
    // answer for no band.
    c.m_Values = {95, 90, 89.9, 5, -20, 150, std::nan("")};
    const int expected[] = {0, 0, 1, 9, 9, 0, 10};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c.GetBand(i), expected[i]) << i;
    EXPECT_EQ(c.GetBand(7), 10);  // no such value
    // Equal bounds leave no range to divide, so even an existing value gets 10.
    c.m_Bound2 = 0;
    EXPECT_EQ(c.GetBand(0), 10);
    // A count of zero still keeps one value, in line with the read without cells above.
    c.SetValueCount(0);
    EXPECT_EQ(c.m_Values.size(), 1u);
}

// The eight values equal their positions, so a shifted read shows up; then come the model number 4
// and the word for the choice.
QString VarugaText(const char* word)
{
    QString t = QStringLiteral("[Varuga]\n");
    for (int i = 1; i <= 8; ++i)
        t += QStringLiteral("%1\n").arg(i);
    return t + QStringLiteral("4\n") + QString::fromUtf8(word) + QLatin1Char('\n');
}

// Three configurations of two axes each. The first axis has automatic range off and a maximum of
// 9, unlike the second, so swapped axes would be noticed.
QString GraphConfigText()
{
    QString t;
    for (int i = 0; i < 3; ++i)
        t += QStringLiteral("[GraphConfig]\n[GraphCfig1]\n0\n2\nFalse\nTrue\n-1\n9\n"
                            "[GraphCfig1]\n0\n1\nTrue\nFalse\n0\n1\n");
    return t;
}

// Puts the marker line before each block except the graph configurations. Versions above 0 add two
// KVT blocks, with model numbers 7 and 8 and the values 0 to 9.
QString MaterialText(int version, const char* marker)
{
    QString t = QStringLiteral("[Material]%1\nname\ncomment\nthird\n# type\n2\n").arg(version);
    const QString m = QString::fromUtf8(marker) + QLatin1Char('\n');
    t += m + QStringLiteral("[SdParameter]0\nrand_ok\n5\n1e-6\n[Table] 0\n[Table] 0\n[Table] 0\n1e8\n");
    t += m + QStringLiteral("[SrnParameter]0 0\n");
    t += m + QStringLiteral("[DsParameter]\n[Table] 0\n1,1,1\n[Table] 0\nrand_ok\n5\n1e-6\n");
    t += m + VarugaText("auto") + m + VarugaText("manual") + GraphConfigText();
    if (version > 0) {
        for (int k = 0; k < 2; ++k) {
            t += m + QStringLiteral("[Kvtmodel]\n%1\n").arg(7 + k);
            for (int i = 0; i < 10; ++i)
                t += QStringLiteral("%1\n").arg(i);
        }
    }
    return t;
}

TEST(MaterialTest, VersionsMarkersAndWords)
{
    clsKoMaterial m;
    EXPECT_EQ(m.m_GraphConfigs[1].m_X.m_Max, 500.0);
    EXPECT_TRUE(m.m_GraphConfigs[1].m_X.m_SecondFlag);
    ASSERT_TRUE(ReadFromText(m, MaterialText(0, "all")));
    EXPECT_EQ(m.m_Type, 2);
    EXPECT_EQ(m.m_Varuga[0].m_values[7], 8.0);
    EXPECT_EQ(m.m_Varuga[1].m_ModelNo, 4);
    EXPECT_FALSE(m.m_Varuga[1].m_AutoChoice);
    EXPECT_FALSE(m.m_GraphConfigs[2].m_X.m_AutoRange);
    EXPECT_EQ(m.m_GraphConfigs[2].m_X.m_Max, 9.0);
    // Must be checked before the version 1 read below, which replaces these defaults.
    EXPECT_EQ(m.m_Kvt[0].m_ModelNo, 6);  // version 0: no KVT blocks
    EXPECT_EQ(m.m_Kvt[1].m_values, std::vector<double>(10, -9999.0));

    ASSERT_TRUE(ReadFromText(m, MaterialText(1, "anything")));  // marker text is not tested
    EXPECT_EQ(m.m_Kvt[1].m_ModelNo, 8);
    EXPECT_EQ(m.m_Kvt[1].m_values[9], 9.0);
    const clsKoMaterial copy(m);
    EXPECT_EQ(copy.m_Kvt[1].m_values, m.m_Kvt[1].m_values);

    QString badWord = MaterialText(0, "all");
    // Changes just the first Varuga block, since the other says manual; the word is compared with
    // its case.
    badWord.replace(QStringLiteral("auto\n"), QStringLiteral("Auto\n"));
    EXPECT_FALSE(ReadFromText(m, badWord));
    clsKoVaruga v;
    EXPECT_FALSE(ReadFromText(v, VarugaText("Auto")));

    clsKoMaterialCol col;
    ASSERT_TRUE(ReadFromText(col, Lines({"[MaterialCol] 0"})));
    EXPECT_EQ(col.GetCount(), 0);
    // The version belongs to the single material, so one with KVT blocks can be followed by one
    // without.
    ASSERT_TRUE(
        ReadFromText(col, QStringLiteral("[MaterialCol] 2\n") + MaterialText(1, "all") + MaterialText(0, "all")));
    EXPECT_EQ(col.GetCount(), 2);
}

} // namespace
