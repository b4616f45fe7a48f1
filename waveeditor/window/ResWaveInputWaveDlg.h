#pragma once
// Page 1 of the waveform editor: the earthquake record as a two-column table
// (time, acceleration), its sample count and time step, the peak and Fourier
// tables and one of three graphs (time history, response spectrum, Fourier
// spectrum). It loads CSV and .eqw2 records, saves CSV, and edits the table
// (insert, delete, cut, copy, paste and single cells). Every change of the
// record, a single cell included, recomputes the derived data at once
// (NotifyWaveChanged) and drops the cached series.
#include "ResWavePage.h"
#include "WaveSeries.h"

#include <array>
#include <memory>

class CExpButton;
class CExpEdit;
class CSpread7;
class QLabel;
class QPushButton;
class QRadioButton;
class ResponseAnalysisSetting;
class WaveGraphFrame;
class clsKoResData;

class CResWaveInputWaveDlg : public ResWavePage {
public:
    static constexpr int IDD = 178;

    explicit CResWaveInputWaveDlg(QWidget* parent = nullptr);
    ~CResWaveInputWaveDlg() override;

    void SetData(clsKoResData* data, ResponseAnalysisSetting* settings);
    void Refresh() override;
    void Store() override;
    void LayoutControls() override;

    int GetGraphKind() const;
    void SetGraphKind(int kind);
    void DropGraphSeries();

    // The operations of the buttons and the table's menu; a path skips the
    // file dialog.
    void LoadWave(const QString& path = QString());
    void SaveWave(const QString& path = QString());
    void InsertRows();
    void DeleteRows();
    void CutRows();
    void CopyRows();
    void PasteRows();
    void OnTimeStepChanged();
    void OnGraphSettings();
    void OnCopyGraph();

    CSpread7* WaveTable() const { return m_table; }
    CSpread7* PeakTable() const { return m_peaks; }
    CExpEdit* CountEdit() const { return m_count; }
    CExpEdit* TimeStepEdit() const { return m_timeStep; }
    WaveGraphFrame* Graph() const { return m_graph; }
    bool HasSeries(int kind) const { return m_series[kind] != nullptr; }
    const WaveSeries* Series(int kind) const { return m_series[kind].get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCellChanged(int col, int row);
    void AfterStructuralEdit();
    void FillTable();
    void ShowStatistics();
    void RenumberTimes();
    void EnsureSeries(int kind);
    void DrawGraph(class CDC& dc, const QRect& frame);

    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    std::array<std::unique_ptr<WaveSeries>, 3> m_series;
    bool m_suppressChange = false;
    QPushButton* m_load;
    QPushButton* m_save;
    CExpEdit* m_count;
    CExpEdit* m_timeStep;
    CSpread7* m_table;
    CSpread7* m_peaks;
    CSpread7* m_fourier;
    QRadioButton* m_kinds[3];
    CExpButton* m_copyGraph;
    CExpButton* m_graphSettings;
    WaveGraphFrame* m_graph;
    QLabel* m_caption;
    int m_bottomGap = 0;
};
