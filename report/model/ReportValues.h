#pragma once
// Host values that the report sections read under their own names: the
// search settings of "[Surface]" that the host keeps in its unnamed rows. And
// the texts of host codes that the report pages and the Word chapters print
// alike.
#include "KoResWave.h"
#include "KoSurface.h"
#include "KoTable.h"
#include "NoValue.h"
#include "NumberText.h"

#include <QString>

// The search range row: considered minimum, considered maximum, radius pitch.
inline double SurfaceConsideredMinimum(const clsKoSurface& s) { return s.m_SearchD[0]; }
inline double SurfaceConsideredMaximum(const clsKoSurface& s) { return s.m_SearchD[1]; }
inline double SurfaceRadiusPitch(const clsKoSurface& s) { return s.m_SearchD[2]; }
// The first of the further search values: the horizontal seismic coefficient.
inline double SurfaceKh(const clsKoSurface& s) { return s.m_SearchE[0]; }
// The value after the FEM stress option: the area ratio.
inline double SurfaceAreaRatio(const clsKoSurface& s) { return s.m_LastValue; }

// The drainage mode: 0 undrained, 1 drained, other both.
inline QString SurfaceDrainageText(int mode)
{
    return mode == 0 ? QStringLiteral(u"非排水") : mode == 1 ? QStringLiteral(u"排水") : QStringLiteral(u"排水/非排水");
}
// The reservoir mode: 0 none, 1 horizontal hydrostatic pressure, other balanced.
inline QString SurfaceReservoirText(int mode)
{
    return mode == 0   ? QStringLiteral(u"貯水を考慮しない")
           : mode == 1 ? QStringLiteral(u"水平方向の静水圧を考慮する")
                       : QStringLiteral(u"貯水池内と堤体内の水をバランスする");
}
// The FEM stress option: 0 none, 1 normal stress, other slice forces.
inline QString SurfaceFemStressText(int option)
{
    return option == 0   ? QStringLiteral(u"考慮しない")
           : option == 1 ? QStringLiteral(u"FEMの応力で直応力を計算")
                         : QStringLiteral(u"FEMの応力でスライス内力を計算");
}

// The input-acceleration reversal mode (first int of the computation
// settings): 0 not reversed, 1 reversed, 2 both; "エラー" for any other. Said
// of the input response acceleration (calculation settings), of the average
// response acceleration (calculation results) or alone (search summaries).
inline QString InputReversalModeText(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral(u"入力応答加速度を反転しない");
    case 1: return QStringLiteral(u"入力応答加速度を反転する");
    case 2: return QStringLiteral(u"入力応答加速度を反転する/しない両方を考慮");
    default: return QStringLiteral(u"エラー");
    }
}
inline QString AverageReversalModeText(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral(u"平均応答加速度を反転しない");
    case 1: return QStringLiteral(u"平均応答加速度を反転する");
    case 2: return QStringLiteral(u"平均応答加速度を反転する/しない両方を考慮");
    default: return QStringLiteral(u"エラー");
    }
}
inline QString ReversalModeText(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral(u"反転しない");
    case 1: return QStringLiteral(u"反転する");
    case 2: return QStringLiteral(u"反転する/しない両方を考慮");
    default: return QStringLiteral(u"エラー");
    }
}
// The response-acceleration mode (second int of the computation settings).
inline QString ResponseAccelerationModeText(int mode)
{
    return mode == 0   ? QStringLiteral(u"土塊すべり内平均")
           : mode == 1 ? QStringLiteral(u"すべり底面の平均応答加速度")
                       : QStringLiteral(u"エラー");
}

// The check value 1/Fs of a circle; no value for a safety factor of 0 or none.
inline double CheckValueOf(double fs) { return fs == 0 || IsNoValue(fs) ? NO_VALUE : 1.0 / fs; }

// Value column of row r of a host table, or no value outside it.
inline double TableValue(const clsKoTable& table, int column, int row)
{
    if (row < 0 || row >= table.GetRowCount())
        return NO_VALUE;
    const clsKoTable::Row& values = table.GetRow(row);
    if (column < 0 || column >= int(values.size()))
        return NO_VALUE;
    return values[size_t(column)];
}

// A row of the ratio table that a scaled waveform takes its ratio from.
struct RatioRowAt {
    bool found = false;
    double elevation = NO_VALUE;
    double ratio = NO_VALUE;  // the corrected ratio
};
// The first ratio row at the crest height, both to 0.001 m.
inline RatioRowAt CrestRatioRow(const clsKoResWave& wave)
{
    const double crest = RoundToStep(wave.m_CrestY, 0.001);
    for (const clsKoRatio& r : wave.m_Ratios)
        if (RoundToStep(r.m_Elevation, 0.001) == crest)
            return {true, r.m_Elevation, r.m_Ratio2};
    return {};
}
// The first ratio row at or below the base height, both to 0.001 m.
inline RatioRowAt BaseRatioRow(const clsKoResWave& wave)
{
    const double base = RoundToStep(wave.m_BaseY, 0.001);
    for (const clsKoRatio& r : wave.m_Ratios)
        if (RoundToStep(r.m_Elevation, 0.001) <= base)
            return {true, r.m_Elevation, r.m_Ratio2};
    return {};
}
