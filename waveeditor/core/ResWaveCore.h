#pragma once
// The waveform editor ("ToResWave") without widgets: what its window and pages
// decide and write, so that the widgets stay thin glue over it.
//
// - The wave in use: the pulled-back wave of the settings in the one-
//   dimensional method with the pull-back on, else the host's earthquake
//   record; its time step is always the record's.
// - The usage window (the host's "ORVAD使用時間"): the samples i with
//   start <= i dt <= end. It applies only when both times are set (not
//   negative) and the record reaches both (n dt >= start and >= end);
//   otherwise the whole wave counts. Times within 1e-9 dt of a sample time
//   take that sample, so that the count shown on the waveform-check page, the
//   OK check and the cut of the write-back agree.
// - The OK limits: at most ResWaveLimits::maxSamples samples counted (the
//   usage window, or the whole wave), at most maxNodes nodes of the soil column
//   in the one-dimensional method, the crest above the base, and, in the one-
//   dimensional method, a usage window that holds at least one sample.
// - The write-back: "inputWave.txt" in the project folder (one-dimensional
//   method: the record as the user gave it, the count then one value a line
//   with 5 decimals), "temp.txt" in the program folder ("ToOrvad", "OK" with
//   ratio rows or "STOP" without, then the host blocks of clsKoResData::Write
//   with the record as the host uses it: pulled back and cut to the usage
//   window in the one-dimensional method, one sample 0.0 when empty), then the
//   settings files. Both text files are written beside their targets and
//   renamed over them only when complete; when "inputWave.txt" fails nothing
//   is written, when "temp.txt" fails the settings are not saved. The window's
//   own data are never changed by the write-back.
// - Record files: the CSV and ".eqw2" readers and the CSV writer of
//   clsKoResWave, chosen by the file name's extension.
// - The graph series of the pages and the automatic axes of their graphs.
//
// All CP932 with CR LF through CTextFile. Messages in the UI language.
#include "KoResData.h"
#include "KoResWave.h"
#include "WaveSeries.h"

#include <QString>
#include <QStringList>
#include <vector>

class ResponseAnalysisSetting;

// The host's limits at OK.
struct ResWaveLimits {
    int maxSamples = 30000;  // 30000 passes
    int maxNodes = 500;      // 500 passes
};

// The selection of the usage window in a wave of n samples.
struct UsageWindow {
    bool applies = false;  // false: the whole wave counts
    int first = 0;         // the first sample selected
    int count = 0;         // samples selected; 0 when applies holds but none lies inside
};
UsageWindow SelectUsageWindow(size_t n, double dt, double start, double end);

// The wave the host receives before the cut (see above).
const std::vector<double>& WaveInUse(const clsKoResData& data, const ResponseAnalysisSetting& settings);

// The usage times of the waveform-check page, normalised: negative (or
// unset) times become 0, reversed times are swapped, both are limited to the
// last sample time; count is the number of samples between them. A pull-back
// without a pulled-back wave gives 0, 0 and 0.
struct UsageTimes {
    double start = 0;
    double end = 0;
    int count = 0;
};
UsageTimes NormaliseUsageTimes(double start, double end, const clsKoResData& data,
                               const ResponseAnalysisSetting& settings);

enum class OkRefusal {
    None,
    CrestNotAboveBase,
    TooManySamples,
    TooManyNodes,
    EmptyUsageWindow,
};
struct OkCheck {
    OkRefusal refusal = OkRefusal::None;
    QString message;  // the message box text; empty for None
    bool Passed() const { return refusal == OkRefusal::None; }
};
// The checks of OK in their order; the first refusal wins.
OkCheck CheckBeforeOk(const clsKoResData& data, const ResponseAnalysisSetting& settings,
                      const ResWaveLimits& limits = {});

// The record as the host receives it (method 1: pulled back when the pull-back
// is on, then cut to the usage window); one sample 0.0 when that is empty.
void PrepareHostRecord(clsKoResData& data, const ResponseAnalysisSetting& settings);
// The text of "inputWave.txt" ("\n" line ends).
QString InputWaveText(const std::vector<double>& wave);

enum class WriteBackStatus {
    Ok,
    InputWaveNotWritten,  // nothing written
    TempNotWritten,       // "inputWave.txt" may be written; the settings are not saved
    SettingsNotWritten,   // "temp.txt" (and "inputWave.txt") written
};
struct WriteBackResult {
    WriteBackStatus status = WriteBackStatus::Ok;
    QString path;  // the file that failed
    bool Ok() const { return status == WriteBackStatus::Ok; }
    // The host has its answer (the window may end with OK).
    bool HostAnswered() const { return status == WriteBackStatus::Ok || status == WriteBackStatus::SettingsNotWritten; }
    QString Message() const;
};
// appFolder: the program folder ("temp.txt"), with or without a trailing separator.
WriteBackResult WriteResWaveResult(const clsKoResData& data, const ResponseAnalysisSetting& settings,
                                   const QString& appFolder);

// ---- record files ----
enum class WaveFileStatus { Ok, CannotOpen, ReadFailed, NotWritten };
// The ".eqw2" reader when the file name's extension contains "eqw2" (letter
// case counts), else the CSV reader. The record changes only on Ok; detail
// receives the reader's message, if any.
WaveFileStatus LoadWaveFile(const QString& path, clsKoResWave& wave, QString* detail = nullptr);
// The record as wave CSV, replacing the file.
WaveFileStatus SaveWaveFile(const QString& path, const clsKoResWave& wave);
QString WaveFileMessage(WaveFileStatus status);

// The derived data after a change of the record: a load, or an edit of the
// table or of the time step. Method 0 recalculates from stage 0 (load) or 1
// (edit); method 1 runs the settings' record recompute (when settings given).
enum class WaveChange { Loaded, Edited };
void NotifyWaveChanged(clsKoResData& data, ResponseAnalysisSetting* settings, WaveChange change);

// The values of the table's value column: blank and non-numeric cells are
// skipped; none gives the single value 0.0.
std::vector<double> ParseWaveValues(const QStringList& cells);

// ---- graph series ----
// (i dt, a_i) for every sample; nothing for fewer than two samples.
void BuildTimeHistorySeries(const std::vector<double>& wave, double dt, WaveSeries& out);
// The wave extended with zeros to a power of two, then (Hz, gal) of the
// response spectrum or (Hz, gal s) of the Fourier spectrum.
void BuildResponseSpectrumSeries(const std::vector<double>& wave, double dt, WaveSeries& out);
void BuildFourierSpectrumSeries(const std::vector<double>& wave, double dt, WaveSeries& out);
// The axes of a time-history graph over the given series (either may be
// null): automatic x over the union of the x ranges with about 8 steps,
// automatic y over the y ranges widened by 1.1 with about 6; a fixed axis
// takes the nice value of its range as tick origin with its stored step.
void FitTimeHistoryAxes(WaveGraphSetting& setting, const WaveSeries* a, const WaveSeries* b);
// The axes of a spectrum graph: automatic x from 0 to the largest x, with
// logarithmic ticks when the axis is logarithmic, else about 8 steps;
// automatic y from 0 to 1.1 times the largest y with about 6 steps.
void FitSpectrumAxes(WaveGraphSetting& setting, const WaveSeries* a, const WaveSeries* b);

// The extremes of wave x ratio with the times of their first samples; all -1
// for an empty wave or a negative ratio.
struct WavePeaks {
    double max = -1, timeOfMax = -1;
    double min = -1, timeOfMin = -1;
};
WavePeaks ScaledPeaks(const std::vector<double>& wave, double dt, double ratio);
