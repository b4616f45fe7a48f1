#pragma once
// Cell access of the dialogs' grids by column and row (1-based; -1 for all,
// -1000 / -999 for the header rows and columns), with the program's number
// conventions: a blank cell reads as the no-value marker and a no-value is
// written as the caller's blank text. Each function points the grid's
// property pointer at the cell (or block) and reads or writes one property.
#include "WinTypes.h"
#include <QString>

class CSpread7;

QString GetCellText(CSpread7* grid, int col, int row);
// -9e32 for an empty text; else the leading number of the text (" " reads 0).
double GetCellDouble(CSpread7* grid, int col, int row);
double GetCellDoubleOr(CSpread7* grid, int col, int row, double defaultValue);
// The text without its commas ("1,234" reads 1234); INT_MIN when that is empty.
int GetCellInt(CSpread7* grid, int col, int row);
int GetCellIntOr(CSpread7* grid, int col, int row, int defaultValue);
int GetCellComboIndex(CSpread7* grid, int col, int row);
// 1 when the check box is ticked.
int GetCellCheck(CSpread7* grid, int col, int row);
BOOL GetCellLock(CSpread7* grid, int col, int row);
COLORREF GetCellBackColor(CSpread7* grid, int col, int row);
COLORREF GetCellForeColor(CSpread7* grid, int col, int row);

void SetCellText(CSpread7* grid, int col, int row, const QString& text);
// x with the given decimals ("%.<decimals>lf"), or blank when x is -9e32.
void SetCellDouble(CSpread7* grid, int col, int row, double x, int decimals, const QString& blank = QString());
void SetCellDoubleUnless(CSpread7* grid, int col, int row, double x, double noValue, int decimals,
                         const QString& blank = QString());
void SetCellInt(CSpread7* grid, int col, int row, int a, const QString& blank = QString());
void SetCellIntUnless(CSpread7* grid, int col, int row, int a, int noValue, const QString& blank = QString());
// FormatExponent(x, decimals), or blank when x is -9e32.
void SetCellExponent(CSpread7* grid, int col, int row, double x, int decimals, const QString& blank = QString());
void SetCellTextColored(CSpread7* grid, int col, int row, COLORREF color, const QString& text);
void SetCellForeColor(CSpread7* grid, int col, int row, COLORREF color);
void SetCellBackColor(CSpread7* grid, int col, int row, COLORREF color);
void SetCellLock(CSpread7* grid, int col, int row, BOOL lock);
// The index travels as the grid's 2-byte int.
void SetCellComboIndex(CSpread7* grid, int col, int row, int index);
// Appends one item to the cell's combo list.
void AddCellComboItem(CSpread7* grid, int col, int row, const QString& text);
// "1" when flag is 1, else "0".
void SetCellCheck(CSpread7* grid, int col, int row, int flag);
void SetCellNumberType(CSpread7* grid, int col, int row, int decimals, double minimum, double maximum);

// Empties the cell unless it is locked; true when it did.
bool ClearCellIfUnlocked(CSpread7* grid, int col, int row);
// Every unlocked cell of the block, column by column; nothing for an inverted block.
void ClearCells(CSpread7* grid, int col1, int row1, int col2, int row2);
void SetBlockForeColor(CSpread7* grid, int col1, int row1, int col2, int row2, COLORREF color);
void SetBlockBackColor(CSpread7* grid, int col1, int row1, int col2, int row2, COLORREF color);
void SetBlockLock(CSpread7* grid, int col1, int row1, int col2, int row2, BOOL lock);

// Points the grid's property pointer at the cell (not the cursor: see
// CSpread7::SetActiveCell for that).
void SetCurrentCell(CSpread7* grid, int col, int row);
void SetColumnHidden(CSpread7* grid, int col, BOOL hidden);
void SetRowHidden(CSpread7* grid, int row, BOOL hidden);

// The selected block, ordered. Unless raw, -1 parts of whole rows, whole
// columns or the whole grid become 1 to the column or row count.
void GetSelectedBlock(CSpread7* grid, int& col1, int& row1, int& col2, int& row2, bool raw = false);

// The rule of GetSelectedBlock on the corners as the grid reports them: all four
// -1 is the whole grid, both columns -1 with both rows set whole rows, both rows
// -1 with both columns set whole columns; any other mixture keeps its -1 parts.
// Then each pair is ordered (-1 first).
struct CellBlock {
    int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    bool operator==(const CellBlock&) const = default;
};
CellBlock ResolveSelectedBlock(int col, int row, int col2, int row2, int colCount, int rowCount, bool raw);

// Sizes the grid to its cells and headers, without scroll bars.
void FitGridToCells(CSpread7* grid);
