#include "CalcThread.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>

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

bool IsNormalValue(double v)
{
    const int c = std::fpclassify(v);
    return c == FP_NORMAL || c == FP_ZERO;
}

CalcRunOutcome RunCalcWorker(CalcWorkerState& worker, CalcProgressView& view, const CalcPollOptions& options)
{
    // The loop exists before the worker starts, so that the worker's end can
    // always be queued to it; a call still queued when the loop goes is dropped
    // with it (the worker has queued it before it can be seen not running).
    QEventLoop loop;
    const auto quitLoop = [&loop] { QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection); };
    if (!worker.StartWorker(options.stackSize, quitLoop))
        return CalcRunOutcome::StartFailed;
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
    if (cancelled)
        return CalcRunOutcome::Cancelled;
    return worker.GetResult() ? CalcRunOutcome::Succeeded : CalcRunOutcome::Failed;
}
