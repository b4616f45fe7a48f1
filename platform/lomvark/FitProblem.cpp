/*
 * Turns the text of one fitting problem into a FitProblem, or into nullopt at the first line that
 * does not fit. The lines are consumed strictly in order: the equation code, start values,
 * constants, bound pairs, point count and points. The code comes first because its layout decides
 * how many lines each of the next three groups takes. The helpers work on views into the caller's
 * text, so that text must stay alive while parsing runs; the returned problem holds only numbers.
 */
#include "FitProblem.h"

#include <charconv>
#include <cmath>

namespace lomvark {

namespace {

std::string_view Trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits the text into lines on LF, dropping a CR before it.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    // A final LF adds no empty line, since the loop ends once the text is used up, but empty lines
    // in between are kept: "a\n\nb\n" gives "a", "" and "b".
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos)
            break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// Stricter than ParseNumber: from_chars takes no leading plus, so "+3" fails, and "7.0" fails
// because ".0" is left over. A value too large for int comes back as an error in ec.
std::optional<int> ParseCount(std::string_view text)
{
    text = Trim(text);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0)
        return std::nullopt;
    return value;
}

// Two numbers separated by a TAB (or, leniently, by blanks).
bool ParsePair(std::string_view line, double& a, double& b)
{
    // A TAB takes precedence, so blanks beside it are harmless. Without one, the trimmed line is
    // cut at its first space, and ParseNumber trims any further ones. "1 2 3" fails, because the
    // second part "2 3" is not one number.
    size_t sep = line.find('\t');
    if (sep == std::string_view::npos) {
        const std::string_view t = Trim(line);
        sep = t.find(' ');
        if (sep == std::string_view::npos)
            return false;
        line = t;
    }
    const auto first = ParseNumber(line.substr(0, sep));
    const auto second = ParseNumber(line.substr(sep + 1));
    if (!first || !second)
        return false;
    a = *first;
    b = *second;
    return true;
}

} // namespace

std::optional<CodeLayout> LayoutOfCode(int code)
{
    // These counts must agree with kParams and the constants each model in FitModels.h reads,
    // because the solver indexes the vectors by them. Code 7 reads two constants and then nine
    // more from c + 2, hence 11.
    switch (code) {
    case 0: return CodeLayout{3, 0};
    case 1: return CodeLayout{5, 1};
    case 2: return CodeLayout{8, 0};
    case 3: return CodeLayout{5, 0};
    case 4: return CodeLayout{7, 0};
    case 5: return CodeLayout{4, 0};
    case 6: return CodeLayout{9, 2};
    case 7: return CodeLayout{2, 11};
    default: return std::nullopt;
    }
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars rejects a leading plus, so one is removed here; the next test then refuses "++1"
    // and "+ 1".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == ' ')
        return std::nullopt;
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // The isfinite test is needed because from_chars also accepts "inf" and "nan" as numbers.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<FitProblem> ParseDataText(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    size_t at = 0;
    const auto next = [&]() -> std::optional<std::string_view> {
        if (at >= lines.size())
            return std::nullopt;
        return lines[at++];
    };

    FitProblem problem;
    const auto codeLine = next();
    const auto code = codeLine ? ParseCount(*codeLine) : std::nullopt;
    const auto layout = code ? LayoutOfCode(*code) : std::nullopt;
    if (!layout)
        return std::nullopt;
    problem.code = *code;

    // Start values come first, then constants: code 1 takes five lines into start and a sixth into
    // constants. An empty line here is not skipped but fails as a number.
    for (int i = 0; i < layout->params + layout->constants; ++i) {
        const auto line = next();
        const auto value = line ? ParseNumber(*line) : std::nullopt;
        if (!value)
            return std::nullopt;
        (i < layout->params ? problem.start : problem.constants).push_back(*value);
    }
    for (int i = 0; i < layout->params; ++i) {
        const auto line = next();
        double lo = 0.0, hi = 0.0;
        if (!line || !ParsePair(*line, lo, hi))
            return std::nullopt;
        // A pair with lo above hi is accepted as written; SolveModel swaps it later.
        problem.lower.push_back(lo);
        problem.upper.push_back(hi);
    }

    // A count of 0 parses and leaves points empty, which CalcFitting and SolveFit each turn down
    // themselves.
    const auto countLine = next();
    const auto count = countLine ? ParseCount(*countLine) : std::nullopt;
    if (!count)
        return std::nullopt;
    // The count is only believed as far as point lines follow it.
    for (int i = 0; i < *count; ++i) {
        const auto line = next();
        FitPoint p;
        if (!line || !ParsePair(*line, p.x, p.y))
            return std::nullopt;
        problem.points.push_back(p);
    }
    // The loop tests whether a line exists, not what it holds, so empty lines do not end it early.
    while (const auto rest = next()) {
        if (!Trim(*rest).empty())
            return std::nullopt;
    }
    return problem;
}

} // namespace lomvark
