// The drawing-settings dialogs driven as a user drives them on the offscreen
// platform: typing into the range grid (limits, exchange of min and max, the
// log axis' minimum), the automatic-range box, colour cells through the
// colour dialog, reset from "color.txt", OK and Cancel, and where the dialog
// opens; screenshots of all three in both languages under
// <build>/screenshots/chartdialogs/.
#include "AppFolder.h"
#include "ColorRef.h"
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "GridCells.h"
#include "ScreenshotFolder.h"
#include "SetColorDlg.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The tests edit a colour set and a curve set through the three drawing-settings dialogs and
// compare the grid cells with what reached those sets. One fixture template serves all three
// dialog types and holds the sets, the unchanged flag and a redraw counter, to which the dialog is
// connected. A test first adjusts the ranges it needs, then calls Open, which hands over the
// targets and shows the dialog; after that it types or clicks. The last two tests do without the
// fixture and check placement and screenshots. The application folder and the language are shared
// by the whole process, so tests that change them put them back.
QString ShotFolder() { return ScreenshotFolder(QStringLiteral("chartdialogs")); }

// Dlg must derive from CSetColorDlgBase, whose ChartChanged signal SetUp connects, and must be
// constructible from an owner widget.
template <typename Dlg>
class SetColorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // This has to come before colours.Load, which then finds a new, empty folder. The set so
        // starts with the default colours, on which the later comparisons with DefaultColor rely.
        SetAppFolderForTesting(folder.path() + "/");
        SetUiLocale(LOCALE_JAPANESE);
        colours.Load();
        // Three SR-N-like data sets: N from 2 to 350, SR up to 0.437.
        const double pts[][2] = {{2, 0.437}, {20, 0.31}, {350, 0.22}};
        // Each set lies 0.05 below the one before, so the highest point, 0.437, belongs to the
        // first. The names come out as "1.0", "2.0" and "3.0", which the colour grid shows with a
        // suffix.
        for (int k = 0; k < 3; ++k) {
            auto& c = curves.AddOwned(std::make_unique<GraphCurve>());
            c.name = QString::number(1.0 + k, 'f', 1);
            for (const auto& p : pts)
                c.AddPoint(p[0], p[1] - 0.05 * k);
        }
        // All three flags start lowered, so one found raised later was raised through the dialog.
        curves.autoRange = false;
        curves.rebuildCurves = false;
        curves.recomputeRange = false;
        // With its left edge near 500 the owner leaves room for a dialog placed 100 pixels further
        // left.
        owner.setGeometry(500, 200, 600, 400);
        owner.show();
        dlg = std::make_unique<Dlg>(&owner);
        QObject::connect(dlg.get(), &CSetColorDlgBase::ChartChanged, [this](bool) { ++redraws; });
    }
    void TearDown() override
    {
        // The dialog is a child of owner and points into the two sets, so it goes first, while
        // they still exist.
        dlg.reset();
        SetUiLocale(LOCALE_JAPANESE);
        SetAppFolderForTesting(QString());
    }
    // This is kept apart from SetUp so that a test can change the curve set before the dialog
    // reads it. SetTargets must precede show, because showing fills the controls from the targets.
    void Open()
    {
        dlg->SetTargets(&colours, &curves, &unchanged);
        dlg->show();
        QApplication::processEvents();
        grid = dlg->RangeGrid();
    }
    // The user types into a cell: the first key opens the editor, Enter commits.
    void Type(int col, int row, const QString& text) { TypeIntoCell(grid, col, row, text); }
    QString Cell(int col, int row) { return GetCellText(grid, col, row); }

    // A fresh folder for each test keeps a "color.txt" written by one from reaching another.
    QTemporaryDir folder;
    QWidget owner;
    GraphColorSet colours;
    GraphCurveSet curves;
    bool unchanged = true;
    int redraws = 0;
    std::unique_ptr<Dlg> dlg;
    CSpread7* grid = nullptr;
};

using SrnTest = SetColorTest<CSetColorSrnDlg>;
using LiquidTest = SetColorTest<CSetColorSrnLiquidDlg>;
using StrainTest = SetColorTest<CSetColorStrainDlg>;

} // namespace

TEST_F(SrnTest, OpensWithTheSetsAndTheLogAxis)
{
    curves.xMin = 0;
    Open();
    // The correction is written into the curve set on opening, not just shown in the cell.
    EXPECT_EQ(curves.xMin, 1.0) << "a log axis cannot start at 0";
    EXPECT_EQ(Cell(1, 1), "1.0000");
    EXPECT_EQ(Cell(2, 1), "100.0000");
    EXPECT_EQ(Cell(3, 1), "対数");
    // The step of a log axis cannot be edited, so its cell stays locked even with the automatic
    // range off.
    EXPECT_TRUE(GetCellLock(grid, 3, 1));
    EXPECT_FALSE(GetCellLock(grid, 1, 1));
    EXPECT_EQ(Cell(3, 2), "0.0500");
    CSpread7* data = dlg->ColorGrid(0);
    EXPECT_EQ(GetCellText(data, 1, 2), "2.0%データ");
    // There are three data sets, so the fourth row has no name to show.
    EXPECT_EQ(GetCellText(data, 1, 4), "");
    // Row r of the data grid shows colour r - 1, so row 3 is series colour 2.
    EXPECT_EQ(GetCellBackColor(data, 2, 3), colours.SeriesColor(2));
    EXPECT_EQ(GetCellText(dlg->ColorGrid(1), 1, 2), "2.0%～18.5% (推定)");
    // The estimated curves start at colour 10, so row 4 is 10 + 4 - 1 = 13.
    EXPECT_EQ(GetCellBackColor(dlg->ColorGrid(1), 2, 4), colours.Color(13));
    EXPECT_EQ(dlg->windowTitle(), "描画設定－SR-N関係");
    // Beside the owner: its left edge - 100, its top.
    EXPECT_EQ(dlg->pos(), QPoint(owner.frameGeometry().left() - 100, owner.frameGeometry().top()));
}

TEST_F(SrnTest, TypedRangesAreCorrectedAndApplied)
{
    Open();
    Type(1, 1, "0");
    // A typed 0 goes to the lower limit of 0.001, whereas a stored 0 became 1 when the dialog
    // opened in the test above.
    EXPECT_EQ(Cell(1, 1), "0.0010");
    EXPECT_DOUBLE_EQ(curves.xMin, 0.001);
    EXPECT_TRUE(curves.rebuildCurves);
    EXPECT_TRUE(curves.recomputeRange);
    EXPECT_FALSE(curves.autoRange);
    // One typed value causes one redraw, although the dialog also rewrites the cell.
    EXPECT_EQ(redraws, 1);

    Type(3, 2, "0");
    EXPECT_EQ(Cell(3, 2), "0.0010") << "a Y step of 0";
    EXPECT_DOUBLE_EQ(curves.yStep, 0.001);

    // Within the limits the wrong way round (Y maximum 0.5): exchanged in the
    // cells and the chart.
    Type(1, 2, "0.6");
    EXPECT_EQ(Cell(1, 2), "0.5000");
    EXPECT_EQ(Cell(2, 2), "0.6000");
    EXPECT_DOUBLE_EQ(curves.yMin, 0.5);
    EXPECT_DOUBLE_EQ(curves.yMax, 0.6);

    // The X maximum beyond 10000 is corrected and applied.
    Type(2, 1, "50000");
    EXPECT_EQ(Cell(2, 1), "10000.0000");
    EXPECT_EQ(curves.xMax, 10000.0);
}

TEST_F(SrnTest, AutomaticBoxLocksAndRefills)
{
    Open();
    // The box was clear because SetUp lowered autoRange, so this click ticks it.
    dlg->AutoBox()->click();
    EXPECT_TRUE(curves.autoRange);
    EXPECT_TRUE(curves.rebuildCurves);
    EXPECT_TRUE(GetCellLock(grid, 1, 1));
    EXPECT_TRUE(GetCellLock(grid, 3, 2));
    // x 2 ... 350: up to the decade above, 10^(2 + 1); y 0 ... 0.437 rounded
    // outward to 0.45 with step 0.05.
    EXPECT_EQ(Cell(1, 1), "2.0000");
    EXPECT_EQ(Cell(2, 1), "1000.0000");
    EXPECT_EQ(Cell(1, 2), "0.0000");
    // 0.437 / 0.05 is 8.74 steps; rounded up to 9 steps it gives 0.45.
    EXPECT_EQ(Cell(2, 2), "0.4500");
    EXPECT_EQ(Cell(3, 2), "0.0500") << "AxisStep(0.45)";

    // Unticked: what the cells hold is applied.
    SetCellText(grid, 2, 2, "0.8000");
    // The first click raised this flag; lowering it shows that the second click raises it too.
    curves.rebuildCurves = false;
    dlg->AutoBox()->click();
    EXPECT_FALSE(curves.autoRange);
    EXPECT_FALSE(GetCellLock(grid, 1, 1));
    EXPECT_DOUBLE_EQ(curves.yMax, 0.8);
    EXPECT_TRUE(curves.rebuildCurves);
}

TEST_F(SrnTest, CancelRestoresColoursRangesAndKeepsTheCurves)
{
    // The address is kept to prove that Cancel restores the ranges without replacing the curve
    // objects, since pointers to them would otherwise dangle.
    const GraphCurve* first = &curves.GetCurve(0);
    Open();
    Type(2, 1, "5000");
    // This change bypasses the dialog and is still undone, because Cancel puts back the whole
    // colour set rather than the cells edited.
    colours.SetColor(3, RGB(1, 2, 3));
    dlg->AutoBox()->click();
    QTest::mouseClick(dlg->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    // 100 is the maximum the dialog found on opening; both the typed 5000 and the automatic range
    // are gone.
    EXPECT_EQ(curves.xMax, 100.0);
    EXPECT_FALSE(curves.autoRange);
    EXPECT_EQ(colours.Color(3), GraphColorSet::DefaultColor(3));
    EXPECT_EQ(&curves.GetCurve(0), first) << "the window's curves stay where they were";
    EXPECT_EQ(curves.GetCurve(0).GetPointCount(), 3);
    EXPECT_TRUE(unchanged);
    EXPECT_TRUE(curves.rebuildCurves) << "the flags keep what the dialog set";
}

TEST_F(SrnTest, OkKeepsAndClearsTheUnchangedFlag)
{
    Open();
    Type(2, 1, "5000");
    QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The value was already applied when it was typed; OK leaves it in place and lowers the flag.
    EXPECT_EQ(curves.xMax, 5000.0);
    EXPECT_FALSE(unchanged);
}

TEST_F(SrnTest, ColourCellOpensTheColourDialog)
{
    Open();
    CSpread7* est = dlg->ColorGrid(1);
    // Rejecting has to come first: nothing is reset between the passes, so after an accepted
    // colour the checks for the default colour and the lowered flag would fail.
    for (bool accept : {false, true}) {
        // The timer is started before the click because OnColorCellClick does not return until the
        // colour dialog is closed. The lambda runs inside that dialog's own event loop.
        QTimer::singleShot(50, [accept] {
            auto* cd = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!cd)
                return;
            cd->setCurrentColor(QColor(10, 20, 30));
            if (accept)
                cd->accept();
            else
                cd->reject();
        });
        // This second timer is a way out if the first fires before the colour dialog is up. When
        // it fires late it does nothing unless a colour dialog is the active modal window.
        QTimer::singleShot(10000, [] {
            if (auto* w = QApplication::activeModalWidget(); qobject_cast<QColorDialog*>(w))
                static_cast<QDialog*>(w)->reject(); // never wait forever
        });
        dlg->OnColorCellClick(est, 2, 3);
        QApplication::processEvents();
        if (accept) {
            // Row 3 of the estimated grid is colour 10 + 3 - 1 = 12.
            EXPECT_EQ(colours.Color(12), RGB(10, 20, 30));
            EXPECT_EQ(GetCellBackColor(est, 2, 3), RGB(10, 20, 30));
            EXPECT_TRUE(curves.rebuildCurves);
        } else {
            EXPECT_EQ(colours.Color(12), GraphColorSet::DefaultColor(12));
            EXPECT_FALSE(curves.rebuildCurves);
        }
    }
    // Cells that are no colour cell open nothing.
    EXPECT_EQ(dlg->ColorIndexOfCell(est, 1, 3), -1);
    EXPECT_EQ(dlg->ColorIndexOfCell(est, 2, 5), -1);
    EXPECT_EQ(dlg->ColorIndexOfCell(dlg->ColorGrid(0), 2, 10), 9);
}

TEST_F(SrnTest, ResetColoursReadsTheFileAgain)
{
    Open();
    // The file holds the colours the set has: nothing changes.
    ASSERT_TRUE(colours.WriteFile());
    dlg->OnResetColors();
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(curves.rebuildCurves);
    // A colour changed since: back to the file's, refilled and redrawn.
    colours.SetColor(0, RGB(9, 9, 9));
    // SetColor does not touch the grid, so the cell is painted by hand. Without this it would
    // already show the default colour and the refill could not be seen.
    SetCellBackColor(dlg->ColorGrid(0), 2, 1, RGB(9, 9, 9));
    QTest::mouseClick(dlg->ResetButton(), Qt::LeftButton);
    EXPECT_EQ(colours.Color(0), GraphColorSet::DefaultColor(0));
    EXPECT_EQ(GetCellBackColor(dlg->ColorGrid(0), 2, 1), GraphColorSet::DefaultColor(0));
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(curves.rebuildCurves);
}

TEST_F(LiquidTest, AValueOutOfItsLimitsIsCorrectedAndNothingApplied)
{
    // The ranges are set before Open so that the cells start from them; the maximum of 1 is what
    // must survive the rejected 500.
    curves.SetRangeX(0, 10, 2);
    curves.SetRangeY(0, 1, 0.2);
    Open();
    EXPECT_EQ(dlg->windowTitle(), "描画設定－液状化強度曲線の定数");
    EXPECT_EQ(GetCellText(dlg->ColorGrid(0), 1, 2), "β 近似曲線");
    Type(2, 2, "500");
    // The cell and the curve set differ from here on: the cell shows the limit, 100, while yMax is
    // still 1.
    EXPECT_EQ(Cell(2, 2), "100.0000");
    EXPECT_EQ(curves.yMax, 1.0) << "the range stays until the next valid change";
    EXPECT_FALSE(curves.rebuildCurves);
    EXPECT_EQ(redraws, 0);
    // Now valid (100 is within its limits): applied with the flags.
    Type(3, 2, "10");
    // Typing a step also takes over the maximum from its cell, so the 100 corrected earlier is
    // applied now.
    EXPECT_EQ(curves.yMax, 100.0);
    EXPECT_EQ(curves.yStep, 10.0);
    EXPECT_TRUE(curves.rebuildCurves);
    // Min and max the wrong way round on the X row.
    Type(1, 1, "20");
    // The typed minimum of 20 exceeds the maximum of 10, so the two change places in the cells and
    // in the set.
    EXPECT_EQ(Cell(1, 1), "10.0000");
    EXPECT_EQ(Cell(2, 1), "20.0000");
    EXPECT_EQ(curves.xMin, 10.0);
    EXPECT_EQ(curves.xMax, 20.0);
}

TEST_F(LiquidTest, AutomaticRangeWithoutPointsUsesATenth)
{
    curves.Reset();
    // This is set after Reset so that the click below ticks the box whatever value Reset leaves.
    curves.autoRange = false;
    Open();
    dlg->AutoBox()->click();
    // On a linear axis the X step is an ordinary number, so all six cells become locked, including
    // the one that shows text in the SR-N dialog.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            EXPECT_TRUE(GetCellLock(grid, c, r));
    EXPECT_EQ(Cell(1, 1), "0.0000");
    EXPECT_EQ(Cell(2, 1), "100.0000");
    EXPECT_EQ(Cell(3, 1), "20.0000") << "AxisStep(100)";
    // 0 ... 0.1 rounded to the step 0.05 in force, then AxisStep(0.1) = 0.02.
    EXPECT_EQ(Cell(2, 2), "0.1000");
    EXPECT_EQ(Cell(3, 2), "0.0200");
}

TEST_F(StrainTest, AppliesWithoutFlagsAndOpensRightOfTheOwner)
{
    curves.SetRangeX(0, 10, 2);
    curves.SetRangeY(0, 40, 10);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The owner sits near the left of the screen, so the dialog need not be moved back inside and
    // its position can be compared exactly.
    owner.setGeometry(area.left() + 20, area.top() + 40, 300, 200);  // room for the dialog on its right
    QApplication::processEvents();
    Open();
    EXPECT_EQ(dlg->windowTitle(), "描画設定");
    // The right edge is taken as left + width, because QRect::right() is one pixel less.
    EXPECT_EQ(dlg->pos(), QPoint(owner.frameGeometry().left() + owner.frameGeometry().width() - 200,
                              owner.frameGeometry().top()));
    // The colour cells are in column 1 here, not 2 as in the SR-N dialog, and row 2 is colour 17 +
    // 2 - 1 = 18.
    EXPECT_EQ(GetCellBackColor(dlg->ColorGrid(0), 1, 2), colours.Color(18));
    Type(1, 2, "-20");
    EXPECT_EQ(Cell(1, 2), "-10.0000");
    EXPECT_EQ(curves.yMin, 0.0) << "corrected only";
    Type(2, 2, "60");
    // The -10 left in the cell by the earlier correction is applied together with the new maximum
    // of 60.
    EXPECT_EQ(curves.yMin, -10.0);
    EXPECT_EQ(curves.yMax, 60.0);
    EXPECT_FALSE(curves.rebuildCurves);
    EXPECT_FALSE(curves.recomputeRange);
    dlg->AutoBox()->click();
    EXPECT_TRUE(curves.autoRange);
    EXPECT_FALSE(curves.rebuildCurves) << "only the automatic flag";
    // The fixture's points reach x = 350, so the automatic maximum of 100 is not taken from the
    // data.
    EXPECT_EQ(curves.xMax, 100.0);
}

TEST(SetColorDlgPlacement, MovedInsideTheAvailableScreen)
{
    // Placed beside the owner (the SR-N dialogs 100 pixels left of its left
    // edge, the strain dialog 200 left of its right edge), then moved as
    // little as needed into the available area of the screen.
    QTemporaryDir folder;
    SetAppFolderForTesting(folder.path() + "/");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    GraphColorSet colours;
    GraphCurveSet curves;
    bool unchanged = true;
    enum Edge { atLeft, atRight, asPlaced };
    // The offsets put the strain dialog 200 pixels before the right edge, where a wider one is
    // pushed back, and the first SR-N dialog at 20 - 100 = -80, beyond the left edge. In the third
    // case 150 - 100 = 50 fits, so the dialog stays as placed.
    const struct {
        const char* what;
        bool strain;
        QRect owner;
        Edge x;
    } cases[] = {
        {"strain: owner at the right edge", true, QRect(area.right() - 300, area.top() + 10, 300, 200), atRight},
        {"srn: owner at the left edge", false, QRect(area.left() + 20, area.top() + 10, 300, 200), atLeft},
        {"srn: room on the left", false, QRect(area.left() + 150, area.top() + 10, 300, 200), asPlaced},
    };
    for (const auto& c : cases) {
        // The owner is declared before the dialog so that the dialog, its child, is destroyed
        // first; the other order would delete it twice.
        QWidget owner;
        owner.setGeometry(c.owner);
        owner.show();
        QApplication::processEvents();
        std::unique_ptr<CSetColorDlgBase> dlg;
        if (c.strain)
            dlg = std::make_unique<CSetColorStrainDlg>(&owner);
        else
            dlg = std::make_unique<CSetColorSrnDlg>(&owner);
        dlg->SetTargets(&colours, &curves, &unchanged);
        dlg->show();
        QApplication::processEvents();
        // The frame geometry includes the window's border and title bar, which must fit on the
        // screen too.
        const QRect frame = dlg->frameGeometry();
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(area.contains(frame)) << frame.left() << " " << frame.right() << " of " << area.right();
        if (c.x == atRight)
            EXPECT_EQ(frame.right(), area.right());
        else if (c.x == atLeft)
            EXPECT_EQ(frame.left(), area.left());
        else
            EXPECT_EQ(frame.left(), owner.frameGeometry().left() - 100);
        EXPECT_EQ(frame.top(), owner.frameGeometry().top()) << "the owner's top edge";
    }
    SetAppFolderForTesting(QString());
}

TEST(SetColorDlgScreenshot, AllThreeInBothLanguages)
{
    QTemporaryDir folder;
    SetAppFolderForTesting(folder.path() + "/");
    for (unsigned locale : {LOCALE_JAPANESE, LOCALE_ENGLISH}) {
        // The language is chosen before the dialogs are constructed, so each pass builds new ones.
        SetUiLocale(locale);
        GraphColorSet colours;
        GraphCurveSet curves;
        for (int k = 0; k < 4; ++k) {
            auto& c = curves.AddOwned(std::make_unique<GraphCurve>());
            // The names are 0.5, 2.5, 4.5 and 6.5, which gives the four data rows a label to fit.
            c.name = QString::number(0.5 + 2 * k, 'f', 1);
            c.AddPoint(10, 0.3);
        }
        curves.autoRange = false;
        // The X step is 0 because a log axis has none to show.
        curves.SetRangeX(1, 1000, 0);
        curves.SetRangeY(0.1, 0.5, 0.05);
        bool unchanged = true;
        const QString lang = locale == LOCALE_JAPANESE ? "ja" : "en";
        CSetColorSrnDlg srn;
        CSetColorSrnLiquidDlg liquid;
        CSetColorStrainDlg strain;
        const std::pair<CSetColorDlgBase*, const char*> all[] = {{&srn, "srn"}, {&liquid, "liquid"}, {&strain, "strain"}};
        for (auto [d, name] : all) {
            d->SetTargets(&colours, &curves, &unchanged);
            d->show();
            QApplication::processEvents();
            // Every column shows its heading and cells whole.
            for (int i = 0; i < 2; ++i) {
                // Grid 1 is null for the liquefaction and strain dialogs, hence the test.
                if (CSpread7* g = d->ColorGrid(i)) {
                    // Columns no wider in total than the viewport need no horizontal scrolling, so
                    // none is cut off in the picture.
                    EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width()) << name;
                }
            }
            ASSERT_TRUE(d->grab().save(ShotFolder() + QStringLiteral("/setcolor-%1-%2.png").arg(name, lang)));
            // The dialog is hidden without OK or Cancel, so nothing is restored in the sets that
            // the next one shares.
            d->hide();
        }
    }
    SetUiLocale(LOCALE_JAPANESE);
    SetAppFolderForTesting(QString());
}
