#pragma once
// The reference-value dialog ("参考値入力"): the user picks one of five
// empirical relations, enters the confining pressure sigma'm (kPa) and, for
// the first relation, the mean grain size D50 (mm), and "代入" turns them
// into a reference curve (ComputeReferenceCurve). The caller reads the three
// equally long lists (strain, G/G0, h in %) after the dialog has closed; they
// stay empty on Cancel and when the input is outside a relation's range.
// The texts are Japanese in both interface languages.
#include <QDialog>
#include <vector>

class CSpread7;
class QPushButton;

class CRefRefValueDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 194;
    static constexpr int IDC_GRID = 1169;

    explicit CRefRefValueDlg(QWidget* parent = nullptr);

    // The pressure shown in the grid when the dialog opens (kPa).
    void SetConfiningPressure(double kPa) { m_initialPressure = kPa; }
    // Runs the dialog; IDOK after "代入" (whatever it computed), IDCANCEL otherwise.
    int DoModal();

    const std::vector<double>& GetStrainList() const { return m_strain; }
    const std::vector<double>& GetShearModulusRatioList() const { return m_ratio; }
    const std::vector<double>& GetDampingList() const { return m_damping; }

    CSpread7* Grid() const { return m_grid; }
    QPushButton* AssignButton() const { return m_assign; }
    QPushButton* CancelButton() const { return m_cancel; }

    // The grid's colours, the first relation chosen, the pressure with 2 decimals.
    void OnInitDialog();
    // A relation chosen in the grid: D50 is editable for the first one only.
    void OnKindChange(int col, int row);
    void LockD50ByKind(int col, int row);
    // "代入": computes the lists (or shows why not) and closes with OK.
    void OnOK();
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CSpread7* m_grid;
    QPushButton* m_assign;
    QPushButton* m_cancel;
    std::vector<double> m_strain;
    std::vector<double> m_ratio;
    std::vector<double> m_damping;
    double m_initialPressure = 100.0;
    bool m_initialised = false;
};
