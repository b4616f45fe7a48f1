#pragma once
// One run of the one-dimensional engine on the seven input files of a work
// folder: the equivalent-linear analysis in the frequency domain (or one
// complex-response pass with the small-strain properties), as a response run
// (peak acceleration of every node) or a pull-back run (the input motion that
// produces the observed one).
#include <atomic>
#include <string>
#include <vector>

class CEqFemModel;

class EqFemSolverJob {
public:
    EqFemSolverJob(std::string listPath, std::string workFolder)
        : m_listPath(std::move(listPath)), m_workFolder(std::move(workFolder))
    {
    }

    void SetEquivalentLinear(bool on) { m_equivalentLinear = on; }
    void SetRatioOutput(bool on) { m_ratioOutput = on; }
    // Threads for the frequencies and elements; 0 (the default): as many as
    // the work is worth, at most one less than the processors. The results do
    // not depend on it.
    void SetThreadCount(int count) { m_threadCount = count; }

    // Runs the analysis. Another thread may set *stop at any time, and may read
    // *progress (0 .. 99, restarting every pass) and *averageChange (the mean
    // relative change of the moduli in the last pass) at any time; any of the
    // pointers may be null. On true the results are appended to *result: the
    // input motion in gal (N values) for a pull-back run, or the peak absolute
    // acceleration of every node in m/s2, top first, for a response run with
    // the ratio output. False when stopped, when the input cannot be read, when
    // a solve fails, when a number of the run is not finite ("ERROR:NotFinite"),
    // or for a response run without the ratio output.
    bool Run(const std::atomic<bool>* stop, std::atomic<int>* progress, std::atomic<double>* averageChange,
             std::vector<double>* result) const;

    // The same on a model of the caller's, which is left as the analysis ends
    // (materials in their last state) instead of being reset.
    bool Analyse(CEqFemModel& model, const std::atomic<bool>* stop, std::atomic<int>* progress,
                 std::atomic<double>* averageChange, std::vector<double>* result) const;

private:
    std::string m_listPath;
    std::string m_workFolder;
    bool m_equivalentLinear = false;
    bool m_ratioOutput = false;
    int m_threadCount = 0;
};
