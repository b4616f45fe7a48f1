#pragma once
// The edit field of the input dialogs: free text, integer or real input with
// a length limit in CP932 bytes (a full-width character counts two) and, for
// numbers, a range, an empty value and a number of decimals.
//
// Typing and pasting are filtered as the user goes; the whole value is
// checked when the focus leaves, with a message in the UI language and the
// previous text put back on a bad value. Leaving for the Cancel button
// (control id 2) or after Escape skips the check while the dialog closes;
// if it stays open the value is checked when the focus moves on from there,
// and Enter checks it before the dialog's default button can act.
#include "WinTypes.h"

#include <QLineEdit>

class CExpEdit : public QLineEdit {
    Q_OBJECT
public:
    enum InputMode { TextInput = 0, IntInput = 1, RealInput = 2 };
    // Results of Validate.
    enum { Good = 0, NotANumber = 1, OutOfRange = 2, TooManyDecimals = 3 };

    explicit CExpEdit(QWidget* parent = nullptr);
    // Stops listening to the application's focus changes: a focused field
    // that goes hands its focus on while it is being destroyed.
    ~CExpEdit() override;

    void SetTextInput(int maxLength);
    void SetIntInput(int maxLength, int minimum, int maximum, int emptyValue);
    void SetRealInput(int maxLength, int decimals, double minimum, double maximum, double emptyValue);

    void SetText(const QString& text) { setText(text); }
    // "%d"; empty when the value is the empty value.
    void SetInt(int value);
    // With the configured decimals; empty when the value is the empty value.
    void SetDouble(double value);
    QString GetText() const { return text(); }
    // The leading int or number of the text; the empty value for an empty text.
    int GetInt() const;
    double GetDouble() const;

    // The check of the whole text (0 good, 1 not a number, 2 out of range,
    // 3 too many decimals).
    int Validate() const;

    int Mode() const { return m_inputMode; }

    // Room left for typing, in CP932 bytes, counting the selection as free.
    int RemainingBytes() const;

signals:
    // The focus left and the value passed (or needed no) check.
    void KillFocus();
    // The field took the focus (its text is then selected).
    void GotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // 0: insert it; 1: drop silently (no room); 2: drop with a beep.
    int Filter(const QString& ch) const;
    bool ModeAccepts(const QString& ch) const;
    int SelectionBytes() const;
    void OnPaste();
    // The check of leaving the field; false when it failed (message shown,
    // previous text back, focus back).
    bool CheckOnLeave(bool notify);
    void RecheckAfterCancel();
    void OnFocusChanged(QWidget* old, QWidget* now);
    void UpdateColors();

    QString m_previousText;
    bool m_changed = false;
    bool m_cancelPending = false;
    bool m_recheckPending = false;  // a check skipped for Cancel still owed
    int m_inputMode = TextInput;
    int m_maxLength = 30000;
    double m_minValue = -9e32;
    double m_maxValue = -9e32;
    double m_emptyValue = -9e32;
    int m_decimals = 0;
};
