/*
 * Paints a push button in the look of a GDI owner-drawn one. The owner picks a style with
 * SetToggleStyle or one of the bitmap setters; until then m_style is 0 and Qt paints the button
 * itself. For the other styles paintEvent turns Qt's down and enabled states into ODS_* bits and
 * hands them to DrawItem, which combines them with the owner's own m_pushed and m_highlight.
 * Colours are kept as COLORREF and converted only when drawn.
 */
#include "ExpButton.h"
#include "WindowHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// One pixel of a GDI line: MoveTo/LineTo leaves out each segment's end point.
void Polyline3(QPainter& p, QPoint a, QPoint b, QPoint c)
{
    // Qt's drawLine paints both end points, so the end is pulled back one pixel along each axis:
    // from (0, 9) to (9, 9) it draws up to (8, 9). The corner b is then painted once, as the start
    // of the second segment, and c is left out.
    auto segment = [&p](QPoint from, QPoint to) {
        if (from == to)
            return;
        const int sx = (to.x() > from.x()) - (to.x() < from.x());
        const int sy = (to.y() > from.y()) - (to.y() < from.y());
        p.drawLine(from, QPoint(to.x() - sx, to.y() - sy));
    };
    segment(a, b);
    segment(b, c);
}

} // namespace

CExpButton::CExpButton(QWidget* parent) : QPushButton(parent) { Init(); }

CExpButton::CExpButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { Init(); }

// The system colours of the time the button is made.
void CExpButton::Init()
{
    // The palette is read only here, so a later palette change does not reach these members. The
    // two "2" colours are not set and stay white until a style or a setter changes them.
    const QPalette pal = palette();
    m_textColor = FromQColor(pal.color(QPalette::WindowText));
    m_faceColor = FromQColor(pal.color(QPalette::Button));
    m_highlightColor = FromQColor(pal.color(QPalette::Light));
    m_lightColor = FromQColor(pal.color(QPalette::Midlight));
    m_shadowColor = FromQColor(pal.color(QPalette::Dark));
    m_darkShadowColor = FromQColor(pal.color(QPalette::Shadow));
}

void CExpButton::SetToggleStyle()
{
    m_style = 3;
    m_toggleMode = true;
    // A COLORREF has blue in its high byte and red in its low byte: 0xA00000 is a dark blue (0, 0,
    // 160), and 0xFFBCA3 is red 163, green 188, blue 255.
    m_textColor = 0xA00000;
    m_faceColor = 0xFFBCA3;
    m_faceColor2 = 0xA00000;
    m_pushedFaceColor2 = 0xEFE2B7;
    m_highlightColor = 0xD0D0D0;
    m_lightColor = 0xFFFFFF;
    m_shadowColor = 0xB4A791;
    m_darkShadowColor = 0x808080;
}

void CExpButton::SetBitmaps(const QPixmap& normal, const QPixmap& pushed)
{
    m_style = 7;
    m_toggleMode = false;
    m_hasDisabledBitmap = false;
    m_normalBitmap = normal;
    m_pushedBitmap = pushed;
}

void CExpButton::SetBitmapsWithDisabled(const QPixmap& normal, const QPixmap& pushed, const QPixmap& disabled)
{
    // This call clears m_hasDisabledBitmap, so the flag must be set after it.
    SetBitmaps(normal, pushed);
    m_hasDisabledBitmap = true;
    m_disabledBitmap = disabled;
}

void CExpButton::SetStretchBitmaps(const QPixmap& normal, const QPixmap& pushed)
{
    m_style = 8;
    m_toggleMode = false;
    m_normalBitmap = normal;
    m_pushedBitmap = pushed;
}

void CExpButton::SetBitmaps(unsigned normalId, unsigned pushedId)
{
    SetBitmaps(LoadResBitmap(normalId), LoadResBitmap(pushedId));
}

void CExpButton::SetBitmapsWithDisabled(unsigned normalId, unsigned pushedId, unsigned disabledId)
{
    SetBitmapsWithDisabled(LoadResBitmap(normalId), LoadResBitmap(pushedId), LoadResBitmap(disabledId));
}

void CExpButton::SetStretchBitmaps(unsigned normalId, unsigned pushedId)
{
    SetStretchBitmaps(LoadResBitmap(normalId), LoadResBitmap(pushedId));
}

void CExpButton::SetPushed(bool pushed)
{
    m_pushed = pushed;
    update();
}

void CExpButton::SetHighlight(bool highlight)
{
    // DrawItem calls this while painting a held button. Without this test each such paint would
    // ask for another one, without end.
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    update();
}

void CExpButton::Repaint(bool redraw)
{
    if (redraw)
        update();
}

void CExpButton::SetTextColor(COLORREF color, bool redraw)
{
    m_textColor = color;
    Repaint(redraw);
}
void CExpButton::SetTextColor(int r, int g, int b, bool redraw) { SetTextColor(RGB(r, g, b), redraw); }

void CExpButton::SetFaceColor(COLORREF color, bool redraw)
{
    m_faceColor = color;
    Repaint(redraw);
}
void CExpButton::SetFaceColor(int r, int g, int b, bool redraw) { SetFaceColor(RGB(r, g, b), redraw); }

void CExpButton::SetFaceColor2(COLORREF color, bool redraw)
{
    m_faceColor2 = color;
    Repaint(redraw);
}
void CExpButton::SetFaceColor2(int r, int g, int b, bool redraw) { SetFaceColor2(RGB(r, g, b), redraw); }

void CExpButton::SetPushedFaceColor2(COLORREF color, bool redraw)
{
    m_pushedFaceColor2 = color;
    Repaint(redraw);
}
void CExpButton::SetPushedFaceColor2(int r, int g, int b, bool redraw) { SetPushedFaceColor2(RGB(r, g, b), redraw); }

void CExpButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_toggleMode) {
        QPushButton::mouseDoubleClickEvent(event);  // a second press
        return;
    }
    // The base class is not called, since it would treat the double click as a press: the button
    // stays up and the release that follows gives no second click.
    event->accept();
    emit DoubleClicked();
}

void CExpButton::paintEvent(QPaintEvent* event)
{
    if (m_style == 0) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    unsigned state = 0;
    if (isDown())
        state |= ODS_SELECTED;
    if (!isEnabled())
        state |= ODS_DISABLED;
    DrawItem(painter, rect(), state);
}

const QPixmap& CExpButton::ChooseBitmap(unsigned itemState) const
{
    // The disabled bitmap comes first, but only if one was given; otherwise a disabled button
    // shows its pushed or normal bitmap like an enabled one.
    if (m_hasDisabledBitmap && (itemState & ODS_DISABLED))
        return m_disabledBitmap;
    if ((itemState & ODS_SELECTED) || m_pushed)
        return m_pushedBitmap;
    return m_normalBitmap;
}

// The caption centred in the GDI rectangle (l, t, r, b), right and bottom one
// past, placed as DT_CENTER | DT_VCENTER places it (halves truncated).
void CExpButton::DrawCaption(QPainter& p, int l, int t, int r, int b, bool disabled)
{
    p.save();
    p.setFont(font());
    const QFontMetrics fm(font());
    QString shown = text();
    // The width is measured without mnemonic marks, which are not drawn as characters. A doubled
    // "&" is parked as \x01 while the single ones are removed: "A&&B(&C)" is measured as "A&B(C)".
    shown.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const int tw = fm.horizontalAdvance(shown), th = fm.height();
    const QRect box(l + ((r - l) - tw) / 2, t + ((b - t) - th) / 2, tw, th);
    auto draw = [&](const QRect& where, COLORREF color) {
        p.setPen(ToQColor(color));
        p.drawText(where, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip,
                   text());
    };
    if (disabled) {
        draw(box.translated(1, 1), m_lightColor);  // engraved: a light copy below right
        draw(box, m_shadowColor);
    } else {
        draw(box, m_textColor);
    }
    p.restore();
}

void CExpButton::DrawItem(QPainter& p, const QRect& item, unsigned itemState)
{
    // GDI edges: L, T inside; R, B one past.
    const int L = item.left(), T = item.top(), R = item.left() + item.width(), B = item.top() + item.height();
    const bool selected = (itemState & ODS_SELECTED) != 0;
    const bool disabled = (itemState & ODS_DISABLED) != 0;

    if (m_style == 3) {
        // Pressing ends the hover highlight. It is cleared before the fill is chosen, so this very
        // paint already shows the plain face.
        if (selected)
            SetHighlight(false);
        const COLORREF fill = disabled ? m_highlightColor : (m_highlight ? m_pushedFaceColor2 : m_faceColor);
        p.fillRect(item, ToQColor(fill));
        const COLORREF frame = disabled ? m_darkShadowColor : m_faceColor2;
        p.setRenderHint(QPainter::Antialiasing, false);
        // Two more rings, one and two pixels inside the outer frame, make the frame of a pushed
        // button three pixels thick. They keep m_faceColor2 even when disabled, so the pen is set
        // anew for the outer ring.
        if (m_pushed) {
            p.setPen(QPen(ToQColor(m_faceColor2), 0));
            Polyline3(p, {L + 1, B - 2}, {R - 2, B - 2}, {R - 2, T});
            Polyline3(p, {L + 1, B - 3}, {L + 1, T + 1}, {R - 2, T + 1});
            Polyline3(p, {L + 2, B - 3}, {R - 3, B - 3}, {R - 3, T + 1});
            Polyline3(p, {L + 2, B - 4}, {L + 2, T + 2}, {R - 3, T + 2});
        }
        p.setPen(QPen(ToQColor(frame), 0));
        // In an item of 100 by 30 at (0, 0) this paints the bottom row y = 29 and the right column
        // x = 99 up to y = 0; the next call paints the left column from y = 28 and the top row up
        // to x = 98. Together they cover each border pixel once.
        Polyline3(p, {L, B - 1}, {R - 1, B - 1}, {R - 1, T - 1});
        Polyline3(p, {L, B - 2}, {L, T}, {R - 1, T});
        // Held down, the caption moves two pixels down and right.
        const int shift = selected ? 6 : 4;
        DrawCaption(p, L + shift, T + shift, R - 5, B - 5, disabled);
        return;
    }

    const QPixmap& bmp = ChooseBitmap(itemState);
    if (bmp.isNull())
        return;
    if (m_style == 7) {
        int w = bmp.width(), h = bmp.height(), sx = 0, sy = 0;
        // A bitmap larger than the item loses equal strips on both sides: 40 pixels on an item 30
        // wide give sx = 5 and w = 30.
        if (item.width() < w) {
            sx += (w - item.width()) / 2;
            w = item.width();
        }
        if (item.height() < h) {
            sy += (h - item.height()) / 2;
            h = item.height();
        }
        const int cx = (L + R) / 2, cy = (T + B) / 2;
        p.drawPixmap(QPoint(cx - w / 2, cy - h / 2), bmp, QRect(sx, sy, w, h));
    } else if (m_style == 8) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawPixmap(QRect(0, 0, width(), height()), bmp);
    }
}
