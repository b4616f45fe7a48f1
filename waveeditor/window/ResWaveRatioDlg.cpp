/*
 * Edits the simple distribution of response ratios over the height, in one of four models, and
 * draws it on the section. Refresh fills the radios and the grid from the wave data, and Store
 * reads the grid back, colours the rejected cells and hands the accepted rows to the data. Edits,
 * inserted or deleted rows and a change of model all go through Store, followed by Refresh where
 * the rows themselves must be rebuilt. The marks kept by the last Store let the drawing find the
 * stored row that belongs to the active grid row. Two guards, m_updating and the grid's Change
 * event switch, keep a refresh from being taken for user input.
 */
#include "ResWaveRatioDlg.h"
#include "DC.h"
#include "ExpEdit.h"
#include "GraphContext.h"
#include "GridCells.h"
#include "KoResData.h"
#include "NoValue.h"
#include "ResWavePageRules.h"
#include "ResWaveStrings.h"
#include "ResWaveWidgets.h"
#include "SectionFigure.h"
#include "Spread7.h"
#include "WaveGraphFrame.h"
#include "WindowHelpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// A COLORREF has red in its lowest byte, so this is red 255 with green and blue 220.
constexpr COLORREF kPink = 0xDCDCFF;
constexpr COLORREF kSectionOutline = 0xD2D2D2;
constexpr COLORREF kScaleColour = 0xFF7878;
// Grid columns and data rows count from 1, while the vectors behind them count from 0.
constexpr int kColPlace = 1, kColElevation = 2, kColRatio = 3;
const QString kDash = QStringLiteral(u"－");

} // namespace

// Builds the controls in dialog units and without a model; the grid stays empty until SetModel and
// Refresh.
CResWaveRatioDlg::CResWaveRatioDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    m_combo = new QComboBox(this);
    SetDlgCtrlID(m_combo, 1135);
    m_combo->setGeometry(at(395, 7, 150, 14));
    m_combo->hide();

    const RwText captions[3] = {RwText::Axis, RwText::Crest, RwText::Base};
    const char* symbols[3] = {"x", "Ytop", "Ysurf"};
    const int ids[3] = {1111, 1112, 1113};
    const int captionIds[3] = {1110, 1114, 1115};
    for (int k = 0; k < 3; ++k) {
        // The third row sits one unit lower, so the rows start at 7, 24 and 42.
        const int y = 7 + 17 * k + (k == 2 ? 1 : 0);
        QLabel* caption = MakeLabel(this, ResWaveText(captions[k]), QRect(7, y + 1, 48, 10));
        SetDlgCtrlID(caption, captionIds[k]);
        MakeLabel(this, QLatin1String(symbols[k]), QRect(58, y + 1, 25, 10));
        m_edits[k] = new CExpEdit(this);
        SetDlgCtrlID(m_edits[k], ids[k]);
        m_edits[k]->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
        m_edits[k]->setReadOnly(true);
        // Read-only edits would still take the focus; without it the Tab key passes them by.
        m_edits[k]->setFocusPolicy(Qt::NoFocus);
        m_edits[k]->setGeometry(at(85, y, 42, 12));
        m_edits[k]->setAccessibleName(ResWaveText(captions[k]));
        MakeLabel(this, QStringLiteral("(m)"), QRect(130, y + 1, 16, 10));
    }

    auto* group = new QGroupBox(ResWaveText(RwText::RatioModel), this);
    group->setGeometry(at(7, 59, 134, 40));
    const RwText models[4] = {RwText::ModelConstant, RwText::ModelLinear, RwText::ModelBilinear,
                              RwText::ModelArbitrary};
    // The position in this array is the model number used throughout: 0 constant, 1 linear, 2
    // bilinear, 3 arbitrary. Reordering it would change what stored data means.
    for (int k = 0; k < 4; ++k) {
        m_models[k] = new QRadioButton(ResWaveText(models[k]), group);
        SetDlgCtrlID(m_models[k], 1136 + k);
        // The radios are children of the group, so these coordinates are relative to it. They fill
        // two rows of two: model 2 goes to (8, 24), model 3 to (70, 24).
        m_models[k]->setGeometry(MapDialogRect(this, QRect(8 + 62 * (k % 2), 11 + 13 * (k / 2), 60, 12)));
        // toggled rather than clicked: a press through the accessibility tree
        // or the arrow keys checks the radio as a click does.
        connect(m_models[k], &QRadioButton::toggled, this, [this, k](bool on) {
            // A change of choice fires toggled twice, once for the radio going off and once for
            // the one going on; only the latter may store. m_updating silences the radios while
            // code sets them.
            if (on && !m_updating)
                OnModelClicked(k);
        });
    }
    m_insert = new QPushButton(ResWaveText(RwText::InsertRow), this);
    SetDlgCtrlID(m_insert, 1140);
    m_insert->setGeometry(at(90, 104, 25, 14));
    m_delete = new QPushButton(ResWaveText(RwText::DeleteRow), this);
    SetDlgCtrlID(m_delete, 1141);
    m_delete->setGeometry(at(116, 104, 25, 14));
    for (QPushButton* b : {m_insert, m_delete})
        b->setAutoDefault(false);
    connect(m_insert, &QPushButton::clicked, this, &CResWaveRatioDlg::OnInsert);
    connect(m_delete, &QPushButton::clicked, this, &CResWaveRatioDlg::OnDelete);

    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, 1122);
    m_grid->SetMaxCols(3);
    m_grid->SetMaxRows(0);
    SetCellText(m_grid, kColPlace, CSpread7::SpreadHeader, ResWaveText(RwText::Position));
    SetCellText(m_grid, kColElevation, CSpread7::SpreadHeader, ResWaveText(RwText::Height));
    SetCellText(m_grid, kColRatio, CSpread7::SpreadHeader, ResWaveText(RwText::Ratio));
    m_grid->SetLockBackColor(kResWaveGridColour2);
    m_grid->SetGrayAreaBackColor(kResWaveGridColour);
    SetCellLock(m_grid, kColPlace, -1, TRUE);
    m_grid->setGeometry(at(7, 123, 134, 198));
    m_grid->verticalHeader()->setFixedWidth(26);
    m_grid->SetColWidth(kColPlace, 44);
    m_grid->SetColWidth(kColElevation, 76);
    m_grid->SetColWidth(kColRatio, 70);
    connect(m_grid, &CSpread7::Change, this, &CResWaveRatioDlg::OnCellChanged);
    connect(m_grid, &CSpread7::LeaveCell, this, [this](int, int, int, int newRow) {
        // The buttons must follow the row being entered, so that row is passed on instead of
        // asking the grid for its active one. A row below 1 is no data row and leaves them as they
        // are.
        if (newRow >= 1)
            UpdateButtons(newRow);
        m_graph->update();
    });
    connect(m_grid, &CSpread7::Click, this, [this](int, int) { m_graph->update(); });
    connect(m_grid, &CSpread7::KeyUp, this, [this](int*, int) { m_graph->update(); });

    m_graph = new WaveGraphFrame(this);
    SetDlgCtrlID(m_graph, 1133);
    m_graph->setGeometry(at(154, 7, 391, 326));
    m_graph->SetPainter([this](CDC& dc, const QRect& frame) { Draw(dc, frame); });

    m_note = MakeLabel(this, ResWaveText(RwText::ComputedRatioNote), QRect(7, 323, 140, 10));
    SetDlgCtrlID(m_note, 1116);
    m_note->hide();

    const QRect page = at(0, 0, 552, 340);
    resize(page.size());
    // Measured to the last pixel inside the graph, as LayoutControls uses it: page width 800 and
    // right() 790 give 10, so at width 1000 right() becomes 990.
    m_graphRightGap = page.width() - m_graph->geometry().right();
    for (int i = 0; i < 20; ++i)
        m_layerColours.Add(static_cast<int>(kWhite));
    UpdateButtons(m_grid->GetMaxRows());
}

// Keeps the pointer without owning it and shows nothing yet; Refresh must follow.
void CResWaveRatioDlg::SetModel(clsKoResData* data) { m_data = data; }

// Returns -1 while no radio is checked, as before the first Refresh. Store then writes nothing,
// and inserting and deleting are off.
int CResWaveRatioDlg::CheckedModel() const
{
    for (int k = 0; k < 4; ++k) {
        if (m_models[k]->isChecked())
            return k;
    }
    return -1;
}

// Rebuilds the whole grid from the stored rows, so values that Store had left out disappear from
// it. Settings for whole columns come first and those for single cells after them, as exceptions.
void CResWaveRatioDlg::Refresh()
{
    if (!m_data)
        return;
    // Otherwise each cell filled below could reach OnCellChanged and store a half-filled grid over
    // the data.
    m_grid->SetEventEnabled(CSpread7::EventChange, false);
    // The grid now shows exactly the stored rows, so the old marks no longer apply; without marks
    // HighlightedRow counts the rows one to one.
    m_marks.clear();
    ClearCells(m_grid, 1, 1, m_grid->GetMaxCols(), m_grid->GetMaxRows());
    m_grid->SetMaxRows(0);
    const clsKoResWave w = m_data->m_ResWave;
    m_edits[0]->SetDouble(w.m_Position);
    m_edits[1]->SetDouble(w.m_CrestY);
    m_edits[2]->SetDouble(w.m_BaseY);
    m_updating = true;
    for (int k = 0; k < 4; ++k)
        m_models[k]->setChecked(k == w.m_Model);
    m_updating = false;
    const int n = w.GetRatioCount();
    SetCellNumberType(m_grid, kColElevation, -1, 3, -9999.999, 9999.999);
    SetCellNumberType(m_grid, kColRatio, -1, 3, -9999.999, 9999.999);
    // Heights can be typed only in the arbitrary model.
    SetCellLock(m_grid, kColElevation, -1, w.m_Model == 3 ? FALSE : TRUE);
    SetCellLock(m_grid, kColRatio, -1, FALSE);
    m_grid->SetMaxRows(n);
    // The middle ratio of the bilinear model is derived, so it is shown but cannot be typed.
    if (w.m_Model == 2 && n >= 3)
        SetCellLock(m_grid, kColRatio, 2, TRUE);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const clsKoRatio& r = w.m_Ratios[static_cast<size_t>(i)];
        // The heights of the first and last rows stay locked even in the arbitrary model. A single
        // row takes this branch and is never labelled as the base.
        if (i == 0) {
            SetCellText(m_grid, kColPlace, row, w.m_Model == 0 ? kDash : ResWaveText(RwText::CrestLabel));
            SetCellLock(m_grid, kColElevation, row, TRUE);
        } else if (i == n - 1) {
            SetCellText(m_grid, kColPlace, row, ResWaveText(RwText::BaseLabel));
            SetCellLock(m_grid, kColElevation, row, TRUE);
        }
        SetCellDouble(m_grid, kColElevation, row, r.m_Elevation, 3);
        // The constant model has no height to show. The cell must become a text cell before the
        // dash goes in, since the column was set up for numbers.
        if (i == 0 && w.m_Model == 0) {
            m_grid->SetCol(kColElevation);
            m_grid->SetRow(row);
            m_grid->SetCellType(CSpread7::TypeEdit);
            SetCellText(m_grid, kColElevation, row, kDash);
        }
        SetCellDouble(m_grid, kColRatio, row, r.m_Ratio, 3);
    }
    m_grid->SetEventEnabled(CSpread7::EventChange, true);
    m_note->setVisible(ComputedRatiosInUse(*m_data));
    // Passing the last row leaves the delete button off until another row is entered. The call
    // also locks the end ratios, which has to come after the column was unlocked above.
    UpdateButtons(n);
    m_graph->update();
}

// Does not refill the grid, so a rejected value stays visible in pink for the user to correct
// while the data receives only the accepted rows.
void CResWaveRatioDlg::Store()
{
    const int model = CheckedModel();
    if (!m_data || model < 0)
        return;
    const int n = m_grid->GetMaxRows();
    // The rows are gathered unfiltered, which gives one mark for each grid row at index row - 1.
    std::vector<RatioGridRow> grid(static_cast<size_t>(n));
    for (int row = 1; row <= n; ++row)
        grid[static_cast<size_t>(row - 1)] = {GetCellDouble(m_grid, kColElevation, row),
                                              GetCellDouble(m_grid, kColRatio, row)};
    const clsKoResWave& w = m_data->m_ResWave;
    const RatioRowsRead read = ReadRatioRows(model, grid, w.m_CrestY, w.m_BaseY);
    // Pink for a cell that keeps its row out; the others as they look when
    // fine (locked cells in the grid's locked colour).
    auto paint = [this](int col, int row, bool bad) {
        const COLORREF fine = m_grid->CellLocked(col, row) ? kResWaveGridColour2 : kWhite;
        SetCellBackColor(m_grid, col, row, bad ? kPink : fine);
    };
    for (int row = 1; row <= n; ++row) {
        const RatioCellMarks& m = read.marks[static_cast<size_t>(row - 1)];
        // The constant model uses only the ratio of row 1; its height cell holds a dash and gets
        // no verdict.
        if (model != 0)
            paint(kColElevation, row, m.elevationBad);
        if (model != 0 || row == 1)
            paint(kColRatio, row, m.ratioBad);
    }
    m_marks = read.marks;
    StoreRatioRows(*m_data, model, read.rows);
}

// With five rows of which row 2 was rejected, active row 4 gives index 2, because only rows 1 and
// 3 count before it. Active row 2 gives -1.
int CResWaveRatioDlg::HighlightedRow() const
{
    // The active grid row among the stored rows: the rows left out before it
    // do not count, and a row left out itself has no marker.
    const int active = m_grid->GetActiveRow();
    if (active < 1 || active > m_grid->GetMaxRows())
        return -1;
    // The marks belong to another state of the grid, as right after Refresh, so no row is skipped.
    if (m_marks.size() != static_cast<size_t>(m_grid->GetMaxRows()))
        return active - 1;
    int index = 0;
    for (int row = 1; row < active; ++row) {
        const RatioCellMarks& m = m_marks[static_cast<size_t>(row - 1)];
        if (!m.elevationBad && !m.ratioBad)
            ++index;
    }
    const RatioCellMarks& own = m_marks[static_cast<size_t>(active - 1)];
    return own.elevationBad || own.ratioBad ? -1 : index;
}

// Takes the row as a parameter because LeaveCell announces the new row itself.
void CResWaveRatioDlg::UpdateButtons(int activeRow)
{
    const bool arbitrary = CheckedModel() == 3;
    const int n = m_grid->GetMaxRows();
    m_insert->setEnabled(arbitrary);
    // The crest and base rows cannot be deleted: of four rows only 2 and 3 qualify.
    m_delete->setEnabled(arbitrary && activeRow > 1 && activeRow < n);
    if (!m_data || n == 0)
        return;
    // Computed ratios at the two ends must not be overtyped. With a single row both calls reach
    // the same cell.
    const BOOL locked = ComputedRatiosInUse(*m_data) ? TRUE : FALSE;
    SetCellLock(m_grid, kColRatio, 1, locked);
    SetCellLock(m_grid, kColRatio, n, locked);
}

// Store must come first: it reads the grid under the newly checked model, and Refresh then builds
// the rows and locks of that model. The other way round, Refresh would set the radio back to the
// stored model.
void CResWaveRatioDlg::OnModelClicked(int model)
{
    m_updating = true;
    for (int k = 0; k < 4; ++k)
        m_models[k]->setChecked(k == model);
    m_updating = false;
    Store();
    Refresh();
    UpdateButtons(m_grid->GetMaxRows());
    m_graph->update();
}

void CResWaveRatioDlg::OnInsert()
{
    if (!m_data || CheckedModel() != 3)
        return;
    const int n = m_grid->GetMaxRows();
    const int at = RatioInsertRow(n, m_grid->GetActiveRow());
    // The grid grows before the insertion so that the rows pushed down have room and the base row
    // is not lost.
    m_grid->SetMaxRows(n + 1);
    m_grid->InsertRows(at, 1);
    if (m_data->m_ResWave.GetRatioCount() >= 2) {
        const clsKoResWave& w = m_data->m_ResWave;
        // A new height must lie between base and crest; min and max put the limits in order
        // whichever of the two is higher.
        SetCellNumberType(m_grid, kColElevation, at, 3, std::min(w.m_BaseY, w.m_CrestY),
                          std::max(w.m_BaseY, w.m_CrestY));
    }
    // Storing at once also brings m_marks to the new row count, which HighlightedRow relies on.
    Store();
    UpdateButtons(m_grid->GetActiveRow());
    m_graph->update();
}

void CResWaveRatioDlg::OnDelete()
{
    const int n = m_grid->GetMaxRows();
    const int a = m_grid->GetActiveRow();
    if (!m_data || CheckedModel() != 3 || !RatioDeleteAllowed(n, a))
        return;
    m_grid->DeleteRows(a, 1);
    // Deleting moves the lower rows up, and the spare row at the end is then cut off.
    m_grid->SetMaxRows(n - 1);
    Store();
    UpdateButtons(m_grid->GetActiveRow());
    m_graph->update();
}

// Changes in the header or the place column are ignored, and a changed height counts only in the
// arbitrary model, the one where heights can be typed.
void CResWaveRatioDlg::OnCellChanged(int col, int row)
{
    if (!m_data || row < 1)
        return;
    if (col == kColElevation) {
        if (CheckedModel() == 3) {
            Store();
            m_graph->update();
        }
    } else if (col == kColRatio) {
        Store();
        if (CheckedModel() == 2) {
            // The derived break ratio follows at once.
            Refresh();
            // Refresh emptied the marks and reloaded the grid, so a second Store reads the derived
            // ratio with the rest and sets marks and colours again.
            Store();
        }
        m_graph->update();
    }
}

void CResWaveRatioDlg::LayoutControls()
{
    const QRect client = rect();
    // Distances given in dialog units become pixels here, so the gaps grow with the font.
    auto units = [this](int cx, int cy) { return MapDialogRect(this, QRect(0, 0, cx, cy)).size(); };
    // The graph keeps its left edge and its distance to the right edge.
    QRect g = m_graph->geometry();
    // The lower bounds keep the graph's right and bottom edges beyond its left and top in a very
    // small window.
    g.setRight(std::max(client.width() - m_graphRightGap, g.left() + 50));
    g.setBottom(std::max(client.height() - units(1, 22).height(), g.top() + 50));
    m_graph->setGeometry(g);
    m_combo->move(client.width() - units(10, 1).width() - m_combo->width(), m_combo->y());
    QRect grid = m_grid->geometry();
    // The grid ends 33 units above the bottom edge and the note starts at 29, which leaves 4 units
    // between them.
    grid.setBottom(std::max(client.height() - units(1, 33).height(), grid.top() + 40));
    m_grid->setGeometry(grid);
    m_note->move(m_note->x(), client.height() - units(1, 29).height());
}

void CResWaveRatioDlg::Draw(CDC& dc, const QRect& frame)
{
    // The background is painted before the model test, so a page without data shows an empty white
    // frame.
    dc.FillSolidRect(frame.left(), frame.top(), frame.width(), frame.height(), kWhite);
    if (!m_data)
        return;
    const clsKoResData& d = *m_data;
    const clsKoResWave& w = d.m_ResWave;
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetScreenMode();
    ctx.frameRect = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    ctx.outerRect = ctx.frameRect;
    // The view runs from the axis to 2.8 times the section height: crest 30 and base 10 give 56.
    // Equal heights would give no width at all, so 1 is used then.
    double width = 2.8 * std::fabs(w.m_CrestY - w.m_BaseY);
    if (width < 0.01)
        width = 1;
    ctx.SetWorldRange(w.m_Position, w.m_BaseY, w.m_Position + width, w.m_CrestY);
    ctx.ApplyMargin();
    ctx.FitAspectHeight();
    DrawSectionLayers(ctx, d, m_layerColours, kSectionOutline);
    DrawSectionYLabels(ctx, 0, 0, 0, kScaleColour);
    DrawSectionWaterLevel(ctx, d);
    // The distribution is drawn from the stored rows, so it needs the index among those and not
    // the active grid row.
    DrawSimpleRatioDistribution(ctx, d, HighlightedRow());
    DrawEmbankmentMarks(ctx, d, 0, 0, false);
}
