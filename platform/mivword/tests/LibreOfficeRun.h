#pragma once
// Helpers of the tests that open written documents in LibreOffice: a tool run
// bounded in time, a headless conversion to PDF with a profile of its own, and
// the pages and texts of the PDF by poppler's tools.
#include <QString>
#include <QStringList>

struct ToolRun {
    int exitCode = -1;  // -1: did not start or did not end in time
    QString out;        // standard output and error, merged
};

// Runs program with args; kills it after timeoutMs.
ToolRun RunTool(const QString& program, const QStringList& args, int timeoutMs);

// Converts the documents to PDF into folder with soffice (at most four
// minutes), in a profile folder of its own, so that no other LibreOffice of
// the machine is joined and no setting of the user's changes the conversion.
ToolRun ConvertToPdf(const QString& soffice, const QString& folder, const QStringList& documents);

// The page count pdfinfo gives; -1 when it gives none.
int PdfPages(const QString& pdf);

// The text pdftotext finds, UTF-8.
QString PdfText(const QString& pdf);

// Text without any white space: pdftotext puts blanks between Latin and
// Japanese letters and breaks long cells.
QString Squeezed(QString s);

// Renders the pages of pdf at 60 dpi into <prefix>-N.png.
void RenderPages(const QString& pdf, const QString& prefix, int timeoutMs);
