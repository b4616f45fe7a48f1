#pragma once
// Page 3 of the waveform editor (simple setting only): the soils of the
// cross-section with their N value, soil class and shear-wave velocity, which
// of them make up the embankment body, and what the host data derive from
// them and the record: fmed, Vs0, γmax, f0 and the crest and base ratios. The
// user types N or Vs (the input radios: they start from the record's input
// method, keep their state for the life of the window and are stored with
// the soils) and the other is computed (VsFromN, NFromVs); every typed cell and
// every tick stores at once and recalculates from the simple ratios on. The
// check box decides whether the computed ratios are used for the crest and
// base rows; without it the grid and the radios are disabled and grey.
#include "ResWavePage.h"

class CExpButton;
class CSpread7;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class clsKoResData;

class CResWaveCalcRatioDlg : public ResWavePage {
public:
    static constexpr int IDD = 185;

    explicit CResWaveCalcRatioDlg(QWidget* parent = nullptr);

    void SetModel(clsKoResData* data);
    void Refresh() override;
    void Store() override;
    void LayoutControls() override;
    void UpdateEnabling();
    void UpdateResultLabels();

    // N input (true) or Vs input.
    bool NInput() const;
    void OnUseComputedClicked();
    void OnInputMethodClicked();
    void OnHelp();

    QCheckBox* UseComputedCheck() const { return m_useComputed; }
    QRadioButton* InputRadio(int k) const { return m_radios[k]; }
    CSpread7* SoilGrid() const { return m_grid; }
    // 0 crest ratio, 1 base ratio, 2 fmed, 3 Vs0, 4 f0, 5 γmax.
    QLabel* ResultLabel(int k) const { return m_results[k]; }

private:
    void OnCellChanged(int col, int row);
    void OnCheckClicked(int col, int row);
    void ShowLabels();

    clsKoResData* m_data = nullptr;
    bool m_updating = false;  // check box and radios set by code
    QCheckBox* m_useComputed;
    QRadioButton* m_radios[2];
    CSpread7* m_grid;
    QPushButton* m_estimate;
    CExpButton* m_help;
    QLabel* m_results[6];
};
