/*
 * Checks the trial loops on in-memory cell tables with a scripted fitter in place of the library,
 * so data lines, draws, adoption and stores can be tested exactly. GheLayer ties tables, controls,
 * fitter and run together; a test adjusts the layer, calls Start, then looks at the recorded calls
 * and the cells. The clock is fixed, so redrawn start values can be compared with known generator
 * outputs. The last test runs the real library on points made from known parameters.
 */
#include "GheOptimizeRun.h"
#include "FittingExchange.h"
#include "GheTestRanges.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

// PrintTo has to sit in the namespace of QString, where googletest finds it by argument-dependent
// lookup and so prints the text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// MT19937 outputs for seed 12345, from an independent implementation of the
// published algorithm (python3, init_genrand / genrand_int32).
constexpr std::uint32_t MT12345[] = {3992670690u, 3823185381u, 1358822685u, 561383553u, 789925284u,
                                     170765737u,  878579710u,  3549516158u, 2438360421u, 2285257250u,
                                     2557845021u};
// Scales a 32-bit output to 0 to 1 with both ends included. k counts from 0: Draw(0) is 3992670690
// / 4294967295, about 0.9296.
double Draw(int k) { return MT12345[k] / 4294967295.0; }

// Keeps the lines of each call before answering. The index given to the script starts at 0 and
// runs on across both fits, so a script that treats them differently looks at the code in the
// first line.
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

// The getters return plain fields, so a test can change them any time before Start.
struct Controls : GheRunControls {
    bool random = true;
    int trials = 2;
    double tolerance = 1e-6;
    int stores = 0;
    bool RandomRestarts() const override { return random; }
    int MaxTrials() const override { return trials; }
    double Tolerance() const override { return tolerance; }
    void StoreToModel() override { ++stores; }
};

// A GHE layer: phi 30 fixed, c free in [0, 10], the dialog's default ranges
// otherwise; sigma'm 100 kPa.
struct GheLayer {
    // The tables, controls and fitter are declared before the run because it holds references to
    // them, and members are built in declaration order and destroyed in reverse.
    MemoryCellTable ranges{11, 3}, adopted{11, 1}, residuals{2, 1}, reference{2, 1};
    Controls controls;
    ScriptedFitter fitter;
    // The seed has to stay 12345, the one the outputs in MT12345 belong to.
    GheOptimizeRun run{{ranges, adopted, residuals, reference}, controls, fitter, [] { return 12345u; }};
    std::vector<CDPoint> gg0{{1e-5, 0.9}, {1e-4, 0.6}, {1e-3, 0.2}};
    std::vector<CDPoint> h{{1e-5, 2.0}, {1e-3, 15.0}};

    GheLayer()
    {
        const char* rows[3][11] = {
            {"30", "5", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
            {"30", "0", "0.001", "0.01", "0.01", "1", "1", "0", "0", "0", "0"},
            {"30", "10", "1", "1", "1", "1", "1", "1", "1", "60", "1"},
        };
        SetRangeTexts(ranges, rows);
        reference.SetText(2, 1, QStringLiteral("100.0"));
        // The fifth value, 0.9, is C1(inf) and turns up in the pinned cells below. The damping fit
        // gets the same list but reads only the first two values, so hmax becomes 30 and betah 5.
        fitter.script = [](int, const QStringList&) { return Answer(1.0, {30, 5, 0.5, 1, 0.9, 1, 1, 1, 1}); };
    }
    void Start() { run.Start(gg0, h, 50000.0); }
};

TEST(GheOptimizeRun, WritesTheLinesOfBothFits)
{
    GheLayer r;
    // Without restarts each fit runs once and the start cells keep the typed values, which makes
    // the lines predictable.
    r.controls.random = false;
    r.ranges.SetText(2, 3, QString());           // blank maximum of c: 10 by default
    r.gg0.push_back({0.000000004, 0.999});       // below the 8 decimals of a point
    r.Start();
    ASSERT_EQ(r.fitter.calls.size(), 2u);
    const QStringList gg0{"6", "30.0", "5.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0",
                          "100.0", "50000.0",
                          "30.0\t30.0", "0.0\t10.0", "0.001\t1.0", "1.0\t1.0", "1.0\t1.0", "0.0\t1.0", "0.0\t1.0",
                          "0.01\t1.0", "0.01\t1.0",
                          "4",
                          "0.00001000\t0.90000000", "0.00010000\t0.60000000", "0.00100000\t0.20000000",
                          "0.00000000\t0.99900000"};
    EXPECT_EQ(r.fitter.calls[0], gg0);
    // The damping fit carries the adopted G/G0 parameters in the library's order.
    const QStringList damping{"7", "1.0", "1.0", "100.0", "50000.0",
                              "30.0", "5.0", "0.5", "1.0", "0.9", "1.0", "1.0", "1.0", "1.0",
                              "0.0\t60.0", "0.0\t1.0",
                              "2", "0.00001000\t2.00000000", "0.00100000\t15.00000000"};
    EXPECT_EQ(r.fitter.calls[1], damping);
}

TEST(GheOptimizeRun, BlankCellsTakeTheirDefaultsAndBlankSigmaIsAnEmptyLine)
{
    GheLayer r;
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 11; ++col)
            r.ranges.SetText(col, row, QString());
    r.reference.SetText(2, 1, QString());
    r.controls.random = false;
    // Without h points the run ends after the G/G0 fit, so columns 10 and 11 show nothing but
    // their defaults.
    r.h.clear();
    r.Start();
    // Column 7 holds 0.9 in all three rows instead of its defaults 0, 1 and 10, because the
    // scripted answer was adopted and pinned C1(inf).
    const char* expected[3][11] = {
        {"0.0", "1.0", "1.0", "0.0", "1.0", "0.0", "0.9", "0.0", "0.0", "0.0", "0.0"},
        {"0.0", "1.0", "0.001", "1.0", "1.0", "1.0", "0.9", "1.0", "1.0", "1.0", "1.0"},
        {"0.0", "10.0", "1.0", "10.0", "10.0", "10.0", "0.9", "10.0", "10.0", "10.0", "10.0"},
    };
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 11; ++col)
            EXPECT_EQ(r.ranges.Text(col, row), QString::fromLatin1(expected[row - 1][col - 1])) << col << "," << row;
    ASSERT_EQ(r.fitter.calls.size(), 1u);
    // Index 10 follows the code line and the nine start values.
    EXPECT_EQ(r.fitter.calls[0][10], QString());  // sigma'm
}

TEST(GheOptimizeRun, EachColumnTakesOneDrawInColumnOrder)
{
    GheLayer r;
    r.Start();  // two G/G0 trials, two damping trials, residual 1.0 stays above the tolerance
    ASSERT_EQ(r.fitter.calls.size(), 4u);
    // Call 0 still used the typed start values. The first redraw belongs to the second trial and
    // takes Draw(0) to Draw(8).
    const QStringList& second = r.fitter.calls[1];
    // Line of each column in the code-6 file: phi c adj C1(0) C1(inf) C2(0) C2(inf) alpha beta.
    const int lineOfColumn[10] = {0, 1, 2, 3, 8, 9, 4, 5, 6, 7};
    // Entry 0 is padding so that the arrays can be read by grid column. Column 7 is 0.9 here, not
    // the layer's 1, since the first trial pinned it before the redraw.
    const double minimum[10] = {0, 30, 0, 0.001, 0.01, 0.01, 1, 0.9, 0, 0};
    const double maximum[10] = {0, 30, 10, 1, 1, 1, 1, 0.9, 1, 1};
    for (int col = 1; col <= 9; ++col) {
        const double expected = Draw(col - 1) * (maximum[col] - minimum[col]) + minimum[col];
        EXPECT_NEAR(TextToDouble(second[lineOfColumn[col]]), expected, 1e-10) << "column " << col;
    }
    // Equal bounds write the bound itself, the pinned C1(inf) included.
    EXPECT_EQ(second[1], "30.0");
    EXPECT_EQ(second[5], "0.9");
    // The damping restart continues the sequence: draws 10 and 11.
    const QStringList& fourth = r.fitter.calls[3];
    // The bounds of hmax are 0 and 60, so Draw(9), about 0.5321, gives about 31.92.
    EXPECT_NEAR(TextToDouble(fourth[1]), Draw(9) * 60.0, 1e-9);
    EXPECT_NEAR(TextToDouble(fourth[2]), Draw(10), 1e-10);

    // A second Start within the same second draws the same values.
    const QStringList first = second;
    // The reference second points into calls, so the lines had to be copied before this clear. The
    // second trials are compared because the first trial of the new run starts from cells the
    // earlier run left redrawn.
    r.fitter.calls.clear();
    r.Start();
    ASSERT_EQ(r.fitter.calls.size(), 4u);
    EXPECT_EQ(r.fitter.calls[1], first);
}

TEST(GheOptimizeRun, KeepsTheBestAnswerAndPinsC1Infinity)
{
    GheLayer r;
    r.controls.trials = 5;
    const double residuals[] = {0.5, 0.7, 0.3, 0.3, 0.4};
    // The five G/G0 trials are calls 0 to 4 and index the residuals. The damping calls return
    // before the array is used, which has no entries for them.
    r.fitter.script = [&](int call, const QStringList& lines) {
        if (lines[0] == "7")
            return Answer(2.0, {20.0, 0.8});
        // k marks each answer: call 2 gives c = 3, a strength adjustment of 0.3 and C1(inf) = 0.5
        // + 0.3 = 0.8, the values expected below.
        const double k = call + 1;
        return Answer(residuals[call], {30, k, 0.1 * k, 1, 0.5 + 0.1 * k, 0.2, 0.3, 0.4, 0.6});
    };
    r.Start();
    // No residual falls below 1e-6, so both fits run their five trials in full.
    ASSERT_EQ(r.fitter.calls.size(), 10u);
    // The third answer won; the fourth only equalled it.
    EXPECT_EQ(r.adopted.Text(2, 1), "3.0");
    EXPECT_EQ(r.adopted.Text(3, 1), "0.3");
    EXPECT_EQ(r.adopted.Text(4, 1), "0.4");  // alpha
    EXPECT_EQ(r.adopted.Text(5, 1), "0.6");  // beta
    EXPECT_EQ(r.adopted.Text(6, 1), "1.0");  // C1(0)
    EXPECT_EQ(r.adopted.Text(7, 1), "0.8");  // C1(inf)
    EXPECT_EQ(r.adopted.Text(8, 1), "0.2");
    EXPECT_EQ(r.adopted.Text(9, 1), "0.3");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(r.ranges.Text(7, row), "0.8");
    EXPECT_EQ(r.residuals.Text(1, 1), "3.0000E-1");
    EXPECT_EQ(r.residuals.TextColor(1, 1), GHE_RESIDUAL_OVER);
    EXPECT_EQ(r.adopted.Text(10, 1), "20.0");
    EXPECT_EQ(r.adopted.Text(11, 1), "0.8");
    EXPECT_EQ(r.residuals.Text(2, 1), "2.0000E+0");
    EXPECT_EQ(r.controls.stores, 10);  // every answered trial stores the model
}

TEST(GheOptimizeRun, AFitWithoutAResidualIsNeverAdopted)
{
    // Size alone would not reject every one of these: -1 is smaller than any best residual shown,
    // and NaN makes each comparison false.
    for (double bad : {NO_VALUE, std::nan(""), -1.0}) {
        GheLayer r;
        r.controls.random = false;
        // An adopted value from before has to survive the failed fit, while the damping cells
        // start blank and have to stay so.
        r.adopted.SetText(2, 1, "4.0");
        r.fitter.script = [&](int, const QStringList&) { return Answer(bad, {NO_VALUE, NO_VALUE}); };
        r.Start();
        EXPECT_EQ(r.adopted.Text(2, 1), "4.0") << bad;
        EXPECT_EQ(r.adopted.Text(10, 1), QString()) << bad;
        EXPECT_EQ(r.residuals.Text(1, 1), "1.0000E+8") << bad;
        EXPECT_EQ(r.residuals.Text(2, 1), "1.0000E+8") << bad;
        EXPECT_EQ(r.ranges.Text(7, 1), "1.0") << bad;  // C1(inf) not pinned to a failed fit
    }
}

TEST(GheOptimizeRun, TrialCountsRestartsAndTheTolerance)
{
    struct Case {
        const char* what;
        bool random;
        int trials;
        double firstResidual;
        size_t calls;
    };
    // The counts cover both fits: three trials each make 6 calls, and a G/G0 loop that ends after
    // its first trial makes 1 + 3 = 4.
    const Case cases[] = {
        {"restarts off: each fit once", false, 5, 1.0, 2},
        {"empty trial count: no trial", true, INT_MIN, 1.0, 0},
        {"zero trials", false, 0, 1.0, 0},
        {"restarts on", true, 3, 1.0, 6},
        {"first G/G0 answer meets the tolerance", true, 3, 1e-9, 4},
        // The loop ends only when the tolerance is above the best residual.
        {"first G/G0 answer equal to the tolerance", true, 3, 1e-6, 6},
    };
    for (const Case& c : cases) {
        GheLayer r;
        r.controls.random = c.random;
        r.controls.trials = c.trials;
        // Only the first call gets the residual of the case. The later answers of 1.0 stay far
        // above the tolerance, so the damping loop does not end early.
        r.fitter.script = [&](int call, const QStringList&) { return Answer(call == 0 ? c.firstResidual : 1.0, {1, 1, 1, 1, 1, 1, 1, 1, 1}); };
        r.Start();
        EXPECT_EQ(r.fitter.calls.size(), c.calls) << c.what;
    }
}

TEST(GheOptimizeRun, MissingPointsEndTheRun)
{
    GheLayer r;
    // Values left by an earlier run, to tell the cell that Start resets from the one it leaves
    // alone.
    r.residuals.SetText(1, 1, "2.0000E-3");
    r.residuals.SetText(2, 1, "2.0000E-3");
    r.gg0.clear();
    r.Start();
    EXPECT_TRUE(r.fitter.calls.empty());
    EXPECT_EQ(r.residuals.Text(1, 1), "1.0000E+8");
    EXPECT_EQ(r.residuals.Text(2, 1), "2.0000E-3");  // no damping loop began

    GheLayer g;
    g.h.clear();
    g.Start();
    ASSERT_EQ(g.fitter.calls.size(), 2u);
    // Both calls are G/G0 trials. The damping residual is still reset, because that happens before
    // the h points are looked at.
    for (const auto& call : g.fitter.calls)
        EXPECT_EQ(call[0], "6");
    EXPECT_EQ(g.residuals.Text(2, 1), "1.0000E+8");
}

TEST(GheOptimizeRun, UnwrittenDataStoresNothingAndAMissingAnswerStoresAsItIs)
{
    GheLayer r;
    r.controls.random = false;
    // This status leaves each fit before the store, hence no stores at all. The noOutput status
    // below skips only the adoption, so each of the two fits stores once.
    r.fitter.script = [](int, const QStringList&) { FitAnswer a; a.status = FitAnswer::dataNotWritten; return a; };
    r.Start();
    EXPECT_EQ(r.controls.stores, 0);

    GheLayer m;
    m.controls.random = false;
    m.fitter.script = [](int, const QStringList&) { FitAnswer a; a.status = FitAnswer::noOutput; return a; };
    m.Start();
    EXPECT_EQ(m.controls.stores, 2);
    EXPECT_EQ(m.residuals.Text(1, 1), "1.0000E+8");
}

// The real fitting library on HD points made with strength adjustment 0.5,
// hmax 20 and betah 0.8 (phi 30, c 0, sigma'm 100, G0 50000): gamma_r =
// (100 tan 30 deg / 0.5) / 50000 = 2.3094e-3, G/G0 = 1 / (1 + gamma / gamma_r),
// h = 20 (1 - G/G0)^0.8.
TEST(GheOptimizeRun, RecoversAnHDLayerThroughTheLibrary)
{
    // Declared before the fitter, so the directory is removed only after the fitter is gone.
    QTemporaryDir dir;
    LibraryFitter fitter(QDir(dir.path()).canonicalPath() + QLatin1Char('/'));
    GheLayer r;
    // Equal bounds fix everything but the strength adjustment, hmax and betah, the three values
    // the test expects to get back.
    const char* hdRanges[3][11] = {
        {"30", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"30", "0", "0.001", "1", "1", "1", "1", "1", "1", "0", "0"},
        {"30", "0", "1", "1", "1", "1", "1", "1", "1", "60", "1"},
    };
    SetRangeTexts(r.ranges, hdRanges);
    r.controls.trials = 3;
    // A separate run on the layer's tables, since the layer's own run is bound to the scripted
    // fitter.
    GheOptimizeRun run({r.ranges, r.adopted, r.residuals, r.reference}, r.controls, fitter, [] { return 7u; });
    const double gr = (100.0 * std::tan(30.0 * std::atan(1.0) / 45.0) / 0.5) / 50000.0;
    std::vector<CDPoint> gg0, h;
    // A strain of 1e-3 gives G/G0 = 1 / (1 + 0.433), about 0.698, and h = 20 * 0.302^0.8, about
    // 7.68.
    for (double g : {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1}) {
        const double ratio = 1.0 / (1.0 + g / gr);
        gg0.emplace_back(g, ratio);
        h.emplace_back(g, 20.0 * std::pow(1.0 - ratio, 0.8));
    }
    run.Start(gg0, h, 50000.0);
    EXPECT_NEAR(TextToDouble(r.adopted.Text(3, 1)), 0.5, 1e-3);
    EXPECT_NEAR(TextToDouble(r.adopted.Text(10, 1)), 20.0, 0.05);
    EXPECT_NEAR(TextToDouble(r.adopted.Text(11, 1)), 0.8, 0.01);
    EXPECT_LT(TextToDouble(r.residuals.Text(1, 1)), 1e-3);
}

} // namespace
