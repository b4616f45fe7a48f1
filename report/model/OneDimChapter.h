#pragma once
// The one-dimensional response-ratio details (report items 66 to 81) as
// values, beside the soil data (SoilDataChapter.h) and the parts shared with
// the simple method (ResponseWaveChapter.h): the analysis conditions, the
// analysis wave's settings, the head of the response-ratio table and the
// places of the scaled waves, read from the response data and the analysis
// settings. The page builder (CPrintReport::BuildOneDimRatioDetailChapter and
// its parts) and the Word export (CReportWord::WriteOneDimRatioDetailsToWord
// and its parts) lay them out, each with its own blocks, pictures, line count
// and page breaks; the waves the chapter shows are stored in the report's
// wave records by the writers (CPrintReport::FillWaveRecord).
#include "KoResData.h"
#include "ResponseAnalysisSetting.h"

#include <QString>

// The conditions of the one-dimensional analysis.
struct OneDimConditionTexts {
    QString maxFrequency;  // 1 decimal
    QString timeStep;      // of the response data's wave, 5 decimals
    QString meshWidth;     // 3 decimals
    QString nodeCount;
    QString method;        // "等価線形化解析" or "複素応答解析"
    bool equivalentLinear = false;
    QString maxIterations;
    QString strainRatio, tolerance;  // %, 1 decimal
};
OneDimConditionTexts MakeOneDimConditions(const clsKoResData& data, const ResponseAnalysisSetting& settings);

// The settings of a pulled-back analysis wave.
struct AnalysisWaveTexts {
    QString observationY;  // 3 decimals
    QString outcrop;       // "露頭基盤とする" or "露頭基盤としない"
};
AnalysisWaveTexts MakeAnalysisWave(const ResponseAnalysisSetting& settings);

// The head of the response-ratio table. Made after the simple-method values
// of the response data are recomputed (clsKoResData::CalcSimpleResponseRatios,
// which refreshes Vs0, γmax and f0 in data; its two ratios are not used).
struct OneDimRatioHeadTexts {
    QString height;       // crest minus base height, 3 decimals
    QString widthFactor;  // B/B0, 1 decimal
    QString gammaMax, fmed;  // 3 decimals
    QString alphaIni;     // the largest |value| of the wave / 100, no decimals
    QString vs0;          // 1 decimal
    // The largest corrected ratio with the height correction, else the
    // largest ratio; empty without rows.
    QString largestRatio;
    QString correction;   // "行う" or "行わない"
};
OneDimRatioHeadTexts RefreshOneDimRatioHead(clsKoResData& data, const ResponseAnalysisSetting& settings);

// A place of the input wave scaled by its ratio.
struct ScaledWavePlace {
    bool found = false;     // the ratio row of the place exists
    QString height;         // the row's height, 3 decimals; empty without one
    QString nominalHeight;  // the crest or base height to 0.001 m (the analysis base: none)
    double ratio = -9e32;   // the corrected ratio the wave is scaled by (none: no wave)
    QString ratioText;      // 3 decimals
};
struct ScaledWaveTexts {
    QString startTime, endTime;  // the used part of the wave, 3 decimals
    ScaledWavePlace crest;  // the first ratio row at the crest height
    ScaledWavePlace base;   // the first ratio row at or below the base height
    // The bottom of the column's last segment with the last ratio row; only
    // with segments and ratio rows.
    bool hasAnalysisBase = false;
    ScaledWavePlace analysisBase;
};
ScaledWaveTexts MakeScaledWaves(const clsKoResData& data, const ResponseAnalysisSetting& settings);
