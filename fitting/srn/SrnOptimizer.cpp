/*
 * Fits an SR-N equation with three parameters to each data set and repeats this from new start
 * values, keeping the better answers. FillFromData loads the tables; Run then drives RunTrialLoop,
 * where a trial calls FitAll, StoreToData, ColorResiduals and Converged in that order. The initial
 * table has one row per data set, with start, minimum and maximum of parameter p in columns 3p+1
 * to 3p+3. The result table holds the parameters in columns 1 to 3, the residual in 4 and the use
 * tick in 5, and its residual text decides both replacement and convergence.
 */
#include "SrnOptimizer.h"
#include "FittingDataText.h"
#include "NumberText.h"
#include "StringSplit.h"

namespace {

double CellNumber(const CellTable& t, int col, int row, double blank)
{
    const QString s = t.Text(col, row);
    return s.isEmpty() ? blank : TextToDouble(s);
}

// StoreToData cuts the name back out of this header at the percent sign, and FitAll looks for the
// header "5%", so the format ties the three together.
QString ResultHeader(const QString& name) { return name + QLatin1Char('%'); }

} // namespace

void SrnOptimizer::FillFromData()
{
    const int n = static_cast<int>(m_data.dataSets.size());
    m_initial.ClearColumns(1, 9);
    m_initial.SetRowCount(n);
    for (int r = 0; r < n; ++r) {
        const SrnDataSet& set = m_data.dataSets[r];
        m_initial.SetRowHeader(r + 1, ResultHeader(set.name));
        for (int p = 0; p < 3; ++p) {
            // Unset values show as 0.5, 0 and 1, the same numbers StoreToData puts in for blank
            // cells.
            m_initial.SetText(3 * p + 1, r + 1, DoubleToText(set.start[p] == NO_VALUE ? 0.5 : set.start[p]));
            m_initial.SetText(3 * p + 2, r + 1, DoubleToText(set.minimum[p] == NO_VALUE ? 0.0 : set.minimum[p]));
            m_initial.SetText(3 * p + 3, r + 1, DoubleToText(set.maximum[p] == NO_VALUE ? 1.0 : set.maximum[p]));
        }
    }
    const int k = static_cast<int>(m_data.srnEquations.size());
    m_result.ClearColumns(1, 5);
    m_result.SetRowCount(k);
    for (int r = 0; r < k; ++r) {
        const CEq1Param& eq = *m_data.srnEquations[r];
        m_result.SetRowHeader(r + 1, ResultHeader(eq.name));
        // An equation without parameters leaves its cells blank, which StoreToData reads back as
        // unfitted.
        if (IsFittedSrnEquation(eq))
            for (int p = 0; p < 3; ++p)
                m_result.SetText(p + 1, r + 1, DoubleToText(eq.Param(p)));
        m_result.SetText(4, r + 1, FormatExponent(eq.residual, 6));  // unset: blank
        m_result.SetChecked(5, r + 1, eq.selected);
    }
}

bool SrnOptimizer::CheckInitialGrid()
{
    bool corrected = false;
    for (int col = 1; col <= 9; ++col) {
        for (int row = 1; row <= m_initial.RowCount(); ++row) {
            double v = ParseDouble(m_initial.Text(col, row), 6);
            if (v != NO_VALUE && v > 100) {
                m_initial.SetText(col, row, QStringLiteral("100"));
                corrected = true;
                v = 100;
            }
            // Columns 1 to 6 belong to the first two parameters and must stay positive; raising
            // them is not counted as a correction. The third parameter may be 0, and a cell at or
            // below 0 is rewritten as 0 and counted, even when it already was 0.
            if (col <= 6 && v <= 0.0001) {
                m_initial.SetText(col, row, FormatFixed(0.0001, 4));
            } else if (col >= 7 && v <= 0) {
                m_initial.SetText(col, row, FormatFixed(0.0, 4));
                corrected = true;
            }
        }
    }
    if (corrected)
        m_data.unchanged = false;
    return corrected;
}

// Unlike the grid check, this clears the unchanged flag for any edited cell, corrected or not.
void SrnOptimizer::ApplyCellRule(int col, int row)
{
    const double v = ParseDouble(m_initial.Text(col, row), 6);
    // Both column ranges catch an unreadable cell here, so the comparison with 100 further down
    // never sees NO_VALUE.
    if (col <= 6 && (v == NO_VALUE || v < 0.0001))
        m_initial.SetText(col, row, FormatFixed(0.0001, 4));
    else if (col >= 7 && (v == NO_VALUE || v < 0))
        m_initial.SetText(col, row, QStringLiteral("0"));
    else if (v > 100)
        m_initial.SetText(col, row, QStringLiteral("100"));
    m_data.unchanged = false;
}

bool SrnOptimizer::StartEnabled() const
{
    if (m_data.dataSets.empty())
        return false;
    for (size_t r = 0; r < m_data.dataSets.size(); ++r) {
        if (m_data.dataSets[r].points.empty())
            return false;
        for (int col = 1; col <= 9; ++col)
            if (m_initial.Text(col, static_cast<int>(r) + 1).isEmpty())
                return false;
    }
    return true;
}

// One parameter is redrawn in all rows with the same u, and the other two keep their start values.
// Parameter 1 reads columns 5 and 6 and writes column 4; limits 0 and 1 with u = 0.25 give 0.25.
void SrnOptimizer::RandomizeStartValues(int parameter, double u)
{
    for (int row = 1; row <= m_initial.RowCount(); ++row) {
        const double lo = TextToDouble(m_initial.Text(3 * parameter + 2, row));
        const double hi = TextToDouble(m_initial.Text(3 * parameter + 3, row));
        m_initial.SetText(3 * parameter + 1, row, TrimTrailingZeros(FormatFixed(lo + (hi - lo) * u, 6)));
    }
}

// A blank cell means no result yet and comes back as NO_VALUE, so callers test for that before
// they compare.
double SrnOptimizer::ShownResidual(int row) const
{
    const QString s = m_result.Text(4, row);
    return s.isEmpty() ? NO_VALUE : TextToDouble(s);
}

bool SrnOptimizer::FitAll(bool keepBest)
{
    const int n = static_cast<int>(m_data.dataSets.size());
    if (n == 0)
        return true;
    // A fresh start, also forced when the equations do not match the data sets in number, since
    // the loop below replaces them by index. Column 5 is not cleared, so the ticks are left for
    // StoreToData to copy into the new equations.
    if (!keepBest || m_data.srnEquations.size() != m_data.dataSets.size()) {
        m_data.srnEquations.clear();
        m_data.srnFromHost = false;
        m_result.SetRowCount(n);
        m_result.ClearColumns(1, 4);
        for (int r = 0; r < n; ++r) {
            auto eq = std::make_unique<CEq1Param>();
            eq->name = m_data.dataSets[r].name;
            m_data.srnEquations.push_back(std::move(eq));
            m_result.SetRowHeader(r + 1, ResultHeader(m_data.dataSets[r].name));
        }
    }
    for (int r = 0; r < n; ++r) {
        const int row = r + 1;
        std::array<QString, 3> starts, minima, maxima;
        for (int p = 0; p < 3; ++p) {
            starts[p] = m_initial.Text(3 * p + 1, row);
            minima[p] = m_initial.Text(3 * p + 2, row);
            maxima[p] = m_initial.Text(3 * p + 3, row);
        }
        ++fitCalls;
        const FitAnswer answer =
            m_fitter.Fit(SrnFitDataLines(starts, minima, maxima, m_data.dataSets[r].points), 3);
        if (answer.status == FitAnswer::dataNotWritten) {
            return false;  // no later data set is fitted and nothing is stored
        }
        if (answer.status != FitAnswer::answered || !IsUsableResidual(answer.output.residual))
            continue;  // a failed fit never replaces a shown result
        const double shown = ShownResidual(row);
        // An equal residual keeps the old result. The comparison is with the number in the cell,
        // which is rounded to 7 significant digits.
        if (shown != NO_VALUE && !(answer.output.residual < shown))
            continue;
        auto eq = std::make_unique<CEq1Param>();
        eq->name = m_data.dataSets[r].name;
        for (int p = 0; p < 3; ++p)
            eq->AddParam(p < static_cast<int>(answer.output.params.size()) ? answer.output.params[p] : NO_VALUE);
        eq->residual = answer.output.residual;
        // The new equation takes over the tick of the one it replaces.
        eq->selected = m_data.srnEquations[r]->selected;
        // The cells are filled before the move below, which leaves eq empty.
        for (int p = 0; p < 3; ++p)
            m_result.SetText(p + 1, row, DoubleToText(eq->Param(p)));
        m_result.SetText(4, row, FormatExponent(eq->residual, 6));
        m_data.srnEquations[r] = std::move(eq);
    }

    // Default choice: the data set of 5 % strain when nothing is ticked.
    bool anyTicked = false;
    for (int row = 1; row <= m_result.RowCount(); ++row)
        anyTicked = anyTicked || m_result.Checked(5, row);
    if (!anyTicked) {
        for (int row = 1; row <= m_result.RowCount(); ++row) {
            // The header must match exactly, so a set named "5.0" is not chosen. The tick is set
            // first because SelectUseRow copies the table's ticks into the equations.
            if (m_result.RowHeader(row) == QLatin1String("5%")) {
                m_result.SetChecked(5, row, true);
                SelectUseRow(row);
                break;
            }
        }
    }
    return true;
}

// Every row must be strictly below the tolerance; a blank row or an empty table means not
// converged.
bool SrnOptimizer::Converged(double tolerance) const
{
    for (int row = 1; row <= m_result.RowCount(); ++row) {
        const double shown = ShownResidual(row);
        if (shown == NO_VALUE || !(shown < tolerance))
            return false;
    }
    return m_result.RowCount() > 0;
}

int SrnOptimizer::Run(const TrialLoopOptions& options, const std::function<void()>& progress)
{
    fitCalls = 0;
    CheckInitialGrid();
    bool first = true;
    TrialLoopSteps steps;
    steps.randomize = [this](int pass, double u) { RandomizeStartValues(pass, u); };
    steps.fitAndTest = [this, &first, &options](int) {
        // The first trial discards earlier results and later ones compete with what is shown. The
        // flag drops even after an incomplete trial, so the next one keeps the answers already
        // accepted.
        const bool complete = FitAll(!first);
        first = false;
        if (!complete)
            return false;
        // Storing after each complete trial also puts the start values just drawn into the data
        // sets.
        StoreToData(options.randomRestarts, options.maxTrials, options.tolerance);
        ColorResiduals(options.tolerance);
        return Converged(options.tolerance);
    };
    steps.progress = progress;
    return RunTrialLoop(3, options, steps);
}

void SrnOptimizer::SelectUseRow(int row)
{
    // Ticking a row unticks the others, so at most one is in use; unticking a row leaves the
    // others alone.
    if (m_result.Checked(5, row))
        for (int r = 1; r <= m_result.RowCount(); ++r)
            if (r != row)
                m_result.SetChecked(5, r, false);
    // The table and the list can differ in length, so the copy stops at the shorter one.
    const int k = std::min(m_result.RowCount(), static_cast<int>(m_data.srnEquations.size()));
    for (int r = 0; r < k; ++r)
        m_data.srnEquations[r]->selected = m_result.Checked(5, r + 1);
}

void SrnOptimizer::StoreToData(bool randomOn, int maxTrials, double tolerance)
{
    const int n = static_cast<int>(m_data.dataSets.size());
    // Without data sets nothing is stored, not even the trial settings.
    if (n == 0)
        return;
    for (int r = 0; r < n && r < m_initial.RowCount(); ++r) {
        SrnDataSet& set = m_data.dataSets[r];
        for (int p = 0; p < 3; ++p) {
            set.start[p] = CellNumber(m_initial, 3 * p + 1, r + 1, 0.5);
            set.minimum[p] = CellNumber(m_initial, 3 * p + 2, r + 1, 0.0);
            set.maximum[p] = CellNumber(m_initial, 3 * p + 3, r + 1, 1.0);
        }
    }
    std::vector<std::unique_ptr<CEq1Param>> equations;
    CStringSplit split;
    for (int row = 1; row <= m_result.RowCount(); ++row) {
        auto eq = std::make_unique<CEq1Param>();
        // The header "5%" gives back the name "5".
        const QStringList parts = split.Split(m_result.RowHeader(row), QStringLiteral("%"));
        eq->name = parts.isEmpty() ? QString() : parts[0];
        // A row without any result is an unfitted equation; a blank cell of a
        // row with results stays unset, never 0.
        bool any = false;
        for (int col = 1; col <= 4; ++col)
            any = any || !m_result.Text(col, row).isEmpty();
        if (any) {
            for (int p = 0; p < 3; ++p)
                eq->AddParam(CellNumber(m_result, p + 1, row, NO_VALUE));
            eq->residual = CellNumber(m_result, 4, row, NO_VALUE);
        }
        eq->selected = m_result.Checked(5, row);
        equations.push_back(std::move(eq));
    }
    // The shown residual has 7 significant digits; keep the fit's own values
    // where the row still shows the equation's result.
    for (size_t r = 0; r < equations.size() && r < m_data.srnEquations.size(); ++r) {
        const CEq1Param& old = *m_data.srnEquations[r];
        // Equal residual text is the sign that the row still belongs to the old equation:
        // 0.00123456789 shows as 1.234568e-03, and the match brings back the unrounded residual
        // and parameters. An unset residual matches a blank cell in the same way. When the texts
        // differ, the numbers read from the cells stand.
        if (IsFittedSrnEquation(old) && IsFittedSrnEquation(*equations[r]) &&
            FormatExponent(old.residual, 6) == m_result.Text(4, static_cast<int>(r) + 1)) {
            equations[r]->SetParams(old.Params());
            equations[r]->residual = old.residual;
        }
    }
    // The old equations are destroyed here, so their exact values had to be copied before.
    m_data.srnEquations = std::move(equations);
    m_data.srnFromHost = false;
    m_data.optimizeSetting.randomRestarts = randomOn ? 1 : 0;
    m_data.optimizeSetting.maxTrials = maxTrials == INT_MIN ? 0 : maxTrials;
    m_data.optimizeSetting.tolerance = tolerance;
    m_data.unchanged = false;
}

void SrnOptimizer::ColorResiduals(double tolerance)
{
    for (int row = 1; row <= m_result.RowCount(); ++row) {
        const double v = ShownResidual(row);
        // Strictly above the tolerance is coloured; a residual equal to it stays plain although
        // Converged does not accept it.
        m_result.SetTextColor(4, row, v != NO_VALUE && v > tolerance ? RESIDUAL_OVER_TOLERANCE : 0);
        m_result.SetText(4, row, FormatExponent(v, 6));
    }
}
