#pragma once
// The cells the logic of a fitting page or a material dialog reads and writes: a table of texts addressed
// 1-based by column and row, with row headers, check boxes, combo choices and
// text colours. SpreadCellTable implements it over a page's grid widget; the
// in-memory table serves the headless logic and its tests. Every decision of
// the trial loops is made on these texts, as the user sees them.
#include "WinTypes.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

// The back colour of a locked cell in the windows' grids, and the text colour
// of a locked cell whose value is not shown.
inline constexpr COLORREF LOCKED_CELL_GREY = RGB(207, 207, 207);

class CellTable {
public:
    virtual ~CellTable() = default;
    virtual int RowCount() const = 0;
    virtual void SetRowCount(int rows) = 0;
    virtual QString Text(int col, int row) const = 0;
    virtual void SetText(int col, int row, const QString& text) = 0;
    virtual QString RowHeader(int row) const = 0;
    virtual void SetRowHeader(int row, const QString& text) = 0;
    // Check-box cells: "1" ticked.
    virtual bool Checked(int col, int row) const = 0;
    virtual void SetChecked(int col, int row, bool on) = 0;
    // Combo-box cells: the chosen index, -1 none.
    virtual int ComboIndex(int col, int row) const = 0;
    virtual void SetComboIndex(int col, int row, int index) = 0;
    virtual void SetTextColor(int col, int row, COLORREF color) = 0;

    // Empties the texts of columns first..last of every row.
    void ClearColumns(int first, int last);
};

class MemoryCellTable : public CellTable {
public:
    MemoryCellTable(int cols, int rows) : m_cols(cols), m_rows(rows) {}
    int ColCount() const { return m_cols; }
    int RowCount() const override { return m_rows; }
    void SetRowCount(int rows) override;
    QString Text(int col, int row) const override;
    void SetText(int col, int row, const QString& text) override;
    QString RowHeader(int row) const override;
    void SetRowHeader(int row, const QString& text) override;
    bool Checked(int col, int row) const override { return Text(col, row) == QLatin1String("1"); }
    void SetChecked(int col, int row, bool on) override { SetText(col, row, on ? QStringLiteral("1") : QStringLiteral("0")); }
    int ComboIndex(int col, int row) const override;
    void SetComboIndex(int col, int row, int index) override;
    void SetTextColor(int col, int row, COLORREF color) override { m_colors[{col, row}] = color; }
    COLORREF TextColor(int col, int row) const;

private:
    int m_cols;
    int m_rows;
    std::map<std::pair<int, int>, QString> m_texts;
    std::map<int, QString> m_headers;
    std::map<std::pair<int, int>, int> m_combos;
    std::map<std::pair<int, int>, COLORREF> m_colors;
};
