#pragma once
// One fitting problem as "data.txt" states it, and its parser.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lomvark {

struct FitPoint {
    double x = 0.0;
    double y = 0.0;
};

// The layout of one equation code in "data.txt".
struct CodeLayout {
    int params = 0;     // fitted parameters: start lines, bound lines, output lines
    int constants = 0;  // fixed values that follow the start values
};

// The layout of codes 0 ... 7; nullopt for any other code.
std::optional<CodeLayout> LayoutOfCode(int code);

struct FitProblem {
    int code = 0;
    std::vector<double> start;      // one per fitted parameter
    std::vector<double> lower;      // bounds as written; not yet ordered
    std::vector<double> upper;
    std::vector<double> constants;  // the code's fixed values, in file order
    std::vector<FitPoint> points;
};

// Parses the whole text of "data.txt". Every value must be a finite number; the
// point count must match the point lines that follow, after which only blank
// lines may come. nullopt for anything else.
std::optional<FitProblem> ParseDataText(std::string_view text);

// A number as "data.txt" writes it: blanks around it allowed, nothing else; finite.
std::optional<double> ParseNumber(std::string_view text);

} // namespace lomvark
