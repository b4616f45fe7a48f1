/*
 * Holds the settings of the one-dimensional analysis, saves and loads them as two text files, and
 * recomputes what depends on them. Recompute is the hub: for each kind of change it drops stale
 * results and then rebuilds, in order, the materials, the mesh, the pulled-back spectrum, the use
 * times and the height correction, as far as that change reaches. Each stage reads members that
 * earlier stages filled, so the order counts. The host data is shared state: the wave, the soils
 * and the ratio rows live there, and without a host most steps do nothing or report failure.
 */
#include "ResponseAnalysisSetting.h"

#include "MaterialList.h"
#include "MaterialText.h"
#include "NumberText.h"
#include "ResponseAnalysisIds.h"
#include "Spectra.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

// The labels of "vantrl_EqRoot.inp", in file order.
const char16_t* const kLabelMaxFrequency = u"//最大周波数";
const char16_t* const kLabelAutoMesh = u"//メッシュ幅設定方法";
const char16_t* const kLabelMeshWidth = u"//メッシュ幅";
const char16_t* const kLabelEquivalentLinear = u"//等価線形か";
const char16_t* const kLabelTolerance = u"//許容誤差";
const char16_t* const kLabelStrain = u"//ひずみ";
const char16_t* const kLabelIterations = u"//最大繰り返し回数";
const char16_t* const kLabelG0Method = u"//せん断剛性G0の入力方法";
const char16_t* const kLabelPullBack = u"//引き戻し解析か";
const char16_t* const kLabelInputNode = u"//地震波を入力する節点番号";
const char16_t* const kLabelObservationY = u"//観測位置Y";
const char16_t* const kLabelOutcrop = u"//露頭フラグ";
const char16_t* const kLabelPulledBackWave = u"//引き戻し波形";
const char16_t* const kLabelHeightCorrection = u"//任意の補正係数を利用するか";
const char16_t* const kLabelCoefficient = u"//任意の補正係数";
const char16_t* const kLabelUseStart = u"//ORVAD使用時間(開始時刻)";
const char16_t* const kLabelUseEnd = u"//ORVAD使用時間(終了時刻)";

// The layer bottom a grid point snaps to.
constexpr double kNodeSnap = 1e-5;
// More grid steps than this over the column: the width is not a usable one.
constexpr double kMaxGridSteps = 1e6;
// The ratio row the one-dimensional method leaves before its first run.
constexpr double kPlaceholderRowHeight = -10001;

// Six significant digits, so a saved value can come back slightly changed: 123.456789 is written
// as 123.457.
QString Real(double v)
{
    return QString::number(v, 'g', 6);
}

QString Flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

double R3(double v)
{
    return RoundToStep(v, 0.001);
}

// The settings file read as a stream reads it: whitespace-delimited labels,
// and numbers that end at the first character that cannot belong to them
// (so that a label written right behind a number is read as the next token).
class SettingsScanner {
public:
    explicit SettingsScanner(const QString& text) : m_text(text.toStdString()) {}

    // Steps over one token without comparing it to the expected label, so fields are told apart by
    // their order alone. A label containing a space would count as two tokens and throw off every
    // read after it.
    bool Label()
    {
        if (!SkipSpace())
            return false;
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]))
            ++m_pos;
        return true;
    }

    // Fails on text that is no number, on a value out of range for a double, and on the "inf" and
    // "nan" that from_chars accepts. The target is written only on success, so a field keeps its
    // old value.
    bool Real(double& value)
    {
        const char* begin = nullptr;
        if (!NumberStart(begin))
            return false;
        double v = 0;
        const auto [end, ec] = std::from_chars(begin, m_text.data() + m_text.size(), v);
        if (ec != std::errc() || !std::isfinite(v))
            return Fail();
        m_pos = static_cast<size_t>(end - m_text.data());
        value = v;
        return true;
    }

    // Reading stops at the first character that is not a digit. In "1//引き戻し解析か" it takes the 1 and
    // leaves the position on the slash, where the next Label call picks up the whole label. The
    // limits are inclusive.
    bool Integer(long long& value, long long low, long long high)
    {
        const char* begin = nullptr;
        if (!NumberStart(begin))
            return false;
        long long v = 0;
        const auto [end, ec] = std::from_chars(begin, m_text.data() + m_text.size(), v);
        if (ec != std::errc() || v < low || v > high)
            return Fail();
        m_pos = static_cast<size_t>(end - m_text.data());
        value = v;
        return true;
    }

    bool Int(int& value)
    {
        long long v = 0;
        if (!Integer(v, INT_MIN, INT_MAX))
            return false;
        value = static_cast<int>(v);
        return true;
    }

    // Only 1 means true. 0, 2 and -1 all read as false without stopping the scan.
    bool Bool(bool& value)
    {
        long long v = 0;
        if (!Integer(v, LLONG_MIN, LLONG_MAX))
            return false;
        value = v == 1;
        return true;
    }

private:
    static bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    // A failure is sticky: once one read has failed, this refuses all later ones, so a chain of
    // reads cannot resume out of step. Reaching the end of the text is a failure as well.
    bool SkipSpace()
    {
        if (m_failed)
            return false;
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() || Fail();
    }

    // A stream accepts a leading '+', from_chars does not.
    bool NumberStart(const char*& begin)
    {
        if (!SkipSpace())
            return false;
        begin = m_text.data() + m_pos;
        // Stepping over the sign can reach the end of the text when '+' is the last character;
        // from_chars then gets an empty range and reports an error.
        if (*begin == '+')
            ++begin;
        return true;
    }

    bool Fail()
    {
        m_failed = true;
        return false;
    }

    std::string m_text;
    size_t m_pos = 0;
    bool m_failed = false;
};

// Returns false only when the file cannot be opened; an empty file gives true and no lines.
bool ReadWholeFile(const QString& path, QStringList& lines)
{
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return false;
    QString line;
    while (file.ReadString(line))
        lines.append(line);
    return true;
}

bool WriteWholeFile(const QString& path, const QString& text)
{
    // Written beside the file and renamed over it, so that a failed write
    // leaves the old file as it was.
    CTextFile file;
    if (!file.Open(path, CTextFile::modeReplace))
        return false;
    file.WriteString(text);
    return file.Close();
}

// A new material of the entry's class with the entry's whole content.
MaterialPtr CopyMaterial(const CMaterialForZelk& m)
{
    if (const auto* ghe = dynamic_cast<const CZelkGHEModel*>(&m))
        return MaterialPtr(new CZelkGHEModel(*ghe));
    if (const auto* lab = dynamic_cast<const CZelkLaboDataModel*>(&m))
        return MaterialPtr(new CZelkLaboDataModel(*lab));
    if (const auto* elastic = dynamic_cast<const CZelkIsoElasticVisoType*>(&m))
        return MaterialPtr(new CZelkIsoElasticVisoType(*elastic));
    // A class not listed here gives a null pointer, and the caller puts an unset elastic material
    // in its place.
    return MaterialPtr();
}

// Starts with every value unset, so that the caller's setters supply what is known and the rest
// stays recognisable as missing.
MaterialPtr NewUnsetElastic(const QString& name)
{
    auto* m = new CZelkIsoElasticVisoType();
    m->SetAllUnset();
    m->SetName(name);
    return MaterialPtr(m);
}

} // namespace

QString SettingsFileMessage(const SettingsFileResult& result)
{
    switch (result.status) {
    case SettingsFileResult::Status::Ok:
        return QString();
    case SettingsFileResult::Status::NoHostData:
        return LoadResString(IDS_SETTINGS_NO_HOST_DATA);
    case SettingsFileResult::Status::NotWritten:
        return LoadResString(IDS_SETTINGS_NOT_WRITTEN).arg(QDir::toNativeSeparators(result.path));
    case SettingsFileResult::Status::UnknownMaterialCode: {
        MaterialListLoadResult r;
        // The wording for material errors belongs to the material list, so its result type is
        // filled in just to fetch the message, and the file path is added on a second line.
        r.status = MaterialListLoadResult::Status::UnknownModelCode;
        r.entry = result.entry;
        r.code = result.code;
        return MaterialListLoadMessage(r) + QLatin1Char('\n') + QDir::toNativeSeparators(result.path);
    }
    case SettingsFileResult::Status::MaterialListUnreadable: {
        MaterialListLoadResult r;
        r.status = MaterialListLoadResult::Status::Unreadable;
        r.entry = result.entry;
        return MaterialListLoadMessage(r) + QLatin1Char('\n') + QDir::toNativeSeparators(result.path);
    }
    }
    return QString();
}

const QString& ResponseAnalysisSetting::BaseMaterialName()
{
    static const QString name = QStringLiteral(u"解析基盤");
    return name;
}

ResponseAnalysisSetting::ResponseAnalysisSetting()
{
    // Set here and not in SetDefaults, so a later reset leaves the minimum frequency alone.
    m_minFrequency = 0.0;
    SetDefaults();
}

void ResponseAnalysisSetting::SetDefaults()
{
    // Resetting also detaches the host, so a caller that goes on working must set it again before
    // Save, Load or Recompute can do anything.
    m_hostData = nullptr;
    m_pulledBackWave.clear();
    m_analysisInputWave.clear();
    for (WaveGraphSetting& g : m_graphs)
        g.Reset();
    m_widthFactor = NO_VALUE;
    m_g0InputMethod = 1;
    m_maxFrequency = NO_VALUE;
    m_autoMeshWidth = true;
    m_meshWidth = NO_VALUE;
    m_equivalentLinear = true;
    m_tolerance = 5.0;
    m_strainRatio = 65.0;
    m_maxIterations = 10;
    m_pullBack = false;
    m_inputNode = NO_VALUE_INT;
    m_observationY = NO_VALUE;
    m_outcrop = false;
    m_pulledBackFmed = NO_VALUE;
    m_circularFrequency = NO_VALUE;
    m_effectiveStrain = NO_VALUE;
    m_peakInputAcceleration = NO_VALUE;
    m_equivalentVs = NO_VALUE;
    m_pulledBackLowerFrequency = NO_VALUE;
    m_pulledBackUpperFrequency = NO_VALUE;
    m_pulledBackMaxFourier = NO_VALUE;
    m_heightCorrection = true;
    m_correctionCoefficient = NO_VALUE;
    m_useStartTime = NO_VALUE;
    m_useEndTime = NO_VALUE;
    m_materials.clear();
    m_segments.clear();
    m_nodeElevations.clear();
}

// --- files ---

QString ResponseAnalysisSetting::SettingsFilePath() const
{
    return m_hostData ? m_hostData->m_ProjectFolder + QString::fromLatin1(kSettingsFileName) : QString();
}

QString ResponseAnalysisSetting::MaterialListFilePath() const
{
    return m_hostData ? m_hostData->m_ProjectFolder + QString::fromLatin1(kMaterialListFileName) : QString();
}

SettingsFileResult ResponseAnalysisSetting::Save() const
{
    SettingsFileResult result;
    if (!m_hostData) {
        result.status = SettingsFileResult::Status::NoHostData;
        return result;
    }
    // Both files are attempted even when the first fails. Only one failure can be reported, and
    // the settings file takes precedence over the material list.
    const bool settingsWritten = SaveSettingsFile();
    const SettingsFileResult materials = SaveMaterialListFile();
    if (!settingsWritten) {
        result.status = SettingsFileResult::Status::NotWritten;
        result.path = SettingsFilePath();
        return result;
    }
    return materials;
}

bool ResponseAnalysisSetting::SaveSettingsFile() const
{
    QString t;
    // Puts the label on one line and the value on the next. The order of the calls below is the
    // file format, because loading goes by position; a new item has to be added at the same place
    // in LoadSettingsFile.
    auto item = [&t](const char16_t* label, const QString& value, bool lineEnd = true) {
        t += QString::fromUtf16(label) + QLatin1Char('\n') + value;
        if (lineEnd)
            t += QLatin1Char('\n');
    };
    item(kLabelMaxFrequency, Real(m_maxFrequency));
    item(kLabelAutoMesh, Flag(m_autoMeshWidth));
    item(kLabelMeshWidth, Real(m_meshWidth));
    item(kLabelEquivalentLinear, Flag(m_equivalentLinear));
    item(kLabelTolerance, Real(m_tolerance));
    item(kLabelStrain, Real(m_strainRatio));
    item(kLabelIterations, QString::number(m_maxIterations));
    // The file has always carried the next label right behind this value.
    item(kLabelG0Method, QString::number(m_g0InputMethod), false);
    item(kLabelPullBack, Flag(m_pullBack));
    item(kLabelInputNode, QString::number(m_inputNode));
    item(kLabelObservationY, Real(m_observationY));
    item(kLabelOutcrop, Flag(m_outcrop));
    // The sample count goes first and the samples follow one a line, all as the value of a single
    // label. The reader relies on the count to know where the next label starts.
    QString samples = QString::number(m_pulledBackWave.size());
    for (double v : m_pulledBackWave)
        samples += QLatin1Char('\n') + Real(v);
    item(kLabelPulledBackWave, samples);
    item(kLabelHeightCorrection, Flag(m_heightCorrection));
    item(kLabelCoefficient, Real(m_correctionCoefficient));
    item(kLabelUseStart, Real(m_useStartTime));
    item(kLabelUseEnd, Real(m_useEndTime));
    return WriteWholeFile(SettingsFilePath(), t);
}

SettingsFileResult ResponseAnalysisSetting::SaveMaterialListFile() const
{
    SettingsFileResult result;
    MaterialTextWriter out;
    SaveMaterialList(out, m_materials);
    if (!WriteWholeFile(MaterialListFilePath(), out.Text())) {
        result.status = SettingsFileResult::Status::NotWritten;
        result.path = MaterialListFilePath();
    }
    return result;
}

SettingsFileResult ResponseAnalysisSetting::Load()
{
    SettingsFileResult result;
    if (!m_hostData) {
        result.status = SettingsFileResult::Status::NoHostData;
        return result;
    }
    const QString folder = m_hostData->m_ProjectFolder;
    // Creates only the last folder of the path; mkdir does not make missing parents. The result is
    // not tested, and the reads below then find no files and leave the settings as they are.
    if (!folder.isEmpty() && !QDir(folder).exists())
        QDir().mkdir(folder);
    LoadSettingsFile();
    return LoadMaterialListFile();
}

// A missing file is not an error: the fields keep the values they had. The reads are chained with
// && so that the first bad value ends them, with the fields before it already taken over.
void ResponseAnalysisSetting::LoadSettingsFile()
{
    QStringList lines;
    if (!ReadWholeFile(SettingsFilePath(), lines))
        return;
    SettingsScanner in(lines.join(QLatin1Char('\n')));
    // Each read stops the reading at the first value that cannot be read;
    // the fields from there on keep their values.
    long long count = 0;
    unsigned iterations = 0;
    if (!(in.Label() && in.Real(m_maxFrequency) && in.Label() && in.Bool(m_autoMeshWidth) && in.Label()
          && in.Real(m_meshWidth) && in.Label() && in.Bool(m_equivalentLinear) && in.Label()
          && in.Real(m_tolerance) && in.Label() && in.Real(m_strainRatio) && in.Label()))
        return;
    // Read as a wider signed number, so that the whole unsigned range fits and a negative count
    // can be refused instead of wrapping round.
    long long it = 0;
    if (!in.Integer(it, 0, UINT_MAX))
        return;
    iterations = static_cast<unsigned>(it);
    m_maxIterations = iterations;
    if (!(in.Label() && in.Int(m_g0InputMethod) && in.Label() && in.Bool(m_pullBack) && in.Label()
          && in.Int(m_inputNode) && in.Label() && in.Real(m_observationY) && in.Label() && in.Bool(m_outcrop)
          && in.Label() && in.Integer(count, INT_MIN, INT_MAX)))
        return;
    // A count of zero or below reads no samples. If the file ends early, the samples read so far
    // stay and the fields behind them are not read.
    for (long long i = 0; i < count; ++i) {
        double v = 0;
        if (!in.Real(v))
            return;
        m_pulledBackWave.push_back(v);
    }
    (void)(in.Label() && in.Bool(m_heightCorrection) && in.Label() && in.Real(m_correctionCoefficient)
           && in.Label() && in.Real(m_useStartTime) && in.Label() && in.Real(m_useEndTime));
}

SettingsFileResult ResponseAnalysisSetting::LoadMaterialListFile()
{
    SettingsFileResult result;
    QStringList lines;
    // A material list that cannot be opened counts as Ok, as in a project that has not been saved
    // yet; only one that exists but cannot be understood is reported.
    if (!ReadWholeFile(MaterialListFilePath(), lines))
        return result;
    MaterialTextReader in(lines);
    const MaterialListLoadResult r = LoadMaterialList(in, m_materials);
    switch (r.status) {
    case MaterialListLoadResult::Status::Ok:
        return result;
    case MaterialListLoadResult::Status::UnknownModelCode:
        result.status = SettingsFileResult::Status::UnknownMaterialCode;
        break;
    case MaterialListLoadResult::Status::Unreadable:
        result.status = SettingsFileResult::Status::MaterialListUnreadable;
        break;
    }
    result.path = MaterialListFilePath();
    result.entry = r.entry;
    result.code = r.code;
    return result;
}

// The caller opens and closes the file. Write errors are not tested line by line but asked for
// once at the end. At a step of 0.01 the header carries 0.01000 and the rows start at times
// 0.00000 and 0.01000.
bool ResponseAnalysisSetting::SavePulledBackWave(CTextFile& file) const
{
    if (!m_hostData)
        return false;
    const double dt = m_hostData->m_ResWave.m_TimeStep;
    char buf[128];
    std::snprintf(buf, sizeof buf, ", %.5f, %d\n", dt, 1);
    file.WriteString(QStringLiteral(u"地震波形") + QString::fromLatin1(buf));
    for (size_t i = 0; i < m_pulledBackWave.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%.5f, %.5f\n", static_cast<double>(i) * dt, m_pulledBackWave[i]);
        file.WriteString(QString::fromLatin1(buf));
    }
    return !file.Failed();
}

// --- the cascade ---

bool ResponseAnalysisSetting::Recompute(unsigned kind)
{
    // The range test comes before the cast, so the switch sees only the eight kinds it handles.
    if (!m_hostData || kind > 7)
        return false;
    clsKoResData& host = *m_hostData;
    switch (static_cast<RecomputeKind>(kind)) {
    case RecomputeKind::MethodChanged:
        // The reset runs first because the full pass works out the width factor, the strain and
        // the velocity again, and a pass that ends early must not leave values of the previous
        // method.
        ResetAnalysisValues();
        return Recompute(RecomputeKind::Everything);
    case RecomputeKind::Record:
        // The end time belongs to the old record. Unsetting it lets ClampUseTimes take it from the
        // length of the new one.
        m_useEndTime = NO_VALUE;
        host.UpdateWaveStatistics();
        host.UpdatePositionDefaults();
        ClearResults();
        RebuildMaterials();
        BuildMesh();
        ClampUseTimes();
        // ClearResults has emptied the ratio rows by now, so a false here can mean just that there
        // was no row to correct; the strain and the velocity may have been updated all the same.
        return UpdateCorrection();
    case RecomputeKind::Position:
        host.UpdatePositionDefaults();
        host.CalcAverageSoilValue();
        ClearResults();
        RebuildMaterials();
        BuildMesh();
        UpdatePulledBackSpectrum();
        return UpdateCorrection();
    case RecomputeKind::Materials:
        // The materials come from the user here, so they are not rebuilt. The mesh is, since the
        // slowest layer sets its automatic width.
        host.CalcAverageSoilValue();
        ClearResults();
        BuildMesh();
        return true;
    case RecomputeKind::Conditions:
        ClearResults();
        BuildMesh();
        return true;
    case RecomputeKind::PullBack:
        ClearResults();
        UpdatePulledBackSpectrum();
        return true;
    case RecomputeKind::Ratios:
        // Works on the rows in place, so nothing is cleared; the values stored by the last
        // UpdateCorrection are used again.
        ApplyHeightCorrection();
        return true;
    case RecomputeKind::Everything:
        // The only pass that neither clears the results nor needs them cleared: existing ratio
        // rows and a loaded pulled-back wave survive and are evaluated again.
        host.UpdateWaveStatistics();
        host.UpdatePositionDefaults();
        host.CalcAverageSoilValue();
        RebuildMaterials();
        BuildMesh();
        UpdatePulledBackSpectrum();
        ClampUseTimes();
        return UpdateCorrection();
    }
    return false;
}

// Tells whether a change of the given kind can be skipped. Numbers are compared exactly, without a
// tolerance, so the smallest edit counts as a change.
bool ResponseAnalysisSetting::IsUnchanged(const ResponseAnalysisSetting& other, unsigned kind,
                                          const clsKoResWave* wave) const
{
    switch (kind) {
    case 0:
    case 4:
        return m_maxFrequency == other.m_maxFrequency && m_autoMeshWidth == other.m_autoMeshWidth
               && m_meshWidth == other.m_meshWidth && m_equivalentLinear == other.m_equivalentLinear
               && m_tolerance == other.m_tolerance && m_strainRatio == other.m_strainRatio
               && m_maxIterations == other.m_maxIterations;
    case 1:
    case 6:
        // Nothing is compared for these two kinds; the caller gets true whatever the settings
        // hold.
        return true;
    case 2: {
        // Without a host or a wave there is nothing to compare with, and the answer is that
        // something changed, which leads to a recompute rather than to stale values.
        if (!m_hostData || !wave)
            return false;
        const clsKoResWave& w = m_hostData->m_ResWave;
        return w.m_Position == wave->m_Position && w.m_CrestY == wave->m_CrestY && w.m_BaseY == wave->m_BaseY
               && w.m_CrestLeft == wave->m_CrestLeft && w.m_CrestRight == wave->m_CrestRight
               && w.m_ToeLeft == wave->m_ToeLeft && w.m_ToeRight == wave->m_ToeRight
               && w.m_WaterLevel == wave->m_WaterLevel;
    }
    case 3:
        return MaterialListsEqual(m_materials, other.m_materials);
    case 5:
        return m_pullBack == other.m_pullBack && m_observationY == other.m_observationY
               && m_outcrop == other.m_outcrop;
    default:
        return false;
    }
}

// Takes over the inputs but not what is computed from them: the waves, the spectrum values, the
// segments and the nodes stay those of this object. A Recompute is needed before they match the
// copied settings.
ResponseAnalysisSetting& ResponseAnalysisSetting::CopyFrom(const ResponseAnalysisSetting& other)
{
    if (&other == this)
        return *this;
    m_hostData = other.m_hostData;
    m_widthFactor = other.m_widthFactor;
    m_g0InputMethod = other.m_g0InputMethod;
    m_maxFrequency = other.m_maxFrequency;
    m_autoMeshWidth = other.m_autoMeshWidth;
    m_meshWidth = other.m_meshWidth;
    m_equivalentLinear = other.m_equivalentLinear;
    m_tolerance = other.m_tolerance;
    m_strainRatio = other.m_strainRatio;
    m_maxIterations = other.m_maxIterations;
    m_pullBack = other.m_pullBack;
    m_inputNode = other.m_inputNode;
    m_observationY = other.m_observationY;
    m_outcrop = other.m_outcrop;
    m_heightCorrection = other.m_heightCorrection;
    m_correctionCoefficient = other.m_correctionCoefficient;
    m_useStartTime = other.m_useStartTime;
    m_useEndTime = other.m_useEndTime;
    m_materials = other.m_materials;
    return *this;
}

// --- small steps ---

void ResponseAnalysisSetting::ResetAnalysisValues()
{
    m_circularFrequency = NO_VALUE;
    m_effectiveStrain = NO_VALUE;
    m_peakInputAcceleration = NO_VALUE;
    m_equivalentVs = NO_VALUE;
    m_widthFactor = NO_VALUE;
    m_inputNode = NO_VALUE_INT;
    if (!m_hostData)
        return;
    const std::vector<clsKoRatio>& rows = m_hostData->m_ResWave.m_Ratios;
    // Removes only the single placeholder row. A list with real ratios does not match the test and
    // is kept through a change of method.
    if (rows.size() == 1 && m_hostData->m_WaveMethod == WAVE_METHOD_ONE_DIM
        && rows[0].m_Elevation == kPlaceholderRowHeight)
        ClearRatioList();
}

void ResponseAnalysisSetting::ClearPulledBack()
{
    m_pulledBackWave.clear();
    m_pulledBackFmed = NO_VALUE;
    m_pulledBackLowerFrequency = NO_VALUE;
    m_pulledBackUpperFrequency = NO_VALUE;
    m_pulledBackMaxFourier = NO_VALUE;
}

void ResponseAnalysisSetting::ClearRatioList()
{
    if (!m_hostData)
        return;
    // The rows are cleared after the model is set, so the list ends up empty whatever that call
    // does to it.
    m_hostData->m_ResWave.SetRatioModel(3);
    m_hostData->m_ResWave.m_Ratios.clear();
}

void ResponseAnalysisSetting::ClearResults()
{
    ClearPulledBack();
    ClearRatioList();
}

// Replaces only negative times, so a window chosen by the user is kept. For 1000 samples at 0.01 s
// the end becomes 9.99 s, the time of the last sample. The pulled-back wave sets the length when
// pull-back is on.
void ResponseAnalysisSetting::ClampUseTimes()
{
    if (m_useStartTime < 0)
        m_useStartTime = 0;
    if (!m_hostData)
        return;
    if (m_useEndTime < 0) {
        const size_t n = m_pullBack ? m_pulledBackWave.size() : m_hostData->m_ResWave.m_Wave.size();
        // An empty wave gives -dt: a window that ends before it starts.
        m_useEndTime = (static_cast<double>(n) - 1) * m_hostData->m_ResWave.m_TimeStep;
    }
}

// --- the column ---

void ResponseAnalysisSetting::BuildColumnMaterials()
{
    if (!m_hostData)
        return;
    const clsKoResData& host = *m_hostData;
    host.BuildSoilColumn(m_segments);
    const int n = static_cast<int>(m_segments.size());
    const clsKoSoilCol& soils = host.m_Soils;
    // The base has no soil record to take weights from, so the weights of the last layer handled
    // are carried down to it. They stay unset if no layer had a soil.
    double carriedT = NO_VALUE;
    double carriedSat = NO_VALUE;
    const bool keepExisting = !m_materials.empty();
    MaterialList built;
    // Runs one step past the last segment, and that extra step makes the base entry. The finished
    // list has one entry for each segment with a soil, then the base, which is the order
    // FillEqFemJob counts on.
    for (int c = 0; c <= n; ++c) {
        const bool base = c == n;
        const clsKoSoil* soil = nullptr;
        if (!base) {
            const int index = m_segments[static_cast<size_t>(c)].m_Layer - 1;
            if (index < 0 || index >= soils.GetCount())
                continue;  // a layer without a soil record gets no material
            soil = &soils.GetAt(index);
        }
        const QString name = base ? BaseMaterialName() : soil->m_Name;
        MaterialPtr existing;
        // Old entries are matched by position, not by name. After a layer is inserted, the ones
        // below it take over the data of their upper neighbours, and the name is then set from the
        // soil now at that place.
        if (keepExisting && c < static_cast<int>(m_materials.size()))
            existing = m_materials[static_cast<size_t>(c)];
        if (existing && base && existing->GetTypeCode() != CZelkIsoElasticVisoType::kTypeCode)
            existing.reset();  // the base is always elastic
        if (!existing) {
            MaterialPtr m = NewUnsetElastic(name);
            if (base) {
                m->SetUnitWeight(carriedT);
                m->SetSaturatedUnitWeight(carriedSat);
            } else {
                m->SetUnitWeight(soil->GetValue(0));
                m->SetSaturatedUnitWeight(soil->GetValue(1));
                m->SetFrictionAngle(soil->GetValue(3));
                m->SetCohesion(soil->GetValue(4));
                carriedT = soil->GetValue(0);
                carriedSat = soil->GetValue(1);
            }
            built.push_back(m);
            continue;
        }
        CMaterialForZelk& e = *existing;
        if (base) {
            if (IsNoValue(e.GetUnitWeight()))
                e.SetUnitWeight(carriedT);
            if (IsNoValue(e.GetSaturatedUnitWeight()))
                e.SetSaturatedUnitWeight(carriedSat);
        } else {
            if (IsNoValue(e.GetUnitWeight()))
                e.SetUnitWeight(soil->GetValue(0));
            if (IsNoValue(e.GetSaturatedUnitWeight()))
                e.SetSaturatedUnitWeight(soil->GetValue(1));
            // Weights are filled in only when unset, but angle and cohesion whenever they are not
            // above 0, so a zero in the entry gives way to the soil's value as well.
            if (!(e.GetFrictionAngle() > 0))
                e.SetFrictionAngle(soil->GetValue(3));
            if (!(e.GetCohesion() > 0))
                e.SetCohesion(soil->GetValue(4));
        }
        // Taken after the gaps are filled, so that weights entered in the material itself, not
        // just those of the soil record, reach the base.
        carriedT = e.GetUnitWeight();
        carriedSat = e.GetSaturatedUnitWeight();
        MaterialPtr copy = CopyMaterial(e);
        if (!copy)
            copy = NewUnsetElastic(name);
        copy->SetName(name);
        built.push_back(copy);
    }
    m_materials = std::move(built);
}

// --- the mesh ---

double DefaultMaxFrequency(double timeStep)
{
    // Half the sampling rate, the highest frequency a record with this step can hold: 0.01 s gives
    // 50 Hz. A step that is not above 0 gives no value.
    return timeStep > 0 ? 1 / timeStep / 2 : NO_VALUE;
}

void ResponseAnalysisSetting::BuildMesh()
{
    // The default is stored in the setting and is then treated like an entered value: a later
    // change of the time step does not replace it.
    if (m_hostData && IsNoValue(m_maxFrequency))
        m_maxFrequency = DefaultMaxFrequency(m_hostData->m_ResWave.m_TimeStep);
    // Must come before the nodes are laid out, as BuildNodeElevations reads the width. An entered
    // width is left alone when the automatic one is off.
    if (m_autoMeshWidth)
        m_meshWidth = AutoMeshWidth();
    BuildNodeElevations();
}

double ResponseAnalysisSetting::AutoMeshWidth() const
{
    const double vmin = GetMinVs();
    if (IsNoValue(m_maxFrequency) || IsNoValue(vmin))
        return NO_VALUE;
    // The slowest velocity over the highest frequency is the shortest wavelength, and the mesh
    // takes a sixth of it: 150 m/s at 10 Hz gives 2.5 m. A width that rounds to 0 would give no
    // mesh, so 0.1 m is used then.
    const double w = RoundToStep(vmin / (6 * m_maxFrequency), 0.5);
    return w < 0.5 ? 0.1 : w;
}

// Entries that are null or have no velocity are passed over. The base is part of the list and
// counts too, and the result is unset if no entry has a velocity.
double ResponseAnalysisSetting::GetMinVs() const
{
    double vmin = NO_VALUE;
    for (const MaterialPtr& m : m_materials) {
        if (!m)
            continue;
        const double v = m->GetShearWaveVelocity();
        if (HasValue(v) && (IsNoValue(vmin) || v < vmin))
            vmin = v;
    }
    return vmin;
}

void ResponseAnalysisSetting::BuildNodeElevations()
{
    if (m_materials.empty() || m_segments.empty())
        return;
    // Cleared after the first test and before the width test: without materials or segments the
    // old nodes stay, while an unusable width leaves the list empty, which a job later reports as
    // having no nodes.
    m_nodeElevations.clear();
    const double width = m_meshWidth;
    const size_t n = m_segments.size();
    const double top = m_segments.front().m_Top;
    // A width that does not step down through the column in a sane number of
    // steps (0, negative, or absurdly small) gives no mesh rather than a hang.
    if (IsNoValue(width) || !std::isfinite(width) || !(width > 0)
        || (top - m_segments.back().m_Bottom) / width > kMaxGridSteps)
        return;
    // Steps down from the top at a fixed width and adds every layer bottom on the way, without
    // restarting the grid there. From 10 with bottoms 7.5 and 5 and width 1 the nodes are 10, 9,
    // 8, 7.5, 7, 6, 5.
    double y = top;
    size_t i = 0;
    while (i < n) {
        // Repeated subtraction leaves y slightly off the exact bottom. Snapping takes the bottom
        // itself, where a plain comparison would add a second node a hair away and make an element
        // of almost no thickness.
        if (std::fabs(y - m_segments[i].m_Bottom) < kNodeSnap) {
            m_nodeElevations.push_back(m_segments[i].m_Bottom);
            ++i;
        } else if (y > m_segments[i].m_Bottom) {
            m_nodeElevations.push_back(y);
        } else {
            // One step can pass several thin layers, so all the bottoms above y are added first.
            // The grid point itself follows only if the column goes on below it; otherwise the
            // last bottom is the final node.
            while (i < n && m_segments[i].m_Bottom > y) {
                m_nodeElevations.push_back(m_segments[i].m_Bottom);
                ++i;
            }
            if (i < n)
                m_nodeElevations.push_back(y);
        }
        y -= width;
    }
}

void ResponseAnalysisSetting::UpdatePulledBackSpectrum()
{
    if (!m_hostData)
        return;
    const clsKoResWave& w = m_hostData->m_ResWave;
    // The observation level is settled before the wave is looked at, so it is put right even when
    // there is nothing pulled back. A level above the crest or below the column goes to the crest.
    if (IsNoValue(m_observationY))
        m_observationY = w.m_CrestY;
    else if (HasValue(w.m_CrestY) && HasValue(w.m_BaseY) && !m_segments.empty()
             && (m_observationY > w.m_CrestY || m_observationY < m_segments.back().m_Bottom))
        m_observationY = w.m_CrestY;
    if (m_pulledBackWave.empty())
        return;
    std::vector<double> frequencies, amplitudes;
    double lower = 0, upper = 0, middle = 0;
    ComputeFourierSpectrum(frequencies, amplitudes, m_pulledBackWave, w.m_TimeStep, lower, upper, middle);
    m_pulledBackLowerFrequency = lower;
    m_pulledBackUpperFrequency = upper;
    m_pulledBackFmed = middle;
    // max_element on an empty range gives the end iterator, which must not be read, so the peak
    // keeps its value when there is no spectrum.
    if (!amplitudes.empty())
        m_pulledBackMaxFourier = *std::max_element(amplitudes.begin(), amplitudes.end());
}

// --- the height correction ---

bool ResponseAnalysisSetting::UpdateCorrection()
{
    if (!m_hostData)
        return false;
    const clsKoResData& host = *m_hostData;
    const clsKoResWave& w = host.m_ResWave;
    if (IsNoValue(w.m_CrestRight) || IsNoValue(w.m_CrestLeft) || IsNoValue(w.m_ToeLeft) || IsNoValue(w.m_ToeRight))
        return false;
    const double v = host.m_Vs0;
    if (!(v > 0))
        return false;
    // Frequency and peak acceleration must come from the same wave. With pull-back on but no wave
    // yet, the frequency is unset and the correction stops here.
    const double f = m_pullBack ? m_pulledBackFmed : w.m_Fmed;
    if (!(f > 0))
        return false;
    // Values are stored as they are found, so a failure further down leaves this and the peak
    // updated but the width factor as it was.
    m_circularFrequency = 2 * std::numbers::pi * f;
    m_peakInputAcceleration = MaxAbs(m_pullBack ? m_pulledBackWave : w.m_Wave);
    // The strain grows with the peak acceleration relative to velocity times frequency. A peak of
    // 300 with v = 200 and f = 1 gives about 0.653, while a peak of 0 gives -0.121 and is lifted
    // to the lower limit.
    double strain = 0.15903 * std::pow(std::exp(m_peakInputAcceleration / (1.25336 * v * f)), 1.47865) - 0.28;
    strain = R3(strain);
    // The negated comparison sends a NaN to the lower limit too, which a plain "less than" would
    // let through.
    if (!(strain >= 0.05))
        strain = 0.05;
    if (strain > 2.5)
        strain = 2.5;
    m_effectiveStrain = strain;
    // More strain means a softer column: 0.653 turns 200 m/s into 34.5, the lower limit of 0.05
    // into 106.9 and the upper limit of 2.5 into 17.8.
    m_equivalentVs = RoundToStep(std::sqrt(1 / (strain / 0.02 + 1)) * v, 0.1);
    if (!(m_equivalentVs > 0))
        return false;
    const double crestWidth = R3(std::fabs(w.m_CrestRight - w.m_CrestLeft));
    if (!(crestWidth > 0))
        return false;
    const double baseWidth = R3(std::fabs(w.m_ToeRight - w.m_ToeLeft));
    // A base of 90 over a crest of 10 gives 3.0. The rounding to 0.1 matters to
    // HeightCorrectionFactor, whose middle case lies between 3.3 and 3.5.
    m_widthFactor = RoundToStep(std::sqrt(baseWidth / crestWidth), 0.1);
    return ApplyHeightCorrection();
}

// A curve in x between two flat ends, chosen by the width factor. The flat values join the curve
// at x = 1 and x = 6: for wide bases it gives about 1.63 and 2.105 there, so a constant cannot be
// changed alone without making a jump.
double ResponseAnalysisSetting::HeightCorrectionFactor(double x) const
{
    const double a = m_widthFactor;
    const double b = 1 - std::exp(-x / 2.29209);
    if (a >= 3.5)
        return x < 1 ? 1.63 : x > 6 ? 2.105 : 0.8285 * b + 1.33695;
    if (a <= 3.3)
        return x < 1 ? 1.384 : x > 6 ? 1.86 : 0.83045 * b + 1.08987;
    // Reached for a factor of 3.4. Its numbers are the means of the two cases above, as in (1.63 +
    // 1.384) / 2 = 1.507, and have to follow them if they change.
    return x < 1 ? 1.507 : x > 6 ? 1.9825 : 0.829475 * b + 1.21341;
}

bool ResponseAnalysisSetting::ApplyHeightCorrection()
{
    if (!m_hostData)
        return false;
    clsKoResWave& w = m_hostData->m_ResWave;
    std::vector<clsKoRatio>& rows = w.m_Ratios;
    if (rows.empty())
        return false;
    // The first row stands for the crest, so the rows must run from the top down; the search for
    // the base below also takes the first row it meets.
    const double r0 = rows[0].m_Ratio;
    const double yb = w.m_BaseY;
    // The ratio at the base; without a row there the difference form below
    // reduces to r0 (c - 1)(y - yb)/H all the same, so 0 stands in.
    double rb = 0;
    for (const clsKoRatio& row : rows) {
        // Both heights are rounded to 0.001 so that a row meant to lie at the base is not missed
        // through a tiny difference.
        if (R3(row.m_Elevation) <= R3(yb)) {
            rb = row.m_Ratio;
            break;
        }
    }
    const double h = R3(w.m_CrestY - yb);
    if (!(h > 0))
        return false;
    // With the correction off the second ratio still gets a value, a plain copy, so readers of
    // that column need not know the setting.
    if (!m_heightCorrection) {
        for (clsKoRatio& row : rows)
            row.m_Ratio2 = row.m_Ratio;
        return true;
    }
    // Without the values of UpdateCorrection there is no factor: the rows
    // keep what they hold.
    if (IsNoValue(m_circularFrequency) || !(m_equivalentVs > 0))
        return false;
    // With a circular frequency of 6.283, a height of 20 and a velocity of 34.5 the argument is
    // about 3.64, which gives a factor of about 1.75 for a width factor of 3.0.
    const double c = HeightCorrectionFactor(m_circularFrequency * h / m_equivalentVs);
    for (clsKoRatio& row : rows) {
        const double y = row.m_Elevation;
        const double r = row.m_Ratio;
        // Rows at or below the base keep their ratio; above it the addition grows linearly with
        // height. With r0 = 2 and c = 1.5 the crest goes from 2 to 3, and a row at half height
        // from 1.4 to 1.9. Only the second ratio is written, so repeating the step does not add
        // the correction twice.
        if (y <= yb)
            row.m_Ratio2 = r;
        else
            row.m_Ratio2 = r + (r0 * c - rb) * (y - yb) / h - (r0 - rb) * (y - yb) / h;
    }
    return true;
}
