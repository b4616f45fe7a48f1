/*
 * Runs the page on which three curves are fitted: it builds the controls, moves settings between
 * them and the job data, and leaves the numerical work to the optimizer that SetSource creates
 * over the two grids. Methods that use m_optimizer without testing it, such as BuildConstantPoints
 * and CheckInitialGrid, need SetSource first. An edit in the initial grid ends in UpdateControls,
 * which works out locks and colours again from the chosen functions. Start runs the fit, stores
 * the page's values and repaints, and ChartInput reads the job data afresh whenever the chart is
 * built.
 */
#include "LiquidOptimizeDlg.h"
#include "ExpEdit.h"
#include "GraphButtons.h"
#include "RefDialogs.h"
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "GridCells.h"
#include "MessageBox.h"
#include "NoValue.h"
#include "NumberText.h"
#include "SrnChartDrawing.h"
#include "SrnStrings.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QSignalBlocker>

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kUnused = 0xDCDCDC;      // RGB(220, 220, 220)
constexpr COLORREF kUnusedText = 0xA0A0A0;  // RGB(160, 160, 160)
// A COLORREF keeps red in its lowest byte, so the hex digits read blue, green, red: here blue is
// 0xDC = 220 and green and red are 0xFA = 250.
constexpr COLORREF kResultBack = 0xDCFAFA;  // RGB(250, 250, 220)
constexpr COLORREF kLockedChoice = 0xCFFFFF; // RGB(255, 255, 207)

// The position in this list is the combo index that is saved in functionChoice, so both languages
// must keep the same four entries in the same order.
QStringList FunctionNames()
{
    if (IsJapaneseUi())
        return {QStringLiteral("多項式"), QStringLiteral("指数関数1"), QStringLiteral("指数関数2"),
                QStringLiteral("指数べき乗")};
    return {QStringLiteral("Polynomial"), QStringLiteral("ExpGrow"), QStringLiteral("ExpGrow2"),
            QStringLiteral("ExpPower")};
}

// The Greek letters are stored as plain char bytes and decoded with QString::fromUtf8, so they
// must be compiled as UTF-8.
const char* const kCurveHeaders[] = {"α(DA)", "β(DA)", "C(DA)"};
} // namespace

// Builds the page from top to bottom and connects the signals last. Filling the grids and checking
// a radio button therefore cannot reach handlers that use m_data or m_optimizer, which stay null
// until SetSource.
CLiquidOptimizeDlg::CLiquidOptimizeDlg(QWidget* parent, CurveFitter* fitter)
    : SrnFitPage(parent, fitter)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(ChartFrame(), 1);
    auto* switchBox = new QGroupBox(LoadResString(IDS_SRN_SWITCH_CHART), this);
    SetDlgCtrlID(switchBox, 1092);
    auto* switchLayout = new QVBoxLayout(switchBox);
    m_constantsChart = new QRadioButton(LoadResString(IDS_SRN_CONSTANTS_CHART), switchBox);
    m_srnChart = new QRadioButton(LoadResString(IDS_SRN_SRN_CHART) + QLatin1Char(' ') +
                                      LoadResString(IDS_SRN_INTERPOLATION),
                                  switchBox);
    SetDlgCtrlID(m_constantsChart, 1041);
    SetDlgCtrlID(m_srnChart, 1042);
    m_constantsChart->setChecked(true);
    switchLayout->addWidget(m_constantsChart);
    switchLayout->addWidget(m_srnChart);
    switchLayout->addStretch();
    auto* formula = CreateGraphButton(this, 1047, GraphButton::Help, LoadResString(IDS_SRN_FORMULA));
    formula->setText(LoadResString(IDS_SRN_FORMULA));
    connect(formula, &QPushButton::clicked, this, [this] {
        CRefFuncDlg dlg(this);
        dlg.DoModal();
    });
    switchLayout->addWidget(formula);
    top->addWidget(switchBox);
    layout->addLayout(top, 1);

    QLabel* title = MakeTitle();
    SetDlgCtrlID(title, 1031);
    title->setText(LoadResString(IDS_SRN_LIQUEFACTION));
    layout->addWidget(title);

    SetDlgCtrlID(m_initialGrid, 1016);
    // Curve c owns rows 3c + 1 to 3c + 3 for its initial, minimum and maximum values, so the third
    // curve (c = 2) has rows 7 to 9. Columns 1 to 8 hold A0 to A7 and column 9 the function.
    m_initialGrid->SetMaxCols(9);
    m_initialGrid->SetMaxRows(9);
    m_initialGrid->SetRowHeaderCols(2);
    // This grid has one row per curve, so curve c is in row c + 1, and column 9 holds the
    // residual.
    m_resultGrid->SetMaxCols(9);
    m_resultGrid->SetMaxRows(3);
    for (int i = 0; i < 8; ++i) {
        SetCellText(m_initialGrid, i + 1, CSpread7::SpreadHeader, QStringLiteral("A%1").arg(i));
        SetCellText(m_resultGrid, i + 1, CSpread7::SpreadHeader, QStringLiteral("A%1").arg(i));
        m_initialGrid->SetColWidth(i + 1, 80);
        m_resultGrid->SetColWidth(i + 1, 80);
    }
    SetCellText(m_initialGrid, 9, CSpread7::SpreadHeader, LoadResString(IDS_SRN_FUNCTION));
    m_initialGrid->SetColWidth(9, 110);
    for (int c = 0; c < 3; ++c) {
        SetCellText(m_initialGrid, CSpread7::SpreadHeader, 3 * c + 1, QString::fromUtf8(kCurveHeaders[c]));
        SetCellText(m_initialGrid, CSpread7::SpreadHeader, 3 * c + 2, QStringLiteral(" "));
        SetCellText(m_initialGrid, CSpread7::SpreadHeader, 3 * c + 3, QStringLiteral(" "));
        SetCellText(m_initialGrid, CSpread7::SpreadHeader2, 3 * c + 1, LoadResString(IDS_SRN_INITIAL_VALUE));
        SetCellText(m_initialGrid, CSpread7::SpreadHeader2, 3 * c + 2, LoadResString(IDS_SRN_MIN_VALUE));
        SetCellText(m_initialGrid, CSpread7::SpreadHeader2, 3 * c + 3, LoadResString(IDS_SRN_MAX_VALUE));
        // SetCol and SetRow choose the cell that SetCellType then changes. Only the first row of a
        // curve gets a combo box; UpdateControls locks the two cells below it.
        m_initialGrid->SetCol(9);
        m_initialGrid->SetRow(3 * c + 1);
        m_initialGrid->SetCellType(CSpread7::TypeComboBox);
    }
    SetFunctionLists();
    m_initialGrid->setWordWrap(false);
    m_resultGrid->setWordWrap(false);
    // The columns take 8 * 80 + 110 = 750, and 160 more is left beside them, where this grid has
    // two row header columns.
    m_initialGrid->setMinimumWidth(8 * 80 + 110 + 160);
    FitGridHeight(m_initialGrid, 9);
    layout->addWidget(m_initialGrid);

    auto* resultLabel = new QLabel(LoadResString(IDS_SRN_FITTED_PARAMETERS), this);
    SetDlgCtrlID(resultLabel, 1034);
    layout->addWidget(resultLabel);
    SetDlgCtrlID(m_resultGrid, 1012);
    SetCellText(m_resultGrid, 9, CSpread7::SpreadHeader, LoadResString(IDS_SRN_RESIDUAL));
    m_resultGrid->SetColWidth(9, 110);
    for (int c = 0; c < 3; ++c)
        SetCellText(m_resultGrid, CSpread7::SpreadHeader, c + 1, QString::fromUtf8(kCurveHeaders[c]));
    // Block arguments run column, row, column, row. The whole grid is locked because its values
    // are results, not input.
    SetBlockLock(m_resultGrid, 1, 1, 9, 3, TRUE);
    m_resultGrid->setMinimumWidth(8 * 80 + 110 + 100);
    FitGridHeight(m_resultGrid, 3);
    layout->addWidget(m_resultGrid);

    m_row = MakeTrialOptionsRow(1027, 1015);
    layout->addLayout(m_row.layout);

    connect(m_row.start, &QPushButton::clicked, this, &CLiquidOptimizeDlg::OnStartOptimization);
    connect(m_row.random, &QCheckBox::toggled, this, &CLiquidOptimizeDlg::UpdateControls);
    connect(m_row.maxTrials, &CExpEdit::KillFocus, this, &CLiquidOptimizeDlg::OnKillFocusMaxTrials);
    connect(m_row.tolerance, &CExpEdit::KillFocus, this, &CLiquidOptimizeDlg::OnKillFocusTolerance);
    connect(m_initialGrid, &CSpread7::ComboSelChange, this, &CLiquidOptimizeDlg::OnFunctionChange);
    connect(m_initialGrid, &CSpread7::Change, this, &CLiquidOptimizeDlg::OnInitialChange);
    connect(m_initialGrid, &CSpread7::KeyDown, this, &CLiquidOptimizeDlg::OnInitialKeyDown);
    // The chart follows the radio that became checked, however it was checked.
    connect(m_constantsChart, &QRadioButton::toggled, this, [this](bool on) { if (on) RepaintChart(); });
    connect(m_srnChart, &QRadioButton::toggled, this, [this](bool on) { if (on) RepaintChart(); });
}

CLiquidOptimizeDlg::~CLiquidOptimizeDlg() = default;

// Binds the page to its data, colours and curve sets. They are kept as plain pointers, so they
// must outlive their use by the page, and data and constantAxes must not be null because they are
// dereferenced here. A second call replaces the optimizer with one for the new data.
void CLiquidOptimizeDlg::SetSource(int hostMode, SrnJobData* data, GraphColorSet* colors, GraphCurveSet* dataAxes,
                                   GraphCurveSet* constantAxes)
{
    m_hostMode = hostMode;
    m_data = data;
    m_colors = colors;
    // DrawChart in the base class returns early while this pointer is null, so the chart stays
    // blank until it is set.
    m_chartColors = colors;
    m_dataAxes = dataAxes;
    m_constantAxes = constantAxes;
    // The steps of the constants chart while its automatic range is off.
    m_constantAxes->xStep = 25;
    m_constantAxes->yStep = 0.4;
    m_optimizer = std::make_unique<LiquefactionOptimizer>(*data, m_initialCells, m_resultCells, *m_fitter);
}

// Reads the selection of a combo before replacing its list and puts it back afterwards. A negative
// index, meaning nothing is selected, becomes entry 1 (ExpGrow).
void CLiquidOptimizeDlg::SetFunctionLists()
{
    for (int c = 0; c < 3; ++c) {
        const int index = GetCellComboIndex(m_initialGrid, 9, 3 * c + 1);
        m_initialGrid->SetCol(9);
        m_initialGrid->SetRow(3 * c + 1);
        m_initialGrid->SetTypeComboBoxList(FunctionNames().join(QLatin1Char('\t')));
        SetCellComboIndex(m_initialGrid, 9, 3 * c + 1, index < 0 ? 1 : index);
    }
}

// The names that the optimizer reports as left out go into a single warning, joined by commas. The
// page is filled from the data whether or not there were any.
void CLiquidOptimizeDlg::BuildConstantPoints()
{
    const QStringList leftOut = m_optimizer->BuildConstantPoints();
    if (!leftOut.isEmpty())
        ShowMessageBox(LoadResString(IDS_SRN_NAMES_NOT_NUMBERS).arg(leftOut.join(QStringLiteral(", "))),
                       LoadResString(IDS_SRN_CAUTION), MB_OK | MB_ICONWARNING);
    FillFromData();
}

// Copies the saved settings into the page's working values. The two edit fields keep their old
// text until ShowSettings writes them.
void CLiquidOptimizeDlg::FillFromData()
{
    m_optimizer->FillFromData();
    const LiquefactionFitSetting& s = m_data->liquefactionSetting;
    // An unset tolerance falls back to 1e-6, while an unset trial count (INT_MIN) leaves the
    // page's current count, which starts at 5.
    m_pageTolerance = s.tolerance == NO_VALUE ? 1e-6 : s.tolerance;
    if (s.maxTrials != INT_MIN)
        m_pageMaxTrials = s.maxTrials;
    m_row.random->setChecked(s.randomRestarts);
    update();
}

void CLiquidOptimizeDlg::ShowSettings()
{
    m_row.maxTrials->SetInt(m_pageMaxTrials);
    m_row.tolerance->SetText(FormatExponent(m_pageTolerance, 3));
    for (int c = 0; c < 3; ++c)
        SetCellComboIndex(m_initialGrid, 9, 3 * c + 1, m_data->liquefactionSetting.functionChoice[c]);
    // The limit is parsed back from the text just written, so the residuals are judged by the
    // rounded tolerance on screen and not by the unrounded m_pageTolerance.
    m_optimizer->ColorResiduals(TextToDouble(m_row.tolerance->GetText()));
    UpdateControls();
    update();
}

void CLiquidOptimizeDlg::CheckInitialGrid()
{
    // The optimizer may write cells during the check. With change events on, such a write could
    // re-enter OnInitialChange and run the cell rule and UpdateControls again for that cell.
    m_initialGrid->SetEventEnabled(CSpread7::EventChange, false);
    m_optimizer->CheckInitialGrid();
    m_initialGrid->SetEventEnabled(CSpread7::EventChange, true);
    UpdateControls();
}

// Drops only the stored equations; the text in the fitted grid is not touched here.
void CLiquidOptimizeDlg::ClearResults()
{
    m_data->liquefactionEquations.clear();
    RepaintChart();
}

// Starts from a fully unlocked, plain grid and then puts the locks and greys back curve by curve.
// Without that reset, changing to a function with more parameters would leave its extra columns
// locked. Testing m_optimizer keeps Start disabled when this runs before SetSource, for example
// from the random box.
void CLiquidOptimizeDlg::UpdateControls()
{
    m_row.maxTrials->setEnabled(m_row.random->isChecked());
    m_row.maxTrialsLabel->setEnabled(m_row.random->isChecked());
    m_row.start->setEnabled(m_optimizer && m_optimizer->StartEnabled());
    SetBlockLock(m_initialGrid, 1, 1, 9, 9, FALSE);
    SetBlockBackColor(m_initialGrid, 1, 1, 9, 9, kWhite);
    SetBlockForeColor(m_initialGrid, 1, 1, 9, 9, kBlack);
    // Stops at column 8, unlike the background below, so the residual in column 9 keeps its text
    // colour. ShowSettings calls ColorResiduals just before this method.
    SetBlockForeColor(m_resultGrid, 1, 1, 8, 3, kBlack);
    SetBlockBackColor(m_resultGrid, 1, 1, 9, 3, kResultBack);
    for (int c = 0; c < 3; ++c) {
        const int b = 3 * c + 1;
        const int f = GetCellComboIndex(m_initialGrid, 9, b);
        // Host mode 3 fixes the function: the combo stays visible but is locked and tinted. This
        // must follow the general unlock above, which would undo it.
        if (m_hostMode == 3) {
            SetCellLock(m_initialGrid, 9, b, TRUE);
            SetCellBackColor(m_initialGrid, 9, b, kLockedChoice);
        }
        SetBlockLock(m_initialGrid, 9, b + 1, 9, b + 2, TRUE);
        SetBlockBackColor(m_initialGrid, 9, b + 1, 9, b + 2, kUnused);
        // An index outside 0 to 3, such as a negative one for no selection, is counted as function
        // 0.
        const int used = LiquefactionParamCount(f < 0 || f > 3 ? 0 : f);
        // With 3 used parameters, the second curve (b = 4) gets columns 4 to 8 of rows 4 to 6
        // locked and greyed. With 8 used, the block would run backwards from column 9 to 8, hence
        // the test.
        if (used < 8) {
            SetBlockLock(m_initialGrid, used + 1, b, 8, b + 2, TRUE);
            SetBlockBackColor(m_initialGrid, used + 1, b, 8, b + 2, kUnused);
            SetBlockForeColor(m_initialGrid, used + 1, b, 8, b + 2, kUnusedText);
            SetBlockBackColor(m_resultGrid, used + 1, c + 1, 8, c + 1, kUnused);
            SetBlockForeColor(m_resultGrid, used + 1, c + 1, 8, c + 1, kUnusedText);
            // Writes zeros into the unused result columns, so coefficients from an earlier fit
            // with a longer function do not remain on show.
            for (int col = used + 1; col <= 8; ++col)
                SetCellText(m_resultGrid, col, c + 1, FormatFixed(0.0, 4));
        }
    }
}

void CLiquidOptimizeDlg::OnFunctionChange(int col, int row)
{
    if (col != 9)
        return;
    // Combo rows 1, 4 and 7 give curves 0, 1 and 2. The choice is stored first, so the job data
    // already hold it when the optimizer checks the grid.
    m_data->liquefactionSetting.functionChoice[(row - 1) / 3] = GetCellComboIndex(m_initialGrid, 9, row);
    CheckInitialGrid();
    m_data->unchanged = false;
}

void CLiquidOptimizeDlg::OnInitialChange(int col, int row)
{
    if (col == 9)
        return;
    // The rule comes first because it may alter the cell, and UpdateControls then asks the
    // optimizer whether Start can be enabled.
    m_optimizer->ApplyCellRule(col, row);
    UpdateControls();
}

// Delete clears the whole selected block, not just the active cell, but does nothing while the
// active cell is in the function column.
void CLiquidOptimizeDlg::OnInitialKeyDown(int* key, int)
{
    if (!key || *key != VK_DELETE || m_initialGrid->GetActiveCol() == 9)
        return;
    int c1, r1, c2, r2;
    GetSelectedBlock(m_initialGrid, c1, r1, c2, r2);
    ClearCells(m_initialGrid, c1, r1, c2, r2);
    UpdateControls();
    m_data->unchanged = false;
}

// A field without a number (INT_MIN) and a value of zero or less both become 1, which is written
// back to the field. The data are marked as changed only if the count differs, so merely passing
// through the field does not mark them.
void CLiquidOptimizeDlg::OnKillFocusMaxTrials()
{
    int v = m_row.maxTrials->GetInt();
    if (v == INT_MIN || v <= 0) {
        v = 1;
        m_row.maxTrials->SetInt(1);
    }
    if (v != m_pageMaxTrials) {
        m_pageMaxTrials = v;
        m_data->unchanged = false;
    }
}

void CLiquidOptimizeDlg::OnKillFocusTolerance()
{
    const double v = ParseDoubleRoundMantissa(m_row.tolerance->GetText(), 3);
    if (!IsAcceptedTolerance(v))
        m_row.tolerance->SetText(FormatExponent(m_pageTolerance, 3));
    else
        m_pageTolerance = v;
    // Rewrites the field from the accepted or restored tolerance and recolours the residuals. The
    // setting is read from the field afterwards, so the data receive the value that is displayed.
    ShowSettings();
    m_data->liquefactionSetting.tolerance = m_row.tolerance->GetDouble();
    m_data->unchanged = false;
}

void CLiquidOptimizeDlg::OnStartOptimization()
{
    m_row.start->setEnabled(false);
    // The trial count and tolerance come from the working values, which the focus handlers keep up
    // to date, and not directly from the edit fields.
    TrialLoopOptions options{m_row.random->isChecked(), m_pageMaxTrials, m_pageTolerance};
    // The callback paints before it returns, so the chart can follow the run although this handler
    // is keeping the event loop waiting.
    const auto run = m_optimizer->Run(options, [this] { RepaintChart(); });
    // This state is provisional: UpdateControls below sets the button again from StartEnabled.
    m_row.start->setEnabled(true);
    m_failed = run.failed;
    if (m_failed)
        ShowMessageBox(LoadResString(IDS_SRN_FIT_FAILED), LoadResString(IDS_SRN_CAUTION), MB_OK | MB_ICONWARNING);
    // Also runs after a failed fit, so the page's settings are stored either way.
    StoreToData();
    UpdateControls();
    RepaintChart();
}

// A field without a number leaves the working value as it was. The optimizer is given the field
// readings themselves, so an empty trial count reaches it as INT_MIN.
void CLiquidOptimizeDlg::StoreToData()
{
    const int trials = m_row.maxTrials->GetInt();
    m_pageMaxTrials = trials == INT_MIN ? m_pageMaxTrials : trials;
    const double tol = ParseDoubleRoundMantissa(m_row.tolerance->GetText(), 3);
    if (tol != NO_VALUE)
        m_pageTolerance = tol;
    m_optimizer->StoreToData(m_row.random->isChecked(), trials, m_row.tolerance->GetDouble());
}

bool CLiquidOptimizeDlg::IsSrnChartShown() const { return m_srnChart->isChecked(); }

void CLiquidOptimizeDlg::SelectChart(int chart)
{
    const QSignalBlocker constants(m_constantsChart), srn(m_srnChart);  // repainted once, below
    // Qt ignores unchecking the checked button of an exclusive group. For chart 1 this call
    // therefore changes nothing, and the next one checks the other button and so unchecks this
    // one.
    m_constantsChart->setChecked(chart == 0);
    m_srnChart->setChecked(chart == 1);
    RepaintChart();
}

// Tests the same radio button as ChartAxes, so the points and range built here go to the matching
// curve set. Before SetSource the result is an empty input.
SrnChartInput CLiquidOptimizeDlg::ChartInput() const
{
    if (!m_data)
        return SrnChartInput();
    const bool japanese = IsJapaneseUi();
    SrnChartInput in;
    if (!IsSrnChartShown()) {
        in.kind = LiquefactionGraph::kindConstants;
        for (int c = 0; c < 3; ++c)
            in.pointSets.push_back({LiquefactionCurveName(c), m_data->constantPoints[c]});
        double ymax = 0;
        bool any = false;
        for (const auto& pts : m_data->constantPoints)
            for (const XYPoint& p : pts) {
                if (!IsDrawable(p.x) || !IsDrawable(p.y))
                    continue;  // left out of the chart
                ymax = any ? std::max(ymax, p.y) : p.y;
                any = true;
            }
        // The strain axis is fixed at 0 to 100 and the other starts at 0. Drawable values of 0.2,
        // 0.7 and 0.5 give an upper end of 0.7; with no drawable point, 0.1 keeps the axis from
        // having zero length.
        in.hasRange = true;
        in.range = {0, 100, 0, any ? ymax : 0.1};
        in.series = ConstantFittedCurves(*m_data, 100, japanese);
    } else {
        in = SrnDataChart(*m_data, japanese);
        in.kind = LiquefactionGraph::kindSrnEstimated;
        // The interpolated curves are sampled between the ends of the x range, so without a range
        // there are none. They are added after the fitted curves, which stay in the chart.
        if (in.hasRange) {
            auto more = InterpolatedSrnCurves(*m_data, in.range.xMin, in.range.xMax, LoadResString(IDS_SRN_ESTIMATION));
            in.series.insert(in.series.end(), more.begin(), more.end());
        }
    }
    return in;
}
