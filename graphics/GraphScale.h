#pragma once
// The fit-to-window scale of the material graphs, with the device context and
// the output mode (numbered as GraphContext's) they are drawn in.
class CDC;
class QWidget;

struct GraphScale {
    CDC* dc = nullptr;
    double xMin = 0;
    double xMax = 20;
    double yMax = 10;
    double yMin = 0;
    double baseScale = 1.0;
    double scale = 1.0;
    bool scaleLocked = false;
    int width = 0;
    int height = 0;
    int marginX = 50;
    int marginY = 50;
    int outputMode = 0;
    QWidget* window = nullptr; // the window drawn into, when there is one

    void SetPrinterMode() { outputMode = 1; }
    void SetWordPictureMode() { outputMode = 2; }
    bool IsOutputMode0() const { return outputMode == 0; }
    bool IsOutputMode1() const { return outputMode == 1; }
    bool IsOutputMode2() const { return outputMode == 2; }

    // The smaller of the two axis scales (a tie gives the vertical one); also
    // the base scale unless locked.
    double FitToWindow();
    int PenWidthFactor() const { return outputMode == 1 ? 12 : 1; }
    // 1 when there is no base scale to divide by.
    double ZoomRatio() const { return baseScale == 0 ? 1.0 : scale / baseScale; }
};
