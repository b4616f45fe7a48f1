#pragma once
// The figures of the report pages: the painters of the three frame families of
// the page painter (ReportPainter.h), drawn on the frame's DC from the report
// object's data, on the printer, in the preview and into the Word pictures.
//
//   InstallReportFigures(painter)   sets the three family painters on painter;
//                                   the preview and the print loop call it once
//                                   after making their painter. The fitting
//                                   painter keeps a workspace of its own.
//   Draw...Frame(painter, request)  one family each: draws the figure the
//                                   frame's name asks for; false when the name
//                                   names no figure of the family (the painter
//                                   then shows the empty framed box).
//
// request.target WordPicture: the frame is the picture (0, 0, width, height)
// in pixels, already white with a black border, clipped and transparent; the
// name is the picture's ("地震波形_時間加速度_1", "FIT_DA_0:2", ...) and
// request.kind the report's. A false return leaves the picture so.
//
// Families:
//   slope stability  SlopeStabilityFigures.cpp
//   response wave    ResponseWaveFigures.cpp: the waveform of a channel
//                    (FigureRules.h), the response-ratio distribution ("簡易"
//                    or one-dimensional), the calculation position, the
//                    damping curves of a material of the response settings
//                    and the observation column. A material index past the
//                    list, or naming a material of the other kind, and a
//                    waveform name of no channel draw nothing (false).
//   fitting          FittingFigures.cpp (FittingFigures.h): false for a data
//                    set that does not exist.
class ReportPagePainter;
struct FrameRequest;

void InstallReportFigures(ReportPagePainter& painter);

bool DrawSlopeStabilityFrame(ReportPagePainter& painter, const FrameRequest& request);
bool DrawResponseWaveFrame(ReportPagePainter& painter, const FrameRequest& request);
bool DrawFittingFrame(ReportPagePainter& painter, const FrameRequest& request);
