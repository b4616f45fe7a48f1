// Chapter 3 of the analysis report in Word, the result figures: slip-circle
// figures, the average response acceleration of the sliding mass, contours and
// displacement figures. Nothing is drawn here: every figure is a picture of the
// store, handed to the template's picture place under its caption, and the
// figures are placed by fixed page rules (at most two contours share a page).
#include "ReportWord.h"

#include "NumberText.h"
#include "PrintReport.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }

// What a slip-circle figure of the chapter shows: its item, the graph-name
// variant of its picture and whether a page break comes before it.
struct CircleFigure {
    int item;
    const char16_t* variant;
    bool breakBefore;
};

const CircleFigure kInitialFigures[] = {
    {39, u"EnumPCSfsmin", false},
    {40, u"EnumPCSkhmin", true},
    {41, u"初期_探索結果", true},
};
const CircleFigure kCriticalFigures[] = {
    {43, u"EnumPCSdmaxinit", false},
    {44, u"EnumPCSdmax", true},
    {45, u"EnumPCStmininit", true},
    {46, u"EnumPCStmin", true},
    {47, u"臨界_探索結果", true},
};

} // namespace

void CReportWord::WriteResultFiguresToWord()
{
    WordOutput* out = Output();
    const clsKoProject& project = Report().m_Project;
    const clsKoPrint& print = project.m_Print;
    const auto on = [&](int item) { return print.IsSelected(item); };
    if (!out)
        return;
    if (!AnyItemOn(print, kFigureItems))
        return;

    const int searchMode = project.m_Surface.m_SearchKind;
    const int resultKind = project.m_ResultInt2;
    const clsKoSlipCol& slips = project.m_SlipCol;
    const int reportKind = slips.m_ReportCircle;
    const QString circleName = CircleKindName(reportKind);

    if (m_PageUsed)
        WordPageBreak();
    out->Emit(S(u"ＯＲＶＡＤ＿３"));
    m_PageUsed = true;

    int k = 0; // circle figures written
    // The caption of a circle figure; empty where the figure has none.
    const auto caption = [&](int item) -> QString {
        switch (item) {
        case 39: return slips.GetKindCaption(2);
        case 40: return slips.GetKindCaption(3);
        case 41: return S(u"探索結果(初期)");
        case 43:
            return searchMode == 0   ? S(u"指定円弧(t=0)")
                   : resultKind == 3 ? slips.GetKindCaption(7)
                   : resultKind == 2 ? circleName + S(u"(t=0)")
                                     : QString();
        case 44:
            return searchMode == 0   ? S(u"指定円弧(t=tslip)")
                   : resultKind == 3 ? slips.GetKindCaption(8)
                   : resultKind == 2 ? circleName + S(u"(t=tslip)")
                                     : QString();
        case 45: return slips.GetKindCaption(9);
        case 46: return slips.GetKindCaption(10);
        case 47: return S(u"探索結果(再探索後)");
        default: return QString();
        }
    };
    const auto figure = [&](const CircleFigure& f) {
        if (!on(f.item))
            return;
        if (f.breakBefore)
            WordPageBreak();
        const QString text = caption(f.item);
        if (!text.isNull())
            out->SetText(S(u"円弧名"), text);
        out->Emit(S(u"ＯＲＶＡＤ＿３＿０"));
        const QString number = FormatInt(k + 1, INT_MIN);
        // The pictures were drawn under the same switches in the same order,
        // so figure k finds picture k; a missing one leaves its place empty.
        const QString graph = S(u"最大変位量の円弧すべり_") + QString::fromUtf16(f.variant) + QLatin1Char(':')
                              + FormatInt(k, INT_MIN);
        if (HasWordPicture(graph))
            out->SetPicture(S(u"円弧") + number, TakeWordPicture(graph));
        out->Emit(S(u"円弧＿") + ToFullWidth(number));
        ++k;
    };

    if (on(kItemCircleFigures)) {
        out->Emit(S(u"ＯＲＶＡＤ＿３＿１"));
        if (on(kItemInitialCircleFigures)) {
            out->Emit(S(u"ＯＲＶＡＤ＿３＿１＿１"));
            for (const CircleFigure& f : kInitialFigures)
                figure(f);
        }
        if (on(kItemCriticalCircleFigures)) {
            if (on(kItemInitialCircleFigures))
                WordPageBreak();
            if (searchMode == 0)
                out->SetText(S(u"臨界円弧すべり"), S(u"指定円弧すべり"));
            else if (resultKind == 3)
                out->SetText(S(u"臨界円弧すべり"), S(u"臨界円弧すべり"));
            else if (resultKind == 2)
                out->SetText(S(u"臨界円弧すべり"), S(u"計算円弧すべり"));
            out->Emit(S(u"ＯＲＶＡＤ＿３＿１＿２"));
            for (const CircleFigure& f : kCriticalFigures)
                figure(f);
        }
    }

    out->SetText(S(u"円弧名"), slips.GetShortKindCaption(reportKind));

    if (on(kItemAverageAcceleration)) {
        if (on(kItemCircleFigures))
            WordPageBreak();
        out->Emit(S(u"ＯＲＶＡＤ＿３＿２"));
        out->Emit(S(u"ＯＲＶＡＤ＿３＿０＿１"));
        out->SetPicture(S(u"縦1"), TakeWordPicture(QStringLiteral("Acc_0")));
        out->SetPicture(S(u"縦2"), TakeWordPicture(QStringLiteral("Acc_1")));
        out->Emit(S(u"ＯＲＶＡＤ＿３＿２＿１"));
    }

    if (on(kItemContours)) {
        int n = 0; // contour figures on the current page
        if (on(kItemCircleFigures) || on(kItemAverageAcceleration))
            WordPageBreak();
        out->Emit(S(u"ＯＲＶＡＤ＿３＿３"));
        out->Emit(S(u"ＯＲＶＡＤ＿３＿０＿１"));
        struct Contour {
            int item;
            const char16_t* text;
        };
        const Contour contours[] = {
            {50, u"損傷度コンター"},
            {51, u"両振幅ひずみコンター"},
            {52, u"見掛け摩擦角コンター"},
            {53, u"抵抗せん断強度コンター"},
        };
        for (int c = 0; c < 4; ++c) {
            if (!on(contours[c].item))
                continue;
            if (c >= 2 && n >= 2) {
                WordPageBreak();
                if (c == 2)
                    n = 0;
            }
            const QString number = QString::number(c + 1);
            out->SetText(S(u"コンター種類"), QString::fromUtf16(contours[c].text));
            out->Emit(S(u"ＯＲＶＡＤ＿３＿３＿０"));
            out->SetPicture(S(u"コンター") + number, TakeWordPicture(S(u"コンター_") + QString::number(c)));
            out->Emit(S(u"ＯＲＶＡＤ＿３＿３＿") + ToFullWidth(number));
            ++n;
        }
    }

    if (on(kItemDisplacements)) {
        if (on(kItemCircleFigures) || on(kItemAverageAcceleration) || on(kItemContours))
            WordPageBreak();
        out->Emit(S(u"ＯＲＶＡＤ＿３＿４"));
        out->Emit(S(u"ＯＲＶＡＤ＿３＿０＿１"));
        const int variant = project.m_ResultInt1;
        for (int i = 0; i < 4; ++i) {
            out->SetPicture(S(u"変位量") + QString::number(i + 1), TakeWordPicture(S(u"変位量_") + QString::number(i)));
            if (i < 3) {
                out->Emit(S(u"ＯＲＶＡＤ＿３＿４＿０＿") + ToFullWidth(QString::number(i + 1)));
            } else {
                out->Emit(variant == 1 || variant == 4 ? S(u"ＯＲＶＡＤ＿３＿４＿０＿５") : S(u"ＯＲＶＡＤ＿３＿４＿０＿４"));
                out->Emit(S(u"ＯＲＶＡＤ＿３＿４＿０＿６"));
            }
        }
    }
}
