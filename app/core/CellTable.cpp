/*
 * Stores a table's cells in maps keyed by column and row, both counted from 1, with entries made
 * only on writing. Reading a cell without an entry gives an empty text, combo index -1 or colour
 * 0. ClearColumns uses just the virtual calls of the base class, so it works for any table.
 */
#include "CellTable.h"

void CellTable::ClearColumns(int first, int last)
{
    for (int row = 1; row <= RowCount(); ++row)
        for (int col = first; col <= last; ++col)
            SetText(col, row, QString());
}

void MemoryCellTable::SetRowCount(int rows)
{
    m_rows = rows;
    // Texts and headers below the new last row are dropped, so growing the table again brings back
    // empty rows.
    std::erase_if(m_texts, [rows](const auto& e) { return e.first.second > rows; });
    std::erase_if(m_headers, [rows](const auto& e) { return e.first > rows; });
}

QString MemoryCellTable::Text(int col, int row) const
{
    const auto it = m_texts.find({col, row});
    return it == m_texts.end() ? QString() : it->second;
}

void MemoryCellTable::SetText(int col, int row, const QString& text)
{
    // Without this test a text written to row 12 of a 10-row table would turn up once the table
    // grew.
    if (col < 1 || col > m_cols || row < 1 || row > m_rows)
        return;
    m_texts[{col, row}] = text;
}

QString MemoryCellTable::RowHeader(int row) const
{
    const auto it = m_headers.find(row);
    return it == m_headers.end() ? QString() : it->second;
}

void MemoryCellTable::SetRowHeader(int row, const QString& text)
{
    if (row >= 1 && row <= m_rows)
        m_headers[row] = text;
}

int MemoryCellTable::ComboIndex(int col, int row) const
{
    const auto it = m_combos.find({col, row});
    return it == m_combos.end() ? -1 : it->second;
}

void MemoryCellTable::SetComboIndex(int col, int row, int index) { m_combos[{col, row}] = index; }

COLORREF MemoryCellTable::TextColor(int col, int row) const
{
    const auto it = m_colors.find({col, row});
    return it == m_colors.end() ? 0 : it->second;
}
