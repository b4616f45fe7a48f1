#pragma once
// FFTW's planner keeps global state: creating and destroying plans is not
// thread-safe, while executing a finished plan is. Every plan of the engine is
// created and destroyed under this one lock, since the analysis worker and the
// user-interface thread both transform.
#include <mutex>

std::mutex& FftwPlanLock();
