#pragma once
// How the one-dimensional pages run a filled analysis job: on its worker
// thread (CalcThreadB for the response ratios, CalcThread for a pull-back)
// while the progress window shows the progress and the average change and
// offers Cancel. The owner window is disabled until the run has ended; the
// progress window, made without a parent, is modal to the whole program so
// that it alone takes input, while the event loop keeps every window
// painting. A page holds the runner as a function so that a test can stand
// in for the engine.
#include "CalcThread.h"

#include <functional>
#include <string>

class QWidget;

using OneDimJobRunner = std::function<CalcRunOutcome(EqFemJob& job, const std::string& workFolder, bool pullBack)>;

CalcRunOutcome RunOneDimJob(QWidget* owner, EqFemJob& job, const std::string& workFolder, bool pullBack);

// Runs job for a one-dimensional page: through runner when one is set, else
// RunOneDimJob on the page's window. A start that fails says so; a run that
// fails says failedText (a string id); a cancelled run says nothing. True
// only when the run succeeded, for the page to store its results.
bool RunOneDimPageJob(QWidget* page, const OneDimJobRunner& runner, EqFemJob& job, const std::string& workFolder,
                      bool pullBack, unsigned failedText);
