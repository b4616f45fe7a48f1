#include "ReportFigures.h"

#include "ReportPainter.h"

bool DrawSlopeStabilityFrame(ReportPagePainter&, const FrameRequest&)
{
    return false;
}
