/*
 * Fills in the descriptions and pixels behind the drawing objects and hands out the shared stock
 * ones. A Create function that can refuse its input does so before it stores anything, so a failed
 * call leaves the object as it was. Success sets the created mark and DeleteObject clears it; of
 * these classes only the bitmap has something to release.
 */
#include "GdiObject.h"
#include "DC.h"

#include <QImage>
#include <cstdlib>

// A second call returns FALSE because the first cleared created_. Pens, brushes, fonts and regions
// keep their description afterwards, since the base Release is empty.
BOOL CGdiObject::DeleteObject()
{
    if (stock_ || !created_)
        return FALSE;
    Release();
    created_ = false;
    return TRUE;
}

CGdiObject* GetStockObject(int index)
{
    static CPen whitePen(PS_SOLID, 0, RGB(255, 255, 255));
    static CPen blackPen(PS_SOLID, 0, RGB(0, 0, 0));
    static CPen nullPen(PS_NULL, 0, RGB(0, 0, 0));
    static CBrush whiteBrush(RGB(255, 255, 255));
    static CBrush blackBrush(RGB(0, 0, 0));
    static CBrush nullBrush = [] {
        CBrush b;
        LOGBRUSH lb;
        lb.lbStyle = BS_NULL;
        b.CreateBrushIndirect(&lb);
        return b;
    }();
    static CFont systemFont = [] {
        CFont f;
        LOGFONT lf;
        lf.lfWeight = FW_BOLD;
        lf.lfFaceName = QStringLiteral("System");
        f.CreateFontIndirect(&lf);
        return f;
    }();
    CGdiObject* object = nullptr;
    switch (index) {
    case WHITE_PEN: object = &whitePen; break;
    case BLACK_PEN: object = &blackPen; break;
    case NULL_PEN: object = &nullPen; break;
    case WHITE_BRUSH: object = &whiteBrush; break;
    case BLACK_BRUSH: object = &blackBrush; break;
    case NULL_BRUSH: object = &nullBrush; break;
    case SYSTEM_FONT: object = &systemFont; break;
    default: return nullptr;
    }
    // Marked on each lookup, once unknown indices have returned, so that DeleteObject refuses the
    // object from then on.
    object->stock_ = true;
    return object;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL)
        return FALSE;
    pen_.lopnStyle = style;
    pen_.lopnWidth = width < 0 ? 0 : width;
    // Only the three colour bytes are kept, so two pens that differ just in the top byte compare
    // equal.
    pen_.lopnColor = color & 0x00FFFFFF;
    SetCreated();
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    brush_.lbStyle = BS_SOLID;
    brush_.lbColor = color & 0x00FFFFFF;
    SetCreated();
    return TRUE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush || (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL))
        return FALSE;
    brush_ = *brush;
    brush_.lbColor &= 0x00FFFFFF;
    SetCreated();
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
    BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const QString& faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.lfFaceName = faceName;
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return FALSE;
    font_ = *font;
    SetCreated();
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const QString& faceName, CDC* dc)
{
    // Device pixels of the size, then their length in dc's logical units.
    const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    const long long scaled = static_cast<long long>(dpi) * pointSize;
    // Tenths of a point are 1/720 inch. Half the divisor is added away from zero to round: 90 at
    // 96 pixels an inch gives (8640 + 360) / 720 = 12.
    const int pixels = static_cast<int>((scaled + (scaled >= 0 ? 360 : -360)) / 720);
    int height = pixels;
    if (dc) {
        // Two points are converted and subtracted so that the origins of the mapping cancel out,
        // leaving a pure length: 12 pixels become 180 units in MM_TWIPS.
        CPoint pts[2] = {CPoint(0, 0), CPoint(0, pixels)};
        dc->DPtoLP(pts, 2);
        height = pts[1].y - pts[0].y;
    }
    LOGFONT lf;
    // A negative height asks for the character height. The sign of the difference depends on which
    // way logical y runs, hence the absolute value.
    lf.lfHeight = -std::abs(height);
    lf.lfFaceName = faceName;
    return CreateFontIndirect(&lf);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    rect_ = CRect(left, top, right, bottom);
    // The corners may come in any order: (96, 96, 10, 10) is kept as (10, 10, 96, 96).
    rect_.NormalizeRect();
    SetCreated();
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    if (!rect)
        return FALSE;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

CBitmap::CBitmap() : CGdiObject(Kind::Bitmap) {}
CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    // Built in a local and moved into image_ only at the end, so a failed allocation keeps the
    // former pixels.
    auto image = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull())
        return FALSE;
    image->fill(Qt::black);
    const int dpiX = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int dpiY = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Qt stores dots per metre: 96 / 0.0254 rounds to 3780.
    image->setDotsPerMeterX(qRound(dpiX / 0.0254));
    image->setDotsPerMeterY(qRound(dpiY / 0.0254));
    image_ = std::move(image);
    SetCreated();
    return TRUE;
}

CSize CBitmap::GetSize() const
{
    // The size is 0 x 0 before creation and again after DeleteObject.
    return image_ ? CSize(image_->width(), image_->height()) : CSize();
}

void CBitmap::Release()
{
    // A device context that still draws into the pixels keeps them alive.
    image_.reset();
}
