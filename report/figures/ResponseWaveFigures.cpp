#include "ReportFigures.h"

#include "ReportPainter.h"

bool DrawResponseWaveFrame(ReportPagePainter&, const FrameRequest&)
{
    return false;
}
