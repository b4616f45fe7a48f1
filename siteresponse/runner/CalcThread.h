#pragma once
// The two workers of the one-dimensional analysis: CalcThreadB runs a
// response-ratio run, CalcThread a wave pull-back run, of an EqFemJob that
// the starting page owns (it must outlive the thread). The analysis writes
// the progress (0..99, restarting every pass) and the average change of the
// moduli (a fraction; NO_VALUE before the first pass) straight into the
// worker, where the user-interface thread reads them while it polls.
//
// RunCalcWorker is the polling protocol of the pages: start, show progress
// and average change every 50 ms while the event loop keeps running, stop on
// Cancel and wait for the thread, join. The wait ends as soon as the worker
// is done, not on the next poll.
#include "EqFemJob.h"
#include "NoValue.h"
#include "Thread.h"

#include <atomic>
#include <functional>
#include <string>

// What the polling loop needs of a worker.
class CalcWorkerState {
public:
    virtual ~CalcWorkerState() = default;
    // onFinish, when given, is called on the worker's thread when its work is
    // done, before WorkerRunning() turns false.
    virtual bool StartWorker(unsigned stackSize, std::function<void()> onFinish) = 0;
    virtual bool WorkerRunning() const = 0;
    virtual void StopWorker() = 0;
    virtual void JoinWorker() = 0;
    virtual int GetProgress() const = 0;
    virtual double GetAverageChange() const = 0;
    virtual bool GetResult() const = 0;
};

template <class T>
class CalcWorker : public Q::Thread<T>, public CalcWorkerState {
public:
    // Stops and joins a running thread while the members it writes still exist.
    ~CalcWorker() override { this->StopAndJoin(); }

    // Stores both; progress 0, average change unset, result false.
    void SetJob(EqFemJob* job, std::string workFolder)
    {
        m_job = job;
        m_workFolder = std::move(workFolder);
        m_progress.store(0);
        m_averageChange.store(NO_VALUE);
        m_result.store(false);
    }

    bool StartWorker(unsigned stackSize, std::function<void()> onFinish) override
    {
        return this->Start(stackSize, std::move(onFinish));
    }
    bool WorkerRunning() const override { return this->IsRunning(); }
    void StopWorker() override { this->RequestStop(); }
    void JoinWorker() override { this->Join(); }
    int GetProgress() const override { return m_progress.load(std::memory_order_relaxed); }
    double GetAverageChange() const override { return m_averageChange.load(std::memory_order_relaxed); }
    bool GetResult() const override { return m_result.load(); }

protected:
    // Runs one of the job's runs; an exception leaves the result false.
    template <class Body>
    void RunJob(Body body)
    {
        if (!m_job)
            return;
        try {
            m_result.store(body(*m_job, this->StopFlagAddress(), &m_progress, &m_averageChange, m_workFolder));
        } catch (...) {
        }
    }

private:
    EqFemJob* m_job = nullptr;
    std::string m_workFolder;
    std::atomic<int> m_progress{0};
    std::atomic<double> m_averageChange{NO_VALUE};
    std::atomic<bool> m_result{false};
};

class CalcThreadB : public CalcWorker<CalcThreadB> {
public:
    void Run();  // EqFemJob::RunResponseRatio
};

class CalcThread : public CalcWorker<CalcThread> {
public:
    void Run();  // EqFemJob::RunPullBack
};

// What the polling loop shows and asks: the progress window of the pages.
class CalcProgressView {
public:
    virtual ~CalcProgressView() = default;
    virtual bool IsCancelled() const = 0;
    // progress 0..100; averageChangePercent NO_VALUE while unknown.
    virtual void Show(int progress, double averageChangePercent) = 0;
};

enum class CalcRunOutcome {
    StartFailed,  // the thread could not be started
    Cancelled,    // the user cancelled, whatever the run's result
    Failed,       // the run ended with false
    Succeeded,
};

struct CalcPollOptions {
    int intervalMs = 50;
    // The polls after Cancel, while the worker is on its way out: short, so
    // that the window is back as soon as the work has stopped.
    int stopIntervalMs = 5;
    unsigned stackSize = 0;
};

// Starts the worker (SetJob done), then polls it every interval while a local
// event loop keeps serving the application's events: on Cancel the worker is
// asked to stop and the loop goes on, polling at the stop interval, until it
// has left; otherwise the view shows the progress and the average change
// x 100. The worker's end quits the loop at once: as its last act it writes to
// an event counter (an eventfd) that the loop watches; a poll that finds the
// worker gone ends it too. Then the worker is joined.
CalcRunOutcome RunCalcWorker(CalcWorkerState& worker, CalcProgressView& view, const CalcPollOptions& options = {});
