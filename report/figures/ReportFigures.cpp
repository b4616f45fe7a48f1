/*
 * Connects the three frame families to their drawing functions through callbacks that hold a
 * reference to the painter, so the painter must outlive them and stay in place.
 */
#include "ReportFigures.h"

#include "FittingFigures.h"
#include "ReportPainter.h"

#include <memory>

void InstallReportFigures(ReportPagePainter& painter)
{
    painter.SetFigurePainter(FrameFamily::SlopeStability,
                             [&painter](const FrameRequest& r) { return DrawSlopeStabilityFrame(painter, r); });
    painter.SetFigurePainter(FrameFamily::ResponseWave,
                             [&painter](const FrameRequest& r) { return DrawResponseWaveFrame(painter, r); });
    // The shared pointer keeps one workspace from frame to frame, also when the callback is
    // copied.
    painter.SetFigurePainter(FrameFamily::Fitting,
                             [&painter, workspace = std::make_shared<FittingGraphWorkspace>()](const FrameRequest& r) {
                                 return DrawFittingFrame(painter, r, *workspace);
                             });
}
