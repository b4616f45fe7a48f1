/*
 * Feeds whole data texts from memory to ParseDataText, so nothing here opens a file or runs a fit.
 * Accepted texts pin which line lands in which field and how loosely numbers and line ends may be
 * written; refused texts must give a result that tests false. Where fields are read, ASSERT_TRUE
 * comes first, because the later checks dereference the result.
 */
#include "FitProblem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lomvark;

namespace {

// The strain window's kind-1 file: five starts and phi, five bounds, two points.
const char* const kStrainFile =
    "1\r\n20\r\n0.5\r\n1\r\n0.5\r\n1\r\n40.0\r\n"
    "0.0\t40.0\r\n0.01\t10.0\r\n0.0\t5.0\r\n0.01\t10.0\r\n0.0\t5.0\r\n"
    "2\r\n1.00000000\t35.00000000\r\n5.00000000\t20.00000000\r\n";

// Builds a code 7 text up to its bounds; pointLines must therefore begin with the point count, as
// in "1\n0.001\t12.5\n".
std::string GheDampingFile(const std::string& pointLines)
{
    std::string text = "7\n1.0\n0.8\n100.0\n50000.0\n";
    // The values 1 to 9 are all different, so a constant that is lost or shifted shows up:
    // constants[2 + i] holds i + 1, and constants[10] is 9.
    for (int i = 0; i < 9; ++i)
        text += std::to_string(i + 1) + "\n";
    return text + "0.0\t60.0\n0.0\t1.0\n" + pointLines;
}

} // namespace

TEST(FitProblem, ReadsStartsConstantsBoundsAndPoints)
{
    const auto p = ParseDataText(kStrainFile);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->code, 1);
    EXPECT_EQ(p->start, (std::vector<double>{20, 0.5, 1, 0.5, 1}));
    // The sixth value goes here and not into start, and having no bound line it leaves only five
    // bounds.
    EXPECT_EQ(p->constants, (std::vector<double>{40.0}));
    EXPECT_EQ(p->lower, (std::vector<double>{0, 0.01, 0, 0.01, 0}));
    EXPECT_EQ(p->upper, (std::vector<double>{40, 10, 5, 10, 5}));
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[1].x, 5.0);
    EXPECT_EQ(p->points[1].y, 20.0);

    // Code 7: two starts, then sigma'm, G0 and the nine adopted values.
    const auto d = ParseDataText(GheDampingFile("1\n0.001\t12.5\n"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->start, (std::vector<double>{1.0, 0.8}));
    ASSERT_EQ(d->constants.size(), 11u);
    EXPECT_EQ(d->constants[0], 100.0);
    EXPECT_EQ(d->constants[1], 50000.0);
    EXPECT_EQ(d->constants[10], 9.0);
    EXPECT_EQ(d->upper, (std::vector<double>{60.0, 1.0}));
}

TEST(FitProblem, AcceptsTheWaysNumbersAndLineEndsAreWritten)
{
    // LF line ends, blanks around values, a sign, exponent forms, no final line
    // end, blank lines after the points.
    const auto p = ParseDataText("0\n +0.5 \n5E-1\n1.000000E+0\n0\t1\n-1e-4 \t 1\n0\t1\n2\n1\t0.5\n10\t0.25\n\n\r\n");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->start, (std::vector<double>{0.5, 0.5, 1.0}));
    // Exact equality needs the parser to round -1e-4 to the same double as the compiler does.
    EXPECT_EQ(p->lower[1], -1e-4);
    EXPECT_EQ(p->points.size(), 2u);
    EXPECT_TRUE(ParseDataText("0\n0.5\n0.5\n0.5\n0\t1\n0\t1\n0\t1\n1\n1\t0.5"));
    // Zero points is still a readable file; the library refuses to fit it.
    EXPECT_TRUE(ParseDataText("5\n1\n1\n1\n1\n0\t5\n0\t5\n0\t5\n0\t5\n0\n"));
}

TEST(FitProblem, RefusesWhatItCannotRead)
{
    // Stops just before the count line, so a case appends its count and points; used bare, it is
    // the missing count.
    const std::string code0Head = "0\n0.5\n0.5\n0.5\n0\t1\n0\t1\n0\t1\n";
    // A blank line is refused among the starts, though accepted after the points. 1e400 overflows
    // a double, whose largest value is about 1.8e308.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"unknown code", "8\n1\n"},
        {"negative code", "-1\n"},
        {"code not a number", "abc\n"},
        {"start missing", "0\n0.5\n0.5\n"},
        {"empty start", "0\n0.5\n\n0.5\n0\t1\n0\t1\n0\t1\n1\n1\t1\n"},
        {"start not finite", "0\n0.5\nnan\n0.5\n0\t1\n0\t1\n0\t1\n1\n1\t1\n"},
        {"start out of range", "0\n0.5\n1e400\n0.5\n0\t1\n0\t1\n0\t1\n1\n1\t1\n"},
        {"text after a number", "0\n0.5\n0.5x\n0.5\n0\t1\n0\t1\n0\t1\n1\n1\t1\n"},
        {"bound without its pair", "0\n0.5\n0.5\n0.5\n0\t1\n5\n0\t1\n1\n1\t1\n"},
        {"bound with an empty side", "0\n0.5\n0.5\n0.5\n0\t1\n\t1\n0\t1\n1\n1\t1\n"},
        {"three values on a bound line", "0\n0.5\n0.5\n0.5\n0\t1\t2\n0\t1\n0\t1\n1\n1\t1\n"},
        {"count missing", code0Head},
        {"count negative", code0Head + "-1\n"},
        {"count not an integer", code0Head + "1.5\n1\t1\n"},
        {"fewer points than counted", code0Head + "3\n1\t1\n2\t1\n"},
        {"huge count", code0Head + "2000000000\n1\t1\n"},
        {"point not a number", code0Head + "1\n1\tabc\n"},
        {"point with one value", code0Head + "1\n1\n"},
        {"more points than counted", code0Head + "1\n1\t1\n2\t1\n"},
        {"GHE damping without its constants", "7\n1\n1\n100\n"},
    };
    for (const auto& [what, text] : cases)
        EXPECT_FALSE(ParseDataText(text)) << what;
}
