/*
 * Turns fitted equations and data sets into plain point lists, names and colour indexes for
 * drawing. SampleLogCurve does the sampling for both kinds of SR-N curve, while the constants'
 * curves use an even step of 0.01. InterpolatedSrnCurves joins the two fits: it evaluates the
 * three constants' equations at a strain level and uses the values as the parameters of a new SR-N
 * equation.
 */
#include "SrnCurves.h"
#include "NoValue.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

std::vector<XYPoint> SampleLogCurve(const std::function<double(double)>& f, double xlo, double xhi)
{
    std::vector<XYPoint> points;
    // Zero has no logarithm, so 1e-100 stands in for it when the first decade is placed; the
    // sampling itself still starts at 0.
    const double a = xlo == 0 ? 1e-100 : std::fabs(xlo);
    double m = std::log10(a) + 1;
    // The first decade ends at ten times xlo: xlo = 10 gives m = 2 and a step of (100 - 10) / 20 =
    // 4.5.
    double step = (std::pow(10.0, m) - xlo) / 20;
    // Written as a negation so that a NaN step is rejected too.
    if (!(step > 0))
        return points;
    // The size limit ends the loop even when xhi is far out of reach of the steps.
    for (double u = xlo; u <= xhi + step && points.size() < 100000; u += step) {
        points.emplace_back(u, f(u));
        // Once the next point would pass the decade's end, the step is recomputed for the next
        // decade: at u = 100 it grows from 4.5 to (1000 - 100) / 20 = 45.
        if (u + step > std::pow(10.0, m)) {
            m += 1;
            step = (std::pow(10.0, m) - std::pow(10.0, m - 1)) / 20;
        }
    }
    return points;
}

bool SrnAutoRange(const std::vector<SrnDataSet>& sets, AutoRange& range)
{
    bool any = false;
    double xmin = 0, xmax = 0, ymax = 0;
    for (const SrnDataSet& s : sets)
        for (const XYPoint& p : s.points) {
            if (!IsDrawable(p.x) || !IsDrawable(p.y))
                continue;  // a point without a value is left out of the chart
            if (!any) {
                xmin = xmax = p.x;
                ymax = p.y;
                any = true;
            }
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymax = std::max(ymax, p.y);
        }
    if (!any)
        return false;
    range.xMin = xmin;
    // The upper limit is a power of ten above the largest x: 350 gives 1000. Truncation goes
    // toward zero, so 0.5 gives 10, not 1.
    range.xMax = std::pow(10.0, std::trunc(std::log10(xmax)) + 1);
    range.yMin = 0;
    range.yMax = ymax;
    return true;
}

std::vector<ChartSeries> SrnFittedCurves(const SrnJobData& data, double xlo, double xhi, bool japanese)
{
    std::vector<ChartSeries> curves;
    for (size_t j = 0; j < data.srnEquations.size(); ++j) {
        const CEq1Param& eq = *data.srnEquations[j];
        if (!IsFittedSrnEquation(eq))
            continue;
        ChartSeries c;
        c.name = japanese ? eq.name + QStringLiteral("%近似曲線")
                          : QStringLiteral("fitting curve of the ") + eq.name + QLatin1Char('%');
        // The index counts skipped equations as well, so a curve keeps its colour when an earlier
        // data set has no fit.
        c.colorIndex = static_cast<int>(j);
        c.seriesColor = true;
        c.legend = true;
        c.points = SampleLogCurve([&eq](double x) { return eq.Evaluate(x); }, xlo, xhi);
        curves.push_back(std::move(c));
    }
    return curves;
}

std::vector<ChartSeries> ConstantFittedCurves(const SrnJobData& data, double xMax, bool japanese)
{
    std::vector<ChartSeries> curves;
    for (size_t j = 0; j < data.liquefactionEquations.size(); ++j) {
        const CEqBase& eq = *data.liquefactionEquations[j];
        ChartSeries c;
        c.name = japanese ? eq.name + QStringLiteral("近似曲線") : QStringLiteral("fitting curve of the ") + eq.name;
        c.colorIndex = 14 + static_cast<int>(std::min<size_t>(j, 2));
        c.legend = true;
        // x is computed from the integer k, so rounding errors do not add up over the many steps.
        for (int k = 0; k * 0.01 <= xMax + 1; ++k) {
            const double x = k * 0.01;
            c.points.emplace_back(x, eq.Evaluate(x));
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

std::vector<ChartSeries> InterpolatedSrnCurves(const SrnJobData& data, double xlo, double xhi,
                                                  const QString& estimateLabel)
{
    std::vector<ChartSeries> curves;
    if (data.liquefactionEquations.size() < 3)
        return curves;
    std::vector<double> levels;
    for (int k = 0; k <= 13; ++k)
        levels.push_back(0.5 + 1.5 * k);
    for (double d : {40.0, 60.0, 80.0, 100.0})
        levels.push_back(d);
    for (double d : levels) {
        CEq1Param eq;
        for (int p = 0; p < 3; ++p)
            eq.AddParam(data.liquefactionEquations[p]->Evaluate(d));
        ChartSeries c;
        // Tested before the ranges below, because 0.5 would also match d < 20 and 20 would fall
        // into the last group. These two levels get their own colour and legend entry.
        if (std::fabs(d - 0.5) < 1e-5 || std::fabs(d - 20) < 1e-5) {
            c.legend = true;
            c.colorIndex = d < 1 ? 10 : 12;
            c.name = DoubleToText(d) + QLatin1Char('%') + estimateLabel;
        } else if (d < 20) {
            c.colorIndex = 11;
            // The levels 2 to 18.5 share one colour and one legend entry, carried by the first of
            // them with a name covering the group; 40 does the same for the last group.
            c.legend = std::fabs(d - 2) < 1e-5;
            c.name = c.legend ? DoubleToText(2) + QStringLiteral("～") + DoubleToText(18.5) + QLatin1Char('%') + estimateLabel
                              : DoubleToText(d) + QLatin1Char('%') + estimateLabel;
        } else {
            c.colorIndex = 13;
            c.legend = std::fabs(d - 40) < 1e-5;
            c.name = c.legend ? QStringLiteral("40,60,80,100%") + estimateLabel : QStringLiteral("(推定)");
        }
        c.points = SampleLogCurve([&eq](double x) { return eq.Evaluate(x); }, xlo, xhi);
        curves.push_back(std::move(c));
    }
    return curves;
}
