/*
 * Writes cells of a small CSpread7 through the GridCells helper functions and reads them back,
 * covering numbers, texts, locks, colours, cell types, hidden parts, selections and headers. The
 * helpers take the grid first, then column and row, both counted from 1, with -1 standing for a
 * whole column or row. Where a helper has no matching getter, a test points the grid at the cell
 * with SetCol and SetRow and reads the property there.
 */
#include "GridCells.h"
#include "NoValue.h"
#include "Spread7.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

class GridCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests rely on this size of 5 columns and 8 rows, for instance when a whole-grid
        // selection is filled in as 1, 1 to 5, 8.
        grid = std::make_unique<CSpread7>();
        grid->SetMaxCols(5);
        grid->SetMaxRows(8);
    }
    std::unique_ptr<CSpread7> grid;
};

} // namespace

TEST_F(GridCells, NumbersRoundTripWithTheNoValueBlank)
{
    CSpread7* g = grid.get();
    SetCellDouble(g, 1, 1, 1.5, 3);
    EXPECT_EQ(GetCellText(g, 1, 1), QStringLiteral("1.500"));
    EXPECT_EQ(GetCellDouble(g, 1, 1), 1.5);
    // The no-value is stored as a blank cell, or as the given replacement text, and a blank reads
    // back as the no-value or as the fallback of the Or variant.
    SetCellDouble(g, 1, 2, NO_VALUE, 3);
    EXPECT_EQ(GetCellText(g, 1, 2), QString());
    EXPECT_EQ(GetCellDouble(g, 1, 2), NO_VALUE);
    EXPECT_EQ(GetCellDoubleOr(g, 1, 2, 0.5), 0.5);
    SetCellDouble(g, 1, 3, NO_VALUE, 3, QStringLiteral("－"));
    EXPECT_EQ(GetCellText(g, 1, 3), QStringLiteral("－"));
    // The Unless variant names its own special value: the value equals -1.0, so the replacement
    // text is written and not -1.00.
    SetCellDoubleUnless(g, 1, 4, -1.0, -1.0, 2, QStringLiteral("none"));
    EXPECT_EQ(GetCellText(g, 1, 4), QStringLiteral("none"));
    SetCellDouble(g, 1, 5, -2.25, 0);
    EXPECT_EQ(GetCellText(g, 1, 5), QStringLiteral("-2"));

    SetCellInt(g, 2, 1, 42);
    EXPECT_EQ(GetCellInt(g, 2, 1), 42);
    SetCellInt(g, 2, 2, NO_VALUE_INT);
    EXPECT_EQ(GetCellInt(g, 2, 2), NO_VALUE_INT);
    EXPECT_EQ(GetCellIntOr(g, 2, 2, 7), 7);
    SetCellIntUnless(g, 2, 3, 0, 0, QStringLiteral("-"));
    EXPECT_EQ(GetCellText(g, 2, 3), QStringLiteral("-"));

    // The exponent is written without padding zeros, E-6 and not E-06.
    SetCellExponent(g, 3, 1, 1e-6, 3);
    EXPECT_EQ(GetCellText(g, 3, 1), QStringLiteral("1.000E-6"));
    SetCellExponent(g, 3, 2, NO_VALUE, 3);
    EXPECT_EQ(GetCellText(g, 3, 2), QString());
}

TEST_F(GridCells, TextsReadTheWayTheRunTimeReadsThem)
{
    // Reading takes the number at the start of the text and ignores the rest, so 2.5abc gives 2.5
    // and 2. Text without a number gives 0, not the no-value. In 1,5 the double reader stops at
    // the comma and gives 1, while the int reader sees 15.
    const struct {
        const char* text;
        double asDouble;
        int asInt;
    } cases[] = {
        {" ", 0.0, 0},             // a blank is a value, not the no-value
        {"1,5", 1.0, 15},          // the int reader drops commas, the double reader does not
        {"1,234,567", 1.0, 1234567},
        {",", 0.0, NO_VALUE_INT},  // nothing left: no value
        {"2.5abc", 2.5, 2},
        {"abc", 0.0, 0},
    };
    for (const auto& c : cases) {
        SetCellText(grid.get(), 1, 1, QString::fromUtf8(c.text));
        EXPECT_EQ(GetCellDouble(grid.get(), 1, 1), c.asDouble) << c.text;
        EXPECT_EQ(GetCellInt(grid.get(), 1, 1), c.asInt) << c.text;
    }
}

TEST_F(GridCells, LocksColoursAndClearing)
{
    CSpread7* g = grid.get();
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            SetCellText(g, c, r, QStringLiteral("x"));
    SetBlockLock(g, 2, 1, 2, 3, TRUE);
    SetCellLock(g, 3, 3, TRUE);
    EXPECT_TRUE(GetCellLock(g, 2, 2));
    EXPECT_FALSE(GetCellLock(g, 1, 2));

    // The result tells whether the cell was cleared: column 1 is unlocked, column 2 is locked.
    EXPECT_TRUE(ClearCellIfUnlocked(g, 1, 1));
    EXPECT_FALSE(ClearCellIfUnlocked(g, 2, 1));
    ClearCells(g, 1, 1, 3, 3);
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r) {
            // The locks set above are column 2 in rows 1 to 3 and the single cell 3, 3; these keep
            // their x.
            const bool locked = c == 2 || (c == 3 && r == 3);
            EXPECT_EQ(GetCellText(g, c, r), locked ? QStringLiteral("x") : QString()) << c << "," << r;
        }
    SetCellText(g, 1, 1, QStringLiteral("y"));
    ClearCells(g, 1, 3, 3, 1);  // inverted: nothing
    EXPECT_EQ(GetCellText(g, 1, 1), QStringLiteral("y"));

    SetBlockBackColor(g, 1, 1, 5, 2, RGB(250, 250, 220));
    // A single cell inside the coloured block is changed afterwards, and its neighbours keep the
    // block colour.
    SetCellBackColor(g, 4, 2, RGB(220, 220, 220));
    EXPECT_EQ(GetCellBackColor(g, 5, 1), RGB(250, 250, 220));
    EXPECT_EQ(GetCellBackColor(g, 4, 2), RGB(220, 220, 220));
    // Row 3 lies below the block, so it still has the default white.
    EXPECT_EQ(GetCellBackColor(g, 1, 3), 0xFFFFFFu);
    SetCellTextColored(g, 1, 4, RGB(255, 0, 0), QStringLiteral("red"));
    // GetForeColor reads the cell the grid points at, so the later colour checks on cell 1, 4
    // depend on this position too.
    g->SetCol(1);
    g->SetRow(4);
    EXPECT_EQ(g->GetForeColor(), RGB(255, 0, 0));
    SetBlockForeColor(g, 1, 4, 1, 4, 0);
    EXPECT_EQ(g->GetForeColor(), 0u);
    EXPECT_FALSE(g->GetBlockMode());  // a block write leaves block mode off
    SetCellForeColor(g, 1, 4, RGB(0, 0, 255));
    EXPECT_EQ(g->GetForeColor(), RGB(0, 0, 255));

    // Row -1: the whole column.
    SetBlockLock(g, 5, -1, 5, -1, TRUE);
    // Row 8 is the last one, so the lock reached the end of the column.
    EXPECT_TRUE(GetCellLock(g, 5, 8));
}

TEST_F(GridCells, ComboCheckNumberTypeAndHiddenParts)
{
    CSpread7* g = grid.get();
    g->SetCol(4);
    g->SetRow(1);
    // The cell has to be a combo box before items are added; its index counts from 0, so index 1
    // is the second item.
    g->SetCellType(CSpread7::TypeComboBox);
    AddCellComboItem(g, 4, 1, QStringLiteral("多項式"));
    AddCellComboItem(g, 4, 1, QStringLiteral("指数べき乗"));
    SetCellComboIndex(g, 4, 1, 1);
    EXPECT_EQ(GetCellComboIndex(g, 4, 1), 1);
    EXPECT_EQ(GetCellText(g, 4, 1), QStringLiteral("指数べき乗"));
    // 65537 is 65536 + 1, and its low 16 bits are 1, so the second item stays selected.
    SetCellComboIndex(g, 4, 1, 65537);  // travels as a 2-byte int
    EXPECT_EQ(GetCellComboIndex(g, 4, 1), 1);

    SetCellCheck(g, 5, 1, 1);
    EXPECT_EQ(GetCellText(g, 5, 1), QStringLiteral("1"));
    EXPECT_EQ(GetCellCheck(g, 5, 1), 1);
    // 2 does not count as checked and reads back as 0.
    SetCellCheck(g, 5, 1, 2);
    EXPECT_EQ(GetCellCheck(g, 5, 1), 0);

    SetCellNumberType(g, 2, 3, 3, -9999.999, 9999.999);
    g->SetCol(2);
    g->SetRow(3);
    EXPECT_EQ(g->GetCellType(), CSpread7::TypeNumber);
    EXPECT_EQ(g->GetTypeNumberDecimals(), 3);
    EXPECT_EQ(g->GetTypeNumberMax(), 9999.999);

    SetColumnHidden(g, 3, TRUE);
    SetRowHidden(g, 2, TRUE);
    // The helpers count from 1 and the Qt view from 0: column 3 is index 2, row 2 is index 1.
    EXPECT_TRUE(g->isColumnHidden(2));
    EXPECT_TRUE(g->isRowHidden(1));
    SetCurrentCell(g, 4, 6);
    EXPECT_EQ(std::make_pair(g->GetCol(), g->GetRow()), std::make_pair(4, 6));
}

TEST_F(GridCells, SelectedBlockIsOrderedAndWholeRowsAndColumnsAreFilledIn)
{
    CSpread7* g = grid.get();
    int c1, r1, c2, r2;
    // The corners are given from bottom right to top left; columns and rows are put in order
    // separately, which gives 2, 3 to 4, 6.
    g->SetSelection(4, 6, 2, 3);
    GetSelectedBlock(g, c1, r1, c2, r2, false);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(2, 3, 4, 6));

    g->SetSelection(-1, 3, -1, 5);  // whole rows
    GetSelectedBlock(g, c1, r1, c2, r2, false);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(1, 3, 5, 5));
    // With the last argument true, the -1 marks are kept, so a caller can tell whole rows from a
    // block that happens to span 5 columns.
    GetSelectedBlock(g, c1, r1, c2, r2, true);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(-1, 3, -1, 5));

    g->SetSelection(2, -1, 2, -1);  // a whole column
    GetSelectedBlock(g, c1, r1, c2, r2, false);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(2, 1, 2, 8));

    g->SetSelection(-1, -1, -1, -1);
    GetSelectedBlock(g, c1, r1, c2, r2, false);
    EXPECT_EQ(std::make_tuple(c1, r1, c2, r2), std::make_tuple(1, 1, 5, 8));
}

// The grid itself never reports a mixture; the rule still keeps one as it is.
TEST(SelectedBlock, OnlyWholeRowsColumnsOrGridAreFilledIn)
{
    // A -1 is filled in only when both ends of its axis are -1 and the other axis is not mixed.
    // Sorting happens in any case: 3 and -1 become -1 and 3, and the raw case still turns rows 7
    // and 2 into 2 and 7.
    const struct {
        CellBlock reported;  // column, row, second column, second row
        bool raw;
        CellBlock resolved;
    } cases[] = {
        {{4, 6, 2, 3}, false, {2, 3, 4, 6}},
        {{-1, -1, -1, -1}, false, {1, 1, 5, 8}},
        {{-1, 3, -1, 5}, false, {1, 3, 5, 5}},
        {{2, -1, 2, -1}, false, {2, 1, 2, 8}},
        {{-1, 3, 2, 5}, false, {-1, 3, 2, 5}},     // one column part -1
        {{4, -1, 2, 6}, false, {2, -1, 4, 6}},     // one row part -1
        {{-1, -1, -1, 4}, false, {-1, -1, -1, 4}}, // columns all, rows mixed
        {{3, -1, -1, -1}, false, {-1, -1, 3, -1}}, // rows all, columns mixed
        {{-1, 7, -1, 2}, true, {-1, 2, -1, 7}},
    };
    for (const auto& c : cases) {
        const CellBlock& r = c.reported;
        EXPECT_EQ(ResolveSelectedBlock(r.col1, r.row1, r.col2, r.row2, 5, 8, c.raw), c.resolved)
            << r.col1 << "," << r.row1 << "," << r.col2 << "," << r.row2;
    }
}

TEST_F(GridCells, HeaderCells)
{
    // SpreadHeader as the row addresses a column heading, as the column a row heading.
    SetCellText(grid.get(), 2, CSpread7::SpreadHeader, QStringLiteral("残差"));
    SetCellText(grid.get(), CSpread7::SpreadHeader, 1, QStringLiteral("α(DA)"));
    EXPECT_EQ(GetCellText(grid.get(), 2, CSpread7::SpreadHeader), QStringLiteral("残差"));
    EXPECT_EQ(GetCellText(grid.get(), CSpread7::SpreadHeader, 1), QStringLiteral("α(DA)"));
    // Header cells are no data.
    EXPECT_EQ(grid->GetDataRowCnt(), 0);
}
