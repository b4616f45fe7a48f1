#pragma once
// The earthquake-waveform graphs of the response-wave data, on the context's
// device context in any output mode (screen pages of the waveform editor,
// printer and preview, Word pictures):
//
// - acceleration time history (gal against s), x always linear;
// - acceleration response spectrum (gal against Hz), x logarithmic when the
//   X axis's second flag (m_Second) is set;
// - Fourier amplitude spectrum (gal·s against Hz), with the level line at
//   peak / sqrt(2) across the plot and a circle at the band centre fmed.
//
// Each as a single-series graph (blue) and as a two-series graph, whose
// colour mode picks the pens: 0 green and red, 1 blue and green, any other
// blue and red. The axis ranges and tick lists come from the settings (the
// owner builds the ticks; a logarithmic axis maps x through ln, its lower
// bound raised to 0.01, values below 0.001 dropped, decade ticks labelled).
// A null series draws no curve; an X range whose upper bound is not above the
// lower (or not above 0.01 on a log axis) draws frame, grid and captions only.
//
// The caller has set dc, the output mode, frameRect and outerRect; the entry
// routines set the world window and the margins (10 % of the width left and
// right, 12 % of the height top and bottom) of the context themselves, so a
// caller that draws more on the same context sets them again, except for
// DrawTimeWindow, which marks two times on the acceleration graph just drawn.
// Every routine gives back the pen, brush and font it found and leaves no
// clip region selected.
#include "DcTypes.h"

class clsKoResWave;
class WaveSeries;
struct GraphContext;
struct WaveGraphSetting;

void DrawAccelerationGraph(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* series);
void DrawResponseSpectrumGraph(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* series);
void DrawFourierSpectrumGraph(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* series,
    const clsKoResWave& wave);
void DrawAccelerationPair(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* first,
    const WaveSeries* second, bool showFirst, bool showSecond, int colourMode);
void DrawResponseSpectrumPair(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* first,
    const WaveSeries* second, bool showFirst, bool showSecond, int colourMode);
// The level line only when showLevel is set and the wave's fmed is not NO_VALUE.
void DrawFourierSpectrumPair(GraphContext& ctx, const WaveGraphSetting& settings, const WaveSeries* first,
    const WaveSeries* second, const clsKoResWave& wave, bool showLevel, bool showFirst, bool showSecond,
    int colourMode);
// Two dotted verticals through the whole plot at the start and end times.
void DrawTimeWindow(GraphContext& ctx, double startTime, double endTime);

// The pens of the two-series graphs for a colour mode.
COLORREF PairFirstColour(int colourMode);
COLORREF PairSecondColour(int colourMode);
