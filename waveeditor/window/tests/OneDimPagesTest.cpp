// Drives the one-dimensional response-ratio page and the wave pull-back page
// of the real waveform editor window on the offscreen platform, with real
// analysis runs on the bundled sample (one-dimensional method, its
// materials filled in here). Screenshots under screenshots/reswavewindow/.
#include "AppFolder.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GridCells.h"
#include "MaterialList.h"
#include "MessageBoxRecorder.h"
#include "NumberText.h"
#include "ResWaveDlg.h"
#include "ResWaveFixture.h"
#include "ResWaveRatio1DimDlg.h"
#include "ResWaveWaveBackDlg.h"
#include "Spread7.h"
#include "SubCalcProgressDlg.h"
#include "UiLocale.h"
#include "WaveGraphFrame.h"
#include "WidgetTestSupport.h"
#include "WindowHelpers.h"
#include "ZelkGHEModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWheelEvent>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kG = 9.80655;
const QString kShots = QStringLiteral("reswavewindow");

// Vs of the sample's column from the top (upper fill, lower fill,
// foundation: the Vs of their soils in the sample) and of the analysis base.
constexpr double kVs[4] = {100, 180, 300, 500};

// The sample's soil column made complete: HD models for the two fill layers,
// visco-elastic foundation and base.
void CompleteSampleMaterials(ResponseAnalysisSetting& s)
{
    for (size_t i = 0; i < s.m_materials.size() && i < 4; ++i) {
        MaterialPtr& m = s.m_materials[i];
        if (i < 2) {
            auto* hd = new CZelkGHEModel();
            hd->SetHDModel();
            hd->SetName(m->GetName());
            hd->SetUnitWeight(m->GetUnitWeight());
            hd->SetSaturatedUnitWeight(m->GetSaturatedUnitWeight());
            hd->SetFrictionAngle(30);
            hd->SetCohesion(10);
            hd->SetHmax(22);
            hd->SetBetaH(1);
            hd->SetStrengthAdjust(1);
            m = MaterialPtr(hd);
        }
        m->SetShearWaveVelocity(kVs[i]);
        m->SetG0(m->GetUnitWeight() / kG * kVs[i] * kVs[i]);
        m->SetPoissonRatio(0.45);
        m->SetInitialDamping(2);
    }
    s.Recompute(RecomputeKind::Materials);  // the mesh from the Vs
}

class OneDimPages : public ResWaveFixture {
protected:
    // The bundled sample in the one-dimensional method, its project folder
    // inside the scratch folder; the window open on it, materials complete.
    std::unique_ptr<ResWaveDlg> Open(const std::function<void(QByteArray&)>& edit = {})
    {
        QByteArray b = Sample(1);
        if (edit)
            edit(b);
        return OpenOn(b, [](ResWaveDlg& dlg) { CompleteSampleMaterials(dlg.Settings()); });
    }
    static CResWaveRatio1DimDlg* RatioPage(ResWaveDlg& d) { return static_cast<CResWaveRatio1DimDlg*>(d.Page(9)); }
    static CResWaveWaveBackDlg* PullBackPage(ResWaveDlg& d) { return static_cast<CResWaveWaveBackDlg*>(d.Page(8)); }

    // Runs fn while the engine prints its progress.
    template <class F>
    static void Quietly(F fn)
    {
        testing::internal::CaptureStdout();
        fn();
        testing::internal::GetCapturedStdout();
    }
};

// Non-white pixels of a figure: something was drawn.
int InkOf(WaveGraphFrame* f)
{
    const QImage img = f->Image();
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            n += img.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

} // namespace

TEST_F(OneDimPages, TheRatioRunGivesOneRowANodeAndTheGridShowsThem)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    ResponseAnalysisSetting& s = dlg->Settings();
    // The column 5 | 2.5 | 0 | -10 at a mesh of 100 / (6 x 25 Hz) = 0.67,
    // rounded to 0.5 m: 5, 4.5, ... -10.
    ASSERT_EQ(s.GetNodeCount(), 31);
    dlg->OnStep(4);
    CResWaveRatio1DimDlg* page = RatioPage(*dlg);
    ASSERT_TRUE(page->isVisible());
    Quietly([&] { page->RunButton()->click(); });
    EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().text.toStdString();
    EXPECT_TRUE(dlg->isEnabled());
    const std::vector<clsKoRatio>& rows = dlg->Data().m_ResWave.m_Ratios;
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows.front().m_Elevation, 5.0);
    EXPECT_EQ(rows.back().m_Elevation, -10.0);
    CSpread7* grid = page->RatioGrid();
    ASSERT_EQ(grid->GetMaxRows(), 31);
    EXPECT_EQ(grid->CellText(1, 1), QStringLiteral(u"天端"));  // the crest 5 is the top row
    EXPECT_EQ(grid->CellText(2, 6), QStringLiteral("2.500"));
    EXPECT_EQ(grid->CellText(1, 11), QStringLiteral(u"底面"));  // the base 0
    for (int r = 1; r <= 31; ++r) {
        EXPECT_EQ(grid->CellText(3, r), FormatFixed(rows[r - 1].m_Ratio, 3)) << r;
        EXPECT_FALSE(grid->CellText(4, r).isEmpty()) << r;
    }
    // Above the base the correction raises the ratio; at and below it keeps it.
    EXPECT_GT(rows.front().m_Ratio2, rows.front().m_Ratio);
    EXPECT_EQ(rows[12].m_Ratio2, rows[12].m_Ratio);
    // Switching the correction off shows the ratios unchanged.
    page->CorrectionBox()->click();
    EXPECT_FALSE(s.m_heightCorrection);
    EXPECT_EQ(rows.front().m_Ratio2, rows.front().m_Ratio);
    EXPECT_EQ(grid->CellText(4, 1), grid->CellText(3, 1));
    page->CorrectionBox()->click();
    EXPECT_GT(InkOf(page->Figure()), 1000);
    SaveScreenshot(dlg.get(), kShots, QStringLiteral("page9-ratio-results.png"));

    // A second press empties the rows before its checks, even when they refuse.
    s.m_materials[1]->SetShearWaveVelocity(NO_VALUE);
    page->RunButton()->click();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"物質定数に値が未設定の項目があります"));
    EXPECT_EQ(RecordedBoxes()[0].style, static_cast<unsigned>(MB_OK));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(grid->GetMaxRows(), 0);
}

TEST_F(OneDimPages, AZeroRecordGivesRatiosOfZero)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    std::fill(dlg->Data().m_ResWave.m_Wave.begin(), dlg->Data().m_ResWave.m_Wave.end(), 0.0);
    dlg->OnStep(4);
    Quietly([&] { RatioPage(*dlg)->OnCalcRatio(); });
    EXPECT_TRUE(RecordedBoxes().empty());
    const std::vector<clsKoRatio>& rows = dlg->Data().m_ResWave.m_Ratios;
    ASSERT_EQ(rows.size(), 31u);
    for (const clsKoRatio& r : rows)
        EXPECT_EQ(r.m_Ratio, 0.0);
    EXPECT_EQ(RatioPage(*dlg)->RatioGrid()->CellText(3, 1), QStringLiteral("0.000"));
}

TEST_F(OneDimPages, ASegmentNamingNoSoilIsRefusedByName)
{
    // The foundation layer names a fourth soil that the host lacks.
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    ResponseAnalysisSetting& s = dlg->Settings();
    ASSERT_EQ(s.m_segments.size(), 3u);
    s.m_segments[2].m_Layer = 4;
    s.m_materials.erase(s.m_materials.begin() + 2);  // what a rebuild of such a column leaves
    dlg->OnStep(4);
    RatioPage(*dlg)->OnCalcRatio();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"地層の 3 番目（層番号 4）に対応する土質がありません。"));
    EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty());
    EXPECT_TRUE(dlg->isEnabled());
}

TEST_F(OneDimPages, RefusalsAndFailuresShowTheirMessages)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    ResponseAnalysisSetting& s = dlg->Settings();
    dlg->OnStep(4);
    CResWaveRatio1DimDlg* page = RatioPage(*dlg);
    // Pull-back on without a pulled-back wave.
    s.m_pullBack = true;
    page->OnCalcRatio();
    s.m_pullBack = false;
    // The worker cannot start.
    page->SetJobRunner([](EqFemJob&, const std::string&, bool) { return CalcRunOutcome::StartFailed; });
    page->OnCalcRatio();
    // The engine refuses the job: a base damping below 0.
    page->SetJobRunner({});
    s.m_materials.back()->SetInitialDamping(-5);
    Quietly([&] { page->OnCalcRatio(); });
    ASSERT_EQ(RecordedBoxes().size(), 3u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"引き戻しが完了していません"));
    EXPECT_EQ(RecordedBoxes()[1].text, QStringLiteral(u"計算開始に失敗しました。"));
    EXPECT_EQ(RecordedBoxes()[2].text, QStringLiteral(u"応答倍率計算が失敗しました。\n入力パラメータを確認してください。"));
    EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty());
    EXPECT_TRUE(dlg->isEnabled());
}

TEST_F(OneDimPages, CancelEndsALongRunAndLeavesNoRatios)
{
    // A long record and many strict iterations: the run lasts far longer
    // than the test waits before pressing Cancel.
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    std::vector<double>& wave = dlg->Data().m_ResWave.m_Wave;
    wave.resize(16384);
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = 300 * std::sin(0.37 * i) * std::exp(-1e-4 * i);
    ResponseAnalysisSetting& s = dlg->Settings();
    s.m_maxIterations = 500;
    s.m_tolerance = 1e-12;
    dlg->OnStep(4);
    CResWaveRatio1DimDlg* page = RatioPage(*dlg);
    bool ownerDisabled = false, progressModal = false, cancelled = false;
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        ++ticks;  // the event loop serves timers during the run
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<CSubCalcProgressDlg*>(w);
            if (!progress || !progress->isVisible() || cancelled)
                continue;
            ownerDisabled = !dlg->isEnabled();
            progressModal = progress->windowModality() == Qt::ApplicationModal;
            if (ticks > 10) {
                progress->CancelButton()->click();
                cancelled = true;
            }
        }
    });
    driver.start(20);
    Quietly([&] { page->RunButton()->click(); });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(progressModal);
    EXPECT_TRUE(RecordedBoxes().empty()) << "Cancel shows no message";
    EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty());
    EXPECT_EQ(page->RatioGrid()->GetMaxRows(), 0);
    EXPECT_TRUE(dlg->isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<CSubCalcProgressDlg*>(w) && w->isVisible()) << "the progress window is gone";
}

// The figure's three buttons show pictures (the embankment, the magnifiers
// with plus and minus), not their texts, which name them for the
// accessibility tree, and tell what they do in their tooltips.
TEST_F(OneDimPages, TheFigureButtonsArePicturesWithTooltips)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(4);
    QApplication::processEvents();
    const struct {
        int id;
        const char* name;
        const char* tip;
    } cases[] = {{1079, "堤体", "全体表示"}, {1078, "拡大", "グラフ拡大"}, {1090, "縮小", "グラフ縮小"}};
    std::vector<QWidget*> buttons;
    for (const auto& c : cases) {
        auto* b = qobject_cast<CExpButton*>(GetDlgItem(RatioPage(*dlg), c.id));
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->DrawStyle(), 7) << c.id;  // the picture centred, no text drawn
        EXPECT_EQ(b->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tip));
        EXPECT_GT(DarkPixels(b, 4), 20) << c.id;  // strokes inside the frame
        buttons.push_back(b);
    }
    // Zoom in and zoom out are told apart by their pictures.
    EXPECT_NE(buttons[1]->grab().toImage(), buttons[2]->grab().toImage());
    SaveEnlargedScreenshot(buttons, QStringLiteral("reswavewindow"), QStringLiteral("page9-zoom-buttons.png"), 4);
}

TEST_F(OneDimPages, TheFigureZoomsFromOneToEightAndFits)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(4);
    CResWaveRatio1DimDlg* page = RatioPage(*dlg);
    for (int i = 0; i < 12; ++i)
        page->OnZoomIn();
    EXPECT_EQ(page->Zoom().zoom, 8.0);
    page->OnZoomOut();
    EXPECT_DOUBLE_EQ(page->Zoom().zoom, 6.4);
    for (int i = 0; i < 12; ++i)
        page->OnZoomOut();
    EXPECT_EQ(page->Zoom().zoom, 1.0);
    // The wheel inside the figure, then a drag pans it.
    WaveGraphFrame* f = page->Figure();
    const QPointF mid(f->width() / 2.0, f->height() / 2.0);
    QWheelEvent up(mid, f->mapToGlobal(mid), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(f, &up);
    QApplication::sendEvent(f, &up);
    EXPECT_DOUBLE_EQ(page->Zoom().zoom, 1.5625);
    QMouseEvent press(QEvent::MouseButtonPress, mid, f->mapToGlobal(mid), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QPointF to = mid + QPointF(20, 30);
    QMouseEvent move(QEvent::MouseMove, to, f->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, f->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f, &press);
    QApplication::sendEvent(f, &move);
    QApplication::sendEvent(f, &release);
    EXPECT_EQ(page->Zoom().panX, 20);
    EXPECT_EQ(page->Zoom().panY, 30);
    page->OnFit();
    EXPECT_EQ(page->Zoom().zoom, 1.0);
    EXPECT_EQ(page->Zoom().panX, 0);
    EXPECT_EQ(page->Zoom().panY, 0);
}

TEST_F(OneDimPages, ThePullBackRunKeepsTheWaveThatTheRatioRunThenUses)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    ResponseAnalysisSetting& s = dlg->Settings();
    dlg->OnStep(8);
    CResWaveWaveBackDlg* page = PullBackPage(*dlg);
    ASSERT_TRUE(page->isVisible());
    // The record enters at the base: the pull-back controls are off.
    EXPECT_EQ(page->InputIndex(), 0);
    const std::vector<QWidget*> pullBackControls = {page->ObservationEdit(), page->OutcropBox(), page->RecordBox(),
                                                    page->PulledBackBox(), page->RunButton(), page->SaveButton(),
                                                    page->CopyButton(), page->SettingsButton()};
    for (QWidget* w : pullBackControls)
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(page->KindRadio(2)->isEnabled());
    SaveScreenshot(dlg.get(), kShots, QStringLiteral("page8-pullback-record.png"));

    page->InputRadio(1)->click();
    EXPECT_TRUE(page->RunButton()->isEnabled());
    EXPECT_FALSE(page->SaveButton()->isEnabled()) << "no pulled-back wave yet";
    // Observed at 2.4 m: the nearest node is 2.5 (index 5).
    page->ObservationEdit()->SetDouble(2.4);
    Quietly([&] { page->RunButton()->click(); });
    EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().text.toStdString();
    EXPECT_TRUE(s.m_pullBack);
    EXPECT_EQ(s.m_observationY, 2.4);
    EXPECT_EQ(s.m_inputNode, 5);
    // The engine's input motion over its whole (zero-extended) time axis.
    const size_t n = s.m_pulledBackWave.size();
    ASSERT_GE(n, dlg->Data().m_ResWave.m_Wave.size());
    EXPECT_TRUE(HasValue(s.m_pulledBackFmed));
    EXPECT_EQ(s.m_useStartTime, 0.0);
    EXPECT_DOUBLE_EQ(s.m_useEndTime, (n - 1) * 0.02);
    EXPECT_TRUE(page->SaveButton()->isEnabled());
    EXPECT_TRUE(page->PulledBackBox()->isChecked());
    EXPECT_NE(page->PeakGrid()->CellText(1, 1), QStringLiteral(u"－"));
    EXPECT_NE(page->FourierGrid()->CellText(1, 3), QStringLiteral(u"－"));
    for (int k = 0; k < 3; ++k) {
        page->KindRadio(k)->click();
        EXPECT_GT(InkOf(page->Graph()), 1500) << k;
        EXPECT_TRUE(page->HasSeries(k + 3)) << k;
        SaveScreenshot(dlg.get(), kShots, QStringLiteral("page8-pullback-kind%1.png").arg(k));
    }
    EXPECT_GT(InkOf(page->Column()), 1000);

    // The CSV of the pulled-back wave.
    const QString csv = m_folder + QStringLiteral("back.csv");
    page->OnSaveWave(csv);
    const QByteArray bytes = ReadBytes(csv);
    EXPECT_TRUE(bytes.startsWith("\x92\x6e\x90\x6b\x94\x67\x8c\x60, 0.02000, 1\r\n0.00000, ")) << bytes.left(40).constData();
    EXPECT_EQ(bytes.count('\n'), static_cast<qsizetype>(n + 1));
    page->OnSaveWave(m_folder + QStringLiteral("no/such/folder/back.csv"));
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"保存に失敗にしました"));
    EXPECT_EQ(RecordedBoxes()[0].caption, QStringLiteral(u"確認"));
    ClearRecordedBoxes();

    // The ratio run takes the pulled-back wave as its input; fmed is its own.
    const std::vector<double> back = s.m_pulledBackWave;
    dlg->OnStep(4);
    Quietly([&] { RatioPage(*dlg)->OnCalcRatio(); });
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(s.m_analysisInputWave, back);
    EXPECT_EQ(dlg->Data().m_ResWave.m_Ratios.size(), 31u);
    EXPECT_EQ(RatioPage(*dlg)->FmedLabel()->text(), FormatFixed(s.m_pulledBackFmed, 3));

    // Back to the record as input: the pulled-back wave and the ratios go at once.
    dlg->OnStep(8);
    page->InputRadio(0)->click();
    EXPECT_TRUE(s.m_pulledBackWave.empty());
    EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty());
    EXPECT_FALSE(page->SaveButton()->isEnabled());
}

TEST_F(OneDimPages, AnAbnormalPulledBackWaveGivesTheCautionAndIsNotKept)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    ResponseAnalysisSetting& s = dlg->Settings();
    dlg->OnStep(8);
    CResWaveWaveBackDlg* page = PullBackPage(*dlg);
    page->InputRadio(1)->click();
    // A NaN in the result of the engine.
    page->SetJobRunner([](EqFemJob& job, const std::string&, bool pullBack) {
        EXPECT_TRUE(pullBack);
        job.m_pulledBackWave.assign(job.m_record.size(), 1.0);
        job.m_pulledBackWave[7] = std::numeric_limits<double>::quiet_NaN();
        return CalcRunOutcome::Succeeded;
    });
    page->OnCalcPullBack();
    // A record of denormal size, through the real engine: its pulled-back
    // wave is denormal too.
    page->SetJobRunner({});
    for (double& v : dlg->Data().m_ResWave.m_Wave)
        v *= 1e-312;
    Quietly([&] { page->OnCalcPullBack(); });
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    for (const RecordedBox& box : RecordedBoxes()) {
        EXPECT_EQ(box.text, QStringLiteral(u"計算結果に異常な値が存在します。\n入力パラメータを確認してください"));
        EXPECT_EQ(box.caption, QStringLiteral("Caution"));
        EXPECT_EQ(box.style, static_cast<unsigned>(MB_OK | MB_ICONWARNING));
    }
    EXPECT_TRUE(s.m_pulledBackWave.empty());
    EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty());
    EXPECT_FALSE(page->SaveButton()->isEnabled());
    EXPECT_TRUE(dlg->isEnabled());
}

TEST_F(OneDimPages, ChangingTheObservationHeightThrowsTheResultsAway)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    ResponseAnalysisSetting& s = dlg->Settings();
    dlg->OnStep(8);
    CResWaveWaveBackDlg* page = PullBackPage(*dlg);
    page->InputRadio(1)->click();
    page->SetJobRunner([](EqFemJob& job, const std::string&, bool) {
        job.m_pulledBackWave.assign(job.m_record.size(), 1.0);
        return CalcRunOutcome::Succeeded;
    });
    page->ObservationEdit()->SetDouble(-3.2);
    page->OnCalcPullBack();
    EXPECT_EQ(s.m_inputNode, 16);  // -3 of 5, 4.5, 4, ... at 0.5 m
    ASSERT_FALSE(s.m_pulledBackWave.empty());
    dlg->Data().m_ResWave.m_Ratios.assign(2, clsKoRatio(1, 1, 1));
    // An emptied edit, left: an unset height, which becomes the crest.
    page->ObservationEdit()->clear();
    emit page->ObservationEdit()->KillFocus();
    EXPECT_EQ(s.m_observationY, 5.0);
    EXPECT_EQ(page->ObservationEdit()->GetDouble(), 5.0);
    EXPECT_TRUE(s.m_pulledBackWave.empty());
    EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty());
    // Leaving the page unchanged keeps a new result.
    page->OnCalcPullBack();
    EXPECT_EQ(s.m_inputNode, 0);
    dlg->OnStep(4);
    EXPECT_FALSE(s.m_pulledBackWave.empty());
}

TEST_F(OneDimPages, BothPagesReadInEnglish)
{
    SetUiLocale(LOCALE_ENGLISH);
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(8);
    CResWaveWaveBackDlg* back = PullBackPage(*dlg);
    back->InputRadio(1)->click();
    Quietly([&] { back->OnCalcPullBack(); });
    EXPECT_EQ(back->RunButton()->text(), QStringLiteral("Pull back"));
    SaveScreenshot(dlg.get(), kShots, QStringLiteral("page8-pullback-english.png"));
    dlg->OnStep(4);
    CResWaveRatio1DimDlg* ratio = RatioPage(*dlg);
    Quietly([&] { ratio->OnCalcRatio(); });
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(ratio->RunButton()->text(), QStringLiteral("Calculate ratios"));
    EXPECT_EQ(ratio->RatioGrid()->CellText(1, 1), QStringLiteral("Crest"));
    SaveScreenshot(dlg.get(), kShots, QStringLiteral("page9-ratio-english.png"));
    // Messages in English too.
    dlg->Settings().m_materials.clear();
    ratio->OnCalcRatio();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("No materials are registered."));
    SetUiLocale(LOCALE_JAPANESE);
}

TEST_F(OneDimPages, APullBackThatDoesNotSucceedKeepsNothing)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    ResponseAnalysisSetting& s = dlg->Settings();
    dlg->OnStep(8);
    CResWaveWaveBackDlg* page = PullBackPage(*dlg);
    page->InputRadio(1)->click();
    const struct {
        CalcRunOutcome outcome;
        const char16_t* message;  // null: none
    } cases[] = {
        {CalcRunOutcome::Cancelled, nullptr},
        {CalcRunOutcome::Failed, u"引き戻し計算が失敗しました。\n入力パラメータを確認してください。"},
        {CalcRunOutcome::StartFailed, u"計算開始に失敗しました。"},
    };
    for (const auto& c : cases) {
        // A wave of an earlier run and ratio rows, both to be gone.
        s.m_pulledBackWave.assign(10, 2.0);
        dlg->Data().m_ResWave.m_Ratios.assign(2, clsKoRatio(1, 1, 1));
        ClearRecordedBoxes();
        page->SetJobRunner([&c](EqFemJob& job, const std::string&, bool) {
            job.m_pulledBackWave.assign(job.m_record.size(), 1.0);  // what a stopped run may leave
            return c.outcome;
        });
        page->OnCalcPullBack();
        EXPECT_TRUE(s.m_pulledBackWave.empty()) << static_cast<int>(c.outcome);
        EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty()) << static_cast<int>(c.outcome);
        if (c.message) {
            ASSERT_EQ(RecordedBoxes().size(), 1u);
            EXPECT_EQ(RecordedBoxes()[0].text, QString::fromUtf16(c.message));
        } else {
            EXPECT_TRUE(RecordedBoxes().empty());
        }
    }
}

TEST_F(OneDimPages, ThePullBackGraphIsCopiedAndTheOutcropExplained)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(8);
    CResWaveWaveBackDlg* page = PullBackPage(*dlg);
    page->InputRadio(1)->click();
    page->KindRadio(1)->click();
    QApplication::processEvents();
    page->CopyButton()->click();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"グラフをクリップボードにコピーしました。"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), page->Graph()->size() - QSize(4, 8));
    // "！" explains the outcrop; its dialog is closed once it shows, however
    // late that is.
    QString title;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = d->windowTitle();
            d->accept();
            closer.stop();
        }
    });
    closer.start(20);
    page->OnOutcropHelp();
    EXPECT_EQ(title, QStringLiteral(u"露頭基盤について"));
}
