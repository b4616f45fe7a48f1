// The analysis details as values.
#include "DetailsChapter.h"
#include "NumberText.h"
#include "ReportTexts.h"
#include "ResultTextFile.h"

namespace {

// Reads two result files and a group of series into rows of strings. Both files pass through
// ReadTable, which gathers token rows, and each caller then maps tokens to cells by fixed index.
// Those indices are valid because the caller also states the minimum token count that ReadTable
// enforces.
QString Rounded3(const QString& token) { return FormatFixed(ParseDouble(token, 3), 3); }

} // namespace

QString DetailsSectionHeading(const clsKoProject& project)
{
    // The search kind is tested first, so a specified circle gets its heading whatever the
    // displacement kind. Kinds 3 and 2 add the report circle's name in brackets.
    if (project.m_Surface.m_SearchKind == 0)
        return QStringLiteral(u"指定円弧すべり");
    const QString name = CircleKindName(project.m_SlipCol.m_ReportCircle);
    if (project.m_ResultInt2 == 3)
        return QStringLiteral(u"臨界円弧すべり (") + name + QLatin1Char(')');
    if (project.m_ResultInt2 == 2)
        return QStringLiteral(u"計算円弧すべり (") + name + QLatin1Char(')');
    return QStringLiteral(u"最大変位量の円弧すべり");
}

namespace {

// The token rows of a result file's table: false when it does not open.
bool ReadTable(const QString& path, int headerLines, const QString& endMarker, int minTokens,
               std::vector<QStringList>& rows)
{
    ResultTextFile file;
    if (!file.Open(path))
        return false;
    file.Skip(headerLines);
    QString line;
    // The marker line ends the table and is not stored. Short rows are passed over without ending
    // it, so an opened file may still give no rows.
    while (file.Next(line) && !line.contains(endMarker)) {
        QStringList t = ResultTextFile::Tokens(line);
        if (t.size() >= minTokens)
            rows.push_back(std::move(t));
    }
    file.Close();
    return true;
}

} // namespace

InitialCircleTable ReadInitialCircleTable(const clsKoProject& project, int headerLines)
{
    InitialCircleTable table;
    std::vector<QStringList> rows;
    table.opened = ReadTable(project.m_ResultTexts[0], headerLines, QStringLiteral("(Fs MINIMUM)"), 10, rows);
    // The values follow the member order of InitialCircleRow: the file's first token is kh, which
    // moves behind the moments, while the others keep their order.
    for (const QStringList& t : rows)
        table.rows.push_back({t[1], t[2], t[3], t[4], Rounded3(t[5]), Rounded3(t[6]), t[0], t[7], t[8], t[9]});
    return table;
}

SearchDetailTable ReadSearchDetailTable(const clsKoProject& project, int headerLines)
{
    SearchDetailTable table;
    std::vector<QStringList> rows;
    table.opened = ReadTable(project.m_ResultTexts[1], headerLines,
                             QStringLiteral(u"(δ MAXIMUM OR Khy.final MINIMUM)"), 12, rows);
    for (const QStringList& t : rows) {
        SearchDetailRow r;
        for (int k = 0; k < 12; ++k)
            r.cells[size_t(k)] = k == 4 || k == 5 ? Rounded3(t[k]) : t[k];
        // A displacement parsed as 0 gives the dash even if a time follows. Otherwise the
        // thirteenth token is checked for, since rows of twelve are accepted.
        r.slipTime = ParseDouble(t[11], 3) == 0 ? QStringLiteral("-   ") : t.size() > 12 ? t[12] : QString();
        table.rows.push_back(std::move(r));
    }
    // This comes from the project, not the file, so it is filled even when the file did not open.
    table.slipKh = FormatFixed(project.m_SlipCol.GetAt(8).Kh, 3);
    return table;
}

std::vector<DisplacementRow> MakeDisplacementRows(const clsKoProject& project)
{
    std::vector<DisplacementRow> rows;
    const auto& graphs = project.m_Graphs;
    const clsKoGraphData& displacement = graphs[2];
    const int n = int(displacement.m_Values.size());
    // n samples have n - 1 intervals: 1001 samples from 0 to 10 give a step of 0.01. The test
    // avoids a division by zero for a single sample.
    const double step = n > 1 ? (displacement.m_XEnd - displacement.m_XStart) / (n - 1) : 0.0;
    for (int i = 0; i < n; ++i) {
        DisplacementRow r;
        r.time = FormatFixed(i * step, 5);
        r.displacement = FormatFixed(displacement.m_Values[size_t(i)], 2);
        for (int s = 0; s < 4; ++s) {
            // Series 3 to 6 accompany series 2, which alone sets the number of rows; a longer
            // companion is cut off there.
            const std::vector<double>& values = graphs[size_t(3 + s)].m_Values;
            r.companions[size_t(s)] = i < int(values.size()) ? FormatFixed(values[size_t(i)], 3) : QString();
        }
        rows.push_back(std::move(r));
    }
    return rows;
}
