#pragma once
// The calculation settings of the input data (report items 18, 22 and 23) as
// texts: the dynamic-analysis path, the response-acceleration settings and the
// zero-cross table with its closing values. The page builder
// (CPrintReport::BuildCalculationSettings) and the Word export
// (CReportWord::WriteCalcSettingsToWord) lay them out, each in its own blocks
// with its own line count and page breaks; the response-waveform settings of
// item 19 are a chapter of their own.
#include "KoProject.h"

#include <QString>

#include <array>
#include <vector>

// One zero-cross entry of the table.
struct ZeroCrossRowTexts {
    QString name;
    bool hasFit = false;  // the entry holds a fit row: the texts below are shown
    bool fft = false;     // the FFT filter method
    QString method;       // "直線補間", "隣接平均法" or "FFTフィルタ法"
    QString fftValue;     // "-" without the FFT filter, else 3 decimals trimmed
    QString cutoff;       // "-" without the FFT filter; 1 / (points × time step), empty unless both are positive
    QString points;
};

struct CalcSettingsChapter {
    // FEM data (item 18): time step (3 decimals), step count, then node and
    // element counts, boundary, start node and start element.
    QString timeStep, stepCount;
    std::array<QString, 5> femSettings;

    // Detail settings (item 22).
    QString inputReversal, responseAcceleration;
    QString areaRatio, maximum, minimum;  // 6 decimals trimmed
    QString duration;                     // the analysed time: FEM steps or response wave, else "---"
    QString start, end;                   // 4 decimals trimmed

    // Zero-cross settings (item 23): entries 0 to the record's last-entry
    // index, within those it holds.
    std::vector<ZeroCrossRowTexts> zeroCrossRows;
    bool anyFft = false;  // some row uses the FFT filter: the closing block with the filter
    QString strainUpper, strainLower, damageLower;  // 4 decimals trimmed
    QString iterationLimit, calculationInterval;
};

CalcSettingsChapter MakeCalcSettingsChapter(const clsKoProject& project);
