// The fitting library's "data.txt": the parser, and for a problem of a few
// points the fit itself (bounded by the library's own time limit).
#include "FitProblem.h"
#include "FitSolver.h"
#include "FuzzScratch.h"

#include <string_view>

namespace {
// Larger problems run the same code, only longer.
constexpr size_t kPointsFitted = 16;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto problem = lomvark::ParseDataText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (problem && !problem->points.empty() && problem->points.size() <= kPointsFitted)
        (void)lomvark::SolveFit(*problem);
    return 0;
}
