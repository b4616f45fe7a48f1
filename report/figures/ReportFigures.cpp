#include "ReportFigures.h"

#include "ReportPainter.h"

void InstallReportFigures(ReportPagePainter& painter)
{
    painter.SetFigurePainter(FrameFamily::SlopeStability,
                             [&painter](const FrameRequest& r) { return DrawSlopeStabilityFrame(painter, r); });
    painter.SetFigurePainter(FrameFamily::ResponseWave,
                             [&painter](const FrameRequest& r) { return DrawResponseWaveFrame(painter, r); });
    painter.SetFigurePainter(FrameFamily::Fitting,
                             [&painter](const FrameRequest& r) { return DrawFittingFrame(painter, r); });
}
