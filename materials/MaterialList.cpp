/*
 * Checks, compares, creates, saves and loads the materials of a list. The type code links these
 * tasks: it selects which parameters a material must have, and on loading it selects the class to
 * create before that object reads its own values. Checks and comparisons only read the lists;
 * loading builds a new list and hands it over at the end, with a result that a separate function
 * turns into a message for the user.
 */
#include "MaterialList.h"
#include "MaterialText.h"
#include "NumberText.h"
#include "UiLocale.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <cstddef>

namespace {

constexpr unsigned IDS_MATERIAL_UNKNOWN_MODEL = 65001;
constexpr unsigned IDS_MATERIAL_UNREADABLE = 65002;

bool Set(double v) { return HasValue(v); }

bool GheHasModelParameters(const CZelkGHEModel& m)
{
    if (!Set(m.GetFrictionAngle()) || !Set(m.GetCohesion()) || !Set(m.GetStrengthAdjust()))
        return false;
    // The HD model passes without these six curve parameters; any other GHE material needs them
    // all.
    if (!m.IsHDModel()) {
        for (double v : {m.GetAlpha(), m.GetBeta(), m.GetC1Zero(), m.GetC1Inf(), m.GetC2Zero(), m.GetC2Inf()})
            if (!Set(v))
                return false;
    }
    if (!Set(m.GetHmax()) || !Set(m.GetBetaH()))
        return false;
    // For these five a 0 counts as missing, just as an unset value does. The six curve parameters
    // above may be 0.
    for (double v : {m.GetFrictionAngle(), m.GetCohesion(), m.GetStrengthAdjust(), m.GetHmax(), m.GetBetaH()})
        if (v == 0)
            return false;
    return true;
}

bool HasModelParameters(const CMaterialForZelk& m)
{
    // The type code can be set or loaded independently of the object's class, so the cast confirms
    // the class. A code that does not fit the object yields false instead of a bad access.
    if (m.GetTypeCode() == CZelkGHEModel::kTypeCode) {
        const auto* ghe = dynamic_cast<const CZelkGHEModel*>(&m);
        return ghe && GheHasModelParameters(*ghe);
    }
    if (m.GetTypeCode() == CZelkLaboDataModel::kTypeCode) {
        const auto* labo = dynamic_cast<const CZelkLaboDataModel*>(&m);
        return labo && labo->GetLabPointCount() >= 3;
    }
    return true;
}

// Compares rounded values, which is not a tolerance. With step 0.01, 17.996 and 18.004 are the
// same (both 18.00), while 18.004 and 18.006 differ (18.00 and 18.01), although they lie closer
// together.
bool Same(double a, double b, double step) { return RoundToStep(a, step) == RoundToStep(b, step); }

bool GheEqual(const CZelkGHEModel& a, const CZelkGHEModel& b)
{
    return Same(a.GetStrengthAdjust(), b.GetStrengthAdjust(), 1e-5) && Same(a.GetAlpha(), b.GetAlpha(), 1e-5)
        && Same(a.GetBeta(), b.GetBeta(), 1e-5) && Same(a.GetC1Zero(), b.GetC1Zero(), 1e-5)
        && Same(a.GetC1Inf(), b.GetC1Inf(), 1e-5) && Same(a.GetC2Zero(), b.GetC2Zero(), 1e-5)
        && Same(a.GetC2Inf(), b.GetC2Inf(), 1e-5) && Same(a.GetHmax(), b.GetHmax(), 1e-5)
        && Same(a.GetBetaH(), b.GetBetaH(), 1e-5);
}

// Names, reserved values and fitting settings take no part, so materials that differ only in these
// count as equal.
bool EntriesEqual(const CMaterialForZelk& a, const CMaterialForZelk& b)
{
    if (a.GetTypeCode() != b.GetTypeCode())
        return false;
    if (!Same(a.GetUnitWeight(), b.GetUnitWeight(), 0.01)
        || !Same(a.GetSaturatedUnitWeight(), b.GetSaturatedUnitWeight(), 0.01)
        || !Same(a.GetPoissonRatio(), b.GetPoissonRatio(), 0.001)
        || !Same(a.GetShearWaveVelocity(), b.GetShearWaveVelocity(), 0.001) || !Same(a.GetG0(), b.GetG0(), 0.01)
        || !Same(a.GetInitialDamping(), b.GetInitialDamping(), 0.01)
        || !Same(a.GetFrictionAngle(), b.GetFrictionAngle(), 0.01) || !Same(a.GetCohesion(), b.GetCohesion(), 0.01))
        return false;
    const auto* gheA = dynamic_cast<const CZelkGHEModel*>(&a);
    const auto* gheB = dynamic_cast<const CZelkGHEModel*>(&b);
    // Equal type codes do not prove equal classes. Past this test both pointers are null or both
    // are set, so testing gheA alone is enough below.
    if ((gheA == nullptr) != (gheB == nullptr))
        return false;
    if (gheA && !GheEqual(*gheA, *gheB))
        return false;
    const auto* laboA = dynamic_cast<const CZelkLaboDataModel*>(&a);
    const auto* laboB = dynamic_cast<const CZelkLaboDataModel*>(&b);
    if ((laboA == nullptr) != (laboB == nullptr))
        return false;
    // The vectors compare their sizes first, then point by point with LabPoint's own rounding; the
    // same points in another order are unequal.
    if (laboA && laboA->GetLabPoints() != laboB->GetLabPoints())
        return false;
    return true;
}

} // namespace

bool MaterialListIsComplete(const MaterialList& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CMaterialForZelk* m = list[i].get();
        if (!m)
            return false;
        if (!Set(m->GetUnitWeight()) || !Set(m->GetSaturatedUnitWeight()))
            return false;
        // The last entry is the analysis base and may leave Poisson's ratio unset. In a list of
        // three, entries 0 and 1 need it and entry 2 does not.
        if (i + 1 < list.size() && !Set(m->GetPoissonRatio()))
            return false;
        if (!Set(m->GetShearWaveVelocity()) || !Set(m->GetG0()) || !Set(m->GetInitialDamping()))
            return false;
        if (!HasModelParameters(*m))
            return false;
    }
    return true;
}

bool MaterialListHasModelParameters(const MaterialList& list)
{
    for (const MaterialPtr& m : list)
        if (!m || !HasModelParameters(*m))
            return false;
    return true;
}

bool MaterialListsEqual(const MaterialList& a, const MaterialList& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Two empty entries at the same position match; an empty one against a material does not.
        // The entries are dereferenced only after this test.
        if (!a[i] || !b[i]) {
            if (a[i] != b[i])
                return false;
            continue;
        }
        if (!EntriesEqual(*a[i], *b[i]))
            return false;
    }
    return true;
}

CMaterialForZelk* GetMaterialAt(const MaterialList& list, int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(n)].get();
}

MaterialPtr CreateMaterialForCode(int code)
{
    switch (code) {
    case CZelkIsoElasticVisoType::kTypeCode:
        return MaterialPtr(new CZelkIsoElasticVisoType);
    case CZelkGHEModel::kTypeCode:
    // Code 2 creates the same class as code 1.
    case 2:
        return MaterialPtr(new CZelkGHEModel);
    case CZelkLaboDataModel::kTypeCode:
        return MaterialPtr(new CZelkLaboDataModel);
    default:
        // An unknown code gives an empty pointer, which the caller must test before use.
        return MaterialPtr();
    }
}

void SaveMaterialList(MaterialTextWriter& out, const MaterialList& list)
{
    out.Line(QStringLiteral("//地層数"));
    out.Int(static_cast<int>(list.size()));
    for (const MaterialPtr& m : list) {
        out.Line(QString());
        out.Line(QStringLiteral("//材料選択"));
        // The code stands ahead of the material because loading needs it to choose the class. The
        // common values contain it a second time, and loading reads both.
        out.Int(m->GetTypeCode());
        m->Save(out);
    }
}

MaterialListLoadResult LoadMaterialList(MaterialTextReader& in, MaterialList& list)
{
    MaterialListLoadResult result;
    QString label;
    int count = 0;
    if (!in.Word(label) || !in.Int(count)) {
        result.status = MaterialListLoadResult::Status::Unreadable;
        return result;
    }
    // Reading goes into a separate list, so the early returns leave the caller's list as it was.
    MaterialList read;
    for (int i = 0; i < count; ++i) {
        int code = -1;
        if (!in.Word(label) || !in.Int(code)) {
            result.status = MaterialListLoadResult::Status::Unreadable;
            result.entry = i;
            // Unlike the return for an unknown code, this break still reaches the hand-over below,
            // so the materials read so far replace the caller's list.
            break;
        }
        MaterialPtr m = CreateMaterialForCode(code);
        if (!m) {
            result.status = MaterialListLoadResult::Status::UnknownModelCode;
            result.entry = i;
            result.code = code;
            return result;
        }
        const bool whole = m->Load(in);
        // Added before the outcome is tested, so a partly read material is kept. If the third of
        // five breaks off, the list ends up with three and the result names entry 2.
        read.push_back(m);
        if (!whole) {
            result.status = MaterialListLoadResult::Status::Unreadable;
            result.entry = i;
            break;
        }
    }
    list = std::move(read);
    return result;
}

QString MaterialListLoadMessage(const MaterialListLoadResult& result)
{
    switch (result.status) {
    case MaterialListLoadResult::Status::Ok:
        return QString();
    case MaterialListLoadResult::Status::UnknownModelCode:
        // Entries count from 0 in the result and from 1 in the message, so entry 2 is shown as 3.
        return LoadResString(IDS_MATERIAL_UNKNOWN_MODEL).arg(result.entry + 1).arg(result.code);
    case MaterialListLoadResult::Status::Unreadable:
        return LoadResString(IDS_MATERIAL_UNREADABLE).arg(result.entry + 1);
    }
    return QString();
}
