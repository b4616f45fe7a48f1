/*
 * Fills a ChartSample with repeatable data from closed formulas and binds it to the chart.
 * FillKind picks the filler; each one resets the curve set, fixes the axes by hand, adds the
 * measured points as curves owned by the set and the dense curves as series owned by the sample,
 * then calls Bind. autoRange has to go off before SetRangeX and SetRangeY, which are ignored while
 * it is on. Resetting the set does not empty store and series, so each fill needs a fresh sample.
 */
#pragma once
// Sample charts of every kind, as the fitting windows fill them: measured
// data sets, sampled fitted curves and estimated curves. Shared by the chart's
// rendering tests and its benchmark.
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "LiquefactionGraph.h"
#include "UiLocale.h"

#include <cmath>
#include <memory>
#include <vector>

// series points at curves that store owns; each is a separate heap object, so the pointers survive
// growth of store. Bind hands the chart the addresses of set and colours, so the sample must stay
// where it is afterwards.
struct ChartSample {
    GraphColorSet colours;
    GraphCurveSet set;
    std::vector<std::unique_ptr<GraphCurve>> store;
    std::vector<GraphCurve*> series;
    LiquefactionGraph chart;

    GraphCurve& AddSeries(const QString& name, COLORREF colour, bool legend)
    {
        store.push_back(std::make_unique<GraphCurve>());
        GraphCurve& c = *store.back();
        c.name = name;
        c.color = colour;
        c.showLegend = legend;
        series.push_back(&c);
        return c;
    }
    void Bind(int kind) { chart.SetData(series, &set, &colours, kind); }
};

// SR-N: SR = a N^-b + c, one set per strain level, sampled 20 points a decade
// over N = 1 ... 10^5 (101 points a curve).
inline void FillSrn(ChartSample& s, int seriesCount, bool estimated)
{
    const double levels[] = {0.5, 1.0, 2.0, 5.0, 7.5, 10.0};
    s.set.Reset();
    s.set.autoRange = false;
    s.set.SetRangeX(1, 100000, 0);
    s.set.SetRangeY(0.1, 0.6, 0.05);
    for (int k = 0; k < 4; ++k) {
        auto c = std::make_unique<GraphCurve>();
        c->name = QString::number(levels[k + 1], 'f', 1);
        // The last term scatters the points by 0, 0.004 or 0.008: for k = 1 and n = 40, 41 % 3 = 2
        // adds 0.008.
        for (double n : {3.0, 12.0, 40.0, 150.0, 600.0})
            c->AddPoint(n, 0.18 + 0.06 * k + 0.25 * std::pow(n, -0.35) + 0.004 * ((k + static_cast<int>(n)) % 3));
        s.set.AddOwned(std::move(c));
    }
    for (int j = 0; j < seriesCount; ++j) {
        const double lvl = 0.4 + 0.4 * j;
        QString name = QString::number(lvl, 'f', 1) + QStringLiteral("%");
        if (estimated && j % 2 == 1)
            name += LoadResString(10073, s.chart.language);
        GraphCurve& c = s.AddSeries(name, s.colours.SeriesColor(j), true);
        for (int i = 0; i <= 100; ++i) {
            const double n = std::pow(10.0, i / 20.0);
            c.AddPoint(n, 0.17 + 0.015 * j + 0.25 * std::pow(n, -0.35));
        }
    }
    s.Bind(estimated ? LiquefactionGraph::kindSrnEstimated : LiquefactionGraph::kindSrn);
}

// alpha, beta and C against DA strain, with their fitted curves.
inline void FillConstants(ChartSample& s)
{
    s.set.Reset();
    s.set.autoRange = false;
    s.set.SetRangeX(0, 10, 2);
    s.set.SetRangeY(0, 1.2, 0.2);
    const char* names[] = {"α", "β", "C"};
    for (int k = 0; k < 3; ++k) {
        auto c = std::make_unique<GraphCurve>();
        c->name = QString::fromUtf8(names[k]);
        for (double da : {1.0, 2.0, 5.0, 7.5, 10.0})
            c->AddPoint(da, 0.2 + 0.3 * k + 0.05 * std::log(da + 1) * (k + 1));
        GraphCurve& fit = s.AddSeries(QString::fromUtf8(names[k]) + QString::fromUtf8("近似曲線"), s.colours.Color(14 + k), false);
        for (int i = 0; i <= 50; ++i) {
            const double da = i * 0.2;
            // Same formula as the measured points, so these lie on the fitted curve.
            fit.AddPoint(da, 0.2 + 0.3 * k + 0.05 * std::log(da + 1) * (k + 1));
        }
        s.set.AddOwned(std::move(c));
    }
    s.Bind(LiquefactionGraph::kindConstants);
}

// Apparent friction angle against DA strain (or damage), one experiment set.
inline void FillStrain(ChartSample& s, bool damage)
{
    s.set.Reset();
    s.set.autoRange = false;
    s.set.SetRangeX(0, damage ? 1 : 10, damage ? 0.2 : 2);
    s.set.SetRangeY(0, 40, 10);
    auto c = std::make_unique<GraphCurve>();
    c->name = QString::fromUtf8("実験データ");
    // Brings the strains into the damage axis 0 ... 1: 9.5 becomes 0.95.
    const double scale = damage ? 0.1 : 1.0;
    for (double x : {0.2, 0.5, 1.0, 2.0, 3.5, 5.0, 7.0, 9.5})
        c->AddPoint(x * scale, 14 + 20 * std::exp(-x / 2.5) + (static_cast<int>(x * 10) % 3) * 0.6);
    s.set.AddOwned(std::move(c));
    GraphCurve& fit = s.AddSeries(QString::fromUtf8("近似曲線"), s.colours.Color(17), false);
    for (int i = 0; i <= 60; ++i) {
        // Runs to x = 12 (1.2 for damage), past the end of the axis, so the chart also gets points
        // outside its range.
        const double x = i * 0.2;
        fit.AddPoint(x * scale, 14 + 20 * std::exp(-x / 2.5));
    }
    s.Bind(damage ? LiquefactionGraph::kindDamage : LiquefactionGraph::kindStrain);
}

// A kind without a case of its own gets the damage chart; srnSeries matters to the two SR-N kinds
// alone.
inline void FillKind(ChartSample& s, int kind, int srnSeries = 6)
{
    switch (kind) {
    case LiquefactionGraph::kindConstants: FillConstants(s); break;
    case LiquefactionGraph::kindSrn: FillSrn(s, srnSeries, false); break;
    case LiquefactionGraph::kindStrain: FillStrain(s, false); break;
    case LiquefactionGraph::kindSrnEstimated: FillSrn(s, srnSeries, true); break;
    default: FillStrain(s, true); break;
    }
}
