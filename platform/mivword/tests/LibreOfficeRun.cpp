/*
 * Runs outside programs for the tests and turns their output into simple values. Everything goes
 * through RunTool, which waits for the program to end or kills it, so a hanging tool cannot hang
 * the tests. Failures show as exit code -1 or missing text, not as exceptions.
 */
#include "LibreOfficeRun.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

ToolRun RunTool(const QString& program, const QStringList& args, int timeoutMs)
{
    ToolRun r;
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, args);
    if (!proc.waitForStarted(10000))
        return r;
    if (!proc.waitForFinished(timeoutMs)) {
        proc.kill();
        // Waits for the killed process to be gone before proc is destroyed; its output is not
        // returned.
        proc.waitForFinished(5000);
        return r;
    }
    r.out = QString::fromUtf8(proc.readAll());
    // After a crash exitCode stays -1, but the output is still there for the test's message.
    if (proc.exitStatus() == QProcess::NormalExit)
        r.exitCode = proc.exitCode();
    return r;
}

ToolRun ConvertToPdf(const QString& soffice, const QString& folder, const QStringList& documents)
{
    // The folder is deleted when this function returns, which is after soffice has ended or been
    // killed.
    QTemporaryDir profile;
    if (!profile.isValid())
        return {-1, QStringLiteral("no profile folder")};
    return RunTool(soffice,
                   QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                               QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                               QStringLiteral("pdf"), QStringLiteral("--outdir"), folder}
                       + documents,
                   240000);
}

int PdfPages(const QString& pdf)
{
    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {pdf}, 30000);
    for (const QString& line : info.out.split(QLatin1Char('\n'))) {
        // "Pages:   12" leaves "   12" after the six characters, which gives 12. "Page size:" does
        // not match.
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QString PdfText(const QString& pdf)
{
    // The final "-" sends the text to standard output, where RunTool collects it.
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
                   30000)
        .out;
}

QString Squeezed(QString s)
{
    return s.remove(QRegularExpression(QStringLiteral("\\s")));
}

void RenderPages(const QString& pdf, const QString& prefix, int timeoutMs)
{
    // The result is dropped, so a failed rendering goes unnoticed by the caller.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf, prefix},
            timeoutMs);
}
