// Qt's own texts follow the UI language through Qt's Japanese catalogue.
#include "QtTranslations.h"
#include "UiLocale.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct QtText {
    const char* context;
    const char* english;
    const char* japanese;  // as the catalogue of Qt 6 has it
};

// A standard button, and the caption, accept button and a column head of the
// file dialog.
const QtText kTexts[] = {
    {"QPlatformTheme", "Cancel", "キャンセル"},
    {"QPlatformTheme", "Save", "保存"},
    {"QFileDialog", "Save As", "名前を付けて保存"},
    {"QFileSystemModel", "Date Modified", "更新日"},
};

QString Translated(const QtText& t) { return QCoreApplication::translate(t.context, t.english); }

} // namespace

TEST(QtTranslations, QtTextsAreJapaneseOnlyWhileTheInterfaceIs)
{
    ASSERT_TRUE(QFileInfo::exists(QtJapaneseCatalogue())) << QtJapaneseCatalogue().toStdString()
                                                         << " missing: scripts/install-deps installs it";
    ASSERT_TRUE(InstallQtTranslations(LOCALE_JAPANESE));
    for (const QtText& t : kTexts)
        EXPECT_EQ(Translated(t), QString::fromUtf8(t.japanese)) << t.english;
    // Installed twice: still one catalogue, and English removes it.
    ASSERT_TRUE(InstallQtTranslations(LOCALE_JAPANESE));
    ASSERT_TRUE(InstallQtTranslations(LOCALE_ENGLISH));
    for (const QtText& t : kTexts)
        EXPECT_EQ(Translated(t), QString::fromUtf8(t.english)) << t.english;
}
