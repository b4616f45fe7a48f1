#pragma once
// What the response-wave and fitting figures compute without drawing: what
// they read from a frame's name (a page frame's placeholder name or a Word
// picture's name: the waveform channel, the material of a damping figure, the
// graph and data set of a fitting graph) and the world windows of the section
// figures. Qt Core only; wordPicture is set for the names of Word pictures.
#include "KoResData.h"
#include "SlopeFigureWindows.h"
#include "ValueRect.h"

#include <QString>

#include <vector>

// The waveform channels of the report (CPrintReport::BuildWaveSeries): which
// record a channel draws and with which of its three graph settings.
enum class WaveGraphKind { TimeHistory = 0, ResponseSpectrum = 1, FourierSpectrum = 2 };
struct WaveChannel {
    int channel = -1;
    // -1: the wave of the response data; 0 to 4: the result-wave record
    // (CPrintReport::ResWaveRecord).
    int record = -1;
    WaveGraphKind graph = WaveGraphKind::TimeHistory;
};

// The channel of a waveform frame: the first of the twelve name parts the name
// holds, the variants ("(元)", "(引き戻し)", "天端", "底面", "解析基盤") before
// the plain "時間加速度", "加速度応答スペクトル", "フーリエスペクトル", whose
// names they contain. -1 for none.
int WaveChannelOfName(const QString& name);
// Channel 0 to 11; channel -1 for any other.
WaveChannel WaveChannelInfo(int channel);

// The number after the last mark of a page frame's name: NumberAfterLast
// (SlopeFigureWindows.h), shared with the slope-stability figures.
// The whole text after the last ":" (the whole name without one) read as an
// integer with blanks trimmed; INT_MIN when it is empty or holds anything else.
int IndexAfterLastColon(const QString& name);

// A damping-detail figure ("減衰特性の詳細_..."): the material's position in the
// response settings' material list and its kind (laboratory data when the
// name holds "実験データ", HD/GHE otherwise). Pages: the number after the last
// "_". Word pictures: the index after the last ":". The bare "減衰特性の詳細_"
// picture and a missing or negative index give valid = false.
struct DampingFigureName {
    bool valid = false;
    int material = 0;
    bool laboratory = false;
};
DampingFigureName ParseDampingFigureName(const QString& name, bool wordPicture);

// A fitting graph: which of the four, and for the analysis report the data
// set (the soil of the project's softening collections). Pages: the number
// after the last "_" (none: 0). Word pictures of the analysis report: the
// index after the last ":". The bare fragment and a missing or negative index
// give valid = false. The material sheet (report kind 1) has one data set,
// 0; reportKind 0 is the analysis report, any other kind names no graph.
enum class FittingGraph { Strain, SrnRelation, Constants, SrnDiagram };
struct FittingFigureName {
    bool valid = false;
    FittingGraph graph = FittingGraph::Strain;
    int dataIndex = 0;
};
FittingFigureName ParseFittingFigureName(const QString& name, int reportKind, bool wordPicture);

// The world windows of the section figures, before margins and aspect.
//   ResponseRatioWindow  x from the calculation position over 2.8 times the
//       height (1.0 when that is below 0.01), y from the base (the simple
//       method, and the one-dimensional method without ratio rows) or the
//       lowest ratio row up to the crest.
//   ObservationWindow    the soil column from the bottom of its last segment
//       to the top of its first, x from 0 over 1.1 times its height; without
//       segments the embankment from base to crest.
ValueRect ResponseRatioWindow(const clsKoResWave& wave, bool simpleMethod);
ValueRect ObservationWindow(const std::vector<SoilColumnSegment>& segments, const clsKoResWave& wave);
