/*
 * Moves the strain fitting job between its data record and three cell tables (experiment, initial
 * values, result) and runs the fit from those tables. The tables are the working state:
 * DataToTables fills them, edits and random restarts change them, and TablesToData reads them back
 * after a trial or before a model change. A trial takes its starts and bounds from the initial
 * table, and its answer enters the result table only if its residual beats the one shown. That
 * shown residual is therefore the best so far, which is why a run resets it first.
 */
#include "StrainOptimizer.h"
#include "FittingDataText.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int EXPERIMENT_MIN_ROWS = 50;  // rows of the experiment table beyond the points
constexpr int EXPERIMENT_SPARE_ROWS = 10;

QString Text6(double v) { return DoubleToText(v); }

// NO_VALUE is an ordinary double, so subtracting it would give a number that looks real; an unset
// operand must leave the result unset.
double Difference(double a, double b) { return a == NO_VALUE || b == NO_VALUE ? NO_VALUE : a - b; }

} // namespace

// The caller picks what a blank cell means: NO_VALUE when storing, 0 for a missing A1 in a
// restart, or a huge residual when comparing fits.
double StrainOptimizer::Number(const CellTable& t, int col, int row, double blank) const
{
    const QString s = t.Text(col, row);
    return s.isEmpty() ? blank : TextToDouble(s);
}

void StrainOptimizer::DataToTables()
{
    const int n = static_cast<int>(m_data.points.size());
    // The table only grows here. With 60 points a 50-row table gets 70 rows, while 30 points keep
    // the 50.
    if (m_experiment.RowCount() < std::max(EXPERIMENT_MIN_ROWS, n))
        m_experiment.SetRowCount(std::max(EXPERIMENT_MIN_ROWS, n + EXPERIMENT_SPARE_ROWS));
    // Rows past the last point must be emptied too, or ExperimentPoints would read leftovers of a
    // longer earlier list as data.
    m_experiment.ClearColumns(1, 2);
    for (int j = 0; j < n; ++j) {
        m_experiment.SetText(1, j + 1, FormatFixed(m_data.points[j].x, 4));
        m_experiment.SetText(2, j + 1, FormatFixed(m_data.points[j].y, 4));
    }

    m_initial.SetText(colPhiPeak, 1, DoubleToText(RoundToStep(m_data.phiPeak, 0.01)));
    for (int k = 0; k < 5; ++k) {
        m_initial.SetText(STRAIN_FREE_COLUMNS[k], 1, Text6(m_data.initial[k]));
        m_initial.SetText(STRAIN_FREE_COLUMNS[k], 2, Text6(m_data.minima[k]));
        m_initial.SetText(STRAIN_FREE_COLUMNS[k], 3, Text6(m_data.maxima[k]));
    }
    m_initial.SetText(colA2, 1, DoubleToText(Difference(m_data.phiPeak, m_data.initial[0])));
    // A straight line has no second term. A1's start and both its bounds are set to phi-peak, so
    // the bounds leave it no room, and the unused cells get zeros. This overwrites the curve's
    // values in the table, and the next TablesToData carries that into the data;
    // StoreTwoTermValues keeps the originals for a switch back.
    if (Kind() == StrainFitKind::straightLine) {
        for (int row = 1; row <= 3; ++row)
            m_initial.SetText(colA1, row, DoubleToText(m_data.phiPeak));
        for (int col : {colD1, colA2, colT2, colD2})
            for (int row = 1; row <= 3; ++row)
                if (row == 1 || col != colA2)
                    m_initial.SetText(col, row, QStringLiteral("0.0"));
    }

    const StrengthReductionFit& f = m_data.fit;
    const double params[6] = {f.p1, f.p2, f.p3, f.p4, f.p5, f.p6};
    for (int c = 0; c < 6; ++c)
        m_result.SetText(c + 1, 1, DoubleToText(params[c]));
    m_result.SetText(STRAIN_RESIDUAL_COLUMN, 1, f.residual == NO_VALUE ? NoFitResidualText() : FormatExponent(f.residual, 6));
}

// A row counts only when both cells are filled. Blank or half-filled rows are skipped, so gaps in
// the table are closed up and list positions need not match row numbers.
std::vector<XYPoint> StrainOptimizer::ExperimentPoints() const
{
    std::vector<XYPoint> points;
    for (int row = 1; row <= m_experiment.RowCount(); ++row) {
        const QString x = m_experiment.Text(1, row);
        const QString y = m_experiment.Text(2, row);
        if (!x.isEmpty() && !y.isEmpty())
            points.emplace_back(TextToDouble(x), TextToDouble(y));
    }
    return points;
}

// The reverse of DataToTables, at the precision of the cell text: a point x of 1.23456 was shown
// with four decimals and comes back as 1.2346. The A2 start value is not read, since it follows
// from phi-peak and A1.
void StrainOptimizer::TablesToData()
{
    m_data.points = ExperimentPoints();
    m_data.phiPeak = Number(m_initial, colPhiPeak, 1, NO_VALUE);
    for (int k = 0; k < 5; ++k) {
        m_data.initial[k] = Number(m_initial, STRAIN_FREE_COLUMNS[k], 1, NO_VALUE);
        m_data.minima[k] = Number(m_initial, STRAIN_FREE_COLUMNS[k], 2, NO_VALUE);
        m_data.maxima[k] = Number(m_initial, STRAIN_FREE_COLUMNS[k], 3, NO_VALUE);
    }
    // A blank result cell is no value; the residual shown for "no fit yet"
    // (1e8) is none either, so a window that made no fit hands back what the
    // host sent: empty lines.
    StrengthReductionFit& f = m_data.fit;
    double* params[6] = {&f.p1, &f.p2, &f.p3, &f.p4, &f.p5, &f.p6};
    for (int c = 0; c < 6; ++c)
        *params[c] = Number(m_result, c + 1, 1, NO_VALUE);
    // Compared as text, so NoFitResidualText must stay the one source of this wording for both
    // writing and reading.
    const QString residual = m_result.Text(STRAIN_RESIDUAL_COLUMN, 1);
    f.residual = residual == NoFitResidualText() ? NO_VALUE : Number(m_result, STRAIN_RESIDUAL_COLUMN, 1, NO_VALUE);
}

QString StrainOptimizer::NoFitResidualText() { return FormatExponent(STRAIN_NO_FIT_RESIDUAL, 6); }

// Needs two complete points in the first two rows, then phi-peak, A2 and the cells the current
// kind of fit uses: all starts and bounds for the curve, but only A1's start and t1's three cells
// for the line.
bool StrainOptimizer::StartEnabled() const
{
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 2; ++col)
            if (m_experiment.Text(col, row).isEmpty())
                return false;
    if (m_initial.Text(colPhiPeak, 1).isEmpty() || m_initial.Text(colA2, 1).isEmpty())
        return false;
    const bool line = Kind() == StrainFitKind::straightLine;
    for (int col : STRAIN_FREE_COLUMNS) {
        for (int row = 1; row <= 3; ++row) {
            const bool needed = !line || (col == colA1 && row == 1) || col == colT1;
            if (needed && m_initial.Text(col, row).isEmpty())
                return false;
        }
    }
    return true;
}

// Later rules win over earlier ones: a KVT model turns the highlighted A2 cell grey again. The
// bound cells of phi-peak and A2 return at once as fixed, whatever the model.
StrainCellState StrainOptimizer::InitialCellState(int col, int row) const
{
    StrainCellState s;
    if ((col == colPhiPeak || col == colA2) && row >= 2) {
        s.look = StrainCellState::fixed;
        return s;
    }
    const bool line = Kind() == StrainFitKind::straightLine;
    const bool hidden = (col == colA1 && row >= 2) || col == colD1 || (col == colA2 && row == 1) ||
                        col == colT2 || col == colD2;
    if (line && hidden)
        s.look = StrainCellState::grey;
    else if (col == colA2 && row == 1)
        s.look = StrainCellState::highlight;
    // A2, t2 and d2 of the KVT models come from the host and the restarts only.
    if (m_kvt && ((col == colA2 && row == 1) || col == colT2 || col == colD2))
        s.look = StrainCellState::grey;
    return s;
}

void StrainOptimizer::ApplyExperimentCellRule(int col, int row)
{
    const double v = ParseDouble(m_experiment.Text(col, row), 6);
    if (v < 0)
        m_experiment.SetText(col, row, QStringLiteral("0"));
    else if (v > 100)
        m_experiment.SetText(col, row, QStringLiteral("100"));
}

void StrainOptimizer::ApplyInitialCellRule(int col, int row)
{
    const double v = ParseDouble(m_initial.Text(col, row), 6);
    if (col == colA1) {
        if (v < -10000)
            m_initial.SetText(col, row, QStringLiteral("-10000"));
        else if (v > 10000)
            m_initial.SetText(col, row, QStringLiteral("10000"));
        // A2 depends on A1's start value only, so row 1 is read even when a bound was edited. With
        // phi-peak 17.4 and A1 12, A2 becomes 5.4.
        const double a1 = Number(m_initial, colA1, 1, NO_VALUE);
        m_initial.SetText(colA2, 1, DoubleToText(Difference(m_data.phiPeak, a1)));
        return;
    }
    bool corrected = false;
    if ((col == colD1 || col == colD2) && v < 0) {
        m_initial.SetText(col, row, QStringLiteral("0"));
        corrected = true;
    } else if (col == colT1 || col == colT2) {
        // In the curve t1 and t2 are divisors, so they must stay above zero. In the straight line
        // t1 is the slope and may be negative, hence the much lower limit.
        if (Kind() == StrainFitKind::twoTerm && v < 0.01) {
            m_initial.SetText(col, row, FormatFixed(0.01, 4));
            corrected = true;
        } else if (Kind() == StrainFitKind::straightLine && v < -10000) {
            m_initial.SetText(col, row, FormatFixed(-10000, 4));
            corrected = true;
        }
    }
    if (!corrected && v >= 10000)
        m_initial.SetText(col, row, QStringLiteral("10000"));
}

// Returns true when the cell text was changed. Columns 1 and 4 hold A1 and A2, which may be
// negative; the other columns are raised to 0.
bool StrainOptimizer::ApplyResultCellRule(int col, int row)
{
    if (col == 1 || col == 4)
        return false;
    const QString text = m_result.Text(col, row);
    const double v = ParseDouble(text, 6);
    if (col == STRAIN_RESIDUAL_COLUMN && v == NO_VALUE) {
        // A residual that is not a number is no fit: blank, never a zero.
        if (!text.isEmpty())
            m_result.SetText(col, row, QString());
        return !text.isEmpty();
    }
    if (v < 0) {
        m_result.SetText(col, row, QStringLiteral("0"));
        return true;
    }
    return false;
}

// Call while m_data still holds the curve's values; once the straight line's placeholders have
// been read back from the table, they would be stored instead.
void StrainOptimizer::StoreTwoTermValues()
{
    for (int k = 0; k < 5; ++k) {
        m_twoTerm.initial[k] = m_data.initial[k];
        m_twoTerm.minima[k] = m_data.minima[k];
        m_twoTerm.maxima[k] = m_data.maxima[k];
    }
    m_twoTerm.kept = true;
}

// Without an earlier store the data keep what they hold.
void StrainOptimizer::RestoreTwoTermValues()
{
    if (!m_twoTerm.kept)
        return;
    // t1 (index 1) is shown and edited in both kinds: it stays as it stands.
    for (int k : {0, 2, 3, 4}) {
        m_data.initial[k] = m_twoTerm.initial[k];
        m_data.minima[k] = m_twoTerm.minima[k];
        m_data.maxima[k] = m_twoTerm.maxima[k];
    }
}

void StrainOptimizer::KeepTwoTermValues() { StoreTwoTermValues(); }

// The tables are read first so that pending edits survive, and the old kind is taken before the
// index changes. In the ordinary list, going from 2 to 3 stores the curve's values, 3 to 5 does
// neither because both are lines, and 5 to 0 restores them. The restore must follow TablesToData,
// which would otherwise overwrite it, and precede DataToTables, which shows it.
void StrainOptimizer::ChangeModel(int newIndex, int newSelection)
{
    const StrainFitKind before = Kind();
    TablesToData();
    const StrainFitKind after = StrainFitKindOf(m_kvt, newIndex);
    if (before == StrainFitKind::twoTerm && after == StrainFitKind::straightLine)
        StoreTwoTermValues();
    else if (before == StrainFitKind::straightLine && after == StrainFitKind::twoTerm)
        RestoreTwoTermValues();
    m_data.modelIndex = newIndex;
    m_data.listSelection = newSelection;
    DataToTables();
    m_data.unchanged = false;
}

double StrainOptimizer::ShownResidual(double blankValue) const
{
    return Number(m_result, STRAIN_RESIDUAL_COLUMN, 1, blankValue);
}

// Draws new start values into row 1 from the bounds in rows 2 and 3, passing the same u for each
// parameter. A2 is not drawn but derived; A1 comes first in the loop, so A2 already uses the new
// A1.
void StrainOptimizer::SetRandomInitialValues(double u)
{
    for (int col = colA1; col <= colD2; ++col) {
        if (col == colA2) {
            const double a = Number(m_initial, colA1, 1, 0.0);
            m_initial.SetText(colA2, 1, DoubleToText(Difference(m_data.phiPeak, a)));
            continue;
        }
        const double lo = TextToDouble(m_initial.Text(col, 2));
        const double hi = TextToDouble(m_initial.Text(col, 3));
        if (lo == NO_VALUE || hi == NO_VALUE)
            continue;  // no bounds to draw between
        m_initial.SetText(col, 1, DoubleToText(RandomStartValue(lo, hi, u)));
    }
}

// Runs one trial from the table contents. Without points, or when the fit data could not be
// written, it returns early and leaves tables and data untouched; otherwise the data are refreshed
// from the tables, even if no answer came.
StrainOptimizer::TrialStatus StrainOptimizer::FitOnce()
{
    const std::vector<XYPoint> points = ExperimentPoints();
    if (points.empty())
        return TrialStatus::noPoints;
    const double phiPeak = Number(m_initial, colPhiPeak, 1, NO_VALUE);
    auto number = [this](int col, int row) { return Number(m_initial, col, row, NO_VALUE); };
    QStringList lines;
    if (Kind() == StrainFitKind::twoTerm) {
        std::array<QString, 5> starts;
        std::array<double, 5> lo, hi;
        for (int k = 0; k < 5; ++k) {
            starts[k] = m_initial.Text(STRAIN_FREE_COLUMNS[k], 1);
            lo[k] = number(STRAIN_FREE_COLUMNS[k], 2);
            hi[k] = number(STRAIN_FREE_COLUMNS[k], 3);
        }
        lines = StrainFitDataLines(starts, phiPeak, lo, hi, points);
    } else {
        lines = StrainLineFitDataLines({m_initial.Text(colA1, 1), m_initial.Text(colT1, 1)},
                                       {number(colA1, 2), number(colT1, 2)}, {number(colA1, 3), number(colT1, 3)},
                                       points);
    }
    const FitAnswer answer = m_fitter.Fit(lines, 5);
    if (answer.status == FitAnswer::dataNotWritten)
        return TrialStatus::dataNotWritten;

    TrialStatus status = TrialStatus::noAnswer;
    if (answer.status == FitAnswer::answered) {
        const auto& p = answer.output.params;
        // An answer with fewer parameters than expected gives NO_VALUE for the missing ones
        // instead of reading past the end.
        auto param = [&p](size_t i) { return i < p.size() ? p[i] : NO_VALUE; };
        StrengthReductionFit fit;
        fit.name = m_data.experimentName;
        fit.p1 = param(0);
        fit.p2 = param(1);
        fit.p3 = param(2);
        // The fitter returns only the free parameters, so A2 is put in between: answers 0 to 2
        // become p1 to p3, and answers 3 and 4 become p5 and p6.
        fit.p4 = Difference(phiPeak, fit.p1);
        fit.p5 = param(3);
        fit.p6 = param(4);
        fit.residual = answer.output.residual;
        m_data.phiPeak = phiPeak;
        status = TrialStatus::notBetter;
        // A fit without a residual failed; it never replaces what is shown.
        if (IsUsableResidual(fit.residual) && ShownResidual(STRAIN_NO_FIT_RESIDUAL) > fit.residual) {
            const double values[6] = {fit.p1, fit.p2, fit.p3, fit.p4, fit.p5, fit.p6};
            for (int c = 0; c < 6; ++c)
                m_result.SetText(c + 1, 1, DoubleToText(values[c]));
            m_result.SetText(STRAIN_RESIDUAL_COLUMN, 1, FormatExponent(fit.residual, 6));
            m_data.fit = fit;
            status = TrialStatus::adopted;
        }
    }
    // This also rereads the fit, so after an adopted trial m_data.fit holds the numbers as the
    // result cells show them.
    TablesToData();
    return status;
}

void StrainOptimizer::ColorResidual(double tolerance)
{
    // A blank residual is never red; only a value strictly above the tolerance is.
    const double v = ShownResidual(NO_VALUE);
    m_result.SetTextColor(STRAIN_RESIDUAL_COLUMN, 1, v != NO_VALUE && v > tolerance ? STRAIN_RESIDUAL_RED : 0);
    m_result.SetText(STRAIN_RESIDUAL_COLUMN, 1, FormatExponent(v, 6));
}

int StrainOptimizer::Run(const TrialLoopOptions& options, const std::function<void()>& progress)
{
    // Forgets the previous run's residual, so the first usable fit below 1e8 is adopted even if an
    // earlier run did better. The old parameters stay in their cells until then.
    m_result.SetText(STRAIN_RESIDUAL_COLUMN, 1, NoFitResidualText());
    int trials = 0;
    if (options.maxTrials > 0) {  // a host's 0 that the edit has not corrected runs nothing
        TrialLoopSteps steps;
        steps.randomize = [this](int, double u) { SetRandomInitialValues(u); };
        steps.fitAndTest = [this, &options](int) {
            // The trial's status is not needed: after a failed or worse trial the shown residual
            // still belongs to the best fit so far, and the test is made on that.
            FitOnce();
            return ShownResidual(STRAIN_NO_FIT_RESIDUAL) < options.tolerance;
        };
        steps.progress = progress;
        trials = RunTrialLoop(1, options, steps);
    }
    ColorResidual(options.tolerance);
    m_data.unchanged = false;
    return trials;
}

StrainChartExtents StrainOptimizer::ChartExtents() const
{
    StrainChartExtents e;
    int last = 0;
    // Finds the last row with any entry. Unlike ExperimentPoints, a half-filled row counts here,
    // and its one value widens its own axis.
    for (int row = 1; row <= m_experiment.RowCount(); ++row)
        if (!m_experiment.Text(1, row).isEmpty() || !m_experiment.Text(2, row).isEmpty())
            last = row;
    if (last < 2)
        return e;
    bool any[2] = {false, false};
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int row = 1; row <= last; ++row) {
        for (int c = 0; c < 2; ++c) {
            const QString s = m_experiment.Text(c + 1, row);
            if (s.isEmpty())
                continue;
            const double v = TextToDouble(s);
            // The first value found sets both ends; otherwise the initial 0 would stretch the
            // range of data that lie wholly above or below zero.
            lo[c] = any[c] ? std::min(lo[c], v) : v;
            hi[c] = any[c] ? std::max(hi[c], v) : v;
            any[c] = true;
        }
    }
    e.xMin = lo[0];
    e.xMax = hi[0];
    e.yMin = lo[1];
    e.yMax = hi[1];
    return e;
}

std::vector<XYPoint> StrainOptimizer::FittedCurvePoints(double xMax) const
{
    std::vector<XYPoint> out;
    const StrengthReductionFit& f = m_data.fit;
    const double params[6] = {f.p1, f.p2, f.p3, f.p4, f.p5, f.p6};
    bool anyNonZero = false;
    for (double p : params) {
        if (p == NO_VALUE)
            return out;  // no fit to draw
        anyNonZero = anyNonZero || p != 0;
    }
    // Parameters that are all zero count as no fit, so no flat line is drawn along the axis.
    if (!anyNonZero)
        return out;
    const bool line = Kind() == StrainFitKind::straightLine;
    for (int i = 0;; ++i) {
        // Computed from the index rather than summed, so rounding errors do not build up. The
        // curve runs one step past xMax, and 1e-9 keeps rounding from dropping that last point:
        // xMax 0.05 gives seven x values, 0.00 to 0.06.
        const double x = i * 0.01;
        if (x > xMax + 0.01 + 1e-9)
            break;
        const double y = line ? f.EvaluateLinear(x) : f.Evaluate(x);
        // Points where the formula overflows or is undefined are left out, and the rest of the
        // curve is kept.
        if (std::isfinite(y))
            out.emplace_back(x, y);
    }
    return out;
}
