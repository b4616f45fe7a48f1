#pragma once
// Header only, for every test: the folder a test keeps its pictures in for a
// person to look at, made. <build>/screenshots/<subfolder> (the build folder
// is VANTREL_BUILD_DIR, which CTest sets; the temporary folder without it);
// an empty subfolder names screenshots/ itself.
#include <QDir>
#include <QString>
#include <QtGlobal>

inline QString ScreenshotFolder(const QString& subfolder)
{
    const QString build = qEnvironmentVariableIsEmpty("VANTREL_BUILD_DIR") ? QDir::tempPath()
                                                                           : qEnvironmentVariable("VANTREL_BUILD_DIR");
    QString dir = build + QStringLiteral("/screenshots");
    if (!subfolder.isEmpty())
        dir += QLatin1Char('/') + subfolder;
    QDir().mkpath(dir);
    return dir;
}
