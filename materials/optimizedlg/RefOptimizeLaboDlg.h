#pragma once
// The laboratory-data dialog ("実験データの参照"): the laboratory G/G0 and
// damping points of a laboratory-data material, typed or pasted into a grid or
// taken from a reference curve at 100 kPa, drawn at once beside the grid. The
// graph zooms, pans, copies and takes other ranges and colours
// (CRefColorLaboDlg). Every grid change goes into the caller's working copy
// of the material at once. OK asks for at least three points and no blank
// cell among the first rows; the grid grows to hold every point of the
// material. The texts are Japanese in both interface languages.
#include "LabPoint.h"
#include "MaterialDlgParts.h"

#include <QDialog>
#include <climits>
#include <vector>

class CExpButton;
class CSpread7;
class CZelkLaboDataModel;
class QLabel;
class QPushButton;

class CRefOptimizeLaboDlg : public MaterialGraphDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 192;
    static constexpr int IDC_GRID = 1168;
    static constexpr int IDC_REFERENCE_VALUES = 1166;
    static constexpr int kRows = 100;

    explicit CRefOptimizeLaboDlg(QWidget* parent = nullptr);

    // The material (not owned) and the layer number (INT_MIN: blank).
    void SetTarget(CZelkLaboDataModel* model, int layer);

    CSpread7* Grid() const { return m_labGrid; }
    const std::vector<LabPoint>& WorkingList() const { return m_working; }

    void OnInitDialog() override;
    void LoadPointsFromModel();
    void StoreGridInModel();
    void OnGridChange(int col, int row);
    void OnGridKeyDown(int* keyCode, int shift);
    void OnReferenceValues();
    void OnDrawSettings() override;
    void OnOK() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:

    CZelkLaboDataModel* m_model = nullptr;
    int m_layer = INT_MIN;
    bool m_initialised = false;
    std::vector<LabPoint> m_working;

    QPushButton* m_referenceButton;
};
