#pragma once
// The HD/GHE optimisation run of the parameter determination dialog, without
// widgets. It works on the dialog's cells as the user sees them:
//   ranges    (11 x 3): start value, minimum, maximum of each parameter,
//   adopted   (11 x 1): the adopted (fitted) parameters,
//   residuals  (2 x 1): best residual of the G/G0 fit and of the damping fit,
//   reference  (2 x 1): gamma_r and sigma'm (kPa) in (2, 1).
// Columns: 1 phi, 2 c, 3 strength adjustment, 4 alpha, 5 beta, 6 C1(0),
// 7 C1(inf), 8 C2(0), 9 C2(inf), 10 hmax, 11 betah.
//
// Start seeds the process-wide generator from the clock, rewrites the range
// cells as numbers (blank cells take their defaults), then fits G/G0 (equation
// code 6, nine parameters) and, with those fixed, the damping (code 7, hmax and
// betah) through the fitting library, each in a random-restart trial loop.
// Every later trial redraws the start value of each column of its fit with one
// draw per column, in column order, also where minimum and maximum are equal.
// A fit's answer is adopted only when its residual is set, not negative and
// strictly smaller than the shown best one; adopting the G/G0 answer also pins
// C1(inf): its start value and both bounds become the adopted value. A fit
// without a residual is a failed fit and is never adopted. Each fit loop ends
// early once the best residual is below the tolerance. The loops reset their
// best residual to 1e8 first, so the first answer of a run is adopted even
// when an earlier run found a smaller one.
#include "CellTable.h"
#include "NumberText.h"
#include "TrialLoop.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// The residual shown before a fit loop has found anything.
inline constexpr double GHE_NO_RESIDUAL = 1e8;
inline constexpr COLORREF GHE_RESIDUAL_OVER = 0x0000FF;  // RGB(255, 0, 0)
inline constexpr COLORREF GHE_RESIDUAL_MET = 0x000000;

// The grid columns of the code-6 parameters in the library's order (phi, c,
// strength adjustment, C1(0), C1(inf), C2(0), C2(inf), alpha, beta) and of
// the code-7 parameters (hmax, betah).
inline constexpr int GHE_GG0_COLUMNS[9] = {1, 2, 3, 6, 7, 8, 9, 4, 5};
inline constexpr int GHE_DAMPING_COLUMNS[2] = {10, 11};

// What the run needs of its dialog besides the cells: the check box and the
// two edits as they stand (read afresh by every trial), and the store of the
// cells into the model.
class GheRunControls {
public:
    virtual ~GheRunControls() = default;
    virtual bool RandomRestarts() const = 0;
    // The maximum number of trials; INT_MIN when the edit is empty.
    virtual int MaxTrials() const = 0;
    // NO_VALUE when the edit is empty.
    virtual double Tolerance() const = 0;
    virtual void StoreToModel() = 0;
    // The range cells were rewritten: repaint.
    virtual void Invalidate() {}
};

struct GheRunCells {
    CellTable& ranges;
    CellTable& adopted;
    CellTable& residuals;
    CellTable& reference;
};

// The seed of a Start: the low 32 bits of the current time in seconds. Tests
// pass a fixed clock.
using SeedClock = std::function<std::uint32_t()>;
std::uint32_t CurrentTimeSeed();

class GheOptimizeRun {
public:
    GheOptimizeRun(GheRunCells cells, GheRunControls& controls, CurveFitter& fitter,
                   SeedClock clock = CurrentTimeSeed)
        : m_cells(cells), m_controls(controls), m_fitter(fitter), m_clock(std::move(clock)) {}

    // The whole run on these points (x the strain, y G/G0 or h %) for a
    // material of shear modulus g0. Without G/G0 points nothing is fitted;
    // without h points only G/G0 is.
    void Start(const std::vector<CDPoint>& gg0Points, const std::vector<CDPoint>& hPoints, double g0);

    // The steps of Start, public for the dialog's tests.
    void NormalizeParameterGrid();
    void RandomizeGG0Start();
    void RandomizeDampingStart();
    // The lines of "data.txt" of one fit, from the cells as they stand.
    QStringList GG0DataLines(const std::vector<CDPoint>& points, double g0) const;
    QStringList DampingDataLines(const std::vector<CDPoint>& points, double g0) const;
    // One trial: writes the problem, calls the library, adopts a better answer.
    void FitShearModulusRatio(const std::vector<CDPoint>& points, double g0);
    void FitDamping(const std::vector<CDPoint>& points, double g0);

    int fitCalls = 0;  // library calls of the last Start

private:
    // Runs one fit loop; fit is one trial, randomize the restart.
    void RunLoop(int residualCol, const std::function<void()>& randomize, const std::function<void()>& fit);
    double ShownBest(int residualCol) const;
    void ShowResidual(int residualCol, double r);
    QString SigmaMText() const;
    QString BoundsText(int col) const;

    GheRunCells m_cells;
    GheRunControls& m_controls;
    CurveFitter& m_fitter;
    SeedClock m_clock;
};
