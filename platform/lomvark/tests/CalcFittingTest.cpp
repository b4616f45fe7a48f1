#include "Lomvark.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs each test in a folder of its own, as the program makes its folder current.
class CalcFittingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    static void WriteFile(const char* name, const std::string& text)
    {
        std::ofstream out(name, std::ios::binary);
        out << text;
    }
    static bool ReadFile(const char* name, std::string& text)
    {
        std::ifstream in(name, std::ios::binary);
        if (!in)
            return false;
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
        return true;
    }
    QStringList Entries() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
    QString m_previous;
};

// SR = 0.3 N^-0.15 + 0.1 at ten cycle counts, as the SR-N page writes it.
std::string SrnFile()
{
    std::string text = "0\r\n0.5\r\n0.5\r\n0.5\r\n0.0001\t1.0\r\n0.0001\t1.0\r\n0.0\t1.0\r\n10\r\n";
    for (double n : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        char line[80];
        std::snprintf(line, sizeof line, "%.1f\t%.17g\r\n", n, 0.3 * std::pow(n, -0.15) + 0.1);
        text += line;
    }
    return text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST_F(CalcFittingTest, WritesTheResidualNormAndTheParameters)
{
    WriteFile("data.txt", SrnFile());
    EXPECT_EQ(CalcFitting(), LOMVARK_OK);
    std::string out;
    ASSERT_TRUE(ReadFile("output.txt", out));
    const auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<double> values;
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');
        // "%.16e": a mantissa of 17 digits and an exponent.
        EXPECT_NE(line.find('e'), std::string::npos) << line;
        values.push_back(std::stod(line));
    }
    EXPECT_GE(values[0], 0.0);
    EXPECT_LT(values[0], 1e-9);
    EXPECT_NEAR(values[1], 0.3, 1e-9);
    EXPECT_NEAR(values[2], 0.15, 1e-9);
    EXPECT_NEAR(values[3], 0.1, 1e-9);
    // The answer went in through a sibling file; nothing else is left behind.
    EXPECT_EQ(Entries(), (QStringList{"data.txt", "output.txt"}));
}

TEST_F(CalcFittingTest, AnOldAnswerIsReplacedWholeNeverRewrittenInPlace)
{
    // A reader that opened the old answer still reads all of it; a new opening
    // reads the whole new one.
    const std::string stale = "9.0e+00\r\n1\r\n2\r\n3\r\n";
    WriteFile("output.txt", stale);
    std::ifstream reader("output.txt", std::ios::binary);
    ASSERT_TRUE(reader);
    WriteFile("data.txt", SrnFile());
    EXPECT_EQ(CalcFitting(), LOMVARK_OK);
    std::ostringstream old;
    old << reader.rdbuf();
    EXPECT_EQ(old.str(), stale);
    std::string out;
    ASSERT_TRUE(ReadFile("output.txt", out));
    ASSERT_EQ(Lines(out).size(), 4u);
    EXPECT_NEAR(std::stod(Lines(out)[1]), 0.3, 1e-9);
    EXPECT_EQ(Entries(), (QStringList{"data.txt", "output.txt"}));
}

TEST_F(CalcFittingTest, LeavesNoOutputWithoutAResult)
{
    struct Case {
        const char* what;
        const char* data;  // nullptr: no data.txt
        int status;
    };
    const Case cases[] = {
        {"no data file", nullptr, LOMVARK_NO_DATA},
        {"unreadable data", "0\n0.5\n", LOMVARK_BAD_DATA},
        {"no points", "0\n0.5\n0.5\n0.5\n0\t1\n0\t1\n0\t1\n0\n", LOMVARK_BAD_DATA},
        {"curve undefined at N = 0", "0\n0.5\n0.5\n0.5\n0\t1\n0\t1\n0\t1\n2\n0\t0.5\n1\t0.4\n", LOMVARK_NO_FIT},
    };
    for (const Case& c : cases) {
        QFile::remove("data.txt");
        if (c.data)
            WriteFile("data.txt", c.data);
        WriteFile("output.txt", "0.0\n1\n2\n3\n");  // a stale answer
        EXPECT_EQ(CalcFitting(), c.status) << c.what;
        EXPECT_FALSE(QFile::exists("output.txt")) << c.what;
    }
}

TEST_F(CalcFittingTest, NoMangledFileCrashesOrHangsIt)
{
    // Every byte damage of a good file either fits or leaves no output.
    const std::string good = SrnFile();
    std::mt19937 random(12345);
    const std::string alphabet = "0123456789.-+eE\t\r\n x";
    for (int trial = 0; trial < 300; ++trial) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
            case 0: text[at] = alphabet[random() % alphabet.size()]; break;
            case 1: text.erase(at, 1 + random() % 8); break;
            default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            }
            if (text.empty())
                text = "0";
        }
        WriteFile("data.txt", text);
        const int status = CalcFitting();
        std::string out;
        const bool written = ReadFile("output.txt", out);
        EXPECT_EQ(written, status == LOMVARK_OK) << text;
        if (written) {
            EXPECT_EQ(Lines(out).size(), 4u) << text;
        }
        QFile::remove("output.txt");
    }
}

// Everything written to standard error while f runs.
template <class F>
std::string StandardErrorOf(F f)
{
    std::fflush(stderr);
    char name[] = "/tmp/lomvark-stderr-XXXXXX";
    const int capture = ::mkstemp(name);
    const int saved = ::dup(2);
    ::dup2(capture, 2);
    f();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string text;
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    ::close(capture);
    ::unlink(name);
    return s.str();
}

TEST_F(CalcFittingTest, DamagedValuesWriteNothingToStandardError)
{
    // Values far out of any laboratory range, on which a general-purpose solver
    // reports failed linear solves and line searches on its log.
    const char* const files[] = {
        // code 7, points at 1e300 and -1e30
        "7\n1\n1\n0\n1\n0\n1\n1\n1\n1\n1\n1\n1\n1\n0.01\t5\n1e-10\t5\n10\n0.5\t0\n-1e+30\t0.3\n1.5\t4.9e-324\n"
        "2\t0.9\n2.5\t1.2\n10000000000\t0\n-10000000000\t1.7e+308\n4\t2.1\n1e+300\t1e+30\n5\t1e+200\n",
        // code 2, coefficients started at +-1e154
        "2\n1\n1e+154\n1\n1\n1\n1\n-1e+154\n1\n0.01\t0\n0.01\t5\n1e-300\t5\n1e-300\t5\n0.01\t5\n0.01\t5\n0.01\t5\n"
        "1e+154\t5\n6\n0.5\t0\n1\t0.3\n1.5\t-1e+154\n4.9e-324\t0.9\n2.5\t1.2\n3\t1.5\n",
        // code 3, bounds of +-1e300 and a point at 1.7e308
        "3\n1\n1\n1e+200\n0\n1\n0.01\t5\n0.01\t5\n0.01\t5\n1e+154\t-1e+300\n-1e+300\t10000000000\n7\n0.5\t0\n"
        "1\t0.3\n1.5\t1.7e+308\n2\t0.9\n2.5\t1.2\n3\t1.5\n3.5\t1.8\n",
    };
    for (const char* data : files) {
        WriteFile("data.txt", data);
        int status = -1;
        const std::string err = StandardErrorOf([&] { status = CalcFitting(); });
        EXPECT_EQ(err, "") << data;
        std::string out;
        EXPECT_EQ(ReadFile("output.txt", out), status == LOMVARK_OK) << data;
        QFile::remove("output.txt");
    }
}
