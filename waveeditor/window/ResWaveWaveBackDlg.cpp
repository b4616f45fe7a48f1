/*
 * Lets the user take the record as input or pull it back through the soil column, and shows both
 * waves as graphs, tables and a column drawing. Refresh copies the settings to the controls and
 * Store copies them back, recomputing when something relevant changed since m_saved.
 * OnCalcPullBack runs the analysis on those settings and stores its wave there. The graphs draw
 * from m_series, a cache filled at the first paint of a kind, so code that changes a wave has to
 * call DropSeries before repainting. m_refreshing keeps changes made by the page itself from being
 * taken for the user's.
 */
#include "ResWaveWaveBackDlg.h"
#include "DC.h"
#include "EqFemJob.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GraphContext.h"
#include "GridCells.h"
#include "KoResData.h"
#include "MessageBox.h"
#include "NoValue.h"
#include "OneDimRun.h"
#include "OneDimRunIds.h"
#include "RefDialogs.h"
#include "RefPictures.h"
#include "ResWaveCore.h"
#include "ResWaveIds.h"
#include "ResWaveStrings.h"
#include "ResWaveWidgets.h"
#include "SectionFigure.h"
#include "SetColorWaveDlg.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WaveGraphFrame.h"
#include "WaveformGraph.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A COLORREF keeps blue in its high byte, so this is a light blue: red 0x78, green 0x78, blue
// 0xFF.
constexpr COLORREF kYLabels = 0xFF7878;
// Record blue, pulled-back wave red.
constexpr int kPairColours = -1;

} // namespace

CResWaveWaveBackDlg::CResWaveWaveBackDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    setAccessibleName(ResWaveStepName(8, 1));
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };

    auto* inputGroup = new QGroupBox(LoadResString(IDS_PULLBACK_INPUT_GROUP), this);
    inputGroup->setGeometry(at(7, 4, 150, 40));
    const unsigned inputTexts[2] = {IDS_PULLBACK_RECORD, IDS_PULLBACK_PULLED_BACK};
    for (int i = 0; i < 2; ++i) {
        m_inputs[i] = new QRadioButton(LoadResString(inputTexts[i]), inputGroup);
        SetDlgCtrlID(m_inputs[i], 1182 + i);
        // The radio is a child of the group box, so this position counts from the group's corner,
        // unlike those made with at(). The second one lands at y = 12 + 13 = 25.
        m_inputs[i]->setGeometry(MapDialogRect(this, QRect(10, 12 + 13 * i, 120, 11)));
        // Toggled, not clicked: the accessibility tree's action toggles a radio
        // button without a click. Refresh's own changes are not the user's.
        connect(m_inputs[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_refreshing)
                OnInputRadio(i);
        });
    }
    m_observationLabel = MakeLabel(this, LoadResString(IDS_PULLBACK_OBSERVATION), QRect(9, 52, 60, 10));
    SetDlgCtrlID(m_observationLabel, 1204);
    m_observation = new CExpEdit(this);
    SetDlgCtrlID(m_observation, 1184);
    m_observation->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
    m_observation->setAlignment(Qt::AlignRight);
    m_observation->setGeometry(at(70, 50, 50, 12));
    m_observation->setAccessibleName(LoadResString(IDS_PULLBACK_OBSERVATION));
    // Store has to come first: Refresh writes the stored elevation into the edit and would wipe
    // out what was just typed. Store repaints only after a relevant change, so the column is
    // repainted here in any case.
    connect(m_observation, &CExpEdit::KillFocus, this, [this] {
        Store();
        Refresh();
        m_column->repaint();
    });
    m_observationUnit = MakeLabel(this, QStringLiteral("(m)"), QRect(123, 52, 16, 10));
    SetDlgCtrlID(m_observationUnit, 1205);
    m_mouseInput = new QCheckBox(LoadResString(IDS_PULLBACK_MOUSE_INPUT), this);
    SetDlgCtrlID(m_mouseInput, 1185);
    m_mouseInput->hide();
    m_outcrop = new QCheckBox(LoadResString(IDS_PULLBACK_OUTCROP), this);
    SetDlgCtrlID(m_outcrop, 1186);
    m_outcrop->setGeometry(at(9, 67, 128, 12));
    connect(m_outcrop, &QCheckBox::toggled, this, [this] {
        if (m_refreshing)
            return;
        Store();
        Refresh();
        m_graph->repaint();
    });
    // The help picture of the other pages' explanation buttons; "！" names it.
    m_outcropHelp = MakeSmallButton(this, 2, LoadResString(IDS_PULLBACK_OUTCROP_HELP));
    m_outcropHelp->setText(QStringLiteral(u"！"));
    m_outcropHelp->setAccessibleName(QString());
    SetDlgCtrlID(m_outcropHelp, 1187);
    m_outcropHelp->setGeometry(at(140, 66, 15, 14));
    connect(m_outcropHelp, &QPushButton::clicked, this, &CResWaveWaveBackDlg::OnOutcropHelp);

    m_column = new WaveGraphFrame(this);
    SetDlgCtrlID(m_column, 1196);
    m_column->setGeometry(at(7, 85, 150, 223));
    m_column->SetPainter([this](CDC& dc, const QRect& frame) { DrawColumn(dc, frame); });

    MakeGraphKindGroup(this, QRect(165, 4, 380, 29), m_kinds);
    for (QRadioButton* k : m_kinds) {
        // Changing the kind toggles two radios, one off and one on; acting on the second alone
        // gives one repaint for each change.
        connect(k, &QRadioButton::toggled, this, [this](bool on) {
            if (!on || m_refreshing)
                return;
            m_graph->repaint();
            Refresh();
        });
    }
    m_showRecord = new QCheckBox(LoadResString(IDS_PULLBACK_RECORD), this);
    SetDlgCtrlID(m_showRecord, 1145);
    m_showRecord->setGeometry(at(167, 40, 82, 12));
    m_showPulledBack = new QCheckBox(LoadResString(IDS_PULLBACK_PULLED_BACK), this);
    SetDlgCtrlID(m_showPulledBack, 1146);
    m_showPulledBack->setGeometry(at(252, 40, 80, 12));
    // These two handlers do not test m_refreshing, so ticks set by UpdateEnables or the
    // constructor repaint as well. Both frames must exist by then.
    for (QCheckBox* c : {m_showRecord, m_showPulledBack})
        connect(c, &QCheckBox::toggled, this, [this] { RepaintBoth(); });
    m_save = new QPushButton(LoadResString(IDS_PULLBACK_SAVE), this);
    SetDlgCtrlID(m_save, 1166);
    m_save->setToolTip(LoadResString(IDS_PULLBACK_SAVE_TIP));
    // In a dialog an auto-default button can be pressed by the Enter key, which would open the
    // save dialog while a value is being typed.
    m_save->setAutoDefault(false);
    m_save->setGeometry(at(336, 38, 70, 14));
    connect(m_save, &QPushButton::clicked, this, [this] { OnSaveWave(); });

    // The template's zoom buttons; the graph here has no zoom.
    m_zoomIn = MakeZoomButton(this, 1078, 0, LoadResString(IDS_ONEDIM_ZOOM_IN), LoadResString(IDS_ONEDIM_ZOOM_IN_TIP));
    m_zoomOut = MakeZoomButton(this, 1090, 1, LoadResString(IDS_ONEDIM_ZOOM_OUT), LoadResString(IDS_ONEDIM_ZOOM_OUT_TIP));
    m_zoomIn->hide();
    m_zoomOut->hide();
    m_copy = MakeSmallButton(this, 0, ResWaveText(RwText::CopyGraph));
    SetDlgCtrlID(m_copy, 1080);
    m_copy->setGeometry(at(513, 38, 14, 14));
    m_settingsButton = MakeSmallButton(this, 1, LoadResString(IDS_PULLBACK_SETTINGS_TIP));
    SetDlgCtrlID(m_settingsButton, 1091);
    m_settingsButton->setGeometry(at(530, 38, 14, 14));
    connect(m_copy, &QPushButton::clicked, this, &CResWaveWaveBackDlg::OnCopyGraph);
    connect(m_settingsButton, &QPushButton::clicked, this, &CResWaveWaveBackDlg::OnGraphSettings);

    m_graph = new WaveGraphFrame(this);
    SetDlgCtrlID(m_graph, 1130);
    m_graph->setGeometry(at(165, 56, 380, 220));
    m_graph->SetPainter([this](CDC& dc, const QRect& frame) { DrawGraph(dc, frame); });

    m_peaks = MakePeakGrid(this, QRect(165, 283, 170, 40));
    m_peaks->setFocusPolicy(Qt::NoFocus);
    FitDisplayGrid(m_peaks, 118, 70);
    m_fourier = new CSpread7(this);
    SetDlgCtrlID(m_fourier, 1144);
    SetUpDisplayGrid(m_fourier, 1, 3);
    m_fourier->horizontalHeader()->hide();
    SetCellText(m_fourier, CSpread7::SpreadHeader, 1, ResWaveText(RwText::MaxFourier));
    SetCellText(m_fourier, CSpread7::SpreadHeader, 2, ResWaveText(RwText::FourierBand));
    SetCellText(m_fourier, CSpread7::SpreadHeader, 3, ResWaveText(RwText::Fmed));
    m_fourier->setGeometry(at(335, 283, 150, 40));
    m_fourier->setFocusPolicy(Qt::NoFocus);
    FitDisplayGrid(m_fourier, 185, 70);

    m_run = new QPushButton(LoadResString(IDS_PULLBACK_RUN), this);
    SetDlgCtrlID(m_run, 1134);
    m_run->setAutoDefault(false);
    m_run->setGeometry(at(490, 310, 55, 16));
    connect(m_run, &QPushButton::clicked, this, &CResWaveWaveBackDlg::OnCalcPullBack);

    // Measures the gaps in the template's page of 552 by 341 units, which LayoutControls then
    // keeps at other sizes. The graph ends at 165 + 380 = 545 across and 56 + 220 = 276 down,
    // leaving 7 and 65 units, kept here in pixels. QRect's right() and bottom() are the last pixel
    // inside, hence the + 1.
    const QSize page = MapDialogRect(this, QRect(0, 0, 552, 341)).size();
    m_graphRightGap = page.width() - (m_graph->geometry().right() + 1);
    m_graphBottomGap = page.height() - (m_graph->geometry().bottom() + 1);

    // The starting choices come last, once the frames that the handlers repaint have been made.
    // The flag stops the radio handlers, so the choice of the record does not count as a user's
    // switch.
    m_refreshing = true;
    m_kinds[0]->setChecked(true);
    m_showRecord->setChecked(true);
    m_showPulledBack->setChecked(true);
    m_inputs[0]->setChecked(true);
    m_refreshing = false;
}

CResWaveWaveBackDlg::~CResWaveWaveBackDlg() = default;

void CResWaveWaveBackDlg::SetModel(clsKoResData* data, ResponseAnalysisSetting* settings)
{
    m_data = data;
    m_settings = settings;
    // From here on Store compares with the settings as they were handed over, so a first Store
    // without edits finds no difference.
    if (settings)
        m_saved.CopyFrom(*settings);
    // Cached curves belong to the previous data. The controls are not touched here; Refresh brings
    // them up to date.
    DropSeries();
}

int CResWaveWaveBackDlg::InputIndex() const { return m_inputs[1]->isChecked() ? 1 : 0; }

// The result also indexes m_graphs and m_series: 0 for the time history, 1 for the response
// spectrum, 2 for the Fourier spectrum. With -1, callers must not index.
int CResWaveWaveBackDlg::GraphKind() const
{
    for (int k = 0; k < 3; ++k) {
        if (m_kinds[k]->isChecked())
            return k;
    }
    return -1;
}

void CResWaveWaveBackDlg::Refresh()
{
    if (!m_data || !m_settings)
        return;
    // Without the flag, checking the record radio here would run OnInputRadio(0) and clear the
    // results, and the outcrop box would call Store before all controls are filled.
    m_refreshing = true;
    m_inputs[m_settings->m_pullBack ? 1 : 0]->setChecked(true);
    m_observation->SetDouble(m_settings->m_observationY);
    m_outcrop->setChecked(m_settings->m_outcrop);
    m_refreshing = false;
    RefreshTables();
    UpdateEnables();
}

void CResWaveWaveBackDlg::Store()
{
    if (!m_data || !m_settings)
        return;
    m_settings->m_pullBack = InputIndex() == 1;
    m_settings->m_observationY = m_observation->GetDouble();
    m_settings->m_outcrop = m_outcrop->isChecked();
    // Only differences that count for the pull-back lead to a recomputation. The cached curves are
    // dropped before the repaint, or DrawGraph would show the old ones again.
    if (!m_settings->IsUnchanged(m_saved, static_cast<unsigned>(RecomputeKind::PullBack))) {
        m_settings->Recompute(RecomputeKind::PullBack);
        DropSeries();
        RepaintBoth();
    }
    // Taken after Recompute, so the next Store compares with the settings in their recomputed
    // state.
    m_saved.CopyFrom(*m_settings);
}

void CResWaveWaveBackDlg::OnInputRadio(int index)
{
    if (!m_data || !m_settings)
        return;
    m_settings->m_pullBack = index == 1;
    // Going back to the record discards the pulled-back results and resets both use times before
    // ClampUseTimes sees them. Choosing the pulled-back wave only changes the flag; the analysis
    // waits for the run button.
    if (index == 0) {
        m_settings->ClearResults();
        m_settings->m_useStartTime = NO_VALUE;
        m_settings->m_useEndTime = NO_VALUE;
        m_settings->ClampUseTimes();
        DropSeries();
    }
    UpdateEnables();
    RefreshTables();
    // Comes after RefreshTables, which fills m_band with the values the Fourier graph needs.
    RepaintBoth();
}

void CResWaveWaveBackDlg::OnCalcPullBack()
{
    if (!m_data || !m_settings)
        return;
    // Checked before anything is changed, so a refused run leaves the earlier results and curves
    // in place.
    const OneDimRunCheck check = CheckPullBackRun(*m_settings);
    if (!check.Passed()) {
        AfxMessageBox(check.message, MB_OK);
        return;
    }
    const double observationY = m_observation->GetDouble();
    Store();
    DropSeries();
    // The old results go before the new run is prepared, so a failure further down cannot leave
    // them beside changed settings.
    m_settings->ClearResults();
    EqFemJob job;
    const OneDimRunCheck fill = PreparePullBackRun(*m_settings, observationY, job);
    if (!fill.Passed()) {
        AfxMessageBox(fill.message, MB_OK);
        Refresh();
        RepaintBoth();
        return;
    }
    // StorePullBackRun is reached only when the run succeeded, so the warning below means a
    // finished run whose result could not be stored. For a failed run the message id is handed to
    // RunOneDimPageJob instead.
    if (RunOneDimPageJob(this, m_runner, job, EqFemWorkFolder(*m_data), true, IDS_ONEDIM_PULLBACK_FAILED)
        && !StorePullBackRun(*m_settings, job))
        ShowMessageBox(LoadResString(IDS_ONEDIM_ABNORMAL_RESULT), LoadResString(IDS_ONEDIM_CAUTION),
                       MB_OK | MB_ICONWARNING);
    // The graphs painted while the run lasted showed no pulled-back wave; the
    // tables and enables follow what remains, whatever the outcome.
    DropSeries();
    Refresh();
    RepaintBoth();
}

void CResWaveWaveBackDlg::RefreshTables()
{
    if (!m_data || !m_settings)
        return;
    const bool pulledBack = InputIndex() == 1;
    // The texts follow the radio, not m_pullBack. They come indexed from 0 and the grids count
    // from 1, so peaks[1][0] goes to column 2, row 1.
    const PullBackTableTexts t = MakePullBackTables(m_data->m_ResWave, *m_settings, pulledBack);
    SetCellText(m_peaks, CSpread7::SpreadHeader, CSpread7::SpreadHeader, t.corner);
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r)
            SetCellText(m_peaks, c + 1, r + 1, t.peaks[c][r]);
    }
    for (int r = 0; r < 3; ++r)
        SetCellText(m_fourier, 1, r + 1, t.fourier[r]);
    // DrawGraph uses m_band only while the same radio is checked, so the values left in it for the
    // record are not read.
    if (pulledBack) {
        m_band.m_Fmed = m_settings->m_pulledBackFmed;
        m_band.m_LowerFrequency = m_settings->m_pulledBackLowerFrequency;
        m_band.m_UpperFrequency = m_settings->m_pulledBackUpperFrequency;
        m_band.m_MaxFourier = m_settings->m_pulledBackMaxFourier;
    }
}

void CResWaveWaveBackDlg::UpdateEnables()
{
    // With the record as input there is nothing to pull back, so the run, its inputs and the graph
    // tools are disabled.
    const bool e = InputIndex() != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_observation, m_observationLabel, m_observationUnit, m_mouseInput,
                                                      m_outcrop, m_showRecord, m_run, m_zoomIn, m_zoomOut, m_copy,
                                                      m_settingsButton})
        w->setEnabled(e);
    const bool wave = e && m_settings && !m_settings->m_pulledBackWave.empty();
    // The tick is set along with the enabling, from whether a wave exists. A changed tick repaints
    // both frames through its handler, and DrawGraph reads it to show the second curve.
    m_showPulledBack->setChecked(wave);
    m_showPulledBack->setEnabled(wave);
    m_save->setEnabled(wave);
}

// An empty slot is the sign for DrawGraph to build that kind again, so dropping costs nothing
// until the next paint.
void CResWaveWaveBackDlg::DropSeries()
{
    for (auto& s : m_series)
        s.reset();
}

void CResWaveWaveBackDlg::RepaintBoth()
{
    m_graph->repaint();
    m_column->repaint();
}

// Fills two slots for one kind: the record at kind and the pulled-back wave at kind + 3, so the
// Fourier spectrum uses 2 and 5. Needs m_data and m_settings, which DrawGraph has tested. Both
// waves use the record's time step.
void CResWaveWaveBackDlg::BuildKind(int kind)
{
    const std::vector<double>& record = m_data->m_ResWave.m_Wave;
    const std::vector<double>& back = m_settings->m_pulledBackWave;
    const double dt = m_data->m_ResWave.m_TimeStep;
    auto a = std::make_unique<WaveSeries>();
    // Made even when there is no pulled-back wave, so the axis fitting and DrawGraph get an empty
    // series, not a null pointer.
    auto b = std::make_unique<WaveSeries>();
    WaveGraphSetting& g = m_settings->m_graphs[static_cast<size_t>(kind)];
    if (kind == 0) {
        BuildTimeHistorySeries(record, dt, *a);
        if (record.size() >= 2)
            BuildTimeHistorySeries(back, dt, *b);
        FitTimeHistoryAxes(g, a.get(), b.get());
    } else {
        auto build = kind == 1 ? BuildResponseSpectrumSeries : BuildFourierSpectrumSeries;
        build(record, dt, *a);
        if (!back.empty())
            build(back, dt, *b);
        // The axes are fitted to both curves together, so they share one scale, and the fit works
        // on the stored graph setting that DrawGraph reads later.
        FitSpectrumAxes(g, a.get(), b.get());
    }
    m_series[static_cast<size_t>(kind)] = std::move(a);
    m_series[static_cast<size_t>(kind) + 3] = std::move(b);
}

void CResWaveWaveBackDlg::DrawGraph(CDC& dc, const QRect& frame)
{
    const int kind = GraphKind();
    if (!m_data || !m_settings || kind < 0)
        return;
    // Testing the record's slot is enough, because BuildKind fills both slots of a kind and they
    // are dropped in pairs.
    if (!m_series[static_cast<size_t>(kind)])
        BuildKind(kind);
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetScreenMode();
    // QRect's right and bottom edges lie inside the rectangle, CRect's just outside. A frame 100
    // pixels wide from 0 has right() = 99 and becomes 0 to 100.
    ctx.frameRect = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    ctx.outerRect = ctx.frameRect;
    // The tick alone is not enough; with the record as input the pulled-back curve stays hidden.
    const bool showBack = InputIndex() == 1 && m_showPulledBack->isChecked();
    const bool showRecord = m_showRecord->isChecked();
    const WaveSeries* a = m_series[static_cast<size_t>(kind)].get();
    const WaveSeries* b = m_series[static_cast<size_t>(kind) + 3].get();
    const WaveGraphSetting& g = m_settings->m_graphs[static_cast<size_t>(kind)];
    if (kind == 0)
        DrawAccelerationPair(ctx, g, a, b, showRecord, showBack, kPairColours);
    else if (kind == 1)
        DrawResponseSpectrumPair(ctx, g, a, b, showRecord, showBack, kPairColours);
    else
        DrawFourierSpectrumPair(ctx, g, a, b, InputIndex() == 0 ? m_data->m_ResWave : m_band, true, showRecord,
                                showBack, kPairColours);
}

void CResWaveWaveBackDlg::DrawColumn(CDC& dc, const QRect& frame)
{
    if (!m_data || !m_settings)
        return;
    GraphContext ctx;
    ctx.dc = &dc;
    ctx.SetScreenMode();
    ctx.frameRect = CRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
    ctx.outerRect = ctx.frameRect;
    const std::vector<SoilColumnSegment>& column = m_settings->m_segments;
    double top, bottom;
    if (column.empty()) {
        top = m_data->m_ResWave.m_CrestY;
        bottom = m_data->m_ResWave.m_BaseY;
    } else {
        // Relies on the segments running from the top down. Without segments the crest and base
        // elevations stand in, so the drawing still has a height range.
        top = column.front().m_Top;
        bottom = column.back().m_Bottom;
    }
    // The world width is 1.1 times the height: a column from 20 down to 0 gets 22. The absolute
    // value keeps it from turning negative if the ends are reversed.
    const double w = std::fabs(top - bottom) * 1.1;
    ctx.SetWorldRange(0, bottom, w, top);
    ctx.ApplyMargin();
    ctx.FitAspect();
    ObservationColumnInput input;
    input.m_Column = column;
    input.m_NodeElevations = m_settings->m_nodeElevations;
    input.m_PullBack = m_settings->m_pullBack;
    input.m_ObservationY = m_settings->m_observationY;
    DrawSectionYLabels(ctx, 0, 0, 0.0, kYLabels);
    DrawObservationColumn(ctx, *m_data, input, 0, 0, m_data->m_LayerColors, 0.0);
}

void CResWaveWaveBackDlg::OnGraphSettings()
{
    const int kind = GraphKind();
    if (!m_settings || kind < 0)
        return;
    CSetColorWaveDlg dlg(this);
    // The dialog gets the live setting of the kind on show, not a copy held by this page.
    dlg.SetTarget(&m_settings->m_graphs[static_cast<size_t>(kind)], kind);
    if (dlg.DoModal() == IDOK) {
        // Both curves of this kind are dropped, so the repaint below goes through BuildKind and
        // fits the axes with the new setting. The other kinds keep theirs.
        m_series[static_cast<size_t>(kind)].reset();
        m_series[static_cast<size_t>(kind) + 3].reset();
    }
    m_graph->repaint();
}

void CResWaveWaveBackDlg::OnCopyGraph()
{
    m_graph->CopyToClipboard();
    AfxMessageBox(LoadResString(IDS_RESWAVE_GRAPH_COPIED), MB_OK);
}

void CResWaveWaveBackDlg::OnOutcropHelp()
{
    CRefCommonDlg dlg(this);
    dlg.SetCaption(LoadResString(IDS_PULLBACK_OUTCROP_HELP));
    dlg.SetBitmap(RefPicture::kOutcropBase, 0);
    dlg.exec();
}

void CResWaveWaveBackDlg::OnSaveWave(const QString& given)
{
    if (!m_settings)
        return;
    QString path = given;
    // A path passed in skips the file dialog. Cancelling the dialog ends quietly, while a failed
    // write brings a warning.
    if (path.isEmpty()) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(LoadResString(IDS_PULLBACK_SAVE_FILTER));
        dialog.setDefaultSuffix(QStringLiteral("wave"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        path = dialog.selectedFiles().front();
    }
    if (!SavePulledBackWaveFile(path, *m_settings))
        ShowMessageBox(LoadResString(IDS_ONEDIM_SAVE_FAILED), LoadResString(IDS_RESWAVE_CONFIRM),
                       MB_OK | MB_ICONWARNING);
}

void CResWaveWaveBackDlg::LayoutControls()
{
    const QRect client = rect();
    const int bottom = client.height() - MapDialogRect(this, QRect(0, 0, 0, 11)).height();
    // The grids keep their height and move to the bottom margin first, because the graph's lower
    // edge depends on where they end up.
    for (CSpread7* g : {m_peaks, m_fourier})
        g->move(g->x(), bottom - g->height());
    const int gridTop = std::min(m_peaks->y(), m_fourier->y());
    QRect f = m_graph->geometry();
    f.setRight(client.right() - m_graphRightGap);
    // The graph stops at the template's gap or 8 pixels above the higher grid, whichever is
    // further up, but its bottom edge stays at least 40 below its top. With client.bottom() at
    // 699, a gap of 130 and the grids at 560, the choice is between 569 and 552, so it ends at
    // 552.
    f.setBottom(std::max(f.top() + 40, std::min(client.bottom() - m_graphBottomGap, gridTop - 8)));
    m_graph->setGeometry(f);
    QRect c = m_column->geometry();
    c.setBottom(std::max(c.top() + 40, bottom));
    m_column->setGeometry(c);
    m_run->move(client.width() - 11 - m_run->width(), client.height() - 11 - m_run->height());
    const int bw = m_settingsButton->width();
    // The small buttons line up from the right edge with 5 pixels between them. For a width of 24
    // the settings button starts 34 pixels from the edge and the copy button 2 * 24 + 15 = 63.
    m_settingsButton->move(client.width() - bw - 10, m_settingsButton->y());
    m_copy->move(client.width() - 2 * bw - 15, m_settingsButton->y());
    m_zoomIn->move(client.width() - 3 * bw - 20, m_settingsButton->y());
    m_zoomOut->move(client.width() - 4 * bw - 25, m_settingsButton->y());
}
