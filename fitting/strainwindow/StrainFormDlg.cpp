/*
 * Runs the modal window in which a user edits strain test points, start values and bounds, fits a
 * curve and hands the result back to the host program. InitWindow reads the command section into
 * m_data and then builds the StrainOptimizer, which ties that data to the three grids and the
 * fitter; before that the handlers have nothing to work on. Edits go through the optimizer's cell
 * rules, clear m_data.unchanged and refresh control states and chart. OK gathers the controls into
 * m_data, writes the answer and closes, but with nothing changed it acts as Cancel. The chart pane
 * keeps no data of its own and asks the dialog for it whenever it needs input.
 */
#include "StrainFormDlg.h"
#include "AppFolder.h"
#include "CellTable.h"
#include "CommandFile.h"
#include "HostAnswer.h"
#include "DrawPrimitives.h"
#include "ElidedLabel.h"
#include "EnglishMessageBox.h"
#include "ExpEdit.h"
#include "GraphButtons.h"
#include "GridCells.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "RefDialogs.h"
#include "ResourceIds.h"
#include "SetColorDlg.h"
#include "Spread7.h"
#include "SrnSections.h"
#include "SrnStrings.h"
#include "StrainSection.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QSignalBlocker>

namespace {

constexpr unsigned IDS_STRAIN_CAPTION = 10002;
constexpr unsigned IDS_STRAIN_MODEL = 10126;
constexpr int kParamWidth = 120;  // a number of "%.10f" without its trailing zeros fits

const QColor kBand(230, 230, 230);
// A COLORREF holds blue in the high byte and red in the low one, so the hex digits run opposite to
// RGB(): 0xE5FFF5 is blue E5 = 229, green FF = 255, red F5 = 245.
constexpr COLORREF kGridBack = 0xE5FFF5;     // RGB(245, 255, 229)
constexpr COLORREF kPeakBack = 0xDCFAFA;     // RGB(250, 250, 220)
constexpr COLORREF kA2Back = 0xCFFFFF;       // RGB(255, 255, 207)
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;

// A one-shot path that replaces the next save dialog. The separate flag lets an empty path be
// handed in too, which OnSaveFit1 treats like a cancelled dialog.
QString g_nextFit1Path;
bool g_nextFit1PathSet = false;

} // namespace

// The chart frame of the window: the experiment points of the table and the
// fitted curve, on the window's curve set and colours.
class StrainChartPane : public SrnChartPage {
public:
    // The dialog is both the Qt parent, which deletes the pane, and the source of everything
    // drawn, so m_dlg stays valid as long as the pane lives.
    explicit StrainChartPane(CStrainFormDlg* dlg) : SrnChartPage(dlg), m_dlg(dlg)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(ChartFrame());
        ChartFrame()->setMinimumSize(640, 320);
    }
    // Built afresh from the dialog's current state at each call, so a repaint is enough to show an
    // edit. Until InitWindow has made the optimizer, just the chart kind is filled in.
    SrnChartInput ChartInput() const override
    {
        SrnChartInput in;
        in.kind = m_dlg->ChartKind();
        if (!m_dlg->m_optimizer)
            return in;
        in.pointSets.push_back({LoadResString(IDS_CHART_EXPERIMENT_DATA), m_dlg->m_optimizer->ExperimentPoints()});
        // The automatic axes: x from 0 to 100, y from 0 to the largest angle.
        in.hasRange = true;
        in.range.xMin = 0;
        in.range.xMax = 100;
        in.range.yMin = 0;
        // The top of the y axis comes from the optimizer's extents, so it follows the points being
        // edited, while the x axis stays at 0 to 100.
        in.range.yMax = m_dlg->m_optimizer->ChartExtents().yMax;
        ChartSeries fitted;
        fitted.name = IsJapaneseUi() ? QStringLiteral("近似曲線") : QStringLiteral("fitting curve");
        fitted.colorIndex = 17;
        fitted.points = m_dlg->FittedCurvePoints();
        // With no curve to draw, no series is added at all, rather than one with a name and no
        // points.
        if (!fitted.points.empty())
            in.series.push_back(std::move(fitted));
        return in;
    }
    GraphCurveSet* ChartAxes() const override { return &m_dlg->m_curves; }

private:
    CStrainFormDlg* m_dlg;
};

// A fitter passed in stays the caller's and must outlive the dialog; with none, the dialog owns a
// LibraryFitter. m_fitter reads m_ownFitter and the cell wrappers read the grid pointers, so the
// class must declare m_ownFitter and the grids before them: members are initialised in the order
// of declaration, not of this list.
CStrainFormDlg::CStrainFormDlg(QWidget* parent, CurveFitter* fitter)
    : QDialog(parent),
      m_ownFitter(fitter ? nullptr : std::make_unique<LibraryFitter>(GetAppFolder())),
      m_fitter(fitter ? fitter : m_ownFitter.get()),
      m_experimentGrid(new CSpread7(this)),
      m_initialGrid(new CSpread7(this)),
      m_resultGrid(new CSpread7(this)),
      m_experimentCells(m_experimentGrid),
      m_initialCells(m_initialGrid),
      m_resultCells(m_resultGrid)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);

    // Top band: stratum and soil model.
    m_topBand = new QWidget(this);
    SetDlgCtrlID(m_topBand, 1030);
    auto* top = new QHBoxLayout(m_topBand);
    m_stratumLabel = new QLabel(m_topBand);
    SetDlgCtrlID(m_stratumLabel, 1039);
    m_stratumNumber = new CElidedLabel(QString(), m_topBand);
    SetDlgCtrlID(m_stratumNumber, 1038);
    m_stratumName = new CElidedLabel(QStringLiteral("地層名"), m_topBand);
    SetDlgCtrlID(m_stratumName, 1000);
    for (QLabel* l : std::initializer_list<QLabel*>{m_stratumLabel, m_stratumNumber, m_stratumName}) {
        QFont f = l->font();
        f.setPointSize(10);
        l->setFont(f);
        top->addWidget(l);
    }
    top->addSpacing(30);
    m_modelLabel = new QLabel(m_topBand);
    SetDlgCtrlID(m_modelLabel, 1098);
    m_model = new QComboBox(m_topBand);
    SetDlgCtrlID(m_model, IDC_MODEL);
    m_model->setMinimumWidth(140);
    top->addWidget(m_modelLabel);
    top->addWidget(m_model);
    top->addStretch(1);
    outer->addWidget(m_topBand);

    // Middle: the experiment grid beside the chart and its buttons.
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* expHead = new QHBoxLayout;
    m_experimentTitle = new QLabel(this);
    SetDlgCtrlID(m_experimentTitle, 1045);
    m_copyData = CreateGraphButton(this, IDC_COPY_DATA, GraphButton::CopyTable, LoadResString(IDS_SRN_COPY));
    m_copyData->setText(QStringLiteral("CP"));
    expHead->addWidget(m_experimentTitle);
    expHead->addStretch();
    expHead->addWidget(m_copyData);
    left->addLayout(expHead);
    SetDlgCtrlID(m_experimentGrid, IDC_EXPERIMENT);
    m_experimentGrid->SetMaxCols(2);
    m_experimentGrid->SetMaxRows(50);
    m_experimentGrid->SetColWidth(1, 100);
    m_experimentGrid->SetColWidth(2, 100);
    m_experimentGrid->horizontalHeader()->setMinimumHeight(54);
    m_experimentGrid->setMinimumWidth(2 * 100 + 60);
    m_experimentGrid->setMaximumWidth(2 * 100 + 70);
    left->addWidget(m_experimentGrid, 1);
    middle->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    // The small buttons show pictures; their texts name them for the accessibility tree.
    m_zoomIn = CreateGraphButton(this, IDC_ZOOM_IN, GraphButton::ZoomIn, LoadResString(IDS_SRN_ZOOM_IN));
    m_zoomReset = CreateGraphButton(this, IDC_ZOOM_RESET, GraphButton::ZoomReset, LoadResString(IDS_SRN_ZOOM_OUT));
    m_copyChart = CreateGraphButton(this, IDC_COPY_CHART, GraphButton::Copy, LoadResString(IDS_SRN_COPY_GRAPH));
    m_drawing = CreateGraphButton(this, IDC_DRAWING, GraphButton::Settings, LoadResString(IDS_SRN_DRAWING_SETUP));
    m_formula = CreateGraphButton(this, IDC_FORMULA, GraphButton::Help, LoadResString(IDS_SRN_FORMULA));
    m_enlarge = new QPushButton(this);
    SetDlgCtrlID(m_enlarge, IDC_ENLARGE);
    buttons->addStretch();
    // Push buttons in a QDialog are auto-default and would answer Enter; switching that off leaves
    // Enter to keyPressEvent. m_copyData is in the loop for this setting alone, since it already
    // sits above the experiment grid and must not be added to this row.
    for (QPushButton* b : {m_zoomIn, m_zoomReset, m_copyChart, m_drawing, m_formula, m_enlarge, m_copyData}) {
        b->setAutoDefault(false);
        if (b != m_copyData)
            buttons->addWidget(b);
    }
    right->addLayout(buttons);
    m_chart = new StrainChartPane(this);
    SetDlgCtrlID(m_chart->ChartFrame(), 1017);
    right->addWidget(m_chart, 1);
    middle->addLayout(right, 1);
    outer->addLayout(middle, 1);

    // The parameter grids and the fit's settings.
    auto* grids = new QGridLayout;
    m_initialTitle = new QLabel(this);
    SetDlgCtrlID(m_initialTitle, 1037);
    m_resultTitle = new QLabel(this);
    SetDlgCtrlID(m_resultTitle, 1041);
    const QStringList names = {QStringLiteral("φpeak"), QStringLiteral("A1"), QStringLiteral("t1"),
                               QStringLiteral("d1"), QStringLiteral("A2"), QStringLiteral("t2"),
                               QStringLiteral("d2")};
    SetDlgCtrlID(m_initialGrid, IDC_INITIAL);
    m_initialGrid->SetMaxCols(7);
    m_initialGrid->SetMaxRows(3);
    SetDlgCtrlID(m_resultGrid, IDC_RESULT);
    m_resultGrid->SetMaxCols(7);
    m_resultGrid->SetMaxRows(1);
    for (int c = 1; c <= 7; ++c) {
        SetCellText(m_initialGrid, c, CSpread7::SpreadHeader, names[c - 1]);
        m_initialGrid->SetColWidth(c, kParamWidth);
        m_resultGrid->SetColWidth(c, kParamWidth);
    }
    // The result grid has no phi-peak column, so its headings are shifted by one: column 1 takes
    // names[1], "A1", and column 6 takes names[6], "d2". Column 7 is the residual, whose heading
    // depends on the language and is set in SetControlTexts.
    for (int c = 1; c <= 6; ++c)
        SetCellText(m_resultGrid, c, CSpread7::SpreadHeader, names[c]);
    m_initialGrid->SetLockBackColor(LOCKED_CELL_GREY);
    for (CSpread7* g : {m_experimentGrid, m_initialGrid, m_resultGrid}) {
        g->SetGrayAreaBackColor(kGridBack);
        g->setWordWrap(false);
    }
    for (CSpread7* g : {m_initialGrid, m_resultGrid}) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Only row 1, the start values, is tinted here. UpdateControlStates later recolours the cells
    // that the optimizer does not report as fixed.
    SetCellBackColor(m_initialGrid, colPhiPeak, 1, kPeakBack);
    SetCellBackColor(m_initialGrid, colA2, 1, kPeakBack);
    SetBlockBackColor(m_resultGrid, 1, 1, 7, 1, kPeakBack);
    // phi-peak has no bounds and A2 is always phi-peak - A1.
    for (int col : {colPhiPeak, colA2})
        SetBlockLock(m_initialGrid, col, 2, col, 3, TRUE);
    grids->addWidget(m_initialTitle, 0, 0);
    grids->addWidget(m_initialGrid, 1, 0);
    grids->addWidget(m_resultTitle, 2, 0);
    grids->addWidget(m_resultGrid, 3, 0);
    // The empty second column takes the spare width, so the two grids keep the fixed size that
    // FitParameterGrids gives them and stay aligned at the left.
    grids->setColumnStretch(1, 1);
    outer->addLayout(grids);

    auto* options = new QHBoxLayout;
    m_random = new QCheckBox(this);
    SetDlgCtrlID(m_random, IDC_RANDOM);
    options->addWidget(m_random);
    m_maxTrialsLabel = new QLabel(this);
    SetDlgCtrlID(m_maxTrialsLabel, 1026);
    options->addWidget(m_maxTrialsLabel);
    m_maxTrials = new CExpEdit(this);
    SetDlgCtrlID(m_maxTrials, IDC_MAX_TRIALS);
    // The INT_MIN passed here is the value OnKillFocusTrials tests for beside zero and negative
    // counts.
    m_maxTrials->SetIntInput(3, 1, 100, INT_MIN);
    m_maxTrials->setMaximumWidth(60);
    options->addWidget(m_maxTrials);
    m_toleranceLabel = new QLabel(this);
    SetDlgCtrlID(m_toleranceLabel, 1027);
    options->addWidget(m_toleranceLabel);
    m_tolerance = new CExpEdit(this);
    SetDlgCtrlID(m_tolerance, IDC_TOLERANCE);
    m_tolerance->SetTextInput(20);
    m_tolerance->setMaximumWidth(110);
    options->addWidget(m_tolerance);
    options->addStretch();
    m_start = new QPushButton(this);
    SetDlgCtrlID(m_start, IDC_START);
    m_start->setAutoDefault(false);
    m_start->setMinimumWidth(120);
    options->addWidget(m_start);
    outer->addLayout(options);

    m_bottomBand = new QWidget(this);
    SetDlgCtrlID(m_bottomBand, 1029);
    auto* bottom = new QHBoxLayout(m_bottomBand);
    m_saveFit1 = new QPushButton(QStringLiteral("fit1データ保存"), m_bottomBand);
    SetDlgCtrlID(m_saveFit1, IDC_SAVE_FIT1);
    m_saveFit1->setAutoDefault(false);
    bottom->addWidget(m_saveFit1);
    bottom->addStretch();
    m_ok = new QPushButton(m_bottomBand);
    SetDlgCtrlID(m_ok, 1);
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(m_bottomBand);
    SetDlgCtrlID(m_cancel, 2);
    m_cancel->setAutoDefault(false);
    for (QPushButton* b : {m_ok, m_cancel}) {
        b->setMinimumWidth(100);
        bottom->addWidget(b);
    }
    outer->addWidget(m_bottomBand);

    connect(m_start, &QPushButton::clicked, this, &CStrainFormDlg::OnStartOptimization);
    connect(m_random, &QCheckBox::toggled, this, &CStrainFormDlg::OnRandomClicked);
    connect(m_maxTrials, &CExpEdit::KillFocus, this, &CStrainFormDlg::OnKillFocusTrials);
    connect(m_tolerance, &CExpEdit::KillFocus, this, &CStrainFormDlg::OnKillFocusTolerance);
    connect(m_copyData, &QPushButton::clicked, this, &CStrainFormDlg::OnCopyExperimentData);
    connect(m_formula, &QPushButton::clicked, this, &CStrainFormDlg::OnShowFormula);
    connect(m_drawing, &QPushButton::clicked, this, &CStrainFormDlg::OnDrawingSettings);
    connect(m_copyChart, &QPushButton::clicked, this, [this] { m_chart->CopyGraph(); });
    connect(m_enlarge, &QPushButton::clicked, this, &CStrainFormDlg::OnEnlargeChart);
    connect(m_zoomIn, &QPushButton::clicked, this, &CStrainFormDlg::OnZoomIn);
    connect(m_zoomReset, &QPushButton::clicked, this, &CStrainFormDlg::OnZoomReset);
    connect(m_saveFit1, &QPushButton::clicked, this, &CStrainFormDlg::OnSaveFit1);
    connect(m_ok, &QPushButton::clicked, this, &CStrainFormDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CStrainFormDlg::OnCancel);
    // activated is sent for a choice made by the user and not for setCurrentIndex, so InitWindow
    // can select the stored model without starting a model change. With currentIndexChanged,
    // loading would run OnSelChangeModel.
    connect(m_model, qOverload<int>(&QComboBox::activated), this, &CStrainFormDlg::OnSelChangeModel);
    connect(m_experimentGrid, &CSpread7::Change, this, &CStrainFormDlg::OnExperimentChange);
    connect(m_initialGrid, &CSpread7::Change, this, &CStrainFormDlg::OnInitialChange);
    connect(m_resultGrid, &CSpread7::Change, this, &CStrainFormDlg::OnResultChange);
    connect(m_experimentGrid, &CSpread7::KeyDown, this, &CStrainFormDlg::OnExperimentKeyDown);
    connect(m_initialGrid, &CSpread7::KeyDown, this, &CStrainFormDlg::OnInitialKeyDown);
}

CStrainFormDlg::~CStrainFormDlg() = default;

// Call this before DoModal: InitWindow shows the label from these values, and UpdateControlStates
// disables the soil model list when listFlag is 0.
void CStrainFormDlg::SetHostInput(const QString& stratumLabel, int hostMode, int listFlag)
{
    m_stratumText = stratumLabel;
    m_hostMode = hostMode;
    m_listFlag = listFlag;
}

// Holds for one save: OnSaveFit1 clears the flag as it takes the path, and the save after that
// opens the file dialog again.
void CStrainFormDlg::SetNextFit1PathForTesting(const QString& path)
{
    g_nextFit1Path = path;
    g_nextFit1PathSet = true;
}

// Prepares the window in a fixed order: colours and axes, model list and texts, the section, then
// the optimizer and what it fills. Returns false when the section can't be read, after telling the
// user; the optimizer is then never made and DoModal does not show the window.
bool CStrainFormDlg::InitWindow()
{
    m_chart->m_chartColors = &m_colors;
    m_colors.Load();
    m_curves.Reset();
    m_curves.autoRange = false;
    m_curves.SetRangeX(0, 0.5, 0.1);
    m_curves.SetRangeY(0, 50, 5);
    // Automatic axes are switched on last, after both ranges are set, so the window opens with
    // them and FittedCurvePoints runs the curve to x = 100 instead of m_curves.xMax.
    m_curves.autoRange = true;

    ShowStratumLabel(m_stratumText, *m_stratumNumber, *m_stratumName);
    // The list must be filled before SetControlTexts, because the experiment heading set there
    // depends on the selected model.
    m_model->addItems(StrainModelNames(IsKvt()));
    m_model->setCurrentIndex(0);
    SetControlTexts();

    const QString experimentName = LoadResString(IDS_CHART_EXPERIMENT_DATA);
    // Lines handed over by the caller take precedence; without them the command file in the
    // application folder is read. Both ways fill m_data and give the same kinds of status.
    const StrainReadStatus status =
        m_commandLines ? ReadStrainSection(*m_commandLines, IsKvt(), experimentName, m_data)
                       : ReadStrainSectionFile(GetAppFolder() + QLatin1String(COMMAND_FILE_NAME), IsKvt(),
                                               experimentName, m_data);
    if (status != StrainReadStatus::ok) {
        m_data.unchanged = true;
        AfxMessageBox(LoadResString(IDS_SRN_READ_FAILED), MB_OK);
        return false;
    }
    // The list selection can differ from the stored model index. A stored 7 outside KVT mode names
    // no entry and gives -1, which leaves the combo box with nothing selected; a stored -3 keeps
    // its value in modelIndex but selects entry 0.
    m_model->setCurrentIndex(m_data.listSelection);
    m_optimizer = std::make_unique<StrainOptimizer>(m_data, IsKvt(), m_experimentCells, m_initialCells,
                                                    m_resultCells, *m_fitter);
    m_optimizer->KeepTwoTermValues();
    // Set a second time because SetControlTexts ran while entry 0 was still selected, and the
    // section may have selected a damage model.
    SetExperimentHeading();
    DataToControls();
    UpdateControlStates();
    RebuildChartData();
    resize(sizeHint().expandedTo(QSize(1180, 940)));
    return true;
}

// IDOK means that the answer was written, as OnOK accepts the dialog only after WriteBack
// succeeds. A failed read, Cancel, the close box and OK without changes all give IDCANCEL.
int CStrainFormDlg::DoModal()
{
    if (!InitWindow())
        return IDCANCEL;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CStrainFormDlg::SetControlTexts()
{
    setWindowTitle(LoadResString(IDS_STRAIN_CAPTION));
    m_stratumLabel->setText(LoadResString(IDS_SRN_STRATUM));
    m_experimentTitle->setText(LoadResString(IDS_CHART_EXPERIMENT_DATA));
    m_modelLabel->setText(LoadResString(IDS_STRAIN_MODEL));
    m_enlarge->setText(LoadResString(IDS_SRN_LARGE_GRAPH));
    m_copyChart->setText(LoadResString(IDS_SRN_COPY_GRAPH));
    m_copyChart->setToolTip(LoadResString(IDS_SRN_COPY_GRAPH));
    m_zoomIn->setText(LoadResString(IDS_SRN_ZOOM_IN));
    m_zoomIn->setToolTip(LoadResString(IDS_SRN_ZOOM_IN));
    m_zoomReset->setText(LoadResString(IDS_SRN_ZOOM_OUT));
    m_zoomReset->setToolTip(LoadResString(IDS_SRN_ZOOM_OUT));
    m_drawing->setText(LoadResString(IDS_SRN_DRAWING_SETUP));
    m_drawing->setToolTip(LoadResString(IDS_SRN_DRAWING_SETUP));
    m_copyData->setToolTip(LoadResString(IDS_SRN_COPY));
    m_copyData->setAccessibleName(LoadResString(IDS_SRN_COPY));
    m_formula->setText(LoadResString(IDS_SRN_FORMULA));
    m_formula->setToolTip(LoadResString(IDS_SRN_FORMULA));
    m_start->setText(LoadResString(IDS_SRN_START));
    m_random->setText(LoadResString(IDS_SRN_RETRY));
    m_maxTrialsLabel->setText(LoadResString(IDS_SRN_MAX_TRIALS));
    m_maxTrials->setAccessibleName(LoadResString(IDS_SRN_MAX_TRIALS));
    m_toleranceLabel->setText(LoadResString(IDS_SRN_TOLERANCE));
    m_tolerance->setAccessibleName(LoadResString(IDS_SRN_TOLERANCE));
    m_initialTitle->setText(LoadResString(IDS_SRN_INITIAL_PARAMETERS));
    SetCellText(m_initialGrid, CSpread7::SpreadHeader, 1, LoadResString(IDS_SRN_INITIAL_VALUE));
    SetCellText(m_initialGrid, CSpread7::SpreadHeader, 2, LoadResString(IDS_CHART_MIN_VALUE));
    SetCellText(m_initialGrid, CSpread7::SpreadHeader, 3, LoadResString(IDS_CHART_MAX_VALUE));
    m_resultTitle->setText(LoadResString(IDS_SRN_FITTED_PARAMETERS));
    SetCellText(m_resultGrid, CSpread7::SpreadHeader, 1, LoadResString(IDS_CHART_FITTING_CURVE));
    SetCellText(m_resultGrid, 7, CSpread7::SpreadHeader, LoadResString(IDS_SRN_RESIDUAL));
    SetCellText(m_experimentGrid, 2, CSpread7::SpreadHeader,
                LoadResString(IDS_CHART_FRICTION_ANGLE) + QStringLiteral("\n(deg)"));
    m_cancel->setText(LoadResString(IDS_SRN_CANCEL));
    m_ok->setText(LoadResString(IDS_SRN_OK));
    SetExperimentHeading();
    // Must come after the row headings are set, since their text decides how wide the heading
    // column has to be.
    FitParameterGrids();
}

void CStrainFormDlg::FitParameterGrids()
{
    // Both grids as large as their cells, their row headings as wide as the
    // longer heading of the language, so the columns line up.
    const int headerWidth = std::max({m_initialGrid->verticalHeader()->sizeHint().width(),
                                      m_resultGrid->verticalHeader()->sizeHint().width(), 80});
    for (CSpread7* g : {m_initialGrid, m_resultGrid}) {
        g->verticalHeader()->setFixedWidth(headerWidth);
        const int header = g->horizontalHeader()->sizeHint().height();
        const int row = g->verticalHeader()->defaultSectionSize();
        g->setFixedHeight(header + g->GetMaxRows() * row + 2 * g->frameWidth() + 2);
        // The width is the row heading, seven columns of kParamWidth, and the frame. With the
        // smallest heading of 80 that is 80 + 7 * 120 = 920 pixels plus twice the frame width and
        // 2. A changed column count has to be changed here too, as the horizontal scroll bars are
        // off.
        g->setFixedWidth(headerWidth + 7 * kParamWidth + 2 * g->frameWidth() + 2);
    }
}

// Goes by the entry selected in the list and not by m_data.modelIndex, so the list must already
// show the new model when this is called. ChartKind makes the same test, which keeps heading and
// chart in step.
void CStrainFormDlg::SetExperimentHeading()
{
    QString heading;
    if (IsDamageModel(IsKvt(), m_model->currentIndex()))
        heading = IsJapaneseUi() ? LoadResString(IDS_CHART_CUMULATIVE_DAMAGE) + QStringLiteral("\n(-)")
                                 : QStringLiteral("Cumulative\nDamage (-)");
    else
        heading = LoadResString(IDS_CHART_DA_STRAIN) + QStringLiteral("\n(%)");
    SetCellText(m_experimentGrid, 1, CSpread7::SpreadHeader, heading);
}

int CStrainFormDlg::ChartKind() const
{
    return IsDamageModel(IsKvt(), m_model->currentIndex()) ? LiquefactionGraph::kindDamage
                                                           : LiquefactionGraph::kindStrain;
}

double CStrainFormDlg::Zoom() const { return m_chart->Zoom(); }

QImage CStrainFormDlg::ChartImage() const { return m_chart->ChartImage(); }

std::vector<XYPoint> CStrainFormDlg::FittedCurvePoints() const
{
    if (!m_optimizer)
        return {};
    // The 100 matches the x range that ChartInput sets for automatic axes; if one changes, the
    // other has to follow or the curve ends short of the axis or runs past it. With fixed axes the
    // curve goes to their right end.
    return m_optimizer->FittedCurvePoints(m_curves.autoRange ? 100.0 : m_curves.xMax);
}

// Shows m_data in the controls and grids. It needs the optimizer, so InitWindow calls it only
// after creating one. ColorResidual comes last because it reads the tolerance from the edit filled
// here.
void CStrainFormDlg::DataToControls()
{
    {
        const QSignalBlocker loading(m_random);  // the data shown, not a change of the user's
        m_random->setChecked(m_data.randomRestarts != 0);
    }
    m_maxTrials->SetInt(m_data.maxTrials);
    m_tolerance->SetText(FormatExponent(ToleranceInForce(), 3));
    m_optimizer->DataToTables();
    ColorResidual();
    update();
}

// The reverse of DataToControls. It needs the optimizer, and its callers check for that first. It
// doesn't clear m_data.unchanged itself; the handlers that see an edit do that.
void CStrainFormDlg::ControlsToData()
{
    m_data.randomRestarts = m_random->isChecked() ? 1 : 0;
    m_data.maxTrials = m_maxTrials->GetInt();
    // An unset tolerance is shown as the default; while the edit shows just
    // that, it stays unset and goes back as the host sent it.
    if (m_data.tolerance != NO_VALUE || m_tolerance->GetText() != FormatExponent(ToleranceInForce(), 3))
        m_data.tolerance = TextToDouble(m_tolerance->GetText());
    m_optimizer->TablesToData();
}

// Brings the enabled states, cell locks and colours in line with the data, and is called after
// each edit that can affect them. It can run without an optimizer: Start is then disabled and the
// grid is left alone.
void CStrainFormDlg::UpdateControlStates()
{
    m_maxTrials->setEnabled(m_random->isChecked());
    m_maxTrialsLabel->setEnabled(m_random->isChecked());
    m_start->setEnabled(m_optimizer && m_optimizer->StartEnabled());
    if (m_listFlag == 0)
        m_model->setEnabled(false);
    if (!m_optimizer)
        return;
    for (int col = 1; col <= 7; ++col) {
        for (int row = 1; row <= 3; ++row) {
            const StrainCellState s = m_optimizer->InitialCellState(col, row);
            switch (s.look) {
            // Fixed cells keep the lock and colours they already have.
            case StrainCellState::fixed:
                continue;
            case StrainCellState::grey:
                SetCellLock(m_initialGrid, col, row, TRUE);
                SetCellBackColor(m_initialGrid, col, row, LOCKED_CELL_GREY);
                // Text in the colour of its background makes the value invisible while the cell
                // keeps it, so it shows again once the state is no longer grey.
                SetCellForeColor(m_initialGrid, col, row, LOCKED_CELL_GREY);
                break;
            case StrainCellState::highlight:
                SetCellLock(m_initialGrid, col, row, FALSE);
                SetCellBackColor(m_initialGrid, col, row, kA2Back);
                SetCellForeColor(m_initialGrid, col, row, kBlack);
                break;
            case StrainCellState::normal:
                SetCellLock(m_initialGrid, col, row, FALSE);
                // The phi-peak start value gets its own tint back here; the other normal cells are
                // white.
                SetCellBackColor(m_initialGrid, col, row,
                                 col == colPhiPeak && row == 1 ? kPeakBack : kWhite);
                SetCellForeColor(m_initialGrid, col, row, kBlack);
                break;
            }
        }
    }
}

void CStrainFormDlg::RebuildChartData() { m_chart->RepaintChart(); }

// Measures against the tolerance as the edit shows it, the same text OnOK compares with, so the
// colour and the question asked on OK rest on the same limit.
void CStrainFormDlg::ColorResidual() { m_optimizer->ColorResidual(TextToDouble(m_tolerance->GetText())); }

// Gives the default of OptimizeSetting for an unset tolerance without storing it, so m_data still
// tells "not given" apart from "given as the default".
double CStrainFormDlg::ToleranceInForce() const
{
    return m_data.tolerance == NO_VALUE ? OptimizeSetting().tolerance : m_data.tolerance;
}

// Takes the settings from m_data and not from the controls. Trials and tolerance get there when
// their edits lose focus; the check box is copied when it is toggled and again when a run starts.
TrialLoopOptions CStrainFormDlg::FieldOptions() const
{
    return {m_data.randomRestarts != 0, m_data.maxTrials, ToleranceInForce()};
}

void CStrainFormDlg::OnStartOptimization()
{
    if (!m_optimizer)
        return;
    m_data.randomRestarts = m_random->isChecked() ? 1 : 0;
    RebuildChartData();
    // Start stays disabled during the run. UpdateControlStates below enables it again if the
    // optimizer still allows a start.
    m_start->setEnabled(false);
    // The callback lets the run redraw the chart before it has ended; the repaint at the end of
    // this method shows the final curve.
    m_optimizer->Run(FieldOptions(), [this] { RebuildChartData(); });
    ColorResidual();
    UpdateControlStates();
    RebuildChartData();
}

// Choosing the model already stored does nothing, so the data isn't marked as changed by opening
// the list and picking the same entry.
void CStrainFormDlg::OnSelChangeModel(int selection)
{
    if (!m_optimizer || selection == m_data.modelIndex)
        return;
    SetExperimentHeading();
    // The controls are gathered before the model changes, so ChangeModel starts from the values
    // now shown and typed ones are not lost.
    ControlsToData();
    m_optimizer->ChangeModel(selection, selection);
    UpdateControlStates();
    ColorResidual();
    RebuildChartData();
}

void CStrainFormDlg::OnRandomClicked()
{
    m_data.randomRestarts = m_random->isChecked() ? 1 : 0;
    m_data.unchanged = false;
    UpdateControlStates();
}

// A count equal to the stored one returns early, so just passing through the field is no change.
// Zero, negative and INT_MIN become 1, in the edit as well as in the data: entering 0 while 5 is
// stored leaves 1 in both.
void CStrainFormDlg::OnKillFocusTrials()
{
    int v = m_maxTrials->GetInt();
    if (v == m_data.maxTrials)
        return;
    if (v == INT_MIN || v <= 0) {
        v = 1;
        m_maxTrials->SetInt(1);
    }
    m_data.maxTrials = v;
    m_data.unchanged = false;
}

// A value that IsAcceptedTolerance refuses is dropped and the edit goes back to the tolerance in
// force. An accepted one is written back in the same three-digit form, so the edit shows what the
// fit will use.
void CStrainFormDlg::OnKillFocusTolerance()
{
    const double v = ParseDoubleRoundMantissa(m_tolerance->GetText(), 3);
    if (IsAcceptedTolerance(v))
        m_data.tolerance = v;
    m_tolerance->SetText(FormatExponent(ToleranceInForce(), 3));
    m_data.unchanged = false;
}

void CStrainFormDlg::OnCopyExperimentData()
{
    if (!m_optimizer || m_optimizer->ExperimentPoints().empty())
        return;
    QString h1 = GetCellText(m_experimentGrid, 1, CSpread7::SpreadHeader);
    // The headings are broken over two lines for the grid; left in, the breaks would split the
    // heading row of the copied table.
    h1.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
    QString h2 = GetCellText(m_experimentGrid, 2, CSpread7::SpreadHeader);
    h2.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    QString text = h1 + QLatin1Char('\t') + h2 + QLatin1Char('\n');
    // The last row with text in either column ends the copy. Blank rows before it are kept as a
    // lone tab, so values in rows 1, 2 and 5 give five data lines and the rows keep their places.
    int last = 0;
    for (int row = 1; row <= m_experimentGrid->GetMaxRows(); ++row)
        if (!GetCellText(m_experimentGrid, 1, row).isEmpty() || !GetCellText(m_experimentGrid, 2, row).isEmpty())
            last = row;
    for (int row = 1; row <= last; ++row)
        text += GetCellText(m_experimentGrid, 1, row) + QLatin1Char('\t') + GetCellText(m_experimentGrid, 2, row) +
                QLatin1Char('\n');
    CopyTextToClipboard(nullptr, text);
}

void CStrainFormDlg::OnShowFormula()
{
    CRefFuncStrainDlg dlg(this);
    dlg.DoModal();
}

void CStrainFormDlg::OnDrawingSettings()
{
    CSetColorStrainDlg dlg(this);
    RebuildChartData();  // the curve set holds the experiment curve the dialog lists
    // The dialog works directly on the window's colours, curves and change flag through these
    // pointers. They stay valid because it is modal and is gone before this method returns.
    dlg.SetTargets(&m_colors, &m_curves, &m_data.unchanged);
    connect(&dlg, &CSetColorDlgBase::ChartChanged, this, [this](bool) { RebuildChartData(); });
    dlg.DoModal();
    RebuildChartData();
}

void CStrainFormDlg::OnEnlargeChart()
{
    RebuildChartData();
    m_chart->ShowLargeGraph();
}

void CStrainFormDlg::OnZoomIn() { m_chart->ZoomIn(); }

void CStrainFormDlg::OnZoomReset() { m_chart->ResetZoom(); }

// The cell rule runs first, since it may correct the cell; the control states and the chart then
// go by the corrected points.
void CStrainFormDlg::OnExperimentChange(int col, int row)
{
    m_optimizer->ApplyExperimentCellRule(col, row);
    m_data.unchanged = false;
    UpdateControlStates();
    RebuildChartData();
}

void CStrainFormDlg::OnInitialChange(int col, int row)
{
    // The typed text is put in its standard form before the rule runs, so the optimizer reads the
    // cell as it will stay.
    SetCellText(m_initialGrid, col, row, AlignNumberText(GetCellText(m_initialGrid, col, row), 4, 6).trimmed());
    m_optimizer->ApplyInitialCellRule(col, row);
    m_data.unchanged = false;
    UpdateControlStates();
}

// The optimizer decides whether the edit counts; a false return leaves the change flag as it was.
void CStrainFormDlg::OnResultChange(int col, int row)
{
    if (m_optimizer->ApplyResultCellRule(col, row))
        m_data.unchanged = false;
}

// Delete empties the whole selected block, then does the same follow-up as OnExperimentChange
// without the rule for a single cell. Other keys and a null key pointer are ignored here.
void CStrainFormDlg::OnExperimentKeyDown(int* key, int)
{
    if (!key || *key != VK_DELETE)
        return;
    int c1, r1, c2, r2;
    GetSelectedBlock(m_experimentGrid, c1, r1, c2, r2, true);
    ClearCells(m_experimentGrid, c1, r1, c2, r2);
    m_data.unchanged = false;
    UpdateControlStates();
    RebuildChartData();
}

void CStrainFormDlg::OnInitialKeyDown(int* key, int)
{
    if (!key || *key != VK_DELETE)
        return;
    // With the active cell in the phi-peak or A2 column Delete does nothing. A2 is phi-peak - A1
    // and so not an input of its own.
    const int active = m_initialGrid->GetActiveCol();
    if (active == colPhiPeak || active == colA2)
        return;
    int c1, r1, c2, r2;
    GetSelectedBlock(m_initialGrid, c1, r1, c2, r2, true);
    ClearCells(m_initialGrid, c1, r1, c2, r2);
    m_data.unchanged = false;
    UpdateControlStates();
}

// Sends the header line, the OK word and then the section in the form ReadStrainSection reads. It
// writes m_data as it stands, so ControlsToData must have run before; false means that the answer
// was not written.
bool CStrainFormDlg::WriteBack()
{
    return WriteHostAnswer(GetAppFolder(),
        QStringLiteral("%1\n%2\n").arg(QLatin1String(RESULT_HEADER), QLatin1String(RESULT_WORD_OK)) +
            StrainSectionText(m_data, IsKvt()));
}

// Nothing is stored until the question about the residual is settled, so answering No returns to
// the window with m_data as it was.
void CStrainFormDlg::OnOK()
{
    if (m_data.unchanged || !m_optimizer) {
        OnCancel();
        return;
    }
    // A blank residual is no fit: asked about like a residual above the tolerance.
    const double residual = GetCellDouble(m_resultGrid, STRAIN_RESIDUAL_COLUMN, 1);
    const double tolerance = TextToDouble(m_tolerance->GetText());
    // With a residual of 3.4E-4 and a tolerance of 1E-6 the user is asked, as 0.00034 > 0.000001.
    // A residual equal to the tolerance passes without a question.
    if (residual == NO_VALUE || residual > tolerance) {
        const int answer = IsJapaneseUi() ? ShowMessageBox(LoadResString(IDS_SRN_NOT_CONVERGED),
                                                           QStringLiteral("確認"), MB_YESNO | MB_ICONQUESTION)
                                          : EnglishMessageBox(LoadResString(IDS_SRN_NOT_CONVERGED), MB_YESNO);
        if (answer == IDNO)
            return;
    }
    ControlsToData();  // what the grids show is what goes back
    if (!WriteBack()) {
        // The window stays, to try again once there is room, or to cancel.
        AfxMessageBox(WriteBackFailedMessage(GetAppFolder()), MB_OK | MB_ICONSTOP);
        return;
    }
    m_colors.WriteFile();  // the colours are kept when they can be; no message
    done(QDialog::Accepted);
}

void CStrainFormDlg::OnCancel() { done(QDialog::Rejected); }

// Saves the bare section, without the header and result word that WriteBack puts in front. The
// window stays open whether or not the file could be written.
void CStrainFormDlg::OnSaveFit1()
{
    if (!m_optimizer)
        return;
    QString path;
    if (g_nextFit1PathSet) {
        g_nextFit1PathSet = false;
        path = g_nextFit1Path;
    } else {
        QFileDialog dlg(this, QString(), GetAppFolder(), QStringLiteral("強度低下fit Files (*.fit1)"));
        // Added by the dialog when the typed name has no suffix.
        dlg.setDefaultSuffix(QStringLiteral("fit1"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return;
        path = dlg.selectedFiles().first();
    }
    if (path.isEmpty())
        return;
    ControlsToData();  // what the grids show is what is saved
    if (!WriteTextFile(path, StrainSectionText(m_data, IsKvt())))
        ShowMessageBox(QStringLiteral("保存に失敗にしました"), QStringLiteral("確認"), MB_OK | MB_ICONWARNING);
}

void CStrainFormDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;  // Escape never closes the window
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();  // Enter moves on; it never presses OK
        return;
    }
    QDialog::keyPressEvent(event);
}

// The wheel zooms the chart wherever the pointer is in the window, as long as the event reaches
// the dialog. The position is passed in screen coordinates because it arrives here relative to the
// dialog and not to the chart.
void CStrainFormDlg::wheelEvent(QWheelEvent* event)
{
    m_chart->ZoomByWheel(event->angleDelta().y(), event->globalPosition().toPoint());
    QDialog::wheelEvent(event);
}

// The bands are plain child widgets that don't fill their own background, so the grey painted here
// on the dialog shows through behind their labels and buttons. Their geometry is already in the
// dialog's coordinates.
void CStrainFormDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(m_topBand->geometry(), kBand);
    painter.fillRect(m_bottomBand->geometry(), kBand);
}

// Sends the close box through OnCancel, so DoModal ends with IDCANCEL just as with the Cancel
// button.
void CStrainFormDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
    OnCancel();
}

// Entry point for a whole session: the host's values and the optional command lines must be set
// before DoModal, which reads them at once. Returns IDOK or IDCANCEL as DoModal does.
int RunStrainForm(const QString& stratumLabel, int hostMode, int listFlag,
                  const std::optional<QStringList>& commandLines)
{
    CStrainFormDlg dlg;
    dlg.SetHostInput(stratumLabel, hostMode, listFlag);
    if (commandLines)
        dlg.SetCommandLines(*commandLines);
    return dlg.DoModal();
}
