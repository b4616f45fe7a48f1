#include "QtTranslations.h"

#include "UiLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// The catalogue installed on the application, if any; the application keeps
// only a pointer, so it lives here until it is removed.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString QtJapaneseCatalogue()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_ja.qm"));
}

bool InstallQtTranslations(unsigned lcid)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (lcid != LOCALE_JAPANESE)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QtJapaneseCatalogue()))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}
