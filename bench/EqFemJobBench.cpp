// The analysis job as the waveform editor runs it, for the two columns the
// editor's users wait for:
//   small: a 20 m column in 10 elements over elastic rock, 4096 samples,
//          equivalent-linear, 4 passes;
//   large: a 500-node column, 32768 samples, 10 passes.
// BM_Job writes the seven input files and runs the engine in this process;
// BM_Process runs the small case as a whole process (start, read the seven
// files, run, write the peaks) with eqfem_process. Threads 0: sized by the
// job to the work. The peak resident memory is reported with each run (run a
// case alone to see its own peak).
#include "BenchSupport.h"
#include "EqFemJob.h"
#include "RunnerTestJob.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

EqFemJob Column(int nodes, double height, int samples, int passes)
{
    EqFemJob job;
    for (int i = 0; i < nodes; ++i)
        job.m_nodeElevations.push_back(height - height * i / (nodes - 1));
    std::mt19937 gen(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (int j = 0; j < samples; ++j) {
        const double t = double(j) / samples;
        job.m_record.push_back(300.0 * noise(gen) * std::exp(-5.0 * t) * std::min(1.0, 20.0 * t));
    }
    job.m_timeStep = 0.01;
    job.m_maxFrequency = 50;
    job.m_tolerance = 1e-12;  // never converged: every pass runs
    job.m_strainRatio = 0.65;
    job.m_maxIterations = passes;
    job.m_equivalentLinear = true;
    job.m_waterLevel = height * 0.75;
    job.m_waterUnitWeight = 9.81;
    job.m_inputNode = nodes - 1;
    job.m_baseUnitWeight = 0.0206;
    job.m_baseVs = 700;
    job.m_baseDamping = 0.02;
    for (int i = 0; i + 1 < nodes; ++i) {
        const double depth = height * (i + 0.5) / (nodes - 1);
        job.m_materials.push_back(HdTestLayer(140 + 30 * std::sqrt(depth)));
    }
    return job;
}

EqFemJob Case(int which)
{
    return which == 0 ? Column(11, 20, 4096, 4) : Column(500, 250, 32768, 10);
}

// Arguments: case (0 small, 1 large), threads (0: sized to the work).
void BM_Job(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    EqFemJob job = Case(static_cast<int>(state.range(0)));
    job.SetThreadCount(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        QuietStdout quiet;
        if (!job.RunResponseRatio(nullptr, nullptr, nullptr, folder))
            state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(job.GetResponsePeaks().data());
    }
    PeakMemory(state);
}
BENCHMARK(BM_Job)
    ->ArgNames({"case", "threads"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 7})  // the default of an 8-core machine
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The small case as a whole process; argument: threads (0: sized to the work).
void BM_Process(benchmark::State& state)
{
    QTemporaryDir dir;
    // EQFEM_INPUT_FOLDER names a folder (with its separator) to keep the input
    // files in, for profiling eqfem_process by hand.
    const QByteArray keep = qgetenv("EQFEM_INPUT_FOLDER");
    const std::string folder = keep.isEmpty() ? dir.path().toStdString() + "/" : keep.toStdString();
    EqFemJob job = Case(0);
    if (!EqFemInputWriter(job, folder, false)) {
        state.SkipWithError("the input files were not written");
        return;
    }
    const std::string program = EQFEM_PROCESS_PATH;
    const std::string threads = std::to_string(state.range(0));
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()),
                        const_cast<char*>(threads.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the process failed");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["child_peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Process)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
