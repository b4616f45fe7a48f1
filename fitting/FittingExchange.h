#pragma once
// The program's side of one call of the fitting library: the caller writes
// "data.txt" into the program folder, RunCalcFitting calls the library there, and
// the caller reads "output.txt" (the residual norm, then the parameters).
// All of it runs on the user-interface thread, one fit at a time: the two files
// and the current directory belong to the whole process.
#include "NoValue.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

QString FittingDataPath(const QString& programFolder);
QString FittingOutputPath(const QString& programFolder);

// Creates "data.txt" anew with the given lines (CR LF). False when it cannot be
// created or written: the caller then abandons the fit.
bool WriteFittingData(const QString& programFolder, const QStringList& lines);

// Deletes "output.txt" (an answer of an earlier call must never be read as this
// one's), makes the program folder current, calls the library and makes the
// previous directory current again however the call ends (an exception from the
// library passes on with the directory restored). When the folder cannot be made
// current the library is not called, since it would read and write another
// folder's files.
void RunCalcFitting(const QString& programFolder);

struct FittingOutput {
    double residual = NO_VALUE;
    std::vector<double> params;
};

// Reads "output.txt": line 1 the residual norm, then `paramCount` parameter lines,
// each the leading number of its line; an empty or missing line gives NO_VALUE.
// nullopt when the file does not open: this fit has no result.
std::optional<FittingOutput> ReadFittingOutput(const QString& programFolder, int paramCount);

// The library entry that RunCalcFitting calls. A test installs a stand-in and
// gets the previous entry back; nullptr restores the library's own.
using CalcFittingFunction = int (*)();
CalcFittingFunction SetCalcFittingForTesting(CalcFittingFunction function);
