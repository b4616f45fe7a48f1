/*
 * Owns the planner mutex, created thread-safely on the first call.
 */
#include "FftwPlanLock.h"

std::mutex& FftwPlanLock()
{
    static std::mutex lock;
    return lock;
}
