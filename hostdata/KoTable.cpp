/*
 * Holds rows of doubles and moves them to and from counted, comma-separated text. The file gives
 * only the number of rows, so the owner must set the column count before Read, which keeps that
 * count and replaces the rows.
 */
#include "KoTable.h"

#include "NumberText.h"

void clsKoTable::Reset()
{
    m_columns = 0;
    m_declaredRows = 0;
    m_rows.clear();
}

void clsKoTable::SetSize(int columns, int rows)
{
    m_rows.clear();
    m_columns = columns;
    m_declaredRows = rows;
    // A negative row count adds nothing, and a negative column count gives empty rows.
    for (int i = 0; i < rows; ++i)
        m_rows.emplace_back(static_cast<size_t>(columns > 0 ? columns : 0), 0.0);
}

bool clsKoTable::Read(CTextFile& file)
{
    SetColumns(m_columns);
    QString line;
    if (!SeekTag(file, line))
        return false;
    int n = 0;
    if (!ReadCountHeader(line, n))
        return false;
    const size_t columns = static_cast<size_t>(m_columns > 0 ? m_columns : 0);
    for (int i = 0; i < n; ++i) {
        Row row(columns, 0.0);
        // One row of the wrong width fails the read; the rows before it stay stored.
        if (!ReadCommaRow(file, row) || row.size() != columns)
            return false;
        m_rows.push_back(std::move(row));
    }
    return true;
}

bool clsKoTable::Write(CTextFile& file, int exponentColumns) const
{
    file.WriteString(GetTag() + QLatin1Char(' ') + FormatInt(GetRowCount(), NO_VALUE_INT) + QLatin1Char('\n'));
    for (const Row& row : m_rows) {
        QStringList fields;
        // With exponentColumns 1, column 0 is in exponent form and the rest are fixed.
        for (size_t j = 0; j < row.size(); ++j)
            fields.append(static_cast<int>(j) < exponentColumns ? FormatExponent(row[j], 6) : FormatFixed(row[j], 6));
        file.WriteString(JoinRowFields(fields) + QLatin1Char('\n'));
    }
    return !file.Failed();
}
