#pragma once
// "[ResWave]": the response-waveform settings of the waveform editor and the
// report: the input wave, the embankment positions, the response-ratio rows
// ("[Ratio]") and the axis settings of the waveform graphs.
#include "OrvadData.h"
#include "ValueRange.h"

#include <array>
#include <vector>

// The tick settings of one graph axis.
struct AxisSetting {
    double m_TickOrigin = 0;
    double m_TickStep = 1.0;
    bool m_Auto = true;    // range and step follow the data
    bool m_Second = true;  // the spectrum graphs take it for logarithmic ticks
    ValueRange m_Range;
    std::vector<double> m_Ticks;

    void Reset() { *this = AxisSetting(); }
    // Stores origin and step and rebuilds the ticks over the range with them.
    void SetTicks(double origin, double step);
    // Rebuilds the ticks for about n over the range; returns the step chosen.
    double SetAutoTicks(int n);
};

struct WaveGraphSetting {
    AxisSetting m_X;
    AxisSetting m_Y;

    void Reset()
    {
        m_X.Reset();
        m_Y.Reset();
    }
};

class clsKoRatio : public clsOrvadData {
public:
    clsKoRatio() = default;
    clsKoRatio(double ratio, double elevation, double ratio2) : m_Ratio(ratio), m_Elevation(elevation), m_Ratio2(ratio2)
    {
    }

    QString GetTag() const override { return QStringLiteral("[Ratio]"); }

    double m_Ratio = 0;
    double m_Elevation = 0;  // a y of the cross-section
    double m_Ratio2 = 0;     // the ratio multiplied into the output wave
};

// The refusals of a record file, naming the file and its line (from 1).
QString RecordLineTooShort(const CTextFile& file, int lineNumber);
QString RecordLineNotNumber(const CTextFile& file, int lineNumber, const QString& text);

class clsKoResWave : public clsOrvadData {
public:
    static constexpr int kGraphCount = 6;
    // Graphs 0-2 belong to the record; 3-5 are the editor's own and survive
    // Reset and assignment.
    static constexpr int kRecordGraphs = 3;

    clsKoResWave() { Reset(); }
    clsKoResWave(const clsKoResWave& other) : clsOrvadData(other) { *this = other; }
    clsKoResWave& operator=(const clsKoResWave& other);

    QString GetTag() const override { return QStringLiteral("[ResWave]"); }
    int GetVersion() const override { return 1; }

    void Reset();
    bool Read(CTextFile& file);
    bool Write(CTextFile& file) const;

    // Earthquake records. The imports change the time step and the wave only
    // when they succeed. A line they cannot use (too few fields, a time step
    // or value that is not a finite number, in an .eqw2 file an empty line
    // before a later value) fails them with a message naming the file and the
    // file's own line (when message is given), so that no sample is lost or
    // shifted silently. Empty lines after the last value are no value lines.
    bool ImportCsvWave(CTextFile& file, QString* message = nullptr);
    bool ImportEqw2Wave(CTextFile& file, QString* message = nullptr);
    bool ExportCsvWave(CTextFile& file) const;

    // Rebuilds the ratio rows for model k from the old ones, then stores k.
    void SetRatioModel(int k);
    void RebuildRatioRows(int k);
    // The message when the crest is not above the base, else a null text.
    QString CheckCrestAboveBase() const;
    double GetThirdPointY() const { return m_BaseY + (m_CrestY - m_BaseY) / 3; }
    // b + (a - b)/3 to 0.001.
    static double ThirdPointValue(double a, double b);

    int GetRatioCount() const { return static_cast<int>(m_Ratios.size()); }

    int m_Model = 0;  // 0 one row, 1 two, 2 three, 3 free rows
    std::vector<double> m_Wave;
    bool m_Set = false;
    double m_TimeStep = 0.02;
    double m_BaseY = 0;
    double m_CrestY = 1.0;
    double m_Position = 0;
    bool m_FromWave = false;  // ratios from the wave and the natural period
    double m_ToeLeft = 0, m_ToeRight = 0;
    double m_CrestLeft = 0, m_CrestRight = 0;
    double m_WaterLevel = 0;
    int m_ShearInput = 0;  // 0 average N value, other Vs
    std::vector<clsKoRatio> m_Ratios;  // crest first
    double m_Fmed = 0;
    double m_LowerFrequency = 0;
    double m_UpperFrequency = 0;
    double m_MaxFourier = 0;
    std::array<WaveGraphSetting, kGraphCount> m_Graphs;
};
