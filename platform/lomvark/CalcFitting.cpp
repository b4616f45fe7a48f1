#include "Lomvark.h"
#include "FitProblem.h"
#include "FitSolver.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kDataFile = "data.txt";
constexpr const char* kOutputFile = "output.txt";
// Far beyond any laboratory series; a larger file is not a fitting problem.
constexpr std::streamoff kMaxDataBytes = 16 * 1024 * 1024;

bool ReadDataFile(std::string& text)
{
    std::ifstream in(kDataFile, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxDataBytes)
        return false;
    in.seekg(0, std::ios::beg);
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    return in.gcount() == size;
}

std::string FormatOutput(const lomvark::FitResult& result)
{
    std::string out;
    char line[64];
    std::snprintf(line, sizeof line, "%.16e\r\n", result.residualNorm);
    out += line;
    for (double p : result.params) {
        std::snprintf(line, sizeof line, "%.16e\r\n", p);
        out += line;
    }
    return out;
}

// Writes a sibling file and renames it to "output.txt", so that a reader never
// sees half an answer: it finds the old answer, none, or the whole new one. The
// old file is removed just before the rename, because on ext4 a rename over an
// existing file (like a truncating rewrite) forces the new file's data to disk
// first, which costs far more than the fit itself.
bool WriteOutputFile(const std::string& content)
{
    char tempName[] = "output.txt.XXXXXX";
    const int fd = ::mkstemp(tempName);
    if (fd < 0)
        return false;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(tempName);
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    ok = (std::fclose(f) == 0) && ok;
    if (ok)
        ::unlink(kOutputFile);
    ok = ok && std::rename(tempName, kOutputFile) == 0;
    if (!ok)
        ::unlink(tempName);
    return ok;
}

int Fail(int status)
{
    // No answer must never look like one: an old "output.txt" goes too.
    ::unlink(kOutputFile);
    return status;
}

} // namespace

extern "C" int CalcFitting()
{
    std::string text;
    if (!ReadDataFile(text))
        return Fail(LOMVARK_NO_DATA);
    const auto problem = lomvark::ParseDataText(text);
    if (!problem || problem->points.empty())
        return Fail(LOMVARK_BAD_DATA);
    const lomvark::FitResult result = lomvark::SolveFit(*problem);
    if (!result.ok)
        return Fail(LOMVARK_NO_FIT);
    if (!WriteOutputFile(FormatOutput(result)))
        return Fail(LOMVARK_NO_OUTPUT);
    return LOMVARK_OK;
}
