/*
 * Edits and fits the curve parameters of one HD or GHE material. SetTarget has to come before
 * OnInitDialog, which fills the grids from the model and writes them back, so that defaults put in
 * for missing values reach the model too. After that the controls lead: a change in the adopted or
 * reference grid goes through StoreToModel, one in the laboratory grid through ReadLabGrid. A fit
 * works on the grids through cell tables and asks the dialog for its settings through the
 * GheRunControls overrides. OnOK stores once more before closing. These paths share m_sigmaM,
 * m_working and the two point lists.
 */
#include "RefOptimizeGheDlg.h"

#include "AppFolder.h"
#include "CellTable.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GridCells.h"
#include "MaterialGraph.h"
#include "MessageBox.h"
#include "RefColorDlgs.h"
#include "Spread7.h"
#include "WindowHelpers.h"
#include "ZelkGHEModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

namespace {

// Pale yellow behind locked cells. For an HD material SetUpGrids replaces it by grey in the range
// and adopted grids, while the residual and reference grids keep it.
const COLORREF kLocked = RGB(255, 255, 207);
const COLORREF kHDText = RGB(128, 128, 128);

// The order fixes what each column means: head c - 1 belongs to column c, and FillParameterRanges,
// LoadFromModel and StoreToModel address the parameters by the same column numbers. Moving an
// entry means changing all three.
const char* kParamHeads[11] = {
    "内部摩擦角\n(°)", "粘着力\n(kPa)", "せん断強度\n調整パラメータ", "GHE α", "GHE β", "C1(0)",
    "C1(∞)",          "C2(0)",        "C2(∞)",                    "hmax",  "βh",
};

// The number types of the parameter grids: the cohesion's limit differs.
void SetParameterTypes(CSpread7* grid, int rows, double cohesionMax)
{
    for (int row = 1; row <= rows; ++row) {
        SetCellNumberType(grid, 1, row, 2, 0, 999.99);
        SetCellNumberType(grid, 2, row, 2, 0, cohesionMax);
        // Column 10 (hmax) may go up to 100, the other columns from 3 on only up to 10. They take
        // five decimals against two for columns 1 and 2, the same split that FillParameterRanges
        // uses.
        for (int col = 3; col <= 11; ++col)
            SetCellNumberType(grid, col, row, 5, 0, col == 10 ? 100 : 10);
    }
}

} // namespace

// A fitter passed in stays the caller's and has to outlive the dialog; without one the dialog
// makes and owns its own. m_ownFitter is declared before m_fitter, so it is already built when
// m_fitter takes its pointer. The cell tables start with null because the grids they wrap don't
// exist until BuildControls has run.
CRefOptimizeGheDlg::CRefOptimizeGheDlg(QWidget* parent, CurveFitter* fitter, SeedClock clock)
    : MaterialGraphDialog(parent),
      m_ownFitter(fitter ? nullptr : std::make_unique<LibraryFitter>(GetAppFolder())),
      m_fitter(fitter ? fitter : m_ownFitter.get()),
      m_clock(std::move(clock)),
      m_rangeCells(nullptr), m_adoptedCells(nullptr), m_residualCells(nullptr), m_referenceCells(nullptr)
{
    setWindowTitle(QStringLiteral("HD/GHEのパラメータ決定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    // Has to follow BuildControls, which creates the four grids. OnStartOptimize hands these
    // tables to the run, so a grid replaced later would need its table set again.
    m_rangeCells = SpreadCellTable(m_rangeGrid);
    m_adoptedCells = SpreadCellTable(m_adoptedGrid);
    m_residualCells = SpreadCellTable(m_residualGrid);
    m_referenceCells = SpreadCellTable(m_referenceGrid);
}

CRefOptimizeGheDlg::~CRefOptimizeGheDlg() = default;

// Only remembers the target; nothing is shown until OnInitDialog. The kind is read through IsHD,
// both when the grids are set up and on each store.
void CRefOptimizeGheDlg::SetTarget(CZelkGHEModel* model, int layer, int kind)
{
    m_model = model;
    m_layer = layer;
    m_kind = kind;
}

void CRefOptimizeGheDlg::BuildControls()
{
    QHBoxLayout* title = CreateTitleRow();

    // Laboratory grid: 3 columns, a row a point, scrolling.
    m_labGrid = new CSpread7(this);
    SetDlgCtrlID(m_labGrid, IDC_LAB_GRID);
    SetUpLabGrid(m_labGrid, kLabRows, MapDialogRect(this, QRect(0, 0, 163, 145)).height());
    // The widths of the edits and of the other grids are measured with the laboratory grid's font,
    // so this line has to stay below the creation of that grid.
    const QFontMetrics fm(m_labGrid->font());
    // Runs ReadLabGrid with its default argument, so an edit of the points also reaches the model.
    SetLabGrid(m_labGrid, [this] { ReadLabGrid(); });
    m_referenceButton = new QPushButton(QStringLiteral("参考値入力"), this);
    SetDlgCtrlID(m_referenceButton, IDC_REFERENCE_VALUES);
    connect(m_referenceButton, &QPushButton::clicked, this, &CRefOptimizeGheDlg::OnReferenceValues);

    // Optimisation settings.
    m_random = new QCheckBox(QStringLiteral("初期値を乱数発生(2回目以降)"), this);
    SetDlgCtrlID(m_random, IDC_RANDOM);
    connect(m_random, &QCheckBox::toggled, this, &CRefOptimizeGheDlg::OnRandomCheck);
    m_trialsLabel = new QLabel(QStringLiteral("最大トライアル回数"), this);
    m_trials = new CExpEdit(this);
    SetDlgCtrlID(m_trials, IDC_TRIALS);
    m_trials->SetIntInput(5, 0, 100, INT_MIN);
    m_trials->setAlignment(Qt::AlignRight);
    auto* toleranceLabel = new QLabel(QStringLiteral("許容誤差"), this);
    m_tolerance = new CExpEdit(this);
    SetDlgCtrlID(m_tolerance, IDC_TOLERANCE);
    m_tolerance->SetTextInput(10);
    m_tolerance->setAlignment(Qt::AlignRight);
    connect(m_tolerance, &CExpEdit::KillFocus, this, &CRefOptimizeGheDlg::OnToleranceKillFocus);
    const int editWidth = MapDialogRect(this, QRect(0, 0, 44, 12)).width();
    // The dialog-unit width is only a lower limit: the field must also hold a tolerance such as
    // 1.0000E-10 in the current font, plus 12 pixels. The tolerance field then copies the result,
    // so both line up.
    m_trials->setFixedWidth(std::max(editWidth, fm.horizontalAdvance(QStringLiteral("1.0000E-10")) + 12));
    m_tolerance->setFixedWidth(m_trials->width());

    m_residualGrid = new CSpread7(this);
    SetDlgCtrlID(m_residualGrid, IDC_RESIDUAL_GRID);
    m_residualGrid->SetMaxCols(2);
    m_residualGrid->SetMaxRows(1);
    m_residualGrid->SetRowHeaderCols(0);
    SetCellText(m_residualGrid, 1, CSpread7::SpreadHeader, QStringLiteral("G/G0-γ残差"));
    SetCellText(m_residualGrid, 2, CSpread7::SpreadHeader, QStringLiteral("h-γ残差"));
    for (int c = 1; c <= 2; ++c)
        m_residualGrid->SetColWidth(c, std::max(HeaderTextWidth(fm, QStringLiteral("G/G0-γ残差")),
                                                fm.horizontalAdvance(QStringLiteral("1.0000E+10")) + 14));
    FitGridToCells(m_residualGrid);

    m_start = new QPushButton(QStringLiteral("最適化開始"), this);
    SetDlgCtrlID(m_start, IDC_START);
    connect(m_start, &QPushButton::clicked, this, &CRefOptimizeGheDlg::OnStartOptimize);

    // Graph and its buttons.
    CreateGraph(QSize(640, 260), [this](const GraphScale& scale, const CRect& clip, const CRect& plot) {
        // The graph can be asked to draw before SetTarget has supplied a material; it then stays
        // empty.
        if (m_model)
            DrawGraph(*m_model, scale, clip, plot);
    });

    m_referenceGrid = new CSpread7(this);
    SetDlgCtrlID(m_referenceGrid, IDC_REFERENCE_GRID);
    m_referenceGrid->SetMaxCols(2);
    m_referenceGrid->SetMaxRows(1);
    m_referenceGrid->SetRowHeaderCols(0);
    SetCellText(m_referenceGrid, 1, CSpread7::SpreadHeader, QStringLiteral("参照ひずみγeff"));
    SetCellText(m_referenceGrid, 2, CSpread7::SpreadHeader, QStringLiteral("拘束圧σ'm(kPa)"));
    SetCellNumberType(m_referenceGrid, 2, 1, 1, -99999.9, 99999.9);
    m_referenceGrid->SetColWidth(1, HeaderTextWidth(fm, QStringLiteral("参照ひずみγeff")) + 10);
    m_referenceGrid->SetColWidth(2, HeaderTextWidth(fm, QStringLiteral("拘束圧σ'm(kPa)")) + 10);
    FitGridToCells(m_referenceGrid);
    connect(m_referenceGrid, &CSpread7::Change, this, &CRefOptimizeGheDlg::OnParamGridChange);

    m_rangeGrid = new CSpread7(this);
    SetDlgCtrlID(m_rangeGrid, IDC_RANGE_GRID);
    m_rangeGrid->SetMaxCols(11);
    m_rangeGrid->SetMaxRows(3);
    m_adoptedGrid = new CSpread7(this);
    SetDlgCtrlID(m_adoptedGrid, IDC_ADOPTED_GRID);
    m_adoptedGrid->SetMaxCols(11);
    m_adoptedGrid->SetMaxRows(1);
    // Rows 1 to 3 are start value, minimum and maximum, the order in which FillParameterRanges
    // writes them.
    const char* rangeRows[] = {"初期値", "最小値", "最大値"};
    for (int r = 1; r <= 3; ++r)
        SetCellText(m_rangeGrid, CSpread7::SpreadHeader, r, QString::fromUtf8(rangeRows[r - 1]));
    SetCellText(m_adoptedGrid, CSpread7::SpreadHeader, 1, QStringLiteral("採用"));
    for (CSpread7* g : {m_rangeGrid, m_adoptedGrid}) {
        for (int c = 1; c <= 11; ++c) {
            SetCellText(g, c, CSpread7::SpreadHeader, QString::fromUtf8(kParamHeads[c - 1]));
            g->SetColWidth(c, std::max(HeaderTextWidth(fm, QString::fromUtf8(kParamHeads[c - 1])),
                                       fm.horizontalAdvance(QStringLiteral("999999.99")) + 14));
        }
        g->SetColWidth(CSpread7::SpreadHeader, fm.horizontalAdvance(QStringLiteral("最大値")) + 16);
    }
    SetParameterTypes(m_rangeGrid, 3, 999999.99);
    SetParameterTypes(m_adoptedGrid, 1, 99999.99);
    FitGridToCells(m_rangeGrid);
    FitGridToCells(m_adoptedGrid);
    // The adopted and reference grids report their changes to OnParamGridChange, but the range
    // grid does not: start values and bounds are not stored in the model and matter only to a fit,
    // which gets them through m_rangeCells.
    connect(m_adoptedGrid, &CSpread7::Change, this, &CRefOptimizeGheDlg::OnParamGridChange);

    CreateOkCancel();

    for (CSpread7* g : {m_labGrid, m_referenceGrid, m_rangeGrid, m_adoptedGrid, m_residualGrid})
        SetGridSelectionColor(g);

    // Left: the laboratory data and the optimisation settings; right: the
    // graph, gamma_r and sigma'm, the parameter grids, OK and Cancel.
    auto* left = new QVBoxLayout;
    left->addLayout(title);
    auto* labBox = new QGroupBox(QStringLiteral("実験データ"), this);
    auto* labLayout = new QVBoxLayout(labBox);
    labLayout->addWidget(m_labGrid);
    labLayout->addWidget(m_referenceButton, 0, Qt::AlignRight);
    left->addWidget(labBox);
    auto* optBox = new QGroupBox(QStringLiteral("最適化計算に必要なパラメータ"), this);
    auto* optLayout = new QGridLayout(optBox);
    optLayout->addWidget(m_random, 0, 0, 1, 2);
    optLayout->addWidget(m_trialsLabel, 1, 0);
    optLayout->addWidget(m_trials, 1, 1, Qt::AlignLeft);
    optLayout->addWidget(toleranceLabel, 2, 0);
    optLayout->addWidget(m_tolerance, 2, 1, Qt::AlignLeft);
    optLayout->addWidget(m_residualGrid, 3, 0, 1, 2, Qt::AlignLeft);
    optLayout->addWidget(m_start, 4, 0, 1, 2, Qt::AlignRight);
    left->addWidget(optBox);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addLayout(GraphButtonRow());
    right->addWidget(m_frame, 1);
    right->addWidget(m_referenceGrid, 0, Qt::AlignLeft);
    right->addWidget(new QLabel(QStringLiteral("初期パラメータ"), this));
    right->addWidget(m_rangeGrid, 0, Qt::AlignLeft);
    right->addWidget(new QLabel(QStringLiteral("最適化後パラメータ"), this));
    right->addWidget(m_adoptedGrid, 0, Qt::AlignLeft);
    right->addLayout(OkCancelRow());

    auto* layout = new QHBoxLayout(this);
    // Ties the dialog to the size its contents ask for, so the user can't resize it and it follows
    // when the contents change size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

void CRefOptimizeGheDlg::SetUpGrids()
{
    // The lock colour is set for whole grids first; the HD branch below overrides it for two of
    // them and so has to come later.
    for (CSpread7* g : {m_referenceGrid, m_adoptedGrid, m_rangeGrid, m_residualGrid})
        g->SetLockBackColor(kLocked);
    // Blocks are given as first column, first row, last column, last row. C1(0) and C1(∞), columns
    // 6 and 7, are locked for both kinds of material.
    SetBlockLock(m_adoptedGrid, 6, 1, 7, 1, TRUE);
    SetBlockLock(m_rangeGrid, 6, 1, 7, 3, TRUE);
    // Residuals and the reference strain are results, so the user can't type into them. In the
    // reference grid only σ'm, column 2, stays open.
    SetBlockLock(m_residualGrid, 1, 1, 2, 1, TRUE);
    SetCellLock(m_referenceGrid, 1, 1, TRUE);
    // Widens the locked block from columns 6 to 7 to columns 4 to 9, which leaves friction angle,
    // cohesion, strength adjustment, hmax and βh to edit.
    if (IsHD()) {
        m_adoptedGrid->SetLockBackColor(LOCKED_CELL_GREY);
        m_rangeGrid->SetLockBackColor(LOCKED_CELL_GREY);
        SetBlockLock(m_adoptedGrid, 4, 1, 9, 1, TRUE);
        SetBlockLock(m_rangeGrid, 4, 1, 9, 3, TRUE);
        SetBlockForeColor(m_adoptedGrid, 4, 1, 9, 1, kHDText);
        SetBlockForeColor(m_rangeGrid, 4, 1, 9, 3, kHDText);
    }
}

void CRefOptimizeGheDlg::OnInitDialog()
{
    // A second call would overwrite the user's edits with the model's values. Without a model the
    // flag stays false, so a call after SetTarget can still do the work.
    if (m_initialised || !m_model)
        return;
    m_initialised = true;
    m_layerLabel->setText(FormatInt(m_layer, INT_MIN));
    m_nameLabel->setText(m_model->GetName());
    // Must be read before LoadFromModel, which needs m_sigmaM both for the reference strain and
    // for the σ'm cell.
    m_sigmaM = m_model->GetSigmaM();
    SetUpGrids();
    FillParameterRanges();
    LoadFromModel();
    // Brings the model in line with the grids at once. A material without hmax, for example, is
    // shown with 1 and now also holds 1, and an HD material gets its fixed form before the first
    // edit.
    StoreToModel();
    UpdateTrialControls();
    UpdateZoomInButton();
}

void CRefOptimizeGheDlg::FillParameterRanges()
{
    const CZelkGHEModel& m = *m_model;
    // A parameter that has no value yet starts at 1. A missing α therefore gives start 1 with the
    // bounds 0.01 and 1.
    auto orOne = [](double v) { return v == NO_VALUE ? 1.0 : v; };
    auto put = [this](int col, double start, double minimum, double maximum) {
        const int decimals = col <= 2 ? 2 : 5;
        SetCellDouble(m_rangeGrid, col, 1, start, decimals);
        SetCellDouble(m_rangeGrid, col, 2, minimum, decimals);
        SetCellDouble(m_rangeGrid, col, 3, maximum, decimals);
    };
    // Friction angle and cohesion get the same number as start, minimum and maximum, which leaves
    // a fit no room to move them unless the user widens the bounds. C1(∞) in column 7 is treated
    // the same way.
    put(1, m.GetFrictionAngle(), m.GetFrictionAngle(), m.GetFrictionAngle());
    put(2, m.GetCohesion(), m.GetCohesion(), m.GetCohesion());
    put(3, orOne(m.GetStrengthAdjust()), 0.001, 1.0);
    put(4, orOne(m.GetAlpha()), 0.01, 1.0);
    put(5, orOne(m.GetBeta()), 0.01, 1.0);
    put(6, m.GetC1Zero(), 1.0, 1.0);
    put(7, orOne(m.GetC1Inf()), orOne(m.GetC1Inf()), orOne(m.GetC1Inf()));
    put(8, orOne(m.GetC2Zero()), 0.0, 1.0);
    put(9, orOne(m.GetC2Inf()), 0.0, 1.0);
    put(10, orOne(m.GetHmax()), 0.0, 60.0);
    put(11, orOne(m.GetBetaH()), 0.0, 1.0);
    // Comes after the general values because it replaces them: with start and both bounds at 1,
    // columns 4 to 9 are fixed for HD.
    if (IsHD())
        for (int col = 4; col <= 9; ++col)
            put(col, 1.0, 1.0, 1.0);
}

void CRefOptimizeGheDlg::ShowResidual(int col, double value, double tolerance)
{
    SetCellExponent(m_residualGrid, col, 1, value, 4);
    // Red only when the residual is strictly above the tolerance. With a tolerance of 0.001, a
    // residual of 0.002 is red and one of exactly 0.001 is black.
    SetCellForeColor(m_residualGrid, col, 1, value > tolerance ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

void CRefOptimizeGheDlg::LoadFromModel()
{
    const CZelkGHEModel& m = *m_model;
    auto orOne = [](double v) { return v == NO_VALUE ? 1.0 : v; };
    SetCellDouble(m_adoptedGrid, 1, 1, m.GetFrictionAngle(), 4);
    SetCellDouble(m_adoptedGrid, 2, 1, m.GetCohesion(), 4);
    SetCellDouble(m_adoptedGrid, 3, 1, m.GetStrengthAdjust(), 5);
    SetCellDouble(m_adoptedGrid, 4, 1, m.GetAlpha(), 5);
    SetCellDouble(m_adoptedGrid, 5, 1, m.GetBeta(), 5);
    SetCellDouble(m_adoptedGrid, 6, 1, m.GetC1Zero(), 5);
    SetCellDouble(m_adoptedGrid, 7, 1, m.GetC1Inf(), 5);
    SetCellDouble(m_adoptedGrid, 8, 1, m.GetC2Zero(), 5);
    SetCellDouble(m_adoptedGrid, 9, 1, m.GetC2Inf(), 5);
    // Like βh below, a missing hmax is shown as 1, the same number StoreToModel takes for a blank
    // cell in these two columns.
    SetCellDouble(m_adoptedGrid, 10, 1, orOne(m.GetHmax()), 5);
    SetCellDouble(m_adoptedGrid, 11, 1, orOne(m.GetBetaH()), 5);

    m_random->setChecked(m.GetRandomRestarts() != 0);
    m_trials->SetInt(m.GetMaxTrials());
    m_tolerance->setText(FormatExponent(m.GetTolerance(), 4));

    ShowResidual(1, m.GetBestResidualGG0(), m.GetTolerance());
    ShowResidual(2, m.GetBestResidualH(), m.GetTolerance());
    SetCellExponent(m_referenceGrid, 1, 1, CalcReferenceStrain(), 4);
    SetCellDouble(m_referenceGrid, 2, 1, m_sigmaM, 1);

    m_gg0Points.clear();
    m_hPoints.clear();
    m_working = m.GetLabPoints();
    PutLabPoints(m_labGrid, m_working, 5);  // the grid grows to hold every point
    // Each point goes into both lists here, whatever its cells hold. ReadLabGrid rebuilds the
    // lists cell by cell, so a fit leaves out blank values.
    for (const LabPoint& p : m_working) {
        m_gg0Points.emplace_back(p.strain, p.shearModulusRatio);
        m_hPoints.emplace_back(p.strain, p.damping);
    }
}

// Shear strength, tan φ · σ'm + c, divided by the strength adjustment and then by G0. With φ = 0,
// c = 10, σ'm = 100, an adjustment of 1 and G0 = 50000 this gives 10 / 50000 = 0.0002. The angle
// is held in degrees and converted for std::tan. The parameters come from the model, but σ'm comes
// from m_sigmaM.
double CRefOptimizeGheDlg::CalcReferenceStrain() const
{
    const double pi = 4.0 * std::atan(1.0);
    const CZelkGHEModel& m = *m_model;
    return ((std::tan(m.GetFrictionAngle() * pi / 180.0) * m_sigmaM + m.GetCohesion()) / m.GetStrengthAdjust()) /
           m.GetG0();
}

void CRefOptimizeGheDlg::StoreToModel()
{
    if (!m_model)
        return;
    CZelkGHEModel& m = *m_model;
    // A blank σ'm counts as 100. The number is written back to the cell below, so the later read
    // for SetSigmaM finds it there.
    m_sigmaM = GetCellDoubleOr(m_referenceGrid, 2, 1, 100.0);
    SetCellExponent(m_referenceGrid, 1, 1, CalcReferenceStrain(), 4);
    SetCellDouble(m_referenceGrid, 2, 1, m_sigmaM, 4);

    m.SetFrictionAngle(GetCellDoubleOr(m_adoptedGrid, 1, 1, 0));
    m.SetCohesion(GetCellDoubleOr(m_adoptedGrid, 2, 1, 0));
    m.SetStrengthAdjust(GetCellDoubleOr(m_adoptedGrid, 3, 1, 0));
    m.SetAlpha(GetCellDoubleOr(m_adoptedGrid, 4, 1, 0));
    m.SetBeta(GetCellDoubleOr(m_adoptedGrid, 5, 1, 0));
    m.SetC1Zero(GetCellDoubleOr(m_adoptedGrid, 6, 1, 0));
    m.SetC1Inf(GetCellDoubleOr(m_adoptedGrid, 7, 1, 0));
    m.SetC2Zero(GetCellDoubleOr(m_adoptedGrid, 8, 1, 0));
    m.SetC2Inf(GetCellDoubleOr(m_adoptedGrid, 9, 1, 0));
    // A blank hmax or βh becomes 1, while a blank in the nine columns before becomes 0.
    m.SetHmax(GetCellDoubleOr(m_adoptedGrid, 10, 1, 1));
    m.SetBetaH(GetCellDoubleOr(m_adoptedGrid, 11, 1, 1));

    m.SetRandomRestarts(m_random->isChecked() ? 1 : 0);
    m.SetMaxTrials(m_trials->GetInt());
    // Rounded with the same four digits that OnToleranceKillFocus uses, so the stored number
    // matches the text the field shows after it loses focus.
    m.SetTolerance(ParseDoubleRoundMantissa(m_tolerance->text(), 4));

    m.SetBestResidualGG0(GetCellDoubleOr(m_residualGrid, 1, 1, 0));
    m.SetBestResidualH(GetCellDoubleOr(m_residualGrid, 2, 1, 0));
    m.SetReferenceStrain(GetCellDoubleOr(m_referenceGrid, 1, 1, 0));
    m.SetSigmaM(GetCellDoubleOr(m_referenceGrid, 2, 1, 100.0));
    // Has to stay after the setters above, so that the HD form has the last word over what columns
    // 4 to 9 hold.
    if (IsHD())
        m.SetHDModel();
    m.SetLabPoints(m_working);
}

void CRefOptimizeGheDlg::ReadLabGrid(bool storeInModel)
{
    m_gg0Points.clear();
    m_hPoints.clear();
    m_working.clear();
    for (int row = 1; row <= m_labGrid->GetMaxRows(); ++row) {
        const QString t1 = GetCellText(m_labGrid, 1, row);
        const QString t2 = GetCellText(m_labGrid, 2, row);
        const QString t3 = GetCellText(m_labGrid, 3, row);
        const double strain = t1.isEmpty() ? 0.0 : TextToDouble(t1);
        const double ratio = t2.isEmpty() ? 0.0 : TextToDouble(t2);
        const double damping = t3.isEmpty() ? 0.0 : TextToDouble(t3);
        // The test is on blank text, not on zero: a typed 0 is a point for the fit. A row with
        // strain 0.001, ratio 0.95 and no damping adds (0.001, 0.95) to the G/G0 list and nothing
        // to the damping list.
        if (!t1.isEmpty() && !t2.isEmpty())
            m_gg0Points.emplace_back(strain, ratio);
        if (!t1.isEmpty() && !t3.isEmpty())
            m_hPoints.emplace_back(strain, damping);
        // The working list has a looser rule: one non-zero number is enough, and blanks are kept
        // as 0. The row above becomes (0.001, 0.95, 0), and a blank row is dropped.
        if (strain != 0 || ratio != 0 || damping != 0)
            m_working.emplace_back(strain, ratio, damping);
    }
    if (storeInModel && m_model)
        m_model->SetLabPoints(m_working);
}

// These overrides answer the fit from the controls as they stand, not from the model, so settings
// changed since the last store already count.
bool CRefOptimizeGheDlg::RandomRestarts() const { return m_random->isChecked(); }
int CRefOptimizeGheDlg::MaxTrials() const { return m_trials->GetInt(); }
double CRefOptimizeGheDlg::Tolerance() const { return m_tolerance->GetDouble(); }
void CRefOptimizeGheDlg::Invalidate() { update(); }

void CRefOptimizeGheDlg::OnStartOptimize()
{
    if (!m_model)
        return;
    // Refreshes both point lists from the cells just before the fit; false leaves the points in
    // the model alone.
    ReadLabGrid(false);
    GheOptimizeRun run({m_rangeCells, m_adoptedCells, m_residualCells, m_referenceCells}, *this, *m_fitter, m_clock);
    run.Start(m_gg0Points, m_hPoints, m_model->GetG0());
    update();
    m_frame->update();
}

void CRefOptimizeGheDlg::OnParamGridChange(int, int)
{
    StoreToModel();
    update();
    m_frame->update();
}

void CRefOptimizeGheDlg::UpdateTrialControls()
{
    // The number of trials can be set only while random start values are switched on.
    m_trials->setEnabled(m_random->isChecked());
    m_trialsLabel->setEnabled(m_random->isChecked());
}

void CRefOptimizeGheDlg::OnRandomCheck()
{
    UpdateTrialControls();
}

void CRefOptimizeGheDlg::OnToleranceKillFocus()
{
    const QString text = m_tolerance->text();
    // An empty field is left empty rather than turned into a number.
    if (text.isEmpty())
        return;
    m_tolerance->setText(FormatExponent(ParseDoubleRoundMantissa(text, 4), 4));
}

void CRefOptimizeGheDlg::OnReferenceValues()
{
    // The reference curve is asked for with the σ'm now in use, which is why m_sigmaM has to
    // follow the grid.
    const std::vector<LabPoint> points = AskReferencePoints(this, m_sigmaM);
    if (!points.empty())
        UpdateTrialControls();
    ReplaceLabPoints(points);
    LabGridEdited();
}

void CRefOptimizeGheDlg::OnDrawSettings()
{
    RunDrawSettingsFor<CRefColorGheDlg>(m_model);
}

void CRefOptimizeGheDlg::OnOK()
{
    // Checked before anything is stored. A refusal leaves the dialog open, and the number of
    // working points tells how many leading rows have to be filled.
    if (!LabGridComplete(static_cast<int>(m_working.size())))
        return;
    StoreToModel();
    accept();
}

void CRefOptimizeGheDlg::OnCancel()
{
    // Calls the base class by name: the virtual reject leads back to OnCancel, so a plain reject()
    // here would recurse without end.
    QDialog::reject();
}

void CRefOptimizeGheDlg::reject()
{
    OnCancel();
}

void CRefOptimizeGheDlg::keyPressEvent(QKeyEvent* event)
{
    // The grids get the key first. A key used there must not reach QDialog, which closes on Esc
    // and presses the default button on Enter.
    if (HandleMaterialDialogKey(this, event, {m_adoptedGrid, m_rangeGrid, m_labGrid, m_referenceGrid}))
        return;
    QDialog::keyPressEvent(event);
}
