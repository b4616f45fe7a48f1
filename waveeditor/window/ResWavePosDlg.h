#pragma once
// Page 2 of the waveform editor: where on the cross-section the response is
// computed. The axis x, the crest Ytop and the base Ysurf are edits, the
// crest and base corners a small grid, the height and the two widths a
// display table, and the water level at the axis (one-dimensional method
// only) is shown read-only. Every edit (leaving an edit, a changed corner
// cell) stores, runs the position cascade (NotifyPositionChanged) and shows
// the corrected values at once. The drawing of the section zooms (x1.25 /
// x0.8, 1 to 64, also by the wheel over it), pans by dragging with the left
// button, and a right click anywhere on the page or the whole-view button
// resets it; zoom and pan last as long as the page.
#include "KoResWave.h"
#include "LayerColor.h"
#include "ResWavePage.h"
#include "ResWavePageRules.h"

class CDC;
class CExpButton;
class CExpEdit;
class CSpread7;
class QLabel;
class QPushButton;
class ResponseAnalysisSetting;
class WaveGraphFrame;
class clsKoResData;

class CResWavePosDlg : public ResWavePage {
public:
    static constexpr int IDD = 177;

    explicit CResWavePosDlg(QWidget* parent = nullptr);
    ~CResWavePosDlg() override;

    // Takes the pointers (settings may be null) and the position snapshot.
    void SetModel(clsKoResData* data, ResponseAnalysisSetting* settings);
    void Refresh() override;
    void Store() override;
    void LayoutControls() override;
    void ShowWaterLevel(bool show);
    void NotifyPositionChanged();

    // The handlers of the controls.
    void OnPositionEdited();
    void OnAutoSetting();
    void OnZoomIn();
    void OnZoomOut();
    void OnWholeView();

    CExpEdit* AxisEdit() const { return m_axis; }
    CExpEdit* CrestEdit() const { return m_crest; }
    CExpEdit* WaterEdit() const { return m_water; }
    CSpread7* CornerGrid() const { return m_corners; }
    CSpread7* DimensionGrid() const { return m_dimensions; }
    WaveGraphFrame* Drawing() const { return m_drawing; }
    QPushButton* AutoButton() const { return m_auto; }
    CExpButton* ZoomInButton() const { return m_zoomIn; }
    CExpButton* WholeViewButton() const { return m_whole; }
    const SectionView& View() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Draw(CDC& dc, const QRect& frame);

    clsKoResData* m_data = nullptr;
    ResponseAnalysisSetting* m_settings = nullptr;
    clsKoResWave m_snapshot;
    clsLayerColor m_sectionColours;
    SectionView m_view;
    bool m_dragging = false;
    QPoint m_lastMouse;
    bool m_refreshing = false;
    int m_rightGap = 0;
    CExpEdit* m_axis;
    CExpEdit* m_crest;
    CExpEdit* m_base;
    CExpEdit* m_water;
    QWidget* m_waterRow[3];
    QPushButton* m_auto;
    CSpread7* m_corners;
    CSpread7* m_dimensions;
    WaveGraphFrame* m_drawing;
    CExpButton* m_zoomIn;
    CExpButton* m_zoomOut;
    CExpButton* m_whole;
};
