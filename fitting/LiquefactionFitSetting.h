#pragma once
// Settings of the three liquefaction-constant fits (alpha, beta and C against the
// strain level): start values and bounds of eight parameters per curve, the
// function of each curve, and the random-restart options.
#include "NoValue.h"

#include <memory>

class CEqBase;

class LiquefactionFitSetting {
public:
    enum Curve { curveAlpha = 0, curveBeta = 1, curveC = 2 };
    enum Kind { kindInitial = 0, kindMinimum = 1, kindMaximum = 2 };

    LiquefactionFitSetting();
    void Reset();

    // values[curve][kind][parameter]; parameters beyond the function's count are
    // kept and written but take no part in a fit.
    double values[3][3][8];
    int functionChoice[3];
    int maxTrials = 5;
    bool randomRestarts = true;
    double tolerance = 1e-6;
};

// Function choice 0 "PolyNomial", 1 "ExpGrow", 2 "ExpGrow2", 3 "ExpPower"; any
// other choice is the polynomial.
int LiquefactionEquationCode(int choice);
int LiquefactionParamCount(int choice);
// A new, empty equation of the choice's class.
std::unique_ptr<CEqBase> CreateLiquefactionEquation(int choice);
