#include "KoResWave.h"

#include "NumberText.h"

void AxisSetting::SetTicks(double origin, double step)
{
    m_TickOrigin = origin;
    m_TickStep = step;
    QLB::Vector<double> ticks;
    MakeLinearTicks(ticks, m_Range.Lo(), m_Range.Hi(), step, origin);
    m_Ticks.clear();
    for (int i = 0; i < ticks.GetCount(); ++i)
        m_Ticks.push_back(ticks.At(i));
}

double AxisSetting::SetAutoTicks(int n)
{
    double step = m_TickStep;
    m_Range.MakeTicks(n, m_Ticks, step);
    return step;
}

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

double clsKoResWave::ThirdPointValue(double a, double b)
{
    return RoundToStep(b + (a - b) / 3, 0.001);
}

QString clsKoResWave::CheckCrestAboveBase() const
{
    if (m_BaseY >= m_CrestY)
        return QStringLiteral(u"堤体天端は堤体底面より高く設定して下さい。");
    return QString();
}

void clsKoResWave::SetRatioModel(int k)
{
    RebuildRatioRows(k);
    m_Model = k;
}

void clsKoResWave::RebuildRatioRows(int k)
{
    const std::vector<clsKoRatio> old = m_Ratios;
    m_Ratios.clear();
    const bool any = !old.empty();
    const double first = any ? old.front().m_Ratio : 1.0;
    const double last = any ? old.back().m_Ratio : 1.0;
    auto add = [this](double r, double y) { m_Ratios.emplace_back(r, y, r); };
    switch (k) {
    case 0:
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
