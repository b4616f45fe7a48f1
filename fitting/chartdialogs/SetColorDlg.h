#pragma once
// The drawing-settings dialogs of the fitting charts: axis ranges and colours,
// edited live on the window's colour set and on the chart's curve set, so the
// chart behind the dialog shows every change at once. OK keeps the changes
// (and clears the window's unchanged flag); Cancel, Escape or the close box
// put back the colours, axes and curves the dialog found.
//
//   CSetColorSrnDlg        SR-N charts: log X axis (its step cell reads "対数"),
//                          colours 0-9 of the data sets, 10-13 of the
//                          estimated curves.
//   CSetColorSrnLiquidDlg  the DA - alpha, beta, C chart: linear axes, colours 14-16.
//   CSetColorStrainDlg     the strain chart: linear axes, colours 17 and 18.
//
// The range grid takes what is typed and corrects it: a value beyond its
// limits is written back at the limit; min and max typed the wrong way round
// are exchanged. In the SR-N dialog every corrected value is applied; in the
// other two the first value out of its limits is corrected in its cell and
// nothing is applied. The SR-N and liquefaction dialogs set the curve set's
// rebuild and range flags on what they change; the strain dialog sets neither
// (its chart is drawn from the set each time). A click on a colour cell opens
// the colour dialog; "reset of colour" reads "color.txt" again. The owner is
// redrawn after each change (ChartChanged is emitted too).
//
// The dialog opens beside its owner: left of it (owner left - 100, a left
// edge below 0 counting as 400) for the SR-N dialogs, at the owner's right
// edge - 200 for the strain dialog, at the owner's top.
#include "WinTypes.h"

#include <QDialog>
#include <memory>

class CSpread7;
class GraphColorSet;
class GraphCurveSet;
class QCheckBox;
class QPushButton;

class CSetColorDlgBase : public QDialog {
    Q_OBJECT
public:
    enum class Variant { Srn, SrnLiquid, Strain };

    // Controls of the three templates.
    static constexpr int IDC_RESET_COLORS = 1052;

    ~CSetColorDlgBase() override;

    // The window's colours, the chart's curve set and the window's unchanged
    // flag (may be null); set before the dialog runs.
    void SetTargets(GraphColorSet* colours, GraphCurveSet* curves, bool* unchanged);
    // Runs the dialog; IDOK or IDCANCEL.
    int DoModal();

    Variant GetVariant() const { return m_variant; }
    QCheckBox* AutoBox() const { return m_auto; }
    CSpread7* RangeGrid() const { return m_rangeGrid; }
    // Grid 0: the data-set colours (SR-N), the only colour grid of the others;
    // grid 1: the estimated curves of the SR-N dialog (null otherwise).
    CSpread7* ColorGrid(int index) const { return index == 0 ? m_colorGrid : m_colorGrid2; }
    QPushButton* ResetButton() const { return m_reset; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // The handlers, callable as the events call them.
    void OnInitDialog();
    void OnAutoAdjust();
    void OnRangeChange(int col, int row);
    void OnColorCellClick(CSpread7* grid, int col, int row);
    void OnResetColors();
    void OnOK();
    void OnCancel();

    // The colour-set index a colour cell edits; -1 for no colour cell.
    int ColorIndexOfCell(const CSpread7* grid, int col, int row) const;

signals:
    // The chart behind the dialog should be drawn again (erase as asked).
    void ChartChanged(bool erase);

protected:
    explicit CSetColorDlgBase(Variant variant, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    struct Limits {
        double lo[2][3];
        double hi[2][3];
    };

    void BuildControls();
    void SetLanguageTexts();
    void FillControls();
    void FillRangeCells();
    void UpdateRangeLocks();
    void RedrawOwner(bool erase);
    void PlaceBesideOwner();
    void RestoreBackups();
    Limits RangeLimits() const;
    void OnRangeChangeSrn(int row);
    void OnRangeChangeLinear(int row);

    Variant m_variant;
    GraphColorSet* m_colours = nullptr;
    GraphCurveSet* m_curves = nullptr;
    bool* m_unchanged = nullptr;
    std::unique_ptr<GraphColorSet> m_backupColours;
    std::unique_ptr<GraphCurveSet> m_backupCurves;
    unsigned m_language = 1041;
    bool m_initialised = false;
    bool m_filling = false;

    QCheckBox* m_auto = nullptr;
    CSpread7* m_rangeGrid = nullptr;
    CSpread7* m_colorGrid = nullptr;
    CSpread7* m_colorGrid2 = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class CSetColorSrnDlg : public CSetColorDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 150;
    static constexpr int IDC_AUTO = 1072;
    static constexpr int IDC_RANGE = 1096;
    static constexpr int IDC_DATA_COLORS = 1061;
    static constexpr int IDC_ESTIMATED_COLORS = 1073;
    explicit CSetColorSrnDlg(QWidget* parent = nullptr) : CSetColorDlgBase(Variant::Srn, parent) {}
};

class CSetColorSrnLiquidDlg : public CSetColorDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 176;
    static constexpr int IDC_AUTO = 1082;
    static constexpr int IDC_RANGE = 1095;
    static constexpr int IDC_COLORS = 1074;
    explicit CSetColorSrnLiquidDlg(QWidget* parent = nullptr) : CSetColorDlgBase(Variant::SrnLiquid, parent) {}
};

class CSetColorStrainDlg : public CSetColorDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 149;
    static constexpr int IDC_AUTO = 1072;
    static constexpr int IDC_RANGE = 1094;
    static constexpr int IDC_COLORS = 1103;
    explicit CSetColorStrainDlg(QWidget* parent = nullptr) : CSetColorDlgBase(Variant::Strain, parent) {}
};
