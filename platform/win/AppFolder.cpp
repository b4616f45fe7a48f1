/*
 * Locates the program folder from the running executable's path and places relative file names
 * under it. HostNamedPath asks GetAppFolder, which returns the override while one is set and
 * otherwise the folder GetModuleFolder found on first use.
 */
#include "AppFolder.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <unistd.h>

namespace {
QString g_appFolderOverride;
}

QString GetModuleFolder()
{
    char buf[PATH_MAX + 1];
    // readlink writes no terminator, so buf has one byte spare for it.
    ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return QStringLiteral("./");
    buf[n] = '\0';
    QString exe = QFile::decodeName(QByteArray(buf, static_cast<qsizetype>(n)));
    return exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetAppFolder()
{
    if (!g_appFolderOverride.isEmpty())
        return g_appFolderOverride;
    static const QString folder = GetModuleFolder();
    return folder;
}

void SetAppFolderForTesting(const QString& folder)
{
    g_appFolderOverride = folder;
    // An empty folder stays empty, which turns the override off again.
    if (!g_appFolderOverride.isEmpty() && !g_appFolderOverride.endsWith(QLatin1Char('/')))
        g_appFolderOverride += QLatin1Char('/');
}

QString GetDirectoryPart(const QString& path)
{
    // A missing separator gives -1, so max picks the later one present: "a/b\c" gives "a/b".
    qsizetype pos = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return pos < 0 ? path : path.left(pos);
}

QString HostNamedPath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    // The host's own absolute forms: "C:\\..." or "C:/...", and "\\\\server\\...".
    const bool drive = path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == QLatin1Char(':')
                       && (path[2] == QLatin1Char('\\') || path[2] == QLatin1Char('/'));
    if (drive || path.startsWith(QLatin1String("\\\\")))
        return path;
    return GetAppFolder() + path;
}
