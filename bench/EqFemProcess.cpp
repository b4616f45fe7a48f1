// eqfem_process <work folder> [threads]: one response run of the engine on
// the seven input files of the folder, as a process of its own; writes the
// node peaks (m/s2) to "peaks.txt" there. Exit code 0 on success.
#include "EqFemSolverJob.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // A process of one run keeps what it frees for its own later requests:
    // memory handed back to the system (a large block is a mapping of its own,
    // freed memory at the top of the heap is trimmed) is faulted in afresh at
    // the next request, which costs this short process more than keeping it.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    const std::string folder = argv[1];
    EqFemSolverJob job(folder + "input_EQFEM_FF.inp", folder);
    job.SetEquivalentLinear(true);
    job.SetRatioOutput(true);
    if (argc > 2)
        job.SetThreadCount(std::atoi(argv[2]));
    std::vector<double> peaks;
    if (!job.Run(nullptr, nullptr, nullptr, &peaks))
        return 1;
    // Written afresh, as the program writes the engine's files: rewriting a
    // file in place makes this file system free its blocks and flush the new
    // ones at once, milliseconds the run would spend waiting.
    const std::string peaksPath = folder + "peaks.txt";
    std::remove(peaksPath.c_str());
    std::FILE* out = std::fopen(peaksPath.c_str(), "w");
    if (!out)
        return 1;
    for (double p : peaks)
        std::fprintf(out, "%.17g\n", p);
    return std::fclose(out) == 0 ? 0 : 1;
}
