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
