#pragma once
// The context of one graph: the device context it is drawn on, the rectangles of
// the graph area, the world window of the data, zoom and output mode. The device's
// orientation (logical y down on the screen and in pictures, up on paper) is
// carried by the rectangles, so world y always runs upwards on the output.
#include "DC.h"
#include "NumberText.h"

class QWidget;

struct GraphContext {
    CRect frameRect;
    CRect outerRect;
    double marginRatio = 0.075;
    CRect plotRect;
    CRect drawingRect;
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    double zoom = 1.0;
    int outputMode = 0; // 0 screen, 1 printer and print preview, 2 Word picture
    bool printScale = false;
    CDC* dc = nullptr;
    QWidget* window = nullptr; // the window drawn into, when there is one (the preview area)

    GraphContext();
    void Reset();

    void SetScreenMode() { outputMode = 0; }
    void SetPrinterMode() { outputMode = 1; }
    void SetWordPictureMode() { outputMode = 2; }
    bool IsScreen() const { return outputMode == 0; }
    bool IsPrinter() const { return outputMode == 1; }
    bool IsWordPicture() const { return outputMode == 2; }
    bool IsPrintScaleForced() const { return printScale; }

    void SetWorldRange(double wx0, double wy0, double wx1, double wy1);
    double WorldWidth() const;
    double WorldHeight() const;
    double WorldAspect() const;
    CDPoint WorldCentre() const;

    void ApplyMargin();
    void SetMargins(double ratioX, double ratioY);
    void FitAspect();
    void FitAspectHeight();

    // Every conversion to device units truncates toward zero.
    CPoint WorldToDevice(double x, double y) const;
    CPoint WorldToDevice(const CDPoint& p) const { return WorldToDevice(p.x, p.y); }
    int LengthToDevice(double length) const;
    CDPoint DeviceToWorld(int x, int y) const;

    // deviceRect in device units; the caller keeps region until it calls ClearClip.
    int ClipToRect(CRgn& region, const CRect& deviceRect);
    void ClearClip();
};

// The leading factor of x within its decade: 1 for a power of ten.
double DecadeMantissa(double x);
