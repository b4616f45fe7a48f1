/*
 * A line edit for text, integers or reals that filters input as it is typed and checks the value
 * when the field is left. Keys and input-method text pass Filter, a paste is checked for length,
 * and Validate judges the finished text. CheckOnLeave reports a bad value, restores the text from
 * when the focus came in and takes the focus back. Leaving by Escape or Cancel only puts the check
 * off: m_recheckPending keeps it owed until RecheckAfterCancel or OnFocusChanged finds that the
 * dialog stayed open.
 */
#include "ExpEdit.h"
#include "CommonIds.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "Saturate.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

// Lengths are counted in CP932 bytes, not characters: a kanji takes two, an ASCII letter one.
int Cp932Bytes(const QString& s) { return static_cast<int>(EncodeCp932(s).size()); }

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString Fixed(double v, int decimals)
{
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    // A text that does not fit the buffer gives an empty string, not a number with its last digits
    // cut off.
    return n > 0 && n < static_cast<int>(sizeof buf) ? QString::fromLatin1(buf, n) : QString();
}

// The units of a typed or committed text: one character, or a surrogate pair.
QStringList Units(const QString& s)
{
    QStringList out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out << s.mid(i, 2);
            ++i;
        } else {
            out << s.mid(i, 1);
        }
    }
    return out;
}

} // namespace

CExpEdit::CExpEdit(QWidget* parent) : QLineEdit(parent)
{
    // A drop would bypass the filters.
    setAcceptDrops(false);
    // textChanged also comes for setText, so a value set by the program marks the field as changed
    // too. Code that rewrites the text must clear m_changed afterwards if no check is wanted.
    connect(this, &QLineEdit::textChanged, this, [this] { m_changed = true; });
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &CExpEdit::OnFocusChanged);
}

CExpEdit::~CExpEdit()
{
    // Qt drops connections only in the QObject destructor. A focus change during the base classes'
    // destruction would otherwise call OnFocusChanged on an object whose own part is already gone.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        disconnect(app, &QApplication::focusChanged, this, &CExpEdit::OnFocusChanged);
}

void CExpEdit::SetTextInput(int maxLength)
{
    m_inputMode = TextInput;
    m_maxLength = maxLength;
}

// The limits are applied on leaving, not while typing. emptyValue stands for the blank field both
// ways: with 0, SetInt(0) shows nothing and GetInt reads a blank as 0. Set the mode before the
// value, since SetInt and SetDouble use these members.
void CExpEdit::SetIntInput(int maxLength, int minimum, int maximum, int emptyValue)
{
    m_inputMode = IntInput;
    m_maxLength = maxLength;
    m_minValue = minimum;
    m_maxValue = maximum;
    m_emptyValue = emptyValue;
}

void CExpEdit::SetRealInput(int maxLength, int decimals, double minimum, double maximum, double emptyValue)
{
    m_inputMode = RealInput;
    m_maxLength = maxLength;
    m_decimals = decimals;
    m_minValue = minimum;
    m_maxValue = maximum;
    m_emptyValue = emptyValue;
}

void CExpEdit::SetInt(int value)
{
    setText(static_cast<double>(value) == m_emptyValue ? QString() : QString::number(value));
}

void CExpEdit::SetDouble(double value) { setText(value == m_emptyValue ? QString() : Fixed(value, m_decimals)); }

int CExpEdit::GetInt() const
{
    const QString t = text();
    return t.isEmpty() ? SaturateToInt(m_emptyValue) : TextToInt(t);
}

double CExpEdit::GetDouble() const
{
    const QString t = text();
    return t.isEmpty() ? m_emptyValue : TextToDouble(t);
}

int CExpEdit::SelectionBytes() const { return Cp932Bytes(selectedText()); }

// Typed text replaces the selection, so the selected bytes count as free: with a limit of 8, a
// text of 8 bytes and 3 of them selected, 3 remain. The result is negative when setText has put in
// a longer text.
int CExpEdit::RemainingBytes() const { return m_maxLength + SelectionBytes() - Cp932Bytes(text()); }

bool CExpEdit::ModeAccepts(const QString& ch) const
{
    if (m_inputMode == TextInput)
        return true;
    const QChar c = ch.size() == 1 ? ch[0] : QChar();
    const QString t = text();
    // Where the character would land: a selection is replaced from its start, whichever end the
    // cursor is at.
    const int selStart = hasSelectedText() ? static_cast<int>(selectionStart()) : cursorPosition();
    if (IsDigit(c))
        return true;
    if (c == QLatin1Char('-') && !t.contains(QLatin1Char('-')) && selStart == 0)
        return true;
    if (m_inputMode == RealInput) {
        if (c == QLatin1Char('.') && !t.contains(QLatin1Char('.')))
            return true;
        if (selectedText().contains(QLatin1Char('.')))
            return true;
    }
    return false;
}

int CExpEdit::Filter(const QString& ch) const
{
    // Verdicts: 0 takes the input, 1 means no room and is refused silently, 2 means the wrong kind
    // and makes the caller beep. Room is tested first, so a wrong character in a full field makes
    // no sound.
    if (Cp932Bytes(ch) > RemainingBytes())
        return 1;
    return ModeAccepts(ch) ? 0 : 2;
}

void CExpEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        OnPaste();
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        m_cancelPending = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The default button must not take a value that was never checked.
        if (m_changed && !CheckOnLeave(false)) {
            // An accepted key goes no further, so the dialog's default button is not pressed.
            event->accept();
            return;
        }
        break;
    default: {
        const QString t = event->text();
        const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
        // Control characters such as Backspace (0x08) and Delete (0x7F), and Ctrl combinations,
        // skip the filter and reach QLineEdit as editing keys.
        if (!t.isEmpty() && !ctrl && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7F) {
            const int verdict = Filter(t);
            if (verdict != 0) {
                if (verdict == 2)
                    MessageBeep(MB_OK);
                event->accept();
                return;
            }
        }
        break;
    }
    }
    QLineEdit::keyPressEvent(event);
}

// Text from an input method goes through the typing filter one character at a time.
void CExpEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The base class first gets the event without its commit text, so that the composition and any
    // replacement are settled before the filter measures the field.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    preedit.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&preedit);
    // Each unit is judged against the text its predecessors left: with 5 of 8 bytes used, the
    // first of two kanji goes in (7) and the second is refused.
    for (const QString& unit : Units(commit)) {
        const int verdict = Filter(unit);
        if (verdict == 0)
            insert(unit);
        else if (verdict == 2)
            MessageBeep(MB_OK);
    }
}

void CExpEdit::OnPaste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A paste goes in whole or not at all. Only its length is checked here; characters that make
    // no number are found by Validate on leaving.
    if (data && data->hasText() && Cp932Bytes(data->text()) <= RemainingBytes())
        paste();
    else
        MessageBeep(MB_OK);
}

void CExpEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // The menu's own Paste is disconnected from the line edit and sent through OnPaste, so
        // that it keeps the length limit too.
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, &CExpEdit::OnPaste);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

// The middle button's selection paste would bypass the filters.
void CExpEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CExpEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CExpEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (isReadOnly())
        return;
    m_previousText = text();
    // Selecting waits for the event loop, because the mouse press that gave the focus would still
    // place the cursor and undo the selection. By then the focus may have moved on, hence the
    // test.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
    emit GotFocus();
}

void CExpEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu or another application taking the focus is no leaving: it comes back.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason || isReadOnly())
        return;
    // The focus has already moved when this event arrives, so focusWidget is the control being
    // entered.
    if (GetDlgCtrlID(QApplication::focusWidget()) == IDCANCEL)
        m_cancelPending = true;
    if (m_changed && m_cancelPending) {
        // Not now: the dialog is closing. Owed if it stays open.
        m_cancelPending = false;
        m_recheckPending = true;
        QTimer::singleShot(0, this, &CExpEdit::RecheckAfterCancel);
        return;
    }
    if (m_changed) {
        CheckOnLeave(true);
        return;
    }
    if (m_inputMode == RealInput)
        SetDouble(GetDouble());
    // SetDouble may have rewritten "2.5" as "2.500", which sets m_changed through textChanged;
    // left set, it would bring a needless check at the next leave.
    m_changed = false;
    m_cancelPending = false;
    emit KillFocus();
}

bool CExpEdit::CheckOnLeave(bool notify)
{
    // Cleared before the message box opens, so that focus changes it causes start no second check.
    m_changed = false;
    const int result = Validate();
    if (result != Good) {
        QString message;
        switch (result) {
        case NotANumber:
            message = LoadResString(IDS_EXPEDIT_NOT_A_NUMBER);
            break;
        case OutOfRange: {
            // A negative precision would make printf fall back to six decimals.
            const int shown = m_decimals > 0 ? m_decimals : 0;
            message = LoadResString(IDS_EXPEDIT_OUT_OF_RANGE);
            // The first "%s" takes the minimum; once it is gone, the next search finds the one for
            // the maximum. The string must hold both, in this order.
            message.replace(message.indexOf(QLatin1String("%s")), 2, Fixed(m_minValue, shown));
            message.replace(message.indexOf(QLatin1String("%s")), 2, Fixed(m_maxValue, shown));
            break;
        }
        default:
            message = LoadResString(IDS_EXPEDIT_TOO_MANY_DECIMALS).replace(QLatin1String("%d"), QString::number(m_decimals));
            break;
        }
        ShowMessageBox(message, LoadResString(IDS_EXPEDIT_CAPTION), MB_OK | MB_ICONWARNING);
        m_recheckPending = false;
        // If this changes the text, the field counts as changed again, and the restored text is
        // itself checked at the next leave.
        setText(m_previousText);
        setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (m_inputMode == RealInput)
        SetDouble(GetDouble());
    m_changed = false;
    m_cancelPending = false;
    m_recheckPending = false;
    if (notify)
        emit KillFocus();
    return true;
}

void CExpEdit::RecheckAfterCancel()
{
    if (!m_recheckPending)
        return;
    if (!isVisible()) {  // the dialog closed: nothing is owed
        m_recheckPending = false;
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // The check stays owed while Cancel has the focus or no widget has it; OnFocusChanged settles
    // it later.
    if (!focus || GetDlgCtrlID(focus) == IDCANCEL)
        return;  // checked when the focus moves on
    m_recheckPending = false;
    if (focus != this)
        CheckOnLeave(true);
}

void CExpEdit::OnFocusChanged(QWidget* old, QWidget* now)
{
    if (now == this && isReadOnly() && old) {
        // The old widget may be destroyed before the timer fires; the QPointer is then null and
        // nothing happens.
        QPointer<QWidget> back(old);
        QTimer::singleShot(0, this, [back] {
            if (back)
                back->setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    if (!m_recheckPending)
        return;
    if (now == this) {
        m_recheckPending = false;  // still changed: checked at the next leave
        return;
    }
    // Moving from Cancel to another control of the same window shows that the dialog stays open,
    // so the check is made now. Focus going to another window, such as a question about closing,
    // leaves it owed.
    if (old && GetDlgCtrlID(old) == IDCANCEL && now && now->window() == window() && isVisible()) {
        m_recheckPending = false;
        CheckOnLeave(true);
    }
}

int CExpEdit::Validate() const
{
    const QString t = text();
    // A blank field stands for m_emptyValue and is not held to the limits.
    if (t.isEmpty() || m_inputMode == TextInput)
        return Good;
    // A number needs a digit: "-", "-." and "." are not numbers.
    bool digit = false;
    qsizetype point = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (IsDigit(c))
            digit = true;
        else if (c == QLatin1Char('-') && i == 0)
            continue;
        else if (c == QLatin1Char('.') && m_inputMode == RealInput && point < 0)
            point = i;
        else
            return NotANumber;
    }
    if (!digit)
        return NotANumber;
    const double value = m_inputMode == IntInput ? static_cast<double>(TextToInt(t)) : TextToDouble(t);
    if (value < m_minValue || value > m_maxValue)
        return OutOfRange;
    // Zeros beyond the allowed decimals do no harm. With 2 decimals and the point at index 1, the
    // loop starts at index 4: "1.500" passes and "1.505" has too many.
    if (point >= 0)
        for (qsizetype j = point + m_decimals + 1; j < t.size(); ++j)
            if (t[j] != QLatin1Char('0'))
                return TooManyDecimals;
    return Good;
}

void CExpEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange)
        UpdateColors();
}

// A read-only or disabled field has the button face as background and no text cursor.
void CExpEdit::UpdateColors()
{
    QPalette pal = palette();
    // The background comes from the application's palette, not the field's own, which may still
    // hold the grey set here earlier; the field's other colours are kept.
    const QPalette base = QApplication::palette(this);
    pal.setColor(QPalette::Base, isReadOnly() || !isEnabled() ? base.color(QPalette::Button) : base.color(QPalette::Base));
    setPalette(pal);
    if (isReadOnly())
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
}
