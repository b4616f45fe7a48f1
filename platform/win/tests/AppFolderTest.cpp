#include "AppFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(AppFolder, ModuleFolderIsTheExecutablesFolderWithSlash)
{
    const QString folder = GetModuleFolder();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    SetAppFolderForTesting(QString());
    EXPECT_EQ(GetAppFolder(), folder);
    SetAppFolderForTesting(QStringLiteral("/tmp/x"));
    EXPECT_EQ(GetAppFolder(), QStringLiteral("/tmp/x/"));
    SetAppFolderForTesting(QString());
}

TEST(AppFolder, DirectoryPartSplitsAtLastSlashOfEitherKind)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"C:\\Orvad\\data\\proj.orv", "C:\\Orvad\\data"},
        {"/home/u/proj.orv", "/home/u"},
        {"C:\\mixed/dir\\file", "C:\\mixed/dir"},
        {"C:/mixed\\dir/file", "C:/mixed\\dir"},
        {"file.txt", "file.txt"},
        {"", ""},
        {"\\", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDirectoryPart(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
