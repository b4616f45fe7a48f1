#pragma once
// Page 9 of the waveform editor (the ratio step of the one-dimensional
// method): "応答倍率計算" runs the response analysis of the settings' soil
// column on the worker (OneDimRun.h: the checks, the job, the "[Ratio]" rows
// from the node peaks and their height correction). The grid shows the rows
// (position label, height, ratio before and after the correction), the box
// switches the height correction, and the figure draws the section at the
// calculation position with the ratio distribution, the selected row marked,
// with zoom (1 to 8, buttons and wheel), drag to pan and "堤体" or a right
// click to fit.
#include "LayerColor.h"
#include "OneDimJobRunner.h"
#include "OneDimRun.h"
#include "ResWavePage.h"

#include <QPoint>

class CDC;
class CExpButton;
class CExpEdit;
class CSpread7;
class QCheckBox;
class QLabel;
class QPushButton;
class ResponseAnalysisSetting;
class WaveGraphFrame;
class clsKoResData;

class CResWaveRatio1DimDlg : public ResWavePage {
public:
    static constexpr int IDD = 198;

    explicit CResWaveRatio1DimDlg(QWidget* parent = nullptr);

    void SetModel(clsKoResData* data, ResponseAnalysisSetting* settings);
    void Refresh() override;
    // The height-correction switch into the settings, then the correction.
    void Store() override;
    void LayoutControls() override;

    void OnCalcRatio();
    void OnHeightCorrection();
    void OnZoomIn();
    void OnZoomOut();
    void OnFit();

    // A stand-in for the worker and the progress window (tests); empty: the real ones.
    void SetJobRunner(OneDimJobRunner runner) { m_runner = std::move(runner); }

    const SectionZoom& Zoom() const { return m_zoom; }
    CSpread7* RatioGrid() const { return m_grid; }
    QCheckBox* CorrectionBox() const { return m_correction; }
    QPushButton* RunButton() const { return m_run; }
    WaveGraphFrame* Figure() const { return m_figure; }
    QLabel* FmedLabel() const { return m_fmed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawFigure(CDC& dc, const QRect& frame);
    void RepaintFigure();

    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    OneDimJobRunner m_runner;
    clsLayerColor m_layerColours;
    SectionZoom m_zoom;
    QPoint m_anchor;
    bool m_dragging = false;
    bool m_refreshing = false;
    CExpEdit* m_position;
    CExpEdit* m_crest;
    CExpEdit* m_base;
    QLabel* m_fmed;
    CSpread7* m_grid;
    QCheckBox* m_correction;
    QPushButton* m_run;
    CExpButton* m_zoomIn;
    CExpButton* m_zoomOut;
    CExpButton* m_fit;
    WaveGraphFrame* m_figure;
    int m_figureRightGap = 0;
    int m_figureBottomGap = 0;
};
