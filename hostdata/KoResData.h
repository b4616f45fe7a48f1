#pragma once
// "[ResData]": the response-data record of the waveform editor, the report and
// the one-dimensional analysis: the waveform settings, working copies of the
// cross-section, and the values derived from them.
#include "KoLayerCol.h"
#include "KoNodeCol.h"
#include "KoResWave.h"
#include "KoSoilCol.h"
#include "KoSurface.h"
#include "KoWater.h"
#include "LayerColor.h"
#include "NoValue.h"
#include "Polygon.h"

#include <vector>

// How the host makes the response waveform: the "# 波形作成方法" line of the
// response data, kept in clsKoResData::m_WaveMethod.
inline constexpr int WAVE_METHOD_SIMPLE = 0;   // simple response magnification
inline constexpr int WAVE_METHOD_ONE_DIM = 1;  // one-dimensional response analysis

// One layer piece of the one-dimensional soil column at the calculation position.
struct SoilColumnSegment {
    int m_Layer = 0;  // 1-based layer number; layer i uses soil i
    double m_Top = 0;
    double m_Bottom = 0;
    bool m_InBody = false;
    bool m_UnderWater = false;
    double m_AreaShare = 0;  // 0 outside the embankment body

    SoilColumnSegment() = default;
    SoilColumnSegment(int layer, double top, double bottom) : m_Layer(layer), m_Top(top), m_Bottom(bottom) {}
    double GetThickness() const;
};

// The smallest and largest value with their first indices; an empty list gives
// -1 and the largest double (min) or its negative (max).
void FindMinMax(const std::vector<double>& values, int& minIndex, double& min, int& maxIndex, double& max);
// The largest absolute value; 0 for an empty list.
double MaxAbs(const std::vector<double>& values);
// target := source x factor.
void ScaleValues(const std::vector<double>& source, std::vector<double>& target, double factor);

// "inputWave.txt" of the one-dimensional method: the count, then one value a
// line. False, with wave unchanged and message (when given) naming the file and
// the line, when a line is missing or is not a finite number; a count of 0 or
// less gives the single value 0.
bool ReadInputWave(CTextFile& file, std::vector<double>& wave, QString* message = nullptr);

class clsKoResData : public clsOrvadData {
public:
    clsKoResData()
    {
        Clear();
        m_FlagB = false;
    }

    QString GetTag() const override { return QStringLiteral("[ResData]"); }

    // Leaves the project folder and flag B as they are.
    void Clear();

    // "[ResData]" inside the whole project: the wave-creation method and the
    // project folder.
    bool ReadProjectPart(CTextFile& file);
    // The record as the response-waveform job receives it, with the wave of
    // "inputWave.txt" for the one-dimensional method. On false, message (when
    // given) names the file and the line where reading stopped.
    bool Read(CTextFile& file, QString* message = nullptr);
    // The job's write-back: the working soils, "[ResWave]" and "[ResData]".
    bool Write(CTextFile& file) const;
    // The wave file of the one-dimensional method in the project folder.
    QString GetInputWavePath() const;

    // Runs the stages k to 4: 0 ResetDerived, 1 UpdateWaveStatistics,
    // 2 UpdatePositionDefaults, 3 ApplySimpleRatios, 4 UpdateRatioRows.
    void Recalculate(int k);
    void ResetDerived();
    void UpdateWaveStatistics();
    void UpdatePositionDefaults();
    void ApplySimpleRatios();
    void UpdateRatioRows();

    // The simple response-magnification method; also sets Vs0, γmax and f0.
    // False, with both ratios -1, when the data give none.
    bool CalcSimpleResponseRatios(double& base, double& crest);
    // Area-weighted Vs of the embankment soils only.
    bool CalcAverageSoilValue();
    // Area of layer i inside the embankment window (toe to toe, above the
    // base); 0 for a layer number that names no layer.
    double GetLayerAreaInBody(int i) const;
    void BuildLayerPolygon(Q::Polygon<double>& polygon, int i) const;
    void BuildLayerPolygons(Q::PolygonAry<double>& polygons) const;
    // The layer pieces on the vertical through the position, top first.
    void BuildSoilColumn(std::vector<SoilColumnSegment>& out) const;
    double GetWaterLevelAtPosition() const;
    bool GetSectionWidthAt(double y, double& left, double& right) const;
    double GetSurfaceTopY() const;
    double GetSurfaceToeY() const;
    double GetCrestMidX() const;
    // 0-based index into the working node list, -1 without surface nodes.
    int FindLeftmostSurfaceNode() const;
    int FindRightmostSurfaceNode() const;

    clsKoResWave m_ResWave;
    clsKoNodeCol m_Nodes;
    clsKoLayerCol m_Layers;
    clsKoSoilCol m_Soils;
    clsKoWater m_Water;
    clsKoSurface m_Surface;
    int m_WaveMethod = WAVE_METHOD_SIMPLE;  // a WAVE_METHOD_ value as the host wrote it
    clsLayerColor m_LayerColors;
    bool m_FlagA = false;
    QString m_ProjectFolder;  // the host's project folder, relative ones read as in the program folder
    bool m_FlagB = false;

    // Derived values; -1 (or -9e32) when not computed.
    double m_TimeOfMax = -1;
    double m_Max = 0;
    double m_TimeOfMin = -1;
    double m_Min = 0;
    double m_CrestRatio = -1;
    double m_BaseRatio = -1;
    double m_Vs0 = -1;
    double m_GammaMax = NO_VALUE;
    double m_F0 = NO_VALUE;

private:
    // The working node of a 1-based node number, null when it names none.
    const NodePoint* NodeOf(int number) const;
    // The first surface node whose x is better than every one before it.
    int FindSurfaceNodeBy(bool (*better)(double x, double best)) const;
    bool SumEmbankmentVs(double& weightedVs, double& area) const;
};
