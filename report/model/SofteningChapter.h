#pragma once
// The damage-dependent softening (report items 14 to 16) as values: the rows
// of the tables (1) to (5) and, per softening soil, the fitted strain-form,
// SR-N and α/β/C(DA) parameters, read from the host's soils, damage records
// and parameter sets. Record and set i belong to soil i; only the soils
// flagged for softening are listed. The page builder
// (CPrintReport::BuildDamageSofteningPages, BuildFittingParameterPages) and
// the Word export (CReportWord::WriteSofteningToWord,
// WriteFittingParametersToWord) lay them out, each with its own blocks,
// pictures, line count and page breaks, and each decides from the flags below
// which soils and parts of the fitting parameters it shows.
#include "KoProject.h"
#include "MaterialSheetChapter.h"

#include <QString>

#include <array>
#include <vector>

// A fit whose residual is this or more was not made.
inline constexpr double kResidualNotFitted = 1e8;

// The points of a strain-form set: its data rows with both values set.
int StrainPointCount(const clsKoSdParameter& set);
// Whether the α(DA) curve of a strain-inversion set counts as fitted in the
// Word export, its chapter and its pictures alike: a first row that holds a
// residual (value 0) below kResidualNotFitted; a blank residual counts, as a
// host equation without a residual does; a set without rows does not.
bool AlphaCurveFitted(const clsKoDsParameter& set);

// A row of table (1): a strength-reduction record.
struct StrengthReductionRow {
    int soil = 0;  // from 0
    QString number, name;
    std::array<QString, 6> values;  // A1, t1, d1, A2, t2, d2; 5 decimals trimmed
    QString argument;  // StrainModelText of the record's model
};
// A row of table (2): α, β, C of a liquefaction-strength record.
struct LiquefactionRow {
    int soil = 0;
    QString number, name;
    std::array<QString, 3> values;  // 6 decimals trimmed
};
// A row of the tables (3) to (5): the coefficients of one curve of a record.
struct CurveCoefficientRow {
    int soil = 0;
    QString number, name;
    std::array<QString, 8> coefficients;  // A0 to A7, 6 decimals trimmed
    QString function;  // the curve's function kind + 1
};

struct SofteningTables {
    std::vector<StrengthReductionRow> strengthReduction;  // (1)
    std::vector<LiquefactionRow> liquefaction;           // (2)
    std::array<std::vector<CurveCoefficientRow>, 3> curves;  // (3) α(DA), (4) β(DA), (5) C(DA)
};
SofteningTables MakeSofteningTables(const clsKoProject& project);

// The fitting parameters of a softening soil.
struct FittingSoilTexts {
    int soil = 0;  // from 0
    QString name;
    // The strain-form set: its valid points (both values set), whether it
    // was fitted, its curve (A1 to d2, 5 decimals trimmed; d1 to d2 unused by
    // the models 3 and 5) and residual.
    bool hasStrainSet = false;
    int strainPoints = 0;
    bool strainFitted = false;
    std::array<QString, 6> curve;
    bool curveA1T1Only = false;
    QString curveResidual;
    // The SR-N data sets (none without a set).
    std::vector<SrnSetTexts> srnSets;
    // The strain-inversion set: its α(DA) residual (value 0 of row 0; none
    // without one) and its three rows.
    bool hasDsSet = false;
    double alphaResidual = -9e32;
    std::array<StrengthConstantTexts, 3> constants;
};
// One entry a softening soil, in soil order.
std::vector<FittingSoilTexts> MakeFittingSoils(const clsKoProject& project);
