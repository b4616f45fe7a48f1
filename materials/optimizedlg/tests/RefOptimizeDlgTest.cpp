// The HD/GHE determination dialog, the laboratory-data dialog and their
// drawing settings, driven as a user drives them on the offscreen platform,
// with a scripted fitting library and a fixed clock; screenshots under
// <build>/screenshots/optimizedlg/.
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GridCells.h"
#include "MessageBoxRecorder.h"
#include "RefColorDlgs.h"
#include "RefOptimizeGheDlg.h"
#include "RefOptimizeLaboDlg.h"
#include "RefRefValueDlg.h"
#include "ReferenceCurve.h"
#include "ScreenshotFolder.h"
#include "Spread7.h"
#include "WidgetTestSupport.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload must sit in the namespace
// QString itself lives in. These macros open that namespace when Qt is built with one and expand
// to nothing otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

QString ShotFolder() { return ScreenshotFolder(QStringLiteral("optimizedlg")); }

// Pending events are run first, so that layouts and repaints queued by the test have happened
// before the widget is grabbed.
void Shot(QWidget* w, const QString& name)
{
    QApplication::processEvents();
    w->grab().save(ShotFolder() + "/" + name + ".png");
}

// The user types into a cell: the first key opens the editor, Enter commits.
void Type(CSpread7* grid, int col, int row, const QString& text) { TypeIntoCell(grid, col, row, text); }

// Blanks a cell the way a user does. F2 opens the editor, which takes the focus, so the later keys
// go to the focus widget and not to the grid. Ctrl+A and Delete empty the text, and Return commits
// the blank.
void Erase(CSpread7* grid, int col, int row)
{
    grid->SetActiveCell(col, row);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Stands in for the fitting library with fixed answers, so the expected grid texts can be written
// down exactly. Each request is kept in call order for the test to inspect.
struct ScriptedFitter : CurveFitter {
    std::vector<QStringList> calls;
    FitAnswer Fit(const QStringList& lines, int) override
    {
        calls.push_back(lines);
        FitAnswer a;
        a.status = FitAnswer::answered;
        // The first request line tells the two fits apart: "6" gets the nine G/G0 parameters,
        // anything else the two damping parameters.
        if (lines[0] == "6") {
            a.output.residual = 0.02;
            a.output.params = {30, 0, 0.8, 1, 0.9, 0.95, 0.85, 0.5, 0.6};
        } else {
            a.output.residual = 1e-7;
            a.output.params = {21.5, 0.9};
        }
        return a;
    }
};

// The HD layer of the reference-strain example: phi 30, c 0, G0 50 MPa,
// sigma'm 100 kPa, strength adjustment 1, hmax 20, betah 1.
CZelkGHEModel HDLayer()
{
    CZelkGHEModel m;
    m.SetName(QStringLiteral("Ac1 沖積粘土"));
    m.SetFrictionAngle(30);
    m.SetCohesion(0);
    m.SetG0(50000);
    m.SetStrengthAdjust(1);
    m.SetHmax(20);
    m.SetBetaH(1);
    m.SetSigmaM(100);
    m.SetHDModel();
    // The reference strain is sigma'm tan(phi) / G0; atan(1) / 45 is one degree in radians. Here
    // 100 x 0.57735 / 50000 = 1.1547e-3.
    const double gr = 100 * std::tan(30 * std::atan(1.0) / 45) / 50000;
    for (double k : {0.01, 0.1, 0.3, 1.0, 3.0, 10.0, 30.0}) {
        // k is the strain in units of gr, so the points follow the hyperbola 1 / (1 + k) with a
        // small ripple that keeps them off the exact curve. For k = 1 the ratio is 0.5 x 1.0197 =
        // 0.5099 and the damping 10 x 1.0142 = 10.14.
        const double ratio = 1 / (1 + k);
        m.AddLabPoint(k * gr, ratio * (1 + 0.03 * std::sin(7 * k)), 20 * (1 - ratio) * (1 + 0.05 * std::cos(5 * k)));
    }
    return m;
}

// The dialog keeps pointers to the model and the fitter, so both must outlive it; TearDown
// destroys the dialog while they still exist. Tests change the model before Open, because the
// dialog fills its grids from it on opening.
class GheDlgTest : public ::testing::Test {
protected:
    void Open(int kind)
    {
        ClearRecordedBoxes();
        // The last argument returns the same number on each call, so a run does not depend on the
        // time of day.
        dlg = std::make_unique<CRefOptimizeGheDlg>(nullptr, &fitter, [] { return 5489u; });
        dlg->SetTarget(&model, 3, kind);
        dlg->show();
        QApplication::processEvents();
    }
    void TearDown() override { dlg.reset(); }

    CZelkGHEModel model = HDLayer();
    ScriptedFitter fitter;
    std::unique_ptr<CRefOptimizeGheDlg> dlg;
};

TEST_F(GheDlgTest, HDLayerShowsItsReferenceStrainAndLocksTheGHEColumns)
{
    Open(1);
    // gamma_r = (100 tan 30 deg + 0) / 1 / 50000 = 1.15470e-3.
    EXPECT_EQ(GetCellText(dlg->ReferenceGrid(), 1, 1), "1.1547E-3");
    // At the reference strain the hyperbolic model gives exactly half the stiffness, and damping
    // of hmax x (1 - 0.5) = 20 x 0.5 = 10. This checks the model as well as the text in the grid.
    const double gr = 100 * std::tan(30 * std::atan(1.0) / 45) / 50000;
    EXPECT_NEAR(model.GetShearModulusRatio(gr), 0.5, 1e-12);
    EXPECT_NEAR(model.GetDamping(gr), 10.0, 1e-9);
    EXPECT_EQ(GetCellText(dlg->ReferenceGrid(), 2, 1), "100.0000");

    // In an HD layer columns 4 to 9 are locked, in the adopted row and in all three range rows,
    // while 1 to 3, 10 and 11 stay open. The locked range cells show the constant 1.
    for (int col = 1; col <= 11; ++col) {
        const bool ghe = col >= 4 && col <= 9;
        const bool c1 = col == 6 || col == 7;
        EXPECT_EQ(GetCellLock(dlg->AdoptedGrid(), col, 1) != FALSE, ghe || c1) << col;
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(GetCellLock(dlg->RangeGrid(), col, row) != FALSE, ghe || c1) << col << "," << row;
            if (ghe) {
                EXPECT_EQ(GetCellText(dlg->RangeGrid(), col, row), "1.00000") << col << "," << row;
            }
        }
    }
    EXPECT_EQ(dlg->RangeGrid()->GetLockBackColor(), RGB(207, 207, 207));
    EXPECT_EQ(GetCellText(dlg->RangeGrid(), 1, 3), "30.00");
    EXPECT_EQ(GetCellText(dlg->RangeGrid(), 10, 3), "60.00000");
    Shot(dlg.get(), "RefOptimizeGheDlg_HD");
    // Whatever the grid shows, every store keeps the HD constants at 1.
    SetCellText(dlg->AdoptedGrid(), 8, 1, "0.5");
    dlg->StoreToModel();
    EXPECT_EQ(model.GetC2Zero(), 1.0);
    EXPECT_EQ(model.GetAlpha(), 1.0);
}

TEST_F(GheDlgTest, AFreshGHELayerOpensWithZeroParametersAndStoresThem)
{
    // A default model replaces the HD layer of the fixture, so nothing but G0 is given and there
    // are no laboratory points.
    model = CZelkGHEModel();
    model.SetG0(50000);
    Open(2);
    EXPECT_EQ(GetCellText(dlg->AdoptedGrid(), 3, 1), "1.00000");
    for (int col : {4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_EQ(GetCellText(dlg->AdoptedGrid(), col, 1), "0.00000") << col;
    // The lock colour depends on the kind of layer: pale yellow here, grey in the HD test. Column
    // 4 is open for a GHE layer.
    EXPECT_EQ(dlg->RangeGrid()->GetLockBackColor(), RGB(255, 255, 207));
    EXPECT_FALSE(GetCellLock(dlg->RangeGrid(), 4, 1));
    EXPECT_EQ(dlg->ToleranceEdit()->text(), "1.0000E-6");
    EXPECT_EQ(model.GetLabPointCount(), 0);
    // An empty laboratory grid is accepted.
    dlg->OkButton()->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(RecordedBoxes().empty());
}

TEST_F(GheDlgTest, StartFitsThroughTheLibraryAndStoresTheModel)
{
    Open(2);
    // With random restarts off, one click on Start makes exactly two Fit calls, G/G0 first and
    // damping second, which is what the indices into calls rely on.
    dlg->RandomBox()->setChecked(false);
    dlg->StartButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(fitter.calls.size(), 2u);
    EXPECT_EQ(fitter.calls[0][11], "50000.0");  // G0
    EXPECT_EQ(fitter.calls[0][21], "7");        // the seven laboratory points
    EXPECT_EQ(GetCellText(dlg->AdoptedGrid(), 3, 1), "0.8");
    // The library's parameter order is not the grid's column order: alpha is the eighth value of
    // the first answer but stands in column 4.
    EXPECT_EQ(GetCellText(dlg->AdoptedGrid(), 4, 1), "0.5");  // alpha
    EXPECT_EQ(GetCellText(dlg->AdoptedGrid(), 10, 1), "21.5");
    // The fitted value is written to all three range rows of column 7, which leaves this parameter
    // no room to vary.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(GetCellText(dlg->RangeGrid(), 7, row), "0.9");  // C1(inf) pinned
    EXPECT_EQ(GetCellText(dlg->ResidualGrid(), 1, 1), "2.0000E-2");
    EXPECT_EQ(GetCellText(dlg->ResidualGrid(), 2, 1), "1.0000E-7");
    // The fit reaches the model without a click on OK.
    EXPECT_DOUBLE_EQ(model.GetStrengthAdjust(), 0.8);
    EXPECT_DOUBLE_EQ(model.GetHmax(), 21.5);
    EXPECT_DOUBLE_EQ(model.GetBestResidualGG0(), 0.02);
    EXPECT_EQ(model.GetRandomRestarts(), 0);
    Shot(dlg.get(), "RefOptimizeGheDlg_GHE_fitted");
}

TEST_F(GheDlgTest, ResidualColoursAtOpeningFollowTheTolerance)
{
    // Red only when a best residual is greater than the tolerance (1e-4 here):
    // equal is black, above red, below black.
    const struct {
        double gg0, h;
        COLORREF gg0Colour, hColour;
    } cases[] = {{1e-4, 2e-4, RGB(0, 0, 0), RGB(255, 0, 0)}, {3e-4, 5e-5, RGB(255, 0, 0), RGB(0, 0, 0)}};
    // Each pass starts from a new HD layer, so residuals of the pass before cannot carry over. The
    // first case has G/G0 equal to the tolerance and h above it, the second has G/G0 above and h
    // below, so each cell is seen in both colours.
    for (const auto& c : cases) {
        model = HDLayer();
        model.SetTolerance(1e-4);
        model.SetBestResidualGG0(c.gg0);
        model.SetBestResidualH(c.h);
        Open(1);
        EXPECT_EQ(GetCellForeColor(dlg->ResidualGrid(), 1, 1), c.gg0Colour) << c.gg0;
        EXPECT_EQ(GetCellForeColor(dlg->ResidualGrid(), 2, 1), c.hColour) << c.h;
    }
}

TEST_F(GheDlgTest, OkAsksForTheBlankCellsOfTheFirstRows)
{
    Open(2);
    CSpread7* lab = dlg->LabGrid();
    ClearCells(lab, 1, 1, 3, lab->GetMaxRows());
    Type(lab, 1, 1, "1e-5");
    Type(lab, 2, 1, "0.9");
    Type(lab, 3, 1, "2");
    Type(lab, 1, 2, "1e-4");
    Type(lab, 2, 2, "0.6");  // h empty: a point with h = 0
    // A row with strain and ratio counts as a point and is stored at once, even though OK still
    // refuses it for its blank damping. Storing and accepting follow different rules.
    ASSERT_EQ(dlg->WorkingList().size(), 2u);
    EXPECT_EQ(model.GetLabPointCount(), 2);
    dlg->OkButton()->click();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, "実験データに空欄があります。埋めてください。");
    EXPECT_TRUE(dlg->isVisible());
    Type(lab, 3, 2, "8");
    ClearRecordedBoxes();
    dlg->OkButton()->click();
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // Model points count from 0 and grid rows from 1, so the 8 typed in row 2 is point 1.
    EXPECT_DOUBLE_EQ(model.GetLabPoint(1).damping, 8.0);
}

TEST_F(GheDlgTest, KeepsEveryPointBeyondTheHundredthRow)
{
    model.SetLabPoints({});
    // The grid is the source of what gets stored, so one that stopped at 100 rows would cut these
    // 120 points down when the dialog is accepted.
    for (int i = 0; i < 120; ++i)
        model.AddLabPoint(1e-6 * (i + 1), 0.5, 5);
    Open(1);
    EXPECT_EQ(dlg->LabGrid()->GetMaxRows(), 120);
    dlg->OkButton()->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(model.GetLabPointCount(), 120);
}

TEST_F(GheDlgTest, EscapeStaysToleranceIsRewrittenZoomIsBounded)
{
    Open(2);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->TrialsEdit()->isEnabled());
    // The box is checked at opening, so this click clears it, and the number of trials can then no
    // longer be edited.
    dlg->RandomBox()->click();
    EXPECT_FALSE(dlg->TrialsEdit()->isEnabled());
    dlg->ToleranceEdit()->setText("0.00001");
    // Setting the text in code moves no focus, so the handler is called directly. It rewrites
    // 0.00001 in the fixed exponent form.
    dlg->OnToleranceKillFocus();
    EXPECT_EQ(dlg->ToleranceEdit()->text(), "1.0000E-5");
    // Twelve clicks are more than the limit allows: the zoom stops at 8 and the button is
    // disabled. Going back to 1 must enable it again.
    for (int i = 0; i < 12; ++i)
        dlg->ZoomInButton()->click();
    EXPECT_EQ(dlg->GraphFrame()->Zoom(), 8.0);
    EXPECT_FALSE(dlg->ZoomInButton()->isEnabled());
    dlg->OnZoomReset();
    EXPECT_EQ(dlg->GraphFrame()->Zoom(), 1.0);
    // A negative wheel step zooms out, and from 1 there is nowhere lower to go.
    dlg->GraphFrame()->Wheel(-120);
    EXPECT_EQ(dlg->GraphFrame()->Zoom(), 1.0);
    EXPECT_TRUE(dlg->ZoomInButton()->isEnabled());
    const QImage copy = dlg->GraphFrame()->CopyPicture();
    // The copied picture is smaller than the frame, by 4 pixels across and 8 down.
    EXPECT_EQ(copy.width(), dlg->GraphFrame()->width() - 4);
    EXPECT_EQ(copy.height(), dlg->GraphFrame()->height() - 8);
    dlg->CancelButton()->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

TEST_F(GheDlgTest, ContextMenusAndAPasteReachTheModel)
{
    Open(2);
    CSpread7* lab = dlg->LabGrid();
    // ContextMenuAt takes a global position and hands over a menu the caller must delete, or null
    // where there is none, as over the OK button below. The command number is held in each
    // action's data.
    std::unique_ptr<QMenu> gridMenu(dlg->ContextMenuAt(lab->mapToGlobal(lab->rect().center())));
    ASSERT_TRUE(gridMenu);
    ASSERT_EQ(gridMenu->actions().size(), 3);
    EXPECT_EQ(gridMenu->actions()[2]->data().toInt(), 32781);
    std::unique_ptr<QMenu> graphMenu(dlg->ContextMenuAt(dlg->GraphFrame()->mapToGlobal(QPoint(20, 20))));
    ASSERT_TRUE(graphMenu);
    EXPECT_EQ(graphMenu->actions()[0]->data().toInt(), 32772);
    EXPECT_EQ(dlg->ContextMenuAt(dlg->OkButton()->mapToGlobal(QPoint(2, 2))), nullptr);

    // A paste from the menu is read at once: no point is left out of the model.
    QApplication::clipboard()->setText("2.0E-2\t0.05\t21\n5.0E-2\t0.02\t22\n");
    // The seven laboratory points fill rows 1 to 7, so row 8 is the first free one. One selected
    // cell is enough for the paste to spread over three columns and two rows: 7 + 2 = 9 points,
    // the last with damping 22.
    lab->SetActiveCell(1, 8);
    lab->SetSelection(1, 8, 1, 8);
    gridMenu->actions()[2]->trigger();
    EXPECT_EQ(model.GetLabPointCount(), 9);
    EXPECT_DOUBLE_EQ(model.GetLabPoint(8).damping, 22.0);
}

TEST_F(GheDlgTest, DraggingPansTheGraph)
{
    Open(2);
    MaterialGraphFrame* f = dlg->GraphFrame();
    // The events are built by hand so that each carries the exact position and the set of buttons
    // held down.
    auto send = [f](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, f->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(f, &e);
    };
    send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    EXPECT_TRUE(f->Dragging());
    // The pan is the whole way from the press: 150 - 100 = 50 across and 80 - 100 = -20 down,
    // however many moves it takes.
    send(QEvent::MouseMove, QPoint(130, 90), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(150, 80), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(150, 80), Qt::NoButton);
    EXPECT_FALSE(f->Dragging());
    EXPECT_EQ(f->PanX(), 50);
    EXPECT_EQ(f->PanY(), -20);
    // Once the button is up, a move must leave the pan alone.
    send(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(f->PanX(), 50);
    dlg->OnZoomReset();
    EXPECT_EQ(f->PanX(), 0);
}

TEST(MaterialGraphFrame, ZoomedPlotRectangle)
{
    // A 700 x 300 frame: plot (60, 16, 550, 252), 490 x 236, centre (305, 134).
    struct Case {
        double zoom;
        int panX, panY;
        CRect expected;
    };
    // The expected rectangle is the centre plus and minus half the plot size times the zoom, with
    // the centre shifted by pan / zoom. Unpanned at zoom 2 the half width is 245 x 2 = 490, so the
    // left edge is 305 - 490 = -185, outside the frame.
    const Case cases[] = {
        {1.0, 0, 0, CRect(60, 16, 550, 252)},
        {2.0, 0, 0, CRect(60 - 245, 16 - 118, 550 + 245, 252 + 118)},
        // pan 50, -30 at zoom 2 moves the centre by 25, -15.
        {2.0, 50, -30, CRect(330 - 490, 119 - 236, 330 + 490, 119 + 236)},
        // 245 x 1.25 = 306.25 and 118 x 1.25 = 147.5 truncate; -7 / 1.25 = -5.6 truncates to -5.
        {1.25, 0, -7, CRect(305 - 306, 129 - 147, 305 + 306, 129 + 147)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomedPlotRect(700, 300, c.zoom, c.panX, c.panY), c.expected) << c.zoom << " " << c.panY;
}

class LaboDlgTest : public ::testing::Test {
protected:
    void Open()
    {
        ClearRecordedBoxes();
        dlg = std::make_unique<CRefOptimizeLaboDlg>();
        dlg->SetTarget(&model, 5);
        dlg->show();
        QApplication::processEvents();
    }
    // The dialog holds a plain pointer to the model. Members are destroyed in reverse order, so
    // the model must stay declared before the dialog.
    CZelkLaboDataModel model;
    std::unique_ptr<CRefOptimizeLaboDlg> dlg;
};

TEST_F(LaboDlgTest, OkNeedsThreePointsWithoutBlankCells)
{
    Open();
    dlg->OkButton()->click();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, "実験データの登録には３点以上のデータが必要です。");
    EXPECT_EQ(RecordedBoxes()[0].caption, "実験データの参照");
    EXPECT_TRUE(dlg->isVisible());

    CSpread7* g = dlg->Grid();
    // Row 3 is left blank between filled rows. Rows 1, 2 and 4 make three points, enough for the
    // minimum, but the gap in row 3 still makes OK refuse.
    const char* rows[][3] = {{"1e-5", "0.95", "1.5"}, {"1e-4", "0.7", "4"}, {"", "", ""}, {"1e-3", "0.3", "12"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            if (*rows[r][c])
                Type(g, c + 1, r + 1, QString::fromLatin1(rows[r][c]));
    Type(g, 1, 5, "0");  // strain 0: not a point
    Type(g, 2, 5, "0.2");
    EXPECT_EQ(model.GetLabPointCount(), 3);
    ClearRecordedBoxes();
    dlg->OkButton()->click();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, "実験データに空欄があります。埋めてください。");
    Type(g, 1, 3, "5e-4");
    Type(g, 2, 3, "0.5");
    Type(g, 3, 3, "8");
    ClearRecordedBoxes();
    dlg->OkButton()->click();
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // Row 5 has strain 0 and a blank damping; it neither counts as a point nor blocks OK.
    EXPECT_EQ(model.GetLabPointCount(), 4);
}

TEST_F(LaboDlgTest, ShowsEveryPointAndDeleteClearsTheSelection)
{
    // Twenty points per decade of strain, more than the 100 rows the grid starts with. At i = 20
    // the strain is 1e-5, the ratio 0.5 and the damping 10.
    for (int i = 0; i < 105; ++i)
        model.AddLabPoint(1e-6 * std::pow(10.0, i / 20.0), 1.0 / (1 + i / 20.0), 20.0 * i / (i + 20.0));
    Open();
    EXPECT_EQ(dlg->Grid()->GetMaxRows(), 105);
    EXPECT_EQ(GetCellText(dlg->Grid(), 1, 1), "1.0000E-6");
    EXPECT_EQ(GetCellText(dlg->Grid(), 2, 1), "1.00000");
    Shot(dlg.get(), "RefOptimizeLaboDlg");
    dlg->Grid()->SetSelection(1, 1, 3, 2);
    // 46 is the Windows key code of Delete. With rows 1 and 2 selected over all three columns, two
    // points vanish: 105 - 2 = 103.
    int key = 46;
    dlg->OnGridKeyDown(&key, 0);
    EXPECT_EQ(model.GetLabPointCount(), 103);
}

TEST_F(LaboDlgTest, ReferenceValuesReplaceEveryRow)
{
    model.SetName(QStringLiteral("As1 砂"));
    for (int i = 0; i < 40; ++i)
        model.AddLabPoint(1e-6 * (i + 1), 0.9, 3);
    Open();
    // A cancelled reference dialog leaves the grid as it was.
    QTimer::singleShot(0, [] {
        if (auto* r = qobject_cast<CRefRefValueDlg*>(QApplication::activeModalWidget()))
            r->CancelButton()->click();
    });
    dlg->OnReferenceValues();
    EXPECT_EQ(model.GetLabPointCount(), 40);
    // The second relation (土研式(1)) at 100 kPa.
    QTimer::singleShot(0, [] {
        if (auto* r = qobject_cast<CRefRefValueDlg*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(GetCellText(r->Grid(), 2, 1), "100.00");
            SetCellComboIndex(r->Grid(), 1, 1, 1);
            r->AssignButton()->click();
        }
    });
    dlg->OnReferenceValues();
    const ReferenceCurve curve = ComputeReferenceCurve(ReferenceKind::AlluvialClay, 100.0, 0.0);
    ASSERT_EQ(curve.status, ReferenceCurve::Status::Ok);
    const int n = static_cast<int>(curve.strain.size());
    // The curve must be shorter than the 40 old points; otherwise rows left over from them could
    // not show up in the checks below.
    ASSERT_LT(n, 40);
    EXPECT_EQ(model.GetLabPointCount(), n);
    // The strain passes through grid text with four decimals in the mantissa, which can shift it
    // by up to 5e-5 of its value, hence the relative tolerance.
    EXPECT_NEAR(model.GetLabPoint(0).strain, curve.strain[0], curve.strain[0] * 1e-4);
    EXPECT_EQ(GetCellText(dlg->Grid(), 1, n + 1), QString());
    EXPECT_EQ(GetCellText(dlg->Grid(), 2, 40), QString());
    Shot(dlg.get(), "RefOptimizeLaboDlg_reference");
}

// The drawing settings of both materials: swaps, unchanged edits, the step
// refusal, reset and Cancel.
template <typename Dialog, typename Model>
void CheckColorDialog(Model& model, const QString& shot)
{
    ClearRecordedBoxes();
    Dialog dlg;
    dlg.SetTarget(&model);
    int repaints = 0;
    QObject::connect(&dlg, &CRefColorDlgBase::GraphChanged, [&] { ++repaints; });
    dlg.show();
    QApplication::processEvents();
    CSpread7* r = dlg.RangeGrid();
    EXPECT_EQ(GetCellText(r, 1, 1), "-6.0000");
    EXPECT_EQ(GetCellText(r, 3, 1), "対数");
    EXPECT_TRUE(GetCellLock(r, 3, 1));
    Shot(&dlg, shot);

    Type(r, 1, 2, "1.2");  // min above max 1.0 after the next edit
    // A maximum of 0.4 falls below the minimum of 1.2 just typed, so the pair is swapped in the
    // grid and in the settings.
    Type(r, 2, 2, "0.4");
    EXPECT_EQ(GetCellText(r, 1, 2), "0.4000");
    EXPECT_EQ(GetCellText(r, 2, 2), "1.2000");
    EXPECT_DOUBLE_EQ(model.GraphSettings().gg0Min, 0.4);
    EXPECT_DOUBLE_EQ(model.GraphSettings().gg0Max, 1.2);
    const int before = repaints;
    Type(r, 2, 2, "1.2");  // the value it holds
    EXPECT_EQ(repaints, before);

    Erase(r, 3, 3);  // a blank damping step is refused
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(GetCellText(r, 3, 3), "20");
    EXPECT_EQ(model.GraphSettings().hStep, 20);
    Type(r, 1, 3, "50");
    Type(r, 2, 3, "10");
    EXPECT_EQ(model.GraphSettings().hMin, 10);
    EXPECT_EQ(model.GraphSettings().hMax, 50);
    // The strain range is entered as a power of ten: -4 is stored as 1e-4.
    Type(r, 1, 1, "-4");
    EXPECT_NEAR(model.GraphSettings().strainMin, 1e-4, 1e-18);

    // An empty answer means the colour picker was cancelled, and the cell and the setting must
    // still agree. Grid row n belongs to colors[n - 1].
    dlg.chooseColor = [](COLORREF) { return std::optional<COLORREF>(); };
    dlg.OnColorClick(1, 2);
    const COLORREF hColour = model.GraphSettings().colors[1];
    EXPECT_EQ(GetCellBackColor(dlg.ColorGrid(), 1, 2), hColour);
    dlg.chooseColor = [](COLORREF) { return std::optional<COLORREF>(RGB(0, 128, 255)); };
    dlg.OnColorClick(1, 3);
    EXPECT_EQ(model.GraphSettings().colors[2], RGB(0, 128, 255));

    // Both callers pass a newly built model, so default settings equal those the dialog opened
    // with.
    const MaterialGraphSettings opened = [] {
        MaterialGraphSettings s;
        return s;
    }();
    dlg.ResetRangeButton()->click();
    EXPECT_EQ(GetCellText(r, 1, 2), "0.0000");
    EXPECT_EQ(GetCellText(r, 2, 2), "1.5000");
    EXPECT_EQ(GetCellText(r, 3, 2), "0.5000");
    EXPECT_EQ(GetCellText(r, 2, 3), "100");
    // One more edit after the reset shows that Cancel goes back to the settings at opening,
    // colours included, although every edit had already reached the model.
    Type(r, 2, 3, "80");
    dlg.CancelButton()->click();
    EXPECT_EQ(model.GraphSettings().hMax, opened.hMax);
    EXPECT_EQ(model.GraphSettings().gg0Min, opened.gg0Min);
    EXPECT_EQ(model.GraphSettings().strainMin, opened.strainMin);
    EXPECT_EQ(model.GraphSettings().colors, opened.colors);
}

TEST(RefColorDlgs, GheAndLaboratorySettings)
{
    CZelkGHEModel ghe;
    CheckColorDialog<CRefColorGheDlg>(ghe, "RefColorGheDlg");
    CZelkLaboDataModel labo;
    CheckColorDialog<CRefColorLaboDlg>(labo, "RefColorLaboDlg");
}

} // namespace
