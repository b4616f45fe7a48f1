#pragma once
// The frame set-up that the response-wave and fitting figures share: the
// graph context of a frame for its target, and a guard that gives the frame's
// DC back its background mode, mapping mode and clip when the figure is done.
#include "DC.h"
#include "GraphContext.h"

enum class ReportTarget;

// A context on dc with the output mode of the target: printer mode on paper,
// screen mode with the printer's scale in the preview, Word-picture mode in a
// picture. Frame and outer rectangle are rect.
GraphContext FrameContext(CDC* dc, ReportTarget target, const CRect& rect);

// Printer and preview: transparent background, optionally the anisotropic
// mapping with the scale the DC has, and optionally a clip region on the
// frame. Word pictures: the picture is already white, framed, clipped and
// transparent; only the mapping is switched. The destructor restores the
// background mode and the mapping and removes the clip region (not in Word
// pictures, whose clip belongs to the picture).
class FrameDcState {
public:
    FrameDcState(CDC& dc, ReportTarget target, const CRect& rect, bool anisotropic, bool clip);
    ~FrameDcState();
    // The clip region on the frame, for a figure that draws before it clips
    // (nothing in Word pictures).
    void ClipToFrame(const CRect& rect);
    FrameDcState(const FrameDcState&) = delete;
    FrameDcState& operator=(const FrameDcState&) = delete;

private:
    CDC& m_dc;
    bool m_word;
    int m_bkMode = 0;
    int m_mapMode = 0;
    bool m_mapped = false;
    CRgn m_region;
};

// The closing frame rectangle, drawn with the DC's current pen over a hollow
// brush. On paper and in the preview the frame's clip is removed first: the
// outline lies on the frame's own edge, which the clip would cut away.
void DrawFrameRectangle(CDC& dc, const CRect& rect, ReportTarget target);
