#pragma once
// A static text label with its own text colour, background and font size.
// The colour and font are stored and take effect when the label next paints;
// setting them does not repaint it.
#include "WinTypes.h"

#include <QFont>
#include <QLabel>

class CExpStatic : public QLabel {
    Q_OBJECT
public:
    explicit CExpStatic(QWidget* parent = nullptr);

    // Stored only; shows at the next paint.
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF TextColor() const { return m_textColor; }
    // Character height for that point size at the screen's pixels per inch
    // (10 points at 96 dpi: 13 pixels); rebuilt at the next paint.
    void SetFontPoints(int points);
    // Sets the text and repaints, even when the text is the same.
    void SetText(const QString& text);

    // The font description in use from the next paint on.
    const QFont& LogFont() const { return m_logFont; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    COLORREF m_textColor = 0;
    QColor m_backColor;
    QFont m_logFont;
    bool m_fontChanged = false;
};
