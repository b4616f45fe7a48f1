#pragma once
// Runs body(index, thread) for every index in [0, count) on up to threadCount
// threads (thread = 0 .. threadCount - 1, so callers can keep per-thread work
// state). The indices are independent, so the results do not depend on which
// thread runs which index. An exception thrown by the body stops the remaining
// indices and is rethrown on the calling thread. Thread 0 is the calling
// thread; the others are loop threads the process keeps asleep between loops
// (created at the first loop that needs them, with the calling thread's
// processor affinity). Loops may run at once on several threads and may be
// nested: a loop that finds the kept threads in use starts its own.
#include <functional>

// The thread count of the parallel loops: one less than the processors the
// calling thread may run on (its affinity mask), at least 1, so that the
// user-interface thread keeps a core.
int DefaultParallelThreadCount();

void ParallelFor(int count, int threadCount, const std::function<void(int index, int thread)>& body);

// The threads worth starting for the given work: one per workPerThread of it,
// at least 1 and at most threadCount (0: DefaultParallelThreadCount).
int ThreadsForWork(double work, double workPerThread, int threadCount = 0);
