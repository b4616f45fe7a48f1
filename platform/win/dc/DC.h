#pragma once
// A device context in the manner of GDI's, so that drawing code keeps GDI's
// coordinate rules: logical coordinates mapped to the device by the mapping mode
// (pixels with y down, twips with y up, or window and viewport extents), pens,
// brushes and fonts selected in and out, text aligned to its reference point,
// clip regions in device units.
//
// Two back ends, which can also run together: painting through a QPainter (on a
// QImage, a QPdfWriter or QPrinter, a widget, or a bitmap selected into a memory
// context), and recording every drawing call into a DcRecord.
//
// Device coordinates are rounded to whole device pixels as GDI rounds them, so a
// rendering and a recording agree pixel for pixel. Text follows GDI's compatible
// graphics mode: the escapement turns the baseline from the logical x axis
// towards logical -y, so it turns with the mapping's y direction (2700 reads
// downward on a y-down device and upward under a y-up mapping), and glyphs stay
// upright and are never mirrored.
#include "DcRecord.h"
#include "GdiObject.h"

#include <memory>

class QImage;
class QPaintDevice;
class QPainter;
class QPointF;

class CDC {
public:
    // No device yet: CreateCompatibleDC makes it a memory context.
    CDC();
    // Paints on the device through a painter of its own, for the life of the context.
    explicit CDC(QPaintDevice* device);
    // Paints through a painter the caller holds (a widget's paint event); the
    // painter's state is restored when the context goes.
    explicit CDC(QPainter* painter);
    // Records only: a device of width x height pixels at the given resolution.
    CDC(DcRecord* record, int width, int height, int dpiX = 96, int dpiY = 96);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Also log the calls of this context (and of memory contexts made from it).
    void SetRecord(DcRecord* record);

    // A memory context with the resolution (and the record) of ref, holding a
    // 1 x 1 bitmap until one is selected. False when this context has a device.
    BOOL CreateCompatibleDC(CDC* ref);
    BOOL DeleteDC();
    // Pages of a printer or PDF device: a StartPage after an EndPage begins a new page.
    BOOL StartPage();
    BOOL EndPage();

    int GetDeviceCaps(int index) const;

    // Mapping.
    int SetMapMode(int mode);
    int GetMapMode() const { return mapMode_; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(const CPoint& p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const { return windowOrg_; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(const CPoint& p) { return SetViewportOrg(p.x, p.y); }
    // Extents change only in MM_ANISOTROPIC; zero extents are refused.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(const CSize& s) { return SetWindowExt(s.cx, s.cy); }
    CSize GetWindowExt() const { return windowExt_; }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(const CSize& s) { return SetViewportExt(s.cx, s.cy); }
    CSize GetViewportExt() const { return viewportExt_; }
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;

    // Objects. Each returns what was selected before (null when the object is
    // not created or does not fit this context).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return pen_; }
    CBrush* GetCurrentBrush() const { return brush_; }
    CFont* GetCurrentFont() const { return font_; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return textColor_; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return bkColor_; }
    int SetBkMode(int mode);
    int GetBkMode() const { return bkMode_; }
    UINT SetTextAlign(UINT align);
    UINT GetTextAlign() const { return textAlign_; }

    // Clipping, in device units for regions.
    int SelectClipRgn(CRgn* region);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    // The clip box (the device when there is no clip) in logical units.
    int GetClipBox(LPRECT rect) const;
    bool HasClip() const { return clipped_; }

    // Drawing, in logical units.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(const CPoint& p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(const CPoint& p) { return LineTo(p.x, p.y); }
    BOOL Polyline(const CPoint* points, int count);
    BOOL Polygon(const CPoint* points, int count);
    // Outlined with the pen, filled with the brush; the right and bottom device
    // edges are excluded.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    void FillRect(LPCRECT rect, CBrush* brush);
    // This also leaves the background colour set to color, so text drawn next
    // sits on the same colour.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    BOOL TextOut(int x, int y, const QString& text);
    // Width and cell height of the text in the selected font, in logical units.
    CSize GetTextExtent(const QString& text) const;
    // Copies pixels of src's bitmap (SRCCOPY only); both rectangles logical.
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);

private:
    struct TextFace;

    void InitState();
    void BeginPainting(QPaintDevice* device);
    void EndPainting();
    void ApplyPainterDefaults();
    void ApplyClip();
    double ToDeviceX(double x) const;
    double ToDeviceY(double y) const;
    CPoint ToDevice(int x, int y) const;
    std::vector<CPoint> ToDevice(const std::vector<CPoint>& logical) const;
    CRect ToDeviceRect(int left, int top, int right, int bottom) const;
    double ScaleX() const;
    double ScaleY() const;
    TextFace Realize(const LOGFONT& font) const;
    void Record(const char* op, std::vector<CPoint> logical, std::vector<CPoint> device,
        const QString& text = QString(), CSize extent = CSize());
    void StrokeDevice(const std::vector<CPoint>& device, bool closed);

    QPainter* painter_ = nullptr;          // the active painter, own or the caller's
    std::unique_ptr<QPainter> ownPainter_;
    bool externalPainter_ = false;
    QPaintDevice* device_ = nullptr;
    std::shared_ptr<QImage> target_;       // the pixels of the selected bitmap
    bool memory_ = false;
    bool pageEnded_ = false;
    int width_ = 0;
    int height_ = 0;
    int dpiX_ = 96;
    int dpiY_ = 96;
    DcRecord* record_ = nullptr;
    int dcId_ = 0;

    int mapMode_ = MM_TEXT;
    CPoint windowOrg_;
    CPoint viewportOrg_;
    CSize windowExt_{1, 1};
    CSize viewportExt_{1, 1};

    CPen* pen_ = nullptr;
    CBrush* brush_ = nullptr;
    CFont* font_ = nullptr;
    CBitmap* bitmap_ = nullptr;
    std::unique_ptr<CBitmap> defaultBitmap_;
    LOGPEN penState_;
    LOGBRUSH brushState_;
    LOGFONT fontState_;
    COLORREF textColor_ = RGB(0, 0, 0);
    COLORREF bkColor_ = RGB(255, 255, 255);
    int bkMode_ = OPAQUE;
    UINT textAlign_ = TA_LEFT | TA_TOP;
    bool clipped_ = false;
    CRect clip_;
    CPoint current_;
};
