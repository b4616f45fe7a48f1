/*
 * Plots a wave together with the same wave multiplied by the ratio of the selected grid row.
 * SetModel stores two borrowed pointers and Refresh copies their values into the controls;
 * Refresh, BuildKind and DrawGraph return at once while either pointer is null. Curves are cached
 * in six slots, the unscaled wave at the graph kind and the scaled one three further on. BuildKind
 * fills one such pair along with the peaks that ShowStatistics prints. Painting goes through
 * DrawGraph, which has a missing pair built first, so dropping a pair and updating the graph is
 * enough to renew it.
 */
#include "ResWaveWaveDlg.h"
#include "DC.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GraphContext.h"
#include "GridCells.h"
#include "KoResData.h"
#include "MessageBox.h"
#include "NoValue.h"
#include "NumberText.h"
#include "RefDialogs.h"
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

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

namespace {

const QString kDash = QStringLiteral(u"－");
const QString kDashBlanks = QStringLiteral(u"－      ");
constexpr COLORREF kRed = 255;  // COLORREF of red
constexpr COLORREF kBlack = 0;

// Rounds to three decimals with halves going upward: 0.0625 gives 0.063 and -0.0625 gives -0.062.
// Refresh compares heights after this step, so 12.3456 and 12.3461 count as equal because both
// become 12.346.
double Round3(double v) { return std::floor(v * 1000 + 0.5) / 1000; }

} // namespace

// Creates the controls at their design positions, then measures the gaps that LayoutControls
// keeps. No model is known here, so the values appear only after SetModel and Refresh.
CResWaveWaveDlg::CResWaveWaveDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    auto edit = [this, &at](int id, int y) {
        auto* e = new CExpEdit(this);
        SetDlgCtrlID(e, id);
        e->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
        e->setReadOnly(true);
        e->setGeometry(at(85, y, 42, 12));
        return e;
    };
    const RwText names[3] = {RwText::Axis, RwText::Crest, RwText::Base};
    const char* symbols[3] = {"x", "Ytop", "Ysurf"};
    const int rows[3] = {8, 25, 43};
    for (int i = 0; i < 3; ++i) {
        MakeLabel(this, ResWaveText(names[i]), QRect(7, rows[i] + 2, 40, 10));
        MakeLabel(this, QString::fromLatin1(symbols[i]), QRect(55, rows[i] + 2, 28, 10));
        MakeLabel(this, QStringLiteral("(m)"), QRect(130, rows[i] + 2, 16, 10));
    }
    m_axis = edit(1111, 8);
    m_crest = edit(1112, 25);
    m_base = edit(1113, 43);
    m_nodeLabel = MakeLabel(this, ResWaveText(RwText::NodeCount), QRect(7, 61, 50, 10));
    m_nodes = new CExpEdit(this);
    SetDlgCtrlID(m_nodes, 1118);
    m_nodes->SetIntInput(8, 0, 99999999, NO_VALUE_INT);
    m_nodes->setReadOnly(true);
    m_nodes->setGeometry(at(85, 59, 42, 12));

    m_ratios = new CSpread7(this);
    SetDlgCtrlID(m_ratios, 1122);
    m_ratios->SetMaxCols(3);
    m_ratios->SetMaxRows(0);
    SetCellText(m_ratios, 1, CSpread7::SpreadHeader, ResWaveText(RwText::Position));
    SetCellText(m_ratios, 2, CSpread7::SpreadHeader, ResWaveText(RwText::Height));
    SetCellText(m_ratios, 3, CSpread7::SpreadHeader, ResWaveText(RwText::Ratio));
    SetCellBackColor(m_ratios, -1, -1, kResWaveGridColour);
    SetCellLock(m_ratios, -1, -1, TRUE);
    m_ratios->setGeometry(at(7, 80, 134, 246));
    m_ratios->verticalHeader()->hide();
    // The width is read after setGeometry, since the columns share what the grid has once 6 pixels
    // are set aside: a width of 306 gives 100 for each of the three.
    for (int c = 1; c <= 3; ++c)
        m_ratios->SetColWidth(c, (m_ratios->width() - 6) / 3);
    connect(m_ratios, &CSpread7::Click, this, [this](int, int row) { SelectRatioRow(row); });
    // Moving through the grid with the keyboard must rescale the wave just as a click does; the
    // row is taken from the grid's active cell.
    connect(m_ratios, &CSpread7::KeyUp, this, [this](int*, int) { SelectRatioRow(m_ratios->GetActiveRow()); });

    MakeGraphKindGroup(this, QRect(151, 13, 380, 29), m_kinds);
    for (int k = 0; k < 3; ++k) {
        // Switching the kind toggles two buttons, the one losing the check and the one gaining it.
        // Without the test on the state, Refresh would run twice.
        connect(m_kinds[k], &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;  // the radio that became checked acts
            Refresh();
            m_graph->update();
        });
    }
    m_caption = MakeLabel(this, ResWaveText(RwText::WaveData), QRect(152, 55, 100, 10));
    m_showRecord = new QCheckBox(ResWaveText(RwText::ShowRecord), this);
    SetDlgCtrlID(m_showRecord, 1145);
    m_showRecord->setGeometry(at(305, 50, 78, 13));
    m_showScaled = new QCheckBox(ResWaveText(RwText::ShowScaled), this);
    SetDlgCtrlID(m_showScaled, 1146);
    m_showScaled->setGeometry(at(385, 50, 90, 13));
    // Checked before toggled is connected below: the slot repaints m_graph, which has not been
    // created at this point.
    m_showScaled->setChecked(true);
    // The check boxes only choose which curves are drawn. Both series of a pair are built
    // regardless, so a repaint is enough and the cache stays.
    for (QCheckBox* c : {m_showRecord, m_showScaled})
        connect(c, &QCheckBox::toggled, this, [this] { m_graph->repaint(); });
    m_copyGraph = MakeSmallButton(this, 0, ResWaveText(RwText::CopyGraph));
    SetDlgCtrlID(m_copyGraph, 1080);
    m_copyGraph->setGeometry(at(515, 50, 14, 14));
    m_graphSettings = MakeSmallButton(this, 1, ResWaveText(RwText::DrawingSettings));
    SetDlgCtrlID(m_graphSettings, 1091);
    m_graphSettings->setGeometry(at(531, 50, 14, 14));
    connect(m_copyGraph, &QPushButton::clicked, this, &CResWaveWaveDlg::OnCopyGraph);
    connect(m_graphSettings, &QPushButton::clicked, this, &CResWaveWaveDlg::OnGraphSettings);
    m_graph = new WaveGraphFrame(this);
    SetDlgCtrlID(m_graph, 1130);
    m_graph->setGeometry(at(152, 71, 393, 220));
    m_graph->SetPainter([this](CDC& dc, const QRect& frame) { DrawGraph(dc, frame); });

    m_statistics = MakePeakGrid(this, QRect(152, 296, 170, 40));
    m_statistics->setFocusPolicy(Qt::NoFocus);
    FitDisplayGrid(m_statistics, 110, 75);

    m_usageLabels[0] = MakeLabel(this, ResWaveText(RwText::UsageTime), QRect(370, 296, 60, 10));
    m_usageLabels[1] = MakeLabel(this, ResWaveText(RwText::UsageStart), QRect(431, 298, 36, 10));
    m_usageLabels[2] = MakeLabel(this, ResWaveText(RwText::UsageEnd), QRect(431, 315, 36, 10));
    m_usageLabels[3] = MakeLabel(this, QStringLiteral("(s)"), QRect(515, 298, 14, 10));
    m_usageLabels[4] = MakeLabel(this, QStringLiteral("(s)"), QRect(515, 315, 14, 10));
    m_countLabel = MakeLabel(this, ResWaveText(RwText::SampleCount) + QStringLiteral("     0000"),
                             QRect(370, 315, 63, 12));
    SetDlgCtrlID(m_countLabel, 1211);
    // The count label also joins the array, so the loops that hide and move the usage labels cover
    // it too.
    m_usageLabels[5] = m_countLabel;
    m_useStart = new CExpEdit(this);
    SetDlgCtrlID(m_useStart, 1214);
    m_useStart->setGeometry(at(467, 296, 45, 12));
    m_useEnd = new CExpEdit(this);
    SetDlgCtrlID(m_useEnd, 1215);
    m_useEnd->setGeometry(at(467, 313, 45, 12));
    for (CExpEdit* e : {m_useStart, m_useEnd}) {
        e->SetRealInput(8, 3, 0, 9999.999, NO_VALUE);
        // The times are normalised when the field loses focus, not while a number is still being
        // typed. The settings are left alone unless the one-dimensional method is active.
        connect(e, &CExpEdit::KillFocus, this, [this] {
            if (m_data && m_data->m_WaveMethod == WAVE_METHOD_ONE_DIM) {
                ApplyUsageTimes();
                m_graph->update();
            }
        });
    }
    m_help = MakeSmallButton(this, 2, QStringLiteral("?"));
    SetDlgCtrlID(m_help, 1166);
    m_help->setGeometry(at(531, 310, 14, 14));
    connect(m_help, &QPushButton::clicked, this, &CResWaveWaveDlg::OnHelp);

    // Both gaps are measured against the design height of 340 dialog units, after the geometry is
    // set and before any resize. Changing the design position of the graph or the grid changes the
    // margin kept at every window size.
    const int pageBottom = MapDialogRect(this, QRect(0, 0, 552, 340)).height();
    m_graphGap = pageBottom - m_graph->geometry().bottom();
    m_gridGap = pageBottom - m_ratios->geometry().bottom();
    SetGraphKind(0);
}

CResWaveWaveDlg::~CResWaveWaveDlg() = default;

// The page does not own either object, so both must outlive their use here. Cached curves belong
// to the previous model and are dropped; the controls keep their old values until Refresh runs.
void CResWaveWaveDlg::SetModel(clsKoResData* data, ResponseAnalysisSetting* settings)
{
    m_data = data;
    m_settings = settings;
    DropGraphCache();
}

void CResWaveWaveDlg::DropGraphCache()
{
    for (auto& s : m_series)
        s.reset();
}

int CResWaveWaveDlg::GraphKind() const
{
    for (int k = 0; k < 3; ++k) {
        if (m_kinds[k]->isChecked())
            return k;
    }
    return 0;
}

void CResWaveWaveDlg::SetGraphKind(int kind)
{
    // All three buttons are blocked because checking one also unchecks another. An unblocked
    // toggle would call Refresh from inside this method.
    const QSignalBlocker b0(m_kinds[0]), b1(m_kinds[1]), b2(m_kinds[2]);  // the page's own choice
    for (int k = 0; k < 3; ++k)
        m_kinds[k]->setChecked(k == kind);
    m_graph->update();
}

// Dereferences both model pointers, so a model must have been set before the call.
const std::vector<double>& CResWaveWaveDlg::Wave() const { return WaveInUse(*m_data, *m_settings); }

// Rows count from 1 and the vector from 0, so row 3 reads m_Ratios[2]. The result -1 means that no
// valid row is selected, and BuildKind then leaves the scaled wave empty.
double CResWaveWaveDlg::SelectedRatio() const
{
    if (!m_data || m_activeRow < 1 || m_activeRow > m_data->m_ResWave.GetRatioCount())
        return -1;
    return m_data->m_ResWave.m_Ratios[m_activeRow - 1].m_Ratio2;
}

// The scaled curves of all three kinds depend on the ratio, so the whole cache goes. The visible
// kind is rebuilt at once because BuildKind also renews m_peaks, which ShowStatistics reads; the
// other kinds wait until they are painted.
void CResWaveWaveDlg::SelectRatioRow(int row)
{
    m_activeRow = row;
    DropGraphCache();
    HighlightActiveRow();
    BuildKind(GraphKind());
    ShowStatistics();
    m_graph->repaint();
}

void CResWaveWaveDlg::ApplyUsageTimes()
{
    if (!m_data || !m_settings)
        return;
    // The normalised pair goes both to the settings and back into the edits, so the fields show
    // the times in use even when they differ from what was typed.
    const UsageTimes t = NormaliseUsageTimes(m_useStart->GetDouble(), m_useEnd->GetDouble(), *m_data, *m_settings);
    m_settings->m_useStartTime = t.start;
    m_settings->m_useEndTime = t.end;
    m_useStart->SetDouble(t.start);
    m_useEnd->SetDouble(t.end);
    m_countLabel->setText(ResWaveText(RwText::SampleCount) + QStringLiteral("     ")
                          + FormatInt(t.count, NO_VALUE_INT));
}

void CResWaveWaveDlg::Refresh()
{
    if (!m_data || !m_settings)
        return;
    const bool oneDim = m_data->m_WaveMethod == WAVE_METHOD_ONE_DIM;
    for (QWidget* w : m_usageLabels)
        w->setVisible(oneDim);
    for (QWidget* w : {static_cast<QWidget*>(m_useStart), static_cast<QWidget*>(m_useEnd),
                       static_cast<QWidget*>(m_nodeLabel), static_cast<QWidget*>(m_nodes),
                       static_cast<QWidget*>(m_help)})
        w->setVisible(oneDim);
    if (oneDim) {
        // The edits must be loaded first: ApplyUsageTimes reads them and writes to the settings,
        // so stale field contents would otherwise replace the stored times.
        m_useStart->SetDouble(m_settings->m_useStartTime);
        m_useEnd->SetDouble(m_settings->m_useEndTime);
        ApplyUsageTimes();
    }
    const clsKoResWave wave = m_data->m_ResWave;
    const bool constantSimple = !oneDim && wave.m_Model == 0;
    // Only a row below the first is corrected. A row beyond the end of the list stays as it is,
    // which leaves no row highlighted and SelectedRatio at -1.
    if (m_activeRow < 1)
        m_activeRow = 1;
    m_axis->SetDouble(wave.m_Position);
    m_crest->SetDouble(wave.m_CrestY);
    m_base->SetDouble(wave.m_BaseY);
    m_nodes->SetInt(m_settings->GetNodeCount());

    // Position labels: the crest row, then the base row.
    const double crest = Round3(wave.m_CrestY);
    const double base = Round3(wave.m_BaseY);
    const bool columnTop = !m_settings->m_nodeElevations.empty();
    const double top = columnTop ? Round3(m_settings->m_nodeElevations.front()) : 0;
    m_ratios->SetMaxRows(wave.GetRatioCount());
    bool crestGiven = false, baseGiven = false;
    for (int i = 0; i < wave.GetRatioCount(); ++i) {
        const clsKoRatio& r = wave.m_Ratios[i];
        const double h = Round3(r.m_Elevation);
        QString label;
        // The crest label goes to the first row whose rounded height equals the crest. If the
        // crest lies above the column's top node, or the simple constant case applies, the first
        // row takes it whatever its height, with a dash as its text in the constant case.
        if (!crestGiven && (h == crest || (columnTop && crest > top) || constantSimple)) {
            label = constantSimple ? kDash : ResWaveText(RwText::CrestLabel);
            crestGiven = true;
        } else if (!baseGiven && h <= base && !(constantSimple && i == 0)) {
            label = ResWaveText(RwText::BaseLabel);
            baseGiven = true;
        }
        // The label is written even when empty, so that a text from an earlier refresh does not
        // remain in the row.
        SetCellText(m_ratios, 1, i + 1, label);
        if (constantSimple && i == 0)
            SetCellText(m_ratios, 2, i + 1, kDashBlanks);
        else
            SetCellDouble(m_ratios, 2, i + 1, r.m_Elevation, 3);
        SetCellDouble(m_ratios, 3, i + 1, r.m_Ratio2, 3);
    }
    // The peaks do not depend on the graph kind, so building the time history also supplies
    // m_peaks for the table. The spectra are left to EnsureSeries.
    if (!m_series[0])
        BuildKind(0);
    ShowStatistics();
    const bool pulledBack = oneDim && m_settings->m_pullBack;
    m_showRecord->setText(ResWaveText(oneDim ? RwText::ShowBaseInput : RwText::ShowRecord));
    Q_UNUSED(pulledBack);
    LayoutControls();
    // Comes after the row count is set, because the highlighting loop takes its range from the
    // grid.
    HighlightActiveRow();
    m_graph->update();
}

// Builds both curves of one kind and replaces that pair in the cache. The peaks are recalculated
// on every call, whatever the kind.
void CResWaveWaveDlg::BuildKind(int kind)
{
    if (!m_data || !m_settings)
        return;
    const std::vector<double>& wave = Wave();
    const double dt = m_data->m_ResWave.m_TimeStep;
    const double ratio = SelectedRatio();
    // Stays empty when the ratio is -1; a ratio of 0 is valid and still goes through the scaling.
    std::vector<double> scaled;
    if (ratio >= 0)
        ScaleValues(wave, scaled, ratio);
    auto a = std::make_unique<WaveSeries>();
    auto b = std::make_unique<WaveSeries>();
    // One axis setting serves both curves, so the fitting gets the unscaled and the scaled series
    // together. It is a reference into the model, not a copy.
    WaveGraphSetting& g = m_data->m_ResWave.m_Graphs[kind];
    if (kind == 0) {
        BuildTimeHistorySeries(wave, dt, *a);
        BuildTimeHistorySeries(scaled, dt, *b);
        FitTimeHistoryAxes(g, a.get(), b.get());
    } else if (kind == 1) {
        BuildResponseSpectrumSeries(wave, dt, *a);
        BuildResponseSpectrumSeries(scaled, dt, *b);
        FitSpectrumAxes(g, a.get(), b.get());
    } else {
        BuildFourierSpectrumSeries(wave, dt, *a);
        BuildFourierSpectrumSeries(scaled, dt, *b);
        FitSpectrumAxes(g, a.get(), b.get());
    }
    m_series[kind] = std::move(a);
    // The Fourier pair, kind 2, therefore occupies slots 2 and 5.
    m_series[kind + 3] = std::move(b);
    m_peaks = ScaledPeaks(wave, dt, ratio);
}

void CResWaveWaveDlg::EnsureSeries()
{
    if (!m_data)
        return;
    const int kind = GraphKind();
    if (!m_series[kind])
        BuildKind(kind);
}

void CResWaveWaveDlg::ShowStatistics()
{
    if (!m_data)
        return;
    // Without a ratio row, or with fewer than two samples, dashes replace whatever the table
    // showed before.
    if (m_data->m_ResWave.m_Ratios.empty() || Wave().size() <= 1) {
        SetCellText(m_statistics, 1, 1, kDashBlanks);
        SetCellText(m_statistics, 2, 1, kDashBlanks);
        SetCellText(m_statistics, 1, 2, kDash);
        SetCellText(m_statistics, 2, 2, kDash);
        return;
    }
    SetCellDouble(m_statistics, 1, 1, m_peaks.max, 3);
    SetCellDouble(m_statistics, 2, 1, m_peaks.min, 3);
    // A negative time marks a peak without a time, so a dash is shown instead of the number.
    if (m_peaks.timeOfMax < 0)
        SetCellText(m_statistics, 1, 2, kDash);
    else
        SetCellDouble(m_statistics, 1, 2, m_peaks.timeOfMax, 3);
    if (m_peaks.timeOfMin < 0)
        SetCellText(m_statistics, 2, 2, kDash);
    else
        SetCellDouble(m_statistics, 2, 2, m_peaks.timeOfMin, 3);
}

void CResWaveWaveDlg::HighlightActiveRow()
{
    const int rows = m_ratios->GetMaxRows();
    for (int r = 1; r <= rows; ++r)
        SetBlockForeColor(m_ratios, 1, r, 3, r, r == m_activeRow ? kRed : kBlack);
}

void CResWaveWaveDlg::DrawGraph(CDC& dc, const QRect& frame)
{
    if (!m_data || !m_settings)
        return;
    // Must precede the drawing calls, which take the series straight from the cache; only the pair
    // of the current kind is guaranteed to exist afterwards.
    EnsureSeries();
    const int kind = GraphKind();
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetScreenMode();
    // QRect::right() is the last pixel inside, while CRect's right edge lies one past it: a frame
    // starting at 0 and 100 wide has right() 99 and needs 100 here. The bottom edge works the same
    // way.
    ctx.frameRect = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    ctx.outerRect = ctx.frameRect;
    const bool s = m_showRecord->isChecked();
    const bool t = m_showScaled->isChecked();
    const int colours = m_data->m_WaveMethod == WAVE_METHOD_ONE_DIM && m_settings->m_pullBack ? 0 : -1;
    const WaveGraphSetting& g = m_data->m_ResWave.m_Graphs[kind];
    if (kind == 0) {
        DrawAccelerationPair(ctx, g, m_series[0].get(), m_series[3].get(), s, t, colours);
        if (m_data->m_WaveMethod == WAVE_METHOD_ONE_DIM)
            DrawTimeWindow(ctx, m_settings->m_useStartTime, m_settings->m_useEndTime);
    } else if (kind == 1) {
        DrawResponseSpectrumPair(ctx, g, m_series[1].get(), m_series[4].get(), s, t, colours);
    } else {
        DrawFourierSpectrumPair(ctx, g, m_series[2].get(), m_series[5].get(), m_data->m_ResWave, true, s, t,
                                colours);
    }
}

void CResWaveWaveDlg::OnGraphSettings()
{
    if (!m_data)
        return;
    const int kind = GraphKind();
    CSetColorWaveDlg dlg(this);
    dlg.SetTarget(&m_data->m_ResWave.m_Graphs[kind], kind);
    if (dlg.DoModal() == IDOK) {
        // The dialog was given the model's own setting for this kind. After OK only this pair is
        // dropped, and the next paint rebuilds it and fits the axes again.
        m_series[kind].reset();
        m_series[kind + 3].reset();
    }
    m_graph->update();
}

void CResWaveWaveDlg::OnCopyGraph()
{
    m_graph->CopyToClipboard();
    AfxMessageBox(LoadResString(IDS_RESWAVE_GRAPH_COPIED), MB_OK);
}

void CResWaveWaveDlg::OnHelp()
{
    CRefEqOrvadTimeDlg dlg(this);
    dlg.DoModal();
}

// Stretches the graph and the ratio grid to the client area and shifts the controls around them.
// The shifts are differences from current positions, so a second call at the same size moves
// nothing.
void CResWaveWaveDlg::LayoutControls()
{
    const QRect client = rect();
    QRect g = m_graph->geometry();
    g.setRight(client.right() - 12);
    g.setBottom(client.bottom() - m_graphGap);
    m_graph->setGeometry(g);
    QRect r = m_ratios->geometry();
    r.setBottom(client.bottom() - m_gridGap);
    m_ratios->setGeometry(r);
    // If the graph now ends at 500, the spacing maps to 10 pixels and the table is at 480,
    // everything below the graph moves down by 30. The graph must be resized first.
    const int dy = g.bottom() + MapDialogRect(this, QRect(0, 0, 0, 5)).height() - m_statistics->y();
    // The help button is the rightmost control of the usage group, so aligning its right edge with
    // the graph brings the whole group along at unchanged spacing.
    const int dx = client.right() - 12 - (m_help->geometry().right());
    m_statistics->move(m_statistics->x(), m_statistics->y() + dy);
    for (QWidget* w : m_usageLabels)
        w->move(w->x() + dx, w->y() + dy);
    for (QWidget* w : {static_cast<QWidget*>(m_useStart), static_cast<QWidget*>(m_useEnd),
                       static_cast<QWidget*>(m_help)})
        w->move(w->x() + dx, w->y() + dy);
    const int top = m_graphSettings->y();
    const int shift = client.right() - 12 - m_graphSettings->geometry().right();
    for (QWidget* w : {static_cast<QWidget*>(m_graphSettings), static_cast<QWidget*>(m_copyGraph),
                       static_cast<QWidget*>(m_showRecord), static_cast<QWidget*>(m_showScaled)})
        w->move(w->x() + shift, top == w->y() ? w->y() : w->y());
}
