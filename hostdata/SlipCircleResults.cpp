/*
 * Loads trial slip circles from two result files, sorts them into groups by centre number and
 * gives the extremes of each group. Read clears the results, takes the ground surface from the
 * project and passes both files through ReadGroups, with a lambda that knows the columns of the
 * file at hand. A circle is kept only if it cuts the surface at two points a minimum distance
 * apart. The critical file is scanned beforehand for its Khy0 limit, because the filter on its
 * rows depends on it.
 */
#include "SlipCircleResults.h"

#include "Circle.h"
#include "KoProject.h"
#include "NumberText.h"
#include "StringSplit.h"
#include "TextFile.h"

#include <algorithm>
#include <functional>

namespace {

const QString kDelimiters = QStringLiteral(" ,>\t");
const QString kKhy0Note = QStringLiteral("Note: slips for which Khy0>");
constexpr int kHeaderLines = 9;

template <class Field>
double MinOver(const std::vector<SlipCircleRecord>& rows, Field field)
{
    double m = 1e300;
    for (const SlipCircleRecord& r : rows)
        m = std::min(m, r.*field);
    return m;
}

// Keeps the record when the circle meets the surface exactly twice, more than
// 0.1 apart, and stores the two points.
bool MeetsSurfaceTwice(const QLB::Poses& surface, SlipCircleRecord& rec)
{
    const QLB::Poses c = surface.CrossPointsWithCircle(Circle(rec.m_Xc, rec.m_Yc, rec.m_R));
    // The negated comparison also rejects a NaN distance.
    if (c.GetCount() != 2 || !(c.At(0).DistanceTo(c.At(1)) > 0.1))
        return false;
    const int left = c.At(0).x < c.At(1).x ? 0 : 1;
    rec.m_LeftX = c.At(left).x;
    rec.m_LeftY = c.At(left).y;
    rec.m_RightX = c.At(1 - left).x;
    rec.m_RightY = c.At(1 - left).y;
    return true;
}

// Reads the rows of one result file into groups. numberToken is the token of
// the centre number; fill builds the record from a row that is long enough
// and says whether to keep it.
void ReadGroups(const QString& path, int numberToken, int minTokens, std::vector<SlipCircleGroup>& groups, int& count,
                const std::function<bool(const QStringList&, SlipCircleRecord&)>& fill)
{
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return;
    QString line;
    for (int i = 0; i < kHeaderLines; ++i)
        file.ReadString(line);
    CStringSplit split;
    SlipCircleGroup group;
    // Starting at 1 keeps rows numbered 1 in the first group. Only a higher number opens a new
    // one: kept rows numbered 1, 1, 2, 4 give three groups, and the gap at 3 adds none.
    int current = 1;
    while (file.ReadString(line)) {
        const QStringList& tokens = split.Split(line, kDelimiters);
        if (tokens.isEmpty())
            break;  // an empty line ends the rows
        // Done before the length check, so a row too short for a record can still close a group.
        if (tokens.size() > numberToken) {
            const int n = ParseInt(tokens[numberToken], NO_VALUE_INT);
            if (n > current) {
                if (!group.m_Rows.empty())
                    groups.push_back(group);
                current = n;
                group.Reset();
            }
        }
        if (tokens.size() < minTokens)
            continue;
        SlipCircleRecord rec;
        const bool keep = fill(tokens, rec);
        // The group takes its centre from the latest full row, even when that record is not kept.
        group.m_Xc = rec.m_Xc;
        group.m_Yc = rec.m_Yc;
        if (keep) {
            group.m_Rows.push_back(rec);
            ++count;
        }
    }
    // The last group has no higher number after it, so it is stored here; a group without kept
    // rows is dropped.
    if (!group.m_Rows.empty())
        groups.push_back(group);
}

} // namespace

double SlipCircleGroup::GetMinSafetyFactor() const { return MinOver(m_Rows, &SlipCircleRecord::m_Fs); }
double SlipCircleGroup::GetMinInitialKhy() const { return MinOver(m_Rows, &SlipCircleRecord::m_InitialKhy); }
double SlipCircleGroup::GetEarliestSlipTime() const { return MinOver(m_Rows, &SlipCircleRecord::m_SlipStart); }
double SlipCircleGroup::GetMinFinalKhy() const { return MinOver(m_Rows, &SlipCircleRecord::m_FinalKhy); }

double SlipCircleGroup::GetMaxDisplacement() const
{
    double m = -1;
    for (const SlipCircleRecord& r : m_Rows)
        m = std::max(m, r.m_Displacement);
    return m;
}

void SlipCircleResults::Read(const clsKoProject& project)
{
    Reset();
    const QLB::Poses surface = project.GetSurfacePolyline();

    // Ten tokens are required because t[9] is the highest one read; the centre number is in token
    // 1.
    ReadGroups(project.m_ResultTexts[0], 1, 10, m_Initial, m_InitialCount,
               [&surface](const QStringList& t, SlipCircleRecord& rec) {
                   rec.m_Xc = TextToDouble(t[2]);
                   rec.m_Yc = TextToDouble(t[3]);
                   rec.m_R = TextToDouble(t[4]);
                   rec.m_Fs = TextToDouble(t[7]);
                   rec.m_InitialKhy = TextToDouble(t[9]);
                   return MeetsSurfaceTwice(surface, rec);
               });

    const QString& critical = project.m_ResultTexts[1];
    {
        // The block ends this first pass, so its CTextFile is gone before ReadGroups opens the
        // same file again.
        CTextFile file;
        if (file.Open(critical, CTextFile::modeRead)) {
            QString line;
            while (file.ReadString(line)) {
                const qsizetype at = line.indexOf(kKhy0Note);
                if (at < 0)
                    continue;
                // The limit follows the note wherever the note stands.
                CStringSplit split;
                const QStringList& tokens = split.Split(line.mid(at + kKhy0Note.size()), kDelimiters);
                if (!tokens.isEmpty())
                    m_Khy0Limit = TextToDouble(tokens[0]);
                // Only the first note counts, even if no number follows it.
                break;
            }
        }
    }

    ReadGroups(critical, 0, 13, m_Critical, m_CriticalCount,
               [this, &surface](const QStringList& t, SlipCircleRecord& rec) {
                   rec.m_Xc = TextToDouble(t[1]);
                   rec.m_Yc = TextToDouble(t[2]);
                   rec.m_R = TextToDouble(t[3]);
                   rec.m_Fs = TextToDouble(t[6]);
                   rec.m_InitialKhy = TextToDouble(t[9]);
                   rec.m_FinalKhy = TextToDouble(t[10]);
                   rec.m_Displacement = TextToDouble(t[11]);
                   rec.m_SlipStart = TextToDouble(t[12]);
                   // Counted before the circle test, over the rows within the limit.
                   if (rec.m_Displacement >= m_MaxDisplacement && m_Khy0Limit >= rec.m_InitialKhy
                       && rec.m_InitialKhy > 0)
                       m_MaxDisplacement = rec.m_Displacement;
                   // Rows refused from here on have already counted, so m_MaxDisplacement can
                   // exceed the GetMaxDisplacement of every stored group.
                   if (!MeetsSurfaceTwice(surface, rec))
                       return false;
                   // Without a limit each row that got this far is kept; with a limit of 0.25 a
                   // row at 0.25 stays and one at 0.26 goes.
                   return IsNoValue(m_Khy0Limit) || rec.m_InitialKhy <= m_Khy0Limit;
               });
}
