/*
 * Checks that changing the UI locale switches the string table at once, both ways.
 */
#include "ResourceIds.h"
#include "UiLocale.h"

#include <gtest/gtest.h>

TEST(UiLocale, StringTableFollowsTheLanguage)
{
    SetUiLocale(LOCALE_JAPANESE);
    EXPECT_TRUE(IsJapaneseUi());
    EXPECT_TRUE(LoadResString(IDS_WRITEBACK_FAILED).contains(QStringLiteral("書き込めません")));
    SetUiLocale(LOCALE_ENGLISH);
    EXPECT_FALSE(IsJapaneseUi());
    EXPECT_EQ(LoadResString(IDS_WRITEBACK_FAILED), QStringLiteral("The result could not be written to temp.txt."));
    // Escapes in the table become real line ends.
    EXPECT_TRUE(LoadResString(IDS_JOB_NOT_AVAILABLE).contains(QLatin1Char('\n')));
    // An id without an entry gives an empty string.
    EXPECT_TRUE(LoadResString(999999).isEmpty());
    // The locale is shared by the process, so Japanese is set again for later tests.
    SetUiLocale(LOCALE_JAPANESE);
}
