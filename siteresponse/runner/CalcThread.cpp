#include "CalcThread.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <sys/eventfd.h>
#include <unistd.h>

void CalcThreadB::Run()
{
    RunJob([](EqFemJob& job, const std::atomic<bool>* stop, std::atomic<int>* progress,
              std::atomic<double>* change, const std::string& folder) {
        return job.RunResponseRatio(stop, progress, change, folder);
    });
}

void CalcThread::Run()
{
    RunJob([](EqFemJob& job, const std::atomic<bool>* stop, std::atomic<int>* progress,
              std::atomic<double>* change, const std::string& folder) {
        return job.RunPullBack(stop, progress, change, folder);
    });
}

CalcRunOutcome RunCalcWorker(CalcWorkerState& worker, CalcProgressView& view, const CalcPollOptions& options)
{
    // The worker's last act writes to an event counter that the loop watches,
    // so the wait ends as soon as the worker is done. The counter exists before
    // the worker starts and is closed only after the worker is joined; a count
    // the loop never read goes with it. The hand-over is a plain write and
    // read of a file descriptor: no object is shared between the two threads.
    QEventLoop loop;
    const int doneFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::unique_ptr<QSocketNotifier> doneNotifier;
    if (doneFd >= 0) {
        doneNotifier = std::make_unique<QSocketNotifier>(doneFd, QSocketNotifier::Read);
        QObject::connect(doneNotifier.get(), &QSocketNotifier::activated, &loop, [&loop, doneFd] {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = ::read(doneFd, &count, sizeof count);
            loop.quit();
        });
    }
    const auto quitLoop = [doneFd] {
        if (doneFd < 0)
            return;  // no counter: the next poll finds the worker gone
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(doneFd, &one, sizeof one);
    };
    const auto closeDone = [&] {
        doneNotifier.reset();
        if (doneFd >= 0)
            ::close(doneFd);
    };
    if (!worker.StartWorker(options.stackSize, quitLoop)) {
        closeDone();
        return CalcRunOutcome::StartFailed;
    }
    bool cancelled = false;
    if (worker.WorkerRunning()) {
        QTimer timer;
        timer.setInterval(options.intervalMs);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            if (!worker.WorkerRunning()) {
                loop.quit();
                return;
            }
            if (cancelled)
                return;
            if (view.IsCancelled()) {
                cancelled = true;
                worker.StopWorker();
                timer.setInterval(options.stopIntervalMs);
                return;
            }
            const double change = worker.GetAverageChange();
            view.Show(worker.GetProgress(), HasValue(change) ? change * 100 : NO_VALUE);
        });
        timer.start();
        loop.exec();
    }
    worker.JoinWorker();
    closeDone();
    if (cancelled)
        return CalcRunOutcome::Cancelled;
    return worker.GetResult() ? CalcRunOutcome::Succeeded : CalcRunOutcome::Failed;
}
