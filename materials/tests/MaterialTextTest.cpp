// The text of the fitting-settings block and the token reader under it.
#include "MaterialFitSetting.h"
#include "MaterialText.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList SaveBlock(const MaterialFitSetting& block)
{
    MaterialTextWriter out;
    block.Save(out);
    return out.Lines();
}

} // namespace

// Every line of a block at its defaults, in the order of the file layout:
// series counts, the first group's settings and value sets, the second
// group's, 21 colours (written as 0x00BBGGRR in decimal), 16 axis values.
TEST(MaterialFitSettingText, DefaultBlockIsTheSixtyEightLinesOfTheLayout)
{
    const QStringList expected = {
        "0", "0",                                    // data series, value series
        "1", "5", "1e-06", "1e+08",                  // restarts, trials, tolerance, best residual
        "0.5", "0.5", "0.5", "0", "0", "0", "1000", "10", "10", "-9e+32", "-9e+32", "-9e+32",
        "1", "1", "5", "1e-06", "1e+08",             // flag, restarts, trials, tolerance, best residual
        "0.5", "0.5", "0.01", "0.01", "1", "1", "-9e+32", "-9e+32",
        // RGB(120,120,120) = 120 + 120*256 + 120*65536, and so on.
        "7895160", "16435200", "3328150", "3289855", "10000384", "6737151", "204", "8464964", "32506", "11184628",
        "16711935",                                  // RGB(255,0,255)
        "7895160", "16435200", "3328150", "3289855", "10000384", "6737151", "204", "8464964", "32506", "11184628",
        "0", "15", "1", "0", "400", "50", "0.001", "1000", "100", "100000", "0", "350", "50", "0", "0.6", "0.1",
    };
    const QStringList lines = SaveBlock(MaterialFitSetting());
    ASSERT_EQ(lines.size(), 68);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(MaterialFitSettingText, SeriesAndChangedValuesComeBackAsWritten)
{
    MaterialFitSetting block;
    ExpDataSeries data;
    data.value1 = 12.5;
    data.value2 = NO_VALUE;
    data.flag = 0;
    data.points = {XYPoint(1e-5, 0.95), XYPoint(3e-4, 0.5)};
    block.dataSeries = {data};
    ExpValueSeries values;
    values.value = 0.35;
    values.points = {XYPoint(1, 2), XYPoint(3, 4), XYPoint(5, 6)};
    block.valueSeries = {values, ExpValueSeries()};
    block.colors[3] = RGB(1, 2, 3);           // the stored colours stay different
    block.storedColors[3] = RGB(9, 9, 9);
    block.dataEquations[3].values = {1, 2, 3};
    block.valueEquations[1].values = {7, 8};
    block.axisValues[15] = 0.25;

    const QStringList lines = SaveBlock(block);
    // The data series: two values, the flag, the count and 2 x 2 point lines.
    EXPECT_EQ(lines.mid(1, 8), (QStringList{"12.5", "-9e+32", "0", "2", "1e-05", "0.95", "0.0003", "0.5"}));
    EXPECT_EQ(lines.size(), 68 + 8 + 2 + 6 + 2);

    MaterialFitSetting back;
    back.dataSeries.resize(4);  // replaced whole by what is read
    MaterialTextReader in(lines);
    ASSERT_TRUE(back.Load(in));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(SaveBlock(back), lines);
    ASSERT_EQ(back.dataSeries.size(), 1u);
    ASSERT_EQ(back.dataSeries[0].points.size(), 2u);
    EXPECT_EQ(back.dataSeries[0].points[1].x, 3e-4);
    EXPECT_EQ(back.colors[3], RGB(1, 2, 3));
    EXPECT_EQ(back.storedColors[3], RGB(9, 9, 9));
    EXPECT_EQ(back.dataEquations[3].values[2], 3);
    // Only the stored values travel: an equation's parameters stay as constructed.
    EXPECT_TRUE(back.dataEquations[0].Params() == CDCParam().Params());

    // Assignment replaces the series lists with their points.
    MaterialFitSetting other;
    other.dataSeries.resize(3);
    other = back;
    ASSERT_EQ(other.valueSeries.size(), 2u);
    EXPECT_EQ(other.valueSeries[0].points.size(), 3u);
    EXPECT_EQ(other.dataSeries.size(), 1u);
}

TEST(MaterialFitSettingText, ReadingStopsAtTheFirstBadValue)
{
    MaterialTextWriter out;
    MaterialFitSetting().Save(out);
    QStringList lines = out.Lines();
    lines[4] = "x";  // the first group's tolerance
    MaterialFitSetting block;
    block.tolerance = 0.5;
    block.bestResidual = 7;
    MaterialTextReader in(lines);
    EXPECT_FALSE(block.Load(in));
    EXPECT_EQ(block.maxTrials, 5);       // read before the bad value
    EXPECT_EQ(block.tolerance, 0.5);     // not read
    EXPECT_EQ(block.bestResidual, 7.0);  // after it: kept

    // A negative count creates no series; a series cut short keeps the points
    // read whole.
    MaterialTextReader negative(QStringLiteral("-2\n"));
    block.dataSeries.resize(2);
    EXPECT_FALSE(block.Load(negative));
    EXPECT_TRUE(block.dataSeries.empty());
    ExpDataSeries series;
    MaterialTextReader cut(QStringLiteral("1\n2\n1\n3\n0.1\n0.2\n0.3\n"));
    EXPECT_FALSE(series.Load(cut));
    ASSERT_EQ(series.points.size(), 1u);
    EXPECT_EQ(series.points[0].y, 0.2);
}

TEST(MaterialTextReader, TokensLinesAndFailure)
{
    // A line end right after a token belongs to that token's line; at the
    // start of the text an empty first line is the line.
    MaterialTextReader in(QStringLiteral("3\n名前 の 層\n\n1e-006 -9E+032\r\n7 x 8"));
    int i = 0;
    QString line;
    double a = 0, b = 0;
    ASSERT_TRUE(in.Int(i));
    EXPECT_EQ(i, 3);
    ASSERT_TRUE(in.LineText(line));
    EXPECT_EQ(line, QStringLiteral("名前 の 層"));
    ASSERT_TRUE(in.LineText(line));
    EXPECT_EQ(line, QString());
    ASSERT_TRUE(in.Real(a) && in.Real(b));  // three-digit exponents read too
    EXPECT_EQ(a, 1e-6);
    EXPECT_EQ(b, -9e32);
    ASSERT_TRUE(in.Int(i));
    int j = 42;
    EXPECT_FALSE(in.Int(j));
    EXPECT_EQ(j, 42);
    EXPECT_FALSE(in.Int(j));  // stays failed, as a stream does: 8 is not read
    EXPECT_TRUE(in.Failed());

    MaterialTextReader empty(QStringLiteral("\nrest\n"));
    ASSERT_TRUE(empty.LineText(line));
    EXPECT_EQ(line, QString());

    struct Case {
        const char* token;
        bool asInt;
        bool asReal;
    };
    for (const Case& c : {Case{"1.5", false, true}, Case{"-12", true, true}, Case{"99999999999", false, true},
             Case{"inf", false, false}, Case{"nan", false, false}, Case{"0x10", false, false},
             Case{"1e5x", false, false}}) {
        int v = 0;
        double d = 0;
        MaterialTextReader asInt{QString::fromLatin1(c.token)};
        MaterialTextReader asReal{QString::fromLatin1(c.token)};
        EXPECT_EQ(asInt.Int(v), c.asInt) << c.token;
        EXPECT_EQ(asReal.Real(d), c.asReal) << c.token;
    }
    MaterialTextReader colours(QStringLiteral("4294967295 4294967296"));
    COLORREF c = 0;
    EXPECT_TRUE(colours.Color(c));
    EXPECT_EQ(c, 0xFFFFFFFFu);
    EXPECT_FALSE(colours.Color(c));
}
