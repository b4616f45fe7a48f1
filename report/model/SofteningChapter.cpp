// The damage-dependent softening as values.
#include "SofteningChapter.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ReportTexts.h"
#include "ReportValues.h"

#include <climits>

namespace {

// Turns the damage records and fitted parameter sets of the softening soils into texts. Both
// builders pair by index, record or set i with soil i, and pass over soils without the softening
// flag. The table builder walks the damage records, so a softening soil without a record gets no
// row. The fitting builder walks the soils, so such a soil still gets an entry, with the flags for
// its missing sets left false.
QString Ix(int n) { return FormatInt(n, INT_MIN); }
QString Trim(double x, int decimals) { return TrimTrailingZeros(FormatFixed(x, decimals)); }

// An index outside the vector gives NO_VALUE, so a record with fewer than three values still fills
// its row of table (2) without reading past the end.
double ListValue(const std::vector<double>& values, int i)
{
    return i >= 0 && i < int(values.size()) ? values[size_t(i)] : NO_VALUE;
}

} // namespace

int StrainPointCount(const clsKoSdParameter& set)
{
    int points = 0;
    for (int r = 0; r < set.m_DataPoints.GetRowCount(); ++r) {
        // TableValue takes the column first, then the row. The rows (0.1, 2), (0.2, blank) and
        // (0.3, 4) count as 2 points.
        if (HasValue(TableValue(set.m_DataPoints, 0, r)) && HasValue(TableValue(set.m_DataPoints, 1, r)))
            ++points;
    }
    return points;
}

bool AlphaCurveFitted(const clsKoDsParameter& set)
{
    const clsKoTable& results = set.m_Results;
    // The row count is tested before GetRow(0), and that row's emptiness before its first value is
    // read. The comparison is strict: a residual of exactly 1e8 counts as not fitted.
    return results.GetRowCount() > 0 && !results.GetRow(0).empty() && results.GetValue(0, 0) < kResidualNotFitted;
}

SofteningTables MakeSofteningTables(const clsKoProject& project)
{
    const clsKoSoilCol& soils = project.m_Soils;
    // There can be more records than soils, so the index is tested before GetAt; a surplus record
    // is skipped.
    const auto listed = [&](int i) { return i < soils.GetCount() && soils.GetAt(i).m_Softening; };
    SofteningTables t;
    const clsKoDamageBCol& damageB = project.m_DamageB;
    for (int i = 0; i < damageB.GetCount(); ++i) {
        if (!listed(i))
            continue;
        const clsKoDamageB& record = damageB.GetAt(i);
        StrengthReductionRow r{i, Ix(i + 1), soils.GetAt(i).m_Name, {}, StrainModelText(record.m_ModelIndex)};
        for (int v = 0; v < 6; ++v)
            r.values[size_t(v)] = Trim(record.GetValue(v), 5);
        t.strengthReduction.push_back(std::move(r));
    }
    const clsKoDamageACol& damageA = project.m_DamageA;
    for (int i = 0; i < damageA.GetCount(); ++i) {
        if (!listed(i))
            continue;
        const clsKoDamageA& record = damageA.GetAt(i);
        LiquefactionRow r{i, Ix(i + 1), soils.GetAt(i).m_Name, {}};
        for (int v = 0; v < 3; ++v)
            r.values[size_t(v)] = Trim(ListValue(record.m_values, v), 6);
        t.liquefaction.push_back(std::move(r));
        // Row c of the record's coefficient table goes to curves[c], so each listed record adds
        // one row to each of the three tables. The function kind counts from 0 and is shown from
        // 1: a choice of 0 reads "1".
        for (int c = 0; c < 3; ++c) {
            CurveCoefficientRow k{i, Ix(i + 1), soils.GetAt(i).m_Name, {}, Ix(record.m_Choices[size_t(c)] + 1)};
            for (int v = 0; v < 8; ++v)
                k.coefficients[size_t(v)] = Trim(TableValue(record.m_Table, v, c), 6);
            t.curves[size_t(c)].push_back(std::move(k));
        }
    }
    return t;
}

std::vector<FittingSoilTexts> MakeFittingSoils(const clsKoProject& project)
{
    const clsKoSoilCol& soils = project.m_Soils;
    const clsKoSdParamCol& strainSets = project.m_DamageB.m_SdParams;
    const clsKoSrnParamCol& srnSets = project.m_DamageA.m_SrnParams;
    std::vector<FittingSoilTexts> out;
    for (int i = 0; i < soils.GetCount(); ++i) {
        if (!soils.GetAt(i).m_Softening)
            continue;
        FittingSoilTexts f;
        f.soil = i;
        f.name = soils.GetAt(i).m_Name;
        // The three kinds of set have separate counts, so each is tested by itself; a soil may
        // have one kind and lack another.
        f.hasStrainSet = i < strainSets.GetCount();
        if (f.hasStrainSet) {
            const clsKoSdParameter& strain = strainSets.GetAt(i);
            f.strainPoints = StrainPointCount(strain);
            // The curve and residual texts below are filled even when this is false, so a layout
            // has to look at the flag before it shows them as a fit.
            f.strainFitted = strain.m_Residual < kResidualNotFitted;
            for (int p = 0; p < 6; ++p)
                f.curve[size_t(p)] = Trim(TableValue(strain.m_Results, 0, p), 5);
            f.curveA1T1Only = strain.m_ModelIndex == 3 || strain.m_ModelIndex == 5;
            f.curveResidual = FormatExponent(strain.m_Residual, 6);
        }
        if (i < srnSets.GetSrnCount()) {
            const clsKoSrnParameter& srn = srnSets.GetSrnAt(i);
            for (int d = 0; d < srn.GetCount(); ++d)
                f.srnSets.push_back(SrnSetTextsOf(srn.GetAt(d)));
        }
        f.hasDsSet = i < srnSets.GetDsCount();
        if (f.hasDsSet) {
            const clsKoDsParameter& ds = srnSets.GetDsAt(i);
            f.alphaResidual = TableValue(ds.m_Results, 0, 0);
            f.constants = StrengthConstantsOf(ds);
        }
        out.push_back(std::move(f));
    }
    return out;
}
