/*
 * Repeats fits pass by pass until each converges or its trials run out, with the fit itself left
 * to the caller's steps, and runs one library fit through files in the program folder.
 */
#include "TrialLoop.h"
#include "NumberText.h"

#include <algorithm>

int RunTrialLoop(int passCount, const TrialLoopOptions& options, const TrialLoopSteps& steps)
{
    int trials = 0;
    const int maxTrials = std::max(1, options.maxTrials);  // a Start always fits once
    for (int pass = 0; pass < passCount; ++pass) {
        for (int j = 0; j < maxTrials; ++j) {
            if (j > 0) {
                if (!options.randomRestarts)
                    break;
                if (steps.restart) {
                    steps.restart(pass);
                } else {
                    // The draw is made even without a randomize step, so the generator advances
                    // equally either way.
                    const double u = RandomUnit();
                    if (steps.randomize)
                        steps.randomize(pass, u);
                }
            }
            ++trials;
            // This step must be set, unlike the others: calling an empty std::function throws.
            if (steps.fitAndTest(pass))
                break;
            if (steps.progress)
                steps.progress();
        }
    }
    return trials;
}

FitAnswer LibraryFitter::Fit(const QStringList& dataLines, int paramCount)
{
    FitAnswer answer;
    if (!WriteFittingData(m_folder, dataLines)) {
        answer.status = FitAnswer::dataNotWritten;
        return answer;
    }
    RunCalcFitting(m_folder);
    const auto output = ReadFittingOutput(m_folder, paramCount);
    if (!output) {
        answer.status = FitAnswer::noOutput;
        return answer;
    }
    answer.status = FitAnswer::answered;
    answer.output = *output;
    return answer;
}

bool IsUsableResidual(double residual)
{
    // A residual of 0 counts; NaN fails because its comparison is false.
    return residual != NO_VALUE && residual >= 0.0;
}
