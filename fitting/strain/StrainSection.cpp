/*
 * Turns the lines of the strain section into StrainFitData and back. Reading moves one line reader
 * strictly forward, so the calls of Next() must stay in the order in which StrainSectionText
 * writes the lines; one line more or less on either side shifts every later field. The fields are
 * filled as the lines come, therefore data is complete only when the status is ok.
 */
#include "StrainSection.h"
#include "NumberText.h"
#include "SrnSections.h"
#include "StringSplit.h"

#include <algorithm>
#include <climits>

namespace {

// With header set, "]" separates too, so "[SdParameter]1" yields the version "1" as its second
// token.
QStringList Tokens(const QString& line, bool header = false)
{
    CStringSplit split;
    return split.Split(line, CStringSplit::StandardDelimiters() + (header ? QStringLiteral("]") : QString()));
}

// A line with too few fields leaves the missing values unset instead of failing.
double TokenDouble(const QStringList& tokens, int i)
{
    return i < tokens.size() ? TextToDouble(tokens[i]) : NO_VALUE;
}

QString Fixed6(double v) { return FormatFixed(v, 6); }

} // namespace

StrainReadStatus ReadStrainSection(const QStringList& lines, bool kvt, const QString& experimentName,
                                   StrainFitData& data)
{
    SectionLineReader reader(lines);
    // The tag must stand on one of the first 19 lines.
    QString current;
    if (!FindSectionTag(reader, current, false, QStringLiteral("SdParameter")))
        return StrainReadStatus::noSdParameter;

    const QStringList tag = Tokens(current, true);
    // Anything but exactly 1, a tag without a version included, leaves the model line unread and
    // the model fields as they were.
    const int version = tag.size() >= 2 ? ParseInt(tag[1], INT_MIN) : 0;

    data.randomRestarts = reader.Next() == QLatin1String("rand_ng") ? 0 : 1;
    data.maxTrials = ParseInt(reader.Next(), INT_MIN);
    data.tolerance = TextToDouble(reader.Next());

    // A damaged table count would read other lines as points or bounds: the
    // section is refused.
    int n = 0;
    if (!ReadTableCount(reader, n))
        return StrainReadStatus::damagedCount;
    // Cleared only once the count is accepted, so a refusal at this table keeps the earlier
    // points.
    data.points.clear();
    data.experimentName = experimentName;
    for (int i = 0; i < n; ++i) {
        const QStringList t = SectionFields(reader.Next());
        data.points.emplace_back(TokenDouble(t, 0), TokenDouble(t, 1));
    }
    data.phiPeak = TextToDouble(reader.Next());
    int m = 0;
    if (!ReadTableCount(reader, m))
        return StrainReadStatus::damagedCount;
    for (int k = 0; k < m; ++k) {
        const QStringList t = SectionFields(reader.Next());
        // Rows past the fifth are still consumed, to keep the reader in step, but have no place in
        // the arrays; with fewer than five rows the remaining entries keep their former values.
        if (k < 5) {
            data.initial[k] = TokenDouble(t, 0);
            data.minima[k] = TokenDouble(t, 1);
            data.maxima[k] = TokenDouble(t, 2);
        }
    }
    reader.Next();  // "[Table] 6"
    double* fitted[7] = {&data.fit.p1, &data.fit.p2, &data.fit.p3, &data.fit.p4,
                         &data.fit.p5, &data.fit.p6, &data.fit.residual};
    for (double* v : fitted)
        *v = TextToDouble(reader.Next());
    if (version == 1) {
        const int index = ParseInt(reader.Next(), INT_MIN);
        if (index >= 0) {
            // In KVT mode 7 becomes position 1, while 2 becomes -4, which is kept as the model
            // index but selects nothing (-1).
            data.modelIndex = kvt ? index - STRAIN_KVT_INDEX_OFFSET : index;
            const int count = static_cast<int>(StrainModelNames(kvt).size());
            data.listSelection = data.modelIndex >= 0 && data.modelIndex < count ? data.modelIndex : -1;
        } else {
            data.modelIndex = index;
        }
    }
    data.unchanged = true;
    return StrainReadStatus::ok;
}

StrainReadStatus ReadStrainSectionFile(const QString& path, bool kvt, const QString& experimentName,
                                       StrainFitData& data)
{
    const auto lines = ReadTextLines(path);
    if (!lines)
        return StrainReadStatus::fileNotOpened;
    return ReadStrainSection(*lines, kvt, experimentName, data);
}

QString StrainSectionText(const StrainFitData& data, bool kvt)
{
    QStringList out{QStringLiteral("[SdParameter]1"),
                    data.randomRestarts == 1 ? QStringLiteral("rand_ok") : QStringLiteral("rand_ng"),
                    FormatInt(data.maxTrials, INT_MIN), FormatExponent(data.tolerance, 3),
                    QStringLiteral("[Table] ") + FormatInt(static_cast<int>(data.points.size()), INT_MIN)};
    for (const XYPoint& p : data.points)
        out << Fixed6(p.x) + QLatin1Char(',') + Fixed6(p.y);
    out << Fixed6(data.phiPeak) << QStringLiteral("[Table] 5");
    for (size_t k = 0; k < 5; ++k)
        out << Fixed6(data.initial[k]) + QLatin1Char(',') + Fixed6(data.minima[k]) + QLatin1Char(',') +
                   Fixed6(data.maxima[k]);
    // The count covers the six parameters only; the residual follows as a seventh line, as the
    // reader expects.
    out << QStringLiteral("[Table] 6");
    for (double v : {data.fit.p1, data.fit.p2, data.fit.p3, data.fit.p4, data.fit.p5, data.fit.p6})
        out << Fixed6(v);
    out << FormatExponent(data.fit.residual, 6);
    // No selection (-1) is written as 5 in KVT mode, which reads back as -1.
    out << FormatInt(data.listSelection + (kvt ? STRAIN_KVT_INDEX_OFFSET : 0), INT_MIN);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
