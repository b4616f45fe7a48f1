#pragma once
// "[Table]": rows of doubles whose column count the owner fixes before reading.
#include "OrvadData.h"

#include <vector>

class clsKoTable : public clsOrvadData {
public:
    using Row = std::vector<double>;

    clsKoTable() { Reset(); }

    QString GetTag() const override { return QStringLiteral("[Table]"); }

    void Reset();
    // Clears the table, stores the counts and appends r rows of c zeros.
    void SetSize(int columns, int rows);
    void SetColumns(int columns) { SetSize(columns, 0); }

    bool Read(CTextFile& file);
    // "[Table] n" and one comma row a row. The first exponentColumns columns are
    // written in exponent form with 6 decimals, the others with 6 fixed decimals.
    bool Write(CTextFile& file, int exponentColumns = 0) const;

    int GetColumnCount() const { return m_columns; }
    int GetDeclaredRowCount() const { return m_declaredRows; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // No bounds checks: callers stay inside the stored rows.
    const Row& GetRow(int i) const { return m_rows[static_cast<size_t>(i)]; }
    Row& GetRow(int i) { return m_rows[static_cast<size_t>(i)]; }
    double GetValue(int column, int row) const { return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
    void SetValue(int column, int row, double v) { m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = v; }
    void AppendRow(const Row& row) { m_rows.push_back(row); }

private:
    int m_columns = 0;
    int m_declaredRows = 0;
    std::vector<Row> m_rows;
};
