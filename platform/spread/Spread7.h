#pragma once
// The data grid of the dialogs' tables, over QTableWidget.
//
// It keeps the cell model the dialogs use: cells are
// addressed 1-based by column and row; property access goes through a
// "property pointer" (Col, Row, and in block mode Col2, Row2) that is set
// first and then read or written through a property (Text, Lock, BackColor...).
//
//   column -1 / row -1     every column / every row
//   row -1000, row -999    the first and second column-header row
//   column -1000, -999     the first and second row-header column
//   (-1000, -1000)         the corner
//
// Attributes (type, lock, colours, number settings, combo list, button text
// and picture) may be set on a cell, on a whole column (row -1) or on the
// whole sheet (-1, -1); a cell inherits from its column, a column from the
// sheet, and rows added later take the column's attributes. Setting a wider
// range replaces what narrower ranges inside it held.
//
// A number cell shows what code writes as it was written; what the user
// types (or pastes) must be a number within the cell's limits and is shown
// with its decimals, anything else is refused and the cell keeps its value.
//
// Events (Qt signals) fire for what the user does only: a value written by
// code, a row insert, a clipboard method called by code never raises Change.
// Header rows and columns are reported as row 0 and column 0 in events.
#include "WinTypes.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

class CSpreadHeader;
class CSpreadDelegate;

class CSpread7 : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int SpreadHeader = -1000;  // first header row / column
    static constexpr int SpreadHeader2 = -999;  // second header row / column
    static constexpr int AllCells = -1;

    enum CellType {
        TypeEdit = 1,
        TypeInteger = 3,
        TypeStaticText = 5,
        TypeButton = 7,
        TypeComboBox = 8,
        TypeCheckBox = 10,
        TypeNumber = 13,
        TypeScientific = 15,
    };

    // Events that SetEventEnabled can switch off around bulk work.
    enum GridEvent {
        EventChange = 1 << 0,
        EventClick = 1 << 1,
        EventDblClick = 1 << 2,
        EventComboSelChange = 1 << 3,
        EventButtonClicked = 1 << 4,
        EventKeyDown = 1 << 5,
        EventKeyUp = 1 << 6,
        EventLeaveCell = 1 << 7,
    };

    explicit CSpread7(QWidget* parent = nullptr);
    ~CSpread7() override;
    using QTableWidget::edit;

    // Size. Lowering a count drops the cells beyond it.
    int GetMaxCols() const { return columnCount(); }
    void SetMaxCols(int count);
    int GetMaxRows() const { return rowCount(); }
    void SetMaxRows(int count);
    // The last row that holds a non-empty text in any column; 0 for none.
    int GetDataRowCnt() const;

    // Header rows (0 to 2) above the cells and header columns (0 to 2) beside them.
    int GetColHeaderRows() const;
    void SetColHeaderRows(int count);
    void SetRowHeaderCols(int count);

    // Pixel sizes. Column -1000/-999: width of a row-header column; row
    // -1000/-999: height of a column-header row (0 there: fit the texts).
    void SetColWidth(int col, int pixels);
    int GetColWidth(int col) const;
    void SetRowHeight(int row, int pixels);
    int GetRowHeight(int row) const;

    // The property pointer.
    void SetCol(int col) { m_col = col; }
    int GetCol() const { return m_col; }
    void SetRow(int row) { m_row = row; }
    int GetRow() const { return m_row; }
    void SetCol2(int col) { m_col2 = col; }
    void SetRow2(int row) { m_row2 = row; }
    void SetBlockMode(BOOL on) { m_blockMode = on != FALSE; }
    BOOL GetBlockMode() const { return m_blockMode ? TRUE : FALSE; }

    // Properties at the pointer. Reads take the one cell (Col, Row); writes
    // take the cell, or the block in block mode.
    QString GetText() const;
    void SetText(const QString& text);
    // The value of a check box ("1" ticked, "0" not) and the text of others.
    QString GetValue() const { return GetText(); }
    void SetValue(const QString& value) { SetText(value); }
    BOOL GetLock() const;
    void SetLock(BOOL lock);
    COLORREF GetBackColor() const;  // white where none was set
    void SetBackColor(COLORREF color);
    COLORREF GetForeColor() const;  // black where none was set
    void SetForeColor(COLORREF color);
    int GetCellType() const;
    void SetCellType(int type);
    int GetTypeNumberDecimals() const;
    void SetTypeNumberDecimals(int decimals);
    void SetTypeNumberMin(double value);
    double GetTypeNumberMax() const;
    void SetTypeNumberMax(double value);
    // Combo box: the selected index (-1 none), the item pointer, the item text
    // at the item pointer (writing with the pointer at -1 appends an item).
    int GetTypeComboBoxCurSel() const;
    void SetTypeComboBoxCurSel(int index);
    void SetTypeComboBoxIndex(int index) { m_comboItemIndex = index; }
    void SetTypeComboBoxString(const QString& text);
    int GetTypeComboBoxCount() const;
    // The whole list, items separated by TAB.
    QString GetTypeComboBoxList() const;
    void SetTypeComboBoxList(const QString& tabSeparated);
    // Empties the list of the cell (or column, or sheet); selections keep their index.
    void TypeComboBoxClear(int col, int row);
    // Button cells.
    void SetTypeButtonText(const QString& text);
    void SetTypeButtonPicture(const QPixmap& picture);  // a null pixmap removes it
    // Hidden column (at Col) and hidden row (at Row).
    void SetColHidden(BOOL hidden);
    void SetRowHidden(BOOL hidden);

    // The cell the cursor is on (the one the user edits), 1-based; 0 when none.
    int GetActiveCol() const;
    int GetActiveRow() const;
    void SetActiveCell(int col, int row);
    // True while a cell editor is open.
    bool GetEditMode() const;

    // The selected block (index 0; a grid has one). Ordered corners; column -1
    // parts for whole rows, row -1 parts for whole columns, all -1 for the
    // whole grid (a block that spans every column counts as whole rows, one
    // that spans every row as whole columns). Without a selection, the active cell.
    void GetSelection(int index, int& col, int& row, int& col2, int& row2) const;
    void SetSelection(int col, int row, int col2, int row2);

    // Background of locked cells that have no colour of their own (none: white).
    void SetLockBackColor(COLORREF color);
    COLORREF GetLockBackColor() const { return m_lockBackColor; }
    // Background of the area beyond the last row and column.
    void SetGrayAreaBackColor(COLORREF color);

    // Inserts count blank rows before row; the row count stays, so the last
    // count rows fall off. Deleting moves the rows below up and leaves blank
    // rows at the end. Both are code operations and raise no event.
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);

    // Span of a header cell (row -1000/-999 or column -1000/-999) or of a data cell.
    void AddCellSpan(int col, int row, int numCols, int numRows);

    // The selected block as TAB-separated text, rows ended by CR LF. Cut
    // also empties the unlocked cells; paste writes from the top-left of the
    // selection into unlocked cells inside the grid, refusing what a number
    // cell would refuse from the keyboard. Called by code, they raise no
    // event; the same done from the keyboard raises Change for each cell.
    void ClipboardCopy();
    void ClipboardCut();
    void ClipboardPaste();

    void SetEventEnabled(GridEvent event, bool enabled);

    // Windows virtual-key code of a Qt key (0 when it has none).
    static int VirtualKeyFromQtKey(int qtKey);

    // What a cell (1-based) shows and is, without moving the property pointer.
    QString CellText(int col, int row) const;
    bool CellLocked(int col, int row) const;
    int CellTypeAt(int col, int row) const;

signals:
    // The user changed a cell's value (typed, chose in a combo box, pasted, cut).
    void Change(int col, int row);
    void Click(int col, int row);
    void DblClick(int col, int row);
    // The user chose in a combo box; Change follows.
    void ComboSelChange(int col, int row);
    // A push on a button cell (state 1) or a toggle of a check box (its new value).
    void ButtonClicked(int col, int row, int state);
    // The key as a Windows virtual-key code and the shift state (1 Shift,
    // 2 Ctrl, 4 Alt). A handler that sets *keyCode to 0 consumes the key.
    void KeyDown(int* keyCode, int shift);
    void KeyUp(int* keyCode, int shift);
    // The user moved the cursor from (col, row) to (newCol, newRow).
    void LeaveCell(int col, int row, int newCol, int newRow);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CSpreadHeader;
    friend class CSpreadDelegate;

    struct Range {
        int col1, row1, col2, row2;  // 1-based, inclusive, or -1
    };
    enum class Target { Cells, Columns, Rows, Sheet, ColumnHeader, RowHeader, Corner };

    QVariant CellAttr(int col, int row, int role) const;
    QString HeaderText(Qt::Orientation orientation, int level, int section) const;
    // Commits what the user typed or chose into a cell; false when refused.
    bool CommitUserText(int col, int row, const QString& text);
    bool CommitUserComboIndex(int col, int row, int index);
    Range PointerRange() const;
    static Target Classify(const Range& r);
    QTableWidgetItem* Item(int col, int row, bool create);
    const QTableWidgetItem* Item(int col, int row) const;
    void SetAttr(int role, const QVariant& value);
    void SetAttrOnRange(const Range& r, int role, const QVariant& value);
    QVariant AttrAtPointer(int role) const;
    void SetTextAt(int col, int row, const QString& text);
    void SetHeaderText(Qt::Orientation orientation, int level, int section, const QString& text);
    void HeadersChanged();
    void ForEachCell(const Range& r, const std::function<void(int, int)>& fn) const;
    bool ConvertUserText(int col, int row, const QString& text, QString& stored) const;
    QString SelectionText(const Range& r) const;
    Range SelectedRange() const;
    void ClearUnlocked(const Range& r, bool user);
    void Paste(bool user);
    void OnCellClicked(int row, int col);
    void OnCellDoubleClicked(int row, int col);
    void ToggleCheck(int col, int row);
    void ShiftRows(int row, int count, bool insert);
    bool KeyConsumed(QKeyEvent* event, bool down);
    bool Fire(GridEvent event) const { return (m_eventMask & event) != 0; }
    void FlushPendingChanges();

    int m_col = 1, m_row = 1, m_col2 = 1, m_row2 = 1;
    bool m_blockMode = false;
    int m_comboItemIndex = -1;
    COLORREF m_lockBackColor = 0xFFFFFFFF;  // none
    COLORREF m_grayAreaColor = 0xFFFFFFFF;
    unsigned m_eventMask = ~0u;
    std::vector<QHash<int, QVariant>> m_colAttrs;  // per 0-based column
    QHash<int, QVariant> m_sheetAttrs;
    QString m_cornerText;
    std::vector<std::pair<int, int>> m_pendingChanges;  // (col, row) edited by the user
    bool m_codeMovesCursor = false;
    CSpreadHeader* m_hHeader = nullptr;
    CSpreadHeader* m_vHeader = nullptr;
    CSpreadDelegate* m_delegate = nullptr;
};
