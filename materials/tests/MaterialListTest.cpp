// The checks on a material list, the comparison that decides whether results
// must be computed again, and the list file's failure on an unknown model.
#include "MaterialList.h"
#include "MaterialText.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The rows below write absolute numbers next to these values, such as a G0 of 40000.004 or a Vs of
// 150.0004, so a change here must be carried into them. Friction angle and cohesion are both
// non-zero because a GHE entry fails the model check when either is 0.
void SetCommon(CMaterialForZelk& m)
{
    m.SetUnitWeight(18.0);
    m.SetSaturatedUnitWeight(19.0);
    m.SetPoissonRatio(0.45);
    m.SetShearWaveVelocity(150);
    m.SetG0(40000);
    m.SetInitialDamping(2);
    m.SetFrictionAngle(30);
    m.SetCohesion(10);
}

// None of the six constants is 1, so the entry is not an HD model and SetHDModel really changes
// it. The strength adjustment stays at the constructor's 1.0.
boost::shared_ptr<CZelkGHEModel> Ghe()
{
    boost::shared_ptr<CZelkGHEModel> m(new CZelkGHEModel);
    SetCommon(*m);
    m->SetC1Zero(1.1);
    m->SetC1Inf(0.2);
    m->SetC2Zero(0.8);
    m->SetC2Inf(2.0);
    m->SetAlpha(3);
    m->SetBeta(4);
    m->SetHmax(20);
    m->SetBetaH(1.2);
    return m;
}

// Takes the first rows of one fixed table, so Labo(4) differs from Labo(3) just by its last point.
// The count must lie between 0 and 4, the number of rows.
boost::shared_ptr<CZelkLaboDataModel> Labo(int points)
{
    boost::shared_ptr<CZelkLaboDataModel> m(new CZelkLaboDataModel);
    SetCommon(*m);
    const LabPoint table[] = {LabPoint(1e-5, 1.0, 1), LabPoint(2e-5, 0.9, 2), LabPoint(3e-5, 0.8, 3),
        LabPoint(4e-5, 0.7, 4)};
    for (int i = 0; i < points; ++i)
        m->AddLabPoint(table[i].strain, table[i].shearModulusRatio, table[i].damping);
    return m;
}

// Has no model values of its own, but still carries the friction angle and cohesion from
// SetCommon, which the comparison rows rely on.
boost::shared_ptr<CZelkIsoElasticVisoType> Visco()
{
    boost::shared_ptr<CZelkIsoElasticVisoType> m(new CZelkIsoElasticVisoType);
    SetCommon(*m);
    return m;
}

// A complete list: a GHE layer, a laboratory-data layer, a visco-elastic base.
MaterialList Sample()
{
    return {Ghe(), Labo(3), Visco()};
}

// Entry i must be a GHE material, since the cast gives null for another kind and the result is
// dereferenced. The reference stays valid while the list holds that entry.
CZelkGHEModel& GheAt(MaterialList& l, int i) { return *boost::dynamic_pointer_cast<CZelkGHEModel>(l[i]); }

} // namespace

// Each row makes one change to a complete list and asks two questions. Missing model parameters
// make the list incomplete too, but a list can have them all and still lack a common value, such
// as the Poisson's ratio of a layer.
TEST(MaterialListIsComplete, Cases)
{
    struct Case {
        const char* what;
        std::function<void(MaterialList&)> change;
        bool complete;
        bool hasModel;
    };
    // The last entry is treated as the base: it may lack nu, but not gamma_t or G0. A model placed
    // last is still checked as a model, so Labo(1) fails there. Three laboratory points are enough
    // and two are not.
    const Case cases[] = {
        {"as built", [](MaterialList&) {}, true, true},
        {"empty list", [](MaterialList& l) { l.clear(); }, true, true},
        {"nu of the last entry unset", [](MaterialList& l) { l[2]->SetPoissonRatio(NO_VALUE); }, true, true},
        {"nu of a layer unset", [](MaterialList& l) { l[1]->SetPoissonRatio(NO_VALUE); }, false, true},
        {"gamma_t of the base unset", [](MaterialList& l) { l[2]->SetUnitWeight(NO_VALUE); }, false, true},
        {"gamma_sat unset", [](MaterialList& l) { l[0]->SetSaturatedUnitWeight(NO_VALUE); }, false, true},
        {"Vs unset", [](MaterialList& l) { l[1]->SetShearWaveVelocity(NO_VALUE); }, false, true},
        {"G0 unset", [](MaterialList& l) { l[2]->SetG0(NO_VALUE); }, false, true},
        {"h0 unset", [](MaterialList& l) { l[0]->SetInitialDamping(NO_VALUE); }, false, true},
        {"GHE with c = 0", [](MaterialList& l) { l[0]->SetCohesion(0); }, false, false},
        {"GHE with phi = 0", [](MaterialList& l) { l[0]->SetFrictionAngle(0); }, false, false},
        {"GHE with phi unset", [](MaterialList& l) { l[0]->SetFrictionAngle(NO_VALUE); }, false, false},
        {"GHE with hmax = 0", [](MaterialList& l) { GheAt(l, 0).SetHmax(0); }, false, false},
        {"GHE with betah unset", [](MaterialList& l) { GheAt(l, 0).SetBetaH(NO_VALUE); }, false, false},
        {"GHE with adjustment 0", [](MaterialList& l) { GheAt(l, 0).SetStrengthAdjust(0); }, false, false},
        {"GHE with alpha unset", [](MaterialList& l) { GheAt(l, 0).SetAlpha(NO_VALUE); }, false, false},
        {"HD needs no constants", [](MaterialList& l) { GheAt(l, 0).SetHDModel(); }, true, true},
        {"laboratory data with 2 points", [](MaterialList& l) { l[1] = Labo(2); }, false, false},
        {"visco-elastic with phi unset", [](MaterialList& l) { l[2]->SetFrictionAngle(NO_VALUE); }, true, true},
        {"a model entry last", [](MaterialList& l) { l[2] = Labo(1); }, false, false},
    };
    for (const Case& c : cases) {
        // Entries are held by pointer, so a newly built list per row keeps one row's setters from
        // reaching the next.
        MaterialList list = Sample();
        c.change(list);
        EXPECT_EQ(MaterialListIsComplete(list), c.complete) << c.what;
        EXPECT_EQ(MaterialListHasModelParameters(list), c.hasModel) << c.what;
    }
}

TEST(MaterialListsEqual, Cases)
{
    struct Case {
        const char* what;
        std::function<void(MaterialList&)> change;
        bool equal;
    };
    // Values are compared after rounding, not by their distance: 18.001 and 18.004 are 0.003 apart
    // and equal, while 18.004 and 18.006 are 0.002 apart and differ. G0 is also rounded to 0.01,
    // Vs to 0.001 and the GHE constants to 0.00001, so 2.000004 still counts as 2. The base's nu
    // and phi count as changes here although completeness does not ask for them.
    const Case cases[] = {
        {"unchanged", [](MaterialList&) {}, true},
        // gamma_t to 0.01: 18.004 and 18.001 both round to 18.00; 18.006 is 18.01.
        {"gamma_t 18.001 against 18.004", [](MaterialList& l) { l[0]->SetUnitWeight(18.001); }, true},
        {"gamma_t 18.006 against 18.004", [](MaterialList& l) { l[0]->SetUnitWeight(18.006); }, false},
        {"G0 by 0.004", [](MaterialList& l) { l[1]->SetG0(40000.004); }, true},
        {"G0 by 0.006", [](MaterialList& l) { l[1]->SetG0(40000.006); }, false},
        {"Vs by 0.0004", [](MaterialList& l) { l[2]->SetShearWaveVelocity(150.0004); }, true},
        {"Vs by 0.0006", [](MaterialList& l) { l[2]->SetShearWaveVelocity(150.0006); }, false},
        {"h0 of the base", [](MaterialList& l) { l[2]->SetInitialDamping(2.5); }, false},
        {"nu of a layer", [](MaterialList& l) { l[0]->SetPoissonRatio(0.46); }, false},
        {"nu of the base", [](MaterialList& l) { l[2]->SetPoissonRatio(0.3); }, false},
        {"phi of the visco-elastic base", [](MaterialList& l) { l[2]->SetFrictionAngle(35); }, false},
        {"last entry of another model", [](MaterialList& l) { l[2] = Labo(3); }, false},
        {"a layer of another model", [](MaterialList& l) { l[1] = Ghe(); }, false},
        {"a GHE constant by 4e-6", [](MaterialList& l) { GheAt(l, 0).SetC2Inf(2.000004); }, true},
        {"a GHE constant by 6e-6", [](MaterialList& l) { GheAt(l, 0).SetC2Inf(2.000006); }, false},
        {"hmax", [](MaterialList& l) { GheAt(l, 0).SetHmax(21); }, false},
        {"strength adjustment", [](MaterialList& l) { GheAt(l, 0).SetStrengthAdjust(1.5); }, false},
        {"sigma'm is not an analysis value", [](MaterialList& l) { GheAt(l, 0).SetSigmaM(50); }, true},
        {"name and colours are not compared", [](MaterialList& l) {
             l[0]->SetName("other");
             // Blue differs from the default red, so the row does change a colour.
             GheAt(l, 0).SetHCurveColor(RGB(0, 0, 255));
         }, true},
        {"a lab point's G/G0 by 4e-6", [](MaterialList& l) {
             // The other two points repeat the table in Labo, leaving G/G0 of the first as the
             // sole difference; 1.000004 rounds to 1.00000.
             auto m = Labo(3);
             m->SetLabPoints({LabPoint(1e-5, 1.000004, 1), LabPoint(2e-5, 0.9, 2), LabPoint(3e-5, 0.8, 3)});
             l[1] = m;
         }, true},
        {"a lab point's h by 0.006", [](MaterialList& l) {
             auto m = Labo(3);
             m->SetLabPoints({LabPoint(1e-5, 1.0, 1.006), LabPoint(2e-5, 0.9, 2), LabPoint(3e-5, 0.8, 3)});
             l[1] = m;
         }, false},
        {"a lab point's strain by a little", [](MaterialList& l) {
             // The strains differ by 1e-12. Rounding to five decimals, as for G/G0, would hide
             // this, so strains need a far finer comparison.
             auto m = Labo(3);
             m->SetLabPoints({LabPoint(1.0000001e-5, 1.0, 1), LabPoint(2e-5, 0.9, 2), LabPoint(3e-5, 0.8, 3)});
             l[1] = m;
         }, false},
        {"one lab point more", [](MaterialList& l) { l[1] = Labo(4); }, false},
        {"one entry fewer", [](MaterialList& l) { l.pop_back(); }, false},
    };
    for (const Case& c : cases) {
        MaterialList a = Sample();
        // Both lists start at 18.004, which puts the rounding edge of 18.005 between it and the
        // 18.006 row.
        a[0]->SetUnitWeight(18.004);
        MaterialList b = Sample();
        b[0]->SetUnitWeight(18.004);
        c.change(b);
        EXPECT_EQ(MaterialListsEqual(a, b), c.equal) << c.what;
        // The result must not depend on which list comes first.
        EXPECT_EQ(MaterialListsEqual(b, a), c.equal) << c.what << " (the other way)";
        EXPECT_EQ(MaterialListsDiffer(a, b), !c.equal) << c.what;
    }
}

// An HD entry against a GHE entry with the same values but other C, alpha
// and beta is a change, whichever list holds the HD one.
TEST(MaterialListsEqual, HdAgainstGheIsAChange)
{
    MaterialList hd = Sample();
    GheAt(hd, 0).SetHDModel();
    const MaterialList ghe = Sample();
    // Both orders are needed: a comparison that skipped the constants after finding HD on one side
    // alone could pass in one direction.
    EXPECT_FALSE(MaterialListsEqual(hd, ghe));
    EXPECT_FALSE(MaterialListsEqual(ghe, hd));
    EXPECT_TRUE(MaterialListsEqual(MaterialList(), MaterialList()));
}

TEST(MaterialList, GetMaterialAt)
{
    const MaterialList list = Sample();
    EXPECT_EQ(GetMaterialAt(list, 0), list[0].get());
    EXPECT_EQ(GetMaterialAt(list, 2), list[2].get());
    // Index 3 is one past the end; it gives null, as a negative index does.
    EXPECT_EQ(GetMaterialAt(list, 3), nullptr);
    EXPECT_EQ(GetMaterialAt(list, -1), nullptr);
}

// An entry whose model code names no model fails the load, with a message
// that names the entry and the code; the list keeps what it held.
TEST(MaterialListFile, UnknownModelCodeFailsTheLoad)
{
    MaterialList list = Sample();
    MaterialTextWriter out;
    SaveMaterialList(out, list);
    QStringList lines = out.Lines();
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"//地層数", "3", "", "//材料選択", "1"}));
    // The search starts after the first marker, at index 3, and so finds the second entry's. The
    // check that follows stops the test if indexOf returns -1.
    const int second = lines.indexOf("//材料選択", 4);
    ASSERT_GT(second, 0);
    lines[second + 1] = "7";

    // One entry, against three in the file, makes any replacement show in the size.
    MaterialList target = {Visco()};
    MaterialTextReader in(lines);
    const MaterialListLoadResult r = LoadMaterialList(in, target);
    EXPECT_EQ(r.status, MaterialListLoadResult::Status::UnknownModelCode);
    // The entry index counts from 0, while the message counts from 1 and so must contain "2".
    EXPECT_EQ(r.entry, 1);
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(target.size(), 1u);
    const QString message = MaterialListLoadMessage(r);
    EXPECT_TRUE(message.contains("2") && message.contains("7")) << message.toStdString();

    // Code 2 reads a GHE text and keeps its code.
    lines = out.Lines();
    // The lines were taken afresh from the writer, so the 7 is gone; index 4 is the first entry's
    // code.
    lines[4] = "2";
    MaterialTextReader two(lines);
    ASSERT_TRUE(LoadMaterialList(two, target).Ok());
    // Three and not four: a successful load replaces the old entry instead of appending to it.
    ASSERT_EQ(target.size(), 3u);
    EXPECT_TRUE(dynamic_cast<CZelkGHEModel*>(target[0].get()));

    // A file cut short keeps the entries read and says where it stopped.
    MaterialTextReader cut(lines.mid(0, lines.size() - 10));
    const MaterialListLoadResult c = LoadMaterialList(cut, target);
    EXPECT_EQ(c.status, MaterialListLoadResult::Status::Unreadable);
    // The last entry ends in a settings block of 68 lines, so dropping ten cuts inside it, after
    // two whole entries.
    EXPECT_EQ(c.entry, 2);
    EXPECT_EQ(target.size(), 3u);
    EXPECT_FALSE(MaterialListLoadMessage(c).isEmpty());
}
