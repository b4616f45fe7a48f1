#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

#ifdef VANTREL_PARALLEL_STD_THREAD
// ThreadSanitizer cannot see the synchronisation inside an uninstrumented
// libgomp, so sanitizer builds run the same loop on std::thread, which it does see.
#include <thread>
#include <vector>
#else
#include <omp.h>
#endif

int DefaultParallelThreadCount()
{
#ifdef VANTREL_PARALLEL_STD_THREAD
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
#else
    const int processors = omp_get_num_procs();
#endif
    return std::max(1, processors - 1);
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
#ifdef VANTREL_PARALLEL_STD_THREAD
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
#else
#pragma omp parallel for num_threads(threads) schedule(dynamic, chunk)
    for (int i = 0; i < count; ++i)
        RunOne(body, i, omp_get_thread_num(), failure);
#endif
    failure.RethrowIfAny();
}
