/*
 * Drives two progress windows through their setters and through simulated clicks and keys, then
 * reads the child widgets back. Each dialog is built without a parent and is expected to be
 * visible straight after construction. The first two tests cover a window where cancelling sets a
 * flag and leaves the window open. The third covers one that Escape hides while its counter goes
 * on working.
 */
#include "NoValue.h"
#include "SubCalcProgressDlg.h"
#include "SubWordProgressDlg.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(SubCalcProgressDlg, ShowsProgressAndAverageError)
{
    CSubCalcProgressDlg dlg(nullptr);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("計算中"));
    EXPECT_EQ(dlg.AverageErrorText()->text(), QStringLiteral("%"));
    EXPECT_EQ(GetDlgItem(&dlg, CSubCalcProgressDlg::IDC_PROGRESS), dlg.ProgressBar());
    EXPECT_FALSE(dlg.IsCancelled());

    dlg.SetRange(100);
    dlg.SetPos(40);
    EXPECT_EQ(dlg.ProgressBar()->value(), 40);
    dlg.SetPos(150);  // kept inside the range
    EXPECT_EQ(dlg.ProgressBar()->value(), 100);

    // Values from 0.001 up are shown, rounded to three decimals (12.34567 becomes 12.346).
    // NO_VALUE and smaller values, such as 0.0009, leave the label empty.
    const struct { double value; const char* shown; } cases[] = {
        {NO_VALUE, ""}, {0.0, ""}, {0.0009, ""}, {0.001, "0.001 %"}, {12.34567, "12.346 %"},
    };
    for (const auto& c : cases) {
        dlg.SetAverageError(c.value);
        EXPECT_EQ(dlg.AverageErrorText()->text(), QString::fromUtf8(c.shown)) << c.value;
    }
}

TEST(SubCalcProgressDlg, CancelSetsTheFlagAndTheWindowStays)
{
    CSubCalcProgressDlg dlg(nullptr);
    QApplication::setActiveWindow(&dlg);
    QTest::keyClick(&dlg, Qt::Key_Escape);  // Escape does nothing
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.IsCancelled());

    QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    EXPECT_TRUE(dlg.IsCancelled());
    EXPECT_FALSE(dlg.CancelButton()->isEnabled());
    EXPECT_EQ(dlg.AverageErrorText()->text(), QStringLiteral("中断中"));
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);  // disabled: same state
    EXPECT_TRUE(dlg.IsCancelled());

    // A second dialog is needed: the first is already cancelled, so its flag could not show what
    // close() does.
    CSubCalcProgressDlg closed(nullptr);
    closed.close();  // the close box cancels too
    EXPECT_TRUE(closed.IsCancelled());
    EXPECT_TRUE(closed.isVisible());
}

TEST(SubWordProgressDlg, StepsAndHidesOnEscape)
{
    CSubWordProgressDlg dlg(nullptr);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Word出力中"));
    EXPECT_FALSE(dlg.CancelButton()->isVisible());
    dlg.SetRange(3);
    dlg.SetPos(0);
    dlg.DisableCancel();
    EXPECT_FALSE(dlg.CancelButton()->isEnabled());
    for (int i = 1; i <= 3; ++i) {
        dlg.StepIt();
        EXPECT_EQ(dlg.ProgressBar()->value(), i);
    }
    dlg.StepIt();  // past the end: from the beginning again
    EXPECT_EQ(dlg.ProgressBar()->value(), 0);
    // 70000 keeps its low 16 bits, 4464. The position is still 0 from the wrap above, which is why
    // one more StepIt at the end gives 1.
    dlg.SetRange(70000);  // a 16-bit range
    EXPECT_EQ(dlg.ProgressBar()->maximum(), 70000 - 65536);

    QApplication::setActiveWindow(&dlg);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    dlg.StepIt();  // the export goes on
    EXPECT_EQ(dlg.ProgressBar()->value(), 1);
}
