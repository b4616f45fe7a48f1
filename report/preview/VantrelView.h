#pragma once
// The print command of the print jobs. PrintReport shows the print dialog
// (without a print-to-file box) on the system's printers and prints the
// report there; on a machine without printers it asks for a PDF file instead
// (a save dialog, "<project text>.pdf" in the program folder proposed) and
// writes the report as PDF. The pages are built again for the printer
// (ReportPrintLoop.h); the print job and the PDF are titled with the text of
// the project settings. A cancelled dialog prints nothing.
//
// The Word commands write the report into a Word document instead: they ask
// "Wordに印刷帳票を出力します、よろしいですか？", ask for the document in a
// save dialog (".docm" for the analysis report, ".docx" for the material
// sheet; the program folder, an empty name, an existing file confirmed),
// run the export (ReportWord.h) under the modeless progress window, whose
// range is the page and picture counters of the preview's build, and report
// "Word 出力しました" or "Word 出力に失敗しました". "No" or a cancelled save
// dialog writes nothing and shows nothing more.
#include "ReportPrintLoop.h"
#include "ReportWord.h"

#include <QString>

class QWidget;

class CVantrelView {
public:
    explicit CVantrelView(CPrintReport& report);

    // The pages printed; 0 when the dialog was cancelled or nothing printed.
    int PrintReport(QWidget* parent = nullptr);
    // The report as a PDF file at path; the pages written.
    int PrintToPdf(const QString& path);
    // The PDF file the save dialog proposes.
    QString DefaultPdfPath() const;

    void WordExportAnalysisReport();
    void WordExportMaterialSheet();
    // The export the Word commands run (the tests set its output).
    CReportWord& Word() { return m_word; }

    int m_nReportKind = REPORT_ANALYSIS;

private:
    QString JobTitle() const;
    void WordExport(int kind);
    CPrintReport& m_report;
    CReportWord m_word;
};
