#pragma once
// The lines of "data.txt" for each fitting window, as pure functions of what the
// window holds: the equation code, the start values (texts of grid cells where the
// window hands the cells over as they stand), the bounds, the point count and the
// points. WriteFittingData (FittingExchange.h) puts them into the file.
#include "XYPoint.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Code 0, the SR-N page: start texts of a, b, c; their minimum and maximum texts;
// points as "%f". Every number text loses its trailing zeros (one decimal kept).
QStringList SrnFitDataLines(const std::array<QString, 3>& startTexts,
                            const std::array<QString, 3>& minTexts,
                            const std::array<QString, 3>& maxTexts,
                            const std::vector<XYPoint>& points);

// Codes 2 to 5, the liquefaction page: one start, minimum and maximum text for
// each of the function's parameters (trailing zeros removed), then the points
// (strain level, constant) as DoubleToText.
QStringList LiquefactionFitDataLines(int code, const QStringList& startTexts,
                                     const QStringList& minTexts, const QStringList& maxTexts,
                                     const std::vector<XYPoint>& points);

// Code 1, the strain window's two-term curve: the start texts of A1, t1, d1, t2,
// d2 as they stand, phi-peak, the bounds of the five as numbers (unset: an empty
// text), the points with 8 decimals.
QStringList StrainFitDataLines(const std::array<QString, 5>& startTexts, double phiPeak,
                               const std::array<double, 5>& minima,
                               const std::array<double, 5>& maxima,
                               const std::vector<XYPoint>& points);

// Code 2, the strain window's straight line: the start texts and bounds of A1 and
// t1; the six higher polynomial coefficients start at and are held to 0.
QStringList StrainLineFitDataLines(const std::array<QString, 2>& startTexts,
                                   const std::array<double, 2>& minima,
                                   const std::array<double, 2>& maxima,
                                   const std::vector<XYPoint>& points);

// Code 6, the GHE G/G0 fit: the start texts of phi, c, strength adjustment, C1(0),
// C1(inf), C2(0), C2(inf), alpha, beta as the cells hold them, sigma'm and G0,
// the nine bounds as numbers (unset: an empty text), the points with 8 decimals.
QStringList GheShearModulusFitDataLines(const std::array<QString, 9>& startTexts, double sigmaM,
                                        double g0, const std::array<double, 9>& minima,
                                        const std::array<double, 9>& maxima,
                                        const std::vector<XYPoint>& points);

// Code 7, the GHE damping fit: the start texts of hmax and betah, sigma'm, G0, the
// texts of the nine adopted code-6 parameters in the code-6 order, the bounds of
// hmax and betah, the points with 8 decimals.
QStringList GheDampingFitDataLines(const std::array<QString, 2>& startTexts, double sigmaM,
                                   double g0, const std::array<QString, 9>& adoptedTexts,
                                   const std::array<double, 2>& minima,
                                   const std::array<double, 2>& maxima,
                                   const std::vector<XYPoint>& points);
