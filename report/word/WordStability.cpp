// Chapter 2 of the analysis report in Word: the stability of the initial
// circles and the displacement calculation. What is shown depends on the
// search mode (designated circle or automatic search) and on the result circle
// kind; most values are read by token position from the host's result text
// files 1 to 6 (search summaries and slice details). A file that does not open
// leaves its part without values; a line that is short or lacks its marker
// leaves its fields unset. 50 lines a page.
#include "ReportWord.h"

#include "PrintReport.h"
#include "StabilityChapter.h"

namespace {

// Builds the chapter by setting fields and cells on the Word output and then emitting the template
// blocks that carry them. A short-lived writer object holds the line count and table row that its
// methods share. Its entry method walks the selected items in print order, breaks the page between
// parts and hands searches, calculation results and slice details to methods of their own. Result
// files come back as optional texts, and an absent one is skipped. The export's page-used flag
// decides whether the chapter needs a break before its heading.
QString S(const char16_t* text) { return QString::fromUtf16(text); }

// Only the slice details are tested against this limit; the search and calculation parts do not
// count their lines.
constexpr int kLineLimit = 50;

// The writer of one chapter on the export's output.
class StabilityWriter {
public:
    // Output() is dereferenced here, so the caller must have tested it. Members are initialised in
    // the order they are declared, so m_project has to stay ahead of m_chapter, which is built
    // from it.
    StabilityWriter(CReportWord& word)
        : m_word(word), m_out(*word.Output()), m_project(word.Report().m_Project), m_chapter(MakeStabilityChapter(m_project))
    {
    }

    void Write();

private:
    bool On(int item) const { return m_project.m_Print.IsSelected(item); }
    void Text(const char16_t* field, const QString& text) { m_out.SetText(S(field), text); }
    // A value read from a result file, as the Word fields take it: trimmed,
    // and nothing set when the file gave none.
    void Text(const QString& field, const OptionalText& text)
    {
        if (text)
            m_out.SetText(field, text->trimmed());
    }
    void Text(const char16_t* field, const OptionalText& text) { Text(S(field), text); }
    // Writes into the current row; the caller advances m_row once the row is complete.
    void Cell(const char16_t* column, const QString& text) { m_out.SetCell(S(column), m_row, text); }
    void Emit(const char16_t* block) { m_out.Emit(S(block)); }
    void ClearCells() { m_out.SetCell(QStringLiteral("all"), -1, QString()); }
    void PageBreak()
    {
        m_word.WordPageBreak();
        m_lines = 0;
    }
    // Callers number the files from 1, the list starts at 0: file 3 is entry 2.
    QString ResultFile(int number) const { return m_project.m_ResultTexts[size_t(number - 1)]; }

    void SearchSummary(int item);
    void CalculationResult();
    // A slice-details part: its heading, the circle-kind line when there is
    // one, then the slice table of the result file.
    void SliceDetails(const QString& heading, const OptionalText& kindLine, int file);

    CReportWord& m_word;
    WordOutput& m_out;
    const clsKoProject& m_project;
    const StabilityChapter m_chapter;
    // The starting count holds for a chapter that begins on an unused page; otherwise PageBreak
    // has set it to 0.
    int m_lines = 2;
    int m_row = 0;
};

void StabilityWriter::Write()
{
    const bool designated = m_chapter.specified;
    const clsKoSlipCol& slips = m_project.m_SlipCol;

    if (m_word.m_PageUsed)
        PageBreak();
    Emit(u"ＯＲＶＡＤ＿２");
    m_word.m_PageUsed = true;

    // The items inside this branch count only while the initial circle item itself is on.
    if (On(kItemInitialCircle)) {
        Text(u"円弧すべり", m_chapter.initialCircle);
        Emit(u"ＯＲＶＡＤ＿２＿１");
        if (!designated) {
            if (On(kItemInitialSearch))
                SearchSummary(kItemInitialSearch);
            if (On(kItemInitialMinFs)) {
                // A break is needed only when an earlier part of this group stands under the
                // heading. With this item alone the slice details follow the heading directly.
                if (On(kItemInitialSearch))
                    PageBreak();
                SliceDetails(m_chapter.minFsDetail, std::nullopt, 3);
            }
            if (On(kItemInitialMinKhy)) {
                if (On(kItemInitialSearch) || On(kItemInitialMinFs))
                    PageBreak();
                SliceDetails(S(u"詳細結果(最小降伏震度円弧)"), std::nullopt, 4);
            }
        } else {
            if (On(kItemInitialStability)) {
                Text(u"見出し", S(u"安定計算結果"));
                Emit(u"ＯＲＶＡＤ＿２＿１＿１");
                // The designated circle's values come from slot 0 of the project's circles, not
                // from a result file.
                const CircleTexts c = MakeCircleTexts(slips.GetAt(0));
                Text(u"円弧名", S(u"指定円弧"));
                Text(u"ｘｃ", c.xc);
                Text(u"ｙｃ", c.yc);
                Text(u"ｒｃ", c.rcShort);
                Text(u"Ｍｄ", c.md);
                Text(u"Ｍｒ", c.mr);
                Text(u"Ｋｈ", c.kh3);  // with 3 decimals here, in short form on the pages
                Text(u"Ｆｓｍｉｎ", c.fs);
                Text(u"照査値", c.check);
                Text(u"Ｋｈｙ", c.khy);
                Emit(u"ＯＲＶＡＤ＿２＿１＿指定円弧＿１");
            }
            if (On(kItemInitialMinFs)) {
                if (On(kItemInitialStability))
                    PageBreak();
                SliceDetails(m_chapter.minFsDetail, std::nullopt, 3);
            }
        }
    }

    if (On(kItemDisplacementCircle)) {
        if (On(kItemInitialCircle))
            PageBreak();
        Text(u"円弧すべり", m_chapter.displacementCircle);
        Emit(u"ＯＲＶＡＤ＿２＿１");
        m_lines += 2;
        if (!m_chapter.displacementCalculation) {
            if (On(kItemDisplacementSearch))
                SearchSummary(kItemDisplacementSearch);
        } else if (On(kItemDisplacementResults)) {
            CalculationResult();
        }
        if (On(kItemDisplacementInitial)) {
            if (On(kItemDisplacementResults) || On(kItemDisplacementSearch))
                PageBreak();
            SliceDetails(S(u"詳細結果(初期時)"), m_chapter.initialDetailKind, 5);
        }
        if (On(kItemDisplacementDetail)) {
            if (On(kItemDisplacementResults) || On(kItemDisplacementSearch) || On(kItemDisplacementInitial))
                PageBreak();
            SliceDetails(m_chapter.displacementDetail, m_chapter.detailKind, 6);
        }
    }
}

void StabilityWriter::SearchSummary(int item)
{
    const bool displacement = item == kItemDisplacementSearch;
    Text(u"見出し", S(u"探索結果"));
    Emit(u"ＯＲＶＡＤ＿２＿１＿１");
    // These values do not depend on the result file, so they are set before it is read.
    Text(u"最小考え", m_chapter.consideredMinimum);
    Text(u"最大考え", m_chapter.consideredMaximum);
    if (displacement) {
        // Both circles share one value here; in the other search each circle brings its own from
        // the file.
        Text(u"Ｋｈ", m_chapter.kh);
        Text(u"Ｋｈ２", m_chapter.kh);
    }
    Text(u"探索状態", m_chapter.drainage);
    Text(u"平均応答加速度", m_chapter.reversal);

    const auto head = [&](const SummaryHead& h) {
        if (h.radiusName) {
            // Both range ends are dereferenced without a test, so they must be present whenever
            // radiusName is.
            Text(u"ｒｐ", h.radiusName);
            Text(u"ｒｍｉｎｒａｎｇｅ", FormatRangeText(h.rangeMinimum->trimmed()));
            Text(u"ｒｍａｘｒａｎｇｅ", FormatRangeText(h.rangeMaximum->trimmed()));
        }
        if (h.cases) {
            // The names are matched to the cases by position, so their order must follow that of
            // the reader.
            const char16_t* const fields[] = {u"ｎｐｍｅｓｈ", u"ｎｘ", u"ｎｙ", u"ｘｐ", u"ｙｐ", u"Ｘｍｉｎ", u"Ｙｍａｘ"};
            for (size_t f = 0; f < 7; ++f)
                Text(fields[f], (*h.cases)[f].trimmed());
        }
    };
    // The second circle's fields end in "２" (its radius is "Ｒｃ２").
    const auto field = [](int c, const char16_t* name) { return c == 0 ? S(name) : S(name) + S(u"２"); };

    if (!displacement) {
        const StabilitySearchSummary s = ReadStabilitySearchSummary(ResultFile(1));
        // Without the file the value block is not emitted, and only the heading stands.
        if (!s.opened)
            return;
        head(s.head);
        for (int c = 0; c < 2; ++c) {
            // A missing circle leaves just its own fields unset; the other one is still written.
            if (!s.circles[size_t(c)])
                continue;
            const StabilitySearchSummary::Circle& circle = *s.circles[size_t(c)];
            Text(field(c, u"格子番号"), circle.grid);
            Text(field(c, u"ｘｃ"), circle.xc);
            Text(field(c, u"ｙｃ"), circle.yc);
            Text(c == 0 ? S(u"ｒｃ") : S(u"Ｒｃ２"), circle.rc);
            Text(field(c, u"Ｍｄ"), circle.md);
            Text(field(c, u"Ｍｒ"), circle.mr);
            Text(field(c, u"Ｋｈ"), circle.kh);
            Text(field(c, u"Ｆｓｍｉｎ"), circle.fs);
            Text(field(c, u"照査値"), circle.check);
            Text(field(c, u"Ｋｈｙ"), circle.khy);
        }
        Text(u"総ケース数", s.totalCases);
        Text(u"検討ケース数", s.effectiveCases);
        Emit(u"ＯＲＶＡＤ＿２＿１＿１＿１");
        return;
    }

    const DisplacementSearchSummary s = ReadDisplacementSearchSummary(ResultFile(2));
    if (s.opened) {
        head(s.head);
        for (int c = 0; c < 2; ++c) {
            if (!s.circles[size_t(c)])
                continue;
            const DisplacementSearchSummary::Circle& circle = *s.circles[size_t(c)];
            Text(field(c, u"格子番号"), circle.grid);
            Text(field(c, u"ｘｃ"), circle.xc);
            Text(field(c, u"ｙｃ"), circle.yc);
            Text(field(c, u"ｒｃ"), circle.rc);
            Text(field(c, u"Ｍｄ"), circle.md);
            Text(field(c, u"Ｍｒ"), circle.mr);
            Text(field(c, u"Ｆｓ"), circle.fs);
            Text(field(c, u"照査値"), circle.check);
            Text(field(c, u"加速度"), circle.acceleration);
            Text(field(c, u"初期降伏震度"), circle.initialKhy);
            Text(field(c, u"Ｋｈｙｓｌｉｐ"), circle.khySlip);
            Text(field(c, u"累積変位"), circle.displacement);
            Text(field(c, u"ｔｓｌｉｐ"), circle.tslip);
            // The Word export names a circle by its displacement read as a whole number (the pages by its leading number).
            Text(c == 0 ? u"円弧１" : u"円弧２", circle.nameByNumber);
        }
        Text(u"備考１", s.note);
        Text(u"総ケース数", s.totalCases);
        Text(u"検討ケース数", s.effectiveCases);
        Text(u"すべり瞬間抵抗", s.mrSlip);
        Text(u"すべり瞬間起動", s.mdSlip);
    }
    // Stands outside the test above, so this block is emitted even when the file did not open.
    Emit(u"ＯＲＶＡＤ＿２＿２＿１＿１");
}

void StabilityWriter::CalculationResult()
{
    Text(u"見出し", S(u"計算結果"));
    Emit(u"ＯＲＶＡＤ＿２＿１＿１");
    Text(u"計算オプション", m_chapter.averageReversal);
    Text(u"円弧名", m_chapter.slipCircleName);
    // A negative slot means there is no circle to show: its fields stay unset, but the block below
    // is still emitted.
    if (m_chapter.slipSlot >= 0) {
        const CircleTexts c = MakeCircleTexts(m_project.m_SlipCol.GetAt(m_chapter.slipSlot));
        Text(u"ｘｃ", c.xc);
        Text(u"ｙｃ", c.yc);
        Text(u"ｒｃ", c.rc2);
        Text(u"Ｍｄ", c.md);
        Text(u"Ｍｒ", c.mr);
        Text(u"Ｋｈ", c.kh3);
        Text(u"Ｆｓ", c.fs);
        Text(u"照査値", c.check);
        Text(u"ｔｓｌｉｐ", c.tslip);
    }
    // Only the value 2 selects the second block; any other value takes the first.
    Emit(m_project.m_ResultInt2 == 2 ? u"ＯＲＶＡＤ＿２＿２＿１＿計算オプション２" : u"ＯＲＶＡＤ＿２＿２＿１＿計算オプション１");
}

void StabilityWriter::SliceDetails(const QString& heading, const OptionalText& kindLine, int number)
{
    m_out.SetText(S(u"見出し"), heading);
    Emit(u"ＯＲＶＡＤ＿２＿１＿１");
    m_lines += 1;
    if (kindLine) {
        Text(u"円弧種類", *kindLine);
        Emit(u"円弧の種類");
        m_lines += 1;
    }
    m_row = 0;
    // The leading colons are needed because inside the class the plain name means this method, not
    // the type.
    const ::SliceDetails d = ReadSliceDetails(ResultFile(number));
    if (!d.opened)
        return;

    Text(u"排水状態", d.drainage);
    Text(u"Ｘ", d.x);
    Text(u"Ｙ", d.y);
    Text(u"Ｒ", d.radius);
    Text(u"方向", d.direction);
    Text(u"円弧水平幅", d.arcWidth);
    Text(u"総数", d.sliceCount);
    Text(u"スライス幅", d.sliceWidth);
    Emit(u"ＯＲＶＡＤ＿２＿１＿２＿１");
    // After a page break the count reaches 15 here, or 16 with a circle-kind line. From 15 the
    // first page takes 34 rows, since a row is still placed at a count of 48.
    m_lines += 10;
    m_lines += 4;

    const auto row = [&](const SliceRowTexts& r) {
        Cell(u"番号", r.number);
        Cell(u"Ｍｒｗ", r.mrw);
        Cell(u"Ｍｒｋ", r.mrk);
        Cell(u"Ｍｒｃ", r.mrc);
        Cell(u"Ｍｄｗ", r.mdw);
        Cell(u"Ｍｄｋ", r.mdk);
    };
    // A line read with the page full breaks the page, even one without a row.
    const auto pageRule = [&] {
        // The held rows must be emitted before the break, or they would land on the next page. The
        // count restarts at 4 rather than 0, so PageBreak is not used here; a continued page takes
        // 45 rows.
        if (m_lines + 1 >= kLineLimit) {
            Emit(u"ＯＲＶＡＤ＿２＿１＿２＿２");
            ClearCells();
            m_row = 0;
            m_word.WordPageBreak();
            m_lines = 4;
        }
    };
    for (const std::optional<SliceRowTexts>& r : d.lines) {
        pageRule();
        if (!r)
            continue;
        row(*r);
        Cell(u"Ｗｔｏｔ", r->wtot);
        Cell(u"Ｗｅｆｆ", r->weff);
        Cell(u"Ｗｗａｔｅｒ", r->wwater);
        Cell(u"φＵ", r->phiU);
        Cell(u"ｃｕ", r->cu);
        ++m_lines;
        ++m_row;
    }
    // The page test runs for a total line of any length, as it does for the slice lines, and only
    // then is the token count looked at.
    if (d.totalLine) {
        pageRule();
        // The Word table shows the total from 6 tokens (the pages from 5).
        if (d.totalTokens >= 6) {
            row(d.total);
            // The total has no values for these columns, so they get a dash instead of staying
            // empty.
            for (const char16_t* column : {u"Ｗｔｏｔ", u"Ｗｅｆｆ", u"Ｗｗａｔｅｒ", u"φＵ", u"ｃｕ"})
                Cell(column, QStringLiteral("-    "));
            ++m_lines;
            ++m_row;
        }
    }
    // Emits the rows held since the last break; without it the end of the table would be lost.
    Emit(u"ＯＲＶＡＤ＿２＿１＿２＿２");
    ClearCells();
    m_row = 0;
    // Keeps the closing block in one piece: a count of 44 still leaves room for it, 45 starts a
    // new page. Its lines are not counted, because after slice details either a page break follows
    // or the chapter ends.
    if (m_lines + 5 >= kLineLimit)
        PageBreak();

    Text(u"静水圧", d.hydrostatic);
    Text(u"抵抗", d.resisting);
    Text(u"起動", d.driving);
    Text(u"水平震度", d.kh);
    Emit(u"ＯＲＶＡＤ＿２＿１＿２＿３");
}

} // namespace

void CReportWord::WriteStabilityResultsToWord()
{
    const clsKoPrint& print = Report().m_Project.m_Print;
    // This test has to come before the writer is built, since its constructor uses the output
    // without checking it.
    if (!Output())
        return;
    // With none of these items selected nothing is emitted, so neither the chapter heading nor a
    // page break appears and the page-used flag keeps its value.
    if (!(print.IsSelected(kItemInitialCircle) || print.IsSelected(kItemInitialStability) || print.IsSelected(kItemDisplacementCircle) || print.IsSelected(kItemDisplacementSearch)
          || print.IsSelected(kItemDisplacementDetail)))
        return;
    StabilityWriter(*this).Write();
}
