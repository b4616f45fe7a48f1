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
#include "NumberText.h"
#include "ReportForms.h"
#include "ReportValues.h"
#include "ResultTextFile.h"

#include <initializer_list>

namespace {

QString Key(int k) { return QString::number(k); }

// A token rounded and written with the given decimals; empty when it does not parse.
QString Rounded(const QString& token, int decimals) { return FormatFixed(ParseDouble(token, decimals), decimals); }
QString N3(const QString& token) { return Rounded(token, 3); }
QString N1(const QString& token) { return Rounded(token, 1); }
QString T3(double x) { return TrimTrailingZeros(FormatFixed(x, 3)); }

// The head of a summary file: the range line two lines down (its name field
// at token first, the two ranges after it) into fields 8 to 10, then the
// case line one line further into fields 1 to 7.
QStringList ReadSummaryHead(CPrintReport& report, ResultTextFile& file, int first)
{
    file.Skip(2);
    QStringList t = ResultTextFile::Tokens(file.Next());
    if (t.size() > first + 2) {
        report.SetField(8, t[first]);
        report.SetField(9, FormatRangeText(t[first + 1]));
        report.SetField(10, FormatRangeText(t[first + 2]));
    }
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    if (t.size() > 6) {
        const int tokenOf[7] = {5, 6, 1, 2, 0, 3, 4};
        for (int f = 0; f < 7; ++f)
            report.SetField(1 + f, t[tokenOf[f]]);
    }
    return t;
}

} // namespace

void CPrintReport::BuildResultPages()
{
    bool any = false;
    for (int item : {kItemInitialCircle, kItemInitialStability, kItemDisplacementCircle, kItemDisplacementSearch, kItemDisplacementDetail})
        any = any || IsOn(item);
    if (!any)
        return;

    const QString common = ReportForms::Common();
    const QString form = ReportForms::Results();
    const clsKoSurface& surface = m_Project.m_Surface;
    const clsKoSlipCol& slips = m_Project.m_SlipCol;
    const int searchKind = surface.m_SearchKind;
    const int displacementKind = m_Project.m_ResultInt2;
    const int reversal = m_Project.m_ComputeInts[0];
    const int kind = slips.m_ReportCircle;
    const auto& files = m_Project.m_ResultTexts;

    int lines = 2;
    if (m_PageUsed) {
        NewPage();
        lines = 0;
    }
    AddContentsEntry(kItemResults);
    SetField(100, QStringLiteral(u"解析結果"));
    Place(common, Key(0));
    m_PageUsed = true;

    const auto breakPage = [&] {
        BreakPage();
        lines = 0;
    };
    const auto subHeading = [&](int item, const QString& title) {
        AddContentsEntry(item);
        SetField(102, title);
        Place(common, Key(2));
    };

    if (IsOn(kItemInitialCircle)) {
        if (searchKind == 0) {
            AddContentsEntry(kItemInitialCircle);
            SetField(101, QStringLiteral(u"指定円弧すべり"));
            Place(common, Key(1));
            if (IsOn(kItemInitialStability)) {
                subHeading(27, QStringLiteral(u"安定計算結果"));
                const clsKoSlip& c = slips.GetAt(0);
                SetField(10, QStringLiteral(u"指定円弧"));
                SetField(12, DoubleToShortText(c.xc));
                SetField(13, DoubleToShortText(c.yc));
                SetField(14, DoubleToShortText(c.rc));
                SetField(15, FormatFixed(c.Md, 3));
                SetField(16, FormatFixed(c.Mr, 3));
                SetField(17, DoubleToShortText(c.Kh));
                SetField(18, FormatFixed(c.Fs, 3));
                SetField(19, FormatFixed(CheckValueOf(c.Fs), 3));
                SetField(20, FormatFixed(c.Khy, 3));
                Place(form, Key(10));
            }
            if (IsOn(kItemInitialMinFs)) {
                if (IsOn(kItemInitialStability))
                    breakPage();
                subHeading(28, QStringLiteral(u"詳細結果"));
                lines += 1;
                BuildSliceTable(files[2], lines);
            }
        } else {
            AddContentsEntry(kItemInitialCircle);
            SetField(101, QStringLiteral(u"初期円弧すべり"));
            Place(common, Key(1));
            if (IsOn(kItemInitialSearch)) {
                subHeading(26, QStringLiteral(u"探索結果"));
                SetField(51, T3(SurfaceConsideredMinimum(surface)));
                SetField(52, T3(SurfaceConsideredMaximum(surface)));
                SetField(53, SurfaceDrainageText(surface.m_Drainage));
                SetField(54, ReversalModeText(reversal));
                if (ReadStabilitySummary(files[0]))
                    Place(form, Key(0));
            }
            if (IsOn(kItemInitialMinFs)) {
                if (IsOn(kItemInitialSearch))
                    breakPage();
                subHeading(28, slips.IsMinFsSameAsMinKhy() ? QStringLiteral(u"詳細結果(最小安全率円弧=最小降伏震度円弧)")
                                                           : QStringLiteral(u"詳細結果(最小安全率円弧)"));
                lines += 1;
                BuildSliceTable(files[2], lines);
            }
            if (IsOn(kItemInitialMinKhy)) {
                if (IsOn(kItemInitialSearch) || IsOn(kItemInitialMinFs))
                    breakPage();
                subHeading(29, QStringLiteral(u"詳細結果(最小降伏震度円弧)"));
                lines += 1;
                BuildSliceTable(files[3], lines);
            }
        }
    }

    if (!IsOn(kItemDisplacementCircle))
        return;
    if (IsOn(kItemInitialCircle))
        breakPage();
    AddContentsEntry(kItemDisplacementCircle);
    const bool calculation = searchKind == 0 || displacementKind == 2;
    SetField(101, calculation              ? QStringLiteral(u"変位量計算")
                  : displacementKind == 3 ? QStringLiteral(u"臨界円弧すべり")
                                          : QStringLiteral(u"最大変位量の円弧すべり"));
    Place(common, Key(1));
    lines += 2;

    if (calculation) {
        if (IsOn(kItemDisplacementResults)) {
            subHeading(32, QStringLiteral(u"計算結果"));
            // The circle at the slip moment: the specified one, or the slot of
            // the report circle kind; a kind without a slot shows no circle.
            int slot = 1;
            if (searchKind == 0) {
                SetField(10, QStringLiteral(u"指定円弧"));
            } else {
                SetField(10, CircleKindName(kind));
                slot = kind == 0 ? 1 : kind == 1 ? 5 : kind == 2 ? 6 : kind == 3 ? 8 : kind == 4 ? 10 : -1;
            }
            SetField(11, AverageReversalModeText(reversal));
            if (slot >= 0) {
                const clsKoSlip& c = slips.GetAt(slot);
                SetField(12, DoubleToShortText(c.xc));
                SetField(13, DoubleToShortText(c.yc));
                SetField(14, FormatFixed(c.rc, 2));
                SetField(15, FormatFixed(c.Md, 3));
                SetField(16, FormatFixed(c.Mr, 3));
                SetField(17, FormatFixed(c.Kh, 3));
                SetField(18, FormatFixed(c.Fs, 3));
                SetField(19, FormatFixed(CheckValueOf(c.Fs), 3));
                SetField(24, FormatFixed(c.tslip, 3));
            } else {
                for (int f : {12, 13, 14, 15, 16, 17, 18, 19, 24})
                    SetField(f, QString());
            }
            Place(form, displacementKind == 2 ? Key(12) : Key(11));
        }
    } else if (IsOn(kItemDisplacementSearch)) {
        subHeading(31, QStringLiteral(u"探索結果"));
        SetField(51, T3(SurfaceConsideredMinimum(surface)));
        SetField(52, T3(SurfaceConsideredMaximum(surface)));
        SetField(58, SurfaceDrainageText(surface.m_Drainage));
        SetField(59, ReversalModeText(reversal));
        ReadDisplacementSummary(files[1]);
        Place(form, Key(2));
    }

    if (IsOn(kItemDisplacementInitial)) {
        if (IsOn(kItemDisplacementResults) || IsOn(kItemDisplacementSearch))
            breakPage();
        subHeading(33, QStringLiteral(u"詳細結果(初期時)"));
        lines += 1;
        if (displacementKind == 3) {
            SetField(9, QStringLiteral(u"最大変位円弧"));
            Place(form, Key(15));
            lines += 1;
        }
        BuildSliceTable(files[4], lines);
    }
    if (IsOn(kItemDisplacementDetail)) {
        if (IsOn(kItemDisplacementResults) || IsOn(kItemDisplacementSearch) || IsOn(kItemDisplacementInitial))
            breakPage();
        subHeading(34, displacementKind == 2 || displacementKind == 3 || searchKind == 0
                           ? QStringLiteral(u"詳細結果(すべり瞬間)")
                           : QStringLiteral(u"詳細結果"));
        lines += 1;
        if (searchKind != 0) {
            SetField(9, displacementKind == 3 ? QStringLiteral(u"最大変位円弧") : CircleKindName(kind));
            Place(form, Key(15));
            lines += 1;
        }
        BuildSliceTable(files[5], lines);
    }
}

bool CPrintReport::ReadStabilitySummary(const QString& path)
{
    for (int f = 1; f <= 32; ++f)
        SetField(f, QString());
    ResultTextFile file;
    if (!file.Open(path))
        return false;
    QStringList t = ReadSummaryHead(*this, file, 3);
    // The minimum-safety-factor circle (fields 11 to 20), then the
    // minimum-yield-coefficient circle (21 to 30).
    const QString markers[2] = {QStringLiteral("(Fs MINIMUM)"), QStringLiteral("(Khy MINIMUM)")};
    for (int c = 0; c < 2; ++c) {
        file.Seek(markers[c]);
        file.Skip(2);
        t = ResultTextFile::Tokens(file.Next());
        if (t.size() > 9) {
            const int base = 11 + 10 * c;
            SetField(base + 0, t[1]);
            SetField(base + 1, t[2]);
            SetField(base + 2, t[3]);
            SetField(base + 3, t[4]);
            SetField(base + 4, N3(t[5]));
            SetField(base + 5, N3(t[6]));
            SetField(base + 6, t[0]);
            SetField(base + 7, t[7]);
            SetField(base + 8, N3(t[8]));
            SetField(base + 9, t[9]);
        }
    }
    t = ResultTextFile::Tokens(file.Seek(QStringLiteral("Total cases:")));
    if (!t.isEmpty())
        SetField(31, t.last());
    t = ResultTextFile::Tokens(file.Seek(QStringLiteral("Effective cases:")));
    if (!t.isEmpty())
        SetField(32, t.last());
    file.Close();
    return true;
}

void CPrintReport::ReadDisplacementSummary(const QString& path)
{
    for (int f = 1; f <= 24; ++f)
        SetField(f, QString());
    for (int f = 31; f <= 44; ++f)
        SetField(f, QString());
    for (int f : {53, 54, 55, 56, 57, 60, 61})
        SetField(f, QString());
    ResultTextFile file;
    if (!file.Open(path))
        return;
    QStringList t = ReadSummaryHead(*this, file, 0);
    // The circle of the largest displacement (fields 11 to 24, its name in
    // 60), then that of the shortest slip time (31 to 44, its name in 61);
    // column 7 of each is the surface Kh.
    struct Circle {
        const char16_t* marker;
        int base;
        int nameField;
        const char16_t* slipName;
        const char16_t* noSlipName;
    };
    const Circle circles[2] = {
        {u"(δ MAXIMUM OR Khy.final MINIMUM)", 11, 60, u"最大変位円弧", u"最小降伏震度(最終状態)円弧"},
        {u"(tslip MINIMUM OR Khy.initial MINIMUM)", 31, 61, u"最短すべり瞬間円弧", u"最小降伏震度(初期状態)円弧"},
    };
    for (const Circle& c : circles) {
        file.Seek(QString::fromUtf16(c.marker));
        file.Skip(2);
        t = ResultTextFile::Tokens(file.Next());
        if (t.size() > 12) {
            SetField(c.base + 0, t[0]);
            SetField(c.base + 1, t[1]);
            SetField(c.base + 2, t[2]);
            SetField(c.base + 3, t[3]);
            SetField(c.base + 4, N3(t[4]));
            SetField(c.base + 5, N3(t[5]));
            SetField(c.base + 7, t[6]);
            SetField(c.base + 8, N3(t[7]));
            for (int k = 8; k <= 12; ++k)
                SetField(c.base + k + 1, t[k]);
            // The accumulated displacement as a plain number: a circle that
            // never slipped is named by its yield coefficient.
            SetField(c.nameField, TextToDouble(t[11]) > 0 ? QString::fromUtf16(c.slipName)
                                                           : QString::fromUtf16(c.noSlipName));
        }
        SetField(c.base + 6, T3(SurfaceKh(m_Project.m_Surface)));
    }
    t = ResultTextFile::Tokens(file.Seek(QStringLiteral("Note:")));
    if (!t.isEmpty())
        SetField(53, t.last());
    t = ResultTextFile::Tokens(file.Seek(QStringLiteral("Total cases:")));
    if (!t.isEmpty())
        SetField(54, t.last().trimmed());
    t = ResultTextFile::Tokens(file.Seek(QStringLiteral("Effective cases:")));
    if (!t.isEmpty())
        SetField(55, t.last().trimmed());
    t = ResultTextFile::Tokens(file.Seek(QStringLiteral("Mrslip:")));
    if (!t.isEmpty())
        SetField(56, N1(t.last()));
    t = ResultTextFile::Tokens(file.Seek(QStringLiteral("Mdslip:")));
    if (!t.isEmpty())
        SetField(57, N1(t.last()));
    file.Close();
}

void CPrintReport::BuildSliceTable(const QString& path, int& lines)
{
    const QString form = ReportForms::Results();
    for (int f = 1; f <= 8; ++f)
        SetField(f, QString());
    for (int f = 21; f <= 24; ++f)
        SetField(f, QString());
    ResultTextFile file;
    if (!file.Open(path))
        return;

    QStringList t = ResultTextFile::Tokens(file.Next());
    if (!t.isEmpty()) {
        // "undrained" holds "drained": it is tested first.
        const QString& last = t.last();
        SetField(1, last.contains(QLatin1String("undrained")) ? QStringLiteral(u"非排水")
                    : last.contains(QLatin1String("drained")) ? QStringLiteral(u"排水")
                                                              : QStringLiteral(u"排水/非排水"));
    }
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    if (t.size() > 10) {
        SetField(2, t[4]);
        SetField(3, t[7]);
        SetField(4, t.last());
    }
    t = ResultTextFile::Tokens(file.Next());
    if (!t.isEmpty())
        SetField(5, t.last().contains(QLatin1Char('0')) ? QStringLiteral(u"左") : QStringLiteral(u"右"));
    for (int f = 6; f <= 8; ++f) {
        t = ResultTextFile::Tokens(file.Next());
        if (!t.isEmpty())
            SetField(f, t.last().trimmed());
    }
    Place(form, Key(4));
    lines += 10;
    file.Skip(2);
    Place(form, Key(5));
    lines += 4;

    QString line;
    while (file.Next(line)) {
        if (lines + 1 >= kLinesPerPage) {
            Place(form, Key(7));
            BreakPage();
            Place(form, Key(5));
            lines = 4;
        }
        t = ResultTextFile::Tokens(line);
        if (line.contains(QLatin1String("total"))) {
            if (t.size() > 4) {
                SetField(10, QStringLiteral(u"合計"));
                SetField(11, N3(t[1]));
                SetField(12, t[2].trimmed());
                SetField(13, N3(t[3]));
                SetField(14, N3(t[4]));
                SetField(15, t.size() > 5 ? N3(t[5]) : QString());
                for (int f = 16; f <= 18; ++f)
                    SetField(f, QStringLiteral("-    "));
                SetField(19, QStringLiteral("-   "));
                SetField(20, QStringLiteral("-   "));
                Place(form, Key(6));
                lines += 1;
            }
            break;
        }
        if (t.size() > 10) {
            SetField(10, t[0].trimmed());
            SetField(11, N3(t[1]));
            SetField(12, t[2].trimmed());
            SetField(13, N3(t[3]));
            SetField(14, N3(t[4]));
            SetField(15, N3(t[5]));
            for (int k = 6; k <= 10; ++k)
                SetField(10 + k, t[k].trimmed());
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
    t = ResultTextFile::Tokens(file.Next());
    if (!t.isEmpty())
        SetField(21, N3(t.last()));
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    if (!t.isEmpty())
        SetField(22, N3(t.last()));
    t = ResultTextFile::Tokens(file.Next());
    if (!t.isEmpty())
        SetField(23, N3(t.last()));
    file.Skip(1);
    t = ResultTextFile::Tokens(file.Next());
    if (t.size() > 2)
        SetField(24, N3(t[2]));
    Place(form, Key(8));
    file.Close();
}

void CPrintReport::BuildFigurePages()
{
    if (!AnyItemOn(m_PrintSwitches, kFigureItems))
        return;

    const QString common = ReportForms::Common();
    const QString form = ReportForms::Figures();
    const QString circleFrame = QStringLiteral(u"最大変位量の円弧すべり");
    const clsKoSlipCol& slips = m_Project.m_SlipCol;
    const int searchKind = m_Project.m_Surface.m_SearchKind;
    const int displacementKind = m_Project.m_ResultInt2;
    const int kind = slips.m_ReportCircle;

    if (m_PageUsed)
        NewPage();
    AddContentsEntry(kItemFigures);
    SetField(100, QStringLiteral(u"結果図"));
    Place(common, Key(0));
    m_PageUsed = true;

    // A circle figure: its caption line (the caption set afresh for every
    // figure), the frame, and the frame's name for the painter.
    const auto figure = [&](const QString& caption, const QString& suffix) {
        SetField(201, caption);
        Place(form, Key(10));
        Place(form, Key(0));
        SetPictureSuffix(m_layout, circleFrame, suffix);
        ++m_PictureCounter;
    };

    if (IsOn(kItemCircleFigures)) {
        AddContentsEntry(kItemCircleFigures);
        SetField(101, QStringLiteral(u"円弧すべり"));
        Place(common, Key(1));
        if (IsOn(kItemInitialSearchFigure) || IsOn(kItemResearchFigure))
            m_SlipResults.Read(m_Project);
        if (IsOn(kItemInitialCircleFigures)) {
            AddContentsEntry(kItemInitialCircleFigures);
            SetField(102, QStringLiteral(u"初期円弧すべり"));
            Place(common, Key(2));
            if (IsOn(kItemMinFsCircleFigure))
                figure(slips.GetKindCaption(2), QStringLiteral("_EnumPCSfsmin"));
            if (IsOn(kItemMinKhyCircleFigure)) {
                BreakPage();
                figure(slips.GetKindCaption(3), QStringLiteral("_EnumPCSkhmin"));
            }
            if (IsOn(kItemInitialSearchFigure)) {
                BreakPage();
                figure(QStringLiteral(u"探索結果(初期)"), QStringLiteral(u"_初期_探索結果"));
            }
        }
        if (IsOn(kItemCriticalCircleFigures)) {
            if (IsOn(kItemInitialCircleFigures))
                BreakPage();
            AddContentsEntry(kItemCriticalCircleFigures);
            SetField(102, searchKind == 0             ? QStringLiteral(u"指定円弧すべり")
                          : displacementKind == 3 ? QStringLiteral(u"臨界円弧すべり")
                          : displacementKind == 2 ? QStringLiteral(u"計算円弧すべり")
                                                  : QStringLiteral(u"臨界円弧すべり"));
            Place(common, Key(2));
            const QString name = CircleKindName(kind);
            // The maximum-displacement circle at t = 0 and at the slip: the
            // specified circle, the given circle of a displacement calculation,
            // or the slots of the maximum-displacement circle.
            if (IsOn(kItemMaxDisplacementInitial)) {
                figure(searchKind == 0             ? QStringLiteral(u"指定円弧(t=0)")
                       : displacementKind == 2 ? name + QStringLiteral("(t=0)")
                                               : slips.GetKindCaption(7),
                       QStringLiteral("_EnumPCSdmaxinit"));
            }
            if (IsOn(kItemMaxDisplacementSlip)) {
                BreakPage();
                figure(searchKind == 0             ? QStringLiteral(u"指定円弧(t=tslip)")
                       : displacementKind == 2 ? name + QStringLiteral("(t=tslip)")
                                               : slips.GetKindCaption(8),
                       QStringLiteral("_EnumPCSdmax"));
            }
            if (IsOn(kItemShortestSlipInitial)) {
                BreakPage();
                figure(slips.GetKindCaption(9), QStringLiteral("_EnumPCStmininit"));
            }
            if (IsOn(kItemShortestSlipSlip)) {
                BreakPage();
                figure(slips.GetKindCaption(10), QStringLiteral("_EnumPCStmin"));
            }
            if (IsOn(kItemResearchFigure)) {
                BreakPage();
                figure(QStringLiteral(u"探索結果(再探索後)"), QStringLiteral(u"_臨界_探索結果"));
            }
        }
    }

    SetField(200, slips.GetShortKindCaption(kind));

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
        int contours = 0;
        if (IsOn(kItemCircleFigures) || IsOn(kItemAverageAcceleration))
            BreakPage();
        AddContentsEntry(kItemContours);
        SetField(101, QStringLiteral(u"コンター図"));
        Place(common, Key(1));
        Place(form, Key(9));
        const char16_t* const titles[] = {u"損傷度コンター", u"両振幅ひずみコンター", u"見掛け摩擦角コンター",
                                          u"抵抗せん断強度コンター"};
        for (int n = kItemDamageContour; n <= kItemStrengthContour; ++n) {
            if (!IsOn(n))
                continue;
            // Two contour figures a page: damage and strain under the heading, friction
            // angle and strength on the next.
            if ((n == kItemFrictionContour || n == kItemStrengthContour) && contours >= 2) {
                BreakPage();
                if (n == kItemFrictionContour)
                    contours = 0;
            }
            AddContentsEntry(n);
            SetField(102, QString::fromUtf16(titles[n - 50]));
            Place(common, Key(2));
            Place(form, Key(2));
            SetPictureSuffix(m_layout, QStringLiteral(u"コンター_"), QString::number(n));
            ++m_PictureCounter;
            ++contours;
        }
    }

    if (IsOn(kItemDisplacements)) {
        if (IsOn(kItemCircleFigures) || IsOn(kItemAverageAcceleration) || IsOn(kItemContours))
            BreakPage();
        AddContentsEntry(kItemDisplacements);
        SetField(101, QStringLiteral(u"変位量"));
        Place(common, Key(1));
        Place(form, Key(9));
        const int variant = m_Project.m_ResultInt1;
        for (int i = 0; i < 4; ++i) {
            Place(form, i < 3 ? Key(i + 3) : (variant == 1 || variant == 4 ? Key(7) : Key(6)));
            SetPictureSuffix(m_layout, QStringLiteral(u"変位量_"), QString::number(i));
            ++m_PictureCounter;
        }
    }
}
