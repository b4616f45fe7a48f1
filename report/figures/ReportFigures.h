#pragma once
// The figures of the report pages: the painters of the three frame families of
// the page painter (ReportPainter.h), drawn on the frame's DC from the report
// object's data, on the printer, in the preview and into the Word pictures.
//
//   InstallReportFigures(painter)   sets the three family painters on painter;
//                                   the preview and the print loop call it once
//                                   after making their painter.
//   Draw...Frame(painter, request)  one family each: draws the figure the
//                                   frame's name asks for; false when the name
//                                   names no figure of the family (the painter
//                                   then shows the empty framed box).
//
// Families:
//   slope stability  SlopeStabilityFigures.cpp
//   response wave    ResponseWaveFigures.cpp
//   fitting          FittingFigures.cpp
class ReportPagePainter;
struct FrameRequest;

void InstallReportFigures(ReportPagePainter& painter);

bool DrawSlopeStabilityFrame(ReportPagePainter& painter, const FrameRequest& request);
bool DrawResponseWaveFrame(ReportPagePainter& painter, const FrameRequest& request);
bool DrawFittingFrame(ReportPagePainter& painter, const FrameRequest& request);
