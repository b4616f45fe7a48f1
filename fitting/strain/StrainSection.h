#pragma once
// The "[SdParameter]" section of the strain job: the host hands it in inside
// "temp.txt", the window hands it back behind "ToOrvad" and "OK", and the user
// can keep a copy in a .fit1 file (nothing reads those). Its lines:
//   [SdParameter]1
//   rand_ok | rand_ng            random restarts ("rand_ng" alone turns them off)
//   maximum trials
//   tolerance                    exponent form, 3 decimals (1.000E-6)
//   [Table] n, then n lines x,y  the laboratory points
//   phi-peak
//   [Table] 5, then five lines initial,minimum,maximum of A1, t1, d1, t2, d2
//   [Table] 6, then A1, t1, d1, A2, t2, d2 one a line and the residual norm
//   soil-model index             the list position, plus 6 for a KVT model
// Fixed numbers with 6 decimals, the residual in exponent form with 6
// decimals; an unset value is an empty field. The version 1 of the tag line
// carries the soil-model line; without it the model stays at position 0.
#include "StrainFitData.h"

#include <QString>
#include <QStringList>

enum class StrainReadStatus {
    ok,
    fileNotOpened,
    noSdParameter,  // not on one of the first 19 lines
    damagedCount,   // a table count that is not a number, or names more rows than there are
};

// Reads the section from the lines of "temp.txt" into data (its points named
// experimentName). Malformed values become unset (the random line turns
// restarts on); a table whose count is damaged (ReadTableCount) refuses the
// section. On success the unchanged flag is set.
StrainReadStatus ReadStrainSection(const QStringList& lines, bool kvt, const QString& experimentName,
                                   StrainFitData& data);
StrainReadStatus ReadStrainSectionFile(const QString& path, bool kvt, const QString& experimentName,
                                       StrainFitData& data);

// The section's text, "\n" line ends, the last line ended too; the model
// index written is the list's selection (plus 6 in KVT mode).
QString StrainSectionText(const StrainFitData& data, bool kvt);
