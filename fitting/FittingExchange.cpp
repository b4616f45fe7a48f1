/*
 * Carries one fit through two text files in the order write, run, read. RunCalcFitting itself
 * reports nothing: it removes the old output first, so a run that writes none shows up as nullopt
 * from ReadFittingOutput. The library entry sits in a file-local pointer that a test can replace.
 */
#include "FittingExchange.h"
#include "Lomvark.h"
#include "NumberText.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>

namespace {

CalcFittingFunction g_calcFitting = &CalcFitting;

QString InFolder(const QString& folder, const char* file)
{
    // An empty folder gives the bare file name, which is relative to the current directory.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + QLatin1String(file);
    return folder + QLatin1Char('/') + QLatin1String(file);
}

} // namespace

QString FittingDataPath(const QString& programFolder)
{
    return InFolder(programFolder, "data.txt");
}

QString FittingOutputPath(const QString& programFolder)
{
    return InFolder(programFolder, "output.txt");
}

bool WriteFittingData(const QString& programFolder, const QStringList& lines)
{
    CTextFile file;
    // A new file each time: rewriting the last trial's file in place costs a disk flush.
    if (!file.Open(FittingDataPath(programFolder), CTextFile::modeRecreate))
        return false;
    for (const QString& line : lines)
        file.WriteString(line + QLatin1Char('\n'));
    return file.Close();
}

void RunCalcFitting(const QString& programFolder)
{
    // Removed before the folder check, so that the early return below leaves no old answer behind
    // either.
    QFile::remove(FittingOutputPath(programFolder));
    const QString previous = QDir::currentPath();
    if (programFolder.isEmpty() || !QDir::setCurrent(programFolder))
        return;
    // The working folder goes back however the call ends.
    struct RestoreFolder {
        // A reference is enough, since previous is declared earlier and is therefore destroyed
        // after this object.
        const QString& folder;
        ~RestoreFolder() { QDir::setCurrent(folder); }
    } restore{previous};
    g_calcFitting();
}

std::optional<FittingOutput> ReadFittingOutput(const QString& programFolder, int paramCount)
{
    CTextFile file;
    if (!file.Open(FittingOutputPath(programFolder), CTextFile::modeRead))
        return std::nullopt;
    // Each call takes one line. With three lines in the file and paramCount 5, the result is the
    // residual, two parameters and three NO_VALUE entries.
    const auto next = [&file]() {
        QString line;
        return file.ReadString(line) ? TextToDouble(line) : NO_VALUE;
    };
    FittingOutput out;
    out.residual = next();
    for (int i = 0; i < paramCount; ++i)
        out.params.push_back(next());
    file.Close();
    return out;
}

CalcFittingFunction SetCalcFittingForTesting(CalcFittingFunction function)
{
    const CalcFittingFunction previous = g_calcFitting;
    g_calcFitting = function ? function : &CalcFitting;
    return previous;
}
