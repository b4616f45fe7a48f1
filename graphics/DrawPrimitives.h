#pragma once
// The small functions every result drawing shares: font and length units of the
// output, the graph font, turning a figure about a centre, mapping into a
// rectangle, the axis step of the fitting graphs, measuring and drawing texts
// with super- and subscripts, and lining up decimal points.
#include "GraphContext.h"
#include "ValueRect.h"

#include <QString>

// Fonts, lengths, pen widths and tick lengths follow these three classes.
enum class ScaleClass { Printer, WordPicture, Screen };
ScaleClass GetScaleClass(const GraphContext& ctx);

double GetFontFactor(const GraphContext& ctx);
double ScaleLength(const GraphContext& ctx, double length);
// -1 in Word pictures (logical y down), +1 otherwise: text offsets along the
// reading direction are multiplied by it.
int WordPictureSign(const GraphContext& ctx);

// "ＭＳ ゴシック", the one face of all graph texts.
QString GraphFontFace();
// 0 for horizontal text; for text turned by 90 degrees 2700, or 900 in Word pictures.
int GraphFontEscapement(const GraphContext& ctx, bool vertical);
// The graph font: height and width truncated to integers.
BOOL CreateGraphFont(CFont& font, double height, double width, int escapement);

// p turned by angle (radians) about centre, each coordinate truncated toward zero.
CPoint RotatePoint(const CDPoint& p, double angle, const CDPoint& centre);
CPoint RotateDevicePoint(const CPoint& p, double angle, const CDPoint& centre);

// The world point in the rectangle's units: the range's first x at the left edge,
// its first y at the bottom edge; a zero-size axis maps to that edge.
CDPoint MapToRect(double x, double y, const ValueRect& range, const CRect& rect);
inline CDPoint MapToRect(const CDPoint& p, const ValueRect& range, const CRect& rect)
{
    return MapToRect(p.x, p.y, range, rect);
}

// AxisStep (ValueRange.h) is the axis step of the fitting graphs.

// Full-width and half-width characters of text (UTF-16 units).
void CountTextWidths(const QString& text, int& full, int& half);

// Draws text at (x, y) on the context's device context in its selected font;
// "{^...}" runs are superscripts and "{_...}" subscripts, in a script font of
// the given size. angle is 0 or 90 (degrees).
void DrawMarkupText(const GraphContext& ctx, const QString& text, int x, int y, double size, double angle);

// Pads a number text with blanks so that decimal points line up in a
// fixed-pitch column; texts with too many decimals are rounded first.
QString AlignNumberText(const QString& text, int integerPlaces, int decimalPlaces);
