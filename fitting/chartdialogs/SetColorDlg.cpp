/*
 * Edits the axis ranges and colours of a chart in three variants, writing each accepted change
 * straight into the caller's colour and curve sets so that the chart behind follows at once.
 * SetTargets has to come before DoModal; OnInitDialog then backs up both sets and fills the
 * controls, once. After that the automatic box, the range cells and the colour cells update the
 * sets, raise rebuildCurves or recomputeRange where the variant needs it, and end in RedrawOwner.
 * OK keeps what is already written, while reject copies the backups back. m_filling marks cells
 * the dialog writes itself, so that their changes are not taken for typing.
 */
#include "SetColorDlg.h"

#include "CellTable.h"
#include "ColorRef.h"
#include "EnglishMessageBox.h"
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "GridCells.h"
#include "NoValue.h"
#include "ResourceIds.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <cmath>

namespace {

const COLORREF kGridArea = RGB(245, 255, 229);
const COLORREF kColorLocked = RGB(245, 255, 229);

// Wide enough for anything typed: the dialog corrects values itself.
constexpr double kTypedLimit = 99999999.0;

int TextWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(text);
}

} // namespace

// The targets are not known yet, so only the controls and their texts are made here; the values
// follow in OnInitDialog.
CSetColorDlgBase::CSetColorDlgBase(Variant variant, QWidget* parent) : QDialog(parent), m_variant(variant)
{
    m_language = GetUiLocale();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
}

CSetColorDlgBase::~CSetColorDlgBase() = default;

// The pointers are kept, not owned, and must stay valid while the dialog is in use. Without
// colours or curves OnInitDialog does nothing. unchanged may be null; OK sets it to false, and
// cancelling leaves it as it was.
void CSetColorDlgBase::SetTargets(GraphColorSet* colours, GraphCurveSet* curves, bool* unchanged)
{
    m_colours = colours;
    m_curves = curves;
    m_unchanged = unchanged;
}

// Initialises before exec, so the controls are filled before the window appears. The second call,
// from showEvent, covers a dialog opened with show and is stopped by m_initialised otherwise.
int CSetColorDlgBase::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CSetColorDlgBase::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CSetColorDlgBase::BuildControls()
{
    const bool srn = m_variant == Variant::Srn;
    m_auto = new QCheckBox(this);
    SetDlgCtrlID(m_auto, m_variant == Variant::SrnLiquid ? CSetColorSrnLiquidDlg::IDC_AUTO : CSetColorSrnDlg::IDC_AUTO);
    // toggled also fires for setChecked, which is why FillControls blocks the signals while it
    // shows the stored state.
    connect(m_auto, &QCheckBox::toggled, this, [this] { OnAutoAdjust(); });

    m_rangeGrid = new CSpread7(this);
    SetDlgCtrlID(m_rangeGrid, srn ? CSetColorSrnDlg::IDC_RANGE
            : m_variant == Variant::SrnLiquid ? CSetColorSrnLiquidDlg::IDC_RANGE : CSetColorStrainDlg::IDC_RANGE);
    m_rangeGrid->SetMaxCols(3);
    m_rangeGrid->SetMaxRows(2);
    SetCellNumberType(m_rangeGrid, -1, -1, 4, -kTypedLimit, kTypedLimit);
    if (srn) {
        // The logarithmic X axis has no step, so cell (3, 1) becomes plain text and later carries
        // the log label.
        m_rangeGrid->SetCol(3);
        m_rangeGrid->SetRow(1);
        m_rangeGrid->SetCellType(CSpread7::TypeStaticText);
    }
    connect(m_rangeGrid, &CSpread7::Change, this, [this](int col, int row) { OnRangeChange(col, row); });

    auto makeColorGrid = [this](int id, int cols, int rows) {
        auto* g = new CSpread7(this);
        SetDlgCtrlID(g, id);
        g->SetMaxCols(cols);
        g->SetMaxRows(rows);
        // Column and row -1 select the whole grid, so the cell type applies to every cell.
        g->SetCol(-1);
        g->SetRow(-1);
        g->SetCellType(CSpread7::TypeStaticText);
        // The lambda captures its grid, because the Srn variant has two grids whose cells share
        // the same column and row numbers.
        connect(g, &CSpread7::Click, this, [this, g](int col, int row) { OnColorCellClick(g, col, row); });
        return g;
    };
    // The row counts must agree with FillControls and ColorIndexOfCell: 10 + 4 rows stand for
    // colours 0 ... 13, the 3 rows of SrnLiquid for 14 ... 16, and the 2 rows of Strain for 17 and
    // 18.
    switch (m_variant) {
    case Variant::Srn:
        m_colorGrid = makeColorGrid(CSetColorSrnDlg::IDC_DATA_COLORS, 2, 10);
        m_colorGrid2 = makeColorGrid(CSetColorSrnDlg::IDC_ESTIMATED_COLORS, 2, 4);
        m_colorGrid->SetRowHeaderCols(0);
        m_colorGrid2->SetRowHeaderCols(0);
        break;
    case Variant::SrnLiquid:
        m_colorGrid = makeColorGrid(CSetColorSrnLiquidDlg::IDC_COLORS, 2, 3);
        m_colorGrid->SetRowHeaderCols(0);
        break;
    case Variant::Strain:
        m_colorGrid = makeColorGrid(CSetColorStrainDlg::IDC_COLORS, 1, 2);
        break;
    }

    m_reset = new QPushButton(this);
    SetDlgCtrlID(m_reset, IDC_RESET_COLORS);
    connect(m_reset, &QPushButton::clicked, this, [this] { OnResetColors(); });
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(m_ok, 1);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    m_cancel = new QPushButton(this);
    SetDlgCtrlID(m_cancel, 2);
    connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    SetLanguageTexts();

    auto* layout = new QVBoxLayout(this);
    // The window keeps the size the layout asks for, so the user cannot resize it and it follows
    // the text-dependent widths of the grids.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_auto);
    layout->addWidget(m_rangeGrid, 0, Qt::AlignLeft);
    auto* colours = new QHBoxLayout;
    colours->addWidget(m_colorGrid, 0, Qt::AlignTop);
    if (m_colorGrid2)
        colours->addWidget(m_colorGrid2, 0, Qt::AlignTop);
    colours->addStretch(1);
    layout->addLayout(colours);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
}

// Sets every text and derives the column widths from them, since the same label differs in length
// between the languages. FitGridToCells comes after the widths of a grid are set, because it works
// from them.
void CSetColorDlgBase::SetLanguageTexts()
{
    const bool ja = m_language == LOCALE_JAPANESE;
    auto S = [this](unsigned id) { return LoadResString(id, m_language); };
    const QString dash = QStringLiteral("－");
    switch (m_variant) {
    case Variant::Srn: setWindowTitle(S(IDS_CHART_DRAWING_SETUP) + dash + S(IDS_CHART_SRN_RELATION)); break;
    case Variant::SrnLiquid: setWindowTitle(S(IDS_CHART_DRAWING_SETUP) + dash + S(IDS_CHART_LIQUEFACTION_CURVE)); break;
    case Variant::Strain: setWindowTitle(S(IDS_CHART_DRAWING_SETUP)); break;
    }
    m_auto->setText(S(IDS_CHART_AUTO_ADJUST));
    m_reset->setText(S(IDS_CHART_RESET_COLOR));
    m_cancel->setText(S(IDS_CHART_CANCEL));

    // Range grid: rows X and Y, columns min, max, step.
    CSpread7* r = m_rangeGrid;
    SetCellText(r, CSpread7::SpreadHeader, 1, S(IDS_CHART_RANGE_X));
    SetCellText(r, CSpread7::SpreadHeader, 2, S(IDS_CHART_RANGE_Y));
    const unsigned heads[] = {IDS_CHART_MIN_VALUE, IDS_CHART_MAX_VALUE, IDS_CHART_PITCH};
    // Sample number that reserves room for a sign, five digits and four decimals. The wider of
    // number and heading decides: a number of 80 pixels needs 92, a heading of 90 needs 106, so
    // the column gets 106.
    int numberWidth = TextWidth(r, QStringLiteral("-99999.0000")) + 12;
    for (int c = 1; c <= 3; ++c) {
        SetCellText(r, c, CSpread7::SpreadHeader, S(heads[c - 1]));
        r->SetColWidth(c, std::max(numberWidth, TextWidth(r, S(heads[c - 1])) + 16));
    }
    r->SetColWidth(CSpread7::SpreadHeader,
        std::max(TextWidth(r, S(IDS_CHART_RANGE_X)), TextWidth(r, S(IDS_CHART_RANGE_Y))) + 16);
    if (m_variant == Variant::Srn)
        SetCellText(r, 3, 1, S(IDS_CHART_LOG));
    FitGridToCells(r);

    const QString estimated = S(IDS_CHART_ESTIMATION);
    CSpread7* g = m_colorGrid;
    const int colourWidth = std::max(TextWidth(g, S(IDS_CHART_COLOR)) + 24, 56);
    switch (m_variant) {
    case Variant::Srn: {
        SetCellText(g, 1, CSpread7::SpreadHeader, S(IDS_CHART_SRN_RELATION) + QStringLiteral(" ") + S(IDS_CHART_DATA));
        SetCellText(g, 2, CSpread7::SpreadHeader, S(IDS_CHART_COLOR));
        // The curve names arrive only in FillControls, so a long sample name reserves their width
        // here.
        g->SetColWidth(1, std::max(TextWidth(g, S(IDS_CHART_SRN_RELATION) + QStringLiteral(" ") + S(IDS_CHART_DATA)),
                              TextWidth(g, QStringLiteral("100.00% Data"))) + 16);
        g->SetColWidth(2, colourWidth);
        CSpread7* e = m_colorGrid2;
        SetCellText(e, 1, CSpread7::SpreadHeader,
            S(IDS_CHART_SRN_RELATION) + QStringLiteral(" ") + S(IDS_CHART_INTERPOLATION));
        SetCellText(e, 2, CSpread7::SpreadHeader, S(IDS_CHART_COLOR));
        const char* names[] = {"0.5% ", "2.0%～18.5% ", "20.0% ", "40%～100% "};
        int w = TextWidth(e, S(IDS_CHART_SRN_RELATION) + QStringLiteral(" ") + S(IDS_CHART_INTERPOLATION));
        for (int i = 0; i < 4; ++i) {
            const QString text = QString::fromUtf8(names[i]) + estimated;
            SetCellText(e, 1, i + 1, text);
            w = std::max(w, TextWidth(e, text));
        }
        e->SetColWidth(1, w + 16);
        e->SetColWidth(2, colourWidth);
        FitGridToCells(e);
        break;
    }
    case Variant::SrnLiquid: {
        SetCellText(g, 1, CSpread7::SpreadHeader, S(IDS_CHART_LIQUEFACTION_CURVE));
        SetCellText(g, 2, CSpread7::SpreadHeader, S(IDS_CHART_COLOR));
        const char* ja3[] = {"α ", "β ", "C "};
        const char* en3[] = {" of the α", " of the β", " of the C"};
        int w = TextWidth(g, S(IDS_CHART_LIQUEFACTION_CURVE));
        for (int i = 0; i < 3; ++i) {
            // The word order depends on the language: Japanese puts the symbol before the label,
            // English puts it behind.
            const QString text = ja ? QString::fromUtf8(ja3[i]) + S(IDS_CHART_FITTING_CURVE)
                                    : S(IDS_CHART_FITTING_CURVE) + QString::fromUtf8(en3[i]);
            SetCellText(g, 1, i + 1, text);
            w = std::max(w, TextWidth(g, text));
        }
        g->SetColWidth(1, w + 16);
        g->SetColWidth(2, colourWidth);
        break;
    }
    // This variant has its labels in the row headers and a single colour column, hence column 1
    // here where the others use column 2.
    case Variant::Strain: {
        SetCellText(g, CSpread7::SpreadHeader, 1, S(IDS_CHART_FITTING_CURVE));
        SetCellText(g, CSpread7::SpreadHeader, 2, S(IDS_CHART_EXPERIMENT_DATA));
        SetCellText(g, 1, CSpread7::SpreadHeader, S(IDS_CHART_COLOR));
        g->SetColWidth(CSpread7::SpreadHeader,
            std::max(TextWidth(g, S(IDS_CHART_FITTING_CURVE)), TextWidth(g, S(IDS_CHART_EXPERIMENT_DATA))) + 16);
        g->SetColWidth(1, colourWidth + 24);
        break;
    }
    }
    FitGridToCells(g);
}

void CSetColorDlgBase::OnInitDialog()
{
    // Returning before m_initialised is set lets a later call still do the work once the targets
    // are there.
    if (m_initialised || !m_colours || !m_curves)
        return;
    m_initialised = true;
    // The backups come before FillControls, which may change xMin in the caller's set; taken
    // later, they would hold the changed value and cancelling could not undo it. The curves are
    // copied with their points.
    m_backupColours = std::make_unique<GraphColorSet>();
    m_backupColours->CopyFrom(*m_colours);
    m_backupCurves = std::make_unique<GraphCurveSet>();
    m_backupCurves->CopyFrom(*m_curves, true);

    m_rangeGrid->SetGrayAreaBackColor(kGridArea);
    m_rangeGrid->SetLockBackColor(LOCKED_CELL_GREY);
    // m_colorGrid2 exists in the Srn variant alone and is null in the others.
    for (CSpread7* g : {m_colorGrid, m_colorGrid2}) {
        if (!g)
            continue;
        g->SetGrayAreaBackColor(kGridArea);
        g->SetLockBackColor(kColorLocked);
        // Column 1 holds labels and is locked against typing. In the Strain variant column 1 is
        // the colour itself and stays unlocked.
        if (m_variant != Variant::Strain)
            SetBlockLock(g, 1, 1, 1, g->GetMaxRows(), TRUE);
    }
    // Locked here for good, as UpdateRangeLocks skips this cell.
    if (m_variant == Variant::Srn)
        SetCellLock(m_rangeGrid, 3, 1, TRUE);
    FillControls();
    // Reads the check box, so it has to follow FillControls. It needs its own call because the
    // blocked signal did not reach OnAutoAdjust.
    UpdateRangeLocks();
    PlaceBesideOwner();
}

// Places the window relative to its owner's frame. For Strain an owner at x = 300 and 1000 wide
// gives 1100, near its right edge; the other variants give 300 - 100 = 200. An owner starting left
// of the screen, say at -8, counts as 400 and gives 300. MoveInsideScreen has the last word.
void CSetColorDlgBase::PlaceBesideOwner()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    const QRect r = owner->frameGeometry();
    QPoint at;
    if (m_variant == Variant::Strain) {
        at = QPoint(r.left() + r.width() - 200, r.top());
    } else {
        const int left = r.left() < 0 ? 400 : r.left();
        at = QPoint(left - 100, r.top());
    }
    MoveInsideScreen(this, at);
}

void CSetColorDlgBase::FillRangeCells()
{
    m_filling = true;
    const GraphCurveSet& s = *m_curves;
    SetCellDouble(m_rangeGrid, 1, 1, s.xMin, 4);
    SetCellDouble(m_rangeGrid, 2, 1, s.xMax, 4);
    // Skipped for Srn, or the number would overwrite the log label.
    if (m_variant != Variant::Srn)
        SetCellDouble(m_rangeGrid, 3, 1, s.xStep, 4);
    SetCellDouble(m_rangeGrid, 1, 2, s.yMin, 4);
    SetCellDouble(m_rangeGrid, 2, 2, s.yMax, 4);
    SetCellDouble(m_rangeGrid, 3, 2, s.yStep, 4);
    m_filling = false;
}

// Shows the state of both sets. OnResetColors calls it again, so it must stay repeatable and free
// of user-action side effects.
void CSetColorDlgBase::FillControls()
{
    const bool ja = m_language == LOCALE_JAPANESE;
    {
        const QSignalBlocker filling(m_auto);  // the curve set's value shown, no user action
        m_auto->setChecked(m_curves->autoRange);
    }
    if (m_variant == Variant::Srn && m_curves->xMin == 0)
        m_curves->xMin = 1; // the X axis is logarithmic
    FillRangeCells();
    switch (m_variant) {
    case Variant::Srn:
        // Rows beyond the number of curves get an empty name but still show their colour: with 4
        // curves, rows 5 to 10 have no label.
        for (int row = 1; row <= 10; ++row) {
            QString name;
            if (row <= m_curves->GetCurveCount())
                name = m_curves->GetCurve(row - 1).name + (ja ? QStringLiteral("%データ") : QStringLiteral("% Data"));
            SetCellText(m_colorGrid, 1, row, name);
            SetCellBackColor(m_colorGrid, 2, row, m_colours->SeriesColor(row - 1));
        }
        // Rows 1 to 4 show colours 10 to 13, right after the ten of the data grid.
        for (int row = 1; row <= 4; ++row)
            SetCellBackColor(m_colorGrid2, 2, row, m_colours->Color(9 + row));
        break;
    case Variant::SrnLiquid:
        for (int row = 1; row <= 3; ++row)
            SetCellBackColor(m_colorGrid, 2, row, m_colours->Color(13 + row));
        break;
    case Variant::Strain:
        SetCellBackColor(m_colorGrid, 1, 1, m_colours->Color(17));
        SetCellBackColor(m_colorGrid, 1, 2, m_colours->Color(18));
        break;
    }
}

// Locks the range cells while the box is ticked, since the ranges are then computed and typed
// values would have no effect.
void CSetColorDlgBase::UpdateRangeLocks()
{
    const BOOL lock = m_auto->isChecked() ? TRUE : FALSE;
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col) {
            if (m_variant == Variant::Srn && col == 3 && row == 1)
                continue; // the log axis has no step
            SetCellLock(m_rangeGrid, col, row, lock);
        }
    m_rangeGrid->viewport()->update();
}

// update only queues a repaint of the parent. The signal tells listeners about the change and
// passes on whether the background should be erased.
void CSetColorDlgBase::RedrawOwner(bool erase)
{
    if (QWidget* owner = parentWidget())
        owner->update();
    emit ChartChanged(erase);
}

// Ticking the box computes the ranges from the points and shows them; clearing it takes over the
// cells as they stand as the manual range, so the axes do not jump.
void CSetColorDlgBase::OnAutoAdjust()
{
    if (!m_curves)
        return;
    UpdateRangeLocks();
    GraphCurveSet& s = *m_curves;
    if (m_auto->isChecked()) {
        bool anyX = false;
        double minX = 0, maxX = 0, maxY = 0;
        bool anyY = false;
        // The first point sets all extremes whatever its values, so the starting zeros do not
        // count as data. Both flags stay false when no curve has a point.
        for (const auto& c : s.curves)
            for (const auto& p : c->points) {
                if (!anyX || p->x < minX)
                    minX = p->x;
                if (!anyX || p->x > maxX)
                    maxX = p->x;
                if (!anyY || p->y > maxY)
                    maxY = p->y;
                anyX = anyY = true;
            }
        // Has to come before the SetAutoRange calls, which are ignored while the set is manual.
        s.autoRange = true;
        switch (m_variant) {
        // For a largest N of 600, log10 is 2.78, truncated to 2, so the axis ends at 10^3. Without
        // points, or with none above 0, the X range stays as it was.
        case Variant::Srn:
            s.rebuildCurves = true;
            s.recomputeRange = true;
            // Up to the decade above the largest N.
            if (anyX && maxX > 0)
                s.SetAutoRangeX(minX, std::pow(10.0, std::trunc(std::log10(maxX)) + 1));
            // The set rounds the maximum outward: with a step of 0.05 in force, 0.437 becomes
            // 0.45.
            if (anyY)
                s.SetAutoRangeY(0, maxY);
            break;
        case Variant::SrnLiquid:
            s.rebuildCurves = true;
            s.recomputeRange = true;
            // X is always 0 ... 100 here, whatever the points; with no points Y falls back to a
            // maximum of 0.1.
            s.SetAutoRangeX(0, 100);
            s.SetAutoRangeY(0, anyY ? maxY : 0.1);
            break;
        case Variant::Strain:
            s.SetAutoRangeX(0, 100);
            if (anyY)
                s.SetAutoRangeY(0, maxY);
            break;
        }
        FillRangeCells();
    } else {
        const double xMin = GetCellDouble(m_rangeGrid, 1, 1);
        const double xMax = GetCellDouble(m_rangeGrid, 2, 1);
        // The Srn cell holds the log label, not a number, so the stored step stands in and cannot
        // count as a difference below.
        const double xStep = m_variant == Variant::Srn ? s.xStep : GetCellDouble(m_rangeGrid, 3, 1);
        const double yMin = GetCellDouble(m_rangeGrid, 1, 2);
        const double yMax = GetCellDouble(m_rangeGrid, 2, 2);
        const double yStep = GetCellDouble(m_rangeGrid, 3, 2);
        s.autoRange = false;
        // Compared before the setters run, as afterwards the old values are gone.
        const bool differs = xMin != s.xMin || xMax != s.xMax || xStep != s.xStep || yMin != s.yMin
            || yMax != s.yMax || yStep != s.yStep;
        if (differs && m_variant != Variant::Strain) {
            s.rebuildCurves = true;
            s.recomputeRange = true;
        }
        s.SetRangeX(xMin, xMax, m_variant == Variant::Srn ? 0 : xStep);
        s.SetRangeY(yMin, yMax, yStep);
    }
    RedrawOwner(m_variant == Variant::Strain);
}

// lo and hi are indexed by row - 1 (X, Y) and column - 1 (min, max, step). For Srn, hi[1][2] = 5
// is thus the largest Y step. Its X minimum starts at 0.001 because a logarithmic axis cannot
// reach 0, and its X step entries are not read. Strain takes the last return.
CSetColorDlgBase::Limits CSetColorDlgBase::RangeLimits() const
{
    switch (m_variant) {
    case Variant::Srn: return {{{0.001, 2, 0}, {0, 0.001, 0.001}}, {{9999999, 10000, 0}, {0.999, 10, 5}}};
    case Variant::SrnLiquid: return {{{0, 0.001, 0.001}, {0, 0.001, 0.001}}, {{1000, 10000, 1000}, {99.999, 100, 50}}};
    case Variant::Strain: break;
    }
    return {{{-10, 0, 0.001}, {-10, 0, 0.001}}, {{100, 100, 50}, {1000, 1000, 500}}};
}

// The column does not matter, because each handler reads and checks the whole row. Ignoring
// changes while m_filling is set keeps a corrected cell from calling back in here.
void CSetColorDlgBase::OnRangeChange(int col, int row)
{
    (void)col;
    if (m_filling || !m_curves || (row != 1 && row != 2))
        return;
    if (m_variant == Variant::Srn)
        OnRangeChangeSrn(row);
    else
        OnRangeChangeLinear(row);
}

// Brings every value of the row within its limits, writes the corrected ones back and applies the
// row at once. A typed X minimum of 0 becomes 0.001 in both the cell and the set.
void CSetColorDlgBase::OnRangeChangeSrn(int row)
{
    GraphCurveSet& s = *m_curves;
    const Limits lim = RangeLimits();
    const int r = row - 1;
    // Row 1 has two numbers, as its third cell is the log label.
    const int count = row == 1 ? 2 : 3;
    double v[3] = {GetCellDouble(m_rangeGrid, 1, row), GetCellDouble(m_rangeGrid, 2, row),
        row == 2 ? GetCellDouble(m_rangeGrid, 3, row) : 0};
    const double cur[3] = {row == 1 ? s.xMin : s.yMin, row == 1 ? s.xMax : s.yMax, row == 1 ? 0 : s.yStep};
    bool same = true;
    for (int i = 0; i < count; ++i)
        same = same && v[i] == cur[i];
    // An edit that ends with the same numbers must not switch the set to manual or trigger a
    // rebuild.
    if (same)
        return;
    bool corrected[3] = {false, false, false};
    bool anyCorrected = false;
    for (int i = 0; i < count; ++i) {
        if (v[i] < lim.lo[r][i]) {
            v[i] = lim.lo[r][i];
            corrected[i] = true;
        } else if (v[i] > lim.hi[r][i]) {
            v[i] = lim.hi[r][i];
            corrected[i] = true;
        }
        anyCorrected = anyCorrected || corrected[i];
    }
    if (!anyCorrected && v[1] < v[0]) {
        // A minimum of 500 with a maximum of 10 is taken as the range 10 ... 500, and both cells
        // are rewritten.
        std::swap(v[0], v[1]);
        corrected[0] = corrected[1] = true;
    }
    m_filling = true;
    for (int i = 0; i < count; ++i)
        if (corrected[i])
            SetCellDouble(m_rangeGrid, i + 1, row, v[i], 4);
    m_filling = false;
    // A typed range means manual mode, and SetRangeX and SetRangeY would be ignored with autoRange
    // still on.
    s.autoRange = false;
    if (row == 1)
        s.SetRangeX(v[0], v[1], 0);
    else
        s.SetRangeY(v[0], v[1], v[2]);
    s.rebuildCurves = true;
    s.recomputeRange = true;
    RedrawOwner(false);
}

// Handles the two variants with a linear X axis, where all three cells of a row are numbers.
// Unlike the Srn handler it stops at a value out of limits: a Strain Y maximum of 1500 turns its
// cell into 1000, while the set keeps its old range.
void CSetColorDlgBase::OnRangeChangeLinear(int row)
{
    GraphCurveSet& s = *m_curves;
    const Limits lim = RangeLimits();
    const int r = row - 1;
    double v[3] = {GetCellDouble(m_rangeGrid, 1, row), GetCellDouble(m_rangeGrid, 2, row),
        GetCellDouble(m_rangeGrid, 3, row)};
    const double cur[3] = {row == 1 ? s.xMin : s.yMin, row == 1 ? s.xMax : s.yMax, row == 1 ? s.xStep : s.yStep};
    if (v[0] == cur[0] && v[1] == cur[1] && v[2] == cur[2])
        return;
    // The first value out of its limits is corrected in its cell, and that is all.
    for (int i = 0; i < 3; ++i) {
        if (v[i] < lim.lo[r][i] || v[i] > lim.hi[r][i]) {
            m_filling = true;
            SetCellDouble(m_rangeGrid, i + 1, row, v[i] < lim.lo[r][i] ? lim.lo[r][i] : lim.hi[r][i], 4);
            m_filling = false;
            return;
        }
    }
    if (v[1] < v[0]) {
        // The swapped pair goes back into the cells under m_filling, so that they show the order
        // the set receives.
        std::swap(v[0], v[1]);
        m_filling = true;
        SetCellDouble(m_rangeGrid, 1, row, v[0], 4);
        SetCellDouble(m_rangeGrid, 2, row, v[1], 4);
        m_filling = false;
    }
    s.autoRange = false;
    if (row == 1)
        s.SetRangeX(v[0], v[1], v[2]);
    else
        s.SetRangeY(v[0], v[1], v[2]);
    // Srn does not come through here, so this leaves Strain, which needs just the redraw with its
    // new range.
    if (m_variant == Variant::SrnLiquid) {
        s.rebuildCurves = true;
        s.recomputeRange = true;
    }
    RedrawOwner(false);
}

// Gives the index of the colour a cell stands for, the reverse of the rows in FillControls: row 3
// of the second Srn grid is 9 + 3 = 12, row 2 of Strain is 18. Headers, label cells and rows
// beyond the list give -1, which the click handler takes as nothing to do.
int CSetColorDlgBase::ColorIndexOfCell(const CSpread7* grid, int col, int row) const
{
    if (row < 1 || !grid)
        return -1;
    switch (m_variant) {
    case Variant::Srn:
        if (col != 2)
            return -1;
        if (grid == m_colorGrid && row <= 10)
            return row - 1;
        if (grid == m_colorGrid2 && row <= 4)
            return 9 + row;
        return -1;
    case Variant::SrnLiquid:
        return grid == m_colorGrid && col == 2 && row <= 3 ? 13 + row : -1;
    case Variant::Strain:
        return grid == m_colorGrid && col == 1 && row <= 2 ? 16 + row : -1;
    }
    return -1;
}

void CSetColorDlgBase::OnColorCellClick(CSpread7* grid, int col, int row)
{
    const int index = ColorIndexOfCell(grid, col, row);
    if (index < 0 || !m_colours)
        return;
    // Starts from the colour the cell shows. Leaving the colour dialog without OK changes neither
    // the cell nor the set.
    QColorDialog dialog(ToQColor(GetCellBackColor(grid, col, row)), this);
    const int result = m_language == LOCALE_JAPANESE ? DoModalJapanese(dialog) : DoModalEnglish(dialog);
    if (result != IDOK)
        return;
    const COLORREF chosen = ToColorRef(dialog.selectedColor());
    SetCellBackColor(grid, col, row, chosen);
    // A curve holds a colour value of its own, so changing the set alone would not recolour it;
    // the rebuild flag goes up along with the new colour.
    m_colours->SetColor(index, chosen);
    if (m_curves)
        m_curves->rebuildCurves = true;
    RedrawOwner(false);
}

void CSetColorDlgBase::OnResetColors()
{
    if (!m_colours || !m_curves)
        return;
    // A copy from before Load tells whether it changed anything; if not, cells and chart are left
    // alone. The backup is not touched, so cancelling still brings back the colours from before
    // the dialog opened.
    GraphColorSet before;
    before.CopyFrom(*m_colours);
    m_colours->Load();
    if (m_colours->Equals(before))
        return;
    FillControls();
    if (m_variant != Variant::Strain)
        m_curves->rebuildCurves = true;
    RedrawOwner(false);
}

// The changes are already in the caller's sets, so all that remains is to report through the flag
// that the dialog was confirmed.
void CSetColorDlgBase::OnOK()
{
    if (m_unchanged)
        *m_unchanged = false;
    accept();
}

void CSetColorDlgBase::OnCancel()
{
    reject();
}

// Cancel, Escape and the close box all put back what the dialog found.
void CSetColorDlgBase::reject()
{
    RestoreBackups();
    // Comes after the restore, so that the owner paints the old state again and not the edited
    // one.
    RedrawOwner(true);
    QDialog::reject();
}

// Does nothing if OnInitDialog never got as far as taking the backups. CopyFrom leaves
// rebuildCurves and recomputeRange alone, so a flag still raised by an edit stays raised after the
// restore.
void CSetColorDlgBase::RestoreBackups()
{
    if (!m_backupColours || !m_colours || !m_curves)
        return;
    m_colours->CopyFrom(*m_backupColours);
    m_curves->CopyFrom(*m_backupCurves, false);
    // The curves are put back in place when the count is the same, so that
    // whoever points at one keeps a valid curve.
    if (m_curves->GetCurveCount() == m_backupCurves->GetCurveCount()) {
        // Each curve gets its name, colour and points back while the object itself stays the same.
        for (int i = 0; i < m_curves->GetCurveCount(); ++i)
            m_curves->GetCurve(i).CopyFrom(m_backupCurves->GetCurve(i), true);
    } else {
        // With a different count the curves are copied as a whole, so pointers to the earlier ones
        // can no longer be relied on.
        m_curves->CopyFrom(*m_backupCurves, true);
    }
}
