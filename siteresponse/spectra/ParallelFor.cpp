#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <sched.h>

// The loops run on threads of their own that end with the loop: no thread
// waits busily between loops, so a short loop never slows what runs beside it.
#include <cmath>
#include <thread>
#include <vector>

namespace {

// The processors this process may run on: those of its affinity mask (a run
// confined to some cores by its starter gets threads for those), else all.
int UsableProcessors()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        const int count = CPU_COUNT(&mask);
        if (count > 0)
            return count;
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

} // namespace

int DefaultParallelThreadCount()
{
    return std::max(1, UsableProcessors() - 1);
}

int ThreadsForWork(double work, double workPerThread, int threadCount)
{
    const int most = threadCount > 0 ? threadCount : DefaultParallelThreadCount();
    if (!(work > 0) || !(workPerThread > 0))
        return 1;
    const double wanted = std::floor(work / workPerThread);
    return wanted >= most ? most : std::max(1, static_cast<int>(wanted));
}

namespace {

// Collects the first exception of any thread and tells the others to stop.
class FirstFailure {
public:
    bool Stopped() const { return m_stopped.load(std::memory_order_relaxed); }
    void Record(std::exception_ptr e)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_error)
            m_error = e;
        m_stopped.store(true, std::memory_order_relaxed);
    }
    void RethrowIfAny()
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    std::atomic<bool> m_stopped{false};
    std::mutex m_lock;
    std::exception_ptr m_error;
};

void RunOne(const std::function<void(int, int)>& body, int index, int thread, FirstFailure& failure)
{
    if (failure.Stopped())
        return;
    try {
        body(index, thread);
    } catch (...) {
        failure.Record(std::current_exception());
    }
}

} // namespace

void ParallelFor(int count, int threadCount, const std::function<void(int, int)>& body)
{
    if (count <= 0)
        return;
    const int threads = std::clamp(threadCount, 1, count);
    FirstFailure failure;
    if (threads == 1) {
        for (int i = 0; i < count && !failure.Stopped(); ++i)
            RunOne(body, i, 0, failure);
        failure.RethrowIfAny();
        return;
    }
    // Indices are handed out in runs, a few per thread and round, so that short
    // bodies do not spend their time on the hand-out.
    const int chunk = std::max(1, count / (threads * 16));
    std::atomic<int> next{0};
    auto work = [&](int thread) {
        for (int first = next.fetch_add(chunk); first < count; first = next.fetch_add(chunk))
            for (int i = first; i < std::min(count, first + chunk); ++i)
                RunOne(body, i, thread, failure);
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work, t);
    work(0);
    for (auto& t : pool)
        t.join();
    failure.RethrowIfAny();
}
