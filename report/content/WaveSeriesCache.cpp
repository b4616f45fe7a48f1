// The point series of the report's waveform graphs, one channel each, built
// on the first request and kept until FreeWaveSeries: a spectrum costs an FFT
// or a sweep of oscillators, and several pages and pictures show the same one.
#include "PrintReport.h"
#include "Spectra.h"

#include <algorithm>

namespace {

enum class SeriesKind { TimeHistory, ResponseSpectrum, FourierSpectrum };

// The values extended with zeros to the next power of two.
std::vector<double> Padded(const std::vector<double>& values)
{
    std::vector<double> padded = values;
    const size_t n = NextPowerOfTwo(static_cast<unsigned>(padded.size()));
    if (n > padded.size())
        padded.resize(n, 0.0);
    return padded;
}

std::unique_ptr<WaveSeries> MakeSeries(const clsKoResWave& record, SeriesKind kind)
{
    auto series = std::make_unique<WaveSeries>();
    const std::vector<double>& a = record.m_Wave;
    const double dt = record.m_TimeStep;
    std::vector<double> x, y;
    switch (kind) {
    case SeriesKind::TimeHistory:
        series->points.reserve(a.size());
        for (size_t i = 0; i < a.size(); ++i)
            series->AddPoint(double(i) * dt, a[i]);
        break;
    case SeriesKind::ResponseSpectrum:
        ComputeResponseSpectrum(x, y, Padded(a), dt);
        break;
    case SeriesKind::FourierSpectrum: {
        double lower = 0, upper = 0, middle = 0;
        ComputeFourierSpectrum(x, y, Padded(a), dt, lower, upper, middle);
        break;
    }
    }
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        series->AddPoint(x[i], y[i]);
    series->UpdateRanges();
    return series;
}

// A fixed axis: ticks from the nice origin of its stored range at its stored step.
void FixedTicks(AxisSetting& axis) { axis.SetTicks(axis.m_Range.NiceValue(), axis.m_TickStep); }

void UpdateAxes(WaveGraphSetting& graph, const WaveSeries& series, SeriesKind kind)
{
    AxisSetting& ax = graph.m_X;
    AxisSetting& ay = graph.m_Y;
    if (kind == SeriesKind::TimeHistory) {
        if (ax.m_Auto) {
            ax.m_Range = series.xRange;
            ax.m_TickStep = ax.SetAutoTicks(8);
        } else {
            FixedTicks(ax);
        }
        if (ay.m_Auto) {
            ay.m_Range = series.yRange.Scaled(1.1);
            ay.m_TickStep = ay.SetAutoTicks(6);
        } else {
            FixedTicks(ay);
        }
        return;
    }
    if (ax.m_Auto) {
        ax.m_Range = ValueRange(0, series.xRange.Hi());
        if (ax.m_Second) {
            ax.m_Ticks.clear();
            MakeLogTicks(ax.m_Ticks, 0, series.xRange.Hi());
        } else {
            ax.m_TickStep = ax.SetAutoTicks(8);
        }
    } else if (ax.m_Second) {
        ax.m_Ticks.clear();
        MakeLogTicks(ax.m_Ticks, ax.m_Range.Lo(), ax.m_Range.Hi());
    } else {
        FixedTicks(ax);
    }
    if (ay.m_Auto) {
        ay.m_Range = ValueRange(0, 1.1 * series.yRange.Hi());
        ay.m_TickStep = ay.SetAutoTicks(6);
    } else {
        FixedTicks(ay);
    }
}

} // namespace

void CPrintReport::BuildWaveSeries(int channel)
{
    clsKoResData& data = m_Project.m_ResData;
    if (data.m_ResWave.m_Wave.empty() || channel < 0 || channel >= kWaveSeriesCount)
        return;
    if (m_WaveSeries[size_t(channel)])
        return;
    clsKoResWave* record = &data.m_ResWave;
    SeriesKind kind = SeriesKind::TimeHistory;
    if (channel < 9)
        kind = static_cast<SeriesKind>(channel % 3);
    if (channel >= 3) {
        // The records of the one-dimensional detail pages.
        const int index = channel < 9 ? channel / 3 - 1 : channel - 7;
        record = &m_ResWaves[size_t(index)];
        if (data.m_WaveMethod != WAVE_METHOD_ONE_DIM || record->m_Wave.empty())
            return;
    }
    auto series = MakeSeries(*record, kind);
    UpdateAxes(record->m_Graphs[size_t(static_cast<int>(kind))], *series, kind);
    m_WaveSeries[size_t(channel)] = std::move(series);
}
