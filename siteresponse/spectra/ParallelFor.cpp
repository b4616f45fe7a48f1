#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <sched.h>
#include <semaphore>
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

// The loop threads of the process, kept from one loop to the next. Each sleeps
// on its own semaphore between loops (no thread waits busily, so nothing that
// runs beside the program is slowed), and a loop wakes just the threads it
// uses: starting a loop costs a wake-up a thread instead of a thread's
// creation, which on a loop of some milliseconds was a tenth of its time. One
// loop at a time has the threads; a loop started while they are in use (by
// another thread's loop, or from inside a loop's body) starts threads of its
// own for its duration, as every loop did before. The pool is never
// destroyed: its threads sleep until the process ends.
class LoopThreads {
public:
    static LoopThreads& Instance()
    {
        static LoopThreads* const pool = new LoopThreads;
        return *pool;
    }

    // Runs work(1) .. work(helpers) on pool threads while the calling thread
    // runs work(0), and returns when all are done; false (nothing run) when
    // the pool is in use. work must not throw.
    bool Run(int helpers, const std::function<void(int)>& work)
    {
        // Taken by one loop at a time; a loop on the thread that holds it (a
        // nested one) finds it taken as any other does.
        bool expected = false;
        if (!m_inUse.compare_exchange_strong(expected, true, std::memory_order_acquire))
            return false;
        struct Release {
            std::atomic<bool>& flag;
            ~Release() { flag.store(false, std::memory_order_release); }
        } release{m_inUse};
        while (static_cast<int>(m_workers.size()) < helpers) {
            auto worker = std::make_unique<Worker>();
            Worker* const w = worker.get();
            const int index = static_cast<int>(m_workers.size()) + 1;
            w->thread = std::thread([this, w, index] { Serve(*w, index); });
            m_workers.push_back(std::move(worker));
        }
        m_work = &work;
        m_running.store(helpers, std::memory_order_relaxed);
        for (int i = 0; i < helpers; ++i)
            m_workers[static_cast<size_t>(i)]->go.release();
        work(0);
        if (helpers > 0)
            m_finished.acquire();
        m_work = nullptr;
        return true;
    }

private:
    struct Worker {
        std::binary_semaphore go{0};
        std::thread thread;
    };

    void Serve(Worker& worker, int index)
    {
        for (;;) {
            worker.go.acquire();
            (*m_work)(index);
            if (m_running.fetch_sub(1, std::memory_order_acq_rel) == 1)
                m_finished.release();
        }
    }

    std::atomic<bool> m_inUse{false};
    std::vector<std::unique_ptr<Worker>> m_workers;
    const std::function<void(int)>* m_work = nullptr;
    std::atomic<int> m_running{0};
    std::binary_semaphore m_finished{0};
};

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
    // bodies do not spend their time on the hand-out; the last round one at a
    // time, so that the threads end together. Each thread takes the run the
    // counter gives it, so the runs never overlap whatever the step.
    const int chunk = std::max(1, count / (threads * 16));
    const int singlesFrom = std::max(0, count - threads * chunk);
    std::atomic<int> next{0};
    const std::function<void(int)> work = [&](int thread) {
        for (;;) {
            const int step = next.load(std::memory_order_relaxed) < singlesFrom ? chunk : 1;
            const int first = next.fetch_add(step);
            if (first >= count)
                return;
            for (int i = first; i < std::min(count, first + step); ++i)
                RunOne(body, i, thread, failure);
        }
    };
    if (!LoopThreads::Instance().Run(threads - 1, work)) {
        std::vector<std::thread> own;
        own.reserve(static_cast<size_t>(threads - 1));
        for (int t = 1; t < threads; ++t)
            own.emplace_back(work, t);
        work(0);
        for (auto& t : own)
            t.join();
    }
    failure.RethrowIfAny();
}
