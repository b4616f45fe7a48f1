#include "EqFemInput.h"

#include "CEqFemModel.h"
#include "Saturate.h"

#include <boost/make_shared.hpp>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <numbers>
#include <string_view>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

// The whole text of an input file and its lines without their line ends (LF
// or CR LF), as views into the text. The file is read in one piece and split in
// place: a record of thousands of lines costs one allocation, not one a line.
struct TextLines {
    std::string text;
    std::vector<std::string_view> lines;
};

// Reads the whole of an open file; false on a read error.
bool ReadWhole(int fd, std::string& text)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
        return false;  // a folder counts as a file that cannot be opened
    // The size is a hint only: a file that grows or shrinks meanwhile is read
    // to its end all the same.
    size_t size = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    text.resize(size + 1);
    size_t used = 0;
    for (;;) {
        if (used == text.size())
            text.resize(text.size() * 2);
        const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        used += static_cast<size_t>(got);
    }
    text.resize(used);
    return true;
}

// The next line of rest without its line end (LF or CR LF), and rest moves
// past it; rest must not be empty.
std::string_view NextLine(std::string_view& rest)
{
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// How many lines the text has: one more than its line feeds.
size_t LineCount(std::string_view text)
{
    size_t count = 1;
    for (const char* p = text.data(), *end = p + text.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p)
        ++count;
    return count;
}

// The whole text of a file; false when it cannot be opened or read (a folder
// counts as such).
bool ReadText(const std::string& path, std::string& text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool read = ReadWhole(fd, text);
    ::close(fd);
    if (!read)
        text.clear();
    return read;
}

// The lines of the file's text, as views into it.
void SplitLines(TextLines& file)
{
    file.lines.clear();
    // Room for every line at once: a list grown line by line asks for new
    // memory at every doubling.
    file.lines.reserve(LineCount(file.text));
    for (std::string_view rest = file.text; !rest.empty();)
        file.lines.push_back(NextLine(rest));
}

// False when the file cannot be opened or read (a folder counts as such).
bool ReadLines(const std::string& path, TextLines& file)
{
    file.lines.clear();
    if (!ReadText(path, file.text))
        return false;
    SplitLines(file);
    return true;
}

bool IsComment(std::string_view line)
{
    return line.size() >= 2 && line[0] == '/' && line[1] == '/';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What a scan found at the start of the text.
enum class Scan {
    None,       // no number: the line is skipped
    Number,     // a number, stored
    NotFinite,  // "nan", "inf" or a magnitude past the largest double: the file is damaged
};

// Whether a decimal number too large in magnitude for a double is rather too
// small: a negative exponent, or no exponent and no digit but 0 before the point.
bool Underflows(const char* begin, const char* end)
{
    for (const char* c = begin; c < end; ++c)
        if (*c == 'e' || *c == 'E')
            return c + 1 < end && c[1] == '-';
    for (const char* c = begin; c < end && *c != '.'; ++c)
        if (*c >= '1' && *c <= '9')
            return false;
    return true;
}

// The scanf conversions the files are read with, in the "C" locale whatever
// the process's locale: "%lf" and "%d" skip leading white space and read the
// longest number there. An int that does not fit does not scan; a double that
// is not finite is reported as such, since no input of the analysis may be.
template <class T>
Scan ScanNumber(const char*& p, const char* end, T& value)
{
    while (p < end && IsBlank(*p))
        ++p;
    const char* start = p;
    if (start < end && *start == '+')
        ++start;
    if (start != p && start < end && *start == '-')
        return Scan::None;
    T v;
    const auto r = std::from_chars(start, end, v);
    if constexpr (std::is_floating_point_v<T>) {
        if (r.ec == std::errc::result_out_of_range && Underflows(start, r.ptr)) {
            value = *start == '-' ? -0.0 : 0.0;  // as "%lf" gives a magnitude below the smallest double
            p = r.ptr;
            return Scan::Number;
        }
        if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && !std::isfinite(v))) {
            p = r.ptr;
            return Scan::NotFinite;
        }
    }
    if (r.ec != std::errc())
        return Scan::None;
    value = v;
    p = r.ptr;
    return Scan::Number;
}

Scan ScanDouble(const char*& p, const char* end, double& value)
{
    return ScanNumber(p, end, value);
}

bool ScanInt(const char*& p, const char* end, int& value)
{
    return ScanNumber(p, end, value) == Scan::Number;
}

// The leading number of a line, as "%lf" reads it.
Scan ScanFirstDouble(std::string_view line, double& value)
{
    const char* p = line.data();
    return ScanDouble(p, line.data() + line.size(), value);
}

// Up to `count` ints separated by white space, as "%d %d ..." reads them;
// returns how many scanned.
int ScanInts(std::string_view line, int* values, int count)
{
    const char* p = line.data();
    const char* end = p + line.size();
    int got = 0;
    while (got < count && ScanInt(p, end, values[got]))
        ++got;
    return got;
}

// The leading numbers of every non-comment line, in order. False when one of
// them is not finite.
bool CollectNumbers(const std::vector<std::string_view>& lines, std::vector<double>& numbers)
{
    numbers.clear();
    for (const std::string_view line : lines) {
        double v;
        if (IsComment(line))
            continue;
        const Scan scan = ScanFirstDouble(line, v);
        if (scan == Scan::NotFinite)
            return false;
        if (scan == Scan::Number)
            numbers.push_back(v);
    }
    return true;
}

void Say(const char* text)
{
    std::printf("%s\n", text);
}

// The text of an input file: false at once for an empty path, and false with
// the reader's failure text when the file cannot be opened.
bool ReadInputText(const std::string& path, const char* failure, std::string& text)
{
    if (path.empty())
        return false;
    if (!ReadText(path, text)) {
        Say(failure);
        return false;
    }
    return true;
}

// The same, split into lines.
bool ReadInputLines(const std::string& path, const char* failure, TextLines& lines)
{
    lines.lines.clear();
    if (!ReadInputText(path, failure, lines.text))
        return false;
    SplitLines(lines);
    return true;
}

} // namespace

bool ReadConstantData(CEqFemModel& model, const std::string& path)
{
    TextLines input;
    if (!ReadInputLines(path, "dConstantData:Reading error", input))
        return false;
    std::vector<double> v;
    if (!CollectNumbers(input.lines, v) || v.size() < 12) {
        Say("dConstantData:Reading error");
        return false;
    }
    model.fmax = v[0];
    model.dt = v[2];
    model.tolerance = v[3];
    model.strainRatio = v[4];
    model.maxIterations = SaturateToInt(v[5]);
    model.inputNode = SaturateToInt(v[7]);
    const double rho = v[8], vs = v[9], h = v[10];
    const std::complex<double> g = rho * vs * vs * std::complex<double>(1.0 - 2.0 * h * h, 2.0 * h * std::sqrt(1.0 - h * h));
    // rho sqrt(G*/rho) tends to 0 with rho: a base without mass has no dashpot.
    model.baseImpedance = rho == 0.0 ? std::complex<double>() : rho * std::sqrt(g / rho);
    model.pullBack = SaturateToInt(v[11]) == 1;
    return true;
}

namespace {

// The record's samples, read line by line straight from the file's text
// (a record has thousands of lines: no list of them is made). False, said,
// when the file is damaged or the record cannot be prepared.
bool ReadRecord(const CEqFemModel& model, const std::string& path, EqFemRecord& record)
{
    std::string text;
    if (!ReadInputText(path, "SesmicData:Reading error", text))
        return false;
    if (!(model.dt > 0.0) || !std::isfinite(model.dt)) {
        Say("時間間隔が設定されておりません");
        return false;
    }
    bool haveHeader = false;
    double scale = 0.0;
    std::vector<double> times, accelerations;
    const size_t lines = LineCount(text);
    times.reserve(lines);
    accelerations.reserve(lines);
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = NextLine(rest);
        if (IsComment(line))
            continue;
        if (!haveHeader) {
            // "seismic,<dt>,<scale>": the record's own time step is not used.
            std::vector<std::string_view> fields;
            size_t from = 0;
            for (size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1)
                fields.push_back(line.substr(from, at - from));
            fields.push_back(line.substr(from));
            if (fields.size() < 3) {
                Say("SesmicData:Reading error");
                return false;
            }
            const Scan scan = ScanFirstDouble(fields[2], scale);
            if (scan == Scan::NotFinite) {
                Say("SesmicData:Reading error");
                return false;
            }
            if (scan == Scan::None)
                scale = 0.0;
            haveHeader = true;
            continue;
        }
        const char* p = line.data();
        const char* end = p + line.size();
        double t, a;
        const Scan time = ScanDouble(p, end, t);
        const Scan value = time == Scan::Number && p < end && *p == ',' ? ScanDouble(++p, end, a) : Scan::None;
        if (time == Scan::NotFinite || value == Scan::NotFinite) {
            Say("SesmicData:Reading error");
            return false;
        }
        if (value != Scan::Number)
            continue;
        const double acceleration = a * 0.01 * scale;  // gal to m/s2, scaled
        if (!std::isfinite(acceleration)) {
            Say("SesmicData:Reading error");
            return false;
        }
        times.push_back(t);
        accelerations.push_back(acceleration);
    }
    if (times.empty() || !record.Prepare(accelerations, times, model.dt, 0.0, times.back())) {
        Say("SesmicData:Reading error");
        return false;
    }
    return true;
}

} // namespace

bool ReadAcceleration(CEqFemModel& model, const std::string& path)
{
    if (path.empty())
        return false;
    Say("Input GAL");
    // The text and its columns are freed before the transform is planned, so
    // that the planner's memory reuses theirs.
    EqFemRecord record;
    if (!ReadRecord(model, path, record))
        return false;
    const int n = record.Length();
    const int half = n / 2;
    int nf = 0;
    while (nf <= half && nf / (n * model.dt) <= model.fmax)
        ++nf;
    if (nf >= half + 1) {
        nf = half + 1;
        model.fmax = 0.5 / model.dt;
    }
    model.nf = nf;
    if (!model.plan.Setup(n)) {
        Say("SesmicData:Reading error");
        return false;
    }
    model.recordSpectrum.assign(record.samples.begin(), record.samples.end());
    model.plan.Forward(model.recordSpectrum);
    model.records.push_back(std::move(record));
    return true;
}

bool ReadNodeData(CEqFemModel& model, const std::string& path)
{
    TextLines input;
    if (!ReadInputLines(path, "NodeData:Reading error", input))
        return false;
    const int count = model.ResponseCount();
    for (const std::string_view line : input.lines) {
        if (IsComment(line))
            continue;
        const char* p = line.data();
        const char* end = p + line.size();
        double x, y;
        const Scan first = ScanDouble(p, end, x);
        const Scan second = first == Scan::Number ? ScanDouble(p, end, y) : Scan::None;
        if (first == Scan::NotFinite || second == Scan::NotFinite) {
            Say("NodeData:Reading error");
            return false;
        }
        if (second != Scan::Number)
            continue;
        OneDimEqFEM::CNode node(x, y, 0.0);
        node.CountResponses(count);  // stored by the solver, in parallel
        model.nodes.push_back(std::move(node));
    }
    return true;
}

namespace {

// Hands out the numbers of the material file in order; running past the end
// marks the file as short.
class NumberStream {
public:
    explicit NumberStream(std::vector<double> v) : m_v(std::move(v)) {}
    double Next()
    {
        if (m_at < m_v.size())
            return m_v[m_at++];
        m_short = true;
        return 0.0;
    }
    bool Short() const { return m_short; }
    size_t Left() const { return m_v.size() - m_at; }

private:
    std::vector<double> m_v;
    size_t m_at = 0;
    bool m_short = false;
};

// The common head of a block: the three densities, then (G0, nu0, h0) set as
// the small-strain state.
void ReadHead(DAT_Material& m, NumberStream& in)
{
    m.rho = in.Next();
    m.rhoSat = in.Next();
    m.rhoWater = in.Next();
    m.g0 = in.Next();
    const double nu = in.Next();
    const double h = in.Next();
    m.SetState(m.g0, nu, h);
}

} // namespace

bool ReadMaterialData(CEqFemModel& model, const std::string& path)
{
    TextLines input;
    if (!ReadInputLines(path, "dConstantData:Reading error", input))
        return false;
    std::vector<double> numbers;
    if (!CollectNumbers(input.lines, numbers)) {
        Say("dConstantData:Reading error");
        return false;
    }
    NumberStream in(std::move(numbers));
    const int blocks = SaturateToInt(in.Next());
    // Each block holds at least seven numbers: a count the file cannot hold is
    // a damaged file, not a reason to allocate.
    if (in.Short() || blocks < 0 || static_cast<size_t>(blocks) > in.Left() / 7) {
        Say("dConstantData:Reading error");
        return false;
    }
    std::vector<boost::shared_ptr<DAT_Material>> read;
    for (int b = 0; b < blocks && !in.Short(); ++b) {
        const int code = SaturateToInt(in.Next());
        if (code == DAT_Material::TypeElastic) {
            auto m = boost::make_shared<DAT_Elastic>();
            ReadHead(*m, in);
            m->staticPoisson = in.Next();
            read.push_back(m);
        } else if (code == DAT_Material::TypeGHE) {
            auto m = boost::make_shared<DAT_GHEmodel>();
            ReadHead(*m, in);
            m->phi = in.Next() * (std::numbers::pi / 180.0);
            m->cohesion = in.Next();
            m->alpha = in.Next();
            m->beta = in.Next();
            m->c1Zero = in.Next();
            m->c1Inf = in.Next();
            m->c2Zero = in.Next();
            m->c2Inf = in.Next();
            m->betaH = in.Next();
            m->hMax = in.Next();
            m->strengthFactor = in.Next();
            m->UpdateLinearFlag();
            m->staticPoisson = in.Next();
            read.push_back(m);
        } else {
            auto m = boost::make_shared<DAT_Othermoel>();
            ReadHead(*m, in);
            m->staticPoisson = in.Next();
            const int points = SaturateToInt(in.Next());
            if (points < 0 || static_cast<size_t>(points) > in.Left() / 3) {
                Say("dConstantData:Reading error");
                return false;
            }
            for (auto* list : {&m->strains, &m->ratios, &m->dampings})
                for (int i = 0; i < points; ++i)
                    list->push_back(in.Next());
            read.push_back(m);
        }
    }
    if (in.Short()) {
        Say("dConstantData:Reading error");
        return false;
    }
    model.materials.insert(model.materials.end(), read.begin(), read.end());
    return true;
}

bool ReadElementData(CEqFemModel& model, const std::string& path, const std::string& materialPath)
{
    if (path.empty())
        return false;
    if (!ReadMaterialData(model, materialPath))
        return false;
    TextLines input;
    if (!ReadInputLines(path, "ElemData:Reading error", input))
        return false;
    const int nodeCount = static_cast<int>(model.nodes.size());
    for (const std::string_view line : input.lines) {
        if (IsComment(line))
            continue;
        int v[5] = {-1, -1, -1, -1, -1};
        const int got = ScanInts(line, v, 5);
        if (got == 0)
            continue;
        if (v[0] < 0 || static_cast<size_t>(v[0]) >= model.materials.size()) {
            Say("ERROR:MaterialDat");
            return false;
        }
        // An element needs both its nodes in the node list.
        if (got < 5 || v[3] < 0 || v[3] >= nodeCount || v[4] < 0 || v[4] >= nodeCount) {
            Say("ElemData:Reading error");
            return false;
        }
        OneDimEqFEM::CEqFemElement e;
        e.nodes[0] = v[3];
        e.nodes[1] = v[4];
        e.thickness = OneDimEqFEM::Distance(model.nodes[v[3]], model.nodes[v[4]]);
        e.material = model.materials[v[0]];
        e.aboveWater = v[2] == 1;
        model.elements.push_back(e);
    }
    return true;
}

bool ReadTwoDNodeNumbers(CEqFemModel& model, const std::string& path)
{
    TextLines input;
    if (!ReadInputLines(path, "Two dim FEM node Num Data :Reading error", input))
        return false;
    for (const std::string_view line : input.lines) {
        int v;
        if (!IsComment(line) && ScanInts(line, &v, 1) == 1)
            model.twoDNodeNumbers.push_back(v);
    }
    return true;
}

bool ReadEqFemInput(CEqFemModel& model, const std::string& listPath, const std::string& workFolder)
{
    TextLines input;
    if (listPath.empty() || !ReadLines(listPath, input)) {
        std::printf("Filelist:Reading error\n%s\n%s\n", listPath.c_str(), workFolder.c_str());
        return false;
    }
    std::vector<std::string> names;
    for (const std::string_view line : input.lines) {
        if (names.size() == 18)
            break;
        if (!IsComment(line))
            names.push_back(workFolder + std::string(line));
    }
    auto slot = [&names](size_t k) { return k < names.size() ? names[k] : std::string(); };
    if (!ReadConstantData(model, slot(0)) || !ReadAcceleration(model, slot(1)) || !ReadNodeData(model, slot(2))
        || !ReadElementData(model, slot(3), slot(4)))
        return false;
    ReadTwoDNodeNumbers(model, slot(5));  // not used by the analysis: a failure is only reported
    if (!model.pullBack)
        model.inputNode = static_cast<int>(model.nodes.size()) - 1;
    return true;
}
