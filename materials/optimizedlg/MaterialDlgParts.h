#pragma once
// The pieces the HD/GHE determination dialog and the laboratory-data dialog
// share: the graph frame with its zoom, pan and screen copy, the picture
// buttons over it, the dialog base that holds the two, the laboratory grid's operations and the keys of the
// material dialogs.
#include "DcTypes.h"
#include "GraphButtons.h"

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <vector>

class CRefColorDlgBase;
class CSpread7;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
struct GraphScale;

// The plot rectangle of a graph frame of w x h pixels: (60, 16, w - 150,
// h - 48) about its centre, the centre moved by the pan offset divided by the
// zoom factor and the half sizes multiplied by it (integer halves, products
// and quotients truncated toward zero).
CRect ZoomedPlotRect(int w, int h, double zoom, int panX, int panY);

// The black-framed graph area. It draws through a function given the screen
// GraphScale (margins 50, fitted to the frame; its zoom ratio the zoom factor
// above 1), the frame as clip rectangle and the zoomed plot rectangle. The
// wheel zooms (x 1.25 up, x 0.8 down, within 1 ... 8), a left-button drag
// pans, and the context menu's "コピー (&C)" copies what the screen shows.
class MaterialGraphFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr double kMaxZoom = 8.0;
    using DrawFunction = std::function<void(const GraphScale& scale, const CRect& clip, const CRect& plot)>;

    explicit MaterialGraphFrame(QWidget* parent = nullptr);
    void SetDraw(DrawFunction draw) { m_draw = std::move(draw); }

    double Zoom() const { return m_zoom; }
    int PanX() const { return m_panX; }
    int PanY() const { return m_panY; }
    bool Dragging() const { return m_dragging; }

    void ZoomIn();
    // Zoom 1, no pan, no drag.
    void ZoomReset();
    // A wheel turn over the frame: positive up, negative down, 0 nothing.
    void Wheel(int delta);
    // Redraws the frame now.
    void Redraw();

    // The frame's pixels as the screen shows them.
    QImage Render();
    // The picture the clipboard gets: (w - 4) x (h - 8) pixels from (2, 4).
    QImage CopyPicture();
    // Puts that picture on the clipboard; nothing is reported when it fails.
    void CopyToClipboard();
    QMenu* CreateContextMenu();

signals:
    void ZoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Paint(QImage& image);

    DrawFunction m_draw;
    double m_zoom = 1.0;
    int m_panX = 0;
    int m_panY = 0;
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_dragging = false;
};

// A material dialog with a graph: the four buttons over the frame, zoom in
// (1078, enabled while the zoom is below kMaxZoom), zoom reset (1090), copy
// (1076) and drawing settings (1048, OnDrawSettings), and the frame (1167).
// The dialog's context menu is ContextMenuAt's. It fills itself from its
// material when it first shows; its laboratory grid reads back on every edit.
class MaterialGraphDialog : public QDialog {
    Q_OBJECT
public:
    explicit MaterialGraphDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    CExpButton* ZoomInButton() const { return m_zoomIn; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    MaterialGraphFrame* GraphFrame() const { return m_frame; }

    // Fills the dialog from its material once (OnInitDialog), then runs it
    // modal: IDOK or IDCANCEL.
    int DoModal();
    // Fills the dialog from its material the first time it is called with one.
    virtual void OnInitDialog() = 0;

    void OnZoomIn();
    void OnZoomReset();
    void OnCopyGraph();
    virtual void OnDrawSettings() = 0;
    // The context menu for a point on the screen, nullptr for none: the
    // grid's edit menu over the laboratory grid (read back after a cut or a
    // paste), the copy menu over the graph, none elsewhere.
    virtual QMenu* ContextMenuAt(const QPoint& globalPos);

protected:
    // Makes the four buttons, then the frame: at least 456 x 155 dialog units
    // and minimumPixels, drawing through draw.
    void CreateGraph(const QSize& minimumPixels, MaterialGraphFrame::DrawFunction draw);
    // The title row: "地層", the layer number (1038, right-aligned, at least
    // 25 dialog units wide) and the material name (1000, "地層名" until
    // filled), the two in 10 points.
    QHBoxLayout* CreateTitleRow();
    // OK (1, the default button, OnOK) and キャンセル (2, reject).
    void CreateOkCancel();
    // The two in a row, to the right.
    QHBoxLayout* OkCancelRow();
    virtual void OnOK() = 0;
    // The four buttons in a row, to the right.
    QHBoxLayout* GraphButtonRow();
    // The grid's edit menu over the grid (afterEdit after a cut or a paste),
    // the copy menu over the graph, none elsewhere.
    QMenu* GridOrGraphMenuAt(const QPoint& globalPos, CSpread7* grid, std::function<void()> afterEdit);
    // Shows the drawing settings modal: the frame repaints on every change of
    // them and is redrawn at the end.
    void RunDrawSettings(CRefColorDlgBase& settings);
    void UpdateZoomInButton();
    void RedrawGraph();
    void contextMenuEvent(QContextMenuEvent* event) override;
    // OnInitDialog, then the dialog shows.
    void showEvent(QShowEvent* event) override;

    // The laboratory grid (m_labGrid) and how the dialog reads it back into
    // its model; its changes then read it back and redraw the graph.
    void SetLabGrid(CSpread7* grid, std::function<void()> readBack);
    // Reads the laboratory grid back and redraws the graph.
    void LabGridEdited();
    // Delete (VK_DELETE) outside the edit mode empties the selected cells, then the
    // grid is read back; any other key does nothing.
    void LabGridKeyDown(const int* keyCode);
    // Points given: the selected cells and then every row are emptied and the
    // points written with 4 decimals of G/G0. None: the grid stays.
    void ReplaceLabPoints(const std::vector<struct LabPoint>& points);
    // True when the first points rows of the laboratory grid have no blank
    // cell; otherwise says "実験データに空欄があります。埋めてください。".
    bool LabGridComplete(int points);
    // Runs the drawing settings dialog Settings for the model; none: nothing.
    template <class Settings, class Model>
    void RunDrawSettingsFor(Model* model)
    {
        if (!model)
            return;
        Settings settings(this);
        settings.SetTarget(model);
        RunDrawSettings(settings);
    }

    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_layerLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    CSpread7* m_labGrid = nullptr;
    CExpButton* m_zoomIn = nullptr;
    CExpButton* m_zoomReset = nullptr;
    CExpButton* m_copy = nullptr;
    CExpButton* m_settings = nullptr;
    MaterialGraphFrame* m_frame = nullptr;

private:
    std::function<void()> m_readLabGrid;
};
// The width a header of several lines ("\n") needs.
int HeaderTextWidth(const QFontMetrics& fm, const QString& text);
// The laboratory grid: 3 columns (strain, G/G0, h %) of rows rows, scrolling.
void SetUpLabGrid(CSpread7* grid, int rows, int height);
// Writes the points into rows 1 ...: strain in exponent form, G/G0 with the
// given decimals, h with 4; the grid grows to hold every point.
void PutLabPoints(CSpread7* grid, const std::vector<struct LabPoint>& points, int gg0Decimals);
// Runs the reference-value dialog at the confining pressure and returns the
// points of the curve it gives: each strain with its G/G0 and h where given
// (a negative h none), NO_VALUE otherwise; none when it gives no strain.
std::vector<struct LabPoint> AskReferencePoints(QWidget* parent, double confiningPressure);

// Selection colour of the material dialogs' grids: red 219, green 255, blue 255.
void SetGridSelectionColor(CSpread7* grid);

// Empties every unlocked cell of the grid's selected block as the grid
// reports it.
void ClearSelectedGridCells(CSpread7* grid);
// Rows 1 ... min(points, row count) each have all three cells filled.
bool HasNoBlankCells(CSpread7* grid, int points);
// The grid's cut, copy and paste menu ("値編集"). The grid raises no change
// for its own clipboard methods, so afterEdit runs after a cut or a paste:
// the dialog reads the grid again and nothing pasted is left out of the model.
QMenu* CreateGridEditMenu(QWidget* owner, CSpread7* grid, std::function<void()> afterEdit);

// Escape does not close a material dialog; Enter takes its course inside
// one of the grids or on the default button, elsewhere it moves the focus on.
// True when the key was handled here.
bool HandleMaterialDialogKey(QDialog* dialog, QKeyEvent* event, std::initializer_list<const QWidget*> enterWidgets);
