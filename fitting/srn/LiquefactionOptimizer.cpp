/*
 * Fits three curves against strain level and keeps the best answer of repeated trials in the
 * result table and in m_data. BuildConstantPoints turns the fitted SR-N equations into points,
 * FillFromData loads the tables, and Run corrects the grid, resets the results and gives
 * RunTrialLoop its steps: one draws new start values, another fits and tests. The residual text in
 * column 9 of the result table is the shared state: it decides whether an answer is accepted,
 * whether a pass ends and whether the run failed, so it must be filled before the first fit.
 */
#include "LiquefactionOptimizer.h"
#include "FittingDataText.h"
#include "NumberText.h"

namespace {

QString Short6(double v) { return TrimTrailingZeros(FormatFixed(v, 6)); }

// The rules of one parameter cell; true when it cleared the unchanged flag.
bool ApplyRules(CellTable& t, int col, int row, int function)
{
    // Corrections to 100 and -100 are reported to the caller; filling a blank or raising a value
    // to 0.0001 or 0 changes the cell without being reported.
    bool clears = false;
    double v = ParseDouble(t.Text(col, row), 6);
    if (v != NO_VALUE && v > 100) {
        t.SetText(col, row, QStringLiteral("100"));
        v = 100;
        clears = true;
    } else if (v == NO_VALUE) {
        // A cell without a number becomes 0 and still passes through the lower limits below, so a
        // blank in column 3 under function 1 ends as 0.0001.
        t.SetText(col, row, FormatFixed(0.0, 4));
        v = 0;
    }
    if (function == 1 && (col == 3 || col == 5)) {
        if (v <= 0.0001)
            t.SetText(col, row, FormatFixed(0.0001, 4));
    } else if (function == 2 && (col == 3 || col == 6)) {
        if (v <= 0.0001)
            t.SetText(col, row, FormatFixed(0.0001, 4));
    } else if (function == 2 && (col == 4 || col == 7)) {
        if (v <= 0)
            t.SetText(col, row, QStringLiteral("0"));
    } else if (function != 1 && function != 2) {
        // FunctionOf yields 0 to 3, so this branch serves functions 0 and 3, where negative values
        // above -100 may stay.
        if (v <= -100) {
            t.SetText(col, row, QStringLiteral("-100"));
            clears = true;
        }
    }
    return clears;
}

} // namespace

int LiquefactionOptimizer::FunctionOf(int curve) const
{
    // An index outside 0 to 3 counts as function 0.
    const int f = m_initial.ComboIndex(9, 3 * curve + 1);
    return f >= 0 && f <= 3 ? f : 0;
}

QStringList LiquefactionOptimizer::BuildConstantPoints()
{
    QStringList leftOut;
    if (m_data.srnEquations.empty())
        return leftOut;
    // Emptied first because the loop below appends; a second call would otherwise double the
    // points.
    for (auto& curve : m_data.constantPoints)
        curve.clear();
    for (const auto& eq : m_data.srnEquations) {
        const double da = ParseDouble(eq->name, 6);
        // The name is tested before the fit, so a set with a non-numeric name is reported even
        // when it has no fit, while an unfitted set with a numeric name is dropped silently.
        if (da == NO_VALUE) {
            leftOut << eq->name;
            continue;
        }
        if (!IsFittedSrnEquation(*eq))
            continue;
        for (int c = 0; c < 3; ++c)
            m_data.constantPoints[c].emplace_back(da, eq->Param(c));
    }
    return leftOut;
}

void LiquefactionOptimizer::FillFromData()
{
    m_result.ClearColumns(1, 9);
    const LiquefactionFitSetting& s = m_data.liquefactionSetting;
    static const double defaults[3] = {1.0, 0.01, 5.0};
    for (int r = 0; r < 9; ++r)
        for (int i = 0; i < 8; ++i) {
            // r / 3 is the curve and r % 3 picks start, minimum or maximum: r = 5 is the maximum
            // of curve 1 and shows 5 when unset.
            const double v = s.values[r / 3][r % 3][i];
            m_initial.SetText(i + 1, r + 1, Short6(v == NO_VALUE ? defaults[r % 3] : v));
        }
    if (!m_data.liquefactionEquations.empty()) {
        for (int c = 0; c < 3 && c < static_cast<int>(m_data.liquefactionEquations.size()); ++c) {
            const CEqBase& eq = *m_data.liquefactionEquations[c];
            m_result.SetText(9, c + 1, eq.residual == NO_VALUE ? DoubleToText(LIQUEFACTION_NO_FIT)
                                                                : FormatExponent(eq.residual, 6));
            for (int i = 0; i < 8; ++i)
                m_result.SetText(i + 1, c + 1, Short6(eq.Param(i)));
        }
    } else {
        for (int c = 0; c < 3; ++c)
            m_result.SetText(9, c + 1, FormatFixed(LIQUEFACTION_NO_FIT, 4));
    }
    for (int c = 0; c < 3; ++c)
        m_initial.SetComboIndex(9, 3 * c + 1, s.functionChoice[c]);
}

bool LiquefactionOptimizer::CheckInitialGrid()
{
    bool clears = false;
    // The call stands left of the "or", so a correction already found does not stop the later
    // cells from being checked.
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 9; ++row)
            clears = ApplyRules(m_initial, col, row, FunctionOf((row - 1) / 3)) || clears;
    if (clears)
        m_data.unchanged = false;
    return clears;
}

void LiquefactionOptimizer::ApplyCellRule(int col, int row)
{
    if (col < 1 || col > 8)
        return;
    if (ApplyRules(m_initial, col, row, FunctionOf((row - 1) / 3)))
        m_data.unchanged = false;
}

bool LiquefactionOptimizer::StartEnabled() const
{
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 8; ++col)
            if (m_initial.Text(col, row).isEmpty())
                return false;
    return true;
}

// A blank cell reads as 0, and no residual of 0 or more is smaller than that, so FitConstantCurve
// accepts nothing until Run has written the 1e8 text.
double LiquefactionOptimizer::ShownResidual(int curve) const
{
    const QString s = m_result.Text(9, curve + 1);
    return s.isEmpty() ? 0.0 : TextToDouble(s);
}

void LiquefactionOptimizer::RandomizeStartValues(int curve, double u)
{
    for (int col = 1; col <= 8; ++col) {
        const double lo = TextToDouble(m_initial.Text(col, 3 * curve + 2));
        const double hi = TextToDouble(m_initial.Text(col, 3 * curve + 3));
        m_initial.SetText(col, 3 * curve + 1, Short6(lo + (hi - lo) * u));
    }
}

void LiquefactionOptimizer::FitConstantCurve(int curve)
{
    const auto& points = m_data.constantPoints[curve];
    // Without points the row keeps its 1e8, which Run then reports as failed.
    if (points.empty())
        return;
    const int f = FunctionOf(curve);
    const int n = LiquefactionParamCount(f);
    QStringList starts, minima, maxima;
    for (int col = 1; col <= n; ++col) {
        starts << m_initial.Text(col, 3 * curve + 1);
        minima << m_initial.Text(col, 3 * curve + 2);
        maxima << m_initial.Text(col, 3 * curve + 3);
    }
    ++fitCalls;
    const FitAnswer answer =
        m_fitter.Fit(LiquefactionFitDataLines(LiquefactionEquationCode(f), starts, minima, maxima, points), n);
    if (answer.status == FitAnswer::answered && IsUsableResidual(answer.output.residual) &&
        ShownResidual(curve) > answer.output.residual) {
        auto eq = CreateLiquefactionEquation(f);
        eq->name = LiquefactionCurveName(curve);
        eq->residual = answer.output.residual;
        // The equation gets exactly n parameters; those missing from a short answer are stored as
        // unset.
        for (int i = 0; i < n; ++i)
            eq->AddParam(i < static_cast<int>(answer.output.params.size()) ? answer.output.params[i] : NO_VALUE);
        m_result.SetText(9, curve + 1, FormatExponent(eq->residual, 6));
        for (int i = 0; i < n; ++i)
            m_result.SetText(i + 1, curve + 1, Short6(eq->Param(i)));
        // The table is written above because eq is empty after the move. The slot exists once Run
        // has put its placeholders in the list.
        if (curve < static_cast<int>(m_data.liquefactionEquations.size()))
            m_data.liquefactionEquations[curve] = std::move(eq);
    }
}

LiquefactionOptimizer::RunResult LiquefactionOptimizer::Run(const TrialLoopOptions& options,
                                                            const std::function<void()>& progress)
{
    fitCalls = 0;
    CheckInitialGrid();
    m_result.ClearColumns(1, 9);
    for (int c = 0; c < 3; ++c)
        m_result.SetText(9, c + 1, FormatFixed(LIQUEFACTION_NO_FIT, 4));
    m_data.liquefactionEquations.clear();
    // One named placeholder per curve lets FitConstantCurve replace an entry by index, and keeps
    // the order when a curve gets no fit.
    for (int c = 0; c < 3; ++c) {
        auto placeholder = std::make_unique<CEqBase>(LiquefactionCurveName(c));
        m_data.liquefactionEquations.push_back(std::move(placeholder));
    }
    TrialLoopSteps steps;
    steps.randomize = [this](int curve, double u) { RandomizeStartValues(curve, u); };
    steps.fitAndTest = [this, &options](int curve) {
        FitConstantCurve(curve);
        // Colouring rewrites the residual text but keeps its number, so the test below and the
        // failure check after the loop still read 1e8 for an unfitted curve.
        ColorResiduals(options.tolerance);
        return ShownResidual(curve) < options.tolerance;
    };
    steps.progress = progress;
    RunResult result;
    result.trials = RunTrialLoop(3, options, steps);
    for (int c = 0; c < 3; ++c)
        result.failed = result.failed || ShownResidual(c) >= LIQUEFACTION_NO_FIT;
    return result;
}

void LiquefactionOptimizer::StoreToData(bool randomOn, int maxTrials, double tolerance)
{
    LiquefactionFitSetting& s = m_data.liquefactionSetting;
    for (int r = 0; r < 9; ++r)
        for (int i = 0; i < 8; ++i) {
            // A blank parameter cell is stored as 0, not as unset, so FillFromData shows 0 for it
            // and not the default.
            const QString t = m_initial.Text(i + 1, r + 1);
            s.values[r / 3][r % 3][i] = t.isEmpty() ? 0.0 : TextToDouble(t);
        }
    for (int c = 0; c < 3; ++c)
        s.functionChoice[c] = m_initial.ComboIndex(9, 3 * c + 1);
    s.randomRestarts = randomOn;
    s.maxTrials = maxTrials == INT_MIN ? 0 : maxTrials;
    s.tolerance = tolerance;
    m_data.unchanged = false;
}

void LiquefactionOptimizer::ColorResiduals(double tolerance)
{
    for (int c = 0; c < 3; ++c) {
        const QString s = m_result.Text(9, c + 1);
        const double v = s.isEmpty() ? NO_VALUE : TextToDouble(s);
        // A residual equal to the tolerance is not coloured, yet it does not end the pass in Run
        // either, which needs a strictly smaller one.
        m_result.SetTextColor(9, c + 1, v != NO_VALUE && v > tolerance ? 0x0000FFu : 0);
        m_result.SetText(9, c + 1, FormatExponent(v, 6));
    }
}
