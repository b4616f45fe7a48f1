/*
 * Channels pass through unchanged; alpha is dropped going to COLORREF.
 */
#include "ColorRef.h"

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF ToColorRef(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}
