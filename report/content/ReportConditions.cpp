// The sections "解析条件" (search kind, ground-surface points, circle or
// circle-search conditions, damage-dependent softening with its tables and the
// fitted curves of every soil) and "計算設定" (FEM data, detail and zero-cross
// settings) of the input-data chapter. Each builder counts its lines and breaks
// pages where a block would overrun; the line counts are the heights of the
// blocks of its forms.
#include "PrintReport.h"
#include "NumberText.h"
#include "ReportForms.h"
#include "ReportTexts.h"
#include "ReportValues.h"
#include "CalcSettingsChapter.h"
#include "ConditionsChapter.h"
#include "SofteningChapter.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

namespace {

// Turns a block number of a form into the key text that Place expects.
QString Key(int k) { return QString::number(k); }
QString I(int n) { return FormatInt(n, INT_MIN); }

} // namespace

// Leaves the line count to the caller, which must reset its own counter afterwards: to 0, or to a
// small start value when it repeats a table heading at the top of the new page.
void CPrintReport::BreakPage()
{
    NewPage();
    Place(ReportForms::Gyokan(), Key(0));
}

// Places the chosen condition blocks in a fixed order. The counter lines is the height used so far
// on the current page; 0 means that a page has just been started, so the next block needs no
// spacer above it.
void CPrintReport::BuildAnalysisConditions()
{
    if (!AnyItemOn(m_PrintSwitches, kConditionItems))
        return;

    const QString common = ReportForms::Common();
    const QString form = ReportForms::Conditions();
    const QString gyokan = ReportForms::Gyokan();
    int lines = 2;
    int limit = kLinesPerPage;

    // Tells whether earlier input-data items are switched on. If they are and the page is in use,
    // the section continues their chapter on a new page without repeating the chapter heading.
    const bool inputItems = AnyItemOn(m_PrintSwitches, kItemsBeforeConditions);
    if (inputItems && m_PageUsed) {
        BreakPage();
        lines = 0;
    } else {
        // The chapter heading when the input data placed nothing on this
        // page; it opens a page of its own after the cover.
        if (m_PageUsed)
            NewPage();
        AddContentsEntry(kItemInputData);
        SetField(100, QStringLiteral(u"入力データ"));
        Place(common, Key(0));
    }
    AddContentsEntry(kItemConditions);
    SetField(101, QStringLiteral(u"解析条件"));
    Place(common, Key(1));

    const clsKoSurface& surface = m_Project.m_Surface;
    const ConditionsChapter chapter = MakeConditionsChapter(surface);

    if (IsOn(kItemSearchKind)) {
        AddContentsEntry(kItemSearchKind);
        SetField(102, QStringLiteral(u"探索種類"));
        Place(common, Key(2));
        SetField(1, chapter.drainage);
        SetField(2, chapter.search);
        SetField(3, chapter.reservoir);
        SetField(4, chapter.femStress);
        SetField(5, chapter.slipDirection);
        SetField(6, chapter.sliceCount);
        Place(form, Key(0));
        lines += 8;
        m_PageUsed = true;
    }

    if (IsOn(kItemSurfacePoints) && !chapter.surfaceNodes.isEmpty()) {
        if (lines + 6 >= limit) {
            BreakPage();
            lines = 0;
        } else if (lines != 0) {
            // A spacer is placed only below other content; right after a page break lines is 0 and
            // BreakPage has already put one at the top.
            Place(gyokan, Key(0));
            lines += 2;
        }
        AddContentsEntry(kItemSurfacePoints);
        SetField(102, QStringLiteral(u"地形(地表)構成点"));
        Place(common, Key(2));
        Place(form, Key(1));
        lines += 1;
        // The node numbers in rows of about 86 characters (the Word text wraps
        // at 90); a full row ends with "," and the number that overflows it
        // opens the next row uncounted.
        QString row;
        int width = 0;
        for (qsizetype j = 0; j < chapter.surfaceNodes.size(); ++j) {
            const QString& number = chapter.surfaceNodes[j];
            width += int(number.size());
            // The width counts digits plus one comma for each number after the first. With
            // three-digit numbers the 22nd brings it to 86 and still fits, while the 23rd
            // overflows, so a row shows 22 numbers and 88 characters including the closing comma.
            if (width > 86) {
                row += QLatin1Char(',');
                SetField(9, row);
                Place(form, Key(2));
                width = 0;
                row.clear();
                lines += 1;
            } else if (j > 0) {
                row += QLatin1Char(',');
                width += 1;
            }
            row += number;
        }
        // The last row holds at least one number: the list is not empty, and a number that
        // overflows a row is carried into the next one.
        SetField(9, row);
        Place(form, Key(2));
        Place(form, Key(3));
        lines += 2;
        m_PageUsed = true;
    }

    if (IsOn(kItemSearchConditions)) {
        if (lines != 0) {
            Place(gyokan, Key(0));
            lines += 2;
        }
        // A specified circle and a circle search share fields 10 to 13 with different meanings, so
        // the fields are set again in each branch just before its block is placed.
        if (chapter.specifiedCircle) {
            AddContentsEntry(kItemSearchConditions);
            SetField(102, QStringLiteral(u"円弧すべり"));
            Place(common, Key(2));
            lines += 2;
            SetField(10, chapter.centreX);
            SetField(11, chapter.centreY);
            SetField(12, chapter.radius);
            SetField(13, chapter.yieldCoefficient);
            // The height of this block is not added to lines, because the softening pages that may
            // follow start on a page of their own with their own count.
            Place(form, Key(12));
        } else {
            AddContentsEntry(kItemSearchConditions);
            SetField(102, QStringLiteral(u"円弧すべり探索条件"));
            Place(common, Key(2));
            lines += 2;
            SetField(10, chapter.gridX);
            SetField(11, chapter.gridY);
            SetField(12, chapter.gridColumns);
            SetField(13, chapter.gridRows);
            SetField(14, chapter.gridDx);
            SetField(15, chapter.gridDy);
            SetField(16, chapter.consideredMinimum);
            SetField(17, chapter.consideredMaximum);
            SetField(18, chapter.radiusPitch);
            SetField(19, chapter.kh);
            Place(form, Key(4));
            lines += 14;
            if (surface.m_Never.GetCount() > 0)
                BuildNeverSlipTable(surface.m_Never, lines, limit);
        }
        m_PageUsed = true;
    }

    // The softening item acts as a gate: its tables and its fitting parameters need this switch
    // and their own. Both builders begin with a page break.
    if (IsOn(kItemDamageSoftening)) {
        if (IsOn(kItemSofteningTables))
            BuildDamageSofteningPages();
        if (IsOn(kItemFittingParameters))
            BuildFittingParameterPages();
        m_PageUsed = true;
    }
}

// Fills the left column downwards while the right column shows the points that follow one column
// height later. The index i runs over the left column, so a row with two points advances lines by
// one, and the points already shown on the right are skipped at the page break.
void CPrintReport::BuildNeverSlipTable(const clsKoNever& never, int& lines, int& limit)
{
    const QString form = ReportForms::Conditions();
    Place(form, Key(14));
    lines += 2;
    const std::vector<PointRowTexts> rows = NeverSlipRows(never);
    const int n = int(rows.size());
    const auto setRow = [&](int field, int i) {
        SetField(field, rows[size_t(i)].label);
        SetField(field + 1, rows[size_t(i)].x);
        SetField(field + 2, rows[size_t(i)].y);
    };
    bool two = n > limit - lines;
    Place(form, two ? Key(8) : Key(5));
    lines += 3;
    limit -= lines;  // a column holds limit - 1 rows on this page
    int rowsHere = 0;
    int rightRows = 0;
    bool closed = false;
    for (int i = 0; i < n; ++i, ++lines, ++rowsHere) {
        // The page is full. With 40 points and 24 rows a column, the left side has shown points 0
        // to 23 and the right side 24 to 39; i is 24 and rightRows 16, so i becomes 40 and the
        // table ends here.
        if (rowsHere + 1 >= limit) {
            limit = kLinesPerPage;
            if (two)
                Place(form, Key(10));
            Place(form, Key(7));
            i += rightRows;  // the rows the right column has shown
            if (i >= n) {
                // Block 7 has just closed the table, so the flag keeps the code after the loop
                // from placing it a second time.
                closed = true;
                break;
            }
            BreakPage();
            // The choice of columns is made again for the points that remain. A full page has
            // limit 50 and 49 rows a column, so two columns are opened from 49 remaining points
            // upwards.
            two = n - i >= limit - 1;
            Place(form, two ? Key(8) : Key(5));
            lines = 2;
            rowsHere = 0;
            rightRows = 0;
        }
        setRow(20, i);
        // No point is left for the right column, so block 10 ends that column once and the
        // remaining rows use the one-column block. In the example with 40 points this happens at i
        // = 16, since 16 + 24 reaches 40.
        if (i + limit - 1 >= n) {
            if (two)
                Place(form, Key(10));
            two = false;
        }
        if (two) {
            setRow(23, i + limit - 1);
            Place(form, Key(9));
            ++rightRows;
        } else {
            Place(form, Key(6));
        }
    }
    if (!closed)
        Place(form, Key(7));
}

// Places table (1) with its figure, then tables (2) to (5) from one description array, then a
// closing figure block. These pages count against a limit of 53 lines instead of the usual 50.
void CPrintReport::BuildDamageSofteningPages()
{
    const QString common = ReportForms::Common();
    const QString form = ReportForms::Damage();
    const SofteningTables tables = MakeSofteningTables(m_Project);
    BreakPage();
    AddContentsEntry(kItemDamageSoftening);
    SetField(102, QStringLiteral(u"損傷依存軟化"));
    Place(common, Key(2));
    int lines = 2;
    const int limit = 53;

    SetField(103, QStringLiteral(u"(1) 強度低下"));
    Place(common, Key(3));
    Place(form, Key(0));
    lines += 4;
    for (const StrengthReductionRow& record : tables.strengthReduction) {
        if (lines + 1 >= limit) {
            Place(form, Key(2));
            BreakPage();
            Place(form, Key(0));
            lines = 2;
        }
        SetField(50, record.number);
        SetField(999, record.name);
        for (int v = 0; v < 6; ++v)
            SetField(52 + v, record.values[size_t(v)]);
        SetField(58, record.argument);
        Place(form, Key(1));
        lines += 1;
    }
    Place(form, Key(2));
    // The printer and the preview use different blocks for the same figure, chosen by
    // m_PrinterOutput, which must therefore be set before the build.
    Place(form, m_PrinterOutput == 1 ? Key(4) : Key(3));
    lines += 19;

    struct Table {
        const char16_t* heading;
        int header, row, close;
    };
    // The three curve tables share the heading, row and closing blocks 9 to 11 and differ in their
    // title and data only.
    const Table forms[] = {
        {u"(2) 液状化強度", 5, 6, 7},
        {u"(3) 液状化強度－α(DA)", 9, 10, 11},
        {u"(4) 液状化強度－β(DA)", 9, 10, 11},
        {u"(5) 液状化強度－C(DA)", 9, 10, 11},
    };
    // The rows of table t: the liquefaction strengths, then the three curves.
    const auto rowCount = [&](int t) {
        // Table 0 is the liquefaction strengths and tables 1 to 3 are curves 0 to 2. The test on t
        // comes first, so t - 1 is not evaluated for table 0.
        return t == 0 ? tables.liquefaction.size() : tables.curves[size_t(t - 1)].size();
    };
    for (int t = 0; t < 4; ++t) {
        const Table& table = forms[t];
        if (lines + 7 >= limit) {
            BreakPage();
            lines = 0;
        } else if (lines != 0) {
            Place(ReportForms::Gyokan(), Key(1));
            lines += 2;
        }
        SetField(103, QString::fromUtf16(table.heading));
        Place(common, Key(3));
        Place(form, Key(table.header));
        lines += 4;
        for (size_t i = 0; i < rowCount(t); ++i) {
            if (lines + 1 >= limit) {
                Place(form, Key(table.close));
                BreakPage();
                Place(form, Key(table.header));
                lines = 2;
            }
            if (t == 0) {
                const LiquefactionRow& record = tables.liquefaction[i];
                SetField(60, record.number);
                SetField(999, record.name);
                for (int v = 0; v < 3; ++v)
                    SetField(61 + v, record.values[size_t(v)]);
            } else {
                const CurveCoefficientRow& record = tables.curves[size_t(t - 1)][i];
                SetField(70, record.number);
                SetField(999, record.name);
                for (int v = 0; v < 8; ++v)
                    SetField(71 + v, record.coefficients[size_t(v)]);
                SetField(79, record.function);
            }
            Place(form, Key(table.row));
            lines += 1;
        }
        Place(form, Key(table.close));
    }
    if (lines + 14 >= limit) {
        BreakPage();
        lines = 0;
    }
    Place(form, m_PrinterOutput == 1 ? Key(13) : Key(12));
}

// Lists the soils that have something fitted, one soil to a page or more: the strain curve, the
// SR-N sets and the strength constants, each with its graphs. The first listed soil shares the
// page of the title.
void CPrintReport::BuildFittingParameterPages()
{
    const QString form = ReportForms::Fitting();
    const QString gyokan = ReportForms::Gyokan();
    BreakPage();
    SetField(103, QStringLiteral(u"(6) フィッティングパラメータ"));
    Place(ReportForms::Common(), Key(3));
    int lines = 2;
    const int limit = kLinesPerPage;
    bool first = true;

    // Called right after the block with the picture frame is placed. The soil number in the suffix
    // tells apart the frames that several soils take from the same form block.
    const auto frame = [&](const QString& name, int soil) {
        SetPictureSuffix(m_layout, name, I(soil));
        ++m_PictureCounter;
    };

    for (const FittingSoilTexts& fit : MakeFittingSoils(m_Project)) {
        const int i = fit.soil;
        const int sets = int(fit.srnSets.size());
        // The pages count a blank α(DA) residual as not fitted.
        const bool alphaFitted = fit.hasDsSet && HasValue(fit.alphaResidual) && fit.alphaResidual < kResidualNotFitted;
        // The pages list a softening soil without either set, and leave out one
        // whose strain set has points or a fit but not both, when nothing else
        // of it was fitted (Word asks for both sets, and for either of the two).
        if (!((fit.strainPoints > 0 && fit.strainFitted) || sets >= 1 || alphaFitted))
            continue;

        // The flag is cleared by the first soil that is listed, not the first in the list, so
        // skipped soils cause no page break.
        if (first) {
            first = false;
        } else {
            BreakPage();
            lines = 0;
        }
        SetField(999, fit.name);
        Place(form, Key(0));
        lines += 2;

        // Points or a fit are enough here, while the test above wants both. A soil listed because
        // of its SR-N sets therefore still shows a strain part that has only one of them.
        if (fit.hasStrainSet && (fit.strainPoints > 0 || fit.strainFitted)) {
            if (lines + 21 >= limit) {
                BreakPage();
                lines = 0;
            }
            // When the curve uses its first two parameters only, fields 3 to 6 get the marker for
            // an unused value instead of a number.
            for (int p = 0; p < 6; ++p)
                SetField(1 + p, fit.curveA1T1Only && p >= 2 ? kCurveValueUnused : fit.curve[size_t(p)]);
            SetField(7, fit.curveResidual);
            Place(form, Key(1));
            Place(gyokan, Key(1));
            lines += 5;
            Place(form, Key(6));
            frame(QStringLiteral(u"両振幅ひずみグラフ_"), i);
            Place(gyokan, Key(1));
            lines += 16;
        }

        if (sets >= 1) {
            if (lines + sets + 19 >= limit) {
                BreakPage();
                lines = 0;
            }
            Place(form, Key(2));
            lines += 2;
            for (const SrnSetTexts& set : fit.srnSets) {
                if (lines + 1 >= limit) {
                    Place(form, Key(4));
                    BreakPage();
                    Place(form, Key(2));
                    lines = 0;
                }
                SetField(1, set.level);
                for (int v = 0; v < 3; ++v)
                    SetField(2 + v, set.parameters[size_t(v)]);
                SetField(5, set.residual);
                SetField(6, set.used);
                Place(form, Key(3));
                lines += 1;
            }
            Place(form, Key(4));
            Place(gyokan, Key(1));
            lines += 1;
            if (lines + 16 >= limit) {
                BreakPage();
                lines = 0;
            }
            Place(form, Key(7));
            frame(QStringLiteral(u"SR-N関係グラフ_"), i);
            Place(gyokan, Key(1));
            lines += 16;
        }

        if (alphaFitted) {
            if (lines + 42 >= limit) {
                BreakPage();
                lines = 0;
            }
            for (int row = 0; row < 3; ++row) {
                const StrengthConstantTexts& constants = fit.constants[size_t(row)];
                SetField(0, constants.name);
                for (int c = 0; c < 8; ++c)
                    SetField(1 + c, constants.coefficients[size_t(c)]);
                SetField(9, constants.residual);
                // Block 9 opens the table with the first row, block 10 adds the other two and
                // block 11 closes it.
                Place(form, row == 0 ? Key(9) : Key(10));
            }
            Place(form, Key(11));
            lines += 5;
            Place(gyokan, Key(1));
            Place(form, Key(12));
            frame(QStringLiteral(u"DA-αβC_"), i);
            lines += 18;
            Place(gyokan, Key(1));
            Place(form, Key(13));
            frame(QStringLiteral(u"SR-N図_"), i);
            lines += 18;
        }
    }
}

// Opens in one of three ways: with the chapter heading when no earlier input-data item is switched
// on, on a new page when the current one is in use, or below the KindModel block when it is not.
void CPrintReport::BuildCalculationSettings()
{
    if (!AnyItemOn(m_PrintSwitches, kCalculationSettingItems))
        return;

    const QString common = ReportForms::Common();
    const QString form = ReportForms::Calculation();
    const QString gyokan = ReportForms::Gyokan();
    int lines = 2;
    const int limit = kLinesPerPage;

    const bool before = AnyItemOn(m_PrintSwitches, kItemsBeforeCalculationSettings);
    if (!before) {
        // The chapter heading opens a page of its own after the cover.
        if (m_PageUsed)
            NewPage();
        AddContentsEntry(kItemInputData);
        SetField(100, QStringLiteral(u"入力データ"));
        Place(common, Key(0));
    } else if (m_PageUsed) {
        BreakPage();
        lines = 0;
    } else {
        Place(ReportForms::KindModel(), Key(0));
    }
    AddContentsEntry(kItemCalculationSettings);
    SetField(101, QStringLiteral(u"計算設定"));
    Place(common, Key(1));
    lines += 2;
    m_PageUsed = true;

    if (IsOn(kItemSettingRatio))
        BuildResponseWaveSettingPages();

    const CalcSettingsChapter chapter = MakeCalcSettingsChapter(m_Project);
    if (IsOn(kItemFemData)) {
        AddContentsEntry(kItemFemData);
        SetField(102, QStringLiteral(u"FEMデータ"));
        Place(common, Key(2));
        SetField(1, chapter.timeStep);
        SetField(2, chapter.stepCount);
        // The settings fill consecutive fields from 3 upwards, so their order in the chapter data
        // must match the field numbers of the form.
        for (size_t s = 0; s < chapter.femSettings.size(); ++s)
            SetField(3 + int(s), chapter.femSettings[s]);
        Place(form, Key(0));
        Place(gyokan, Key(0));
        // The block's 10 lines and the spacer's 2 (the Word block has no spacer: 10).
        lines += 12;
    }

    if (IsOn(kItemDetailSettings)) {
        AddContentsEntry(kItemDetailSettings);
        SetField(102, QStringLiteral(u"詳細設定"));
        Place(common, Key(2));
        SetField(10, chapter.inputReversal);
        SetField(11, chapter.responseAcceleration);
        SetField(12, chapter.areaRatio);
        SetField(13, chapter.maximum);
        SetField(14, chapter.minimum);
        // Fields 21 and 22 are used again by the zero-cross rows with other contents, so this
        // block has to be placed before those rows are set.
        SetField(20, chapter.duration);
        SetField(21, chapter.start);
        SetField(22, chapter.end);
        Place(form, Key(1));
        Place(gyokan, Key(0));
        lines += 11;
    }

    if (IsOn(kItemZeroCross)) {
        AddContentsEntry(kItemZeroCross);
        SetField(102, QStringLiteral(u"ゼロクロス設定"));
        Place(common, Key(2));
        Place(form, Key(2));
        lines += 3;
        for (const ZeroCrossRowTexts& row : chapter.zeroCrossRows) {
            if (lines + 1 >= limit) {
                Place(form, Key(4));
                BreakPage();
                Place(form, Key(2));
                lines = 1;
            }
            // The page form's fields are emptied for an entry without a fit row.
            SetField(21, row.name);
            SetField(22, row.method);
            SetField(23, row.points);
            SetField(24, row.fftValue);
            SetField(25, row.cutoff);
            Place(form, Key(3));
            lines += 1;
        }
        Place(form, Key(4));
        if (lines + 14 >= limit) {
            BreakPage();
            lines = 0;
        }
        SetField(15, chapter.strainUpper);
        SetField(16, chapter.strainLower);
        SetField(17, chapter.damageLower);
        SetField(18, chapter.iterationLimit);
        SetField(19, chapter.calculationInterval);
        // Both blocks show the same five fields; the choice depends on whether an entry of the
        // chapter uses FFT.
        Place(form, chapter.anyFft ? Key(6) : Key(5));
        lines += 14;
    }
}
