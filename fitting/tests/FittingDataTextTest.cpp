#include "FittingDataText.h"
#include "FittingExchange.h"
#include "NoValue.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray WrittenBytes(const QStringList& lines)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    if (!WriteFittingData(folder, lines))
        return "(not written)";
    QFile file(FittingDataPath(folder));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST(FittingDataText, StrainCurveFileOfTheWorkedExample)
{
    const QStringList lines = StrainFitDataLines(
        {"20", "0.5", "1", "0.5", "1"}, 40.0, {0.0, 0.01, 0.0, 0.01, 0.0}, {40.0, 10.0, 5.0, 10.0, 5.0},
        {XYPoint(1, 35), XYPoint(5, 20)});
    EXPECT_EQ(WrittenBytes(lines),
              QByteArray("1\r\n20\r\n0.5\r\n1\r\n0.5\r\n1\r\n40.0\r\n"
                         "0.0\t40.0\r\n0.01\t10.0\r\n0.0\t5.0\r\n0.01\t10.0\r\n0.0\t5.0\r\n"
                         "2\r\n1.00000000\t35.00000000\r\n5.00000000\t20.00000000\r\n"));
    // Unset values are empty fields; cell texts stand as the grid holds them.
    const QStringList blank = StrainFitDataLines({"", " 20", "1", "0.5", "1"}, NO_VALUE,
                                                 {NO_VALUE, 0.01, 0.0, 0.01, 0.0},
                                                 {40.0, NO_VALUE, 5.0, 10.0, 5.0}, {});
    EXPECT_EQ(blank.mid(1, 8), (QStringList{"", " 20", "1", "0.5", "1", "", "\t40.0", "0.01\t"}));
    EXPECT_EQ(blank.last(), "0");
}

TEST(FittingDataText, StrainLineHoldsTheHigherCoefficientsAtZero)
{
    const QStringList lines =
        StrainLineFitDataLines({"40", "0.5"}, {40.0, 0.0}, {40.0, 10.0}, {XYPoint(0.5, 41.25)});
    EXPECT_EQ(lines, (QStringList{"2", "40", "0.5", "0", "0", "0", "0", "0", "0", "40.0\t40.0", "0.0\t10.0",
                                  "0\t0", "0\t0", "0\t0", "0\t0", "0\t0", "0\t0", "1",
                                  "0.50000000\t41.25000000"}));
}

TEST(FittingDataText, SrnFileTrimsEveryNumber)
{
    // Cells as the page leaves them after its checks: 0.0001 and 0 written with
    // four decimals, the rest as DoubleToText or typed.
    const QStringList lines = SrnFitDataLines({"0.5", "0.500000", "100"}, {"0.0001", "0.0001", "0.0000"},
                                              {"1.0", "1.0", "1.0"},
                                              {XYPoint(1, 0.35), XYPoint(10, 0.3), XYPoint(1000, 0.1234567)});
    EXPECT_EQ(WrittenBytes(lines),
              QByteArray("0\r\n0.5\r\n0.5\r\n100\r\n0.0001\t1.0\r\n0.0001\t1.0\r\n0.0\t1.0\r\n3\r\n"
                         "1.0\t0.35\r\n10.0\t0.3\r\n1000.0\t0.123457\r\n"));
}

TEST(FittingDataText, LiquefactionFileHasOneLineEachForTheFunctionsParameters)
{
    // ExpPower: four start and four bound lines after the code 5. The SR-N
    // equation named "5" with a = 0.3 gives the point 5.0 TAB 0.3 in the alpha fit.
    const QStringList lines = LiquefactionFitDataLines(
        5, {"1.0", "1.000000", "0.25", "2"}, {"0.01", "0.01", "0.010000", "-100"}, {"5.0", "5", "5.0", "5.0"},
        {XYPoint(1.5, 0.35), XYPoint(5, 0.3), XYPoint(10, 0.12)});
    EXPECT_EQ(lines, (QStringList{"5", "1.0", "1.0", "0.25", "2", "0.01\t5.0", "0.01\t5", "0.01\t5.0",
                                  "-100\t5.0", "3", "1.5\t0.35", "5.0\t0.3", "10.0\t0.12"}));
}

TEST(FittingDataText, GheFiles)
{
    const QStringList g0 = GheShearModulusFitDataLines(
        {"30.0", "10.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", ""}, 100.0, 50000.0,
        {30, 10, 0.001, 1, 1, 0, 0, 0.01, NO_VALUE}, {30, 10, 1, 1, 1, 1, 1, 1, 1},
        {XYPoint(0.000000004, 1.0), XYPoint(0.001, 0.456789012)});
    const QStringList expectedG0 = {
        "6", "30.0", "10.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "", "100.0", "50000.0",
        "30.0\t30.0", "10.0\t10.0", "0.001\t1.0", "1.0\t1.0", "1.0\t1.0", "0.0\t1.0", "0.0\t1.0",
        "0.01\t1.0", "\t1.0", "2", "0.00000000\t1.00000000", "0.00100000\t0.45678901"};
    EXPECT_EQ(g0, expectedG0);

    const QStringList h = GheDampingFitDataLines(
        {"1.0", "1.0"}, NO_VALUE, 50000.0, {"30.0", "10.0", "0.8", "1.0", "1.0", "0.9", "0.4", "0.5", "0.3"},
        {0.0, 0.0}, {60.0, 1.0}, {XYPoint(0.001, 13.25)});
    const QStringList expectedH = {"7",   "1.0", "1.0", "",    "50000.0", "30.0",     "10.0",
                                   "0.8", "1.0", "1.0", "0.9", "0.4",     "0.5",      "0.3",
                                   "0.0\t60.0", "0.0\t1.0", "1", "0.00100000\t13.25000000"};
    EXPECT_EQ(h, expectedH);
}
