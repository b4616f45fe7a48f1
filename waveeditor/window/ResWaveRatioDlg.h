#pragma once
// Page 4 of the waveform editor in the simple setting: how the response
// ratio is distributed over the height. One of four models (constant,
// linear, bilinear, arbitrary) and a small table of its rows (elevation and
// ratio, crest first), beside the section with the distribution drawn over
// it. Every edit stores at once (ReadRatioRows, StoreRatioRows): a cell that
// makes its row unusable is painted pink and the row left out until it is
// mended. Insert and Delete work in the arbitrary model only, never on the
// crest or base row. With the computed ratios in use, the crest and base
// ratios are locked and a note says so.
#include "LayerColor.h"
#include "ResWavePage.h"
#include "ResWavePageRules.h"

#include <vector>

class CDC;
class CExpEdit;
class CSpread7;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class WaveGraphFrame;
class clsKoResData;

class CResWaveRatioDlg : public ResWavePage {
public:
    static constexpr int IDD = 179;

    explicit CResWaveRatioDlg(QWidget* parent = nullptr);

    void SetModel(clsKoResData* data);
    void Refresh() override;
    void Store() override;
    void LayoutControls() override;
    // Enables Insert and Delete for the active row and locks the computed ratios.
    void UpdateButtons(int activeRow);

    void OnModelClicked(int model);
    void OnInsert();
    void OnDelete();
    // The checked model, -1 for none.
    int CheckedModel() const;

    CSpread7* RowGrid() const { return m_grid; }
    QRadioButton* ModelRadio(int k) const { return m_models[k]; }
    QPushButton* InsertButton() const { return m_insert; }
    QPushButton* DeleteButton() const { return m_delete; }
    QLabel* Note() const { return m_note; }
    CExpEdit* AxisEdit() const { return m_edits[0]; }
    CExpEdit* CrestEdit() const { return m_edits[1]; }
    WaveGraphFrame* Graph() const { return m_graph; }
    // The stored row whose marker the graph highlights (the active grid row), -1 for none.
    int HighlightedRow() const;

private:
    void OnCellChanged(int col, int row);
    void Draw(CDC& dc, const QRect& frame);

    clsKoResData* m_data = nullptr;
    clsLayerColor m_layerColours;
    std::vector<RatioCellMarks> m_marks;  // of the last store, one a grid row
    WaveGraphFrame* m_graph;
    QLabel* m_note;
    CExpEdit* m_edits[3];
    CSpread7* m_grid;
    QComboBox* m_combo;
    QRadioButton* m_models[4];
    QPushButton* m_insert;
    QPushButton* m_delete;
    bool m_updating = false;  // radios set by code
    int m_graphRightGap = 0;  // pixels from the graph's right edge to the page's
};
