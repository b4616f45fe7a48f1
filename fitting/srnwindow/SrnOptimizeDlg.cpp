/*
 * Builds the SR-N fit page and passes its events to an SrnOptimizer, which does the work on the
 * cells and the job data. The constructor only lays out empty grids; SetSource then creates the
 * optimizer, and FillFromData copies the stored settings into the fields and has the optimizer
 * fill the grids, so the calls must come in that order. Field edits go back into the job data when
 * a field loses focus, and Start runs the optimizer with those stored settings. Handlers that
 * alter the job data clear its unchanged flag. ChartInput both supplies the chart and refreshes
 * the count behind HasFittedCurves.
 */
#include "SrnOptimizeDlg.h"
#include "ExpEdit.h"
#include "GraphColorSet.h"
#include "GridCells.h"
#include "NumberText.h"
#include "SrnChartDrawing.h"
#include "SrnStrings.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A COLORREF keeps red in its lowest byte, so the leading 0xDC is blue 220.
constexpr COLORREF kLockedCell = 0xDCFAFA; // RGB(250, 250, 220)
} // namespace

// The grids come from the base class and start with no rows. Signals are connected last, so
// setting up headers and cell types reaches no handler here.
CSrnOptimizeDlg::CSrnOptimizeDlg(QWidget* parent, CurveFitter* fitter)
    : SrnFitPage(parent, fitter)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChartFrame(), 1);
    QLabel* title = MakeTitle();
    SetDlgCtrlID(title, 1031);
    title->setText(LoadResString(IDS_SRN_RELATION) + QLatin1Char(' ') + LoadResString(IDS_SRN_OPTIMIZE));
    layout->addWidget(title);

    auto* grids = new QGridLayout;
    auto* initialLabel = new QLabel(LoadResString(IDS_SRN_INITIAL_PARAMETERS), this);
    SetDlgCtrlID(initialLabel, 1033);
    auto* resultLabel = new QLabel(LoadResString(IDS_SRN_FITTED_PARAMETERS), this);
    SetDlgCtrlID(resultLabel, 1034);
    grids->addWidget(initialLabel, 0, 0);
    grids->addWidget(resultLabel, 0, 1);

    SetDlgCtrlID(m_initialGrid, 1011);
    m_initialGrid->SetMaxCols(9);
    m_initialGrid->SetMaxRows(0);
    m_initialGrid->SetColHeaderRows(2);
    const char* names[] = {"a", "b", "c"};
    // Each parameter takes three columns, with its name over the middle one: for b, p is 1, giving
    // columns 4 to 6 and the name in column 5.
    for (int p = 0; p < 3; ++p) {
        SetCellText(m_initialGrid, 3 * p + 1, CSpread7::SpreadHeader, QStringLiteral(" "));
        SetCellText(m_initialGrid, 3 * p + 2, CSpread7::SpreadHeader, QString::fromLatin1(names[p]));
        SetCellText(m_initialGrid, 3 * p + 3, CSpread7::SpreadHeader, QStringLiteral(" "));
        SetCellText(m_initialGrid, 3 * p + 1, CSpread7::SpreadHeader2, LoadResString(IDS_SRN_INITIAL_VALUE));
        SetCellText(m_initialGrid, 3 * p + 2, CSpread7::SpreadHeader2, LoadResString(IDS_SRN_MIN_VALUE));
        SetCellText(m_initialGrid, 3 * p + 3, CSpread7::SpreadHeader2, LoadResString(IDS_SRN_MAX_VALUE));
    }
    for (int col = 1; col <= 9; ++col)
        m_initialGrid->SetColWidth(col, 66);
    m_initialGrid->setWordWrap(false);
    m_initialGrid->setMinimumSize(9 * 66 + 60, 160);
    grids->addWidget(m_initialGrid, 1, 0);

    SetDlgCtrlID(m_resultGrid, 1012);
    m_resultGrid->SetMaxCols(5);
    m_resultGrid->SetMaxRows(0);
    for (int p = 0; p < 3; ++p)
        SetCellText(m_resultGrid, p + 1, CSpread7::SpreadHeader, QString::fromLatin1(names[p]));
    SetCellText(m_resultGrid, 4, CSpread7::SpreadHeader, LoadResString(IDS_SRN_RESIDUAL));
    SetCellText(m_resultGrid, 5, CSpread7::SpreadHeader,
                IsJapaneseUi() ? QStringLiteral("ORVADで使用") : QStringLiteral("Use for ORVAD"));
    m_resultGrid->SetCol(5);
    // Row -1 addresses the whole column, so rows added later get the check box too. The lock below
    // works the same way and leaves only column 5 open to the user.
    m_resultGrid->SetRow(-1);
    m_resultGrid->SetCellType(CSpread7::TypeCheckBox);
    SetBlockLock(m_resultGrid, 1, -1, 4, -1, TRUE);
    m_resultGrid->SetLockBackColor(kLockedCell);
    m_resultGrid->setWordWrap(false);
    for (int col = 1; col <= 3; ++col)
        m_resultGrid->SetColWidth(col, 96);
    m_resultGrid->SetColWidth(4, 110);
    m_resultGrid->SetColWidth(5, 110);
    m_resultGrid->setMinimumSize(3 * 96 + 220 + 60, 160);
    m_resultGrid->setMaximumHeight(220);
    m_initialGrid->setMaximumHeight(220);
    grids->addWidget(m_resultGrid, 1, 1);
    layout->addLayout(grids);

    m_row = MakeTrialOptionsRow(1091, 1079);
    layout->addLayout(m_row.layout);

    connect(m_row.start, &QPushButton::clicked, this, &CSrnOptimizeDlg::OnStartOptimization);
    connect(m_row.random, &QCheckBox::toggled, this, &CSrnOptimizeDlg::UpdateStartButton);
    connect(m_row.maxTrials, &CExpEdit::KillFocus, this, &CSrnOptimizeDlg::OnKillFocusMaxTrials);
    connect(m_row.tolerance, &CExpEdit::KillFocus, this, &CSrnOptimizeDlg::OnKillFocusTolerance);
    connect(m_resultGrid, &CSpread7::ButtonClicked, this, &CSrnOptimizeDlg::OnResultButtonClicked);
    connect(m_initialGrid, &CSpread7::Change, this, &CSrnOptimizeDlg::OnInitialChange);
    connect(m_initialGrid, &CSpread7::KeyDown, this, &CSrnOptimizeDlg::OnInitialKeyDown);
    m_filling = false;
}

CSrnOptimizeDlg::~CSrnOptimizeDlg() = default;

// data must not be null, as it is dereferenced here. Each call replaces the optimizer with one
// bound to the new data.
void CSrnOptimizeDlg::SetSource(SrnJobData* data, GraphColorSet* colors, GraphCurveSet* dataAxes)
{
    m_data = data;
    m_colors = colors;
    m_chartColors = colors;
    m_axes = dataAxes;
    m_optimizer = std::make_unique<SrnOptimizer>(*data, m_initialCells, m_resultCells, *m_fitter);
}

void CSrnOptimizeDlg::FillFromData()
{
    // Keeps check box clicks raised by the filling itself from being taken as the user's choice,
    // which would mark the job as changed.
    m_filling = true;
    m_optimizer->FillFromData();
    const OptimizeSetting& s = m_data->optimizeSetting;
    m_row.tolerance->SetText(FormatExponent(s.tolerance, 3));
    m_row.maxTrials->SetInt(std::max(1, s.maxTrials));
    m_row.random->setChecked(s.randomRestarts != 0);
    // Compares against the tolerance as the field shows it, so the text has to be set first.
    m_optimizer->ColorResiduals(TextToDouble(m_row.tolerance->GetText()));
    ChartInput();  // builds the fitted curves
    // Needed even after setChecked, because toggled is emitted only when the state really changes.
    UpdateStartButton();
    update();
    m_filling = false;
}

void CSrnOptimizeDlg::ClearResults()
{
    m_data->srnEquations.clear();
    // Must be reset here, since ChartInput leaves the count alone when there are no equations.
    m_fittedCurves = 0;
}

void CSrnOptimizeDlg::UpdateStartButton()
{
    m_row.maxTrials->setEnabled(m_row.random->isChecked());
    m_row.maxTrialsLabel->setEnabled(m_row.random->isChecked());
    // The optimizer is tested because this can run before SetSource; Start then stays off.
    m_row.start->setEnabled(m_optimizer && m_optimizer->StartEnabled());
}

void CSrnOptimizeDlg::CheckInitialGrid()
{
    m_optimizer->CheckInitialGrid();
    UpdateStartButton();
}

TrialLoopOptions CSrnOptimizeDlg::FieldOptions() const
{
    TrialLoopOptions o = TrialLoopOptions::From(m_data->optimizeSetting);
    // The check box is read directly because toggling it does not store its state in the job data;
    // the other options are the stored ones.
    o.randomRestarts = m_row.random->isChecked();
    return o;
}

void CSrnOptimizeDlg::OnStartOptimization()
{
    m_row.start->setEnabled(false);
    m_optimizer->Run(FieldOptions(), [this] { RepaintChart(); });
    m_row.start->setEnabled(true);
    // Has the last word on Start: the optimizer may still refuse another run, whatever the line
    // before enabled.
    UpdateStartButton();
    ChartInput();  // the fitted curves of the new equations
    RepaintChart();
}

void CSrnOptimizeDlg::OnKillFocusMaxTrials()
{
    int v = m_row.maxTrials->GetInt();
    // Leaving the field without a change must not mark the job as changed. A stored 0 is shown as
    // 1, so the first visit does store 1; an entry of -3 also becomes 1, in the field and in the
    // data.
    if (v == m_data->optimizeSetting.maxTrials)
        return;
    if (v == INT_MIN || v <= 0) {
        v = 1;
        m_row.maxTrials->SetInt(1);
    }
    m_data->optimizeSetting.maxTrials = v;
    m_data->unchanged = false;
}

void CSrnOptimizeDlg::OnKillFocusTolerance()
{
    const double v = ParseDoubleRoundMantissa(m_row.tolerance->GetText(), 3);
    // A refused entry is replaced by the stored tolerance. An accepted one must be stored before
    // the refill, which rewrites the field from the data and recolours the residuals.
    if (!IsAcceptedTolerance(v))
        m_row.tolerance->SetText(FormatExponent(m_data->optimizeSetting.tolerance, 3));
    else
        m_data->optimizeSetting.tolerance = v;
    FillFromData();
    m_data->unchanged = false;
}

void CSrnOptimizeDlg::OnResultButtonClicked(int col, int row, int)
{
    // Only column 5 holds the choice of the data set to use.
    if (m_filling || col != 5)
        return;
    m_optimizer->SelectUseRow(row);
    m_data->unchanged = false;
}

void CSrnOptimizeDlg::OnInitialChange(int col, int row)
{
    m_optimizer->ApplyCellRule(col, row);
    UpdateStartButton();
}

void CSrnOptimizeDlg::OnInitialKeyDown(int* key, int)
{
    if (!key || *key != VK_DELETE)
        return;
    int c1, r1, c2, r2;
    GetSelectedBlock(m_initialGrid, c1, r1, c2, r2);
    ClearCells(m_initialGrid, c1, r1, c2, r2);
    m_data->unchanged = false;
}

// Returns an empty chart before SetSource. Although const, it updates the mutable curve count, so
// callers also use it just for that effect and drop the result.
SrnChartInput CSrnOptimizeDlg::ChartInput() const
{
    if (!m_data)
        return {};
    SrnChartInput in = SrnDataChart(*m_data, IsJapaneseUi());
    // With no equations the fitted curves stay as they are.
    if (!m_data->srnEquations.empty())
        m_fittedCurves = in.series.size();
    return in;
}
