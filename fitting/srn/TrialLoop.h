#pragma once
// The random-restart trial loop shared by the fitting pages, and the fitter it
// calls. A loop runs a number of passes (one per parameter or per curve); each
// pass fits up to maxTrials times: the first trial from the start values as the
// cells hold them, each later one, when random restarts are on, from start
// values redrawn with one draw u = RandomUnit() of the process-wide generator
// (exactly one draw per later trial, before its fit). Without random restarts a
// pass fits once; a maximum below 1 counts as 1. A pass ends early when its
// test says the fit converged.
#include "FittingExchange.h"
#include "LiquefactionFitSetting.h"
#include "OptimizeSetting.h"

#include <QString>
#include <QStringList>
#include <functional>

// The defaults are those of OptimizeSetting.
struct TrialLoopOptions {
    bool randomRestarts = OptimizeSetting().randomRestarts != 0;
    int maxTrials = OptimizeSetting().maxTrials;
    double tolerance = OptimizeSetting().tolerance;

    static TrialLoopOptions From(const OptimizeSetting& s)
    {
        return {s.randomRestarts != 0, s.maxTrials, s.tolerance};
    }
    static TrialLoopOptions From(const LiquefactionFitSetting& s)
    {
        return {s.randomRestarts, s.maxTrials, s.tolerance};
    }
};

struct TrialLoopSteps {
    // Redraws the start values of the pass from u in [0, 1).
    std::function<void(int pass, double u)> randomize;
    // When set, replaces the one draw and randomize for a later trial: the step
    // draws what it needs itself (a loop that redraws every parameter apart).
    std::function<void(int pass)> restart;
    // Fits the pass once; true when it has converged, which ends the pass.
    std::function<bool(int pass)> fitAndTest;
    // After an unconverged trial: show progress (the chart is redrawn).
    std::function<void()> progress;
};

// Runs the loop; returns how many trials (fits of a pass) ran.
int RunTrialLoop(int passCount, const TrialLoopOptions& options, const TrialLoopSteps& steps);

// One call of the fitting library on the lines of "data.txt".
struct FitAnswer {
    enum Status {
        answered,        // "output.txt" was read
        noOutput,        // the library left no answer
        dataNotWritten,  // "data.txt" could not be created: no call was made
    };
    Status status = noOutput;
    FittingOutput output;
};

class CurveFitter {
public:
    virtual ~CurveFitter() = default;
    virtual FitAnswer Fit(const QStringList& dataLines, int paramCount) = 0;
};

// The fitting library through "data.txt" and "output.txt" in a program folder.
class LibraryFitter : public CurveFitter {
public:
    explicit LibraryFitter(QString programFolder) : m_folder(std::move(programFolder)) {}
    FitAnswer Fit(const QStringList& dataLines, int paramCount) override;

private:
    QString m_folder;
};

// A residual that a fit must have to count: set and not negative. An empty or
// missing residual line is a failed fit, never better than a shown result.
bool IsUsableResidual(double residual);
