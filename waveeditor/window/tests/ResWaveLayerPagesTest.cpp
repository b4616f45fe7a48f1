// Drives the layer and material page and the analysis-conditions page of the
// real waveform editor window on the offscreen platform, with the bundled
// sample in the one-dimensional method.
//
// The sample's soil column at x = 15: "盛土上部" 5 -> 2.5 (above the water
// at 1.0), "盛土下部" 2.5 -> 0, "基礎地盤" 0 -> -10 (below the water), then
// the analysis base; every soil has gamma_t 18, gamma_sat 19, phi 30, c 10
// and N 10, the Vs 180, 100 and 300, the first two in the embankment.
#include "AppFolder.h"
#include "ExpEdit.h"
#include "GridCells.h"
#include "MessageBoxRecorder.h"
#include "RefOptimizeGheDlg.h"
#include "ResWaveAnaCondDlg.h"
#include "ResWaveCalcRatio1DimDlg.h"
#include "ResWaveDlg.h"
#include "ResWaveFixture.h"
#include "ExpButton.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WidgetTestSupport.h"
#include "ZelkGHEModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Col = CResWaveCalcRatio1DimDlg::Col;

class LayerPages : public ResWaveFixture {
protected:
    void SetUp() override
    {
        ResWaveFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_dlg = OpenOn(Sample(1));
        ASSERT_TRUE(m_dlg);
    }
    void TearDown() override
    {
        m_dlg.reset();
        SetAppFolderForTesting(QString());
        SetUiLocale(LOCALE_JAPANESE);
    }

    CResWaveCalcRatio1DimDlg* LayerPage()
    {
        m_dlg->OnStep(6);
        QApplication::processEvents();
        return static_cast<CResWaveCalcRatio1DimDlg*>(m_dlg->Page(6));
    }
    CResWaveAnaCondDlg* ConditionsPage()
    {
        m_dlg->OnStep(7);
        QApplication::processEvents();
        return static_cast<CResWaveAnaCondDlg*>(m_dlg->Page(7));
    }
    ResponseAnalysisSetting& Settings() { return m_dlg->Settings(); }
    // A result row: what the layers-and-materials or the conditions recompute
    // throws away.
    void PutResultRow()
    {
        clsKoRatio row;
        row.m_Elevation = 5;
        row.m_Ratio = 1.5;
        m_dlg->Data().m_ResWave.m_Ratios.push_back(row);
    }
    bool ResultRowKept() const { return m_dlg->Data().m_ResWave.m_Ratios.size() == 1; }
    void Shot(const QString& name) { SaveScreenshot(m_dlg.get(), QStringLiteral("reswavewindow"), name); }

    std::unique_ptr<ResWaveDlg> m_dlg;
};

// The user picks item index in the combo box of the cell.
void ChooseInCell(CSpread7* grid, int col, int row, int index)
{
    grid->window()->activateWindow();  // back from a modal dialog
    QApplication::processEvents();
    grid->SetActiveCell(col, row);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(combo) << "no drop-down opened";
    // A pick in the drop-down list: the item becomes current and is activated
    // (stepping with the arrow keys would activate every item on the way).
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QApplication::processEvents();
}

void ClickCell(CSpread7* grid, int col, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
}

// Presses the button of the next modal dialog once it shows (at most 10 s);
// a dialog without that button is closed with reject.
void PressInNextModal(const QString& button, QString* title = nullptr, const QString& screenshot = QString())
{
    auto* timer = new QTimer(QApplication::instance());  // owned by the application
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, title, button, screenshot] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d && clock->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        if (!d)
            return;
        if (title)
            *title = d->windowTitle();
        if (!screenshot.isEmpty())
            SaveScreenshot(d, QStringLiteral("reswavewindow"), screenshot);
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == button) {
                b->click();
                return;
            }
        }
        d->reject();
    });
    timer->start(20);
}

TEST_F(LayerPages, TheLayerPageShowsTheSampleColumnAndItsStatus)
{
    CResWaveCalcRatio1DimDlg* page = LayerPage();
    ASSERT_TRUE(page->isVisible());
    CSpread7* layers = page->LayerGrid();
    ASSERT_EQ(layers->GetMaxRows(), 3);
    EXPECT_EQ(GetCellText(layers, 2, 1), QStringLiteral(u"盛土下部"));
    EXPECT_EQ(GetCellCheck(layers, 3, 2), 1);
    EXPECT_EQ(GetCellCheck(layers, 3, 3), 0);
    // Input by Vs: Vs as stored, N = (Vs / 80)^3 rounded to 0.1.
    EXPECT_TRUE(page->InputMethodRadio(1)->isChecked());
    EXPECT_EQ(GetCellText(layers, 6, 1), QStringLiteral("180.0000"));
    EXPECT_EQ(GetCellText(layers, 4, 1), QStringLiteral("11.4000"));  // 2.25^3 = 11.39
    EXPECT_EQ(GetCellLock(layers, 4, 1), TRUE);
    EXPECT_EQ(GetCellLock(layers, 6, 1), FALSE);

    CSpread7* column = page->ColumnGrid();
    ASSERT_EQ(column->GetMaxRows(), 4);
    EXPECT_EQ(GetCellText(column, CSpread7::SpreadHeader, 1), QStringLiteral("2"));
    EXPECT_EQ(GetCellText(column, CSpread7::SpreadHeader, 4), QStringLiteral(u"－"));
    EXPECT_EQ(GetCellText(column, Col::ColName, 1), QStringLiteral(u"盛土上部"));
    EXPECT_EQ(GetCellText(column, Col::ColTop, 2), QStringLiteral("2.5000"));
    EXPECT_EQ(GetCellText(column, Col::ColWater, 1), QString());
    EXPECT_EQ(GetCellText(column, Col::ColWater, 3), QStringLiteral(u"○"));
    EXPECT_EQ(GetCellText(column, Col::ColName, 4), QStringLiteral(u"解析基盤"));
    EXPECT_EQ(GetCellText(column, Col::ColTop, 4), QStringLiteral("-10.0000"));
    EXPECT_EQ(GetCellBackColor(column, Col::ColColour, 4), 0x808080u);
    EXPECT_EQ(GetCellText(column, Col::ColModel, 1), QStringLiteral(u"線形粘弾性体"));
    // G0 from the layer's Vs (the default method): 100^2 x 18 / 9.80655 / 1000.
    EXPECT_TRUE(page->G0MethodRadio(1)->isChecked());
    EXPECT_EQ(GetCellText(column, Col::ColVs, 1), QStringLiteral("100.0000"));
    EXPECT_EQ(GetCellText(column, Col::ColG0, 1), QStringLiteral("18.3600"));
    EXPECT_EQ(GetCellLock(column, Col::ColVs, 1), TRUE);
    EXPECT_EQ(GetCellLock(column, Col::ColVs, 4), FALSE);  // the base's Vs is typed
    for (int c : {int(Col::ColPoisson), int(Col::ColModel), int(Col::ColButton)}) {
        EXPECT_EQ(GetCellLock(column, c, 4), TRUE) << c;
        EXPECT_EQ(GetCellBackColor(column, c, 4), 0xCFCFCFu) << c;
    }
    EXPECT_EQ(GetCellLock(column, Col::ColButton, 1), TRUE);  // linear: no model dialog
    // No Poisson's ratio yet, no Vs of the base.
    EXPECT_EQ(page->ConstantsStatus()->text(), QStringLiteral(u"未設定"));
    EXPECT_EQ(page->DampingStatus()->text(), QStringLiteral(u"設定済"));
    Shot(QStringLiteral("page6-layers.png"));
    // Enter leaves the two-dimensional table for the next control.
    layers->SetActiveCell(6, 1);
    layers->window()->activateWindow();
    layers->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(layers->hasFocus());
    QTest::keyClick(layers, Qt::Key_Return);
    EXPECT_FALSE(layers->hasFocus());
    EXPECT_FALSE(layers->GetEditMode());

    // Poisson's ratios and the base's Vs complete the constants.
    for (int r = 1; r <= 3; ++r)
        TypeIntoCell(column, Col::ColPoisson, r, QStringLiteral("0.45"));
    EXPECT_EQ(page->ConstantsStatus()->text(), QStringLiteral(u"未設定"));
    TypeIntoCell(column, Col::ColVs, 4, QStringLiteral("400"));
    EXPECT_EQ(page->ConstantsStatus()->text(), QStringLiteral(u"設定済"));
    EXPECT_EQ(GetCellText(column, Col::ColG0, 4), QStringLiteral("310.0000"));  // r(400^2*19/g/1000, 0.01)
    Shot(QStringLiteral("page6-layers-complete.png"));
    m_dlg->OnStep(7);
    ASSERT_EQ(Settings().m_materials.size(), 4u);
    EXPECT_DOUBLE_EQ(Settings().m_materials[0]->GetPoissonRatio(), 0.45);
    EXPECT_DOUBLE_EQ(Settings().m_materials[3]->GetShearWaveVelocity(), 400);
    EXPECT_DOUBLE_EQ(Settings().m_materials[3]->GetG0(), 310000);
}

TEST_F(LayerPages, TypedG0ShowsItsVsAndReachesTheMaterials)
{
    CResWaveCalcRatio1DimDlg* page = LayerPage();
    CSpread7* column = page->ColumnGrid();
    page->G0MethodRadio(0)->click();
    EXPECT_EQ(GetCellLock(column, Col::ColG0, 1), FALSE);
    EXPECT_EQ(GetCellLock(column, Col::ColVs, 1), TRUE);
    // Row 1 lies above the water: gamma_t 18; sqrt(50 x 1000 / (18 / 9.80655)).
    TypeIntoCell(column, Col::ColG0, 1, QStringLiteral("50"));
    EXPECT_EQ(GetCellText(column, Col::ColVs, 1), QStringLiteral("165.0470"));
    // Row 3 below it: gamma_sat 19.
    TypeIntoCell(column, Col::ColG0, 3, QStringLiteral("50"));
    EXPECT_EQ(GetCellText(column, Col::ColVs, 3), QStringLiteral("160.6450"));  // r(sqrt(50000/(19/g)), 0.001)
    m_dlg->OnStep(7);
    EXPECT_EQ(Settings().m_g0InputMethod, 0);
    EXPECT_DOUBLE_EQ(Settings().m_materials[0]->GetG0(), 50000);
    EXPECT_DOUBLE_EQ(Settings().m_materials[0]->GetShearWaveVelocity(), 165.047);
}

TEST_F(LayerPages, ModelSwitchesKeepFrictionAndCohesionAndSixOnesReadHd)
{
    CResWaveCalcRatio1DimDlg* page = LayerPage();
    CSpread7* column = page->ColumnGrid();
    ChooseInCell(column, Col::ColModel, 1, kModelGHE);
    EXPECT_EQ(GetCellLock(column, Col::ColButton, 1), FALSE);
    EXPECT_EQ(GetCellBackColor(column, Col::ColButton, 1), 0xFFFFFFu);
    ASSERT_EQ(Settings().m_materials[0]->GetTypeCode(), CZelkGHEModel::kTypeCode);
    EXPECT_EQ(page->DampingStatus()->text(), QStringLiteral(u"未設定"));  // no fitted curve yet
    // A fitted curve with its own strength values.
    auto& ghe = static_cast<CZelkGHEModel&>(*Settings().m_materials[0]);
    ghe.SetC1Zero(0.9);
    ghe.SetBeta(2.0);
    ghe.SetFrictionAngle(31);
    ghe.SetCohesion(12);

    ChooseInCell(column, Col::ColModel, 1, kModelLinear);
    EXPECT_EQ(GetCellLock(column, Col::ColButton, 1), TRUE);
    EXPECT_EQ(Settings().m_materials[0]->GetTypeCode(), 0);
    ChooseInCell(column, Col::ColModel, 1, kModelGHE);
    auto* back = dynamic_cast<CZelkGHEModel*>(Settings().m_materials[0].get());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->GetFrictionAngle(), 31);
    EXPECT_DOUBLE_EQ(back->GetCohesion(), 12);
    EXPECT_DOUBLE_EQ(back->GetC1Zero(), 0);
    EXPECT_DOUBLE_EQ(back->GetBeta(), 0);

    // HD sets the six parameters to 1; a later choice of GHE keeps them, so
    // the row reads HD again when the page is shown next.
    ChooseInCell(column, Col::ColModel, 2, kModelHD);
    ChooseInCell(column, Col::ColModel, 2, kModelGHE);
    EXPECT_EQ(GetCellText(column, Col::ColModel, 2), QStringLiteral(u"GHEモデル"));
    m_dlg->OnStep(7);
    LayerPage();
    EXPECT_EQ(GetCellText(column, Col::ColModel, 2), QStringLiteral(u"HDモデル"));
    Shot(QStringLiteral("page6-layers-models.png"));
}

TEST_F(LayerPages, TheModelButtonAsksForG0ThenEditsACopyInTheDialog)
{
    CResWaveCalcRatio1DimDlg* page = LayerPage();
    CSpread7* column = page->ColumnGrid();
    page->G0MethodRadio(0)->click();
    ChooseInCell(column, Col::ColModel, 1, kModelGHE);
    column->setFocus();
    column->SetSelection(Col::ColG0, 1, Col::ColG0, 1);
    QTest::keyClick(column, Qt::Key_Delete);
    ASSERT_EQ(GetCellText(column, Col::ColG0, 1), QString());
    EXPECT_EQ(GetCellText(column, Col::ColVs, 1), QString()) << "Vs follows the emptied G0";
    ClickCell(column, Col::ColButton, 1);
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"値が正しくありません。\n\n（G0を入力してください。）"));
    EXPECT_EQ(RecordedBoxes()[0].caption, QStringLiteral(u"入力確認"));
    ClearRecordedBoxes();

    TypeIntoCell(column, Col::ColG0, 1, QStringLiteral("50"));
    MaterialPtr before = Settings().m_materials[0];
    QString title;
    PressInNextModal(QStringLiteral("OK"), &title, QStringLiteral("page6-ghe-dialog.png"));
    ClickCell(column, Col::ColButton, 1);
    EXPECT_EQ(title, QStringLiteral(u"HD/GHEのパラメータ決定"));
    EXPECT_TRUE(RecordedBoxes().empty());
    ASSERT_FALSE(page->MaterialCopy().empty());
    EXPECT_NE(page->MaterialCopy()[0].get(), before.get()) << "the dialog works on a copy";
    EXPECT_EQ(page->MaterialCopy()[0]->GetName(), QStringLiteral(u"盛土上部"));
    EXPECT_DOUBLE_EQ(Settings().m_materials[0]->GetG0(), 50000);
    EXPECT_EQ(GetCellText(column, Col::ColModel, 1), QStringLiteral(u"GHEモデル"));

    // Laboratory data: Cancel leaves the row's material as it was.
    ChooseInCell(column, Col::ColModel, 2, kModelLaboratory);
    MaterialPtr labo = page->MaterialCopy()[1];
    PressInNextModal(QStringLiteral(u"キャンセル"), &title);
    ClickCell(column, Col::ColButton, 2);
    EXPECT_EQ(title, QStringLiteral(u"実験データの参照"));
    EXPECT_EQ(page->MaterialCopy()[1]->GetTypeCode(), labo->GetTypeCode());
    EXPECT_EQ(GetCellText(column, Col::ColModel, 2), QStringLiteral(u"実験データ"));

    // The model figure of the column.
    PressInNextModal(QStringLiteral(u"閉じる"), &title);
    page->ColumnHelp()->click();
    EXPECT_EQ(title, QStringLiteral(u"モデル図"));
}

TEST_F(LayerPages, DeleteEmptiesOpenCellsAndRecomputesOnlyInsideOneGroup)
{
    CResWaveCalcRatio1DimDlg* page = LayerPage();
    CSpread7* column = page->ColumnGrid();
    auto pressDelete = [column](int col1, int row1, int col2, int row2) {
        column->setFocus();
        column->SetSelection(col1, row1, col2, row2);
        QTest::keyClick(column, Qt::Key_Delete);
        QApplication::processEvents();
    };
    // Method 1: G0 and Vs of a layer row are locked; a block over the
    // constants and the moduli empties the open cells and derives nothing.
    pressDelete(Col::ColGammaSat, 1, Col::ColVs, 1);
    EXPECT_EQ(GetCellText(column, Col::ColGammaT, 1), QString());
    EXPECT_EQ(GetCellText(column, Col::ColG0, 1), QStringLiteral("18.3600"));
    EXPECT_EQ(GetCellText(column, Col::ColVs, 1), QStringLiteral("100.0000"));
    EXPECT_EQ(GetCellText(column, Col::ColModel, 1), QStringLiteral(u"線形粘弾性体"));
    EXPECT_EQ(page->ConstantsStatus()->text(), QStringLiteral(u"未設定"));

    // Vs typed: emptying the unit weights of row 2 empties its G0 as well.
    page->G0MethodRadio(2)->click();
    ASSERT_EQ(GetCellText(column, Col::ColG0, 2), QStringLiteral("59.4700"));  // r(180^2*18/g/1000, 0.01)
    pressDelete(Col::ColGammaSat, 2, Col::ColGammaT, 2);
    EXPECT_EQ(GetCellText(column, Col::ColGammaSat, 2), QString());
    EXPECT_EQ(GetCellText(column, Col::ColG0, 2), QString());
    EXPECT_EQ(GetCellText(column, Col::ColVs, 2), QStringLiteral("180.0000"));
    // Whole rows: the model stays.
    pressDelete(-1, 3, -1, 3);
    EXPECT_EQ(GetCellText(column, Col::ColVs, 3), QString());
    EXPECT_EQ(GetCellText(column, Col::ColH0, 3), QString());
    EXPECT_EQ(GetCellText(column, Col::ColModel, 3), QStringLiteral(u"線形粘弾性体"));
    EXPECT_EQ(GetCellText(column, Col::ColName, 3), QStringLiteral(u"基礎地盤"));  // locked
    EXPECT_EQ(page->DampingStatus()->text(), QStringLiteral(u"未設定"));
}

TEST_F(LayerPages, TheLayerTableDerivesNOrVsAndStoresOnlyRealChanges)
{
    CResWaveCalcRatio1DimDlg* page = LayerPage();
    CSpread7* layers = page->LayerGrid();
    EXPECT_EQ(page->Vs0Text()->text(), QStringLiteral("150.0"));  // (180 x 62.5 + 100 x 37.5) / 100
    LayerPage();  // the first store puts the table's G0 into the materials
    PutResultRow();
    LayerPage();
    EXPECT_TRUE(ResultRowKept()) << "a store without changes runs no recompute";

    ClickCell(layers, 3, 2);  // "盛土上部" leaves the embankment: Vs0 follows at once
    EXPECT_EQ(page->Vs0Text()->text(), QStringLiteral("180.0"));
    EXPECT_FALSE(m_dlg->Data().m_Soils.GetAt(1).m_Embankment);
    EXPECT_FALSE(ResultRowKept());

    // Input by N: sandy N 8 gives Vs 80 x 8^0.333 = 159.889.
    page->InputMethodRadio(0)->click();
    EXPECT_EQ(GetCellLock(layers, 4, 1), FALSE);
    EXPECT_EQ(GetCellLock(layers, 6, 1), TRUE);
    TypeIntoCell(layers, 4, 1, QStringLiteral("8"));
    EXPECT_EQ(GetCellText(layers, 6, 1), QStringLiteral("159.8890"));
    EXPECT_DOUBLE_EQ(m_dlg->Data().m_Soils.GetAt(0).m_Vs, 159.889);
    EXPECT_DOUBLE_EQ(m_dlg->Data().m_Soils.GetAt(0).m_AverageN, 8);
    // Only the class changes: Vs follows (100 x 8^0.333) and the recompute runs.
    PutResultRow();
    ChooseInCell(layers, 5, 1, 1);
    EXPECT_EQ(GetCellText(layers, 6, 1), QStringLiteral("199.8610"));
    EXPECT_EQ(m_dlg->Data().m_Soils.GetAt(0).m_SoilType, 2);
    EXPECT_FALSE(ResultRowKept());
    // Back to input by Vs: the stored Vs stays and N is derived from it.
    page->InputMethodRadio(1)->click();
    EXPECT_EQ(GetCellText(layers, 6, 1), QStringLiteral("199.8610"));
    EXPECT_EQ(GetCellText(layers, 4, 1), QStringLiteral("8.0000"));
    EXPECT_EQ(m_dlg->Data().m_ResWave.m_ShearInput, 1);
}

TEST_F(LayerPages, TheConditionsPageDefaultsTheMaxFrequencyFromAPositiveTimeStepOnly)
{
    // 1 / (2 dt) by hand for dt 0.02; a time step that is not positive leaves the
    // frequency unset (an empty edit), never an infinite or negative one.
    const struct { double fmax, dt; const char* text; double stored; } cases[] = {
        {NO_VALUE, 0.02, "25.0", 25}, {0, 0.02, "25.0", 25}, {40, 0.02, "40.0", 40},
        {NO_VALUE, 0, "", NO_VALUE}, {NO_VALUE, -0.01, "", NO_VALUE}, {0, 0, "", NO_VALUE},
    };
    for (const auto& c : cases) {
        LayerPage();
        Settings().m_maxFrequency = c.fmax;
        m_dlg->Data().m_ResWave.m_TimeStep = c.dt;
        CResWaveAnaCondDlg* page = ConditionsPage();
        EXPECT_EQ(page->MaxFrequencyEdit()->text(), QString::fromLatin1(c.text)) << c.fmax << " " << c.dt;
        EXPECT_EQ(Settings().m_maxFrequency, c.stored) << c.fmax << " " << c.dt;
    }
}

TEST_F(LayerPages, TheConditionsPageShowsTheMeshAndStoresTheConditions)
{
    LayerPage();  // the layers' Vs into the materials: the smallest is 100 m/s
    Settings().m_maxFrequency = NO_VALUE;
    m_dlg->Data().m_ResWave.m_TimeStep = 0.01;
    CResWaveAnaCondDlg* page = ConditionsPage();
    EXPECT_EQ(page->MaxFrequencyEdit()->text(), QStringLiteral("50.0"));
    EXPECT_DOUBLE_EQ(Settings().m_maxFrequency, 50);
    EXPECT_EQ(page->MinFrequencyEdit()->text(), QStringLiteral("0.0"));
    EXPECT_EQ(page->TimeStepEdit()->text(), QStringLiteral("0.01000"));
    // Automatic: RoundToStep(100 / (6 x 50), 0.5) = 0.5; 5 to -10 in 0.5 steps.
    EXPECT_TRUE(page->AutoMeshRadio()->isChecked());
    EXPECT_TRUE(page->MeshWidthEdit()->isReadOnly());
    EXPECT_EQ(page->MeshWidthEdit()->text(), QStringLiteral("0.500"));
    EXPECT_EQ(page->NodeCountEdit()->text(), QStringLiteral("31"));
    EXPECT_EQ(page->IterationsEdit()->text(), QStringLiteral("10"));
    EXPECT_EQ(page->StrainRatioEdit()->text(), QStringLiteral("65.0"));
    EXPECT_EQ(page->ToleranceEdit()->text(), QStringLiteral("5.0"));
    Shot(QStringLiteral("page7-conditions.png"));

    ConditionsPage();  // its first store takes the maximum frequency
    PutResultRow();
    ConditionsPage();
    EXPECT_TRUE(ResultRowKept()) << "a store without changes runs no recompute";

    // A typed width: the node count follows as soon as the field is left
    // (5 to -10 in steps of 1 and the layer bottom 2.5).
    page->TypedMeshRadio()->click();
    EXPECT_FALSE(page->MeshWidthEdit()->isReadOnly());
    EXPECT_FALSE(ResultRowKept()) << "the choice is stored at once";
    PutResultRow();
    page->MeshWidthEdit()->setText(QStringLiteral("1.000"));
    page->OnMeshWidthLeft();
    EXPECT_EQ(page->NodeCountEdit()->text(), QStringLiteral("17"));
    EXPECT_TRUE(ResultRowKept()) << "no recompute before the page is left";
    // A complex response analysis greys the iteration values and keeps them.
    page->ComplexRadio()->click();
    EXPECT_FALSE(page->IterationsEdit()->isEnabled());
    EXPECT_FALSE(page->ToleranceEdit()->isEnabled());
    EXPECT_EQ(page->IterationsEdit()->text(), QStringLiteral("10"));
    Shot(QStringLiteral("page7-conditions-typed.png"));
    // Emptied iteration values keep the stored ones.
    page->IterationsEdit()->clear();
    page->ToleranceEdit()->clear();
    page->StrainRatioEdit()->clear();
    m_dlg->OnStep(6);
    EXPECT_FALSE(ResultRowKept());
    EXPECT_FALSE(Settings().m_autoMeshWidth);
    EXPECT_DOUBLE_EQ(Settings().m_meshWidth, 1.0);
    EXPECT_FALSE(Settings().m_equivalentLinear);
    EXPECT_EQ(Settings().m_maxIterations, 10u);
    EXPECT_DOUBLE_EQ(Settings().m_tolerance, 5.0);
    EXPECT_DOUBLE_EQ(Settings().m_strainRatio, 65.0);
    EXPECT_EQ(Settings().GetNodeCount(), 17);

    // Back to automatic: the typed width gives way to the automatic one.
    ConditionsPage();
    page->AutoMeshRadio()->click();
    EXPECT_EQ(page->MeshWidthEdit()->text(), QStringLiteral("0.500"));
    EXPECT_TRUE(page->MeshWidthEdit()->isReadOnly());
    EXPECT_TRUE(Settings().m_autoMeshWidth);
    EXPECT_EQ(Settings().GetNodeCount(), 31);
}

TEST_F(LayerPages, BothPagesReadInEnglish)
{
    m_dlg.reset();
    SetUiLocale(LOCALE_ENGLISH);
    m_dlg = std::make_unique<ResWaveDlg>();
    ASSERT_TRUE(m_dlg->InitWindow());
    m_dlg->show();
    CResWaveCalcRatio1DimDlg* page = LayerPage();
    EXPECT_EQ(GetCellText(page->ColumnGrid(), Col::ColModel, 1), QStringLiteral("Linear visco-elastic"));
    EXPECT_EQ(page->ConstantsStatus()->text(), QStringLiteral("Not set"));
    Shot(QStringLiteral("page6-layers-en.png"));
    ConditionsPage();
    Shot(QStringLiteral("page7-conditions-en.png"));
}

} // namespace

// OK stores the page that is open: iterations typed on the conditions page
// and OK pressed without leaving it reach the settings file, read back here by
// a fresh settings object.
TEST_F(LayerPages, OkStoresTheOpenConditionsPage)
{
    CResWaveAnaCondDlg* page = ConditionsPage();
    ASSERT_EQ(page->IterationsEdit()->text(), QStringLiteral("10"));
    m_dlg->Data().m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.5)};  // a finished run: no question at OK
    page->IterationsEdit()->setFocus();
    page->IterationsEdit()->selectAll();
    QTest::keyClicks(page->IterationsEdit(), QStringLiteral("20"));
    EXPECT_EQ(page->IterationsEdit()->text(), QStringLiteral("20"));
    m_dlg->OkButton()->click();
    ASSERT_EQ(m_dlg->result(), QDialog::Accepted)
        << (RecordedBoxes().empty() ? std::string() : RecordedBoxes().front().text.toStdString());
    EXPECT_EQ(Settings().m_maxIterations, 20u);
    ASSERT_TRUE(QFile::exists(Settings().SettingsFilePath()));
    ResponseAnalysisSetting saved;
    saved.m_hostData = &m_dlg->Data();
    ASSERT_TRUE(saved.Load().Ok());
    EXPECT_EQ(saved.m_maxIterations, 20u);
}
