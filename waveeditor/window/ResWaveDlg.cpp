/*
 * Runs the waveform editor as a modal window, with step buttons on the left and a frame that shows
 * the page of the current step. The host data are loaded from the command file first, then the
 * pages are built on them and on the settings; if loading fails, the window is not opened. On a
 * step change the old page stores before the new one refreshes, so pages hand values on through
 * the shared data. The calculation method decides which steps are visible and which of two pages
 * serves step 4. OK stores the open page, checks the data and writes the result for the host.
 */
#include "ResWaveDlg.h"
#include "AppFolder.h"
#include "CommandFile.h"
#include "ExpButton.h"
#include "MessageBox.h"
#include "ResWaveAnaCondDlg.h"
#include "ResWaveCalcRatio1DimDlg.h"
#include "ResWaveCalcRatioDlg.h"
#include "ResWaveIds.h"
#include "ResWaveInputWaveDlg.h"
#include "ResWavePage.h"
#include "ResWavePosDlg.h"
#include "ResWaveRatio1DimDlg.h"
#include "ResWaveRatioDlg.h"
#include "ResWaveSetSelDlg.h"
#include "ResWaveStrings.h"
#include "ResWaveWaveBackDlg.h"
#include "ResWaveWaveDlg.h"
#include "Spread7.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QColor kFlowColour(229, 255, 245);   // 0xE5FFF5
constexpr QColor kHeadingColour(74, 166, 58);  // 0x3AA64A
constexpr QColor kStripColour(230, 230, 230);  // 0xE6E6E6

// The step buttons: control id, place in dialog units (x 15, 70 x 25).
struct StepButton {
    int id;
    int y;
};
// The index is the step number used throughout this window. Steps 3 and 7 share the place at y
// 192: step 3 belongs to the simple method and step 7 to the one-dimensional one, so ApplyMethod
// never shows both.
constexpr StepButton kSteps[ResWaveDlg::kStepCount] = {
    {1110, 30}, {1108, 90}, {1109, 124}, {1113, 192}, {1111, 260}, {1112, 294}, {1114, 158}, {1115, 192}, {1116, 226},
};

} // namespace

// Builds the frame, the step buttons and the OK row. The pages are left to InitWindow because they
// need loaded data.
ResWaveDlg::ResWaveDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(ResWaveText(RwText::WindowTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    SetDlgCtrlID(this, IDD);
    auto place = [this](QWidget* w, int x, int y, int cx, int cy) { w->setGeometry(MapDialogRect(this, QRect(x, y, cx, cy))); };
    m_flowHeading = new QWidget(this);
    place(m_flowHeading, 0, 0, 102, 13);
    m_flowPanel = new QWidget(this);
    place(m_flowPanel, 0, 12, 102, 329);
    m_frame = new QWidget(this);
    SetDlgCtrlID(m_frame, 1004);
    place(m_frame, 102, 0, 552, 341);
    m_strip = new QWidget(this);
    place(m_strip, 0, 341, 655, 28);
    // The strip reaches 2 pixels further right and 3 further down than its template place;
    // resizeEvent adds the same amounts.
    m_strip->setGeometry(m_strip->geometry().adjusted(0, 0, 2, 3));
    for (int i = 0; i < kStepCount; ++i) {
        auto* b = new CExpButton(this);
        SetDlgCtrlID(b, kSteps[i].id);
        place(b, 15, kSteps[i].y, 70, 25);
        b->SetToggleStyle();
        b->SetTextColor(0, 0, 0, false);
        b->SetFaceColor2(50, 100, 255, false);
        b->SetFaceColor(215, 240, 255, false);
        b->SetPushedFaceColor2(225, 245, 255, false);
        // With auto-default on, a focused button would take the Return key itself; switched off,
        // the key reaches keyPressEvent, which moves the focus on.
        b->setAutoDefault(false);
        b->setAccessibleName(ResWaveStepName(i, WAVE_METHOD_SIMPLE));
        connect(b, &QPushButton::clicked, this, [this, i] { OnStep(i); });
        m_steps[i] = b;
    }
    m_methodLabel = new QLabel(this);
    SetDlgCtrlID(m_methodLabel, 1192);
    m_methodLabel->setAlignment(Qt::AlignCenter);
    place(m_methodLabel, 15, 65, 70, 12);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(m_ok, IDOK);
    place(m_ok, 540, 348, 50, 14);
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(ResWaveText(RwText::Cancel), this);
    SetDlgCtrlID(m_cancel, IDCANCEL);
    place(m_cancel, 597, 348, 50, 14);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &ResWaveDlg::OnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    const QSize size = MapDialogRect(this, QRect(0, 0, 655, 370)).size();
    resize(size);
    setMinimumSize(size);
}

ResWaveDlg::~ResWaveDlg() = default;  // the pages are children of the frame

// Returns false with an untouched detail when the command file cannot be opened, and false with
// whatever Read reported when its content is not accepted. InitWindow shows the detail if there is
// one.
bool ResWaveDlg::LoadHostData(QString* detail)
{
    CTextFile file;
    if (!file.Open(GetAppFolder() + QLatin1String(COMMAND_FILE_NAME), CTextFile::modeRead))
        return false;
    m_data.Clear();
    const bool ok = m_data.Read(file, detail);
    file.Close();
    // The settings work on the host data through this pointer, so it is set before Load.
    m_settings.m_hostData = &m_data;
    m_settings.Load();  // a settings file that cannot be read leaves the defaults
    return ok;
}

bool ResWaveDlg::InitWindow()
{
    QString detail;
    if (!LoadHostData(&detail)) {
        QString text = LoadResString(IDS_RESWAVE_LOAD_FAILED);
        if (!detail.isEmpty())
            text += QLatin1Char('\n') + detail;
        AfxMessageBox(text, MB_OK);
        m_pagesMissing = true;
        return false;
    }
    // The method is applied before a page exists, so the recalculation it starts has run by the
    // time the pages receive the data.
    ApplyMethod(m_data.m_WaveMethod);
    auto* methodPage = new CResWaveSetSelDlg(m_frame);
    methodPage->SetModel(m_data.m_WaveMethod, &m_data, &m_settings);
    methodPage->ApplyStartMethod();
    // The handler is set after ApplyStartMethod, so putting the page into its starting state does
    // not come back as a method change.
    methodPage->SetMethodHandler([this](int method) { OnMethodChanged(method); });
    m_pages[0] = methodPage;
    auto* wavePage = new CResWaveInputWaveDlg(m_frame);
    wavePage->SetData(&m_data, &m_settings);
    m_pages[1] = wavePage;
    auto* positionPage = new CResWavePosDlg(m_frame);
    positionPage->SetModel(&m_data, &m_settings);
    m_pages[2] = positionPage;
    auto* simpleRatioPage = new CResWaveCalcRatioDlg(m_frame);
    simpleRatioPage->SetModel(&m_data);
    m_pages[3] = simpleRatioPage;
    auto* ratioPage = new CResWaveRatioDlg(m_frame);
    ratioPage->SetModel(&m_data);
    m_pages[4] = ratioPage;
    auto* checkPage = new CResWaveWaveDlg(m_frame);
    checkPage->SetModel(&m_data, &m_settings);
    m_pages[5] = checkPage;
    auto* layerPage = new CResWaveCalcRatio1DimDlg(m_frame);
    layerPage->SetModel(&m_data, &m_settings);
    m_pages[6] = layerPage;
    auto* conditionsPage = new CResWaveAnaCondDlg(m_frame);
    conditionsPage->SetModel(&m_data, &m_settings);
    m_pages[7] = conditionsPage;
    auto* pullBackPage = new CResWaveWaveBackDlg(m_frame);
    pullBackPage->SetModel(&m_data, &m_settings);
    m_pages[8] = pullBackPage;
    // Slot 9 has no step button of its own: it holds the one-dimensional page of step 4, which
    // PageSlot selects.
    auto* oneDimRatioPage = new CResWaveRatio1DimDlg(m_frame);
    oneDimRatioPage->SetModel(&m_data, &m_settings);
    m_pages[9] = oneDimRatioPage;
    // The pages of the later steps come with their own windows; until then
    // their slots show an empty page.
    for (ResWavePage*& p : m_pages) {
        if (!p)
            p = new ResWavePage(m_frame);
        p->hide();
    }
    ShowCurrentPage();
    EnterPage(m_current);
    LayoutPages();
    return true;
}

int ResWaveDlg::DoModal()
{
    if (!InitWindow())
        return IDCANCEL;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Turns a step number into a page index. Step 4 gives page 9 with the one-dimensional method and
// page 4 with the simple one; other numbers pass through unchanged. It reads the current method,
// so its answer changes as soon as ApplyMethod has set a new one.
int ResWaveDlg::PageSlot(int slot) const
{
    return slot == 4 && m_data.m_WaveMethod == WAVE_METHOD_ONE_DIM ? 9 : slot;
}

void ResWaveDlg::LeavePage(int slot)
{
    // The method page is skipped: its choice arrives at once through OnMethodChanged.
    if (slot != 0 && m_pages[PageSlot(slot)])
        m_pages[PageSlot(slot)]->Store();
}

void ResWaveDlg::EnterPage(int slot)
{
    if (slot == 0)
        return;
    // The cached graphs may come from data that other steps have since changed, so they are
    // dropped before Refresh.
    if (slot == 5)
        CheckPage()->DropGraphCache();
    if (m_pages[PageSlot(slot)])
        m_pages[PageSlot(slot)]->Refresh();
}

void ResWaveDlg::ShowCurrentPage()
{
    for (int i = 0; i < kStepCount; ++i) {
        m_steps[i]->SetPushed(i == m_current);
        ResWavePage* page = m_pages[PageSlot(i)];
        if (!page)
            continue;
        page->setVisible(i == m_current);
        if (i == m_current)
            page->setFocus();
    }
    // The slot that the method does not use stays hidden.
    const int unused = m_data.m_WaveMethod == WAVE_METHOD_ONE_DIM ? 4 : 9;
    if (m_pages[unused])
        m_pages[unused]->hide();
}

// The old page must store while m_current still names it, and the new page refreshes last so that
// it shows what was just stored. Pressing the button of the current step stores and refreshes the
// same page and sets its pushed state again.
void ResWaveDlg::OnStep(int slot)
{
    LeavePage(m_current);
    m_current = slot;
    ShowCurrentPage();
    EnterPage(slot);
}

void ResWaveDlg::ApplyMethod(int method)
{
    // Set first, because the recalculation at the end and PageSlot both depend on the method held
    // in the data.
    m_data.m_WaveMethod = method;
    m_methodLabel->setText(
        ResWaveText(method == WAVE_METHOD_SIMPLE ? RwText::MethodSimpleLabel : RwText::MethodOneDimLabel));
    m_steps[4]->setText(ResWaveStepName(4, method));
    m_steps[4]->setAccessibleName(ResWaveStepName(4, method));
    for (int i = 0; i < kStepCount; ++i) {
        if (i != 4)
            m_steps[i]->setText(ResWaveStepName(i, method));
    }
    m_steps[3]->setVisible(method == WAVE_METHOD_SIMPLE);
    for (int i : {6, 7, 8})
        m_steps[i]->setVisible(method == WAVE_METHOD_ONE_DIM);
    // The two methods have separate calculations: the simple one runs in the host data, the
    // one-dimensional one through the settings.
    if (method == WAVE_METHOD_SIMPLE)
        m_data.Recalculate(0);
    else
        m_settings.Recompute(RecomputeKind::MethodChanged);
}

// No page is refreshed here; a page picks up the new results when its step is entered.
void ResWaveDlg::OnMethodChanged(int method)
{
    ApplyMethod(method);
    ShowCurrentPage();
}

void ResWaveDlg::OnClickedOk()
{
    // The open page may hold edits that are not yet in the data, so they are stored before the
    // check and the write.
    LeavePage(m_current);
    const OkCheck check = CheckBeforeOk(m_data, m_settings, m_limits);
    if (!check.Passed()) {
        AfxMessageBox(check.message, MB_OK);
        return;
    }
    // An empty ratio list does not block OK; the user is asked, and an answer other than Yes
    // returns to the window with nothing written.
    if (m_data.m_ResWave.m_Ratios.empty()
        && AfxMessageBox(LoadResString(IDS_RESWAVE_NOT_FINISHED), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (m_data.m_FlagB && AfxMessageBox(LoadResString(IDS_RESWAVE_LATER_FLOW), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const WriteBackResult written = WriteResWaveResult(m_data, m_settings, GetAppFolder());
    // An error alone does not keep the window open: if the write failed in part but the host has
    // its answer, the message is shown and the window still closes with OK.
    if (!written.Ok())
        AfxMessageBox(written.Message(), MB_OK | MB_ICONSTOP);
    // Without its answer the host must not be told OK: the window stays.
    if (!written.HostAnswered())
        return;
    accept();
}

void ResWaveDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // Escape never cancels the window
        return;
    }
    // Return acts like Tab, except on the OK button, which it presses, and in a grid, where the
    // focus stays. On Cancel it also just moves on. The event is accepted in each case so that
    // QDialog does not look for a default button to press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focus = focusWidget();
        if (focus == m_ok) {
            m_ok->click();
        } else if (focus && !qobject_cast<CSpread7*>(focus)) {
            focusNextChild();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The dialog paints the areas itself and takes their places from the plain child widgets. The
// whole background goes first, since the later rectangles and the heading text lie on top of it.
void ResWaveDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kFlowColour);
    p.fillRect(m_flowPanel->geometry(), kFlowColour);
    p.fillRect(m_flowHeading->geometry(), kHeadingColour);
    p.fillRect(m_strip->geometry(), kStripColour);
    QFont font = p.font();
    font.setPointSize(9);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(m_flowHeading->geometry().adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               ResWaveText(RwText::FlowHeading));
}

void ResWaveDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QSize base = MapDialogRect(this, QRect(0, 0, 655, 370)).size();
    // The growth is measured against the template size each time, not against the last size, so
    // repeated resizing adds up no error. With 100 pixels more width and 40 more height, the frame
    // grows by both, the step panel by the height alone, and OK and Cancel move by 100 and 40
    // without growing.
    const int dw = width() - base.width();
    const int dh = height() - base.height();
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    m_flowPanel->setGeometry(at(0, 12, 102, 329).adjusted(0, 0, 0, dh));
    m_frame->setGeometry(at(102, 0, 552, 341).adjusted(0, 0, dw, dh));
    m_strip->setGeometry(at(0, 341, 655, 28).adjusted(0, dh, dw + 2, dh + 3));
    m_ok->setGeometry(at(540, 348, 50, 14).translated(dw, dh));
    m_cancel->setGeometry(at(597, 348, 50, 14).translated(dw, dh));
    LayoutPages();
    update();
}

void ResWaveDlg::LayoutPages()
{
    // Hidden pages are laid out too, so a page already has the right size when its step is shown.
    // Slots are empty until InitWindow has run, hence the test.
    for (ResWavePage* p : m_pages) {
        if (!p)
            continue;
        p->setGeometry(m_frame->rect());
        p->LayoutControls();
    }
}

// These casts rely on the slots InitWindow fills: a page moved to another slot needs its index
// changed here, as the compiler cannot notice a mismatch.
CResWaveSetSelDlg* ResWaveDlg::MethodPage() const { return static_cast<CResWaveSetSelDlg*>(m_pages[0]); }
CResWaveInputWaveDlg* ResWaveDlg::WavePage() const { return static_cast<CResWaveInputWaveDlg*>(m_pages[1]); }
CResWaveWaveDlg* ResWaveDlg::CheckPage() const { return static_cast<CResWaveWaveDlg*>(m_pages[5]); }

int RunResWave()
{
    ResWaveDlg dlg;
    return dlg.DoModal();
}
