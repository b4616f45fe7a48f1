// The soil data of the one-dimensional response-ratio details as values.
#include "SoilDataChapter.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ReportTexts.h"
#include "ZelkGHEModel.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Builds the texts of the layer table and of the materials' damping details. The chapter builder
// goes once through the materials while a second index moves through the column's segments, so row
// k and damping entry k both belong to material k. The row builder takes a null segment as the
// sign of the analysis base, and runs once more on the last material for the separate base row.
QString Fx(double x, int n) { return FormatFixed(x, n); }
QString Ix(int k) { return FormatInt(k, INT_MIN); }

// Layers count from 1: with 5 soils, 1 to 5 name a soil, 0 and 6 do not. ColumnRow subtracts 1
// without a test of its own, so its segment must have passed this one.
bool NamesSoil(const SoilColumnSegment& segment, const clsKoSoilCol& soils)
{
    return segment.m_Layer >= 1 && segment.m_Layer <= soils.GetCount();
}

bool IsNonlinear(int typeCode) { return typeCode == 1 || typeCode == 3; }

SoilColumnRow ColumnRow(const clsKoResData& data, const ResponseAnalysisSetting& settings,
                        const SoilColumnSegment* segment, const CMaterialForZelk& m)
{
    SoilColumnRow row;
    row.base = segment == nullptr;
    // The base has no segment to give its water state. It counts as under water, so its stiffness
    // is derived with the saturated weight.
    bool underWater = true;
    double soilVs = NO_VALUE;
    if (segment) {
        const clsKoSoil& soil = data.m_Soils.GetAt(segment->m_Layer - 1);
        row.number = Ix(segment->m_Layer);
        row.name = soil.m_Name;
        row.top = Fx(segment->m_Top, 3);
        underWater = segment->m_UnderWater;
        row.underWater = underWater ? QStringLiteral(u"○") : QString();
        soilVs = soil.m_Vs;
    } else {
        row.number = QStringLiteral(u"－");
        row.name = QStringLiteral(u"解析基盤");
        // Calling back() on an empty vector is undefined; without segments the top stays empty.
        if (!settings.m_segments.empty())
            row.top = Fx(settings.m_segments.back().m_Bottom, 3);
        row.underWater = QStringLiteral(u"○");
    }
    row.saturatedWeight = Fx(m.GetSaturatedUnitWeight(), 2);
    row.unitWeight = Fx(m.GetUnitWeight(), 2);
    row.poisson = Fx(m.GetPoissonRatio(), 3);
    row.damping = Fx(m.GetInitialDamping(), 2);
    row.materialType = MaterialTypeName(m);
    // G0 and Vs by the input method, over γsat below water, else γt.
    const double gamma = underWater ? m.GetSaturatedUnitWeight() : m.GetUnitWeight();
    if (settings.m_g0InputMethod == 1 || settings.m_g0InputMethod == 2) {
        // Method 1 takes the soil's Vs, but the base has no soil and falls back to the material's
        // Vs, as method 2 does throughout.
        const double vs = settings.m_g0InputMethod == 1 && segment ? soilVs : m.GetShearWaveVelocity();
        row.vs = Fx(vs, 3);
        row.g0 = Fx(G0FromVs(gamma, vs), 2);
    } else {
        // The material's G0 is divided by 1000 for the table's MN/m2: 50000 shows as 50.00. An
        // unset G0 is passed on undivided, because NO_VALUE / 1000 would no longer be the marker.
        const double g0 = IsNoValue(m.GetG0()) ? NO_VALUE : m.GetG0() / 1000;
        row.g0 = Fx(g0, 2);
        row.vs = Fx(VsFromG0(gamma, g0), 3);
    }
    return row;
}

MaterialDampingTexts DampingTexts(int index, const CMaterialForZelk& m)
{
    MaterialDampingTexts d;
    d.index = index;
    d.typeCode = m.GetTypeCode();
    d.nonlinear = IsNonlinear(d.typeCode);
    d.number = Ix(index + 1);
    // Materials of other types leave here with only index, type code, flag and number, but they
    // still get an entry, which keeps the list in step with the materials.
    if (!d.nonlinear)
        return d;
    d.name = m.GetName();
    d.typeName = MaterialTypeName(m);
    const std::vector<LabPoint> points = LabPointsOf(m);
    for (size_t a = 0; a < points.size(); ++a)
        d.points.push_back({Ix(int(a) + 1), FormatExponent(points[a].strain, 4), Fx(points[a].shearModulusRatio, 5),
                            Fx(points[a].damping, 2)});
    if (d.typeCode == 1) {
        // The type code does not prove the class. If the cast gives null, the values read through
        // it become NO_VALUE, while friction angle and cohesion come from the base class and are
        // still written.
        const auto* ghe = dynamic_cast<const CZelkGHEModel*>(&m);
        const auto value = [&](double (CZelkGHEModel::*get)() const) { return ghe ? (ghe->*get)() : NO_VALUE; };
        const bool hd = ghe && ghe->IsHDModel();
        d.frictionAngle = Fx(m.GetFrictionAngle(), 2);
        d.cohesion = Fx(m.GetCohesion(), 2);
        d.strengthAdjust = Fx(value(&CZelkGHEModel::GetStrengthAdjust), 5);
        double (CZelkGHEModel::*const curve[6])() const = {&CZelkGHEModel::GetAlpha,  &CZelkGHEModel::GetBeta,
                                                           &CZelkGHEModel::GetC1Zero, &CZelkGHEModel::GetC1Inf,
                                                           &CZelkGHEModel::GetC2Zero, &CZelkGHEModel::GetC2Inf};
        // The dash replaces these six texts only; hmax and betaH below are read for the HD model
        // too.
        for (size_t f = 0; f < 6; ++f)
            d.curve[f] = hd ? QStringLiteral(u"－  ") : Fx(value(curve[f]), 5);
        d.hmax = Fx(value(&CZelkGHEModel::GetHmax), 5);
        d.betaH = Fx(value(&CZelkGHEModel::GetBetaH), 5);
    }
    return d;
}

} // namespace

SoilDataChapter MakeSoilDataChapter(const clsKoResData& data, const ResponseAnalysisSetting& settings)
{
    SoilDataChapter chapter;
    chapter.vs0 = Fx(data.m_Vs0, 1);
    chapter.g0InputMethod = settings.m_g0InputMethod;
    const std::vector<SoilColumnSegment>& segments = settings.m_segments;
    // Segments that name no soil are counted as well, so this can exceed the number of segments
    // that have a row.
    chapter.segmentCount = int(segments.size());
    size_t j = 0;
    for (size_t k = 0; k < settings.m_materials.size(); ++k) {
        const CMaterialForZelk& m = *settings.m_materials[k];
        // Segments are used at most once, in order. With layers 2, 0, 1 and three materials, the
        // first takes layer 2, the second passes over 0 and takes 1, and the third finds none and
        // becomes a base row.
        while (j < segments.size() && !NamesSoil(segments[j], data.m_Soils))
            ++j;
        chapter.rows.push_back(ColumnRow(data, settings, j < segments.size() ? &segments[j] : nullptr, m));
        // After the last segment j keeps growing; the tests use <, so it still means that none is
        // left.
        ++j;
        chapter.materials.push_back(DampingTexts(int(k), m));
        chapter.anyNonlinear = chapter.anyNonlinear || chapter.materials.back().nonlinear;
    }
    if (!settings.m_materials.empty()) {
        chapter.hasBaseRow = true;
        chapter.baseRow = ColumnRow(data, settings, nullptr, *settings.m_materials.back());
    }
    return chapter;
}
