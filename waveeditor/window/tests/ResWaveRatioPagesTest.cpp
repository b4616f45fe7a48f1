// Drives the simple ratio, ratio edit and calculation-position pages inside
// the real waveform editor window, on the offscreen platform, with the
// bundled sample in a scratch program folder.
//
// The sample: soils 盛土下部 (N 10, Vs 180, body), 盛土上部 (N 10, Vs 100,
// body), 基礎地盤 (Vs 300, not body), all sandy; layer 1 the trapezoid
// (0,0) (30,0) (25,2.5) (5,2.5) = 62.5 m2, layer 2 (5,2.5) (25,2.5) (20,5)
// (10,5) = 37.5 m2, the foundation below the base; crest 10..20 at y 5, base
// 0..30 at y 0, axis 15; water line (-10,-2) (15,1) (40,-2); the bilinear
// model with the computed ratios in use.
#include "AppFolder.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GridCells.h"
#include "MessageBoxRecorder.h"
#include "NoValue.h"
#include "ResWaveCalcRatioDlg.h"
#include "ResWaveDlg.h"
#include "ResWaveFixture.h"
#include "ResWavePosDlg.h"
#include "ResWaveRatioDlg.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WaveGraphFrame.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class RatioPages : public ResWaveFixture {
protected:
    std::unique_ptr<ResWaveDlg> Open(int method = 0) { return OpenOn(Sample(method)); }

    // Types into an edit and moves the focus on, as a user leaves the field.
    static void TypeIntoEdit(QWidget* window, CExpEdit* edit, QWidget* next, const QString& text)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        next->setFocus();
        QApplication::processEvents();
    }

    // A click on a grid cell (1-based) as the user makes it.
    static void ClickCell(CSpread7* grid, int col, int row)
    {
        const QRect r = grid->visualRect(grid->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }
};

CResWaveCalcRatioDlg* SimplePage(ResWaveDlg& dlg) { return static_cast<CResWaveCalcRatioDlg*>(dlg.Page(3)); }
CResWaveRatioDlg* RatioPage(ResWaveDlg& dlg) { return static_cast<CResWaveRatioDlg*>(dlg.Page(4)); }
CResWavePosDlg* PositionPage(ResWaveDlg& dlg) { return static_cast<CResWavePosDlg*>(dlg.Page(2)); }

} // namespace

TEST_F(RatioPages, SimpleRatioPageConvertsNAndVsAndStoresBoth)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(3);
    CResWaveCalcRatioDlg* page = SimplePage(*dlg);
    CSpread7* grid = page->SoilGrid();
    ASSERT_EQ(grid->GetMaxRows(), 3);
    // The sample's soils were typed as Vs: the page opens in Vs input and
    // derives N, (180 / 80)^3 = 11.3906, leaving the host's Vs as it was.
    EXPECT_TRUE(page->InputRadio(1)->isChecked());
    EXPECT_EQ(GetCellText(grid, 6, 1), QStringLiteral("180.0000"));
    EXPECT_EQ(GetCellText(grid, 4, 1), QStringLiteral("11.3906"));
    EXPECT_EQ(GetCellText(grid, 2, 1), QStringLiteral(u"盛土下部"));
    EXPECT_EQ(GetCellCheck(grid, 3, 1), 1);
    EXPECT_EQ(GetCellCheck(grid, 3, 3), 0);
    EXPECT_EQ(GetCellComboIndex(grid, 5, 1), 0);
    EXPECT_EQ(GetCellText(grid, 7, 1), QStringLiteral("62.5000"));
    EXPECT_EQ(GetCellText(grid, 7, 2), QStringLiteral("37.5000"));
    EXPECT_EQ(GetCellText(grid, 7, 3), QStringLiteral("0.0000"));
    EXPECT_EQ(GetCellBackColor(grid, 1, 1), 255u);  // the layer's colour
    EXPECT_TRUE(GetCellLock(grid, 4, 1)) << "N is computed in Vs input";
    EXPECT_FALSE(GetCellLock(grid, 6, 1));
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page3-simple-ratio.png"));
    dlg->OnStep(4);
    EXPECT_EQ(dlg->Data().m_Soils.GetAt(0).m_Vs, 180.0) << "a visit keeps the typed values";
    dlg->OnStep(3);

    // N input: N 8 of sandy soil gives Vs 80 8^0.333 = 159.8891, stored as shown.
    page->InputRadio(0)->click();
    EXPECT_EQ(dlg->Data().m_ResWave.m_ShearInput, 0);
    EXPECT_TRUE(GetCellLock(grid, 6, 1)) << "Vs is computed in N input";
    EXPECT_FALSE(GetCellLock(grid, 4, 1));
    TypeIntoCell(grid, 4, 1, QStringLiteral("8"));
    EXPECT_EQ(GetCellText(grid, 6, 1), QStringLiteral("159.8891"));
    const clsKoSoil& soil = dlg->Data().m_Soils.GetAt(0);
    EXPECT_EQ(soil.m_AverageN, 8.0);
    EXPECT_DOUBLE_EQ(soil.m_Vs, 159.8891);
    // Row 2 holds N (100 / 80)^3 = 1.9531 and Vs 80 1.9531^0.333 = 99.9773;
    // Vs0 (62.5 x 159.8891 + 37.5 x 99.9773) / 100 = 137.42 (python3), 1 decimal.
    EXPECT_EQ(page->ResultLabel(3)->text(), QStringLiteral("137.4"));

    // Vs input: N (159.8891 / 80)^3 = 7.9834 is shown and stored on leaving.
    page->InputRadio(1)->click();
    EXPECT_EQ(GetCellText(grid, 4, 1), QStringLiteral("7.9834"));
    EXPECT_TRUE(GetCellLock(grid, 4, 1));
    EXPECT_FALSE(GetCellLock(grid, 6, 1));
    // Clayey Vs 200: N (200 / 100)^3 = 8.
    SetCellComboIndex(grid, 5, 2, 1);
    TypeIntoCell(grid, 6, 2, QStringLiteral("200"));
    EXPECT_EQ(GetCellText(grid, 4, 2), QStringLiteral("8.0000"));
    EXPECT_EQ(dlg->Data().m_Soils.GetAt(1).m_SoilType, 2);
    dlg->OnStep(4);
    EXPECT_DOUBLE_EQ(dlg->Data().m_Soils.GetAt(0).m_AverageN, 7.9834);
    EXPECT_TRUE(SimplePage(*dlg)->InputRadio(1)->isChecked()) << "the input method lasts";
    dlg->OnStep(3);
    EXPECT_TRUE(page->InputRadio(1)->isChecked());
}

TEST_F(RatioPages, SimpleRatioPageWithoutBodySoilsOrWithoutTheCheck)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(3);
    CResWaveCalcRatioDlg* page = SimplePage(*dlg);
    CSpread7* grid = page->SoilGrid();
    EXPECT_EQ(page->ResultLabel(3)->text(), QStringLiteral("150.0"));  // (180 x 62.5 + 100 x 37.5) / 100
    for (int k : {0, 1, 4, 5})
        EXPECT_NE(page->ResultLabel(k)->text(), QStringLiteral(" ---")) << k;

    // Clearing the check: the grid disabled and grey, the values kept.
    page->UseComputedCheck()->click();
    EXPECT_FALSE(dlg->Data().m_ResWave.m_FromWave);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(page->InputRadio(0)->isEnabled());
    EXPECT_EQ(GetCellBackColor(grid, 4, 1), 0xCFCFCFu);
    EXPECT_EQ(page->ResultLabel(3)->text(), QStringLiteral("150.0"));
    dlg->OnStep(4);
    EXPECT_FALSE(RatioPage(*dlg)->Note()->isVisible());
    EXPECT_FALSE(GetCellLock(RatioPage(*dlg)->RowGrid(), 3, 1)) << "the crest ratio is typed again";
    dlg->OnStep(3);

    // With the check, unticking both body soils leaves nothing computed.
    page->UseComputedCheck()->click();
    EXPECT_TRUE(grid->isEnabled());
    ClickCell(grid, 3, 1);
    ClickCell(grid, 3, 2);
    EXPECT_FALSE(dlg->Data().m_Soils.GetAt(0).m_Embankment);
    EXPECT_FALSE(dlg->Data().m_Soils.GetAt(1).m_Embankment);
    EXPECT_EQ(page->ResultLabel(3)->text(), QStringLiteral("---"));
    for (int k : {0, 1, 4, 5})
        EXPECT_EQ(page->ResultLabel(k)->text(), QStringLiteral(" ---")) << k;
}

TEST_F(RatioPages, RatioPageShowsTheModelRowsAndLocksTheComputedRatios)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(4);
    CResWaveRatioDlg* page = RatioPage(*dlg);
    CSpread7* grid = page->RowGrid();
    ASSERT_EQ(grid->GetMaxRows(), 3);
    EXPECT_TRUE(page->ModelRadio(2)->isChecked());
    EXPECT_EQ(GetCellText(grid, 1, 1), QStringLiteral(u"天端"));
    EXPECT_EQ(GetCellText(grid, 1, 3), QStringLiteral(u"底面"));
    EXPECT_EQ(GetCellText(grid, 2, 2), QStringLiteral("1.667"));
    EXPECT_EQ(page->CrestEdit()->text(), QStringLiteral("5.000"));
    EXPECT_TRUE(GetCellLock(grid, 2, 2)) << "fixed elevations outside the arbitrary model";
    EXPECT_TRUE(GetCellLock(grid, 3, 2)) << "the bilinear break ratio is derived";
    EXPECT_TRUE(page->Note()->isVisible());
    EXPECT_TRUE(GetCellLock(grid, 3, 1));
    EXPECT_TRUE(GetCellLock(grid, 3, 3));
    EXPECT_FALSE(page->InsertButton()->isEnabled());
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page4-ratio-bilinear.png"));

    // Constant: one row, its elevation shown as "－".
    page->ModelRadio(0)->click();
    ASSERT_EQ(grid->GetMaxRows(), 1);
    EXPECT_EQ(GetCellText(grid, 1, 1), QStringLiteral(u"－"));
    EXPECT_EQ(GetCellText(grid, 2, 1), QStringLiteral(u"－"));
    EXPECT_EQ(dlg->Data().m_ResWave.m_Model, 0);
    ASSERT_EQ(dlg->Data().m_ResWave.GetRatioCount(), 1);
    EXPECT_EQ(dlg->Data().m_ResWave.m_Ratios[0].m_Elevation, 0.0);
}

TEST_F(RatioPages, BilinearBreakFollowsTheTypedRatios)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->Data().m_ResWave.m_FromWave = false;
    dlg->OnStep(4);
    CResWaveRatioDlg* page = RatioPage(*dlg);
    CSpread7* grid = page->RowGrid();
    EXPECT_FALSE(page->Note()->isVisible());
    TypeIntoCell(grid, 3, 1, QStringLiteral("2"));
    EXPECT_EQ(GetCellText(grid, 3, 2), QStringLiteral("1.200"));  // 0.8 + (2 - 0.8) / 3
    TypeIntoCell(grid, 3, 3, QStringLiteral("1"));
    EXPECT_EQ(GetCellText(grid, 3, 2), QStringLiteral("1.333"));  // 1 + (2 - 1) / 3
    const std::vector<clsKoRatio>& rows = dlg->Data().m_ResWave.m_Ratios;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_Ratio, 2.0);
    EXPECT_DOUBLE_EQ(rows[1].m_Ratio, 1.333);
    EXPECT_EQ(rows[2].m_Ratio2, 1.0);
}

TEST_F(RatioPages, ArbitraryRowsAreCheckedInsertedAndDeleted)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    clsKoResWave& w = dlg->Data().m_ResWave;
    w.m_FromWave = false;  // typed ratios everywhere
    w.m_Ratios = {clsKoRatio(1.5, 5, 1.5), clsKoRatio(1.3, 2, 1.3), clsKoRatio(1.0, 0, 1.0)};
    w.SetRatioModel(3);
    dlg->OnStep(4);
    CResWaveRatioDlg* page = RatioPage(*dlg);
    CSpread7* grid = page->RowGrid();
    ASSERT_EQ(grid->GetMaxRows(), 3);
    EXPECT_TRUE(page->InsertButton()->isEnabled());
    EXPECT_FALSE(GetCellLock(grid, 2, 2));
    EXPECT_TRUE(GetCellLock(grid, 2, 1));
    EXPECT_TRUE(GetCellLock(grid, 2, 3));

    // Insert with the base row active: a blank row above the base, pink and left out.
    grid->SetActiveCell(3, 3);
    page->OnInsert();
    ASSERT_EQ(grid->GetMaxRows(), 4);
    EXPECT_EQ(GetCellText(grid, 1, 4), QStringLiteral(u"底面"));
    EXPECT_EQ(GetCellBackColor(grid, 2, 3), 0xDCDCFFu);
    EXPECT_EQ(GetCellBackColor(grid, 3, 3), 0xDCDCFFu);
    EXPECT_EQ(w.GetRatioCount(), 3);
    TypeIntoCell(grid, 2, 3, QStringLiteral("1"));
    TypeIntoCell(grid, 3, 3, QStringLiteral("1.1"));
    EXPECT_EQ(GetCellBackColor(grid, 2, 3), 0xFFFFFFu);
    ASSERT_EQ(w.GetRatioCount(), 4);
    EXPECT_EQ(w.m_Ratios[2].m_Elevation, 1.0);
    EXPECT_EQ(w.m_Ratios[2].m_Ratio, 1.1);

    // A middle row on the base: pink, left out, the rows below still taken.
    TypeIntoCell(grid, 2, 2, QStringLiteral("0"));
    EXPECT_EQ(GetCellBackColor(grid, 2, 2), 0xDCDCFFu);
    ASSERT_EQ(w.GetRatioCount(), 3);
    EXPECT_EQ(w.m_Ratios[1].m_Elevation, 1.0);
    grid->SetActiveCell(3, 3);
    EXPECT_EQ(page->HighlightedRow(), 1) << "the stored row of grid row 3";
    grid->SetActiveCell(3, 2);
    EXPECT_EQ(page->HighlightedRow(), -1) << "a row left out has no marker";
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page4-ratio-arbitrary.png"));

    // Delete: refused on the crest and base rows, done on a middle row.
    grid->SetActiveCell(3, 1);
    page->OnDelete();
    EXPECT_EQ(grid->GetMaxRows(), 4);
    grid->SetActiveCell(3, 4);
    page->OnDelete();
    EXPECT_EQ(grid->GetMaxRows(), 4);
    grid->SetActiveCell(3, 2);
    page->UpdateButtons(2);
    EXPECT_TRUE(page->DeleteButton()->isEnabled());
    page->OnDelete();
    ASSERT_EQ(grid->GetMaxRows(), 3);
    EXPECT_EQ(w.GetRatioCount(), 3);

    // To linear: the crest keeps the first ratio, the base the last.
    page->ModelRadio(1)->click();
    ASSERT_EQ(w.GetRatioCount(), 2);
    EXPECT_EQ(w.m_Ratios[0].m_Ratio, 1.5);
    EXPECT_EQ(w.m_Ratios[1].m_Ratio, 1.0);
    EXPECT_EQ(grid->GetMaxRows(), 2);
    EXPECT_FALSE(page->InsertButton()->isEnabled());
}

TEST_F(RatioPages, PositionPageCorrectsEditsAtOnce)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(2);
    CResWavePosDlg* page = PositionPage(*dlg);
    EXPECT_EQ(page->AxisEdit()->text(), QStringLiteral("15.000"));
    EXPECT_EQ(page->CrestEdit()->text(), QStringLiteral("5.000"));
    EXPECT_EQ(GetCellText(page->CornerGrid(), 2, 2), QStringLiteral("30.0000"));
    EXPECT_EQ(GetCellText(page->DimensionGrid(), 1, 1), QStringLiteral("5.0000"));
    EXPECT_EQ(GetCellText(page->DimensionGrid(), 1, 2), QStringLiteral("10.0000"));
    EXPECT_EQ(GetCellText(page->DimensionGrid(), 1, 3), QStringLiteral("30.0000"));
    EXPECT_FALSE(page->WaterEdit()->isVisible()) << "the water level belongs to the one-dimensional method";
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page2-position.png"));

    // A crest below the base is raised to base + 0.001 as soon as the field is left.
    TypeIntoEdit(dlg.get(), page->CrestEdit(), page->AxisEdit(), QStringLiteral("-1"));
    EXPECT_EQ(page->CrestEdit()->text(), QStringLiteral("0.001"));
    EXPECT_DOUBLE_EQ(dlg->Data().m_ResWave.m_CrestY, 0.001);
    EXPECT_EQ(GetCellText(page->DimensionGrid(), 1, 1), QStringLiteral("0.0010"));
    TypeIntoEdit(dlg.get(), page->CrestEdit(), page->AxisEdit(), QStringLiteral("5"));

    // A crest right corner left of the left one becomes left + 0.001; the
    // axis then lies outside the crest and moves to the nearer corner.
    TypeIntoCell(page->CornerGrid(), 2, 1, QStringLiteral("8"));
    EXPECT_EQ(GetCellText(page->CornerGrid(), 2, 1), QStringLiteral("10.0010"));
    EXPECT_EQ(page->AxisEdit()->text(), QStringLiteral("10.001"));
    EXPECT_EQ(GetCellText(page->DimensionGrid(), 1, 2), QStringLiteral("0.0010"));

    // The automatic setting derives the axis again (crest middle).
    TypeIntoCell(page->CornerGrid(), 2, 1, QStringLiteral("20"));
    page->AutoButton()->click();
    EXPECT_EQ(page->AxisEdit()->text(), QStringLiteral("15.000"));
    EXPECT_EQ(page->CrestEdit()->text(), QStringLiteral("5.000"));
}

TEST_F(RatioPages, PositionPageShowsTheWaterLevelInTheOneDimensionalMethod)
{
    auto dlg = Open(1);
    ASSERT_TRUE(dlg);
    dlg->OnStep(2);
    CResWavePosDlg* page = PositionPage(*dlg);
    ASSERT_TRUE(page->WaterEdit()->isVisible());
    EXPECT_EQ(page->WaterEdit()->text(), QStringLiteral("1.000"));  // at x 15
    EXPECT_TRUE(page->WaterEdit()->isReadOnly());
    TypeIntoEdit(dlg.get(), page->AxisEdit(), page->CrestEdit(), QStringLiteral("12"));
    EXPECT_EQ(page->WaterEdit()->text(), QStringLiteral("0.640"));  // -2 + 3 x 22 / 25
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page2-position-onedim.png"));
}

TEST_F(RatioPages, PositionDrawingZoomsPansAndResets)
{
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    dlg->OnStep(2);
    CResWavePosDlg* page = PositionPage(*dlg);
    WaveGraphFrame* drawing = page->Drawing();
    const QImage whole = drawing->Image();
    for (int i = 0; i < 25; ++i)
        page->ZoomInButton()->click();
    EXPECT_EQ(page->View().zoom, 64.0);
    EXPECT_TRUE(page->ZoomInButton()->isEnabled());
    page->WholeViewButton()->click();
    EXPECT_EQ(page->View().zoom, 1.0);

    // The wheel over the drawing: forward zooms in, backward out.
    const QPoint centre = drawing->rect().center();
    QWheelEvent forward(centre, drawing->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(drawing, &forward);
    EXPECT_EQ(page->View().zoom, 1.25);
    page->ZoomInButton()->click();
    EXPECT_NE(drawing->Image(), whole);
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page2-position-zoomed.png"));
    QWheelEvent backward(centre, drawing->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
    for (int i = 0; i < 5; ++i)
        QApplication::sendEvent(drawing, &backward);
    EXPECT_EQ(page->View().zoom, 1.0);

    // A drag with the left button moves the drawing by the mouse's way.
    QTest::mousePress(drawing, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(drawing, QPoint(120, 95));
    QTest::mouseMove(drawing, QPoint(130, 90));
    QTest::mouseRelease(drawing, Qt::LeftButton, {}, QPoint(130, 90));
    EXPECT_EQ(page->View().panX, 30);
    EXPECT_EQ(page->View().panY, -10);
    QTest::mouseMove(drawing, QPoint(10, 10));
    EXPECT_EQ(page->View().panX, 30) << "no drag after the release";

    // A right click on the page outside the drawing resets the view.
    page->ZoomInButton()->click();
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(5, page->height() - 5));
    EXPECT_EQ(page->View().zoom, 1.0);
    EXPECT_EQ(page->View().panX, 0);
    EXPECT_EQ(drawing->Image(), whole);

    // Zoom and pan outlast a visit elsewhere; the drawing follows a resize.
    page->ZoomInButton()->click();
    dlg->OnStep(1);
    dlg->OnStep(2);
    EXPECT_EQ(page->View().zoom, 1.25);
    const QSize size = drawing->size();
    dlg->resize(dlg->size() + QSize(120, 60));
    QApplication::processEvents();
    EXPECT_EQ(drawing->size(), size + QSize(120, 60));
}

TEST_F(RatioPages, EnglishPages)
{
    SetUiLocale(LOCALE_ENGLISH);
    auto dlg = Open();
    ASSERT_TRUE(dlg);
    const std::pair<int, const char*> pages[] = {
        {2, "page2-position-english.png"}, {3, "page3-simple-ratio-english.png"}, {4, "page4-ratio-english.png"}};
    for (auto [slot, name] : pages) {
        dlg->OnStep(slot);
        QApplication::processEvents();
        SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QLatin1String(name));
    }
    EXPECT_EQ(RatioPage(*dlg)->ModelRadio(3)->text(), QStringLiteral("Arbitrary"));
    dlg.reset();
    SetUiLocale(LOCALE_JAPANESE);
}
