// The strength and liquefaction parameter sections: readers on fixtures, their
// failure points, the writers' exact lines and read-write-read round trips.
#include "HostDataTestUtil.h"
#include "KoDsParameter.h"
#include "KoSdParameter.h"
#include "KoSrnParamCol.h"
#include "KoSrnParameter.h"
#include "NoValue.h"

namespace {

// Exercises the parameter sections in three stages: reading fixtures and short inline texts,
// comparing written bytes with literal text, and sending objects through a write and a read. The
// inline texts are cut short or misspelt at chosen lines to pin where a read fails and what the
// object holds by then. The round trips place unset values in rows, in one-column tables and on
// single lines, because these are written differently. This helper compares two tables for those
// round trips.
void ExpectSameTable(const clsKoTable& a, const clsKoTable& b)
{
    // A failed ASSERT leaves this helper but not the calling test; it keeps the loop from asking b
    // for rows it lacks.
    ASSERT_EQ(a.GetRowCount(), b.GetRowCount());
    EXPECT_EQ(a.GetColumnCount(), b.GetColumnCount());
    for (int r = 0; r < a.GetRowCount(); ++r)
        EXPECT_EQ(a.GetRow(r), b.GetRow(r)) << "row " << r;
}

// ---- readers ----

TEST(SdParameterTest, ReadsTheFixtureAndPassesOverTheTotal)
{
    CTextFile f;
    OpenForRead(f, FixturePath(QStringLiteral("sdparamcol.txt")));
    clsKoSdParamCol col;
    ASSERT_TRUE(col.Read(f));
    ASSERT_EQ(col.GetCount(), 1);
    const clsKoSdParameter& p = col.GetAt(0);
    EXPECT_FALSE(p.m_RandomStarts);
    EXPECT_EQ(p.m_MaxTrials, 7);
    EXPECT_EQ(p.m_Tolerance, 1e-4);
    ASSERT_EQ(p.m_DataPoints.GetRowCount(), 3);
    // GetValue takes the column first, then the row: this is the second column of the third row.
    EXPECT_EQ(p.m_DataPoints.GetValue(1, 2), 0.4);
    EXPECT_EQ(p.m_Total, 0.0);  // the file's 12.345 never reaches the model
    EXPECT_EQ(p.m_ParamRanges.GetValue(0, 2), 0.5);
    EXPECT_EQ(p.m_Results.GetValue(0, 4), 8.0);
    EXPECT_EQ(p.m_Residual, 0.001234567);
    EXPECT_EQ(p.m_ModelIndex, 4);
}

TEST(SdParameterTest, DefaultsVersionZeroAndFailures)
{
    clsKoSdParameter p;
    EXPECT_EQ(p.m_ParamRanges.GetRowCount(), 5);
    EXPECT_EQ(p.m_ParamRanges.GetRow(1), (clsKoTable::Row{1.0, 0.01, 10.0}));
    EXPECT_EQ(p.m_Results.GetRowCount(), 6);
    EXPECT_EQ(p.m_Residual, 1e8);

    // No total line stands between the first two tables here; the search for the next "[Table]"
    // tag makes it optional. The third table takes 0.5 as its single row, 2.5E-2 becomes the
    // residual, and the trailing 7 is left unread.
    const QString v0 = Lines({"[SdParameter]0", "rand_ok", "5", "1e-6", "[Table] 0", "[Table] 0", "[Table] 1",
                              "0.5", "2.5E-2", "7"});
    ASSERT_TRUE(ReadFromText(p, v0));
    EXPECT_EQ(p.m_ModelIndex, 0);  // version 0 has no model line
    EXPECT_EQ(p.m_Residual, 0.025);
    EXPECT_EQ(p.m_Results.GetRowCount(), 1);

    // Three separate failures: a word other than rand_ok or rand_ng, a data point row with one
    // value where two are needed, and a header without a version number.
    EXPECT_FALSE(ReadFromText(p, Lines({"[SdParameter]1", "rand_on"})));
    EXPECT_FALSE(ReadFromText(p, Lines({"[SdParameter]1", "rand_ok", "5", "1e-6", "[Table] 1", "1"})));
    EXPECT_FALSE(ReadFromText(p, Lines({"[SdParameter]", "rand_ok"})));
}

TEST(SrnParamColTest, ReadsPairsOfSrnAndDsBlocks)
{
    CTextFile f;
    OpenForRead(f, FixturePath(QStringLiteral("srnparamcol.txt")));
    clsKoSrnParamCol col;
    ASSERT_TRUE(col.Read(f));
    ASSERT_EQ(col.GetSrnCount(), 1);
    ASSERT_EQ(col.GetDsCount(), 1);
    const clsKoSrnParameter& srn = col.GetSrnAt(0);
    ASSERT_EQ(srn.GetCount(), 2);
    EXPECT_EQ(srn.m_MaxTrials, 9);
    const clsKoSrnData& a = srn.GetAt(0);
    EXPECT_EQ(a.m_SetNumber, 2);
    EXPECT_EQ(a.m_Parameters, (std::vector<double>{0.25, 0.12, 0.05}));
    EXPECT_EQ(a.m_Residual, 3.21e-4);
    EXPECT_TRUE(a.m_Selected);
    EXPECT_EQ(a.m_DataPoints.GetValue(0, 1), 100.0);
    EXPECT_FALSE(srn.GetAt(1).m_Selected);
    EXPECT_EQ(srn.GetAt(1).m_Upper, (std::vector<double>{6.0, 6.5, 7.0}));

    const clsKoDsParameter& ds = col.GetDsAt(0);
    // Column 7, row 8 is the far corner of the range table, which has eight columns and nine rows.
    EXPECT_EQ(ds.m_ParamRanges.GetValue(7, 8), 7.0);
    EXPECT_EQ(ds.m_Choices, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(ds.m_Results.GetValue(0, 1), 2.5e-3);
    EXPECT_EQ(ds.m_Results.GetValue(3, 1), 1.3);
    EXPECT_FALSE(ds.m_RandomStarts);
    EXPECT_EQ(ds.m_Tolerance, 1e-6);
}

TEST(SrnParameterTest, VersionZeroKeepsDefaultsAndNamesThatAreWords)
{
    clsKoSrnParameter p;
    // The header gives version 0 and one data block. "name" stands where the set number is read,
    // and since it is no number the set number becomes unset instead of failing the read. The
    // bounds are not in a version 0 block and keep their defaults.
    ASSERT_TRUE(ReadFromText(p, Lines({"[SrnParameter]0 1", "[SrnData]0", "name", "1,2,3", "4,5,6", "0.5",
                                       "not_selected", "[Table] 0", "rand_ng"})));
    ASSERT_EQ(p.GetCount(), 1);
    // The text ends in rand_ng, yet the flag stays true: version 0 stops after its data blocks and
    // does not read the settings.
    EXPECT_TRUE(p.m_RandomStarts);
    EXPECT_EQ(p.m_MaxTrials, 5);
    EXPECT_EQ(p.m_Tolerance, 1e-6);
    EXPECT_EQ(p.GetAt(0).m_SetNumber, NO_VALUE_INT);
    EXPECT_EQ(p.GetAt(0).m_Lower, (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_EQ(p.GetAt(0).m_Upper, (std::vector<double>{7.0, 7.0, 7.0}));

    clsKoSrnData d;
    // The selection word must match exactly, so the trailing blank fails the read. The next text
    // fails earlier, on a row of two values where three are needed.
    EXPECT_FALSE(ReadFromText(d, Lines({"[SrnData]1", "1", "1,2,3", "4,5,6", "0.5", "selected "})));
    EXPECT_FALSE(ReadFromText(d, Lines({"[SrnData]1", "1", "1,2", "4,5,6"})));
}

TEST(DsParameterTest, ChoiceLineNeedsThreeValues)
{
    QString rows;
    for (int i = 0; i < 9; ++i)
        rows += QStringLiteral("1,2,3,4,5,6,7,8\n");
    clsKoDsParameter ds;
    // The nine rows fill the range table, then "1,2" fails as the choice line. The choices keep
    // their defaults of 1 rather than being partly overwritten.
    EXPECT_FALSE(ReadFromText(ds, QStringLiteral("[DsParameter]\n[Table] 9\n") + rows + QStringLiteral("1,2\n")));
    EXPECT_EQ(ds.m_ParamRanges.GetValue(7, 8), 8.0);  // read before the failure
    EXPECT_EQ(ds.m_Choices, (std::vector<int>{1, 1, 1}));

    // The failing pair's SR-N block is already in its list.
    clsKoSrnParamCol col;
    // "[Table] x" is not what fails: a count that is no number gives an empty table. The read then
    // takes "1" as the choice line, which lacks two values, so the DS block is not added.
    EXPECT_FALSE(ReadFromText(col, Lines({"[SrnParamCol] 1", "[SrnParameter]0 0", "[DsParameter]", "[Table] x",
                                          "1"})));
    EXPECT_EQ(col.GetSrnCount(), 1);
    EXPECT_EQ(col.GetDsCount(), 0);
}

// ---- writers ----

TEST(FitParameterWriterTest, SrnDataLinesAreExact)
{
    clsKoSrnData d;
    d.m_SetNumber = 3;
    d.m_Initial = {1.0, NO_VALUE, 1.0};
    d.m_Parameters = {0.25, 0.125, 0.0625};
    d.m_Residual = 1.234567e-3;
    d.m_Selected = true;
    d.m_DataPoints.AppendRow({10.0, 0.3});
    d.m_DataPoints.AppendRow({NO_VALUE, 0.2});
    // Rows use six fixed decimals, the residual six decimals in E notation with an unpadded
    // exponent. The two last rows are the default bounds, which version 1 writes after the table.
    const QByteArray expected = Crlf(QStringLiteral(
        "[SrnData]1\n3\n1.000000, ,1.000000\n0.250000,0.125000,0.062500\n1.234567E-3\nselected\n"
        "[Table] 2\n10.000000,0.300000\n ,0.200000\n0.500000,0.500000,0.500000\n7.000000,7.000000,7.000000\n"));
    EXPECT_EQ(WrittenBytes(d), expected);
}

TEST(FitParameterWriterTest, SdAndDsBlocksAreExact)
{
    clsKoSdParameter p;
    p.m_RandomStarts = false;
    p.m_Tolerance = 1e-4;
    p.m_DataPoints.AppendRow({0.1, 0.95});
    // The total is written although the reader skips it, so a round trip does not bring it back.
    p.m_Total = 2.5;
    // Setting the column count drops the five default rows; the expected text therefore has
    // "[Table] 1" and not 6.
    p.m_ParamRanges.SetColumns(3);
    p.m_ParamRanges.AppendRow({1.0, 0.01, 10.0});
    p.m_Results.SetSize(1, 2);
    p.m_Results.SetValue(0, 1, NO_VALUE);
    p.m_Residual = 1e8;
    p.m_ModelIndex = 6;
    // The second result is unset in a one-column table, so its row is an empty line. The tolerance
    // has three decimals (1.000E-4), while the residual has six (1.000000E+8).
    EXPECT_EQ(WrittenBytes(p), Crlf(QStringLiteral(
        "[SdParameter]1\nrand_ng\n5\n1.000E-4\n[Table] 1\n0.100000,0.950000\n2.500000\n"
        "[Table] 1\n1.000000,0.010000,10.000000\n[Table] 2\n0.000000\n\n1.000000E+8\n6\n")));

    clsKoDsParameter ds;
    ds.m_ParamRanges.SetSize(8, 1);
    ds.m_Choices = {0, NO_VALUE_INT, 3};
    ds.m_Results.SetSize(9, 1);
    ds.m_Results.SetValue(0, 0, 1.5e-3);
    ds.m_Results.SetValue(8, 0, NO_VALUE);
    // The blank after the tag belongs to the format. In the result rows the first column is in E
    // notation and the others are fixed, and an unset last column leaves a blank after the final
    // comma. The tolerance is in its shortest form here, 1E-6, unlike in the SD and SR-N sections.
    EXPECT_EQ(WrittenBytes(ds), Crlf(QStringLiteral(
        "[DsParameter] \n[Table] 1\n"
        "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n0, ,3\n[Table] 1\n"
        "1.500000E-3,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000, \nrand_ok\n5\n1E-6\n")));
}

TEST(FitParameterWriterTest, SrnParameterHeaderAndSettings)
{
    clsKoSrnParameter p;
    clsKoSrnData d;
    p.Add(d);
    // An unset trial count must leave an empty line between rand_ok and the tolerance; without
    // that line the tolerance would be read as the count.
    p.m_MaxTrials = NO_VALUE_INT;
    const QByteArray bytes = WrittenBytes(p);
    EXPECT_TRUE(bytes.startsWith("[SrnParameter]1 1\r\n[SrnData]1\r\n0\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\nnot_selected\r\n[Table] 0\r\n0.500000,0.500000,0.500000\r\n"
                               "7.000000,7.000000,7.000000\r\nrand_ok\r\n\r\n1.000000E-6\r\n"));
}

// Unset values everywhere a writer can put them come back unset.
TEST(FitParameterRoundTripTest, UnsetValuesSurvive)
{
    clsKoSrnData d;
    d.m_SetNumber = NO_VALUE_INT;
    d.m_Initial = {NO_VALUE, 2.0, NO_VALUE};
    d.m_Parameters = {NO_VALUE, NO_VALUE, NO_VALUE};
    d.m_Residual = NO_VALUE;
    // A row ending in an unset value reads back because the blank after the comma still counts as
    // a field; without it the row would be one value short.
    d.m_DataPoints.AppendRow({1.5, NO_VALUE});
    d.m_DataPoints.AppendRow({NO_VALUE, NO_VALUE});
    d.m_Lower = {0.5, NO_VALUE, 0.25};
    const clsKoSrnData back = RoundTrip(d);
    EXPECT_EQ(back.m_SetNumber, NO_VALUE_INT);
    EXPECT_EQ(back.m_Initial, d.m_Initial);
    EXPECT_EQ(back.m_Parameters, d.m_Parameters);
    EXPECT_EQ(back.m_Residual, NO_VALUE);
    ExpectSameTable(back.m_DataPoints, d.m_DataPoints);
    EXPECT_EQ(back.m_Lower, d.m_Lower);
    EXPECT_EQ(back.m_Upper, d.m_Upper);

    clsKoSdParameter sd;
    sd.m_MaxTrials = NO_VALUE_INT;
    sd.m_Tolerance = NO_VALUE;
    sd.m_DataPoints.AppendRow({NO_VALUE, 0.5});
    // Last column of the last default row. The result set next is the last of six in a one-column
    // table, so there the unset value travels as an empty line.
    sd.m_ParamRanges.SetValue(2, 4, NO_VALUE);
    sd.m_Results.SetValue(0, 5, NO_VALUE);
    sd.m_Residual = NO_VALUE;
    sd.m_ModelIndex = 8;
    const clsKoSdParameter sdBack = RoundTrip(sd);
    EXPECT_EQ(sdBack.m_MaxTrials, NO_VALUE_INT);
    EXPECT_EQ(sdBack.m_Tolerance, NO_VALUE);
    ExpectSameTable(sdBack.m_DataPoints, sd.m_DataPoints);
    ExpectSameTable(sdBack.m_ParamRanges, sd.m_ParamRanges);
    ExpectSameTable(sdBack.m_Results, sd.m_Results);
    EXPECT_EQ(sdBack.m_Residual, NO_VALUE);
    EXPECT_EQ(sdBack.m_ModelIndex, 8);

    clsKoDsParameter ds;
    ds.m_Choices = {NO_VALUE_INT, 2, NO_VALUE_INT};
    // The unset values sit in opposite corners of the range table, and in the first and last
    // result columns, which are formatted differently.
    ds.m_ParamRanges.SetValue(0, 0, NO_VALUE);
    ds.m_ParamRanges.SetValue(7, 8, NO_VALUE);
    ds.m_Results.SetValue(0, 2, NO_VALUE);
    ds.m_Results.SetValue(8, 2, NO_VALUE);
    ds.m_RandomStarts = false;
    const clsKoDsParameter dsBack = RoundTrip(ds);
    EXPECT_EQ(dsBack.m_Choices, ds.m_Choices);
    ExpectSameTable(dsBack.m_ParamRanges, ds.m_ParamRanges);
    ExpectSameTable(dsBack.m_Results, ds.m_Results);
    EXPECT_FALSE(dsBack.m_RandomStarts);
    EXPECT_EQ(dsBack.m_Tolerance, 1e-6);
}

TEST(FitParameterRoundTripTest, FixtureReadWriteReadIsStable)
{
    CTextFile f;
    OpenForRead(f, FixturePath(QStringLiteral("srnparamcol.txt")));
    clsKoSrnParamCol col;
    ASSERT_TRUE(col.Read(f));
    const clsKoSrnParameter& srn = col.GetSrnAt(0);
    const clsKoSrnParameter srnBack = RoundTrip(srn);
    ASSERT_EQ(srnBack.GetCount(), srn.GetCount());
    for (int i = 0; i < srn.GetCount(); ++i) {
        EXPECT_EQ(srnBack.GetAt(i).m_Initial, srn.GetAt(i).m_Initial);
        EXPECT_EQ(srnBack.GetAt(i).m_Residual, srn.GetAt(i).m_Residual);
        ExpectSameTable(srnBack.GetAt(i).m_DataPoints, srn.GetAt(i).m_DataPoints);
    }
    // Comparing the bytes also covers the fields not checked above, such as the bounds and the
    // settings. The DS block is checked by its bytes alone.
    EXPECT_EQ(WrittenBytes(srnBack), WrittenBytes(srn));
    EXPECT_EQ(WrittenBytes(RoundTrip(col.GetDsAt(0))), WrittenBytes(col.GetDsAt(0)));
}

} // namespace
