// Chapter 4 of the analysis report: the circles of the initial circle search
// and of the maximum-displacement search (read from the host's result files),
// the sliding displacement against time and the slice-quantity pictures.
#include "ReportWord.h"

#include "NumberText.h"
#include "PrintReport.h"
#include "ResultTextFile.h"

#include <climits>

namespace {

constexpr int kDetailLines = 50;

QString Ix(int n) { return FormatInt(n, INT_MIN); }
QString Rounded3(const QString& token) { return FormatFixed(ParseDouble(token, 3), 3); }

// The heading of the maximum-displacement section.
QString SectionHeading(const clsKoProject& project)
{
    const QString name = CircleKindName(project.m_SlipCol.m_ReportCircle);
    if (project.m_Surface.m_SearchKind == 0)
        return QStringLiteral(u"指定円弧すべり");
    if (project.m_ResultInt2 == 3)
        return QStringLiteral(u"臨界円弧すべり (") + name + QLatin1Char(')');
    if (project.m_ResultInt2 == 2)
        return QStringLiteral(u"計算円弧すべり (") + name + QLatin1Char(')');
    return QStringLiteral(u"最大変位量の円弧すべり");
}

// The rows of a table block split over the pages: before a row, a full page
// emits the rows so far, clears them and breaks the page.
class SplitTable {
public:
    SplitTable(CReportWord& word, QString block, int lines, int restart, bool exactTest)
        : m_word(word), m_block(std::move(block)), m_lines(lines), m_restart(restart), m_exact(exactTest)
    {
    }
    // The row index of the next row, after the page test.
    int NextRow()
    {
        const bool full = m_exact ? m_lines + 1 == kDetailLines : m_lines + 1 >= kDetailLines;
        if (full) {
            m_word.Output()->Emit(m_block);
            Clear();
            m_word.WordPageBreak();
            m_lines = m_restart;
        }
        return m_row;
    }
    void RowDone()
    {
        ++m_row;
        ++m_lines;
    }
    void Finish()
    {
        m_word.Output()->Emit(m_block);
        Clear();
    }

private:
    void Clear()
    {
        m_word.Output()->SetCell(QStringLiteral("all"), -1, QString());
        m_row = 0;
    }
    CReportWord& m_word;
    QString m_block;
    int m_lines;
    int m_restart;
    bool m_exact;
    int m_row = 0;
};

// Opens a result file and skips its 9 header lines; false when it does not open.
bool OpenResultTable(ResultTextFile& file, const QString& path)
{
    if (!file.Open(path))
        return false;
    file.Skip(9);
    return true;
}

} // namespace

void CReportWord::SetChapterOutput(std::unique_ptr<WordOutput> output)
{
    m_word = std::move(output);
}

void CReportWord::WriteAnalysisDetailsToWord()
{
    const clsKoPrint& on = Report().m_PrintSwitches;
    if (!(on.IsSelected(kItemInitialCircleDetails) || on.IsSelected(kItemDisplacementCircleDetails) || on.IsSelected(kItemDisplacementHistory) || on.IsSelected(kItemSliceHistory)))
        return;
    if (m_PageUsed)
        WordPageBreak();
    Output()->Emit(QStringLiteral(u"ＯＲＶＡＤ＿４"));
    m_PageUsed = true;

    const QString headingBlock = QStringLiteral(u"ＯＲＶＡＤ＿４＿２");
    if (on.IsSelected(kItemInitialCircleDetails)) {
        WriteInitialCircleTableToWord();
        if (on.IsSelected(kItemDisplacementCircleDetails) || on.IsSelected(kItemDisplacementHistory) || on.IsSelected(kItemSliceHistory))
            WordPageBreak();
    }
    if (on.IsSelected(kItemSearchDetails)) {
        WriteSearchDetailTableToWord();
        if (on.IsSelected(kItemDisplacementHistory) || on.IsSelected(kItemSliceHistory))
            WordPageBreak();
    }
    if (on.IsSelected(kItemDisplacementHistory)) {
        if (!on.IsSelected(kItemSearchDetails)) {
            Output()->SetText(QStringLiteral(u"見出し"), SectionHeading(Report().m_Project));
            Output()->Emit(headingBlock);
        }
        WriteDisplacementHistoryToWord();
        if (on.IsSelected(kItemSliceHistory))
            WordPageBreak();
    }
    if (on.IsSelected(kItemSliceHistory)) {
        if (!on.IsSelected(kItemSearchDetails) && !on.IsSelected(kItemDisplacementHistory)) {
            Output()->SetText(QStringLiteral(u"見出し"), SectionHeading(Report().m_Project));
            Output()->Emit(headingBlock);
        }
        WriteSliceQuantitiesToWord();
    }
}

void CReportWord::WriteInitialCircleTableToWord()
{
    WordOutput& out = *Output();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿１"));
    ResultTextFile file;
    if (!OpenResultTable(file, Report().m_Project.m_ResultTexts[0]))
        return;
    SplitTable table(*this, QStringLiteral(u"ＯＲＶＡＤ＿４＿１＿１"), 7, 2, false);
    QString line;
    while (file.Next(line) && !line.contains(QLatin1String("(Fs MINIMUM)"))) {
        const QStringList t = ResultTextFile::Tokens(line);
        if (t.size() < 10)
            continue;
        const int r = table.NextRow();
        out.SetCell(QStringLiteral(u"Ｎｏ"), r, t[1]);
        out.SetCell(QStringLiteral(u"ｘｃ"), r, t[2]);
        out.SetCell(QStringLiteral(u"ｙｃ"), r, t[3]);
        out.SetCell(QStringLiteral(u"半径"), r, t[4]);
        out.SetCell(QStringLiteral(u"起動"), r, Rounded3(t[5]));
        out.SetCell(QStringLiteral(u"抵抗"), r, Rounded3(t[6]));
        out.SetCell(QStringLiteral(u"Ｋｈ"), r, t[0]);
        out.SetCell(QStringLiteral(u"Ｆｓ"), r, t[7]);
        out.SetCell(QStringLiteral(u"照査値"), r, t[8]);
        out.SetCell(QStringLiteral(u"Ｋｈｙ"), r, t[9]);
        table.RowDone();
    }
    table.Finish();
    file.Close();
}

void CReportWord::WriteSearchDetailTableToWord()
{
    WordOutput& out = *Output();
    out.SetText(QStringLiteral(u"見出し"), SectionHeading(Report().m_Project));
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２"));
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１"));
    ResultTextFile file;
    if (!OpenResultTable(file, Report().m_Project.m_ResultTexts[1]))
        return;
    SplitTable table(*this, QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１＿１"), 8, 4, false);
    const char16_t* const columns[12] = {u"Ｎｏ",   u"ｘｃ",   u"ｙｃ",     u"半径",   u"起動",         u"抵抗",
                                         u"加速度", u"安全率", u"照査値", u"Ｋｈｙ０", u"ＫｈｙＳｌｉｐ", u"Ｄｆｉｎ"};
    QString line;
    while (file.Next(line) && !line.contains(QStringLiteral(u"(δ MAXIMUM OR Khy.final MINIMUM)"))) {
        const QStringList t = ResultTextFile::Tokens(line);
        if (t.size() < 12)
            continue;
        const int r = table.NextRow();
        for (int k = 0; k < 12; ++k)
            out.SetCell(QString::fromUtf16(columns[k]), r, k == 4 || k == 5 ? Rounded3(t[k]) : t[k]);
        // A circle that never slipped has no slip time.
        out.SetCell(QStringLiteral(u"ｔｓｌｉｐ"), r,
                    ParseDouble(t[11], 3) == 0 ? QStringLiteral("-   ") : t.size() > 12 ? t[12] : QString());
        table.RowDone();
    }
    table.Finish();
    file.Close();
    out.SetText(QStringLiteral(u"水平震度"), FormatFixed(Report().m_Project.m_SlipCol.GetAt(8).Kh, 3));
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１＿２"));
}

void CReportWord::WriteDisplacementHistoryToWord()
{
    WordOutput& out = *Output();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿２"));
    const auto& graphs = Report().m_Project.m_Graphs;
    const clsKoGraphData displacement = graphs[2];
    const int n = int(displacement.m_Values.size());
    // The samples span the series' x range evenly; the time counts from 0.
    const double dt = n >= 2 ? (displacement.m_XEnd - displacement.m_XStart) / (n - 1) : 0.0;
    const char16_t* const companions[4] = {u"回転速度", u"回転加速度", u"平均加速度", u"降伏加速度"};
    SplitTable table(*this, QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿２＿１"), 6, 1, true);
    for (int i = 0; i < n; ++i) {
        const int r = table.NextRow();
        out.SetCell(QStringLiteral(u"時刻"), r, FormatFixed(i * dt, 5));
        out.SetCell(QStringLiteral(u"すべり変位"), r, FormatFixed(displacement.m_Values[size_t(i)], 2));
        for (int s = 0; s < 4; ++s) {
            const std::vector<double>& values = graphs[size_t(3 + s)].m_Values;
            out.SetCell(QString::fromUtf16(companions[s]), r,
                        i < int(values.size()) ? FormatFixed(values[size_t(i)], 3) : QString());
        }
        table.RowDone();
    }
    table.Finish();
}

void CReportWord::WriteSliceQuantitiesToWord()
{
    WordOutput& out = *Output();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿３"));
    struct Kind {
        const char* graph;
        const char* picture;
    };
    static const Kind kinds[5] = {{"SliceDamage_", "Damage"},
                                  {"SliceDA_", "DA"},
                                  {"SliceAngle_", "Angle"},
                                  {"SliceVertical_", "Vertical"},
                                  {"SliceShear_", "Shear"}};
    int m = 0;
    while (HasWordPicture(QLatin1String(kinds[0].graph) + Ix(m)))
        ++m;
    for (int i = 0; i < m; ++i) {
        if (i > 1)
            WordPageBreak();
        out.SetText(QStringLiteral(u"番号"), Ix(i + 1));
        out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿３＿０"));
        for (const Kind& kind : kinds) {
            const QString graph = QLatin1String(kind.graph) + Ix(i);
            if (HasWordPicture(graph))
                out.SetPicture(QLatin1String(kind.picture) + Ix(i + 1), TakeWordPicture(graph));
        }
        out.Emit(QStringLiteral(u"スライス＿") + ToFullWidth(Ix(i + 1)));
    }
}
