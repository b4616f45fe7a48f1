/*
 * Checks how the program folder is found and overridden, how a path is split, and how relative
 * paths are resolved. The override outlives a test, so the tests that set it clear it at their
 * end.
 */
#include "AppFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(AppFolder, ModuleFolderIsTheExecutablesFolderWithSlash)
{
    const QString folder = GetModuleFolder();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // With the override cleared, the application folder is the module folder again.
    SetAppFolderForTesting(QString());
    EXPECT_EQ(GetAppFolder(), folder);
    SetAppFolderForTesting(QStringLiteral("/tmp/x"));
    // The override was given without a slash; the getter is expected to end in one.
    EXPECT_EQ(GetAppFolder(), QStringLiteral("/tmp/x/"));
    SetAppFolderForTesting(QString());
}

TEST(AppFolder, DirectoryPartSplitsAtLastSlashOfEitherKind)
{
    // Both separators count and the rest is kept as written: the last one in C:\mixed/dir\file is
    // the backslash before file, leaving C:\mixed/dir. Without a separator the whole input comes
    // back.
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

TEST(AppFolder, AHostNamedRelativePathMeansTheProgramFolder)
{
    SetAppFolderForTesting(QStringLiteral("/prog/vantrel"));
    // Joining is purely textual, so ./ and ../ stay in the result. A leading slash, a double
    // backslash or a drive followed by a separator marks a rooted path, which is returned
    // unchanged.
    const struct { const char* in; const char* out; } cases[] = {
        {"slip_initial.txt", "/prog/vantrel/slip_initial.txt"},
        {"results/slice.txt", "/prog/vantrel/results/slice.txt"},
        {"./slice.txt", "/prog/vantrel/./slice.txt"},
        {"../data/slice.txt", "/prog/vantrel/../data/slice.txt"},
        {"project\\", "/prog/vantrel/project\\"},
        {"/data/run/slice.txt", "/data/run/slice.txt"},
        {"C:\\Orvad\\Sample\\", "C:\\Orvad\\Sample\\"},
        {"d:/orvad/slice.txt", "d:/orvad/slice.txt"},
        {"\\\\server\\share\\slice.txt", "\\\\server\\share\\slice.txt"},
        {"C:slice.txt", "/prog/vantrel/C:slice.txt"},  // no separator after the drive: not a rooted path
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostNamedPath(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    SetAppFolderForTesting(QString());
}
