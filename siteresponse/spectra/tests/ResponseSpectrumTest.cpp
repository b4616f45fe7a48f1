#include "ParallelFor.h"
#include "Spectra.h"
#include "TestSeries.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <random>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <sched.h>

namespace {


// The same oscillator, x'' + 2 h w x' + w^2 x = -a(t) with a(t) linear between
// samples, integrated by classical Runge-Kutta with many sub-steps a sample.
double RungeKuttaPeak(const std::vector<double>& a, double dt, double f)
{
    const double h = 0.05;
    const double w = 2.0 * std::numbers::pi * f;
    const int sub = 400;
    const double step = dt / sub;
    auto accel = [&](double x, double v, double ag) { return -ag - 2.0 * h * w * v - w * w * x; };
    double x = 0.0, v = -a[0] * dt, peak = 0.0;
    for (size_t j = 1; j < a.size(); ++j) {
        for (int s = 0; s < sub; ++s) {
            const double g0 = a[j - 1] + (a[j] - a[j - 1]) * s / sub;
            const double g1 = a[j - 1] + (a[j] - a[j - 1]) * (s + 0.5) / sub;
            const double g2 = a[j - 1] + (a[j] - a[j - 1]) * (s + 1.0) / sub;
            const double k1x = v, k1v = accel(x, v, g0);
            const double k2x = v + step / 2 * k1v, k2v = accel(x + step / 2 * k1x, v + step / 2 * k1v, g1);
            const double k3x = v + step / 2 * k2v, k3v = accel(x + step / 2 * k2x, v + step / 2 * k2v, g1);
            const double k4x = v + step * k3v, k4v = accel(x + step * k3x, v + step * k3v, g2);
            x += step / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
            v += step / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
        }
        peak = std::max(peak, std::fabs(2.0 * h * w * v + w * w * x));
    }
    return peak;
}

// The recurrence of one frequency exactly as written, one oscillator at a time.
double PlainPeak(const std::vector<double>& a, double dt, double f)
{
    const double h = 0.05;
    const double w = 2.0 * std::numbers::pi * f;
    const double wd = w * std::sqrt(1.0 - h * h);
    const double E = std::exp(-h * w * dt), S = std::sin(wd * dt), C = std::cos(wd * dt);
    const double t1 = (2.0 * h * h - 1.0) / (w * w * dt), t2 = 2.0 * h / (w * w * w * dt);
    const double a11 = E * (h * w / wd * S + C), a12 = E * S / wd;
    const double a21 = -E * (w * w) / wd * S, a22 = E * (C - h * w / wd * S);
    const double b11 = E * ((t1 + h / w) * S / wd + (t2 + 1.0 / (w * w)) * C) - t2;
    const double b12 = -E * (t1 * S / wd + t2 * C) - 1.0 / (w * w) + t2;
    const double b21 = E * ((t1 + h / w) * (C - h * w / wd * S) - (t2 + 1.0 / (w * w)) * (wd * S + h * w * C))
                       + 1.0 / (w * w * dt);
    const double b22 = -E * (t1 * (C - h * w / wd * S) - t2 * (wd * S + h * w * C)) - 1.0 / (w * w * dt);
    double x = 0.0, v = -a[0] * dt, peak = 0.0;
    for (size_t j = 1; j < a.size(); ++j) {
        const double xn = a11 * x + a12 * v + b11 * a[j - 1] + b12 * a[j];
        const double vn = a21 * x + a22 * v + b21 * a[j - 1] + b22 * a[j];
        peak = std::max(peak, std::fabs(2.0 * h * w * vn + (w * w) * xn));
        x = xn;
        v = vn;
    }
    return peak;
}

} // namespace

TEST(ResponseSpectrum, AgreesWithAFineStepIntegration)
{
    const double dt = 0.02;
    std::vector<double> a = RandomSeries(64, 5, 300.0);
    a[0] = 150.0;  // a first sample that is not 0 starts the oscillator moving
    std::vector<double> f, s;
    ComputeResponseSpectrum(f, s, a, dt);
    ASSERT_EQ(f.size(), 32u);
    ASSERT_EQ(s.size(), 32u);
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_DOUBLE_EQ(f[i], (i + 1) / (64 * dt));
        const double reference = RungeKuttaPeak(a, dt, f[i]);
        EXPECT_NEAR(s[i] / reference, 1.0, 1e-7) << "f = " << f[i];
    }
}

TEST(ResponseSpectrum, ZeroSeriesAndTrivialInput)
{
    std::vector<double> f, s;
    ComputeResponseSpectrum(f, s, std::vector<double>(16, 0.0), 0.01);
    EXPECT_EQ(f.size(), 8u);
    EXPECT_EQ(s, std::vector<double>(8, 0.0));
    // Too short, no time step, or a value that is not finite: nothing.
    for (const auto& [x, dt] : {std::pair<std::vector<double>, double>{{3.0}, 0.01}, {{}, 0.01}, {{1.0, 2.0}, 0.0},
                                {{1.0, std::nan(""), 0.0, 0.0}, 0.01}, {{0.0, 0.0, 0.0, HUGE_VAL}, 0.01}}) {
        f = {1.0};
        s = {1.0};
        ComputeResponseSpectrum(f, s, x, dt);
        EXPECT_TRUE(f.empty());
        EXPECT_TRUE(s.empty());
    }
}

TEST(ResponseSpectrum, SameDigitsOnAnyNumberOfThreads)
{
    // 100 frequencies: the last group of oscillators is a partial one.
    const std::vector<double> a = RandomSeries(200, 9, 300.0);
    std::vector<double> f1, s1;
    ComputeResponseSpectrum(f1, s1, a, 0.01, 1);
    ASSERT_EQ(s1.size(), 100u);
    // Grouping the oscillators changes no digit of any of them.
    for (size_t i = 0; i < s1.size(); ++i)
        EXPECT_EQ(s1[i], PlainPeak(a, 0.01, f1[i])) << i;
    for (int threads : {2, 3, 8, 0}) {
        std::vector<double> f, s;
        ComputeResponseSpectrum(f, s, a, 0.01, threads);
        EXPECT_EQ(f, f1) << threads;
        EXPECT_EQ(s, s1) << threads;
    }
}

TEST(ResponseSpectrum, ConcurrentCallersGetTheSerialResults)
{
    // The analysis worker and the user-interface thread both make spectra.
    const std::vector<double> a = RandomSeries(256, 21, 300.0);
    std::vector<double> fr, sr, ff, af;
    double lo, hi, mid;
    ComputeResponseSpectrum(fr, sr, a, 0.01, 1);
    ComputeFourierSpectrum(ff, af, a, 0.01, lo, hi, mid);
    struct Result {
        std::vector<double> f, s, ff, af;
        double lo = 0, hi = 0, mid = 0;
    };
    std::vector<Result> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back([&a, &r] {
            for (int rep = 0; rep < 3; ++rep) {
                ComputeResponseSpectrum(r.f, r.s, a, 0.01, 2);
                ComputeFourierSpectrum(r.ff, r.af, a, 0.01, r.lo, r.hi, r.mid);
            }
        });
    for (auto& t : threads)
        t.join();
    for (const Result& r : results) {
        EXPECT_EQ(r.s, sr);
        EXPECT_EQ(r.af, af);
        EXPECT_EQ(r.lo, lo);
        EXPECT_EQ(r.hi, hi);
    }
}

TEST(ParallelFor, RunsEveryIndexOnceAndPassesOnTheFirstFailure)
{
    for (int threads : {1, 4}) {
        std::vector<std::atomic<int>> hits(50);
        ParallelFor(50, threads, [&](int i, int thread) {
            ASSERT_GE(thread, 0);
            ASSERT_LT(thread, threads);
            hits[i].fetch_add(1);
        });
        for (const auto& h : hits)
            EXPECT_EQ(h.load(), 1);
        EXPECT_THROW(ParallelFor(1000, threads,
                                 [](int i, int) {
                                     if (i == 7)
                                         throw std::runtime_error("index 7");
                                 }),
                     std::runtime_error);
    }
    ParallelFor(0, 4, [](int, int) { FAIL(); });
}

// The kept loop threads: a loop inside a loop's body, loops started at once
// from several threads, a loop wider than any before and a loop after one
// that failed each run every index exactly once with thread numbers in range
// (a pool left busy or a worker given the wrong loop would hang or miss one).
TEST(ParallelFor, NestedConcurrentWiderAndLaterLoopsRunEveryIndexOnce)
{
    auto checkedLoop = [](int count, int threads) {
        std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
        std::atomic<bool> threadInRange{true};
        ParallelFor(count, threads, [&](int i, int thread) {
            if (thread < 0 || thread >= threads)
                threadInRange = false;
            hits[static_cast<size_t>(i)].fetch_add(1);
        });
        int once = 0;
        for (const auto& h : hits)
            once += h.load() == 1;
        return threadInRange.load() && once == count;
    };
    // Nested: every outer index runs a whole inner loop.
    std::atomic<int> innerDone{0};
    ParallelFor(6, 3, [&](int, int) {
        if (checkedLoop(40, 3))
            innerDone.fetch_add(1);
    });
    EXPECT_EQ(innerDone.load(), 6);
    // Concurrent: four threads each run loops of their own.
    std::atomic<int> concurrentDone{0};
    std::vector<std::thread> starters;
    for (int t = 0; t < 4; ++t)
        starters.emplace_back([&] {
            for (int round = 0; round < 20; ++round)
                if (checkedLoop(64, 4))
                    concurrentDone.fetch_add(1);
        });
    for (auto& t : starters)
        t.join();
    EXPECT_EQ(concurrentDone.load(), 80);
    // Wider than every loop before, then narrower, then after a failure.
    EXPECT_TRUE(checkedLoop(500, 2));
    EXPECT_TRUE(checkedLoop(500, 9));
    EXPECT_TRUE(checkedLoop(7, 9));
    EXPECT_THROW(ParallelFor(100, 5, [](int i, int) {
                     if (i % 10 == 3)
                         throw std::runtime_error("failed");
                 }),
                 std::runtime_error);
    EXPECT_TRUE(checkedLoop(300, 5));
}

TEST(ParallelFor, ThreadsSizedToTheWork)
{
    struct Case {
        double work, perThread;
        int most, threads;
    };
    const Case cases[] = {
        {0, 100, 8, 1}, {99, 100, 8, 1}, {350, 100, 8, 3}, {800, 100, 8, 8}, {1e9, 100, 8, 8}, {1e9, 100, 1, 1},
        {500, 0, 8, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThreadsForWork(c.work, c.perThread, c.most), c.threads) << c.work << " " << c.most;
    EXPECT_EQ(ThreadsForWork(1e12, 1, 0), DefaultParallelThreadCount());
}

TEST(ParallelFor, DefaultThreadsFollowTheAffinityMask)
{
    // A thread confined to three processors gets two loop threads, one to one
    // processor gets one; the whole mask comes back afterwards.
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE && cpus.size() < 3; ++c)
        if (CPU_ISSET(c, &all))
            cpus.push_back(c);
    for (size_t take : {size_t(1), size_t(3)}) {
        if (take > cpus.size())
            continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (size_t i = 0; i < take; ++i)
            CPU_SET(cpus[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        const int threads = DefaultParallelThreadCount();
        ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
        EXPECT_EQ(threads, take == 1 ? 1 : 2) << take;
    }
    EXPECT_EQ(DefaultParallelThreadCount(), std::max(1, CPU_COUNT(&all) - 1));
}
