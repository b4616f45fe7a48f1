// Chapter 3 of the analysis report in Word, the result figures: slip-circle
// figures, the average response acceleration of the sliding mass, contours and
// displacement figures. Nothing is drawn here: every figure is a picture of the
// store, handed to the template's picture place under its caption, and the
// figures are placed by fixed page rules (at most two contours share a page).
#include "ReportWord.h"

#include "NumberText.h"
#include "PrintReport.h"
#include "ResultFiguresChapter.h"

#include <climits>

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }

} // namespace

void CReportWord::WriteResultFiguresToWord()
{
    WordOutput* out = Output();
    const clsKoProject& project = Report().m_Project;
    const clsKoPrint& print = project.m_Print;
    const auto on = [&](ReportItem item) { return print.IsSelected(item); };
    if (!out)
        return;
    if (!AnyItemOn(print, kFigureItems))
        return;
    const ResultFiguresChapter chapter = MakeResultFiguresChapter(project, print);

    if (m_PageUsed)
        WordPageBreak();
    out->Emit(S(u"ＯＲＶＡＤ＿３"));
    m_PageUsed = true;

    int k = 0; // circle figures written
    const auto figure = [&](const CircleFigure& f) {
        if (f.breakBefore)
            WordPageBreak();
        if (f.captionInWord)
            out->SetText(S(u"円弧名"), f.caption);
        out->Emit(S(u"ＯＲＶＡＤ＿３＿０"));
        const QString number = FormatInt(k + 1, INT_MIN);
        // The pictures were drawn under the same switches in the same order,
        // so figure k finds picture k; a missing one leaves its place empty.
        const QString graph = S(u"最大変位量の円弧すべり_") + f.kind + QLatin1Char(':') + FormatInt(k, INT_MIN);
        if (HasWordPicture(graph))
            out->SetPicture(S(u"円弧") + number, TakeWordPicture(graph));
        out->Emit(S(u"円弧＿") + ToFullWidth(number));
        ++k;
    };

    if (on(kItemCircleFigures)) {
        out->Emit(S(u"ＯＲＶＡＤ＿３＿１"));
        if (on(kItemInitialCircleFigures)) {
            out->Emit(S(u"ＯＲＶＡＤ＿３＿１＿１"));
            for (const CircleFigure& f : chapter.initialFigures)
                figure(f);
        }
        if (on(kItemCriticalCircleFigures)) {
            if (on(kItemInitialCircleFigures))
                WordPageBreak();
            // Without a heading of its own the template's stands.
            if (chapter.criticalHeading)
                out->SetText(S(u"臨界円弧すべり"), *chapter.criticalHeading);
            out->Emit(S(u"ＯＲＶＡＤ＿３＿１＿２"));
            for (const CircleFigure& f : chapter.criticalFigures)
                figure(f);
        }
    }

    out->SetText(S(u"円弧名"), chapter.shortCaption);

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
        if (on(kItemCircleFigures) || on(kItemAverageAcceleration))
            WordPageBreak();
        out->Emit(S(u"ＯＲＶＡＤ＿３＿３"));
        out->Emit(S(u"ＯＲＶＡＤ＿３＿０＿１"));
        for (const ContourFigure& f : chapter.contours) {
            if (f.breakBefore)
                WordPageBreak();
            const QString number = QString::number(f.number + 1);
            out->SetText(S(u"コンター種類"), f.title);
            out->Emit(S(u"ＯＲＶＡＤ＿３＿３＿０"));
            out->SetPicture(S(u"コンター") + number, TakeWordPicture(S(u"コンター_") + QString::number(f.number)));
            out->Emit(S(u"ＯＲＶＡＤ＿３＿３＿") + ToFullWidth(number));
        }
    }

    if (on(kItemDisplacements)) {
        if (on(kItemCircleFigures) || on(kItemAverageAcceleration) || on(kItemContours))
            WordPageBreak();
        out->Emit(S(u"ＯＲＶＡＤ＿３＿４"));
        out->Emit(S(u"ＯＲＶＡＤ＿３＿０＿１"));
        for (int i = 0; i < 4; ++i) {
            out->SetPicture(S(u"変位量") + QString::number(i + 1), TakeWordPicture(S(u"変位量_") + QString::number(i)));
            if (i < 3) {
                out->Emit(S(u"ＯＲＶＡＤ＿３＿４＿０＿") + ToFullWidth(QString::number(i + 1)));
            } else {
                out->Emit(chapter.displacementSecondForm ? S(u"ＯＲＶＡＤ＿３＿４＿０＿５") : S(u"ＯＲＶＡＤ＿３＿４＿０＿４"));
                out->Emit(S(u"ＯＲＶＡＤ＿３＿４＿０＿６"));
            }
        }
    }
}
