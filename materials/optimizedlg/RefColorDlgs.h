#pragma once
// The drawing-settings dialogs ("描画設定") of the material graphs: the axis
// ranges and the four colours of an HD/GHE material (CRefColorGheDlg) or of a
// laboratory-data material (CRefColorLaboDlg). Every change goes into the
// material at once and the owner is repainted (GraphChanged is emitted too);
// OK keeps the changes, Cancel puts back the axes and colours of the opening.
//
// Range grid: row 1 the exponents of the strain axis (its step reads "対数"),
// row 2 the G/G0 axis, row 3 the damping axis (whole numbers); columns min,
// max, step. A minimum typed above its maximum swaps the two. A blank or
// non-positive step is refused with a message and the cell shows the step
// in use again, so a tick loop always has a step to walk with.
// Colour grid: G/G0 curve, h curve, laboratory G/G0, laboratory h; a click
// opens the colour dialog.
#include "MaterialGraphSettings.h"
#include "WinTypes.h"

#include <QDialog>
#include <functional>
#include <optional>

class CSpread7;
class CZelkGHEModel;
class CZelkLaboDataModel;
class QPushButton;

class CRefColorDlgBase : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_RANGE = 1094;
    static constexpr int IDC_RESET_RANGE = 1150;
    static constexpr int IDC_COLORS = 1103;
    static constexpr int IDC_RESET_COLORS = 1194;

    // Runs the dialog; IDOK or IDCANCEL.
    int DoModal();

    CSpread7* RangeGrid() const { return m_range; }
    CSpread7* ColorGrid() const { return m_colors; }
    QPushButton* ResetRangeButton() const { return m_resetRange; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // The colour chooser: the chosen colour, or nothing when cancelled. The
    // standard colour dialog unless a test replaces it.
    std::function<std::optional<COLORREF>(COLORREF initial)> chooseColor;

    void OnInitDialog();
    void OnRangeChange(int col, int row);
    void OnColorClick(int col, int row);
    void OnResetRange();
    void OnResetColors();
    void OnCancel();

signals:
    void GraphChanged();

protected:
    explicit CRefColorDlgBase(QWidget* parent);
    void SetSettings(MaterialGraphSettings* settings) { m_settings = settings; }
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void FillSettingsGrids();
    void Repaint();
    // Refuses a blank or non-positive step: message, the step in use shown again.
    bool StepAccepted(int row, double step);

    MaterialGraphSettings* m_settings = nullptr;
    MaterialGraphSettings m_backup;
    bool m_initialised = false;
    CSpread7* m_range;
    CSpread7* m_colors;
    QPushButton* m_resetRange;
    QPushButton* m_resetColors;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

class CRefColorGheDlg : public CRefColorDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 200;
    explicit CRefColorGheDlg(QWidget* parent = nullptr) : CRefColorDlgBase(parent) {}
    void SetTarget(CZelkGHEModel* model);
};

class CRefColorLaboDlg : public CRefColorDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 201;
    explicit CRefColorLaboDlg(QWidget* parent = nullptr) : CRefColorDlgBase(parent) {}
    void SetTarget(CZelkLaboDataModel* model);
};
