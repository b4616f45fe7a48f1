/*
 * Runs the modal window for one fitting job: it reads the host's sections into one data object,
 * lets three pages work on that object through pointers, and writes the result back on OK.
 * RunSrnForm hands over the host's values first, then DoModal calls InitWindow, which must succeed
 * before the page slots have pages to work with. Each page slot sets the current page, shows it
 * and refreshes it. An edit on the input page raises a flag in the shared data, and
 * ApplyDataChange turns that flag into cleared fit results before the results are used or written.
 */
#include "SrnFormDlg.h"
#include "AppFolder.h"
#include "CommandFile.h"
#include "HostAnswer.h"
#include "ElidedLabel.h"
#include "EnglishMessageBox.h"
#include "ExpButton.h"
#include "GraphButtons.h"
#include "SetColorDlg.h"
#include "LiquidOptimizeDlg.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "SrnInputDataDlg.h"
#include "SrnOptimizeDlg.h"
#include "SrnSections.h"
#include "SrnStrings.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// A path for one save, used up by OnSaveFit2. The separate flag lets an empty path be handed over
// too, which then acts like a cancelled dialog.
QString g_nextFit2Path;
bool g_nextFit2PathSet = false;
const QColor kDialogBack(230, 230, 230);
const QColor kPanelBack(245, 255, 229);
} // namespace

// Builds the frame and its controls without the pages, which InitWindow adds once the sections
// have been read. Most texts stay empty here and are set by SetControlTexts.
CSrnFormDlg::CSrnFormDlg(QWidget* parent, CurveFitter* fitter) : QDialog(parent), m_fitter(fitter)
{
    // CustomizeWindowHint drops the default title bar buttons, so the window has a title but asks
    // for no close button; it is left through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kDialogBack);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_stratumLabel = new QLabel(this);
    SetDlgCtrlID(m_stratumLabel, 1039);
    m_stratumNumber = new CElidedLabel(QString(), this);
    SetDlgCtrlID(m_stratumNumber, 1038);
    m_stratumNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stratumName = new CElidedLabel(QStringLiteral("地層名"), this);
    SetDlgCtrlID(m_stratumName, 1000);
    // The list type is spelled out because the three pointers have different types, from which the
    // compiler could not deduce one.
    for (QLabel* l : std::initializer_list<QLabel*>{m_stratumLabel, m_stratumNumber, m_stratumName}) {
        QFont f = l->font();
        f.setPointSize(10);
        l->setFont(f);
    }
    top->addWidget(m_stratumLabel);
    top->addWidget(m_stratumNumber);
    top->addWidget(m_stratumName, 1);
    // The graph buttons show pictures; their texts name them for the accessibility tree.
    m_zoomIn = CreateGraphButton(this, 1078, GraphButton::ZoomIn, LoadResString(IDS_SRN_ZOOM_IN));
    m_zoomOut = CreateGraphButton(this, 1090, GraphButton::ZoomReset, LoadResString(IDS_SRN_ZOOM_OUT));
    m_copyChart = CreateGraphButton(this, 1076, GraphButton::Copy, LoadResString(IDS_SRN_COPY_GRAPH));
    m_drawingSettings = CreateGraphButton(this, 1048, GraphButton::Settings, LoadResString(IDS_SRN_DRAWING_SETUP));
    m_enlarge = new QPushButton(this);
    SetDlgCtrlID(m_enlarge, 1077);
    // With autoDefault off, Return on a focused graph button is not taken as a click. It reaches
    // keyPressEvent, which moves the focus on.
    for (QPushButton* b : {m_zoomIn, m_zoomOut, m_copyChart, m_drawingSettings, m_enlarge}) {
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    m_panel = new QWidget(this);
    SetDlgCtrlID(m_panel, 1101);
    auto* panelLayout = new QVBoxLayout(m_panel);
    m_srnGroup = new QGroupBox(m_panel);
    SetDlgCtrlID(m_srnGroup, 1029);
    auto* srnLayout = new QVBoxLayout(m_srnGroup);
    m_liquefactionGroup = new QGroupBox(m_panel);
    SetDlgCtrlID(m_liquefactionGroup, 1030);
    auto* liqLayout = new QVBoxLayout(m_liquefactionGroup);
    const int ids[3] = {1001, 1002, 1003};
    for (int i = 0; i < 3; ++i) {
        // Buttons 0 and 1 go into the SR-N group and button 2 into the liquefaction group. The
        // index is also the page number used by PageWidget and PressPageButton.
        m_pageButtons[i] = new CExpButton(i < 2 ? static_cast<QWidget*>(m_srnGroup) : m_liquefactionGroup);
        SetDlgCtrlID(m_pageButtons[i], ids[i]);
        m_pageButtons[i]->SetToggleStyle();
        m_pageButtons[i]->SetTextColor(0, 0, 0, false);
        m_pageButtons[i]->SetFaceColor2(50, 100, 255, false);
        m_pageButtons[i]->setMinimumSize(120, 40);
        // Lets eventFilter see the cursor enter and leave the button.
        m_pageButtons[i]->installEventFilter(this);
        (i < 2 ? srnLayout : liqLayout)->addWidget(m_pageButtons[i]);
    }
    for (QGroupBox* g : {m_srnGroup, m_liquefactionGroup}) {
        QPalette gp = g->palette();
        gp.setColor(QPalette::WindowText, QColor(0, 0, 255));
        g->setPalette(gp);
    }
    panelLayout->addWidget(m_srnGroup);
    panelLayout->addSpacing(20);
    panelLayout->addWidget(m_liquefactionGroup);
    panelLayout->addStretch();
    middle->addWidget(m_panel);
    m_pages = new QStackedWidget(this);
    SetDlgCtrlID(m_pages, 1004);
    middle->addWidget(m_pages, 1);
    outer->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    m_saveFit2 = new QPushButton(QStringLiteral("fit2データ保存"), this);
    SetDlgCtrlID(m_saveFit2, 1107);
    bottom->addWidget(m_saveFit2);
    bottom->addStretch();
    m_ok = new QPushButton(this);
    SetDlgCtrlID(m_ok, 1);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    SetDlgCtrlID(m_cancel, 2);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    outer->addLayout(bottom);

    connect(m_pageButtons[0], &QPushButton::clicked, this, &CSrnFormDlg::OnInputDataPage);
    connect(m_pageButtons[1], &QPushButton::clicked, this, &CSrnFormDlg::OnSrnPage);
    connect(m_pageButtons[2], &QPushButton::clicked, this, &CSrnFormDlg::OnLiquefactionPage);
    connect(m_ok, &QPushButton::clicked, this, &CSrnFormDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CSrnFormDlg::OnCancel);
    connect(m_saveFit2, &QPushButton::clicked, this, &CSrnFormDlg::OnSaveFit2);
    // The page returns whether it can be zoomed in further, and that answer sets the state of the
    // zoom-in button. Reset and wheel zoom do the same, so the three ways stay in step. The page
    // is null until InitWindow has built it.
    connect(m_zoomIn, &QPushButton::clicked, this, [this] {
        if (auto* p = CurrentChartPage())
            EnableZoomIn(p->ZoomIn());
    });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] {
        if (auto* p = CurrentChartPage())
            EnableZoomIn(p->ResetZoom());
    });
    connect(m_drawingSettings, &QPushButton::clicked, this, &CSrnFormDlg::OnDrawingSettings);
    connect(m_enlarge, &QPushButton::clicked, this, &CSrnFormDlg::OnEnlargeChart);
    connect(m_copyChart, &QPushButton::clicked, this, [this] {
        if (auto* p = CurrentChartPage())
            p->CopyGraph();
    });
}

CSrnFormDlg::~CSrnFormDlg() = default;

// Must come before InitWindow, which takes the button colours and the liquefaction page's mode
// from hostMode and the stratum label from hostText.
void CSrnFormDlg::SetHostInput(const QString& hostText, int hostMode)
{
    m_hostText = hostText;
    m_hostMode = hostMode;
}

void CSrnFormDlg::SetNextFit2PathForTesting(const QString& path)
{
    g_nextFit2Path = path;
    g_nextFit2PathSet = true;
}

// Gets the window ready to be shown. Each call that succeeds adds a new set of pages, so call it
// once per window. After a failed read the page pointers are still null and the window must not be
// run.
bool CSrnFormDlg::InitWindow()
{
    QColor face, pushed;
    // The mode picks the colour of the page buttons: 1 is pink, 2 is blue, and any other value,
    // the initial 0 included, is green.
    switch (m_hostMode) {
    case 1: face = QColor(255, 235, 255); pushed = QColor(255, 245, 255); break;
    case 2: face = QColor(215, 240, 255); pushed = QColor(225, 245, 255); break;
    default: face = QColor(220, 240, 220); pushed = QColor(235, 255, 235); break;
    }
    for (CExpButton* b : m_pageButtons) {
        b->SetFaceColor(face.red(), face.green(), face.blue(), false);
        b->SetPushedFaceColor2(pushed.red(), pushed.green(), pushed.blue(), false);
    }

    // Lines handed over by SetCommandLines are used in preference to the file in the program
    // folder. Both ways fill m_data, and the pages are built after this has worked.
    const SrnReadStatus status = m_commandLines
                                     ? ReadSrnSections(*m_commandLines, m_data)
                                     : ReadSrnSectionsFile(GetAppFolder() + QLatin1String(COMMAND_FILE_NAME), m_data);
    if (status != SrnReadStatus::ok) {
        m_readFailed = true;
        AfxMessageBox(LoadResString(IDS_SRN_READ_FAILED), MB_OK);
        return false;
    }
    m_colors.Load();
    m_inputPage = new CSrnInputDataDlg(m_pages);
    m_srnPage = new CSrnOptimizeDlg(m_pages, m_fitter);
    m_liquidPage = new CLiquidOptimizeDlg(m_pages, m_fitter);
    m_pages->addWidget(m_inputPage);
    m_pages->addWidget(m_srnPage);
    m_pages->addWidget(m_liquidPage);
    // The pages receive addresses of this window's members, so an edit on one page is seen by the
    // others without copying. The three pages share the data axes; the constants axes go to the
    // liquefaction page alone.
    m_inputPage->SetSource(&m_data, &m_colors, &m_dataAxes);
    m_srnPage->SetSource(&m_data, &m_colors, &m_dataAxes);
    m_liquidPage->SetSource(m_hostMode, &m_data, &m_colors, &m_dataAxes, &m_constantAxes);

    m_currentPage = 0;
    ShowPage();
    RefreshPage(0);
    PressPageButton(0);

    ShowStratumLabel(m_hostText, *m_stratumNumber, *m_stratumName);
    SetControlTexts();
    // Each side is the larger of the hint and the minimum: a hint of 1400 x 700 gives 1400 x 900.
    resize(sizeHint().expandedTo(QSize(1300, 900)));
    return true;
}

// Sets the texts that come from the string resources. Buttons 1 and 2 carry the same text and are
// told apart by their group titles. The .fit2 button keeps the text given in the constructor.
void CSrnFormDlg::SetControlTexts()
{
    setWindowTitle(LoadResString(IDS_SRN_CAPTION));
    m_stratumLabel->setText(LoadResString(IDS_SRN_STRATUM));
    m_srnGroup->setTitle(LoadResString(IDS_SRN_RELATION));
    m_pageButtons[0]->setText(LoadResString(IDS_SRN_INPUT_BUTTON));
    m_pageButtons[1]->setText(LoadResString(IDS_SRN_FIT_BUTTON));
    m_pageButtons[2]->setText(LoadResString(IDS_SRN_FIT_BUTTON));
    m_liquefactionGroup->setTitle(LoadResString(IDS_SRN_LIQUEFACTION));
    m_copyChart->setText(LoadResString(IDS_SRN_COPY_GRAPH));
    m_copyChart->setToolTip(LoadResString(IDS_SRN_COPY_GRAPH));
    m_zoomIn->setText(LoadResString(IDS_SRN_ZOOM_IN));
    m_zoomIn->setToolTip(LoadResString(IDS_SRN_ZOOM_IN));
    m_zoomOut->setText(LoadResString(IDS_SRN_ZOOM_OUT));
    m_zoomOut->setToolTip(LoadResString(IDS_SRN_ZOOM_OUT));
    m_drawingSettings->setText(LoadResString(IDS_SRN_DRAWING_SETUP));
    m_drawingSettings->setToolTip(LoadResString(IDS_SRN_DRAWING_SETUP));
    m_enlarge->setText(LoadResString(IDS_SRN_LARGE_GRAPH));
    m_cancel->setText(LoadResString(IDS_SRN_CANCEL));
    m_ok->setText(LoadResString(IDS_SRN_OK));
}

// A failed InitWindow ends here without the window being shown, and the caller sees the same
// IDCANCEL as for a cancelled window.
int CSrnFormDlg::DoModal()
{
    if (!InitWindow())
        return IDCANCEL;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Any number other than 0 or 1 gives the liquefaction page. The result is null until InitWindow
// has built the pages.
QWidget* CSrnFormDlg::PageWidget(int page) const
{
    switch (page) {
    case 0: return m_inputPage;
    case 1: return m_srnPage;
    default: return m_liquidPage;
    }
}

// The cast is not checked at run time, so each widget PageWidget returns must derive from
// SrnChartPage. A null page stays null, which the zoom, copy and wheel handlers test for.
SrnChartPage* CSrnFormDlg::CurrentChartPage() const
{
    return static_cast<SrnChartPage*>(PageWidget(m_currentPage));
}

// Reads m_currentPage, so callers set that first. The focus moves from the clicked page button
// into the page.
void CSrnFormDlg::ShowPage()
{
    m_pages->setCurrentWidget(PageWidget(m_currentPage));
    PageWidget(m_currentPage)->setFocus();
}

// Sets the three buttons outright, so exactly one is down whatever the click itself did to a
// toggle button. A page outside 0 to 2 would release them all.
void CSrnFormDlg::PressPageButton(int page)
{
    for (int i = 0; i < 3; ++i)
        m_pageButtons[i]->SetPushed(i == page);
}

// Drops the fit results that belong to earlier data. The flag is cleared afterwards, so a series
// of edits costs one clearing. Call this before looking at the equations, or results of old points
// may be taken as current.
void CSrnFormDlg::ApplyDataChange()
{
    if (!m_data.dataChanged)
        return;
    m_srnPage->ClearResults();
    m_liquidPage->ClearResults();
    m_data.dataChanged = false;
}

// Page 0 leaves a pending data change waiting, since more edits may follow there. The two fitting
// pages apply it first, so that they are not filled with results of the old points.
void CSrnFormDlg::RefreshPage(int page)
{
    if (page == 0) {
        m_inputPage->ShowSelectedSet();
        return;
    }
    ApplyDataChange();
    if (page == 1) {
        m_srnPage->UpdateStartButton();
        m_srnPage->FillFromData();
        m_srnPage->CheckInitialGrid();
    } else {
        m_liquidPage->BuildConstantPoints();
        m_liquidPage->ShowSettings();
        m_liquidPage->CheckInitialGrid();
    }
}

void CSrnFormDlg::OnInputDataPage()
{
    PressPageButton(0);
    m_currentPage = 0;
    ShowPage();
    RefreshPage(0);
}

void CSrnFormDlg::OnSrnPage()
{
    PressPageButton(1);
    m_currentPage = 1;
    ShowPage();
    RefreshPage(1);
}

// Opens the constants page if there are fitted SR-N curves, or if the data is untouched and the
// host supplied data sets. After a cell edit m_data.unchanged is false, which closes the second
// way: a new SR-N fit is then needed.
void CSrnFormDlg::OnLiquefactionPage()
{
    ApplyDataChange();
    m_data.srnNotOptimised = m_data.srnEquations.empty() || !m_srnPage->HasFittedCurves();
    if (!m_data.srnNotOptimised || (m_data.unchanged && m_data.hostHasDataSets)) {
        PressPageButton(2);
        m_currentPage = 2;
        ShowPage();
        RefreshPage(2);
    } else {
        // The click may have changed the pushed look although the page stays the same, so the
        // button of the page still shown is pressed again.
        PressPageButton(m_currentPage);
        ShowMessageBox(LoadResString(IDS_SRN_FIT_SRN_FIRST), LoadResString(IDS_SRN_CAUTION),
                       MB_OK | MB_ICONWARNING);
    }
}

bool CSrnFormDlg::CheckBeforeWrite(bool forFile)
{
    ApplyDataChange();
    const QString caution = IsJapaneseUi() ? QStringLiteral("確認") : QStringLiteral("Caution");
    // A data set whose fit gave no answer counts as not fitted.
    m_data.srnNotOptimised = !m_data.AllSrnFitted();
    if (m_data.srnNotOptimised && !forFile) {
        ShowMessageBox(QStringLiteral("SR-N関係の最適化が終了していません。\n最適化後、代入して下さい。"), caution,
                       MB_OK | MB_ICONWARNING);
        return false;
    }
    // Exactly three liquefaction equations count as finished: with two, OK is refused, while a
    // .fit2 save goes on.
    if (m_data.liquefactionEquations.size() != 3 && !forFile) {
        ShowMessageBox(QStringLiteral("液状化強度曲線の最適化が終了していません。\n最適化後、代入して下さい。"),
                       caution, MB_OK | MB_ICONWARNING);
        return false;
    }
    // An empty equation list leaves this false, so a .fit2 save without any SR-N equation is
    // stopped here even though it passed the earlier checks.
    bool anySelected = false;
    for (const auto& eq : m_data.srnEquations)
        anySelected = anySelected || eq->selected;
    if (!anySelected) {
        if (IsJapaneseUi())
            ShowMessageBox(QStringLiteral("利用データが選択されていません。\nデータ選択後、代入して下さい。"),
                           QStringLiteral("確認"), MB_OK | MB_ICONWARNING);
        else
            ShowMessageBox(QStringLiteral("Please Check"), LoadResString(IDS_SRN_CAUTION), MB_OK | MB_ICONWARNING);
        return false;
    }
    // Equations without a residual are passed over. The question comes at most once: with a
    // tolerance of 0.01 and residuals 0.005, 0.02 and 0.03 it is asked at the second, and Yes ends
    // the loop without looking at the third.
    const double tolerance = m_data.liquefactionSetting.tolerance;
    for (const auto& eq : m_data.liquefactionEquations) {
        if (eq->residual != NO_VALUE && eq->residual > tolerance) {
            const int answer = IsJapaneseUi()
                                   ? ShowMessageBox(LoadResString(IDS_SRN_NOT_CONVERGED), QStringLiteral("確認"),
                                                    MB_YESNO | MB_ICONQUESTION)
                                   : EnglishMessageBox(LoadResString(IDS_SRN_NOT_CONVERGED), MB_YESNO);
            if (answer == IDNO)
                return false;
            break;
        }
    }
    // Done for the liquefaction page whichever page is shown, and after the last question, so a
    // refused write does not get this far.
    m_liquidPage->CheckInitialGrid();
    return true;
}

// The order matters: checks, answer, colours, marker, close. A refused check or a failed write
// returns with the window still open and the user's work kept.
void CSrnFormDlg::OnOK()
{
    if (!CheckBeforeWrite(false))
        return;
    const QString folder = GetAppFolder();
    // The header and the result word each take a line of their own, and the sections follow from
    // the third line on.
    const QString answer =
        QStringLiteral("%1\n%2\n").arg(QLatin1String(RESULT_HEADER), QLatin1String(RESULT_WORD_OK)) + SrnSectionsText(m_data);
    if (!WriteHostAnswer(folder, answer)) {
        // Without its answer the host must not be told anything: the window
        // stays, to try again once there is room, or to cancel.
        AfxMessageBox(WriteBackFailedMessage(folder), MB_OK | MB_ICONSTOP);
        return;
    }
    m_colors.WriteFile();  // the colours are kept when they can be; no message
    // The marker is created after the answer has been written, so a failed write leaves none
    // behind.
    CreateWritedMarker(folder);
    done(QDialog::Accepted);
}

// Leaves without writing: no answer, no colours and no marker.
void CSrnFormDlg::OnCancel() { done(QDialog::Rejected); }

// Saves the same sections text that OK sends, but without the header and result lines. The window
// stays open afterwards, whether the save worked or not.
void CSrnFormDlg::OnSaveFit2()
{
    if (!CheckBeforeWrite(true))
        return;
    // CheckBeforeWrite(true) lets unfinished fits through, so whether the sections can be written
    // is asked separately, before the user has to choose a file.
    if (CheckSrnSectionsWritable(m_data) != SrnWriteCheck::ok) {
        ShowMessageBox(LoadResString(IDS_SRN_SAVE_NEEDS_RESULTS), LoadResString(IDS_SRN_CAUTION),
                       MB_OK | MB_ICONWARNING);
        return;
    }
    QString path;
    if (g_nextFit2PathSet) {
        // The flag is reset before the path is used, so the next save asks the user again.
        g_nextFit2PathSet = false;
        path = g_nextFit2Path;
    } else {
        QFileDialog dlg(this, QString(), GetAppFolder(), QStringLiteral("損傷ひずみfit Files (*.fit2)"));
        dlg.setDefaultSuffix(QStringLiteral("fit2"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // Both ways of running the dialog are brought to IDOK or IDCANCEL, so one test below
        // covers them.
        const int result = IsJapaneseUi() ? (dlg.exec() == QDialog::Accepted ? IDOK : IDCANCEL) : DoModalEnglish(dlg);
        if (result != IDOK || dlg.selectedFiles().isEmpty())
            return;
        path = dlg.selectedFiles().first();
    }
    if (path.isEmpty())
        return;
    if (!WriteTextFile(path, SrnSectionsText(m_data)))
        ShowMessageBox(QStringLiteral("保存に失敗にしました"), QStringLiteral("確認"), MB_OK | MB_ICONWARNING);
}

// Edits the axes of the chart on view: those of the constants when page 2 shows its constants
// chart, those of the data sets in every other case. The colours are common to both.
void CSrnFormDlg::OnDrawingSettings()
{
    const bool constants = m_currentPage == 2 && !m_liquidPage->IsSrnChartShown();
    std::unique_ptr<CSetColorDlgBase> dlg;
    if (constants)
        dlg = std::make_unique<CSetColorSrnLiquidDlg>(this);
    else
        dlg = std::make_unique<CSetColorSrnDlg>(this);
    // A draw fills the chart's curve set with the data sets the dialog lists.
    CurrentChartPage()->RepaintChart();
    dlg->SetTargets(&m_colors, constants ? &m_constantAxes : &m_dataAxes, &m_data.unchanged);
    // The current page is looked up at each signal and redrawn while the dialog is still open. The
    // connection ends when the dialog is destroyed on return.
    connect(dlg.get(), &CSetColorDlgBase::ChartChanged, this, [this](bool) { CurrentChartPage()->RepaintChart(); });
    if (dlg->DoModal() == IDOK) {
        // The colours serve both charts, so both curve sets are marked for rebuilding even though
        // the axes of just one were edited.
        m_constantAxes.rebuildCurves = true;
        m_dataAxes.rebuildCurves = true;
        m_liquidPage->RepaintChart();
    }
    // Also needed after Cancel, because ChartChanged may have redrawn the chart while the dialog
    // was open.
    CurrentChartPage()->RepaintChart();
}

void CSrnFormDlg::OnEnlargeChart() { CurrentChartPage()->ShowLargeGraph(); }

void CSrnFormDlg::EnableZoomIn(bool on) { m_zoomIn->setEnabled(on); }

// Receives the keys that the focused control did not take itself. Passing Escape on to QDialog
// would reject the window.
void CSrnFormDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;  // Escape never cancels the window
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();  // Return moves on; it never presses OK
        return;
    }
    QDialog::keyPressEvent(event);
}

// The global position is passed because the event's own position is relative to this window, not
// to the page that has to place the zoom.
void CSrnFormDlg::wheelEvent(QWheelEvent* event)
{
    if (auto* p = CurrentChartPage())
        EnableZoomIn(p->ZoomByWheel(event->angleDelta().y(), event->globalPosition().toPoint()));
    QDialog::wheelEvent(event);
}

// Entering button 1 sets the highlights to off, on, off; leaving it clears all three. The base
// class result is returned, so the buttons still get their events.
bool CSrnFormDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The page button under the cursor is highlighted, the others not.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (CExpButton* b : m_pageButtons)
            b->SetHighlight(event->type() == QEvent::Enter && b == watched);
    }
    return QDialog::eventFilter(watched, event);
}

// Paints the backdrop of the page button panel from the window. The panel is a direct child, so
// its geometry is already in this window's coordinates.
void CSrnFormDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(m_panel->geometry(), kPanelBack);
}

// Without commandLines the window reads the command file itself. An empty list is not the same as
// none: it is still taken as the file's lines.
int RunSrnForm(const QString& hostText, int hostMode, const std::optional<QStringList>& commandLines)
{
    CSrnFormDlg dlg;
    dlg.SetHostInput(hostText, hostMode);
    if (commandLines)
        dlg.SetCommandLines(*commandLines);
    return dlg.DoModal();
}
