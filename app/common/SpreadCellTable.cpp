/*
 * Passes the cell interface's calls straight to the grid in m_grid and keeps no rows, texts or
 * colours of its own, so a read gives what the grid holds at that moment. Row headers are ordinary
 * cells of the column CSpread7::SpreadHeader and use the same text helpers as the body.
 */
#include "SpreadCellTable.h"
#include "GridCells.h"
#include "Spread7.h"

int SpreadCellTable::RowCount() const { return m_grid->GetMaxRows(); }
void SpreadCellTable::SetRowCount(int rows) { m_grid->SetMaxRows(rows); }
QString SpreadCellTable::Text(int col, int row) const { return GetCellText(m_grid, col, row); }
void SpreadCellTable::SetText(int col, int row, const QString& text) { SetCellText(m_grid, col, row, text); }
QString SpreadCellTable::RowHeader(int row) const { return GetCellText(m_grid, CSpread7::SpreadHeader, row); }
void SpreadCellTable::SetRowHeader(int row, const QString& text)
{
    SetCellText(m_grid, CSpread7::SpreadHeader, row, text);
}
// A check value other than 1 reads as unchecked.
bool SpreadCellTable::Checked(int col, int row) const { return GetCellCheck(m_grid, col, row) == 1; }
void SpreadCellTable::SetChecked(int col, int row, bool on) { SetCellCheck(m_grid, col, row, on ? 1 : 0); }
int SpreadCellTable::ComboIndex(int col, int row) const { return GetCellComboIndex(m_grid, col, row); }
void SpreadCellTable::SetComboIndex(int col, int row, int index) { SetCellComboIndex(m_grid, col, row, index); }
void SpreadCellTable::SetTextColor(int col, int row, COLORREF color) { SetCellForeColor(m_grid, col, row, color); }
