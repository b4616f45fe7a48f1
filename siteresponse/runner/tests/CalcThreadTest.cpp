// The worker threads and the polling loop without a window: start rules,
// results equal to a direct run, progress reaching the view, a bounded stop.
#include "CalcThread.h"
#include "RunnerTestJob.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the condition holds or the time is up; true when it held.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A view that records what it was shown and cancels when asked to.
class RecordingView : public CalcProgressView {
public:
    bool IsCancelled() const override { return cancelAfterProgress >= 0 && maxProgress > cancelAfterProgress; }
    void Show(int progress, double change) override
    {
        ++shows;
        maxProgress = std::max(maxProgress, progress);
        if (HasValue(change))
            lastChange = change;
    }
    int cancelAfterProgress = -1;
    int shows = 0;
    int maxProgress = -1;
    double lastChange = NO_VALUE;
};

TEST(CalcThread, FinishedRunEqualsADirectRunAndStartIsRefusedUntilJoined)
{
    WorkFolder threaded, direct;
    ASSERT_TRUE(threaded.Ok() && direct.Ok());
    EqFemJob job = ColumnJob(21, 1024, 4, 0.02);
    EqFemJob reference = job;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(reference.RunResponseRatio(nullptr, nullptr, nullptr, direct.Path()));

    CalcThreadB worker;
    worker.SetJob(&job, threaded.Path());
    EXPECT_EQ(worker.GetAverageChange(), NO_VALUE);
    EXPECT_FALSE(worker.Start(1 << 20));  // only the default stack
    EXPECT_FALSE(worker.IsRunning());
    ASSERT_TRUE(worker.Start(0));
    EXPECT_FALSE(worker.Start(0));  // a thread exists: refused
    EXPECT_TRUE(WaitFor([&] { return !worker.IsRunning(); }, std::chrono::seconds(60)));
    EXPECT_FALSE(worker.Start(0));  // finished but not joined: refused still
    worker.Join();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(worker.GetResult());
    EXPECT_EQ(job.GetResponsePeaks(), reference.GetResponsePeaks());
    EXPECT_GE(worker.GetAverageChange(), 0.0);

    // The pull-back worker runs the other body.
    EqFemJob back = ColumnJob(6, 256, 1, 0.02);
    back.m_pullBackAnalysis = true;
    back.m_inputNode = 0;
    CalcThread pull;
    pull.SetJob(&back, threaded.Path());
    RecordingView view;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunCalcWorker(pull, view), CalcRunOutcome::Succeeded);
    testing::internal::GetCapturedStdout();
    EXPECT_GE(back.GetPulledBackWave().size(), 256u);  // the record extended to a power of two
    EXPECT_TRUE(back.GetResponsePeaks().empty());

    // A worker without a job ends at once with false.
    CalcThreadB idle;
    idle.SetJob(nullptr, threaded.Path());
    EXPECT_EQ(RunCalcWorker(idle, view), CalcRunOutcome::Failed);
}

TEST(CalcThread, ProgressReachesTheViewAndCancelStopsALongRunQuickly)
{
    WorkFolder folder;
    ASSERT_TRUE(folder.Ok());
    EqFemJob job = EndlessColumnJob();
    CalcThreadB worker;
    worker.SetJob(&job, folder.Path());
    RecordingView view;
    view.cancelAfterProgress = 5;
    testing::internal::CaptureStdout();
    const auto start = Clock::now();
    const CalcRunOutcome outcome = RunCalcWorker(worker, view);
    const auto took = Clock::now() - start;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(outcome, CalcRunOutcome::Cancelled);
    EXPECT_GT(view.shows, 0);
    EXPECT_GT(view.maxProgress, 5);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_LT(took, std::chrono::seconds(60));

    // The stop itself, timed from the request.
    EqFemJob again = EndlessColumnJob();
    CalcThreadB second;
    second.SetJob(&again, folder.Path());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(second.Start(0));
    ASSERT_TRUE(WaitFor([&] { return second.GetProgress() > 0; }, std::chrono::seconds(60)));
    const auto asked = Clock::now();
    second.RequestStop();
    const bool stopped = WaitFor([&] { return !second.IsRunning(); }, std::chrono::seconds(5));
    const auto latency = Clock::now() - asked;
    second.Join();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(second.GetResult());
    std::printf("stop latency %.1f ms\n", std::chrono::duration<double, std::milli>(latency).count());
}

TEST(CalcThread, TheWaitEndsWhenTheWorkerIsDoneNotOnTheNextPoll)
{
    WorkFolder folder;
    ASSERT_TRUE(folder.Ok());
    // A poll so slow that only the worker's own end can stop the wait; a
    // watchdog ends every event loop should it not.
    CalcPollOptions slow;
    slow.intervalMs = 3600 * 1000;
    bool watchdog = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&watchdog] {
        watchdog = true;
        QCoreApplication::exit(1);
    });
    guard.start(std::chrono::seconds(120));
    const struct {
        int nodes, samples, iterations;
        bool job;
        CalcRunOutcome outcome;
    } cases[] = {
        {6, 256, 2, true, CalcRunOutcome::Succeeded},
        {6, 256, 2, false, CalcRunOutcome::Failed},  // no job: ends before the loop can start
    };
    for (const auto& c : cases) {
        EqFemJob job = ColumnJob(c.nodes, c.samples, c.iterations, 0.02);
        CalcThreadB worker;
        worker.SetJob(c.job ? &job : nullptr, folder.Path());
        RecordingView view;
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunCalcWorker(worker, view, slow), c.outcome);
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(worker.IsRunning());
        EXPECT_EQ(view.shows, 0);  // no poll came
        // The worker can run again, under the same protocol.
        worker.SetJob(c.job ? &job : nullptr, folder.Path());
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunCalcWorker(worker, view, slow), c.outcome);
        testing::internal::GetCapturedStdout();
    }
    EXPECT_FALSE(watchdog);
}

TEST(CalcThread, DestroyingARunningWorkerStopsAndWaits)
{
    WorkFolder folder;
    ASSERT_TRUE(folder.Ok());
    EqFemJob job = EndlessColumnJob();
    testing::internal::CaptureStdout();
    {
        CalcThreadB worker;
        worker.SetJob(&job, folder.Path());
        ASSERT_TRUE(worker.Start(0));
        ASSERT_TRUE(WaitFor([&] { return worker.GetProgress() > 0; }, std::chrono::seconds(60)));
    }  // the destructor asks the thread to stop and joins it
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(job.GetResponsePeaks().empty());
}

} // namespace
