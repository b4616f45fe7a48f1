#pragma once
// The data input page of the SR-N window: the laboratory data sets (one per
// strain level), the points of the selected set in a grid, adding, deleting,
// loading and saving experiment-data files, copying the table, and the chart of
// the data with the SR-N curves fitted so far. Deleting a set or loading a file
// drops every fit result; every change sets the window's data-changed flag.
#include "SrnChartPage.h"

#include <QDialog>

class CExpEdit;
class CSpread7;
class GraphColorSet;
class GraphCurveSet;
class QComboBox;
class QPushButton;
struct SrnJobData;

// Asks for the strain level of a new data set (an integer, -100 to 100).
class CAddDataDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 130;
    explicit CAddDataDlg(QWidget* parent = nullptr);
    int Value() const { return m_value; }
    CExpEdit* Edit() const { return m_edit; }
    void OnOK();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CExpEdit* m_edit;
    int m_value = 0;
};

class CSrnInputDataDlg : public SrnChartPage {
    Q_OBJECT
public:
    static constexpr int IDD = 131;
    static constexpr int IDC_GRID = 1003;
    static constexpr int GRID_ROWS = 10;  // rows shown at least; more when a set has more points

    explicit CSrnInputDataDlg(QWidget* parent = nullptr);
    void SetSource(SrnJobData* data, GraphColorSet* colors, GraphCurveSet* dataAxes);

    void ShowSelectedSet();
    SrnChartInput ChartInput() const override;
    GraphCurveSet* ChartAxes() const override { return m_axes; }

    // Commands (also called by tests).
    void OnAdd();
    void OnDelete();
    void OnLoad();
    void OnSave();
    void OnCopyTable();
    bool LoadExpData(const QString& path);
    bool SaveExpData(const QString& path);
    // The table's text as the copy button puts it on the clipboard.
    QString TableText() const;

    CSpread7* Grid() const { return m_grid; }
    QComboBox* SetList() const { return m_list; }

    // Where the file dialogs are bypassed (tests): the next path they return.
    static void SetNextFilePathForTesting(const QString& path);

private:
    void OnGridChange(int col, int row);
    void OnGridKeyDown(int* key, int shift);
    void StoreGridIntoSet();
    void EnableControls();
    void ClearFitResults();
    void RefillList();
    void DataChanged();
    QString AskFilePath(bool save);

    SrnJobData* m_data = nullptr;
    GraphColorSet* m_colors = nullptr;
    GraphCurveSet* m_axes = nullptr;
    CSpread7* m_grid;
    QComboBox* m_list;
    QPushButton* m_load;
    QPushButton* m_save;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_copy;
    QString m_lastPath;
};
