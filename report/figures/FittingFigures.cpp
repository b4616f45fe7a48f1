#include "ReportFigures.h"

#include "ReportPainter.h"

bool DrawFittingFrame(ReportPagePainter&, const FrameRequest&)
{
    return false;
}
