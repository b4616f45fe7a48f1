#pragma once
// The data of the strain fitting job ("ToStrainForm"): the laboratory points of
// one stratum (DA axial strain in %, or cumulative damage for the soil model
// "D", against the apparent friction angle in degrees), the start values and
// bounds of the strength-reduction curve
//     phi(x) = A1 exp(-(x/t1)^d1) + A2 exp(-(x/t2)^d2),  A1 + A2 = phi-peak,
// or of the straight line phi(x) = A1 + t1 x, and the fitted curve.
// The five free parameters, in the order of every table: A1, t1, d1, t2, d2;
// A2 is never fitted, it is always phi-peak - A1.
#include "NoValue.h"
#include "OptimizeSetting.h"
#include "StrengthReductionFit.h"
#include "XYPoint.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The host's mode number that selects the three KVT soil models.
inline constexpr int STRAIN_KVT_MODE = 3;
// In the section a KVT model's index is its list position plus this.
inline constexpr int STRAIN_KVT_INDEX_OFFSET = 6;
// The stand-in of an unset or blank residual in the result table: worse than any fit.
inline constexpr double STRAIN_NO_FIT_RESIDUAL = 1e8;
// A new window's phi-peak (degrees), before the host's section is read.
inline constexpr double STRAIN_DEFAULT_PHI_PEAK = 17.4;

enum class StrainFitKind {
    twoTerm = 1,       // the strength-reduction curve, equation code 1
    straightLine = 2,  // A1 + t1 x through the polynomial, equation code 2
};

// The soil-model list: six ordinary models, or the three KVT models.
QStringList StrainModelNames(bool kvt);
// Positions 3 ("砂質土") and 5 ("粘性土②") of the ordinary list are fitted as
// straight lines; every KVT model and the other ordinary ones by the curve.
StrainFitKind StrainFitKindOf(bool kvt, int modelIndex);
// Position 1 ("D") of the ordinary list: x is the cumulative damage.
inline bool IsDamageModel(bool kvt, int modelIndex) { return !kvt && modelIndex == 1; }

struct StrainFitData {
    StrainFitData();

    int randomRestarts = OptimizeSetting().randomRestarts;  // 0/1
    int maxTrials = OptimizeSetting().maxTrials;
    double tolerance = OptimizeSetting().tolerance;
    double phiPeak = STRAIN_DEFAULT_PHI_PEAK;
    std::array<double, 5> initial;  // A1, t1, d1, t2, d2; NO_VALUE unset
    std::array<double, 5> minima;
    std::array<double, 5> maxima;
    StrengthReductionFit fit;       // A1, t1, d1, A2, t2, d2 (p1 ... p6) and the residual
    // The stored soil-model index: the list position (0-5, 0-2 in KVT mode),
    // or a negative index as the host gave it.
    int modelIndex = 0;
    // The list's selection: the model index, or -1 when it names no entry.
    int listSelection = 0;
    QString experimentName;         // the experiment curve's name
    std::vector<XYPoint> points;    // the laboratory points in list order
    bool unchanged = false;         // OK while set acts as Cancel
};
