/*
 * Turns one column analysis into the engine's seven text files and runs the engine on them.
 * FillEqFemJob builds a job from the editor's settings, and Check tests a job before
 * EqFemInputWriter lays it out in the work folder. Run ties the steps together: check, write, then
 * an EqFemSolverJob that starts from the list file and fills the result vector. The two public
 * runs differ in the pull-back flag and in the member that receives the result. The helpers at the
 * top fix the number form, the line ends and the material kinds that the written files share.
 */
#include "EqFemJob.h"

#include "EqFemSolverJob.h"
#include "ResponseAnalysisIds.h"
#include "ResponseAnalysisSetting.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The engine's element type and block code of a material, by its class.
enum class BlockKind { None, Elastic, Ghe, Lab };

// The first cast that succeeds decides, and dynamic_cast also accepts derived classes, so the
// order matters if one of these classes derives from another. A null pointer and an unlisted class
// both give None, which Check turns into a failure before a run.
BlockKind KindOf(const CMaterialForZelk* m)
{
    if (!m)
        return BlockKind::None;
    if (dynamic_cast<const CZelkGHEModel*>(m))
        return BlockKind::Ghe;
    if (dynamic_cast<const CZelkLaboDataModel*>(m))
        return BlockKind::Lab;
    if (dynamic_cast<const CZelkIsoElasticVisoType*>(m))
        return BlockKind::Elastic;
    return BlockKind::None;
}

// The type column of the element file. The last arm gives 2 for laboratory data and would give it
// for None as well, which Check keeps out of a run.
int ElementType(BlockKind k)
{
    return k == BlockKind::Elastic ? 5 : k == BlockKind::Ghe ? 4 : 2;
}

// The code that heads a material block. It matches the element type for the elastic and GHE kinds
// but not for laboratory data, which is type 2 in the element file and code 100 here, so the two
// functions cannot be merged.
const char* BlockCode(BlockKind k)
{
    return k == BlockKind::Elastic ? "5" : k == BlockKind::Ghe ? "4" : "100";
}

// Numbers in the general form of "%g", but with as many digits as it takes to
// read back the same double: six digits would round the times of the record
// (t = 7.99609375 s becomes 7.99609) and shift its samples.
QString G(double v)
{
    char buf[40];
    // Six digits are the floor, as in plain "%g", and also what an infinity or NaN is written
    // with, since those have no digits to count.
    int precision = 6;
    if (std::isfinite(v)) {
        // The shortest scientific form that reads back holds the digits needed.
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        // Only the digits before the exponent count: 7.99609375 is first written as
        // 7.99609375e+00, which gives 9, and the general form with precision 9 then reads
        // 7.99609375.
        int digits = 0;
        for (const char* c = buf; c < r.ptr && *c != 'e'; ++c)
            digits += (*c >= '0' && *c <= '9') ? 1 : 0;
        // Short numbers keep their look, because the general form drops trailing zeros: 0.5 needs
        // one digit, is written with precision 6 and still reads 0.5. 1234567 needs seven and
        // comes out in full instead of as 1.23457e+06.
        precision = std::max(precision, digits);
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    // to_chars puts no terminating zero behind the text, so the length has to be passed along.
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString I(long long v)
{
    return QString::number(v);
}

class FileText {
public:
    void Line(const QString& text) { m_text += text + QLatin1Char('\n'); }
    void Line(const char16_t* text) { Line(QString::fromUtf16(text)); }
    void Item(const char16_t* label, const QString& value)
    {
        Line(label);
        Line(value);
    }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

// The name is put straight behind the folder, so the folder must end with a separator or be empty.
// The result of Close is what decides success; WriteString reports nothing here.
bool Write(const std::string& folder, const char* name, const QString& text)
{
    CTextFile file;
    // A new file each run: the last run's file rewritten in place costs a disk flush.
    if (!file.Open(QString::fromStdString(folder) + QString::fromLatin1(name), CTextFile::modeRecreate))
        return false;
    file.WriteString(text);
    return file.Close();
}

// Two rule lengths exist, and a length other than 79 gives the 40 rule. The strings are static, so
// the returned reference stays valid.
const QString& Slashes(int n)
{
    static const QString s79(79, QLatin1Char('/'));
    static const QString s40(40, QLatin1Char('/'));
    return n == 79 ? s79 : s40;
}

// The values are positional: the number in brackets in each label is the place of the value in the
// block, so a line added, dropped or moved shifts all that follow. Weights become densities by
// dividing by g and 1000: 17640 with g = 9.8 gives 1.8 t/m3. The kind must be the one KindOf gives
// for m.
void WriteMaterialBlock(FileText& t, const CMaterialForZelk& m, BlockKind kind, double g, double waterWeight)
{
    t.Item(u"//識別番号", QString::fromLatin1(BlockCode(kind)));
    t.Item(u"//ρ [ 0 ] [ t / m^3 ] γt[kN/m3] = ρ g [m/sec^2] ", G(m.GetUnitWeight() / g / 1000));
    t.Item(u"//ρ [ 1 ] [ t / m^3 ] γsat[kN/m3] = ρ g [m/sec^2] ", G(m.GetSaturatedUnitWeight() / g / 1000));
    t.Item(u"//ρw [ 2 ] [ t / m^3 ] γw[kN/m3] = ρ g [m/sec^2] ", G(waterWeight / g / 1000));
    t.Item(u"//G0 [ 3 ] [kN/m^2]", G(m.GetG0() / 1000));
    t.Item(u"//ν0 [ 4 ] [ - ]", G(m.GetPoissonRatio()));
    const double h0 = m.GetInitialDamping();
    t.Item(u"//減衰定数 [ 5 ] [ - ]", h0 < 0.001 ? QStringLiteral("0.001") : G(h0 / 100));
    const QString nu = G(m.GetPoissonRatio());
    switch (kind) {
    case BlockKind::Elastic:
        t.Item(u"//静的ポアソン比[6][-]:σx計算用", nu);
        break;
    case BlockKind::Ghe: {
        // The unchecked cast holds because KindOf has already identified the class by
        // dynamic_cast.
        const auto& ghe = static_cast<const CZelkGHEModel&>(m);
        t.Item(u"//内部摩擦角φ [ 6 ] [ ゜ ]", G(ghe.GetFrictionAngle()));
        t.Item(u"//粘着力 C [ 7 ] [ kPa = kN/m^2]", G(ghe.GetCohesion() / 1000));
        t.Item(u"//α [ 8 ] [ - ]", G(ghe.GetAlpha()));
        t.Item(u"//β [ 9 ] [ - ]", G(ghe.GetBeta()));
        t.Item(u"//C1(0) [ 10 ]  [ - ]", G(ghe.GetC1Zero()));
        t.Item(u"//C1(∞） [ 11 ] [ - ]", G(ghe.GetC1Inf()));
        t.Item(u"//C2(0) [ 12 ]  [ - ]", G(ghe.GetC2Zero()));
        t.Item(u"//C2(∞） [ 13 ] [ - ]", G(ghe.GetC2Inf()));
        t.Item(u"//βh[14]", G(ghe.GetBetaH()));
        t.Item(u"//Hmax[15]", G(ghe.GetHmax() / 100));
        t.Item(u"//せん断力パラメータ[16]", G(ghe.GetStrengthAdjust()));
        t.Item(u"//静的ポアソン比[17][-]:σx計算用", nu);
        break;
    }
    case BlockKind::Lab: {
        const auto& lab = static_cast<const CZelkLaboDataModel&>(m);
        const std::vector<LabPoint>& points = lab.GetLabPoints();
        t.Item(u"//静的ポアソン比[6]:σx計算用", nu);
        // The count comes before three separate runs of values, not rows of triples: three points
        // give 3, then three strains, three stiffness ratios and three damping values. All the
        // runs follow the order of the points.
        t.Item(u"//データ数[ 7 ] [ - ]", I(static_cast<long long>(points.size())));
        t.Line(u"//γ[ - ]");
        for (const LabPoint& p : points)
            t.Line(G(p.strain));
        t.Line(u"//G/G0[ - ]");
        for (const LabPoint& p : points)
            t.Line(G(p.shearModulusRatio));
        t.Line(u"//ｈ[ % ]");
        for (const LabPoint& p : points)
            t.Line(G(p.damping / 100));
        break;
    }
    case BlockKind::None:
        break;
    }
    t.Line(Slashes(40));
}

} // namespace

// Indexes are stored from 0 and shown from 1 where they name an element or a segment. The input
// node, the layer number and the counts are shown as stored. The switch has no default, so a
// compiler can warn when a new status has no message.
QString EqFemJobCheckMessage(const EqFemJobCheck& c)
{
    using S = EqFemJobCheck::Status;
    switch (c.status) {
    case S::Ok:
        return QString();
    case S::NoNodes:
        return LoadResString(IDS_JOB_NO_NODES);
    case S::NodesNotDescending:
        return LoadResString(IDS_JOB_NODES_NOT_DESCENDING).arg(c.index + 1);
    case S::NoRecord:
        return LoadResString(IDS_JOB_NO_RECORD);
    case S::BadTimeStep:
        return LoadResString(IDS_JOB_BAD_TIME_STEP);
    case S::BadMaxFrequency:
        return LoadResString(IDS_JOB_BAD_MAX_FREQUENCY);
    case S::MaterialCountMismatch:
        // For this status the index field holds the number of elements expected, not a position,
        // and count holds the materials found.
        return LoadResString(IDS_JOB_MATERIAL_COUNT).arg(c.index).arg(c.count);
    case S::MissingMaterial:
        return LoadResString(IDS_JOB_MISSING_MATERIAL).arg(c.index + 1);
    case S::UnknownMaterialKind:
        return LoadResString(IDS_JOB_UNKNOWN_MATERIAL).arg(c.index + 1);
    case S::InputNodeOutOfRange:
        return LoadResString(IDS_JOB_INPUT_NODE).arg(c.index);
    case S::BadBase:
        return LoadResString(IDS_JOB_BAD_BASE);
    case S::NoMaterials:
        return LoadResString(IDS_JOB_NO_MATERIALS);
    case S::NoSegments:
        return LoadResString(IDS_JOB_NO_SEGMENTS);
    case S::SegmentWithoutSoil:
        return LoadResString(IDS_JOB_SEGMENT_WITHOUT_SOIL).arg(c.index + 1).arg(c.count);
    case S::MaterialListTooShort:
        return LoadResString(IDS_JOB_MATERIAL_LIST_SHORT).arg(c.index + 1).arg(c.count);
    case S::ElementOutsideColumn:
        return LoadResString(IDS_JOB_ELEMENT_OUTSIDE).arg(c.index + 1);
    }
    return QString();
}

// The first failure ends the check, and the order matters: the node count is settled first because
// the element count and the input node range are derived from it. Tolerance, strain ratio,
// iteration count and water level are not tested here.
EqFemJobCheck EqFemJob::Check(bool pullBackRun) const
{
    using S = EqFemJobCheck::Status;
    EqFemJobCheck c;
    auto fail = [&c](S s, int index = -1, int count = -1) {
        c.status = s;
        c.index = index;
        c.count = count;
        return c;
    };
    const int nodes = static_cast<int>(m_nodeElevations.size());
    if (nodes < 2)
        return fail(S::NoNodes);
    // Written as a negated comparison so that a NaN elevation fails too, not only equal or rising
    // ones. Elevations 10, 8, 8 fail at index 1, which the message shows as element 2.
    for (int i = 0; i + 1 < nodes; ++i)
        if (!(m_nodeElevations[static_cast<size_t>(i)] > m_nodeElevations[static_cast<size_t>(i + 1)]))
            return fail(S::NodesNotDescending, i);
    if (m_record.empty())
        return fail(S::NoRecord);
    if (!(m_timeStep > 0) || !std::isfinite(m_timeStep))
        return fail(S::BadTimeStep);
    if (!(m_maxFrequency > 0) || !std::isfinite(m_maxFrequency))
        return fail(S::BadMaxFrequency);
    const int elements = nodes - 1;
    if (static_cast<int>(m_materials.size()) != elements)
        return fail(S::MaterialCountMismatch, elements, static_cast<int>(m_materials.size()));
    for (int i = 0; i < elements; ++i) {
        const CMaterialForZelk* m = m_materials[static_cast<size_t>(i)].get();
        if (!m)
            return fail(S::MissingMaterial, i);
        if (KindOf(m) == BlockKind::None)
            return fail(S::UnknownMaterialKind, i);
    }
    if (pullBackRun && (m_inputNode < 0 || m_inputNode >= nodes))
        return fail(S::InputNodeOutOfRange, m_inputNode);
    // Zero damping is allowed in the base, while its weight and velocity must be above 0. The
    // negated form also rejects NaN.
    if (!(m_baseUnitWeight > 0) || !(m_baseVs > 0) || !(m_baseDamping >= 0))
        return fail(S::BadBase);
    return c;
}

// Expects a job that passed Check. The guards for short lists only keep the indexing in range when
// it is called without one; they do not make the files usable.
bool EqFemInputWriter(const EqFemJob& job, const std::string& folder, bool pullBackRun)
{
    const int nodes = static_cast<int>(job.m_nodeElevations.size());
    const int elements = std::max(nodes - 1, 0);
    // The part above the input node is dropped for a pull-back to an outcrop.
    int s = 0;
    // With five nodes and input node 2, s is 2: nodes 2 to 4 and elements 2 and 3 are written and
    // become nodes 0 to 2 and elements 0 and 1. The inner max keeps the clamp's upper bound from
    // falling below its lower one when there are no nodes.
    if (job.m_pullBackAnalysis && job.m_outcrop)
        s = std::clamp(job.m_inputNode, 0, std::max(nodes - 1, 0));
    bool ok = true;

    FileText list;
    list.Line(Slashes(79));
    list.Line(u"//FILE ADRESS");
    list.Line(Slashes(79));
    list.Line(u"//モデル用定数データ");
    list.Line(u"ConstantData_EQFEM_FF.inp");
    list.Line(u"//加速度データX");
    list.Line(u"AcceralationX.inp");
    list.Line(u"//節点データ");
    list.Line(u"NodeData_FF.inp");
    list.Line(u"//要素データ");
    list.Line(u"EleData_FF.inp");
    list.Line(u"//要素ごとの物性データ");
    list.Line(u"ElemConstData_EQFEM_FF.inp");
    list.Line(u"//2次元FEMの節点番号");
    list.Line(u"TwoDNodeNum_FF.inp");
    // Write stands to the left of && so that the remaining files are still attempted after a
    // failure; with ok first, the short circuit would skip them.
    ok = Write(folder, EqFemJob::kListFileName, list.Text()) && ok;

    FileText record;
    record.Line(QStringLiteral("seismic,") + G(job.m_timeStep) + QStringLiteral(",1.0"));
    // Each time is the index times the step, not a running sum, so rounding errors do not build up
    // over a long record: sample 1000 at a step of 0.01 is written as 10.
    for (size_t i = 0; i < job.m_record.size(); ++i)
        record.Line(G(static_cast<double>(i) * job.m_timeStep) + QLatin1Char(',') + G(job.m_record[i]));
    ok = Write(folder, "AcceralationX.inp", record.Text()) && ok;

    FileText k;
    k.Item(u"//最大周波数", G(job.m_maxFrequency));
    k.Item(u"//補間間隔", QStringLiteral("0"));
    k.Item(u"//刻み幅", G(job.m_timeStep));
    k.Item(u"//何％だと抜けるか？", G(job.m_tolerance));
    k.Item(u"//どこのひずみを用いるか？", G(job.m_strainRatio));
    k.Item(u"//最大繰り返し回数", I(job.m_maxIterations));
    k.Item(u"//側方向境界条件の種類", QStringLiteral("0"));
    k.Item(u"//何番目の節点に地震波を入力するか", I(job.m_outcrop && pullBackRun ? 0 : job.m_inputNode));
    // The base weight was already divided by 1000 when the job was filled, so only gravity is left
    // to divide by: 19.6 with g = 9.8 gives 2, on the same scale as the material densities.
    k.Item(u"//ρ密度", G(job.m_baseUnitWeight / job.m_gravity));
    k.Item(u"//Vsせん断波速度", G(job.m_baseVs));
    k.Item(u"//h減衰定数", G(job.m_baseDamping));
    k.Item(u"//波形引き戻しするかしないか", I(pullBackRun ? 1 : 0));
    ok = Write(folder, "ConstantData_EQFEM_FF.inp", k.Text()) && ok;

    FileText n;
    for (int i = s; i < nodes; ++i)
        n.Line(G(job.m_nodeElevations[static_cast<size_t>(i)]) + QStringLiteral("\t0.0"));
    ok = Write(folder, "NodeData_FF.inp", n.Text()) && ok;

    FileText e;
    const int materials = static_cast<int>(job.m_materials.size());
    for (int i = s; i < elements; ++i) {
        const CMaterialForZelk* m = i < materials ? job.m_materials[static_cast<size_t>(i)].get() : nullptr;
        const double middle = (job.m_nodeElevations[static_cast<size_t>(i)]
                               + job.m_nodeElevations[static_cast<size_t>(i + 1)]) / 2;
        // An element is put wholly on one side of the water level by its middle. From 4 to 2 with
        // water at 3 the middle is 3, and equality counts as above, so the side is 1.
        const int side = middle >= job.m_waterLevel ? 1 : -1;
        // Index and nodes are shifted by s to match the shortened node file: with s = 2, element 3
        // is written as index 1 between nodes 1 and 2.
        e.Line(I(i - s) + QLatin1Char('\t') + I(ElementType(KindOf(m))) + QLatin1Char('\t') + I(side)
               + QLatin1Char('\t') + I(i - s) + QLatin1Char('\t') + I(i - s + 1));
    }
    ok = Write(folder, "EleData_FF.inp", e.Text()) && ok;

    FileText mat;
    mat.Line(Slashes(79));
    mat.Line(u"//Material Data");
    mat.Line(Slashes(79));
    mat.Line(u"//材料物性個数");
    if (materials > s) {
        mat.Line(I(materials - s));
        for (int i = s; i < materials; ++i) {
            const CMaterialForZelk* m = job.m_materials[static_cast<size_t>(i)].get();
            const BlockKind kind = KindOf(m);
            // The count written above includes materials of every kind, so it equals the number of
            // blocks only because Check refuses a material that has none.
            if (kind != BlockKind::None)
                WriteMaterialBlock(mat, *m, kind, job.m_gravity, job.m_waterUnitWeight);
        }
    }
    ok = Write(folder, "ElemConstData_EQFEM_FF.inp", mat.Text()) && ok;

    // The list file names this one, so it is created even though it has no content.
    ok = Write(folder, "TwoDNodeNum_FF.inp", QString()) && ok;
    return ok;
}

bool EqFemJob::RunResponseRatio(const std::atomic<bool>* stop, std::atomic<int>* progress,
                                std::atomic<double>* averageChange, const std::string& workFolder)
{
    return Run(false, stop, progress, averageChange, workFolder, m_responsePeaks);
}

bool EqFemJob::RunPullBack(const std::atomic<bool>* stop, std::atomic<int>* progress,
                           std::atomic<double>* averageChange, const std::string& workFolder)
{
    return Run(true, stop, progress, averageChange, workFolder, m_pulledBackWave);
}

bool EqFemJob::Run(bool pullBackRun, const std::atomic<bool>* stop, std::atomic<int>* progress,
                   std::atomic<double>* averageChange, const std::string& workFolder, std::vector<double>& result)
{
    // Cleared before anything can fail, so a failed check or write does not leave the result of an
    // earlier run behind.
    result.clear();
    if (!Check(pullBackRun).Ok())
        return false;
    if (!EqFemInputWriter(*this, workFolder, pullBackRun))
        return false;
    EqFemSolverJob solver(workFolder + kListFileName, workFolder);
    solver.SetEquivalentLinear(m_equivalentLinear);
    // Only the response run asks for the ratio output; a pull-back run returns the wave through
    // the same vector.
    solver.SetRatioOutput(!pullBackRun);
    solver.SetThreadCount(m_threadCount);
    return solver.Run(stop, progress, averageChange, &result);
}

std::string EqFemWorkFolder(const clsKoResData& host)
{
    QString folder = host.m_ProjectFolder;
    // An empty folder stays empty, since adding a slash would turn the current directory into the
    // root. Either kind of slash at the end is accepted as it is.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return QFile::encodeName(folder).toStdString();
}

EqFemJobCheck FillEqFemJob(const ResponseAnalysisSetting& settings, EqFemJob& job, double waterUnitWeight)
{
    using S = EqFemJobCheck::Status;
    EqFemJobCheck c;
    auto fail = [&c](S s, int index = -1, int count = -1) {
        c.status = s;
        c.index = index;
        c.count = count;
        return c;
    };
    const clsKoResData* host = settings.m_hostData;
    if (settings.m_materials.empty() || !host)
        return fail(S::NoMaterials);
    const std::vector<SoilColumnSegment>& segments = settings.m_segments;
    if (segments.empty())
        return fail(S::NoSegments);
    // Position j of the material list belongs to segment j only when every
    // segment has its soil and the list holds one more entry, the base.
    for (size_t j = 0; j < segments.size(); ++j) {
        const int layer = segments[j].m_Layer;
        // Layer numbers start at 1, so the highest valid one equals the number of soils.
        if (layer < 1 || layer > host->m_Soils.GetCount())
            return fail(S::SegmentWithoutSoil, static_cast<int>(j), layer);
    }
    // The first segment without an entry of its own is the one the base
    // entry would stand in for.
    if (settings.m_materials.size() < segments.size() + 1)
        return fail(S::MaterialListTooShort, static_cast<int>(settings.m_materials.size()) - 1,
                    static_cast<int>(settings.m_materials.size()));
    const std::vector<double>& nodes = settings.m_nodeElevations;
    if (nodes.size() < 2)
        return fail(S::NoNodes);
    // Gathered in a local list and moved into the job at the very end, because the loop below can
    // still fail and the job must then be unchanged.
    MaterialList materials;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const double middle = (nodes[i] + nodes[i + 1]) * 0.5;
        const size_t before = materials.size();
        for (size_t j = 0; j < segments.size(); ++j)
            if (segments[j].m_Bottom < middle && middle < segments[j].m_Top)
                materials.push_back(settings.m_materials[j]);
        // Exactly one segment must hold the middle. None is found when the middle lies outside the
        // column or exactly on a boundary, as both comparisons are strict; overlapping segments
        // would add two materials and shift the later ones.
        if (materials.size() != before + 1)
            return fail(S::ElementOutsideColumn, static_cast<int>(i));
    }
    const CMaterialForZelk& base = *settings.m_materials.back();

    job.m_record = settings.m_analysisInputWave;
    job.m_nodeElevations = nodes;
    job.m_waterLevel = host->GetWaterLevelAtPosition();
    job.m_waterUnitWeight = waterUnitWeight;
    job.m_equivalentLinear = settings.m_equivalentLinear;
    // With both flags off the writer starts at node 0 and keeps the whole column.
    job.m_pullBackAnalysis = false;
    job.m_outcrop = false;
    job.m_maxFrequency = settings.m_maxFrequency;
    job.m_timeStep = host->m_ResWave.m_TimeStep;
    // The settings hold percentages and the job fractions: the default tolerance of 5 becomes 0.05
    // and the default strain ratio of 65 becomes 0.65.
    job.m_tolerance = settings.m_tolerance / 100;
    job.m_strainRatio = settings.m_strainRatio / 100;
    // The settings count is unsigned; capping it first keeps a value above INT_MAX from turning
    // negative in the cast.
    job.m_maxIterations = static_cast<int>(std::min<unsigned>(settings.m_maxIterations, INT_MAX));
    job.m_inputNode = static_cast<int>(nodes.size()) - 1;
    job.m_baseUnitWeight = base.GetSaturatedUnitWeight() / 1000;
    job.m_baseVs = base.GetShearWaveVelocity();
    job.m_baseDamping = base.GetInitialDamping() / 100;
    job.m_materials = std::move(materials);
    return c;
}
