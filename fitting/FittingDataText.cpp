/*
 * Builds the unlabelled text lines that describe one fit: the equation code, the start values, a
 * minimum and maximum pair for each fitted parameter, the point count and the points. A value's
 * meaning rests on its position alone, so adding or dropping a line shifts everything after it.
 * The first two builders trim the zeros of start and bound texts, while the others pass start
 * texts on unchanged and share NumberPair for the bounds and AppendPoints8 for the tail.
 */
#include "FittingDataText.h"
#include "NumberText.h"

namespace {

const QLatin1Char kTab('\t');

QString Pair(const QString& a, const QString& b)
{
    return a + kTab + b;
}

QString NumberPair(double a, double b)
{
    return Pair(DoubleToText(a), DoubleToText(b));
}

// The point count, then x TAB y with 8 decimals: the strain and GHE windows.
void AppendPoints8(QStringList& lines, const std::vector<XYPoint>& points)
{
    lines << FormatInt(static_cast<int>(points.size()), NO_VALUE_INT);
    for (const XYPoint& p : points)
        lines << Pair(FormatFixed(p.x, 8), FormatFixed(p.y, 8));
}

} // namespace

QStringList SrnFitDataLines(const std::array<QString, 3>& startTexts,
                            const std::array<QString, 3>& minTexts,
                            const std::array<QString, 3>& maxTexts,
                            const std::vector<XYPoint>& points)
{
    QStringList lines{QStringLiteral("0")};
    for (const QString& s : startTexts)
        lines << TrimTrailingZeros(s);
    // Pair i bounds start text i, so the three arrays must keep the same parameter order.
    for (size_t i = 0; i < 3; ++i)
        lines << Pair(TrimTrailingZeros(minTexts[i]), TrimTrailingZeros(maxTexts[i]));
    lines << QString::number(static_cast<int>(points.size()));
    // Six decimals are written first and then trimmed, so x = 0.5 goes through "0.500000" to
    // "0.5".
    for (const XYPoint& p : points)
        lines << Pair(TrimTrailingZeros(FormatFixed(p.x, 6)), TrimTrailingZeros(FormatFixed(p.y, 6)));
    return lines;
}

QStringList LiquefactionFitDataLines(int code, const QStringList& startTexts,
                                     const QStringList& minTexts, const QStringList& maxTexts,
                                     const std::vector<XYPoint>& points)
{
    QStringList lines{QString::number(code)};
    for (const QString& s : startTexts)
        lines << TrimTrailingZeros(s);
    // The start texts set the number of pairs. QStringList::value gives an empty string beyond the
    // end of a list, so a short list of bounds still yields one line per parameter.
    for (qsizetype i = 0; i < startTexts.size(); ++i)
        lines << Pair(TrimTrailingZeros(minTexts.value(i)), TrimTrailingZeros(maxTexts.value(i)));
    lines << QString::number(static_cast<int>(points.size()));
    for (const XYPoint& p : points)
        lines << Pair(DoubleToText(p.x), DoubleToText(p.y));
    return lines;
}

QStringList StrainFitDataLines(const std::array<QString, 5>& startTexts, double phiPeak,
                               const std::array<double, 5>& minima,
                               const std::array<double, 5>& maxima,
                               const std::vector<XYPoint>& points)
{
    QStringList lines{QStringLiteral("1")};
    for (const QString& s : startTexts)
        lines << s;
    lines << DoubleToText(phiPeak);
    for (size_t i = 0; i < 5; ++i)
        lines << NumberPair(minima[i], maxima[i]);
    AppendPoints8(lines, points);
    return lines;
}

QStringList StrainLineFitDataLines(const std::array<QString, 2>& startTexts,
                                   const std::array<double, 2>& minima,
                                   const std::array<double, 2>& maxima,
                                   const std::vector<XYPoint>& points)
{
    QStringList lines{QStringLiteral("2"), startTexts[0], startTexts[1]};
    // The function takes eight parameters, so six zeros fill up the two entered start values.
    for (int i = 0; i < 6; ++i)
        lines << QStringLiteral("0");
    for (size_t i = 0; i < 2; ++i)
        lines << NumberPair(minima[i], maxima[i]);
    for (int i = 0; i < 6; ++i)
        lines << QStringLiteral("0\t0");
    AppendPoints8(lines, points);
    return lines;
}

QStringList GheShearModulusFitDataLines(const std::array<QString, 9>& startTexts, double sigmaM,
                                        double g0, const std::array<double, 9>& minima,
                                        const std::array<double, 9>& maxima,
                                        const std::vector<XYPoint>& points)
{
    QStringList lines{QStringLiteral("6")};
    for (const QString& s : startTexts)
        lines << s;
    lines << DoubleToText(sigmaM) << DoubleToText(g0);
    for (size_t i = 0; i < 9; ++i)
        lines << NumberPair(minima[i], maxima[i]);
    AppendPoints8(lines, points);
    return lines;
}

QStringList GheDampingFitDataLines(const std::array<QString, 2>& startTexts, double sigmaM,
                                   double g0, const std::array<QString, 9>& adoptedTexts,
                                   const std::array<double, 2>& minima,
                                   const std::array<double, 2>& maxima,
                                   const std::vector<XYPoint>& points)
{
    QStringList lines{QStringLiteral("7"), startTexts[0], startTexts[1], DoubleToText(sigmaM),
                      DoubleToText(g0)};
    // The adopted values are fixed here: only the two start texts have bounds below. The head is 1
    // + 2 + 2 + 9 + 2 = 16 lines.
    for (const QString& s : adoptedTexts)
        lines << s;
    for (size_t i = 0; i < 2; ++i)
        lines << NumberPair(minima[i], maxima[i]);
    AppendPoints8(lines, points);
    return lines;
}
