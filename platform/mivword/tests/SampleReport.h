#pragma once
// A sample analysis report and a sample material sheet written through the
// Word-output library in the manner of the report exports: the same blocks,
// fields, tables, page breaks and pictures. Used by the LibreOffice test and the
// benchmark.
#include <QImage>
#include <QString>

class CMivWord;

struct SampleReportSize {
    int historyRows = 60;    // rows of the sliding-displacement table
    int slices = 2;          // slices with five pictures each
    int contours = 2;        // contour figures (1 to 4)
    QImage picture;          // when set, every picture is a copy of this one
};

// A graph picture as the report painters make them: white, a one-pixel black
// border, axes with a grid, two curves and a title.
QImage SampleGraph(int width, int height, const QString& title, int variant);

// Writes the report on a wrapper whose template is open; returns the number of
// pictures handed over.
int WriteSampleAnalysisReport(CMivWord& w, const SampleReportSize& size);
void WriteSampleMaterialSheet(CMivWord& w);
