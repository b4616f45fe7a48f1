/*
 * Shows the acceleration record held in the model as an editable table with statistics and a
 * graph, and writes edits back to it. Refresh copies the model to the controls and Store copies
 * them back. Row edits change the grid first and then go through AfterStructuralEdit, while a
 * typed cell or a loaded file reaches the record directly. After either, NotifyWaveChanged must
 * run on the updated record and the cached series must be dropped before anything is redrawn. The
 * series are built on demand by EnsureSeries, mostly from the graph's painter. m_suppressChange
 * keeps the page's own cell writes from being taken for typing.
 */
#include "ResWaveInputWaveDlg.h"
#include "DC.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GraphContext.h"
#include "GridCells.h"
#include "KoResData.h"
#include "MessageBox.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ResWaveCore.h"
#include "ResWaveIds.h"
#include "ResWaveStrings.h"
#include "ResWaveWidgets.h"
#include "ResponseAnalysisSetting.h"
#include "SetColorWaveDlg.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WaveGraphFrame.h"
#include "WaveformGraph.h"
#include "WindowHelpers.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const QString kDash = QStringLiteral(u"－");
const QString kDashBlanks = QStringLiteral(u"－     ");

} // namespace

CResWaveInputWaveDlg::CResWaveInputWaveDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    m_load = new QPushButton(ResWaveText(RwText::LoadWave), this);
    SetDlgCtrlID(m_load, 1120);
    m_load->setGeometry(at(7, 7, 70, 14));
    m_load->setToolTip(ResWaveText(RwText::LoadTip));
    m_save = new QPushButton(ResWaveText(RwText::SaveWave), this);
    SetDlgCtrlID(m_save, 1121);
    m_save->setGeometry(at(81, 7, 70, 14));
    m_save->setToolTip(ResWaveText(RwText::SaveTip));
    MakeLabel(this, ResWaveText(RwText::SampleCount), QRect(7, 28, 50, 10));
    m_count = new CExpEdit(this);
    SetDlgCtrlID(m_count, 1116);
    m_count->SetIntInput(7, 0, 1000000, NO_VALUE_INT);
    m_count->setReadOnly(true);
    m_count->setGeometry(at(60, 26, 50, 12));
    MakeLabel(this, ResWaveText(RwText::TimeStep), QRect(7, 44, 50, 10));
    m_timeStep = new CExpEdit(this);
    SetDlgCtrlID(m_timeStep, 1117);
    m_timeStep->SetRealInput(8, 5, 0.00001, 99.99999, NO_VALUE);
    m_timeStep->setGeometry(at(60, 42, 50, 12));
    MakeLabel(this, ResWaveText(RwText::SecondsUnit), QRect(113, 44, 30, 10));
    m_table = new CSpread7(this);
    SetDlgCtrlID(m_table, 1122);
    m_table->SetMaxCols(2);
    m_table->SetMaxRows(0);
    SetCellText(m_table, 1, CSpread7::SpreadHeader, ResWaveText(RwText::TimeColumn));
    SetCellText(m_table, 2, CSpread7::SpreadHeader, ResWaveText(RwText::AccelerationColumn));
    // The time column is locked because its values follow from the row number and the time step;
    // Store reads column 2 alone.
    SetCellLock(m_table, 1, -1, TRUE);
    SetCellBackColor(m_table, 1, -1, kResWaveGridColour2);
    m_table->setGeometry(at(7, 60, 140, 266));
    m_table->SetColWidth(1, 80);
    m_table->SetColWidth(2, 110);
    // Both the grid and its viewport are watched: the context menu may arrive at either, while the
    // key handling in eventFilter accepts the grid itself.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    connect(m_table, &CSpread7::Change, this, &CResWaveInputWaveDlg::OnCellChanged);

    MakeGraphKindGroup(this, QRect(152, 7, 380, 29), m_kinds);
    for (int k = 0; k < 3; ++k) {
        // A switch toggles two buttons, the one going off and the one going on; reacting to the
        // latter gives one repaint per switch.
        connect(m_kinds[k], &QRadioButton::toggled, this, [this](bool on) { if (on) m_graph->repaint(); });
    }
    m_caption = MakeLabel(this, ResWaveText(RwText::WaveData), QRect(152, 55, 100, 10));
    SetDlgCtrlID(m_caption, 1128);
    m_copyGraph = MakeSmallButton(this, 0, ResWaveText(RwText::CopyGraph));
    SetDlgCtrlID(m_copyGraph, 1080);
    m_graphSettings = MakeSmallButton(this, 1, ResWaveText(RwText::DrawingSettings));
    SetDlgCtrlID(m_graphSettings, 1091);
    m_copyGraph->setGeometry(at(515, 50, 14, 14));
    m_graphSettings->setGeometry(at(531, 50, 14, 14));
    connect(m_copyGraph, &QPushButton::clicked, this, &CResWaveInputWaveDlg::OnCopyGraph);
    connect(m_graphSettings, &QPushButton::clicked, this, &CResWaveInputWaveDlg::OnGraphSettings);
    m_graph = new WaveGraphFrame(this);
    SetDlgCtrlID(m_graph, 1130);
    m_graph->setGeometry(at(152, 66, 393, 200));
    m_graph->SetPainter([this](CDC& dc, const QRect& frame) { DrawGraph(dc, frame); });

    m_peaks = MakePeakGrid(this, QRect(152, 277, 165, 48));
    m_fourier = new CSpread7(this);
    SetDlgCtrlID(m_fourier, 1144);
    SetUpDisplayGrid(m_fourier, 1, 3);
    SetCellText(m_fourier, CSpread7::SpreadHeader, 1, ResWaveText(RwText::MaxFourier));
    SetCellText(m_fourier, CSpread7::SpreadHeader, 2, ResWaveText(RwText::FourierBand));
    SetCellText(m_fourier, CSpread7::SpreadHeader, 3, ResWaveText(RwText::Fmed));
    m_fourier->horizontalHeader()->hide();
    m_fourier->setGeometry(at(325, 277, 220, 48));
    for (CSpread7* g : {m_peaks, m_fourier})
        g->setFocusPolicy(Qt::NoFocus);
    FitDisplayGrid(m_peaks, 110, 75);
    FitDisplayGrid(m_fourier, 200, 75);
    // Placed from the fitted width of the peak table, so this must come after both FitDisplayGrid
    // calls.
    m_fourier->move(m_peaks->geometry().right() + 12, m_fourier->y());
    // Pixels between the graph's bottom and the page's bottom at design size. LayoutControls keeps
    // this distance, which leaves room for the two tables below the graph.
    m_bottomGap = MapDialogRect(this, QRect(0, 0, 552, 340)).height() - m_graph->geometry().bottom();

    connect(m_load, &QPushButton::clicked, this, [this] { LoadWave(); });
    connect(m_save, &QPushButton::clicked, this, [this] { SaveWave(); });
    connect(m_timeStep, &CExpEdit::KillFocus, this, &CResWaveInputWaveDlg::OnTimeStepChanged);
    // Comes last because it needs the radio buttons and the graph to exist.
    SetGraphKind(0);
}

CResWaveInputWaveDlg::~CResWaveInputWaveDlg() = default;

// Keeps both pointers without owning them, so the model must outlive its use here. A null data
// pointer is ignored and the former model stays. The series go because they were built from the
// former record; the controls keep their contents until Refresh.
void CResWaveInputWaveDlg::SetData(clsKoResData* data, ResponseAnalysisSetting* settings)
{
    if (!data)
        return;
    m_data = data;
    m_settings = settings;
    DropGraphSeries();
}

// Gives 0 to 2 in the order of the radio buttons, or -1 when none is checked; callers test for the
// negative value before indexing with it.
int CResWaveInputWaveDlg::GetGraphKind() const
{
    int kind = -1;
    for (int k = 0; k < 3; ++k) {
        if (m_kinds[k]->isChecked())
            kind = k;
    }
    return kind;
}

void CResWaveInputWaveDlg::SetGraphKind(int kind)
{
    // With the signals blocked the toggled handler does not repaint at once; the update below asks
    // for a single paint instead.
    const QSignalBlocker b0(m_kinds[0]), b1(m_kinds[1]), b2(m_kinds[2]);  // the page's own choice
    for (int k = 0; k < 3; ++k)
        m_kinds[k]->setChecked(k == kind);
    m_graph->update();
}

void CResWaveInputWaveDlg::DropGraphSeries()
{
    for (auto& s : m_series)
        s.reset();
}

// Rewrites the whole table from the record, one row a sample. Callers must have checked m_data.
// Times count from zero: with a step of 0.01, sample index 2 goes to row 3 with the time 0.02.
void CResWaveInputWaveDlg::FillTable()
{
    const clsKoResWave& w = m_data->m_ResWave;
    // Without this flag the cell writes could come back through OnCellChanged and recompute the
    // derived data during the fill.
    m_suppressChange = true;
    m_table->setUpdatesEnabled(false);
    m_table->SetMaxRows(static_cast<int>(w.m_Wave.size()));
    for (size_t i = 0; i < w.m_Wave.size(); ++i) {
        SetCellDouble(m_table, 1, static_cast<int>(i) + 1, static_cast<double>(i) * w.m_TimeStep, 3);
        SetCellDouble(m_table, 2, static_cast<int>(i) + 1, w.m_Wave[i], 5);
    }
    m_table->setUpdatesEnabled(true);
    m_suppressChange = false;
}

void CResWaveInputWaveDlg::ShowStatistics()
{
    if (!m_data)
        return;
    const clsKoResData& d = *m_data;
    SetCellDouble(m_peaks, 1, 1, d.m_Max, 3);
    SetCellDouble(m_peaks, 2, 1, d.m_Min, 3);
    // A negative time marks the peaks as having no time yet. The time of the maximum is tested for
    // both rows.
    if (d.m_TimeOfMax < 0) {
        SetCellText(m_peaks, 1, 2, kDash);
        SetCellText(m_peaks, 2, 2, kDash);
    } else {
        SetCellDouble(m_peaks, 1, 2, d.m_TimeOfMax, 3);
        SetCellDouble(m_peaks, 2, 2, d.m_TimeOfMin, 3);
    }
    const clsKoResWave& w = d.m_ResWave;
    // The width of the band, whichever limit is the larger: limits of 0.5 and 10 give 9.5.
    SetCellDouble(m_fourier, 1, 2, std::abs(w.m_UpperFrequency - w.m_LowerFrequency), 3);
    if (w.m_Fmed < 0)
        SetCellText(m_fourier, 1, 3, kDash);
    else
        SetCellDouble(m_fourier, 1, 3, w.m_Fmed, 3);
    if (w.m_MaxFourier < 0)
        SetCellText(m_fourier, 1, 1, kDash);
    else
        SetCellDouble(m_fourier, 1, 1, w.m_MaxFourier, 3);
    // This check stands last on purpose: with fewer than two samples it overwrites whatever was
    // written above, so no figures of an earlier record remain visible.
    if (w.m_Wave.size() < 2) {
        for (int c = 1; c <= 2; ++c)
            for (int r = 1; r <= 2; ++r)
                SetCellText(m_peaks, c, r, kDashBlanks);
        for (int r = 1; r <= 3; ++r)
            SetCellText(m_fourier, 1, r, kDashBlanks);
    }
}

// Brings the controls in line with the model. A cached series is not rebuilt here, so code that
// changed the record has to call DropGraphSeries first.
void CResWaveInputWaveDlg::Refresh()
{
    if (!m_data)
        return;
    const clsKoResWave& w = m_data->m_ResWave;
    m_count->SetInt(static_cast<int>(w.m_Wave.size()));
    m_timeStep->SetDouble(w.m_TimeStep);
    FillTable();
    // The Fourier series is prepared even when another graph is showing; the other two kinds wait
    // until they are drawn.
    EnsureSeries(2);
    ShowStatistics();
    m_graph->update();
}

// Takes the time step and the acceleration column into the record. The derived data is not
// recomputed here; a caller that changed something calls NotifyWaveChanged afterwards.
void CResWaveInputWaveDlg::Store()
{
    if (!m_data)
        return;
    const double dt = m_timeStep->GetDouble();
    // An empty time step field leaves the record's step as it was.
    if (dt != NO_VALUE)
        m_data->m_ResWave.m_TimeStep = dt;
    QStringList cells;
    cells.reserve(m_table->GetMaxRows());
    for (int r = 1; r <= m_table->GetMaxRows(); ++r)
        cells << GetCellText(m_table, 2, r);
    // Replaces the whole record. It can come out shorter than the table, which is why
    // AfterStructuralEdit refreshes the grid after storing.
    m_data->m_ResWave.m_Wave = ParseWaveValues(cells);
}

// Takes one typed acceleration into the record without rereading the other cells. Header cells,
// the time column and the page's own writes are passed over.
void CResWaveInputWaveDlg::OnCellChanged(int col, int row)
{
    if (m_suppressChange || col != 2 || row < 1 || !m_data)
        return;
    const double v = ParseDouble(GetCellText(m_table, 2, row), -1);
    // A cell that holds no number leaves the old sample in the record until the next Store.
    if (v == NO_VALUE)
        return;
    std::vector<double>& wave = m_data->m_ResWave.m_Wave;
    // The grid can have more rows than the record has samples; this keeps the index below inside
    // the vector. Rows count from 1, samples from 0, so row 1 is sample 0.
    if (row > static_cast<int>(wave.size()))
        return;
    wave[row - 1] = v;
    // A typed value changes the record as much as a load does: the statistics,
    // the ratios and the series follow it now, not at the next load.
    NotifyWaveChanged(*m_data, m_settings, WaveChange::Loaded);
    DropGraphSeries();
    ShowStatistics();
    m_graph->update();
}

// Writes the time column anew after rows moved or the step changed. Row r gets (r - 1) times the
// step, so row 5 at a step of 0.01 shows 0.04; without a model the times are all zero.
void CResWaveInputWaveDlg::RenumberTimes()
{
    const double dt = m_data ? m_data->m_ResWave.m_TimeStep : 0;
    m_suppressChange = true;
    for (int r = 1; r <= m_table->GetMaxRows(); ++r)
        SetCellDouble(m_table, 1, r, (r - 1) * dt, 3);
    // The flag is a plain switch, not a counter: this clears it for the caller too. A caller that
    // still needs it must set it again.
    m_suppressChange = false;
}

// The common end of the row operations; m_data must be set. The order matters: Store moves the
// table into the record, the notification recomputes from that record, the old series go, and
// Refresh then shows the result, including the final row count.
void CResWaveInputWaveDlg::AfterStructuralEdit()
{
    m_count->SetInt(m_table->GetMaxRows());
    Store();
    NotifyWaveChanged(*m_data, m_settings, WaveChange::Edited);
    DropGraphSeries();
    Refresh();
    update();
}

void CResWaveInputWaveDlg::InsertRows()
{
    if (!m_data)
        return;
    int c1, r1, c2, r2;
    GetSelectedBlock(m_table, c1, r1, c2, r2);
    r1 = std::max(r1, 1);
    // As many rows are added as are selected, at least one. With rows 3 to 5 selected, three rows
    // go in at row 3 and the old row 3 becomes row 6.
    const int count = std::max(r2 - r1 + 1, 1);
    m_suppressChange = true;
    // The grid keeps its row count when rows move: room first.
    m_table->SetMaxRows(m_table->GetMaxRows() + count);
    m_table->InsertRows(r1, count);
    for (int r = r1; r < r1 + count; ++r)
        SetCellDouble(m_table, 2, r, 0.0, 4);
    m_suppressChange = false;
    RenumberTimes();
    AfterStructuralEdit();
}

void CResWaveInputWaveDlg::DeleteRows()
{
    if (!m_data) {
        m_count->SetInt(0);
        return;
    }
    int c1, r1, c2, r2;
    GetSelectedBlock(m_table, c1, r1, c2, r2);
    r1 = std::max(r1, 1);
    m_suppressChange = true;
    // The selection is cut to the existing rows before anything is removed. With 10 rows and rows
    // 8 to 10 selected, three rows go and the count becomes 7.
    const int rows = m_table->GetMaxRows();
    r2 = std::min(r2, rows);
    if (r2 >= r1) {
        // The grid keeps its row count when rows move: the emptied end goes.
        m_table->DeleteRows(r1, r2 - r1 + 1);
        m_table->SetMaxRows(rows - (r2 - r1 + 1));
    }
    // Deleting the last row leaves one sample of zero, so this operation does not end with an
    // empty record.
    if (m_table->GetMaxRows() == 0) {
        m_table->SetMaxRows(1);
        SetCellDouble(m_table, 2, 1, 0.0, 5);
    }
    m_suppressChange = false;
    RenumberTimes();
    // The cursor stays where the deleted block began, or moves to the last row when the block was
    // at the end: after deleting rows 8 to 10 of 10 it stands in row 7.
    m_table->SetActiveCell(2, std::min(r1, m_table->GetMaxRows()));
    AfterStructuralEdit();
}

// Unlike DeleteRows this removes no grid rows itself. The cut empties cells, and a row whose
// acceleration is gone disappears when Store rebuilds the record and Refresh resizes the table.
void CResWaveInputWaveDlg::CutRows()
{
    if (!m_data)
        return;
    m_suppressChange = true;
    m_table->ClipboardCut();
    m_suppressChange = false;
    AfterStructuralEdit();
}

void CResWaveInputWaveDlg::CopyRows() { m_table->ClipboardCopy(); }

void CResWaveInputWaveDlg::PasteRows()
{
    if (!m_data)
        return;
    // Room for every pasted line below the current cell; the rows that hold
    // no number afterwards are dropped by Store.
    const QString text = QGuiApplication::clipboard()->text();
    // A final line break counts as one more line, which makes the room a little too large but not
    // too small. Three lines ending in a break count as 4; pasted at row 8 they ask for 12 rows
    // and fill rows 8 to 10.
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    const int start = std::max(m_table->GetActiveRow(), 1);
    m_suppressChange = true;
    m_table->SetMaxRows(std::max(m_table->GetMaxRows(), start + lines));
    m_table->ClipboardPaste();
    m_suppressChange = false;
    AfterStructuralEdit();
}

// Runs whenever the field loses the focus, changed or not. An empty field gets the record's step
// back.
void CResWaveInputWaveDlg::OnTimeStepChanged()
{
    if (!m_data)
        return;
    const double dt = m_timeStep->GetDouble();
    if (dt == NO_VALUE) {
        m_timeStep->SetDouble(m_data->m_ResWave.m_TimeStep);
        return;
    }
    // An unchanged step ends here and saves the recomputation. The field works with five decimals,
    // so a real change is far above this tolerance.
    if (std::abs(dt - m_data->m_ResWave.m_TimeStep) < 1e-9)
        return;
    // The model is set before RenumberTimes, which reads the step from there and not from the
    // field.
    m_data->m_ResWave.m_TimeStep = dt;
    RenumberTimes();
    Store();
    NotifyWaveChanged(*m_data, m_settings, WaveChange::Edited);
    DropGraphSeries();
    Refresh();
}

// Reads a file straight into the record. On failure the user sees the reason, with the detail on a
// second line if there is one, and the page is not refreshed.
void CResWaveInputWaveDlg::LoadWave(const QString& given)
{
    if (!m_data)
        return;
    QString path = given;
    if (path.isEmpty()) {
        path = QFileDialog::getOpenFileName(this, QString(), QString(), ResWaveText(RwText::LoadFilter));
        if (path.isEmpty())
            return;
    }
    QString detail;
    const WaveFileStatus status = LoadWaveFile(path, m_data->m_ResWave, &detail);
    if (status != WaveFileStatus::Ok) {
        QString text = WaveFileMessage(status);
        if (!detail.isEmpty())
            text += QLatin1Char('\n') + detail;
        ShowMessageBox(text, LoadResString(IDS_RESWAVE_CONFIRM), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Must precede Refresh, whose EnsureSeries would otherwise keep the Fourier series of the
    // previous record.
    DropGraphSeries();
    NotifyWaveChanged(*m_data, m_settings, WaveChange::Loaded);
    Refresh();
}

void CResWaveInputWaveDlg::SaveWave(const QString& given)
{
    if (!m_data)
        return;
    QString path = given;
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, QString(), QString(), ResWaveText(RwText::SaveFilter), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty())
            return;
    }
    // The file is written from the record, so what the table and the step field show is stored
    // first.
    Store();
    if (SaveWaveFile(path, m_data->m_ResWave) != WaveFileStatus::Ok)
        ShowMessageBox(WaveFileMessage(WaveFileStatus::NotWritten), LoadResString(IDS_RESWAVE_CONFIRM),
                       MB_OK | MB_ICONEXCLAMATION);
}

// The dialog works on the record's own settings of the graph shown. After OK the series of that
// kind is dropped, because the axes are fitted when a series is built and the next paint has to do
// that again.
void CResWaveInputWaveDlg::OnGraphSettings()
{
    const int kind = GetGraphKind();
    if (kind < 0 || !m_data)
        return;
    CSetColorWaveDlg dlg(this);
    dlg.SetTarget(&m_data->m_ResWave.m_Graphs[kind], kind);
    if (dlg.DoModal() == IDOK)
        m_series[kind].reset();
    m_graph->update();
}

void CResWaveInputWaveDlg::OnCopyGraph()
{
    m_graph->CopyToClipboard();
    AfxMessageBox(LoadResString(IDS_RESWAVE_GRAPH_COPIED), MB_OK);
}

// Builds the series of one kind if it is not cached, and fits that graph's axes in the record at
// the same time. With fewer than two samples the entry stays null, so users of m_series must allow
// for that.
void CResWaveInputWaveDlg::EnsureSeries(int kind)
{
    if (!m_data || kind < 0 || m_series[kind])
        return;
    clsKoResWave& w = m_data->m_ResWave;
    if (w.m_Wave.size() < 2)
        return;
    auto s = std::make_unique<WaveSeries>();
    if (kind == 0) {
        BuildTimeHistorySeries(w.m_Wave, w.m_TimeStep, *s);
        FitTimeHistoryAxes(w.m_Graphs[0], s.get(), nullptr);
    } else if (kind == 1) {
        BuildResponseSpectrumSeries(w.m_Wave, w.m_TimeStep, *s);
        FitSpectrumAxes(w.m_Graphs[1], s.get(), nullptr);
    } else {
        BuildFourierSpectrumSeries(w.m_Wave, w.m_TimeStep, *s);
        FitSpectrumAxes(w.m_Graphs[2], s.get(), nullptr);
    }
    m_series[kind] = std::move(s);
}

// The painter of the graph frame. It builds the series at the first paint after a drop; for a
// record that is too short the drawing functions receive a null series.
void CResWaveInputWaveDlg::DrawGraph(CDC& dc, const QRect& frame)
{
    const int kind = GetGraphKind();
    if (kind < 0 || !m_data)
        return;
    EnsureSeries(kind);
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetScreenMode();
    // QRect's right and bottom are the last pixels inside, CRect's lie one beyond: a frame from 0
    // with width 100 has right() 99 and needs 100 here.
    ctx.frameRect = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    ctx.outerRect = ctx.frameRect;
    const clsKoResWave& w = m_data->m_ResWave;
    if (kind == 0)
        DrawAccelerationGraph(ctx, w.m_Graphs[0], m_series[0].get());
    else if (kind == 1)
        DrawResponseSpectrumGraph(ctx, w.m_Graphs[1], m_series[1].get());
    else
        DrawFourierSpectrumGraph(ctx, w.m_Graphs[2], m_series[2].get(), w);
}

// Stretches the graph to the right and downwards and the table downwards, then hangs the two lower
// tables 11 pixels below the graph's new bottom.
void CResWaveInputWaveDlg::LayoutControls()
{
    const QRect client = rect();
    QRect g = m_graph->geometry();
    g.setRight(client.right() - 12);
    g.setBottom(client.bottom() - m_bottomGap);
    m_graph->setGeometry(g);
    QRect t = m_table->geometry();
    t.setBottom(client.bottom() - 20);
    m_table->setGeometry(t);
    m_peaks->move(m_peaks->x(), g.bottom() + 11);
    m_fourier->move(m_fourier->x(), g.bottom() + 11);
    const int top = m_graphSettings->y();
    const int bw = m_graphSettings->width();
    CExpButton* order[2] = {m_graphSettings, m_copyGraph};
    // Placed from the right edge inwards, 5 pixels apart. With client.right() 999 and a width of
    // 20 the settings button goes to 969 and the copy button to 944.
    for (int i = 0; i < 2; ++i)
        order[i]->move(client.right() - (i + 1) * bw - 5 * i - 10, top);
}

// Offers the row operations by menu and keyboard while a model is set. Handled events return true,
// so the grid does not act on them a second time.
bool CResWaveInputWaveDlg::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_table || watched == m_table->viewport()) && m_data) {
        if (event->type() == QEvent::ContextMenu) {
            auto* e = static_cast<QContextMenuEvent*>(event);
            QMenu menu(this);
            menu.addAction(ResWaveText(RwText::MenuInsert), this, &CResWaveInputWaveDlg::InsertRows);
            menu.addAction(ResWaveText(RwText::MenuDelete), this, &CResWaveInputWaveDlg::DeleteRows);
            menu.addSeparator();
            menu.addAction(ResWaveText(RwText::MenuCut), this, &CResWaveInputWaveDlg::CutRows);
            menu.addAction(ResWaveText(RwText::MenuCopy), this, &CResWaveInputWaveDlg::CopyRows);
            menu.addAction(ResWaveText(RwText::MenuPaste), this, &CResWaveInputWaveDlg::PasteRows);
            menu.exec(e->globalPos());
            return true;
        }
        // While a cell is being edited the keys stay with the cell, so that Delete or a paste
        // changes its text and not whole rows.
        if (event->type() == QEvent::KeyPress && watched == m_table && !m_table->GetEditMode()) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Insert) {
                InsertRows();
                return true;
            }
            if (k->key() == Qt::Key_Delete) {
                DeleteRows();
                return true;
            }
            if (k->matches(QKeySequence::Paste)) {
                PasteRows();
                return true;
            }
            if (k->matches(QKeySequence::Cut)) {
                CutRows();
                return true;
            }
        }
    }
    return ResWavePage::eventFilter(watched, event);
}
