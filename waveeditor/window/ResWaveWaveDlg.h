#pragma once
// Page 5 of the waveform editor: the wave the host receives and the same wave
// times the corrected ratio of the chosen "[Ratio]" row, as time history,
// response spectrum or Fourier spectrum, with the peaks of the scaled wave.
// In the one-dimensional method it also sets the usage window ("ORVAD使用時間",
// written to the settings at once) with its sample count, and shows the node
// count. The graph series are cached and dropped whenever the page is
// entered, the chosen row changes or a graph setting is confirmed.
#include "ResWaveCore.h"
#include "ResWavePage.h"
#include "WaveSeries.h"

#include <array>
#include <memory>

class CExpButton;
class CExpEdit;
class CSpread7;
class QCheckBox;
class QLabel;
class QRadioButton;
class ResponseAnalysisSetting;
class WaveGraphFrame;
class clsKoResData;

class CResWaveWaveDlg : public ResWavePage {
public:
    static constexpr int IDD = 180;

    explicit CResWaveWaveDlg(QWidget* parent = nullptr);
    ~CResWaveWaveDlg() override;

    void SetModel(clsKoResData* data, ResponseAnalysisSetting* settings);
    void DropGraphCache();
    void Refresh() override;
    void LayoutControls() override;
    void ApplyUsageTimes();

    int GraphKind() const;
    void SetGraphKind(int kind);
    // The row of the ratio grid whose corrected ratio scales the wave.
    void SelectRatioRow(int row);
    double SelectedRatio() const;
    void OnGraphSettings();
    void OnCopyGraph();
    void OnHelp();

    CSpread7* RatioGrid() const { return m_ratios; }
    CSpread7* StatisticsGrid() const { return m_statistics; }
    CExpEdit* UsageStartEdit() const { return m_useStart; }
    CExpEdit* UsageEndEdit() const { return m_useEnd; }
    QLabel* CountLabel() const { return m_countLabel; }
    WaveGraphFrame* Graph() const { return m_graph; }
    bool HasSeries(int k) const { return m_series[k] != nullptr; }
    const WavePeaks& Peaks() const { return m_peaks; }

private:
    void EnsureSeries();
    void BuildKind(int kind);
    void ShowStatistics();
    void HighlightActiveRow();
    void DrawGraph(class CDC& dc, const QRect& frame);
    const std::vector<double>& Wave() const;

    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    std::array<std::unique_ptr<WaveSeries>, 6> m_series;
    WavePeaks m_peaks;
    int m_activeRow = 1;
    CExpEdit* m_axis;
    CExpEdit* m_crest;
    CExpEdit* m_base;
    CExpEdit* m_nodes;
    QLabel* m_nodeLabel;
    CSpread7* m_ratios;
    CSpread7* m_statistics;
    WaveGraphFrame* m_graph;
    QRadioButton* m_kinds[3];
    QLabel* m_caption;
    CExpButton* m_copyGraph;
    CExpButton* m_graphSettings;
    CExpButton* m_help;
    QCheckBox* m_showRecord;
    QCheckBox* m_showScaled;
    CExpEdit* m_useStart;
    CExpEdit* m_useEnd;
    QLabel* m_countLabel;
    std::array<QWidget*, 6> m_usageLabels{};
    int m_graphGap = 0;
    int m_gridGap = 0;
};
