// Defaults of the damage, dynamic-path, zero-cross, result-graph, contour and
// material sections.
#include "KoConterCol.h"
#include "KoDamage.h"
#include "KoDynpath.h"
#include "KoGraphData.h"
#include "KoMaterialCol.h"

#include <cfloat>
#include <cmath>

void clsKoDamageB::Reset()
{
    m_values.fill(0.0);
    m_ModelIndex = 0;
}

void clsKoDamageBCol::Reset()
{
    m_items.clear();
    m_SdParams.Reset();
}

void clsKoDamageA::Reset()
{
    // assign brings back the length of three as well as the zeros, whereas fill on m_Choices
    // changes only the contents.
    m_values.assign(3, 0.0);
    m_Table.SetSize(8, 3);
    m_Choices.fill(0);
}

void clsKoDamageACol::Reset()
{
    m_items.clear();
    m_SrnParams.Reset();
}

void clsKoDynpath::Reset()
{
    m_Flag = false;
    m_FirstText.clear();
    m_TimeStep = 0.02;
    m_StepCount = 1;
    m_Settings.fill(1);
    m_FurtherSettings.fill(0);
    m_SecondText.clear();
}

void clsKoZerocross::Reset()
{
    m_Flag = false;
    m_Value1 = 100.0;
    m_Value2 = 0.0005;
    m_Setting1 = 1;
    m_Value3 = 0.0001;
    m_Setting2 = 100;
    m_Setting3 = 0;
    m_Setting4 = 1;
    m_LastGroup = 0;
    m_groups.assign(1, Group{});
}

void clsKoGraphData::Reset()
{
    m_XLabel.clear();
    m_YLabel.clear();
    m_XStart = 0;
    m_XEnd = 0;
    m_Texts1.clear();
    m_Texts2.clear();
    m_Values.clear();
}

double clsKoGraphData::GetMinValue() const
{
    // Starting from the largest double lets any smaller value replace it; without values the
    // result stays DBL_MAX, which is above the -DBL_MAX that GetMaxValue then gives.
    double m = DBL_MAX;
    for (double v : m_Values)
        if (v < m)
            m = v;
    return m;
}

double clsKoGraphData::GetMaxValue() const
{
    double m = -DBL_MAX;
    for (double v : m_Values)
        if (v > m)
            m = v;
    return m;
}

void clsKoConter::Reset()
{
    m_Name.clear();
    m_Bound1 = 0;
    m_Bound2 = 0;
}

void clsKoConter::SetValueCount(int k)
{
    // There is at least one value, so a k of 0 or -2 also gives a single 0.0; earlier values are
    // lost.
    m_Values.assign(static_cast<size_t>(k > 0 ? k : 1), 0.0);
}

// Compares the value with nine falling thresholds between the bounds and returns the number of the
// first one it reaches. With m_Bound1 at 0 and m_Bound2 at 100 they are 90, 80 and so on down to
// 10, so 75 gives 2, 150 gives 0 and 5 gives 9. The thresholds fall only if m_Bound1 is the
// smaller bound. A result of 10 means that no band applies.
int clsKoConter::GetBand(int i) const
{
    const double a = m_Bound1, b = m_Bound2;
    if (std::fabs(b - a) < 1e-10)
        return 10;
    if (i < 0 || i >= static_cast<int>(m_Values.size()))
        return 10;
    const double v = m_Values[static_cast<size_t>(i)];
    double t = 0;
    for (int k = 0; k <= 8; ++k) {
        const double w = (k + 1) / 10.0;
        t = w * a + (1 - w) * b;
        if (v >= t)
            return k;
    }
    // t still holds the last threshold here; a NaN value fails every comparison and ends up with
    // 10.
    if (v < t)
        return 9;
    return 10;
}

void clsKoConterCol::Reset()
{
    m_cells.clear();
    m_results.clear();
}

double clsKoConterCol::GetMinX() const
{
    // Without cells this start value is returned, and GetMaxX likewise gives -1e300, so the
    // minimum then exceeds the maximum.
    double m = 1e300;
    for (const clsKoNodeCol& c : m_cells)
        m = std::min(m, c.GetMinX());
    return m;
}

double clsKoConterCol::GetMaxX() const
{
    double m = -1e300;
    for (const clsKoNodeCol& c : m_cells)
        m = std::max(m, c.GetMaxX());
    return m;
}

double clsKoConterCol::GetMinY() const
{
    double m = 1e300;
    for (const clsKoNodeCol& c : m_cells)
        m = std::min(m, c.GetMinY());
    return m;
}

double clsKoConterCol::GetMaxY() const
{
    double m = -1e300;
    for (const clsKoNodeCol& c : m_cells)
        m = std::max(m, c.GetMaxY());
    return m;
}

void clsKoGraphCfig1::Reset()
{
    Set(0, 1.0, true, false, 0, 1.0);
}

void clsKoGraphCfig1::Set(double first, double step, bool autoRange, bool secondFlag, double minimum, double maximum)
{
    m_First = first;
    m_Step = step;
    m_AutoRange = autoRange;
    m_SecondFlag = secondFlag;
    m_Min = minimum;
    m_Max = maximum;
}

void clsKoGraphConfig::Reset()
{
    m_X.Reset();
    m_Y.Reset();
}

void clsKoVaruga::Reset()
{
    m_values.fill(0.0);
    m_ModelNo = 3;
    m_AutoChoice = true;
}

void clsKoKvtmodel::Reset()
{
    m_ModelNo = 6;
    // Ten entries again whatever the length was, each marked kNotGiven instead of 0.
    m_values.assign(10, kNotGiven);
}

void clsKoMaterial::Reset()
{
    m_Name.clear();
    m_Comment.clear();
    m_Type = 0;
    // Set replaces the step, flags and range of an axis together, so no Reset of the
    // configurations has to come first.
    m_GraphConfigs[0].m_X.Set(0, 10.0, true, false, 0, 100.0);
    m_GraphConfigs[0].m_Y.Set(0, 5.0, true, false, 0, 30.0);
    m_GraphConfigs[1].m_X.Set(0.1, 1.0, true, true, 0.1, 500.0);
    m_GraphConfigs[1].m_Y.Set(0, 0.1, true, false, 0, 1.1);
    m_GraphConfigs[2].m_X.Set(0, 10.0, true, false, 0, 100.0);
    m_GraphConfigs[2].m_Y.Set(0, 0.1, true, false, 0, 1.1);
    m_SdParameter.Reset();
    m_SrnParameter.Reset();
    m_DsParameter.Reset();
    for (clsKoVaruga& v : m_Varuga)
        v.Reset();
    for (clsKoKvtmodel& k : m_Kvt)
        k.Reset();
}
