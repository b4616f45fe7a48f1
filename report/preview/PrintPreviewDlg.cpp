/*
 * The dialog builds the report's pages once, in OnInitDialog, and then shows them from a small
 * state: page number, zoom and pan. SetReport must come before DoModal, which enters the modal
 * loop only when there are pages. The paging and zoom controls, the wheel and drags change that
 * state and call Redraw; the preview widget's paint event then asks RenderPreview for a fresh
 * picture. The report is borrowed and is attached to the dialog's layout until Finish, so it has
 * to outlive that call.
 */
#include "PrintPreviewDlg.h"

#include "ExpEdit.h"
#include "MessageBox.h"
#include "PrintReport.h"
#include "ReportFigures.h"
#include "ResizeManage.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// x truncated toward zero after a nudge of 1e-13 away from it, so that a
// ratio that lands a hair below a whole number still gives it.
int Trunc(double x) { return int(x >= 0 ? std::trunc(x + 1e-13) : std::trunc(x - 1e-13)); }

// Counts decimal digits by dividing by ten: 120 goes to 12, then 1, which gives 3. Zero counts as
// one digit.
int Digits(int n)
{
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

}  // namespace

// The white rectangle that shows the page; it paints the dialog's picture.
class PreviewArea : public QWidget {
public:
    explicit PreviewArea(CPrintPreviewDlg* dlg) : QWidget(dlg), m_dlg(dlg)
    {
        // RenderPreview returns a picture of the widget's full size, so Qt need not erase the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAccessibleName(u"preview"_s);
        // A click on the preview takes the focus from the page edit, which commits the page typed
        // there.
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_dlg->RenderPreview(size()));
    }

private:
    CPrintPreviewDlg* m_dlg;
};

CPrintPreviewDlg::CPrintPreviewDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"印刷プレビュー"_s);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Positions are in dialog units and MapDialogRect turns them into pixels; resizeEvent repeats
    // the preview's rectangle, so the two must be changed together.
    auto place = [this](QWidget* w, int id, int x, int y, int cx, int cy) {
        SetDlgCtrlID(w, id);
        w->setGeometry(MapDialogRect(this, QRect(x, y, cx, cy)));
    };
    auto button = [&](const QString& text, int id, int x, int y, int cx, int cy) {
        auto* b = new QPushButton(text, this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one.
        b->setAutoDefault(false);
        place(b, id, x, y, cx, cy);
        return b;
    };
    m_print = button(u"印刷"_s, IDC_PRINT, 6, 6, 45, 14);
    m_word = button(u"Word出力"_s, IDC_WORD, 55, 6, 45, 14);
    m_zoomIn = button(u"拡大"_s, IDC_ZOOM_IN, 115, 6, 35, 14);
    m_zoomOut = button(u"縮小"_s, IDC_ZOOM_OUT, 155, 6, 35, 14);
    m_prev = button(u"←"_s, IDC_PREV_PAGE, 205, 5, 20, 16);
    m_prev->setAccessibleName(u"前のページ"_s);
    m_pageEdit = new CExpEdit(this);
    m_pageEdit->setAlignment(Qt::AlignCenter);
    m_pageEdit->setAccessibleName(u"ページ"_s);
    place(m_pageEdit, IDC_PAGE_EDIT, 227, 7, 22, 12);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    place(m_pageLabel, IDC_PAGE_LABEL, 251, 7, 25, 12);
    m_next = button(u"→"_s, IDC_NEXT_PAGE, 278, 5, 20, 16);
    m_next->setAccessibleName(u"次のページ"_s);
    m_pageNumbers = new QCheckBox(u"下部にページ番号を表示する"_s, this);
    place(m_pageNumbers, IDC_PAGE_NUMBERS, 305, 7, 110, 14);
    m_close = button(u"閉じる"_s, IDCANCEL, 462, 6, 50, 14);
    m_preview = new PreviewArea(this);
    place(m_preview, IDC_PREVIEW, 6, 24, 506, 370);
    // The widget itself only paints; its wheel and mouse events are handled in the dialog's
    // eventFilter.
    m_preview->installEventFilter(this);
    resize(MapDialogRect(this, QRect(0, 0, 519, 401)).size());

    // When m_beforeOutput refuses, the function returns before m_nOutputChoice is touched, so the
    // earlier value stays and the window remains open.
    auto output = [this](int choice) {
        if (m_beforeOutput && !m_beforeOutput(choice))
            return;
        m_nOutputChoice = choice;
        accept();
    };
    connect(m_print, &QPushButton::clicked, this, [output] { output(0); });
    connect(m_word, &QPushButton::clicked, this, [output] { output(1); });
    connect(m_zoomIn, &QPushButton::clicked, this, &CPrintPreviewDlg::OnZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CPrintPreviewDlg::OnZoomOut);
    connect(m_next, &QPushButton::clicked, this, &CPrintPreviewDlg::OnNextPage);
    connect(m_prev, &QPushButton::clicked, this, &CPrintPreviewDlg::OnPrevPage);
    connect(m_pageNumbers, &QCheckBox::toggled, this, &CPrintPreviewDlg::OnPageNumbers);
    connect(m_pageEdit, &CExpEdit::KillFocus, this, &CPrintPreviewDlg::OnPageEditDone);
    connect(m_close, &QPushButton::clicked, this, &CPrintPreviewDlg::reject);
}

// Covers a dialog destroyed without accept or reject; after either of them Finish finds no layout
// and does nothing.
CPrintPreviewDlg::~CPrintPreviewDlg() { Finish(); }

void CPrintPreviewDlg::SetReport(CPrintReport* report, int kind)
{
    m_report = report;
    m_kind = kind;
}

bool CPrintPreviewDlg::BeginPrinting(CInsAll3& layout) { return layout.BeginPrinting(); }

int CPrintPreviewDlg::PageCount() const { return m_layout ? m_layout->pageCount : 0; }

bool CPrintPreviewDlg::OnInitDialog()
{
    // Without a report the set-up fails with no message, and DoModal gives IDCANCEL.
    if (!m_report)
        return false;
    m_layout = std::make_unique<CInsAll3>();
    m_layout->SetSpace(0, 0);
    m_layout->SetSoejiFlag(1);
    m_layout->SetPrintPageNum(0);
    m_report->m_PageNumbers = true;
    {
        const QSignalBlocker loading(m_pageNumbers);  // set to the report's value, no user action
        m_pageNumbers->setChecked(true);
    }
    if (!BeginPrinting(*m_layout)) {
        AfxMessageBox(u"Failed to Print."_s, MB_OK);
        Finish();
        return false;
    }
    // The layout is attached before the build because the build puts its pages there; pageCount is
    // read only afterwards.
    m_report->AttachPrinter(m_layout.get());
    m_report->m_PrinterOutput = 0;
    if (m_kind == REPORT_ANALYSIS)
        m_report->BuildAnalysisReport();
    else if (m_kind == REPORT_MATERIAL)
        m_report->BuildMaterialSheet();
    const int n = m_layout->pageCount;
    // The first argument follows the highest page number: 9 pages give 1, 120 pages give 3.
    m_pageEdit->SetIntInput(Digits(n), 0, INT_MAX, INT_MIN);
    if (n == 0) {
        AfxMessageBox(u"印刷する項目がありません。"_s, MB_OK);
        Finish();
        return false;
    }
    m_nPage = 1;
    UpdateButtons();
    m_pageEdit->SetInt(1);
    m_pageLabel->setText(u"/ %1"_s.arg(n));
    m_painter = std::make_unique<ReportPagePainter>(*m_report);
    InstallReportFigures(*m_painter);
    // The opening size is the smallest; the preview area grows with the window.
    m_opening = size();
    setMinimumSize(m_opening);
    // Set last: until now resizeEvent has no valid m_opening to measure from, and OnPageEditDone
    // must not act on focus changes during set-up.
    m_initialised = true;
    return true;
}

int CPrintPreviewDlg::DoModal()
{
    if (!OnInitDialog())
        return IDCANCEL;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// May be called repeatedly, since a null m_layout marks the work as done. From then on PageCount
// is 0 and RenderPreview gives plain grey, even though m_painter still exists.
void CPrintPreviewDlg::Finish()
{
    if (m_layout) {
        m_layout->EndPrinting();
        m_layout.reset();
        if (m_report)
            m_report->AttachPrinter(nullptr);
    }
}

void CPrintPreviewDlg::accept()
{
    if (m_report)
        m_report->FreeWaveSeries();
    QDialog::accept();
    Finish();
}

// Escape and the window's own close button also arrive here through QDialog, so they clean up just
// as the close button of the toolbar does.
void CPrintPreviewDlg::reject()
{
    if (m_report)
        m_report->FreeWaveSeries();
    QDialog::reject();
    Finish();
}

QImage CPrintPreviewDlg::RenderPreview(const QSize& area)
{
    // At least one pixel each way: an empty QImage would be null, and the scale ratios below
    // divide by its width and height.
    QImage image(area.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(QColor(201, 201, 201));
    if (!m_layout || !m_painter || m_nPage < 1 || m_nPage > m_layout->pageCount)
        return image;
    const int W = image.width();
    const int H = image.height();
    CDC dc(&image);
    dc.SetMapMode(MM_ANISOTROPIC);
    m_layout->previewFlag = 1;
    // The paper of the page shown (the page's own form decides it).
    const CSize paper = m_layout->GetPage(m_nPage)->PaperTwips();
    const int cx = paper.cx;
    // Logical y runs upwards with the paper's top edge at 0, so the sheet reaches down to a
    // negative height.
    const int cy = -paper.cy;
    // A higher zoom shows fewer twips in the same area: at zoom 2 a width of 11906 becomes 5953.
    const int w = Trunc(cx / m_dZoom);
    const int h = Trunc(cy / m_dZoom);
    // Twips per pixel needed in each direction. The larger one rules, so the whole extent fits,
    // and the other direction gets the spare room. For 11906 x 16838 in 1000 x 700 pixels at zoom
    // 1, sx is 11.906 and sy about 24.054, so extX is 24054, extY 16838 and offX (24054 - 11906) /
    // 2 = 6074.
    const double sx = double(w) / W;
    const double sy = double(std::abs(h)) / H;
    int extX, extY, offX, offY;
    if (sy >= sx) {
        extX = Trunc(W * sy);
        extY = std::abs(h);
        offX = (extX - w) / 2;
        offY = 0;
    } else {
        extX = w;
        extY = Trunc(H * sx);
        offX = 0;
        offY = (extY - std::abs(h)) / 2;
    }
    // The pan is kept in pixels and scaled here: 10 pixels are 200 twips at zoom 1 and 100 at zoom
    // 2.
    const int panX = int(m_pan.x() * 20 / m_dZoom);
    const int panY = int(m_pan.y() * 20 / m_dZoom);
    // The origin is the logical point at the area's top left corner. Moving it left and up by the
    // pan makes the page follow the pointer right and down. The 600 added to the extents is the
    // margin of 300 on both sides.
    dc.SetWindowOrg(-(offX + panX + 300), offY + panY + 300);
    dc.SetWindowExt(extX + 600, extY + 600);
    // The negative viewport height turns the y axis upwards, as the painter expects from its twips
    // mapping on paper.
    dc.SetViewportExt(W, -H);
    const CRect sheet(0, 0, cx, cy);
    dc.FillSolidRect(&sheet, RGB(255, 255, 255));
    m_painter->PaintPage(*m_layout, dc, m_kind, m_nPage, CSize(cx, cy), ReportTarget::Preview);
    return image;
}

// Has to run after each change of page or zoom, since the enabled states are derived from those
// values alone.
void CPrintPreviewDlg::UpdateButtons()
{
    const int n = PageCount();
    m_next->setEnabled(m_nPage < n);
    m_prev->setEnabled(m_nPage != 1);
    m_zoomIn->setEnabled(m_dZoom < kMaxZoom);
}

// repaint draws at once instead of queueing, so the picture keeps up with a drag.
void CPrintPreviewDlg::Redraw() { m_preview->repaint(); }

void CPrintPreviewDlg::OnZoomIn()
{
    if (m_dZoom >= kMaxZoom)
        return;
    // Nine steps from 1 reach about 7.45; the tenth would give 9.31 and is cut to 8.
    m_dZoom = std::min(m_dZoom * 1.25, kMaxZoom);
    Redraw();
    UpdateButtons();
}

void CPrintPreviewDlg::OnZoomOut()
{
    m_dZoom = 1.0;
    m_pan = QPoint();
    // Ends a drag in progress, so that a later mouse move cannot add to the pan just cleared.
    m_bDragging = false;
    Redraw();
    UpdateButtons();
}

void CPrintPreviewDlg::OnNextPage()
{
    const int n = PageCount();
    if (m_nPage >= n)
        return;
    ++m_nPage;
    m_pageEdit->SetInt(m_nPage);
    Redraw();
    UpdateButtons();
    // UpdateButtons has just disabled the next-page button here, so the focus is given to the
    // preview.
    if (m_nPage == n)
        m_preview->setFocus();
}

void CPrintPreviewDlg::OnPrevPage()
{
    if (m_nPage < 2)
        return;
    --m_nPage;
    m_pageEdit->SetInt(m_nPage);
    Redraw();
    UpdateButtons();
}

void CPrintPreviewDlg::OnPageEditDone()
{
    if (!m_initialised)
        return;
    // After Finish the count is 0, so a positive entry is cut to 0 and m_nPage stays as it was.
    const int n = PageCount();
    int v = m_pageEdit->GetInt();
    if (v > n) {
        v = n;
        m_pageEdit->SetInt(n);
    }
    // The edit keeps what was typed, while the page shown does not change.
    if (v < 1)
        return;
    m_nPage = v;
    Redraw();
    UpdateButtons();
    if (m_nPage == n)
        m_preview->setFocus();
}

void CPrintPreviewDlg::OnPageNumbers()
{
    // The flag lives in the report, where the page painter reads it, so the choice still holds
    // after the dialog closes.
    if (m_report)
        m_report->m_PageNumbers = m_pageNumbers->isChecked();
    Redraw();
}

void CPrintPreviewDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_initialised)
        return;
    // The preview area keeps its place and grows with the window.
    const QRect start = MapDialogRect(this, QRect(6, 24, 506, 370));
    // Growth is measured from the opening size, not from the last event, so repeated resizing adds
    // up no error: a window 100 pixels wider than at opening gives a preview 100 pixels wider.
    const QSize grow = size() - m_opening;
    m_preview->setGeometry(start.x(), start.y(), std::max(1, start.width() + grow.width()),
                           std::max(1, start.height() + grow.height()));
}

void CPrintPreviewDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on to the next control (so the page edit commits its page
    // through the loss of focus); the dialog has no default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CPrintPreviewDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_preview)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        // A purely sideways scroll has a delta of 0 and leaves the zoom alone. The factors 1.25
        // and 0.8 are inverses, so one step in and one out cancel, except where a limit cuts a
        // step. The pan is kept.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta > 0)
            m_dZoom = std::min(m_dZoom * 1.25, kMaxZoom);
        else if (delta < 0)
            m_dZoom = std::max(m_dZoom * 0.8, 1.0);
        Redraw();
        UpdateButtons();
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            m_bDragging = true;
            m_anchor = e->position().toPoint();
        }
        // Returning false lets the preview widget receive the event as well.
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_bDragging) {
            // Moving the anchor along makes each event add only its own step: a press at x 10 with
            // moves to 15 and 22 adds 5 and 7, a pan of 12.
            m_pan += e->position().toPoint() - m_anchor;
            m_anchor = e->position().toPoint();
            Redraw();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        // Releasing whichever button ends the drag; m_pan keeps its value, and the next drag
        // continues from it.
        m_bDragging = false;
        return false;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
