/*
 * Looks up a text by using its enum value as the string resource number.
 */
#include "ResWaveLayerTexts.h"
#include "UiLocale.h"

QString ResWaveLayerText(RwLayerText id) { return LoadResString(static_cast<unsigned>(id)); }
