/*
 * Writes the answer file and the marker file in a given folder and picks the message for a failed
 * write. The functions keep no state and do not call each other in sequence, so the caller must
 * create the marker only after WriteHostAnswer returned true.
 */
#include "HostAnswer.h"
#include "CommandFile.h"
#include "ResourceIds.h"
#include "TextFile.h"
#include "UiLocale.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

QString InFolder(const QString& folder, const char* name)
{
    // An empty folder gives the bare file name, which is relative to the current directory.
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QLatin1String(name);
}

} // namespace

bool WriteHostAnswer(const QString& folder, const QString& text)
{
    CTextFile file;
    if (!file.Open(InFolder(folder, COMMAND_FILE_NAME), CTextFile::modeReplace))
        return false;
    file.WriteString(text);
    return file.Close();
}

bool IsFolderWritable(const QString& folder)
{
    // access() also sees a read-only mount, which the mode bits do not show.
    const QString path = folder.isEmpty() ? QStringLiteral(".") : folder;
    // Creating a file in a directory takes search permission as well as write permission, hence
    // both flags.
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

QString WriteBackFailedMessage(const QString& folder)
{
    if (!IsFolderWritable(folder))
        return LoadResString(IDS_WRITEBACK_FOLDER_READ_ONLY).arg(QDir::toNativeSeparators(folder));
    return LoadResString(IDS_WRITEBACK_FAILED);
}

bool CreateWritedMarker(const QString& folder)
{
    QFile f(InFolder(folder, MARKER_FILE_NAME));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.close();
    return true;
}
