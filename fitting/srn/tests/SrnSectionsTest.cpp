#include "SrnSections.h"
#include "NumberText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {


// The bundled host file: four command lines, then the sections.
QStringList SampleLines()
{
    const auto lines = ReadTextLines(QStringLiteral(VANTREL_SRN_SAMPLE));
    EXPECT_TRUE(lines.has_value());
    return lines.value_or(QStringList());
}

QStringList Lines(const QString& text)
{
    QStringList l = text.split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// A minimal host file: header lines, then sections built by the caller.
QStringList MinimalSections(const QString& srnHeader, const QStringList& liquefactionTail)
{
    QStringList l{srnHeader,
                  QStringLiteral("[SrnData]1"), QStringLiteral("5"), QStringLiteral("0.5,0.5,0.5"),
                  QStringLiteral("0.3,0.1,0.12"), QStringLiteral("1.0E-3"), QStringLiteral("selected"),
                  QStringLiteral("[Table] 1"), QStringLiteral("10.0,0.3"), QStringLiteral("0,0,0"),
                  QStringLiteral("1,1,1")};
    return l + liquefactionTail;
}

QStringList LiquefactionBlock(int equationRows)
{
    QStringList l{QStringLiteral("[DsParameter] "), QStringLiteral("[Table] 9")};
    for (int k = 0; k < 9; ++k)
        l << QStringLiteral("%1,2,3,4,5,6,7,8").arg(k + 1);
    l << QStringLiteral("3,7,1") << QStringLiteral("[Table] %1").arg(equationRows);
    for (int p = 0; p < equationRows; ++p)
        l << QStringLiteral("%1E-4,1,2,3,4,5,6,7,8").arg(p + 1);
    l << QStringLiteral("rand_ng") << QStringLiteral("7") << QStringLiteral("2.5E-6");
    return l;
}

TEST(SrnSections, SampleRoundTripsByteForByte)
{
    const QStringList lines = SampleLines();
    ASSERT_GT(lines.size(), 4);
    SrnJobData data;
    ASSERT_EQ(ReadSrnSections(lines, data), SrnReadStatus::ok);
    EXPECT_EQ(data.dataSets.size(), 4u);
    EXPECT_EQ(data.dataSets[2].name, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(data.dataSets[2].points[0].x, 2.0);
    EXPECT_TRUE(data.srnEquations[2]->selected);
    EXPECT_FALSE(data.srnEquations[0]->selected);
    EXPECT_DOUBLE_EQ(data.srnEquations[2]->Param(1), 0.25);
    EXPECT_EQ(data.liquefactionEquations.size(), 3u);
    EXPECT_EQ(data.liquefactionEquations[1]->TypeCode(), 3);  // choice 1: ExpGrow
    EXPECT_TRUE(data.unchanged);
    EXPECT_FALSE(data.srnNotOptimised);
    EXPECT_EQ(Lines(SrnSectionsText(data)), lines.mid(4));
}

TEST(SrnSections, TagSearchesStopAfterNineteenLines)
{
    const QStringList tail = LiquefactionBlock(3);
    for (int line : {1, 19, 20}) {
        QStringList l;
        for (int i = 1; i < line; ++i)
            l << QStringLiteral("x");
        l += MinimalSections(QStringLiteral("[SrnParameter]1 1"),
                             QStringList{QStringLiteral("rand_ok"), QStringLiteral("5"), QStringLiteral("1.0E-6")} + tail);
        SrnJobData data;
        EXPECT_EQ(ReadSrnSections(l, data), line < 20 ? SrnReadStatus::ok : SrnReadStatus::noSrnParameter)
            << "line " << line;
    }
    // DsParameter: the tolerance line, then 19 more lines at most.
    for (int gap : {18, 19}) {
        QStringList l = MinimalSections(QStringLiteral("[SrnParameter]1 1"),
                                        {QStringLiteral("rand_ok"), QStringLiteral("5"), QStringLiteral("1.0E-6")});
        for (int i = 0; i < gap; ++i)
            l << QString();
        l += tail;
        SrnJobData data;
        EXPECT_EQ(ReadSrnSections(l, data), gap < 19 ? SrnReadStatus::ok : SrnReadStatus::noDsParameter)
            << "gap " << gap;
    }
}

// Line 2 of the command file is the stratum label, outside text: a label
// holding a tag's name is no tag line, and the sections read as with the
// sample's own label. (Read as the tag, "[SrnParameter]1 2" would give two
// data sets of four, "SrnParameter" a damaged count.)
TEST(SrnSections, TheStratumLabelIsNeverATagLine)
{
    const QStringList sample = SampleLines();
    ASSERT_GT(sample.size(), 4);
    SrnJobData expected;
    ASSERT_EQ(ReadSrnSections(sample, expected), SrnReadStatus::ok);
    for (const char* label : {"3 [SrnParameter]1 2", "SrnParameter", "3 [DsParameter] [SrnData]1"}) {
        QStringList lines = sample;
        lines[1] = QString::fromUtf8(label);
        SrnJobData data;
        ASSERT_EQ(ReadSrnSections(lines, data), SrnReadStatus::ok) << label;
        EXPECT_EQ(SrnSectionsText(data), SrnSectionsText(expected)) << label;
    }
    // Without a tag after it the label alone is not found either.
    SrnJobData data;
    EXPECT_EQ(ReadSrnSections({QStringLiteral("ToSrnForm"), QStringLiteral("[SrnParameter]1 0")}, data),
              SrnReadStatus::noSrnParameter);
}

TEST(SrnSections, HeaderWithoutVersionReadsNoSettingLines)
{
    // Tag, blank, count: the lines after the data set are not the SR-N
    // settings, which keep their defaults; "[SrnData]" without 1 has no bounds.
    QStringList l{QStringLiteral("[SrnParameter] 1"), QStringLiteral("[SrnData]"), QStringLiteral("5"),
                  QStringLiteral("0.5,0.5,0.5"), QStringLiteral("0.3,0.1,0.12"), QString(),
                  QStringLiteral("selected "), QStringLiteral("[Table] 1"), QStringLiteral("10,0.3")};
    l += LiquefactionBlock(3);
    SrnJobData data;
    data.optimizeSetting.maxTrials = 9;
    ASSERT_EQ(ReadSrnSections(l, data), SrnReadStatus::ok);
    EXPECT_EQ(data.optimizeSetting.maxTrials, 9);
    EXPECT_DOUBLE_EQ(data.dataSets[0].maximum[0], 1.0);
    EXPECT_TRUE(data.srnEquations[0]->selected);  // "selected " is not "not_selected"
    EXPECT_EQ(data.srnEquations[0]->residual, NO_VALUE);
}

TEST(SrnSections, FileEndingBeforeTheAnnouncedDataSetsFails)
{
    // Three data sets announced, one present: the search for the second stops
    // at the end of the file instead of reading on for ever.
    const QStringList l = MinimalSections(QStringLiteral("[SrnParameter]1 3"), {});
    SrnJobData data;
    EXPECT_EQ(ReadSrnSections(l, data), SrnReadStatus::dataSetMissing);
    EXPECT_EQ(data.dataSets.size(), 1u);
}

TEST(SrnSections, EveryTruncationOfTheSampleEnds)
{
    // However early the host's file ends, the read ends; it succeeds only
    // once the liquefaction tag has been reached, and not where the end cuts
    // a table short of the rows its count names.
    const QStringList lines = SampleLines();
    const qsizetype ds = lines.indexOf(QStringLiteral("[DsParameter] "));
    const qsizetype nine = lines.indexOf(QStringLiteral("[Table] 9"));
    const qsizetype three = lines.indexOf(QStringLiteral("[Table] 3"));
    ASSERT_GT(ds, 0);
    for (qsizetype n = 0; n <= lines.size(); ++n) {
        SrnJobData data;
        const SrnReadStatus status = ReadSrnSections(lines.mid(0, n), data);
        const bool cut = (n > nine && n < nine + 1 + 9) || (n > three && n < three + 1 + 3);
        EXPECT_EQ(status == SrnReadStatus::ok, n > ds && !cut) << n;
    }
}

TEST(SrnSections, DamagedCountsRefuseTheSections)
{
    // A count that is not a number, or that names more rows than stand before
    // the next header, would make the reader take other lines for the rows
    // (the first data set's bounds from its point lines): the read fails. A
    // row that is merely empty reads as before.
    const QStringList sample = SampleLines();
    const qsizetype firstTable = sample.indexOf(QStringLiteral("[Table] 7"));
    const qsizetype nine = sample.indexOf(QStringLiteral("[Table] 9"));
    const qsizetype three = sample.indexOf(QStringLiteral("[Table] 3"));
    const qsizetype header = sample.indexOf(QStringLiteral("[SrnParameter]1 4"));
    ASSERT_GT(firstTable, 0);
    ASSERT_GT(nine, 0);
    ASSERT_GT(three, 0);
    ASSERT_GT(header, 0);
    const struct {
        const char* what;
        qsizetype line;
        const char* text;
        SrnReadStatus status;
    } cases[] = {
        {"points: not a number", firstTable, "[Table] x", SrnReadStatus::damagedCount},
        {"points: no count", firstTable, "[Table]", SrnReadStatus::damagedCount},
        {"points: negative", firstTable, "[Table] -1", SrnReadStatus::damagedCount},
        {"points: 2147483647", firstTable, "[Table] 2147483647", SrnReadStatus::damagedCount},
        // 7 points and the two bound lines stand before the next "[SrnData]1".
        {"points: 10 of 9 lines", firstTable, "[Table] 10", SrnReadStatus::damagedCount},
        {"data sets: not a number", header, "[SrnParameter]1 x", SrnReadStatus::damagedCount},
        // 9 rows and the function choices stand before "[Table] 3".
        {"bounds rows: 11 of 10", nine, "[Table] 11", SrnReadStatus::damagedCount},
        {"bounds rows: not a number", nine, "[Table] nine", SrnReadStatus::damagedCount},
        {"equations: not a number", three, "[Table] three", SrnReadStatus::damagedCount},
        {"equations: 7 of 6 lines", three, "[Table] 7", SrnReadStatus::damagedCount},
        {"an empty point line", firstTable + 1, "", SrnReadStatus::ok},
    };
    for (const auto& c : cases) {
        QStringList lines = sample;
        lines[c.line] = QString::fromLatin1(c.text);
        SrnJobData data;
        EXPECT_EQ(ReadSrnSections(lines, data), c.status) << c.what;
    }
}

TEST(SrnSections, OnlyRandNgTurnsTheLiquefactionRestartsOff)
{
    // The line after the three equations: only the exact text "rand_ng" turns
    // the restarts off; the SR-N block's "rand_ok" rule is the other way round.
    const struct {
        const char* line;
        bool on;
    } cases[] = {{"rand_ng", false}, {"rand_ok", true}, {"rand_ok ", true}, {"", true},
                 {"rand_ng ", true}, {"RAND_NG", true}};
    for (const auto& c : cases) {
        QStringList l = MinimalSections(QStringLiteral("[SrnParameter]1 1"),
                                        QStringList{QStringLiteral("rand_ok"), QStringLiteral("5"),
                                                    QStringLiteral("1.0E-6")} + LiquefactionBlock(3));
        l[l.size() - 3] = QString::fromLatin1(c.line);
        SrnJobData data;
        ASSERT_EQ(ReadSrnSections(l, data), SrnReadStatus::ok) << c.line;
        EXPECT_EQ(data.liquefactionSetting.randomRestarts, c.on) << '"' << c.line << '"';
    }
}

TEST(SrnSections, HostResultsWithoutResidualsCountAndComeBackBlank)
{
    // The host's results as it writes them before anything was fitted: no
    // a, b, c, no residual, no liquefaction equations' values. They count as
    // the host's results (the OK check passes) and go back blank, never 0.
    QStringList l{QStringLiteral("[SrnParameter]1 1"), QStringLiteral("[SrnData]1"), QStringLiteral("5"),
                  QStringLiteral("0.500000,,0.500000"), QStringLiteral(",,"), QString(), QStringLiteral("selected"), QStringLiteral("[Table] 1"), QStringLiteral("10.000000,0.300000"),
                  QStringLiteral("0.000100,0.000100,0.000000"), QStringLiteral("1.000000,1.000000,1.000000"),
                  QStringLiteral("rand_ok"), QStringLiteral("5"), QStringLiteral("1.000000E-6"), QString(),
                  QStringLiteral("[DsParameter] "), QStringLiteral("[Table] 9")};
    for (int k = 0; k < 9; ++k)
        l << QStringLiteral("1.000000,1.000000,1.000000,1.000000,1.000000,1.000000,1.000000,1.000000");
    l << QStringLiteral("1,1,1") << QStringLiteral("[Table] 3") << QStringLiteral(",,,,,,,,")
      << QStringLiteral(",,,,,,,,") << QStringLiteral(",,,,,,,,") << QStringLiteral("rand_ok") << QStringLiteral("5")
      << QStringLiteral("1E-6");
    SrnJobData data;
    ASSERT_EQ(ReadSrnSections(l, data), SrnReadStatus::ok);
    EXPECT_TRUE(data.AllSrnFitted()) << "the host's equation counts though blank";
    EXPECT_FALSE(IsFittedSrnEquation(*data.srnEquations[0])) << "but draws no curve";
    EXPECT_EQ(data.dataSets[0].start[1], NO_VALUE) << "an empty field keeps its place";
    EXPECT_DOUBLE_EQ(data.dataSets[0].start[2], 0.5);
    EXPECT_TRUE(data.liquefactionEquations[0]->Params().empty());
    EXPECT_EQ(Lines(SrnSectionsText(data)), l);

    // An a, b, c with an empty residual: fitted (its curve is drawn), the
    // residual goes back as an empty line.
    l[4] = QStringLiteral("0.300000,0.100000,0.120000");
    SrnJobData withParams;
    ASSERT_EQ(ReadSrnSections(l, withParams), SrnReadStatus::ok);
    EXPECT_TRUE(IsFittedSrnEquation(*withParams.srnEquations[0]));
    EXPECT_EQ(withParams.srnEquations[0]->residual, NO_VALUE);
    EXPECT_EQ(Lines(SrnSectionsText(withParams)), l);
}

TEST(SrnSections, LiquefactionBlockReadsAtMostThreeEquations)
{
    // Five rows: three read, two skipped, the restart lines still found.
    const QStringList l = MinimalSections(QStringLiteral("[SrnParameter]1 1"),
                                          QStringList{QStringLiteral("rand_ng"), QStringLiteral("3"),
                                                      QStringLiteral("2E-5")} + LiquefactionBlock(5));
    SrnJobData data;
    ASSERT_EQ(ReadSrnSections(l, data), SrnReadStatus::ok);
    ASSERT_EQ(data.liquefactionEquations.size(), 3u);
    EXPECT_EQ(data.liquefactionEquations[0]->TypeCode(), 5);  // choice 3: ExpPower
    EXPECT_EQ(data.liquefactionEquations[1]->TypeCode(), 2);  // choice 7: polynomial
    EXPECT_EQ(data.liquefactionEquations[2]->name, QStringLiteral("C"));
    EXPECT_FALSE(data.liquefactionSetting.randomRestarts);
    EXPECT_EQ(data.liquefactionSetting.maxTrials, 7);
    EXPECT_EQ(data.optimizeSetting.randomRestarts, 0);  // "rand_ng" in the SR-N block
    EXPECT_DOUBLE_EQ(data.liquefactionSetting.values[2][2][7], 8.0);
    // Written back: the choice 7 stays 7; the tolerance keeps its decimal.
    const QStringList out = Lines(SrnSectionsText(data));
    EXPECT_TRUE(out.contains(QStringLiteral("3,7,1")));
    EXPECT_EQ(out.last(), QStringLiteral("2.5E-6"));
}

TEST(SrnSections, LiquefactionToleranceKeepsTheDecimalsItNeeds)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{1e-6, "1E-6"}, {2.5e-6, "2.5E-6"}, {3.5e-6, "3.5E-6"}, {1.25e-5, "1.25E-5"},
                 {1.234e-3, "1.234E-3"}, {1e2, "1E+2"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatToleranceShortest(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(SrnSections, WritingNeedsEveryEquation)
{
    SrnJobData data;
    data.dataSets.resize(2);
    EXPECT_EQ(CheckSrnSectionsWritable(data), SrnWriteCheck::srnEquationsIncomplete);
    data.srnEquations.push_back(std::make_unique<CEq1Param>());
    data.srnEquations.push_back(std::make_unique<CEq1Param>());
    data.liquefactionEquations.push_back(std::make_unique<CEqBase>(QStringLiteral("α")));
    EXPECT_EQ(CheckSrnSectionsWritable(data), SrnWriteCheck::liquefactionIncomplete);
    data.liquefactionEquations.push_back(std::make_unique<CEqBase>(QStringLiteral("β")));
    data.liquefactionEquations.push_back(std::make_unique<CEqBase>(QStringLiteral("C")));
    EXPECT_EQ(CheckSrnSectionsWritable(data), SrnWriteCheck::ok);
}

TEST(SrnSections, UnsetValuesAndShortEquationsAsWritten)
{
    SrnJobData data;
    SrnDataSet set;
    set.name = QStringLiteral("2");
    set.start = {1.0, NO_VALUE, NO_VALUE};
    data.dataSets.push_back(set);
    data.srnEquations.push_back(std::make_unique<CEq1Param>());  // not fitted
    data.srnEquations[0]->name = QStringLiteral("2");
    auto power = std::make_unique<CEq6Param>();
    power->name = QStringLiteral("α");
    for (double v : {1.0, 2.0, 3.0, 4.0})
        power->AddParam(v);
    power->residual = 1e-7;
    data.liquefactionEquations.push_back(std::move(power));
    data.liquefactionEquations.push_back(std::make_unique<CEqBase>(QStringLiteral("β")));
    data.liquefactionEquations.push_back(std::make_unique<CEqBase>(QStringLiteral("C")));
    const QStringList out = Lines(SrnSectionsText(data));
    EXPECT_EQ(out[3], QStringLiteral("1.000000,,"));
    EXPECT_EQ(out[4], QStringLiteral(",,"));  // no fit, no parameters
    EXPECT_EQ(out[5], QString());
    EXPECT_EQ(out[6], QStringLiteral("not_selected"));
    // A fresh setting: nine rows of eight empty fields, choices 1,1,1.
    const int ds = static_cast<int>(out.indexOf(QStringLiteral("[DsParameter] ")));
    ASSERT_GT(ds, 0);
    EXPECT_EQ(out[ds + 2], QStringLiteral(",,,,,,,"));
    EXPECT_EQ(out[ds + 11], QStringLiteral("1,1,1"));
    EXPECT_EQ(out[ds + 13], QStringLiteral("1.000000E-7,1.000000,2.000000,3.000000,4.000000,"
                                           "0.000000,0.000000,0.000000,0.000000"));
    EXPECT_EQ(out[ds + 14], QStringLiteral(",0.000000,0.000000,0.000000,0.000000,"
                                           "0.000000,0.000000,0.000000,0.000000"));
    // Read back, the unfitted equation stays unfitted.
    QStringList l = out;
    SrnJobData back;
    ASSERT_EQ(ReadSrnSections(l, back), SrnReadStatus::ok);
    EXPECT_FALSE(IsFittedSrnEquation(*back.srnEquations[0]));
    EXPECT_EQ(back.liquefactionEquations[0]->Params().size(), 8u);
    EXPECT_EQ(back.liquefactionEquations[0]->Param(5), 0.0);
}

TEST(ExpData, PointsRoundToThreeDecimalsWhateverTheSeparator)
{
    for (const char* sep : {" ", ":", ",", "\t"}) {
        const QStringList l{QStringLiteral("[ExpData]"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"),
                            QStringLiteral("12.3456") + QLatin1String(sep) + QStringLiteral("0.23456")};
        const auto sets = ReadExpData(l);
        ASSERT_TRUE(sets.has_value()) << sep;
        ASSERT_EQ(sets->size(), 1u);
        ASSERT_EQ((*sets)[0].points.size(), 1u);
        EXPECT_EQ(ExpDataText(*sets), QStringLiteral("[ExpData]\n1\n5\n1\n12.346,0.235\n")) << sep;
    }
}

TEST(ExpData, WrittenAsTheFileLayoutShows)
{
    SrnDataSet set;
    set.name = QStringLiteral("5");
    set.points = {{10, 0.3}, {100, 0.25}};
    EXPECT_EQ(ExpDataText({set}), QStringLiteral("[ExpData]\n1\n5\n2\n10.0,0.3\n100.0,0.25\n"));
}

TEST(ExpData, CountsAreBoundedByTheFile)
{
    EXPECT_FALSE(ReadExpData({QStringLiteral("Data"), QStringLiteral("1")}).has_value());
    EXPECT_FALSE(ReadExpData({}).has_value());
    const auto none = ReadExpData({QStringLiteral("[ExpData]"), QStringLiteral("0")});
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    // A count of 2000000000 sets and points: what the file holds, no more.
    const auto sets = ReadExpData({QStringLiteral("x ExpData"), QStringLiteral("2000000000"), QStringLiteral("1"),
                                   QStringLiteral("2000000000"), QStringLiteral("1,0.2"), QStringLiteral("oops"),
                                   QStringLiteral("3;0.1")});
    ASSERT_TRUE(sets.has_value());
    ASSERT_EQ(sets->size(), 1u);
    EXPECT_EQ((*sets)[0].points.size(), 1u);  // the lines without two numbers are left out
}

TEST(ExpData, FileWriteReportsFailure)
{
    QTemporaryDir dir;
    SrnDataSet set;
    set.name = QStringLiteral("5");
    EXPECT_TRUE(WriteExpDataFile(dir.filePath(QStringLiteral("a.txt")), {set}));
    EXPECT_FALSE(WriteExpDataFile(dir.filePath(QStringLiteral("missing/a.txt")), {set}));
    QFile f(dir.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[ExpData]\r\n1\r\n5\r\n0\r\n"));
}

} // namespace
