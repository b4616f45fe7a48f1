#pragma once
// The data of one SR-N fitting job: the laboratory data sets (one a double-
// amplitude strain level), the SR-N relation fitted to each, the liquefaction
// constants alpha, beta and C fitted against the strain level, and the settings
// of both fits. The window owns one; its pages and the host-file codecs work on
// it. Invariants: srnEquations is empty or holds one equation per data set in
// the same order; liquefactionEquations is empty or holds alpha, beta, C.
#include "EqBase.h"
#include "LiquefactionFitSetting.h"
#include "NoValue.h"
#include "OptimizeSetting.h"
#include "XYPoint.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

// One laboratory data set: its name is the strain level in percent as text,
// its points are (number of cycles N, stress ratio SR), and it carries the start
// values and bounds of its SR-N fit (a, b, c).
struct SrnDataSet {
    QString name;
    std::vector<XYPoint> points;
    std::array<double, 3> start{NO_VALUE, NO_VALUE, NO_VALUE};
    std::array<double, 3> minimum{0.0, 0.0, 0.0};
    std::array<double, 3> maximum{1.0, 1.0, 1.0};
};

// An SR-N equation that carries parameters: a fit's answer, or the host's
// a, b, c (whose residual may be unset). A data set whose fit in the window
// gave no answer keeps an equation without parameters and without residual.
bool IsFittedSrnEquation(const CEqBase& equation);

// The names of the three liquefaction curves, in list order.
QString LiquefactionCurveName(int curve);

struct SrnJobData {
    std::vector<SrnDataSet> dataSets;
    std::vector<std::unique_ptr<CEq1Param>> srnEquations;
    std::vector<std::unique_ptr<CEqBase>> liquefactionEquations;
    // The points (strain level, constant) of alpha, beta and C, built from the
    // SR-N equations for the liquefaction fits.
    std::array<std::vector<XYPoint>, 3> constantPoints;
    OptimizeSetting optimizeSetting;
    LiquefactionFitSetting liquefactionSetting;

    bool unchanged = false;        // as read from the host; cleared by any change
    bool hostHasDataSets = true;   // the host gave at least one data set
    bool srnNotOptimised = true;   // no SR-N relation for the liquefaction page yet
    bool dataChanged = false;      // the input page changed the data sets
    // srnEquations are the host's as read (none made by a fit in the window):
    // they count as the SR-N result, whatever their residual.
    bool srnFromHost = false;

    // Index of the data set of that exact name, -1 when none.
    int FindDataSet(const QString& name) const;
    // True when there is one equation for every data set, each fitted unless
    // the equations are the host's.
    bool AllSrnFitted() const;
};
