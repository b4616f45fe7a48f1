// The progress window driven by the polling loop of a real analysis run:
// the bar and the average-error text follow the worker, the window's Cancel
// button stops the run, and the event loop keeps serving events meanwhile.
// Writes <build>/screenshots/responserunner/progress-running.png and
// progress-cancelling.png.
#include "CalcThread.h"
#include "RunnerTestJob.h"
#include "ScreenshotFolder.h"
#include "SubCalcProgressDlg.h"
#include "SubCalcProgressView.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString ShotPath(const char* name)
{
    return ScreenshotFolder(QStringLiteral("responserunner")) + QLatin1Char('/') + QString::fromLatin1(name);
}

TEST(CalcProgressDialog, CancelButtonStopsARunningAnalysis)
{
    WorkFolder folder;
    ASSERT_TRUE(folder.Ok());
    EqFemJob job = EndlessColumnJob();
    CSubCalcProgressDlg dialog;
    dialog.show();
    SubCalcProgressView view(dialog);
    CalcThreadB worker;
    worker.SetJob(&job, folder.Path());

    // A timer of the page's own: it must keep firing while the run goes on.
    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
    other.start(10);
    // Presses Cancel once the bar has moved; the pictures on the way.
    int shownProgress = 0;
    bool shotRunning = false, shotCancelling = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        shownProgress = std::max(shownProgress, dialog.ProgressBar()->value());
        if (dialog.IsCancelled()) {
            if (!shotCancelling)
                shotCancelling = dialog.grab().toImage().save(ShotPath("progress-cancelling.png"));
            return;
        }
        if (shownProgress > 10) {
            shotRunning = dialog.grab().toImage().save(ShotPath("progress-running.png"));
            dialog.CancelButton()->click();
        }
    });
    driver.start(20);

    testing::internal::CaptureStdout();
    const CalcRunOutcome outcome = RunCalcWorker(worker, view);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(outcome, CalcRunOutcome::Cancelled);
    EXPECT_GT(shownProgress, 10);
    EXPECT_GT(ticks, 5);
    EXPECT_TRUE(shotRunning);
    EXPECT_FALSE(dialog.CancelButton()->isEnabled());
    EXPECT_FALSE(worker.IsRunning());
}

// The real worker, seen by the loop as running for one poll more after its
// run has ended (and without the early wake-up at its end), so that a poll
// shows what the finished run reported however fast the run was: a small
// column takes milliseconds, less than a poll on a fast machine.
class OnePollAfterTheEnd : public CalcWorkerState {
public:
    explicit OnePollAfterTheEnd(CalcWorkerState& worker) : m_worker(worker) {}
    bool StartWorker(unsigned stackSize, std::function<void()>) override
    {
        return m_worker.StartWorker(stackSize, nullptr);
    }
    bool WorkerRunning() const override { return m_worker.WorkerRunning() || m_pollsAfterTheEnd++ == 0; }
    void StopWorker() override { m_worker.StopWorker(); }
    void JoinWorker() override { m_worker.JoinWorker(); }
    int GetProgress() const override { return m_worker.GetProgress(); }
    double GetAverageChange() const override { return m_worker.GetAverageChange(); }
    bool GetResult() const override { return m_worker.GetResult(); }

private:
    CalcWorkerState& m_worker;
    mutable int m_pollsAfterTheEnd = 0;
};

TEST(CalcProgressDialog, AFinishedRunShowsItsAverageChange)
{
    WorkFolder folder;
    ASSERT_TRUE(folder.Ok());
    // Two passes: the change of the last one is well above the 0.001 % the
    // window shows at the least.
    EqFemJob job = ColumnJob(41, 4096, 2, 1e-12);
    CSubCalcProgressDlg dialog;
    dialog.show();
    SubCalcProgressView view(dialog);
    EXPECT_EQ(dialog.ProgressBar()->maximum(), 100);
    CalcThreadB worker;
    worker.SetJob(&job, folder.Path());
    OnePollAfterTheEnd polled(worker);
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunCalcWorker(polled, view, CalcPollOptions{10, 0}), CalcRunOutcome::Succeeded);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(job.GetResponsePeaks().size(), 41u);
    // The text is the run's last average change in per cent: "12.345 %".
    const QString text = dialog.AverageErrorText()->text();
    EXPECT_EQ(text.toStdString(), QString::asprintf("%.3f %%", worker.GetAverageChange() * 100).toStdString());
    EXPECT_TRUE(text.endsWith(QLatin1String(" %"))) << text.toStdString();
}

} // namespace
