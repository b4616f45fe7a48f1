// The result figures' captions, names and page rules.
#include "ResultFiguresChapter.h"
#include "ReportTexts.h"

ResultFiguresChapter MakeResultFiguresChapter(const clsKoProject& project, const clsKoPrint& switches)
{
    ResultFiguresChapter c;
    const clsKoSlipCol& slips = project.m_SlipCol;
    const bool specified = project.m_Surface.m_SearchKind == 0;
    const int rk = project.m_ResultInt2;
    const QString name = CircleKindName(slips.m_ReportCircle);
    const auto on = [&](ReportItem item) { return switches.IsSelected(item); };

    const CircleFigure initial[] = {
        {kItemMinFsCircleFigure, QStringLiteral("EnumPCSfsmin"), false, slips.GetKindCaption(2)},
        {kItemMinKhyCircleFigure, QStringLiteral("EnumPCSkhmin"), true, slips.GetKindCaption(3)},
        {kItemInitialSearchFigure, QStringLiteral(u"初期_探索結果"), true, QStringLiteral(u"探索結果(初期)")},
    };
    for (const CircleFigure& f : initial)
        if (on(f.item))
            c.initialFigures.push_back(f);

    if (specified)
        c.criticalHeading = QStringLiteral(u"指定円弧すべり");
    else if (rk == 3)
        c.criticalHeading = QStringLiteral(u"臨界円弧すべり");
    else if (rk == 2)
        c.criticalHeading = QStringLiteral(u"計算円弧すべり");
    // The maximum-displacement circle at t = 0 and at the slip: the specified
    // circle, the given circle of a displacement calculation, or the slots of
    // the maximum-displacement circle.
    const bool named = specified || rk == 2 || rk == 3;
    const auto maxDisplacement = [&](const char16_t* specifiedCaption, const char* time, int slot) {
        return specified ? QString::fromUtf16(specifiedCaption)
               : rk == 2 ? name + QString::fromLatin1(time)
                         : slips.GetKindCaption(slot);
    };
    const CircleFigure critical[] = {
        {kItemMaxDisplacementInitial, QStringLiteral("EnumPCSdmaxinit"), false,
         maxDisplacement(u"指定円弧(t=0)", "(t=0)", 7), named},
        {kItemMaxDisplacementSlip, QStringLiteral("EnumPCSdmax"), true,
         maxDisplacement(u"指定円弧(t=tslip)", "(t=tslip)", 8), named},
        {kItemShortestSlipInitial, QStringLiteral("EnumPCStmininit"), true, slips.GetKindCaption(9)},
        {kItemShortestSlipSlip, QStringLiteral("EnumPCStmin"), true, slips.GetKindCaption(10)},
        {kItemResearchFigure, QStringLiteral(u"臨界_探索結果"), true, QStringLiteral(u"探索結果(再探索後)")},
    };
    for (const CircleFigure& f : critical)
        if (on(f.item))
            c.criticalFigures.push_back(f);
    // A kind without a caption (a null text) sets none in Word either.
    for (std::vector<CircleFigure>* figures : {&c.initialFigures, &c.criticalFigures})
        for (CircleFigure& f : *figures)
            f.captionInWord = f.captionInWord && !f.caption.isNull();

    c.shortCaption = slips.GetShortKindCaption(slips.m_ReportCircle);

    const ReportItem contourItems[] = {kItemDamageContour, kItemStrainContour, kItemFrictionContour, kItemStrengthContour};
    const char16_t* const titles[] = {u"損傷度コンター", u"両振幅ひずみコンター", u"見掛け摩擦角コンター",
                                      u"抵抗せん断強度コンター"};
    int onPage = 0;  // contours on the current page
    for (int n = 0; n < 4; ++n) {
        if (!on(contourItems[n]))
            continue;
        // Damage and strain under the heading, friction angle and strength on the next page.
        const bool breakBefore = n >= 2 && onPage >= 2;
        if (breakBefore && n == 2)
            onPage = 0;
        c.contours.push_back({contourItems[n], n, QString::fromUtf16(titles[n]), breakBefore});
        ++onPage;
    }

    c.displacementSecondForm = project.m_ResultInt1 == 1 || project.m_ResultInt1 == 4;
    return c;
}
