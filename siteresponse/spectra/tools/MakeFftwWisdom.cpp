// make_fftw_wisdom <output>: writes the C++ table of FFTW planner wisdom that
// ComplexFftPlan imports before planning, one entry for each power of two
// 2^0 .. 2^kFftwWisdomMaxLog2: the wisdom of the three plans of that length,
// recorded by this build of FFTW on the build machine. Planning a length from
// its wisdom takes a fraction of a millisecond instead of several, and gives
// the plan that planning without wisdom gives.
#include "FftwPlans.h"

#include <fftw3.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::string text = "// Written by make_fftw_wisdom at build time.\n"
                       "static const char* const kFftwWisdom[] = {\n";
    for (int k = 0; k <= kFftwWisdomMaxLog2; ++k) {
        fftw_forget_wisdom();
        const int n = 1 << k;
        for (void* plan : {MakeForwardFftwPlan(n), MakeBackwardFftwPlan(n), MakeBackwardRealFftwPlan(n)})
            if (plan)
                fftw_destroy_plan(static_cast<fftw_plan>(plan));
        char* wisdom = fftw_export_wisdom_to_string();
        if (!wisdom || std::strstr(wisdom, ")w\""))
            return 1;
        text += "    R\"w(" + std::string(wisdom) + ")w\",\n";
        fftw_free(wisdom);
    }
    text += "};\n";
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
