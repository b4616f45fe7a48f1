#pragma once
// The response-waveform values (report items 19 to 21 and 61 to 65, and the
// parts the one-dimensional chapter shares): the summary of a wave record,
// the rows of the ratio tables, the calculation position, the crest and base
// ratios of the simple method and the soil table of the response data, read
// from the host's response data and the analysis settings. The page builder
// (CPrintReport::BuildResponseWaveSettingPages, BuildSimpleRatioDetailChapter
// and their parts) and the Word export (CReportWord::WriteWaveSettingsToWord,
// WriteSimpleRatioDetailsToWord and their parts) lay them out, each with its
// own blocks, pictures, line count and page breaks.
#include "KoResData.h"
#include "ResponseAnalysisSetting.h"

#include <QString>

#include <vector>

// The summary of a wave record.
struct WaveSummaryTexts {
    QString count;        // the record's samples
    QString timeStep;     // 5 decimals
    QString max, timeOfMax, min, timeOfMin;  // 3 decimals each
    QString maxFourier;   // 3 decimals
    QString fourierBand;  // |upper - lower frequency|, 3 decimals
    QString fmed;         // 3 decimals
};
WaveSummaryTexts MakeWaveSummary(const clsKoResData& data);

// A row of a ratio table.
struct RatioRowTexts {
    QString label;      // "天端", "底面", "－" or empty
    QString elevation;  // 3 decimals
    QString ratio;      // 3 decimals
    QString corrected;  // the corrected ratio, 3 decimals
};
// The simple method's rows: the first labelled by the distribution model
// (FirstRatioRowLabel), the last "底面" (a single row keeps the first label).
std::vector<RatioRowTexts> SimpleRatioRows(const clsKoResWave& wave);
// The one-dimensional method's rows: "底面" on the first row at or below the
// base height, "天端" on the first other row at the crest height, or on the
// first other row at all when the column's top lies below the crest (heights
// to 0.001 m).
std::vector<RatioRowTexts> OneDimRatioRows(const clsKoResWave& wave, const ResponseAnalysisSetting& settings);

// The calculation position and the embankment's corners, 3 decimals each.
struct CalcPositionTexts {
    QString position, crestY, crestLeft, crestRight, baseY, toeLeft, toeRight;
    QString height;  // crest minus base height
    // The crest width B0 and the base width B; none when a corner is unset.
    bool hasCrestWidth = false, hasBaseWidth = false;
    QString crestWidth, baseWidth;
    QString waterLevel;
};
CalcPositionTexts MakeCalcPosition(const clsKoResWave& wave);

// The crest and base ratios of the simple method.
struct CrestBaseTexts {
    QString inputMethod;  // "平均N値入力" or "せん断波速度Vs入力"
    QString f0, gammaMax;  // 3 decimals
    QString vs0;           // 1 decimal
    QString crestRatio, baseRatio;  // 3 decimals
};
CrestBaseTexts MakeCrestBaseRatio(const clsKoResData& data);

// A soil of the response data.
struct ResponseSoilRow {
    QString number;      // from 1
    QString name;
    QString embankment;  // "○" for a soil of the average
    QString averageN;    // 1 decimal
    QString kind;        // SoilKindName
    QString vs;          // 3 decimals
    // The soil's area inside the embankment, 3 decimals, 0 below 1e-6 in
    // magnitude: signed (area) and its magnitude (areaMagnitude).
    QString area, areaMagnitude;
};
std::vector<ResponseSoilRow> ResponseSoilRows(const clsKoResData& data);
