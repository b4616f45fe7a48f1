/*
 * Checks that a box reaches the recorder with its caption, style and text and returns the queued
 * answer, and which button each style defaults to.
 */
#include "MessageBox.h"
#include "MessageBoxRecorder.h"

#include <gtest/gtest.h>

TEST(MessageBox, HandlerAnswersAndRecords)
{
    ClearRecordedBoxes();
    QueuedAnswers().push_back(IDNO);
    EXPECT_EQ(AfxMessageBox(QStringLiteral("よろしいですか？"), MB_YESNO | MB_ICONQUESTION), IDNO);
    // The one queued answer went to the first box, so this one is expected to return its style's
    // default button.
    EXPECT_EQ(AfxMessageBox(QStringLiteral("done")), IDOK);
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    EXPECT_EQ(RecordedBoxes()[0].caption, QStringLiteral("Vantrel"));
    EXPECT_EQ(RecordedBoxes()[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(RecordedBoxes()[1].text, QStringLiteral("done"));
}

TEST(MessageBox, DefaultButtons)
{
    EXPECT_EQ(DefaultButtonFor(MB_OK), IDOK);
    EXPECT_EQ(DefaultButtonFor(MB_OKCANCEL), IDOK);
    EXPECT_EQ(DefaultButtonFor(MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(DefaultButtonFor(MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(DefaultButtonFor(MB_YESNO | MB_DEFBUTTON2), IDNO);
}
