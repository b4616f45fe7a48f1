/*
 * Turns the soil column and the settings' materials into table rows, recomputes the dependent one
 * of G0 and Vs after an edit, and turns the rows back into a material list. The index ties these
 * steps together: segment i, row i and material i belong to one another, and the base row follows
 * the last segment. Rows hold G0 in MPa and materials hold it in kN/m2, so a factor of 1000 is
 * applied in both directions. Unset values travel as NO_VALUE and are tested before they are
 * rounded or scaled here.
 */
#include "LayerMaterialTable.h"
#include "KoResData.h"
#include "MaterialList.h"
#include "NumberText.h"
#include "ResWavePageRules.h"
#include "ResponseAnalysisSetting.h"
#include "SoilStiffness.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <boost/make_shared.hpp>
#include <cmath>

namespace {

double RoundOrUnset(double v, double step) { return IsNoValue(v) ? NO_VALUE : RoundToStep(v, step); }

// A copy of the material in its own class.
MaterialPtr CopyMaterial(const CMaterialForZelk& m)
{
    // The class is tested at run time because the caller holds only a base reference; a copy made
    // through the base would lose the curve or laboratory data.
    if (auto* ghe = dynamic_cast<const CZelkGHEModel*>(&m))
        return boost::make_shared<CZelkGHEModel>(*ghe);
    if (auto* labo = dynamic_cast<const CZelkLaboDataModel*>(&m))
        return boost::make_shared<CZelkLaboDataModel>(*labo);
    if (auto* linear = dynamic_cast<const CZelkIsoElasticVisoType*>(&m))
        return boost::make_shared<CZelkIsoElasticVisoType>(*linear);
    // For any other class the result is null, and MakeLayerMaterial then keeps its newly made
    // material.
    return {};
}

// HD and GHE share one class, and nothing here records which was asked for; LayerModelOf tells
// them apart later by the curve parameters.
MaterialPtr NewMaterialOfModel(int model)
{
    switch (model) {
    case kModelLinear:
        return boost::make_shared<CZelkIsoElasticVisoType>();
    case kModelHD:
    case kModelGHE:
        return boost::make_shared<CZelkGHEModel>();
    case kModelLaboratory:
        return boost::make_shared<CZelkLaboDataModel>();
    default:
        return {};
    }
}

} // namespace

// Failure gives 0 here, whereas LayerG0FromVs and LayerVsFromG0 give NO_VALUE, so a test with
// IsNoValue on this result would miss it.
double VsFromAverageN(double n, int soilClass)
{
    const double vs = VsFromN(n, soilClass);
    return IsNoValue(vs) ? 0 : RoundToStep(vs, 0.001);
}

// A computed 12.34 becomes 12.3, so going from N to Vs and back need not restore the same digits.
double AverageNFromVs(double vs, int soilClass)
{
    const double n = NFromVs(vs, soilClass);
    return IsNoValue(n) ? 0 : RoundToStep(n, 0.1);
}

bool SoilListsDiffer(const clsKoSoilCol& a, const clsKoSoilCol& b)
{
    // Equal lengths are settled first so that one index is valid in both lists.
    if (a.GetCount() != b.GetCount())
        return true;
    for (int i = 0; i < a.GetCount(); ++i) {
        if (a.GetAt(i).m_Embankment != b.GetAt(i).m_Embankment || a.GetAt(i).m_Vs != b.GetAt(i).m_Vs)
            return true;
    }
    return false;
}

// With a unit weight of 19.6133 the density is 2, so Vs 200 gives 200 x 200 x 2 / 1000 = 80 MPa.
double LayerG0FromVs(double unitWeight, double vs)
{
    const double g0 = G0FromVs(unitWeight, vs);
    return IsNoValue(g0) ? NO_VALUE : RoundToStep(g0, 0.01);
}

// The inverse of the example above: 80 MPa at density 2 gives Vs 200. Both directions round, so
// repeated conversion can drift.
double LayerVsFromG0(double unitWeight, double g0)
{
    const double vs = VsFromG0(unitWeight, g0);
    return IsNoValue(vs) ? NO_VALUE : RoundToStep(vs, 0.001);
}

// The comparison is exact, which works for HD rows because RebuildLayerMaterials writes literal
// ones; a single parameter of 0.999 makes the material GHE.
bool IsHDModel(const CZelkGHEModel& m)
{
    return m.GetC1Zero() == 1 && m.GetC1Inf() == 1 && m.GetC2Zero() == 1 && m.GetC2Inf() == 1 && m.GetAlpha() == 1
        && m.GetBeta() == 1;
}

int LayerModelOf(const CMaterialForZelk& material)
{
    switch (material.GetTypeCode()) {
    case CZelkIsoElasticVisoType::kTypeCode:
        return kModelLinear;
    case CZelkLaboDataModel::kTypeCode:
        return kModelLaboratory;
    default:
        // HD/GHE materials can carry either of two type codes, so they are recognised by class
        // instead of by a case label.
        if (auto* ghe = dynamic_cast<const CZelkGHEModel*>(&material))
            return IsHDModel(*ghe) ? kModelHD : kModelGHE;
        return kModelNone;
    }
}

std::vector<LayerMaterialRow> FillLayerMaterialRows(clsKoResData& data, ResponseAnalysisSetting& settings,
                                                    bool* rebuilt)
{
    std::vector<SoilColumnSegment> segments;
    data.BuildSoilColumn(segments);
    const size_t n = segments.size();
    const bool rebuild = settings.m_materials.size() < n;
    // This replaces the list inside the settings, so it has to happen before the second loop reads
    // the materials.
    if (rebuild)
        settings.RebuildMaterials();
    if (rebuilt)
        *rebuilt = rebuild;
    const int method = settings.m_g0InputMethod;

    // Index n is the base row, so a column without segments still gives one row.
    std::vector<LayerMaterialRow> rows(n + 1);
    for (size_t i = 0; i < n; ++i) {
        const SoilColumnSegment& s = segments[i];
        // Layers count from 1 and soils from 0: layer 1 is soil 0, and layer 0 gives -1 and is
        // skipped.
        const int soil = s.m_Layer - 1;
        if (soil < 0 || soil >= data.m_Soils.GetCount())
            continue;  // a layer that names no soil: its row stays blank
        LayerMaterialRow& row = rows[i];
        row.layer = s.m_Layer;
        row.name = data.m_Soils.GetAt(soil).m_Name;
        row.top = s.m_Top;
        row.underWater = s.m_UnderWater;
        if (soil < data.m_LayerColors.GetCount())
            row.colour = static_cast<COLORREF>(data.m_LayerColors.GetAt(soil));
        row.model = kModelLinear;
        if (method == 1)
            row.vs = data.m_Soils.GetAt(soil).m_Vs;
    }
    LayerMaterialRow& base = rows[n];
    base.base = true;
    base.name = ResponseAnalysisSetting::BaseMaterialName();
    base.top = n > 0 ? segments[n - 1].m_Bottom : NO_VALUE;
    // Makes UnitWeight() choose the saturated weight for the base, wherever the water level lies.
    base.underWater = true;
    base.colour = 0x808080;
    base.model = kModelLinear;

    const MaterialList& list = settings.m_materials;
    // Both sizes bound the loop: surplus materials are ignored, and rows beyond the list keep what
    // the first pass gave them.
    for (size_t k = 0; k < list.size() && k < rows.size(); ++k) {
        const CMaterialForZelk& m = *list[k];
        LayerMaterialRow& row = rows[k];
        row.gammaSat = m.GetSaturatedUnitWeight();
        row.gammaT = m.GetUnitWeight();
        row.nu = k + 1 == list.size() ? NO_VALUE : m.GetPoissonRatio();
        row.model = LayerModelOf(m);
        row.h0 = m.GetInitialDamping();
        // UnitWeight() reads the two weights set above, so they must be in the row before any
        // derivation below.
        if (method == 1) {
            if (row.base)
                row.vs = m.GetShearWaveVelocity();
            row.g0 = LayerG0FromVs(row.UnitWeight(), row.vs);
        } else if (method == 2) {
            row.vs = m.GetShearWaveVelocity();
            row.g0 = LayerG0FromVs(row.UnitWeight(), row.vs);
        } else {
            // The material's 80000 kN/m2 is shown as 80 MPa, and Vs is then derived from this
            // rounded figure so that the two columns agree.
            row.g0 = IsNoValue(m.GetG0()) ? NO_VALUE : RoundToStep(m.GetG0() / 1000.0, 0.01);
            row.vs = LayerVsFromG0(row.UnitWeight(), row.g0);
        }
    }
    return rows;
}

// An unset input gives an unset result, so clearing the typed value also clears the derived one.
void DeriveLayerRow(LayerMaterialRow& row, int g0Method)
{
    if (g0Method == 0)
        row.vs = LayerVsFromG0(row.UnitWeight(), row.g0);
    else if (g0Method == 2 || row.base)
        row.g0 = LayerG0FromVs(row.UnitWeight(), row.vs);
}

// A new material first fixes the wanted kind; the previous one is compared with it and then either
// copied in its place or asked for its two strength values. The previous material itself is never
// changed.
MaterialPtr MakeLayerMaterial(const LayerMaterialRow& row, const CMaterialForZelk* previous)
{
    MaterialPtr m = NewMaterialOfModel(row.model);
    if (!m)
        return m;
    if (previous) {
        // An HD/GHE material read with the list file's code 2 is of the same
        // kind as a new one (code 1): its fitted curve must not be lost.
        const bool bothGhe = dynamic_cast<const CZelkGHEModel*>(previous) && dynamic_cast<CZelkGHEModel*>(m.get());
        if (previous->GetTypeCode() == m->GetTypeCode() || bothGhe) {
            if (MaterialPtr copy = CopyMaterial(*previous))
                m = copy;
        } else {
            m->SetFrictionAngle(previous->GetFrictionAngle());
            m->SetCohesion(previous->GetCohesion());
        }
    }
    // The row's values are written after the copy so that they replace the constants the copy
    // brought along.
    m->SetName(row.name);
    m->SetUnitWeight(RoundOrUnset(row.gammaT, 0.01));
    m->SetSaturatedUnitWeight(RoundOrUnset(row.gammaSat, 0.01));
    m->SetShearWaveVelocity(RoundOrUnset(row.vs, 0.001));
    const double g0 = IsNoValue(row.g0) ? NO_VALUE : row.g0 * 1000.0;
    if (row.model == kModelLaboratory) {
        m->SetG0(g0);
        m->SetPoissonRatio(row.nu);
        m->SetInitialDamping(row.h0);
    } else {
        m->SetG0(RoundOrUnset(g0, 0.01));
        m->SetPoissonRatio(RoundOrUnset(row.nu, 0.001));
        m->SetInitialDamping(RoundOrUnset(row.h0, 0.01));
    }
    return m;
}

MaterialList RebuildLayerMaterials(const std::vector<LayerMaterialRow>& rows, const MaterialList& previous)
{
    MaterialList list;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The lookup goes by row number, not by list.size(), which lags behind i once a row
        // without a model has been skipped.
        const CMaterialForZelk* before = i < previous.size() ? previous[i].get() : nullptr;
        MaterialPtr m = MakeLayerMaterial(rows[i], before);
        if (!m)
            continue;
        if (rows[i].model == kModelHD) {
            auto* ghe = static_cast<CZelkGHEModel*>(m.get());
            // A copied GHE material may still carry fitted parameters, so the ones are written
            // after MakeLayerMaterial has returned.
            ghe->SetC1Zero(1);
            ghe->SetC1Inf(1);
            ghe->SetC2Zero(1);
            ghe->SetC2Inf(1);
            ghe->SetAlpha(1);
            ghe->SetBeta(1);
        }
        list.push_back(m);
    }
    return list;
}

bool LayerConstantsComplete(const std::vector<LayerMaterialRow>& rows)
{
    for (const LayerMaterialRow& r : rows) {
        // Both weights are required although UnitWeight() uses just one of them for the row.
        if (IsNoValue(r.gammaSat) || IsNoValue(r.gammaT) || IsNoValue(r.g0) || IsNoValue(r.vs))
            return false;
        if (!r.base && IsNoValue(r.nu))
            return false;
    }
    return true;
}

bool LayerDampingComplete(const std::vector<LayerMaterialRow>& rows, const MaterialList& list)
{
    for (const LayerMaterialRow& r : rows) {
        if ((!r.base && r.model == kModelNone) || IsNoValue(r.h0))
            return false;
    }
    // The rows must be checked as well as the list: a row without a model adds no material, so the
    // list alone would not show the gap.
    return MaterialListHasModelParameters(list);
}
