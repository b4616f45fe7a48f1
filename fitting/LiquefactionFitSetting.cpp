/*
 * Sets the defaults of the fits and translates a function choice into its equation code, parameter
 * count and equation object. The three switches must stay in step.
 */
#include "LiquefactionFitSetting.h"
#include "EqBase.h"

LiquefactionFitSetting::LiquefactionFitSetting()
{
    // The two arrays have no initialisers in the class, so this call gives them their first
    // values.
    Reset();
}

void LiquefactionFitSetting::Reset()
{
    for (auto& curve : values)
        for (auto& kind : curve)
            for (double& v : kind)
                v = NO_VALUE;
    // Each curve starts with choice 1: code 3 and five parameters.
    for (int& f : functionChoice)
        f = 1;
    maxTrials = 5;
    randomRestarts = true;
    tolerance = 1e-6;
}

int LiquefactionEquationCode(int choice)
{
    switch (choice) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 2;
    }
}

int LiquefactionParamCount(int choice)
{
    switch (choice) {
    case 1: return 5;
    case 2: return 7;
    case 3: return 4;
    default: return 8;
    }
}

std::unique_ptr<CEqBase> CreateLiquefactionEquation(int choice)
{
    switch (choice) {
    case 1: return std::make_unique<CEq4Param>();
    case 2: return std::make_unique<CEq5Param>();
    case 3: return std::make_unique<CEq6Param>();
    default: return std::make_unique<CEq3Param>();
    }
}
