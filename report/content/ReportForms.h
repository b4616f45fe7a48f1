/*
 * Keeps the file name of each page form behind a small inline function, so that the builders and
 * the lists of forms to open take it from one place. A builder passes such a name to Place
 * together with a block key, and the key counts only within its form: "0" is one block in the
 * common form and another in the details form. The two list functions call the single-name
 * functions instead of repeating the texts, so a changed file name reaches the lists as well. The
 * functions hold no state and can be called in any order.
 */
#pragma once
// The file names of the page forms in "PrnFiles" that the report builders place.
#include <QString>
#include <QStringList>

namespace ReportForms {

inline QString Cover() { return QStringLiteral(u"0_表紙.gfm"); }
inline QString Conditions() { return QStringLiteral(u"1_解析条件.gfm"); }
inline QString KindModel() { return QStringLiteral(u"1_解析種別_地形モデル.gfm"); }
inline QString Fitting() { return QStringLiteral(u"1_解析条件_フィッティングパラメータ.gfm"); }
inline QString Calculation() { return QStringLiteral(u"1_解析条件_計算設定.gfm"); }
inline QString Damage() { return QStringLiteral(u"1_解析条件_損傷依存軟化.gfm"); }
inline QString SoilWater() { return QStringLiteral(u"1_地形モデル_土質水位.gfm"); }
inline QString Results() { return QStringLiteral(u"2_解析結果.gfm"); }
inline QString Figures() { return QStringLiteral(u"3_結果図.gfm"); }
inline QString Details() { return QStringLiteral(u"4_解析詳細.gfm"); }
inline QString CalculationWave() { return QStringLiteral(u"1_解析条件_計算設定_応答波形.gfm"); }
inline QString SoilData() { return QStringLiteral(u"5_応答倍率詳細_土質データ.gfm"); }
inline QString RatioTable() { return QStringLiteral(u"5_応答波形詳細_応答倍率表.gfm"); }
inline QString AnalysisWave() { return QStringLiteral(u"5_応答波形詳細_解析波形.gfm"); }
inline QString SeismicWave() { return QStringLiteral(u"5_応答波形詳細_地震波形.gfm"); }
inline QString CrestBase() { return QStringLiteral(u"5_応答倍率詳細_天端底面応答倍率.gfm"); }
inline QString ScaledWave() { return QStringLiteral(u"5_応答波形詳細_加速度波形.gfm"); }
inline QString Gyokan() { return QStringLiteral("Gyokan.gfm"); }
inline QString Common() { return QStringLiteral(u"共通.gfm"); }
inline QString Slices() { return QStringLiteral(u"4_解析詳細_スライス諸量.gfm"); }
inline QString Material() { return QStringLiteral(u"材料パラメータ.gfm"); }
inline QString Kvt() { return QStringLiteral(u"KVT材料パラメータ.gfm"); }

// The forms the analysis report opens before it builds, in check order.
inline QStringList AnalysisReportForms()
{
    // The order of this list is the order of the check, so moving a name changes which form is
    // looked at first.
    return {Cover(), Conditions(), KindModel(), Fitting(), Calculation(), Damage(), SoilWater(), Results(),
            Figures(), Details(), CalculationWave(), SoilData(), RatioTable(), AnalysisWave(), SeismicWave(),
            CrestBase(), ScaledWave(), Gyokan(), Common()};
}

// The forms the material sheet opens before it builds, in check order.
inline QStringList MaterialSheetForms() { return {Material(), Gyokan(), Common()}; }

} // namespace ReportForms
