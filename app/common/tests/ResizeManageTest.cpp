#include "ResizeManage.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A dialog that records what of it was repainted.
struct Parent : QWidget {
    QRegion painted;
    void paintEvent(QPaintEvent* e) override { painted += e->region(); }
};

struct Layout : ::testing::Test {
    void SetUp() override
    {
        dialog.resize(300, 200);
        moving = new QWidget(&dialog);
        moving->setGeometry(250, 170, 40, 20);
        graph = new QWidget(&dialog);
        graph->setGeometry(10, 10, 200, 150);
        fixed = new QWidget(&dialog);
        fixed->setGeometry(10, 170, 30, 20);
        manage.RemoveAll();
        manage.Init(dialog.rect(), QSize(300, 200), QSize(300 + 9999, 200 + 9999));
        manage.AddControl(&dialog, moving, true, true, false, false, false);
        manage.AddControl(&dialog, graph, false, false, true, true, true);
        manage.AddControl(&dialog, fixed, false, false, false, false, false);
    }
    Parent dialog;
    QWidget* moving = nullptr;
    QWidget* graph = nullptr;
    QWidget* fixed = nullptr;
    CResizeManage manage;
};

} // namespace

TEST_F(Layout, ControlsArePlacedFromTheirFirstRectangles)
{
    manage.Resize(QRect(0, 0, 400, 250));
    EXPECT_EQ(moving->geometry(), QRect(350, 220, 40, 20));
    EXPECT_EQ(graph->geometry(), QRect(10, 10, 300, 200));
    EXPECT_EQ(fixed->geometry(), QRect(10, 170, 30, 20));

    // Any path to a size ends in the layout of that size.
    manage.Resize(QRect(0, 0, 333, 777));
    manage.Resize(QRect(5, 5, 400, 250));
    EXPECT_EQ(moving->geometry(), QRect(350, 220, 40, 20));
    EXPECT_EQ(graph->geometry(), QRect(10, 10, 300, 200));

    // Below the first size the changes are negative.
    manage.Resize(QRect(0, 0, 250, 180));
    EXPECT_EQ(graph->geometry(), QRect(10, 10, 150, 130));
    EXPECT_EQ(moving->geometry(), QRect(200, 150, 40, 20));

    EXPECT_EQ(manage.GetMinTrackSize(), QSize(300, 200));
    EXPECT_EQ(manage.GetMaxTrackSize(), QSize(10299, 10199));
    manage.ApplyTrackSizes(&dialog);
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 200));
    EXPECT_EQ(manage.Count(), 3);
    manage.RemoveAll();
    manage.RemoveAll();
    EXPECT_EQ(manage.Count(), 0);
}

TEST_F(Layout, AShrunkGraphHasTheParentRepaintTheUncoveredStrip)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    dialog.painted = QRegion();
    manage.Resize(QRect(0, 0, 280, 200));  // the graph becomes 20 pixels narrower
    QApplication::processEvents();
    EXPECT_TRUE(dialog.painted.contains(QRect(190, 10, 20, 150)));
}

TEST_F(Layout, AGrownGraphLeavesTheParentAlone)
{
    // The graph paints all of itself, so the dialog repaints only what the
    // manager asks of it and what the other controls uncover.
    graph->setAttribute(Qt::WA_OpaquePaintEvent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    dialog.painted = QRegion();
    manage.Resize(QRect(0, 0, 320, 200));  // the graph becomes 20 pixels wider
    QApplication::processEvents();
    EXPECT_EQ(graph->geometry(), QRect(10, 10, 220, 150));
    // Away from the moved button and the fixed control, below the graph.
    EXPECT_FALSE(dialog.painted.intersects(QRect(60, 162, 150, 6))) << dialog.painted.boundingRect().x();
    // The same change made smaller again does uncover a strip.
    dialog.painted = QRegion();
    manage.Resize(QRect(0, 0, 300, 200));
    QApplication::processEvents();
    EXPECT_TRUE(dialog.painted.contains(QRect(210, 10, 20, 150)));
}

TEST(ResizeManage, ControlsInsideFramesUseTheDialogsCoordinates)
{
    QWidget dialog;
    dialog.resize(300, 200);
    QWidget frame(&dialog);
    frame.setGeometry(20, 30, 250, 150);
    QWidget button(&frame);
    button.setGeometry(10, 10, 50, 20);
    CResizeManage manage;
    manage.Init(0, 0, 300, 200, 300, 200, 9999, 9999);
    manage.AddControl(&dialog, &button, true, false, false, false, false);
    EXPECT_EQ(manage.At(0).initialRect, QRect(30, 40, 50, 20));
    manage.Resize(QRect(0, 0, 320, 200));
    EXPECT_EQ(button.geometry(), QRect(30, 10, 50, 20));
}
