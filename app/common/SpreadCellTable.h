/*
 * Lets code written against CellTable work on a live CSpread7 without knowing the grid class. The
 * object is a thin adapter whose one piece of state is the grid pointer.
 */
#pragma once
// The cell interface of the fitting and material optimisation logic over a
// dialog's grid.
#include "CellTable.h"

class CSpread7;

class SpreadCellTable : public CellTable {
public:
    explicit SpreadCellTable(CSpread7* grid) : m_grid(grid) {}
    int RowCount() const override;
    void SetRowCount(int rows) override;
    QString Text(int col, int row) const override;
    void SetText(int col, int row, const QString& text) override;
    QString RowHeader(int row) const override;
    void SetRowHeader(int row, const QString& text) override;
    bool Checked(int col, int row) const override;
    void SetChecked(int col, int row, bool on) override;
    int ComboIndex(int col, int row) const override;
    void SetComboIndex(int col, int row, int index) override;
    void SetTextColor(int col, int row, COLORREF color) override;

private:
    // Borrowed, not deleted here, and used without a null check, so the grid must exist for as
    // long as calls are made.
    CSpread7* m_grid;
};
