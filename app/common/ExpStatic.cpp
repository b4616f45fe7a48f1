/*
 * Draws a label from its own stored colours and font. paintEvent copies them into the widget,
 * fills the background and leaves the text to QLabel.
 */
#include "ExpStatic.h"

#include <QApplication>
#include <QPainter>

CExpStatic::CExpStatic(QWidget* parent) : QLabel(parent)
{
    const QPalette pal = palette();
    m_textColor = RGB(pal.color(QPalette::WindowText).red(), pal.color(QPalette::WindowText).green(),
                      pal.color(QPalette::WindowText).blue());
    m_backColor = pal.color(QPalette::Button);
    m_logFont = QApplication::font(this);
    setFont(m_logFont);
    setAutoFillBackground(false);
}

void CExpStatic::SetFontPoints(int points)
{
    const int dpi = logicalDpiY();
    // Integer arithmetic, rounded down: 10 points at 96 dpi give 9600 / 720 = 13.
    const int d = points * dpi * 10 / 720;
    m_logFont.setPixelSize(d > 0 ? d : 1);
    m_fontChanged = true;
}

void CExpStatic::SetText(const QString& text)
{
    setText(text);
    update();
}

void CExpStatic::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void CExpStatic::paintEvent(QPaintEvent* event)
{
    if (m_fontChanged) {
        m_fontChanged = false;
        setFont(m_logFont);
    }
    QPalette pal = palette();
    // The Disabled group is left alone, so a disabled label keeps the palette's greyed text.
    pal.setColor(QPalette::Active, QPalette::WindowText, QColor(GetRValue(m_textColor), GetGValue(m_textColor), GetBValue(m_textColor)));
    pal.setColor(QPalette::Inactive, QPalette::WindowText, QColor(GetRValue(m_textColor), GetGValue(m_textColor), GetBValue(m_textColor)));
    // Setting a palette schedules a repaint, so doing it without a difference would repaint
    // endlessly.
    if (pal != palette())
        setPalette(pal);
    {
        // This painter must end before QLabel opens its own on the same widget.
        QPainter p(this);
        p.fillRect(rect(), m_backColor);
    }
    QLabel::paintEvent(event);
}
