#include "StrainSection.h"

#include <gtest/gtest.h>

namespace {

// The section of the worked example: random restarts on, 5 trials, tolerance
// 1e-6, the points (1, 35) and (5, 20), phi-peak 40, the bounds of the strain
// fit example, the fit A1 25.5, t1 1.25, d1 0.8, A2 14.5, t2 8.0, d2 1.5 with
// residual 0.00034, soil model "γDA" (23 lines).
const QStringList kWorkedExample = {
    "[SdParameter]1", "rand_ok", "5", "1.000E-6", "[Table] 2", "1.000000,35.000000", "5.000000,20.000000",
    "40.000000", "[Table] 5", "20.000000,0.000000,40.000000", "0.500000,0.010000,10.000000",
    "1.000000,0.000000,5.000000", "0.500000,0.010000,10.000000", "1.000000,0.000000,5.000000", "[Table] 6",
    "25.500000", "1.250000", "0.800000", "14.500000", "8.000000", "1.500000", "3.400000E-4", "0"};

QStringList WithCommand(QStringList section, int commandLines = 5)
{
    QStringList lines{"ToStrainForm", "3 砂質土", "0", "1", "1"};
    lines = lines.mid(0, commandLines);
    return lines + section;
}

QString Joined(const QStringList& lines) { return lines.join('\n') + '\n'; }

} // namespace

TEST(StrainSection, WorkedExampleReadsAndWritesBackTheSameLines)
{
    StrainFitData data;
    ASSERT_EQ(ReadStrainSection(WithCommand(kWorkedExample), false, "実験データ", data), StrainReadStatus::ok);
    EXPECT_TRUE(data.unchanged);
    EXPECT_EQ(data.maxTrials, 5);
    EXPECT_DOUBLE_EQ(data.tolerance, 1e-6);
    ASSERT_EQ(data.points.size(), 2u);
    EXPECT_DOUBLE_EQ(data.points[1].x, 5.0);
    EXPECT_DOUBLE_EQ(data.points[1].y, 20.0);
    EXPECT_EQ(data.experimentName, QStringLiteral("実験データ"));
    EXPECT_DOUBLE_EQ(data.minima[1], 0.01);
    EXPECT_DOUBLE_EQ(data.maxima[4], 5.0);
    EXPECT_DOUBLE_EQ(data.fit.p5, 8.0);
    EXPECT_DOUBLE_EQ(data.fit.residual, 0.00034);
    EXPECT_EQ(StrainSectionText(data, false), Joined(kWorkedExample));
}

TEST(StrainSection, TagSearchStopsAfterNineteenLines)
{
    for (int line : {19, 20}) {
        QStringList lines;
        for (int i = 1; i < line; ++i)
            lines << "x";
        lines += kWorkedExample;
        StrainFitData data;
        EXPECT_EQ(ReadStrainSection(lines, false, "e", data),
                  line == 19 ? StrainReadStatus::ok : StrainReadStatus::noSdParameter)
            << "tag on line " << line;
    }
    StrainFitData data;
    EXPECT_EQ(ReadStrainSectionFile("/nonexistent/temp.txt", false, "e", data), StrainReadStatus::fileNotOpened);
}

// Line 2 of the command file is the stratum label: a label holding the tag's
// name is passed over, and the section is read from its own tag. (Read as
// the tag, the label's next lines would be taken for the settings.)
TEST(StrainSection, TheStratumLabelIsNeverATagLine)
{
    for (const char* label : {"3 [SdParameter]1", "SdParameter"}) {
        QStringList lines = WithCommand(kWorkedExample);
        lines[1] = QString::fromUtf8(label);
        StrainFitData data;
        ASSERT_EQ(ReadStrainSection(lines, false, "e", data), StrainReadStatus::ok) << label;
        EXPECT_EQ(StrainSectionText(data, false), Joined(kWorkedExample)) << label;
    }
    StrainFitData data;
    EXPECT_EQ(ReadStrainSection({"ToStrainForm", "[SdParameter]1", "rand_ok"}, false, "e", data),
              StrainReadStatus::noSdParameter);
}

TEST(StrainSection, MalformedLinesBecomeUnsetAndOnlyRandNgTurnsRestartsOff)
{
    struct Case {
        const char* randomLine;
        int expected;
    } cases[] = {{"rand_ok", 1}, {"", 1}, {"anything", 1}, {"rand_ng", 0}};
    for (const Case& c : cases) {
        QStringList s = kWorkedExample;
        s[1] = c.randomLine;
        StrainFitData data;
        ASSERT_EQ(ReadStrainSection(s, false, "e", data), StrainReadStatus::ok);
        EXPECT_EQ(data.randomRestarts, c.expected) << c.randomLine;
    }

    // A points count of 0, a bounds table of 7 rows (the first five kept), an
    // unset tolerance and an unset residual: the text shows them as empty fields.
    QStringList s = kWorkedExample;
    s[3] = "";
    s[4] = "[Table] 0";
    s.removeAt(5);
    s.removeAt(5);
    const int bounds = static_cast<int>(s.indexOf("[Table] 5"));
    s[bounds] = "[Table] 7";
    s.insert(bounds + 6, "9,9,9");
    s.insert(bounds + 7, "8,8,8");
    s[s.indexOf("3.400000E-4")] = "";
    StrainFitData data;
    ASSERT_EQ(ReadStrainSection(s, false, "e", data), StrainReadStatus::ok);
    EXPECT_TRUE(data.points.empty());
    EXPECT_DOUBLE_EQ(data.maxima[4], 5.0);
    EXPECT_DOUBLE_EQ(data.fit.p1, 25.5);
    EXPECT_EQ(data.fit.residual, NO_VALUE);
    const QStringList back = StrainSectionText(data, false).split('\n');
    EXPECT_EQ(back[3], "");
    EXPECT_EQ(back[4], "[Table] 0");
    EXPECT_EQ(back[6], "[Table] 5");
    EXPECT_EQ(back[19], "");  // the residual
    data.fit.residual = 1e8;
    data.initial[0] = NO_VALUE;
    const QStringList again = StrainSectionText(data, false).split('\n');
    EXPECT_EQ(again[7], ",0.000000,40.000000");
    EXPECT_EQ(again[19], "1.000000E+8");

    // A file that ends early: every later value unset, counts read nothing.
    StrainFitData cut;
    ASSERT_EQ(ReadStrainSection(kWorkedExample.mid(0, 3), false, "e", cut), StrainReadStatus::ok);
    EXPECT_EQ(cut.tolerance, NO_VALUE);
    EXPECT_TRUE(cut.points.empty());
    EXPECT_EQ(cut.phiPeak, NO_VALUE);
    EXPECT_EQ(cut.fit.residual, NO_VALUE);
}

TEST(StrainSection, SoilModelIndexByVersionAndMode)
{
    struct Case {
        const char* tag;
        const char* index;
        bool kvt;
        int model;      // stored index
        int selection;  // list selection
        const char* written;
    } cases[] = {
        {"[SdParameter]1", "1", false, 1, 1, "1"},
        {"[SdParameter]1", "7", true, 1, 1, "7"},     // "KVT砂質土"
        {"[SdParameter]1", "7", false, 7, -1, "-1"},  // names no ordinary entry
        {"[SdParameter]1", "-3", false, -3, 0, "0"},  // stored, selection left alone
        {"[SdParameter]", "4", false, 0, 0, "0"},     // no version: no model line
        {"[SdParameter]0", "4", false, 0, 0, "0"},
    };
    for (const Case& c : cases) {
        QStringList s = kWorkedExample;
        s[0] = c.tag;
        s[22] = c.index;
        StrainFitData data;
        ASSERT_EQ(ReadStrainSection(s, c.kvt, "e", data), StrainReadStatus::ok);
        EXPECT_EQ(data.modelIndex, c.model) << c.tag << " " << c.index;
        EXPECT_EQ(data.listSelection, c.selection) << c.tag << " " << c.index;
        EXPECT_EQ(StrainSectionText(data, c.kvt).split('\n')[22], c.written) << c.tag << " " << c.index;
    }
}

TEST(StrainSection, DamagedTableCountsRefuseTheSection)
{
    // A count that is not a number, or that names more rows than stand before
    // the next header, would read phi-peak and the bounds as points (or made-up
    // bounds and a fit): the section is refused. In the worked example the
    // points table (line 5) has its 2 points and phi-peak before "[Table] 5",
    // the bounds table (line 9) its 5 rows before "[Table] 6".
    const struct {
        const char* what;
        int line;
        const char* text;
        StrainReadStatus status;
    } cases[] = {
        {"points: not a number", 4, "[Table] abc", StrainReadStatus::damagedCount},
        {"points: no count", 4, "[Table]", StrainReadStatus::damagedCount},
        {"points: negative", 4, "[Table] -2", StrainReadStatus::damagedCount},
        {"points: 2147483647", 4, "[Table] 2147483647", StrainReadStatus::damagedCount},
        {"points: 4 of 3 lines", 4, "[Table] 4", StrainReadStatus::damagedCount},
        {"bounds: not a number", 8, "[Table] x", StrainReadStatus::damagedCount},
        {"bounds: 6 of 5 lines", 8, "[Table] 6", StrainReadStatus::damagedCount},
        {"bounds: 5", 8, "[Table] 5", StrainReadStatus::ok},
        {"an empty point line", 5, "", StrainReadStatus::ok},
        {"an empty bounds line", 9, "", StrainReadStatus::ok},
    };
    for (const auto& c : cases) {
        QStringList s = kWorkedExample;
        s[c.line] = QString::fromLatin1(c.text);
        StrainFitData data;
        EXPECT_EQ(ReadStrainSection(s, false, "e", data), c.status) << c.what;
    }
    // A table header missing at the end of the file reads nothing.
    StrainFitData data;
    EXPECT_EQ(ReadStrainSection(kWorkedExample.mid(0, 4), false, "e", data), StrainReadStatus::ok);
    EXPECT_TRUE(data.points.empty());
}
