// The enlarged-graph dialog on the offscreen platform: wheel zoom within its
// limits and only over the chart, panning with the left and the middle
// button, copying a bitmap of the frame's size to the clipboard, the context
// menu in both languages, the size limits and the frame growing with the
// window; screenshots under <build>/screenshots/chartdialogs/.
#include "ChartSamples.h"
#include "MessageBoxRecorder.h"
#include "ResizeGraphDlg.h"
#include "ScreenshotFolder.h"
#include "UiLocale.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// These tests drive an enlarged-graph dialog with synthetic wheel and mouse events, then read back
// the zoom, pan, sizes and clipboard image that result. The fixture fills a sample chart, hands it
// to the dialog and shows it, so a test body starts with an open window. Events are sent
// synchronously, which lets a test check the state on the next line. The last test builds its own
// dialogs, one for each of five chart kinds, and saves a picture of each.
QString ShotFolder() { return ScreenshotFolder(QStringLiteral("chartdialogs")); }

// A delta of 120 is one notch of an ordinary wheel in Qt's units. The pixel delta stays empty, so
// the angle delta is what carries the movement.
void Wheel(QWidget* w, QPoint at, int delta)
{
    QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The button argument is the one whose state changes and held is the set still down afterwards. A
// move therefore passes NoButton with the dragging button held, and a release passes the button
// with nothing held.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class ResizeGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUiLocale(LOCALE_JAPANESE);
        sample.chart.language = 1041;
        FillKind(sample, LiquefactionGraph::kindSrn);
        // The fixture's dialog was constructed before SetUp ran; it gets its chart here, before it
        // is first shown.
        dlg.SetGraph(sample.chart, LiquefactionGraph::kindSrn);
        dlg.show();
        QApplication::processEvents();
    }
    // The clipboard test switches to English, so the language is put back for the tests that
    // follow.
    void TearDown() override { SetUiLocale(LOCALE_JAPANESE); }

    ChartSample sample;
    CResizeGraphDlg dlg;
};

} // namespace

TEST_F(ResizeGraphTest, WheelZoomStaysWithinItsLimits)
{
    QWidget* frame = dlg.Frame();
    const QPoint mid = frame->rect().center();
    // Each notch multiplies the zoom by 1.25: 1.25 squared is 1.5625, and the fourth power is
    // 2.44140625.
    const double expected[] = {1.25, 1.5625, 1.953125, 2.44140625};
    for (double z : expected) {
        Wheel(frame, mid, 120);
        EXPECT_DOUBLE_EQ(dlg.Graph().zoom, z);
    }
    // Unlimited, 24 notches would reach about 212; the zoom stops at exactly 8.
    for (int i = 0; i < 20; ++i)
        Wheel(frame, mid, 120);
    EXPECT_EQ(dlg.Graph().zoom, 8.0);
    Wheel(frame, mid, -120);
    // One notch back gives 8 / 1.25 = 6.4, so the notches turned beyond the limit were not stored
    // up.
    EXPECT_DOUBLE_EQ(dlg.Graph().zoom, 6.4);
    for (int i = 0; i < 20; ++i)
        Wheel(frame, mid, -120);
    EXPECT_EQ(dlg.Graph().zoom, 1.0);
    // The wheel over the window outside the chart frame changes nothing.
    Wheel(&dlg, QPoint(dlg.width() - 1, dlg.height() - 1), 120);
    EXPECT_EQ(dlg.Graph().zoom, 1.0);
    EXPECT_EQ(sample.chart.zoom, 1.0) << "the page's chart is not touched";
}

TEST_F(ResizeGraphTest, LeftAndMiddleDragPan)
{
    QWidget* frame = dlg.Frame();
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton}) {
        // The pan starts from zero for each button, otherwise the second pass would add to the
        // first one's (30, -10).
        dlg.Graph().pan = CPoint(0, 0);
        Mouse(frame, QEvent::MouseButtonPress, QPoint(100, 100), b, b);
        // The two moves tell a correct sum from a wrong one. The steps are (10, -5) and (20, -5),
        // together (30, -10); adding the whole distance from the press each time would give (40,
        // -15).
        Mouse(frame, QEvent::MouseMove, QPoint(110, 95), Qt::NoButton, b);
        Mouse(frame, QEvent::MouseMove, QPoint(130, 90), Qt::NoButton, b);
        Mouse(frame, QEvent::MouseButtonRelease, QPoint(130, 90), b, Qt::NoButton);
        EXPECT_EQ(dlg.Graph().pan, CPoint(30, -10)) << b;
        // Moving after the release pans no more.
        Mouse(frame, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(dlg.Graph().pan, CPoint(30, -10));
    }
    // The right button does not drag.
    Mouse(frame, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
    Mouse(frame, QEvent::MouseMove, QPoint(150, 150), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(dlg.Graph().pan, CPoint(30, -10));
    Mouse(frame, QEvent::MouseButtonRelease, QPoint(150, 150), Qt::RightButton, Qt::NoButton);
}

TEST_F(ResizeGraphTest, CopyPutsTheFrameOnTheClipboard)
{
    // The uneven growth makes the frame differ from its opening size, so a bitmap of a fixed size
    // would not pass.
    dlg.resize(dlg.width() + 123, dlg.height() + 45);
    QApplication::processEvents();
    QApplication::clipboard()->clear();
    ClearRecordedBoxes();
    QMenu* menu = dlg.CreateContextMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("コピー (&C)"));
    menu->actions()[0]->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), dlg.Frame()->size());
    EXPECT_TRUE(RecordedBoxes().empty()) << "no clipboard failure reported";
    ASSERT_TRUE(copied.save(ShotFolder() + "/resizegraph-clipboard.png"));
    // It is the chart: the plot's left axis line is dark somewhere down its height.
    int dark = 0;
    for (int x = 0; x < copied.width() / 3; ++x)
        for (int y = copied.height() / 4; y < copied.height() / 2; ++y)
            dark += QColor(copied.pixel(x, y)).lightness() < 60;
    // A one-pixel vertical line adds one dark pixel per row over a quarter of the height, so it
    // passes 50 once the frame is somewhat over 200 pixels tall.
    EXPECT_GT(dark, 50);
    delete menu;

    SetUiLocale(LOCALE_ENGLISH);
    // A second dialog is built after the switch, because the first was already opened in Japanese.
    CResizeGraphDlg english;
    english.show();
    QApplication::processEvents();
    std::unique_ptr<QMenu> m(english.CreateContextMenu());
    EXPECT_EQ(m->actions()[0]->text(), QStringLiteral("Copy(&C)"));
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Large screen graph"));
}

TEST_F(ResizeGraphTest, SizeLimitsAndTheGrowingFrame)
{
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("グラフ大画面"));
    const QSize opening = dlg.size();
    EXPECT_EQ(dlg.minimumSize(), opening);
    EXPECT_EQ(dlg.maximumSize(), opening + QSize(9999, 9999));
    const QSize frame = dlg.Frame()->size();
    dlg.resize(opening + QSize(200, 100));
    QApplication::processEvents();
    EXPECT_EQ(dlg.Frame()->size(), frame + QSize(200, 100));
    dlg.resize(opening - QSize(100, 100));
    // The request for 100 pixels less each way is held at the minimum size, which equals the
    // opening size.
    QApplication::processEvents();
    EXPECT_EQ(dlg.size(), opening) << "not smaller than it opened";
}

TEST(ResizeGraphDlg, OpensAsHandedOverAndScreenshots)
{
    SetUiLocale(LOCALE_JAPANESE);
    for (int kind = 0; kind <= 4; ++kind) {
        ChartSample s;
        s.chart.language = 1041;
        FillKind(s, kind);
        if (kind == LiquefactionGraph::kindSrn) {
            s.chart.zoom = 2.0;
            s.chart.pan = CPoint(-60, 30);
        }
        CResizeGraphDlg d;
        // No kind is passed here, so the chartKind checked below has to arrive with the chart
        // itself, as do the zoom and pan.
        d.SetGraph(s.chart);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.Graph().zoom, kind == LiquefactionGraph::kindSrn ? 2.0 : 1.0);
        EXPECT_EQ(d.Graph().chartKind, kind);
        const QString names[] = {"constants", "srn-zoomed", "strain", "srn-estimated", "damage"};
        ASSERT_TRUE(d.grab().save(ShotFolder() + "/resizegraph-" + names[kind] + ".png"));
    }
}
