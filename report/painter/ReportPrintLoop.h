#pragma once
// The print loop of the print jobs on a paged device (a printer or a PDF
// writer): the report's pages are built again, for the printer (the report's
// printer-build flag 1), in a layout object of the loop's own, and every page
// is painted on the paper of its own form (size and orientation), mapped in
// twips from the paper's corner. The report is detached and the layout object
// dropped when the loop ends.
//
// When printing cannot start (BeginPrinting false) nothing is built and no
// page is painted: the device is never begun, so a PDF writer writes no file.
#include "ReportPainter.h"

class QPagedPaintDevice;

class ReportPrintLoop {
public:
    ReportPrintLoop(CPrintReport& report, int kind);
    virtual ~ReportPrintLoop() = default;

    // The pages painted (0 when printing could not start or nothing was built).
    int Print(QPagedPaintDevice& device);

    // The painter of the pages (its figure painters may be set before Print).
    ReportPagePainter& Painter() { return m_painter; }

protected:
    // Starts printing on the loop's layout object.
    virtual bool BeginPrinting(CInsAll3& layout);

private:
    CPrintReport& m_report;
    int m_kind;
    ReportPagePainter m_painter;
};
