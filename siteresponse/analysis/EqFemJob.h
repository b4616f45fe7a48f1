#pragma once
// One one-dimensional analysis as the waveform editor's pages describe it:
// the record, the node elevations, one material an element and the options;
// the writer of the engine's seven input files from it; and the two runs (a
// response-ratio run and a wave pull-back run) that write the files into a
// work folder and run the engine on them.
//
// Input files (all created anew in the work folder; numbers in the general
// form of "%g" with the digits that read back the same double):
//   "input_EQFEM_FF.inp"          the list of the six others
//   "AcceralationX.inp"           the record: "seismic,<dt>,1.0", then t,a
//   "ConstantData_EQFEM_FF.inp"   fmax, 0, dt, tolerance, strain ratio,
//                                 iterations, 0, input node, base rho, Vs, h,
//                                 pull-back flag
//   "NodeData_FF.inp"             elevation <tab> 0.0 per node
//   "EleData_FF.inp"              index, type, water side, upper, lower node
//   "ElemConstData_EQFEM_FF.inp"  the count, then one material block an element
//   "TwoDNodeNum_FF.inp"          empty
// For a pull-back run with both the pull-back analysis and the outcrop flag
// the nodes and elements above the input node are not written and the rest
// is numbered from 0; the constants then name input node 0.
//
// Material blocks (g the job's gravity): code 5 visco-elastic, 4 HD/GHE, 100
// laboratory data; rho = gamma/g/1000, G0/1000, nu, h0/100 (written 0.001
// below 0.001 %), then the model's values: the static Poisson ratio (the
// same nu); HD/GHE phi, c/1000, alpha, beta, C1(0), C1(inf), C2(0), C2(inf),
// betah, hmax/100, the strength adjustment, nu; laboratory data nu, the point
// count, the strains, G/G0, h/100.
#include "MaterialForZelk.h"
#include "SoilStiffness.h"
#include "NoValue.h"

#include <QString>
#include <atomic>
#include <string>
#include <vector>

class ResponseAnalysisSetting;
class clsKoResData;

// Why a job cannot run. Every index that comes from the host's data is
// checked before anything is written.
struct EqFemJobCheck {
    enum class Status {
        Ok,
        NoNodes,             // fewer than two nodes
        NodesNotDescending,  // an element of zero or negative thickness (index: the element)
        NoRecord,
        BadTimeStep,           // dt not above 0
        BadMaxFrequency,       // fmax not above 0
        MaterialCountMismatch, // not one material an element (count: the materials)
        MissingMaterial,       // a null material (index: the element)
        UnknownMaterialKind,   // a material the engine has no block for (index: the element)
        InputNodeOutOfRange,   // index: the input node
        BadBase,               // base unit weight, Vs or damping unset or not above 0 (damping: below 0)
        // Filling from the settings:
        NoMaterials,
        NoSegments,
        SegmentWithoutSoil,    // index: the segment; count: the layer number
        MaterialListTooShort,  // index: the first segment without a material; count: the materials
        ElementOutsideColumn,  // an element no segment holds (index: the element)
    };
    Status status = Status::Ok;
    int index = -1;
    int count = -1;

    bool Ok() const { return status == Status::Ok; }
};
// The message for a failed check, in the UI language; empty for Ok.
QString EqFemJobCheckMessage(const EqFemJobCheck& check);

class EqFemJob {
public:
    static constexpr const char* kListFileName = "input_EQFEM_FF.inp";

    EqFemJob() = default;

    // The job's own checks (see EqFemJobCheck); pullBackRun selects the input
    // node check: a pull-back run needs it inside the node list, a response
    // run ignores it (the engine takes the base).
    EqFemJobCheck Check(bool pullBackRun) const;

    // Writes the input files into workFolder (ending with a separator, or
    // empty for the current directory) with the pull-back run flag 0, then
    // runs the engine with the ratio output: the peak acceleration of every
    // node (m/s2, top first) lands in the response peaks. Another thread may
    // set *stop and read *progress and *averageChange at any time; any pointer
    // may be null. False when the check fails, a file cannot be written, the
    // engine fails or is stopped.
    bool RunResponseRatio(const std::atomic<bool>* stop, std::atomic<int>* progress,
                          std::atomic<double>* averageChange, const std::string& workFolder);
    // The same as a pull-back run: the input motion (gal) lands in the
    // pulled-back wave.
    bool RunPullBack(const std::atomic<bool>* stop, std::atomic<int>* progress, std::atomic<double>* averageChange,
                     const std::string& workFolder);
    // Engine threads for the frequencies; 0 (the default) sizes them to the
    // work. The results do not depend on it.
    void SetThreadCount(int count) { m_threadCount = count; }

    const std::vector<double>& GetPulledBackWave() const { return m_pulledBackWave; }
    const std::vector<double>& GetResponsePeaks() const { return m_responsePeaks; }

    double m_gravity = kGravity;  // the unit weights are divided by it (SoilStiffness.h)
    std::vector<double> m_record;          // gal, one a time step from 0
    std::vector<double> m_pulledBackWave;  // gal, the result of a pull-back run
    std::vector<double> m_responsePeaks;   // m/s2, one a node, the result of a response run
    std::vector<double> m_nodeElevations;  // top first; element i joins nodes i and i + 1
    double m_waterLevel = NO_VALUE;
    double m_waterUnitWeight = NO_VALUE;  // kN/m3
    bool m_equivalentLinear = true;
    bool m_pullBackAnalysis = false;
    bool m_outcrop = false;
    double m_maxFrequency = NO_VALUE;  // Hz
    double m_timeStep = NO_VALUE;      // s
    double m_tolerance = NO_VALUE;     // fraction
    double m_strainRatio = NO_VALUE;   // fraction
    int m_maxIterations = 0;
    int m_inputNode = 0;
    double m_baseUnitWeight = NO_VALUE;  // kN/m3 / 1000
    double m_baseVs = NO_VALUE;          // m/s
    double m_baseDamping = NO_VALUE;     // fraction
    MaterialList m_materials;            // one an element, top first

private:
    bool Run(bool pullBackRun, const std::atomic<bool>* stop, std::atomic<int>* progress,
             std::atomic<double>* averageChange, const std::string& workFolder, std::vector<double>& result);

    int m_threadCount = 0;
};

// Writes the seven input files of the job into workFolder; false when a file
// could not be written completely (the files written stay). The job is
// expected to pass Check.
bool EqFemInputWriter(const EqFemJob& job, const std::string& workFolder, bool pullBackRun);

// The work folder of the runs: the host's project folder in the file-system
// encoding, ending with a separator (empty for an empty project folder: the
// current directory).
std::string EqFemWorkFolder(const clsKoResData& host);

// The unit weight of water (kN/m3) the filled jobs take: the host's response
// data carry none.
constexpr double kWaterUnitWeight = 9.81;

// Fills a job for a response-ratio run from the settings and their host data:
// the settings' analysis input wave as record, their nodes, the water level at
// the position, the given water unit weight, the conditions (tolerance and
// strain ratio as fractions), the bottom node as input node, the base from
// the last material, and for each element the material of the segment that
// holds its middle. Checks first that there are materials and segments, that
// every segment names a soil of the host and that the list holds a material
// for every segment and the base; the job is untouched on a failure.
EqFemJobCheck FillEqFemJob(const ResponseAnalysisSetting& settings, EqFemJob& job,
                           double waterUnitWeight = kWaterUnitWeight);
