/*
 * Fits nine stiffness parameters and then two damping parameters to measured points, in repeated
 * trials whose working store is the dialog's cell tables. RunLoop drives each trial: an optional
 * random redraw of the start row, then a fit that turns the cells into text lines, hands them to
 * the fitter and writes a better answer back. The best residual lives only in its cell, so the
 * shown text also decides adoption and the early end. The damping lines read the adopted row, so
 * the G/G0 loop has to come first.
 */
#include "GheOptimizeRun.h"
#include "EqBase.h"
#include "MtRandom.h"

#include <climits>
#include <ctime>

namespace {

// Defaults of a blank range cell: start value, minimum, maximum by column.
struct RangeDefault {
    double start, minimum, maximum;
};
// Indexed by grid column minus one, so the seventh entry belongs to C1(inf) in column 7.
constexpr RangeDefault kDefaults[11] = {
    {0, 0, 0},      // phi
    {1, 1, 10},     // c
    {1, 0.001, 1},  // strength adjustment
    {0, 1, 10},     // alpha
    {1, 1, 10},     // beta
    {0, 1, 10}, {0, 1, 10}, {0, 1, 10}, {0, 1, 10}, {0, 1, 10}, {0, 1, 10},
};

double CellValue(const CellTable& t, int col, int row, double blank)
{
    const QString text = t.Text(col, row);
    return text.isEmpty() ? blank : TextToDouble(text);
}

// The count goes first, then one line per point. Eight fixed decimals mean that a strain of 4e-9
// is written as 0.00000000.
void AppendPoints(QStringList& lines, const std::vector<CDPoint>& points)
{
    lines << FormatInt(static_cast<int>(points.size()), INT_MIN);
    for (const CDPoint& p : points)
        lines << FormatFixed(p.x, 8) + QLatin1Char('\t') + FormatFixed(p.y, 8);
}

} // namespace

std::uint32_t CurrentTimeSeed()
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::time(nullptr)));
}

void GheOptimizeRun::Start(const std::vector<CDPoint>& gg0Points, const std::vector<CDPoint>& hPoints, double g0)
{
    fitCalls = 0;
    MtSeed(m_clock());
    NormalizeParameterGrid();
    ShowResidual(1, GHE_NO_RESIDUAL);
    if (gg0Points.empty())
        return;
    RunLoop(1, [&] { RandomizeGG0Start(); }, [&] { FitShearModulusRatio(gg0Points, g0); });
    // Reset only after the G/G0 loop, so a run without G/G0 points leaves the earlier damping
    // residual on show.
    ShowResidual(2, GHE_NO_RESIDUAL);
    if (hPoints.empty())
        return;
    RunLoop(2, [&] { RandomizeDampingStart(); }, [&] { FitDamping(hPoints, g0); });
}

void GheOptimizeRun::RunLoop(int residualCol, const std::function<void()>& randomize,
                             const std::function<void()>& fit)
{
    // An empty or zero trial count runs no trial at all.
    const int trials = m_controls.MaxTrials();
    if (trials < 1)
        return;
    TrialLoopOptions options;
    options.randomRestarts = m_controls.RandomRestarts();
    options.maxTrials = trials;
    TrialLoopSteps steps;
    // The options hold the check box as it stood when the loop began, while this step reads it
    // again, so a box cleared in between stops further redraws.
    steps.restart = [&](int) {
        if (m_controls.RandomRestarts())
            randomize();
    };
    // Returning true ends the loop. The test is strict: with a tolerance of 1e-6, a best residual
    // of 1e-6 keeps the trials going.
    steps.fitAndTest = [&](int) {
        fit();
        return m_controls.Tolerance() > ShownBest(residualCol);
    };
    RunTrialLoop(1, options, steps);
}

void GheOptimizeRun::NormalizeParameterGrid()
{
    for (int col = 1; col <= 11; ++col) {
        const RangeDefault& d = kDefaults[col - 1];
        const double blanks[3] = {d.start, d.minimum, d.maximum};
        for (int row = 1; row <= 3; ++row)
            m_cells.ranges.SetText(col, row, DoubleToText(CellValue(m_cells.ranges, col, row, blanks[row - 1])));
    }
    m_controls.Invalidate();
}

// Maps a draw u linearly onto the bounds: u = 0.25 between 0 and 10 gives 2.5. With equal bounds
// the product is 0 and the cell gets the bound itself, which is how a fixed parameter keeps its
// value.
void GheOptimizeRun::RandomizeGG0Start()
{
    for (int col = 1; col <= 9; ++col) {
        const double minimum = CellValue(m_cells.ranges, col, 2, 0.0);
        const double maximum = CellValue(m_cells.ranges, col, 3, 0.0);
        const double u = MtRandReal();
        m_cells.ranges.SetText(col, 1, DoubleToText(u * (maximum - minimum) + minimum));
    }
}

void GheOptimizeRun::RandomizeDampingStart()
{
    for (int col : GHE_DAMPING_COLUMNS) {
        const double minimum = CellValue(m_cells.ranges, col, 2, 0.0);
        const double maximum = CellValue(m_cells.ranges, col, 3, 0.0);
        const double u = MtRandReal();
        m_cells.ranges.SetText(col, 1, DoubleToText(u * (maximum - minimum) + minimum));
    }
}

// A blank sigma'm passes through as NO_VALUE and comes out as an empty line, so the lines after it
// keep their positions.
QString GheOptimizeRun::SigmaMText() const
{
    return DoubleToText(CellValue(m_cells.reference, 2, 1, NO_VALUE));
}

QString GheOptimizeRun::BoundsText(int col) const
{
    return DoubleToText(CellValue(m_cells.ranges, col, 2, NO_VALUE)) + QLatin1Char('\t') +
           DoubleToText(CellValue(m_cells.ranges, col, 3, NO_VALUE));
}

// Code, nine start values, sigma'm, G0, nine lines of bounds, then the points: four points make 1
// + 9 + 2 + 9 + 1 + 4 = 26 lines. The values follow the library's order, so alpha and beta come
// last.
QStringList GheOptimizeRun::GG0DataLines(const std::vector<CDPoint>& points, double g0) const
{
    QStringList lines{QStringLiteral("6")};
    for (int col : GHE_GG0_COLUMNS)
        lines << m_cells.ranges.Text(col, 1);
    lines << SigmaMText() << DoubleToText(g0);
    for (int col : GHE_GG0_COLUMNS)
        lines << BoundsText(col);
    AppendPoints(lines, points);
    return lines;
}

QStringList GheOptimizeRun::DampingDataLines(const std::vector<CDPoint>& points, double g0) const
{
    QStringList lines{QStringLiteral("7")};
    for (int col : GHE_DAMPING_COLUMNS)
        lines << m_cells.ranges.Text(col, 1);
    lines << SigmaMText() << DoubleToText(g0);
    // The nine fitted values go in without bounds and come from the adopted row, because the start
    // row may hold a later random draw.
    for (int col : GHE_GG0_COLUMNS)
        lines << m_cells.adopted.Text(col, 1);
    for (int col : GHE_DAMPING_COLUMNS)
        lines << BoundsText(col);
    AppendPoints(lines, points);
    return lines;
}

// A blank cell counts as 1e8, so a fit called on its own before any Start can still adopt an
// answer.
double GheOptimizeRun::ShownBest(int residualCol) const
{
    return CellValue(m_cells.residuals, residualCol, 1, GHE_NO_RESIDUAL);
}

void GheOptimizeRun::ShowResidual(int residualCol, double r)
{
    m_cells.residuals.SetText(residualCol, 1, FormatExponent(r, 4));
}

void GheOptimizeRun::FitShearModulusRatio(const std::vector<CDPoint>& points, double g0)
{
    if (points.empty())
        return;
    ++fitCalls;
    const FitAnswer answer = m_fitter.Fit(GG0DataLines(points, g0), 9);
    if (answer.status == FitAnswer::dataNotWritten)
        return;  // no call was made: the model is not stored
    if (answer.status == FitAnswer::answered) {
        // The holder carries sigma'm and G0 first, then the library's nine.
        CGHEGG0Param holder;
        holder.residual = answer.output.residual;
        holder.AddParam(CellValue(m_cells.reference, 2, 1, NO_VALUE));
        holder.AddParam(g0);
        // A short answer is filled up with NO_VALUE, so the holder has all eleven entries and
        // Param(2 + i) below stays in range.
        for (int i = 0; i < 9; ++i)
            holder.AddParam(i < static_cast<int>(answer.output.params.size()) ? answer.output.params[i] : NO_VALUE);
        const double r = holder.residual;
        if (IsUsableResidual(r) && ShownBest(1) > r) {
            // Param(0) and Param(1) are sigma'm and G0, hence the offset of 2. The column table
            // then sends i = 3 to column 6 and i = 7 to column 4.
            for (int i = 0; i < 9; ++i)
                m_cells.adopted.SetText(GHE_GG0_COLUMNS[i], 1, DoubleToText(holder.Param(2 + i)));
            // C1(inf) stays at the adopted value in later trials and runs.
            const QString c1Inf = m_cells.adopted.Text(7, 1);
            for (int row = 1; row <= 3; ++row)
                m_cells.ranges.SetText(7, row, c1Inf);
            m_cells.residuals.SetTextColor(1, 1, r > m_controls.Tolerance() ? GHE_RESIDUAL_OVER : GHE_RESIDUAL_MET);
            ShowResidual(1, r);
        }
    }
    // Also reached when the answer was missing or not better, so such a trial stores the cells as
    // they stand.
    m_controls.StoreToModel();
}

void GheOptimizeRun::FitDamping(const std::vector<CDPoint>& points, double g0)
{
    if (points.empty())
        return;
    ++fitCalls;
    const FitAnswer answer = m_fitter.Fit(DampingDataLines(points, g0), 2);
    if (answer.status == FitAnswer::dataNotWritten)
        return;
    if (answer.status == FitAnswer::answered) {
        // sigma'm, G0, the nine adopted G/G0 parameters, then hmax and betah.
        CGHEhParam holder;
        holder.residual = answer.output.residual;
        holder.AddParam(CellValue(m_cells.reference, 2, 1, NO_VALUE));
        holder.AddParam(g0);
        // These nine take Param(2) to Param(10), which puts hmax at Param(11) and betah at
        // Param(12).
        for (int col : GHE_GG0_COLUMNS)
            holder.AddParam(CellValue(m_cells.adopted, col, 1, 0.0));
        for (int i = 0; i < 2; ++i)
            holder.AddParam(i < static_cast<int>(answer.output.params.size()) ? answer.output.params[i] : NO_VALUE);
        const double r = holder.residual;
        if (IsUsableResidual(r) && ShownBest(2) > r) {
            m_cells.adopted.SetText(10, 1, DoubleToText(holder.Param(11)));
            m_cells.adopted.SetText(11, 1, DoubleToText(holder.Param(12)));
            m_cells.residuals.SetTextColor(2, 1, r > m_controls.Tolerance() ? GHE_RESIDUAL_OVER : GHE_RESIDUAL_MET);
            ShowResidual(2, r);
        }
    }
    m_controls.StoreToModel();
}
