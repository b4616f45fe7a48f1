#pragma once
// The soil data of the one-dimensional response-ratio details (report items
// 68 to 70) as values: the texts of the one-dimensional column's layer table
// and of the damping details of its materials, read from the response data
// and its analysis settings. The page builder (CPrintReport::BuildSoilDataPages)
// and the Word export (CReportWord::WriteSoilDataToWord) lay them out, each in
// its own blocks with its own line count and page breaks; neither computes a
// text of its own.
//
// The layer table has one row a material of the settings, in list order: the
// material k pairs with the k-th segment whose layer names a soil of the
// response data (a segment that names none has no row), and a material left
// without such a segment is the analysis base. The last material also gives
// the base row of its own (baseRow): the pages show the segments' rows of the
// materials before the last and then that base row, so that a list longer or
// shorter than the column keeps one base row there.
#include "KoResData.h"
#include "ResponseAnalysisSetting.h"
#include "SoilStiffness.h"

#include <QString>

#include <array>
#include <vector>

// One row of the column's layer table. Every text is the one shown; an unset
// value is the empty text.
struct SoilColumnRow {
    bool base = false;       // the analysis base (no segment of its own)
    QString number;          // the layer number, "－" for the base
    QString name;            // the soil name, "解析基盤" for the base
    QString top;             // the segment top; the base: the bottom of the last segment (empty without one)
    QString underWater;      // "○" below water (the base always), else empty
    QString saturatedWeight; // γsat, 2 decimals
    QString unitWeight;      // γt, 2 decimals
    QString poisson;         // the material's Poisson ratio, 3 decimals (the base row shows none)
    QString damping;         // the initial damping h (%), 2 decimals
    QString materialType;    // the material choice (MaterialTypeName; the base row shows none)
    QString g0;              // G0 (MN/m2), 2 decimals
    QString vs;              // Vs (m/s), 3 decimals
};

// A laboratory point of a material's damping details.
struct LabPointTexts {
    QString number;  // from 1
    QString strain;  // exponent form, 4 decimals
    QString ratio;   // G/G0, 5 decimals
    QString damping; // h (%), 2 decimals
};

// The damping details of one material of the list.
struct MaterialDampingTexts {
    int index = 0;      // in the material list, from 0
    int typeCode = 0;   // 0 linear, 1 GHE/HD, 3 laboratory data, others
    bool nonlinear = false;  // type 1 or 3: it has damping details
    QString number;     // index + 1
    QString name;
    QString typeName;   // MaterialTypeName
    std::vector<LabPointTexts> points;
    // Type 1 only: the parameters block.
    QString frictionAngle, cohesion, strengthAdjust;
    std::array<QString, 6> curve;  // α, β, C1(0), C1(∞), C2(0), C2(∞); "－  " each for the HD model
    QString hmax, betaH;
};

struct SoilDataChapter {
    QString vs0;  // the average Vs of the two-dimensional section, 1 decimal
    int g0InputMethod = 1;  // 1 Vs of the soil, 2 Vs of the material, other G0 of the material
    int segmentCount = 0;   // segments of the soil column
    std::vector<SoilColumnRow> rows;  // one a material
    bool hasBaseRow = false;  // some material: baseRow is the last one as the analysis base
    SoilColumnRow baseRow;
    bool anyNonlinear = false;  // some material has damping details
    std::vector<MaterialDampingTexts> materials;  // every material of the list, in order
};

SoilDataChapter MakeSoilDataChapter(const clsKoResData& data, const ResponseAnalysisSetting& settings);
