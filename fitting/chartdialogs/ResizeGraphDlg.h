#pragma once
// The enlarged-graph dialog ("グラフ大画面"): one chart of the fitting windows in
// a large, resizable window. The chart is a copy of the page's chart (it shares
// the page's series and data sets, which outlive the modal dialog) and is drawn
// in the enlarged layout. The wheel over the chart zooms (x 1.25 or x 0.8,
// within 1 ... 8), dragging with the left or middle button pans, and the
// context menu's "コピー (&C)" ("Copy(&C)" in English) puts a bitmap of the
// chart at the frame's size on the clipboard. The window cannot be made
// smaller than it opened, nor more than 9999 pixels larger either way; the
// chart frame grows with it. Zoom and pan are lost when it closes.
#include "LiquefactionGraph.h"
#include "ResizeManage.h"

#include <QDialog>
#include <QImage>

class QMenu;

class CResizeGraphDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 152;
    static constexpr int IDC_FRAME = 1017;
    static constexpr int ID_COPY_GRAPH = 32772;

    explicit CResizeGraphDlg(QWidget* parent = nullptr);
    ~CResizeGraphDlg() override;

    // The chart to show, with its zoom and pan; kind is not used (the chart
    // carries its own).
    void SetGraph(const LiquefactionGraph& graph, int kind = 0);
    int DoModal();

    LiquefactionGraph& Graph() { return m_graph; }
    QWidget* Frame() const { return m_frame; }

    // The chart drawn at the frame's size, as the clipboard gets it.
    QImage RenderFrame();
    // The context menu of the frame (its one item copies the chart).
    QMenu* CreateContextMenu();
    void OnCopyGraph();
    // Redraws the chart frame now.
    void InvalidateGraphArea();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ChartFrame;

    void OnInitDialog();
    bool InFrame(const QPoint& globalPos) const;

    QWidget* m_frame = nullptr;
    LiquefactionGraph m_graph;
    CResizeManage m_resize;
    bool m_initialising = true;
    unsigned m_language = 1041;
    QPoint m_lastPoint;
    bool m_dragging = false;
};
