#pragma once
// The one conversion between COLORREF (0x00BBGGRR) and Qt colours.
#include "WinTypes.h"

#include <QColor>

QColor ToQColor(COLORREF c);
COLORREF ToColorRef(const QColor& c);
