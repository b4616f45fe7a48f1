/*
 * Keeps the settings of a response waveform and moves them between memory and text: the tagged
 * project block, which is read and written in one fixed line order, and earthquake records, which
 * are imported from two layouts and exported as CSV. The imports replace just the time step and
 * the samples, while reading the block starts from a full reset. Ratio rows are rebuilt from the
 * rows already present and take their heights from the base and crest, so those two must be set
 * before the model is changed. Graph axes and the frequency values are copied with the object but
 * are not part of the block.
 */
#include "KoResWave.h"

#include "HostDataIds.h"
#include "NumberText.h"
#include "StringSplit.h"
#include "UiLocale.h"

#include <cstdio>

void AxisSetting::SetTicks(double origin, double step)
{
    m_TickOrigin = origin;
    m_TickStep = step;
    QLB::Vector<double> ticks;
    // The helper takes the step before the origin, the reverse of this method's own parameters.
    MakeLinearTicks(ticks, m_Range.Lo(), m_Range.Hi(), step, origin);
    m_Ticks.clear();
    for (int i = 0; i < ticks.GetCount(); ++i)
        m_Ticks.push_back(ticks.At(i));
}

double AxisSetting::SetAutoTicks(int n)
{
    // The chosen step goes only to the caller; m_TickStep and m_TickOrigin keep their old values
    // unless the caller stores new ones.
    double step = m_TickStep;
    m_Range.MakeTicks(n, m_Ticks, step);
    return step;
}

// Copies field by field, and the copy constructor runs through here too, so a new member must be
// added to this list or copies silently lose it.
clsKoResWave& clsKoResWave::operator=(const clsKoResWave& other)
{
    if (this == &other)
        return *this;
    m_Model = other.m_Model;
    m_Wave = other.m_Wave;
    m_Set = other.m_Set;
    m_TimeStep = other.m_TimeStep;
    m_BaseY = other.m_BaseY;
    m_CrestY = other.m_CrestY;
    m_Position = other.m_Position;
    m_FromWave = other.m_FromWave;
    m_ToeLeft = other.m_ToeLeft;
    m_ToeRight = other.m_ToeRight;
    m_CrestLeft = other.m_CrestLeft;
    m_CrestRight = other.m_CrestRight;
    m_WaterLevel = other.m_WaterLevel;
    m_ShearInput = other.m_ShearInput;
    m_Ratios = other.m_Ratios;
    m_Fmed = other.m_Fmed;
    m_LowerFrequency = other.m_LowerFrequency;
    m_UpperFrequency = other.m_UpperFrequency;
    m_MaxFourier = other.m_MaxFourier;
    // Graphs 3 to 5 keep the target's settings; in a newly copy-constructed object these are the
    // defaults.
    for (int i = 0; i < kRecordGraphs; ++i)
        m_Graphs[static_cast<size_t>(i)] = other.m_Graphs[static_cast<size_t>(i)];
    return *this;
}

void clsKoResWave::Reset()
{
    m_Model = 0;
    m_Wave.clear();
    m_Set = false;
    m_TimeStep = 0.02;
    m_BaseY = 0;
    // With the base at 0 this gives a fresh record a crest that passes CheckCrestAboveBase.
    m_CrestY = 1.0;
    m_Position = 0;
    m_FromWave = false;
    m_ToeLeft = m_ToeRight = 0;
    m_CrestLeft = m_CrestRight = 0;
    m_WaterLevel = 0;
    m_ShearInput = 0;
    m_Ratios.clear();
    m_Fmed = m_LowerFrequency = m_UpperFrequency = m_MaxFourier = 0;
    for (int i = 0; i < kRecordGraphs; ++i)
        m_Graphs[static_cast<size_t>(i)].Reset();
}

// Goes one third of the way from b to a: a = 2.0 and b = 1.0 give 1.333.
double clsKoResWave::ThirdPointValue(double a, double b)
{
    return RoundToStep(b + (a - b) / 3, 0.001);
}

QString clsKoResWave::CheckCrestAboveBase() const
{
    // Equal heights are refused as well, since the body would have no height.
    if (m_BaseY >= m_CrestY)
        return QStringLiteral(u"堤体天端は堤体底面より高く設定して下さい。");
    return QString();
}

void clsKoResWave::SetRatioModel(int k)
{
    RebuildRatioRows(k);
    m_Model = k;
}

// The first old ratio counts as the crest value and the last as the base value. Old rows 2.0 and
// 1.0 with the crest at 9 and the base at 0 give, for model 2, the rows 2.0 at 9, 1.333 at 3 and
// 1.0 at 0.
void clsKoResWave::RebuildRatioRows(int k)
{
    // Copied before the clear, because the new rows are made from the old ones.
    const std::vector<clsKoRatio> old = m_Ratios;
    m_Ratios.clear();
    const bool any = !old.empty();
    const double first = any ? old.front().m_Ratio : 1.0;
    const double last = any ? old.back().m_Ratio : 1.0;
    // Sets both ratios of a row to r, so a differing m_Ratio2 lasts only where old rows are taken
    // over whole.
    auto add = [this](double r, double y) { m_Ratios.emplace_back(r, y, r); };
    switch (k) {
    case 0:
        // The single row keeps the old crest ratio but sits at the base height. Going back to two
        // rows then gives both this same ratio.
        add(first, any ? m_BaseY : 0.0);
        break;
    case 1:
        add(first, m_CrestY);
        add(last, m_BaseY);
        break;
    case 2: {
        const double t = any ? ThirdPointValue(first, last) : 1.0;
        add(first, m_CrestY);
        add(t, GetThirdPointY());
        add(last, m_BaseY);
        break;
    }
    case 3:
        // Three or more rows stay untouched, heights included. Two rows keep their ratios but move
        // to the current crest and base; with fewer, both ratios start again at 1.0.
        if (old.size() >= 3) {
            m_Ratios = old;
        } else if (old.size() == 2) {
            add(first, m_CrestY);
            add(last, m_BaseY);
        } else {
            add(1.0, m_CrestY);
            add(1.0, m_BaseY);
        }
        break;
    default:
        break;
    }
}

// ---- "[ResWave]" ----

namespace {

const QString kNl = QStringLiteral("\n");

} // namespace

bool clsKoResWave::Read(CTextFile& file)
{
    // Fields are filled directly after this, so a failed read leaves a partly filled record.
    Reset();
    int version = 0;
    if (!SeekVersionHeader(file, version))
        return false;
    int count = 0;
    // The chain stops at the first line that fails, and its order must match Write. The sample
    // count comes here, well before the samples themselves.
    if (!ReadCommentedBool(file, m_Set) || !ReadCommentedDouble(file, m_TimeStep) || !ReadCommentedInt(file, count)
        || !ReadCommentedInt(file, m_Model) || !ReadCommentedDouble(file, m_BaseY)
        || !ReadCommentedDouble(file, m_CrestY) || !ReadCommentedDouble(file, m_Position)
        || !ReadCommentedBool(file, m_FromWave))
        return false;
    for (double* v : {&m_ToeLeft, &m_ToeRight, &m_CrestLeft, &m_CrestRight, &m_WaterLevel}) {
        if (!ReadCommentedDouble(file, *v))
            return false;
    }
    // Version 0 blocks have no such line and keep the 0 from Reset.
    if (version > 0 && !ReadCommentedInt(file, m_ShearInput))
        return false;
    // The wave's title line is followed by a run of bare values, not by one value, so it is
    // skipped on its own, even when the count is 0.
    SkipCommentLine(file);
    for (int i = 0; i < count; ++i) {
        double v = 0;
        if (!ReadDoubleLine(file, v))
            return false;
        m_Wave.push_back(v);
    }
    // A count of 0 or less gives one zero sample, so the wave is not empty after a successful
    // read.
    if (m_Wave.empty())
        m_Wave.push_back(0.0);
    int rows = 0;
    if (!ReadCommentedInt(file, rows))
        return false;
    if (rows < 1) {
        // Without rows in the file, one neutral row at the base stands in, whatever model number
        // was read.
        m_Ratios.emplace_back(1.0, m_BaseY, 1.0);
        return true;
    }
    for (int i = 0; i < rows; ++i) {
        clsKoRatio r;
        if (!ReadDoubleLine(file, r.m_Ratio) || !ReadDoubleLine(file, r.m_Elevation)
            || !ReadDoubleLine(file, r.m_Ratio2))
            return false;
        m_Ratios.push_back(r);
    }
    return true;
}

bool clsKoResWave::Write(CTextFile& file) const
{
    // Writes a comment line and then a value line, the pair that Read takes with each
    // ReadCommented call.
    auto put = [&file](const QString& comment, const QString& value) {
        file.WriteString(comment + kNl + value + kNl);
    };
    auto fixed6 = [](double v) { return FormatFixed(v, 6); };
    auto integer = [](int v) { return FormatInt(v, NO_VALUE_INT); };
    file.WriteString(GetTag() + integer(GetVersion()) + kNl);
    put(QStringLiteral(u"# 設定済フラグ"), BoolText(m_Set));
    put(QStringLiteral(u"# 時間ステップ"), fixed6(m_TimeStep));
    put(QStringLiteral(u"# 時間ステップ数"), integer(static_cast<int>(m_Wave.size())));
    put(QStringLiteral(u"# 応答分布モデル"), integer(m_Model));
    put(QStringLiteral(u"# 堤体底面Y座標"), fixed6(m_BaseY));
    put(QStringLiteral(u"# 堤体天端のY座標"), fixed6(m_CrestY));
    put(QStringLiteral(u"# 設置位置"), fixed6(m_Position));
    put(QStringLiteral(u"# 地震波・固有周期から応答倍率を計算"), BoolText(m_FromWave));
    put(QStringLiteral(u"# 法尻左"), fixed6(m_ToeLeft));
    put(QStringLiteral(u"# 法尻右"), fixed6(m_ToeRight));
    put(QStringLiteral(u"# 天端左"), fixed6(m_CrestLeft));
    put(QStringLiteral(u"# 天端右"), fixed6(m_CrestRight));
    put(QStringLiteral(u"# 水位高"), fixed6(m_WaterLevel));
    put(QStringLiteral(u"# せん断波入力方法"), integer(m_ShearInput));
    file.WriteString(QStringLiteral(u"# 元波形") + kNl);
    // Samples are written with five decimals, the other real values with six.
    for (double v : m_Wave)
        file.WriteString(FormatFixed(v, 5) + kNl);
    put(QStringLiteral(u"# 応答倍率"), integer(GetRatioCount()));
    for (const clsKoRatio& r : m_Ratios)
        file.WriteString(fixed6(r.m_Ratio) + kNl + fixed6(r.m_Elevation) + kNl + fixed6(r.m_Ratio2) + kNl);
    // Single writes are not checked; the file's failure state decides the result at the end.
    return !file.Failed();
}

// ---- earthquake-record files ----

namespace {

void SetMessage(QString* message, const QString& text)
{
    if (message)
        *message = text;
}

// One value line of a record: its number, or a refusal naming the file and line.
bool RecordValue(const CTextFile& file, const QString& text, int decimals, double& value, QString* message)
{
    // Text that is no number shows up as the no-value mark, which is what the test below looks
    // for.
    value = ParseDouble(text, decimals);
    if (!IsNoValue(value))
        return true;
    SetMessage(message, RecordLineNotNumber(file, file.LinesRead(), text));
    return false;
}

} // namespace

QString RecordLineTooShort(const CTextFile& file, int lineNumber)
{
    return LoadResString(IDS_WAVE_LINE_TOO_SHORT).arg(file.Path(), QString::number(lineNumber));
}

QString RecordLineNotNumber(const CTextFile& file, int lineNumber, const QString& text)
{
    return LoadResString(IDS_WAVE_LINE_NOT_NUMBER).arg(file.Path(), QString::number(lineNumber), TrimBlanks(text));
}

// The first non-empty line is the header and its second field the time step; each later line gives
// its second field as a sample. The first field is not used, so sample times follow from the step
// alone.
bool clsKoResWave::ImportCsvWave(CTextFile& file, QString* message)
{
    const QChar comma[] = {QLatin1Char(',')};
    CStringSplit split;
    QString line;
    bool haveHeader = false;
    double timeStep = 0;
    std::vector<double> wave;
    while (file.ReadString(line)) {
        // Empty lines (often a last one) carry no field and no sample.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList& tokens = split.Split(line, comma, 1);
        if (tokens.size() < 2) {
            SetMessage(message, RecordLineTooShort(file, file.LinesRead()));
            return false;
        }
        double v = 0;
        // The decimals are 6 for the time step and 5 for samples, the same counts Write uses.
        if (!RecordValue(file, tokens[1], haveHeader ? 5 : 6, v, message))
            return false;
        if (!haveHeader) {
            timeStep = v;
            haveHeader = true;
        } else {
            wave.push_back(v);
        }
    }
    // A file with nothing but empty lines fails without setting message. A header alone succeeds
    // and gives an empty wave.
    if (!haveHeader)
        return false;
    m_TimeStep = timeStep;
    m_Wave = std::move(wave);
    return true;
}

bool clsKoResWave::ImportEqw2Wave(CTextFile& file, QString* message)
{
    QString line;
    // The second read overwrites the first line, which is not used; the time step stands in the
    // second line.
    if (!file.ReadString(line) || !file.ReadString(line))
        return false;
    CStringSplit split;
    const QStringList& tokens = split.Split(line, QStringLiteral(", "));
    if (tokens.size() < 2) {
        SetMessage(message, RecordLineTooShort(file, file.LinesRead()));
        return false;
    }
    double timeStep = 0;
    if (!RecordValue(file, tokens[1], 6, timeStep, message))
        return false;
    // One value a line, the line's place being its time: empty lines after the
    // last value end the record, an empty line before a later value is a
    // sample that is no number.
    std::vector<double> wave;
    // 0 can mean "none yet" because two lines have already been read by now.
    int firstEmpty = 0;
    QString emptyText;
    while (file.ReadString(line)) {
        if (TrimBlanks(line).isEmpty()) {
            if (firstEmpty == 0) {
                firstEmpty = file.LinesRead();
                emptyText = line;
            }
            continue;
        }
        if (firstEmpty != 0) {
            SetMessage(message, RecordLineNotNumber(file, firstEmpty, emptyText));
            return false;
        }
        double v = 0;
        if (!RecordValue(file, line, 5, v, message))
            return false;
        wave.push_back(v);
    }
    m_TimeStep = timeStep;
    m_Wave = std::move(wave);
    return true;
}

// Puts the time step and the samples in the second field, where ImportCsvWave looks for them.
bool clsKoResWave::ExportCsvWave(CTextFile& file) const
{
    char buf[128];
    std::snprintf(buf, sizeof buf, ", %.5f, %d\n", m_TimeStep, 1);
    file.WriteString(QStringLiteral(u"地震波形") + QString::fromLatin1(buf));
    for (size_t i = 0; i < m_Wave.size(); ++i) {
        // The time is a product, not a running sum, so rounding errors do not build up: sample 3
        // at step 0.02 is written as 0.06000.
        std::snprintf(buf, sizeof buf, "%.5f, %.5f\n", static_cast<double>(i) * m_TimeStep, m_Wave[i]);
        file.WriteString(QString::fromLatin1(buf));
    }
    return !file.Failed();
}
