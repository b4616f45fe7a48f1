/*
 * A spreadsheet grid on QTableWidget, steered by a current column and row that count from 1 and
 * may also name a header, a whole column, a whole row or the sheet. Setters store attributes in
 * cell, column or sheet layers, and CellAttr looks them up in that order for painting, editing and
 * the clipboard. User input runs from the delegate to the Commit functions, which check and store
 * it and queue the change; the queue turns into signals after the editor has closed. Code writes
 * go past that queue and raise no change signals.
 */
#include "Spread7.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <climits>

namespace {

// Item data roles of the cell attributes; the text is Qt::DisplayRole.
enum Role {
    // The same role numbers key the item data and the column and sheet attribute maps, so one
    // number finds an attribute in each of the three layers.
    RoleType = Qt::UserRole + 100,
    RoleLock,
    RoleBack,
    RoleFore,
    RoleDecimals,
    RoleMin,
    RoleMax,
    RoleComboItems,
    RoleComboIndex,
    RoleButtonText,
    RolePicture,
    RoleHeader2,  // text of the second header level, on header items
};

// Lies outside the 24 bits that the color setters mask to, so a color set through them cannot
// equal it.
constexpr COLORREF kNoColor = 0xFFFFFFFF;
constexpr COLORREF kWhite = 0xFFFFFF;
// These defaults are applied when a value is read and are not written into the cells.
constexpr double kDefaultMin = -99999999999.0;
constexpr double kDefaultMax = 99999999999.0;
constexpr int kDefaultDecimals = 2;

// A COLORREF holds red in its lowest byte, so 0x0000FF is red. The order is the reverse of QRgb
// and must not be passed to QColor directly.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

bool IsNumberType(int type)
{
    return type == CSpread7::TypeNumber || type == CSpread7::TypeInteger || type == CSpread7::TypeScientific;
}

// Combo boxes count as editable because they open an editor too. Check boxes and buttons do not;
// they react to clicks and the space bar instead.
bool IsTextEditable(int type)
{
    return type == CSpread7::TypeEdit || IsNumberType(type) || type == CSpread7::TypeComboBox;
}

// Strict number of the whole text (blanks around allowed).
bool ParseWhole(const QString& text, double& value)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return false;
    char* end = nullptr;
    value = std::strtod(bytes.constData(), &end);
    // The three tests refuse text without a number, text with a rest such as "12abc", and values
    // such as "inf", "nan" or an overflowing "1e999".
    return end != bytes.constData() && *end == '\0' && std::isfinite(value);
}

// fmt must take an int precision followed by a double, as "%.*f" does. The buffer holds the
// longest case in use: the largest double with 15 decimals needs about 326 characters. A failed or
// cut result gives an empty string.
QString Printf(const char* fmt, int prec, double v)
{
    char buf[400];
    int n = std::snprintf(buf, sizeof buf, fmt, prec, v);
    if (n < 0 || n >= static_cast<int>(sizeof buf))
        return {};
    return QString::fromLatin1(buf, n);
}

// Mantissa with the given decimals, "E", the exponent with its sign and no
// leading zeros: the form the program's exponent texts take.
QString ExponentText(double v, int decimals)
{
    // Example with two decimals: 12345.678 prints as "1.23e+04", the part after the e is read as
    // 4, and the result is "1.23E+4". 0.00123 gives "1.23E-3".
    QString s = Printf("%.*e", std::clamp(decimals, 0, 15), v);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    // Infinity and NaN print as words without an exponent and are returned as they are.
    if (e < 0)
        return s;
    const int exponent = s.mid(e + 1).toInt();
    return s.left(e) + QLatin1Char('E') + (exponent >= 0 ? QStringLiteral("+") : QString()) + QString::number(exponent);
}

// Letters count without a zero digit, hence the n - 1 in both steps. Section 25 gives "Z"; section
// 26 has n = 27, which yields "A", then n = 1 and another "A": "AA".
QString ColumnLetters(int section)
{
    QString s;
    int n = section + 1;
    while (n > 0) {
        const int d = (n - 1) % 26;
        s.prepend(QChar(QLatin1Char(static_cast<char>('A' + d))));
        n = (n - 1) / 26;
    }
    return s;
}

// The bits are 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl+Shift gives 3.
int ShiftState(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

// Code writes and structural changes move the cursor without a LeaveCell event.
class CursorGuard {
public:
    // The old value is restored instead of false, so that a guard inside another one does not end
    // the outer one's protection.
    explicit CursorGuard(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~CursorGuard() { m_flag = m_old; }

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

// Header of one or two levels (rows above the cells, or columns beside them),
// with spans, painted from the grid's header texts.
class CSpreadHeader : public QHeaderView {
public:
    CSpreadHeader(Qt::Orientation o, CSpread7* grid) : QHeaderView(o, grid), m_grid(grid)
    {
        // A plain QHeaderView ignores clicks. The grid needs sectionClicked to report clicks on
        // headers.
        setSectionsClickable(true);
        setHighlightSections(false);
    }

    int Levels() const { return m_levels; }
    void SetLevels(int n)
    {
        // Two is the limit because the size arrays hold two levels.
        m_levels = std::clamp(n, 1, 2);
        Recompute();
    }
    // level must be 0 or 1, as it indexes the arrays unchecked. A size of 0 returns the level to
    // its automatic size.
    void SetLevelSize(int level, int px)
    {
        m_explicit[static_cast<size_t>(level)] = std::max(0, px);
        Recompute();
    }
    int LevelSize(int level) const
    {
        const size_t l = static_cast<size_t>(level);
        return m_explicit[l] > 0 ? m_explicit[l] : m_auto[l];
    }
    void AddSpan(int level, int first, int count, int levels)
    {
        m_spans.push_back({level, first, std::max(1, count), std::max(1, levels)});
        viewport()->update();
    }

    // Fits each level to its texts (line count across, widest line beside).
    void Recompute()
    {
        // Measures both levels even when one is shown. Across, a level's height comes from its
        // line count; beside the rows, its width comes from the widest line. Text changes do not
        // reach this by themselves, so callers go through HeadersChanged.
        const QFontMetrics fm(font());
        const bool horizontal = orientation() == Qt::Horizontal;
        const int n = count();
        for (int level = 0; level < 2; ++level) {
            int best = 0;
            auto consider = [&](const QString& text) {
                const QStringList lines = text.split(QLatin1Char('\n'));
                if (horizontal)
                    best = std::max(best, static_cast<int>(lines.size()) * fm.height() + 6);
                else
                    for (const QString& line : lines)
                        best = std::max(best, fm.horizontalAdvance(line) + 10);
            };
            // Guarantees room for one line when a level has no texts.
            consider(QStringLiteral("0"));
            // The last row number is among the widest default labels, so it covers the rows
            // without a text of their own. The loop below can then skip them, which matters in
            // long tables.
            if (!horizontal && level == 0)
                consider(QString::number(n));
            for (int s = 0; s < n; ++s) {
                QTableWidgetItem* item = horizontal ? m_grid->horizontalHeaderItem(s) : m_grid->verticalHeaderItem(s);
                if (item || horizontal)
                    consider(m_grid->HeaderText(orientation(), level, s));
            }
            // The corner lies above the row header and gets its width from it, so the corner text
            // has a say in the first level's width.
            if (!horizontal && level == 0 && orientation() == Qt::Vertical)
                consider(m_grid->m_cornerText);
            m_auto[static_cast<size_t>(level)] = best;
        }
        updateGeometry();
        viewport()->update();
    }

    // The table view sizes its header area from this hint, so the sum of the level sizes is what
    // makes a second level visible.
    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        int total = 0;
        for (int l = 0; l < m_levels; ++l)
            total += LevelSize(l);
        if (orientation() == Qt::Horizontal)
            s.setHeight(total);
        else
            s.setWidth(total);
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        const bool horizontal = orientation() == Qt::Horizontal;
        int offset = 0;
        for (int level = 0; level < m_levels; ++level) {
            // The last level takes whatever is left of the section, so the header is filled
            // without a gap when its real size differs from the sum of the levels.
            const int size = level == m_levels - 1 ? (horizontal ? rect.height() : rect.width()) - offset : LevelSize(level);
            const Span* span = FindSpan(level, logicalIndex);
            // A span that began at an upper level has already painted this area. The offset still
            // moves on so that a level below lands in its place.
            if (span && span->level != level) {
                offset += size;
                continue;
            }
            QRect cell = horizontal ? QRect(rect.x(), rect.y() + offset, rect.width(), size)
                                    : QRect(rect.x() + offset, rect.y(), size, rect.height());
            int textSection = logicalIndex;
            if (span) {
                int spanSize = 0;
                // Adds up the levels the span covers, giving the last one the remainder. With a
                // first level of 20 in a header 44 high, a two-level span gets 20 + 24 = 44.
                for (int l = span->level; l < std::min(m_levels, span->level + span->levels); ++l)
                    spanSize += l == m_levels - 1 ? (horizontal ? rect.height() : rect.width()) - offset - spanSize : LevelSize(l);
                // A span may reach past the last section after columns were removed; its end is
                // then cut to the sections that exist.
                const int last = std::min(count() - 1, span->first + span->count - 1);
                const int start = sectionViewportPosition(span->first);
                const int end = sectionViewportPosition(last) + sectionSize(last);
                cell = horizontal ? QRect(start, rect.y() + offset, end - start, spanSize)
                                  : QRect(rect.x() + offset, start, spanSize, end - start);
                textSection = span->first;
            }
            painter->save();
            // Each section of a span draws the whole merged cell but shows its own strip. The
            // strips join into one cell with its text centered over the span, and Qt can still
            // repaint a section alone.
            painter->setClipRect(horizontal ? QRect(rect.x(), cell.y(), rect.width(), cell.height())
                                            : QRect(cell.x(), rect.y(), cell.width(), rect.height()));
            PaintCell(painter, cell, logicalIndex, m_grid->HeaderText(orientation(), level, textSection));
            painter->restore();
            offset += size;
        }
    }

public:
    // Also called by the grid for the corner button, so that the corner looks like the headers.
    // The style draws the background alone; the text is drawn here because it may have several
    // lines.
    void PaintCell(QPainter* painter, const QRect& cell, int section, const QString& text) const
    {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = cell;
        opt.section = section;
        opt.state |= QStyle::State_Raised;
        if (isEnabled())
            opt.state |= QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
        painter->setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter->drawText(cell.adjusted(2, 1, -2, -1), Qt::AlignCenter, text);
    }

private:
    struct Span {
        int level, first, count, levels;
    };
    // The first match wins, so where spans overlap the one added earlier is shown.
    const Span* FindSpan(int level, int section) const
    {
        for (const Span& s : m_spans)
            if (level >= s.level && level < s.level + s.levels && section >= s.first && section < s.first + s.count)
                return &s;
        return nullptr;
    }

    CSpread7* m_grid;
    int m_levels = 1;
    // 0 means that no size was set and the measured one in m_auto applies.
    std::array<int, 2> m_explicit{0, 0};
    std::array<int, 2> m_auto{20, 20};
    std::vector<Span> m_spans;
};

// Paints the cells by type and makes the editors; every commit goes through
// the grid so that it can refuse a value and report the user's change.
class CSpreadDelegate : public QStyledItemDelegate {
public:
    explicit CSpreadDelegate(CSpread7* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        const int type = m_grid->CellTypeAt(col, row);
        if (type == CSpread7::TypeComboBox) {
            auto* combo = new QComboBox(parent);
            combo->addItems(m_grid->CellAttr(col, row, RoleComboItems).toStringList());
            // createEditor is const but emitting the delegate's signals is not, hence the cast.
            auto* self = const_cast<CSpreadDelegate*>(this);
            // activated comes from a user's choice and not from setCurrentIndex, so loading the
            // editor does not commit. The commit has to precede the close, because closing is what
            // sends the queued changes out.
            QObject::connect(combo, &QComboBox::activated, self, [self, combo](int) {
                emit self->commitData(combo);
                emit self->closeEditor(combo);
            });
            return combo;
        }
        // Without an editor the view does not enter the editing state.
        if (!IsTextEditable(type))
            return nullptr;
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (IsNumberType(type)) {
            // The pattern lets unfinished input such as "-" or "1e" stand while typing. ParseWhole
            // turns these down at the commit.
            static const QRegularExpression number(QStringLiteral("[-+]?[0-9]*\\.?[0-9]*([eE][-+]?[0-9]*)?"));
            edit->setValidator(new QRegularExpressionValidator(number, edit));
            edit->setAlignment(Qt::AlignRight);
        }
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QVariant sel = m_grid->CellAttr(col, row, RoleComboIndex);
            // -1 leaves the box without a choice when the cell has none yet.
            combo->setCurrentIndex(sel.isValid() ? sel.toInt() : -1);
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(m_grid->CellText(col, row));
        }
    }

    // The model passed in is not written here. The grid may refuse the value, for example for a
    // locked cell or a number out of range, and the cell then keeps its old content.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            m_grid->CommitUserComboIndex(col, row, combo->currentIndex());
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            m_grid->CommitUserText(col, row, edit->text());
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        const int type = m_grid->CellTypeAt(col, row);
        const bool locked = m_grid->CellLocked(col, row);
        const bool enabled = (option.state & QStyle::State_Enabled) != 0;
        const QRect r = option.rect;

        // A color set on the cell, its column or the sheet comes first, then the lock color for
        // locked cells, then white.
        COLORREF back = kWhite;
        const QVariant b = m_grid->CellAttr(col, row, RoleBack);
        if (b.isValid())
            back = b.toUInt();
        else if (locked && m_grid->m_lockBackColor != kNoColor)
            back = m_grid->m_lockBackColor;
        painter->fillRect(r, ToQColor(back));

        QStyle* style = m_grid->style();
        const QVariant f = m_grid->CellAttr(col, row, RoleFore);
        QColor fore = f.isValid() ? ToQColor(f.toUInt()) : QColor(Qt::black);
        // A disabled grid shows its texts in the palette's disabled color, even where a cell has a
        // color of its own.
        if (!enabled)
            fore = option.palette.color(QPalette::Disabled, QPalette::Text);

        if (type == CSpread7::TypeCheckBox) {
            QStyleOptionButton opt;
            // The box is 13 pixels at most and shrinks in a tight cell: a row 10 high leaves a box
            // of 8.
            const int side = std::min(13, std::min(r.width(), r.height()) - 2);
            opt.rect = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            // The state is kept as the cell text: "1" is checked, while "0", an empty text or
            // anything else is not.
            opt.state = (m_grid->CellText(col, row) == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
            if (enabled && !locked)
                opt.state |= QStyle::State_Enabled;
            opt.palette = option.palette;
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter, m_grid);
        } else if (type == CSpread7::TypeButton) {
            QStyleOptionButton opt;
            opt.rect = r.adjusted(1, 1, -1, -1);
            opt.text = m_grid->CellAttr(col, row, RoleButtonText).toString();
            const QPixmap pic = m_grid->CellAttr(col, row, RolePicture).value<QPixmap>();
            if (!pic.isNull()) {
                opt.icon = QIcon(pic);
                opt.iconSize = pic.size().boundedTo(opt.rect.size());
            }
            opt.state = QStyle::State_Raised;
            // A locked button is drawn as disabled, which matches OnCellClicked and the space bar:
            // neither presses it.
            if (enabled && !locked)
                opt.state |= QStyle::State_Enabled;
            opt.palette = option.palette;
            style->drawControl(QStyle::CE_PushButton, &opt, painter, m_grid);
        } else {
            QRect textRect = r.adjusted(3, 1, -3, -1);
            // The arrow hints that a click opens the list. A locked combo box cannot be opened, so
            // it is drawn as plain text over the full width.
            if (type == CSpread7::TypeComboBox && !locked) {
                QStyleOption arrow;
                arrow.rect = QRect(r.right() - 13, r.top(), 12, r.height());
                arrow.palette = option.palette;
                arrow.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
                style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, m_grid);
                textRect.setRight(textRect.right() - 13);
            }
            const Qt::Alignment align = (IsNumberType(type) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            painter->setPen(fore);
            painter->drawText(textRect, static_cast<int>(align | Qt::TextWordWrap), m_grid->CellText(col, row));
        }

        // Laid over the finished cell with an opacity of 70 out of 255, so that the cell's own
        // color and text stay visible in a selection.
        if (option.state & QStyle::State_Selected) {
            QColor h = option.palette.color(QPalette::Highlight);
            h.setAlpha(70);
            painter->fillRect(r, h);
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(Qt::black, 2));
            // The pen is two pixels wide, so the frame is pulled in by one pixel to stay inside
            // the cell.
            painter->drawRect(r.adjusted(1, 1, -1, -1));
        }
    }

private:
    CSpread7* m_grid;
};

CSpread7::CSpread7(QWidget* parent) : QTableWidget(parent)
{
    // Both headers must exist before HeadersChanged or any of the size and text functions run, as
    // those use the pointers unchecked. The view owns them.
    m_hHeader = new CSpreadHeader(Qt::Horizontal, this);
    m_vHeader = new CSpreadHeader(Qt::Vertical, this);
    setHorizontalHeader(m_hHeader);
    setVerticalHeader(m_vHeader);
    m_delegate = new CSpreadDelegate(this);
    setItemDelegate(m_delegate);
    // One connected block at a time. GetSelection describes a selection by its outer corners,
    // which would not fit scattered cells.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A single click is not among the triggers. OnCellClicked opens combo boxes on a click and
    // keyPressEvent opens the cell on Enter, each by calling edit itself.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setMinimumSectionSize(4);

    connect(this, &QTableWidget::cellClicked, this, &CSpread7::OnCellClicked);
    connect(this, &QTableWidget::cellDoubleClicked, this, &CSpread7::OnCellDoubleClicked);
    // A click on a column header is reported as row 0 and one on a row header as column 0.
    connect(m_hHeader, &QHeaderView::sectionClicked, this, [this](int s) {
        if (Fire(EventClick))
            emit Click(s + 1, 0);
    });
    connect(m_vHeader, &QHeaderView::sectionClicked, this, [this](int s) {
        if (Fire(EventClick))
            emit Click(0, s + 1);
    });
    // The view has no accessor for its corner button, so it is looked up as its unnamed direct
    // child. The filter lets eventFilter paint it.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);
    HeadersChanged();
}

CSpread7::~CSpread7() = default;

// ---- size ------------------------------------------------------------------

void CSpread7::SetMaxCols(int count)
{
    // Removing columns can move Qt's current cell. The guard keeps that from being reported as the
    // user leaving a cell.
    CursorGuard guard(m_codeMovesCursor);
    count = std::max(0, count);
    setColumnCount(count);
    // The attribute list must stay as long as the column count, since SetAttrOnRange indexes it by
    // column. Removed columns lose their attributes, and new ones begin without.
    m_colAttrs.resize(static_cast<size_t>(count));
    HeadersChanged();
}

void CSpread7::SetMaxRows(int count)
{
    CursorGuard guard(m_codeMovesCursor);
    setRowCount(std::max(0, count));
    HeadersChanged();
}

int CSpread7::GetDataRowCnt() const
{
    // Searches from the bottom and stops at the first row with a text, so gaps count: a sheet with
    // text in row 5 alone gives 5. An empty sheet gives 0.
    for (int r = rowCount(); r >= 1; --r)
        for (int c = 1; c <= columnCount(); ++c)
            if (!CellText(c, r).isEmpty())
                return r;
    return 0;
}

// isHidden tells whether the header was switched off. isVisible would also be false while the
// window is not shown yet.
int CSpread7::GetColHeaderRows() const { return m_hHeader->isHidden() ? 0 : m_hHeader->Levels(); }

void CSpread7::SetColHeaderRows(int count)
{
    // Zero hides the header but leaves its levels and texts in place, and a value above 2 is cut
    // to 2 by SetLevels.
    m_hHeader->setVisible(count > 0);
    if (count > 0)
        m_hHeader->SetLevels(count);
    HeadersChanged();
}

void CSpread7::SetRowHeaderCols(int count)
{
    m_vHeader->setVisible(count > 0);
    if (count > 0)
        m_vHeader->SetLevels(count);
    HeadersChanged();
}

void CSpread7::SetColWidth(int col, int pixels)
{
    if (col <= SpreadHeader2) {
        // The column here is a level of the row header: SpreadHeader is level 0 and SpreadHeader2
        // is level 1.
        m_vHeader->SetLevelSize(col == SpreadHeader ? 0 : 1, pixels);
        HeadersChanged();
    } else if (col == AllCells) {
        for (int c = 0; c < columnCount(); ++c)
            setColumnWidth(c, pixels);
        // The loop covers the existing columns; the default covers those added later.
        horizontalHeader()->setDefaultSectionSize(pixels);
    } else if (col >= 1 && col <= columnCount()) {
        setColumnWidth(col - 1, pixels);
    }
}

int CSpread7::GetColWidth(int col) const
{
    if (col <= SpreadHeader2)
        return m_vHeader->LevelSize(col == SpreadHeader ? 0 : 1);
    // An unknown column gives 0, as a hidden one does.
    return col >= 1 && col <= columnCount() ? columnWidth(col - 1) : 0;
}

void CSpread7::SetRowHeight(int row, int pixels)
{
    if (row <= SpreadHeader2) {
        m_hHeader->SetLevelSize(row == SpreadHeader ? 0 : 1, pixels);
        HeadersChanged();
    } else if (row == AllCells) {
        // The default serves rows that are added later, and the loop then sets those already
        // there.
        verticalHeader()->setDefaultSectionSize(pixels);
        for (int r = 0; r < rowCount(); ++r)
            setRowHeight(r, pixels);
    } else if (row >= 1 && row <= rowCount()) {
        QTableWidget::setRowHeight(row - 1, pixels);
    }
}

int CSpread7::GetRowHeight(int row) const
{
    if (row <= SpreadHeader2)
        return m_hHeader->LevelSize(row == SpreadHeader ? 0 : 1);
    return row >= 1 && row <= rowCount() ? rowHeight(row - 1) : 0;
}

// ---- addressing --------------------------------------------------------------

CSpread7::Range CSpread7::PointerRange() const
{
    if (!m_blockMode)
        return {m_col, m_row, m_col, m_row};
    // The two corners may come in either order: columns 5 and 2 give 2 to 5. The minimum is
    // meaningless once a corner is AllCells, so the lines below replace the whole axis in that
    // case.
    Range r{std::min(m_col, m_col2), std::min(m_row, m_row2), std::max(m_col, m_col2), std::max(m_row, m_row2)};
    if (m_col == AllCells || m_col2 == AllCells)
        r.col1 = r.col2 = AllCells;
    if (m_row == AllCells || m_row2 == AllCells)
        r.row1 = r.row2 = AllCells;
    return r;
}

CSpread7::Target CSpread7::Classify(const Range& r)
{
    // Decides by the first corner alone, so it relies on ranges built like those of PointerRange.
    // The tests go from special to general: a corner matches both header tests, and the sheet
    // matches both AllCells tests, so these must come first.
    const bool headerRow = r.row1 <= SpreadHeader2 && r.row1 >= SpreadHeader;
    const bool headerCol = r.col1 <= SpreadHeader2 && r.col1 >= SpreadHeader;
    if (headerRow && headerCol)
        return Target::Corner;
    if (headerRow)
        return Target::ColumnHeader;
    if (headerCol)
        return Target::RowHeader;
    if (r.col1 == AllCells && r.row1 == AllCells)
        return Target::Sheet;
    if (r.row1 == AllCells)
        return Target::Columns;
    if (r.col1 == AllCells)
        return Target::Rows;
    return Target::Cells;
}

void CSpread7::ForEachCell(const Range& r, const std::function<void(int, int)>& fn) const
{
    // The range is cut to the grid, so fn gets cells that exist and may ask for their items
    // without a check. A range wholly outside calls nothing. Cells are visited column by column.
    const int c1 = r.col1 == AllCells ? 1 : std::max(1, r.col1);
    const int c2 = r.col1 == AllCells ? columnCount() : std::min(columnCount(), r.col2);
    const int r1 = r.row1 == AllCells ? 1 : std::max(1, r.row1);
    const int r2 = r.row1 == AllCells ? rowCount() : std::min(rowCount(), r.row2);
    for (int c = c1; c <= c2; ++c)
        for (int row = r1; row <= r2; ++row)
            fn(c, row);
}

QTableWidgetItem* CSpread7::Item(int col, int row, bool create)
{
    if (col < 1 || row < 1 || col > columnCount() || row > rowCount())
        return nullptr;
    QTableWidgetItem* it = item(row - 1, col - 1);
    // Items are made on demand, so a cell that was never written has none. setItem passes the new
    // item to the table, which deletes it later.
    if (!it && create) {
        it = new QTableWidgetItem;
        setItem(row - 1, col - 1, it);
    }
    return it;
}

const QTableWidgetItem* CSpread7::Item(int col, int row) const
{
    if (col < 1 || row < 1 || col > columnCount() || row > rowCount())
        return nullptr;
    return item(row - 1, col - 1);
}

// An invalid value on the item means "not set here" and lets the search go on to the column and
// then the sheet. With column 3 locked and cell (3, 2) explicitly unlocked, that cell reads false
// and its neighbors read true.
QVariant CSpread7::CellAttr(int col, int row, int role) const
{
    if (const QTableWidgetItem* it = Item(col, row)) {
        const QVariant v = it->data(role);
        if (v.isValid())
            return v;
    }
    if (col >= 1 && col <= static_cast<int>(m_colAttrs.size())) {
        const auto& attrs = m_colAttrs[static_cast<size_t>(col - 1)];
        auto found = attrs.constFind(role);
        if (found != attrs.constEnd())
            return *found;
    }
    return m_sheetAttrs.value(role);
}

bool CSpread7::CellLocked(int col, int row) const { return CellAttr(col, row, RoleLock).toBool(); }

int CSpread7::CellTypeAt(int col, int row) const
{
    const QVariant v = CellAttr(col, row, RoleType);
    return v.isValid() ? v.toInt() : TypeEdit;
}

QString CSpread7::CellText(int col, int row) const
{
    // A combo box has no text of its own: it is looked up in the list by the stored index. An
    // index outside the list reads as empty, so changing the list can change the text.
    if (CellTypeAt(col, row) == TypeComboBox) {
        const QStringList items = CellAttr(col, row, RoleComboItems).toStringList();
        const QVariant sel = CellAttr(col, row, RoleComboIndex);
        const int i = sel.isValid() ? sel.toInt() : -1;
        return i >= 0 && i < items.size() ? items[i] : QString();
    }
    const QTableWidgetItem* it = Item(col, row);
    return it ? it->data(Qt::DisplayRole).toString() : QString();
}

QString CSpread7::HeaderText(Qt::Orientation orientation, int level, int section) const
{
    const QTableWidgetItem* it = orientation == Qt::Horizontal ? horizontalHeaderItem(section) : verticalHeaderItem(section);
    const int role = level == 0 ? static_cast<int>(Qt::DisplayRole) : static_cast<int>(RoleHeader2);
    if (it) {
        const QVariant v = it->data(role);
        // A text set to empty is still a valid value, so it blanks the label instead of bringing
        // back the default one.
        if (v.isValid())
            return v.toString();
    }
    if (level != 0)
        return {};
    // Only the first level has default labels: letters for columns and numbers for rows.
    return orientation == Qt::Horizontal ? ColumnLetters(section) : QString::number(section + 1);
}

void CSpread7::SetHeaderText(Qt::Orientation orientation, int level, int section, const QString& text)
{
    // Sections outside the grid are skipped, so SetText can pass an unclipped range. The headers
    // are not measured again here; the caller does that once after its loop.
    const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
    if (section < 0 || section >= count)
        return;
    QTableWidgetItem* it = orientation == Qt::Horizontal ? horizontalHeaderItem(section) : verticalHeaderItem(section);
    if (!it) {
        it = new QTableWidgetItem;
        if (orientation == Qt::Horizontal)
            setHorizontalHeaderItem(section, it);
        else
            setVerticalHeaderItem(section, it);
    }
    it->setData(level == 0 ? static_cast<int>(Qt::DisplayRole) : static_cast<int>(RoleHeader2), text);
}

void CSpread7::HeadersChanged()
{
    m_hHeader->Recompute();
    m_vHeader->Recompute();
    // Lays the headers out again with their new size hints. The corner is repainted separately
    // because its text belongs to the grid and Qt does not know when it changes.
    updateGeometries();
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->update();
}

// ---- properties --------------------------------------------------------------

void CSpread7::SetAttrOnRange(const Range& r, int role, const QVariant& value)
{
    switch (Classify(r)) {
    case Target::Cells:
    case Target::Rows:
        // There is no layer for rows. The value goes into each cell, which creates missing items,
        // and a row inserted later does not take it over.
        ForEachCell(r, [&](int c, int row) { Item(c, row, true)->setData(role, value); });
        break;
    case Target::Columns: {
        const int c1 = std::max(1, r.col1), c2 = std::min(columnCount(), r.col2);
        for (int c = c1; c <= c2; ++c) {
            // The cells' own values are dropped first, since CellAttr would find them before the
            // column's value. Cells without an item need nothing, so none is created.
            for (int row = 1; row <= rowCount(); ++row)
                if (QTableWidgetItem* it = Item(c, row, false))
                    it->setData(role, QVariant());
            m_colAttrs[static_cast<size_t>(c - 1)][role] = value;
        }
        break;
    }
    case Target::Sheet:
        // A sheet value replaces earlier settings of this role, so both the cell layer and the
        // column layer have to give theirs up.
        ForEachCell(r, [&](int c, int row) {
            if (QTableWidgetItem* it = Item(c, row, false))
                it->setData(role, QVariant());
        });
        for (auto& attrs : m_colAttrs)
            attrs.remove(role);
        m_sheetAttrs[role] = value;
        break;
    default:
        return;  // headers take texts only
    }
    viewport()->update();
}

void CSpread7::SetAttr(int role, const QVariant& value) { SetAttrOnRange(PointerRange(), role, value); }

QVariant CSpread7::AttrAtPointer(int role) const
{
    // Reads at the first corner even in block mode, whereas the setters write to the whole block.
    const Range r{m_col, m_row, m_col, m_row};
    switch (Classify(r)) {
    case Target::Cells:
        return CellAttr(m_col, m_row, role);
    case Target::Rows:
        // With no row layer to ask, the first column answers for the row.
        return CellAttr(1, m_row, role);
    case Target::Columns:
        if (m_col >= 1 && m_col <= static_cast<int>(m_colAttrs.size()) &&
            m_colAttrs[static_cast<size_t>(m_col - 1)].contains(role))
            return m_colAttrs[static_cast<size_t>(m_col - 1)].value(role);
        return m_sheetAttrs.value(role);
    case Target::Sheet:
        return m_sheetAttrs.value(role);
    default:
        return {};
    }
}

QString CSpread7::GetText() const
{
    switch (Classify({m_col, m_row, m_col, m_row})) {
    case Target::Cells:
        return CellText(m_col, m_row);
    case Target::ColumnHeader:
        // The column is AllCells when the pointer names the whole header row; there is no single
        // text to return then.
        return m_col >= 1 ? HeaderText(Qt::Horizontal, m_row == SpreadHeader ? 0 : 1, m_col - 1) : QString();
    case Target::RowHeader:
        return m_row >= 1 ? HeaderText(Qt::Vertical, m_col == SpreadHeader ? 0 : 1, m_row - 1) : QString();
    case Target::Corner:
        return m_row == SpreadHeader && m_col == SpreadHeader ? m_cornerText : QString();
    default:
        return {};
    }
}

void CSpread7::SetTextAt(int col, int row, const QString& text)
{
    // Sets the choice, not a text. A text missing from the list gives index -1, which clears the
    // choice. The cell must lie inside the grid, as the item is used without a check.
    if (CellTypeAt(col, row) == TypeComboBox) {
        const QStringList items = CellAttr(col, row, RoleComboItems).toStringList();
        Item(col, row, true)->setData(RoleComboIndex, static_cast<int>(items.indexOf(text)));
        return;
    }
    // Clearing a cell that was never written creates no item, so emptying a large range stays
    // cheap.
    QTableWidgetItem* it = Item(col, row, !text.isEmpty());
    if (it)
        it->setData(Qt::DisplayRole, text);
}

void CSpread7::SetText(const QString& text)
{
    const Range r = PointerRange();
    switch (Classify(r)) {
    case Target::ColumnHeader: {
        const int level = r.row1 == SpreadHeader ? 0 : 1;
        const int c1 = r.col1 == AllCells ? 1 : r.col1, c2 = r.col1 == AllCells ? columnCount() : r.col2;
        for (int c = c1; c <= c2; ++c)
            SetHeaderText(Qt::Horizontal, level, c - 1, text);
        // Once after the loop, because each call measures the texts of both headers.
        HeadersChanged();
        break;
    }
    case Target::RowHeader: {
        const int level = r.col1 == SpreadHeader ? 0 : 1;
        const int r1 = r.row1 == AllCells ? 1 : r.row1, r2 = r.row1 == AllCells ? rowCount() : r.row2;
        for (int row = r1; row <= r2; ++row)
            SetHeaderText(Qt::Vertical, level, row - 1, text);
        HeadersChanged();
        break;
    }
    case Target::Corner:
        m_cornerText = text;
        HeadersChanged();
        break;
    // Texts have no column or sheet layer, so a whole column or the sheet is written cell by cell.
    // Rows added later stay empty.
    default:
        ForEachCell(r, [&](int c, int row) { SetTextAt(c, row, text); });
        viewport()->update();
        break;
    }
}

BOOL CSpread7::GetLock() const { return AttrAtPointer(RoleLock).toBool() ? TRUE : FALSE; }
void CSpread7::SetLock(BOOL lock) { SetAttr(RoleLock, lock != FALSE); }

COLORREF CSpread7::GetBackColor() const
{
    const QVariant v = AttrAtPointer(RoleBack);
    return v.isValid() ? v.toUInt() : kWhite;
}
// The mask drops the top byte, which keeps stored colors comparable and apart from kNoColor.
void CSpread7::SetBackColor(COLORREF color) { SetAttr(RoleBack, static_cast<uint>(color & 0xFFFFFF)); }

COLORREF CSpread7::GetForeColor() const
{
    const QVariant v = AttrAtPointer(RoleFore);
    return v.isValid() ? v.toUInt() : 0;
}
void CSpread7::SetForeColor(COLORREF color) { SetAttr(RoleFore, static_cast<uint>(color & 0xFFFFFF)); }

int CSpread7::GetCellType() const
{
    const QVariant v = AttrAtPointer(RoleType);
    return v.isValid() ? v.toInt() : TypeEdit;
}
// The stored text is not converted. A number format takes effect when the user next enters or
// pastes a value.
void CSpread7::SetCellType(int type) { SetAttr(RoleType, type); }

int CSpread7::GetTypeNumberDecimals() const
{
    const QVariant v = AttrAtPointer(RoleDecimals);
    return v.isValid() ? v.toInt() : kDefaultDecimals;
}
// Limited to the same 0 to 15 that ExponentText accepts, which also keeps the result within
// Printf's buffer.
void CSpread7::SetTypeNumberDecimals(int decimals) { SetAttr(RoleDecimals, std::clamp(decimals, 0, 15)); }
void CSpread7::SetTypeNumberMin(double value) { SetAttr(RoleMin, value); }

double CSpread7::GetTypeNumberMax() const
{
    const QVariant v = AttrAtPointer(RoleMax);
    return v.isValid() ? v.toDouble() : kDefaultMax;
}
void CSpread7::SetTypeNumberMax(double value) { SetAttr(RoleMax, value); }

int CSpread7::GetTypeComboBoxCurSel() const
{
    const QVariant v = AttrAtPointer(RoleComboIndex);
    return v.isValid() ? v.toInt() : -1;
}
// The index is not checked against the list. CellText reads one outside it as empty.
void CSpread7::SetTypeComboBoxCurSel(int index) { SetAttr(RoleComboIndex, index); }

void CSpread7::SetTypeComboBoxString(const QString& text)
{
    // The list is read at the pointer but written to the whole range, so in block mode the other
    // cells take over the first corner's list. Item index -1 appends, a valid index replaces that
    // entry, and other values change nothing.
    QStringList items = AttrAtPointer(RoleComboItems).toStringList();
    if (m_comboItemIndex == -1)
        items.append(text);
    else if (m_comboItemIndex >= 0 && m_comboItemIndex < items.size())
        items[m_comboItemIndex] = text;
    else
        return;
    SetAttr(RoleComboItems, items);
}

int CSpread7::GetTypeComboBoxCount() const { return static_cast<int>(AttrAtPointer(RoleComboItems).toStringList().size()); }

QString CSpread7::GetTypeComboBoxList() const { return AttrAtPointer(RoleComboItems).toStringList().join(QLatin1Char('\t')); }

void CSpread7::SetTypeComboBoxList(const QString& tabSeparated)
{
    // Splitting an empty string would give a list with one empty entry, so that case is handled
    // apart.
    SetAttr(RoleComboItems, tabSeparated.isEmpty() ? QStringList() : tabSeparated.split(QLatin1Char('\t')));
}

// Works on the cell given in the arguments and leaves the pointer where it is.
void CSpread7::TypeComboBoxClear(int col, int row) { SetAttrOnRange({col, row, col, row}, RoleComboItems, QStringList()); }
void CSpread7::SetTypeButtonText(const QString& text) { SetAttr(RoleButtonText, text); }

void CSpread7::SetTypeButtonPicture(const QPixmap& picture)
{
    // A null picture is stored as "not set". A cell then falls back to the picture of its column
    // or the sheet, if there is one.
    SetAttr(RolePicture, picture.isNull() ? QVariant() : QVariant::fromValue(picture));
}

void CSpread7::SetColHidden(BOOL hidden)
{
    // Looks at the pointer's column alone; the second corner of a block plays no part.
    if (m_col == AllCells)
        for (int c = 0; c < columnCount(); ++c)
            setColumnHidden(c, hidden != FALSE);
    else if (m_col >= 1 && m_col <= columnCount())
        setColumnHidden(m_col - 1, hidden != FALSE);
}

void CSpread7::SetRowHidden(BOOL hidden)
{
    if (m_row == AllCells)
        for (int r = 0; r < rowCount(); ++r)
            setRowHidden(r, hidden != FALSE);
    else if (m_row >= 1 && m_row <= rowCount())
        setRowHidden(m_row - 1, hidden != FALSE);
}

// ---- cursor and selection ------------------------------------------------------

int CSpread7::GetActiveCol() const { return currentColumn() + 1; }
// Qt reports -1 without a current cell, so the result is 0 then. Callers test for values below 1.
int CSpread7::GetActiveRow() const { return currentRow() + 1; }

void CSpread7::SetActiveCell(int col, int row)
{
    // A cursor moved by code raises no LeaveCell.
    CursorGuard guard(m_codeMovesCursor);
    setCurrentCell(row - 1, col - 1);
}

bool CSpread7::GetEditMode() const { return state() == QAbstractItemView::EditingState; }

void CSpread7::GetSelection(int, int& col, int& row, int& col2, int& row2) const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // Without a selection the active cell counts as a selection of one.
    if (ranges.isEmpty()) {
        col = col2 = GetActiveCol();
        row = row2 = GetActiveRow();
        return;
    }
    // Builds the smallest rectangle around the selected ranges, still counting from 0.
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const auto& r : ranges) {
        top = std::min(top, r.topRow());
        left = std::min(left, r.leftColumn());
        bottom = std::max(bottom, r.bottomRow());
        right = std::max(right, r.rightColumn());
    }
    // A full extent is reported as AllCells: rows 2 to 4 across all columns give AllCells for both
    // columns and 2 and 4 for the rows. In a grid with one column each selection has the full
    // width.
    const bool allCols = left == 0 && right == columnCount() - 1;
    const bool allRows = top == 0 && bottom == rowCount() - 1;
    col = allCols ? AllCells : left + 1;
    col2 = allCols ? AllCells : right + 1;
    row = allRows ? AllCells : top + 1;
    row2 = allRows ? AllCells : bottom + 1;
}

void CSpread7::SetSelection(int col, int row, int col2, int row2)
{
    clearSelection();
    const int c1 = col == AllCells ? 0 : std::min(col, col2) - 1;
    const int c2 = col == AllCells ? columnCount() - 1 : std::max(col, col2) - 1;
    const int r1 = row == AllCells ? 0 : std::min(row, row2) - 1;
    const int r2 = row == AllCells ? rowCount() - 1 : std::max(row, row2) - 1;
    // Header codes, 0 and an empty grid end up here, after the old selection has already been
    // cleared. Ends past the last cell are cut in the next line.
    if (c1 < 0 || r1 < 0 || c2 < c1 || r2 < r1)
        return;
    setRangeSelected(QTableWidgetSelectionRange(r1, c1, std::min(r2, rowCount() - 1), std::min(c2, columnCount() - 1)), true);
}

// Puts real numbers in place of AllCells for the clipboard functions, which loop over the range
// directly. Without an active cell the values are 0, and the callers stop on that.
CSpread7::Range CSpread7::SelectedRange() const
{
    int c1, r1, c2, r2;
    GetSelection(0, c1, r1, c2, r2);
    if (c1 == AllCells) {
        c1 = 1;
        c2 = columnCount();
    }
    if (r1 == AllCells) {
        r1 = 1;
        r2 = rowCount();
    }
    return {c1, r1, c2, r2};
}

void CSpread7::SetLockBackColor(COLORREF color)
{
    m_lockBackColor = color & 0xFFFFFF;
    viewport()->update();
}

void CSpread7::SetGrayAreaBackColor(COLORREF color)
{
    m_grayAreaColor = color & 0xFFFFFF;
    QPalette p = viewport()->palette();
    // The view fills the area beyond the cells with the Base color. The cells are not affected,
    // since the delegate paints their background itself.
    p.setColor(QPalette::Base, ToQColor(m_grayAreaColor));
    viewport()->setPalette(p);
    viewport()->update();
}

// ---- rows and spans --------------------------------------------------------------

void CSpread7::InsertRows(int row, int count) { ShiftRows(row, count, true); }

void CSpread7::DeleteRows(int row, int count) { ShiftRows(row, count, false); }

// Rows move in or out at row; the row count stays what it was.
void CSpread7::ShiftRows(int row, int count, bool insert)
{
    const int n = rowCount();
    if (row < 1 || row > n || count <= 0)
        return;
    CursorGuard guard(m_codeMovesCursor);
    // Counts the rows from row to the end: with 10 rows, row 8 and a count of 5, three are moved.
    count = std::min(count, n - row + 1);
    for (int k = 0; k < count; ++k) {
        if (insert)
            insertRow(row - 1);
        else
            removeRow(row - 1);
    }
    // Restores the row count. After an insert this cuts off the rows pushed past the end:
    // inserting 2 at row 3 of 10 moves old row 3 to row 5 and drops old rows 9 and 10. After a
    // delete it adds blank rows at the bottom.
    setRowCount(n);
    viewport()->update();
}

void CSpread7::AddCellSpan(int col, int row, int numCols, int numRows)
{
    // The arguments change places by target. In a column header numCols counts sections and
    // numRows counts levels; in a row header it is the other way round. Qt's setSpan takes rows
    // before columns.
    const Target t = Classify({col, row, col, row});
    if (t == Target::ColumnHeader && col >= 1)
        m_hHeader->AddSpan(row == SpreadHeader ? 0 : 1, col - 1, numCols, numRows);
    else if (t == Target::RowHeader && row >= 1)
        m_vHeader->AddSpan(col == SpreadHeader ? 0 : 1, row - 1, numRows, numCols);
    else if (t == Target::Cells && col >= 1 && row >= 1)
        setSpan(row - 1, col - 1, std::max(1, numRows), std::max(1, numCols));
}

// ---- user edits and events ---------------------------------------------------

bool CSpread7::ConvertUserText(int col, int row, const QString& text, QString& stored) const
{
    const int type = CellTypeAt(col, row);
    if (type == TypeEdit) {
        stored = text;
        return true;
    }
    // Combo boxes, check boxes, buttons and static texts have no free text; callers treat the
    // first two on their own.
    if (!IsNumberType(type))
        return false;
    // Blank input empties a number cell and skips the range test.
    if (text.trimmed().isEmpty()) {
        stored.clear();
        return true;
    }
    double v = 0;
    if (!ParseWhole(text, v))
        return false;
    const QVariant mn = CellAttr(col, row, RoleMin), mx = CellAttr(col, row, RoleMax);
    // The limits are tested on the typed value before rounding: with a maximum of 10, "10.004" is
    // refused although it would print as 10.00.
    if (v < (mn.isValid() ? mn.toDouble() : kDefaultMin) || v > (mx.isValid() ? mx.toDouble() : kDefaultMax))
        return false;
    const QVariant d = CellAttr(col, row, RoleDecimals);
    const int decimals = d.isValid() ? d.toInt() : kDefaultDecimals;
    // The value decides, not the spelling: "1e3" is stored as "1000" and "2.0" as "2", while "2.5"
    // is refused.
    if (type == TypeInteger) {
        if (v != std::floor(v))
            return false;
        stored = Printf("%.*f", 0, v);
    } else if (type == TypeScientific) {
        stored = ExponentText(v, decimals);
    } else {
        // The text is stored rounded, so digits beyond the decimals are gone: "3.14159" with two
        // decimals becomes "3.14".
        stored = Printf("%.*f", decimals, v);
    }
    return true;
}

bool CSpread7::CommitUserText(int col, int row, const QString& text)
{
    if (CellLocked(col, row))
        return false;
    if (CellTypeAt(col, row) == TypeComboBox) {
        const QStringList items = CellAttr(col, row, RoleComboItems).toStringList();
        const qsizetype i = items.indexOf(text);
        // A text that is not in the list is refused. Otherwise the index version stores it and
        // queues the change.
        return i >= 0 && CommitUserComboIndex(col, row, static_cast<int>(i));
    }
    QString stored;
    if (!ConvertUserText(col, row, text, stored))
        return false;
    // Compared in stored form, so typing "5" over "5.00" changes nothing and raises no event. The
    // result is still true, as the input was accepted.
    if (stored != CellText(col, row)) {
        SetTextAt(col, row, stored);
        // Queued instead of sent, because the editor is still open at this point. Handlers run
        // from FlushPendingChanges once it is closed and may then write to the grid.
        m_pendingChanges.emplace_back(col, row);
        viewport()->update();
    }
    return true;
}

bool CSpread7::CommitUserComboIndex(int col, int row, int index)
{
    if (CellLocked(col, row) || CellTypeAt(col, row) != TypeComboBox)
        return false;
    const QVariant old = CellAttr(col, row, RoleComboIndex);
    if (!old.isValid() || old.toInt() != index) {
        Item(col, row, true)->setData(RoleComboIndex, index);
        m_pendingChanges.emplace_back(-col, row);  // negative column: a combo choice
        viewport()->update();
    }
    return true;
}

void CSpread7::FlushPendingChanges()
{
    std::vector<std::pair<int, int>> changes;
    // The queue is emptied before the first signal. A handler that causes new changes fills a
    // fresh queue, and the list in this loop is not altered under it.
    changes.swap(m_pendingChanges);
    for (const auto& [c, r] : changes) {
        // Columns start at 1, so the sign can carry the combo mark without losing a column. Such
        // an entry raises ComboSelChange first and Change after it.
        const int col = std::abs(c);
        if (c < 0 && Fire(EventComboSelChange))
            emit ComboSelChange(col, r);
        if (Fire(EventChange))
            emit Change(col, r);
    }
}

bool CSpread7::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (index.isValid()) {
        const int col = index.column() + 1, row = index.row() + 1;
        // The mouse, the keyboard and the grid's own calls come through here, so this one test
        // keeps locked cells and cells without a text editor closed.
        if (CellLocked(col, row) || !IsTextEditable(CellTypeAt(col, row)))
            return false;
    }
    return QTableWidget::edit(index, trigger, event);
}

void CSpread7::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base class removes the editor first, so handlers see the grid out of the editing state.
    QTableWidget::closeEditor(editor, hint);
    FlushPendingChanges();
}

void CSpread7::ToggleCheck(int col, int row)
{
    // An empty text counts as unchecked and turns into "1". The callers have tested the lock. The
    // change is reported as ButtonClicked and not as Change.
    const QString value = CellText(col, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    SetTextAt(col, row, value);
    viewport()->update();
    if (Fire(EventButtonClicked))
        emit ButtonClicked(col, row, value.toInt());
}

void CSpread7::OnCellClicked(int row0, int col0)
{
    const int col = col0 + 1, row = row0 + 1;
    // A locked cell does nothing by itself, but its click is still reported below. For an unlocked
    // one ButtonClicked comes before Click.
    if (!CellLocked(col, row)) {
        switch (CellTypeAt(col, row)) {
        case TypeCheckBox:
            ToggleCheck(col, row);
            break;
        case TypeButton:
            if (Fire(EventButtonClicked))
                emit ButtonClicked(col, row, 1);
            break;
        case TypeComboBox: {
            const QModelIndex idx = model()->index(row0, col0);
            // Opens the editor regardless of the edit triggers and then its list, so that one
            // click is enough. The state test avoids a second editor when one is open.
            if (state() != EditingState && edit(idx, AllEditTriggers, nullptr))
                if (auto* combo = qobject_cast<QComboBox*>(indexWidget(idx)))
                    combo->showPopup();
            break;
        }
        default:
            break;
        }
    }
    if (Fire(EventClick))
        emit Click(col, row);
}

void CSpread7::OnCellDoubleClicked(int row0, int col0)
{
    if (Fire(EventDblClick))
        emit DblClick(col0 + 1, row0 + 1);
}

void CSpread7::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // Reports a move by the user with both cells counted from 1. The new cell is given as 0, 0
    // when there is none. Moves under a CursorGuard are left out.
    if (!m_codeMovesCursor && previous.isValid() && current != previous && Fire(EventLeaveCell))
        emit LeaveCell(previous.column() + 1, previous.row() + 1, current.isValid() ? current.column() + 1 : 0,
                       current.isValid() ? current.row() + 1 : 0);
}

// Raises KeyDown or KeyUp; true when a handler consumed the key.
bool CSpread7::KeyConsumed(QKeyEvent* event, bool down)
{
    const int vk = VirtualKeyFromQtKey(event->key());
    // Keys without a code are not offered to handlers and go on to normal handling.
    if (vk == 0 || !Fire(down ? EventKeyDown : EventKeyUp))
        return false;
    int key = vk;
    if (down)
        emit KeyDown(&key, ShiftState(event->modifiers()));
    else
        emit KeyUp(&key, ShiftState(event->modifiers()));
    // A handler receives the key by address and consumes it by setting it to 0. Any other value
    // leaves the key to the grid.
    if (key != 0)
        return false;
    event->accept();
    return true;
}

void CSpread7::keyPressEvent(QKeyEvent* event)
{
    // Handlers come first, so a program can take over keys that the grid would use itself, such as
    // copy or Enter.
    if (KeyConsumed(event, true))
        return;
    const int col = GetActiveCol(), row = GetActiveRow();
    const bool hasCell = col >= 1 && row >= 1;
    if (event->matches(QKeySequence::Copy)) {
        ClipboardCopy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        ClipboardCopy();
        // Cutting by keyboard is a user change: it is queued and reported at once, as no editor
        // will close and do that. ClipboardCut, the version for code, stays silent.
        ClearUnlocked(SelectedRange(), true);
        FlushPendingChanges();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste(true);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        // Space acts on check boxes and buttons like a click. For other cells it goes on to the
        // base class, which may start editing with it.
        if (hasCell && !CellLocked(col, row) && CellTypeAt(col, row) == TypeCheckBox) {
            ToggleCheck(col, row);
            event->accept();
            return;
        }
        if (hasCell && !CellLocked(col, row) && CellTypeAt(col, row) == TypeButton) {
            if (Fire(EventButtonClicked))
                emit ButtonClicked(col, row, 1);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter belongs to the grid: it opens the cell, never the dialog's default button.
        if (hasCell && state() != EditingState)
            edit(currentIndex(), AllEditTriggers, event);
        event->accept();
        return;
    default:
        break;
    }
    QTableWidget::keyPressEvent(event);
}

void CSpread7::keyReleaseEvent(QKeyEvent* event)
{
    if (KeyConsumed(event, false))
        return;
    QTableWidget::keyReleaseEvent(event);
}

bool CSpread7::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && qobject_cast<QAbstractButton*>(watched)) {
        auto* corner = static_cast<QWidget*>(watched);
        QPainter p(corner);
        m_hHeader->PaintCell(&p, corner->rect(), 0, m_cornerText);
        // The event ends here, otherwise the button would paint itself over the text.
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void CSpread7::SetEventEnabled(GridEvent event, bool enabled)
{
    if (enabled)
        m_eventMask |= event;
    else
        m_eventMask &= ~static_cast<unsigned>(event);
}

// ---- clipboard -------------------------------------------------------------------

QString CSpread7::SelectionText(const Range& r) const
{
    QString out;
    for (int row = r.row1; row <= r.row2; ++row) {
        QStringList cells;
        for (int c = r.col1; c <= r.col2; ++c)
            cells << CellText(c, row);
        // A line end follows the last row too: two rows of two cells give "a\tb\r\nc\td\r\n".
        // Paste drops the empty line this leaves at its end.
        out += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return out;
}

void CSpread7::ClipboardCopy()
{
    const Range r = SelectedRange();
    // With no cell to copy, the clipboard keeps its content.
    if (r.col1 < 1 || r.row1 < 1)
        return;
    QGuiApplication::clipboard()->setText(SelectionText(r));
}

void CSpread7::ClearUnlocked(const Range& r, bool user)
{
    if (r.col1 < 1 || r.row1 < 1)
        return;
    ForEachCell(r, [&](int c, int row) {
        const int type = CellTypeAt(c, row);
        if (CellLocked(c, row) || type == TypeButton || type == TypeStaticText)
            return;
        // Cells that are already empty are passed over, so they raise no change. An emptied check
        // box reads as unchecked, and an emptied combo box normally loses its choice.
        if (CellText(c, row).isEmpty())
            return;
        SetTextAt(c, row, QString());
        // The entries wait in the queue, so a caller that passes user has to flush it. The
        // negative column marks a combo box, as in CommitUserComboIndex.
        if (user)
            m_pendingChanges.emplace_back(type == TypeComboBox ? -c : c, row);
    });
    viewport()->update();
}

void CSpread7::ClipboardCut()
{
    ClipboardCopy();
    ClearUnlocked(SelectedRange(), false);
}

void CSpread7::ClipboardPaste() { Paste(false); }

void CSpread7::Paste(bool user)
{
    QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    // With the carriage returns gone, both kinds of line end split alike. "a\r\n" gives "a" and an
    // empty line, which is removed below; empty lines in between stay and count as rows.
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The top left corner of the selection is where pasting starts. The clipboard decides the
    // size, so one value fills one cell even if more are selected.
    const Range start = SelectedRange();
    if (start.col1 < 1 || start.row1 < 1)
        return;
    for (int i = 0; i < lines.size(); ++i) {
        const int row = start.row1 + i;
        // Rows and columns beyond the grid are dropped; the grid does not grow.
        if (row > rowCount())
            break;
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size(); ++j) {
            const int col = start.col1 + j;
            if (col > columnCount())
                break;
            // A locked cell still uses up its place in the line, so the values after it land in
            // their own columns.
            if (CellLocked(col, row))
                continue;
            const int type = CellTypeAt(col, row);
            if (type == TypeComboBox) {
                const qsizetype k = CellAttr(col, row, RoleComboItems).toStringList().indexOf(cells[j]);
                // A text that is not in the list leaves the choice as it was, and an unchanged
                // choice raises no event.
                if (k >= 0 && CellText(col, row) != cells[j]) {
                    Item(col, row, true)->setData(RoleComboIndex, static_cast<int>(k));
                    if (user)
                        m_pendingChanges.emplace_back(-col, row);
                }
                continue;
            }
            QString stored;
            if (type == TypeCheckBox)
                stored = cells[j] == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
            else if (!ConvertUserText(col, row, cells[j], stored))
                continue;
            if (stored != CellText(col, row)) {
                SetTextAt(col, row, stored);
                if (user)
                    m_pendingChanges.emplace_back(col, row);
            }
        }
    }
    viewport()->update();
    // Sent after the last cell is written, so handlers see the finished paste.
    if (user)
        FlushPendingChanges();
}

// Translates to the Windows key codes that the KeyDown and KeyUp handlers expect. 0 stands for a
// key without a code, and KeyConsumed then raises no event.
int CSpread7::VirtualKeyFromQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    // F1 has the code 112 and the others follow in order, so F5 gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    // Qt turns Shift+Tab into a key of its own. Handlers get the plain Tab code, and the Shift is
    // told by ShiftState.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}
