#include "FittingDataText.h"
#include "FittingExchange.h"
#include "LiquefactionFitSetting.h"
#include "EqBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// What the stand-in library saw and does.
struct FakeLibrary {
    static inline int calls = 0;
    static inline bool sawStaleOutput = false;
    static inline QString currentDir;
    static inline QByteArray answer;  // written as "output.txt" unless null

    static int Call()
    {
        ++calls;
        sawStaleOutput = QFile::exists(QStringLiteral("output.txt"));
        currentDir = QDir::currentPath();
        if (!answer.isNull()) {
            QFile out(QStringLiteral("output.txt"));
            out.open(QIODevice::WriteOnly);
            out.write(answer);
        }
        return 0;
    }
};

class FittingExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QDir(m_dir.path()).canonicalPath() + QLatin1Char('/');
        FakeLibrary::calls = 0;
        FakeLibrary::sawStaleOutput = false;
        FakeLibrary::currentDir.clear();
        FakeLibrary::answer = QByteArray();
    }
    void TearDown() override { SetCalcFittingForTesting(nullptr); }

    void WriteStaleOutput() const
    {
        QFile stale(FittingOutputPath(m_folder));
        stale.open(QIODevice::WriteOnly);
        stale.write("0.0\r\n9\r\n9\r\n9\r\n");
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

} // namespace

TEST_F(FittingExchangeTest, StaleOutputIsDeletedAndTheDirectoryRestored)
{
    SetCalcFittingForTesting(&FakeLibrary::Call);
    WriteStaleOutput();
    const QString before = QDir::currentPath();
    RunCalcFitting(m_folder);
    EXPECT_EQ(FakeLibrary::calls, 1);
    EXPECT_FALSE(FakeLibrary::sawStaleOutput);
    EXPECT_EQ(FakeLibrary::currentDir + QLatin1Char('/'), m_folder);
    EXPECT_EQ(QDir::currentPath(), before);
    // The library wrote nothing: no result, and never the stale one.
    EXPECT_FALSE(ReadFittingOutput(m_folder, 3));
}

TEST_F(FittingExchangeTest, MissingOrEmptyOutputLinesReadAsNoValue)
{
    SetCalcFittingForTesting(&FakeLibrary::Call);
    FakeLibrary::answer = "1.5E-3\r\n0.3 trailing\r\n\r\n";
    RunCalcFitting(m_folder);
    const auto out = ReadFittingOutput(m_folder, 4);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->residual, 1.5e-3);
    EXPECT_EQ(out->params, (std::vector<double>{0.3, NO_VALUE, NO_VALUE, NO_VALUE}));
    // The answer is left in place.
    EXPECT_TRUE(QFile::exists(FittingOutputPath(m_folder)));

    FakeLibrary::answer = "";
    RunCalcFitting(m_folder);
    const auto empty = ReadFittingOutput(m_folder, 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->residual, NO_VALUE);
}

TEST_F(FittingExchangeTest, TheDirectoryIsRestoredWhenTheLibraryThrows)
{
    SetCalcFittingForTesting([]() -> int {
        FakeLibrary::Call();
        throw std::runtime_error("library failed");
    });
    const QString before = QDir::currentPath();
    EXPECT_THROW(RunCalcFitting(m_folder), std::runtime_error);
    EXPECT_EQ(FakeLibrary::calls, 1);
    EXPECT_EQ(FakeLibrary::currentDir + QLatin1Char('/'), m_folder);
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(FittingExchangeTest, AFolderThatCannotBeEnteredIsNotFitted)
{
    SetCalcFittingForTesting(&FakeLibrary::Call);
    const QString before = QDir::currentPath();
    const QString missing = m_folder + QStringLiteral("gone/");
    RunCalcFitting(missing);
    RunCalcFitting(QString());
    EXPECT_EQ(FakeLibrary::calls, 0);
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_FALSE(WriteFittingData(missing, {"0"}));
}

// The windows' files through the real library and back: each code's answer has
// its residual and its parameters in the order the windows read them.
TEST_F(FittingExchangeTest, EveryCodeRoundTripsThroughTheLibrary)
{
    using Curve = std::function<double(const std::vector<double>&, double)>;
    using Writer = std::function<QStringList(const std::vector<XYPoint>&)>;
    struct Case {
        const char* what;
        Curve curve;
        std::vector<double> truth;
        std::vector<double> xs;
        Writer write;
        int paramCount;  // lines the window reads after the residual
    };
    const Curve srn = [](const std::vector<double>& p, double x) { return p[0] * std::pow(x, -p[1]) + p[2]; };
    const Curve strain = [](const std::vector<double>& p, double x) {
        return p[0] * std::exp(-std::pow(x / p[1], p[2])) + (40.0 - p[0]) * std::exp(-std::pow(x / p[3], p[4]));
    };
    const Curve line = [](const std::vector<double>& p, double x) { return p[0] + p[1] * x; };
    const Curve power = [](const std::vector<double>& p, double x) {
        CEq6Param eq;
        eq.SetParams(p);
        return eq.Evaluate(x);
    };
    const std::vector<double> strains = {0.1, 0.25, 0.5, 1, 2, 4, 7.5, 10, 15, 20};

    const std::vector<Case> cases = {
        {"SR-N", srn, {0.3, 0.2, 0.05}, {1, 2, 5, 10, 20, 50, 100, 200},
         [](const std::vector<XYPoint>& pts) {
             return SrnFitDataLines({"0.5", "0.5", "0.5"}, {"0.0001", "0.0001", "0.0000"},
                                    {"1.0", "1.0", "1.0"}, pts);
         },
         3},
        {"strain curve", strain, {25.5, 1.25, 0.8, 8.0, 1.5}, strains,
         [](const std::vector<XYPoint>& pts) {
             return StrainFitDataLines({"20", "0.5", "1", "0.5", "1"}, 40.0, {0, 0.01, 0, 0.01, 0},
                                       {40, 10, 5, 10, 5}, pts);
         },
         5},
        {"strain line", line, {40.0, 1.5}, strains,
         [](const std::vector<XYPoint>& pts) {
             return StrainLineFitDataLines({"40", "0.5"}, {40.0, 0.0}, {40.0, 10.0}, pts);
         },
         5},
        {"ExpPower", power, {0.1, 0.2, 0.3, 0.8}, {0.5, 1, 1.5, 2, 3, 5, 7.5, 10},
         [](const std::vector<XYPoint>& pts) {
             return LiquefactionFitDataLines(5, {"1.0", "1.0", "1.0", "1.0"}, {"0.01", "0.01", "0.01", "0.01"},
                                             {"5.0", "5.0", "5.0", "5.0"}, pts);
         },
         4},
    };
    for (const Case& c : cases) {
        std::vector<XYPoint> pts;
        for (double x : c.xs)
            pts.emplace_back(x, c.curve(c.truth, x));
        ASSERT_TRUE(WriteFittingData(m_folder, c.write(pts))) << c.what;
        RunCalcFitting(m_folder);
        const auto out = ReadFittingOutput(m_folder, c.paramCount);
        ASSERT_TRUE(out) << c.what;
        // The points carry 6 to 10 decimals: the fit is as exact as they are.
        EXPECT_LT(out->residual, 1e-5) << c.what;
        for (double x : c.xs)
            EXPECT_NEAR(c.curve(out->params, x), c.curve(c.truth, x), 1e-5) << c.what << " at " << x;
    }
}
