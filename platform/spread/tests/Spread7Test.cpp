// Drives the real grid on the offscreen platform: typing, clicks, keys and the
// clipboard as a user does them, and the property model as the windows use it.
#include "Spread7.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Records what the grid's signals report, in order of arrival, so a test can check both how many
// came and with which arguments. Positions are kept as (column, row), the order the signals use.
// DblClick and KeyUp are not recorded.
struct Events {
    std::vector<std::pair<int, int>> changes, combos, clicks;
    std::vector<std::tuple<int, int, int>> buttons;
    std::vector<int> keys;
    std::vector<std::tuple<int, int, int, int>> leaves;

    // The connections capture this, so the Events object must stay at the same address for as long
    // as the grid can emit. Signals sent before this call are lost.
    void Watch(CSpread7& g)
    {
        QObject::connect(&g, &CSpread7::Change, [this](int c, int r) { changes.emplace_back(c, r); });
        QObject::connect(&g, &CSpread7::ComboSelChange, [this](int c, int r) { combos.emplace_back(c, r); });
        QObject::connect(&g, &CSpread7::Click, [this](int c, int r) { clicks.emplace_back(c, r); });
        QObject::connect(&g, &CSpread7::ButtonClicked, [this](int c, int r, int s) { buttons.emplace_back(c, r, s); });
        // Stores the code at the moment of the call. Handlers run in the order they were
        // connected, so a handler added later that zeroes the key does not alter what is stored
        // here.
        QObject::connect(&g, &CSpread7::KeyDown, [this](int* k, int) { keys.push_back(*k); });
        QObject::connect(&g, &CSpread7::LeaveCell,
                         [this](int c, int r, int nc, int nr) { leaves.emplace_back(c, r, nc, nr); });
    }
};

// Gives each test a fresh, visible grid of 4 columns by 6 rows with an empty record of events. The
// helpers take 1-based positions, column first, like the grid itself.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = std::make_unique<CSpread7>();
        grid->SetMaxCols(4);
        grid->SetMaxRows(6);
        grid->resize(420, 260);
        grid->show();
        // The tests find the open cell editor through QApplication::focusWidget(), which needs an
        // active window. The events are then processed so that the grid is shown and laid out
        // before a test asks for cell positions.
        QApplication::setActiveWindow(grid.get());
        grid->setFocus();
        QApplication::processEvents();
        // Watching starts last, so nothing the setup itself might raise is counted in a test.
        events.Watch(*grid);
    }

    // Moves the property pointer and leaves it on the cell, so property calls that follow act on
    // the same cell. Get does the same, which means a read between At and a property write can
    // redirect that write.
    void Set(int col, int row, const QString& text)
    {
        grid->SetCol(col);
        grid->SetRow(row);
        grid->SetText(text);
    }
    QString Get(int col, int row)
    {
        grid->SetCol(col);
        grid->SetRow(row);
        return grid->GetText();
    }
    // Sets the pointer for the attribute calls. Column or row may also be -1 for a whole row, a
    // whole column or the sheet.
    void At(int col, int row)
    {
        grid->SetCol(col);
        grid->SetRow(row);
    }
    QPoint CellCentre(int col, int row)
    {
        // The model counts from 0 and takes the row first, hence the swap and the -1. The
        // rectangle is in viewport coordinates, so clicks at this point must go to the viewport
        // and not to the grid widget.
        return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    }
    void ClickCell(int col, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(col, row));
        QApplication::processEvents();
    }
    // Types into a cell the way a user does: the first key opens the editor,
    // the rest go to it, Enter commits.
    void TypeIntoCell(int col, int row, const QString& text)
    {
        grid->SetActiveCell(col, row);
        grid->setFocus();
        QTest::keyClicks(grid.get(), text.left(1));
        QWidget* editor = QApplication::focusWidget();
        // If the cell does not open, this assertion leaves only the helper; the test that called
        // it carries on after recording the failure.
        ASSERT_NE(editor, grid.get()) << "no editor opened";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    std::unique_ptr<CSpread7> grid;
    Events events;
};

} // namespace

TEST_F(GridTest, CodeWritesRaiseNoEventAndUserEditsRaiseOne)
{
    Set(1, 1, QStringLiteral("written by code"));
    grid->InsertRows(1, 1);
    grid->ClipboardCopy();
    grid->ClipboardPaste();
    EXPECT_TRUE(events.changes.empty());

    TypeIntoCell(2, 3, QStringLiteral("abc"));
    EXPECT_EQ(Get(2, 3), QStringLiteral("abc"));
    ASSERT_EQ(events.changes.size(), 1u);
    EXPECT_EQ(events.changes[0], std::make_pair(2, 3));

    // Typing the same text again is no change.
    TypeIntoCell(2, 3, QStringLiteral("abc"));
    EXPECT_EQ(events.changes.size(), 1u);
}

TEST_F(GridTest, NumberCellFormatsTypedValuesAndRefusesBadOnes)
{
    grid->SetCol(2);
    grid->SetRow(-1);  // the whole column, also rows added later
    grid->SetCellType(CSpread7::TypeNumber);
    grid->SetTypeNumberDecimals(3);
    grid->SetTypeNumberMin(-10);
    grid->SetTypeNumberMax(100);
    // The grid grows from 6 to 10 rows after the column got its settings, so row 9, used below,
    // did not exist when they were made and must take them from the column.
    grid->SetMaxRows(10);

    TypeIntoCell(2, 9, QStringLiteral("1.5"));
    EXPECT_EQ(Get(2, 9), QStringLiteral("1.500"));
    TypeIntoCell(2, 9, QStringLiteral("150"));   // above the maximum: refused
    TypeIntoCell(2, 9, QStringLiteral("1e"));    // not a number: refused
    EXPECT_EQ(Get(2, 9), QStringLiteral("1.500"));
    // Three entries were typed but only 1.5 was accepted, so a refused value must not raise Change
    // either.
    ASSERT_EQ(events.changes.size(), 1u);

    // Code writes stand as written.
    Set(2, 1, QStringLiteral("－"));
    EXPECT_EQ(Get(2, 1), QStringLiteral("－"));

    // Blanking a number cell by the user is a change to the empty text.
    grid->SetActiveCell(2, 9);
    // Enter on the grid opens the active cell. A typed key would open it too, but would put a
    // character in it, and the point here is to commit an empty text, which passes although it is
    // no number.
    QTest::keyClick(grid.get(), Qt::Key_Return);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    static_cast<QLineEdit*>(editor)->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Get(2, 9), QString());
    EXPECT_EQ(events.changes.size(), 2u);
}

TEST_F(GridTest, LockedCellsRefuseEveryUserAction)
{
    grid->SetCol(1);
    grid->SetRow(1);
    grid->SetCol2(1);
    grid->SetRow2(3);
    grid->SetBlockMode(TRUE);
    grid->SetLock(TRUE);
    // Col2 and Row2 keep their values, so with block mode left on, later property writes would go
    // to a block instead of the single cell at the pointer.
    grid->SetBlockMode(FALSE);
    At(1, 2);
    EXPECT_EQ(grid->GetLock(), TRUE);
    // Row 4 is the first row below the block of rows 1 to 3, which shows that the block's end is
    // inclusive and goes no further.
    At(1, 4);
    EXPECT_EQ(grid->GetLock(), FALSE);

    grid->SetActiveCell(1, 2);
    QTest::keyClicks(grid.get(), QStringLiteral("x"));
    QApplication::processEvents();
    // Focus still on the grid means that no editor was opened, not merely that the typed text was
    // dropped.
    EXPECT_EQ(QApplication::focusWidget(), grid.get());
    EXPECT_EQ(Get(1, 2), QString());

    At(1, 3);
    grid->SetCellType(CSpread7::TypeCheckBox);
    ClickCell(1, 3);
    // The cell keeps the lock from the block above when its type changes. Its text is still empty:
    // a check box that was never toggled holds neither 1 nor 0.
    EXPECT_EQ(Get(1, 3), QString());
    EXPECT_TRUE(events.buttons.empty());
    EXPECT_TRUE(events.changes.empty());
    ASSERT_FALSE(events.clicks.empty());  // a click is still a click
}

TEST_F(GridTest, CheckAndButtonCells)
{
    At(3, 2);
    grid->SetCellType(CSpread7::TypeCheckBox);
    At(4, 2);
    grid->SetCellType(CSpread7::TypeButton);
    grid->SetTypeButtonText(QStringLiteral("..."));

    ClickCell(3, 2);
    EXPECT_EQ(Get(3, 2), QStringLiteral("1"));
    ClickCell(3, 2);
    EXPECT_EQ(Get(3, 2), QStringLiteral("0"));
    // Space acts on the active cell, so the cursor is put there first; the result must be the same
    // as that of a click.
    grid->SetActiveCell(3, 2);
    QTest::keyClick(grid.get(), Qt::Key_Space);
    EXPECT_EQ(Get(3, 2), QStringLiteral("1"));
    ClickCell(4, 2);

    // The third number is the new value for the check box, going 1, 0, 1 from an empty start, and
    // a fixed 1 for the button. A toggle counts as ButtonClicked and not as Change.
    const std::vector<std::tuple<int, int, int>> expected{{3, 2, 1}, {3, 2, 0}, {3, 2, 1}, {4, 2, 1}};
    EXPECT_EQ(events.buttons, expected);
    EXPECT_TRUE(events.changes.empty());
}

TEST_F(GridTest, ComboCells)
{
    At(2, -1);
    grid->SetCellType(CSpread7::TypeComboBox);
    grid->SetTypeComboBoxList(QStringLiteral("線形\tHD\tGHE"));
    // One cell gets a list of its own, built item by item.
    grid->TypeComboBoxClear(2, 4);
    At(2, 4);
    // With the item pointer at -1, each write appends, so the two strings become items 0 and 1.
    grid->SetTypeComboBoxIndex(-1);
    grid->SetTypeComboBoxString(QStringLiteral("a"));
    grid->SetTypeComboBoxString(QStringLiteral("b"));
    EXPECT_EQ(grid->GetTypeComboBoxCount(), 2);
    At(2, 1);
    EXPECT_EQ(grid->GetTypeComboBoxCount(), 3);

    Set(2, 1, QStringLiteral("HD"));  // a text selects its item
    At(2, 1);
    EXPECT_EQ(grid->GetTypeComboBoxCurSel(), 1);
    // A text that matches no item deselects: the index becomes -1 and the cell reads as empty
    // instead of keeping the unknown text.
    Set(2, 1, QStringLiteral("none of them"));
    EXPECT_EQ(grid->GetTypeComboBoxCurSel(), -1);
    EXPECT_EQ(Get(2, 1), QString());
    grid->SetTypeComboBoxCurSel(2);
    EXPECT_EQ(Get(2, 1), QStringLiteral("GHE"));

    // The user picks with the keyboard in the cell's drop-down.
    grid->SetActiveCell(2, 1);
    QTest::keyClick(grid.get(), Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(combo);
    // The selection stands at index 2, so Up moves it to 1. No Enter follows: the choice must be
    // committed as soon as it is made.
    QTest::keyClick(combo, Qt::Key_Up);
    QApplication::processEvents();
    At(2, 1);
    EXPECT_EQ(grid->GetTypeComboBoxCurSel(), 1);
    ASSERT_EQ(events.combos.size(), 1u);
    EXPECT_EQ(events.combos[0], std::make_pair(2, 1));
    // One entry in all, so the selections made by code earlier in this test raised nothing.
    EXPECT_EQ(events.changes.size(), 1u);

    // Clearing a list keeps the selected index.
    grid->TypeComboBoxClear(2, 1);
    At(2, 1);
    // Index 1 is kept although the list is now empty. The text is looked up through the list, so
    // it reads as empty until there is an item 1 again.
    EXPECT_EQ(grid->GetTypeComboBoxCurSel(), 1);
    EXPECT_EQ(grid->GetText(), QString());
}

TEST_F(GridTest, AttributesInheritAndWiderRangesReplaceNarrowerOnes)
{
    At(3, 2);
    grid->SetBackColor(RGB(1, 2, 3));
    At(3, -1);
    // Inheritance runs downwards only: the colour set on cell (3, 2) does not show at its column,
    // which still reads the default white.
    EXPECT_EQ(grid->GetBackColor(), 0xFFFFFFu);
    grid->SetBackColor(RGB(9, 9, 9));  // the column replaces the cell's colour
    At(3, 2);
    EXPECT_EQ(grid->GetBackColor(), RGB(9, 9, 9));
    grid->SetMaxRows(20);
    At(3, 20);
    EXPECT_EQ(grid->GetBackColor(), RGB(9, 9, 9));
    // The widest range wins over everything set before it, so cell (3, 20) changes from the
    // column's colour to the sheet's.
    At(-1, -1);
    grid->SetBackColor(RGB(5, 5, 5));
    At(3, 20);
    EXPECT_EQ(grid->GetBackColor(), RGB(5, 5, 5));
    At(1, 1);
    EXPECT_EQ(grid->GetForeColor(), 0u);

    // A whole row.
    At(-1, 4);
    grid->SetLock(TRUE);
    for (int c = 1; c <= 4; ++c) {
        At(c, 4);
        EXPECT_EQ(grid->GetLock(), TRUE) << c;
    }
    At(1, 5);
    EXPECT_EQ(grid->GetLock(), FALSE);
}

TEST_F(GridTest, HeaderTexts)
{
    EXPECT_EQ(Get(1, CSpread7::SpreadHeader), QStringLiteral("A"));  // defaults as the grid shows them
    EXPECT_EQ(Get(CSpread7::SpreadHeader, 3), QStringLiteral("3"));
    // The second header row and header column must exist before the texts at -999 are written and
    // read back below.
    grid->SetColHeaderRows(2);
    grid->SetRowHeaderCols(2);
    Set(2, CSpread7::SpreadHeader, QStringLiteral("Y座標\n(m)"));
    Set(2, CSpread7::SpreadHeader2, QStringLiteral("補正前"));
    Set(CSpread7::SpreadHeader2, 1, QStringLiteral("初期値"));
    Set(CSpread7::SpreadHeader, CSpread7::SpreadHeader, QStringLiteral("地層\n番号"));
    // Merges the first-row headers of columns 3 and 4. The texts of column 2 and of the corner,
    // read next, must not be affected.
    grid->AddCellSpan(3, CSpread7::SpreadHeader, 2, 1);
    EXPECT_EQ(Get(2, CSpread7::SpreadHeader), QStringLiteral("Y座標\n(m)"));
    EXPECT_EQ(Get(2, CSpread7::SpreadHeader2), QStringLiteral("補正前"));
    EXPECT_EQ(Get(CSpread7::SpreadHeader2, 1), QStringLiteral("初期値"));
    EXPECT_EQ(Get(CSpread7::SpreadHeader, CSpread7::SpreadHeader), QStringLiteral("地層\n番号"));
    EXPECT_EQ(grid->GetColHeaderRows(), 2);
    // The header grows to show two lines in its first row.
    EXPECT_GE(grid->GetRowHeight(CSpread7::SpreadHeader), 2 * grid->fontMetrics().height());
    // Row header texts move with their rows.
    Set(CSpread7::SpreadHeader, 2, QStringLiteral("two"));
    grid->InsertRows(1, 1);
    EXPECT_EQ(Get(CSpread7::SpreadHeader, 3), QStringLiteral("two"));
}

TEST_F(GridTest, InsertAndDeleteRowsKeepTheRowCount)
{
    for (int r = 1; r <= 6; ++r)
        Set(1, r, QString::number(r));
    At(1, 2);
    grid->SetLock(TRUE);
    // Column 1 goes from 1 2 3 4 5 6 to 1, blank, blank, 2, 3, 4: the old row 2 is now row 4,
    // together with its lock.
    grid->InsertRows(2, 2);
    EXPECT_EQ(grid->GetMaxRows(), 6);
    EXPECT_EQ(Get(1, 2), QString());
    EXPECT_EQ(Get(1, 4), QStringLiteral("2"));
    At(1, 4);
    EXPECT_EQ(grid->GetLock(), TRUE);  // the attributes move with the row
    EXPECT_EQ(Get(1, 6), QStringLiteral("4"));  // 5 and 6 fell off

    // Removing rows 1 to 3 takes out the 1 and both blanks. That leaves 2, 3, 4 and three blank
    // rows at the end, so the last row with data is 3.
    grid->DeleteRows(1, 3);
    EXPECT_EQ(grid->GetMaxRows(), 6);
    EXPECT_EQ(Get(1, 1), QStringLiteral("2"));
    EXPECT_EQ(Get(1, 3), QStringLiteral("4"));
    EXPECT_EQ(Get(1, 4), QString());
    EXPECT_EQ(grid->GetDataRowCnt(), 3);
    EXPECT_TRUE(events.changes.empty());
}

TEST_F(GridTest, ClipboardBlocks)
{
    At(2, -1);
    grid->SetCellType(CSpread7::TypeNumber);
    grid->SetTypeNumberDecimals(1);
    Set(1, 1, QStringLiteral("a"));
    Set(2, 1, QStringLiteral("1.0"));
    Set(1, 2, QStringLiteral("b"));
    At(1, 2);
    grid->SetLock(TRUE);
    grid->SetSelection(1, 1, 2, 2);
    grid->ClipboardCut();
    // The locked cell is copied like the others and is only spared from the emptying. The empty
    // cell (2, 2) still gets its TAB, so every line has the same number of fields.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\t1.0\r\nb\t\r\n"));
    EXPECT_EQ(Get(1, 1), QString());
    EXPECT_EQ(Get(1, 2), QStringLiteral("b"));  // locked: kept

    // Paste from the top-left of the selection, refusing what the number
    // column refuses and leaving locked cells and the cells beyond the grid.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\t2.25\ny\tjunk\nz\t3\nw\t4\n"));
    // A selection of one cell only gives the starting point; the block of 2 columns by 4 lines
    // fills rows 3 to 6. Lines ended by LF alone are accepted too.
    grid->SetSelection(1, 3, 1, 3);
    grid->ClipboardPaste();
    EXPECT_EQ(Get(1, 3), QStringLiteral("x"));
    // 2.25 lies exactly halfway between two values of one decimal and is expected to end as 2.2,
    // not 2.3.
    EXPECT_EQ(Get(2, 3), QStringLiteral("2.2"));
    EXPECT_EQ(Get(2, 4), QString());
    EXPECT_EQ(Get(2, 6), QStringLiteral("4.0"));
    EXPECT_TRUE(events.changes.empty());

    // The same from the keyboard is the user's edit: one Change a cell.
    grid->SetSelection(3, 5, 3, 5);
    grid->SetActiveCell(3, 5);
    QGuiApplication::clipboard()->setText(QStringLiteral("p\tq\n"));
    QTest::keyClick(grid.get(), Qt::Key_V, Qt::ControlModifier);
    const std::vector<std::pair<int, int>> expected{{3, 5}, {4, 5}};
    EXPECT_EQ(events.changes, expected);
}

TEST_F(GridTest, SelectionOfWholeRowsAndColumns)
{
    int c1, r1, c2, r2;
    // The corners are given in reverse on purpose; they must come back ordered, top-left first.
    grid->SetSelection(3, 4, 2, 2);
    grid->GetSelection(0, c1, r1, c2, r2);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(2, 2, 3, 4));
    // Clicks on the headers select whole rows and columns.
    QHeaderView* rows = grid->verticalHeader();
    // Header sections count from 0, so section 2 is row 3. Half the section's size is added to hit
    // its middle and not the border, where a drag would resize it.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(5, rows->sectionViewportPosition(2) + rows->sectionSize(2) / 2));
    grid->GetSelection(0, c1, r1, c2, r2);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(-1, 3, -1, 3));
    QHeaderView* cols = grid->horizontalHeader();
    QTest::mouseClick(cols->viewport(), Qt::LeftButton, {}, QPoint(cols->sectionViewportPosition(1) + cols->sectionSize(1) / 2, 5));
    grid->GetSelection(0, c1, r1, c2, r2);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(2, -1, 2, -1));
    // A click on a row header reports column 0 and one on a column header reports row 0, unlike
    // GetSelection, which uses -1 for the same directions.
    EXPECT_EQ(events.clicks, (std::vector<std::pair<int, int>>{{0, 3}, {2, 0}}));
    grid->selectAll();
    grid->GetSelection(0, c1, r1, c2, r2);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(-1, -1, -1, -1));
}

TEST_F(GridTest, KeysAndCursorEvents)
{
    grid->SetActiveCell(1, 1);
    EXPECT_TRUE(events.leaves.empty());  // moved by code
    QTest::keyClick(grid.get(), Qt::Key_Down);
    ASSERT_EQ(events.leaves.size(), 1u);
    EXPECT_EQ(events.leaves[0], std::make_tuple(1, 1, 1, 2));
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    // Windows virtual-key codes, not Qt's: 40 is Down and 46 is Delete.
    EXPECT_EQ(events.keys, (std::vector<int>{40, 46}));

    // A handler that zeroes the key consumes it.
    QObject::connect(grid.get(), &CSpread7::KeyDown, [](int* k, int) {
        if (*k == 'X')
            *k = 0;
    });
    QTest::keyClick(grid.get(), Qt::Key_X);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grid.get());
    EXPECT_EQ(Get(1, 2), QString());

    grid->SetEventEnabled(CSpread7::EventKeyDown, false);
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    // Still Down, Delete and X: the second Delete was not reported, since its event is switched
    // off.
    EXPECT_EQ(events.keys.size(), 3u);
}

// In a QDialog, an Enter that the focused widget does not accept presses the default button. Here
// that would accept the dialog, so the grid has to keep each Enter for itself, whether it opens a
// cell or commits one.
TEST(GridInDialog, EnterStaysInTheGrid)
{
    QDialog dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* grid = new CSpread7(&dlg);
    grid->SetMaxCols(2);
    grid->SetMaxRows(2);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dlg);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    layout->addWidget(grid);
    layout->addWidget(ok);
    bool accepted = false;
    QObject::connect(&dlg, &QDialog::accepted, [&] { accepted = true; });
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    grid->setFocus();
    grid->SetActiveCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Return);  // opens the cell
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);  // commits
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_Return);
    QApplication::processEvents();
    // Escape is sent only if the last Enter opened an editor, to close it. Sent to the grid
    // itself, it could reach the dialog and dismiss it, and the visibility check below would fail.
    if (QWidget* again = QApplication::focusWidget(); again != grid)
        QTest::keyClick(again, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(dlg.isVisible());
    grid->SetCol(1);
    grid->SetRow(1);
    EXPECT_EQ(grid->GetText(), QStringLiteral("7"));
}
