#pragma once
// Qt's own texts (the standard dialogs' labels, tooltips and column heads,
// the standard buttons, the context menus of edits) in the UI language.
// Japanese loads Qt's Japanese catalogue "qtbase_ja.qm" from Qt's translations
// folder (Debian's package qt6-translations-l10n); any other language removes
// it, leaving Qt's English texts. Needs the application object.
#include <QString>

// True when Qt's texts are now in that language (English always); false when
// the Japanese catalogue is not installed, Qt's texts then staying English.
bool InstallQtTranslations(unsigned lcid);

// The file the Japanese catalogue is read from.
QString QtJapaneseCatalogue();
