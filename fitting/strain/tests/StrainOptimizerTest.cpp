/*
 * Checks the strain optimizer over tables held in memory. The StrainRun tests go through
 * LibraryFitter and real files in a temporary folder, with a fake in place of the library call;
 * the others script the fitter's answers directly and touch no files. The usual path is the same:
 * example data goes into the tables by DataToTables, a run or an edit follows, and then both cell
 * texts and fields are checked. The fake's lists and the random generator outlive a single test,
 * so the fixture resets them before each one.
 */
#include "FittingExchange.h"
#include "MtRandom.h"
#include "NumberText.h"
#include "StrainOptimizer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in of the fitting library: keeps each "data.txt" as it found it and
// answers with the next scripted "output.txt" (none when the script is out).
struct FakeLibrary {
    // Static because the test hook takes a plain function, which can't carry an object; what one
    // test leaves here is seen by the next until SetUp clears it.
    static inline std::vector<QByteArray> dataFiles;
    static inline std::vector<QByteArray> answers;
    static int Call()
    {
        // The name is relative, so the call depends on the fitter's folder being the current
        // directory at that moment.
        QFile in(QStringLiteral("data.txt"));
        // A file that can't be opened is recorded as an empty entry, so the list still has one
        // entry a call and its size gives the number of calls.
        dataFiles.push_back(in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray());
        const size_t i = dataFiles.size() - 1;
        // A null entry stands for a call that writes no answer, unlike an empty one, which would
        // create an empty file.
        if (i < answers.size() && !answers[i].isNull()) {
            QFile out(QStringLiteral("output.txt"));
            if (out.open(QIODevice::WriteOnly))
                out.write(answers[i]);
        }
        return 0;
    }
};

// A scripted fitter without files.
struct ScriptedFitter : CurveFitter {
    std::vector<FitAnswer> answers;
    std::vector<QStringList> lines;  // "data.txt" of every call
    int calls = 0;
    FitAnswer Fit(const QStringList& data, int) override
    {
        lines.push_back(data);
        // Counts the call even when the script is used up; such a call returns a default
        // FitAnswer, which the tests use as "no answer".
        const size_t i = static_cast<size_t>(calls++);
        return i < answers.size() ? answers[i] : FitAnswer{};
    }
};

// The parameters come in the order A1, t1, d1, t2, d2. A2 is not among them, because the optimizer
// derives it as phi-peak - A1: with the defaults and phi-peak 40 it is 40 - 25.5 = 14.5.
FitAnswer Answer(double residual, std::vector<double> params = {25.5, 1.25, 0.8, 8.0, 1.5})
{
    FitAnswer a;
    a.status = FitAnswer::answered;
    a.output.residual = residual;
    a.output.params = std::move(params);
    return a;
}

// The worked example's data: phi-peak 40, start values 20, 0.5, 1, 0.5, 1,
// bounds A1 0-40, t1 0.01-10, d1 0-5, t2 0.01-10, d2 0-5, points (1, 35), (5, 20).
StrainFitData Example(int model = 0)
{
    // The fit itself is left untouched, so its residual starts unset and the first usable answer
    // is adopted.
    StrainFitData d;
    d.phiPeak = 40;
    d.initial = {20, 0.5, 1, 0.5, 1};
    d.minima = {0, 0.01, 0, 0.01, 0};
    d.maxima = {40, 10, 5, 10, 5};
    d.points = {{1, 35}, {5, 20}};
    d.experimentName = "実験データ";
    d.modelIndex = d.listSelection = model;
    return d;
}

// Cells are addressed as (column, row), both from 1. The single result row and the three initial
// rows match what the optimizer expects.
struct Tables {
    MemoryCellTable experiment{2, 50};
    MemoryCellTable initial{7, 3};
    MemoryCellTable result{7, 1};
};

// The last line is ended as well; the data files are compared byte for byte, so a missing final
// line end would fail the test.
QByteArray Crlf(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toUtf8(); }

} // namespace

class StrainRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QDir(m_dir.path()).canonicalPath() + QLatin1Char('/');
        FakeLibrary::dataFiles.clear();
        FakeLibrary::answers.clear();
        SetCalcFittingForTesting(&FakeLibrary::Call);
        MtSeed(5489);  // a fresh generator
    }
    // The hook would otherwise still point at the fake after this test.
    void TearDown() override { SetCalcFittingForTesting(nullptr); }
    QTemporaryDir m_dir;
    QString m_folder;
};

// u of the first draw of seed 5489 is 3499211612 / 2^32 = 0.8147236919030547;
// each start value is min + u (max - min) in "%.10f" without trailing zeros:
//   python3 -c "u=3499211612/2**32; print('%.10f %.10f %.10f' % (40*u, 0.01+9.99*u, 5*u))"
TEST_F(StrainRun, RestartTrialWritesDataFileOfTheDrawnStartValues)
{
    // One fraction u serves every column, therefore t1 and t2, whose bounds are equal, both get
    // 8.1490896821, and d1 and d2 both get 4.0736184595. After the equation code come the five
    // start values, phi-peak, the bounds, the number of points and the points.
    struct Case {
        int model;
        QStringList secondTrial;
    } cases[] = {
        {0, {"1", "32.5889476761", "8.1490896821", "4.0736184595", "8.1490896821", "4.0736184595", "40.0",
             "0.0\t40.0", "0.01\t10.0", "0.0\t5.0", "0.01\t10.0", "0.0\t5.0", "2", "1.00000000\t35.00000000",
             "5.00000000\t20.00000000"}},
        // "砂質土": the straight line; A1 is held at phi-peak by its bounds.
        {3, {"2", "40.0", "8.1490896821", "0", "0", "0", "0", "0", "0", "40.0\t40.0", "0.01\t10.0", "0\t0", "0\t0",
             "0\t0", "0\t0", "0\t0", "0\t0", "2", "1.00000000\t35.00000000", "5.00000000\t20.00000000"}},
    };
    for (const Case& c : cases) {
        FakeLibrary::dataFiles.clear();
        // The first line of an answer is the residual, then A1, t1, d1, t2, d2. 0.5 beats the 1e8
        // of the blank result and 0.25 beats 0.5, yet neither is below 1e-6, so both trials run.
        FakeLibrary::answers = {"0.5\r\n30\r\n1\r\n1\r\n1\r\n1\r\n", "0.25\r\n30\r\n1\r\n1\r\n1\r\n1\r\n"};
        // SetUp seeds once a test only; the second case needs the first draw of the seed again.
        MtSeed(5489);
        StrainFitData data = Example(c.model);
        Tables t;
        LibraryFitter fitter(m_folder);
        StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
        opt.DataToTables();
        EXPECT_EQ(opt.Run({true, 2, 1e-6}), 2);
        ASSERT_EQ(FakeLibrary::dataFiles.size(), 2u);
        // Entry 0 belongs to the first trial, which draws nothing; the drawn values appear from
        // entry 1 on.
        EXPECT_EQ(FakeLibrary::dataFiles[1], Crlf(c.secondTrial)) << "model " << c.model;
        // The second, better trial is shown, red above the tolerance.
        EXPECT_EQ(t.result.Text(7, 1), "2.500000E-1");
        EXPECT_EQ(t.result.TextColor(7, 1), STRAIN_RESIDUAL_RED);
        EXPECT_EQ(t.result.Text(4, 1), "10.0");  // A2 = phi-peak - A1
        EXPECT_DOUBLE_EQ(data.fit.residual, 0.25);
        EXPECT_FALSE(data.unchanged);
    }
}

TEST_F(StrainRun, FirstTrialUsesTheCellsAsTheyStand)
{
    FakeLibrary::answers = {"1.5e-10\r\n25.5\r\n1.25\r\n0.8\r\n8\r\n1.5\r\n"};
    StrainFitData data = Example();
    Tables t;
    LibraryFitter fitter(m_folder);
    StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
    opt.DataToTables();
    t.initial.SetText(colT1, 1, "0.50");  // a text as typed goes to the file as it stands
    // The tolerance ends the run, not the maximum: 1.5e-10 is below 1e-6 after the first of five
    // possible trials.
    EXPECT_EQ(opt.Run({true, 5, 1e-6}), 1);  // below the tolerance: one trial
    ASSERT_EQ(FakeLibrary::dataFiles.size(), 1u);
    EXPECT_EQ(FakeLibrary::dataFiles[0],
              Crlf({"1", "20.0", "0.50", "1.0", "0.5", "1.0", "40.0", "0.0\t40.0", "0.01\t10.0", "0.0\t5.0",
                    "0.01\t10.0", "0.0\t5.0", "2", "1.00000000\t35.00000000", "5.00000000\t20.00000000"}));
    EXPECT_EQ(t.result.Text(7, 1), "1.500000E-10");
    // Text colour 0 is black: the residual is within the tolerance, so it isn't marked red.
    EXPECT_EQ(t.result.TextColor(7, 1), 0u);
    // A2 is 40 - 25.5 = 14.5, and the field p4 must hold the same value as the cell.
    EXPECT_EQ(t.result.Text(4, 1), "14.5");
    EXPECT_DOUBLE_EQ(data.fit.p4, 14.5);
}

TEST(StrainOptimizer, KeptBestNeedsAStrictlySmallerUsableResidual)
{
    struct Case {
        const char* what;
        std::vector<FitAnswer> answers;
        const char* shown;  // the residual cell after the run
        // Kept apart from the shown text because an unset residual shows as 1e8 while its field
        // stays NO_VALUE.
        double fieldResidual;
    } cases[] = {
        {"equal residual is not better", {Answer(0.5), Answer(0.5, {1, 1, 1, 1, 1})}, "5.000000E-1", 0.5},
        {"no residual line is a failed fit", {Answer(0.5), Answer(NO_VALUE, {1, 1, 1, 1, 1})}, "5.000000E-1", 0.5},
        {"negative residual is a failed fit", {Answer(-1, {1, 1, 1, 1, 1}), Answer(0.5)}, "5.000000E-1", 0.5},
        {"no answer at all: no fit", {FitAnswer{}, FitAnswer{}}, "1.000000E+8", NO_VALUE},
        {"an unanswered trial does not stop the run", {FitAnswer{}, Answer(0.75)}, "7.500000E-1", 0.75},
    };
    for (const Case& c : cases) {
        StrainFitData data = Example();
        Tables t;
        ScriptedFitter fitter;
        fitter.answers = c.answers;
        StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
        opt.DataToTables();
        opt.Run({true, 2, 1e-6});
        // No scripted residual is below the tolerance, so both trials must be made whatever the
        // first one brought.
        EXPECT_EQ(fitter.calls, 2) << c.what;
        EXPECT_EQ(t.result.Text(7, 1), c.shown) << c.what;
        EXPECT_DOUBLE_EQ(data.fit.residual, c.fieldResidual) << c.what;
        // The fit to be kept has A1 = 25.5 and the rejected ones have 1, so this cell tells
        // whether the parameters stayed with their own residual.
        if (c.fieldResidual == 0.5) {
            EXPECT_EQ(t.result.Text(1, 1), "25.5") << c.what;
        }
    }
}

// Without random restarts a single trial is made even with a maximum of 5, and a maximum of 0 or
// less makes none.
TEST(StrainOptimizer, TrialCountFollowsTheRestartSettings)
{
    struct Case {
        bool random;
        int maxTrials;
        int expected;
    } cases[] = {{false, 5, 1}, {true, 5, 5}, {true, 0, 0}, {true, -2, 0}};
    for (const Case& c : cases) {
        StrainFitData data = Example();
        Tables t;
        ScriptedFitter fitter;
        // 0.5 never reaches the tolerance of 1e-6, so only the restart settings can end the run.
        fitter.answers.assign(5, Answer(0.5));
        StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
        opt.DataToTables();
        EXPECT_EQ(opt.Run({c.random, c.maxTrials, 1e-6}), c.expected) << c.random << " " << c.maxTrials;
        EXPECT_EQ(fitter.calls, c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(t.result.Text(7, 1), "1.000000E+8");  // shown, and red, but nothing fitted
        }
    }
}

TEST(StrainOptimizer, StraightLineKindKeepsTheTwoTermValuesForTheWayBack)
{
    StrainFitData data = Example();
    Tables t;
    ScriptedFitter fitter;
    StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
    opt.DataToTables();
    opt.ChangeModel(3, 3);  // "砂質土"
    // The line kind ties A1 to phi-peak through its bounds, so the minimum reads 40.0 instead of
    // the 0.0 of the curve.
    EXPECT_EQ(t.initial.Text(colA1, 2), "40.0");
    EXPECT_EQ(t.initial.Text(colT2, 1), "0.0");
    EXPECT_EQ(t.initial.Text(colA2, 1), "0.0");
    EXPECT_EQ(t.initial.Text(colA2, 2), "");
    EXPECT_EQ(opt.InitialCellState(colT2, 1).look, StrainCellState::grey);
    EXPECT_EQ(opt.InitialCellState(colT1, 2).look, StrainCellState::normal);
    t.initial.SetText(colT1, 1, "0.7");  // the slope's start, edited in the line kind
    // A change from line to line must not store the zeros now shown over the values kept for the
    // curve.
    opt.ChangeModel(5, 5);               // "粘性土②": still a line
    opt.ChangeModel(0, 0);               // back to "γDA"
    EXPECT_FALSE(data.unchanged);
    // One entry a column, holding start value, minimum and maximum. t1 keeps the edited 0.7
    // because both kinds use it, the hidden values return as they were before the line, and A2 is
    // derived again as 40 - 20 = 20.
    const char* expected[7][3] = {{"40.0", "", ""},        {"20.0", "0.0", "40.0"}, {"0.7", "0.01", "10.0"},
                                  {"1.0", "0.0", "5.0"},   {"20.0", "", ""},        {"0.5", "0.01", "10.0"},
                                  {"1.0", "0.0", "5.0"}};
    for (int col = 1; col <= 7; ++col)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(t.initial.Text(col, row), expected[col - 1][row - 1]) << col << "," << row;
    EXPECT_EQ(opt.InitialCellState(colA2, 1).look, StrainCellState::highlight);
    EXPECT_TRUE(opt.StartEnabled());
}

TEST(StrainOptimizer, HostStraightLineModelGivesBackTheHostsTwoTermValues)
{
    StrainFitData data = Example(5);
    Tables t;
    ScriptedFitter fitter;
    StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
    // The data starts on a straight-line model, so no change of model has yet kept the two-term
    // values. The call comes before DataToTables, which fills the tables with the line's view,
    // zeros for t2 and d2 included.
    opt.KeepTwoTermValues();
    opt.DataToTables();
    opt.ChangeModel(2, 2);
    EXPECT_EQ(t.initial.Text(colT2, 1), "0.5");
    EXPECT_EQ(t.initial.Text(colA1, 3), "40.0");
    EXPECT_EQ(t.initial.Text(colD2, 2), "0.0");
}

TEST(StrainOptimizer, BlankResidualStaysUnsetAndTypedValuesAreCorrected)
{
    StrainFitData data = Example();
    Tables t;
    ScriptedFitter fitter;
    StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
    opt.DataToTables();
    EXPECT_EQ(t.result.Text(7, 1), "1.000000E+8");  // an unset residual shows as 1e8
    // A text that is not a number is corrected to a blank cell, and the blank must then reach the
    // field as unset, not as 0 or 1e8.
    t.result.SetText(7, 1, "abc");
    EXPECT_TRUE(opt.ApplyResultCellRule(7, 1));
    EXPECT_EQ(t.result.Text(7, 1), "");
    opt.TablesToData();
    EXPECT_EQ(data.fit.residual, NO_VALUE);
    EXPECT_EQ(data.fit.p1, NO_VALUE);  // a blank parameter stays unset, never 0

    // A value outside its range moves to the nearest limit, for instance -3 to 0.0100 for t1 and
    // 20000 to 10000 for t2. A blank becomes the lower limit, which is 0.0100 for t1 but -10000
    // for A1; a value within the range, such as 2.5, keeps its text.
    struct Case {
        int col;
        const char* typed;
        const char* kept;
    } initial[] = {{colT1, "", "0.0100"},      {colT1, "-3", "0.0100"},   {colD1, "-0.5", "0"},
                   {colT2, "20000", "10000"},  {colA1, "", "-10000"},     {colA1, "12345", "10000"},
                   {colPhiPeak, "10000", "10000"}, {colD2, "2.5", "2.5"}};
    for (const Case& c : initial) {
        t.initial.SetText(c.col, 1, c.typed);
        opt.ApplyInitialCellRule(c.col, 1);
        EXPECT_EQ(t.initial.Text(c.col, 1), c.kept) << c.col << " " << c.typed;
    }
    EXPECT_EQ(t.initial.Text(colA2, 1), "-9960.0");  // phi-peak 40 - A1 10000
    opt.ChangeModel(3, 3);
    t.initial.SetText(colT1, 2, "");
    // In the line kind a blank minimum of t1 becomes -10000.0000, whereas the blank start value of
    // t1 under the curve became 0.0100 above.
    opt.ApplyInitialCellRule(colT1, 2);
    EXPECT_EQ(t.initial.Text(colT1, 2), "-10000.0000");

    t.experiment.SetText(1, 3, "");
    opt.ApplyExperimentCellRule(1, 3);
    EXPECT_EQ(t.experiment.Text(1, 3), "0");
    // Experiment values are capped at 100, and a blank one becomes 0.
    t.experiment.SetText(2, 3, "250");
    opt.ApplyExperimentCellRule(2, 3);
    EXPECT_EQ(t.experiment.Text(2, 3), "100");
    EXPECT_FALSE(opt.ApplyResultCellRule(1, 1));
}

TEST(StrainOptimizer, StartNeedsTwoPointsAndTheKindsCells)
{
    StrainFitData data = Example();
    data.points = {{1, 35}};
    Tables t;
    ScriptedFitter fitter;
    StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
    opt.DataToTables();
    EXPECT_FALSE(opt.StartEnabled());
    // Row 2 now has an x but no angle; a half-filled row is not a point, so Start stays off until
    // the second cell is filled.
    t.experiment.SetText(1, 2, "5");
    EXPECT_FALSE(opt.StartEnabled());
    t.experiment.SetText(2, 2, "20");
    EXPECT_TRUE(opt.StartEnabled());
    // For the curve a single missing bound is enough to block the start.
    t.initial.SetText(colD2, 3, "");
    EXPECT_FALSE(opt.StartEnabled());
    opt.ChangeModel(3, 3);  // the line needs A1's start and t1's three only
    // The line doesn't fit d1, so its blank start value is no obstacle, while the blank maximum of
    // t1 below is one.
    t.initial.SetText(colD1, 1, "");
    EXPECT_TRUE(opt.StartEnabled());
    t.initial.SetText(colT1, 3, "");
    EXPECT_FALSE(opt.StartEnabled());
}

TEST(StrainOptimizer, KvtModelsHideA2T2D2)
{
    StrainFitData data = Example(1);
    Tables t;
    ScriptedFitter fitter;
    StrainOptimizer opt(data, true, t.experiment, t.initial, t.result, fitter);
    EXPECT_EQ(opt.Kind(), StrainFitKind::twoTerm);
    for (int col = 1; col <= 7; ++col) {
        // Only the start row is compared here: A2, t2 and d2 are locked, yet the fit is still of
        // the two-term kind.
        const bool hidden = col == colA2 || col == colT2 || col == colD2;
        EXPECT_EQ(opt.InitialCellState(col, 1).locked(), hidden) << col;
    }
    EXPECT_EQ(opt.InitialCellState(colA1, 2).look, StrainCellState::normal);
    // The bounds of A2 are locked for good, and that look takes precedence over the grey of a
    // hidden column.
    EXPECT_EQ(opt.InitialCellState(colA2, 2).look, StrainCellState::fixed);
}

TEST(StrainOptimizer, ChartCurveAndExtents)
{
    StrainFitData data = Example();
    Tables t;
    ScriptedFitter fitter;
    StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
    EXPECT_TRUE(opt.FittedCurvePoints(100).empty());  // the host gave no fit
    // The fields are set directly and the tables are still empty, which shows that the curve is
    // computed from the fields.
    data.fit.p1 = 25.5, data.fit.p2 = 1.25, data.fit.p3 = 0.8, data.fit.p4 = 14.5, data.fit.p5 = 8.0,
    data.fit.p6 = 1.5;
    const auto curve = opt.FittedCurvePoints(1.0);
    ASSERT_EQ(curve.size(), 102u);  // x = 0, 0.01, ..., 1.01
    // At x = 0 both exponentials are 1, so the curve starts at A1 + A2 = 25.5 + 14.5 = 40, which
    // is phi-peak.
    EXPECT_DOUBLE_EQ(curve[0].y, 40.0);
    // phi(1) = 25.5 e^-(0.8^0.8) + 14.5 e^-(0.125^1.5):
    //   python3 -c "import math; print(25.5*math.exp(-(1/1.25)**0.8)+14.5*math.exp(-(1/8)**1.5))"
    EXPECT_NEAR(curve[100].y, 24.92022573, 1e-6);
    data.fit.p5 = 0;  // t2 = 0: no point that is not a number
    for (const XYPoint& p : opt.FittedCurvePoints(1.0))
        EXPECT_TRUE(std::isfinite(p.y));

    // The extents come from the experiment table, not from data.points: the two example points
    // don't count until DataToTables has run.
    EXPECT_EQ(opt.ChartExtents().xMax, 100);  // fewer than two rows
    opt.DataToTables();
    // Row 4 gets an angle but no x. The angle raises yMax from 35 to 41, while the blank x must
    // not pull xMin down to 0.
    t.experiment.SetText(2, 4, "41");
    const StrainChartExtents e = opt.ChartExtents();
    EXPECT_DOUBLE_EQ(e.xMin, 1);
    EXPECT_DOUBLE_EQ(e.xMax, 5);
    EXPECT_DOUBLE_EQ(e.yMax, 41);
}

TEST(StrainOptimizer, StraightLineOnlyForOrdinaryModels3And5)
{
    // The ordinary list: "砂質土" (3) and "粘性土②" (5) are straight lines, every
    // other position and every KVT model (0 to 2, and any index) the curve.
    for (int index = -1; index <= 8; ++index) {
        const bool line = index == 3 || index == 5;
        EXPECT_EQ(StrainFitKindOf(false, index) == StrainFitKind::straightLine, line) << index;
        EXPECT_EQ(StrainFitKindOf(true, index), StrainFitKind::twoTerm) << "KVT " << index;
    }
    // The data file of a trial follows the kind: equation code 2 for the line.
    for (int index : {2, 3, 4, 5}) {
        StrainFitData data = Example();
        // Only the model index is set and the list selection stays 0, so the test also shows that
        // the kind follows the index.
        data.modelIndex = index;
        Tables t;
        ScriptedFitter fitter;
        fitter.answers = {Answer(0.5, {1, 1, 1, 1, 1})};
        StrainOptimizer opt(data, false, t.experiment, t.initial, t.result, fitter);
        opt.DataToTables();
        // A direct call makes one trial from the cells as they stand, without the trial loop and
        // its random draws.
        opt.FitOnce();
        ASSERT_FALSE(fitter.lines.empty()) << index;
        EXPECT_EQ(fitter.lines.back().first(), index == 3 || index == 5 ? "2" : "1") << index;
    }
}
