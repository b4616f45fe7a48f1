// Chapter 4 of the analysis report in Word: the values of DetailsChapter.h
// (the circles of the two searches and the sliding displacement against time)
// and the slice-quantity pictures, 50 lines a page.
#include "ReportWord.h"

#include "DetailsChapter.h"
#include "NumberText.h"
#include "PrintReport.h"

#include <climits>

namespace {

// A row still goes on the page while the line count plus one is below this limit, so the count
// stops at 49.
constexpr int kDetailLines = 50;

QString Ix(int n) { return FormatInt(n, INT_MIN); }

// The Word chapter reads a result file's table after its first 9 lines (the
// pages after 3).
constexpr int kResultHeaderLines = 9;

// The rows of a table block split over the pages: before a row, a full page
// emits the rows so far, clears them and breaks the page.
class SplitTable {
public:
    // lines is the count already used on the current page when the first row comes, heading
    // included; restart is the count a continuation page begins with. With 7 and 2 the first page
    // takes 42 rows (counts 7 to 48) and each later page up to 47. The table keeps a reference to
    // the report, which must outlive it.
    SplitTable(CReportWord& word, QString block, int lines, int restart, bool exactTest)
        : m_word(word), m_block(std::move(block)), m_lines(lines), m_restart(restart), m_exact(exactTest)
    {
    }
    // The row index of the next row, after the page test.
    int NextRow()
    {
        // The equality test works only because the count starts below 49 and grows by one a row; a
        // start or a step that jumped over 49 would never break the page.
        const bool full = m_exact ? m_lines + 1 == kDetailLines : m_lines + 1 >= kDetailLines;
        if (full) {
            // The filled rows must be emitted before the cells are cleared, and the break comes
            // after them so that they stay on the old page. As this runs only when a further row
            // is waiting, a table that exactly fills its page adds no empty one.
            m_word.Output()->Emit(m_block);
            Clear();
            m_word.WordPageBreak();
            m_lines = m_restart;
        }
        return m_row;
    }
    // Call once for each NextRow, after the row's cells are set; without it the next row would
    // overwrite the same cells and the page would never fill.
    void RowDone()
    {
        ++m_row;
        ++m_lines;
    }
    // Emits the rows since the last break, so leaving it out loses the end of the table. With no
    // rows at all the block is still emitted once, with no cells set by this table.
    void Finish()
    {
        m_word.Output()->Emit(m_block);
        Clear();
    }

private:
    // The cells live in the output, not in this object, and tables share column names such as
    // "半径", so left-over values could show up in a shorter page or in the next table. The line
    // count is left to NextRow.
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

} // namespace

// Takes ownership of the output. The writers hold a plain reference to it during a call, so
// exchange it only between chapters.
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
        // The search table writes the heading of 4.2 itself; it is written here only when that
        // table was not selected, so that it appears once.
        if (!on.IsSelected(kItemSearchDetails)) {
            Output()->SetText(QStringLiteral(u"見出し"), DetailsSectionHeading(Report().m_Project));
            Output()->Emit(headingBlock);
        }
        WriteDisplacementHistoryToWord();
        // Breaks only when the slice pictures follow, so a chapter ending with this table leaves
        // no blank page; m_PageUsed stays true for whatever is written next.
        if (on.IsSelected(kItemSliceHistory))
            WordPageBreak();
    }
    if (on.IsSelected(kItemSliceHistory)) {
        if (!on.IsSelected(kItemSearchDetails) && !on.IsSelected(kItemDisplacementHistory)) {
            Output()->SetText(QStringLiteral(u"見出し"), DetailsSectionHeading(Report().m_Project));
            Output()->Emit(headingBlock);
        }
        WriteSliceQuantitiesToWord();
    }
}

void CReportWord::WriteInitialCircleTableToWord()
{
    WordOutput& out = *Output();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿１"));
    const InitialCircleTable circles = ReadInitialCircleTable(Report().m_Project, kResultHeaderLines);
    // An unopened result file leaves the section with its heading alone, without an empty table.
    if (!circles.opened)
        return;
    SplitTable table(*this, QStringLiteral(u"ＯＲＶＡＤ＿４＿１＿１"), 7, 2, false);
    for (const InitialCircleRow& c : circles.rows) {
        const int r = table.NextRow();
        out.SetCell(QStringLiteral(u"Ｎｏ"), r, c.number);
        out.SetCell(QStringLiteral(u"ｘｃ"), r, c.centreX);
        out.SetCell(QStringLiteral(u"ｙｃ"), r, c.centreY);
        out.SetCell(QStringLiteral(u"半径"), r, c.radius);
        out.SetCell(QStringLiteral(u"起動"), r, c.driving);
        out.SetCell(QStringLiteral(u"抵抗"), r, c.resisting);
        out.SetCell(QStringLiteral(u"Ｋｈ"), r, c.kh);
        out.SetCell(QStringLiteral(u"Ｆｓ"), r, c.fs);
        out.SetCell(QStringLiteral(u"照査値"), r, c.checkValue);
        out.SetCell(QStringLiteral(u"Ｋｈｙ"), r, c.yieldKh);
        table.RowDone();
    }
    table.Finish();
}

void CReportWord::WriteSearchDetailTableToWord()
{
    WordOutput& out = *Output();
    out.SetText(QStringLiteral(u"見出し"), DetailsSectionHeading(Report().m_Project));
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２"));
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１"));
    const SearchDetailTable search = ReadSearchDetailTable(Report().m_Project, kResultHeaderLines);
    if (!search.opened)
        return;
    SplitTable table(*this, QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１＿１"), 8, 4, false);
    // The order must match that of cells in SearchDetailRow, as column k takes cells[k]; the slip
    // time is a field of its own and is set separately.
    const char16_t* const columns[12] = {u"Ｎｏ",   u"ｘｃ",   u"ｙｃ",     u"半径",   u"起動",         u"抵抗",
                                         u"加速度", u"安全率", u"照査値", u"Ｋｈｙ０", u"ＫｈｙＳｌｉｐ", u"Ｄｆｉｎ"};
    for (const SearchDetailRow& c : search.rows) {
        const int r = table.NextRow();
        for (int k = 0; k < 12; ++k)
            out.SetCell(QString::fromUtf16(columns[k]), r, c.cells[size_t(k)]);
        out.SetCell(QStringLiteral(u"ｔｓｌｉｐ"), r, c.slipTime);
        table.RowDone();
    }
    table.Finish();
    // One value for the whole search, so it follows the last rows in a closing block and not on
    // each page.
    out.SetText(QStringLiteral(u"水平震度"), search.slipKh);
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿１＿２"));
}

void CReportWord::WriteDisplacementHistoryToWord()
{
    WordOutput& out = *Output();
    out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿２"));
    const char16_t* const companions[4] = {u"回転速度", u"回転加速度", u"平均加速度", u"降伏加速度"};
    // Starting at 6 and then 1, the first page takes 43 rows and each later page up to 48.
    SplitTable table(*this, QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿２＿１"), 6, 1, true);
    for (const DisplacementRow& d : MakeDisplacementRows(Report().m_Project)) {
        const int r = table.NextRow();
        out.SetCell(QStringLiteral(u"時刻"), r, d.time);
        out.SetCell(QStringLiteral(u"すべり変位"), r, d.displacement);
        for (int s = 0; s < 4; ++s)
            out.SetCell(QString::fromUtf16(companions[s]), r, d.companions[size_t(s)]);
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
    // The damage graphs alone decide the number of slices: counting starts at 0 and stops at the
    // first missing index, so graphs after a gap are not shown.
    while (HasWordPicture(QLatin1String(kinds[0].graph) + Ix(m)))
        ++m;
    for (int i = 0; i < m; ++i) {
        if (i > 1)
            WordPageBreak();
        out.SetText(QStringLiteral(u"番号"), Ix(i + 1));
        out.Emit(QStringLiteral(u"ＯＲＶＡＤ＿４＿２＿３＿０"));
        for (const Kind& kind : kinds) {
            // Graph names count from 0, the template's fields and blocks from 1: for i = 0
            // "SliceDamage_0" fills "Damage1" and the block is "スライス＿１", with a full-width digit.
            // A kind without a graph for this slice is skipped and the block is still emitted.
            const QString graph = QLatin1String(kind.graph) + Ix(i);
            if (HasWordPicture(graph))
                out.SetPicture(QLatin1String(kind.picture) + Ix(i + 1), TakeWordPicture(graph));
        }
        out.Emit(QStringLiteral(u"スライス＿") + ToFullWidth(Ix(i + 1)));
    }
}
