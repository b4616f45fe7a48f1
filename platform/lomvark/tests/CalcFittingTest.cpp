#include "Lomvark.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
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
