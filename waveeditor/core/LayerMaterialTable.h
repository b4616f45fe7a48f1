#pragma once
// The layer and material tables of the one-dimensional analysis, without
// widgets: what the topography and material page shows and stores.
//
// Two-dimensional layers (one row per soil of the cross-section):
//   Vs from the average N value (VsFromN of ResWavePageRules.h) rounded to
//   0.001, N from Vs (NFromVs) rounded to 0.1; 0 for a soil class other than
//   sandy or clayey and for an unset or negative value.
//
// One-dimensional layer model (one row per segment of the soil column on the
// embankment axis, then the analysis base "解析基盤"): row i stands for
// material i of the settings' material list.
//   - The density of a row is its unit weight / 9.80655, the saturated one
//     below the water level, the wet one above it.
//   - G0 (MPa) from Vs: Vs^2 rho / 1000 rounded to 0.01; Vs from G0:
//     sqrt(G0 1000 / rho) rounded to 0.001; unset when an input is unset
//     (or rho is 0).
//   - The G0 input method of the settings: 0 G0 typed and Vs derived; 1 Vs
//     of the layer's soil (the base row's Vs typed) and G0 derived; 2 Vs typed
//     and G0 derived.
//   - The model of a row: 0 linear visco-elastic, 1 HD, 2 GHE, 3 laboratory
//     data, -1 none chosen. An HD/GHE material is shown as HD exactly when its
//     six curve parameters C1(0), C1(inf), C2(0), C2(inf), alpha and beta are
//     all 1.
//   - Rebuilding the material list: one material a row that has a model, in
//     row order (a row without one gives none, so the list can be shorter
//     than the table). A row keeps its previous material (the page's copy of
//     the list, entry by row) when the kind is the same (equal type codes, or
//     both HD/GHE, whose list-file code may be 1 or 2), else only the friction
//     angle and the cohesion; the row's constants are then written in, rounded
//     (unit weights, G0 in kN/m2 and h0 to 0.01, Poisson's ratio and Vs to
//     0.001; a laboratory-data material takes G0, Poisson's ratio and h0 as
//     they stand). An HD row gets the six curve parameters 1.
#include "KoSoilCol.h"
#include "MaterialForZelk.h"
#include "NoValue.h"
#include "WinTypes.h"

#include <QString>
#include <vector>

class clsKoResData;
class CZelkGHEModel;
class ResponseAnalysisSetting;

double VsFromAverageN(double n, int soilClass);
double AverageNFromVs(double vs, int soilClass);
// Whether the store of the two-dimensional table changed what the analysis
// depends on: the lengths, or some soil's embankment flag or Vs.
bool SoilListsDiffer(const clsKoSoilCol& a, const clsKoSoilCol& b);

double LayerG0FromVs(double unitWeight, double vs);
double LayerVsFromG0(double unitWeight, double g0);

enum LayerModel : int {
    kModelNone = -1,
    kModelLinear = 0,
    kModelHD = 1,
    kModelGHE = 2,
    kModelLaboratory = 3,
};
// The six curve parameters are all exactly 1.
bool IsHDModel(const CZelkGHEModel& model);
// The row model that shows the material (by its type code; 1 or 2 for HD/GHE).
int LayerModelOf(const CMaterialForZelk& material);

// One row of the one-dimensional table; values unset (-9e32) where blank.
struct LayerMaterialRow {
    int layer = 0;  // 1-based layer number; 0 on the base row and on a row naming no soil
    bool base = false;
    QString name;
    double top = NO_VALUE;  // the base row: the bottom of the last segment
    bool underWater = false;
    COLORREF colour = 0xFFFFFF;
    double gammaSat = NO_VALUE;
    double gammaT = NO_VALUE;
    double nu = NO_VALUE;
    double g0 = NO_VALUE;  // MPa
    double vs = NO_VALUE;
    int model = kModelNone;
    double h0 = NO_VALUE;  // %

    double UnitWeight() const { return underWater ? gammaSat : gammaT; }
};

// The rows shown for the host data and the settings (see above). The
// material list is rebuilt first when it holds fewer materials than the
// column has segments; *rebuilt tells whether it was.
std::vector<LayerMaterialRow> FillLayerMaterialRows(clsKoResData& data, ResponseAnalysisSetting& settings,
                                                    bool* rebuilt = nullptr);
// The derived column after an edit: method 0 Vs from G0; method 2 G0 from Vs;
// method 1 G0 from Vs on the base row only.
void DeriveLayerRow(LayerMaterialRow& row, int g0Method);

// The material of a row with its kind (algorithm of the rebuild, without the
// HD parameters): null for a row without a model. previous may be null.
MaterialPtr MakeLayerMaterial(const LayerMaterialRow& row, const CMaterialForZelk* previous);
// The material list of the rows; previous holds the earlier material of each
// row (null or missing entries: none).
MaterialList RebuildLayerMaterials(const std::vector<LayerMaterialRow>& rows, const MaterialList& previous);

// "物質定数": every row has both unit weights, G0 and Vs, and Poisson's ratio
// unless it is the base row.
bool LayerConstantsComplete(const std::vector<LayerMaterialRow>& rows);
// "減衰特性": every row but the base has a model, every row has h0, and the
// material list has its model parameters (MaterialListHasModelParameters).
bool LayerDampingComplete(const std::vector<LayerMaterialRow>& rows, const MaterialList& list);
