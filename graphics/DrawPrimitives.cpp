/*
 * Turns sizes, points and marked-up text into coordinates and drawing calls for a printer, a
 * picture or the screen. The scale class read from the context picks the factors for fonts and
 * lengths, while the picture flag alone decides which way vertical text turns and advances. Text
 * is placed by counting half- and full-width characters, not by measuring each piece.
 */
#include "DrawPrimitives.h"

#include "Saturate.h"

#include <cmath>

// Printer is tested first, so a forced print scale wins even when the context is also a picture.
ScaleClass GetScaleClass(const GraphContext& ctx)
{
    if (ctx.IsPrintScaleForced() || ctx.IsPrinter())
        return ScaleClass::Printer;
    if (ctx.IsWordPicture())
        return ScaleClass::WordPicture;
    return ScaleClass::Screen;
}

double GetFontFactor(const GraphContext& ctx)
{
    switch (GetScaleClass(ctx)) {
    case ScaleClass::Printer: return 4.5 * 15.0;
    case ScaleClass::WordPicture: return 4.5 * (35.0 / 25.4);
    case ScaleClass::Screen: break;
    }
    return 4.5;
}

// A length of 6 becomes 100 on the printer and stays 6 on the screen; 25.4 becomes 50 in a
// picture.
double ScaleLength(const GraphContext& ctx, double length)
{
    switch (GetScaleClass(ctx)) {
    case ScaleClass::Printer: return length * (100.0 * (1.0 / 6.0));
    case ScaleClass::WordPicture: return length * (50.0 / 25.4);
    case ScaleClass::Screen: break;
    }
    return length * 1.0;
}

int WordPictureSign(const GraphContext& ctx)
{
    return ctx.IsWordPicture() ? -1 : 1;
}

QString GraphFontFace()
{
    return QString::fromUtf8("ＭＳ ゴシック");
}

// In tenths of a degree: 900 for a picture, 2700 otherwise. The choice has to match
// WordPictureSign, whose sign moves y along vertical text in DrawMarkupText.
int GraphFontEscapement(const GraphContext& ctx, bool vertical)
{
    if (!vertical)
        return 0;
    return ctx.IsWordPicture() ? 1 * 90 * 10 : 3 * 90 * 10;
}

BOOL CreateGraphFont(CFont& font, double height, double width, int escapement)
{
    return font.CreateFont(SaturateToInt(height), SaturateToInt(width), escapement, 0, FW_NORMAL,
        0, 0, 0, SHIFTJIS_CHARSET, OUT_RASTER_PRECIS, CLIP_LH_ANGLES | CLIP_TT_ALWAYS,
        PROOF_QUALITY, FIXED_PITCH | FF_ROMAN, GraphFontFace());
}

// The angle is in radians, unlike the one of DrawMarkupText, where 90 means vertical. Around (0,
// 0), a quarter turn takes (1, 0) to (0, 1).
CPoint RotatePoint(const CDPoint& p, double angle, const CDPoint& centre)
{
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    const double rx = std::cos(angle) * dx - std::sin(angle) * dy;
    const double ry = std::sin(angle) * dx + std::cos(angle) * dy;
    return CPoint(SaturateToInt(rx + centre.x), SaturateToInt(ry + centre.y));
}

CPoint RotateDevicePoint(const CPoint& p, double angle, const CDPoint& centre)
{
    return RotatePoint(CDPoint(p.x, p.y), angle, centre);
}

// The y axis is flipped: the start of its range lies at the bottom. With x from 0 to 10 and a rect
// from 100 to 300, 2.5 maps to 150 and 12 to 340, as nothing is clamped. A range of zero width
// would divide by zero, so it gives the left or bottom edge.
CDPoint MapToRect(double x, double y, const ValueRect& range, const CRect& rect)
{
    const double xa = range.xRange.first, xb = range.xRange.second;
    const double ya = range.yRange.first, yb = range.yRange.second;
    double mx = rect.left;
    if (xb - xa != 0)
        mx = rect.left + (x - xa) / (xb - xa) * (static_cast<double>(rect.right) - rect.left);
    double my = rect.bottom;
    if (yb - ya != 0)
        my = rect.bottom + 1e-9 - (y - ya) / (yb - ya) * (static_cast<double>(rect.bottom) - rect.top);
    return CDPoint(mx, my);
}

namespace {

// The width class of one UTF-16 unit, in the order of the character-type rules
// of the Japanese system: half-width forms and printable ASCII are half; full-width
// forms, ideographs, kana and everything else are full.
bool IsHalfWidth(char16_t c)
{
    if (c >= 0x20 && c <= 0x7E)
        return true;
    if (c >= 0xFF61 && c <= 0xFFDC) // half-width katakana and hangul
        return true;
    if (c >= 0xFFE8 && c <= 0xFFEE) // half-width symbols
        return true;
    return false;
}

// +1 when logical y runs down the output (screen, pictures), -1 on paper.
// A horizontal subscript drops by one cell towards the bottom of the output:
// y - h.cy on paper, y + h.cy where y runs down.
int DownwardSign(const CDC& dc)
{
    CPoint pts[2] = {CPoint(0, 0), CPoint(0, 1000)};
    dc.LPtoDP(pts, 2);
    return pts[1].y < pts[0].y ? -1 : 1;
}

} // namespace

// Counts UTF-16 units, so a character stored as a surrogate pair adds two to full.
void CountTextWidths(const QString& text, int& full, int& half)
{
    int f = 0, h = 0;
    for (QChar c : text) {
        if (IsHalfWidth(c.unicode()))
            ++h;
        else
            ++f;
    }
    full = f;
    half = h;
}

// Draws the text in pieces: "m{^2}/s" becomes "m", then "2" in the script font, then "/s". The
// caller's font must already be selected, since the cell sizes are measured with it. Only an angle
// of exactly 90 is vertical.
void DrawMarkupText(const GraphContext& ctx, const QString& text, int x, int y, double size, double angle)
{
    CDC* dc = ctx.dc;
    if (!dc || text.isEmpty())
        return;
    const QString middleDot = QString::fromUtf8("･");
    const CSize h = dc->GetTextExtent(text.contains(middleDot) || text.contains(QLatin1Char(':'))
            ? middleDot : QStringLiteral("0"));
    const CSize f = dc->GetTextExtent(QString::fromUtf8("全"));
    const int s = WordPictureSign(ctx);
    const bool vertical = angle == 90;

    CFont script;
    CreateGraphFont(script, (size / 2) * 2, size / 2, GraphFontEscapement(ctx, vertical));

    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype sup = rest.indexOf(QStringLiteral("{^"));
        const qsizetype sub = rest.indexOf(QStringLiteral("{_"));
        if (sup < 0 && sub < 0) {
            dc->TextOut(x, y, rest);
            break;
        }
        const bool superscript = sub < 0 || (sup >= 0 && sup < sub);
        const qsizetype at = superscript ? sup : sub;
        const QString plain = rest.left(at);
        dc->TextOut(x, y, plain);
        rest.remove(0, at + 2);

        // The advance is estimated from the character counts, not measured.
        int full = 0, half = 0;
        CountTextWidths(plain, full, half);
        const int advance = half * h.cx + full * f.cx;
        if (vertical)
            y += s * advance;
        else
            x += advance;

        const qsizetype close = rest.indexOf(QLatin1Char('}'));
        const QString run = close < 0 ? rest : rest.left(close);
        CFont* previous = dc->SelectObject(&script);
        if (superscript)
            dc->TextOut(x, y, run);
        else if (vertical)
            dc->TextOut(x + h.cy / 2, y, run);
        else
            dc->TextOut(x, y + DownwardSign(*dc) * h.cy, run);
        // Back to the caller's font for the next plain piece, and so that the script font is no
        // longer in use when it is deleted.
        if (previous)
            dc->SelectObject(previous);
        // Also drops the closing brace. Without one the run is the whole rest, so this empties it
        // and ends the loop.
        rest.remove(0, run.size() + 1);

        if (!rest.isEmpty()) {
            const int step = SaturateToInt(static_cast<double>(h.cx) * run.size() / 2);
            if (vertical)
                y += s * step;
            else
                x += step;
        }
    }
    script.DeleteObject();
}

// "12.5" with 4 integer and 3 decimal places gains two blanks on each side; decimals that already
// fill or exceed their places are formatted anew instead.
QString AlignNumberText(const QString& text, int integerPlaces, int decimalPlaces)
{
    const qsizetype p = text.indexOf(QLatin1Char('.'));
    const QString decimals = p < 0 ? text : text.mid(p + 1);
    QString out = text;
    const qsizetype n = decimalPlaces - decimals.size();
    if (n > 0)
        out += QString(n, QLatin1Char(' '));
    else
        out = FormatFixed(ParseDouble(text, decimalPlaces), decimalPlaces);
    const qsizetype integerLength = p < 1 ? 0 : std::min(p, out.size());
    const qsizetype m = integerPlaces - integerLength;
    if (m >= 0)
        out.prepend(QString(m, QLatin1Char(' ')));
    return out;
}
