#pragma once
// The range table of a GHE layer filled from text: rows 1 to 3 the value, the
// minimum and the maximum of the 11 parameters, one string a cell.
#include "GheOptimizeRun.h"

inline void SetRangeTexts(CellTable& ranges, const char* const (&rows)[3][11])
{
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 11; ++col)
            ranges.SetText(col, row, QString::fromLatin1(rows[row - 1][col - 1]));
}
