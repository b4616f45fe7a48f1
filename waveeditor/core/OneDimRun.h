#pragma once
// The two analysis runs of the waveform editor's one-dimensional method
// without widgets: what the response-ratio page and the pull-back page check
// before a run, how they fill the job, and what they keep of its result. The
// pages only add the worker, the progress window and the message boxes.
//
// Response-ratio run:
//   1. ClearRatioList (the old ratios go before anything is checked);
//   2. CheckRatioRun: the first refusal of, in this order, no materials, no
//      column segments, no record, a material value unset
//      (MaterialListIsComplete), no nodes, the pull-back on without a
//      pulled-back wave;
//   3. PrepareRatioRun: the analysis input wave := the pulled-back wave
//      (pull-back on) or the record, then the job from FillEqFemJob. The
//      fill refuses a column whose material list does not give every
//      segment its own material (a segment naming no soil of the host has
//      no entry, so the list is shorter than the column); its message names
//      the segment;
//   4. on success StoreRatioRun: one "[Ratio]" row a node (RatioRowsFromPeaks)
//      and the height correction (Recompute kind 6).
// Pull-back run:
//   1. CheckPullBackRun: the first five checks above;
//   2. PreparePullBackRun (after the page has stored and the results were
//      cleared): the job filled as for a response-ratio run, with the record,
//      the settings' pull-back and outcrop flags and the node nearest to the
//      observation height as input node (also kept in the settings);
//   3. on success StorePullBackRun: refused when any sample of the result is
//      NaN, infinite or denormal (nothing kept); else the pulled-back wave
//      cut to the job's record length (the run's zero-extended tail is no
//      part of the record), its spectrum values and the use times from 0 to
//      its last sample.
// Messages in the UI language.
#include "EqFemJob.h"
#include "KoResWave.h"

#include <QString>
#include <vector>

class CTextFile;
class ResponseAnalysisSetting;

enum class OneDimRunRefusal {
    None,
    NoMaterials,
    NoSegments,
    NoRecord,
    MaterialValuesMissing,
    NoNodes,
    PullBackNotDone,
    ColumnMismatch,  // FillEqFemJob refused the column (see fill)
};

struct OneDimRunCheck {
    OneDimRunRefusal refusal = OneDimRunRefusal::None;
    EqFemJobCheck fill;  // for ColumnMismatch
    QString message;     // the message box text; empty for None

    bool Passed() const { return refusal == OneDimRunRefusal::None; }
};

OneDimRunCheck CheckRatioRun(const ResponseAnalysisSetting& settings);
OneDimRunCheck CheckPullBackRun(const ResponseAnalysisSetting& settings);

// Steps 3 of the response-ratio run (see above); the job is untouched on a
// refusal, the analysis input wave is set in any case.
OneDimRunCheck PrepareRatioRun(ResponseAnalysisSetting& settings, EqFemJob& job);
// Step 2 of the pull-back run; observationY is the height the page shows
// (the settings' observation height when it is unset).
OneDimRunCheck PreparePullBackRun(ResponseAnalysisSetting& settings, double observationY, EqFemJob& job);

// The index of the elevation nearest to y; of equal distances the first (the
// upper node, the list being top first); -1 for an empty list or an unset y.
int NearestNodeIndex(const std::vector<double>& elevations, double y);

// One row a node peak k (m/s2): ratio := peak k / (largest |input wave| in
// gal, at least the smallest positive normal double, / 100), height := node
// elevation k, corrected ratio := 0. Peaks past the node list are ignored.
std::vector<clsKoRatio> RatioRowsFromPeaks(const std::vector<double>& inputWave, const std::vector<double>& peaks,
                                           const std::vector<double>& elevations);
// The host's ratio rows from the job's response peaks, then Recompute kind 6.
void StoreRatioRun(ResponseAnalysisSetting& settings, const EqFemJob& job);

// The index of the first value that is NaN, infinite or denormal; -1 when
// every value is a normal number or zero.
int FirstAbnormalValue(const std::vector<double>& values);
// False, keeping nothing, when the job's pulled-back wave holds an abnormal
// value; else stores it (see above).
bool StorePullBackRun(ResponseAnalysisSetting& settings, const EqFemJob& job);

// The position labels of the ratio grid, one a row: the first row at or
// below the base (heights rounded to 0.001) is the base; otherwise the first
// row at the crest height, or any row while the crest lies above the column
// top, is the crest. Each label is given once.
enum class RatioRowLabel { None, Crest, Base };
std::vector<RatioRowLabel> RatioRowLabels(const std::vector<clsKoRatio>& rows, double crestY, double baseY,
                                          double columnTop);

// A frequency value with 3 decimals, or "---" when below 0 (unset included).
QString FmedText(double fmed);

// The texts of the pull-back page's two tables for the wave shown (the
// pulled-back wave when showPulledBack, else the record) with the record's
// time step: the maximum and minimum with their times ("－" where there is
// none), and the peak Fourier amplitude, band width and fmed of that wave.
struct PullBackTableTexts {
    QString corner;    // "引き戻し波形" or "入力波形"
    QString peaks[2][2];  // [column 0 max, 1 min][row 0 value, 1 time]
    QString fourier[3];   // peak amplitude, band width, fmed
};
PullBackTableTexts MakePullBackTables(const clsKoResWave& record, const ResponseAnalysisSetting& settings,
                                      bool showPulledBack);

// The pulled-back wave as wave CSV into the file at path (created or
// truncated); false when it cannot be written.
bool SavePulledBackWaveFile(const QString& path, const ResponseAnalysisSetting& settings);

// The zoom and pan of the response-ratio page's section figure.
struct SectionZoom {
    static constexpr double kMax = 8.0;
    double zoom = 1.0;
    int panX = 0;
    int panY = 0;

    void ZoomIn();         // below 8: x 1.25, at most 8
    void ZoomOut();        // above 1: x 0.8, at least 1
    void Wheel(bool up);   // up as ZoomIn, down as ZoomOut
    void Fit();            // zoom 1, no pan
    // The x offset limited to +- trunc(drawing width x zoom) / 2 (so 0 at
    // zoom 1 when the figure fills the frame's width); y is not limited.
    int LimitedPanX(int drawingWidth) const;
};
