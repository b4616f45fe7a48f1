/*
 * Renders the owner's drawing into an image of the widget's size, which both the screen and the
 * clipboard use; the grey border is added on screen only.
 */
#include "WaveGraphFrame.h"
#include "DC.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

WaveGraphFrame::WaveGraphFrame(QWidget* parent) : QWidget(parent)
{
    // Qt then skips erasing the background, which works because paintEvent() covers the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage WaveGraphFrame::Image()
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        CDC dc(&painter);
        if (m_painter)
            m_painter(dc, rect());
    }
    return image;
}

void WaveGraphFrame::CopyToClipboard()
{
    const QImage image = Image().copy(2, 4, width() - 4, height() - 8);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

void WaveGraphFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
