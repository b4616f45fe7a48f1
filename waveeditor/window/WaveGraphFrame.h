#pragma once
// The graph area of the waveform pages: painted off-screen on white by the
// owner's drawing function (a CDC over the frame and the frame's rectangle),
// then shown in one piece; Image() gives the same picture for the clipboard
// copy and the screenshots.
#include <QImage>
#include <QWidget>
#include <functional>

class CDC;
class QRect;

class WaveGraphFrame : public QWidget {
public:
    using Painter = std::function<void(CDC& dc, const QRect& frame)>;
    explicit WaveGraphFrame(QWidget* parent = nullptr);
    void SetPainter(Painter painter) { m_painter = std::move(painter); }
    QImage Image();
    // The copy of the graph image: the client area less 4 pixels in width
    // and 8 in height, from (2, 4), put on the clipboard as a bitmap.
    void CopyToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};
