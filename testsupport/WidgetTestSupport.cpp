/*
 * Drives widgets with simulated keys, captures what they paint and handles files as raw bytes.
 * ProgramFolderTest points the application folder at a temporary directory before each test and
 * resets it afterwards, while the free functions work on whatever path or widget they are given.
 */
#include "ScreenshotFolder.h"
#include "WidgetTestSupport.h"
#include "AppFolder.h"
#include "MessageBoxRecorder.h"
#include "Spread7.h"
#include "UiLocale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <QTest>

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE leaves only this function, so the caller carries on after the failure is
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void TypeIntoCell(CSpread7* grid, int col, int row, const QString& text)
{
    grid->SetActiveCell(col, row);
    // The grid needs the focus before the first key; the editor is then found as the widget that
    // took the focus over.
    grid->setFocus();
    QTest::keyClicks(grid, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid) << "no editor opened";
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

void SaveScreenshot(QWidget* w, const QString& subfolder, const QString& name)
{
    const QString dir = ScreenshotFolder(subfolder);
    w->grab().save(dir + QLatin1Char('/') + name);
}

void SaveEnlargedScreenshot(const std::vector<QWidget*>& widgets, const QString& subfolder, const QString& name,
                            int factor)
{
    int width = 0, height = 0;
    for (QWidget* w : widgets) {
        // Must match the advance of x below: at factor 4 a 20-pixel widget takes 80 pixels plus a
        // gap of 8.
        width += w->width() * factor + 8;
        height = std::max(height, w->height() * factor);
    }
    // At least 1 by 1, because a QImage of zero size is null and cannot be painted on.
    QImage sheet(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 0;
    for (QWidget* w : widgets) {
        p.drawImage(QPoint(x, 0), w->grab().toImage().scaled(w->size() * factor));
        x += w->width() * factor + 8;
    }
    p.end();
    const QString dir = ScreenshotFolder(subfolder);
    sheet.save(dir + QLatin1Char('/') + name);
}

int DarkPixels(QWidget* w, int margin)
{
    const QImage image = w->grab().toImage();
    int n = 0;
    // A margin of half the picture or more leaves no pixels, and the count is 0.
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            n += QColor(image.pixel(x, y)).lightness() < 128;
    return n;
}

void ProgramFolderTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // Symbolic links are resolved here, and the trailing slash lets File append a bare name.
    m_folder = QDir(m_dir.path()).canonicalPath() + QLatin1Char('/');
    SetAppFolderForTesting(m_folder);
    SetUiLocale(LOCALE_JAPANESE);
    ClearRecordedBoxes();
}

void ProgramFolderTest::TearDown()
{
    SetAppFolderForTesting(QString());
    SetUiLocale(LOCALE_JAPANESE);
}
