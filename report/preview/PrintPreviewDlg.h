#pragma once
// The print preview of the print jobs: builds the report's pages for the
// screen (printer-build flag 0) in a layout object of its own, shows one page
// at a time and closes with the user's choice of output.
//
//   toolbar  "印刷" (choice 0) and "Word出力" (choice 1) end with IDOK;
//            "拡大" zooms by 1.25 up to 8 (disabled at 8); "縮小" goes back to
//            the whole page (zoom 1, no pan); "←" / "→" page (disabled on the
//            first / last page); the page edit takes a page when it loses the
//            focus or on Enter (above the last: the last; 0 or empty: no
//            change); the check box switches the footer page numbers;
//            "閉じる" and Escape end with IDCANCEL.
//   preview  the page on grey (201, 201, 201): at zoom 1 the whole paper with
//            a 300-twip margin, centred across the free direction; above 1 the
//            top-left part, 1/zoom of the paper; the wheel zooms in (x 1.25)
//            and out (x 0.8, not below 1); a left drag pans by 20/zoom twips a
//            pixel.
// DoModal ends with IDCANCEL, after a message, when printing cannot start
// ("Failed to Print.") or when the build gives no page ("印刷する項目がありま
// せん。"). Closing frees the report's waveform series and, when the window
// goes, ends the layout object and detaches the report.
#include "ReportPainter.h"

#include <QDialog>

#include <functional>
#include <QImage>
#include <QPoint>

#include <memory>

class CExpEdit;
class QCheckBox;
class QLabel;
class QPushButton;
class PreviewArea;

class CPrintPreviewDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 153 };
    enum ControlId {
        IDC_PREVIEW = 1080,
        IDC_PRINT = 1081,
        IDC_ZOOM_IN = 1082,
        IDC_ZOOM_OUT = 1083,
        IDC_PREV_PAGE = 1084,
        IDC_NEXT_PAGE = 1085,
        IDC_PAGE_NUMBERS = 1086,
        IDC_PAGE_EDIT = 1087,
        IDC_PAGE_LABEL = 1088,
        IDC_WORD = 1089,
    };
    static constexpr double kMaxZoom = 8.0;

    explicit CPrintPreviewDlg(QWidget* parent = nullptr);
    ~CPrintPreviewDlg() override;

    void SetReport(CPrintReport* report, int kind);
    // IDOK after "印刷" or "Word出力" (m_nOutputChoice 0 or 1), else IDCANCEL.
    int DoModal();
    // The set-up DoModal runs first (public for tests that show the window
    // themselves): builds the pages; false after its message on a failure.
    bool OnInitDialog();

    // The preview area's picture at its size: grey, the paper and the page.
    QImage RenderPreview(const QSize& area);

    int PageCount() const;
    int CurrentPage() const { return m_nPage; }
    double Zoom() const { return m_dZoom; }
    QPoint Pan() const { return m_pan; }

    int m_nOutputChoice = 0;  // 0 print, 1 Word output
    // Asked with the choice before "印刷" or "Word出力" closes the window (the
    // job writes its answer to the host here); false keeps the window open.
    // Unset: the window closes.
    std::function<bool(int choice)> m_beforeOutput;

protected:
    // Starts printing on the dialog's layout object.
    virtual bool BeginPrinting(CInsAll3& layout);

    void reject() override;
    void accept() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class PreviewArea;
    void OnZoomIn();
    void OnZoomOut();
    void OnNextPage();
    void OnPrevPage();
    void OnPageEditDone();
    void OnPageNumbers();
    void UpdateButtons();
    void Redraw();
    void Finish();

    CPrintReport* m_report = nullptr;
    int m_kind = REPORT_ANALYSIS;
    std::unique_ptr<CInsAll3> m_layout;
    std::unique_ptr<ReportPagePainter> m_painter;
    int m_nPage = 1;
    double m_dZoom = 1.0;
    QPoint m_pan;
    QPoint m_anchor;
    bool m_bDragging = false;
    bool m_initialised = false;

    PreviewArea* m_preview = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_word = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    CExpEdit* m_pageEdit = nullptr;
    QLabel* m_pageLabel = nullptr;
    QCheckBox* m_pageNumbers = nullptr;
    QPushButton* m_close = nullptr;
    QSize m_opening;
};
