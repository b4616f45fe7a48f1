#include "LiquefactionOptimizer.h"
#include "MtRandom.h"
#include "NumberText.h"
#include "SrnOptimizer.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// The outputs of MT19937 for seed 5489, from an independent implementation of
// the published algorithm (python3, init_genrand / genrand_int32).
constexpr std::uint32_t MT5489[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u,
                                    4161255391u, 3922919429u, 949333985u,  2715962298u, 1323567403u,
                                    418932835u,  2350294565u, 1196140740u};

// A fitting library that answers from a script and records every problem.
struct ScriptedFitter : CurveFitter {
    std::vector<QStringList> calls;
    std::function<FitAnswer(int call, const QStringList& lines)> script;
    FitAnswer Fit(const QStringList& lines, int) override
    {
        calls.push_back(lines);
        return script(static_cast<int>(calls.size()) - 1, lines);
    }
};

FitAnswer Answer(double residual, std::vector<double> params)
{
    FitAnswer a;
    a.status = FitAnswer::answered;
    a.output.residual = residual;
    a.output.params = std::move(params);
    return a;
}

SrnDataSet Set(const QString& name)
{
    SrnDataSet s;
    s.name = name;
    s.points = {{10, 0.3}, {100, 0.25}};
    return s;
}

struct SrnPage {
    SrnJobData data;
    MemoryCellTable initial{9, 0};
    MemoryCellTable result{5, 0};
    ScriptedFitter fitter;
    SrnOptimizer optimizer{data, initial, result, fitter};

    explicit SrnPage(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            data.dataSets.push_back(Set(QString::fromLatin1(n)));
        optimizer.FillFromData();
    }
};

TEST(SrnTrialLoop, FitsPerStartFollowTheRestartSetting)
{
    const struct {
        bool random;
        int trials;
        int expectedFits;  // per data set
    } cases[] = {{false, 5, 3}, {true, 5, 15}, {true, 1, 3}, {true, 0, 3}};
    for (const auto& c : cases) {
        SrnPage page{"1", "5"};
        page.fitter.script = [](int, const QStringList&) { return Answer(1.0, {0.3, 0.2, 0.1}); };
        MtSeed(5489);
        page.optimizer.Run({c.random, c.trials, 1e-6});
        EXPECT_EQ(page.fitter.calls.size(), static_cast<size_t>(2 * c.expectedFits)) << c.random << c.trials;
        // One draw per later trial: the generator moved on by exactly that many.
        const int draws = c.random ? 3 * (std::max(c.trials, 1) - 1) : 0;
        EXPECT_EQ(MtRandUInt32(), MT5489[draws]) << c.random << c.trials;
    }
}

TEST(SrnTrialLoop, RandomStartTextsFromAFreshGenerator)
{
    SrnPage page{"5"};
    page.initial.SetText(2, 1, QStringLiteral("0.0001"));
    page.initial.SetText(3, 1, QStringLiteral("1"));
    page.initial.SetText(5, 1, QStringLiteral("0"));  // rule: becomes 0.0001
    page.initial.SetText(8, 1, QStringLiteral("0"));
    page.fitter.script = [](int, const QStringList&) { return Answer(1.0, {0.3, 0.2, 0.1}); };
    MtSeed(5489);
    page.optimizer.Run({true, 3, 1e-6});
    // Pass a: u1, u2; pass b: u3, u4; pass c: u5, u6. Start texts of the
    // calls (python3: "%.6f" % (lo + (hi - lo) * u)).
    ASSERT_EQ(page.fitter.calls.size(), 9u);
    EXPECT_EQ(page.fitter.calls[0][1], QStringLiteral("0.5"));
    EXPECT_EQ(page.fitter.calls[1][1], QStringLiteral("0.814742"));
    EXPECT_EQ(page.fitter.calls[2][1], QStringLiteral("0.135563"));
    EXPECT_EQ(page.fitter.calls[3][2], QStringLiteral("0.5"));
    EXPECT_EQ(page.fitter.calls[4][2], QStringLiteral("0.905801"));  // b in 0.0001 .. 1
    EXPECT_EQ(page.fitter.calls[6][3], QStringLiteral("0.5"));
    EXPECT_EQ(page.fitter.calls[7][3], QStringLiteral("0.126987"));  // c in 0 .. 1: u5 = 545404204 / 2^32
    // The bound lines and the points as the library reads them.
    EXPECT_EQ(page.fitter.calls[0][4], QStringLiteral("0.0001\t1"));  // the cell texts as they stand
    EXPECT_EQ(page.fitter.calls[0].mid(7), (QStringList{QStringLiteral("2"), QStringLiteral("10.0\t0.3"),
                                                        QStringLiteral("100.0\t0.25")}));
}

TEST(SrnTrialLoop, BestTrialKeptWithStrictlyBetterAcceptance)
{
    // Residuals of the trials of set "5" (set "1" always 0.9): the result shown
    // and stored at the end is the best trial's, not the last one's.
    const double residuals[] = {0.5, 0.3, 0.3, 0.4, NO_VALUE, 0.7};
    SrnPage page{"1", "5"};
    page.fitter.script = [&](int call, const QStringList&) {
        if (call % 2 == 1) {
            const int t = call / 2;  // the calls alternate: set "1", set "5"
            return Answer(residuals[t], {0.1 * (t + 1), 0.2, 0.1});
        }
        return Answer(0.9, {0.4, 0.3, 0.2});
    };
    page.optimizer.Run({true, 2, 1e-6});
    ASSERT_EQ(page.data.srnEquations.size(), 2u);
    const CEq1Param& eq = *page.data.srnEquations[1];
    EXPECT_DOUBLE_EQ(eq.residual, 0.3);
    EXPECT_DOUBLE_EQ(eq.Param(0), 0.2);  // the second trial's, not the equal third one's
    EXPECT_EQ(page.result.Text(4, 2), QStringLiteral("3.000000E-1"));
    EXPECT_EQ(page.result.Text(1, 2), QStringLiteral("0.2"));
    // Nothing was ticked, so the set named 5 was chosen.
    EXPECT_TRUE(eq.selected);
    EXPECT_FALSE(page.data.srnEquations[0]->selected);
    EXPECT_EQ(page.result.TextColor(4, 2), RESIDUAL_OVER_TOLERANCE);
}

TEST(SrnTrialLoop, FitWithoutAnswerStaysUnfitted)
{
    SrnPage page{"1", "5"};
    page.fitter.script = [](int call, const QStringList&) {
        if (call % 2 == 0)
            return FitAnswer{};                         // no "output.txt"
        return Answer(NO_VALUE, {0.1, 0.2, 0.3});       // an empty residual line
    };
    page.optimizer.Run({false, 5, 1e-6});
    ASSERT_EQ(page.data.srnEquations.size(), 2u);
    for (const auto& eq : page.data.srnEquations) {
        EXPECT_FALSE(IsFittedSrnEquation(*eq)) << eq->name.toStdString();
        EXPECT_EQ(eq->residual, NO_VALUE);
    }
    EXPECT_EQ(page.data.srnEquations[1]->name, QStringLiteral("5"));
    EXPECT_EQ(page.result.Text(4, 1), QString());
    EXPECT_FALSE(page.data.AllSrnFitted());
}

TEST(SrnTrialLoop, PassEndsOnlyStrictlyBelowTheTolerance)
{
    for (double second : {1e-7, 1e-6}) {
        SrnPage page{"5"};
        page.fitter.script = [second](int call, const QStringList&) {
            return Answer(call == 0 ? 1e-3 : second, {0.3, 0.2, 0.1});
        };
        page.optimizer.Run({true, 5, 1e-6});
        // Below: pass a ends at its second trial, b and c at their first.
        EXPECT_EQ(page.fitter.calls.size(), second < 1e-6 ? 4u : 15u) << second;
    }
}

TEST(SrnTrialLoop, DataFileFailureStopsTheFitOfAllLaterSets)
{
    SrnPage page{"1", "2", "5"};
    page.fitter.script = [](int call, const QStringList&) {
        FitAnswer a = Answer(0.1, {0.3, 0.2, 0.1});
        if (call == 1)
            a.status = FitAnswer::dataNotWritten;
        return a;
    };
    page.optimizer.Run({false, 5, 1e-6});
    // First pass: set 1 fitted, set 2 cannot be written, set 5 never tried;
    // the two later passes fit all three.
    EXPECT_EQ(page.fitter.calls.size(), 2u + 3u + 3u);
}

TEST(SrnTrialLoop, InitialValueRules)
{
    SrnPage page{"5"};
    const struct {
        int col;
        const char* text;
        const char* check;  // CheckInitialGrid
        const char* edit;   // ApplyCellRule
    } cases[] = {{1, "150", "100", "100"}, {1, "", "0.0001", "0.0001"}, {4, "0.0001", "0.0001", "0.0001"},
                 {7, "-1", "0.0000", "0"},  {7, "", "0.0000", "0"},      {9, "0.5", "0.5", "0.5"},
                 // Every column of a and b, the last (6) included: at most 0.0001
                 // becomes 0.0001.
                 {6, "0.00005", "0.0001", "0.0001"}, {6, "0.0001000", "0.0001", "0.0001"},
                 {5, "0.0001000", "0.0001", "0.0001"}, {3, "0", "0.0001", "0.0001"},
                 {6, "0.0002", "0.0002", "0.0002"}, {7, "0.0001", "0.0001", "0.0001"}};
    for (const auto& c : cases) {
        page.initial.SetText(c.col, 1, QString::fromLatin1(c.text));
        page.optimizer.CheckInitialGrid();
        EXPECT_EQ(page.initial.Text(c.col, 1), QString::fromLatin1(c.check)) << c.col << c.text;
        page.initial.SetText(c.col, 1, QString::fromLatin1(c.text));
        page.optimizer.ApplyCellRule(c.col, 1);
        EXPECT_EQ(page.initial.Text(c.col, 1), QString::fromLatin1(c.edit)) << c.col << c.text;
    }
    EXPECT_TRUE(page.optimizer.StartEnabled());
    page.initial.SetText(2, 1, QString());
    EXPECT_FALSE(page.optimizer.StartEnabled());
}

struct LiquefactionPage {
    SrnJobData data;
    MemoryCellTable initial{9, 9};
    MemoryCellTable result{9, 3};
    ScriptedFitter fitter;
    LiquefactionOptimizer optimizer{data, initial, result, fitter};

    LiquefactionPage()
    {
        for (const char* n : {"2", "5", "10"}) {
            auto eq = std::make_unique<CEq1Param>();
            eq->name = QString::fromLatin1(n);
            eq->SetParams({0.3, 0.1, 0.12});
            eq->residual = 1e-4;
            data.srnEquations.push_back(std::move(eq));
        }
        optimizer.BuildConstantPoints();
        optimizer.FillFromData();
    }
};

TEST(LiquefactionTrialLoop, FitsPerCurveAndStrictAcceptance)
{
    // Curve alpha: 0.5, then 0.7 (worse: kept 0.5), then 1e-7 (converged).
    // Curves beta and C never converge.
    LiquefactionPage page;
    page.fitter.script = [](int call, const QStringList&) {
        const double r[] = {0.5, 0.7, 1e-7};
        return call < 3 ? Answer(r[call], {double(call + 1), 2, 3, 4, 5}) : Answer(0.01, {9, 9, 9, 9, 9});
    };
    MtSeed(5489);
    const auto run = page.optimizer.Run({true, 5, 1e-6});
    EXPECT_EQ(page.fitter.calls.size(), 3u + 5u + 5u);
    EXPECT_EQ(run.trials, 13);
    EXPECT_FALSE(run.failed);
    EXPECT_EQ(MtRandUInt32(), MT5489[2 + 4 + 4]);
    EXPECT_DOUBLE_EQ(page.data.liquefactionEquations[0]->Param(0), 3.0);
    EXPECT_EQ(page.result.Text(9, 1), QStringLiteral("1.000000E-7"));

    // Not ticked: each curve fitted once.
    LiquefactionPage once;
    once.fitter.script = [](int, const QStringList&) { return Answer(0.01, {1, 2, 3, 4, 5}); };
    once.optimizer.Run({false, 5, 1e-6});
    EXPECT_EQ(once.fitter.calls.size(), 3u);
}

TEST(SrnTrialLoop, ResidualEqualToTheToleranceIsBlack)
{
    // Red only above the tolerance: equal is black, the next digit up red.
    SrnPage page{"1", "5", "10"};
    page.result.SetRowCount(3);
    page.result.SetText(4, 1, QStringLiteral("1.000000E-6"));
    page.result.SetText(4, 2, QStringLiteral("1.000001E-6"));
    page.result.SetText(4, 3, QStringLiteral("9.999999E-7"));
    page.optimizer.ColorResiduals(1e-6);
    EXPECT_EQ(page.result.TextColor(4, 1), 0u);
    EXPECT_EQ(page.result.TextColor(4, 2), RGB(255, 0, 0));
    EXPECT_EQ(page.result.TextColor(4, 3), 0u);
}

TEST(LiquefactionTrialLoop, OnlyAStrictlyBetterResidualReplaces)
{
    // Curve alpha: 0.5, then 0.4 (better: taken), then 0.4 again with other
    // parameters (equal: not taken). Beta and C never converge.
    LiquefactionPage page;
    page.fitter.script = [](int call, const QStringList&) {
        const double r[] = {0.5, 0.4, 0.4};
        return call < 3 ? Answer(r[call], {double(call + 1), 2, 3, 4, 5}) : Answer(0.01, {9, 9, 9, 9, 9});
    };
    page.optimizer.Run({true, 3, 1e-6});
    EXPECT_DOUBLE_EQ(page.data.liquefactionEquations[0]->Param(0), 2.0) << "the first 0.4 stays";
    EXPECT_EQ(page.result.Text(9, 1), QStringLiteral("4.000000E-1"));
}

TEST(LiquefactionTrialLoop, FailedAnswersNeverReplaceAndTheRunReportsFailure)
{
    LiquefactionPage page;
    page.fitter.script = [](int call, const QStringList&) {
        if (call % 2 == 0)
            return Answer(NO_VALUE, {1, 2, 3, 4, 5});  // empty residual line
        return FitAnswer{};                           // no "output.txt"
    };
    const auto run = page.optimizer.Run({true, 2, 1e-6});
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(page.fitter.calls.size(), 6u);
    ASSERT_EQ(page.data.liquefactionEquations.size(), 3u);
    EXPECT_TRUE(typeid(*page.data.liquefactionEquations[1]) == typeid(CEqBase));  // the placeholder
    EXPECT_EQ(page.data.liquefactionEquations[1]->residual, NO_VALUE);
    EXPECT_EQ(page.result.Text(9, 2), QStringLiteral("1.000000E+8"));
}

TEST(LiquefactionTrialLoop, DataFileLinesOfTheChosenFunction)
{
    // "5" with a = 0.3, b = 0.1, c = 0.12; ExpPower for alpha: 4 start and 4
    // bound lines after the code line 5.
    LiquefactionPage page;
    page.initial.SetComboIndex(9, 1, 3);
    page.fitter.script = [](int, const QStringList&) { return Answer(0.01, {1, 2, 3, 4}); };
    page.optimizer.Run({false, 1, 1e-6});
    const QStringList& alpha = page.fitter.calls[0];
    EXPECT_EQ(alpha[0], QStringLiteral("5"));
    EXPECT_EQ(alpha[1], QStringLiteral("1.0"));
    EXPECT_EQ(alpha[5], QStringLiteral("0.01\t5.0"));
    EXPECT_EQ(alpha[9], QStringLiteral("3"));
    EXPECT_EQ(alpha[11], QStringLiteral("5.0\t0.3"));
    EXPECT_EQ(page.fitter.calls[1][0], QStringLiteral("3"));  // beta: ExpGrow, 5 parameters
    EXPECT_EQ(page.fitter.calls[1][13], QStringLiteral("5.0\t0.1"));
    EXPECT_EQ(page.fitter.calls[2][13], QStringLiteral("5.0\t0.12"));
}

TEST(LiquefactionTrialLoop, NamesThatAreNoNumberAreLeftOut)
{
    LiquefactionPage page;
    page.data.srnEquations[1]->name = QStringLiteral("five");
    const QStringList leftOut = page.optimizer.BuildConstantPoints();
    EXPECT_EQ(leftOut, QStringList{QStringLiteral("five")});
    ASSERT_EQ(page.data.constantPoints[0].size(), 2u);
    EXPECT_DOUBLE_EQ(page.data.constantPoints[0][1].x, 10.0);
}

TEST(LiquefactionTrialLoop, ParameterRulesByFunction)
{
    LiquefactionPage page;
    const struct {
        int function;
        int col;
        const char* text;
        const char* expected;
    } cases[] = {{0, 1, "150", "100"},   {0, 1, "", "0.0000"},    {0, 1, "-250", "-100"}, {1, 1, "-250", "-250"},
                 {1, 3, "", "0.0001"},   {1, 3, "0.0001", "0.0001"}, {2, 6, "-1", "0.0001"}, {2, 4, "-1", "0"},
                 {3, 2, "-100", "-100"}, {2, 8, "-300", "-300"}};
    for (const auto& c : cases) {
        page.initial.SetComboIndex(9, 1, c.function);
        page.initial.SetText(c.col, 1, QString::fromLatin1(c.text));
        page.optimizer.ApplyCellRule(c.col, 1);
        EXPECT_EQ(page.initial.Text(c.col, 1), QString::fromLatin1(c.expected))
            << c.function << " " << c.col << " " << c.text;
    }
}

} // namespace
