/*
 * Reads and writes the data of a response-wave calculation and derives the response ratios of an
 * embankment from it. Recalculate runs the stages in order: wave statistics, position defaults,
 * simple-method ratios, ratio rows. Each stage uses what earlier ones left in m_ResWave and in the
 * derived members, so a change of input has to restart at the right stage. The geometry methods
 * turn the 1-based node numbers of the layers into polygons and cut them at the body rectangle, at
 * a height or at the chosen position. A ratio or m_Vs0 of -1 means that no value could be
 * computed.
 */
#include "KoResData.h"
#include "AppFolder.h"

#include "CrossSectionCheck.h"
#include "HostDataIds.h"
#include "NumberText.h"
#include "Spectra.h"
#include "UiLocale.h"

#include <QDir>

#include <cfloat>
#include <cmath>

namespace {

const QString kNl = QStringLiteral("\n");
const double kFar = 10000.0;  // beyond any cross-section

// Zero stands for "not entered", with a margin: 0.0005 is unset, 0.001 is not. A real coordinate
// of 0 looks the same, which is why the callers test several fields together.
bool IsUnset(double v) { return std::fabs(v) < 0.001; }
double R3(double v) { return RoundToStep(v, 0.001); }

} // namespace

double SoilColumnSegment::GetThickness() const
{
    // The absolute value makes the result independent of which end is the higher one.
    return std::fabs(m_Bottom - m_Top);
}

void FindMinMax(const std::vector<double>& values, int& minIndex, double& min, int& maxIndex, double& max)
{
    min = DBL_MAX;
    max = -DBL_MAX;
    // With an empty list the indices stay -1 and min stays above max. The strict comparisons below
    // keep the first of equal values.
    minIndex = maxIndex = -1;
    for (size_t i = 0; i < values.size(); ++i) {
        const double x = values[i];
        if (x < min) {
            min = x;
            minIndex = static_cast<int>(i);
        }
        if (x > max) {
            max = x;
            maxIndex = static_cast<int>(i);
        }
    }
}

double MaxAbs(const std::vector<double>& values)
{
    double m = 0;
    for (double v : values)
        m = std::max(m, std::fabs(v));
    return m;
}

void ScaleValues(const std::vector<double>& source, std::vector<double>& target, double factor)
{
    // Built in a separate vector so that source and target may be the same object.
    std::vector<double> scaled;
    scaled.reserve(source.size());
    for (double v : source)
        scaled.push_back(v * factor);
    target = std::move(scaled);
}

// ---- reset ----

void clsKoResData::Clear()
{
    m_ResWave.Reset();
    m_Nodes.Reset();
    m_Layers.Reset();
    m_Soils.Reset();
    m_Water.Reset();
    m_Surface.Reset();
    m_LayerColors.Reset();
    m_FlagA = false;
    m_WaveMethod = WAVE_METHOD_SIMPLE;
    ResetDerived();
}

void clsKoResData::ResetDerived()
{
    // The values here are outputs of the stages, set back so that no result of an earlier wave
    // survives. Negative ratios make UpdateRatioRows leave the rows' ratios alone.
    m_TimeOfMax = -1;
    m_Max = 0;
    m_TimeOfMin = -1;
    m_Min = 0;
    m_ResWave.m_Fmed = 0;
    m_ResWave.m_LowerFrequency = 0;
    m_ResWave.m_UpperFrequency = 0;
    m_ResWave.m_MaxFourier = -1;
    m_CrestRatio = -1;
    m_BaseRatio = -1;
    m_Vs0 = -1;
    m_ResWave.SetRatioModel(m_ResWave.m_Model);
}

// ---- reading and writing ----

bool clsKoResData::ReadProjectPart(CTextFile& file)
{
    QString line;
    // The two ReadString calls step over the comment lines that stand before the wave method and
    // before the folder.
    if (!SeekTag(file, line) || !file.ReadString(line) || !ReadIntLine(file, m_WaveMethod) || !file.ReadString(line))
        return false;
    if (!ReadTextLine(file, m_ProjectFolder))
        return false;
    m_ProjectFolder = HostNamedPath(m_ProjectFolder);
    return true;
}

QString clsKoResData::GetInputWavePath() const
{
    // The host's folder normally ends with a separator; join with one where not.
    QString path = m_ProjectFolder;
    // An empty folder gets no separator: "/inputWave.txt" would point to the root instead of the
    // current folder.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path + QStringLiteral("inputWave.txt");
}

bool clsKoResData::Read(CTextFile& file, QString* message)
{
    Clear();
    // Shared exit of the failures below: it reports the path and the line count reached, if the
    // caller wants a message, and returns false.
    const auto stopped = [&file, message]() {
        if (message)
            *message = LoadResString(IDS_DATA_READ_STOPPED).arg(file.Path(), QString::number(file.LinesRead()));
        return false;
    };
    if (!m_ResWave.Read(file) || !m_Nodes.Read(file) || !m_Layers.Read(file) || !m_Soils.Read(file)
        || !m_Water.Read(file) || !m_Surface.Read(file))
        return stopped();
    // Checked before the remaining lines are read, so that later code works on numbers that name
    // existing nodes and soils.
    if (!CheckCrossSectionNumbers(m_Nodes, m_Layers, m_Soils, m_Surface))
        return stopped();
    QString line;
    // The "[ResData]" tag line and a comment line stand here; they are not sought.
    if (!file.ReadString(line) || !file.ReadString(line) || !ReadIntLine(file, m_WaveMethod)
        || !file.ReadString(line) || !ReadTextLine(file, m_ProjectFolder))
        return stopped();
    m_ProjectFolder = HostNamedPath(m_ProjectFolder);
    if (!m_LayerColors.Read(file) || !CheckLayerColors(m_Layers, m_LayerColors))
        return stopped();
    if (!file.ReadString(line) || !ReadBoolLine(file, m_FlagA) || !ReadBoolLine(file, m_FlagB))
        return stopped();
    // Only this method takes its wave from the project folder. A file that opens but holds a bad
    // line fails the whole read, with the message set by ReadInputWave.
    if (m_WaveMethod == WAVE_METHOD_ONE_DIM) {
        // QDir::mkdir makes one folder level only. Its result is not needed: without the folder
        // the file does not open, and the wave already read is used.
        if (!m_ProjectFolder.isEmpty() && !QDir(m_ProjectFolder).exists())
            QDir().mkdir(m_ProjectFolder);
        CTextFile wave;
        // Without the file the wave of "[ResWave]" stands.
        if (wave.Open(GetInputWavePath(), CTextFile::modeRead) && !ReadInputWave(wave, m_ResWave.m_Wave, message))
            return false;
    }
    return true;
}

bool ReadInputWave(CTextFile& file, std::vector<double>& wave, QString* message)
{
    // Line 1 the count, then one value a line. A line that is missing or not a
    // finite number refuses the whole file, naming it and the line, so that no
    // sample is lost or shifted.
    const auto refuse = [&file, message](int lineNumber, const QString& text) {
        if (message)
            *message = RecordLineNotNumber(file, lineNumber, text);
        return false;
    };
    QString line;
    if (!file.ReadString(line))
        return refuse(1, QString());
    const int n = ParseInt(line.trimmed(), NO_VALUE_INT);
    if (n == NO_VALUE_INT)
        return refuse(1, line);
    // Collected apart, so a refused file leaves the caller's wave as it was.
    std::vector<double> values;
    for (int i = 0; i < n; ++i) {
        if (!file.ReadString(line))
            return refuse(file.LinesRead() + 1, QString());
        const double v = ParseDouble(line.trimmed(), -1);
        if (IsNoValue(v))
            return refuse(file.LinesRead(), line);
        values.push_back(v);
    }
    // A count of zero or less gives a single 0.0, which is under the two samples that
    // UpdateWaveStatistics needs for a spectrum.
    if (values.empty())
        values.push_back(0.0);
    wave = std::move(values);
    return true;
}

bool clsKoResData::Write(CTextFile& file) const
{
    // The soils go out before the wave, which is not the order in which Read takes them; the two
    // formats are separate.
    if (!m_Soils.Write(file) || !m_ResWave.Write(file))
        return false;
    // The project folder is not handed back.
    file.WriteString(GetTag() + kNl + QStringLiteral(u"# 波形作成方法") + kNl + FormatInt(m_WaveMethod, NO_VALUE_INT)
                     + kNl + QStringLiteral(u"# プロジェクトパス") + kNl + kNl);
    return !file.Failed();
}

// ---- the stages ----

void clsKoResData::Recalculate(int k)
{
    // k is the first stage to run, and all later ones follow. With k = 2 the wave statistics stay
    // and the position defaults, ratios and rows are redone; k = 4 redoes the rows alone. Other
    // values do nothing.
    if (k < 0 || k > 4)
        return;
    if (k <= 0)
        ResetDerived();
    if (k <= 1)
        UpdateWaveStatistics();
    if (k <= 2)
        UpdatePositionDefaults();
    if (k <= 3)
        ApplySimpleRatios();
    UpdateRatioRows();
}

void clsKoResData::UpdateWaveStatistics()
{
    clsKoResWave& w = m_ResWave;
    if (w.m_Wave.size() >= 2) {
        int minIndex = -1, maxIndex = -1;
        // The extremes are sought in the wave as recorded, before padding, so that added zeros
        // cannot become the minimum or maximum.
        FindMinMax(w.m_Wave, minIndex, m_Min, maxIndex, m_Max);
        // Sample index times step: index 250 at a step of 0.01 gives 2.5.
        m_TimeOfMin = minIndex * w.m_TimeStep;
        m_TimeOfMax = maxIndex * w.m_TimeStep;
        // The spectrum works on a copy filled up with zeros to a power of two, for example 3000
        // samples to 4096. m_Wave itself keeps its length.
        std::vector<double> padded = w.m_Wave;
        const size_t n = NextPowerOfTwo(static_cast<unsigned>(padded.size()));
        if (n > padded.size())
            padded.resize(n, 0.0);
        std::vector<double> frequencies, amplitudes;
        double lower = 0, upper = 0, fmed = 0;
        ComputeFourierSpectrum(frequencies, amplitudes, padded, w.m_TimeStep, lower, upper, fmed);
        w.m_LowerFrequency = lower;
        w.m_UpperFrequency = upper;
        w.m_Fmed = fmed;
        if (!amplitudes.empty()) {
            double largest = -DBL_MAX;
            for (double a : amplitudes)
                if (a > largest)
                    largest = a;
            w.m_MaxFourier = largest;
        }
    } else {
        // With fewer than two samples there is no spectrum: the statistics become zero, the ratio
        // table shrinks to one row at the base height, and the record graphs are reset.
        m_TimeOfMin = m_TimeOfMax = 0;
        m_Min = m_Max = 0;
        w.m_Ratios.assign(1, clsKoRatio(1.0, w.m_BaseY, 1.0));
        w.m_Fmed = w.m_LowerFrequency = w.m_UpperFrequency = w.m_MaxFourier = 0;
        for (int i = 0; i < clsKoResWave::kRecordGraphs; ++i)
            w.m_Graphs[static_cast<size_t>(i)].Reset();
    }
}

void clsKoResData::UpdatePositionDefaults()
{
    clsKoResWave& w = m_ResWave;
    // Defaults are set only if all three fields are unset. A zero in just one of them is taken as
    // an entered coordinate.
    if (IsUnset(w.m_CrestY) && IsUnset(w.m_BaseY) && IsUnset(w.m_Position)) {
        w.m_Position = R3(GetCrestMidX());  // while the crest is still unset
        w.m_CrestY = R3(GetSurfaceTopY());
        w.m_BaseY = R3(GetSurfaceToeY());
    }
    // Keeps the crest above the base, as the simple method divides by the height: base and crest
    // both at 12 give a crest of 12.001.
    if (w.m_BaseY >= w.m_CrestY)
        w.m_CrestY = R3(w.m_BaseY + 0.001);
    double left = 0, right = 0;
    // The width is measured a thousandth of the height below the crest, because a line exactly at
    // the top would only touch the outline or run along it. With crest 20 and base 10 it lies at
    // 19.99.
    if (IsUnset(w.m_CrestLeft) && IsUnset(w.m_CrestRight)
        && GetSectionWidthAt(w.m_CrestY - (w.m_CrestY - w.m_BaseY) / 1000, left, right)) {
        w.m_CrestLeft = R3(left);
        w.m_CrestRight = R3(right);
    }
    if (w.m_CrestLeft >= w.m_CrestRight)
        w.m_CrestRight = R3(w.m_CrestLeft + 0.001);
    // The position is moved to the nearer crest edge if it lies outside the crest.
    if (w.m_CrestLeft > w.m_Position)
        w.m_Position = w.m_CrestLeft;
    else if (w.m_Position > w.m_CrestRight)
        w.m_Position = w.m_CrestRight;
    // The same measurement from below: with base 10 and crest 20 the line lies at 10.01.
    if (IsUnset(w.m_ToeLeft) && IsUnset(w.m_ToeRight)
        && GetSectionWidthAt(w.m_BaseY + (w.m_CrestY - w.m_BaseY) / 1000, left, right)) {
        w.m_ToeLeft = R3(left);
        w.m_ToeRight = R3(right);
    }
    if (w.m_ToeLeft >= w.m_ToeRight)
        w.m_ToeRight = R3(w.m_ToeLeft + 0.01);
    // The toe range must enclose the crest range, since its x values bound the body rectangle in
    // GetLayerAreaInBody. From here on, toe left <= crest left <= position <= crest right <= toe
    // right.
    if (w.m_ToeLeft > w.m_CrestLeft)
        w.m_ToeLeft = w.m_CrestLeft;
    if (w.m_CrestRight > w.m_ToeRight)
        w.m_ToeRight = w.m_CrestRight;
    // Comes last because it depends on the position corrected above. Unlike the other fields it is
    // replaced on each run.
    w.m_WaterLevel = R3(GetWaterLevelAtPosition());
}

void clsKoResData::ApplySimpleRatios()
{
    // The return value is not needed, since a failure sets both ratios to -1, and UpdateRatioRows
    // tests for that.
    if (m_ResWave.m_Wave.size() >= 2 && m_ResWave.m_FromWave)
        CalcSimpleResponseRatios(m_BaseRatio, m_CrestRatio);
}

void clsKoResData::UpdateRatioRows()
{
    clsKoResWave& w = m_ResWave;
    std::vector<clsKoRatio>& rows = w.m_Ratios;
    const size_t n = rows.size();
    // Rows read from a file may be fewer than the model has: only those
    // present are set.
    auto elevation = [&rows, n](size_t i, double y) {
        if (i < n)
            rows[i].m_Elevation = y;
    };
    auto ratio = [&rows, n](size_t i, double r) {
        if (i < n)
            rows[i].m_Ratio = rows[i].m_Ratio2 = r;
    };
    // Guards the unsigned subtraction: with no rows n - 1 would wrap round. The setters then skip
    // index 0 as well, because it is not below n.
    const size_t last = n > 0 ? n - 1 : 0;
    switch (w.m_Model) {
    case 0:
        elevation(0, w.m_BaseY);
        break;
    case 1:
        elevation(0, w.m_CrestY);
        elevation(1, w.m_BaseY);
        break;
    case 2:
        elevation(0, w.m_CrestY);
        elevation(1, w.GetThirdPointY());
        elevation(2, w.m_BaseY);
        break;
    // Only the two ends are tied to crest and base; rows between them keep their own elevations
    // and ratios.
    case 3:
        elevation(0, w.m_CrestY);
        elevation(last, w.m_BaseY);
        break;
    default:
        break;
    }
    // Without computed ratios the rows keep the ratios they have. In model 2 the middle row still
    // has to follow the two outer ones, so it is derived from them.
    if (!w.m_FromWave || m_BaseRatio < 0 || m_CrestRatio < 0) {
        if (w.m_Model == 2 && n >= 3)
            ratio(1, clsKoResWave::ThirdPointValue(rows[0].m_Ratio, rows[2].m_Ratio));
        return;
    }
    switch (w.m_Model) {
    case 0:
        // A single row stands for the whole height and takes the mean: 0.8 at the base and 1.4 at
        // the crest give 1.1.
        ratio(0, (m_BaseRatio + m_CrestRatio) / 2);
        break;
    case 1:
        ratio(0, m_CrestRatio);
        ratio(1, m_BaseRatio);
        break;
    case 2:
        ratio(0, m_CrestRatio);
        ratio(1, clsKoResWave::ThirdPointValue(m_CrestRatio, m_BaseRatio));
        ratio(2, m_BaseRatio);
        break;
    case 3:
        ratio(0, m_CrestRatio);
        ratio(last, m_BaseRatio);
        break;
    default:
        break;
    }
}

// ---- the simple method ----

bool clsKoResData::SumEmbankmentVs(double& weightedVs, double& area) const
{
    weightedVs = 0;
    area = 0;
    // Layer i uses soil i; a layer without its soil does not count.
    for (int i = 0; i < m_Layers.GetCount() && i < m_Soils.GetCount(); ++i) {
        const clsKoSoil& soil = m_Soils.GetAt(i);
        if (!soil.m_Embankment)
            continue;
        const double a = GetLayerAreaInBody(i);
        // Weights each speed by the layer's area inside the body. Areas 30 and 10 with speeds 200
        // and 280 sum to 8800 over 40, an average of 220.
        weightedVs += soil.m_Vs * a;
        area += a;
    }
    // False when no embankment layer has area in the body; both callers test it before they divide
    // by the area.
    return area > 0;
}

bool clsKoResData::CalcAverageSoilValue()
{
    // Sets m_Vs0 alone, from soils and geometry, without needing a wave or its frequency.
    double s = 0, w = 0;
    if (!SumEmbankmentVs(s, w)) {
        m_Vs0 = -1;
        return false;
    }
    m_Vs0 = RoundToStep(s / w, 0.1);
    return true;
}

bool clsKoResData::CalcSimpleResponseRatios(double& base, double& crest)
{
    const clsKoResWave& w = m_ResWave;
    const double f = w.m_Fmed;
    // The division by 100 is undone by the factor 100 in the exponential below, so the largest
    // absolute wave value itself is set against d.
    const double p = MaxAbs(w.m_Wave) / 100;
    double s = 0, area = 0;
    // A frequency of almost zero is refused as well, because it divides the natural frequency
    // further down.
    if (!SumEmbankmentVs(s, area) || std::fabs(f) < 1e-10) {
        base = crest = -1;
        m_Vs0 = -1;
        return false;
    }
    m_Vs0 = RoundToStep(s / area, 0.1);
    // Worked example for this and the following steps: m_Vs0 220, f 4 and a largest wave value of
    // 1200 give d = 1105.6.
    const double d = m_Vs0 * f * 1.25636;
    if (std::fabs(d) < 1e-10) {
        base = crest = -1;
        return false;
    }
    // Marked as missing first, so that a result that is not finite does not leave the former value
    // standing.
    m_GammaMax = NO_VALUE;
    // In the example 1200 / 1105.6 = 1.0854, which gives e = 0.212. A very large quotient
    // overflows to infinity and is refused by the next test instead of being cut to 2.5.
    double e = std::exp(std::pow(100 * p / d, 1.47865)) * 0.15903 - 0.28;
    if (!std::isfinite(e)) {
        base = crest = -1;
        return false;
    }
    // For small waves the formula goes negative, down to about -0.12 at zero, so the lower limit
    // also keeps the square root below valid.
    if (e < 0.05)
        e = 0.05;
    if (e > 2.5)
        e = 2.5;
    m_GammaMax = e;
    m_F0 = NO_VALUE;
    const double height = w.m_CrestY - w.m_BaseY;
    // A body without height has no natural frequency.
    if (!(height > 0)) {
        base = crest = -1;
        return false;
    }
    // The quotient of speed and four times the height is reduced as e grows. With height 10 the
    // example gives 5.5 * 0.2938 = 1.616.
    const double l = RoundToStep(m_Vs0 / 4.0 / height * std::pow(1.0 / (e / 0.02 + 1.0), 0.5), 0.001);
    m_F0 = RoundToStep(l * 1.55, 0.001);
    // Ratio of the reduced natural frequency to the wave's frequency: 1.616 / 4 = 0.404 in the
    // example, so both values below take their middle branch.
    const double r = l / f;
    double b;
    if (r < 0.1)
        b = 0.62;
    else if (r > 0.52)
        b = 0.9;
    else
        b = 0.57473 * r + 0.61761;
    // Rounded before g is formed, because g divides by b and the crest value multiplies by it
    // again. In the example b is 0.8498, rounded to 0.85.
    b = RoundToStep(b, 0.01);
    double g;
    // The constants are crest value over base value: 0.77 / 0.62 here and 1.82 / 0.9 above 0.52.
    // The crest ratio is thus fixed at 0.77 or 1.82 outside the middle range.
    if (r < 0.1)
        g = 1.2419354838709677;
    else if (r > 0.52)
        g = 2.022222222222222;
    else
        g = (1.0 / b) * (2.58098 * r + 0.60163);
    base = b;
    // In the middle range b cancels out, leaving 2.58098 * r + 0.60163; the example gives a base
    // ratio of 0.85 and a crest ratio of 1.644.
    crest = g * b;
    return true;
}

// ---- the cross-section at the position ----

const NodePoint* clsKoResData::NodeOf(int number) const
{
    // Node numbers start at 1, and GetAt does not check its index, so the range is tested here.
    // The pointer returned is good only until m_Nodes changes.
    if (number < 1 || number > m_Nodes.GetCount())
        return nullptr;
    return &m_Nodes.GetAt(number - 1);
}

void clsKoResData::BuildLayerPolygon(Q::Polygon<double>& polygon, int i) const
{
    // Cleared before the index test, so a wrong index gives an empty polygon and not the caller's
    // old one. Node numbers without a node are left out of the outline.
    polygon.Clear();
    if (i < 0 || i >= m_Layers.GetCount())
        return;
    const clsKoLayer& layer = m_Layers.GetAt(i);
    for (int k = 0; k < layer.GetNodeCount(); ++k) {
        if (const NodePoint* p = NodeOf(layer.GetNodeNo(k)))
            polygon.Add(Q::Pos<double>(p->x, p->y));
    }
    polygon.Close();
}

void clsKoResData::BuildLayerPolygons(Q::PolygonAry<double>& polygons) const
{
    polygons.Clear();
    // One polygon is added for each layer, even an empty one, so that polygon i belongs to layer
    // i. BuildSoilColumn relies on this.
    for (int i = 0; i < m_Layers.GetCount(); ++i) {
        Q::Polygon<double> polygon;
        BuildLayerPolygon(polygon, i);
        polygons.Add(polygon);
    }
}

double clsKoResData::GetLayerAreaInBody(int i) const
{
    if (i < 0 || i >= m_Layers.GetCount())
        return 0;
    Q::Polygon<double> polygon;
    BuildLayerPolygon(polygon, i);
    const clsKoResWave& w = m_ResWave;
    Q::PolygonAry<double> pieces;
    // Only the part inside the body counts: between the toe edges in x and between base and crest
    // in y. These fields must be set before the area means anything.
    polygon.ClipToRect(pieces, ValueRect(w.m_ToeLeft, w.m_CrestY, w.m_ToeRight, w.m_BaseY));
    // Each piece counts with its size, whichever way its outline runs.
    double area = 0;
    for (int k = 0; k < pieces.GetCount(); ++k)
        area += std::fabs(pieces.At(k).Area());
    return RoundToStep(area, 0.001);
}

bool clsKoResData::GetSectionWidthAt(double y, double& left, double& right) const
{
    Q::PolygonAry<double> polygons;
    BuildLayerPolygons(polygons);
    if (polygons.GetCount() == 0)
        return false;
    Q::PosAry<double> crossings;
    polygons.CrossPoints(crossings, Segment(-kFar, y, kFar, y));
    // Start values for the search. If the line meets no layer they stay as they are, left above
    // right, although the method returns true; false means there are no polygons at all.
    left = kFar;
    right = -kFar;
    for (int i = 0; i < crossings.GetCount(); ++i) {
        left = std::min(left, crossings.At(i).x);
        right = std::max(right, crossings.At(i).x);
    }
    return true;
}

double clsKoResData::GetWaterLevelAtPosition() const
{
    const double x = m_ResWave.m_Position;
    // Fallback when the water line has fewer than two points or does not reach the position: the
    // lowest point of the layers, so that the soil above it counts as dry.
    auto lowestLayerY = [this]() {
        Q::PolygonAry<double> polygons;
        BuildLayerPolygons(polygons);
        return polygons.GetBounds().YMin();
    };
    if (m_Water.GetCount() < 2)
        return lowestLayerY();
    const Segment vertical(x, -kFar, x, kFar);
    Q::PosAry<double> crossings;
    for (int i = 1; i < m_Water.GetCount(); ++i) {
        const NodePoint& a = m_Water.GetAt(i - 1);
        const NodePoint& b = m_Water.GetAt(i);
        const Segment edge(a.x, a.y, b.x, b.y);
        // Lengthened a little so that a vertex on the vertical is met.
        const Segment longer(edge.start, edge.PointBeyondEnd(1e-10));
        Q::Pos<double> c;
        // Lengthened edges can both meet the vertical at a shared vertex; AddUnique keeps that
        // point once.
        if (longer.Intersect(vertical, c))
            crossings.AddUnique(c, PointTolerance());
    }
    if (crossings.GetCount() == 0)
        return lowestLayerY();
    // Sorted from a point far above, so the first crossing is the highest one.
    crossings.SortByDistance(Q::Pos<double>(x, kFar));
    return crossings.At(0).y;
}

void clsKoResData::BuildSoilColumn(std::vector<SoilColumnSegment>& out) const
{
    out.clear();
    const clsKoResWave& w = m_ResWave;
    const double x = w.m_Position;
    Q::PolygonAry<double> polygons;
    BuildLayerPolygons(polygons);
    Q::PolygonAry<double> pieces;
    // Runs parallel to pieces. Clipping can split a layer into several pieces, and this list leads
    // each one back to its layer index.
    std::vector<int> pieceLayer;
    // Only the x limits matter to ClipToXRange, so the y values are left at 0.
    const ValueRect band(w.m_ToeLeft, 0, w.m_ToeRight, 0);
    for (int i = 0; i < polygons.GetCount(); ++i) {
        Q::PolygonAry<double> clipped;
        polygons.At(i).ClipToXRange(clipped, band);
        for (int k = 0; k < clipped.GetCount(); ++k) {
            pieces.Add(clipped.At(k));
            pieceLayer.push_back(i);
        }
    }
    const double water = GetWaterLevelAtPosition();
    Q::PosAry<double> crossings;
    pieces.CrossPoints(crossings, Segment(x, -kFar, x, kFar));
    crossings.SortByDistance(Q::Pos<double>(x, kFar));

    // The in-body segments of each layer, as many layers as there are.
    std::vector<std::vector<size_t>> inBody(static_cast<size_t>(m_Layers.GetCount()));
    // Each pair of neighbouring crossings, from the top down, bounds one segment. The piece
    // holding its midpoint names the layer; a midpoint in no piece is a gap and is skipped.
    for (int k = 0; k + 1 < crossings.GetCount(); ++k) {
        const Q::Pos<double>& upper = crossings.At(k);
        const Q::Pos<double>& lower = crossings.At(k + 1);
        const Q::Pos<double> mid((upper.x + lower.x) / 2, (upper.y + lower.y) / 2);
        const int piece = pieces.FindContaining(mid);
        if (piece < 0)
            continue;
        const int layer = pieceLayer[static_cast<size_t>(piece)];
        SoilColumnSegment segment(layer + 1, upper.y, lower.y);
        // The midpoint decides for the whole segment, which is not split at the water level: one
        // from 12 to 8 counts as under water from a level of 10 upwards.
        segment.m_UnderWater = water >= mid.y;
        // Overlap with the body is enough: a segment from 12 to 8 belongs to a body whose base is
        // at 10. One that only touches base or crest does not.
        segment.m_InBody = segment.m_Top > w.m_BaseY && w.m_CrestY > segment.m_Bottom;
        // The size before push_back is the index this segment is about to get in out.
        if (segment.m_InBody)
            inBody[static_cast<size_t>(layer)].push_back(out.size());
        out.push_back(segment);
    }
    for (size_t layer = 0; layer < inBody.size(); ++layer) {
        if (inBody[layer].empty())
            continue;
        const double area = GetLayerAreaInBody(static_cast<int>(layer));
        double thickness = 0;
        for (size_t s : inBody[layer])
            thickness += out[s].GetThickness();
        // Avoids a division by zero; the shares of such a layer stay as they were constructed.
        if (!(thickness > 0))
            continue;
        // Spreads the layer's area in the body over its segments by thickness: an area of 30 over
        // thicknesses 2 and 4 gives shares of 10 and 20.
        for (size_t s : inBody[layer])
            out[s].m_AreaShare = out[s].GetThickness() * area / thickness;
    }
}

// ---- the ground surface ----

double clsKoResData::GetSurfaceTopY() const
{
    // The search starts at 0, so the result is never negative, and a surface without valid nodes
    // gives 0.
    double top = 0;
    for (int i = 0; i < m_Surface.GetNodeCount(); ++i) {
        if (const NodePoint* p = NodeOf(m_Surface.GetNodeNo(i)))
            top = std::max(top, p->y);
    }
    return top;
}

int clsKoResData::FindSurfaceNodeBy(bool (*better)(double x, double best)) const
{
    // Holds a 0-based node index, or -1 while none is found. The best < 0 test must stand first in
    // the condition below, because GetAt(-1) would read out of range.
    int best = -1;
    for (int i = 0; i < m_Surface.GetNodeCount(); ++i) {
        const int n = m_Surface.GetNodeNo(i);
        const NodePoint* p = NodeOf(n);
        if (p && (best < 0 || better(p->x, m_Nodes.GetAt(best).x)))
            best = n - 1;
    }
    return best;
}

int clsKoResData::FindLeftmostSurfaceNode() const
{
    return FindSurfaceNodeBy([](double x, double best) { return x < best; });
}

int clsKoResData::FindRightmostSurfaceNode() const
{
    return FindSurfaceNodeBy([](double x, double best) { return x > best; });
}

double clsKoResData::GetSurfaceToeY() const
{
    const int left = FindLeftmostSurfaceNode();
    const int right = FindRightmostSurfaceNode();
    if (left < 0 || right < 0)
        return 0;
    // Mean height of the two ends of the surface: ends at 10 and 12 give 11.
    return (m_Nodes.GetAt(left).y + m_Nodes.GetAt(right).y) / 2;
}

double clsKoResData::GetCrestMidX() const
{
    double lo = DBL_MAX, hi = -DBL_MAX;
    for (int i = 0; i < m_Surface.GetNodeCount(); ++i) {
        const NodePoint* p = NodeOf(m_Surface.GetNodeNo(i));
        // The result depends on m_CrestY at the time of the call. UpdatePositionDefaults calls
        // this while it is still about 0, so surface nodes from about height 0 upwards count, and
        // x values from 0 to 40 give 20.
        if (p && p->y >= m_ResWave.m_CrestY) {
            lo = std::min(lo, p->x);
            hi = std::max(hi, p->x);
        }
    }
    // lo stays above hi when no node is high enough, and the result is then 0.
    return lo <= hi ? (lo + hi) / 2 : 0;
}
