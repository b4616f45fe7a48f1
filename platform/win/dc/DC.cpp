/*
 * Turns GDI-style calls in logical units into whole device pixels, then logs them, paints them
 * through Qt, or does both. A drawing call maps its points with the current origins and extents,
 * passes them to Record, and paints only while painter_ is set, so a context that just records
 * does the same arithmetic. Selecting a pen, brush or font copies its description into penState_,
 * brushState_ or fontState_, and painting and recording read those copies. BeginPainting and
 * EndPainting bracket the use of a painter, and a change of bitmap must go through both.
 */
#include "DC.h"
#include "ColorRef.h"
#include "GdiFont.h"

#include "Saturate.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <utility>
#include <cmath>

namespace {

// GDI rounds mapped coordinates to the nearest device unit, within the
// device-coordinate range.
int RoundToDevice(double v)
{
    // Halves round towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2, so moving a shape
    // by whole pixels does not change how its edges round.
    return SaturateToDeviceCoord(std::floor(v + 0.5));
}

double SignOf(double v)
{
    return v < 0 ? -1.0 : 1.0;
}

} // namespace

// A font realised for the current mapping: its em in device pixels and the
// horizontal stretch that gives the asked-for character width.
struct CDC::TextFace {
    // Borrowed from ResolveFont, so it must outlive the face.
    const ResolvedFont* font = nullptr;
    double em = 0;
    double stretch = 1;
};

CDC::CDC()
{
    InitState();
}

CDC::CDC(QPaintDevice* device)
{
    InitState();
    if (device)
        BeginPainting(device);
}

// An inactive painter is ignored and leaves a context with no device. The save comes before the
// defaults are applied, so that the restore in EndPainting also undoes the render hints.
CDC::CDC(QPainter* painter)
{
    InitState();
    if (painter && painter->isActive()) {
        painter_ = painter;
        externalPainter_ = true;
        device_ = painter->device();
        width_ = device_->width();
        height_ = device_->height();
        dpiX_ = device_->logicalDpiX();
        dpiY_ = device_->logicalDpiY();
        painter_->save();
        ApplyPainterDefaults();
    }
}

CDC::CDC(DcRecord* record, int width, int height, int dpiX, int dpiY)
{
    InitState();
    width_ = width;
    height_ = height;
    dpiX_ = dpiX > 0 ? dpiX : 96;
    dpiY_ = dpiY > 0 ? dpiY : 96;
    SetRecord(record);
}

// The painter has to end before the members go: target_ is declared after ownPainter_ and would
// otherwise be destroyed first, taking the image from under an active painter.
CDC::~CDC()
{
    EndPainting();
}

// Sets the objects and their copied descriptions together, since drawing reads the copies and
// SelectObject returns the pointers.
void CDC::InitState()
{
    pen_ = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    brush_ = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    font_ = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
    penState_ = pen_->GetLogPen();
    brushState_ = brush_->GetLogBrush();
    fontState_ = font_->GetLogFont();
}

// Size and resolution are taken from the device, replacing earlier values; a resolution of zero or
// less becomes 96. If the painter cannot begin, painter_ stays null and drawing calls still record
// but paint nothing.
void CDC::BeginPainting(QPaintDevice* device)
{
    device_ = device;
    width_ = device->width();
    height_ = device->height();
    dpiX_ = device->logicalDpiX() > 0 ? device->logicalDpiX() : 96;
    dpiY_ = device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    ownPainter_ = std::make_unique<QPainter>();
    if (ownPainter_->begin(device)) {
        painter_ = ownPainter_.get();
        ApplyPainterDefaults();
        // A new QPainter starts without a clip, so the context's clip is put back here; this
        // carries it across a change of bitmap.
        ApplyClip();
    } else {
        ownPainter_.reset();
        painter_ = nullptr;
    }
}

void CDC::EndPainting()
{
    // A caller's painter is only restored, matching the save in the constructor, and is never
    // ended here. Clearing the pointers afterwards makes a second call harmless.
    if (externalPainter_ && painter_) {
        painter_->restore();
    } else if (ownPainter_) {
        ownPainter_->end();
        ownPainter_.reset();
    }
    painter_ = nullptr;
    externalPainter_ = false;
    device_ = nullptr;
}

void CDC::ApplyPainterDefaults()
{
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// The rectangle is already in device pixels and replaces the painter's clip instead of narrowing
// it, because clip_ holds the full result of earlier intersections.
void CDC::ApplyClip()
{
    if (!painter_)
        return;
    if (clipped_)
        painter_->setClipRect(QRect(clip_.left, clip_.top, clip_.Width(), clip_.Height()), Qt::ReplaceClip);
    else
        painter_->setClipping(false);
}

void CDC::SetRecord(DcRecord* record)
{
    record_ = record;
    // Each attachment takes a fresh id, so calls from a memory context can be told apart from
    // those of the context it was made from. Passing null stops the logging.
    if (record_)
        dcId_ = record_->NewDcId();
}

BOOL CDC::CreateCompatibleDC(CDC* ref)
{
    if (painter_ || memory_ || device_)
        return FALSE;
    memory_ = true;
    if (ref) {
        dpiX_ = ref->dpiX_;
        dpiY_ = ref->dpiY_;
        if (ref->record_)
            SetRecord(ref->record_);
    }
    // The resolution and record are set before this, because the bitmap is created from this
    // context. target_ shares ownership of the pixels, which keeps them alive while the painter
    // uses them.
    defaultBitmap_ = std::make_unique<CBitmap>();
    defaultBitmap_->CreateCompatibleBitmap(this, 1, 1);
    bitmap_ = defaultBitmap_.get();
    target_ = bitmap_->image_;
    BeginPainting(target_.get());
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Painting ends first because the painter still refers to the image released below.
    EndPainting();
    target_.reset();
    bitmap_ = nullptr;
    defaultBitmap_.reset();
    memory_ = false;
    return TRUE;
}

BOOL CDC::StartPage()
{
    // The first page exists once painting has begun, so newPage is asked for only after an
    // EndPage. On failure pageEnded_ stays true, and the next StartPage tries again.
    if (pageEnded_) {
        auto* paged = dynamic_cast<QPagedPaintDevice*>(device_);
        if (!paged || !paged->newPage())
            return FALSE;
        pageEnded_ = false;
    }
    return TRUE;
}

BOOL CDC::EndPage()
{
    pageEnded_ = true;
    return TRUE;
}

// An index without a case gives 0.
int CDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case LOGPIXELSX: return dpiX_;
    case LOGPIXELSY: return dpiY_;
    case HORZRES: return width_;
    case VERTRES: return height_;
    default: return 0;
    }
}

// ---- Mapping ------------------------------------------------------------------

int CDC::SetMapMode(int mode)
{
    const int previous = mapMode_;
    switch (mode) {
    case MM_TEXT:
        windowExt_ = CSize(1, 1);
        viewportExt_ = CSize(1, 1);
        break;
    // 1440 units span one inch and the negative height turns y upward. At 96 dpi, the logical
    // point (720, 720) lands 48 pixels right of the viewport origin and 48 above it.
    case MM_TWIPS:
        windowExt_ = CSize(1440, 1440);
        viewportExt_ = CSize(dpiX_, -dpiY_);
        break;
    case MM_ANISOTROPIC:
        break; // keeps the scale the context has
    // Other modes are refused with 0, leaving mode and extents as they were.
    default:
        return 0;
    }
    mapMode_ = mode;
    return previous;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return std::exchange(windowOrg_, CPoint(x, y));
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(viewportOrg_, CPoint(x, y));
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    const CSize previous = windowExt_;
    // Both extents serve as divisors, here and in DPtoLP, so a zero must never be stored. A
    // refused call still returns the current extent, which then has not changed.
    if (mapMode_ == MM_ANISOTROPIC && cx != 0 && cy != 0)
        windowExt_ = CSize(cx, cy);
    return previous;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    const CSize previous = viewportExt_;
    if (mapMode_ == MM_ANISOTROPIC && cx != 0 && cy != 0)
        viewportExt_ = CSize(cx, cy);
    return previous;
}

double CDC::ScaleX() const
{
    return static_cast<double>(viewportExt_.cx) / windowExt_.cx;
}

double CDC::ScaleY() const
{
    return static_cast<double>(viewportExt_.cy) / windowExt_.cy;
}

double CDC::ToDeviceX(double x) const
{
    // Multiplying before dividing keeps exact ratios exact: 15 twips at 96 dpi give 15 * 96 / 1440
    // = 1 pixel. The arithmetic is in double, so the fraction survives until ToDevice rounds it.
    return (x - windowOrg_.x) * viewportExt_.cx / windowExt_.cx + viewportOrg_.x;
}

double CDC::ToDeviceY(double y) const
{
    return (y - windowOrg_.y) * viewportExt_.cy / windowExt_.cy + viewportOrg_.y;
}

CPoint CDC::ToDevice(int x, int y) const
{
    return CPoint(RoundToDevice(ToDeviceX(x)), RoundToDevice(ToDeviceY(y)));
}

std::vector<CPoint> CDC::ToDevice(const std::vector<CPoint>& logical) const
{
    std::vector<CPoint> device;
    device.reserve(logical.size());
    for (const CPoint& p : logical)
        device.push_back(ToDevice(p.x, p.y));
    return device;
}

// Corners are rounded separately, so rectangles that share a logical edge share a device edge.
// Normalizing is needed because a y-up mapping swaps top and bottom, and the drawing code expects
// positive sizes.
CRect CDC::ToDeviceRect(int left, int top, int right, int bottom) const
{
    CRect r(ToDevice(left, top), ToDevice(right, bottom));
    r.NormalizeRect();
    return r;
}

void CDC::LPtoDP(LPPOINT points, int count) const
{
    for (int i = 0; i < count; ++i)
        points[i] = ToDevice(points[i].x, points[i].y);
}

// Unlike ToDeviceRect this keeps the corners in their given roles, so top may exceed bottom after
// a y-up mapping.
void CDC::LPtoDP(LPRECT rect) const
{
    const CPoint a = ToDevice(rect->left, rect->top);
    const CPoint b = ToDevice(rect->right, rect->bottom);
    *rect = CRect(a, b);
}

// Inverts ToDevice, with the extents exchanged and the origins in opposite roles. A round trip can
// lose detail: at 96 dpi one pixel is 15 twips, so 20 twips map to pixel 1 and come back as 15.
void CDC::DPtoLP(LPPOINT points, int count) const
{
    for (int i = 0; i < count; ++i) {
        const double x = (points[i].x - viewportOrg_.x) * static_cast<double>(windowExt_.cx) / viewportExt_.cx + windowOrg_.x;
        const double y = (points[i].y - viewportOrg_.y) * static_cast<double>(windowExt_.cy) / viewportExt_.cy + windowOrg_.y;
        points[i] = CPoint(RoundToDevice(x), RoundToDevice(y));
    }
}

void CDC::DPtoLP(LPRECT rect) const
{
    CPoint pts[2] = {rect->TopLeft(), rect->BottomRight()};
    DPtoLP(pts, 2);
    *rect = CRect(pts[0], pts[1]);
}

// ---- Objects --------------------------------------------------------------------

namespace {

// Selects next in place of current, keeping a copy of what it draws with.
template <class T, class State>
T* Reselect(T*& current, State& state, T* next, const State& (T::*get)() const)
{
    // A null or uncreated object leaves the selection untouched. The description is copied on
    // selection, so drawing does not read the object again.
    if (!next || !next->IsCreated())
        return nullptr;
    state = (next->*get)();
    return std::exchange(current, next);
}

} // namespace

CPen* CDC::SelectObject(CPen* pen)
{
    return Reselect(pen_, penState_, pen, &CPen::GetLogPen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return Reselect(brush_, brushState_, brush, &CBrush::GetLogBrush);
}

CFont* CDC::SelectObject(CFont* font)
{
    return Reselect(font_, fontState_, font, &CFont::GetLogFont);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Only a memory context takes a bitmap, as its pixels become the device itself.
    if (!memory_ || !bitmap || !bitmap->IsCreated() || !bitmap->image_)
        return nullptr;
    CBitmap* previous = bitmap_;
    // The old painter must finish before target_ lets go of its image. BeginPainting then adopts
    // the new bitmap's size and reapplies the clip.
    EndPainting();
    bitmap_ = bitmap;
    target_ = bitmap->image_;
    BeginPainting(target_.get());
    return previous;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    switch (object->GetKind()) {
    case CGdiObject::Kind::Pen: return SelectObject(static_cast<CPen*>(object));
    case CGdiObject::Kind::Brush: return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Font: return SelectObject(static_cast<CFont*>(object));
    case CGdiObject::Kind::Bitmap: return SelectObject(static_cast<CBitmap*>(object));
    // Regions are set through SelectClipRgn, which has its own return codes.
    case CGdiObject::Kind::Region: return nullptr;
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return SelectObject(GetStockObject(index));
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    // Drops the top byte, so 0xFF112233 is stored as 0x00112233.
    return std::exchange(textColor_, color & 0x00FFFFFF);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return std::exchange(bkColor_, color & 0x00FFFFFF);
}

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int previous = bkMode_;
    bkMode_ = mode;
    return previous;
}

UINT CDC::SetTextAlign(UINT align)
{
    return std::exchange(textAlign_, align);
}

// ---- Clipping ---------------------------------------------------------------------

int CDC::SelectClipRgn(CRgn* region)
{
    if (region && !region->IsCreated())
        return RGN_ERROR;
    clipped_ = region != nullptr;
    // Only the region's bounding box is kept, and it is not mapped, since regions are in device
    // units. Null removes the clip, whereas an empty region keeps clipped_ true and shuts out all
    // drawing.
    clip_ = region ? region->GetRgnBox() : CRect();
    ApplyClip();
    Record("SelectClipRgn", {}, clipped_ ? std::vector<CPoint>{clip_.TopLeft(), clip_.BottomRight()}
                                         : std::vector<CPoint>{});
    return clipped_ && clip_.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    const CRect r = ToDeviceRect(left, top, right, bottom);
    // Without a clip, the whole device is the starting area.
    const CRect base = clipped_ ? clip_ : CRect(0, 0, width_, height_);
    CRect cut(std::max(r.left, base.left), std::max(r.top, base.top),
        std::min(r.right, base.right), std::min(r.bottom, base.bottom));
    // Disjoint rectangles give a right edge left of the left edge: columns 0 to 10 cut with 20 to
    // 30 give left 20 and right 10. Collapsing this to zero size keeps negative widths out of
    // clip_.
    if (cut.IsRectEmpty())
        cut = CRect(cut.left, cut.top, cut.left, cut.top);
    clipped_ = true;
    clip_ = cut;
    ApplyClip();
    Record("IntersectClipRect", {CPoint(left, top), CPoint(right, bottom)},
        {clip_.TopLeft(), clip_.BottomRight()});
    return clip_.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::GetClipBox(LPRECT rect) const
{
    const CRect box = clipped_ ? clip_ : CRect(0, 0, width_, height_);
    CRect logical = box;
    DPtoLP(&logical);
    *rect = logical;
    // Emptiness is judged on the device box, because the logical one may be upside down under a
    // y-up mapping.
    return box.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

// ---- Recording ------------------------------------------------------------------

void CDC::Record(const char* op, std::vector<CPoint> logical, std::vector<CPoint> device,
    const QString& text, CSize extent)
{
    // Drawing methods call this before they paint, so a call is logged even when nothing reaches a
    // painter. The entry copies the current state, and later selections do not alter it.
    if (!record_)
        return;
    DcCall c;
    c.op = op;
    c.dc = dcId_;
    c.points = std::move(logical);
    c.device = std::move(device);
    c.text = text;
    c.extent = extent;
    c.pen = penState_;
    c.brush = brushState_;
    c.font = fontState_;
    c.textAlign = textAlign_;
    c.bkMode = bkMode_;
    c.textColor = textColor_;
    c.bkColor = bkColor_;
    c.mapMode = mapMode_;
    c.clipped = clipped_;
    c.clip = clip_;
    record_->calls.push_back(std::move(c));
}

// ---- Lines and shapes -------------------------------------------------------------

namespace {

// A pen in device pixels. Widths 0 and 1 are one pixel; wider pens scale with
// the mapping and have round ends, as GDI's geometric pens do.
QPen MakePen(const LOGPEN& lp, double scale, bool opaqueGaps, COLORREF bk)
{
    if (lp.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    // Widths are logical and follow the horizontal scale alone. At 96 dpi in twips, a width of 30
    // becomes 2 pixels.
    const double width = lp.lopnWidth <= 1 ? 1.0 : std::max(1.0, std::round(lp.lopnWidth * scale));
    QPen pen(opaqueGaps ? ToQColor(bk) : ToQColor(lp.lopnColor));
    pen.setWidthF(width);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    // The pass for opaque gaps skips the pattern and gives a solid line in the background colour,
    // to lie under the dashes.
    if (!opaqueGaps && (lp.lopnStyle == PS_DOT || lp.lopnStyle == PS_DASH)) {
        const double m = std::max(1.0, width / 2);
        double on = (lp.lopnStyle == PS_DOT ? 2.0 : 12.0) * m;
        double off = (lp.lopnStyle == PS_DOT ? 2.0 : 4.0) * m;
        if (width > 1) { // round caps reach half a width into each gap
            // For a dash of width 4, m is 2, so on is 24 and off is 8. The caps add 2 pixels at
            // each end, so on shrinks to 20 and off grows to 12. A wide dot shrinks to nothing,
            // and the 0.01 leaves a sliver that the caps turn into a round dot.
            on = std::max(0.01, on - width);
            off += width;
        }
        // Qt counts dash lengths in pen widths, hence the division: 20 and 12 at width 4 become 5
        // and 3.
        pen.setDashPattern({on / width, off / width});
    }
    return pen;
}

QBrush MakeBrush(const LOGBRUSH& lb)
{
    if (lb.lbStyle == BS_NULL)
        return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(lb.lbColor));
}

QPolygon ToPolygon(const std::vector<CPoint>& pts)
{
    QPolygon poly(static_cast<int>(pts.size()));
    for (size_t i = 0; i < pts.size(); ++i)
        poly.setPoint(static_cast<int>(i), pts[i].x, pts[i].y);
    return poly;
}

} // namespace

void CDC::StrokeDevice(const std::vector<CPoint>& device, bool closed)
{
    if (!painter_ || penState_.lopnStyle == PS_NULL)
        return;
    const QPolygon poly = ToPolygon(device);
    const double scale = std::fabs(ScaleX());
    const bool styled = penState_.lopnStyle == PS_DOT || penState_.lopnStyle == PS_DASH;
    painter_->setBrush(Qt::NoBrush);
    // In opaque mode the gaps of a styled pen show the background colour.
    for (int pass = styled && bkMode_ == OPAQUE ? 0 : 1; pass < 2; ++pass) {
        // Pass 0 lays the solid background line and pass 1 the pen itself over it; solid pens and
        // transparent mode start at pass 1.
        painter_->setPen(MakePen(penState_, scale, pass == 0, bkColor_));
        if (closed)
            painter_->drawPolygon(poly);
        else
            painter_->drawPolyline(poly);
    }
}

// Paints nothing. The position is stored in logical units, so a mapping change before LineTo also
// moves the line's starting point.
CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = current_;
    current_ = CPoint(x, y);
    Record("MoveTo", {current_}, {ToDevice(x, y)});
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = current_;
    const std::vector<CPoint> device{ToDevice(from.x, from.y), ToDevice(x, y)};
    Record("LineTo", {from, CPoint(x, y)}, device);
    StrokeDevice(device, false);
    current_ = CPoint(x, y);
    return TRUE;
}

// The current position is neither used nor moved.
BOOL CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    std::vector<CPoint> logical(points, points + count);
    std::vector<CPoint> device = ToDevice(logical);
    Record("Polyline", logical, device);
    StrokeDevice(device, false);
    return TRUE;
}

BOOL CDC::Polygon(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    std::vector<CPoint> logical(points, points + count);
    std::vector<CPoint> device = ToDevice(logical);
    Record("Polygon", logical, device);
    // The fill goes first and without a pen, so the outline lies on top. Under the odd-even rule,
    // areas that a self-crossing outline encloses twice stay unfilled.
    if (painter_ && brushState_.lbStyle != BS_NULL) {
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(MakeBrush(brushState_));
        painter_->drawPolygon(ToPolygon(device), Qt::OddEvenFill);
    }
    StrokeDevice(device, true);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    const CRect r = ToDeviceRect(left, top, right, bottom);
    Record("Rectangle", {CPoint(left, top), CPoint(right, bottom)}, {r.TopLeft(), r.BottomRight()});
    // An empty rectangle is recorded but not drawn, and still counts as success.
    if (!painter_ || r.IsRectEmpty())
        return TRUE;
    if (brushState_.lbStyle != BS_NULL)
        painter_->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), MakeBrush(brushState_));
    // The outline runs along the last pixels inside the rectangle.
    const int l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
    // In MM_TEXT, Rectangle(0, 0, 10, 5) fills columns 0 to 9 and rows 0 to 4, and its outline
    // runs from (0, 0) to (9, 4).
    StrokeDevice({CPoint(l, t), CPoint(rr, t), CPoint(rr, b), CPoint(l, b)}, true);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    const CRect r = ToDeviceRect(left, top, right, bottom);
    Record("Ellipse", {CPoint(left, top), CPoint(right, bottom)}, {r.TopLeft(), r.BottomRight()});
    if (!painter_ || r.IsRectEmpty())
        return TRUE;
    // One less each way, because Qt's outline reaches one pixel past the box's width and height;
    // this holds a thin outline inside the rectangle.
    const QRect box(r.left, r.top, r.Width() - 1, r.Height() - 1);
    if (brushState_.lbStyle != BS_NULL) {
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(MakeBrush(brushState_));
        painter_->drawEllipse(box);
    }
    if (penState_.lopnStyle != PS_NULL) {
        painter_->setBrush(Qt::NoBrush);
        painter_->setPen(MakePen(penState_, std::fabs(ScaleX()), false, bkColor_));
        painter_->drawEllipse(box);
    }
    return TRUE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (!rect || !brush || !brush->IsCreated())
        return;
    const CRect r = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    // The brush stands in only for this call, so that Record logs the one really used; the
    // selected brush must be back in place before returning.
    const LOGBRUSH saved = brushState_;
    brushState_ = brush->GetLogBrush();
    Record("FillRect", {rect->TopLeft(), rect->BottomRight()}, {r.TopLeft(), r.BottomRight()});
    if (painter_ && brushState_.lbStyle != BS_NULL && !r.IsRectEmpty())
        painter_->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), MakeBrush(brushState_));
    brushState_ = saved;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (!rect)
        return;
    // Set before Record, so the log entry already carries the new background colour.
    SetBkColor(color);
    const CRect r = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    Record("FillSolidRect", {rect->TopLeft(), rect->BottomRight()}, {r.TopLeft(), r.BottomRight()});
    if (painter_ && !r.IsRectEmpty())
        painter_->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), ToQColor(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    const CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

// ---- Text -------------------------------------------------------------------------

CDC::TextFace CDC::Realize(const LOGFONT& lf) const
{
    TextFace face;
    face.font = &ResolveFont(lf);
    const double sy = std::fabs(ScaleY());
    const double sx = std::fabs(ScaleX());
    const double cellPerEm = face.font->ascent + face.font->descent;
    // A positive height is that of the whole cell, so it is divided by ascent plus descent: 20
    // pixels at 1.25 per em give an em of 16. A negative height is the em itself, and zero means
    // 12 points, 16 pixels at 96 dpi.
    if (lf.lfHeight > 0)
        face.em = std::max(1.0, std::round(lf.lfHeight * sy)) / cellPerEm;
    else if (lf.lfHeight < 0)
        face.em = std::max(1.0, std::round(-static_cast<double>(lf.lfHeight) * sy));
    else
        face.em = dpiY_ * 12.0 / 72.0;
    if (lf.lfWidth != 0) {
        const double width = std::max(1.0, std::round(std::fabs(static_cast<double>(lf.lfWidth)) * sx));
        // With an em of 20, a halfWidth of 0.5 and a wanted width of 8, the stretch is 8 / 10 =
        // 0.8.
        face.stretch = width / (face.font->halfWidth * face.em);
    }
    return face;
}

CSize CDC::GetTextExtent(const QString& text) const
{
    const TextFace face = Realize(fontState_);
    // Text is measured at the reference size and scaled by k, then divided by the mapping scale to
    // return to logical units. Empty text has no width but keeps the cell height.
    const double k = face.em / kReferencePixels;
    const double advance = QFontMetricsF(face.font->reference).horizontalAdvance(text) * k * face.stretch;
    const double cell = (face.font->ascent + face.font->descent) * face.em;
    return CSize(RoundToDevice(advance / std::fabs(ScaleX())), RoundToDevice(cell / std::fabs(ScaleY())));
}

BOOL CDC::TextOut(int x, int y, const QString& text)
{
    const CPoint at = ToDevice(x, y);
    Record("TextOut", {CPoint(x, y)}, {at}, text, record_ ? GetTextExtent(text) : CSize());
    if (!painter_ || text.isEmpty())
        return TRUE;

    const TextFace face = Realize(fontState_);
    const double k = face.em / kReferencePixels;
    // The baseline runs along the logical direction (cos, -sin) of the
    // escapement, mapped to the device by the signs of the mapping.
    const double theta = fontState_.lfEscapement / 10.0 * 3.141592653589793 / 180.0;
    // An escapement of 2700 is 270 degrees, with sine -1. On a y-down device uy is 1 and the angle
    // 90, reading downward; a y-up mapping gives -90, reading upward.
    const double ux = SignOf(ScaleX()) * std::cos(theta);
    const double uy = -SignOf(ScaleY()) * std::sin(theta);
    const double angle = std::atan2(uy, ux) * 180.0 / 3.141592653589793;

    const QFont& font = face.font->reference;
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    const double ascent = face.font->ascent * kReferencePixels;
    const double descent = face.font->descent * kReferencePixels;
    // Offsets are in reference pixels, before scaling, so they follow the text's own direction
    // once it is turned.
    double ox = 0;
    // TA_CENTER contains the TA_RIGHT bit, as TA_BASELINE contains TA_BOTTOM, so the wider value
    // must be compared in full and first.
    if ((textAlign_ & TA_CENTER) == TA_CENTER)
        ox = -advance / 2;
    else if (textAlign_ & TA_RIGHT)
        ox = -advance;
    double oy = ascent;
    if ((textAlign_ & TA_BASELINE) == TA_BASELINE)
        oy = 0;
    else if (textAlign_ & TA_BOTTOM)
        oy = -descent;

    painter_->save();
    QTransform t;
    // Qt applies these to a point in reverse: scale, turn, then move. The stretch therefore runs
    // along the baseline, and the reference point stays at the given position.
    t.translate(at.x, at.y);
    t.rotate(angle);
    t.scale(k * face.stretch, k);
    // Combining keeps any transform the caller's painter already has.
    painter_->setTransform(t, true);
    // The background covers the full cell and turns with the text, as it is drawn under the same
    // transform.
    if (bkMode_ == OPAQUE)
        painter_->fillRect(QRectF(ox, oy - ascent, advance, ascent + descent), ToQColor(bkColor_));
    painter_->setFont(font);
    painter_->setPen(ToQColor(textColor_));
    painter_->drawText(QPointF(ox, oy), text);
    painter_->restore();
    return TRUE;
}

// ---- Bitmaps ----------------------------------------------------------------------

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    if (!src || rop != SRCCOPY)
        return FALSE;
    const CRect dest = ToDeviceRect(x, y, x + width, y + height);
    // The source rectangle goes through the source's own mapping. If the two device sizes differ,
    // drawImage stretches the pixels to fit.
    const CRect from = src->ToDeviceRect(xSrc, ySrc, xSrc + width, ySrc + height);
    Record("BitBlt", {CPoint(x, y), CPoint(x + width, y + height)}, {dest.TopLeft(), dest.BottomRight()});
    if (!painter_)
        return TRUE; // recording only
    // Only a context with a selected bitmap has pixels to read; the call has been recorded by this
    // point.
    if (!src->target_)
        return FALSE;
    painter_->drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), *src->target_,
        QRect(from.left, from.top, from.Width(), from.Height()));
    return TRUE;
}
