/*
 * Loads the time histories of one slice at a time from a result text file and turns them into five
 * graph series with summary captions. Open reads the header and leaves the file open, and
 * ReadSlice depends on both. ReadSlice searches from the top of the file on each call, so slices
 * can be asked for in any order, at the cost of passing over everything before them. The step
 * count and time step from the header decide how many rows a slice must have and how long its time
 * axis is. There is one set of series, so reading a slice replaces the one before.
 */
#include "KoSliceQuant.h"

#include "NumberText.h"
#include "StringSplit.h"

#include <cmath>

namespace {

const QChar kBlank[] = {QLatin1Char(' ')};

} // namespace

clsKoSliceQuant::clsKoSliceQuant(const clsKoSliceQuant& other) : clsOrvadData(other)
{
    *this = other;
}

// The target's own file is closed first, so ReadSlice on it fails until Open is called again.
clsKoSliceQuant& clsKoSliceQuant::operator=(const clsKoSliceQuant& other)
{
    // Self-assignment must not get as far as Close, which would shut the object's own file.
    if (this != &other) {
        Close();
        m_Path = other.m_Path;
        m_SliceCount = other.m_SliceCount;
        m_StepCount = other.m_StepCount;
        m_TimeStep = other.m_TimeStep;
        m_Series = other.m_Series;
    }
    return *this;
}

bool clsKoSliceQuant::Open(const QString& path)
{
    Close();
    m_Path = path;
    if (!m_File.Open(path, CTextFile::modeRead))
        return false;
    QString line;
    if (!SeekTag(m_File, line))
        return false;
    CStringSplit split;
    // Token 0 is the tag: "[SliceQuantCol] 12 400 0.01" gives 12 slices of 400 steps, 0.01 s
    // apart.
    const QStringList& tokens = split.Split(line, kBlank, 1);
    // Without slice count, step count and time step the file is of no use.
    if (tokens.size() < 4)
        return false;
    m_SliceCount = ParseInt(tokens[1], NO_VALUE_INT);
    m_StepCount = ParseInt(tokens[2], NO_VALUE_INT);
    m_TimeStep = ParseDouble(tokens[3], 6);
    return true;
}

void clsKoSliceQuant::Rewind()
{
    // The text-file class reads forward only: reopening starts it again.
    if (m_File.IsOpen())
        m_File.Open(m_Path, CTextFile::modeRead);
}

void clsKoSliceQuant::Close()
{
    if (m_File.IsOpen())
        m_File.Close();
}

bool clsKoSliceQuant::ReadSlice(int n)
{
    // The slice count is 0 before the first Open, so every n is refused then.
    if (n < 1 || n > m_SliceCount || !m_File.IsOpen())
        return false;
    Rewind();
    CStringSplit split;
    QString line;
    int found = 0;
    // Slices are matched by the number in their header, not by position, and the rows of other
    // slices are passed over by the search. The closing bracket in the searched text keeps the
    // "[SliceQuantCol]" line from matching.
    while (found != n) {
        if (!SeekLineWithText(m_File, line, QStringLiteral("[SliceQuant]")))
            return false;
        const QStringList& tokens = split.Split(line, kBlank, 1);
        if (tokens.size() != 2)
            return false;
        found = ParseInt(tokens[1], NO_VALUE_INT);
    }

    static const char16_t* const kLabels[kSeriesCount] = {
        u"損傷度", u"ひずみ振幅DA(%)", u"見掛け摩擦角φapp(deg)", u"鉛直応力(kN/m{^2})", u"せん断応力(kN/m{^2})",
    };
    for (int i = 0; i < kSeriesCount; ++i) {
        clsKoGraphData& s = m_Series[static_cast<size_t>(i)];
        s.Reset();
        s.m_XLabel = QStringLiteral("time(s)");
        s.m_YLabel = QString::fromUtf16(kLabels[i]);
        s.m_XStart = 0;
        s.m_XEnd = m_StepCount * m_TimeStep;
    }
    const QChar comma[] = {QLatin1Char(',')};
    double largest[2] = {0, 0};  // columns 4 and 5: the value of largest magnitude
    for (int step = 0; step < m_StepCount; ++step) {
        if (!m_File.ReadString(line))
            return false;
        const QStringList& tokens = split.Split(line, comma, 1);
        // Column i belongs to series i, so a row with a missing or extra field fails the whole
        // read.
        if (tokens.size() != kSeriesCount)
            return false;
        for (int i = 0; i < kSeriesCount; ++i) {
            const double v = ParseDouble(tokens[i], 6);
            m_Series[static_cast<size_t>(i)].m_Values.push_back(v);
            // Magnitudes are compared but the signed value is kept: 2, -3, 3 gives -3, since an
            // equal magnitude does not replace the earlier one.
            if (i >= 3 && std::fabs(v) > std::fabs(largest[i - 3]))
                largest[i - 3] = v;
        }
    }

    // The summary lines; a slice without rows has no first or last value and
    // shows the label alone.
    auto first = [this](int i, int decimals) {
        const std::vector<double>& v = m_Series[static_cast<size_t>(i)].m_Values;
        return v.empty() ? QString() : FormatFixed(v.front(), decimals);
    };
    auto last = [this](int i, int decimals) {
        const std::vector<double>& v = m_Series[static_cast<size_t>(i)].m_Values;
        return v.empty() ? QString() : FormatFixed(v.back(), decimals);
    };
    // Without rows the peaks still hold their starting 0, which must not be shown as a result.
    const bool any = m_StepCount > 0;
    const QString kPa = QStringLiteral("(kN/m{^2})");
    m_Series[0].m_Texts2.append(QStringLiteral(u"最終損傷度 Dfinal : ") + last(0, 3));
    m_Series[1].m_Texts2.append(QStringLiteral(u"最終ひずみ振幅DA γDAfinal : ") + last(1, 3) + QStringLiteral("(%)"));
    m_Series[2].m_Texts2.append(QStringLiteral(u"初期見掛け摩擦角 φapp : ") + first(2, 1) + QStringLiteral("(deg)"));
    m_Series[2].m_Texts2.append(QStringLiteral(u"最終見掛け摩擦角 φapp : ") + last(2, 1) + QStringLiteral("(deg)"));
    m_Series[3].m_Texts2.append(QStringLiteral(u"初期鉛直応力 : ") + first(3, 1) + kPa);
    m_Series[3].m_Texts2.append(QStringLiteral(u"最大鉛直応力 : ") + (any ? FormatFixed(largest[0], 1) : QString()) + kPa);
    m_Series[4].m_Texts2.append(QStringLiteral(u"初期せん断応力 : ") + first(4, 1) + kPa);
    m_Series[4].m_Texts2.append(QStringLiteral(u"最大せん断応力 : ") + (any ? FormatFixed(largest[1], 1) : QString()) + kPa);
    return true;
}
