#pragma once
// The settings and the soil column of the one-dimensional response analysis
// of the waveform editor and the report: the analysis conditions, one
// material per layer of the column plus the analysis base ("解析基盤"), the
// mesh as node elevations, the pulled-back wave with its spectrum values, the
// height correction of the response ratios and the time window the host uses.
//
// The settings are bound to the host's response data (clsKoResData, not
// owned), from which they read the earthquake record, its time step, the
// calculation position, the cross-section and the project folder, and into
// which some operations write the "[Ratio]" rows. Without host data Save,
// Load and SavePulledBackWave fail and the recompute operations do nothing
// (or answer false).
//
// Files, in the host project folder (the project path joined with the name):
//   "vantrl_EqRoot.inp"        the conditions: a label line and a value line
//                              per item, numbers as "%g"; the G0 input method
//                              is followed directly by the next label, as the
//                              file has always been written
//   "vantrl_ZelkMateList.inp"  the material list (MaterialList.h)
// Both CP932 with CR LF.
//
// Units: frequencies Hz, lengths and elevations m, velocities m/s, waves gal,
// tolerance, strain ratio and effective strain %. Unset doubles hold NO_VALUE
// (-9e32), an unset input node NO_VALUE_INT.
//
// The recompute cascade: a page that changed one kind of input calls
// Recompute(kind); it runs exactly the rebuilding steps that kind needs, in a
// fixed order:
//   0 the method became the one-dimensional analysis: ResetAnalysisValues,
//     then as kind 7
//   1 record or time step: use end time unset; host UpdateWaveStatistics,
//     UpdatePositionDefaults; ClearResults, RebuildMaterials, BuildMesh,
//     ClampUseTimes, UpdateCorrection (its result)
//   2 calculation position or geometry: host UpdatePositionDefaults,
//     CalcAverageSoilValue; ClearResults, RebuildMaterials, BuildMesh,
//     UpdatePulledBackSpectrum, UpdateCorrection (its result)
//   3 layers or materials: host CalcAverageSoilValue; ClearResults, BuildMesh
//   4 analysis conditions: ClearResults, BuildMesh
//   5 pull-back settings: ClearResults, UpdatePulledBackSpectrum
//   6 ratio rows or the height-correction switch: ApplyHeightCorrection
//   7 everything (a fresh load): host UpdateWaveStatistics,
//     UpdatePositionDefaults, CalcAverageSoilValue; RebuildMaterials,
//     BuildMesh, UpdatePulledBackSpectrum, ClampUseTimes, UpdateCorrection
//     (its result)
// Kinds 3 to 6 answer true; kinds 7 and 0 keep the ratio rows and the
// pulled-back wave, kinds 1 to 5 throw them away.
#include "KoResData.h"
#include "KoResWave.h"
#include "MaterialForZelk.h"
#include "NoValue.h"

#include <QString>
#include <array>
#include <vector>

class CTextFile;

// The kinds of change of the recompute cascade (see above).
enum class RecomputeKind : unsigned {
    MethodChanged = 0,
    Record = 1,
    Position = 2,
    Materials = 3,
    Conditions = 4,
    PullBack = 5,
    Ratios = 6,
    Everything = 7,
};

// The outcome of Save or Load, with the file it concerns.
struct SettingsFileResult {
    enum class Status {
        Ok,
        NoHostData,
        // Save: the file could not be created or not be written completely.
        NotWritten,
        // Load: the material list names a model code that no material has; the
        // list is left as it was.
        UnknownMaterialCode,
        // Load: the material list ended early or held a value that could not
        // be read; the list holds the entries read up to there.
        MaterialListUnreadable,
    };
    Status status = Status::Ok;
    QString path;   // the file concerned (for NotWritten and the material list)
    int entry = -1; // the material entry (from 0) where reading stopped
    int code = -1;  // the unknown model code

    bool Ok() const { return status == Status::Ok; }
};
// The message for a failed Save or Load, in the UI language; empty for Ok.
QString SettingsFileMessage(const SettingsFileResult& result);

// The default maximum frequency of the analysis, 1 / (2 dt), for the record's
// time step dt; unset (NO_VALUE) when dt is not a positive number.
double DefaultMaxFrequency(double timeStep);

class ResponseAnalysisSetting {
public:
    static constexpr const char* kSettingsFileName = "vantrl_EqRoot.inp";
    static constexpr const char* kMaterialListFileName = "vantrl_ZelkMateList.inp";
    static const QString& BaseMaterialName();  // "解析基盤"

    // Empty lists, minimum frequency 0.0, then SetDefaults.
    ResponseAnalysisSetting();
    // Host data null; every field but the minimum frequency to its default
    // (the lists emptied).
    void SetDefaults();

    // Writes both files into the project folder; the material list is
    // attempted even when the settings file fails. The first failure is
    // returned.
    SettingsFileResult Save() const;
    // Creates the project folder (one level) when missing, then reads both
    // files. A missing file is no failure: the fields keep their values. The
    // settings file is read up to its first value that cannot be read, the
    // fields after it keep their values (booleans included). The pulled-back
    // samples are appended to the wave held. Fails on a damaged material list.
    SettingsFileResult Load();
    // The pulled-back wave in the wave CSV format (clsKoResWave::ExportCsvWave)
    // with the host record's time step; false without host data or when a
    // write failed.
    bool SavePulledBackWave(CTextFile& file) const;

    int GetNodeCount() const { return static_cast<int>(m_nodeElevations.size()); }
    QString SettingsFilePath() const;
    QString MaterialListFilePath() const;

    // --- the recompute cascade and its steps ---
    // False without host data or for a kind above 7.
    bool Recompute(unsigned kind);
    bool Recompute(RecomputeKind kind) { return Recompute(static_cast<unsigned>(kind)); }
    // Whether the values that the kind covers are equal (exact comparisons):
    //   0, 4  the analysis conditions (maximum frequency, automatic mesh width,
    //         mesh width, equivalent linear, tolerance, strain ratio, iterations)
    //   1, 6  always
    //   2     the host record's position, crest and base Y, crest and toe
    //         corners and water level equal those of wave (false without host
    //         data or without wave)
    //   3     the material lists are equal (MaterialListsEqual)
    //   5     pull-back, observation height and outcrop
    //   above never
    // Kind 2 does not look at other, the other kinds not at wave.
    bool IsUnchanged(const ResponseAnalysisSetting& other, unsigned kind, const clsKoResWave* wave = nullptr) const;
    // Copies the persistent settings and the host-data pointer; the material
    // list is shared (both then hold the same objects). Not copied: the waves,
    // the graph settings, the spectrum and correction values, the segments and
    // the nodes.
    ResponseAnalysisSetting& CopyFrom(const ResponseAnalysisSetting& other);

    // Correction values and B/B0 unset, input node unset; then, with host
    // data, the placeholder ratio row of the one-dimensional method (one row,
    // method 1, height exactly -10001) is removed through ClearRatioList.
    void ResetAnalysisValues();
    // The pulled-back wave emptied, its four spectrum values unset.
    void ClearPulledBack();
    // The host record's model set to 3, then its ratio rows emptied.
    void ClearRatioList();
    void ClearResults();  // ClearPulledBack, then ClearRatioList
    void RebuildMaterials() { BuildColumnMaterials(); }
    // The column segments at the calculation position and one material per
    // segment whose layer names a soil, then an elastic "解析基盤" whose
    // unset unit weights take those of the lowest layer. Existing entries are
    // kept by position (and filled in from the soil where unset); a base entry
    // that is not elastic is replaced.
    void BuildColumnMaterials();
    // Maximum frequency DefaultMaxFrequency while unset; the mesh width from the
    // materials when automatic; then BuildNodeElevations.
    void BuildMesh();
    // RoundToStep(Vmin / (6 fmax), 0.5), 0.1 when that is 0; unset when the
    // maximum frequency or Vmin is unset.
    double AutoMeshWidth() const;
    // The smallest set Vs of the material list (the base included); unset
    // for none.
    double GetMinVs() const;
    // The nodes from the top of the first segment to the bottom of the last
    // at the mesh width from the top; every layer bottom is a node, and a
    // grid point within 1e-5 of a bottom is replaced by it. Nothing changes
    // without materials or segments; no nodes while the width is unset.
    void BuildNodeElevations();
    // Observation height reset to the crest when unset or outside the column;
    // the Fourier band, fmed and peak amplitude of the pulled-back wave (kept
    // when the wave is empty).
    void UpdatePulledBackSpectrum();
    // Use start below 0 becomes 0; with host data a use end below 0 becomes
    // the last sample time of the wave in use.
    void ClampUseTimes();
    // The height-correction values from the host's geometry, Vs0 and the
    // input wave, then ApplyHeightCorrection; false at the first step that
    // cannot be computed (the values computed before it stay).
    bool UpdateCorrection();
    // The corrected ratio of every ratio row above the embankment base raised
    // by r0 (c - 1)(y - yb)/H; false without rows or without a height.
    bool ApplyHeightCorrection();
    double HeightCorrectionFactor(double x) const;

    // --- fields ---
    clsKoResData* m_hostData = nullptr;
    std::vector<double> m_pulledBackWave;
    std::vector<double> m_analysisInputWave;
    // Time history, response spectrum, Fourier spectrum of the pull-back page;
    // not saved, not copied.
    std::array<WaveGraphSetting, 3> m_graphs;
    double m_widthFactor = NO_VALUE;  // B/B0, step 0.1
    int m_g0InputMethod = 1;
    double m_minFrequency = 0.0;
    double m_maxFrequency = NO_VALUE;
    bool m_autoMeshWidth = true;
    double m_meshWidth = NO_VALUE;
    bool m_equivalentLinear = true;
    double m_tolerance = 5.0;     // %
    double m_strainRatio = 65.0;  // %
    unsigned m_maxIterations = 10;
    bool m_pullBack = false;
    int m_inputNode = NO_VALUE_INT;
    double m_observationY = NO_VALUE;
    bool m_outcrop = false;
    double m_pulledBackFmed = NO_VALUE;
    double m_circularFrequency = NO_VALUE;   // rad/s
    double m_effectiveStrain = NO_VALUE;     // %
    double m_peakInputAcceleration = NO_VALUE;  // gal
    double m_equivalentVs = NO_VALUE;        // m/s
    double m_pulledBackLowerFrequency = NO_VALUE;
    double m_pulledBackUpperFrequency = NO_VALUE;
    double m_pulledBackMaxFourier = NO_VALUE;  // gal s
    bool m_heightCorrection = true;
    double m_correctionCoefficient = NO_VALUE;  // saved and copied only
    double m_useStartTime = NO_VALUE;  // s
    double m_useEndTime = NO_VALUE;    // s
    MaterialList m_materials;  // top layer first, the analysis base last
    std::vector<SoilColumnSegment> m_segments;
    std::vector<double> m_nodeElevations;  // top first

private:
    bool SaveSettingsFile() const;
    void LoadSettingsFile();
    SettingsFileResult SaveMaterialListFile() const;
    SettingsFileResult LoadMaterialListFile();
};
