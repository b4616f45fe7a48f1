/*
 * Turns a requested LOGFONT into a Qt font at one fixed reference size, with its metrics divided
 * down to one em. The face name is settled first: the requested face if installed, then its Latin
 * alias, then a fallback. The result is cached, so a repeated request costs one lookup.
 */
#include "GdiFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <map>
#include <tuple>

namespace {

bool IsInstalled(const QString& family)
{
    // The family list is read once, so a font added to the application later is not found here.
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QString Fallback()
{
    for (const char* name : {"IPAGothic", "IPAゴシック"}) {
        const QString family = QString::fromUtf8(name);
        if (IsInstalled(family))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

} // namespace

QString ResolveFaceName(const QString& face)
{
    if (!face.isEmpty() && IsInstalled(face))
        return face;
    // The Windows faces under their Latin names.
    static const std::pair<const char*, const char*> aliases[] = {
        {"ＭＳ ゴシック", "MS Gothic"},
        {"ＭＳ 明朝", "MS Mincho"},
    };
    for (const auto& alias : aliases)
        if (face == QString::fromUtf8(alias.first) && IsInstalled(QString::fromLatin1(alias.second)))
            return QString::fromLatin1(alias.second);
    static const QString fallback = Fallback();
    return fallback;
}

const ResolvedFont& ResolveFont(const LOGFONT& lf)
{
    using Key = std::tuple<QString, int, bool, bool, bool, bool>;
    // Height, width and escapement stay out of the key because the metrics are per em and hold for
    // any size. Map nodes do not move, so returned references survive later insertions.
    static std::map<Key, ResolvedFont> cache;
    // The low two bits hold the pitch: FIXED_PITCH | FF_ROMAN is 17, and 17 & 3 gives 1.
    const bool fixed = (lf.lfPitchAndFamily & 3) == FIXED_PITCH;
    const Key key(lf.lfFaceName, lf.lfWeight, lf.lfItalic != 0, lf.lfUnderline != 0,
        lf.lfStrikeOut != 0, fixed);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;

    QFont font(ResolveFaceName(lf.lfFaceName));
    font.setPixelSize(kReferencePixels);
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min(lf.lfWeight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (fixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    const QFontMetricsF metrics(font);
    ResolvedFont resolved;
    resolved.reference = font;
    resolved.ascent = metrics.ascent() / kReferencePixels;
    resolved.descent = metrics.descent() / kReferencePixels;
    resolved.halfWidth = metrics.horizontalAdvance(QLatin1Char('0')) / kReferencePixels;
    // Unusable metrics give way to values that add up to one em, which keeps the cell height above
    // zero.
    if (resolved.ascent + resolved.descent <= 0) {
        resolved.ascent = 0.88;
        resolved.descent = 0.12;
    }
    if (resolved.halfWidth <= 0)
        resolved.halfWidth = 0.5;
    return cache.emplace(key, resolved).first->second;
}
