#pragma once
// Page 6 of the waveform editor, "地形/物性設定" (one-dimensional method): the
// two-dimensional layer table (grid 1157: the embankment flag, the average N
// value or the Vs of each soil, its class and its area in the embankment) with
// the embankment's average Vs0, and the one-dimensional layer model on the
// embankment axis (grid 1208: one row a segment of the soil column and the
// analysis base, with the constants and the damping model of its material).
// Thin glue over LayerMaterialTable.h.
//
// Store: the input methods, then the soils (a change of an embankment flag or
// a Vs runs the layers-and-materials recompute), then the material list
// rebuilt from grid 1208 and the page's copy of the list (a changed list runs
// the same recompute). Refresh: both tables from the model. Entering the page
// takes a fresh snapshot of the settings first.
//
// The model button of a row opens the HD/GHE or the laboratory-data dialog on
// a copy of the row's material; OK puts the result into the page's copy and
// stores. Delete empties the selected open cells of grid 1208.
#include "KoSoilCol.h"
#include "LayerMaterialTable.h"
#include "ResWavePage.h"
#include "ResponseAnalysisSetting.h"

#include <functional>
#include <vector>

class CExpButton;
class CSpread7;
class CZelkGHEModel;
class CZelkLaboDataModel;
class QLabel;
class QRadioButton;
class clsKoResData;

class CResWaveCalcRatio1DimDlg : public ResWavePage {
    Q_OBJECT
public:
    static constexpr int IDD = 187;
    static constexpr int IDC_LAYER_GRID = 1157;
    static constexpr int IDC_COLUMN_GRID = 1208;
    // Columns of grid 1208.
    enum Col {
        ColColour = 1,
        ColName,
        ColTop,
        ColWater,
        ColGammaSat,
        ColGammaT,
        ColPoisson,
        ColG0,
        ColVs,
        ColN,
        ColSoilClass,
        ColModel,
        ColH0,
        ColButton,
        ColCount = ColButton,
    };

    explicit CResWaveCalcRatio1DimDlg(QWidget* parent = nullptr);
    ~CResWaveCalcRatio1DimDlg() override;

    // The window's data and settings (not owned); ignored for null data.
    void SetModel(clsKoResData* data, ResponseAnalysisSetting* settings);
    // Entering the page: the settings snapshot, then RefreshPage.
    void Refresh() override;
    void RefreshPage();
    void Store() override;
    void UpdateLocks();
    // 0 material constants, 1 damping, -1 both.
    void UpdateStatusLabels(int which);
    void UpdateSettingsButton(int row);

    // The editors of a row's model, the real dialogs. They answer IDOK after
    // editing the material in place.
    using GheEditor = std::function<int(CZelkGHEModel& model, int layer, int kind)>;
    using LaboEditor = std::function<int(CZelkLaboDataModel& model, int layer)>;

    void OnLayerGridChange(int col, int row);
    void OnLayerGridButton(int col, int row, int state);
    void OnColumnGridChange(int col, int row);
    void OnColumnComboChange(int col, int row);
    void OnColumnGridButton(int col, int row, int state);
    void OnColumnGridKeyDown(int* keyCode, int shift);
    void OnMethodRadio();

    CSpread7* LayerGrid() const { return m_layerGrid; }
    CSpread7* ColumnGrid() const { return m_columnGrid; }
    QRadioButton* InputMethodRadio(int i) const { return m_inputRadios[i]; }
    QRadioButton* G0MethodRadio(int i) const { return m_g0Radios[i]; }
    QLabel* Vs0Text() const { return m_vs0; }
    QLabel* ConstantsStatus() const { return m_constantsStatus; }
    QLabel* DampingStatus() const { return m_dampingStatus; }
    const MaterialList& MaterialCopy() const { return m_materialCopy; }
    CExpButton* ColumnHelp() const { return m_columnHelp; }

private:
    int InputMethod() const;
    int G0Method() const;
    void FillLayerGrid();
    void FillColumnGrid();
    // The one-dimensional rows as the grid holds them.
    std::vector<LayerMaterialRow> ReadColumnRows() const;
    void WriteDerived(int row, const LayerMaterialRow& values);
    void StoreSoils();
    void ShowVs0();
    void EditModel(int row);
    void ShowModelFigure(unsigned picture);

    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    MaterialList m_materialCopy;
    ResponseAnalysisSetting m_snapshot;
    clsKoSoilCol m_soilSnapshot;
    std::vector<LayerMaterialRow> m_rows;  // the rows of the last fill
    GheEditor m_gheEditor;
    LaboEditor m_laboEditor;
    bool m_filling = false;

    QRadioButton* m_inputRadios[2];
    QRadioButton* m_g0Radios[3];
    CExpButton* m_layerHelp;
    CExpButton* m_columnHelp;
    CSpread7* m_layerGrid;
    CSpread7* m_columnGrid;
    QLabel* m_vs0;
    QLabel* m_constantsStatus;
    QLabel* m_dampingStatus;
};
