#pragma once
// How a requested font becomes a Qt font. A face that is not installed falls
// back to IPA Gothic, the fixed-pitch stand-in for "ＭＳ ゴシック". Metrics are
// taken at a large reference size and scaled, so that measuring and painting
// give the same numbers on every device.
#include "DcTypes.h"

#include <QFont>

struct ResolvedFont {
    QFont reference;      // at kReferencePixels pixels an em
    double ascent = 0;    // per em
    double descent = 0;   // per em
    double halfWidth = 0; // advance of "0" per em: the average width of a fixed-pitch face
};

constexpr int kReferencePixels = 1000;

// The installed family that stands for the requested face.
QString ResolveFaceName(const QString& face);
const ResolvedFont& ResolveFont(const LOGFONT& font);
