/*
 * Picks the wave and the samples that an OK hands to the host, checks them against the limits,
 * writes the files in a fixed order, and turns waves into graph points and axis ranges. The
 * usage-time display, the OK check and PrepareHostRecord share the arithmetic of SelectUsageWindow
 * and so count alike. CheckBeforeOk changes nothing and is not called by WriteResWaveResult, so a
 * caller that wants the limits kept runs it first. The Build functions fill a series and its
 * ranges, which the Fit functions then read to set the axes.
 */
#include "ResWaveCore.h"
#include "HostAnswer.h"
#include "CommandFile.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ResWaveIds.h"
#include "ResponseAnalysisSetting.h"
#include "Spectra.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "ValueRange.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// A time within this share of a step of a sample time takes that sample.
constexpr double kSampleTolerance = 1e-9;

QString JoinFolder(const QString& folder, const char* name)
{
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path + QLatin1String(name);
}

bool TimesSet(double start, double end) { return start >= 0 && end >= 0; }

} // namespace

// With n = 100, dt = 0.01, start = 0.1 and end = 0.2, first is 10, last is 20 and count is 11,
// both ends included. With start = end = 1.0 the record length still reaches them, but first = 100
// lies past the last index 99, so applies is true and count stays 0.
UsageWindow SelectUsageWindow(size_t n, double dt, double start, double end)
{
    UsageWindow w;
    const double length = static_cast<double>(n) * dt;
    if (n == 0 || !(dt > 0) || !TimesSet(start, end) || length < start || length < end)
        return w;
    w.applies = true;
    // The tolerance is in steps, not seconds. A quotient such as 7.000000000000001, left by binary
    // division, would otherwise round up to 8 and lose sample 7; the end is treated in the mirror
    // way.
    const double first = std::max(0.0, std::ceil(start / dt - kSampleTolerance));
    const double last = std::min(static_cast<double>(n) - 1, std::floor(end / dt + kSampleTolerance));
    if (last >= first) {
        w.first = static_cast<int>(first);
        w.count = static_cast<int>(last - first) + 1;
    }
    return w;
}

// Returns a reference into data or settings, so it holds only while that object lives and the
// vector is not reassigned. An empty pulled-back wave is returned as it is, with no fall back to
// the record.
const std::vector<double>& WaveInUse(const clsKoResData& data, const ResponseAnalysisSetting& settings)
{
    if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM && settings.m_pullBack)
        return settings.m_pulledBackWave;
    return data.m_ResWave.m_Wave;
}

UsageTimes NormaliseUsageTimes(double start, double end, const clsKoResData& data,
                               const ResponseAnalysisSetting& settings)
{
    UsageTimes t;
    if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM && settings.m_pullBack && settings.m_pulledBackWave.empty())
        return t;
    const std::vector<double>& wave = WaveInUse(data, settings);
    const double dt = data.m_ResWave.m_TimeStep;
    // Limiting to 0 comes before the swap: start = 5 with an unset end becomes 5 and 0, then 0 and
    // 5.
    t.start = std::max(start, 0.0);
    t.end = std::max(end, 0.0);
    if (t.start > t.end)
        std::swap(t.start, t.end);
    if (!wave.empty() && dt > 0) {
        // The last sample time is one step short of the length that SelectUsageWindow compares
        // with, so the limited times let the window apply. The count can still be 0: with dt =
        // 0.01, times 0.012 and 0.018 have no sample between them.
        const double last = static_cast<double>(wave.size() - 1) * dt;
        t.start = std::min(t.start, last);
        t.end = std::min(t.end, last);
        t.count = SelectUsageWindow(wave.size(), dt, t.start, t.end).count;
    }
    return t;
}

OkCheck CheckBeforeOk(const clsKoResData& data, const ResponseAnalysisSetting& settings, const ResWaveLimits& limits)
{
    OkCheck check;
    const QString crest = data.m_ResWave.CheckCrestAboveBase();
    if (!crest.isEmpty()) {
        check.refusal = OkRefusal::CrestNotAboveBase;
        check.message = crest;
        return check;
    }
    const std::vector<double>& wave = WaveInUse(data, settings);
    const UsageWindow window =
        SelectUsageWindow(wave.size(), data.m_ResWave.m_TimeStep, settings.m_useStartTime, settings.m_useEndTime);
    // A window that does not apply or is empty is measured by the whole wave. So 40000 samples
    // with a window of 10000 pass the limit of 30000, while the same wave with unset times is
    // refused.
    const int counted = window.applies && window.count > 0 ? window.count : static_cast<int>(wave.size());
    if (counted > limits.maxSamples) {
        check.refusal = OkRefusal::TooManySamples;
        check.message = LoadResString(IDS_RESWAVE_TOO_MANY_SAMPLES).arg(FormatInt(limits.maxSamples, NO_VALUE_INT));
        return check;
    }
    if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM && settings.GetNodeCount() > limits.maxNodes) {
        check.refusal = OkRefusal::TooManyNodes;
        check.message = LoadResString(IDS_RESWAVE_TOO_MANY_NODES);
        return check;
    }
    // Only the one-dimensional method cuts the record; an empty cut would
    // hand the host a record of one sample 0.0.
    if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM && window.applies && window.count == 0) {
        check.refusal = OkRefusal::EmptyUsageWindow;
        check.message = LoadResString(IDS_RESWAVE_EMPTY_USAGE_WINDOW)
                            .arg(FormatFixed(settings.m_useStartTime, 3), FormatFixed(settings.m_useEndTime, 3));
    }
    return check;
}

// Works in place and shortens the record, so it belongs on a copy: without a pull-back, a second
// call would cut the already cut record by the same times again. The pull-back comes first because
// the window's indices refer to the wave in use.
void PrepareHostRecord(clsKoResData& data, const ResponseAnalysisSetting& settings)
{
    std::vector<double>& record = data.m_ResWave.m_Wave;
    if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM) {
        if (settings.m_pullBack)
            record = settings.m_pulledBackWave;
        const UsageWindow window =
            SelectUsageWindow(record.size(), data.m_ResWave.m_TimeStep, settings.m_useStartTime, settings.m_useEndTime);
        // The new vector is built in full before the assignment, so the record is not overwritten
        // while it is being read.
        if (window.applies)
            record = std::vector<double>(record.begin() + window.first, record.begin() + window.first + window.count);
    }
    if (record.empty())
        record.push_back(0.0);
}

// Values 1 and 2.5 give three lines: 2, 1.00000 and 2.50000.
QString InputWaveText(const std::vector<double>& wave)
{
    QString text = FormatInt(static_cast<int>(wave.size()), NO_VALUE_INT) + QLatin1Char('\n');
    for (double v : wave)
        text += FormatFixed(v, 5) + QLatin1Char('\n');
    return text;
}

QString WriteBackResult::Message() const
{
    // A program folder that cannot be written at all: neither the answer nor
    // "writed" can be made there, which the message says.
    if (status == WriteBackStatus::TempNotWritten && !path.isEmpty()) {
        const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
        if (!IsFolderWritable(folder))
            return WriteBackFailedMessage(folder);
    }
    switch (status) {
    case WriteBackStatus::Ok: return QString();
    case WriteBackStatus::InputWaveNotWritten: return LoadResString(IDS_RESWAVE_INPUT_WAVE_NOT_WRITTEN).arg(path);
    case WriteBackStatus::TempNotWritten: return LoadResString(IDS_RESWAVE_TEMP_NOT_WRITTEN).arg(path);
    case WriteBackStatus::SettingsNotWritten: return LoadResString(IDS_RESWAVE_SETTINGS_NOT_WRITTEN).arg(path);
    }
    return QString();
}

WriteBackResult WriteResWaveResult(const clsKoResData& data, const ResponseAnalysisSetting& settings,
                                   const QString& appFolder)
{
    WriteBackResult result;
    // "inputWave.txt" is written in full before "temp.txt" is begun, and both
    // replace their targets only when complete.
    CTextFile inputWave;
    // In the other method inputWave is never opened, which is what the IsOpen test further down
    // depends on.
    if (data.m_WaveMethod == WAVE_METHOD_ONE_DIM) {
        const QString path = data.GetInputWavePath();
        bool ok = inputWave.Open(path, CTextFile::modeReplace);
        if (ok) {
            // Takes data, not the copy made below: this file keeps the full record before
            // pull-back and cut.
            inputWave.WriteString(InputWaveText(data.m_ResWave.m_Wave));
            ok = !inputWave.Failed();
        }
        if (!ok) {
            result.status = WriteBackStatus::InputWaveNotWritten;
            result.path = path;
            return result;  // the unclosed replacement is dropped
        }
    }
    clsKoResData host(data);
    PrepareHostRecord(host, settings);
    const bool stop = host.m_ResWave.m_Ratios.empty();
    const QString tempPath = JoinFolder(appFolder, COMMAND_FILE_NAME);
    CTextFile temp;
    bool ok = temp.Open(tempPath, CTextFile::modeReplace);
    if (ok) {
        temp.WriteString(QLatin1String(RESULT_HEADER) + QLatin1Char('\n')
                         + QLatin1String(stop ? RESULT_WORD_STOP : RESULT_WORD_OK) + QLatin1Char('\n'));
        ok = host.Write(temp) && !temp.Failed();
    }
    if (!ok) {
        result.status = WriteBackStatus::TempNotWritten;
        result.path = tempPath;
        return result;  // neither file replaced
    }
    // Both contents are complete at this point and only the replacements are left. The order
    // matters: once "temp.txt" is replaced, "inputWave.txt" already matches it.
    if (inputWave.IsOpen() && !inputWave.Close()) {
        result.status = WriteBackStatus::InputWaveNotWritten;
        result.path = inputWave.Path();
        return result;  // "temp.txt" not yet replaced
    }
    if (!temp.Close()) {
        result.status = WriteBackStatus::TempNotWritten;
        result.path = tempPath;
        return result;
    }
    // Saved last, so that a failure here leaves the host's answer in place; HostAnswered tells
    // this case from the other failures.
    const SettingsFileResult saved = settings.Save();
    if (!saved.Ok()) {
        result.status = WriteBackStatus::SettingsNotWritten;
        result.path = saved.path;
    }
    return result;
}

// ---- record files ----

WaveFileStatus LoadWaveFile(const QString& path, clsKoResWave& wave, QString* detail)
{
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return WaveFileStatus::CannotOpen;
    // suffix() is the part after the last dot: "a.eqw2" takes the eqw2 reader, while "a.eqw2.csv"
    // and "a.EQW2" take the CSV reader.
    const bool eqw2 = QFileInfo(path).suffix().contains(QLatin1String("eqw2"));
    const bool ok = eqw2 ? wave.ImportEqw2Wave(file, detail) : wave.ImportCsvWave(file, detail);
    return ok ? WaveFileStatus::Ok : WaveFileStatus::ReadFailed;
}

WaveFileStatus SaveWaveFile(const QString& path, const clsKoResWave& wave)
{
    CTextFile file;
    if (!file.Open(path, CTextFile::modeReplace))
        return WaveFileStatus::NotWritten;
    const bool ok = wave.ExportCsvWave(file);
    return file.Close() && ok ? WaveFileStatus::Ok : WaveFileStatus::NotWritten;
}

QString WaveFileMessage(WaveFileStatus status)
{
    switch (status) {
    case WaveFileStatus::Ok: return QString();
    case WaveFileStatus::CannotOpen: return LoadResString(IDS_RESWAVE_FILE_NOT_OPENED);
    case WaveFileStatus::ReadFailed: return LoadResString(IDS_RESWAVE_READ_FAILED);
    case WaveFileStatus::NotWritten: return LoadResString(IDS_RESWAVE_SAVE_FAILED);
    }
    return QString();
}

void NotifyWaveChanged(clsKoResData& data, ResponseAnalysisSetting* settings, WaveChange change)
{
    if (data.m_WaveMethod == WAVE_METHOD_SIMPLE)
        data.Recalculate(change == WaveChange::Loaded ? 0 : 1);
    else if (settings)
        settings->Recompute(RecomputeKind::Record);
}

// Skipped cells close up: the cells "1", "" and "3" give two values, so 3 becomes sample 1 and
// moves one step earlier in time.
std::vector<double> ParseWaveValues(const QStringList& cells)
{
    std::vector<double> values;
    for (const QString& cell : cells) {
        const double v = ParseDouble(cell, -1);
        if (v != NO_VALUE)
            values.push_back(v);
    }
    if (values.empty())
        values.push_back(0.0);
    return values;
}

// ---- graph series ----

void BuildTimeHistorySeries(const std::vector<double>& wave, double dt, WaveSeries& out)
{
    // Cleared before the length test, so a wave that is too short empties the series instead of
    // leaving the former points.
    out = WaveSeries();
    if (wave.size() < 2)
        return;
    for (size_t i = 0; i < wave.size(); ++i)
        out.AddPoint(static_cast<double>(i) * dt, wave[i]);
    out.UpdateRanges();
}

namespace {

// Works on a copy because the padding must not reach the record; 3000 samples become 4096.
std::vector<double> PaddedCopy(const std::vector<double>& wave)
{
    std::vector<double> padded(wave);
    padded.resize(NextPowerOfTwo(static_cast<unsigned>(wave.size())), 0.0);
    return padded;
}

void FillSeries(const std::vector<double>& x, const std::vector<double>& y, WaveSeries& out)
{
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
        out.AddPoint(x[i], y[i]);
    out.UpdateRanges();
}

} // namespace

void BuildResponseSpectrumSeries(const std::vector<double>& wave, double dt, WaveSeries& out)
{
    out = WaveSeries();
    if (wave.size() < 2)
        return;
    std::vector<double> f, v;
    ComputeResponseSpectrum(f, v, PaddedCopy(wave), dt);
    FillSeries(f, v, out);
}

void BuildFourierSpectrumSeries(const std::vector<double>& wave, double dt, WaveSeries& out)
{
    out = WaveSeries();
    if (wave.size() < 2)
        return;
    std::vector<double> f, a;
    double lower = 0, upper = 0, middle = 0;
    ComputeFourierSpectrum(f, a, PaddedCopy(wave), dt, lower, upper, middle);
    FillSeries(f, a, out);
}

namespace {

bool HasPoints(const WaveSeries* s) { return s && !s->points.empty(); }

void FixedTicks(AxisSetting& axis)
{
    axis.SetTicks(axis.m_Range.NiceValue(), axis.m_TickStep);
}

} // namespace

void FitTimeHistoryAxes(WaveGraphSetting& setting, const WaveSeries* a, const WaveSeries* b)
{
    // first is whichever series has points, a before b; second is set only when both have, so the
    // code below never takes the range of a null or empty series.
    const WaveSeries* first = HasPoints(a) ? a : (HasPoints(b) ? b : nullptr);
    const WaveSeries* second = HasPoints(a) && HasPoints(b) ? b : nullptr;
    setting.m_X.m_Second = false;  // a time axis is never logarithmic
    // An automatic axis without any points enters neither branch and keeps its range and ticks.
    if (setting.m_X.m_Auto && first) {
        ValueRange x = first->xRange;
        if (second)
            x.Union(second->xRange);
        setting.m_X.m_Range = x;
        setting.m_X.m_TickStep = setting.m_X.SetAutoTicks(8);
    } else if (!setting.m_X.m_Auto) {
        FixedTicks(setting.m_X);
    }
    if (setting.m_Y.m_Auto && first) {
        ValueRange y = first->yRange.Scaled(1.1);
        if (second)
            y.Union(second->yRange.Scaled(1.1));
        setting.m_Y.m_Range = y;
        setting.m_Y.m_TickStep = setting.m_Y.SetAutoTicks(6);
    } else if (!setting.m_Y.m_Auto) {
        FixedTicks(setting.m_Y);
    }
}

void FitSpectrumAxes(WaveGraphSetting& setting, const WaveSeries* a, const WaveSeries* b)
{
    double maxX = 0, maxY = 0;
    bool any = false;
    for (const WaveSeries* s : {a, b}) {
        if (!HasPoints(s))
            continue;
        any = true;
        maxX = std::max(maxX, s->xRange.Hi());
        maxY = std::max(maxY, s->yRange.Hi());
    }
    AxisSetting& x = setting.m_X;
    if (x.m_Auto && any) {
        x.m_Range.Set(0, maxX);
        if (x.m_Second)
            MakeLogTicks(x.m_Ticks, 0, maxX);
        else
            x.m_TickStep = x.SetAutoTicks(8);
    } else if (!x.m_Auto) {
        if (x.m_Second)
            MakeLogTicks(x.m_Ticks, x.m_Range.Lo(), x.m_Range.Hi());
        else
            FixedTicks(x);
    }
    AxisSetting& y = setting.m_Y;
    if (y.m_Auto && any) {
        // Unlike x, y has no logarithmic branch; a largest value of 200 gives a range of 0 to 220.
        y.m_Range.Set(0, 1.1 * maxY);
        y.m_TickStep = y.SetAutoTicks(6);
    } else if (!y.m_Auto) {
        FixedTicks(y);
    }
}

WavePeaks ScaledPeaks(const std::vector<double>& wave, double dt, double ratio)
{
    WavePeaks p;
    if (wave.empty() || ratio < 0)
        return p;
    std::vector<double> scaled;
    ScaleValues(wave, scaled, ratio);
    int minIndex = -1, maxIndex = -1;
    // Wave 0, 3, -2, 3 with dt = 0.01 and ratio = 2 gives max 6 at 0.01 and min -4 at 0.02.
    FindMinMax(scaled, minIndex, p.min, maxIndex, p.max);
    p.timeOfMin = minIndex * dt;
    p.timeOfMax = maxIndex * dt;
    return p;
}
