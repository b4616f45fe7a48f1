#pragma once
// Page 8 of the waveform editor (one-dimensional method): what enters the
// soil column at the analysis base, the record itself ("地震波形") or the
// record pulled back from its observation height ("引き戻し波形"). With the
// second, "引き戻し計算" runs the pull-back analysis on the worker from the
// node nearest to the observation height (OneDimRun.h: the checks, the job,
// the refusal of a result with NaN, infinite or denormal samples) and keeps
// the pulled-back wave in the settings. The page shows the record and the
// pulled-back wave as time history, response spectrum or Fourier spectrum
// (series built when first painted, dropped on every change), their peak
// and Fourier tables, and the soil column with the observation arrow; the
// pulled-back wave can be saved as wave CSV.
#include "KoResWave.h"
#include "OneDimJobRunner.h"
#include "ResWavePage.h"
#include "ResponseAnalysisSetting.h"
#include "WaveSeries.h"

#include <array>
#include <memory>

class CDC;
class CExpButton;
class CExpEdit;
class CSpread7;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class WaveGraphFrame;
class clsKoResData;

class CResWaveWaveBackDlg : public ResWavePage {
public:
    static constexpr int IDD = 197;

    explicit CResWaveWaveBackDlg(QWidget* parent = nullptr);
    ~CResWaveWaveBackDlg() override;

    void SetModel(clsKoResData* data, ResponseAnalysisSetting* settings);
    void Refresh() override;
    // The input choice, observation height and outcrop into the settings; a
    // change of them throws the results away (Recompute kind 5).
    void Store() override;
    void LayoutControls() override;

    void OnCalcPullBack();
    void OnInputRadio(int index);
    void OnGraphSettings();
    void OnCopyGraph();
    void OnOutcropHelp();
    // Saves the pulled-back wave; an empty path asks for one.
    void OnSaveWave(const QString& given = QString());

    void SetJobRunner(OneDimJobRunner runner) { m_runner = std::move(runner); }

    int InputIndex() const;
    int GraphKind() const;
    bool HasSeries(int k) const { return m_series[k] != nullptr; }
    QRadioButton* InputRadio(int i) const { return m_inputs[i]; }
    QRadioButton* KindRadio(int k) const { return m_kinds[k]; }
    CExpEdit* ObservationEdit() const { return m_observation; }
    QCheckBox* OutcropBox() const { return m_outcrop; }
    QCheckBox* RecordBox() const { return m_showRecord; }
    QCheckBox* PulledBackBox() const { return m_showPulledBack; }
    QPushButton* RunButton() const { return m_run; }
    QPushButton* SaveButton() const { return m_save; }
    CExpButton* CopyButton() const { return m_copy; }
    CExpButton* SettingsButton() const { return m_settingsButton; }
    CSpread7* PeakGrid() const { return m_peaks; }
    CSpread7* FourierGrid() const { return m_fourier; }
    WaveGraphFrame* Graph() const { return m_graph; }
    WaveGraphFrame* Column() const { return m_column; }

private:
    void RefreshTables();
    void UpdateEnables();
    void DropSeries();
    void BuildKind(int kind);
    void RepaintBoth();
    void DrawGraph(CDC& dc, const QRect& frame);
    void DrawColumn(CDC& dc, const QRect& frame);

    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    ResponseAnalysisSetting m_saved;
    clsKoResWave m_band;  // the pulled-back wave's Fourier values for the Fourier graph
    std::array<std::unique_ptr<WaveSeries>, 6> m_series;  // kind k: k the record, k + 3 the pulled-back wave
    OneDimJobRunner m_runner;
    QRadioButton* m_inputs[2];
    QLabel* m_observationLabel;
    QLabel* m_observationUnit;
    CExpEdit* m_observation;
    QCheckBox* m_mouseInput;
    QCheckBox* m_outcrop;
    CExpButton* m_outcropHelp;
    QRadioButton* m_kinds[3];
    QCheckBox* m_showRecord;
    QCheckBox* m_showPulledBack;
    CExpButton* m_zoomIn;
    CExpButton* m_zoomOut;
    CExpButton* m_copy;
    CExpButton* m_settingsButton;
    QPushButton* m_save;
    QPushButton* m_run;
    WaveGraphFrame* m_graph;
    WaveGraphFrame* m_column;
    CSpread7* m_peaks;
    CSpread7* m_fourier;
    bool m_refreshing = false;
    int m_graphRightGap = 0;
    int m_graphBottomGap = 0;
};
