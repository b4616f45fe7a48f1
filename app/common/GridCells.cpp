/*
 * Reads and writes a CSpread7 through its property pointer: the column and row are set first, then
 * the property is read or written there. The pointer belongs to the grid and is not put back, so a
 * caller that works with it directly has to set it again after calling a cell function. Numbers
 * travel as text, with blanks and no-value markers translated on the way. The block functions use
 * the grid's block mode, while ClearCells goes cell by cell because it has to test each lock.
 */
#include "GridCells.h"
#include "NoValue.h"
#include "NumberText.h"
#include "Spread7.h"

#include <QHeaderView>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void Point(CSpread7* grid, int col, int row)
{
    grid->SetCol(col);
    grid->SetRow(row);
}

// "%.<decimals>lf" of x; a negative count behaves as no precision given.
QString FixedText(double x, int decimals)
{
    char buf[512];
    // snprintf returns the length the full text needs, even when the buffer was too short for it.
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    if (n < 0)
        return {};
    // The comparison is strict because a text of exactly 512 characters would have lost its last
    // one to the terminator.
    if (n < static_cast<int>(sizeof buf))
        return QString::fromLatin1(buf, n);
    // Very large values with many decimals get here: 1e308 has 309 digits before the point, so
    // with 250 decimals it needs 560 characters, plus one for the terminator.
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), "%.*f", decimals, x);
    return QString::fromLatin1(big.data(), n);
}

// The block corners, block mode on for one write, then off again.
template <typename Write>
void WriteBlock(CSpread7* grid, int col1, int row1, int col2, int row2, Write write)
{
    grid->SetRow(row1);
    grid->SetCol(col1);
    grid->SetRow2(row2);
    grid->SetCol2(col2);
    grid->SetBlockMode(TRUE);
    write();
    // The single-cell functions do not touch block mode, so they would run with it still on if it
    // were not switched off here.
    grid->SetBlockMode(FALSE);
}

} // namespace

QString GetCellText(CSpread7* grid, int col, int row)
{
    Point(grid, col, row);
    return grid->GetText();
}

double GetCellDouble(CSpread7* grid, int col, int row)
{
    const QString text = GetCellText(grid, col, row);
    // Blank is tested before the conversion, because an entered 0 has to stay distinct from no
    // entry.
    return text.isEmpty() ? NO_VALUE : TextToDouble(text);
}

double GetCellDoubleOr(CSpread7* grid, int col, int row, double defaultValue)
{
    const QString text = GetCellText(grid, col, row);
    return text.isEmpty() ? defaultValue : TextToDouble(text);
}

int GetCellIntOr(CSpread7* grid, int col, int row, int defaultValue)
{
    QString text = GetCellText(grid, col, row);
    // Commas go before the empty test, so a cell holding only "," gives the default. The readers
    // for doubles pass commas on to the conversion.
    text.remove(QLatin1Char(','));
    return text.isEmpty() ? defaultValue : TextToInt(text);
}

int GetCellInt(CSpread7* grid, int col, int row) { return GetCellIntOr(grid, col, row, NO_VALUE_INT); }

int GetCellComboIndex(CSpread7* grid, int col, int row)
{
    Point(grid, col, row);
    // Narrowing to two bytes keeps the sign of a 2-byte index: 65535 comes back as -1.
    return static_cast<short>(grid->GetTypeComboBoxCurSel());
}

int GetCellCheck(CSpread7* grid, int col, int row)
{
    Point(grid, col, row);
    return TextToInt(grid->GetValue());
}

BOOL GetCellLock(CSpread7* grid, int col, int row)
{
    Point(grid, col, row);
    return grid->GetLock();
}

COLORREF GetCellBackColor(CSpread7* grid, int col, int row)
{
    Point(grid, col, row);
    return grid->GetBackColor();
}

COLORREF GetCellForeColor(CSpread7* grid, int col, int row)
{
    Point(grid, col, row);
    return grid->GetForeColor();
}

void SetCellText(CSpread7* grid, int col, int row, const QString& text)
{
    Point(grid, col, row);
    grid->SetText(text);
}

void SetCellDoubleUnless(CSpread7* grid, int col, int row, double x, double noValue, int decimals,
                         const QString& blank)
{
    // The marker is matched exactly, so a value that is merely close to it is written as a number.
    // With noValue -1 and 2 decimals, -1 writes the blank text and 2.5 writes "2.50".
    SetCellText(grid, col, row, x == noValue ? blank : FixedText(x, decimals));
}

void SetCellDouble(CSpread7* grid, int col, int row, double x, int decimals, const QString& blank)
{
    SetCellDoubleUnless(grid, col, row, x, NO_VALUE, decimals, blank);
}

void SetCellIntUnless(CSpread7* grid, int col, int row, int a, int noValue, const QString& blank)
{
    SetCellText(grid, col, row, a == noValue ? blank : QString::number(a));
}

void SetCellInt(CSpread7* grid, int col, int row, int a, const QString& blank)
{
    SetCellIntUnless(grid, col, row, a, NO_VALUE_INT, blank);
}

void SetCellExponent(CSpread7* grid, int col, int row, double x, int decimals, const QString& blank)
{
    SetCellText(grid, col, row, IsNoValue(x) ? blank : FormatExponent(x, decimals));
}

void SetCellTextColored(CSpread7* grid, int col, int row, COLORREF color, const QString& text)
{
    Point(grid, col, row);
    grid->SetForeColor(color);
    grid->SetText(text);
}

void SetCellForeColor(CSpread7* grid, int col, int row, COLORREF color)
{
    Point(grid, col, row);
    grid->SetForeColor(color);
}

void SetCellBackColor(CSpread7* grid, int col, int row, COLORREF color)
{
    Point(grid, col, row);
    grid->SetBackColor(color);
}

void SetCellLock(CSpread7* grid, int col, int row, BOOL lock)
{
    Point(grid, col, row);
    grid->SetLock(lock);
}

void SetCellComboIndex(CSpread7* grid, int col, int row, int index)
{
    Point(grid, col, row);
    grid->SetTypeComboBoxCurSel(static_cast<short>(index));
}

void AddCellComboItem(CSpread7* grid, int col, int row, const QString& text)
{
    Point(grid, col, row);
    // Index -1 has to be set before the string, so that the string is added as a new item.
    grid->SetTypeComboBoxIndex(-1);
    grid->SetTypeComboBoxString(text);
}

void SetCellCheck(CSpread7* grid, int col, int row, int flag)
{
    Point(grid, col, row);
    // A flag other than 1, such as 2 or -1, clears the box.
    grid->SetValue(flag == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void SetCellNumberType(CSpread7* grid, int col, int row, int decimals, double minimum, double maximum)
{
    Point(grid, col, row);
    // The type comes first, since the calls after it set properties of a number cell.
    grid->SetCellType(CSpread7::TypeNumber);
    grid->SetTypeNumberDecimals(decimals);
    grid->SetTypeNumberMin(minimum);
    grid->SetTypeNumberMax(maximum);
}

bool ClearCellIfUnlocked(CSpread7* grid, int col, int row)
{
    if (GetCellLock(grid, col, row))
        return false;
    SetCellText(grid, col, row, QString());
    return true;
}

void ClearCells(CSpread7* grid, int col1, int row1, int col2, int row2)
{
    if (col2 < col1 || row2 < row1)
        return;
    // The loops count through the corners as given and do not expand -1 to the whole range;
    // ResolveSelectedBlock does that for a selection.
    for (int c = col1; c <= col2; ++c)
        for (int r = row1; r <= row2; ++r)
            ClearCellIfUnlocked(grid, c, r);
}

void SetBlockForeColor(CSpread7* grid, int col1, int row1, int col2, int row2, COLORREF color)
{
    WriteBlock(grid, col1, row1, col2, row2, [&] { grid->SetForeColor(color); });
}

void SetBlockBackColor(CSpread7* grid, int col1, int row1, int col2, int row2, COLORREF color)
{
    WriteBlock(grid, col1, row1, col2, row2, [&] { grid->SetBackColor(color); });
}

void SetBlockLock(CSpread7* grid, int col1, int row1, int col2, int row2, BOOL lock)
{
    WriteBlock(grid, col1, row1, col2, row2, [&] { grid->SetLock(lock); });
}

void SetCurrentCell(CSpread7* grid, int col, int row) { Point(grid, col, row); }

void SetColumnHidden(CSpread7* grid, int col, BOOL hidden)
{
    // Only the column is set; the grid's current row stays as it was.
    grid->SetCol(col);
    grid->SetColHidden(hidden);
}

void SetRowHidden(CSpread7* grid, int row, BOOL hidden)
{
    grid->SetRow(row);
    grid->SetRowHidden(hidden);
}

CellBlock ResolveSelectedBlock(int c1, int r1, int c2, int r2, int colCount, int rowCount, bool raw)
{
    // Raw skips the expansion of -1 but not the ordering at the end.
    if (!raw) {
        const bool colsAll = c1 == -1 && c2 == -1;
        const bool rowsAll = r1 == -1 && r2 == -1;
        if (colsAll && rowsAll) {
            c1 = 1;
            c2 = colCount;
            r1 = 1;
            r2 = rowCount;
        } else if (colsAll && r1 != -1 && r2 != -1) {
            // Whole rows: in a grid of 5 columns, columns -1 and -1 with rows 3 and 7 become
            // columns 1 to 5, rows 3 to 7.
            c1 = 1;
            c2 = colCount;
        } else if (rowsAll && c1 != -1 && c2 != -1) {
            r1 = 1;
            r2 = rowCount;
        }
    }
    // A selection made from column 4, row 9 back to column 2, row 3 comes out as 2, 3, 4, 9.
    return {std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)};
}

void GetSelectedBlock(CSpread7* grid, int& col1, int& row1, int& col2, int& row2, bool raw)
{
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // Only selection 0 is read. If the grid fills nothing in, the zeros pass through unchanged, as
    // only -1 is expanded.
    grid->GetSelection(0, c1, r1, c2, r2);
    const CellBlock block = ResolveSelectedBlock(c1, r1, c2, r2, grid->GetMaxCols(), grid->GetMaxRows(), raw);
    col1 = block.col1;
    row1 = block.row1;
    col2 = block.col2;
    row2 = block.row2;
}

void FitGridToCells(CSpread7* grid)
{
    // The scroll bars are switched off because the size below allows no room for them.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * grid->frameWidth() + grid->horizontalHeader()->length();
    // isHidden rather than isVisible, which is also false while the window has not been shown yet.
    // A frame of 1, columns totalling 200 and a row header of 30 give a width of 232.
    if (!grid->verticalHeader()->isHidden())
        width += std::max(grid->verticalHeader()->sizeHint().width(), grid->GetColWidth(CSpread7::SpreadHeader));
    int height = 2 * grid->frameWidth() + grid->verticalHeader()->length();
    if (!grid->horizontalHeader()->isHidden())
        height += grid->horizontalHeader()->sizeHint().height();
    // The size is fixed from the present sections, so call this again after columns or rows are
    // added, hidden or resized.
    grid->setFixedSize(width, height);
}
