/*
 * Sets up and takes down the drawing state of a figure frame on paper, in the preview or in a Word
 * picture. FrameContext yields the graph context, while a FrameDcState changes the modes and clip
 * of the DC and undoes this when it goes out of scope. DrawFrameRectangle belongs at the end of a
 * figure, since it drops the clip.
 */
#include "FigureFrame.h"

#include "ReportPainter.h"

GraphContext FrameContext(CDC* dc, ReportTarget target, const CRect& rect)
{
    GraphContext ctx;
    ctx.dc = dc;
    switch (target) {
    case ReportTarget::Printer:
        ctx.SetPrinterMode();
        break;
    case ReportTarget::Preview:
        ctx.printScale = true;
        break;
    case ReportTarget::WordPicture:
        ctx.SetWordPictureMode();
        break;
    }
    ctx.frameRect = rect;
    ctx.outerRect = rect;
    return ctx;
}

FrameDcState::FrameDcState(CDC& dc, ReportTarget target, const CRect& rect, bool anisotropic, bool clip)
    : m_dc(dc), m_word(target == ReportTarget::WordPicture)
{
    if (!m_word)
        m_bkMode = dc.SetBkMode(TRANSPARENT);
    if (anisotropic) {
        m_mapMode = dc.SetMapMode(MM_ANISOTROPIC);
        m_mapped = true;
    }
    if (clip)
        ClipToFrame(rect);
}

void FrameDcState::ClipToFrame(const CRect& rect)
{
    if (m_word)
        return;
    // Clip regions are in device units, so the frame is converted with the mapping set by then; an
    // upward y axis can swap top and bottom, hence NormalizeRect.
    CRect device = rect;
    m_dc.LPtoDP(&device);
    device.NormalizeRect();
    m_region.CreateRectRgnIndirect(&device);
    m_dc.SelectClipRgn(&m_region);
}

FrameDcState::~FrameDcState()
{
    if (m_mapped && m_mapMode != 0)
        m_dc.SetMapMode(m_mapMode);
    if (!m_word) {
        m_dc.SetBkMode(m_bkMode);
        m_dc.SelectClipRgn(nullptr);
    }
}

void DrawFrameRectangle(CDC& dc, const CRect& rect, ReportTarget target)
{
    if (target != ReportTarget::WordPicture)
        dc.SelectClipRgn(nullptr);
    CGdiObject* old = dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    dc.SelectObject(old);
}
