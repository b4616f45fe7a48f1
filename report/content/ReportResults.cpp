// The chapters "解析結果" (stability and displacement results, with the slice
// tables read from the host's result files) and "結果図" (the picture frames of
// the result figures, named for the page painter).
//
// The result files are the host's text output: each is read once from the
// start, chosen tokens of chosen lines are copied into fields, and a line with
// too few tokens leaves its fields alone. The fields a file fills are emptied
// before it is read, so a missing or short file shows empty values and never
// those of an earlier page.
#include "PrintReport.h"
#include "ReportForms.h"
#include "ResultFiguresChapter.h"
#include "StabilityChapter.h"

#include <initializer_list>

namespace {

// Form parts are addressed by their number as decimal text, so Key(12) gives "12".
QString Key(int k) { return QString::number(k); }

// The head of a summary file: the range line (radius name and the two
// ranges) into fields 8 to 10, the case line into fields 1 to 7.
void SetSummaryHead(CPrintReport& report, const SummaryHead& head)
{
    // Only radiusName is tested before both ranges are dereferenced, so the head must carry all
    // three together or no name at all. Without a name, fields 8 to 10 keep the empty text the
    // caller gave them.
    if (head.radiusName) {
        report.SetField(8, *head.radiusName);
        report.SetField(9, FormatRangeText(*head.rangeMinimum));
        report.SetField(10, FormatRangeText(*head.rangeMaximum));
    }
    if (head.cases) {
        // npmesh, nx, ny, xp, yp, Xmin, Ymax into fields 5, 3, 4, 6, 7, 1, 2.
        const int fieldOf[7] = {5, 3, 4, 6, 7, 1, 2};
        // The values keep their order in head.cases and the table sends each to its field: value 0
        // goes to field 5, value 6 to field 2. The cases must hold seven entries.
        for (int k = 0; k < 7; ++k)
            report.SetField(fieldOf[k], (*head.cases)[size_t(k)]);
    }
}

} // namespace

// Builds the chapter in two halves, the initial circle and the displacement circle, each under its
// own heading. Field values stay set between forms, so each block fills or empties its fields
// before it places a form. The running line count matters to BuildSliceTable alone, which breaks
// its pages by it.
void CPrintReport::BuildResultPages()
{
    // One of these five switches is enough to open the chapter; with all of them off nothing is
    // placed and no contents entry is made.
    bool any = false;
    for (int item : {kItemInitialCircle, kItemInitialStability, kItemDisplacementCircle, kItemDisplacementSearch, kItemDisplacementDetail})
        any = any || IsOn(item);
    if (!any)
        return;

    const QString common = ReportForms::Common();
    const QString form = ReportForms::Results();
    const clsKoSlipCol& slips = m_Project.m_SlipCol;
    const int displacementKind = m_Project.m_ResultInt2;
    const auto& files = m_Project.m_ResultTexts;
    const StabilityChapter chapter = MakeStabilityChapter(m_Project);

    int lines = 2;
    if (m_PageUsed) {
        NewPage();
        lines = 0;
    }
    AddContentsEntry(kItemResults);
    SetField(100, QStringLiteral(u"解析結果"));
    Place(common, Key(0));
    m_PageUsed = true;

    // A page break and the line count belong together: a break without the reset would make the
    // next slice table break its page too early.
    const auto breakPage = [&] {
        BreakPage();
        lines = 0;
    };
    // The heading's own line is not counted here; a caller that goes on to a slice table adds it
    // to lines itself.
    const auto subHeading = [&](int item, const QString& title) {
        AddContentsEntry(item);
        SetField(102, title);
        Place(common, Key(2));
    };

    if (IsOn(kItemInitialCircle)) {
        AddContentsEntry(kItemInitialCircle);
        SetField(101, chapter.initialCircle);
        Place(common, Key(1));
        // A specified circle has no search behind it, so it shows the values of one circle and one
        // slice table. Otherwise the search summary comes first, then a slice table each for the
        // minimum safety factor and the minimum yield coefficient.
        if (chapter.specified) {
            if (IsOn(kItemInitialStability)) {
                subHeading(kItemInitialStability, QStringLiteral(u"安定計算結果"));
                // The specified circle is taken from slot 0 of the slip collection.
                const CircleTexts c = MakeCircleTexts(slips.GetAt(0));
                SetField(10, QStringLiteral(u"指定円弧"));
                SetField(12, c.xc);
                SetField(13, c.yc);
                SetField(14, c.rcShort);
                SetField(15, c.md);
                SetField(16, c.mr);
                SetField(17, c.khShort);  // the pages show Kh in short form, the Word export with 3 decimals
                SetField(18, c.fs);
                SetField(19, c.check);
                SetField(20, c.khy);
                Place(form, Key(10));
            }
            if (IsOn(kItemInitialMinFs)) {
                // A break is needed only when the stability block has already been placed;
                // otherwise the table follows the chapter heading on the same page.
                if (IsOn(kItemInitialStability))
                    breakPage();
                subHeading(kItemInitialMinFs, chapter.minFsDetail);
                lines += 1;
                BuildSliceTable(files[2], lines);
            }
        } else {
            if (IsOn(kItemInitialSearch)) {
                subHeading(kItemInitialSearch, QStringLiteral(u"探索結果"));
                SetField(51, chapter.consideredMinimum);
                SetField(52, chapter.consideredMaximum);
                SetField(53, chapter.drainage);
                SetField(54, chapter.reversal);
                // Fields 51 to 54 can be set before the read because it empties only 1 to 32. If
                // the file does not open, the heading stands without the summary form.
                if (ReadStabilitySummary(files[0]))
                    Place(form, Key(0));
            }
            if (IsOn(kItemInitialMinFs)) {
                if (IsOn(kItemInitialSearch))
                    breakPage();
                subHeading(kItemInitialMinFs, chapter.minFsDetail);
                lines += 1;
                BuildSliceTable(files[2], lines);
            }
            if (IsOn(kItemInitialMinKhy)) {
                if (IsOn(kItemInitialSearch) || IsOn(kItemInitialMinFs))
                    breakPage();
                subHeading(kItemInitialMinKhy, QStringLiteral(u"詳細結果(最小降伏震度円弧)"));
                lines += 1;
                BuildSliceTable(files[3], lines);
            }
        }
    }

    // Everything below belongs to the displacement circle, so the detail tables are left out too
    // when this switch is off, whatever their own switches say.
    if (!IsOn(kItemDisplacementCircle))
        return;
    if (IsOn(kItemInitialCircle))
        breakPage();
    AddContentsEntry(kItemDisplacementCircle);
    SetField(101, chapter.displacementCircle);
    Place(common, Key(1));
    // Counts the chapter-level heading just placed, so that a slice table further down starts from
    // the right line.
    lines += 2;

    if (chapter.displacementCalculation) {
        if (IsOn(kItemDisplacementResults)) {
            subHeading(kItemDisplacementResults, QStringLiteral(u"計算結果"));
            SetField(10, chapter.slipCircleName);
            SetField(11, chapter.averageReversal);
            // The pages also take slot 1 for report circle kind 0 of a search (the Word export shows none).
            const int slot = !chapter.specified && slips.m_ReportCircle == 0 ? 1 : chapter.slipSlot;
            // A negative slot means there is no circle to show.
            if (slot >= 0) {
                const CircleTexts c = MakeCircleTexts(slips.GetAt(slot));
                SetField(12, c.xc);
                SetField(13, c.yc);
                SetField(14, c.rc2);
                SetField(15, c.md);
                SetField(16, c.mr);
                SetField(17, c.kh3);
                SetField(18, c.fs);
                SetField(19, c.check);
                SetField(24, c.tslip);
            } else {
                // These fields may still hold the initial circle's values from form 10, so they
                // are emptied to keep that circle from showing here.
                for (int f : {12, 13, 14, 15, 16, 17, 18, 19, 24})
                    SetField(f, QString());
            }
            // Displacement kind 2 has a form of its own, 12; all other kinds share form 11.
            Place(form, displacementKind == 2 ? Key(12) : Key(11));
        }
    } else if (IsOn(kItemDisplacementSearch)) {
        subHeading(kItemDisplacementSearch, QStringLiteral(u"探索結果"));
        SetField(51, chapter.consideredMinimum);
        SetField(52, chapter.consideredMaximum);
        SetField(58, chapter.drainage);
        SetField(59, chapter.reversal);
        // The read leaves fields 51, 52, 58 and 59 alone, so the values set above survive it.
        // Unlike the stability summary, the form is placed even when the file does not open, and
        // then shows blanks in the file's fields.
        ReadDisplacementSummary(files[1]);
        Place(form, Key(2));
    }

    if (IsOn(kItemDisplacementInitial)) {
        if (IsOn(kItemDisplacementResults) || IsOn(kItemDisplacementSearch))
            breakPage();
        subHeading(kItemDisplacementInitial, QStringLiteral(u"詳細結果(初期時)"));
        lines += 1;
        // The kind line is optional and takes one more line of the page, which must be counted
        // before the table starts.
        if (chapter.initialDetailKind) {
            SetField(9, *chapter.initialDetailKind);
            Place(form, Key(15));
            lines += 1;
        }
        BuildSliceTable(files[4], lines);
    }
    if (IsOn(kItemDisplacementDetail)) {
        if (IsOn(kItemDisplacementResults) || IsOn(kItemDisplacementSearch) || IsOn(kItemDisplacementInitial))
            breakPage();
        subHeading(kItemDisplacementDetail, chapter.displacementDetail);
        lines += 1;
        if (chapter.detailKind) {
            SetField(9, *chapter.detailKind);
            Place(form, Key(15));
            lines += 1;
        }
        BuildSliceTable(files[5], lines);
    }
}

// Empties fields 1 to 32, then fills them from the summary file. The result tells whether the file
// opened, not whether it was complete: a circle or count that was not found simply stays blank.
bool CPrintReport::ReadStabilitySummary(const QString& path)
{
    for (int f = 1; f <= 32; ++f)
        SetField(f, QString());
    const StabilitySearchSummary s = ReadStabilitySearchSummary(path);
    if (!s.opened)
        return false;
    SetSummaryHead(*this, s.head);
    // The minimum-safety-factor circle (fields 11 to 20), then the
    // minimum-yield-coefficient circle (21 to 30).
    for (size_t c = 0; c < s.circles.size(); ++c) {
        if (!s.circles[c])
            continue;
        const StabilitySearchSummary::Circle& circle = *s.circles[c];
        // Each circle takes ten consecutive fields: index 0 starts at 11 and ends at 20, index 1
        // starts at 21 and ends at 30. A third circle would run into the totals in 31 and 32.
        const int base = 11 + 10 * int(c);
        const QString* const values[10] = {&circle.grid, &circle.xc, &circle.yc,  &circle.rc,    &circle.md,
                                           &circle.mr,   &circle.kh, &circle.fs,  &circle.check, &circle.khy};
        for (int k = 0; k < 10; ++k)
            SetField(base + k, *values[k]);
    }
    if (s.totalCases)
        SetField(31, *s.totalCases);
    if (s.effectiveCases)
        SetField(32, *s.effectiveCases);
    return true;
}

void CPrintReport::ReadDisplacementSummary(const QString& path)
{
    // Clears just the fields this method fills. Fields 51, 52, 58 and 59 are skipped on purpose,
    // since the caller has set them before the call.
    for (int f = 1; f <= 24; ++f)
        SetField(f, QString());
    for (int f = 31; f <= 44; ++f)
        SetField(f, QString());
    for (int f : {53, 54, 55, 56, 57, 60, 61})
        SetField(f, QString());
    const DisplacementSearchSummary s = ReadDisplacementSearchSummary(path);
    if (!s.opened)
        return;
    SetSummaryHead(*this, s.head);
    // The circle of the largest displacement (fields 11 to 24, its name in
    // 60), then that of the shortest slip time (31 to 44, its name in 61);
    // column 7 of each is the surface Kh.
    const QString kh = MakeStabilityChapter(m_Project).kh;
    // Both tables have two entries, indexed by the circle's position, so the summary must not hold
    // more than two circles.
    const int bases[2] = {11, 31};
    const int nameFields[2] = {60, 61};
    for (size_t c = 0; c < s.circles.size(); ++c) {
        const int base = bases[c];
        if (s.circles[c]) {
            const DisplacementSearchSummary::Circle& circle = *s.circles[c];
            // The null at index 6 marks the Kh column, which does not come from the file. The
            // other entries land at base + k, so for the second circle index 13 goes to field 44.
            const QString* const values[14] = {&circle.grid,       &circle.xc,         &circle.yc,      &circle.rc,
                                               &circle.md,         &circle.mr,         nullptr,         &circle.fs,
                                               &circle.check,      &circle.acceleration, &circle.initialKhy,
                                               &circle.khySlip,    &circle.displacement, &circle.tslip};
            for (int k = 0; k < 14; ++k)
                if (values[k])
                    SetField(base + k, *values[k]);
            SetField(nameFields[c], circle.nameByLeadingNumber);
        }
        // Set outside the test for a circle, so fields 17 and 37 show Kh even when the file has no
        // such circle. If the file did not open, the method has already returned and they stay
        // blank.
        SetField(base + 6, kh);
    }
    if (s.note)
        SetField(53, *s.note);
    if (s.totalCases)
        SetField(54, s.totalCases->trimmed());
    if (s.effectiveCases)
        SetField(55, s.effectiveCases->trimmed());
    if (s.mrSlip)
        SetField(56, *s.mrSlip);
    if (s.mdSlip)
        SetField(57, *s.mdSlip);
}

// Places one slice table: head, column heading, a row per slice, total, closing part and force
// summary. On entry lines is the number of lines already used on the page, and it is updated
// through the reference. If the file does not open, nothing is placed and lines is unchanged. The
// closing part and the force summary are not added to lines, so a caller must start a new page
// before it counts on.
void CPrintReport::BuildSliceTable(const QString& path, int& lines)
{
    const QString form = ReportForms::Results();
    // Fields 10 to 20 need no emptying, because every row sets all of them before form 6 is
    // placed.
    for (int f = 1; f <= 8; ++f)
        SetField(f, QString());
    for (int f = 21; f <= 24; ++f)
        SetField(f, QString());
    const SliceDetails d = ReadSliceDetails(path);
    if (!d.opened)
        return;

    const auto set = [&](int field, const OptionalText& value) {
        if (value)
            SetField(field, *value);
    };
    set(1, d.drainage);
    set(2, d.x);
    set(3, d.y);
    set(4, d.radius);
    set(5, d.direction);
    set(6, d.arcWidth);
    set(7, d.sliceCount);
    set(8, d.sliceWidth);
    Place(form, Key(4));
    lines += 10;
    Place(form, Key(5));
    lines += 4;

    // Fills the columns that slices and the total have in common; fields 16 to 20 are left to the
    // caller, which must set them before placing the row.
    const auto setRow = [&](const SliceRowTexts& row) {
        SetField(10, row.number);
        SetField(11, row.mrw);
        SetField(12, row.mrk);
        SetField(13, row.mrc);
        SetField(14, row.mdw);
        SetField(15, row.mdk);
    };
    // A line read with the page full breaks the page, even one without a row.
    const auto pageRule = [&] {
        // One line is held back for form 7, which closes the table on each page. Were
        // kLinesPerPage 50, a row would still go in at 48, and at 49 the page would break. The new
        // page starts at 4 because the repeated column heading is already on it.
        if (lines + 1 >= kLinesPerPage) {
            Place(form, Key(7));
            BreakPage();
            Place(form, Key(5));
            lines = 4;
        }
    };
    for (const std::optional<SliceRowTexts>& row : d.lines) {
        pageRule();
        if (!row)
            continue;
        setRow(*row);
        SetField(16, row->wtot);
        SetField(17, row->weff);
        SetField(18, row->wwater);
        SetField(19, row->phiU);
        SetField(20, row->cu);
        Place(form, Key(6));
        lines += 1;
    }
    if (d.totalLine) {
        pageRule();
        // The pages show the total from 5 tokens (the Word export from 6).
        if (d.totalTokens > 4) {
            setRow(d.total);
            // The total has no values for these columns; without the dashes the row would repeat
            // those of the last slice.
            for (int f = 16; f <= 18; ++f)
                SetField(f, QStringLiteral("-    "));
            SetField(19, QStringLiteral("-   "));
            SetField(20, QStringLiteral("-   "));
            Place(form, Key(6));
            lines += 1;
        }
    }
    Place(form, Key(7));
    if (lines + 5 >= kLinesPerPage) {
        BreakPage();
        lines = 0;
    }
    // The force summary under the table.
    set(21, d.hydrostatic);
    set(22, d.resisting);
    set(23, d.driving);
    set(24, d.kh);
    Place(form, Key(8));
}

// Places the frames and captions of the figures, section by section; the drawing is left to the
// page painter. Each section breaks the page only if an earlier section is switched on, so the
// first one follows the chapter heading directly. Every frame placed raises m_PictureCounter by
// one, and a new figure must do the same.
void CPrintReport::BuildFigurePages()
{
    if (!AnyItemOn(m_PrintSwitches, kFigureItems))
        return;

    const QString common = ReportForms::Common();
    const QString form = ReportForms::Figures();
    const QString circleFrame = QStringLiteral(u"最大変位量の円弧すべり");
    const ResultFiguresChapter chapter = MakeResultFiguresChapter(m_Project, m_PrintSwitches);

    if (m_PageUsed)
        NewPage();
    AddContentsEntry(kItemFigures);
    SetField(100, QStringLiteral(u"結果図"));
    Place(common, Key(0));
    m_PageUsed = true;

    // A circle figure: its caption line (the caption set afresh for every
    // figure), the frame, and the frame's name for the painter.
    const auto figure = [&](const CircleFigure& f) {
        // The break has to come before the caption, or the caption would be left on the page
        // before its frame.
        if (f.breakBefore)
            BreakPage();
        SetField(201, f.caption);
        Place(form, Key(10));
        Place(form, Key(0));
        // The frame is named after it has been placed; the kind in the suffix tells apart the
        // circle figures, which all use the same frame.
        SetPictureSuffix(m_layout, circleFrame, QLatin1Char('_') + f.kind);
        ++m_PictureCounter;
    };

    if (IsOn(kItemCircleFigures)) {
        AddContentsEntry(kItemCircleFigures);
        SetField(101, QStringLiteral(u"円弧すべり"));
        Place(common, Key(1));
        // The slip results are read once for both sections below, and only when one of the two
        // search figures is on.
        if (IsOn(kItemInitialSearchFigure) || IsOn(kItemResearchFigure))
            m_SlipResults.Read(m_Project);
        if (IsOn(kItemInitialCircleFigures)) {
            AddContentsEntry(kItemInitialCircleFigures);
            SetField(102, QStringLiteral(u"初期円弧すべり"));
            Place(common, Key(2));
            for (const CircleFigure& f : chapter.initialFigures)
                figure(f);
        }
        if (IsOn(kItemCriticalCircleFigures)) {
            if (IsOn(kItemInitialCircleFigures))
                BreakPage();
            AddContentsEntry(kItemCriticalCircleFigures);
            // The pages head any other displacement kind of a search as critical too.
            SetField(102, chapter.criticalHeading.value_or(QStringLiteral(u"臨界円弧すべり")));
            Place(common, Key(2));
            for (const CircleFigure& f : chapter.criticalFigures)
                figure(f);
        }
    }

    // Set once and outside the circle section, so the value is there for the later sections even
    // when no circle figures are printed.
    SetField(200, chapter.shortCaption);

    if (IsOn(kItemAverageAcceleration)) {
        if (IsOn(kItemCircleFigures))
            BreakPage();
        AddContentsEntry(kItemAverageAcceleration);
        SetField(101, QStringLiteral(u"土塊すべりの平均応答加速度"));
        Place(common, Key(1));
        Place(form, Key(9));
        Place(form, Key(1));
        ++m_PictureCounter;
    }

    if (IsOn(kItemContours)) {
        if (IsOn(kItemCircleFigures) || IsOn(kItemAverageAcceleration))
            BreakPage();
        AddContentsEntry(kItemContours);
        SetField(101, QStringLiteral(u"コンター図"));
        Place(common, Key(1));
        Place(form, Key(9));
        // The heading line of form 9 is placed once above, while each contour has its own contents
        // entry, title and frame. The frame's suffix is the numeric value of its item, so
        // renumbering the items changes the names the painter meets.
        for (const ContourFigure& f : chapter.contours) {
            if (f.breakBefore)
                BreakPage();
            AddContentsEntry(f.item);
            SetField(102, f.title);
            Place(common, Key(2));
            Place(form, Key(2));
            SetPictureSuffix(m_layout, QStringLiteral(u"コンター_"), QString::number(int(f.item)));
            ++m_PictureCounter;
        }
    }

    if (IsOn(kItemDisplacements)) {
        if (IsOn(kItemCircleFigures) || IsOn(kItemAverageAcceleration) || IsOn(kItemContours))
            BreakPage();
        AddContentsEntry(kItemDisplacements);
        SetField(101, QStringLiteral(u"変位量"));
        Place(common, Key(1));
        Place(form, Key(9));
        for (int i = 0; i < 4; ++i) {
            // The first three frames are forms 3, 4 and 5. The fourth has two variants, 7 when
            // displacementSecondForm is set and 6 otherwise, but its suffix is 3 in both cases, so
            // the name does not tell which was used.
            Place(form, i < 3 ? Key(i + 3) : (chapter.displacementSecondForm ? Key(7) : Key(6)));
            SetPictureSuffix(m_layout, QStringLiteral(u"変位量_"), QString::number(i));
            ++m_PictureCounter;
        }
    }
}
