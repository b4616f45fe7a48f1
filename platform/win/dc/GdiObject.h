#pragma once
// Pens, brushes, fonts, regions and bitmaps in the manner of the GDI objects the
// drawing code selects into a CDC. An object is created empty, made with one
// of its Create functions and released with DeleteObject (or its destructor).
// A device context keeps a copy of what it draws with, so deleting an object
// that is still selected leaves the drawing unharmed.
#include "DcTypes.h"

#include <memory>

class CDC;
class QImage;

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap, Region };

    virtual ~CGdiObject() = default;
    Kind GetKind() const { return kind_; }
    // True between a successful Create and DeleteObject.
    bool IsCreated() const { return created_; }
    // Stock objects cannot be deleted.
    BOOL DeleteObject();

protected:
    explicit CGdiObject(Kind kind) : kind_(kind) {}
    CGdiObject(const CGdiObject&) = default;
    CGdiObject& operator=(const CGdiObject&) = default;
    void SetCreated() { created_ = true; }
    virtual void Release() {}

private:
    friend CGdiObject* GetStockObject(int index);
    Kind kind_;
    bool created_ = false;
    bool stock_ = false;
};

// The process-wide stock objects (pens, brushes, the system font); null for an
// unknown index.
CGdiObject* GetStockObject(int index);

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(Kind::Pen) {}
    CPen(int style, int width, COLORREF color) : CPen() { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    const LOGPEN& GetLogPen() const { return pen_; }

private:
    LOGPEN pen_;
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(Kind::Brush) {}
    explicit CBrush(COLORREF color) : CBrush() { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateBrushIndirect(const LOGBRUSH* brush);
    const LOGBRUSH& GetLogBrush() const { return brush_; }

private:
    LOGBRUSH brush_;
};

class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(Kind::Font) {}
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
        BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
        BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const QString& faceName);
    BOOL CreateFontIndirect(const LOGFONT* font);
    // Tenths of a point, converted at the resolution of dc (the screen's, 96
    // pixels an inch, when dc is null) into a character height in its logical units.
    BOOL CreatePointFont(int pointSize, const QString& faceName, CDC* dc = nullptr);
    const LOGFONT& GetLogFont() const { return font_; }

private:
    LOGFONT font_;
};

// A rectangular region in device units.
class CRgn : public CGdiObject {
public:
    CRgn() : CGdiObject(Kind::Region) {}
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    // The normalised rectangle; empty for a region that was never made.
    CRect GetRgnBox() const { return rect_; }

private:
    CRect rect_;
};

// A bitmap that a memory device context draws into.
class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;
    // width x height pixels at the resolution of dc (96 when null), black.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // The pixels; null before creation.
    const QImage* GetImage() const { return image_.get(); }
    CSize GetSize() const;

protected:
    void Release() override;

private:
    friend class CDC;
    std::shared_ptr<QImage> image_;
};
